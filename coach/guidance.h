// Guidance that fades: the lit key and the blinking finger for a key the learner types with
// confidence come up only once they miss or hesitate; --guide chooses always, fade or never.
#pragma once

#include <cstdint>
#include <optional>

namespace zu::coach {

enum class Guide { always, fade, never };

// A confident key waits this many times the learner's own time for it before it is shown.
inline constexpr double hesitationFactor = 1.5;

// Milliseconds from the previous press after which the key and finger for the next character
// light up: 0 at once, none not at all. confidence and ownMs are the key's figures; missed when
// the learner got a key of this line wrong since the last right one.
std::optional<std::uint32_t> guidanceAfterMs(Guide guide, double confidence, std::optional<double> ownMs, bool missed);

}  // namespace zu::coach
