// Fuzz target for the key decoder: any bytes from the terminal, in any chunks, give only valid PC
// key presses, the same ones however the bytes were split, and leave nothing behind once taken as is.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "console/key_decoder.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

bool validKey(const zu::KeyPress& key) {
    if (key.code == 0) return key.scan > 0 && key.scan <= 255;
    return key.code > 0 && key.code <= 255 && key.scan == 0;
}

void drain(zu::KeyDecoder& decoder, bool complete, std::vector<zu::KeyPress>& keys) {
    while (auto key = decoder.next(complete)) {
        require(validKey(*key));
        keys.push_back(*key);
    }
}

bool same(const std::vector<zu::KeyPress>& a, const std::vector<zu::KeyPress>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].code != b[i].code || a[i].scan != b[i].scan) return false;
    return true;
}

}  // namespace

// The first byte chooses how the rest is cut into reads: chunk k has length 1 + (seed * k) % 7.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    unsigned seed = data[0];
    const std::uint8_t* bytes = data + 1;
    std::size_t count = size - 1;

    zu::KeyDecoder whole;
    std::vector<zu::KeyPress> wholeKeys;
    whole.feed(bytes, count);
    drain(whole, false, wholeKeys);
    drain(whole, true, wholeKeys);
    require(!whole.hasBytes());

    zu::KeyDecoder chunked;
    std::vector<zu::KeyPress> chunkedKeys;
    std::size_t at = 0;
    for (unsigned k = 1; at < count; ++k) {
        std::size_t length = 1 + (seed * k) % 7;
        if (length > count - at) length = count - at;
        chunked.feed(bytes + at, length);
        at += length;
        drain(chunked, false, chunkedKeys);
    }
    drain(chunked, true, chunkedKeys);
    require(!chunked.hasBytes());
    require(same(wholeKeys, chunkedKeys));
    return 0;
}
