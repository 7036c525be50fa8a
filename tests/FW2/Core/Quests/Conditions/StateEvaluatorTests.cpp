/*
 * Runs conditions that look at live level objects: slots, tools, timers, switches, field effects,
 * skeletons, patrons and workers. A test hands Open a JSON list of conditions, which the probe in
 * the scene holds, and then alternates between changing an object and reading the list through
 * Answers or a single condition through the probe. Answers and labels are addressed by position,
 * so adding or moving a condition in a list means changing the expected results, the count and the
 * indexes with it. Several lists end with a condition that lacks its link, to fix what it answers
 * when there is nothing to ask.
 */
#include "Engine/Animation/Skeleton/AnimationTracks.h"
#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "FW2/Core/InLevel/Effects/FieldEffects.h"
#include "FW2/Core/InLevel/Tools/ITool.h"
#include "FW2/Core/InLevel/Tools/ToolBehaviour.h"
#include "FW2/Core/InLevel/Tools/ToolTimer.h"
#include "FW2/Core/InLevel/Workers/WorkerAbilities.h"
#include "FW2/Core/InLevel/Workers/WorkerBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Quests/Conditions/LevelConditionTest.h"
#include "Vellum/Core/Items/ItemSlot.h"
#include "Vellum/Core/Items/ItemStates.h"
#include "Vellum/Core/Touch/TriggerSwitch.h"

namespace Quill::Testing {

namespace {

using Results = std::vector<bool>;

TEST_F(LevelConditionTest, SlotConditionsReadTheHeldItemAndAnEmptySlotNeitherHoldsNorLacksOne) {
    // Positions 0 to 2 ask whether the slot is empty, 3 to 6 what it contains, 7 to 9 whether its
    // item is being processed, and 10 to 13 how far the processing has come.
    Open(R"([
        {"$type": "ItemSlotEmptyEvaluator", "slot": "/EmptySlot"},
        {"$type": "ItemSlotEmptyEvaluator", "slot": "/EmptySlot", "isEmpty": false},
        {"$type": "ItemSlotEmptyEvaluator"},
        {"$type": "ItemSlotContainEvaluator", "slot": "/EmptySlot", "itemKey": "herb"},
        {"$type": "ItemSlotContainEvaluator", "slot": "/EmptySlot", "itemKey": "tonic", "altKeys": ["water", "herb"]},
        {"$type": "ItemSlotContainEvaluator", "slot": "/EmptySlot", "itemKey": "tonic", "contains": false},
        {"$type": "ItemSlotContainEvaluator", "slot": "/EmptySlot", "itemKey": "", "contains": false},
        {"$type": "ItemSlotProcessEvaluator", "slot": "/EmptySlot"},
        {"$type": "ItemSlotProcessEvaluator"},
        {"$type": "ItemSlotProcessEvaluator", "slot": "/EmptySlot", "isProcessing": true},
        {"$type": "ItemSlotProcessStageEvaluator", "slot": "/EmptySlot", "operation": "LessThanOrEqualTo", "stage": 0},
        {"$type": "ItemSlotProcessStageEvaluator", "slot": "/EmptySlot", "operation": "GreaterThan", "stage": 0},
        {"$type": "ItemSlotProcessStageEvaluator", "operation": "LessThanOrEqualTo", "stage": 0},
        {"$type": "ItemSlotProcessStageEvaluator", "slot": "/EmptySlot", "operation": 9, "stage": 0}])");
    constexpr int Count = 14;
    // Position 5 asks that the slot does not contain a tonic and still fails, since a slot that
    // holds nothing has no item to judge. A missing slot is not treated alike by the kinds: it
    // fails for "empty" (2) and for the stage (12), but passes for "not processing" (8). Position
    // 13 has an operation outside the known ones and fails.
    EXPECT_EQ(Answers(Count),
              (Results{true, false, false, false, false, false, false, true, true, false, true, false, false, false}))
        << "empty";

    const Handle<IItem> herb = Find<IItem>("Herb");
    Find<ItemSlot>("EmptySlot")->SetItem(herb);
    // Position 4 passes through its alternatives: the herb is neither tonic nor water, but it
    // matches the last key. Position 5 passes now that there is an item which is not a tonic.
    EXPECT_EQ(Answers(Count),
              (Results{false, true, false, true, true, true, false, true, true, false, true, false, false, false}))
        << "a herb";

    herb->AddState(New<ProcessingItemStateBase>());
    // The state on the item turns only positions 7 and 9 round. The stage conditions keep their
    // answers, so being processed does not by itself raise the stage above 0.
    EXPECT_EQ(Answers(Count),
              (Results{false, true, false, true, true, true, false, false, true, true, true, false, false, false}))
        << "a herb in the works";

    // Labels are built from the links and flags and not from the answer: the slot holds a herb at
    // this point and position 0 still reads "is empty".
    EXPECT_EQ(Label(0), "Slot [EmptySlot] is empty");
    EXPECT_EQ(Label(2), "Slot [none] is empty");
    EXPECT_EQ(Label(3), "Slot [EmptySlot] contains item herb");
    EXPECT_EQ(Label(4), "Slot [EmptySlot] contains items tonic, water, herb");
    EXPECT_EQ(Label(5), "Slot [EmptySlot] doesn't contain item tonic");
    EXPECT_EQ(Label(9), "Slot [EmptySlot] is processing");
    EXPECT_EQ(Label(10), "Slot [EmptySlot]'s current processing stage is less than or equal to 0");
}

TEST_F(LevelConditionTest, ToolConditionsAskForStatesTheToolMustHaveAndTimersAnswerByWhetherTheyRun) {
    Open(R"([
        {"$type": "ToolStateEvaluator", "tool": "/Cauldron"},
        {"$type": "ToolStateEvaluator", "tool": "/Cauldron", "conditions": [
            {"$type": "ToolStateEvaluator.ToolCooldownStateCondition", "isReady": true},
            {"$type": "ToolStateEvaluator.ToolUsageStateCondition", "isEnabled": true}]},
        {"$type": "ToolStateEvaluator", "tool": "/Cauldron", "conditions": [
            {"$type": "ToolStateEvaluator.ToolToggleStateCondition", "isPositive": false}]},
        {"$type": "ToolStateEvaluator", "tool": "/Cauldron", "conditions": [
            {"$type": "ToolStateEvaluator.ToolModeStateCondition", "mode": 0}]},
        {"$type": "ToolStateEvaluator"},
        {"$type": "ToolTimerActiveEvaluator", "toolTimer": "/Cauldron/Ring", "checkActive": true},
        {"$type": "ToolTimerActiveEvaluator", "checkActive": false},
        {"$type": "ToolTimerPauseEvaluator", "timer": "/Cauldron/Ring", "isPaused": true},
        {"$type": "ToolTimerPauseEvaluator", "isPaused": true},
        {"$type": "ProgressTimerDurationEvaluator", "progressTimer": "/Cauldron/Ring", "hasDuration": true},
        {"$type": "ProgressTimerDurationEvaluator", "progressTimer": "/Cauldron/Ring"},
        {"$type": "ProgressTimerDurationEvaluator"}])");
    constexpr int Count = 12;
    // A tool without conditions passes (0), and several conditions must hold together (1).
    // Positions 2 and 3 fail although they ask for false and 0, as a state must be there to be
    // compared. The ring is not running yet, which counts as paused, so 7 passes while 5 fails.
    EXPECT_EQ(Answers(Count), (Results{true, true, false, false, false, false, false, true, false, true, false, false}))
        << "ready";

    const Handle<ToolTimer> ring = Find<ToolTimer>("Cauldron/Ring");
    ring->Show();
    // Showing the ring makes it active and no longer paused, and it also ends the pair of states
    // that position 1 asks for. The duration answers do not depend on whether the timer runs.
    EXPECT_EQ(Answers(Count),
              (Results{true, false, false, false, false, true, false, false, false, true, false, false}))
        << "brewing";
    ring->SetPause(true);
    EXPECT_TRUE(probe->At(7)->Evaluate()) << "A paused brew stands still.";

    // No duration is exactly 0; a negative one is not that either.
    for (const auto& [seconds, hasDuration, hasNone] :
         {std::tuple{0.0f, false, true}, std::tuple{-1.0f, false, false}, std::tuple{2.0f, true, false}}) {
        ring->SetDuration(seconds);
        EXPECT_EQ(probe->At(9)->Evaluate(), hasDuration) << seconds;
        EXPECT_EQ(probe->At(10)->Evaluate(), hasNone) << seconds;
    }

    EXPECT_EQ(Label(0), "Tool [Cauldron] (no conditions)");
    EXPECT_EQ(Label(1), "Tool [Cauldron] with (IsReady: True & IsEnabled: True)");
    EXPECT_EQ(Label(3), "Tool [Cauldron] with (Mode: 0)");
    EXPECT_EQ(Label(5), "Tool timer [Ring] is active");
    EXPECT_EQ(Label(8), "Tool timer [none] is paused");
    EXPECT_EQ(Label(10), "Progress timer [Ring] has no duration");
}

TEST_F(LevelConditionTest, TheGameplayStateIsMappedToItsFlagAndNotTurnsTheAnswerRound) {
    Open(R"([
        {"$type": "GameplayStateEvaluator", "owner": "/Probe", "flags": ["OnStarted", "OnPaused"]},
        {"$type": "GameplayStateEvaluator", "owner": "/Probe", "flags": ["OnStarted", "OnPaused"], "not": true},
        {"$type": "GameplayStateEvaluator", "owner": "/Probe", "flags": "All"},
        {"$type": "GameplayStateEvaluator", "owner": "/Probe", "flags": "All", "not": true},
        {"$type": "GameplayStateEvaluator", "flags": "All", "not": true}])");
    // Each row gives the answers for one state, in the order of the list above. Uninitialized maps
    // to no flag, so even "All" fails and only the two negated conditions pass. Paused is among
    // the flags of position 0, so 0 passes and 1 fails. Position 4 has no owner to reach the
    // gameplay through and fails in all rows, even though `not` is set.
    const std::tuple<GameplayState, Results> cases[] = {
        {GameplayState::Uninitialized, {false, true, false, true, false}},
        {GameplayState::Initialized, {false, true, true, false, false}},
        {GameplayState::Started, {true, false, true, false, false}},
        {GameplayState::Restart, {false, true, true, false, false}},
        {GameplayState::Restarting, {false, true, true, false, false}},
        {GameplayState::Restarted, {false, true, true, false, false}},
        {GameplayState::Paused, {true, false, true, false, false}},
        {GameplayState::Resumed, {false, true, true, false, false}},
        {GameplayState::Ended, {false, true, true, false, false}},
        {GameplayState::Unloading, {false, true, true, false, false}},
    };
    for (const auto& [state, answers] : cases) {
        gameplay->SetState(state);
        EXPECT_EQ(Answers(5), answers) << EnumName(state);
    }
    EXPECT_EQ(Label(0), "Game is either OnStarted, OnPaused");
    EXPECT_EQ(Label(3), "Game isn't either All");
}

TEST_F(LevelConditionTest, ASwitchIsFoundByItsKeyInTheOwnersScene) {
    Open(R"([
        {"$type": "TriggerSwitchStateEvaluator", "owner": "/Probe", "switchKey": "lamp", "toggleState": true},
        {"$type": "TriggerSwitchStateEvaluator", "owner": "/Probe", "switchKey": "lamp"},
        {"$type": "TriggerSwitchStateEvaluator", "owner": "/Probe", "switchKey": "gameplay"},
        {"$type": "TriggerSwitchStateEvaluator", "owner": "/Probe", "switchKey": "missing"},
        {"$type": "TriggerSwitchStateEvaluator", "owner": "/Probe"},
        {"$type": "TriggerSwitchStateEvaluator", "switchKey": "lamp"}])");
    // The lamp starts off, and a condition without `toggleState` asks for off, so position 1
    // passes. Positions 3 to 5 also ask for off but find no switch, for want of a known key, a key
    // at all or an owner, and a switch that is not found does not count as off.
    EXPECT_EQ(Answers(6), (Results{false, true, false, false, false, false}));
    Find<TriggerSwitch>("Lamp")->Toggle(true);
    EXPECT_EQ(Answers(6), (Results{true, false, false, false, false, false}));
    EXPECT_EQ(Label(0), "Switch [lamp] is ON");
    EXPECT_EQ(Label(4), "Switch [none] is OFF");
}

TEST_F(LevelConditionTest, AFieldEffectConditionAsksItsObserver) {
    Open(R"([
        {"$type": "FieldEffectStateEvaluator", "observer": "/Window"},
        {"$type": "FieldEffectStateEvaluator", "observer": "/Window", "isActive": false},
        {"$type": "FieldEffectStateEvaluator", "isActive": false}])",
         R"({"/Window": {"FieldEffectObserver": {"fieldEffectTag": "fog"}}})");
    // The observer is given its session by hand and only then told to observe, so that it can find
    // the effects tagged "fog" there. Activating the effect afterwards changes the answers without
    // a step in between.
    const Handle<FieldEffectObserver> window = Find<FieldEffectObserver>("Window");
    window->SetLevelSession(Find<LevelDirector>("Director")->RootSession());
    window->ObserveTaggedFieldEffects();
    EXPECT_EQ(Answers(3), (Results{false, true, false}));
    Find<FieldEffectBehaviour>("Fog")->Activate();
    EXPECT_EQ(Answers(3), (Results{true, false, false}));
    EXPECT_EQ(Label(0), "Field effect [fog] is active");
    EXPECT_EQ(Label(2), "Field effect [] isn't active");
}

TEST_F(LevelConditionTest, AFinishedOneShotAnimationNoLongerPlaysButALoopAlwaysDoes) {
    Open(R"([
        {"$type": "SkeletonAnimationPlayingEvaluator", "skeletonAnimation": "/Figure", "isPlaying": true,
         "animations": ["cheer"]},
        {"$type": "SkeletonAnimationPlayingEvaluator", "skeletonAnimation": "/Figure", "isPlaying": true,
         "animations": ["idle", "wave"]},
        {"$type": "SkeletonAnimationPlayingEvaluator", "skeletonAnimation": "/Figure", "animations": ["walk"]},
        {"$type": "SkeletonAnimationPlayingEvaluator", "animations": ["walk"]}])",
         R"({"/Figure": {"position": [30, 30], "WorldSkeleton": {"data": "@skeletons/patron.skeleton"}}})");
    const Handle<WorldSkeleton> figure = Find<WorldSkeleton>("Figure");
    figure->Tracks()->SetAnimation(0, "cheer", false);
    figure->Tracks()->SetAnimation(1, "idle", true);
    // Position 1 lists idle and wave while only idle plays, so one match is enough. Position 2
    // passes because walk is not playing, whereas position 3 asks the same without a skeleton and
    // fails.
    EXPECT_EQ(Answers(4), (Results{true, true, true, false}));
    // Ten seconds make 40 steps of a quarter second, time enough for the cheer to end and the idle
    // to start over.
    Run(10.0f);
    EXPECT_EQ(Answers(4), (Results{false, true, true, false})) << "The cheer is over, the idle goes round.";
    EXPECT_EQ(Label(1), "[Figure] is playing the animations idle, wave");
    EXPECT_EQ(Label(2), "[Figure] isn't playing the animation walk");
}

TEST_F(LevelConditionTest, APatronsPhaseIsReadFromItOrFromTheSlotItSitsIn) {
    Open(R"([
        {"$type": "PatronPhaseEvaluator", "slotBehaviour": "/Shop/Left", "phase": "Waiting"},
        {"$type": "PatronPhaseEvaluator", "slotBehaviour": "/Shop/Left", "phase": "Exited"},
        {"$type": "PatronPhaseEvaluator", "slotBehaviour": "/Shop/Right", "phase": "Queued"},
        {"$type": "PatronPhaseEvaluator", "phase": "Queued"},
        {"$type": "PaymentCollectableEvaluator", "slotBehaviour": "/Shop/Left", "hasCollectablePayment": true},
        {"$type": "PaymentCollectableEvaluator", "slotBehaviour": "/Shop/Left"},
        {"$type": "PaymentCollectableEvaluator"}])");
    // An empty slot has no phase at all, so it matches neither Exited nor Queued. It does count as
    // having no payment (5), while a condition without a slot fails even that question (6).
    EXPECT_EQ(Answers(7), (Results{false, false, false, false, false, true, false})) << "before anyone comes";
    // The probe's own first condition serves as the signal to wait for. Once it holds, a patron
    // has spawned, so taking the front of the list below is valid.
    ASSERT_TRUE(StepUntil([this] { return probe->At(0)->Evaluate(); }, 400)) << "Maple never sat down to wait.";
    const Handle<PatronBehaviour> maple =
        Find<LevelDirector>("Director")->RootSession()->SpawnedPatrons().front().As<PatronBehaviour>();
    EXPECT_EQ(maple->Phase(), Constants::PatronPhase::Waiting);
    EXPECT_EQ(Answers(7), (Results{true, false, false, false, false, true, false})) << "Maple waits";

    // A patron named directly is asked whatever slot it is in.
    const Handle<VisitorSlotBehaviour> left = Find<VisitorSlotBehaviour>("Shop/Left");
    // The payment is put on the counter directly, without serving Maple. Only positions 4 and 5
    // change, which shows that payment and phase are judged apart.
    left->PaymentHandler()->SetPayments(12.0f);
    EXPECT_EQ(Answers(7), (Results{true, false, false, false, true, false, false})) << "coins on the counter";
    EXPECT_EQ(Label(0), "Patron is Waiting");
    EXPECT_EQ(Label(4), "Left has collectable payment.");
    EXPECT_EQ(Label(6), " has no collectable payment.");
}

TEST_F(LevelConditionTest, AWorkersAbilityIsFoundByItsKindAndAnswersByItsCooldown) {
    const std::string bellows = R"("workerAbilityConfig": "@config/abilities/busy_bellows")";
    const std::string other = R"("workerAbilityConfig": {"key": "quiet_bellows"})";
    // The conditions differ in three respects: which ability they name, which flags they set and
    // whether they have an owner. The last argument brings Ember, whose ability the first three
    // ask for.
    Open(R"([
        {"$type": "ActiveWorkerAbilityEvaluator", "owner": "/Probe", )" +
             bellows + R"(, "active": true},
        {"$type": "ActiveWorkerAbilityEvaluator", "owner": "/Probe", )" +
             bellows + R"(, "onCooldown": true},
        {"$type": "ActiveWorkerAbilityEvaluator", "owner": "/Probe", )" +
             bellows + R"(},
        {"$type": "ActiveWorkerAbilityEvaluator", "owner": "/Probe", )" +
             other + R"(, "active": true},
        {"$type": "ActiveWorkerAbilityEvaluator", "owner": "/Probe", )" +
             other + R"(},
        {"$type": "ActiveWorkerAbilityEvaluator", )" +
             bellows + R"(, "active": true}])",
         "{}", true);
    const Handle<LevelSession> session = gameplay->LevelDirector()->RootSession();
    // Workers and their abilities may come some frames after the level opens. The list of workers
    // is tested before its first entry is used.
    ASSERT_TRUE(StepUntil([&] {
        return !session->ActiveWorkers().empty() && !session->ActiveWorkers()[0]->Abilities().empty();
    })) << "Ember brought no ability.";
    const Handle<WorkerAbilityBehaviour> ability = session->ActiveWorkers()[0]->Abilities()[0];
    // The bellows have a cooldown, so they answer by it alone, whatever `active` says. An ability that nobody has,
    // or one asked for outside a level, passes only when it is not asked to be active.
    EXPECT_EQ(Answers(6), (Results{true, false, true, false, true, false})) << "cool";
    // One step runs between the activation and the check, so that the cooldown is under way.
    // Position 2 sets no flag and turns along with position 0, while position 1 turns the other
    // way.
    ability->Activate();
    Step();
    EXPECT_EQ(Answers(6), (Results{false, true, false, false, true, false})) << "cooling down";
    EXPECT_EQ(Label(0), "Ability [busy_bellows] is active and off cooldown");
    EXPECT_EQ(Label(1), "Ability [busy_bellows] is inactive and on cooldown");
}

} // namespace

} // namespace Quill::Testing
