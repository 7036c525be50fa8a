#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Fwd.h"

#include <string>

namespace Quill::FW2 {

/// The gesture that the guiding hand makes inside a level.
enum class TutorialHand { Point, Tap, Drag, Slide, PointAtGroup };
QUILL_ENUM(TutorialHand, Point, Tap, Drag, Slide, PointAtGroup);

/// The event that ends a step of a level's tutorial queue.
enum class TutorialTrigger {
    ItemStoredEvent,
    ItemMergedEvent,
    ItemServedEvent,
    ItemDiscardedEvent,
    SlotOccupiedEvent,
    SlotVacatedEvent,
    CoinsPaidEvent,
    CoinsCollectedEvent,
    ProcessStoppedEvent,
    AppetizerGivenEvent,
    NoCoinsOnCounterEvent,
    SwitchEvent,
    SlotBlockedEvent,
    SlotFreedEvent,
    PestEliminatedEvent
};
QUILL_ENUM(TutorialTrigger, ItemStoredEvent, ItemMergedEvent, ItemServedEvent, ItemDiscardedEvent, SlotOccupiedEvent,
           SlotVacatedEvent, CoinsPaidEvent, CoinsCollectedEvent, ProcessStoppedEvent, AppetizerGivenEvent,
           NoCoinsOnCounterEvent, SwitchEvent, SlotBlockedEvent, SlotFreedEvent, PestEliminatedEvent);

/// Where the dialogue box sits: an index into the runner's anchors.
enum class TutorialDialoguePlacement {
    CenterUpper,
    Center,
    CenterLower,
    LeftUpper,
    LeftCenter,
    LeftLower,
    RightUpper,
    RightCenter,
    RightLower
};
QUILL_ENUM(TutorialDialoguePlacement, CenterUpper, Center, CenterLower, LeftUpper, LeftCenter, LeftLower, RightUpper,
           RightCenter, RightLower);

/// What a step does to a tool's timer.
enum class TutorialToolTimerAction { Start, End, Cancel };
QUILL_ENUM(TutorialToolTimerAction, Start, End, Cancel);

/// What a tutorial about a pest waits for.
enum class TutorialPestTrigger { PestArrived, CoinsPaidEvent };
QUILL_ENUM(TutorialPestTrigger, PestArrived, CoinsPaidEvent);

/// A command to the tool timer of that key.
struct TutorialToolTimerKeyActionPair {
    static void Describe(TypeBuilder<TutorialToolTimerKeyActionPair>& type);

    std::string targetKey;
    TutorialToolTimerAction toolTimerAction = TutorialToolTimerAction::Start;
};

/// A command to the trigger switch of that key.
struct TutorialTriggerSwitchKeyStatePair {
    static void Describe(TypeBuilder<TutorialTriggerSwitchKeyStatePair>& type);

    std::string targetKey;
    bool switchState = false;
};

} // namespace Quill::FW2
