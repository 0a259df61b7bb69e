#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace model {

/// Thrown when a null record is used.
class NullError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowNull();

/// A shared record, or null. Using a null one throws NullError. Two are equal when they are the same record.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> pointer) : _pointer(std::move(pointer)) {}
    template <class Other>
    requires std::is_convertible_v<Other*, T*> Shared(const Shared<Other>& other) : _pointer(other.Pointer()) {}

    T& operator*() const {
        if (!_pointer) ThrowNull();
        return *_pointer;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return _pointer != nullptr; }
    bool IsNull() const { return _pointer == nullptr; }
    T* Get() const { return _pointer.get(); }
    const std::shared_ptr<T>& Pointer() const { return _pointer; }

    bool operator==(const Shared& other) const { return Get() == other.Get(); }

private:
    std::shared_ptr<T> _pointer;
};

/// A new record: `Make<Card>()`, or `Make<Card>(*card)` for a shallow copy.
template <class T, class... Arguments>
Shared<T> Make(Arguments&&... arguments) {
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

}  // namespace model
