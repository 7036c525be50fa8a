/*
 * Tests a bonus that lengthens patience by writing its size into a patron's timer modification.
 * The fixture adds a bonus object to the real gameplay scene before the game boots, then opens the
 * level and keeps hold of the object's parts. Assigning an attribute runs the responder, which
 * writes into the modification; a patron feels it only when the modifier is applied to her, and
 * attaching the bonus to the session decides how long it lives.
 */
#include "Engine/IO/Files.h"
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Decorations/DecorationCatalog.h"
#include "FW2/Core/Config/Decorations/DecorationConfig.h"
#include "FW2/Core/Level/Decorations/DecorationBonusBehaviour.h"
#include "FW2/Core/Level/Decorations/DecorationPatienceResponders.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/IPatience.h"
#include "FW2/Core/Mechanics/Timers/StandardTimerModifications.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/SampleShop.h"
#include "Support/SourceTree.h"

namespace Quill::Testing {

namespace {

using Constants::PatronPhase;

/// The sample game's first level, whose script sends Maple to the left counter at one second, with a decoration's
/// bonus object in the shop that lengthens patience by the bonus, in seconds.
class DecorationBonusTest : public GameTest {
protected:
    void SetUp() override {
        AddFile(FirstLevelTimelineFile, MapleForATonicTimeline);
        // The shipped scene is read from the source tree, given one more object and added under
        // its own path, so the level opens with everything it normally has plus the loose bonus.
        // This comes before BootGame, so that the game finds the changed scene.
        Json scene = Json::Parse(Files::ReadText(SourcePath("content/" + GameScene::VenueGameplay.Path() + ".json")));
        // The time scale modification is there as a control: it sits beside the duration one and
        // is just as stackable, yet must stay untouched. No session event is wired, so attaching
        // this bonus applies nothing by itself.
        scene.Set("/LooseBonus", Json::Parse(R"({
          "DecorationBonusBehaviour": {
            "onAttributeBonusAssigned":
              ".:ModifyPatronPatienceDurationModificationOnDecorationBonusAssigned.OnDecorationBonusAttributeAssigned"},
          "PatronModifierBehaviour": {"modifications": [{"$type": "PatronPatienceModification", "modifications": [
            {"$type": "TimerDurationModification", "stackable": true},
            {"$type": "TimerTimeScaleModification", "stackable": true}]}]},
          "ModifyPatronPatienceDurationModificationOnDecorationBonusAssigned": {"valueType": "ModValue"}})"));
        AddFile(GameScene::VenueGameplay.Path() + ".json", scene.Dump());
        BootGame();
        ASSERT_TRUE(OpenSampleLevel("l01")->IsInitialized());
        session = Find<LevelDirector>("Director")->RootSession();
        bonus = Find<DecorationBonusBehaviour>("LooseBonus");
        responder = Find<ModifyPatronPatienceDurationModificationOnDecorationBonusAssigned>("LooseBonus");
        responder->Reset();
        Ref<PatronPatienceModification> patience;
        ASSERT_TRUE(Find<PatronModifierBehaviour>("LooseBonus")->TryGetModification(patience));
        // The positions follow the order in the scene text above: duration first, time scale
        // second. Changing that order there means changing it here.
        duration = patience->Modifications().at(0).Cast<TimerDurationModification>();
        timeScale = patience->Modifications().at(1).Cast<TimerTimeScaleModification>();
    }

    /// `value` as content writes it, which is a whole number for a count.
    static Ref<IDecorationAttribute> Attribute(const std::string& kind, const std::string& value) {
        return ReadJson<Ref<IDecorationAttribute>>(
            Json::Parse(R"({"$type": ")" + kind + R"(", "value": )" + value + R"(, "minValue": 0, "maxValue": 10})"));
    }

    // Null until the script has brought the first patron in, so waits test it before asking for
    // the phase.
    Handle<PatronBehaviour> Maple() const {
        const std::vector<Handle<IPatron>> patrons = session->SpawnedPatrons();
        return patrons.empty() ? nullptr : patrons.front().As<PatronBehaviour>();
    }

    Handle<LevelSession> session;
    Handle<DecorationBonusBehaviour> bonus;
    Handle<ModifyPatronPatienceDurationModificationOnDecorationBonusAssigned> responder;
    Ref<TimerDurationModification> duration;
    Ref<TimerTimeScaleModification> timeScale;
};

TEST_F(DecorationBonusTest, TheBonusWritesItsSizeIntoTheDurationModificationsThatTheValueTypeNames) {
    using ValueType = PatienceModValueType;
    // The rows build on one another, as the same modification is kept throughout. After the first
    // three it holds 2, 1.5 and 0.25; the last sets the 2 back to 0 and leaves the other two
    // standing, so a missing attribute clears only the field that the value type names.
    const std::tuple<std::string, std::string, ValueType, float, float, float> cases[] = {
        // kind, value, value type: mod value, base multiplier, multiplier afterwards
        {"BonusCountAttribute", "2", ValueType::ModValue, 2.0f, 0.0f, 0.0f},
        {"BonusPercentAttribute", "0.25", ValueType::MultValue, 2.0f, 0.0f, 0.25f},
        {"BonusValueAttribute", "1.5", ValueType::BaseMultValue, 2.0f, 1.5f, 0.25f},
        // No attribute is a bonus of 0.
        {"", "", ValueType::ModValue, 0.0f, 1.5f, 0.25f},
    };
    for (const auto& [kind, value, valueType, modValue, baseMultValue, multValue] : cases) {
        responder->SetValueType(valueType);
        // An empty kind stands for no attribute at all and is passed as null.
        bonus->AssignAttributeBonus(kind.empty() ? nullptr : Attribute(kind, value));
        EXPECT_FLOAT_EQ(duration->ModValue(), modValue) << kind;
        EXPECT_FLOAT_EQ(duration->BaseMultValue(), baseMultValue) << kind;
        EXPECT_FLOAT_EQ(duration->MultValue(), multValue) << kind;
    }
    EXPECT_FLOAT_EQ(timeScale->ModValue(), 0.0f) << "Only duration modifications take the bonus.";

    // The unknown value type is accepted when set and refused when the next bonus is assigned.
    responder->SetValueType(static_cast<ValueType>(7));
    EXPECT_THROW(bonus->AssignAttributeBonus(Attribute("BonusCountAttribute", "1")), OutOfRangeError);
}

TEST_F(DecorationBonusTest, APatronGivenTheModificationWaitsLongerByTheBonusAndTheBonusGoesWithTheSession) {
    ASSERT_TRUE(StepUntil([this] { return Maple() && Maple()->Phase() == PatronPhase::Waiting; }, 600));
    // Read before any modification is applied, as the base for the comparison below.
    const float before = Maple()->Patience()->Duration();

    // The sample lantern's bonus is a percent; as seconds it is small, so a count makes the change plain.
    Ref<IDecorationDefinition> lantern;
    ASSERT_TRUE(Chapter()->Config()->Decorations()->TryGetDecoration("glow_lantern", lantern));
    // The responder still has the ModValue of the scene, so the lantern's 0.25 lands in the
    // seconds to add and not in a multiplier.
    bonus->AssignAttributeBonus(lantern->Config()->Attributes().at(0));
    EXPECT_FLOAT_EQ(duration->ModValue(), 0.25f);
    // The new bonus replaces the old one, so the patron is given 3 more seconds and not 3.25.
    bonus->AssignAttributeBonus(Attribute("BonusCountAttribute", "3"));
    bonus->AttachToSession(session);
    EXPECT_EQ(bonus->Session(), session);
    // Applied by hand, since the scene ties no responder to the session. A patience of 20 would
    // become 23.
    Find<PatronModifierBehaviour>("LooseBonus")->ApplyModifications(Maple());
    EXPECT_FLOAT_EQ(Maple()->Patience()->Duration(), before + 3.0f);

    session->Dispose();
    // The destroyed bonus is looked for only after a step, once the end of the session has had
    // time to reach it.
    Step();
    EXPECT_FALSE(bonus) << "A bonus lasts as long as its session.";
}

} // namespace

} // namespace Quill::Testing
