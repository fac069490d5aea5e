// A scene object: a named node with a transform, children and components.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/ObjectId.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace fb {

class Component;
class World;
struct Template;

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    World& world() const { return world_; }
    ObjectId id() const { return id_; }
    Ref<Object> ref() { return Ref<Object>(this); }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t);
    int layer() const { return layer_; }
    void setLayer(int layer);
    bool compareTag(std::string_view t) const { return tag_ == t; }

    // Active state: an object is active in the hierarchy when it and every parent are.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Hierarchy.
    Object* parent() const { return parent_; }
    // Re-parents; with keepWorldPosition the object stays where it is in the world.
    void setParent(Object* parent, bool keepWorldPosition = true);
    size_t childCount() const { return children_.size(); }
    Object* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    Object* findChild(std::string_view name) const;  // direct children only
    Object* findDescendant(std::string_view name) const;
    void detachChildren();
    bool isDescendantOf(const Object& other) const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    // The first component that is a T. Answers are remembered per type until a component
    // is added or removed, as game code asks the same objects the same question every frame.
    template <class T>
    T* getComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& l : lookups_)
            if (l.type == type) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        lookups_.push_back({type, found});
        return found;
    }
    // Self first, then children depth first; inactive children only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (auto* t = getComponent<T>()) return t;
        for (Object* ch : children_) {
            if (!includeInactive && !ch->activeSelf()) continue;
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Object* ch : children_)
            if (includeInactive || ch->activeSelf()) ch->getComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Removes at once from the object (deactivated and destroyed callbacks run); memory
    // is released at the end of the frame.
    void removeComponent(Component& c);

    // Keeps this root object (and its children) when another scene loads.
    void keepAcrossLoads();
    bool keptAcrossLoads() const { return keepAcrossLoads_; }
    int sceneIndex() const { return sceneIndex_; }
    // The pool template this object was spawned from, if any.
    const Template* poolTemplate() const { return poolTemplate_; }
    bool isDestroyed() const { return destroyed_; }

private:
    friend class World;
    friend class Pool;
    friend class Transform;
    friend class Component;
    Object(World& world, ObjectId id, std::string name);

    void attach(std::unique_ptr<Component> c);

    World& world_;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool keepAcrossLoads_ = false;
    bool destroyed_ = false;
    bool constructing_ = false;  // being built by a template; callbacks wait for birth
    int sceneIndex_ = -1;
    const Template* poolTemplate_ = nullptr;
    bool inPool_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    struct Lookup {
        const std::type_info* type;  // what was asked for
        void* found;                 // the T* answered (null: none)
    };
    mutable std::vector<Lookup> lookups_;  // getComponent's answers; cleared on every change
    Transform transform_{*this};
};

}  // namespace fb
