/*
 * Lifts the targets of a tutorial step above the dimming, moves the pointing hand and raises the
 * events that switch the overlays. Targets first enter a map under their input key through
 * `AddObjectToHighlight`; nothing is lit until `SetHighlights` walks that map, and
 * `ResetHighlights` undoes the work key by key. Copies of UI elements are tied to their originals
 * by subscriptions, and custom parents are held in a map of their own, both under the same key.
 * The overlay half stands apart: two flags remember which element overlay is up and so choose the
 * transition to raise.
 */
#include "FW2/Core/Onboarding/Tutorial/TutorialHighlightController.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Scene/SceneObject.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Trellis/Utilities/LayerExtensions.h"

#include <algorithm>

namespace Quill::FW2 {

namespace {

/// Above everything that the shop floor sorts, so that a lifted figure shows over the dimming.
constexpr int HighlightSortingOrder = 99;

// The word may stand anywhere in the key, and case counts: "TableVisitor2" matches,
// "tablevisitor2" does not.
bool NamesVisitor(const std::string& key) {
    return key.find("Visitor") != std::string::npos;
}

/// Whether a lifted control takes the tap: one lit as such, or one that the hand shows the player.
bool IsInteractableAction(TutorialItemAction action) {
    return TutorialItem::IsHandAction(action) || action == TutorialItemAction::HighlightInteractable;
}

} // namespace

QUILL_REGISTER(TutorialHandPointer, BaseBehaviour);
QUILL_REGISTER(TutorialHighlightController, BaseBehaviour);

void TutorialHandPointer::Describe(TypeBuilder<TutorialHandPointer>& type) {
    type.Field<&TutorialHandPointer::_handPointerTransform>("handPointerTransform")
        .Field<&TutorialHandPointer::_handPointerSortingGroup>("handPointerSortingGroup")
        .Field<&TutorialHandPointer::_pointerPoint>("pointerPoint")
        .Field<&TutorialHandPointer::_pointerTap>("pointerTap")
        .Method<&TutorialHandPointer::Initialize>("Initialize");
}

// Must run before the first animation and while the hand is at rest. `StopAnimation` moves the
// hand to the stored position, so a call made while the hand is over a target would make that spot
// its rest.
void TutorialHandPointer::Initialize() {
    _initialHandPointerPosition = _handPointerTransform->Position();
}

void TutorialHandPointer::DoTapAnimation(const Handle<Transform>& objectTransform, Vec3 offset) {
    PlayAt(objectTransform, offset, _pointerTap);
}

void TutorialHandPointer::DoPointAnimation(const Handle<Transform>& objectTransform, Vec3 offset) {
    PlayAt(objectTransform, offset, _pointerPoint);
}

void TutorialHandPointer::PlayAt(const Handle<Transform>& objectTransform, Vec3 offset,
                                 const Handle<FeedbackPlayer>& animation) {
    // Comes before the move, because stopping also puts the hand back at rest. In the other order
    // the new position would be lost at once.
    StopAnimation();
    _handPointerTransform->SetPosition(objectTransform->Position() + offset);
    // The hand takes over the target's layer, for sorting as well as for the object itself, since
    // targets may lie on the UI or among the gameplay figures.
    const int layer = objectTransform->GetObject()->Layer();
    if (_handPointerSortingGroup) {
        _handPointerSortingGroup->SetSortingLayer(SortingLayer::NamedLikeObjectLayer(layer));
    }
    LayerExtensions::SetLayer(_handPointerTransform, layer, true);
    if (animation) {
        animation->Reset();
        animation->Play();
    }
}

void TutorialHandPointer::StopAnimation() {
    // Both are stopped, whichever was playing, so callers need not know what the hand was doing.
    // Either may be unassigned.
    for (const Handle<FeedbackPlayer>& animation : {_pointerTap, _pointerPoint}) {
        if (animation) {
            animation->Stop();
            animation->RestoreInitialValues();
        }
    }
    // After the animations: a nod restores the place it began at, which is over the last target, and the hand would
    // stay there pointing at nothing through a step without one.
    if (_handPointerTransform) {
        _handPointerTransform->SetPosition(_initialHandPointerPosition);
    }
}

void HighlightDisposable::Dispose() {
    OnHighlightApplied.Dispose();
    OnHighlightRemoved.Dispose();
}

void TutorialHighlightController::Describe(TypeBuilder<TutorialHighlightController>& type) {
    using Self = TutorialHighlightController;
    type.Field<&Self::_tutorialHandPointer>("tutorialHandPointer")
        .Field<&Self::_tutorialUIObjectLayer>("tutorialUIObjectLayer")
        .Field<&Self::_blockingOverlay>("blockingOverlay")
        .Field<&Self::_disableScreenTapOverlay>("disableScreenTapOverlay")
        .Field<&Self::_enableScreenTapOverlay>("enableScreenTapOverlay")
        .Field<&Self::_transitionVisualGameplayToNoOverlay>("transitionVisualGameplayToNoOverlay")
        .Field<&Self::_transitionVisualUIToNoOverlay>("transitionVisualUIToNoOverlay")
        .Field<&Self::_enableOnlyScreenTapOverlay>("enableOnlyScreenTapOverlay")
        .Field<&Self::_transitionVisualGameplayToScreenTapOverlay>("transitionVisualGameplayToScreenTapOverlay")
        .Field<&Self::_transitionVisualUIToScreenTapOverlay>("transitionVisualUIToScreenTapOverlay")
        .Field<&Self::_enableUIElementOverlays>("enableUIElementOverlays")
        .Field<&Self::_transitionVisualGameplayToUIOverlay>("transitionVisualGameplayToUIOverlay")
        .Field<&Self::_enableGameplayElementOverlays>("enableGameplayElementOverlays")
        .Field<&Self::_transitionVisualUIToGameplayOverlay>("transitionVisualUIToGameplayOverlay");
}

// The arguments are taken by value because the coroutine can suspend while an element's parent
// loads, when references to the caller's variables might no longer hold. An empty handle adds
// nothing.
Task<> TutorialHighlightController::AddObjectToHighlight(Handle<ITutorialObject> tutorialObject,
                                                         TutorialItemAction action, Vec3 handPointerOffset) {
    if (!tutorialObject) {
        co_return;
    }
    const std::string key = tutorialObject->InputKey();
    if (TutorialObjectActionPair* present = _highlightedTutorialObjects.Find(key)) {
        // The entry keeps the object that it lifted: for an element that is its copy, and a reset destroys what the
        // entry holds, which must never be the screen's own element.
        if (present->TutorialItemAction != action) {
            present->TutorialItemAction = action;
            present->HandPointerOffset = handPointerOffset;
        }
        co_return;
    }
    // Only UI elements need the awaited route, with its custom parent and its copy. Any other
    // target is stored as it is, and its own object is what gets lit and later reset.
    if (const Handle<IUITutorialObject> element = tutorialObject.As<IUITutorialObject>()) {
        co_await PrepareAndAddUITutorialObject(element, action, handPointerOffset);
        co_return;
    }
    AddPair(tutorialObject, action, handPointerOffset);
    if (NamesVisitor(key)) {
        _hasVisitorHighlighted = true;
    }
}

// Builds what an element needs before its pair enters the map, so `SetHighlights` doesn't meet an
// element whose custom parent is still loading.
Task<> TutorialHighlightController::PrepareAndAddUITutorialObject(Handle<IUITutorialObject> tutorialObject,
                                                                  TutorialItemAction action, Vec3 handPointerOffset) {
    const std::string key = tutorialObject->InputKey();
    if (tutorialObject->ApplyCustomParentRectTransform()) {
        AssetOperationOf<SceneObject> instantiation =
            tutorialObject->CustomParent().InstantiateAsync({.parent = _tutorialUIObjectLayer->GetObject()});
        ReleaseInstanceOnDestroy::AddOnLoad(instantiation);
        const Handle<SceneObject> parent = co_await instantiation;
        // Both this controller and the element may have been destroyed during the load. The new
        // parent then has no user and is destroyed here, before any member is touched.
        if (!IsAlive() || !tutorialObject) {
            Destroy(parent);
            co_return;
        }
        // Stored under the element's key, by which `HighlightObject` looks it up. Without an entry
        // there, the element goes straight onto the tutorial layer.
        _instantiatedParentPrefabs[key] = parent;
    }
    if (tutorialObject->ReparentInsteadOfClone()) {
        // Has to precede the move in `HighlightObject`. `RemoveHighlight` calls the counterpart,
        // `ResetToOriginalValues`, for elements that are moved rather than copied.
        tutorialObject->SetOriginalValues();
        AddPair(tutorialObject, action, handPointerOffset);
        co_return;
    }
    GetAndAddClonedTutorialObject(tutorialObject, action, handPointerOffset);
}

// Stores a copy of the element in place of the element itself. The copy carries the same input
// key, so lookups by key find the copy, while two subscriptions pass its highlight signals back to
// the original.
void TutorialHighlightController::GetAndAddClonedTutorialObject(const Handle<IUITutorialObject>& source,
                                                                TutorialItemAction action, Vec3 handPointerOffset) {
    // Created beside the original first and only then moved to the tutorial layer, keeping its
    // world placement both times, so that it lies exactly over the element it stands in for.
    const Handle<SceneObject> copy =
        Instantiate(source->TargetObject(),
                    {.parent = source->TargetObjectTransform()->GetObject()->Parent(), .keep = Keep::WorldPlacement});
    copy->SetParent(_tutorialUIObjectLayer->GetObject(), Keep::WorldPlacement);
    const std::string key = source->InputKey();
    Handle<IUITutorialObject> target;
    // The copied hierarchy may hold further tutorial objects as children. Only the one with the
    // source's own key is the counterpart, and the first match ends the search.
    for (const Handle<IUITutorialObject>& candidate : copy->GetComponentsInChildren<IUITutorialObject>()) {
        if (candidate->InputKey() == key) {
            target = candidate;
            break;
        }
    }
    if (!target) {
        return;
    }
    AddPair(target, action, handPointerOffset);
    const bool interactable = IsInteractableAction(action);
    HighlightDisposable links{.TutorialObject = target};
    // The original is hidden once its copy is lit, not when the copy is made. The handle is tested
    // at each signal because the original's screen may be gone by then.
    links.OnHighlightApplied = target->OnHighlightAppliedAsObservable().Subscribe(this, [source, interactable] {
        if (source) {
            source->HideTargetObject();
            source->OnHighlightApplied(interactable);
        }
    });
    // Runs the other way round from applying: the hand stops, the original is told that the
    // highlight is over and only then is it shown again.
    links.OnHighlightRemoved = target->OnHighlightRemovedAsObservable().Subscribe(this, [this, source] {
        if (_tutorialHandPointer) {
            _tutorialHandPointer->StopAnimation();
        }
        if (source) {
            source->OnHighlightRemoved();
            source->ShowTargetObject();
        }
    });
    // The subscriptions are kept under the key so that `RemoveHighlight` can find and end them.
    _highlightCallbackDisposables[key] = std::move(links);
    target->SetAsCloneOf(source);
}

// Assigns through the key, so a pair already stored there is replaced. `AddObjectToHighlight`
// looks for an existing entry before it gets this far.
void TutorialHighlightController::AddPair(const Handle<ITutorialObject>& tutorialObject, TutorialItemAction action,
                                          Vec3 handPointerOffset) {
    _highlightedTutorialObjects[tutorialObject->InputKey()] =
        TutorialObjectActionPair(tutorialObject, action, handPointerOffset);
}

// A key counts as lost when it has no entry, when its target no longer exists or when its object
// is inactive in the hierarchy. One such key is enough, and an empty list gives false.
bool TutorialHighlightController::HasLostAnyOf(const std::vector<std::string>& inputKeys) const {
    return std::ranges::any_of(inputKeys, [this](const std::string& key) {
        const TutorialObjectActionPair* pair = _highlightedTutorialObjects.Find(key);
        const Handle<Component> target = pair ? pair->TutorialObject.As<Component>() : nullptr;
        return !target || !target->GetObject()->IsActiveInHierarchy();
    });
}

void TutorialHighlightController::SetHighlights() {
    // A highlight's handlers may add or drop targets.
    for (const TutorialObjectActionPair& pair : _highlightedTutorialObjects.Values()) {
        // The two kinds are lit by different overloads, told apart by interface with UI tried
        // first. A pair whose target is neither, or is gone, is passed over.
        if (const Handle<IUITutorialObject> element = pair.TutorialObject.As<IUITutorialObject>()) {
            HighlightObject(element, pair.TutorialItemAction, pair.HandPointerOffset);
        } else if (const Handle<IGameplayTutorialObject> figure = pair.TutorialObject.As<IGameplayTutorialObject>()) {
            HighlightObject(figure, pair.TutorialItemAction, pair.HandPointerOffset);
        }
    }
}

void TutorialHighlightController::HighlightObject(const Handle<IUITutorialObject>& tutorialObject,
                                                  TutorialItemAction action, Vec3 handPointerOffset) {
    const Handle<Transform> transform = tutorialObject->TargetObjectTransform();
    const Handle<SceneObject> customParent = _instantiatedParentPrefabs.GetOrDefault(tutorialObject->InputKey());
    // A custom parent dictates the place, so the element keeps its local placement under it. On
    // the plain tutorial layer the element must stay where the player saw it, hence world
    // placement.
    if (tutorialObject->ApplyCustomParentRectTransform() && customParent) {
        transform->GetObject()->SetParent(customParent, Keep::LocalPlacement);
    } else {
        transform->GetObject()->SetParent(_tutorialUIObjectLayer->GetObject(), Keep::WorldPlacement);
    }
    // Follows the reparenting because the hand reads the target's position once, when it is sent
    // there. A custom parent may just have shifted the element.
    if (action == TutorialItemAction::HandPoint) {
        _tutorialHandPointer->DoPointAnimation(transform, handPointerOffset);
    } else if (action == TutorialItemAction::HandTap) {
        _tutorialHandPointer->DoTapAnimation(transform, handPointerOffset);
    }
    tutorialObject->OnHighlightApplied(IsInteractableAction(action));
}

void TutorialHighlightController::HighlightObject(const Handle<IGameplayTutorialObject>& tutorialObject,
                                                  TutorialItemAction action, Vec3 handPointerOffset) {
    // A group gets neither sorting nor hand here; it is only told whether it may be tapped.
    if (tutorialObject->IsGroupObject()) {
        tutorialObject->OnHighlightApplied(action == TutorialItemAction::HighlightInteractable);
        return;
    }
    // Raises the figure over the dimming. Sorting at the root makes the order count against the
    // whole scene instead of within a parent group.
    if (const Handle<SortingGroup> group = tutorialObject->GetSortingGroup()) {
        group->SetSortingOrder(HighlightSortingOrder);
        group->SetSortAtRoot(true);
        group->SetEnabled(true);
    }
    // For a figure, pointing alone does not open it to taps: `HandPoint` gives false, `HandTap`
    // and `HighlightInteractable` give true. UI elements go by `IsInteractableAction` instead.
    bool interactable = action == TutorialItemAction::HighlightInteractable;
    if (action == TutorialItemAction::HandPoint) {
        _tutorialHandPointer->DoPointAnimation(tutorialObject->TargetObjectTransform(), handPointerOffset);
    } else if (action == TutorialItemAction::HandTap) {
        _tutorialHandPointer->DoTapAnimation(tutorialObject->TargetObjectTransform(), handPointerOffset);
        interactable = true;
    }
    tutorialObject->OnHighlightApplied(interactable);
}

// Works on a snapshot of the keys. With A, B and C highlighted and B excluded, A and C are removed
// while B keeps its entry and its look; the hand stops in every case.
void TutorialHighlightController::ResetHighlights(const std::optional<std::vector<std::string>>& excludedObjects) {
    if (_tutorialHandPointer) {
        _tutorialHandPointer->StopAnimation();
    }
    // Removing a highlight runs the target's handlers, which may change the map.
    const std::vector<std::string> keys = _highlightedTutorialObjects.Keys();
    for (const std::string& key : keys) {
        if (excludedObjects && Contains(*excludedObjects, key)) {
            continue;
        }
        // The pair is copied out of the map, since a handler run by `RemoveHighlight` could change
        // the map and leave a reference dangling. An earlier key's handler may also have dropped
        // this one, in which case the lookup finds nothing.
        TutorialObjectActionPair pair;
        if (_highlightedTutorialObjects.TryGet(key, pair)) {
            RemoveHighlight(key, pair);
        }
        _highlightedTutorialObjects.Remove(key);
    }
    // Counted afresh, because an excluded key that stayed may name a visitor.
    _hasVisitorHighlighted = Any(_highlightedTutorialObjects.Keys(), NamesVisitor);
}

void TutorialHighlightController::RemoveHighlight(const std::string& key, const TutorialObjectActionPair& pair) {
    const Handle<ITutorialObject>& tutorialObject = pair.TutorialObject;
    if (!tutorialObject) {
        return;
    }
    const Handle<IUITutorialObject> element = tutorialObject.As<IUITutorialObject>();
    if (!element) {
        tutorialObject->ResetToOriginalValues();
        tutorialObject->OnHighlightRemoved();
        return;
    }
    // Comes before the links are disposed: the copy's removal signal travels through them to show
    // the original again. Disposed first, they would leave the original hidden.
    element->OnHighlightRemoved();
    HighlightDisposable links;
    // Only copies have links; for an element that was moved the lookup fails and there is nothing
    // to end.
    if (_highlightCallbackDisposables.TryGet(key, links)) {
        links.Dispose();
        _highlightCallbackDisposables.Remove(key);
    }
    _instantiatedParentPrefabs.Remove(key);
    if (!element->TargetObject()) {
        return;
    }
    // A moved element belongs to its screen and must go back there. A copy was made for the
    // highlight and is destroyed.
    if (element->ReparentInsteadOfClone()) {
        element->ResetToOriginalValues();
    } else {
        Destroy(element->TargetObject());
    }
}

// The cases are tried in order, so free control wins over a hidden overlay, and a step without
// actions gets the tap overlay whatever else it says. The element overlays are left for steps that
// have something to light.
void TutorialHighlightController::ShowOverlay(const Tutorial::TutorialStep& step) {
    _blockingOverlay->SetActive(true);
    if (step.FreeControlUntilTrigger()) {
        // Reads the overlay flags, so it has to run before they are cleared two steps further on.
        RaiseTransitionToNoOverlay();
        _disableScreenTapOverlay.Raise();
        SetElementOverlays(false, false);
        _blockingOverlay->SetActive(false);
    } else if (step.HideOverlay() || step.Actions().empty()) {
        ShowScreenTapOverlay();
    } else if (!step.HighlightsUIObject()) {
        ShowGameplayOverlay(step);
    } else {
        ShowUIOverlay(step);
    }
}

// The flags tell what is being left. Coming from the gameplay overlay, the gameplay transition is
// raised and both flags drop; a second call then raises `_enableOnlyScreenTapOverlay`.
void TutorialHighlightController::ShowScreenTapOverlay() {
    if (_gameplayOverlayIsActive) {
        _transitionVisualGameplayToScreenTapOverlay.Raise();
    } else if (_UIOverlayIsActive) {
        _transitionVisualUIToScreenTapOverlay.Raise();
    } else {
        _enableOnlyScreenTapOverlay.Raise();
    }
    SetElementOverlays(false, false);
}

void TutorialHighlightController::ShowGameplayOverlay(const Tutorial::TutorialStep& step) {
    // Consecutive gameplay steps keep the overlay that is up without raising it again; only the
    // tap overlay is brought in line with the new step.
    if (!_gameplayOverlayIsActive) {
        if (_UIOverlayIsActive) {
            _transitionVisualUIToGameplayOverlay.Raise();
        } else {
            _enableGameplayElementOverlays.Raise();
        }
        SetElementOverlays(true, false);
    }
    RaiseScreenTapOverlay(step);
}

void TutorialHighlightController::ShowUIOverlay(const Tutorial::TutorialStep& step) {
    // Raised also when the UI overlay is up already, for a screen that a step has just opened.
    if (_gameplayOverlayIsActive) {
        _transitionVisualGameplayToUIOverlay.Raise();
    } else {
        _enableUIElementOverlays.Raise();
    }
    RaiseScreenTapOverlay(step);
    // Set last, because the choice of transition above depends on what was up before this step.
    SetElementOverlays(false, true);
}

// Callers pass at most one true, so the two overlays are never both marked active. The branches
// that test gameplay first and UI second rely on this.
void TutorialHighlightController::SetElementOverlays(bool gameplay, bool ui) {
    _gameplayOverlayIsActive = gameplay;
    _UIOverlayIsActive = ui;
}

// Raises nothing when neither flag is set, as there is then no element overlay to leave. The flags
// themselves stay as they are.
void TutorialHighlightController::RaiseTransitionToNoOverlay() const {
    if (_gameplayOverlayIsActive) {
        _transitionVisualGameplayToNoOverlay.Raise();
    } else if (_UIOverlayIsActive) {
        _transitionVisualUIToNoOverlay.Raise();
    }
}

// The tap overlay is on only for steps that a tap anywhere on the screen moves forward. The other
// case is raised explicitly, so that an overlay from the previous step does not linger.
void TutorialHighlightController::RaiseScreenTapOverlay(const Tutorial::TutorialStep& step) const {
    if (step.ProgressTrigger().Type() == TutorialInputType::ScreenTapped) {
        _enableScreenTapOverlay.Raise();
    } else {
        _disableScreenTapOverlay.Raise();
    }
}

void TutorialHighlightController::HideOverlays() {
    RaiseTransitionToNoOverlay();
    _disableScreenTapOverlay.Raise();
}

} // namespace Quill::FW2
