#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

/// Anything that a `Handle` can point at or that can own a callback.
class Object {
public:
    Object() = default;
    virtual ~Object() { Expire(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Shared with every handle; turns false when the object goes.
    std::shared_ptr<const bool> Lifetime() const { return _isAlive; }

private:
    friend class Node;
    void Expire() { *_isAlive = false; }

    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

/// Given to a handle field that the code sets, `Handle<T> Field{SetInCode}`, so that loading does not require a
/// layout to wire it.
struct SetInCodeTag {
    explicit SetInCodeTag() = default;
};
inline constexpr SetInCodeTag SetInCode{};

/// While one lives, the address of every handle that is default-constructed on this thread is noted, so that whoever
/// builds an object can tell its handle fields.
class HandleFieldRecording {
public:
    explicit HandleFieldRecording(std::vector<const void*>& into);
    ~HandleFieldRecording();
    HandleFieldRecording(const HandleFieldRecording&) = delete;
    HandleFieldRecording& operator=(const HandleFieldRecording&) = delete;

private:
    std::vector<const void*>* _outer;
};

void NoteHandleField(const void* handle);

/// Names the handle's type, and for one that was never set the component and the wired field beside it.
[[noreturn]] void ThrowDeadHandle(bool wasSet, const char* signature, const void* handle);

/// A reference that knows when its target is gone: it then tests false, and throws if used. `T` may be incomplete, and
/// may be an interface of an `Object`.
template <class T>
class Handle {
public:
    Handle() { NoteHandleField(this); }
    explicit Handle(SetInCodeTag) {}
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U* target) : _target(target) {
        if (target) _isAlive = dynamic_cast<const Object&>(*target).Lifetime();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U& target) : Handle(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}
    /// For where `T` is incomplete: the target with its object's `Lifetime()`.
    Handle(T* target, std::shared_ptr<const bool> lifetime) : _target(target), _isAlive(std::move(lifetime)) {}

    /// The target, or null if there is none or it is gone.
    T* Get() const { return _isAlive && *_isAlive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowDeadHandle(_target != nullptr, __PRETTY_FUNCTION__, this);
        return _target;
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _isAlive;
};

template <class T>
Handle(T*) -> Handle<T>;
template <class T>
requires std::is_polymorphic_v<T> Handle(T&)
->Handle<T>;

/// A wired field that the layout may leave out.
template <class T>
class OptionalHandle : public Handle<T> {
public:
    using Handle<T>::Handle;
};

}  // namespace engine
