// A large array of zeros that costs the host nothing until it is touched.
#pragma once

#include <cstdlib>
#include <memory>
#include <new>

namespace boards::graphics {

struct FreeMemory {
    void operator()(void* memory) const { std::free(memory); }
};

template <typename T>
using ZeroedArray = std::unique_ptr<T[], FreeMemory>;

template <typename T>
ZeroedArray<T> makeZeroedArray(std::size_t count) {
    ZeroedArray<T> array(static_cast<T*>(std::calloc(count, sizeof(T))));
    if (!array) throw std::bad_alloc();
    return array;
}

}  // namespace boards::graphics
