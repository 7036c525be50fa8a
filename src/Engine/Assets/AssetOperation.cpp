/*
 * Queues each request as it is constructed and completes it in the loading phase of a later frame.
 * Completion loads through the asset store, instantiates if there is a placement, then sets the
 * status and wakes whoever waits. Copies of an operation share one state, so a release through one
 * shows in all of them. The queue also ties each instance to its operation, so that the end of
 * either releases the other.
 */
#include "Engine/Assets/AssetOperation.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Scene/FrameLoop.h"

#include <deque>
#include <unordered_map>

namespace Quill::Engine {

struct AssetOperation::State final : Counted {
    std::string id;
    const std::type_info* type = nullptr;
    std::optional<Placement> placement;
    // A request made in frame 10 completes in frame 11 at the earliest, even when it is made
    // during frame 10's loading phase.
    int requestFrame = Time::FrameCount();
    AssetOperationStatus status = AssetOperationStatus::None;
    Handle<Object> result;
    bool isReleased = false;
    CountedPointer<TaskState> completion{new TaskState()};
};

/// The operations that wait for their frame, and what the finished ones still hold.
class AssetOperation::Queue final : public Object {
public:
    Queue() { Global<FrameLoop>().On(FramePhase::Loading).Subscribe(this, &Queue::CompleteDueOperations); }

    std::deque<AssetOperation> pending;
    std::unordered_map<std::string, int> unreleased;
    std::unordered_map<Handle<SceneObject>, AssetOperation> instances;

private:
    void CompleteDueOperations() {
        // Requests are queued in frame order, so the first one that is too new ends the search.
        // Anything requested while this loop runs carries the current frame and waits too.
        while (!pending.empty() && pending.front()._state->requestFrame < Time::FrameCount()) {
            const AssetOperation operation = std::move(pending.front());
            pending.pop_front();
            Complete(operation);
        }
    }

    void Complete(const AssetOperation& operation) {
        State& state = *operation._state.Get();
        try {
            state.result = &Global<AssetStore>().Require(state.id, *state.type);
            if (state.placement) {
                MakeInstance(operation);
            }
            state.status = AssetOperationStatus::Succeeded;
        } catch (const std::exception& error) {
            Log::Error("Could not load \"" + state.id + "\": " + error.what());
            // Instantiating may have failed after the template was stored here, and a failed
            // operation must have no result.
            state.result = nullptr;
            state.status = AssetOperationStatus::Failed;
        }
        // Comes after the result and status are set, because continuations read both. It also runs
        // after a failure, which only the status tells.
        state.completion->Complete(nullptr);
    }

    void MakeInstance(const AssetOperation& operation) {
        State& state = *operation._state.Get();
        // Until now the result is the template; from here on it is the instance.
        const Handle<SceneObject> instance = Instantiate(state.result.Cast<SceneObject>(), *state.placement);
        state.result = instance;
        if (!instance) {
            return;
        }
        // A release during the wait had no instance to destroy yet, so that is made up for here.
        if (state.isReleased || state.placement->parent.IsStale()) {
            Destroy(instance);
        }
        instances.emplace(instance, operation);
        instance->Destroyed().Subscribe(this, [this, instance] {
            // Must come before the erase, since it looks the operation up in `instances`.
            ReleaseInstance(instance);
            instances.erase(instance);
        });
    }
};

AssetOperation::AssetOperation(std::string id, const std::type_info& type, std::optional<Placement> placement)
    : _state(new State()) {
    _state->id = std::move(id);
    _state->type = &type;
    _state->placement = std::move(placement);
    ++Global<Queue>().unreleased[_state->id];
    // The queued copy keeps the state alive even if the caller drops its own at once.
    Global<Queue>().pending.push_back(*this);
}

bool AssetOperation::IsValid() const {
    return _state && !_state->isReleased;
}

bool AssetOperation::IsDone() const {
    return !_state || _state->status != AssetOperationStatus::None;
}

AssetOperationStatus AssetOperation::Status() const {
    return _state ? _state->status : AssetOperationStatus::None;
}

Handle<Object> AssetOperation::Result() const {
    return _state ? _state->result : nullptr;
}

Task<> AssetOperation::AsTask() const {
    // A default operation gives a finished task, so that awaiting it does not hang.
    return _state ? Task<>(_state->completion.Get()) : CompletedTask();
}

void AssetOperation::Release() const {
    if (!IsValid()) {
        return;
    }
    // Set before the instance is destroyed: its `Destroyed` handler comes back through
    // `ReleaseInstance`, which must find the operation released or the count would drop twice.
    _state->isReleased = true;
    --Global<Queue>().unreleased[_state->id];
    if (_state->placement) {
        Destroy(_state->result.As<SceneObject>());
    }
}

int AssetOperation::CountUnreleased(const std::string& id) {
    return Global<Queue>().unreleased[id];
}

bool AssetOperation::ReleaseInstance(const Handle<SceneObject>& instance) {
    const auto& instances = Global<Queue>().instances;
    const auto found = instances.find(instance);
    if (found == instances.end() || !found->second.IsValid()) {
        return false;
    }
    found->second.Release();
    return true;
}

} // namespace Quill::Engine
