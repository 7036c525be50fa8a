#include "FW2/Core/Config/Tutorials/TutorialStep.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

namespace {

bool ReachesAGroup(TutorialHand hand) {
    return hand == TutorialHand::Slide || hand == TutorialHand::PointAtGroup;
}

} // namespace

QUILL_REGISTER(TutorialStep, Object);

void TutorialStep::StepVariant::Describe(TypeBuilder<StepVariant>& type) {
    type.Field<&StepVariant::evaluator>("evaluator")
        .Field<&StepVariant::line>("line")
        .Field<&StepVariant::dialoguePlacement>("dialoguePlacement")
        .Field<&StepVariant::dialogueAnimation>("dialogueAnimation")
        .Field<&StepVariant::handPointer>("handPointer")
        .Field<&StepVariant::handDestinationTargetKey>("handDestinationTargetKey")
        .Field<&StepVariant::handDestinationOffset>("handDestinationOffset")
        .Field<&StepVariant::interactableObjects>("interactableObjects")
        .Field<&StepVariant::handTargetKey>("handTargetKey")
        .Field<&StepVariant::handOffset>("handOffset")
        .Field<&StepVariant::highlightedObjectKeys>("highlightedObjectKeys")
        .Field<&StepVariant::replaceHighlightedObjects>("replaceHighlightedObjects");
}

bool TutorialStep::StepVariant::DragHand() const {
    return handPointer == FW2::TutorialHand::Drag || handPointer == FW2::TutorialHand::Slide;
}

bool TutorialStep::StepVariant::HasInteractables() const {
    return handPointer && ReachesAGroup(*handPointer);
}

bool TutorialStep::StepVariant::TryGetHandGestureVariant(FW2::TutorialHand& hand, std::string& dragGestureTarget,
                                                         Vec2& dragGestureTargetOffset) const {
    dragGestureTarget = handDestinationTargetKey;
    dragGestureTargetOffset = handDestinationOffset;
    hand = handPointer.value_or(FW2::TutorialHand::Point);
    return handPointer.has_value();
}

bool TutorialStep::StepVariant::TryGetHighlightedObjectsVariant(std::vector<std::string>& list, bool& replace) const {
    replace = replaceHighlightedObjects;
    return TryGetVariantValue(highlightedObjectKeys, list);
}

bool TutorialStep::StepVariant::TryGetInteractableObjectsVariant(std::vector<std::string>& list) const {
    if (!HasInteractables()) {
        return false;
    }
    list = interactableObjects;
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
        .Field<&TutorialStep::_stepVariants>("stepVariants");
}

void TutorialStep::EvaluateVariants() {
    _activeVariant = {};
    for (const StepVariant& variant : _stepVariants) {
        if (variant.evaluator && variant.evaluator->Evaluate()) {
            _activeVariant = variant;
            _setHand = _setHand || variant.handPointer;
            _setHighlighted = _setHighlighted || variant.highlightedObjectKeys;
        }
    }
}

TutorialHand TutorialStep::TutorialHand() const {
    return _activeVariant.handPointer.value_or(_handPointer);
}

std::string TutorialStep::HandTargetKey() const {
    return _setHand ? _activeVariant.handTargetKey.value_or(_handTargetKey) : std::string();
}

Vec2 TutorialStep::HandOffset() const {
    return _setHand ? _activeVariant.handOffset.value_or(_handOffset) : Vec2{};
}

std::string TutorialStep::HandDestinationTargetKey() const {
    if (!_setHand) {
        return {};
    }
    return _activeVariant.handPointer ? _activeVariant.handDestinationTargetKey : _handDestinationTargetKey;
}

Vec2 TutorialStep::HandDestinationOffset() const {
    if (!_setHand) {
        return {};
    }
    return _activeVariant.handPointer ? _activeVariant.handDestinationOffset : _handDestinationOffset;
}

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
    if (!_setHand || !_activeVariant.highlightedObjectKeys) {
        return _highlightedObjectKeys;
    }
    std::vector<std::string> keys =
        _activeVariant.replaceHighlightedObjects ? std::vector<std::string>() : _highlightedObjectKeys;
    AddRange(keys, *_activeVariant.highlightedObjectKeys);
    return keys;
}

} // namespace Quill::FW2
