/*
 * Listens for announced objects from the moment it wakes, and raises `_onComplete` when a wait
 * finds the tracker done. The wait begins on enabling, on the first frame or by an explicit call,
 * as `_invokeOn` and content decide.
 */
#include "Trellis/AssetManagement/SceneObjects/SceneObjectLoadedEventAwaiter.h"

#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::Trellis {

QUILL_REGISTER(SceneObjectLoadedEventAwaiter, BaseBehaviour);

void SceneObjectLoadedEventAwaiter::Describe(TypeBuilder<SceneObjectLoadedEventAwaiter>& type) {
    // Early, so that it hears objects which announce themselves as they wake.
    type.Attribute(ExecutionOrder{GameSkeletonConstants::DEFAULT_GAME_SCENE_CONTROLLER_EXECUTION_ORDER})
        .Field<&SceneObjectLoadedEventAwaiter::_tracker>("tracker")
        .Field<&SceneObjectLoadedEventAwaiter::_invokeOn>("invokeOn")
        .Field<&SceneObjectLoadedEventAwaiter::_onComplete>("onComplete")
        .Method<&SceneObjectLoadedEventAwaiter::InvokeOnCompletion>("InvokeOnCompletion");
}

Task<> SceneObjectLoadedEventAwaiter::WaitForCompletionAsync() {
    // Destruction ends the wait too; otherwise a list that is never completed would keep it going.
    // The check below tells the two endings apart.
    co_await WaitUntil([this] { return !IsAlive() || _tracker.IsDone(); });
    if (IsAlive()) {
        _onComplete.Raise(this);
    }
}

void SceneObjectLoadedEventAwaiter::OnAwake() {
    // Started here and not with the wait, so that objects announced in between still count.
    _tracker.Start(GameSceneUtility::GetOwningGameSceneInstance(*this));
}

void SceneObjectLoadedEventAwaiter::OnEnable() {
    if (_invokeOn == AutoInvokeTiming::WhenEnabled) {
        InvokeOnCompletion();
    }
}

void SceneObjectLoadedEventAwaiter::OnFirstFrame() {
    if (_invokeOn == AutoInvokeTiming::BeforeFirstFrame) {
        InvokeOnCompletion();
    }
}

} // namespace Quill::Trellis
