// References that read as empty once their target is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

/// The base of whatever a Handle can point at, and of whatever can own routines, tweens and listeners.
class Tracked
{
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

private:
    friend class Stage;
    template <typename T>
    friend class Handle;

    void Expire() { *m_alive = false; }

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle();

/// `T` may be incomplete wherever the handle is only held. Using an empty one throws; it never crashes.
template <typename T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : m_target(&target), m_alive(static_cast<const Tracked&>(target).m_alive) {}
    Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}

    template <typename Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(static_cast<T*>(other.Get()))
    {
    }

    T* Get() const { return m_alive && *m_alive ? m_target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const
    {
        if (!Get())
            ThrowEmptyHandle();
        return m_target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_target = nullptr;
    std::shared_ptr<bool> m_alive;
};

/// A component's reference to a control or label. It gives the widget the field's name, which playtest reports.
template <typename T>
class Widget : public Handle<T>
{
public:
    explicit Widget(const char* name) : m_name(name) {}

    Widget& operator=(T& widget)
    {
        Handle<T>::operator=(Handle<T>(widget));
        widget.Owner().SetName(m_name);
        return *this;
    }

private:
    const char* m_name;
};
