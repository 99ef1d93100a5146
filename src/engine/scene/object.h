#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace zestivo {

class Component;

/// Which placement an object keeps when it gets a new parent.
enum class Keep { World, Local };

/// A node of the scene: a name, a tag, a placement, children and components.
class Object final : public Tracked {
public:
    ~Object();

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    /// The names from the top of the scene down to this object, joined by "/".
    std::string path() const;

    /// The object's own switch.
    bool isSelfActive() const { return selfActive_; }
    /// Switched on, as is every ancestor.
    bool isActive() const { return active_; }
    /// Runs the wake, enable and disable callbacks that follow from it inside this call.
    void setActive(bool active);

    /// Takes effect at the end of the frame; until then the object is still its parent's child.
    void destroy();
    void destroyNow();
    void destroyAfter(float gameSeconds);

    // Family

    /// The top objects of a scene are children of its root, which has no parent.
    Handle<Object> parent() const;
    void setParent(Object& parent, Keep keep = Keep::World);
    /// Among widgets, the last child is drawn on top.
    void moveToLastSibling();
    Object& addChild(std::string name, Vec3 localPosition = Vec3(0));
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Empty when there is no such child.
    Handle<Object> child(int index) const;
    std::vector<Handle<Object>> children() const;
    /// A descendant by name or by a path such as "Bg/Continue", active or not.
    Handle<Object> find(std::string_view path) const;

    // Components

    /// On an active object of a running scene the component wakes inside this call.
    template <class T, class... Args>
    T& add(Args&&... arguments) {
        T* component = new T(std::forward<Args>(arguments)...);
        adopt(component);
        return *component;
    }

    /// The first component of this type, or empty.
    template <class T>
    Handle<T> get() const {
        for (Component* component : components_) {
            if (auto* match = dynamic_cast<T*>(component)) {
                return match;
            }
        }
        return {};
    }

    /// Looks on this object and then up through its ancestors.
    template <class T>
    Handle<T> getInParents() const {
        const Handle<T> own = get<T>();
        return own || !parent_ ? own : parent_->getInParents<T>();
    }

    /// Looks on this object and then down through its descendants, active or not.
    template <class T>
    Handle<T> getInChildren() const {
        Handle<T> found = get<T>();
        for (std::size_t index = 0; !found && index < children_.size(); ++index) {
            found = children_[index]->getInChildren<T>();
        }
        return found;
    }

    /// Visits every component of this type; `visit` must not add any.
    template <class T, class Visit>
    void forEach(Visit visit) const {
        for (Component* component : components_) {
            if (auto* match = dynamic_cast<T*>(component)) {
                visit(*match);
            }
        }
    }

    std::vector<Handle<Component>> components() const;

    // Placement. Angles are Euler degrees, applied about z, then x, then y.

    Vec3 localPosition{0};
    Vec3 localScale{1};
    /// Fades the object together with everything under it.
    float opacity = 1;

    /// Each angle is from 0 up to 360.
    Vec3 localAngles() const { return localAngles_; }
    void setLocalAngles(Vec3 degrees);
    /// Turns about the object's own z axis; positive is anticlockwise.
    void turn(float degrees);

    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 angles() const;
    void setAngles(Vec3 worldDegrees);
    Space localSpace() const;
    Space worldSpace() const;

private:
    friend class Stage;
    friend class RunningRoutine;

    explicit Object(std::string name);

    void adopt(Component* component);
    void refreshActivity();
    void spreadActivity(std::vector<Handle<Component>>& affected);
    std::unique_ptr<Object> leaveParent();
    void dismantle();
    void retireTree();
    void placeInParent(const Space& world, Vec3 worldDegrees);

    std::string name_;
    std::string tag_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    /// Owned; not unique_ptr, so that this header does not need Component.
    std::vector<Component*> components_;
    Vec3 localAngles_{0};
    /// Counts deactivations, so that a routine can tell that one came between two of its steps.
    unsigned deactivations_ = 0;
    bool selfActive_ = true;
    bool active_ = false;
    /// Held inactive, whatever its switch says, while it is being built or destroyed.
    bool dormant_ = false;
    bool dying_ = false;
};

} // namespace zestivo
