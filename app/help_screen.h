// The help screen: touch-typing advice and the keys that work everywhere.
#pragma once

namespace zu {

void showHelp();

}  // namespace zu
