// The File item's dialogue and the opening of a sample file; rebinding and creating the practice
// objects happens in chooseSampleFile, beside sentencePractice.
#include "app/file_choice.h"

#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"

namespace zu {
namespace {
constexpr int textColumn = 10;
constexpr int colourText = 10, colourField = 15, colourFailure = 14;

struct placedText {
    int row;
    const char* text;
};

constexpr placedText explanation[] = {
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

sampleChange chooseSampleName(std::string& activeSampleName, TextFile& stream, bool& sampleOpen) {
    clearScreen();
    setColour(colourText);
    for (const placedText& line : explanation) writeAt(textColumn, line.row, line.text);
    setColour(colourField);
    drawBox(9, 16, 70, 18);
    moveTo(10, 17);
    char name[maxSampleNameLength + 1];
    inputLine(name, maxSampleNameLength);
    if (name[0] == '\0') return sampleChange::none;

    if (sampleOpen) {
        if (stream.open(name)) {
            activeSampleName = name;
            return sampleChange::reopened;
        }
        moveTo(10, 20);
        setColour(colourFailure);
        writeString("Sorry, can open this file.");
        getKey();
        stream.open(activeSampleName.c_str());
        return sampleChange::none;
    }
    if (!stream.open(name)) {
        setColour(colourFailure);
        writeAt(10, 18, "Sorry, can open this file.");
        writeAt(10, 19, "You have to declare a proper file to do sentence pratice.");
        getKey();
        return sampleChange::none;
    }
    activeSampleName = name;
    sampleOpen = true;
    return sampleChange::firstOpened;
}

}  // namespace zu
