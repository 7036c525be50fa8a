#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/GameSkeletonObject.h"

#include <string_view>

namespace Quill::Trellis {

/// Tags a start-up method: `type.Tagged<&AdService::InitializeService>("InitializeService",
/// InitializeMethodAttribute)`. The component is ready only when that method, or work that it starts, calls
/// `SetInitialized`.
inline constexpr std::string_view InitializeMethodAttribute = "InitializeMethod";

/// A kernel component: it has an initialisation state, and methods tagged for start-up.
class GameSkeletonBehaviourBase : public BaseBehaviour, public GameSkeletonInitialization {
public:
    static void Describe(TypeBuilder<GameSkeletonBehaviourBase>& type);

    /// Calls the methods with that tag, its own before those it inherits. False when there are none.
    bool InvokeMethods(std::string_view tag);
};

/// A kernel component that announces itself as a `T` once it is ready.
template <class T>
class GameSkeletonBehaviour : public GameSkeletonBehaviourBase {
public:
    static void Describe(TypeBuilder<GameSkeletonBehaviour>& type) {
        type.template Base<GameSkeletonBehaviourBase>().template Field<&GameSkeletonBehaviour::_onInitialized>(
            "onInitialized");
    }

    Event<Handle<T>>& OnInitializedEvent() { return _onInitialized; }
    Observable<Handle<T>> OnInitializedAsObservable() const { return _onInitialized; }

    /// Drops the bindings of content as well as the subscriptions.
    virtual void RemoveSubscribers() { _onInitialized.Clear(); }

protected:
    void OnInitialized() override { _onInitialized.Raise(CheckedCast<T>(this)); }

private:
    Event<Handle<T>> _onInitialized;
};

} // namespace Quill::Trellis
