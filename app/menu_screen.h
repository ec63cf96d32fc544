// The main menu's screen and keys: the frames and the eight items in their colours, and which
// choice a key makes. What a choice does is the menu session's.
#pragma once

namespace zu {

class Console;

enum class Choice { course, letter, sentence, text, file, game, help, exit, none };

Choice choiceFor(int key);
void drawMenu(Console& console, bool gameOn);

}  // namespace zu
