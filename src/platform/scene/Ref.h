// Weak handles to scene objects and components.
//
// A handle reads as empty once its object is destroyed (or, for a LifeRef, once the
// pooled instance it saw has gone back to the pool). Keep handles, never raw pointers,
// across frames.
#pragma once
#include <cstdint>
#include <type_traits>

#include "platform/scene/ObjectId.h"

namespace fb {

class Object;
class Component;

namespace detail {
Object* resolveObject(ObjectId id, bool checkLife);
Component* resolveComponent(ObjectId id, const Component* ptr, uint64_t serial, bool checkLife);
ObjectId idOf(const Object& o);
ObjectId idOf(const Component& c);
uint64_t serialOf(const Component& c);
}  // namespace detail

template <class T, bool CheckLife>
class BasicRef {
public:
    BasicRef() = default;
    BasicRef(std::nullptr_t) {}
    BasicRef(T* p) { assign(p); }
    BasicRef(T& p) { assign(&p); }
    // A handle to a base class or to another handle kind of the same target.
    template <class U, bool L, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    BasicRef(const BasicRef<U, L>& o) { assign(static_cast<T*>(o.get())); }

    T* get() const {
        if (id_.isNull()) return nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            return detail::resolveObject(id_, CheckLife);
        } else {
            return static_cast<T*>(detail::resolveComponent(id_, ptr_, serial_, CheckLife));
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const BasicRef& o) const { return id_ == o.id_ && serial_ == o.serial_; }

    void reset() { *this = BasicRef(); }
    ObjectId id() const { return id_; }

private:
    void assign(T* p) {
        if (!p) return;
        id_ = detail::idOf(*p);
        if constexpr (!std::is_same_v<T, Object>) {
            ptr_ = p;
            serial_ = detail::serialOf(*p);
        }
    }

    ObjectId id_;
    const Component* ptr_ = nullptr;  // compared, never followed, until resolved
    uint64_t serial_ = 0;             // component serial (0 for objects)
};

template <class T>
using Ref = BasicRef<T, false>;
template <class T>
using LifeRef = BasicRef<T, true>;

}  // namespace fb
