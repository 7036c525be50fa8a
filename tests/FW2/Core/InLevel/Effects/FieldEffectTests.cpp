/*
 * Drives one field effect, the sample level's fog, through the sources that keep it up and the
 * observer that mirrors it, first inside a running level and then with no session at all. Sources
 * and observer look effects up by tag through the level session, so the fixture hands the session
 * out before anything maintains or observes. The signals the fog raises go into one list in order
 * of arrival, and the tests compare that list whole, which checks order as well as count. A
 * restart swaps the session, and links, registration and activity have to follow it.
 */
#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Data/Tags/TaggableRegistry.h"
#include "FW2/Core/InLevel/Effects/FieldEffects.h"
#include "FW2/Core/InLevel/Hud/HudFixture.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

/// The fog of the sample level, two fog machines and a window that watches the weather.
class FieldEffectTest : public HudFixture<EngineTest> {
protected:
    // The level is opened before the template is instantiated, since the fog belongs to the level
    // and the session comes from it. The new objects are then given that session by hand, the
    // window by way of the gameplay controller, because a lookup by tag finds nothing without one.
    void OpenWithMachines() {
        AddFile("templates/FogMachines.json", R"({
          "/MachineA": {"FieldEffectSourceBehaviour": {"fieldEffectTag": "fog"}},
          "/MachineB": {"FieldEffectSourceBehaviour": {"fieldEffectTag": "fog"}},
          "/Window": {"FieldEffectObserver": {"fieldEffectTag": "fog"}}})");
        Open("l01", "v1");
        Instantiate(Global<AssetStore>().Load<SceneObject>("templates/FogMachines"));
        fog = Find<FieldEffectBehaviour>("Gameplay/Fog");
        machineA = Find<FieldEffectSourceBehaviour>("MachineA");
        machineB = Find<FieldEffectSourceBehaviour>("MachineB");
        window = Find<FieldEffectObserver>("Window");
        machineA->SetLevelSession(Session());
        machineB->SetLevelSession(Session());
        window->AssignLevelSessionFromGameplayController(gameplay);
        window->ObserveTaggedFieldEffects();
        // Observing again subscribes nothing twice.
        window->ObserveTaggedFieldEffects();
        // Subscribing comes last, so signals raised during the setup are not in the list.
        for (const char* kind : {"activated", "deactivated", "linked", "unlinked"}) {
            Note(kind);
        }
    }

    // The callback outlives this call, so it keeps its own copy of the kind. A name other than the
    // first three ends up on the unlinked stream.
    void Note(const std::string& kind) {
        const auto note = [this, kind](const Handle<IFieldEffect>&) { seen.push_back(kind); };
        if (kind == "activated") {
            fog->OnActivatedAsObservable().Subscribe(this, note);
        } else if (kind == "deactivated") {
            fog->OnDeactivatedAsObservable().Subscribe(this, note);
        } else if (kind == "linked") {
            fog->OnLinkedAsObservable().Subscribe(this, note);
        } else {
            fog->OnUnlinkedAsObservable().Subscribe(this, note);
        }
    }

    bool Logged(const std::string& text) const { return Contains(Infos(), text); }

    // Asks the registry of the session that is current at the time of the call, so after a restart
    // it answers for the new attempt. The fog needs at least one tag, as at(0) throws on an empty
    // list.
    std::vector<Handle<FieldEffectBehaviour>> RegisteredFog() const {
        std::vector<Handle<FieldEffectBehaviour>> found;
        Session()->TaggableRegistry()->TryGetTaggedObjects(fog->Tags().at(0), found);
        return found;
    }

    Handle<FieldEffectBehaviour> fog;
    Handle<FieldEffectSourceBehaviour> machineA;
    Handle<FieldEffectSourceBehaviour> machineB;
    Handle<FieldEffectObserver> window;
    std::vector<std::string> seen;
};

TEST_F(FieldEffectTest, TheFogIsOnWhileAnyMachineKeepsItUp) {
    OpenWithMachines();
    ASSERT_TRUE(fog->IsInitialized()) << "The level's session registers it.";
    EXPECT_EQ(fog->LevelSession(), Handle<ILevelSession>(Session()));
    EXPECT_THAT(RegisteredFog(), ElementsAre(fog));
    EXPECT_EQ(window->GetFieldEffectTagKey(), "fog");
    EXPECT_FALSE(window->GetFieldEffectState());
    fog->Initialize(nullptr);
    EXPECT_EQ(fog->LevelSession(), Handle<ILevelSession>(Session())) << "Once initialised it keeps its session.";

    // Three calls give three signals: A links and, as the first source, turns the fog on; A's
    // repeat adds nothing; B links to a fog that is already on, so no second activation follows.
    machineA->MaintainTaggedFieldEffects();
    machineA->MaintainTaggedFieldEffects();
    machineB->MaintainTaggedFieldEffects();
    EXPECT_THAT(seen, ElementsAre("linked", "activated", "linked"));
    EXPECT_TRUE(fog->IsActive());
    EXPECT_TRUE(window->GetFieldEffectState());
    EXPECT_EQ(fog->LastLinkedSource(), machineB);
    EXPECT_TRUE(Logged("Effect Activate"));

    // The mirror of the above: A's second release has no link left to drop. B lets go of the fog
    // by handle instead of by tag, and as the last source it brings the deactivation after its own
    // unlinking.
    seen.clear();
    machineA->ReleaseTaggedFieldEffects();
    machineA->ReleaseTaggedFieldEffects();
    EXPECT_THAT(seen, ElementsAre("unlinked"));
    EXPECT_TRUE(fog->IsActive()) << "The second machine still keeps it up.";
    machineB->Release(fog);
    EXPECT_THAT(seen, ElementsAre("unlinked", "unlinked", "deactivated"));
    EXPECT_FALSE(window->GetFieldEffectState());
    EXPECT_EQ(fog->LastUnlinkedSource(), machineB);
}

TEST_F(FieldEffectTest, ARestartLetsGoOfTheMachinesAndRegistersTheFogWithTheNewAttempt) {
    OpenWithMachines();
    // Both are kept across the restart: the old session to tell when a new one has taken its
    // place, the old registry to ask whether the fog is still listed there.
    const Handle<LevelSession> first = Session();
    const Ref<TaggableRegistry> firstRegistry = first->TaggableRegistry();
    machineA->MaintainTaggedFieldEffects();
    machineB->MaintainTaggedFieldEffects();
    seen.clear();

    gameplay->Restart(true);
    // The state alone cannot tell the two attempts apart, so the wait also asks for a different
    // session.
    ASSERT_TRUE(StepUntil([&] { return Session() != first && gameplay->State() == GameplayState::Started; }));
    EXPECT_THAT(seen, ElementsAre("unlinked", "unlinked", "deactivated"));
    EXPECT_TRUE(machineA->FieldEffects().Count() == 0 && machineB->FieldEffects().Count() == 0);
    std::vector<Handle<FieldEffectBehaviour>> stale;
    EXPECT_FALSE(firstRegistry->TryGetTaggedObjects(fog->Tags().at(0), stale));
    EXPECT_TRUE(fog->IsInitialized());
    EXPECT_EQ(fog->LevelSession(), Handle<ILevelSession>(Session()));
    EXPECT_THAT(RegisteredFog(), ElementsAre(fog));
    EXPECT_FALSE(fog->IsActive());
    EXPECT_EQ(fog->Sources().Count(), 0);
}

TEST_F(FieldEffectTest, WithoutASessionOrATagNothingIsFoundAndContentCanSwitchTheEffectItself) {
    // No level is opened, so nobody has a session here, and Blind lacks a tag as well. The local
    // fog hides the fixture's member of the same name, which stays empty in this test.
    LoadScene(R"({
      "/Fog": {"FieldEffectBehaviour": {"taggable": {"tags": ["fog"]}}},
      "/Machine": {"FieldEffectSourceBehaviour": {"fieldEffectTag": "fog"}},
      "/Blind": {"FieldEffectObserver": {}},
      "/Window": {"FieldEffectObserver": {"fieldEffectTag": "fog"}}})");
    const Handle<FieldEffectBehaviour> fog = Find<FieldEffectBehaviour>("Fog");
    const Handle<FieldEffectObserver> blind = Find<FieldEffectObserver>("Blind");
    const Handle<FieldEffectObserver> window = Find<FieldEffectObserver>("Window");
    Find<FieldEffectSourceBehaviour>("Machine")->MaintainTaggedFieldEffects();
    window->ObserveTaggedFieldEffects();
    blind->ObserveTaggedFieldEffects();
    EXPECT_FALSE(fog->IsActive());
    EXPECT_EQ(window->FieldEffects().Count(), 0);
    EXPECT_FALSE(blind->GetFieldEffectState());
    EXPECT_EQ(blind->GetFieldEffectTagKey(), "");

    // Sources may be absent: content can switch the effect directly.
    fog->Activate();
    // The window starts watching after the fog went on, so it has to pick up a state reached
    // earlier and cannot rely on the signal.
    window->ObserveFieldEffect(fog);
    EXPECT_TRUE(window->GetFieldEffectState());
    fog->CleanUp();
    EXPECT_FALSE(window->GetFieldEffectState());
    EXPECT_TRUE(Logged("Effect Deactivate"));
}

} // namespace

} // namespace Quill::Testing
