// The notice a line mode shows instead of practice when its file gave nothing to type.
#pragma once

namespace zu {

class Console;

// Clears the screen, shows the notice and waits for one key press.
void showEmptySampleNotice(Console& console);

}  // namespace zu
