/*
 * Tests how a decoration's bonus comes into a level and reaches its patrons. One fixture opens the
 * sample level and follows the path from an owned decoration, through the spot's instantiator, to
 * a bonus object tied to the session and on to Maple's patience. The other loads small scenes by
 * hand and drives the bonus and spot components directly, to see which field of a stackable
 * modification a value type selects and when a spot stays empty. A handle tests false once its
 * object is gone, which is how the end of a bonus is observed.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Decorations/DecorationCatalog.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Level/Decorations/DecorationBonusBehaviour.h"
#include "FW2/Core/Level/Decorations/DecorationBonusInstantiator.h"
#include "FW2/Core/Level/Decorations/DecorationBonusResponders.h"
#include "FW2/Core/Level/Decorations/DecorationDescriptor.h"
#include "FW2/Core/Level/Decorations/InstantiateDecorationBonusForSession.h"
#include "FW2/Core/Level/Modifiers/LevelModifierBehaviour.h"
#include "FW2/Core/Level/PatronModifications/PatronAttributeModifications.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronModifierBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelModifications.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/IPatience.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/SampleShop.h"

namespace Quill::Testing {

namespace {

using Constants::PatronPhase;

/// The sample game's first level, whose script sends Maple to the left counter at one second, in the real gameplay
/// scene with its lantern and tip jar spots.
class DecorationSpotTest : public GameTest {
protected:
    void SetUp() override {
        // The script has to be in place before the game boots and the level opens, since the waits
        // below count on Maple arriving by it.
        AddFile(FirstLevelTimelineFile, MapleForATonicTimeline);
        BootGame();
    }

    // Records the decoration in the chapter's save as bought in the shop. The level test calls it
    // before Open, so the spots find the decoration already owned when the scene starts.
    static void Own(const std::string& decorationKey) {
        Ref<IDecorationSaveData> record;
        ASSERT_TRUE(ChapterSave()->TryAcquireDecoration(
            Chapter()->Config()->Decorations()->GetDecoration(decorationKey), &IAcquisitionChannel::Shop, record));
    }

    // A failed ASSERT returns from this helper only, not from the test that called it, so session
    // would then still be null when the test goes on.
    void Open() {
        ASSERT_TRUE(OpenSampleLevel("l01")->IsInitialized());
        session = Find<LevelDirector>("Director")->RootSession();
    }

    // The bonus that the spot made last, or null while it has made none or once that instance is
    // destroyed. This lets a test poll it from the first step on.
    Handle<DecorationBonusBehaviour> BonusOf(const std::string& spot) {
        const std::vector<Handle<SceneObject>>& instances = Find<DecorationBonusInstantiator>(spot)->Instances();
        return instances.empty() || !instances.back() ? nullptr
                                                      : instances.back()->GetComponent<DecorationBonusBehaviour>();
    }

    // The first spawned patron, who is Maple by the script. It is null until she has come in, so
    // the waits check it before they ask for her phase.
    Handle<PatronBehaviour> Maple() const {
        const std::vector<Handle<IPatron>> patrons = session->SpawnedPatrons();
        return patrons.empty() ? nullptr : patrons.front().As<PatronBehaviour>();
    }

    Handle<LevelSession> session;
};

TEST_F(DecorationSpotTest, AnOwnedLanternMakesEveryPatronOfTheAttemptWaitAQuarterLongerAndGoesWithTheAttempt) {
    Own("glow_lantern");
    Open();
    // The bonus is polled over several steps, because an initialized level does not yet mean that
    // the spot has made its instance.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(BonusOf("Decorations/Lantern")); }));
    const Handle<DecorationBonusBehaviour> bonus = BonusOf("Decorations/Lantern");
    EXPECT_EQ(bonus->Decoration(), Find<DecorationDescriptor>("Decorations/Lantern"));
    EXPECT_EQ(bonus->Session(), session) << "the attribute and then the attempt reach the bonus";
    EXPECT_FLOAT_EQ(bonus->BonusValue(), 0.25f);
    EXPECT_FALSE(BonusOf("Decorations/TipJar")) << "the tip jar is not the player's";

    ASSERT_TRUE(StepUntil([this] { return Maple() && Maple()->Phase() == PatronPhase::Waiting; }, 600));
    const Handle<PatronModifierBehaviour> modifier = bonus->GetComponent<PatronModifierBehaviour>();
    // Measured with the bonus first and then, on the same patron, with the bonus taken off again,
    // so the test needs no knowledge of her own patience. If that were 20, the two readings would
    // be 25 and 20, and 25 / 20 = 1.25, which is 1 plus the bonus of 0.25.
    const float withBonus = Maple()->Patience()->Duration();
    modifier->RevertModifications(Maple());
    EXPECT_FLOAT_EQ(withBonus / Maple()->Patience()->Duration(), 1.25f) << "the bonus is a multiplier of patience";

    session->Dispose();
    // The bonus object is checked only after a further step, which gives its destruction time to
    // take effect.
    Step();
    EXPECT_FALSE(bonus) << "a bonus lasts as long as its attempt";
    EXPECT_FALSE(Find<InstantiateDecorationBonusForSession>("Decorations/Lantern")->LevelSession())
        << "and the spot forgets the attempt, so that the next one starts afresh";
}

TEST_F(DecorationSpotTest, WithoutTheDecorationNoBonusIsSpawned) {
    Open();
    // Ten steps leave time for a bonus that arrives late; a check straight after opening could
    // pass before the spot had done anything.
    Step(10);
    EXPECT_FALSE(BonusOf("Decorations/Lantern"));
    EXPECT_FALSE(BonusOf("Decorations/TipJar"));
}

TEST_F(DecorationSpotTest, TheBonusReachesThePatronsAlreadyInTheLevelOnceAndOnlyThoseTheEvaluatorTakes) {
    Open();
    ASSERT_TRUE(StepUntil([this] { return Maple() && Maple()->Phase() == PatronPhase::Waiting; }, 600));
    const float before = Maple()->Patience()->Duration();
    // Maple is already waiting when this bonus object is loaded, so only the responder can bring
    // her the modification. Its event is wired to the responder on the same object, and the
    // evaluator is a join with no conditions in it.
    LoadGameScene(GameScene::Dialogue, R"({"/Bonus": {
      "DecorationBonusBehaviour": {"onSessionAssigned": ".:OnDecorationBonusActivated"},
      "PatronModifierBehaviour": {"modifications": [{"$type": "PatronPatienceModification", "modifications": [
        {"$type": "TimerDurationModification", "stackable": true, "modValue": 2}]}]},
      "ModifyPatronsOnDecorationBonusActivated": {"patronEvaluator": {"$type": "LogicalJoinPatronEvaluator"}}}})");
    const Handle<DecorationBonusBehaviour> bonus = Find<DecorationBonusBehaviour>("Bonus");
    // This object names no patronModifier and is Reset before use, whereas the second one below
    // names its own and is not Reset.
    Find<ModifyPatronsOnDecorationBonusActivated>("Bonus")->Reset();
    bonus->AttachToSession(session);
    EXPECT_FLOAT_EQ(Maple()->Patience()->Duration(), before) << "an evaluator without conditions takes nobody";

    // The same bonus without an evaluator, which leaves no patron out. It has another name and
    // another scene, so Find cannot mistake it for the first.
    LoadGameScene(GameScene::DialogueTester, R"({"/OpenBonus": {
      "DecorationBonusBehaviour": {"onSessionAssigned": ".:OnDecorationBonusActivated"},
      "PatronModifierBehaviour": {"modifications": [{"$type": "PatronPatienceModification", "modifications": [
        {"$type": "TimerDurationModification", "stackable": true, "modValue": 2}]}]},
      "ModifyPatronsOnDecorationBonusActivated": {"patronModifier": "."}}})");
    const Handle<DecorationBonusBehaviour> open = Find<DecorationBonusBehaviour>("OpenBonus");
    open->AttachToSession(session);
    // Attaching again raises the question of a second helping: from 20 the duration must end at
    // 22, not at 24.
    open->AttachToSession(session);
    EXPECT_FLOAT_EQ(Maple()->Patience()->Duration(), before + 2.0f) << "each patron gets the modifications once";
}

/// A bonus object with both stackable responders, over a level limit and a tip modification.
class StackableResponderTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        // Both responders listen to the one event, so a single AssignAttributeBonus drives the
        // level limit and the tip together. The limit starts with a base multiplier of 0.5, a
        // number that no case uses, so a stray write to it would show.
        LoadGameScene(GameScene::Dialogue, R"({"/Bonus": {
          "DecorationBonusBehaviour": {"onAttributeBonusAssigned": [
            ".:ModifyStackableLevelAttributeModificationOnDecorationBonusAssigned.OnDecorationBonusAttributeAssigned",
            ".:ModifyStackablePatronAttributeModificationOnDecorationBonusAssigned.OnDecorationBonusAttributeAssigned"]},
          "LevelModifierBehaviour": {"modifications": [{"$type": "LevelLimitModification", "baseMultValue": 0.5}]},
          "PatronModifierBehaviour": {"modifications": [{"$type": "PatronTipValueModification"}]},
          "ModifyStackableLevelAttributeModificationOnDecorationBonusAssigned": {},
          "ModifyStackablePatronAttributeModificationOnDecorationBonusAssigned": {}}})");
        bonus = Find<DecorationBonusBehaviour>("Bonus");
        level = Find<ModifyStackableLevelAttributeModificationOnDecorationBonusAssigned>("Bonus");
        patron = Find<ModifyStackablePatronAttributeModificationOnDecorationBonusAssigned>("Bonus");
        // The scene gives both responders empty settings, so they are Reset before the first bonus
        // is assigned to them.
        level->Reset();
        patron->Reset();
        // These refer to the very modifications that the modifiers hold, so a test sees what the
        // responders write without fetching them again.
        limit = Find<LevelModifierBehaviour>("Bonus")->GetModification<LevelLimitModification>();
        tip = Find<PatronModifierBehaviour>("Bonus")->GetModification<PatronTipValueModification>();
    }

    // Builds an attribute the way content does, with `$type` choosing the class. The value goes in
    // without quotes, so "3" is read as a whole number and "0.25" as a fraction; the limits of 0
    // and 10 contain every value used here.
    static Ref<IDecorationAttribute> Attribute(const std::string& kind, const std::string& value) {
        return ReadJson<Ref<IDecorationAttribute>>(
            Json::Parse(R"({"$type": ")" + kind + R"(", "value": )" + value + R"(, "minValue": 0, "maxValue": 10})"));
    }

    Handle<DecorationBonusBehaviour> bonus;
    Handle<ModifyStackableLevelAttributeModificationOnDecorationBonusAssigned> level;
    Handle<ModifyStackablePatronAttributeModificationOnDecorationBonusAssigned> patron;
    Ref<LevelLimitModification> limit;
    Ref<PatronTipValueModification> tip;
};

TEST_F(StackableResponderTest, TheBonusGoesIntoTheValueThatTheValueTypeNamesAndNeverTheBaseMultiplier) {
    using ValueType = StackableModValueType;
    // The rows share the same two modifications and so depend on their order. The second writes
    // 0.25 into the multiplier and leaves the 3 from the first alone; the third replaces that 3
    // with 1.5 and does not add up to 4.5.
    const std::tuple<std::string, std::string, ValueType, float, float> cases[] = {
        // kind, value, value type: mod value and multiplier of both modifications afterwards
        {"BonusCountAttribute", "3", ValueType::ModValue, 3.0f, 0.0f},
        {"BonusPercentAttribute", "0.25", ValueType::MultValue, 3.0f, 0.25f},
        {"BonusValueAttribute", "1.5", ValueType::ModValue, 1.5f, 0.25f},
    };
    for (const auto& [kind, value, valueType, modValue, multValue] : cases) {
        // The value type is set before the bonus is assigned, because the responders do their
        // writing during the assignment.
        level->SetValueType(valueType);
        patron->SetValueType(valueType);
        bonus->AssignAttributeBonus(Attribute(kind, value));
        EXPECT_FLOAT_EQ(limit->ModValue(), modValue) << kind;
        EXPECT_FLOAT_EQ(limit->MultValue(), multValue) << kind;
        EXPECT_FLOAT_EQ(tip->ModValue(), modValue) << kind;
        EXPECT_FLOAT_EQ(tip->MultValue(), multValue) << kind;
    }
    EXPECT_FLOAT_EQ(limit->BaseMultValue(), 0.5f);

    // Only the level responder gets the bad value. Setting it is accepted; the error comes when a
    // bonus is assigned, and it passes through the event to the caller.
    level->SetValueType(static_cast<ValueType>(5));
    // Caught by hand, as the message is checked too: it has to name the field at fault.
    try {
        bonus->AssignAttributeBonus(Attribute("BonusCountAttribute", "1"));
        ADD_FAILURE() << "a value type outside the two is refused";
    } catch (const OutOfRangeError& error) {
        EXPECT_NE(std::string(error.what()).find("_valueType"), std::string::npos) << error.what();
    }
}

TEST_F(StackableResponderTest, ASpotOfADecorationWithoutAttributesOrOfAnUnmappedOneSpawnsNothing) {
    AddFile("config/decorations/bare.json", R"({"$type": "DecorationConfigAsset", "key": "bare",
      "skins": [{"key": "default", "isDefault": true}]})");
    // Neither spot is given a template for any attribute. The first belongs to the decoration
    // without attributes, the second to the lantern, which has one.
    LoadGameScene(GameScene::DialogueTester, R"({"/Spot": {
      "DecorationDescriptor": {"identifier": {"config": "@config/decorations/bare", "season": "@config/seasons/s01",
                                              "chapter": "@config/chapters/c01/chapter"}},
      "DecorationBonusInstantiator": {"decoration": "."}, "AssetReferenceGameObjectLoader": {"mode": "Manual"}},
      "/Lantern": {
      "DecorationDescriptor": {"identifier": {"config": "@config/decorations/glow_lantern", "season": "@config/seasons/s01",
                                              "chapter": "@config/chapters/c01/chapter"}},
      "DecorationBonusInstantiator": {"decoration": "."}, "AssetReferenceGameObjectLoader": {"mode": "Manual"}}})");
    // With no first attribute to return, the call throws and does not hand back null.
    EXPECT_THROW(Find<DecorationBonusInstantiator>("Spot")->AttributeBonus(), InvalidOperationError);

    Ref<IDecorationSaveData> record;
    // The lantern is made the player's, so that an empty spot below is due to the missing template
    // and not to a decoration that is not owned.
    ChapterSave()->TryAcquireDecoration(Chapter()->Config()->Decorations()->GetDecoration("glow_lantern"),
                                        &IAcquisitionChannel::Shop, record);
    const Handle<DecorationBonusInstantiator> lantern = Find<DecorationBonusInstantiator>("Lantern");
    lantern->LoadBonusForFirstAttributeOfDescriptor();
    // A few steps let a load that was wrongly started finish and show itself.
    Step(5);
    EXPECT_TRUE(lantern->Instances().empty()) << "no template is mapped to the patience attribute here";
}

} // namespace

} // namespace Quill::Testing
