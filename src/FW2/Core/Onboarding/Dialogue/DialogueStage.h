#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Config/Dialogue/DialogueCatalogs.h"
#include "FW2/Core/Config/Dialogue/DialogueTransitions.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>

namespace Quill::Engine {
class CanvasGroup;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The scenery behind a story's characters. A change always goes through a fade to black, and the scene's fade calls
/// `InstantiateBackgroundAsset` at its black moment.
class DialogueBackgroundController final : public BaseBehaviour {
public:
    using TransitionType = BackgroundTransitionType;

    static void Describe(TypeBuilder<DialogueBackgroundController>& type);

    /// No background removes the one on screen at the black moment.
    void SetStaticBackground(const Ref<DialogueBackground>& background, TransitionType transition);
    void DoTransition(TransitionType transition);
    Task<> InstantiateBackgroundAsset();
    void DisposeAsset();

private:
    void OnDisable() override { DisposeAsset(); }

    Handle<SceneObject> _backgroundRoot;
    Event<> _fadeBlack;
    std::optional<AssetReference> _nextBackground;
    Handle<SceneObject> _backgroundInstance;
};

/// The scenery in front of a story's characters: one foreground at a time, brought in and out by the scene's
/// animations, which call back `OnForegroundExit` and `OnForegroundEntry` at their ends.
///
/// A foreground that phases out stays visible until the one after it has come in.
class DialogueForegroundController final : public BaseBehaviour {
public:
    using EntryTransitionType = ForegroundEntryTransitionType;
    using ExitTransitionType = ForegroundExitTransitionType;

    static void Describe(TypeBuilder<DialogueForegroundController>& type);

    Task<> EnterStaticForeground(Ref<DialogueForeground> foreground, EntryTransitionType transition);
    /// Without a foreground only the exit runs.
    void ReplaceStaticForeground(const Ref<DialogueForeground>& foreground, EntryTransitionType entryTransition,
                                 ExitTransitionType exitTransition);
    void ExitStaticForeground(ExitTransitionType transition);
    Task<> OnForegroundExit();
    void OnForegroundEntry();
    Task<> InstantiateForegroundAsset();
    void DoEntryTransition(EntryTransitionType transition);
    void DoExitTransition(ExitTransitionType transition);
    void DisposeAsset();

    const Handle<SceneObject>& ForegroundInstance() const { return _foregroundInstance; }
    const Handle<SceneObject>& PhasedOutForegroundInstance() const { return _phasedOutForegroundInstance; }

private:
    void OnDisable() override { DisposeAsset(); }

    Handle<CanvasGroup> _currentForegroundRoot;
    Handle<CanvasGroup> _phasedOutForegroundRoot;
    Event<> _fadeIn;
    Event<> _fadeOut;
    Event<> _slideUp;
    Event<> _slideDown;
    EntryTransitionType _storedEntryTransition = EntryTransitionType::FadeIn;
    std::optional<AssetReference> _nextForeground;
    Handle<SceneObject> _foregroundInstance;
    Handle<SceneObject> _phasedOutForegroundInstance;
};

} // namespace Quill::FW2
