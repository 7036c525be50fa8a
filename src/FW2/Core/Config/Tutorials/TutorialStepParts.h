#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Dialogue/DialogueSlot.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// The input that a step of a scripted tutorial waits for.
enum class TutorialInputType {
    ButtonTapped,
    GameplayItemTapped,
    GameplayItemAddedToSlot,
    GameplayItemTransferredToSlot,
    GameplayItemInSlotModified,
    GameplayItemDiscarded,
    ScreenTapped
};
QUILL_ENUM(TutorialInputType, ButtonTapped, GameplayItemTapped, GameplayItemAddedToSlot, GameplayItemTransferredToSlot,
           GameplayItemInSlotModified, GameplayItemDiscarded, ScreenTapped);

/// What a step can wait for that is not the player's doing.
enum class TutorialCounterEventType { VisitorSlotOccupied, VisitorSlotVacated, CoinsPaid, CoinsCollected };
QUILL_ENUM(TutorialCounterEventType, VisitorSlotOccupied, VisitorSlotVacated, CoinsPaid, CoinsCollected);

/// What a step does with one of its targets.
enum class TutorialItemAction {
    HandTap,
    HighlightInteractable,
    HighlightUninteractable,
    PauseTimer,
    ResumeTimer,
    HandPoint
};
QUILL_ENUM(TutorialItemAction, HandTap, HighlightInteractable, HighlightUninteractable, PauseTimer, ResumeTimer,
           HandPoint);

/// Where a step's dialogue window sits.
enum class TutorialWindowPlacement {
    CenterUpper,
    Center,
    CenterLower,
    LeftUpper,
    LeftCenter,
    LeftLower,
    RightUpper,
    RightCenter,
    RightLower,
    Hide
};
QUILL_ENUM(TutorialWindowPlacement, CenterUpper, Center, CenterLower, LeftUpper, LeftCenter, LeftLower, RightUpper,
           RightCenter, RightLower, Hide);

/// One target of a step.
class TutorialItem {
public:
    static void Describe(TypeBuilder<TutorialItem>& type);

    const std::string& ObjectKey() const { return _objectKey; }
    /// Whether it is one cell of a list, which `Identifier` picks.
    bool IsLayoutItem() const { return _isLayoutItem; }
    const std::string& Identifier() const { return _identifier; }
    std::string FullKey() const { return _isLayoutItem ? _objectKey + _identifier : _objectKey; }
    TutorialItemAction Action() const { return _action; }
    Vec3 HandPointerPositionOffset() const { return _handPointerPositionOffset; }
    /// Whether the step's hand taps or points at it. What a hand shows is what the player taps: it takes the tap and
    /// the tap ends its step, whatever else the step waits for.
    bool ShowsTheHand() const { return IsHandAction(_action); }
    static bool IsHandAction(TutorialItemAction action) {
        return action == TutorialItemAction::HandTap || action == TutorialItemAction::HandPoint;
    }

    /// For a step's preview: "[Tap play]".
    std::string Summary() const;

private:
    std::string _objectKey;
    bool _isLayoutItem = false;
    std::string _identifier;
    TutorialItemAction _action = TutorialItemAction::HandTap;
    Vec3 _handPointerPositionOffset{};
};

/// What ends a step.
class TutorialTriggerAction {
public:
    static void Describe(TypeBuilder<TutorialTriggerAction>& type);

    bool TriggerIsCounterEvent() const { return _triggerIsCounterEvent; }
    TutorialInputType Type() const { return _type; }
    TutorialCounterEventType CounterEventType() const { return _counterEventType; }
    const std::string& ObjectKey() const { return _objectKey; }
    /// Whether the signal must carry `ObjectKey`; a tap on the screen has none.
    bool KeyedProgress() const { return _triggerIsCounterEvent || _type != TutorialInputType::ScreenTapped; }

    /// For a step's preview; it begins with a blank.
    std::string Summary() const;

private:
    bool _triggerIsCounterEvent = false;
    TutorialInputType _type = TutorialInputType::ScreenTapped;
    TutorialCounterEventType _counterEventType = TutorialCounterEventType::CoinsCollected;
    std::string _objectKey;
};

/// A line that can stand in for a step's own.
class TutorialLineVariants {
public:
    enum class UseCase { ForceUse, UseIfControlSchemeTap, UseIfControlSchemeDrag };

    static void Describe(TypeBuilder<TutorialLineVariants>& type);

    /// The player's control scheme is not asked: lines for dragging are never used.
    std::optional<LocalizedString> GetLineVariant() const;

private:
    LocalizedString _lineVariant;
    UseCase _useCase = UseCase::ForceUse;
};

QUILL_ENUM(TutorialLineVariants::UseCase, ForceUse, UseIfControlSchemeTap, UseIfControlSchemeDrag);

/// A step's dialogue window.
class TutorialWindowContent {
public:
    TutorialWindowContent() = default;
    explicit TutorialWindowContent(std::string rawText) : _rawText(std::move(rawText)) {}

    static void Describe(TypeBuilder<TutorialWindowContent>& type);

    const std::string& RawText() const { return _rawText; }
    const DialogueSlot& Slot() const { return _slot; }
    const std::string& SelectSlot() const { return _slot.character; }
    TutorialWindowPlacement Placement() const { return _placement; }
    bool WindowIsHidden() const { return _windowIsHidden; }
    Vec2 Offset() const { return _offset; }
    bool DisableDialogueForThisStep() const { return _disableDialogueForThisStep; }
    bool HasLineVariants() const { return _hasLineVariants; }
    /// Added to the step's number in the key of its line.
    int DialogueEntryIndexShift() const { return _dialogueEntryIndexShift; }

    /// The first variant that gives a line.
    std::optional<LocalizedString> GetLineVariant() const;

private:
    std::string _rawText;
    DialogueSlot _slot{.character = std::string(DialogueSlot::Mascot), .animation = "happy_front_onearm"};
    TutorialWindowPlacement _placement = TutorialWindowPlacement::Center;
    bool _windowIsHidden = false;
    Vec2 _offset{};
    bool _disableDialogueForThisStep = false;
    bool _hasLineVariants = false;
    int _dialogueEntryIndexShift = 0;
    std::vector<TutorialLineVariants> _lineVariants;
};

} // namespace Quill::FW2
