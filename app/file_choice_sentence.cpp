// The File item's hand-over to the two practice objects on the sample stream; it needs
// sentencePractice whole, so it sits apart from the dialogue.
#include "app/file_choice.h"
#include "practice/sentence_practice.h"

namespace zu {

void chooseSampleFile(sampleFiles& files) {
    sampleChange change = chooseSampleName(files.activeSampleName, files.stream, files.sampleOpen);
    if (change == sampleChange::firstOpened) {
        files.sentence = std::make_unique<sentencePractice>(files.stream);
        files.text = std::make_unique<textPractice>(files.stream);
    } else if (change == sampleChange::reopened) {
        files.sentence->setSource(files.stream);
        files.text->setSource(files.stream);
    }
}

}  // namespace zu
