#pragma once
// Fnv1a: the 64-bit FNV-1a hash that the state and content digests use. Small, fast enough for a
// few thousand objects a check, and the same on every machine (values are fed little-endian as
// this machine holds them; digests only compare runs on one build).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace rm::app {

class Fnv1a {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            h_ ^= p[i];
            h_ *= 0x100000001b3ull;
        }
    }
    /// TEXT with its length first, so that "ab" + "c" and "a" + "bc" differ.
    void Text(std::string_view text) {
        U64(text.size());
        Bytes(text.data(), text.size());
    }
    void U64(uint64_t v) { Bytes(&v, sizeof v); }
    /// A float by its bits: -0 and 0 differ, as do two NaNs of other payloads.
    void F32(float v) {
        uint32_t bits = 0;  // memcpy, not std::bit_cast: the web build's library lacks it
        std::memcpy(&bits, &v, sizeof bits);
        U64(bits);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace rm::app
