#include "pc/bytes.h"

namespace pc {

ByteWriter& ByteWriter::append(ByteSpan bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::zeros(std::size_t count) {
    bytes_.resize(bytes_.size() + count);
    return *this;
}

ByteWriter& ByteWriter::text(std::string_view text, std::size_t size) {
    text = text.substr(0, size);
    return append(bytesOf(text)).zeros(size - text.size());
}

ByteWriter& ByteWriter::number(std::uint32_t value, std::size_t size) {
    zeros(size).store(bytes_.size() - size, value, size);
    return *this;
}

void ByteWriter::store(std::size_t position, std::uint32_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i, value >>= 8)
        bytes_.at(position + (order_ == std::endian::little ? i : size - 1 - i)) = value;
}

}  // namespace pc
