/*
 * Swaps the prefabs that stand behind and in front of a story's characters. A new background or a
 * replacing foreground is stored first and instantiated later, when the scene's animation calls
 * back; a foreground that enters or phases out skips that step. Both controllers own their
 * instances and destroy the old one before and again after the asynchronous load, since another
 * load may finish during the wait. After each wait they check that they are still alive, and an
 * instance that arrives too late is destroyed, as nothing would own it.
 */
#include "FW2/Core/Onboarding/Dialogue/DialogueStage.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"

namespace Quill::FW2 {

QUILL_REGISTER(DialogueBackgroundController, BaseBehaviour);
QUILL_REGISTER(DialogueForegroundController, BaseBehaviour);

namespace {

/// Destroys the instance that the handle holds, if any, and forgets it.
void DestroyInstance(Handle<SceneObject>& instance) {
    if (instance) {
        Destroy(instance);
        instance = nullptr;
    }
}

// Puts the instance at its parent's origin at scale one, whatever offset or scale the prefab was
// saved with. Its rotation is kept.
void ResetPlacement(const Handle<SceneObject>& instance) {
    instance->GetTransform()->SetLocalPosition(Vec3(0.0f));
    instance->GetTransform()->SetLocalScale(Vec3(1.0f));
}

} // namespace

void DialogueBackgroundController::Describe(TypeBuilder<DialogueBackgroundController>& type) {
    type.Field<&DialogueBackgroundController::_backgroundRoot>("backgroundRoot")
        .Field<&DialogueBackgroundController::_fadeBlack>("fadeBlack")
        .Method<&DialogueBackgroundController::SetStaticBackground>("SetStaticBackground")
        .Method<&DialogueBackgroundController::DoTransition>("DoTransition")
        .Method<&DialogueBackgroundController::InstantiateBackgroundAsset>("InstantiateBackgroundAsset")
        .Method<&DialogueBackgroundController::DisposeAsset>("DisposeAsset");
}

void DialogueBackgroundController::SetStaticBackground(const Ref<DialogueBackground>& background,
                                                       TransitionType transition) {
    _nextBackground = background ? std::optional<AssetReference>(background->prefab) : std::nullopt;
    DoTransition(transition);
}

void DialogueBackgroundController::DoTransition(TransitionType transition) {
    if (transition == TransitionType::FadeBlack) {
        _fadeBlack.Raise();
    }
}

// Nothing in this class calls this; the scene's fade does, so the old background goes only once
// the screen is black. An unset reference leaves the stage bare.
Task<> DialogueBackgroundController::InstantiateBackgroundAsset() {
    DestroyInstance(_backgroundInstance);
    if (!_nextBackground || !_nextBackground->IsSet()) {
        co_return;
    }
    // Copied because another SetStaticBackground may replace the member while the load is awaited.
    const AssetReference next = *_nextBackground;
    const Handle<SceneObject> instance = co_await next.InstantiateAsync({.parent = _backgroundRoot});
    if (!IsAlive()) {
        Destroy(instance);
        co_return;
    }
    // A later black moment may have put another background up meanwhile.
    DestroyInstance(_backgroundInstance);
    _backgroundInstance = instance;
    ResetPlacement(instance);
}

void DialogueBackgroundController::DisposeAsset() {
    DestroyInstance(_backgroundInstance);
}

void DialogueForegroundController::Describe(TypeBuilder<DialogueForegroundController>& type) {
    type.Field<&DialogueForegroundController::_currentForegroundRoot>("currentForegroundRoot")
        .Field<&DialogueForegroundController::_phasedOutForegroundRoot>("phasedOutForegroundRoot")
        .Field<&DialogueForegroundController::_fadeIn>("fadeIn")
        .Field<&DialogueForegroundController::_fadeOut>("fadeOut")
        .Field<&DialogueForegroundController::_slideUp>("slideUp")
        .Field<&DialogueForegroundController::_slideDown>("slideDown")
        .Method<&DialogueForegroundController::EnterStaticForeground>("EnterStaticForeground")
        .Method<&DialogueForegroundController::ReplaceStaticForeground>("ReplaceStaticForeground")
        .Method<&DialogueForegroundController::ExitStaticForeground>("ExitStaticForeground")
        .Method<&DialogueForegroundController::OnForegroundExit>("OnForegroundExit")
        .Method<&DialogueForegroundController::OnForegroundEntry>("OnForegroundEntry")
        .Method<&DialogueForegroundController::DisposeAsset>("DisposeAsset");
}

Task<> DialogueForegroundController::EnterStaticForeground(Ref<DialogueForeground> foreground,
                                                           EntryTransitionType transition) {
    if (!foreground) {
        co_return;
    }
    _nextForeground = foreground->prefab;
    co_await InstantiateForegroundAsset();
    if (!IsAlive()) {
        co_return;
    }
    // Raised only after the load, so that the animation has an instance to bring in.
    DoEntryTransition(transition);
    // Cleared so that a later exit does not bring the same foreground in again.
    _nextForeground.reset();
}

Task<> DialogueForegroundController::InstantiateForegroundAsset() {
    DestroyInstance(_foregroundInstance);
    // Hides the root so that the new instance does not show before its entry. This class never
    // raises the alpha again; that is left to what the entry events start.
    _currentForegroundRoot->SetAlpha(0.0f);
    if (!_nextForeground || !_nextForeground->IsSet()) {
        co_return;
    }
    const AssetReference next = *_nextForeground;
    const Handle<SceneObject> instance =
        co_await next.InstantiateAsync({.parent = _currentForegroundRoot->GetObject()});
    if (!IsAlive()) {
        Destroy(instance);
        co_return;
    }
    DestroyInstance(_foregroundInstance);
    _foregroundInstance = instance;
    ResetPlacement(instance);
}

void DialogueForegroundController::DoEntryTransition(EntryTransitionType transition) {
    switch (transition) {
    case EntryTransitionType::FadeIn:
        _fadeIn.Raise();
        return;
    case EntryTransitionType::SlideUp:
        _slideUp.Raise();
        return;
    }
}

void DialogueForegroundController::ReplaceStaticForeground(const Ref<DialogueForeground>& foreground,
                                                           EntryTransitionType entryTransition,
                                                           ExitTransitionType exitTransition) {
    if (foreground) {
        _nextForeground = foreground->prefab;
        // Kept for OnForegroundExit, which runs after the exit has ended and takes no arguments.
        _storedEntryTransition = entryTransition;
    }
    DoExitTransition(exitTransition);
}

void DialogueForegroundController::ExitStaticForeground(ExitTransitionType transition) {
    DoExitTransition(transition);
}

// A fade or a slide only raises its event and returns; the animation calls OnForegroundExit at its
// end. Phasing out has no animation to wait for, so it moves the instance aside and goes on to the
// next foreground directly.
void DialogueForegroundController::DoExitTransition(ExitTransitionType transition) {
    switch (transition) {
    case ExitTransitionType::FadeOut:
        _fadeOut.Raise();
        return;
    case ExitTransitionType::SlideDown:
        _slideDown.Raise();
        return;
    case ExitTransitionType::PhaseOut:
        break;
    }
    // With nothing on screen there is nothing to phase out, and the next one simply comes in.
    if (_foregroundInstance) {
        // An earlier foreground may still be phased out. It goes first, or its handle would be
        // overwritten and the object left behind.
        DestroyInstance(_phasedOutForegroundInstance);
        // Keeping the world placement stops the foreground from jumping as it changes parents.
        _foregroundInstance->SetParent(_phasedOutForegroundRoot->GetObject(), Keep::WorldPlacement);
        _phasedOutForegroundInstance = _foregroundInstance;
        // Without this, InstantiateForegroundAsset would begin by destroying the foreground that
        // is meant to stay visible.
        _foregroundInstance = nullptr;
    }
    OnForegroundExit();
}

Task<> DialogueForegroundController::OnForegroundExit() {
    // A plain exit has stored no next foreground and ends here.
    if (!_nextForeground) {
        co_return;
    }
    co_await InstantiateForegroundAsset();
    if (!IsAlive()) {
        co_return;
    }
    DoEntryTransition(_storedEntryTransition);
    _nextForeground.reset();
}

void DialogueForegroundController::OnForegroundEntry() {
    DestroyInstance(_phasedOutForegroundInstance);
}

void DialogueForegroundController::DisposeAsset() {
    DestroyInstance(_foregroundInstance);
}

} // namespace Quill::FW2
