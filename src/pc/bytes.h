// The door that outside bytes pass: a bounded reader, and the writer that matches it.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace pc {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view charactersOf(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A read past the end gives zero, or an empty span, and spoils the reader for good: read a whole
// header, then ask ok() once.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes, std::endian order = std::endian::little) : bytes_(bytes), order_(order) {}

    std::uint8_t u8() { return number(1); }
    std::uint16_t u16() { return number(2); }
    std::uint32_t u32() { return number(4); }
    std::int8_t i8() { return u8(); }
    std::int16_t i16() { return u16(); }
    std::int32_t i32() { return u32(); }
    float f32() { return std::bit_cast<float>(u32()); }

    ByteSpan take(std::size_t count) {
        if (count > remaining()) ok_ = false;
        if (!ok_) return {};
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }
    // A field of fixed size that holds a text, up to its first NUL.
    std::string_view text(std::size_t size) {
        const auto field = charactersOf(take(size));
        return field.substr(0, field.find('\0'));
    }
    void skip(std::size_t count) { take(count); }
    void seek(std::size_t position) {
        ok_ = ok_ && position <= bytes_.size();
        if (ok_) position_ = position;
    }

    bool ok() const { return ok_; }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return ok_ ? bytes_.size() - position_ : 0; }

private:
    std::uint32_t number(std::size_t size) {
        const auto field = take(size);
        if (!ok_) return 0;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value = value << 8 | field[order_ == std::endian::big ? i : size - 1 - i];
        return value;
    }

    ByteSpan bytes_;
    std::endian order_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

class ByteWriter {
public:
    explicit ByteWriter(std::endian order = std::endian::little) : order_(order) {}

    ByteWriter& u8(std::uint8_t value) { return number(value, 1); }
    ByteWriter& u16(std::uint16_t value) { return number(value, 2); }
    ByteWriter& u32(std::uint32_t value) { return number(value, 4); }
    ByteWriter& f32(float value) { return u32(std::bit_cast<std::uint32_t>(value)); }
    ByteWriter& append(ByteSpan bytes);
    ByteWriter& zeros(std::size_t count);
    ByteWriter& text(std::string_view text, std::size_t size);  // cut, or filled with NULs, to the size

    // For a length that is known only once what it counts has been written.
    void patch16(std::size_t position, std::uint16_t value) { store(position, value, 2); }
    void patch32(std::size_t position, std::uint32_t value) { store(position, value, 4); }

    std::size_t size() const { return bytes_.size(); }
    const Bytes& bytes() const { return bytes_; }

private:
    ByteWriter& number(std::uint32_t value, std::size_t size);
    void store(std::size_t position, std::uint32_t value, std::size_t size);

    Bytes bytes_;
    std::endian order_;
};

}  // namespace pc
