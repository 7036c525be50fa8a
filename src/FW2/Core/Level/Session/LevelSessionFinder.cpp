/*
 * Walks from a scene key to the level session running there: scene, instance, registered object,
 * gameplay controller, director, root session. A session found at once, one that the director
 * initializes later and one brought by a level signal all end in `OnLevelSessionInitialized`,
 * which stores the handle and raises it. The search starts at the moment `_invokeOn` selects, or
 * by a call to `FindLevelSession`.
 */
#include "FW2/Core/Level/Session/LevelSessionFinder.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Level/IVenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelSessionFinder, BaseBehaviour);

void LevelSessionFinder::Describe(TypeBuilder<LevelSessionFinder>& type) {
    using Self = LevelSessionFinder;
    type.Field<&Self::_invokeOn>("invokeOn")
        .Field<&Self::_gameSceneKey>("gameSceneKey")
        .Field<&Self::_instanceId>("instanceId")
        .Field<&Self::_objectId>("objectId")
        .Field<&Self::_observeIfNotFound>("observeIfNotFound")
        .Field<&Self::_onSessionFound>("onSessionFound")
        .Method<&Self::FindLevelSession>("FindLevelSession")
        .Method<&Self::OnLevelSessionInitialized>("OnLevelSessionInitialized")
        .Method<&Self::OnLevelInitialized>("OnLevelInitialized")
        .Method<&Self::RenotifyLastSessionFound>("RenotifyLastSessionFound");
}

void LevelSessionFinder::OnAwake() {
    if (_invokeOn == AutoInvokeTiming::OnAwake) {
        FindLevelSession();
    }
}

void LevelSessionFinder::OnEnable() {
    if (_invokeOn == AutoInvokeTiming::OnEnable) {
        FindLevelSession();
    }
}

// Serves two timings: `OnStart` searches at once, `OnNextFrame` one frame later. `None` matches no
// hook, so the search then waits for an outside call.
void LevelSessionFinder::OnFirstFrame() {
    if (_invokeOn == AutoInvokeTiming::OnStart) {
        FindLevelSession();
    } else if (_invokeOn == AutoInvokeTiming::OnNextFrame) {
        StartRoutine(FindNextFrame());
    }
}

Routine LevelSessionFinder::FindNextFrame() {
    co_await NextFrame();
    FindLevelSession();
}

// A link missing on the way ends the search with no event and keeps the last session found. Only a
// director without a root session can be waited for; before there is a director, the search has to
// be called again.
void LevelSessionFinder::FindLevelSession() {
    GameScene gameScene;
    if (!GameScene::TryGetFromKey(_gameSceneKey, gameScene)) {
        return;
    }
    const Handle<GameSceneInstance> instance = _instanceId
                                                   ? GameSceneUtility::GetGameSceneInstance(*_instanceId, gameScene)
                                                   : GameSceneUtility::GetGameSceneInstance(gameScene);
    if (!instance || !instance->GetGameSceneController()) {
        return;
    }
    Handle<IGameSceneBehaviour> behaviour;
    if (!instance->GetGameSceneController()->TryGetRegisteredGameSceneBehaviour(_objectId, behaviour)) {
        return;
    }
    // The registered behaviour may be the controller itself or only share an object with it, hence
    // the second lookup.
    Handle<IVenueGameplayController> gameplay = behaviour.As<IVenueGameplayController>();
    if (!gameplay) {
        const Handle<Component> component = behaviour.As<Component>();
        gameplay = component ? component->GetComponent<IVenueGameplayController>() : nullptr;
    }
    if (!gameplay || !gameplay->LevelDirector()) {
        return;
    }
    const Handle<LevelDirector> director = gameplay->LevelDirector();
    if (const Handle<FW2::LevelSession> session = director->RootSession()) {
        OnLevelSessionInitialized(session);
        return;
    }
    if (_observeIfNotFound) {
        // A repeated search replaces the earlier wait, so that one new session is not announced
        // twice.
        _onLevelSessionInitialized.Dispose();
        _onLevelSessionInitialized = director->OnSessionInitializedAsObservable().Subscribe(
            this, &LevelSessionFinder::OnLevelSessionInitialized);
    }
}

void LevelSessionFinder::OnLevelSessionInitialized(const Handle<ILevelSession>& session) {
    // The wait ends with the first session, whichever way it came. The session of a later restart
    // is not picked up through it.
    _onLevelSessionInitialized.Dispose();
    _levelSession = session;
    RenotifyLastSessionFound();
}

void LevelSessionFinder::RenotifyLastSessionFound() {
    if (_levelSession) {
        _onSessionFound.Raise(_levelSession);
    }
}

} // namespace Quill::FW2
