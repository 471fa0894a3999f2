#pragma once

#include <utility>
#include <variant>

#include "core/Diagnostics.h"

namespace korvan::core {

// Either a value or the error that prevented it, each user with an error type
// of its own. Nothing in the framework's readers throws; every failure comes
// back as one of these.
template <class T, class E> class Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : m_state(std::in_place_index<1>, std::move(error)) {}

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

    const E& Error() const
    {
        ASSERT(!HasValue() && "a successful result has no error");
        return std::get<1>(m_state);
    }

private:
    std::variant<T, E> m_state;
};

} // namespace korvan::core
