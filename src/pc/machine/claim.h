// A board's hold on ports, addresses or a service. It lets go when destroyed or assigned {}.
#pragma once

#include <functional>
#include <utility>

namespace pc {

class [[nodiscard]] Claim {
public:
    Claim() = default;
    explicit Claim(std::function<void()> release) : release_(std::move(release)) {}
    Claim(Claim&& other) noexcept : release_(std::exchange(other.release_, nullptr)) {}
    Claim& operator=(Claim other) noexcept {
        release_.swap(other.release_);
        return *this;
    }
    ~Claim() {
        if (release_) release_();
    }

    explicit operator bool() const { return release_ != nullptr; }

private:
    std::function<void()> release_;
};

}  // namespace pc
