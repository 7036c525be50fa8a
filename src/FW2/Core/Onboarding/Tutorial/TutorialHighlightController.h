#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Math.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Config/Tutorials/TutorialConfig.h"
#include "FW2/Core/Widgets/Tutorial/IUITutorialObject.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {
class FeedbackPlayer;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The hand of a scripted tutorial, which taps or points at a step's target and goes back to rest in between.
class TutorialHandPointer final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TutorialHandPointer>& type);

    /// Takes where the hand is now as its place of rest.
    void Initialize();
    void DoTapAnimation(const Handle<Transform>& objectTransform, Vec3 offset);
    void DoPointAnimation(const Handle<Transform>& objectTransform, Vec3 offset);
    void StopAnimation();

private:
    void PlayAt(const Handle<Transform>& objectTransform, Vec3 offset, const Handle<FeedbackPlayer>& animation);

    Handle<Transform> _handPointerTransform;
    Handle<SortingGroup> _handPointerSortingGroup;
    Vec3 _initialHandPointerPosition{};
    Handle<FeedbackPlayer> _pointerPoint;
    Handle<FeedbackPlayer> _pointerTap;
};

/// A highlighted target with what the step does to it.
struct TutorialObjectActionPair {
    TutorialObjectActionPair() = default;
    TutorialObjectActionPair(Handle<ITutorialObject> tutorialObject, FW2::TutorialItemAction action, Vec3 offset)
        : TutorialObject(std::move(tutorialObject)), TutorialItemAction(action), HandPointerOffset(offset) {}

    Handle<ITutorialObject> TutorialObject;
    FW2::TutorialItemAction TutorialItemAction = FW2::TutorialItemAction::HandTap;
    Vec3 HandPointerOffset{};
};

/// What ties a highlighted copy to the element that it stands in for.
struct HighlightDisposable {
    Handle<ITutorialObject> TutorialObject;
    Subscription OnHighlightApplied;
    Subscription OnHighlightRemoved;

    void Dispose();
};

/// The picture of a scripted tutorial: the dimming overlay, the step's targets brought above it and the hand.
///
/// Targets are kept by their input key from their announcement until a reset that does not keep them, so a target
/// that two steps share is lifted once. A screen's element is lifted as a copy on the tutorial's own layer, unless it
/// asks to be moved there itself; the copy hides the element while it is shown.
class TutorialHighlightController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TutorialHighlightController>& type);

    Task<> AddObjectToHighlight(Handle<ITutorialObject> tutorialObject, TutorialItemAction action,
                                Vec3 handPointerOffset);
    Task<> PrepareAndAddUITutorialObject(Handle<IUITutorialObject> tutorialObject, TutorialItemAction action,
                                         Vec3 handPointerOffset);
    void GetAndAddClonedTutorialObject(const Handle<IUITutorialObject>& source, TutorialItemAction action,
                                       Vec3 handPointerOffset);

    void SetHighlights();
    void HighlightObject(const Handle<IGameplayTutorialObject>& tutorialObject, TutorialItemAction action,
                         Vec3 handPointerOffset);
    void HighlightObject(const Handle<IUITutorialObject>& tutorialObject, TutorialItemAction action,
                         Vec3 handPointerOffset);
    /// Removes every highlight but those of the keys listed; without a list, all of them.
    void ResetHighlights(const std::optional<std::vector<std::string>>& excludedObjects = std::nullopt);

    void ShowOverlay(const Tutorial::TutorialStep& step);
    void HideOverlays();

    /// Whether a highlighted key names a visitor.
    bool HasVisitorHighlighted() const { return _hasVisitorHighlighted; }
    bool IsHighlighted(const std::string& inputKey) const { return _highlightedTutorialObjects.Contains(inputKey); }
    /// Whether a target of those keys never came, or has gone from its screen since.
    bool HasLostAnyOf(const std::vector<std::string>& inputKeys) const;

private:
    void AddPair(const Handle<ITutorialObject>& tutorialObject, TutorialItemAction action, Vec3 handPointerOffset);
    void RemoveHighlight(const std::string& key, const TutorialObjectActionPair& pair);
    void ShowScreenTapOverlay();
    void ShowGameplayOverlay(const Tutorial::TutorialStep& step);
    void ShowUIOverlay(const Tutorial::TutorialStep& step);
    void SetElementOverlays(bool gameplay, bool ui);
    void RaiseTransitionToNoOverlay() const;
    void RaiseScreenTapOverlay(const Tutorial::TutorialStep& step) const;

    Handle<TutorialHandPointer> _tutorialHandPointer;
    Handle<Transform> _tutorialUIObjectLayer;
    Handle<SceneObject> _blockingOverlay;
    Event<> _disableScreenTapOverlay;
    Event<> _enableScreenTapOverlay;
    Event<> _transitionVisualGameplayToNoOverlay;
    Event<> _transitionVisualUIToNoOverlay;
    Event<> _enableOnlyScreenTapOverlay;
    Event<> _transitionVisualGameplayToScreenTapOverlay;
    Event<> _transitionVisualUIToScreenTapOverlay;
    Event<> _enableUIElementOverlays;
    Event<> _transitionVisualGameplayToUIOverlay;
    Event<> _enableGameplayElementOverlays;
    Event<> _transitionVisualUIToGameplayOverlay;
    OrderedMap<std::string, TutorialObjectActionPair> _highlightedTutorialObjects;
    OrderedMap<std::string, Handle<SceneObject>> _instantiatedParentPrefabs;
    OrderedMap<std::string, HighlightDisposable> _highlightCallbackDisposables;
    bool _hasVisitorHighlighted = false;
    bool _gameplayOverlayIsActive = false;
    bool _UIOverlayIsActive = false;
};

} // namespace Quill::FW2
