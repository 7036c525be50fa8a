/*
 * Tests the responders that sit beside a perk or a pest's effect and act on its hooks. Most read
 * an attribute from the ability's config, work out its value for the owner's level and affinity,
 * and write it into a modification held by the PatronModifierBehaviour next to them; others pass a
 * duration on or spread modifications to the patrons in the shop. Each test spawns a template,
 * instantiates the ability for an owner and reads the modification back. The expected numbers rest
 * on the fixture's patron level 3 and affinity level 2.
 */
#include "FW2/Core/Level/Affinity/AffinityBehaviour.h"
#include "FW2/Core/Level/Givers/ShopFloorTest.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Level/PatronModifications/PatronAttributeModifications.h"
#include "FW2/Core/Level/PatronModifications/PatronPatienceModifications.h"
#include "FW2/Core/Level/Patrons/PatronPerkBehaviour.h"
#include "FW2/Core/Level/Patrons/PaymentTipperBehaviour.h"
#include "FW2/Core/Level/Perks/PerkResponders.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Pests/PestEffectBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/Timers/StandardTimerModifications.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

namespace Quill::Testing {

namespace {

// An unnamed namespace opened twice in one source is the same namespace, so this declares the very
// class defined below.
class DurationProbe;

} // namespace

namespace {

/// Keeps what it is handed.
class DurationProbe final : public BaseBehaviour {
public:
    // The template's "onGet" names this method as ".:DurationProbe.Take", so the two names have to
    // agree.
    static void Describe(TypeBuilder<DurationProbe>& type) { type.Method<&DurationProbe::Take>("Take"); }
    void Take(float duration) { seen.push_back(duration); }
    // One entry for each telling, so the length shows how often the duration was passed on as well
    // as what it was.
    std::vector<float> seen;
};

/// A pest's effect that slows patience by its first level's bonus, as the pests' own applicators do.
class TestEffectScaleWriter final : public PatronPatienceModificationEffectValueApplicator<TimerTimeScaleModification> {
public:
    // Adds nothing of its own. The "patronModifier" that the template sets on this type is not
    // described here but comes from the base.
    static void Describe(TypeBuilder<TestEffectScaleWriter>& /*type*/) {}

protected:
    // The base finds the modification and the attribute and hands them over, so what is left here
    // is the choice of level and field.
    void ApplyValues(const Handle<PestEffectBehaviour>& /*ability*/, const Handle<PestBehaviour>& /*pest*/,
                     const Ref<PatronPatienceModification>& /*patienceModification*/,
                     const Ref<TimerTimeScaleModification>& timerModification,
                     const Ref<AbilityConfig::BonusValueAttribute>& attribute) override {
        // Levels count from 1, so this is the first entry of the config's values, -0.5 in the test
        // below.
        timerModification->SetMultValue(attribute->ValueAtLevel(1));
    }
};

/// Maple at patron level 3 and loyalty 50, which is the sample chapter's affinity level 2, with her tipper, patience
/// and affinity; and Rowan and Hazel in the shop beside her.
class PerkResponderTest : public ShopFloorTest {
protected:
    void SetUp() override {
        Open(R"(, "PaymentTipperBehaviour": {}, "PatienceBehaviour": {}, "AffinityBehaviour": {})",
             R"(, "/Rowan": {"PatronBehaviour": {}}, "/Hazel": {"PatronBehaviour": {}})");
        // Level and loyalty are set before the affinity, patience and tipper attach, so these find
        // the data in place when they do.
        const Ref<PatronSaveData> data = New<PatronSaveData>();
        data->SetLevel(3);
        data->SetLoyaltyForChapter(_session->Chapter(), 50);
        _maple->SetData(data);
        Find<AffinityBehaviour>("Maple")->AttachToPatron(_maple);
        Find<PatienceBehaviour>("Maple")->AttachToPatron(_maple);
        Find<PaymentTipperBehaviour>("Maple")->AttachToPatron(_maple);
        // Maple enters first, then Rowan and Hazel. The last test relies on this: there she is
        // touched last in spite of having come first.
        for (const char* name : {"Maple", "Rowan", "Hazel"}) {
            GameSessionEventBroadcaster::Publish(
                OnPatronEnteredEventData{{.session = _session, .patron = Enter(name)}});
        }
    }

    // Writes the JSON as a template, loads it and steps up to 10 frames until it is there. The
    // perk comes back without an owner, so a test can look at it before it calls OnInstantiate.
    // The path is fixed, and each test that uses this spawns one perk with it.
    Handle<PatronPerkBehaviour> Spawn(const std::string& json) {
        AddFile("templates/TestPerk.json", json);
        const AssetOperationOf<SceneObject> operation = AssetReference("templates/TestPerk").InstantiateAsync();
        EXPECT_TRUE(StepUntil([&operation] { return operation.IsDone(); }, 10));
        return operation.Result()->GetComponent<PatronPerkBehaviour>();
    }

    // The same for a perk that the sample game ships, with the wiring of its own template.
    Handle<PatronPerkBehaviour> SpawnSample(const std::string& name) {
        const AssetOperationOf<SceneObject> operation =
            AssetReference("templates/level/perks/" + name).InstantiateAsync();
        EXPECT_TRUE(StepUntil([&operation] { return operation.IsDone(); }, 10));
        return operation.Result()->GetComponent<PatronPerkBehaviour>();
    }
};

TEST_F(PerkResponderTest, TheSamplePerkTipsMoreByLevelAndAffinityWhileActive) {
    const Handle<PaymentTipperBehaviour> tipper = Find<PaymentTipperBehaviour>("Maple");
    // The tipper may have a percentage of its own, so the perk's share is measured against this
    // and not against zero.
    const float untouched = tipper->PaymentTip().PercentTip();
    const Handle<PatronPerkBehaviour> perk = SpawnSample("DeepPockets");
    // This one call sets the owner, has the hook write the value and leaves the perk active; the
    // test never calls Activate itself.
    perk->OnInstantiate(_maple);
    // The third level's 0.2, and 0.1 for affinity level 2.
    const Ref<StackablePatronAttributeModification> written =
        perk->GetComponent<PatronModifierBehaviour>()->GetModification<StackablePatronAttributeModification>();
    // Levels count from 1 and affinity levels from 0, and the two shares add up: 0.2 + 0.1 = 0.3.
    EXPECT_FLOAT_EQ(written->ModValue(), 0.3f);
    EXPECT_TRUE(perk->IsActive());
    // The value is added to the percentage, not multiplied with it.
    EXPECT_FLOAT_EQ(tipper->PaymentTip().PercentTip(), untouched + 0.3f);
    // Ending the perk takes its modification off the patron, so the tip falls back exactly to
    // where it was.
    perk->Deactivate();
    EXPECT_FLOAT_EQ(tipper->PaymentTip().PercentTip(), untouched);
    EXPECT_TRUE(_maple->Modifications().empty());
}

TEST_F(PerkResponderTest, HooksPassOnOnlyAPerkWithAPatron) {
    const Handle<PatronPerkBehaviour> perk = SpawnSample("DeepPockets");
    const Handle<ModifyPercentPatronAttributeModificationOnPerkInstantiated> writer =
        perk->GetComponent<ModifyPercentPatronAttributeModificationOnPerkInstantiated>();
    // The hook is called by hand before OnInstantiate, so the perk is a real one but has no patron
    // whose level could be read.
    writer->OnAbilityInstantiate(perk);
    const Ref<StackablePatronAttributeModification> written =
        perk->GetComponent<PatronModifierBehaviour>()->GetModification<StackablePatronAttributeModification>();
    EXPECT_FLOAT_EQ(written->ModValue(), 0.0f) << "No owner yet.";
    // An empty handle is passed over just as quietly, without a throw.
    writer->OnAbilityInstantiate(Handle<IAbility>());
    EXPECT_FLOAT_EQ(written->ModValue(), 0.0f);

    // The cast forces in a number that the type has no name for. The writer rejects it when it
    // comes to write, not when it is set.
    writer->SetValueType(static_cast<PerkModValueType>(7));
    // The error passes out through OnInstantiate. It strikes before the value is written and
    // before the modification reaches the patron, so neither is left half done.
    EXPECT_THROW(perk->OnInstantiate(_maple), OutOfRangeError);
    EXPECT_FLOAT_EQ(written->ModValue(), 0.0f) << "Nothing written.";
    EXPECT_FALSE(_maple->HasModification(written));
}

TEST_F(PerkResponderTest, APatiencePerkWritesEveryTimeScaleAndTellsItsDurationWhenAsked) {
    // Both attributes have one value per level and one extra per affinity level, the latter
    // starting at level 0. Level 3 picks 0.7 and 8, affinity level 2 picks 0.1 and 2, and both
    // sums stay within their bounds.
    AddFile("config/abilities/test_calm.json", R"({"$type": "PatronPerkConfigAsset", "key": "test_calm",
        "attributes": [
          {"$type": "BonusValueAffinityAbilityAttribute", "identifier": "@config/abilities/attributes/bonus",
           "values": [0.5, 0.6, 0.7, 0.8, 0.9], "affinityValues": [0, 0.05, 0.1], "minValue": 0, "maxValue": 2},
          {"$type": "DurationAffinityAbilityAttribute", "identifier": "@config/abilities/attributes/duration",
           "values": [6, 7, 8, 9, 10], "affinityValues": [0, 1, 2], "minValue": 0, "maxValue": 30}],
        "skins": [{"key": "default"}]})");
    // Two hooks hang on one event: one writes the time scales, the other tells the probe the
    // duration. The duration modification stands between two time scales, so the writer has to
    // pick by kind and go on past one that does not fit.
    const Handle<PatronPerkBehaviour> perk = Spawn(R"({
        "PatronPerkBehaviour": {"identifier": "@config/abilities/test_calm",
                                "onInstantiate": [".:ModifyPatienceTimeScaleModificationOnPerkInstantiated.OnAbilityInstantiate",
                                                  ".:GetDurationFromPerkOnPerkInstantiated.OnAbilityInstantiate"]},
        "PatronModifierBehaviour": {"modifications": [{"$type": "PatronPatienceModification", "stackable": true,
            "modifications": [{"$type": "TimerTimeScaleModification"}, {"$type": "TimerDurationModification"},
                              {"$type": "TimerTimeScaleModification"}]}]},
        "ModifyPatienceTimeScaleModificationOnPerkInstantiated": {"patronModifier": ".", "valueType": "MultValue"},
        "GetDurationFromPerkOnPerkInstantiated": {"onGet": ".:DurationProbe.Take"},
        "DurationProbe": {}})");
    perk->OnInstantiate(_maple);
    const Ref<PatronPatienceModification> patience =
        perk->GetComponent<PatronModifierBehaviour>()->GetModification<PatronPatienceModification>();
    std::vector<float> written;
    // Walks the list in its own order, so the middle number is that of the duration modification,
    // which must stay 0.
    for (const Ref<ITimerModification>& each : patience->Modifications()) {
        if (const Ref<TimerTimeScaleModification> scale = each.As<TimerTimeScaleModification>()) {
            written.push_back(scale->MultValue());
        } else {
            written.push_back(each.Cast<TimerDurationModification>()->MultValue());
        }
    }
    // 0.7 at the third level and 0.1 for affinity level 2, into both time scales only.
    EXPECT_THAT(written, testing::ElementsAre(0.8f, 0.0f, 0.8f));
    const Handle<DurationProbe> probe = perk->GetComponent<DurationProbe>();
    // Exactly one entry: instantiating the perk told the duration once, as 8 + 2 = 10.
    EXPECT_THAT(probe->seen, testing::ElementsAre(10.0f)) << "8 s, and 2 s for affinity level 2.";
    // Asking directly raises the same event again, so the probe gets a second entry.
    perk->GetComponent<GetDurationFromPerkOnPerkInstantiated>()->GetDuration(perk);
    EXPECT_EQ(Count(probe->seen), 2) << "Asked again.";

    // Again a number without a name in its type. This time the perk already has its owner, so the
    // hook goes as far as the choice of field and throws there.
    perk->GetComponent<ModifyPatienceTimeScaleModificationOnPerkInstantiated>()->SetValueType(
        static_cast<PatienceModValueType>(3));
    EXPECT_THROW(perk->GetComponent<ModifyPatienceTimeScaleModificationOnPerkInstantiated>()->OnAbilityInstantiate(
                     Handle<IAbility>(perk)),
                 OutOfRangeError);
}

TEST_F(PerkResponderTest, TheFirstModificationIsWrittenFromTheAttributeOfTheRightKind) {
    // The identifier names the duration, which is not a bonus: the first bonus serves instead.
    AddFile("config/abilities/test_mixed.json", R"({"$type": "PatronPerkConfigAsset", "key": "test_mixed",
        "attributes": [
          {"$type": "DurationAffinityAbilityAttribute", "identifier": "@config/abilities/attributes/duration",
           "values": [6, 7, 8], "minValue": 0, "maxValue": 30},
          {"$type": "BonusValueAffinityAbilityAttribute", "identifier": "@config/abilities/attributes/bonus",
           "values": [1, 2, 3], "minValue": 0, "maxValue": 10}],
        "skins": [{"key": "default"}]})");
    // The writer is pointed at the duration but needs a bonus. Two modifications of the same kind
    // follow each other, to show which of them it writes.
    const Handle<PatronPerkBehaviour> perk = Spawn(R"({
        "PatronPerkBehaviour": {"identifier": "@config/abilities/test_mixed",
            "onInstantiate": ".:ModifyStackablePatronAttributeModificationOnPerkInstantiated.OnAbilityInstantiate"},
        "PatronModifierBehaviour": {"modifications": [{"$type": "PatronFameGivenModification"},
                                                      {"$type": "PatronFameGivenModification"}]},
        "ModifyStackablePatronAttributeModificationOnPerkInstantiated": {
            "patronModifier": ".", "attributeIdentifier": "@config/abilities/attributes/duration",
            "valueType": "MultValue"}})");
    perk->OnInstantiate(_maple);
    const std::vector<Ref<IPatronModification>>& modifications =
        perk->GetComponent<PatronModifierBehaviour>()->Modifications();
    // At level 3 the bonus gives 3, and with no affinity values nothing is added. Had the duration
    // been used, this would read 8.
    EXPECT_FLOAT_EQ(modifications[0].Cast<StackablePatronAttributeModification>()->MultValue(), 3.0f);
    EXPECT_FLOAT_EQ(modifications[1].Cast<StackablePatronAttributeModification>()->MultValue(), 0.0f)
        << "Only the first is written.";
}

TEST_F(PerkResponderTest, APestsEffectWritesItsValueOnlyForAPest) {
    // One value is enough, since the test's writer asks for level 1 alone. It is negative, and the
    // minimum of -1 lets it through unchanged.
    AddFile("config/abilities/test_stench.json", R"({"$type": "PestEffectConfigAsset", "key": "test_stench",
        "attributes": [{"$type": "BonusValueAttribute", "identifier": "@config/abilities/attributes/bonus",
                        "values": [-0.5], "minValue": -1, "maxValue": 1}],
        "skins": [{"key": "default"}]})");
    // No hook is wired up in this template, so the test calls the writer itself after each
    // OnInstantiate.
    AddFile("templates/TestEffect.json", R"({
        "PestEffectBehaviour": {"identifier": "@config/abilities/test_stench"},
        "PatronModifierBehaviour": {"modifications": [{"$type": "PatronPatienceModification",
            "modifications": [{"$type": "TimerTimeScaleModification"}]}]},
        "TestEffectScaleWriter": {"patronModifier": "."}})");
    const AssetOperationOf<SceneObject> operation = AssetReference("templates/TestEffect").InstantiateAsync();
    ASSERT_TRUE(StepUntil([&operation] { return operation.IsDone(); }, 10));
    const Handle<PestEffectBehaviour> effect = operation.Result()->GetComponent<PestEffectBehaviour>();
    const Handle<TestEffectScaleWriter> writer = effect->GetComponent<TestEffectScaleWriter>();
    // Taken once and kept: both checks look at the same modification, so the second sees what the
    // writer changed in place.
    const Ref<TimerTimeScaleModification> scale = effect->GetComponent<PatronModifierBehaviour>()
                                                      ->GetModification<PatronPatienceModification>()
                                                      ->Modifications()
                                                      .front()
                                                      .Cast<TimerTimeScaleModification>();
    // The effect accepts a patron as its owner; it is the writer that then finds no pest and
    // leaves the value at 0.
    effect->OnInstantiate(_maple);
    writer->OnAbilityInstantiate(effect);
    EXPECT_FLOAT_EQ(scale->MultValue(), 0.0f) << "A patron is no pest.";
    // Rowan's object is a patron too, but the effect is handed the pest component, and that is
    // what counts.
    const Handle<PestBehaviour> pest = Find("Rowan")->AddComponent<PestBehaviour>();
    // Instantiating again replaces the owner, so the same effect and writer now pass the check
    // that they failed before.
    effect->OnInstantiate(pest);
    writer->OnAbilityInstantiate(effect);
    EXPECT_FLOAT_EQ(scale->MultValue(), -0.5f);
}

TEST_F(PerkResponderTest, APerkForOthersTouchesThoseInTheShopAndItsOwnPatronLast) {
    // Here the modifications are spread by activation and not by instantiation. With affectSelf
    // the perk's own patron is included.
    const Handle<PatronPerkBehaviour> perk = Spawn(R"({
        "PatronPerkBehaviour": {"identifier": "@config/abilities/deep_pockets",
                                "onActivate": ".:ModifyPatronsOnPerkActivated.OnAbilityActivate",
                                "onDeactivate": ".:ModifyPatronsOnPerkActivated.OnAbilityDeactivate"},
        "PatronModifierBehaviour": {"modifications": [{"$type": "PatronMovementSpeedModification", "modValue": 1}]},
        "ModifyPatronsOnPerkActivated": {"patronModifier": ".", "affectSelf": true}})");
    // Kept so that the end of the test can ask each patron for this very modification, and not for
    // one like it.
    const Ref<IPatronModification> faster = perk->GetComponent<PatronModifierBehaviour>()->Modifications().front();
    std::vector<std::string> order;
    // Listening starts before the perk has an owner, so no addition is missed. Each listener keeps
    // its own copy of the name.
    for (const char* name : {"Maple", "Rowan", "Hazel"}) {
        Find<PatronBehaviour>(name)->OnModificationAddedAsObservable().Subscribe(
            this, [&order, name] { order.push_back(name); });
    }
    perk->OnInstantiate(_maple);
    perk->Activate();
    // Three entries also mean that nobody was given the modification twice, the owner included.
    EXPECT_THAT(order, testing::ElementsAre("Rowan", "Hazel", "Maple"));
    // Deactivating has to reach the same three patrons, or the speed would outlast the perk on the
    // others.
    perk->Deactivate();
    for (const char* name : {"Maple", "Rowan", "Hazel"}) {
        EXPECT_FALSE(Find<PatronBehaviour>(name)->HasModification(faster)) << name;
    }
}

} // namespace

QUILL_REGISTER(DurationProbe, BaseBehaviour);
// The base is named with its template argument, since that instantiation is the type the writer
// derives from.
QUILL_REGISTER(TestEffectScaleWriter, PatronPatienceModificationEffectValueApplicator<TimerTimeScaleModification>);

} // namespace Quill::Testing
