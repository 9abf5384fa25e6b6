#pragma once
// SmallFunction: a move-only callable with room for a small capture inside itself, so that the
// callbacks and setters a tween holds cost no heap allocation in the common case (a lambda that
// captures `this`, a Ref and a number or two). A bigger capture still works; it goes to the heap
// once, when the callable is stored, never when it is called.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace rm {

template <class Signature, std::size_t Capacity = 32>
class SmallFunction;

template <class R, class... Args, std::size_t Capacity>
class SmallFunction<R(Args...), Capacity> {
public:
    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}

    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, SmallFunction> &&
                                       std::is_invocable_r_v<R, D&, Args...>>>
    SmallFunction(F&& f) {
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
            if (!f) return;  // a null function pointer makes an empty callable
        }
        if constexpr (kFitsInline<D>) {
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
            invoke_ = [](void* self, Args... args) -> R {
                return (*static_cast<D*>(self))(std::forward<Args>(args)...);
            };
            manage_ = [](void* self, void* into) {
                D* d = static_cast<D*>(self);
                if (into) ::new (into) D(std::move(*d));
                d->~D();
            };
        } else {
            ::new (static_cast<void*>(storage_)) D*(new D(std::forward<F>(f)));
            invoke_ = [](void* self, Args... args) -> R {
                return (**static_cast<D**>(self))(std::forward<Args>(args)...);
            };
            manage_ = [](void* self, void* into) {
                D** d = static_cast<D**>(self);
                if (into) ::new (into) D*(*d);
                else delete *d;
            };
        }
    }

    SmallFunction(SmallFunction&& other) noexcept { TakeFrom(other); }
    SmallFunction& operator=(SmallFunction&& other) noexcept {
        if (this != &other) {
            reset();
            TakeFrom(other);
        }
        return *this;
    }
    SmallFunction(const SmallFunction&) = delete;
    SmallFunction& operator=(const SmallFunction&) = delete;
    ~SmallFunction() { reset(); }

    explicit operator bool() const { return invoke_ != nullptr; }
    R operator()(Args... args) const {
        return invoke_(const_cast<unsigned char*>(storage_), std::forward<Args>(args)...);
    }
    void reset() {
        if (manage_) manage_(storage_, nullptr);
        invoke_ = nullptr;
        manage_ = nullptr;
    }

    /// True when a callable of type F is kept inside, with no heap allocation.
    template <class F>
    static constexpr bool kFitsInline = sizeof(F) <= Capacity &&
                                        alignof(F) <= alignof(std::max_align_t) &&
                                        std::is_nothrow_move_constructible_v<F>;

private:
    void TakeFrom(SmallFunction& other) noexcept {
        if (!other.manage_) return;
        other.manage_(other.storage_, storage_);
        invoke_ = other.invoke_;
        manage_ = other.manage_;
        other.invoke_ = nullptr;
        other.manage_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char storage_[Capacity];
    R (*invoke_)(void*, Args...) = nullptr;
    void (*manage_)(void* self, void* into) = nullptr;  // moves into INTO (or destroys when null)
};

}  // namespace rm
