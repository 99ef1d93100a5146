#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace zestivo {

/// Base of everything that a Handle can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Rises with every creation, so it gives the creation order.
    std::uint64_t serial() const { return serial_; }
    bool isAlive() const { return *cell_ == serial_; }

protected:
    Tracked();
    ~Tracked();

    /// Empties every handle now; the memory may have to stay until the running call has returned.
    void retire();

private:
    template <class T>
    friend class Handle;

    std::uint64_t serial_;
    /// Holds the serial for as long as this lives. Cells are reused and never freed.
    std::uint64_t* cell_;
};

[[noreturn]] void throwEmptyHandle(const std::type_info& pointerType);

/// A reference to an object or component that reads as empty once its target is destroyed.
/// Following an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : target_(&target), cell_(target.Tracked::cell_), serial_(target.Tracked::serial_) {}
    Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
        Handle(const Handle<Derived>& other)
        : Handle(static_cast<T*>(other.get())) {}

    T* get() const { return cell_ && *cell_ == serial_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* target = get();
        if (!target) {
            throwEmptyHandle(typeid(T*));
        }
        return target;
    }

    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    const std::uint64_t* cell_ = nullptr;
    std::uint64_t serial_ = 0;
};

/// A callback that calls a method of `target` for as long as it lives: `callTo(pause,
/// &PauseManager::PauseGame)`.
template <class T, class Method, class... Bound>
auto callTo(T& target, Method method, Bound... bound) {
    return [handle = Handle<T>(target), method, bound...](auto&&... passed) {
        if (T* live = handle.get()) {
            (live->*method)(bound..., passed...);
        }
    };
}

} // namespace zestivo
