#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/Core/InterfaceHelper.h"

namespace Quill::Trellis {

/// The untyped half of `SingletonBehaviour`.
class SingletonBehaviourBase : public BaseBehaviour {
protected:
    /// The awake hook of the one instance that stays.
    virtual void SingleAwake() {}

    static Handle<SceneObject> CreateHolder(const std::type_info& type);
    /// Removes this component, or its whole object when there is nothing else to that.
    void GiveWay(const std::type_info& type);
};

/// A component of which the scenes hold one: the last that was enabled. A second one removes itself as it wakes.
template <class T>
class SingletonBehaviour : public SingletonBehaviourBase {
public:
    static void Describe(TypeBuilder<SingletonBehaviour>& type) { type.template Base<BaseBehaviour>(); }

    /// Empty once the application is quitting, so that shutting down makes no new one.
    static Handle<T> Instance() { return ApplicationIsQuitting() ? nullptr : GetInstance(); }
    static bool HasInstance() { return !ApplicationIsQuitting() && Global<State>().instance; }
    static bool ApplicationIsQuitting() { return Global<State>().isQuitting; }

    /// Finds the instance in the scenes, or else makes it.
    static Handle<T> GetInstance() {
        Handle<T>& instance = Global<State>().instance;
        if (!instance) {
            instance = InterfaceHelper::FindObject<T>();
        }
        if (!instance) {
            instance = CreateHolder(typeid(T))->template AddComponent<T>();
        }
        return instance;
    }

protected:
    void OnAwake() override {
        const Handle<T> instance = Instance();
        if (!instance || instance == this) {
            SingleAwake();
        } else {
            GiveWay(typeid(T));
        }
    }

    void OnEnable() override { Global<State>().instance = CheckedCast<T>(this); }
    void OnDisable() override { Global<State>().instance = nullptr; }
    void OnApplicationQuit() override { Global<State>() = {.instance = nullptr, .isQuitting = true}; }

private:
    struct State {
        Handle<T> instance;
        bool isQuitting = false;
    };
};

} // namespace Quill::Trellis
