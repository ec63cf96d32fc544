// Both figures come from /proc/self, read with plain stdio so the reading itself stays tiny.
#include "tests/support/resource_use.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace zu::testing {

std::uint64_t bytesReadSoFar() {
    std::FILE* io = std::fopen("/proc/self/io", "r");
    if (!io) return 0;
    char line[128];
    unsigned long long count = 0;
    while (std::fgets(line, sizeof line, io))
        if (std::sscanf(line, "rchar: %llu", &count) == 1) break;
    std::fclose(io);
    return count;
}

std::uint64_t residentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long long size = 0, resident = 0;
    if (std::fscanf(statm, "%llu %llu", &size, &resident) != 2) resident = 0;
    std::fclose(statm);
    return resident * std::uint64_t(sysconf(_SC_PAGESIZE));
}

}  // namespace zu::testing
