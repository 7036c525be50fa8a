/*
 * Exercises the effects that perks put on a patron: timed pulses, copying effects onto a patron,
 * the re-order chance and the gift of tokens. The fixture opens a shop floor whose extra objects
 * mostly start inactive, so each test wakes just what it needs. PulseLog hangs on the applicators'
 * events and stamps each word with the time since its start, which lets whole schedules be
 * compared as lists of strings. Chance is scripted through Random, and the re-order test reads the
 * logged lines as well as the patron's state.
 */
#include "Engine/Core/Random.h"
#include "Engine/Core/Time/Time.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Level/Givers/ShopFloorTest.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Level/Perks/MovementAndPatiencePerkEffects.h"
#include "FW2/Core/Level/Perks/PatronTokenPerkEffect.h"
#include "FW2/Core/Level/Perks/PaymentPerkEffects.h"
#include "FW2/Core/Level/Perks/PerkEffectAttacher.h"
#include "FW2/Core/Level/Perks/PulseEffectApplicator.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

#include <string>
#include <vector>

namespace Quill::Testing {

namespace {

/// Writes down what it is told.
class PulseLog final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PulseLog>& type) { type.Method<&PulseLog::Note>("Note"); }
    void Note(const std::string& word) { words.push_back(word + "@" + std::to_string(Engine::Time::Now() - start)); }
    std::vector<std::string> words;
    // Pulse sets this just before it activates an applicator. Where it is left at 0, the times
    // count from the clock's own zero.
    float start = 0.0f;
};

class PerkEffectTest : public ShopFloorTest {
protected:
    void SetUp() override {
        // The four pulse objects differ only in their limits: Pulses keeps the defaults, Zero has
        // no duration, NoCount allows 0 pulses and Two allows 2. The Attacher points at effects
        // below the inactive Effects, which serve as templates to copy.
        Open(R"(, "PatienceBehaviour": {})", R"json(,
            "/Pulses": {"active": false, "PulseLog": {},
                        "PulseEffectApplicator": {"applyEffects": ".:Note('apply')",
                                                  "unapplyEffects": ".:Note('unapply')"}},
            "/Zero": {"active": false, "PulseLog": {},
                      "PulseEffectApplicator": {"maxDuration": 0, "applyEffects": ".:Note('apply')",
                                                "unapplyEffects": ".:Note('unapply')"}},
            "/NoCount": {"active": false, "PulseLog": {},
                         "PulseEffectApplicator": {"useMaxPulseCount": true, "maxPulseCount": 0,
                                                   "applyEffects": ".:Note('apply')",
                                                   "unapplyEffects": ".:Note('unapply')"}},
            "/Two": {"active": false, "PulseLog": {},
                     "PulseEffectApplicator": {"useMaxPulseCount": true, "maxPulseCount": 2,
                                               "applyEffects": ".:Note('apply')", "unapplyEffects": ".:Note('unapply')"}},
            "/Effects": {"active": false,
                         "/Restore": {"PatienceRestorePerkEffect": {}},
                         "/Pulsed": {"MovementSpeedPerkEffect": {}, "PulseEffectApplicator": {"maxDuration": 0}},
                         "/ReOrder": {"ReOrderPerkEffect": {"percentChance": 0.5}}},
            "/Attacher": {"PerkEffectAttacher": {"effects": ["/Effects/Restore", "/Effects/Pulsed"]}})json");
        Find<PatienceBehaviour>("Maple")->AttachToPatron(_maple);
    }

    /// What the applicator of that object said, at which second, over so many seconds.
    std::vector<std::string> Pulse(const std::string& name, float seconds) {
        Find(name)->SetActive(true);
        const Handle<PulseLog> log = Find<PulseLog>(name);
        // Taken after the object wakes and right before activation, so that the first word falls
        // at 0.
        log->start = Engine::Time::Now();
        const Handle<PulseEffectApplicator> pulses = Find<PulseEffectApplicator>(name);
        // The second call is deliberate: if it started another run, words would turn up twice in
        // the lists.
        pulses->ActivateApplicator();
        pulses->ActivateApplicator();
        // Four steps to the second, so 7 seconds are 28 steps. A quarter has an exact binary
        // value, which helps the times to come out as whole seconds.
        Step(static_cast<int>(seconds * 4.0f), 0.25f);
        return log->words;
    }
};

TEST_F(PerkEffectTest, PulsesApplyAtTheirIntervalAndUnapplyOnce) {
    EXPECT_THAT(Pulse("Pulses", 7.0f), testing::ElementsAre("apply@0.000000", "apply@1.000000", "apply@2.000000",
                                                            "apply@3.000000", "apply@4.000000", "unapply@5.000000"))
        << "Five pulses a second apart, once, though activated twice.";
    // Eight steps are 2 seconds, longer than the interval of one second, so a restarted applicator
    // would have added to the six words.
    Find<PulseEffectApplicator>("Pulses")->ActivateApplicator();
    Step(8, 0.25f);
    EXPECT_EQ(Count(Find<PulseLog>("Pulses")->words), 6) << "A finished applicator does not start again.";
}

TEST_F(PerkEffectTest, WithNothingToPulseOnlyTheUnapplyIsRaised) {
    // The unapply still comes when no apply went before it, and at once, so content must bear an
    // unapply on its own.
    EXPECT_THAT(Pulse("Zero", 3.0f), testing::ElementsAre("unapply@0.000000")) << "No time to pulse in.";
    EXPECT_THAT(Pulse("NoCount", 3.0f), testing::ElementsAre("unapply@0.000000")) << "No pulses to count.";
    // The count ends the run early, but the unapply still waits one interval after the last pulse:
    // applies at 0 and 1, unapply at 2.
    EXPECT_THAT(Pulse("Two", 4.0f), testing::ElementsAre("apply@0.000000", "apply@1.000000", "unapply@2.000000"));
}

TEST_F(PerkEffectTest, DeactivatingCutsThePulsesShort) {
    const Handle<PulseEffectApplicator> pulses = Find<PulseEffectApplicator>("Pulses");
    Find("Pulses")->SetActive(true);
    pulses->ActivateApplicator();
    // Six steps are 1.5 seconds, enough for the pulses at 0 and 1. The unapply of the deactivation
    // makes three words.
    Step(6, 0.25f);
    pulses->DeactivateApplicator();
    // Five more seconds would have held the remaining pulses, so a count that stays at three shows
    // the run has ended.
    Step(20, 0.25f);
    const std::vector<std::string>& words = Find<PulseLog>("Pulses")->words;
    ASSERT_EQ(Count(words), 3);
    // This test leaves the log's start unset, so only the word is compared: "unapply" is the first
    // 7 characters.
    EXPECT_EQ(words.back().substr(0, 7), "unapply");
}

TEST_F(PerkEffectTest, EffectsAreCopiedOntoThePatronAndStarted) {
    const Handle<PerkEffectAttacher> attacher = Find<PerkEffectAttacher>("Attacher");
    // Without a patron the call does nothing, and the attacher can still be used afterwards.
    attacher->AttachEffects(nullptr);
    EXPECT_TRUE(_maple->GetComponentsInChildren<BasePatronPerkEffect>().empty());
    attacher->AttachEffects(_maple);
    const std::vector<Handle<BasePatronPerkEffect>> attached = _maple->GetComponentsInChildren<BasePatronPerkEffect>();
    ASSERT_EQ(Count(attached), 2);
    // Each copy has to know Maple as its owner, while the original that it was copied from keeps
    // none.
    for (const Handle<BasePatronPerkEffect>& effect : attached) {
        EXPECT_EQ(effect->OwningPatron(), _maple);
    }
    EXPECT_TRUE(_maple->GetComponentInChildren<PatienceRestorePerkEffect>());
    EXPECT_FALSE(Find<PatienceRestorePerkEffect>("Effects/Restore")->OwningPatron()) << "The template is untouched.";
}

TEST_F(PerkEffectTest, AReOrderBelowItsChanceHoldsThePatronBackAndThenLetsItGo) {
    const Handle<ReOrderPerkEffect> reorder = Find<ReOrderPerkEffect>("Effects/ReOrder");
    // Here the effect itself is attached, not a copy, and it gets its patron before its parent is
    // switched on.
    reorder->OnAttach(_maple);
    Find("Effects")->SetActive(true);
    // The draw must be strictly below the chance: 0.5 against 0.5 fails and leaves the patron
    // without an exit delegate, while the 0.25 drawn later passes.
    Random::ScriptFractions({0.5});
    reorder->StartRoutine(reorder->EffectRoutine());
    EXPECT_FALSE(_maple->ExitDelegate()) << "A draw of exactly the chance is not below it.";
    EXPECT_EQ(Infos().back(), "reorder conditional: 0.5 < 0.5");

    Random::ScriptFractions({0.25});
    reorder->StartRoutine(reorder->EffectRoutine());
    ASSERT_TRUE(_maple->ExitDelegate());
    bool left = false;
    // The delegate is handed what to do once the patron may leave. It answers true, and has called
    // that function by the time it returns.
    EXPECT_TRUE(_maple->ExitDelegate()([&left] { left = true; }));
    EXPECT_EQ(Infos().back(), "REORDER TRIGGERED");
    EXPECT_TRUE(left) << "The patron is let go, so that the level can end.";
}

TEST_F(PerkEffectTest, TokensGoToThePatronsRecord) {
    Ref<PatronDefinition> maple;
    ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron("maple", maple));
    Ref<IPatronSaveData> data;
    Save()->Inventory()->TryAcquirePatron(Config()->Progression(), maple, &IAcquisitionChannel::Default, data);
    // Read back from the inventory, so the rest of the test works on the record the save holds,
    // whatever the acquisition handed out.
    data = Save()->Inventory()->GetPatron("maple");
    ASSERT_TRUE(data);
    // Compared with this rather than with zero, since the record may start with tokens of its own.
    const int before = data->CurrentTokens();
    const Handle<PatronTokenPerkEffect> tokens = Find("Maple")->AddComponent<PatronTokenPerkEffect>();
    tokens->ApplyEffect();
    EXPECT_EQ(data->CurrentTokens(), before) << "No patron set.";
    // The effect was added as a bare component, so nobody has given it a patron yet; until then
    // ApplyEffect changes nothing.
    tokens->SetPatron(_maple);
    tokens->ApplyEffect();
    // The gift is 10 tokens when the effect is left at its defaults.
    EXPECT_EQ(data->CurrentTokens(), before + 10);
}

} // namespace

QUILL_REGISTER(PulseLog, BaseBehaviour);

} // namespace Quill::Testing
