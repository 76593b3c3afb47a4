// A value, or the error that stands in its place.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace pc {

template <class Error>
struct Failure {
    Error error;
};
template <class Error>
Failure(Error) -> Failure<Error>;

//     pc::Result<Image> read(...) { if (...) return pc::Failure{PIX_ERR_FILE}; ... return image; }
template <class Value, class Error = std::int32_t>
class [[nodiscard]] Result {
public:
    Result(Value value) : value_(std::move(value)) {}
    template <class Other>
    Result(Failure<Other> failure) : error_(std::move(failure.error)) {}

    explicit operator bool() const { return value_.has_value(); }
    Value& operator*() { return *value_; }
    const Value& operator*() const { return *value_; }
    Value* operator->() { return &*value_; }
    const Value* operator->() const { return &*value_; }
    const Error& error() const { return error_; }

private:
    std::optional<Value> value_;
    Error error_{};
};

}  // namespace pc
