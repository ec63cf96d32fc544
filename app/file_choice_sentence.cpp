// The File item's hand-over to the two practice objects on the sample stream; it needs
// SentencePractice whole, so it sits apart from the dialogue.
#include "app/file_choice.h"
#include "app/tutor.h"
#include "practice/sentence_practice.h"

namespace zu {

void chooseSampleFile(Tutor& tutor, SampleFiles& files) {
    Console& console = tutor.console();
    SampleChange change = chooseSampleName(console, files.activeSampleName, files.stream, files.sampleOpen);
    if (change == SampleChange::firstOpened) {
        files.sentence = std::make_unique<SentencePractice>(console, tutor.keyTable(), tutor.random(), files.stream,
                                                            &tutor.practiceLog());
        files.text = std::make_unique<TextPractice>(console, tutor.random(), files.stream, &tutor.practiceLog());
    } else if (change == SampleChange::reopened) {
        files.sentence->setSource(files.stream);
        files.text->setSource(files.stream);
    }
}

}  // namespace zu
