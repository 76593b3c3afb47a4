#include "games/shared/wire.h"

namespace games {

INT32 Wire::carry32(INT32 value, INT32 least, INT32 most) {
    if (reader_) {
        value = reader_->i32();
    } else {
        writer_.u32(value);
    }
    require(value >= least && value <= most);
    return value;
}

// A byte or a word, signed or not.
template <class T>
void Wire::carrySmall(T& field, T least, T most) {
    static_assert(sizeof(T) <= 2);
    if (reader_) {
        field = static_cast<T>(sizeof(T) == 1 ? reader_->u8() : reader_->u16());
    } else if constexpr (sizeof(T) == 1) {
        writer_.u8(field);
    } else {
        writer_.u16(field);
    }
    require(field >= least && field <= most);
}

void Wire::int16(INT16& field, INT16 least, INT16 most) { carrySmall(field, least, most); }

void Wire::flag16(bool& field) {
    INT16 word = field;
    int16(word);
    field = word != 0;
}

void Wire::int8(INT8& field, INT8 least, INT8 most) { carrySmall(field, least, most); }

void Wire::uint8(UINT8& field, UINT8 least, UINT8 most) { carrySmall(field, least, most); }

void Wire::raw(std::span<UINT8> field) {
    if (!reader_) {
        writer_.append(field);
        return;
    }
    const pc::ByteSpan taken = reader_->take(field.size());
    if (reader_->ok()) std::ranges::copy(taken, field.begin());
}

void Wire::unused(int bytes) {
    if (reader_) {
        reader_->skip(bytes);
    } else {
        writer_.zeros(bytes);
    }
}

void Wire::real(float& field, float limit) {
    field = std::bit_cast<float>(carry32(std::bit_cast<INT32>(field), INT32_MIN, INT32_MAX));
    require(std::fabs(field) <= limit);  // false for what is no number, too
}

void Wire::vector(QRCVEC& field, float limit) {
    for (int axis = 0; axis < 3; ++axis) real(field[axis], limit);
}

}  // namespace games
