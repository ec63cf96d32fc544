// The File item of the main menu: the learner names another sample file, the menu's one sample
// stream is reopened on it, and the two practice objects that read it follow.
#pragma once

#include <memory>
#include <string>

#include "app/text_file.h"
#include "practice/text_practice.h"

namespace zu {

class Console;
class SentencePractice;
class Tutor;

// The name field on the screen holds this many characters.
inline constexpr int maxSampleNameLength = 58;

// The main menu's sample state. SentencePractice is only declared here: whatever builds, rebinds
// or destroys the objects includes its header.
struct SampleFiles {
    std::string activeSampleName;
    TextFile stream;
    bool sampleOpen = false;
    std::unique_ptr<SentencePractice> sentence;
    std::unique_ptr<TextPractice> text;
};

// What a choice did to the sample stream, so that the practice objects reading it can follow.
enum class SampleChange { none, reopened, firstOpened };

// The dialogue: the name field, the opening, both failure messages and the fall-back to the file
// in use. The practice objects are left to the caller.
SampleChange chooseSampleName(Console& console, std::string& activeSampleName, TextFile& stream, bool& sampleOpen);

// The whole File item: the dialogue, then both practice objects rebound to the new file, or
// created on the first file that opens.
void chooseSampleFile(Tutor& tutor, SampleFiles& files);

}  // namespace zu
