/*
 * Follows an ability from an owner's request to its end. The owner's event passes a requested
 * config to LoadTemplate on the instantiator of the same object, whose own event brings the
 * finished ability back to the owner to be listed and announced. Loading takes frames, so the
 * tests Step before they look at the list. The sample ability logs its switches, to be compared
 * with the announced ones.
 */
#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Economy/EconomyFixture.h"
#include "FW2/Core/Mechanics/Abilities/AbilityBehaviour.h"
#include "FW2/Core/Mechanics/Abilities/AbilityInstantiator.h"
#include "FW2/Core/Mechanics/Abilities/AbilityUserMixIn.h"

namespace Quill::FW2 {
namespace {

class SampleAbility final : public AbilityBehaviour<WorkerAbilityDefinition, WorkerAbilityConfig,
                                                    DataConfigWrapper<WorkerAbilityConfig>, Component> {
public:
    // Public, so that a test's listeners can write between the entries of the two hooks and show
    // the order.
    std::vector<std::string> changes;

private:
    Ref<WorkerAbilityDefinition> FetchDefinition() const override { return nullptr; }
    void ActivateOnce() override { changes.push_back("on"); }
    void DeactivateOnce() override { changes.push_back("off"); }
};

class SampleAbilityInstantiator final : public AbilityInstantiator<SampleAbility> {};

class SampleAbilityOwner final : public BaseBehaviour, public AbilityUserMixIn<SampleAbility, WorkerAbilityConfig> {
public:
    static void Describe(TypeBuilder<SampleAbilityOwner>& type) { type.Base<AbilityUserMixIn>(); }
};

QUILL_REGISTER(SampleAbility, SampleAbility::AbilityBehaviour);
QUILL_REGISTER(SampleAbilityInstantiator, AbilityInstantiator<SampleAbility>);
QUILL_REGISTER(SampleAbilityOwner, BaseBehaviour);

class AbilityTest : public EconomyFixture {
protected:
    AbilityTest() {
        AddFile("eager.json", R"({"SampleAbility": {"identifier": {"key": "eager"}, "activateOnInstantiate": true}})");
        AddFile("idle.json", R"({"SampleAbility": {"identifier": {"key": "idle"}}})");
        LoadScene(R"({"/Owner": {
            "SampleAbilityOwner": {"onInstantiateAbility": ".:LoadTemplate"},
            "SampleAbilityInstantiator": {"owner": ".", "onInstantiated": ".:OnAbilityInstantiated"}}})");
        _owner = Find<SampleAbilityOwner>("Owner");
    }

    // Wraps the assets in a single default skin: {"Gameplay": "@idle"} becomes {"skins": [{"key":
    // "default", "assets": {"Gameplay": "@idle"}}]}. TConfig lets a test send a config of another
    // kind.
    template <class TConfig = WorkerAbilityConfig>
    void Request(const std::string& assets) {
        _owner->InstantiateUntypedAbility(
            Read<TConfig>(R"({"skins": [{"key": "default", "assets": )" + assets + "}]}"));
    }

    // Returns the newest entry of the owner's list, so the name must be that of a template which
    // loads within the one frame stepped here.
    Handle<SampleAbility> Spawn(const std::string& name) {
        Request(R"({"Gameplay": "@)" + name + "\"}");
        Step();
        return Last(_owner->Abilities());
    }

    Handle<SampleAbilityOwner> _owner;
};

TEST_F(AbilityTest, EveryAbilityOfAnOwnerStaysWhenMoreArrive) {
    Spawn("idle");
    Request(R"({"Gameplay": "@eager"})");
    Request(R"({"Gameplay": "@idle"})");
    Step(2);
    // The requests carry no ability key; the keys compared here are the identifiers from the
    // template files. Two abilities of the same key stand side by side.
    const auto keyOf = [](const Handle<IAbility>& ability) { return ability->Config()->Key(); };
    EXPECT_THAT(Select(_owner->UntypedAbilities(), keyOf), testing::ElementsAre("idle", "eager", "idle"));
}

TEST_F(AbilityTest, IsOwnedAndActiveBeforeItsOwnerAnnouncesIt) {
    bool wasReady = false;
    _owner->OnUntypedAbilityInstantiatedAsObservable().Subscribe(this, [&](const Handle<IAbility>& ability) {
        // Read inside the listener, since after Spawn it would no longer show which came first.
        wasReady = ability->IsActive() && ability->AbilityUser() == _owner;
    });
    Spawn("eager");
    EXPECT_TRUE(wasReady);
}

TEST_F(AbilityTest, EachChangeOfStateIsAnnouncedOnceAndItsEndIsNone) {
    // Kept by Ref, as its log is still read after the object is destroyed.
    const Ref<SampleAbility> ability = Spawn("idle");
    ability->OnActivatedAsObservable().Subscribe(this, [&] { ability->changes.push_back("activated"); });
    ability->OnDeactivatedAsObservable().Subscribe(this, [&] { ability->changes.push_back("deactivated"); });
    // The ability starts idle, so this changes nothing, like the second Activate below. Each hook
    // runs before its event. Destroying the active ability adds neither "off" nor "deactivated",
    // yet takes it off the owner's list.
    ability->Deactivate();
    ability->Activate();
    ability->Activate();
    ability->Deactivate();
    ability->Activate();
    Destroy(ability->GetObject());
    Step();
    EXPECT_THAT(ability->changes, testing::ElementsAre("on", "activated", "off", "deactivated", "on", "activated"));
    EXPECT_THAT(_owner->Abilities(), testing::IsEmpty());
}

TEST_F(AbilityTest, StaysListedOnceItsOwnerHasStoppedObserving) {
    const Handle<SampleAbility> ability = Spawn("idle");
    _owner->StopObservingAbilities();
    ability->Dispose();
    EXPECT_THAT(_owner->Abilities(), testing::ElementsAre(ability));
}

TEST_F(AbilityTest, GapsInContentAddNothing) {
    // In turn: a config of another kind, a skin without a Gameplay asset, a template name the
    // fixture adds no file for, a bare new config, and no config.
    Request<PatronPerkConfig>(R"({"Gameplay": "@idle"})");
    Request(R"({"Icon": "@idle"})");
    Request(R"({"Gameplay": "@a"})");
    _owner->InstantiateAbility(New<WorkerAbilityConfig>());
    _owner->InstantiateAbility(nullptr);
    Step(2);
    EXPECT_THAT(_owner->Abilities(), testing::IsEmpty());
}

TEST_F(AbilityTest, NoneOutlivesItsInstantiatorNotEvenOneThatIsStillLoading) {
    Spawn("idle");
    Request(R"({"Gameplay": "@eager"})");
    // No frame has passed since the request for eager, so its load is still under way. Both it and
    // the finished idle must give back their assets, or the sum below stays above nought.
    DestroyImmediately(Find<SampleAbilityInstantiator>("Owner"));
    Step(2);
    EXPECT_THAT(_owner->Abilities(), testing::IsEmpty());
    EXPECT_EQ(AssetOperation::CountUnreleased("idle") + AssetOperation::CountUnreleased("eager"), 0);
}

} // namespace
} // namespace Quill::FW2
