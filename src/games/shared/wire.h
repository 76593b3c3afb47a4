// Carries an atom's fields to or from its bytes, so that one description of a layout serves both ways.
// Reading checks every field, and one bad field spoils the whole atom.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <variant>

#include "matrix.h"
#include "pc/bytes.h"

namespace games {

class Wire {
public:
    Wire() = default;                                    // writes
    explicit Wire(pc::ByteSpan data) : reader_(data) {}  // reads

    template <class T>
    void int32(T& field, T least, T most) {
        field = static_cast<T>(carry32(static_cast<INT32>(field), static_cast<INT32>(least), static_cast<INT32>(most)));
    }
    template <class T>
    void oneOf(T& field, std::initializer_list<T> allowed) {
        int32(field, std::min(allowed), std::max(allowed));
        require(std::ranges::find(allowed, field) != allowed.end());
    }
    void index(int& field, int count) { int32(field, 0, count - 1); }
    void bits(UINT32& field) { field = carry32(field, INT32_MIN, INT32_MAX); }
    void flag32(bool& field) { field = carry32(field, INT32_MIN, INT32_MAX) != 0; }

    void int16(INT16& field, INT16 least = INT16_MIN, INT16 most = INT16_MAX);
    void flag16(bool& field);
    void int8(INT8& field, INT8 least = INT8_MIN, INT8 most = INT8_MAX);
    void uint8(UINT8& field, UINT8 least = 0, UINT8 most = UINT8_MAX);
    void raw(std::span<UINT8> field);           // as many bytes as it holds, not looked at
    void marker(INT16 value) { int16(value); }  // sent, and not looked at
    void unused(int bytes);                     // sent as zeros

    void real(float& field, float limit);
    void vector(QRCVEC& field, float limit);

    void require(bool condition) { sound_ = sound_ && condition; }

    bool ok() const { return sound_ && (!reader_ || reader_->ok()); }
    pc::ByteSpan bytes() const { return writer_.bytes(); }

private:
    INT32 carry32(INT32 value, INT32 least, INT32 most);
    template <class T>
    void carrySmall(T& field, T least, T most);

    std::optional<pc::ByteReader> reader_;
    pc::ByteWriter writer_;
    bool sound_ = true;
};

// An atom of the kind that is alternative `index` of its variant, every field at its default, ready to be carried
// from its bytes; nothing where the variant has no such alternative.
template <class Atom>
std::optional<Atom> BlankAtom(std::size_t index) {
    return [&]<std::size_t... Alternative>(std::index_sequence<Alternative...>) {
        std::optional<Atom> atom;
        ((Alternative == index ? (void)atom.emplace(std::in_place_index<Alternative>) : void()), ...);
        return atom;
    }
    (std::make_index_sequence<std::variant_size_v<Atom>>());
}

}  // namespace games
