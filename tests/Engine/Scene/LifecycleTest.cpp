/*
 * Steps the frame loop and checks in which order components wake, update and go, and when objects,
 * scenes and the application itself end. Probes write their hooks into the Journal, so most tests
 * build a tree, call Step and compare the lines in order. Destroy only asks, and the next Step
 * carries it out; DestroyImmediately acts at once, even from inside a hook. Two helper components
 * cover what Probe does not show: Keeper reports its deletion in memory, and BellRinger uses a
 * port during shutdown.
 */
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/Probe.h"
#include "Engine/Scene/RectTransform.h"

#include <cstdlib>
#include <iostream>

namespace Quill::Testing {

namespace {

/// Notes in the journal when it is deleted, and holds an ingredient that nothing else owns.
class Keeper final : public Component {
public:
    static void Describe(TypeBuilder<Keeper>& /*type*/) {}
    // The label can still be read here because members are destroyed after the body of the
    // destructor has run.
    ~Keeper() override { Global<Journal>().lines.push_back(label + " deleted"); }

    std::string label;
    Ref<Ingredient> ingredient = New<Ingredient>();
};

QUILL_REGISTER(Keeper, Component);

/// Something outside the game that a component speaks to until it is disabled, as the ad service's listeners do.
class Bell : public virtual Object {
public:
    virtual void Ring(const std::string& why) = 0;
};

class StandardErrorBell final : public Bell {
public:
    // Written to standard error because that is the stream of the child process a GoogleTest death
    // test compares.
    void Ring(const std::string& why) override { std::cerr << "rang: " << why << std::endl; }
};

class BellRinger final : public Component {
public:
    static void Describe(TypeBuilder<BellRinger>& /*type*/) {}

private:
    // Catches the error instead of letting it out, so that a port that is already gone shows as
    // "failed" in the output, a word the test forbids.
    void OnDisable() override {
        try {
            GetPort<Bell>().Ring("disabled");
        } catch (const std::exception& error) {
            std::cerr << "failed: " << error.what() << std::endl;
        }
    }
};

QUILL_REGISTER(BellRinger, Component);

} // namespace

using testing::ElementsAre;
using testing::IsEmpty;
using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, HooksComeInExecutionOrderThenHierarchyOrder) {
    // B is a child of A but comes first, because EarlyProbe has an earlier execution order. Off is
    // inactive and stays silent, and C wakes up without being enabled, since only its component is
    // switched off.
    LoadScene(R"({"/A": {"Probe": {}, "/B": {"EarlyProbe": {}}, "/Off": {"active": false, "Probe": {}}},
                  "/C": {"Probe": {"enabled": false}}})");
    EXPECT_THAT(Journal::Take(), ElementsAre("B awake", "B enable", "A awake", "A enable", "C awake"));
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("B first", "A first", "B update", "A update", "B late", "A late"));

    const Handle<Probe> child = Find<Probe>("B");
    // Disabling takes effect at once, so "A disable" stands before the lines of the frame, and A
    // gets no second one when it is destroyed.
    Find<Probe>("A")->SetEnabled(false);
    Destroy(Find("A"));
    // Until the frame destroys it, B lives on and still gets its update and late update.
    EXPECT_TRUE(child);
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("A disable", "B update", "B late", "B disable", "A destroy", "B destroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Note("late"), NullReferenceError);
}

TEST_F(LifecycleTest, AnyHookMayDeactivateOrDestroyItsOwnObject) {
    // Seven hooks, each once with deactivation and once with destruction, make fourteen rounds.
    for (const std::string hook : {"awake", "enable", "first", "update", "late", "disable", "destroy"}) {
        for (const bool destroys : {false, true}) {
            const Handle<SceneObject> object = SceneObject::Create("A");
            SceneObject::Create("B", object)->AddComponent<Probe>();
            // The reaction is set in the callback that AddComponent runs on the new component. Set
            // after AddComponent returned, it would miss "awake" and "enable".
            object->AddComponent<Probe>([&](Probe& probe) {
                probe.reaction = [=](const std::string& what) {
                    if (what == hook) {
                        destroys ? DestroyImmediately(object) : object->SetActive(false);
                    }
                };
            });
            Step();
            // In the rounds that destroy, the object may be gone already, and the request then has
            // nothing left to do.
            Destroy(object);
            Step();
            const std::vector<std::string> lines = Journal::Take();
            // The two counts are compared with each other and not with 1, since an object
            // deactivated in "awake" may never be enabled. What matters is that the two hooks come
            // in pairs.
            EXPECT_EQ(std::ranges::count(lines, "A enable"), std::ranges::count(lines, "A disable")) << hook;
            // Holds even where the "destroy" hook itself destroys the object again.
            EXPECT_EQ(std::ranges::count(lines, "A destroy"), 1) << hook;
            EXPECT_EQ(std::ranges::count(lines, "B destroy"), 1) << hook;
        }
    }
}

TEST_F(LifecycleTest, AnObjectDestroyedInTheFrameItWasMadeRunsEachHookOnceWithItsChildren) {
    const Handle<SceneObject> parent = SceneObject::Create("A");
    parent->AddComponent<Probe>();
    const Handle<SceneObject> child = SceneObject::Create("B", parent);
    child->AddComponent<Probe>();
    // The parent first: its child goes with it, and the child's own request then finds nothing to do.
    Destroy(parent);
    Destroy(child);
    EXPECT_TRUE(child) << "destruction waits for the end of the frame";
    Step();
    // Being marked for destruction does not shorten the frame: both objects still get their first,
    // update and late hooks. Then the whole tree is disabled before anything in it is destroyed,
    // parent before child.
    EXPECT_THAT(Journal::Take(),
                ElementsAre("A awake", "A enable", "B awake", "B enable", "A first", "B first", "A update", "B update",
                            "A late", "B late", "A disable", "B disable", "A destroy", "B destroy"));
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    Step();
    EXPECT_THAT(Journal::Take(), IsEmpty());
}

TEST_F(LifecycleTest, AComponentMayBeRemovedDuringItsOwnStartAndAnotherAddedInItsPlace) {
    for (const std::string hook : {"awake", "enable", "first"}) {
        const Handle<SceneObject> object = SceneObject::Create("A");
        const Handle<Probe> first = object->AddComponent<Probe>([&](Probe& probe) {
            // The reaction destroys the component that owns it while it is running, then adds the
            // replacement. The object is captured by value so that the handle does not depend on
            // the probe.
            probe.reaction = [&probe, object, hook](const std::string& what) {
                if (what == hook) {
                    DestroyImmediately(&probe);
                    object->AddComponent<EarlyProbe>();
                }
            };
        });
        Step();
        EXPECT_FALSE(first) << hook;
        EXPECT_TRUE(object->GetComponent<EarlyProbe>()) << hook;
        EXPECT_EQ(object->Components().size(), 2u) << hook << ": the transform and the new one";
        const std::vector<std::string> lines = Journal::Take();
        // Both components note under the object's name "A". The replacement is still alive at this
        // point, so the single line belongs to the removed one.
        EXPECT_EQ(std::ranges::count(lines, "A destroy"), 1) << hook;
        EXPECT_EQ(std::ranges::count(lines, "A update"), 1) << hook << ": the new one's, in its first frame";
        DestroyImmediately(object);
        // Drops the lines of the replacement's end, so that the next round counts from an empty
        // journal.
        Journal::Take();
    }
}

TEST_F(LifecycleTest, AHandleToADestroyedObjectStaysEmptyWhenItsRoomServesANewOne) {
    const Handle<SceneObject> old = SceneObject::Create("A");
    const Handle<Probe> oldProbe = old->AddComponent<Probe>();
    const Handle<Component> oldTransform = old->GetTransform();
    Destroy(old);
    // The frame destroys it and, at its end, deletes it, so that the objects made next can take its room.
    Step();
    std::vector<Handle<SceneObject>> made;
    // Several are made because it is not known which of them, if any, gets the freed room.
    for (int index = 0; index < 4; ++index) {
        made.push_back(SceneObject::Create("B"));
        made.back()->AddComponent<Probe>();
    }
    for (const Handle<SceneObject>& object : made) {
        EXPECT_NE(old, object);
        EXPECT_NE(oldProbe, object->GetComponent<Probe>());
        EXPECT_NE(oldTransform, object->GetTransform());
        // With a different hash as well, an old handle used as a key is not taken for the new
        // object.
        EXPECT_NE(old.Hash(), object.Hash());
    }
    EXPECT_FALSE(old);
    EXPECT_TRUE(old.IsStale());
    EXPECT_EQ(oldProbe.Get(), nullptr);
    EXPECT_EQ(oldTransform.Get(), nullptr);
    EXPECT_THROW(old->Name(), NullReferenceError);
    EXPECT_THROW(oldProbe->Note("revived"), NullReferenceError);
}

TEST_F(LifecycleTest, ADestroyedTreeIsDeletedWithItsDestructionAndWhatItLetGoOfLastsToTheFrameEnd) {
    const Handle<SceneObject> parent = SceneObject::Create("A");
    parent->AddComponent<Keeper>()->label = "A";
    const Handle<SceneObject> child = SceneObject::Create("B", parent);
    const Handle<Keeper> keeper = child->AddComponent<Keeper>();
    keeper->label = "B";
    // A Handle does not own its target, so the ingredient lives only as long as the Ref in the
    // keeper, or one taken later.
    const Handle<Ingredient> ingredient = keeper->ingredient;
    Ref<Ingredient> rescued;
    Subscriptions subscriptions;
    // Runs later in the same frame than the deletion of the tree, as the journal shows, and takes
    // ownership of an ingredient whose owner is already gone.
    subscriptions += Global<FrameLoop>().On(FramePhase::Layout).Subscribe(this, [&] {
        Global<Journal>().lines.push_back(ingredient ? "layout, the ingredient whole" : "layout, the ingredient gone");
        rescued = ingredient;
    });
    // The parent first, so that the child's own request finds it gone.
    Destroy(parent);
    Destroy(child);
    Step();
    // The child is deleted before its parent, the reverse of the order in which their destroy
    // hooks run.
    EXPECT_THAT(Journal::Take(), ElementsAre("B deleted", "A deleted", "layout, the ingredient whole"));
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(keeper);
    EXPECT_TRUE(ingredient) << "what the deletion let go of can still be taken up until the frame's end";
    // The subscription has to go first, otherwise the next Step would take the ingredient up
    // again.
    subscriptions.Clear();
    rescued = nullptr;
    // Dropping the last Ref is not enough to empty the handle here; the test lets a frame end
    // before it checks.
    Step();
    EXPECT_FALSE(ingredient);
}

TEST_F(LifecycleTest, AFlagSetToWhatItIsRunsNoHookWhileAChangeBelowAnInactiveParentWaitsForIt) {
    LoadScene(R"({"/A": {"Probe": {}, "/B": {"Probe": {}}}})");
    Journal::Take();
    Find("A")->SetActive(true);
    EXPECT_THAT(Journal::Take(), IsEmpty());
    // The second call finds the flag already false, so only one "B disable" appears.
    Find("A/B")->SetActive(false);
    Find("A/B")->SetActive(false);
    EXPECT_THAT(Journal::Take(), ElementsAre("B disable"));
    const Handle<SceneObject> parent = Find("A");
    parent->SetActive(false);
    // The child's own flag changes now, but its hook runs only when the parent becomes active
    // again.
    Find("A/B")->SetActive(true);
    EXPECT_THAT(Journal::Take(), ElementsAre("A disable")) << "the child stays hidden under its parent";
    parent->SetActive(true);
    EXPECT_THAT(Journal::Take(), ElementsAre("A enable", "B enable"));
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedWithItsPathAndTheFrameGoesOn) {
    LoadScene(R"({"/Shop": {"/A": {"Probe": {}}}, "/B": {"Probe": {}}})");
    // Note writes its line before it calls the reaction, so the throw comes after "A update" is in
    // the journal.
    Find<Probe>("A")->reaction = [](const std::string& what) {
        if (what == "update") {
            throw ArgumentError("Spilled.");
        }
    };
    Step();
    // The report names the path from the root and the kind of component, so that the hook can be
    // found among many objects.
    EXPECT_TRUE(TookError("ArgumentError: Spilled. [in Shop/A (Probe)]"));
    EXPECT_THAT(Journal::Take(), testing::Contains("B update"));
}

TEST_F(LifecycleTest, ASingleLoadReplacesAllButLastingObjectsAndAnnouncesInOrder) {
    AddFile("scenes/Next.json", R"({"/New": {"Probe": {}}})");
    LoadScene(R"({"/Old": {"Probe": {}}, "/Keeper": {}, "/Rider": {}})");
    SceneManager& scenes = Global<SceneManager>();
    // Rider is not made lasting itself. It outlives the load because it then hangs below Keeper.
    scenes.MakeLasting(Find("Keeper"));
    Find("Rider")->SetParent(Find("Keeper"));
    scenes.SceneUnloaded().Subscribe(this, [] { Global<Journal>().lines.push_back("unloaded"); });
    scenes.ActiveSceneChanged().Subscribe(this, [] { Global<Journal>().lines.push_back("active"); });
    scenes.SceneLoaded().Subscribe(this, [] { Global<Journal>().lines.push_back("loaded"); });
    Journal::Take();

    const Ref<SceneOperation> load = scenes.LoadAsync("scenes/Next", SceneLoadMode::Single);
    EXPECT_FALSE(load->IsDone());
    Step();
    // The old scene is gone completely before the new one wakes, and the new objects get their
    // first hooks only after "loaded" was announced, still within the same Step.
    EXPECT_THAT(Journal::Take(), ElementsAre("Old disable", "Old destroy", "unloaded", "New awake", "New enable",
                                             "active", "loaded", "New first", "New update", "New late"));
    EXPECT_EQ(scenes.ActiveScene(), load->GetScene());
    EXPECT_TRUE(Find("Keeper/Rider"));
}

TEST_F(LifecycleTest, UnloadingWaitsAFrameAndPassesTheActiveSceneOn) {
    const Handle<Scene> first = LoadScene("{}");
    const Handle<Scene> second = LoadScene("{}");
    SceneManager& scenes = Global<SceneManager>();
    // Asking twice has to count as one request, without an error and without reaching the second
    // scene.
    scenes.UnloadAsync(first);
    scenes.UnloadAsync(first);
    EXPECT_TRUE(first);
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(scenes.ActiveScene(), second);
    // One scene is left, at index 0.
    EXPECT_THROW(scenes.SceneAt(1), OutOfRangeError);
}

TEST_F(LifecycleTest, AFrameTellsWhetherItHasOpenedASceneSoThatTheHostCanShowItsPictureInTheNext) {
    const Handle<Scene> first = LoadScene("{}");
    SceneManager& scenes = Global<SceneManager>();
    // Ends the frame in which LoadScene opened the scene, so that this one does not count as an
    // opening below.
    Step();
    std::string frames;
    const auto note = [&] { frames += scenes.HasOpenedInThisFrame() ? "o" : "-"; };
    // Note runs after the request, after each of the two frames and after the unload, which gives
    // "-", "o", "-" and "-".
    scenes.LoadAsync(first->Path(), SceneLoadMode::Additive);
    note();
    Step();
    note();
    Step();
    note();
    scenes.UnloadAsync(first);
    Step();
    note();
    EXPECT_EQ(frames, "-o--") << "a load opens its scene in the frame after it is asked for, and an unload opens none";
}

TEST_F(LifecycleTest, ReparentingKeepsTheChosenPlacement) {
    LoadScene(R"({"/Tray": {"position": [10, 0], "rotation": 90, "scale": 2}, "/Cup": {"position": [10, 4]}})");
    const Handle<Transform> cup = Find("Cup")->GetTransform();
    Find("Cup")->SetParent(Find("Tray"));
    // The cup stands at (0, 4) from the tray. Turned back by 90 degrees that is (4, 0), and halved
    // by the scale of 2 it is (2, 0), with a local scale of 0.5.
    EXPECT_NEAR(cup->LocalPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(cup->Position().y, 4.0f, 1e-5f);
    EXPECT_EQ(cup->LocalScale().x, 0.5f);

    Find("Tray")->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // With the tray at the origin, the local (2, 0) is scaled to (4, 0) and turned to (0, 4), so x
    // is 0.
    EXPECT_NEAR(cup->Position().x, 0.0f, 1e-5f);
    // The cup is a child of the tray, so this would close a circle.
    EXPECT_THROW(Find("Tray")->SetParent(Find("Cup")), InvalidOperationError);
    // The local (2, 0) is now kept as it stands and becomes the position in the world, so the cup
    // jumps.
    Find("Cup")->SetParent(nullptr, Keep::LocalPlacement);
    EXPECT_NEAR(cup->Position().x, 2.0f, 1e-5f);
}

TEST_F(LifecycleTest, RectanglesFollowTheirParentWithOneNoticePerChangedAxis) {
    LoadScene(R"({"/Panel": {"size": [200, 100],
                             "/Fill": {"anchor": "fill", "margins": 10, "Probe": {}},
                             "/Corner": {"anchor": "top-right", "size": [20, 20], "position": [-5, -5]}}})");
    Journal::Take();
    // Width and height both change, which is why Fill hears of it twice.
    Find("Panel")->GetRectTransform()->SetSize({400.0f, 300.0f});
    EXPECT_THAT(Journal::Take(), ElementsAre("Fill resized", "Fill resized"));
    // A margin of 10 on both sides takes 20 from each axis: 400 becomes 380 and 300 becomes 280.
    EXPECT_EQ(Find("Fill")->GetRectTransform()->Size(), Vec2(380.0f, 280.0f));
    // The panel is centred on the origin, so its top right corner is at (200, 150), and the offset
    // of -5 on both axes puts the corner's own top right at (195, 145).
    EXPECT_EQ(Find("Corner")->GetRectTransform()->WorldCorners()[2], Vec3(195.0f, 145.0f, 0.0f));
}

TEST_F(LifecycleTest, TheApplicationCanRunTwiceWithNothingCarriedOver) {
    LoadScene(R"({"/A": {"Probe": {}}})");
    const Handle<Probe> probe = Find<Probe>("A");
    Step(3);
    Restart();
    EXPECT_FALSE(probe);
    EXPECT_THAT(Journal::Take(), IsEmpty());
    EXPECT_EQ(Global<SceneManager>().SceneCount(), 0);
}

TEST_F(LifecycleTest, AProcessThatEndsByExitShutsTheApplicationDownWhileItsPortsStillServe) {
    // A library may end the process from inside a call, as the display's does when the display goes away: the stack
    // that holds the application is never unwound.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto ringAndExit = [this] {
        ProvidePort<Bell>(New<StandardErrorBell>());
        LoadScene(R"({"/Door": {"BellRinger": {}}})");
        Step();
        // exit runs the handlers and destructors of static objects but does not unwind the stack,
        // so the fixture's destructor cannot be what shuts the application down.
        std::exit(7);
    };
    // "rang" shows that the hook ran at all, and the absence of "failed" that the port was still
    // there when it did.
    EXPECT_EXIT(ringAndExit(), testing::ExitedWithCode(7),
                testing::AllOf(testing::HasSubstr("rang: disabled"), testing::Not(testing::HasSubstr("failed"))));
}

TEST_F(LifecycleTest, AProjectWithoutScenesCannotBoot) {
    // Stepped on, it would run with nothing to show.
    Global<SceneManager>().SetBuildList({});
    EXPECT_THROW(App().Boot(), InvalidOperationError);
    // The failed start must not leave a half-opened scene behind.
    EXPECT_EQ(Global<SceneManager>().SceneCount(), 0);
}

} // namespace Quill::Testing
