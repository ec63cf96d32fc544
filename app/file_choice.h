// The File item of the main menu: the learner names another sample file, the menu's one sample
// stream is reopened on it, and the two practice objects that read it follow.
#pragma once

#include <memory>
#include <string>

#include "app/text_file.h"
#include "practice/text_practice.h"

namespace zu {

class sentencePractice;

// The name field on the screen holds this many characters.
inline constexpr int maxSampleNameLength = 58;

// The main menu's sample state. sentencePractice is only declared here: whatever builds, rebinds
// or destroys the objects includes its header.
struct sampleFiles {
    std::string activeSampleName;
    TextFile stream;
    bool sampleOpen = false;
    std::unique_ptr<sentencePractice> sentence;
    std::unique_ptr<textPractice> text;
};

// What a choice did to the sample stream, so that the practice objects reading it can follow.
enum class sampleChange { none, reopened, firstOpened };

// The dialogue: the name field, the opening, both failure messages and the fall-back to the file
// in use. The practice objects are left to the caller.
sampleChange chooseSampleName(std::string& activeSampleName, TextFile& stream, bool& sampleOpen);

// The whole File item: the dialogue, then both practice objects rebound to the new file, or
// created on the first file that opens.
void chooseSampleFile(sampleFiles& files);

}  // namespace zu
