#pragma once

#include <memory>
#include <type_traits>

namespace tamrin {

/// Something that a Ref can point at: an object or a component.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// False from the destroy call on, although the memory lasts until the frame ends.
    bool alive() const { return *alive_; }

protected:
    ~Referable() { *alive_ = false; }
    void markDestroyed() { *alive_ = false; }

private:
    friend class AnyRef;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class AnyRef {
public:
    explicit operator bool() const { return alive_ && *alive_; }
    bool wasEverSet() const { return alive_ != nullptr; }

protected:
    AnyRef() = default;
    explicit AnyRef(const Referable* target) : alive_(target ? target->alive_ : nullptr) {}
    [[noreturn]] static void failOnEmpty();

private:
    std::shared_ptr<const bool> alive_;
};

/// A reference that never dangles: it reads as empty once its target is destroyed. Going through
/// an empty one throws std::logic_error.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(target), target_(target) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    T* get() const { return *this ? target_ : nullptr; }
    T& operator*() const {
        if (!*this) failOnEmpty();
        return *target_;
    }
    T* operator->() const { return &**this; }

private:
    T* target_ = nullptr;
};

}  // namespace tamrin
