// Tones for the terminal device, from the first that works at start-up: the sound card through
// ALSA's default PCM, the Linux console's own tone generator when the terminal is a virtual
// console, or silence. The device's wait keeps its time whichever it is.
#pragma once

namespace zu::terminal {

void openTone();
void closeTone();
void startTone(int hz);
void stopTone();
// A wait of ms begins: while a tone is on, its sound for that time is to be played.
void queueTone(int ms);
// Called during the wait: hands over what the sound device takes now. Returns the ms until it is
// worth calling again, or -1 when there is nothing more to hand over.
int feedTone();

}  // namespace zu::terminal
