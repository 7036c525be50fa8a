#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Events/Event.h"
#include "Trellis/Fwd.h"

namespace Quill::Trellis {

enum class GameSkeletonInitializationState { NotInitialized, Initializing, Initialized };
QUILL_ENUM(GameSkeletonInitializationState, NotInitialized, Initializing, Initialized);

/// How far the start-up of a kernel component or object has come.
class GameSkeletonInitialization {
public:
    GameSkeletonInitializationState InitializationState() const { return _initializationState; }
    bool IsInitializing() const { return _initializationState == GameSkeletonInitializationState::Initializing; }
    bool IsInitialized() const { return _initializationState == GameSkeletonInitializationState::Initialized; }

    virtual void SetInitializing() { _initializationState = GameSkeletonInitializationState::Initializing; }

    /// Notifies on every call, also when it was initialised already.
    virtual void SetInitialized() {
        _initializationState = GameSkeletonInitializationState::Initialized;
        OnInitialized();
    }

protected:
    ~GameSkeletonInitialization() = default;

    virtual void OnInitialized() {}

    GameSkeletonInitializationState _initializationState = GameSkeletonInitializationState::NotInitialized;
};

/// A plain kernel object, such as a group or a scene instance, that announces itself as a `T` once it is ready.
template <class T>
class GameSkeletonObject : public virtual Object, public GameSkeletonInitialization {
public:
    void SetInitialized() override {
        GameSkeletonInitialization::SetInitialized();
        _initialized.Raise(CheckedCast<T>(this));
    }

    Observable<Handle<T>> Initialized() const { return _initialized; }

private:
    Event<Handle<T>> _initialized;
};

} // namespace Quill::Trellis
