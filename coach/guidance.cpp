// The decision only; holding the guidance back while waiting for a key is the drill's key loop.
#include "coach/guidance.h"

#include <cmath>

#include "coach/letters_in_play.h"

namespace zu::coach {

std::optional<std::uint32_t> guidanceAfterMs(Guide guide, double confidence, std::optional<double> ownMs, bool missed) {
    switch (guide) {
        case Guide::always: return 0;
        case Guide::never: return std::nullopt;
        case Guide::fade: break;
    }
    if (missed || confidence < unlockConfidence || !ownMs) return 0;
    return std::uint32_t(std::ceil(hesitationFactor * *ownMs));
}

}  // namespace zu::coach
