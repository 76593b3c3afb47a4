// One visitor made of a lambda for each kind of atom, so that whichever kind has arrived is taken by its own.
#pragma once

namespace games {

template <class... Takes>
struct Overloaded : Takes... {
    using Takes::operator()...;
};
template <class... Takes>
Overloaded(Takes...) -> Overloaded<Takes...>;

}  // namespace games
