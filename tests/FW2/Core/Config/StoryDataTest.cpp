/*
 * Reads small JSON documents into the dialogue, asset collection and tutorial types and checks
 * what their look-ups answer. Content is parsed with Read or ReadJson and, where the type needs
 * it, prepared by a call such as UpdateFlips, Initialize, OnValidate or EvaluateVariants before
 * anything is asked of it. Look-ups that find nothing give an empty result, and the assertions
 * cover indexes below zero and past the end as well as wrong keys. The last three cases belong
 * together: two follow a whole tutorial step through EvaluateVariants, and the third questions
 * single variants directly.
 */
#include "FW2/Core/Config/Dialogue/DialogueAssetCollection.h"
#include "FW2/Core/Config/Dialogue/DialogueCatalogAssets.h"
#include "FW2/Core/Config/Dialogue/DialogueConfig.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Economy/EconomyFixture.h"

namespace Quill::FW2 {
namespace {

using StoryDataTest = EconomyFixture;
using testing::ElementsAre;

// The interactableInstance of 1 is a zero-based position in the list of results passed in. With
// {other, wanted} position 1 holds the wanted result and the variant is found; with {wanted,
// other} it holds the one whose result flag is true, which is enough to miss. A list of one has no
// position 1 and gives an empty answer rather than an error.
TEST_F(StoryDataTest, ALineVariantMatchesOnlyTheResultAtItsPosition) {
    const auto extras = ReadJson<DialogueExtras>(Json::Parse(R"({"dialogueLineVariants": [
        {"interactableResult": {"name": "choice", "variant": 2}, "interactableInstance": 1, "lineVariant": "gold"}]})"));
    const InteractableResult wanted{.name = "choice", .variant = 2};
    const InteractableResult other{.name = "choice", .result = true, .variant = 2};
    EXPECT_EQ(extras.GetLineVariant({other, wanted})->Key(), "gold");
    EXPECT_FALSE(extras.GetLineVariant({wanted, other}));
    EXPECT_FALSE(extras.GetLineVariant({wanted}));
}

// Stage order has seven slots, and the preview shows that Veska stands at 0, A at 2, B at 3 and C
// at 4. UpdateFlips overwrites what was authored at the sides: A loses its flag and C gains one,
// while B in the centre keeps the true it was given.
TEST_F(StoryDataTest, FlippingLeavesTheCentreAndTheMascotAlone) {
    const auto story = Read<DialogueConfig>(R"({"dialogueId": "intro", "entries": [{"characters": {
        "leftMost": {"character": "Veska", "animation": "left"}, "left": {"character": "A", "flipAsset": true},
        "center": {"character": "B", "flipAsset": true}, "right": {"character": "C", "animation": "wave_right"}}}]})");
    story->UpdateFlips();
    const DialogueAllSlots& stage = story->entries[0].characters;
    EXPECT_THAT(Select(stage.InStageOrder(), [](const DialogueSlot& slot) { return int{slot.flipAsset}; }),
                ElementsAre(0, 0, 0, 1, 1, 0, 0));
    EXPECT_EQ(stage.preview, "Veska, , A, B, C, , ");
    // SelectSlots yields one slot more than the seven of the stage order, so the two sequences
    // can't be indexed alike.
    EXPECT_EQ(Count(story->entries[0].SelectSlots()), 8);
    // The line index counts from zero but the number in the key counts from one and is padded to
    // two digits, so index 0 becomes 01.
    EXPECT_EQ(story->LineKey(0), "intro.line.01");
}

// The name A occurs twice on purpose. GetCharacters lists both entries in authored order, while
// GetAnimations answers from the first, giving wave and not nod. Names are compared with case, so
// "a" finds nothing.
TEST_F(StoryDataTest, CollectionsAreFoundByKeyAndKind) {
    const auto collections = Read<DialogueAssetCollectionCatalog>(R"([
        {"config": {"$type": "DialogueCharactersCollectionConfig", "key": "characters", "catalog": {"items": [
            {"name": "A", "animations": ["wave"]}, {"name": "B"}, {"name": "A", "animations": ["nod"]}]}}},
        {"config": {"$type": "DialogueForegroundsCollectionConfig", "key": "backgrounds"}}])");
    collections->Initialize();
    const auto cast = collections->Find<DialogueCharactersCollectionConfig>();
    EXPECT_THAT(cast->GetCharacters(), ElementsAre("A", "B", "A"));
    EXPECT_THAT(*cast->GetAnimations("A"), ElementsAre("wave"));
    EXPECT_FALSE(cast->GetAnimations("a"));
    // The second config is keyed "backgrounds" but its $type is the foregrounds one. The typed
    // Find goes by the type, so the matching key doesn't help.
    EXPECT_FALSE(collections->Find<DialogueBackgroundsCollectionConfig>());
}

// The asset is asked for once before its file exists and once after. The first, empty answer must
// not be remembered, or the second call would still miss Shop.
TEST_F(StoryDataTest, AuthoringAssetsAreFoundAtTheirAddresses) {
    EXPECT_THAT(DialogueBackgroundsConfigAsset::GetBackgrounds(), testing::IsEmpty());
    AddFile("DialogueBackgroundsConfigAsset.json",
            R"({"$type": "DialogueBackgroundsConfigAsset", "items": [{"name": "Shop"}]})");
    EXPECT_THAT(DialogueBackgroundsConfigAsset::GetBackgrounds(), ElementsAre("Shop"));

    // The venue holds the dialogue by address, and GetDialog takes the venue index first and the
    // dialogue index second. No file is added here for that address, so it has to resolve from
    // what the fixture already provides.
    const auto stories =
        Read<DialogueVenuesDatabase>(R"({"venues": [{"dialogs": ["@config/story/opening_day_lines"]}]})");
    EXPECT_EQ(stories->GetDialog(0, 0)->dialogueId, "opening_day");
    EXPECT_FALSE(stories->GetDialog(0, 1));
    EXPECT_FALSE(stories->GetDialog(-1, 0));
}

// The position is the place in the list and has nothing to do with tutorialNumber: sequence "a"
// carries the number 1, yet position 1 gives "b".
TEST_F(StoryDataTest, TutorialPositionsCountFromZero) {
    const auto tutorials = Read<TutorialSequenceCatalog>(R"([{"key": "a", "tutorialNumber": 1}, {"key": "b"}])");
    EXPECT_EQ(tutorials->GetTutorialSequence(1)->Key(), "b");
    EXPECT_FALSE(tutorials->GetTutorialSequence(2));
    EXPECT_FALSE(tutorials->GetTutorialSequence(-1));
}

// The first step is an empty object, so its preview shows the defaults: no action, and progress on
// a tap anywhere on the screen. In the second, the object key of the trigger is added to the
// description, and its pointing action makes it count as highlighting a UI object.
TEST_F(StoryDataTest, AScriptedStepDescribesItselfAndNeverUsesALineForDragging) {
    const auto script = Read<TutorialConfig>(R"({"tutorialSteps": [{}, {
        "actions": [{"objectKey": "play", "action": "HandPoint"}],
        "progressTrigger": {"type": "ButtonTapped", "objectKey": "play"},
        "content": {"lineVariants": [{"lineVariant": "gold", "useCase": "UseIfControlSchemeDrag"}, {"lineVariant": "crate"}]}}]})");
    // Both passes run over the whole script before any step is read, as the previews and highlight
    // answers below are taken from the prepared steps.
    script->OnValidate();
    script->SetUIHighlightFlag();
    const auto& steps = script->tutorialSteps;
    EXPECT_EQ(steps[0]->Preview(), "[No action] Progress when screen is tapped.");
    EXPECT_EQ(steps[1]->Preview(), "[Point play] Progress when a button is tapped; Button key \"play\"");
    EXPECT_FALSE(steps[0]->HighlightsUIObject());
    EXPECT_TRUE(steps[1]->HighlightsUIObject());
    // The gold variant comes first but is marked for a drag control scheme, so the look-up passes
    // over it and takes crate, which has no use case.
    EXPECT_EQ(steps[1]->Content().GetLineVariant()->Key(), "crate");
}

// The first two variants have an evaluator that matches; the third has none and doesn't win
// although it is last. The line therefore comes from the second variant, gold rather than crate.
TEST_F(StoryDataTest, TheLastMatchingVariantIsActiveButAnEarlierOnesHandStays) {
    const auto step =
        Read<TutorialStep>(R"({"handPointer": "Tap", "handTargetKey": "pot", "handDestinationTargetKey": "bin",
        "interactableObjects": ["jar"], "highlightedObjectKeys": ["pot"], "stepVariants": [
            {"evaluator": {"$type": "AnyEvaluator"}, "handPointerVariant": "Drag", "handDestinationTargetKey": "tray"},
            {"evaluator": {"$type": "AnyEvaluator"}, "lineVariant": "gold", "highlightedObjectKeysVariant": ["cup"]},
            {"lineVariant": "crate"}]})");
    // Before EvaluateVariants has run, the target reads as empty although "pot" is authored.
    // Callers must evaluate the step first.
    EXPECT_EQ(step->HandTargetKey(), "");

    step->EvaluateVariants();
    EXPECT_EQ(step->GetDialogueLine().Key(), "gold");
    EXPECT_EQ(step->TutorialHand(), TutorialHand::Tap);
    EXPECT_EQ(step->HandTargetKey(), "pot");
    EXPECT_EQ(step->HandDestinationTargetKey(), "bin");
    // Without replaceHighlightedObjects the variant's keys are appended to the step's own, so pot
    // stays in front of cup.
    EXPECT_THAT(step->HighlightedObjectKeys(), ElementsAre("pot", "cup"));
    EXPECT_THAT(step->InteractableObjects(), testing::IsEmpty());
}

// This variant has a gesture, so its destination tray takes the place of the step's bin and its
// jar becomes interactable. The replace flag drops pot and leaves cup alone, where the same keys
// without the flag would give pot and cup.
TEST_F(StoryDataTest, AVariantsGestureBringsItsOwnDestinationAndObjects) {
    const auto step =
        Read<TutorialStep>(R"({"handDestinationTargetKey": "bin", "highlightedObjectKeys": ["pot"], "stepVariants": [
        {"evaluator": {"$type": "AnyEvaluator"}, "handPointerVariant": "Slide", "handDestinationTargetKey": "tray",
         "interactableObjects": ["jar"], "highlightedObjectKeysVariant": ["cup"], "replaceHighlightedObjects": true}]})");
    step->EvaluateVariants();
    EXPECT_EQ(step->HandDestinationTargetKey(), "tray");
    EXPECT_TRUE(step->HasInteractables());
    EXPECT_THAT(step->InteractableObjects(), ElementsAre("jar"));
    EXPECT_THAT(step->HighlightedObjectKeys(), ElementsAre("cup"));
}

// A hand pointer alone doesn't make a drag gesture; setHand must be true as well. The two variants
// that follow are opposites: plain has no gesture but fills in the fields around one, and group
// has a gesture. Each TryGet method writes its output even when it returns false, so a caller
// can't keep an earlier value in the same variable.
TEST_F(StoryDataTest, AVariantAnswersOnlyForWhatItChangesAndOtherwiseGivesDefaults) {
    EXPECT_TRUE(Read<TutorialStep>(R"({"setHand": true, "handPointer": "Slide"})")->IsDragGesture());
    EXPECT_FALSE(Read<TutorialStep>(R"({"handPointer": "Slide"})")->IsDragGesture());
    const auto plain =
        ReadJson<TutorialStep::StepVariant>(Json::Parse(R"({"lineVariant": "gold", "handTargetKeyVariant": "pot",
        "handDestinationTargetKey": "bin", "handDestinationOffset": [1, 2], "interactableObjects": ["jar"],
        "replaceHighlightedObjects": true})"));
    const auto group = ReadJson<TutorialStep::StepVariant>(Json::Parse(R"({"handPointerVariant": "PointAtGroup",
        "handVariantOffset": [3, 4], "highlightedObjectKeysVariant": ["cup"], "interactableObjects": ["jar"],
        "placementVariant": "LeftLower", "animationVariant": "wave"})"));

    LocalizedString line;
    EXPECT_TRUE(plain.TryGetDialogueLineVariant(line));
    EXPECT_EQ(line.Key(), "gold");
    EXPECT_FALSE(group.TryGetDialogueLineVariant(line));
    EXPECT_EQ(line, LocalizedString());

    TutorialDialoguePlacement placement = TutorialDialoguePlacement::RightLower;
    EXPECT_FALSE(plain.TryGetDialoguePlacementVariant(placement));
    EXPECT_EQ(placement, TutorialDialoguePlacement::CenterUpper) << "The type's default, not the authored one.";
    EXPECT_TRUE(group.TryGetDialoguePlacementVariant(placement));
    EXPECT_EQ(placement, TutorialDialoguePlacement::LeftLower);
    std::string text;
    EXPECT_TRUE(group.TryGetDialogueAnimationVariant(text));
    EXPECT_EQ(text, "wave");
    EXPECT_TRUE(plain.TryGetHandTargetKeyVariant(text));
    EXPECT_EQ(text, "pot");
    // The offset starts at 9, 9 so that the write on failure shows: it must come back as zero, not
    // untouched.
    Vec2 offset{9, 9};
    EXPECT_FALSE(plain.TryGetHandTargetOffsetVariant(offset));
    EXPECT_EQ(offset, Vec2{});
    EXPECT_TRUE(group.TryGetHandTargetOffsetVariant(offset));
    EXPECT_EQ(offset, Vec2(3, 4));

    // Drag is the starting value so that the reset to Point is visible. The return value speaks
    // for the gesture alone, since the destination key and offset are filled in either way.
    TutorialHand hand = TutorialHand::Drag;
    EXPECT_FALSE(plain.TryGetHandGestureVariant(hand, text, offset));
    EXPECT_EQ(hand, TutorialHand::Point);
    EXPECT_EQ(text, "bin") << "The destination comes even without a gesture.";
    EXPECT_EQ(offset, Vec2(1, 2));
    EXPECT_TRUE(group.TryGetHandGestureVariant(hand, text, offset));
    EXPECT_EQ(hand, TutorialHand::PointAtGroup);

    // The list starts with an old key to prove that a failed call empties it. The replace flag is
    // reported as authored even though there are no keys, and the second call sets it back to
    // false.
    std::vector<std::string> keys{"old"};
    bool replace = false;
    EXPECT_FALSE(plain.TryGetHighlightedObjectsVariant(keys, replace));
    EXPECT_TRUE(replace);
    EXPECT_THAT(keys, testing::IsEmpty());
    EXPECT_TRUE(group.TryGetHighlightedObjectsVariant(keys, replace));
    EXPECT_FALSE(replace);
    EXPECT_THAT(keys, ElementsAre("cup"));
    EXPECT_FALSE(plain.TryGetInteractableObjectsVariant(keys))
        << "Objects count only with a gesture that reaches them.";
    EXPECT_TRUE(group.TryGetInteractableObjectsVariant(keys));
    EXPECT_THAT(keys, ElementsAre("jar"));
}

} // namespace
} // namespace Quill::FW2
