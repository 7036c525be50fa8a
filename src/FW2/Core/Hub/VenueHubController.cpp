/*
 * Ties the hub to the level opened over it and to the previews of its decorations. AwaitLevel
 * locks the interface; OnSceneLoaded subscribes to the level's scene, whose initialised signal
 * unlocks the hub and raises the play mode event, and whose unloading signal unlocks it if need
 * be, raises the exit event and drops the subscriptions. Decoration cards are matched to
 * descriptors through a map keyed by decoration, filled in OnAwake, and the descriptor last
 * previewed is remembered so that it can be hidden later. Button clicks are handed to a routine
 * that resolves them after a frame.
 */
#include "FW2/Core/Hub/VenueHubController.h"

#include "Engine/Graphics/Camera.h"
#include "FW2/Core/AppServices/BetaContentService.h"
#include "FW2/Core/Level/Decorations/DecorationDescriptor.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Traits/LockTraits.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueHubController, BaseBehaviour);
QUILL_REGISTER(VenueHubView, BaseBehaviour);
QUILL_REGISTER(VenueHubViewInstantiator, DynamicRuntimeInstantiator<VenueHubView>);

void VenueHubController::Describe(TypeBuilder<VenueHubController>& type) {
    type.Field<&VenueHubController::_mainCamera>("mainCamera")
        .Field<&VenueHubController::_uiCamera>("uiCamera")
        .Field<&VenueHubController::_floorCamera>("floorCamera")
        .Field<&VenueHubController::_keeperRoot>("keeperRoot")
        .Field<&VenueHubController::_decorations>("decorations")
        .Field<&VenueHubController::_onEnterDecorationMode>("onEnterDecorationMode")
        .Field<&VenueHubController::_onEnterPlayMode>("onEnterPlayMode")
        .Field<&VenueHubController::_onExitPlayMode>("onExitPlayMode")
        .Field<&VenueHubController::_onEnterDailyLoginModeEvent>("onEnterDailyLoginModeEvent")
        .Field<&VenueHubController::_onExitDailyLoginModeEvent>("onExitDailyLoginModeEvent")
        .Field<&VenueHubController::_interfaceLock>("interfaceLock")
        .Method<&VenueHubController::OnDecorateButtonPressed>("OnDecorateButtonPressed")
        .Method<&VenueHubController::HidePreview>("HidePreview")
        .Method<&VenueHubController::OnDecorationCardSelected>("OnDecorationCardSelected")
        .Method<&VenueHubController::OnDecorationCardConfirmed>("OnDecorationCardConfirmed")
        .Method<&VenueHubController::OpenBetaFeedback>("OpenBetaFeedback")
        .Method<&VenueHubController::ResolveClicks>("ResolveClicks")
        .Method<&VenueHubController::OnSceneLoaded>("OnSceneLoaded")
        .Method<&VenueHubController::AwaitLevel>("AwaitLevel");
}

void VenueHubController::OnAwake() {
    for (const Handle<DecorationDescriptor>& decoration : _decorations) {
        // Empty slots in the content's list are passed over here and in OnFirstFrame.
        if (decoration) {
            _decorationsMap.Add(decoration->DecorationKey(), decoration);
        }
    }
}

void VenueHubController::OnFirstFrame() {
    for (const Handle<DecorationDescriptor>& decoration : _decorations) {
        if (decoration) {
            decoration->LoadView();
        }
    }
}

Handle<DecorationDescriptor> VenueHubController::FindDecorationOf(const Handle<DecorationCard>& card) const {
    // Null both for a missing card and for a key the map lacks, so the two card handlers need only
    // one test.
    return card ? _decorationsMap.GetOrDefault(card->Decoration().DecorationKey()) : nullptr;
}

void VenueHubController::OnDecorationCardSelected(const Ref<OnDecorationCardSelectedEvent>& e) {
    const Handle<DecorationDescriptor> decoration = e ? FindDecorationOf(e->Card()) : nullptr;
    if (!decoration) {
        return;
    }
    decoration->ShowPreview(e->Card()->Skin());
    // Remembered because HidePreview gets no card to find the decoration by.
    _previewedDecoration = decoration;
}

void VenueHubController::OnDecorationCardConfirmed(const Ref<OnDecorationCardConfirmedEvent>& e) {
    const Handle<DecorationDescriptor> decoration = e ? FindDecorationOf(e->Card()) : nullptr;
    if (!decoration) {
        return;
    }
    decoration->HidePreview();
    // Confirming one decoration must not forget the preview of another, or HidePreview could no
    // longer reach it.
    if (decoration == _previewedDecoration) {
        _previewedDecoration = nullptr;
    }
}

void VenueHubController::HidePreview() {
    if (_previewedDecoration) {
        _previewedDecoration->HidePreview();
        // Emptied so that a second call does nothing.
        _previewedDecoration = nullptr;
    }
}

void VenueHubController::OnDecorateButtonPressed(const Ref<UIButtonClickEvent>& click) {
    _onEnterDecorationMode.Raise(New<OnEnterDecorationModeEvent>());
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
}

void VenueHubController::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    // A click that is missing or cannot be resolved starts no routine.
    if (!click || !click->IsResolvable()) {
        return;
    }
    _resolvableEvent = click;
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, _resolvableEvent));
    // The field holds the click only while the routine is being started.
    _resolvableEvent = nullptr;
}

void VenueHubController::OpenBetaFeedback(const Ref<UIButtonClickEvent>& click) {
    BetaContentController::TryOpenBetaFeedback();
    // The click is resolved whether or not the feedback opened, since the result of the attempt is
    // not looked at.
    ResolveClicks(click);
}

void VenueHubController::OnSceneLoaded(const VenueGameplaySceneLoader::OnSceneLoadedEventData& loaded) {
    const Handle<VenueGameplaySceneController> scene = loaded.gameSceneController;
    if (!scene) {
        return;
    }
    // Both subscriptions go into one holder, so DisposeListeners ends them together.
    _gameplayDisposables += scene->OnInitializedAsObservable().Subscribe(
        this, [this](const Handle<GameSceneController>& controller) { OnGameplayInitialized(controller); });
    _gameplayDisposables += scene->OnSceneUnloadingAsObservable().Subscribe(
        this, [this](const Handle<VenueGameplayController>& gameplay) { OnGameplaySceneUnloading(gameplay); });
}

void VenueHubController::AwaitLevel() {
    // The flag keeps the lock to one Retain however many steps ask, matching the single Release in
    // StopAwaitingLevel. A hub without a lock never counts as waiting.
    if (_isAwaitingLevel || !_interfaceLock) {
        return;
    }
    _isAwaitingLevel = true;
    // Release reads the channel and mask from the lock again, so they must not change while the
    // hub waits.
    _interfaceLock->Retain(_interfaceLock->Channel(), _interfaceLock->ChannelMask());
}

void VenueHubController::StopAwaitingLevel() {
    // Makes the call harmless when nothing is awaited, which is the usual case on unloading and on
    // destruction.
    if (!_isAwaitingLevel) {
        return;
    }
    _isAwaitingLevel = false;
    if (_interfaceLock) {
        _interfaceLock->Release(_interfaceLock->Channel(), _interfaceLock->ChannelMask());
    }
}

void VenueHubController::OnGameplayInitialized(const Handle<GameSceneController>& /*controller*/) {
    // Unlocked before the event goes out, so listeners find a hub that no longer waits.
    StopAwaitingLevel();
    EnterPlayMode();
}

void VenueHubController::OnGameplaySceneUnloading(const Handle<VenueGameplayController>& /*gameplayController*/) {
    // A level that goes before it played leaves the hub answering again.
    StopAwaitingLevel();
    // Raised even when the level never reported initialised, so listeners may get an exit with no
    // enter before it.
    ExitPlayMode();
    // The next level subscribes afresh in OnSceneLoaded.
    DisposeListeners();
}

void VenueHubController::EnterPlayMode() {
    _onEnterPlayMode.Raise(New<OnEnterPlayModeEvent>());
}

void VenueHubController::ExitPlayMode() {
    _onExitPlayMode.Raise(New<OnExitPlayModeEvent>());
}

void VenueHubController::DisposeListeners() {
    _gameplayDisposables.Clear();
}

void VenueHubController::OnDestroy() {
    DisposeListeners();
    // A hub destroyed while it waits still gives back the lock it retained.
    StopAwaitingLevel();
}

} // namespace Quill::FW2
