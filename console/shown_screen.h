// What the terminal shows, kept beside the model so the device draws only the cells that changed.
#pragma once

#include <cstring>
#include <type_traits>

#include "console/screen_model.h"

namespace zu {

// Rows are compared as bytes first, which is only sound while a cell has no padding.
static_assert(std::has_unique_object_representations_v<Cell>);

class ShownScreen {
public:
    // Calls draw(x, y, cell) for every cell that differs from what is shown (all after invalidate).
    template <class Draw>
    int update(const ScreenModel& model, Draw&& draw) {
        int drawn = 0;
        for (int y = 1; y <= screenRows; ++y) {
            // Most presents change a few cells: a row that did not change is passed over in one memcmp.
            if (valid && std::memcmp(model.row(y), shown[y - 1], sizeof shown[y - 1]) == 0) continue;
            for (int x = 1; x <= screenColumns; ++x) {
                const Cell& cell = model.cell(x, y);
                Cell& seen = shown[y - 1][x - 1];
                if (valid && seen == cell) continue;
                draw(x, y, cell);
                seen = cell;
                ++drawn;
            }
        }
        valid = true;
        return drawn;
    }

    void invalidate() { valid = false; }

private:
    Cell shown[screenRows][screenColumns];
    bool valid = false;
};

}  // namespace zu
