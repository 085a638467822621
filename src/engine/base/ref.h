#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace wick {

/// The base of everything that a Ref can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

protected:
    /// Empties every reference now, ahead of the destructor.
    void Expire();

private:
    template <class T>
    friend class Ref;

    // The cell is never freed, and holds this object's serial number for as long as it lives.
    uint64_t* cell;
    uint64_t serial;
};

struct EmptyReference : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyReference(const char* where);

/// A checked pointer that owns nothing. Once its object is destroyed it tests as none, and using it throws
/// EmptyReference. It is as cheap to copy as a few pointers, and T may be incomplete wherever it is only passed on.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) {
        if (object) *this = Ref(object, static_cast<const Tracked*>(object));
    }
    template <class U>
        requires(!requires { typename U::Target; }) && std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    using Target = T;

    /// Null when empty.
    T* Get() const { return cell && *cell == serial ? object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        if (!*this) ThrowEmptyReference(__PRETTY_FUNCTION__);
        return object;
    }
    T& operator*() const { return *operator->(); }

    /// Empty when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    Ref(T* object, const Tracked* tracked) : object(object), cell(tracked->cell), serial(tracked->serial) {}

    T* object = nullptr;
    const uint64_t* cell = nullptr;
    uint64_t serial = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace wick
