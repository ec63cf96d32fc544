// A writer to kill: writes the record again and again, alternating two records, and after each
// write sends one byte on standard output so that a test knows how far it got.
#include <unistd.h>

#include <cstdio>

#include "app/record_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RECORD\n", argv[0]);
        return 2;
    }
    const zu::PracticeRecord records[2] = {{12, 3725}, {13, 3726}};
    for (unsigned i = 0;; ++i) {
        if (!zu::writeRecord(argv[1], records[i % 2])) return 1;
        if (write(STDOUT_FILENO, "w", 1) != 1) return 1;
    }
}
