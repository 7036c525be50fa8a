#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Tutorials/TutorialCommands.h"
#include "FW2/Core/Config/Tutorials/TutorialModificationBase.h"
#include "FW2/Core/Data/ContentContracts.h"
#include "Trellis/Core/Evaluator.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// One step of a level's tutorial queue: what is said, pointed at, lit up and paused, and what ends it.
///
/// The getters give what the active variant changes, and otherwise the step's own. Every play shares the one step.
class TutorialStep final : public virtual IHasListElementLabel {
public:
    /// What is different while a condition holds. It changes only the things that it names: a value that it holds is
    /// one that it changes.
    struct StepVariant {
        static void Describe(TypeBuilder<StepVariant>& type);

        bool ChangeDialogueLine() const { return LineVariant.has_value(); }
        bool ChangeDialoguePlacement() const { return PlacementVariant.has_value(); }
        bool ChangeDialogueAnimation() const { return AnimationVariant.has_value(); }
        bool ChangeHandGesture() const { return HandPointerVariant.has_value(); }
        bool ChangeHandTargetKey() const { return _handTargetKeyVariant.has_value(); }
        bool ChangeHandTargetOffset() const { return _handVariantOffset.has_value(); }
        bool ChangeHighlightedObjects() const { return _highlightedObjectKeysVariant.has_value(); }

        bool DragHand() const;
        bool HasInteractables() const;

        /// Gives the variant's value when it has one, and otherwise the type's default.
        template <class T>
        static bool TryGetVariantValue(const std::optional<T>& value, T& result) {
            result = value.value_or(T{});
            return value.has_value();
        }
        bool TryGetDialogueLineVariant(LocalizedString& line) const { return TryGetVariantValue(LineVariant, line); }
        bool TryGetDialoguePlacementVariant(TutorialDialoguePlacement& placement) const {
            return TryGetVariantValue(PlacementVariant, placement);
        }
        bool TryGetDialogueAnimationVariant(std::string& animation) const {
            return TryGetVariantValue(AnimationVariant, animation);
        }
        bool TryGetHandTargetKeyVariant(std::string& key) const {
            return TryGetVariantValue(_handTargetKeyVariant, key);
        }
        bool TryGetHandTargetOffsetVariant(Vec2& offset) const {
            return TryGetVariantValue(_handVariantOffset, offset);
        }
        /// The destination is given even when the gesture stays; the hand is then `Point`.
        bool TryGetHandGestureVariant(FW2::TutorialHand& hand, std::string& dragGestureTarget,
                                      Vec2& dragGestureTargetOffset) const;
        bool TryGetHighlightedObjectsVariant(std::vector<std::string>& list, bool& replace) const;
        bool TryGetInteractableObjectsVariant(std::vector<std::string>& list) const;

        /// Without one it never matches.
        Ref<Trellis::Evaluator> Evaluator;
        std::optional<LocalizedString> LineVariant;
        std::optional<TutorialDialoguePlacement> PlacementVariant;
        std::optional<std::string> AnimationVariant;
        /// The destination and the interactable objects count only together with a gesture.
        std::optional<FW2::TutorialHand> HandPointerVariant;
        std::string _handDestinationTargetKey;
        Vec2 _handDestinationOffset{};
        std::vector<std::string> _interactableObjects;
        std::optional<std::string> _handTargetKeyVariant;
        std::optional<Vec2> _handVariantOffset;
        std::optional<std::vector<std::string>> _highlightedObjectKeysVariant;
        /// Otherwise they are added to the step's own.
        bool ReplaceHighlightedObjects = false;
    };

    static void Describe(TypeBuilder<TutorialStep>& type);

    /// Makes the last variant that matches the active one. Call it each time the step starts.
    void EvaluateVariants();

    /// Whether a hand is shown. Once a variant has brought one, it stays.
    bool SetHand() const { return _setHand; }
    FW2::TutorialHand HandPointer() const { return _handPointer; }
    FW2::TutorialHand TutorialHand() const;
    // Without a hand, these four are empty or zero.
    std::string HandTargetKey() const;
    Vec2 HandOffset() const;
    std::string HandDestinationTargetKey() const;
    Vec2 HandDestinationOffset() const;

    /// What else the player can reach while the hand slides or points at a group.
    std::vector<std::string> InteractableObjects() const;
    bool HasInteractables() const;
    /// Whether the step's own gesture drags or slides.
    bool IsDragGesture() const;

    bool SetHighlighted() const { return _setHighlighted; }
    /// A variant's count only while a hand is shown.
    std::vector<std::string> HighlightedObjectKeys() const;

    bool SetModifications() const { return _setModifications; }
    /// Empty unless the step sets them. The runner does not apply them.
    std::vector<Ref<ITutorialModification>> Modifications() const;

    // A timer pauses if the step gives a delay for it, in seconds.
    bool PauseSimulation() const { return _pauseSimulationDelay.has_value(); }
    float PauseSimulationDelay() const { return _pauseSimulationDelay.value_or(0.0f); }
    bool PauseDuration() const { return _pauseDurationDelay.has_value(); }
    float PauseDurationDelay() const { return _pauseDurationDelay.value_or(0.0f); }
    bool PauseTools() const { return _pauseToolsDelay.has_value(); }
    float PauseToolsDelay() const { return _pauseToolsDelay.value_or(0.0f); }
    bool PauseAbilities() const { return _pauseAbilitiesDelay.has_value(); }
    float PauseAbilitiesDelay() const { return _pauseAbilitiesDelay.value_or(0.0f); }
    bool PauseActions() const { return _pauseActionsDelay.has_value(); }
    float PauseActionsDelay() const { return _pauseActionsDelay.value_or(0.0f); }
    bool PauseCombo() const { return _pauseComboDelay.has_value(); }
    float PauseComboDelay() const { return _pauseComboDelay.value_or(0.0f); }

    bool ModifyToolTimers() const { return !_toolTimersToModify.empty(); }
    const std::vector<TutorialToolTimerKeyActionPair>& ToolTimersToModify() const { return _toolTimersToModify; }
    bool ToggleTriggerSwitches() const { return !_switchesToToggle.empty(); }
    const std::vector<TutorialTriggerSwitchKeyStatePair>& SwitchesToToggle() const { return _switchesToToggle; }

    /// An empty line means no dialogue.
    LocalizedString GetDialogueLine() const { return _activeVariant.LineVariant.value_or(_defaultLine); }
    TutorialDialoguePlacement GetDialoguePlacement() const {
        return _activeVariant.PlacementVariant.value_or(_dialoguePlacement);
    }
    std::string GetDialogueAnimation() const { return _activeVariant.AnimationVariant.value_or(_dialogueAnimation); }

    /// Whether an event ends the step. Otherwise a tap does.
    bool SetTrigger() const { return _trigger.has_value(); }
    TutorialTrigger Trigger() const { return _trigger.value_or(TutorialTrigger::ItemStoredEvent); }
    std::string TriggerKey() const { return _trigger ? _triggerKey : std::string(); }
    /// What the step's line asks the player to do, of the acts that carry no key, or nothing: once the player has done
    /// it in the attempt, before the step comes, the step has nothing left to ask and goes on at once.
    std::optional<TutorialTrigger> AskedAct() const { return _askedAct; }

    std::string ListElementLabel() const override { return {}; }

private:
    bool _setHand = false;
    FW2::TutorialHand _handPointer = FW2::TutorialHand::Point;
    std::string _handTargetKey;
    Vec2 _handOffset{};
    std::string _handDestinationTargetKey;
    Vec2 _handDestinationOffset{};
    std::vector<std::string> _interactableObjects;
    bool _setHighlighted = false;
    std::vector<std::string> _highlightedObjectKeys;
    bool _setModifications = false;
    std::vector<Ref<ITutorialModification>> _modifications;
    std::optional<float> _pauseSimulationDelay;
    std::optional<float> _pauseDurationDelay;
    std::optional<float> _pauseToolsDelay;
    std::optional<float> _pauseAbilitiesDelay;
    std::optional<float> _pauseActionsDelay;
    std::optional<float> _pauseComboDelay;
    std::vector<TutorialToolTimerKeyActionPair> _toolTimersToModify;
    std::vector<TutorialTriggerSwitchKeyStatePair> _switchesToToggle;
    LocalizedString _defaultLine;
    TutorialDialoguePlacement _dialoguePlacement = TutorialDialoguePlacement::Center;
    std::string _dialogueAnimation;
    std::optional<TutorialTrigger> _trigger;
    std::string _triggerKey;
    std::optional<TutorialTrigger> _askedAct;
    /// Not consulted: the variants are evaluated whenever there are any.
    bool _setVariants = false;
    std::vector<StepVariant> _stepVariants;

    /// When none matched, one that changes nothing.
    StepVariant _activeVariant;
    bool _hasActiveVariant = false;
    // What the active variant makes of the gesture and its destination.
    FW2::TutorialHand _variantTutorialHand = FW2::TutorialHand::Point;
    std::string _variantHandDestinationTarget;
    Vec2 _variantHandDestinationOffset{};
};

} // namespace Quill::FW2
