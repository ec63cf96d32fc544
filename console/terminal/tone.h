// Tones for the terminal device: the Linux console's own tone generator when the terminal is a
// virtual console, otherwise silence (the caller's wait still takes its time).
#pragma once

namespace zu::terminal {

void openTone();
void closeTone();
void startTone(int hz);
void stopTone();

}  // namespace zu::terminal
