// Tables that are indexed by an enumeration.
#pragma once

#include <cstddef>
#include <type_traits>

namespace games {

// The number that an enumerator has in files and on the network.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int numberOf(Enum value) { return static_cast<int>(value); }

// The enumerator `steps` after `first`, for runs such as Sound::MaleCry1 to Sound::MaleCry5.
template <class Enum>
constexpr Enum nth(Enum first, int steps) {
    return static_cast<Enum>(numberOf(first) + steps);
}

template <class Enum, class T, std::size_t Size>
struct EnumArray {
    T items[Size];

    constexpr T& operator[](Enum key) { return items[numberOf(key)]; }
    constexpr const T& operator[](Enum key) const { return items[numberOf(key)]; }
    constexpr T* begin() { return items; }
    constexpr T* end() { return items + Size; }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + Size; }
    static constexpr int size() { return Size; }
};

}  // namespace games
