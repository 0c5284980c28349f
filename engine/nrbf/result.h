#pragma once
// The outcome of decoding, encoding or reading a save graph: a value, or an error that says
// what is wrong and, for stream errors, at which byte.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine::nrbf {

struct Error {
    std::string Message;
    std::optional<std::size_t> Offset;  // byte offset in the stream, when the error is about bytes

    // "byte 42: <message>" when the offset is known, else the message alone.
    std::string Text() const {
        return Offset ? "byte " + std::to_string(*Offset) + ": " + Message : Message;
    }
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    // True when the result holds a value.
    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // The value; only when Ok() (throws std::bad_variant_access otherwise).
    T& Value() & { return std::get<0>(state_); }
    const T& Value() const& { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    // The error; only when !Ok() (throws std::bad_variant_access otherwise).
    const Error& Err() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

}  // namespace engine::nrbf
