/*
 * Resolves what a step of a level's tutorial queue shows, from its own settings and from variants
 * that apply under a condition. EvaluateVariants picks the active variant and stores the resolved
 * hand gesture; the getters then combine that state with the step's defaults. They do not evaluate
 * conditions themselves, so their answers are as of the last evaluation. Most hand data comes back
 * empty or zero while the step's hand is switched off.
 */
#include "FW2/Core/Config/Tutorials/TutorialStep.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

namespace {

// These two gestures work on a list of objects, so only they make the interactable objects count.
bool ReachesAGroup(TutorialHand hand) {
    return hand == TutorialHand::Slide || hand == TutorialHand::PointAtGroup;
}

} // namespace

QUILL_REGISTER(TutorialStep, Object);

void TutorialStep::StepVariant::Describe(TypeBuilder<StepVariant>& type) {
    type.Field<&StepVariant::Evaluator>("evaluator")
        .Field<&StepVariant::LineVariant>("lineVariant")
        .Field<&StepVariant::PlacementVariant>("placementVariant")
        .Field<&StepVariant::AnimationVariant>("animationVariant")
        .Field<&StepVariant::HandPointerVariant>("handPointerVariant")
        .Field<&StepVariant::_handDestinationTargetKey>("handDestinationTargetKey")
        .Field<&StepVariant::_handDestinationOffset>("handDestinationOffset")
        .Field<&StepVariant::_interactableObjects>("interactableObjects")
        .Field<&StepVariant::_handTargetKeyVariant>("handTargetKeyVariant")
        .Field<&StepVariant::_handVariantOffset>("handVariantOffset")
        .Field<&StepVariant::_highlightedObjectKeysVariant>("highlightedObjectKeysVariant")
        .Field<&StepVariant::ReplaceHighlightedObjects>("replaceHighlightedObjects");
}

// The hand is optional: a variant that sets none compares unequal to both gestures and gives
// false.
bool TutorialStep::StepVariant::DragHand() const {
    return HandPointerVariant == FW2::TutorialHand::Drag || HandPointerVariant == FW2::TutorialHand::Slide;
}

bool TutorialStep::StepVariant::HasInteractables() const {
    return HandPointerVariant && ReachesAGroup(*HandPointerVariant);
}

// The outputs are written in every case, also when the result is false. A variant without a hand
// then yields Point, so callers must go by the result and not by the hand.
bool TutorialStep::StepVariant::TryGetHandGestureVariant(FW2::TutorialHand& hand, std::string& dragGestureTarget,
                                                         Vec2& dragGestureTargetOffset) const {
    dragGestureTarget = _handDestinationTargetKey;
    dragGestureTargetOffset = _handDestinationOffset;
    hand = HandPointerVariant.value_or(FW2::TutorialHand::Point);
    return ChangeHandGesture();
}

// The replace flag is written whatever the result, while the result tells whether the variant has
// keys of its own.
bool TutorialStep::StepVariant::TryGetHighlightedObjectsVariant(std::vector<std::string>& list, bool& replace) const {
    replace = ReplaceHighlightedObjects;
    return TryGetVariantValue(_highlightedObjectKeysVariant, list);
}

// On false the list is left as the caller passed it. True says that the variant's hand reaches a
// group, and the list may still be empty.
bool TutorialStep::StepVariant::TryGetInteractableObjectsVariant(std::vector<std::string>& list) const {
    if (!HasInteractables()) {
        return false;
    }
    list = _interactableObjects;
    return true;
}

void TutorialStep::Describe(TypeBuilder<TutorialStep>& type) {
    type.Field<&TutorialStep::_setHand>("setHand")
        .Field<&TutorialStep::_handPointer>("handPointer")
        .Field<&TutorialStep::_handTargetKey>("handTargetKey")
        .Field<&TutorialStep::_handOffset>("handOffset")
        .Field<&TutorialStep::_handDestinationTargetKey>("handDestinationTargetKey")
        .Field<&TutorialStep::_handDestinationOffset>("handDestinationOffset")
        .Field<&TutorialStep::_interactableObjects>("interactableObjects")
        .Field<&TutorialStep::_setHighlighted>("setHighlighted")
        .Field<&TutorialStep::_highlightedObjectKeys>("highlightedObjectKeys")
        .Field<&TutorialStep::_setModifications>("setModifications")
        .Field<&TutorialStep::_modifications>("modifications")
        .Field<&TutorialStep::_pauseSimulationDelay>("pauseSimulationDelay")
        .Field<&TutorialStep::_pauseDurationDelay>("pauseDurationDelay")
        .Field<&TutorialStep::_pauseToolsDelay>("pauseToolsDelay")
        .Field<&TutorialStep::_pauseAbilitiesDelay>("pauseAbilitiesDelay")
        .Field<&TutorialStep::_pauseActionsDelay>("pauseActionsDelay")
        .Field<&TutorialStep::_pauseComboDelay>("pauseComboDelay")
        .Field<&TutorialStep::_toolTimersToModify>("toolTimersToModify")
        .Field<&TutorialStep::_switchesToToggle>("switchesToToggle")
        .Field<&TutorialStep::_defaultLine>("defaultLine")
        .Field<&TutorialStep::_dialoguePlacement>("dialoguePlacement")
        .Field<&TutorialStep::_dialogueAnimation>("dialogueAnimation")
        .Field<&TutorialStep::_trigger>("trigger")
        .Field<&TutorialStep::_triggerKey>("triggerKey")
        .Field<&TutorialStep::_askedAct>("askedAct")
        .Field<&TutorialStep::_setVariants>("setVariants")
        .Field<&TutorialStep::_stepVariants>("stepVariants");
}

// The loop does not stop at a match, so the last variant that holds wins. If the first and third
// of three hold, the third is active and the first one's gesture is overwritten.
void TutorialStep::EvaluateVariants() {
    // Starting from a blank variant drops the earlier choice. When nothing matches, its unset
    // options make the getters fall back to the step's own values.
    _activeVariant = {};
    _hasActiveVariant = false;
    for (const StepVariant& variant : _stepVariants) {
        // A variant without an evaluator can never become active.
        if (!variant.Evaluator || !variant.Evaluator->Evaluate()) {
            continue;
        }
        _activeVariant = variant;
        _hasActiveVariant = true;
        FW2::TutorialHand hand = FW2::TutorialHand::Point;
        std::string destination;
        Vec2 destinationOffset{};
        if (variant.TryGetHandGestureVariant(hand, destination, destinationOffset)) {
            // A variant can bring a hand to a step that has none. The hand getters test this flag,
            // and would return nothing for the new gesture if it stayed off.
            _setHand = true;
            _variantTutorialHand = hand;
            _variantHandDestinationTarget = destination;
            _variantHandDestinationOffset = destinationOffset;
        } else {
            // The step's own gesture is copied because the getters read the variant fields
            // whenever a variant is active. Without the copy they would return the gesture of an
            // earlier match or evaluation.
            _variantTutorialHand = _handPointer;
            _variantHandDestinationTarget = _setHand ? _handDestinationTargetKey : std::string();
            _variantHandDestinationOffset = _handDestinationOffset;
        }
        _setHighlighted = _setHighlighted || variant.ChangeHighlightedObjects();
    }
}

TutorialHand TutorialStep::TutorialHand() const {
    return _hasActiveVariant ? _variantTutorialHand : _handPointer;
}

// Key and offset fall back separately: a variant that sets only an offset keeps the step's target
// key. With no active variant both options are unset and the step's values are used.
std::string TutorialStep::HandTargetKey() const {
    return _setHand ? _activeVariant._handTargetKeyVariant.value_or(_handTargetKey) : std::string();
}

Vec2 TutorialStep::HandOffset() const {
    return _setHand ? _activeVariant._handVariantOffset.value_or(_handOffset) : Vec2{};
}

// Needs no fallback of its own for an active variant, since EvaluateVariants has already stored
// either the variant's destination or the step's.
std::string TutorialStep::HandDestinationTargetKey() const {
    if (!_setHand) {
        return {};
    }
    return _hasActiveVariant ? _variantHandDestinationTarget : _handDestinationTargetKey;
}

Vec2 TutorialStep::HandDestinationOffset() const {
    if (!_setHand) {
        return {};
    }
    return _hasActiveVariant ? _variantHandDestinationOffset : _handDestinationOffset;
}

// The switch decides, not the list: modifications can be filled in and still be ignored while it
// is off.
std::vector<Ref<ITutorialModification>> TutorialStep::Modifications() const {
    return _setModifications ? _modifications : std::vector<Ref<ITutorialModification>>();
}

// The hand in effect is tested first, so a Tap or Drag gives an empty list even if objects are
// configured. For a group gesture, the variant's list goes first when the variant itself sets such
// a hand, even if that list is empty; otherwise the step's list is used.
std::vector<std::string> TutorialStep::InteractableObjects() const {
    if (!ReachesAGroup(TutorialHand())) {
        return {};
    }
    std::vector<std::string> variantObjects;
    if (_activeVariant.TryGetInteractableObjectsVariant(variantObjects)) {
        return variantObjects;
    }
    return _interactableObjects;
}

bool TutorialStep::IsDragGesture() const {
    return _setHand && (_handPointer == FW2::TutorialHand::Drag || _handPointer == FW2::TutorialHand::Slide);
}

bool TutorialStep::HasInteractables() const {
    return _activeVariant.HasInteractables() || (_setHand && ReachesAGroup(_handPointer));
}

std::vector<std::string> TutorialStep::HighlightedObjectKeys() const {
    if (!_setHand || !_activeVariant.ChangeHighlightedObjects()) {
        return _highlightedObjectKeys;
    }
    // With the step's keys [counter] and the variant's [till], replacing gives [till], and not
    // replacing gives [counter, till].
    std::vector<std::string> keys =
        _activeVariant.ReplaceHighlightedObjects ? std::vector<std::string>() : _highlightedObjectKeys;
    // The dereference relies on the ChangeHighlightedObjects test above, so that check has to stay
    // ahead of it.
    AddRange(keys, *_activeVariant._highlightedObjectKeysVariant);
    return keys;
}

} // namespace Quill::FW2
