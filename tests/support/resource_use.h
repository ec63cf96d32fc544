// What a test can measure of the process it runs in: bytes read through system calls and resident
// memory, so a reader given a huge file can be shown to take only what its tables keep.
#pragma once

#include <cstdint>

namespace zu::testing {

// Bytes this process has read with read() and its kin so far.
std::uint64_t bytesReadSoFar();
// Memory resident right now (not the peak).
std::uint64_t residentBytes();

}  // namespace zu::testing
