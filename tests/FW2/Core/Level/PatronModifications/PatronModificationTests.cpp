/*
 * Checks that modifications put on a patron change the right number and can be taken off again
 * without leaving a remainder. Most are built from JSON, where `$type` picks the class, and go on
 * and off through `AddModification` and `RemoveModification`. One table-driven test takes the
 * numeric kinds through the same cycle and compares each reading with `Expected`. The other tests
 * cover sharing one object between patrons, givers created on demand, patience timers, patience
 * restores and fame paid per heart left.
 */
#include "Engine/Core/Random.h"
#include "FW2/Core/Level/Givers/FameGiverBehaviour.h"
#include "FW2/Core/Level/Givers/HeartBasedFameGivenAdjuster.h"
#include "FW2/Core/Level/Givers/ShopFloorTest.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Level/PatronModifications/PatronAttributeModifications.h"
#include "FW2/Core/Level/PatronModifications/PatronPatienceModifications.h"
#include "FW2/Core/Level/PatronModifications/ResourceGiverPatronModifications.h"
#include "FW2/Core/Level/Patrons/PaymentTipperBehaviour.h"
#include "FW2/Core/Mechanics/Timers/StandardTimerModifications.h"

#include <functional>

namespace Quill::Testing {

namespace {

/// Maple with a fame giver of 2 and her patience, and two more patrons to share modifications with.
class PatronModificationTest : public ShopFloorTest {
protected:
    // Maple's patience and tipper are attached here because opening the level does not stand in
    // for it. Rowan gets a fame giver only, so she serves to show that changes to Maple stay with
    // Maple.
    void SetUp() override {
        Open(R"(, "FameGiverBehaviour": {"amount": 2}, "PatienceBehaviour": {}, "PaymentTipperBehaviour": {})",
             R"(, "/Rowan": {"PatronBehaviour": {}, "FameGiverBehaviour": {"amount": 2}})");
        Find<PatienceBehaviour>("Maple")->AttachToPatron(_maple);
        Find<PaymentTipperBehaviour>("Maple")->AttachToPatron(_maple);
        _rowan = Enter("Rowan");
    }

    template <class T = IPatronModification>
    static Ref<T> Make(const std::string& json) {
        // The JSON decides which class is made and `T` only how the caller sees it, so `T` has to
        // fit the `$type` in the text.
        return ReadJson<Ref<IPatronModification>>(Json::Parse(json)).Cast<T>();
    }

    /// A stackable one of `type` with `ModValue` 1 and `MultValue` 0.5.
    static Ref<IPatronModification> MakeStackable(const std::string& type) {
        // The first raw string stops just after an opening quote and the second begins with the
        // closing one, so `type` lands between them as a JSON string.
        return Make(R"({"$type": ")" + type + R"(", "stackable": true, "modValue": 1, "multValue": 0.5})");
    }

    Handle<PatronBehaviour> _rowan;
};

/// How a number answers one, two and no modifications of `ModValue` 1 and `MultValue` 0.5.
enum class Rule {
    // The added values are summed onto the base first, and the summed shares then scale the
    // result. From a base of 2, one modification gives (1 + 2) x 1.5 = 4.5 and two give (2 + 2) x
    // 2 = 8.
    Moddable, // (n + base) x (1 + n / 2)
    Additive, // base + n
    Halves,   // base + n / 2
};

float Expected(Rule rule, float base, int count) {
    const float n = static_cast<float>(count);
    switch (rule) {
    case Rule::Moddable:
        return (n + base) * (1.0f + 0.5f * n);
    case Rule::Additive:
        return base + n;
    case Rule::Halves:
        return base + 0.5f * n;
    }
    // Reached only by a value outside the enumeration, since each case returns.
    return 0.0f;
}

TEST_F(PatronModificationTest, EachIsAppliedStackedAndTakenBackWithoutATrace) {
    const Handle<PatronBehaviour> maple = _maple;
    // A lambda with an explicit template parameter has to be called as
    // `component.operator()<T>()`, because the type cannot be deduced from an argument.
    const auto component = [maple]<class T>() { return maple->GetComponent<T>(); };
    struct Row {
        std::string type;
        Rule rule;
        std::function<float()> read;
    };
    // These look-ups run again at each reading instead of keeping a handle: the component may not
    // exist until the first modification creates it. Until then the rows that use them read 0.
    const auto restorer = [maple] { return maple->GetComponent<BonusPatienceRestorerBehaviour>(); };
    const auto gems = [maple] { return maple->GetComponent<GemGiverBehaviour>(); };
    const auto mana = [maple] { return maple->GetComponent<ManaGiverBehaviour>(); };
    const auto appetizers = [maple] { return maple->GetComponent<AppetizerGiverBehaviour>(); };
    const auto experience = [maple] { return maple->GetComponent<PlayerXPGiverBehaviour>(); };
    const auto tokens = [maple] { return maple->GetComponent<PatronTokenGiverBehaviour>(); };
    const auto proficiency = [maple] { return maple->GetComponent<WorkerPPGiverBehaviour>(); };
    const auto tipper = [maple] { return maple->GetComponent<PaymentTipperBehaviour>(); };
    // The order of the rows has an effect, since a giver made for one row stays on Maple for those
    // after it. Restoration bonus appears twice because one modification changes two numbers, the
    // restored value by 1 and the restored share by 0.5.
    const Row rows[] = {
        {"PatronFameGivenModification", Rule::Moddable,
         [&] { return component.operator()<FameGiverBehaviour>()->FameGiven(); }},
        {"PatronMovementSpeedModification", Rule::Moddable, [maple] { return maple->MovementSpeed(); }},
        {"PatronPatienceRestorationBonusModification", Rule::Additive,
         [restorer] { return restorer() ? restorer()->BonusPatienceRestoration()->ValueRestored() : 0.0f; }},
        {"PatronPatienceRestorationBonusModification", Rule::Halves,
         [restorer] { return restorer() ? restorer()->BonusPatienceRestoration()->PercentRestored() : 0.0f; }},
        {"PatronHeartBasedFameGivenModification", Rule::Additive,
         [maple] {
             const Handle<HeartBasedFameGivenAdjuster> adjuster = maple->GetComponent<HeartBasedFameGivenAdjuster>();
             return adjuster ? adjuster->FamePerHeart() : 0.0f;
         }},
        {"PatronGemsGivenModification", Rule::Moddable, [gems] { return gems() ? gems()->Amount() : 0.0f; }},
        {"PatronManaGivenModification", Rule::Moddable, [mana] { return mana() ? mana()->Amount() : 0.0f; }},
        {"PatronAppetizersGivenModification", Rule::Moddable,
         [appetizers] { return appetizers() ? appetizers()->Amount() : 0.0f; }},
        {"PatronPlayerXPsGivenModification", Rule::Moddable,
         [experience] { return experience() ? experience()->Amount() : 0.0f; }},
        {"PatronTokensGivenModification", Rule::Moddable, [tokens] { return tokens() ? tokens()->Amount() : 0.0f; }},
        {"PatronWorkerPPsGivenModification", Rule::Moddable,
         [proficiency] { return proficiency() ? proficiency()->Amount() : 0.0f; }},
        {"PatronPlayerXPGivenProbabilityModification", Rule::Moddable,
         [experience] { return experience() ? experience()->Probability() : 0.0f; }},
        {"PatronTokensGivenProbabilityModification", Rule::Moddable,
         [tokens] { return tokens() ? tokens()->Probability() : 0.0f; }},
        {"PatronWorkerPPGivenProbabilityModification", Rule::Moddable,
         [proficiency] { return proficiency() ? proficiency()->Probability() : 0.0f; }},
        {"PatronTipBonusModification", Rule::Moddable, [tipper] { return tipper()->BonusTip(); }},
        {"PatronTipPercentModification", Rule::Moddable, [tipper] { return tipper()->PaymentTip().PercentTip(); }},
        {"PatronTipValueModification", Rule::Moddable, [tipper] { return tipper()->PaymentTip().ValueTip(); }},
        {"PatronGemsGivenProbabilityModification", Rule::Moddable,
         [gems] { return gems() ? gems()->Probability() : 0.0f; }},
        {"PatronManaGivenProbabilityModification", Rule::Moddable,
         [mana] { return mana() ? mana()->Probability() : 0.0f; }},
        {"PatronAppetizersGivenProbabilityModification", Rule::Moddable,
         [appetizers] { return appetizers() ? appetizers()->Probability() : 0.0f; }},
    };
    const float fameBefore = Find<FameGiverBehaviour>("Maple")->FameGiven();
    const float rowanFameBefore = Find<FameGiverBehaviour>("Rowan")->FameGiven();
    for (const Row& row : rows) {
        // Read before anything is added, to tell a number that existed already from one whose
        // giver is made by the first modification.
        const float untouched = row.read();
        const Ref<IPatronModification> first = MakeStackable(row.type);
        const Ref<IPatronModification> second = MakeStackable(row.type);
        maple->AddModification(first);
        // A giver made by the first starts from nothing, whatever it was before.
        const float base = row.read() == Expected(row.rule, untouched, 1) ? untouched : 0.0f;
        // For a giver that starts from 0 the readings are 1.5 with one modification and (2 + 0) x
        // 2 = 4 with two. Probabilities follow the same sums, so the stored chance is not capped
        // at 1.
        EXPECT_FLOAT_EQ(row.read(), Expected(row.rule, base, 1)) << row.type << " applied";
        maple->AddModification(second);
        EXPECT_FLOAT_EQ(row.read(), Expected(row.rule, base, 2)) << row.type << " stacked";
        // The same object counts once however often it is added. Stacking takes a second object,
        // even when its values are equal.
        maple->AddModification(first);
        EXPECT_FLOAT_EQ(row.read(), Expected(row.rule, base, 2)) << row.type << " added twice counts once";
        maple->RemoveModification(second);
        EXPECT_FLOAT_EQ(row.read(), Expected(row.rule, base, 1)) << row.type << " one removed";
        maple->RemoveModification(first);
        // The second removal finds nothing to remove and must not subtract again, or the reading
        // would fall below the base.
        maple->RemoveModification(first);
        EXPECT_FLOAT_EQ(row.read(), base) << row.type << " removed";
        // An empty list also means that the next row starts with nothing left over from this one.
        EXPECT_TRUE(maple->Modifications().empty());
    }
    // The row for heart-based fame reads only the fame per heart, so this is where the fame it
    // added to the giver is shown to be gone as well.
    EXPECT_FLOAT_EQ(Find<FameGiverBehaviour>("Maple")->FameGiven(), fameBefore) << "No fame for hearts is left.";
    EXPECT_FLOAT_EQ(Find<FameGiverBehaviour>("Rowan")->FameGiven(), rowanFameBefore);
    EXPECT_EQ(tokens()->Patron(), Handle<IPatron>(maple)) << "A made token giver knows whose tokens it gives.";
}

TEST_F(PatronModificationTest, OneObjectChangesEachPatronItIsOnAndIsTakenBackFromOneOnly) {
    const Ref<IPatronModification> fame =
        Make(R"({"$type": "PatronFameGivenModification", "modValue": 0.1, "multValue": 0.5})");
    // One object is put on two patrons, so whatever it needs to undo its change must not be mixed
    // up between them. Both givers read (0.1 + 2) x 1.5 = 3.15, and removal from Maple must leave
    // Rowan's at that.
    _maple->AddModification(fame);
    _rowan->AddModification(fame);
    EXPECT_FLOAT_EQ(Find<FameGiverBehaviour>("Maple")->FameGiven(), 3.15f);
    EXPECT_FLOAT_EQ(Find<FameGiverBehaviour>("Rowan")->FameGiven(), 3.15f);
    _maple->RemoveModification(fame);
    EXPECT_FLOAT_EQ(Find<FameGiverBehaviour>("Maple")->FameGiven(), 2.0f);
    EXPECT_FLOAT_EQ(Find<FameGiverBehaviour>("Rowan")->FameGiven(), 3.15f);

    // No patron: nothing happens, now or on removal.
    EXPECT_NO_THROW(fame->OnAddedTo(nullptr));
    EXPECT_NO_THROW(fame->OnRemovedFrom(nullptr));
}

TEST_F(PatronModificationTest, AMadeGiverGivesOnEachServeOnlyOnceItHasAChance) {
    // Without a `multValue` the amount is simply 3 + 0. The amount and the chance are separate
    // modifications that meet on one giver, and it gives nothing while either is missing.
    const Ref<IPatronModification> gems =
        Make(R"({"$type": "PatronGemsGivenModification", "modValue": 3, "stackable": true})");
    const Ref<IPatronModification> chance =
        Make(R"({"$type": "PatronGemsGivenProbabilityModification", "modValue": 1, "stackable": true})");
    _maple->AddModification(gems);
    const Handle<GemGiverBehaviour> giver = _maple->GetComponent<GemGiverBehaviour>();
    ASSERT_TRUE(giver);
    // A giver created in the middle of a level must be given the session, as the gems it hands out
    // are counted in that session's progress.
    EXPECT_EQ(giver->LevelSession(), _session);
    EXPECT_FLOAT_EQ(giver->Amount(), 3.0f);
    _maple->SetPhase(Constants::PatronPhase::Fulfilled);
    EXPECT_EQ(Progress()->GemsGained(), 0) << "No chance yet.";

    _maple->AddModification(chance);
    // Back to waiting first, so that the next `Fulfilled` is a real change of phase and triggers
    // the giver again.
    _maple->SetPhase(Constants::PatronPhase::Waiting);
    _maple->SetPhase(Constants::PatronPhase::Fulfilled);
    EXPECT_EQ(Progress()->GemsGained(), 3) << "Once, though two modifications know the giver.";
    _maple->SetPhase(Constants::PatronPhase::Waiting);
    _maple->SetPhase(Constants::PatronPhase::Fulfilled);
    EXPECT_EQ(Progress()->GemsGained(), 6) << "Fulfilled twice, given twice.";

    // Taken off and put back, the giver is found again and given from again.
    _maple->RemoveModification(gems);
    _maple->RemoveModification(chance);
    // Put back in the opposite order, chance before amount, to show that either one can find the
    // giver. The count of one proves that it is reused, and the total rising from 6 to 9 that it
    // still gives once per serve.
    _maple->AddModification(chance);
    _maple->AddModification(gems);
    EXPECT_EQ(Count(_maple->GetComponents<GemGiverBehaviour>()), 1);
    _maple->SetPhase(Constants::PatronPhase::Waiting);
    _maple->SetPhase(Constants::PatronPhase::Fulfilled);
    EXPECT_EQ(Progress()->GemsGained(), 9);

    // A chance is raised only on a giver of the game's kind.
    _maple->RemoveModification(chance);
    EXPECT_FLOAT_EQ(giver->Probability(), 0.0f);
}

TEST_F(PatronModificationTest, PatienceModificationsGoOnThePatienceTimerByItsRules) {
    // The outer `stackable` concerns the patron's modification, not the two timer modifications
    // inside it. These have equal priority, so the first keeps its place and the second is turned
    // away.
    const Ref<PatronPatienceModification> slower = Make<PatronPatienceModification>(R"({
        "$type": "PatronPatienceModification", "stackable": true,
        "modifications": [{"$type": "TimerTimeScaleModification", "multValue": -0.5, "priority": 1},
                          {"$type": "TimerTimeScaleModification", "multValue": -0.25, "priority": 1}]})");
    const Handle<PatienceBehaviour> patience = Find<PatienceBehaviour>("Maple");
    const float untouched = patience->TimeScale();
    _maple->AddModification(slower);
    EXPECT_EQ(Count(patience->Modifications()), 1) << "The second does not outrank the first.";
    // Only the -0.5 counts, which halves the time scale. If the -0.25 counted too, the result
    // would be smaller.
    EXPECT_FLOAT_EQ(patience->TimeScale(), untouched * 0.5f);
    // Removal has to cope with the inner modification that the timer did not accept, and leave the
    // list empty all the same.
    _maple->RemoveModification(slower);
    EXPECT_TRUE(patience->Modifications().empty());
    EXPECT_FLOAT_EQ(patience->TimeScale(), untouched);
}

TEST_F(PatronModificationTest, RestoresGiveBackPatienceOnceAndKeepItGiven) {
    const Handle<PatienceBehaviour> patience = Find<PatienceBehaviour>("Maple");
    patience->StartWaiting();
    // Ten seconds of waiting. The check for more than 8 lost seconds makes sure that the restore
    // of 2 can be given back in full.
    Step(40, 0.25f);
    const float lost = patience->LostTime();
    ASSERT_GT(lost, 8.0f);
    const Ref<IPatronModification> restore =
        Make(R"({"$type": "PatronRestorePatienceModification", "modValue": 2, "multValue": 0})");
    _maple->AddModification(restore);
    // No tick runs from here to the removal below, so the restore alone accounts for the
    // difference in lost time.
    EXPECT_FLOAT_EQ(patience->LostTime(), lost - 2.0f);
    _maple->RemoveModification(restore);
    EXPECT_FLOAT_EQ(patience->LostTime(), lost - 2.0f) << "Removal takes nothing back.";

    const Ref<PatronRandomRestorePatienceModification> random =
        Make<PatronRandomRestorePatienceModification>(R"({"$type": "PatronRandomRestorePatienceModification",
            "minModValue": 1, "modValue": 3, "minMultValue": 0.1, "multValue": 0.2})");
    // The fractions are used up in order. The share takes 0.5 of the way from 0.1 to 0.2, which is
    // 0.15, and the value takes 0.25 of the way from 1 to 3, which is 1.5. Drawn the other way
    // round they would be 0.125 and 2.
    Random::ScriptFractions({0.5, 0.25});
    const Ref<IPatienceRestoration> restoration = random->GetRestoredValue();
    EXPECT_FLOAT_EQ(restoration->PercentRestored(), 0.15f) << "The share is drawn first.";
    EXPECT_FLOAT_EQ(restoration->ValueRestored(), 1.5f);
    ASSERT_FALSE(Infos().empty());
    EXPECT_EQ(Infos().back(), "RESTORING: 1.5 and 0.15%");
    // The plain restore was removed above, so the look-up starts out empty and what it finds next
    // can only be the random one.
    EXPECT_EQ(_maple->GetModification<PatronRestorePatienceModification>(), nullptr);
    _maple->AddModification(random);
    EXPECT_EQ(_maple->GetModification<PatronRestorePatienceModification>(), random)
        << "A look-up of the plain restore finds the random one.";
}

TEST_F(PatronModificationTest, HeartBasedFameLinksAnAdjusterAndPaysForTheHeartsLeft) {
    // The `multValue` of 7 is there to show that it plays no part: the fame is 2 + 2 x 5 = 12,
    // from the added value and the hearts alone.
    const Ref<IPatronModification> hearts =
        Make(R"({"$type": "PatronHeartBasedFameGivenModification", "modValue": 2, "multValue": 7})");
    _maple->AddModification(hearts);
    const Handle<HeartBasedFameGivenAdjuster> adjuster = _maple->GetComponent<HeartBasedFameGivenAdjuster>();
    ASSERT_TRUE(adjuster);
    // The adjuster is created by the modification, which must also link it to both the fame giver
    // it raises and the timer whose hearts it counts.
    EXPECT_EQ(adjuster->FameGiver(), Handle<IModdableFameGiver>(Find<FameGiverBehaviour>("Maple")));
    EXPECT_EQ(adjuster->HeartsTimer(), Handle<IHeartsTimer>(Find<PatienceBehaviour>("Maple")));
    // Maple has not started waiting, so all of her hearts are left.
    EXPECT_FLOAT_EQ(Find<FameGiverBehaviour>("Maple")->FameGiven(), 2.0f + 2.0f * 5.0f) << "Five hearts left.";
    // Removal undoes the fame but keeps the component.
    _maple->RemoveModification(hearts);
    EXPECT_FLOAT_EQ(Find<FameGiverBehaviour>("Maple")->FameGiven(), 2.0f);
    EXPECT_TRUE(_maple->GetComponent<HeartBasedFameGivenAdjuster>()) << "The adjuster stays.";
}

} // namespace

} // namespace Quill::Testing
