#pragma once

#include <type_traits>
#include <utility>

// Gives a variable a value for the length of a scope and restores the old one on every way out.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable{variable}, m_saved{std::exchange(variable, std::move(value))}
    {
    }
    ~ScopedValue() { m_variable = std::move(m_saved); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_variable;
    T m_saved;
};

// Runs an action on every way out of a scope, unless dismissed.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : m_action{std::move(action)} {}
    ~ScopeExit()
    {
        if (m_armed)
            m_action();
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    void Dismiss() { m_armed = false; }

private:
    Action m_action;
    bool m_armed = true;
};
