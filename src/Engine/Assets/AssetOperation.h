#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>
#include <string>

namespace Quill::Engine {

enum class AssetOperationStatus { None, Succeeded, Failed };

/// One request to load or instantiate an asset. Copies share it. It completes in the loading phase of a later frame,
/// in request order; one that fails logs why and has no result.
class AssetOperation {
public:
    AssetOperation() = default;

    /// Loads the asset as a `type`, and with a placement instantiates it. An instance whose parent has been destroyed
    /// meanwhile is still made, so that whoever waits finds it whole, and is destroyed at the end of that frame.
    AssetOperation(std::string id, const std::type_info& type, std::optional<Placement> placement);

    /// False for a default operation and after `Release`.
    bool IsValid() const;
    bool IsDone() const;
    AssetOperationStatus Status() const;
    Handle<Object> Result() const;

    /// Runs `continuation` when it is done, at once if it already is; in the order they and any awaiters came.
    void OnCompleted(Action<> continuation) const { AsTask().OnCompleted(std::move(continuation)); }
    /// Succeeds when it is done, whether it succeeded or not.
    Task<> AsTask() const;

    /// Gives the asset back, or destroys the instance. Harmless twice.
    void Release() const;

    bool operator==(const AssetOperation&) const = default;

    /// How many operations on that asset have not been released. For finding leaks.
    static int CountUnreleased(const std::string& id);

    /// Releases the operation that made `instance`. False when none did, or it has been released.
    static bool ReleaseInstance(const Handle<SceneObject>& instance);

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        coroutine.promise().Suspend(AsTask());
    }

private:
    struct State;
    class Queue;

    CountedPointer<State> _state;
};

/// An operation whose result is a `T`. Awaiting it gives that result, which is empty after a failure.
template <class T>
class AssetOperationOf : public AssetOperation {
public:
    AssetOperationOf() = default;
    explicit AssetOperationOf(AssetOperation operation) : AssetOperation(std::move(operation)) {}

    Handle<T> Result() const { return AssetOperation::Result().template As<T>(); }
    Handle<T> await_resume() const { return Result(); }
};

} // namespace Quill::Engine
