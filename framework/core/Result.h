#pragma once

#include <string>
#include <utility>
#include <variant>

#include "core/Diagnostics.h"

namespace korvan::resources {

// Why a resource could not be found or decoded, worded for the developer who
// has to fix the resource script.
struct Error {
    std::string message;
};

// Either a value or the error that prevented it. Nothing in the resource reader
// throws; every failure comes back as one of these.
template <class T>
class Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool HasValue() const { return m_state.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    const T& Value() const&
    {
        ASSERT(HasValue() && "check HasValue() before taking the value");
        return std::get<0>(m_state);
    }
    T&& Value() &&
    {
        ASSERT(HasValue() && "check HasValue() before taking the value");
        return std::get<0>(std::move(m_state));
    }
    const T* operator->() const { return &Value(); }
    const T& operator*() const { return Value(); }

    const std::string& ErrorMessage() const
    {
        ASSERT(!HasValue() && "a successful result has no error message");
        return std::get<1>(m_state).message;
    }

private:
    std::variant<T, Error> m_state;
};

}  // namespace korvan::resources
