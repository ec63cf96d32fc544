// The File item's dialogue and the opening of a sample file; rebinding and creating the practice
// objects happens in chooseSampleFile, beside SentencePractice.
#include "app/file_choice.h"

#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"

namespace zu {
namespace {
// Shows the file name dialogue and moves the shared sample stream to the chosen file. The result
// tells chooseSampleFile whether to leave the practice objects alone, rebind them or create them.
// The active name and the open flag change only after a successful open, so they describe the last
// file that worked.
constexpr int textColumn = 10;
constexpr PcColour colourText = PcColour::lightGreen;
constexpr PcColour colourField = PcColour::white;
constexpr PcColour colourFailure = PcColour::yellow;

struct PlacedText {
    int row;
    const char* text;
};

constexpr PlacedText explanation[] = {
    {14, "You can input a file name where the samples can come from."},
    {15, "File name: "},
    {20, "  For example: f:\\mylove\\tylo.txt;   f:\\toeng.txt"},
    {21, "This will affect function 'Sentence' and 'Text'."},
};
}  // namespace

SampleChange chooseSampleName(Console& console, std::string& activeSampleName, TextFile& stream, bool& sampleOpen) {
    console.clearScreen();
    console.setColour(colourText);
    for (const PlacedText& line : explanation) console.writeAt(textColumn, line.row, line.text);
    console.setColour(colourField);
    drawBox(console, 9, 16, 70, 18);
    console.moveTo(10, 17);
    std::string name = inputLine(console, maxSampleNameLength);
    // An empty name counts as no choice: the stream and the active name are untouched.
    if (name.empty()) return SampleChange::none;

    if (sampleOpen) {
        if (stream.open(name.c_str())) {
            activeSampleName = name;
            return SampleChange::reopened;
        }
        console.moveTo(10, 20);
        console.setColour(colourFailure);
        console.writeString("Sorry, can open this file.");
        getKey(console);
        // The active name is still the former file's, so opening it again puts the stream back
        // where the practice objects expect it.
        stream.open(activeSampleName.c_str());
        return SampleChange::none;
    }
    // With no earlier file there is nothing to go back to; sampleOpen stays false and the next
    // choice takes this path again.
    if (!stream.open(name.c_str())) {
        console.setColour(colourFailure);
        console.writeAt(10, 18, "Sorry, can open this file.");
        console.writeAt(10, 19, "You have to declare a proper file to do sentence pratice.");
        getKey(console);
        return SampleChange::none;
    }
    activeSampleName = name;
    // From now on choices take the branch above and report reopened, so the practice objects are
    // created once and then rebound.
    sampleOpen = true;
    return SampleChange::firstOpened;
}

}  // namespace zu
