// The File item's dialogue and the opening of a sample file; rebinding and creating the practice
// objects happens in chooseSampleFile, beside SentencePractice.
#include "app/file_choice.h"

#include "app/open_file.h"
#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"

namespace zu {
namespace {
constexpr int textColumn = 10;
constexpr int colourText = 10, colourField = 15, colourFailure = 14;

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

void writeAt(int x, int y, const char* text) {
    moveTo(x, y);
    writeString(text);
}
}  // namespace

SampleChange chooseSampleName(char (&activeSampleName)[sampleNameSize], std::ifstream& stream, bool& sampleOpen) {
    clearScreen();
    setColour(colourText);
    for (const PlacedText& line : explanation) writeAt(textColumn, line.row, line.text);
    setColour(colourField);
    drawBox(9, 16, 70, 18);
    moveTo(10, 17);
    char name[sampleNameSize];
    inputLine(name, maxSampleNameLength);
    if (name[0] == '\0') return SampleChange::none;

    if (sampleOpen) {
        if (openRegularFile(stream, name)) {
            copyString(activeSampleName, name);
            return SampleChange::reopened;
        }
        moveTo(10, 20);
        setColour(colourFailure);
        writeString("Sorry, can open this file.");
        getKey();
        openRegularFile(stream, activeSampleName);
        return SampleChange::none;
    }
    if (!openRegularFile(stream, name)) {
        setColour(colourFailure);
        writeAt(10, 18, "Sorry, can open this file.");
        writeAt(10, 19, "You have to declare a proper file to do sentence pratice.");
        getKey();
        return SampleChange::none;
    }
    copyString(activeSampleName, name);
    sampleOpen = true;
    return SampleChange::firstOpened;
}

}  // namespace zu
