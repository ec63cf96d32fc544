// One setting string a colour, in the terminal's order of colour numbers.
#include "console/terminal/pc_palette.h"

#include <algorithm>

namespace zu::terminal {

PaletteStrings pcPalette(const ColourSetting& setColour, const std::string& restore, int colours) {
    if (!setColour || restore.empty()) return {};
    std::string set;
    for (int colour = 0; colour < std::min(colours, int(pcColours.size())); ++colour) {
        // The PC's order swaps blue and red, cyan and brown: the same swap leads back.
        const Rgb& rgb = pcColours[std::size_t(terminalColourOf(colour))];
        std::string one = setColour(colour, onThousandScale(rgb.red), onThousandScale(rgb.green),
                                    onThousandScale(rgb.blue));
        if (one.empty()) return {};
        set += one;
    }
    if (set.empty()) return {};
    return {set, restore};
}

}  // namespace zu::terminal
