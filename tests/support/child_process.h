// A check run in a forked child, for what a test must not do to its own process: lower a resource
// limit, install a system-call filter, change signal dispositions.
#pragma once

#include <functional>

namespace zu::testing {

// The value run returned, as the child's exit status (0-255); -1 when the child was killed.
int inChildProcess(const std::function<int()>& run);

}  // namespace zu::testing
