// The main menu's screen: the frames and the eight items in their colours. Which key does what is
// the menu session's.
#pragma once

namespace zu {

class Console;

void drawMenu(Console& console, bool gameOn);

}  // namespace zu
