/*
 * Checks what small components that look up a pest, its slot, its attributes or its counter's fame
 * badge hand on. SetUp loads one scene that holds them and gives the fake pest its config. Most
 * tests subscribe to the components' events, call the getters by hand and compare the log of what
 * came out, order included; input that leads nowhere must leave the log untouched. The fame test
 * instead asks the badges whom they follow.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Level/Badges/BonusViewControllers.h"
#include "FW2/Core/Level/Givers/FameGiverBehaviour.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Pests/PestView.h"
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Level/Wiring/GetPestComponent.h"
#include "FW2/Core/Level/Wiring/PestAdaptors.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;

/// The sample game's pinchling, which takes three hits and lurks for four seconds, by a counter's side slot.
class PestAdaptorTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        // Two counters of the same make each own a badge two levels down, reached by paths
        // relative to the object that names them. /Slots carries the same component twice, with
        // "#2" telling the second apart; they differ in mainSlotIfAuxiliary, which the second
        // leaves at its default.
        LoadScene(R"({
          "/Counter": {"VisitorSlotBehaviour": {"orderBonusViewController": "Bonus"},
            "/Bonus": {"OrderBonusViewController": {"bonusFameViewController": "Fame"}, "/Fame": {"BonusFameViewController": {}}}},
          "/Counter2": {"VisitorSlotBehaviour": {"orderBonusViewController": "Bonus"},
            "/Bonus": {"OrderBonusViewController": {"bonusFameViewController": "Fame"}, "/Fame": {"BonusFameViewController": {}}}},
          "/Thief": {"PestBehaviour": {}, "FameGiverBehaviour": {}, "TriggerPestFameBonusFromVisitorSlot": {"fameGiver": "."}},
          "/View": {"PestView": {}},
          "/Effect": {"PestEffectBehaviour": {}},
          "/Getters": {"GetPestFromView": {}, "GetPestFromAbility": {}, "GetPestComponent": {}},
          "/Side": {"AuxiliarySlotBehaviour": {"mainSlot": "/Counter"}},
          "/Pinchling": {"FakePest": {}},
          "/Slots": {"GetVisitorSlotFromPest": {"mainSlotIfAuxiliary": true}, "GetVisitorSlotFromPest#2": {}},
          "/Attributes": {"GetAttributesFromPest": {"attributeGetters": [
            {"$type": "HitCountAttributeGetter", "attributeIdentifier": "@config/pests/attributes/lurk_time"},
            {"$type": "DurationAttributeGetter"}]}}})");
        pest = Find<Testing::FakePest>("Pinchling");
        // The scene gives the fake pest no config, so it comes from the asset store; the attribute
        // test reads its 3 hits and 4 seconds from there.
        pest->SetConfig(Global<AssetStore>().Load<PestConfigAsset>("config/pests/pinchling")->Data());
    }

    // A FakePest is an IPest but no PestBehaviour, whereas the scene's thief is both.
    Handle<Testing::FakePest> pest;
};

TEST_F(PestAdaptorTest, APestOnASideSlotNamesTheCounterIfAsked) {
    std::vector<Handle<IVisitorSlot>> slots;
    for (const Handle<GetVisitorSlotFromPest>& getter : Find("Slots")->GetComponents<GetVisitorSlotFromPest>()) {
        getter->OnGetAsObservable().Subscribe(this,
                                              [&slots](const Handle<IVisitorSlot>& slot) { slots.push_back(slot); });
    }
    for (const Handle<GetVisitorSlotFromPest>& getter : Find("Slots")->GetComponents<GetVisitorSlotFromPest>()) {
        getter->GetSlot(pest);
    }
    EXPECT_TRUE(slots.empty()) << "A pest without a slot gives nothing.";

    // Side names /Counter as its main slot. The getter with mainSlotIfAuxiliary passes on the
    // counter, the other the side slot itself.
    pest->OnAssignedToSlot(Find<AuxiliarySlotBehaviour>("Side"));
    for (const Handle<GetVisitorSlotFromPest>& getter : Find("Slots")->GetComponents<GetVisitorSlotFromPest>()) {
        getter->GetSlot(pest);
    }
    EXPECT_THAT(slots, ElementsAre(Find<VisitorSlotBehaviour>("Counter"), Find<AuxiliarySlotBehaviour>("Side")));
}

// The first getter seeks a hit count under the name of the lurk time, which is a duration. It
// falls back to the config's hit count and gives 3, its plain event coming before the one with the
// value. The second names no attribute and gives the 4 seconds.
TEST_F(PestAdaptorTest, AnAttributeOfAnotherKindUnderTheNameGivesWayToTheFirstOfTheRightKind) {
    const Handle<GetAttributesFromPest> attributes = Find<GetAttributesFromPest>("Attributes");
    std::vector<std::string> got;
    const auto hits = attributes->AttributeGetters()[0].Cast<HitCountAttributeGetter>();
    hits->OnGetAttributeAsObservable().Subscribe(this, [&got] { got.push_back("hits"); });
    hits->OnGetAttributeValueAsObservable().Subscribe(this,
                                                      [&got](int value) { got.push_back(std::to_string(value)); });
    const auto lurk = attributes->AttributeGetters()[1].Cast<DurationAttributeGetter>();
    lurk->OnGetAttributeValueAsObservable().Subscribe(this,
                                                      [&got](float value) { got.push_back(Format("{0}s", value)); });

    attributes->GetAttributes(pest);
    EXPECT_THAT(got, ElementsAre("hits", "3", "4s"));
}

TEST_F(PestAdaptorTest, APestFoundFromItsViewItsAbilityOrItsObjectIsHandedOnAsTheGamesPestOnlyIfItIsOne) {
    const Handle<PestBehaviour> thief = Find<PestBehaviour>("Thief");
    const Handle<GetPestFromView> fromView = Find<GetPestFromView>("Getters");
    const Handle<GetPestFromAbility> fromAbility = Find<GetPestFromAbility>("Getters");
    const Handle<GetPestComponent> fromObject = Find<GetPestComponent>("Getters");
    std::vector<std::string> got;
    // Whatever is not the pinchling is called the thief, an empty handle included, so a stray call
    // shows as an extra entry.
    const auto name = [this](const Handle<IPest>& found) {
        return found == Handle<IPest>(pest) ? std::string("pinchling") : std::string("thief");
    };
    const auto onPest = [&got, name](const Handle<IPest>& found) { got.push_back(name(found)); };
    // The mark tells the PestBehaviour event from the IPest one.
    const auto onBehaviour = [&got, name](const Handle<PestBehaviour>& found) { got.push_back(name(found) + "!"); };
    fromView->OnGetAsObservable().Subscribe(this, onPest);
    fromView->OnGetAsBehaviourAsObservable().Subscribe(this, onBehaviour);
    fromAbility->OnGetAsObservable().Subscribe(this, onPest);
    fromAbility->OnGetAsBehaviourAsObservable().Subscribe(this, onBehaviour);
    fromObject->OnGetAsObservable().Subscribe(this, onPest);
    fromObject->OnGetAsBehaviourAsObservable().Subscribe(this, onBehaviour);

    const Handle<PestView> view = Find<PestView>("View");
    // Neither a view that has no pest yet nor an empty view adds an entry.
    fromView->GetPest(view);
    fromView->GetPest(nullptr);
    view->OnInstantiate(pest);
    fromView->GetPest(view);
    view->OnInstantiate(thief);
    fromView->GetPest(view);
    EXPECT_THAT(got, ElementsAre("pinchling", "thief", "thief!"));

    got.clear();
    const Handle<PestEffectBehaviour> effect = Find<PestEffectBehaviour>("Effect");
    // The effect belongs to nobody yet, so this adds nothing; nor does the empty ability user
    // below.
    fromAbility->GetPest(Handle<IAbility>(effect));
    effect->OnInstantiate(thief);
    fromAbility->GetPest(Handle<IAbility>(effect));
    fromAbility->GetPest(Handle<IAbilityUser>(nullptr));
    EXPECT_THAT(got, ElementsAre("thief", "thief!"));

    got.clear();
    // Get announces without keeping, GetAndCache does both, and Cache keeps without announcing.
    // That leaves the thief and then the pinchling in the cache.
    fromObject->Get(Handle<IPest>(pest));
    fromObject->GetAndCache(Handle<IPest>(thief));
    fromObject->Cache(Handle<IPest>(pest));
    EXPECT_THAT(got, ElementsAre("pinchling", "thief", "thief!"));
    got.clear();
    // From the cache, the IPest events of both pests come before the thief's PestBehaviour event.
    fromObject->EmitCachedComponents();
    EXPECT_THAT(got, ElementsAre("thief", "pinchling", "thief!"));
    fromObject->ClearCache();
    got.clear();
    fromObject->EmitCachedComponents();
    EXPECT_TRUE(got.empty());
}

TEST_F(PestAdaptorTest, APestsFameShowsOnTheBadgeOfOnlyTheCounterWhereItStands) {
    const Handle<TriggerPestFameBonusFromVisitorSlot> trigger = Find<TriggerPestFameBonusFromVisitorSlot>("Thief");
    const Handle<IFameGiver> fame = Find<FameGiverBehaviour>("Thief");
    const Handle<BonusFameViewController> first = Find<BonusFameViewController>("Counter/Bonus/Fame");
    const Handle<BonusFameViewController> second = Find<BonusFameViewController>("Counter2/Bonus/Fame");

    // No detach comes between the two, so assigning the second counter must itself take the fame
    // off the first one's badge.
    trigger->OnSlotAssigned(Find<VisitorSlotBehaviour>("Counter"));
    trigger->OnSlotAssigned(Find<VisitorSlotBehaviour>("Counter2"));
    EXPECT_FALSE(first->IsFollowing(fame));
    EXPECT_TRUE(second->IsFollowing(fame));

    trigger->OnSlotAssigned(Find<AuxiliarySlotBehaviour>("Side"));
    EXPECT_FALSE(second->IsFollowing(fame)) << "A side slot has no badge, and the counter before is left.";
    EXPECT_FALSE(trigger->BonusFameViewController());

    trigger->OnSlotAssigned(Find<VisitorSlotBehaviour>("Counter"));
    trigger->OnSlotDetached();
    EXPECT_FALSE(first->IsFollowing(fame));
}

} // namespace

} // namespace Quill::FW2
