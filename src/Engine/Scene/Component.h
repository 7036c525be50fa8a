#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneElement.h"

#include <vector>

namespace Quill::Engine {

/// Class attribute: components with a lower order get each hook first. The default is 0.
struct ExecutionOrder {
    int value = 0;
};

/// Class attribute: the component's object gets a `RectTransform`.
struct NeedsRectTransform {};

/// A component that implements this is called every frame while it is active and enabled. Others cost a frame nothing.
class IUpdatable {
public:
    virtual void Update() = 0;

protected:
    ~IUpdatable() = default;
};

/// The same, after the updates, routines, tasks and animation.
class ILateUpdatable {
public:
    virtual void LateUpdate() = 0;

protected:
    ~ILateUpdatable() = default;
};

/// A piece of behaviour or data on a scene object, which owns it. An exception that leaves a hook is logged.
class Component : public SceneElement {
public:
    static void Describe(TypeBuilder<Component>& type);

    ~Component() override;

    /// The component's own switch, apart from its object's.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const;

    /// Runs the routine's first step now and the others as its waits end. It goes on while the component is disabled,
    /// and ends when the object is deactivated or destroyed. On an inactive object nothing is started.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Room for `count` routines running at once, taken now rather than in the frames in which they start.
    void ReserveRoutines(size_t count);

    /// "Canvas/Play (Button)".
    std::string ToString() const override;

protected:
    /// Once, when its object is first active, even if the component is disabled. All fields and links of the scene or
    /// template are filled by then, but other components may not be awake.
    virtual void OnAwake() {}
    /// Whenever it becomes active and enabled, inside the call that made it so.
    virtual void OnEnable() {}
    /// Once, after it was first enabled and before its first update.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only if it was awake. It and everything destroyed with it are still whole.
    virtual void OnDestroy() {}

    // These reach awake components on active objects.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    /// Its object or one above it has a new parent.
    virtual void OnParentChanged() {}
    /// Its object gained, lost or reordered a child.
    virtual void OnChildrenChanged() {}
    /// Its object's rectangle has a new size.
    virtual void OnRectResized() {}

private:
    friend class Application;
    friend void SetApplicationFocus(bool hasFocus);
    friend class FrameLoop;
    friend class RectTransform;
    friend class SceneObject;

    /// What every component of one class shares, found once for the class: making and destroying objects asks for it
    /// at each step, and looking it up in the class's description each time cost more than the steps themselves.
    struct ClassTraits {
        /// Its class's description, which making a copy asks of every component.
        const TypeInfo* type = nullptr;
        int order = 0;
        bool needsRectTransform = false;
        bool isTransform = false;
        bool isUpdatable = false;
        bool isLateUpdatable = false;
    };

    /// Runs whichever hooks bring it in line with its switches. Hooks may flip those again and re-enter.
    void Refresh();
    void Call(void (Component::*hook)());
    void RunDestroyHook();
    /// Not to be asked while it is being made or destroyed, when it is not yet or no longer of its class.
    const ClassTraits& Traits() const { return _traits ? *_traits : FindTraits(); }
    const ClassTraits& FindTraits() const;
    ClassTraits DescribeTraits() const;
    int Order() const { return Traits().order; }

    mutable const ClassTraits* _traits = nullptr;
    // Every byte of a component weighs on making and destroying many, so the flags that nothing reaches by member
    // pointer are bits.
    bool _isEnabled = true;
    bool _isInUpdateList = false;
    bool _isInLateUpdateList = false;
    bool _isAwake : 1 = false;
    bool _isRunning : 1 = false;
    bool _hadFirstFrame : 1 = false;
    bool _isBeingDestroyed : 1 = false;
    bool _ranDestroyHook : 1 = false;
    /// Whether it has routines listed apart, which most components never start.
    bool _hasRoutines : 1 = false;
};

} // namespace Quill::Engine
