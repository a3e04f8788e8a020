// Writes and reads little-endian fields, whatever the machine's own byte order and padding are.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace vx::wire {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Appends fields to a growing buffer with no padding between them, so the reader must ask for the
// same types in the same order.
class ByteWriter {
public:
    template <class T> void Put(T value) {
        if constexpr (std::is_same_v<T, float>) {
            // A float travels as its 32 bits, ordered like an integer: 1.0f is 0x3F800000 and goes
            // out as 00 00 80 3F.
            Put(std::bit_cast<std::uint32_t>(value));
        } else {
            for (std::size_t i = 0; i < sizeof(T); ++i) {
                // Widening first lets one shift serve every size; a negative value is
                // sign-extended, and only its own low bytes are written.
                mBytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
            }
        }
    }
    void Append(ByteView bytes) { mBytes.insert(mBytes.end(), bytes.begin(), bytes.end()); }
    void Pad(std::size_t count) { mBytes.resize(mBytes.size() + count); }
    Bytes Take() { return std::move(mBytes); }

private:
    Bytes mBytes;
};

/// Reading past the end yields zeroes and clears `Ok`, so a decoder needs only one check, at its end.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : mRest(bytes) {}

    template <class T> T Get() {
        if constexpr (std::is_same_v<T, float>) {
            return std::bit_cast<float>(Get<std::uint32_t>());
        } else {
            std::uint64_t value = 0;
            // A short read gives an empty view, so the value stays 0.
            const ByteView bytes = Take(sizeof(T));
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                value |= std::uint64_t{bytes[i]} << (8 * i);
            }
            return static_cast<T>(value);
        }
    }
    // The view points into the packet itself and must not outlive it. A take that asks for too
    // much consumes nothing.
    ByteView Take(std::size_t count) {
        if (count > mRest.size()) {
            Fail();
            return {};
        }
        const ByteView taken = mRest.first(count);
        mRest = mRest.subspan(count);
        return taken;
    }
    void Fail() { mOk = false; }
    bool Ok() const { return mOk; }
    bool AtEnd() const { return mRest.empty(); }

private:
    ByteView mRest;
    bool mOk = true;
};

} // namespace vx::wire
