// The help screen: touch-typing advice and the keys that work everywhere.
#pragma once

namespace zu {

class Console;

void showHelp(Console& console);

}  // namespace zu
