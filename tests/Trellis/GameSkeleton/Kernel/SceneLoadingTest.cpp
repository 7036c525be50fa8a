/*
 * Drives the scene manager through loads, unloads, presets, loading scenes and refused requests.
 * Before each kernel test, the fixture writes the presets, boots the kernel and subscribes to four
 * manager events, which add lines such as "Market loaded" to a shared trace. Tests then step
 * frames until a handle completes and compare the trace, because the order of events is the main
 * thing being promised. Small loaders, controllers and a progress indicator stand at the points
 * where the kernel calls out, so that finishing at once or holding back can be provoked. The final
 * test needs no kernel and checks only how phase names are offered.
 */
#include "Engine/Core/Strings/Format.h"
#include "Trellis/GameSkeleton/Loaders/ProgressIndicator.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneLoader.h"
#include "Trellis/Support/KernelTest.h"

namespace Quill::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum GameSceneLoadMode;

/// Holds the load back until it is told to go on.
class Curtain final : public ProgressIndicator {
public:
    void SetProgress(float progress) override { values.push_back(progress); }

    // Set by Show and called by the test itself; until then the load does not complete.
    Action<> proceedWithLoad;
    std::vector<float> values;
    bool isCompleted = false;

private:
    void Show(Action<> proceed, Action<>) override { proceedWithLoad = proceed; }
    // Neither callback is called, so a load that completes with this indicator did not depend on
    // Hide answering.
    void Hide(Action<>, Action<>) override {}
    void OnProgressCompleted() override { isCompleted = true; }
};

// Reports itself initialized before it prepares the handle, so whoever asked for the load receives
// a handle whose work is already over and cannot count on a later notification.
class InstantLoader final : public GameSkeletonLoaderBase {
    Ref<ProgressHandle> Load() override {
        SetInitialized();
        return PrepareHandle();
    }
};

// Registers during awake, under the identifier given in the content, so clashes and empty
// identifiers are reported while the scene loads.
class Till final : public IdentifiableGameSceneBehaviour {
    void OnAwake() override { RegisterWithOwningGameScene(); }
};

// Has one method for the step before the phases and one for a named phase, so the recorded steps
// show whether each ran, how often and in which order.
class PhasedController final : public GameSceneController {
public:
    static void Describe(TypeBuilder<PhasedController>& type) {
        type.Tagged<&PhasedController::Finish>("Finish", GameSceneInitializationPhase::OnObjectsLoaded)
            .Tagged<&PhasedController::Begin>("Begin", InitializeMethodAttribute);
    }

    std::vector<std::string> steps;

private:
    void Begin() { steps.push_back("begin"); }
    // The only place where this controller reports itself initialized.
    void Finish() {
        steps.push_back("finish");
        SetInitialized();
    }
};

QUILL_REGISTER(Curtain, ProgressIndicator);
QUILL_REGISTER(InstantLoader, GameSkeletonLoaderBase);
QUILL_REGISTER(Till, IdentifiableGameSceneBehaviour);
QUILL_REGISTER(PhasedController, GameSceneController);

class SceneLoadingTest : public KernelTest {
protected:
    void SetUp() override {
        // Nothing is a group preset without scenes. Tour has three groups: two Markets of
        // different weight, an empty group that must not stall the sequence, and a Profile whose
        // parameter is stored as tagged text and is read back as the integer 42.
        AddFile("resources/GameSceneSettings.json", R"({"$type": "GameSceneSettings",
            "gameSceneGroupPresets": [{"key": "Nothing"}],
            "gameSceneSequencePresets": [{"key": "Tour", "gameSceneGroups": [
                {"gameSceneDescriptors": [{"gameSceneKey": "Market", "loadMode": "Additive", "loadWeight": 3},
                                          {"gameSceneKey": "Market", "loadMode": "Additive"}]},
                {"gameSceneDescriptors": []},
                {"gameSceneDescriptors": [{"gameSceneKey": "Profile", "loadMode": "AdditiveActive",
                                           "serializedParameters": [{"key": "tab", "serializedValue": ":i:42"}]}]}]}]})");
        AddGameScene(GameScene::Market);
        AddGameScene(GameScene::Profile);
        BootKernel();
        manager = GameSceneManager::Instance();
        // Subscribed after the boot, so the trace holds nothing about the boot scene being loaded,
        // only its unloading when a test replaces it.
        Trace(manager->GameSceneInstanceLoaded(), "loaded");
        Trace(manager->GameSceneInstanceInitialized(), "ready");
        Trace(manager->GameSceneInstanceUnloading(), "unloading");
        Trace(manager->GameSceneInstanceUnloaded(), "unloaded");
    }

    void Trace(const GameSceneManager::InstanceEvent& event, const std::string& what) {
        // The text is captured by copy because the callback runs long after the argument of this
        // call is gone.
        event.Subscribe(this, [this, what](const Handle<GameSceneInstance>& instance) {
            trace.push_back(instance->GameSceneTypeKey() + " " + what);
        });
    }

    // Gives up after 60 steps and returns false, which is how tests show that a handle does not
    // complete. The callback writes to a local flag; the list holding its subscription is declared
    // after that flag and is therefore destroyed before it.
    bool Completes(const Ref<ProgressHandle>& handle) {
        bool isCompleted = false;
        Subscriptions listening;
        listening += handle->Completed().Subscribe(this, [&] { isCompleted = true; });
        return StepUntil([&] { return isCompleted; }, 60);
    }

    Handle<GameSceneManager> manager;
    std::vector<std::string> trace;
};

TEST_F(SceneLoadingTest, TheHandleCompletesBeforeTheSceneIsAnnouncedReady) {
    const Ref<GameSceneHandle> handle = manager->LoadGameScene(GameScene::Market, Additive, {{"count", 5}});
    // Subscribed before Completes steps any frame, so "completed" lands in the trace between
    // "loaded" and "ready".
    handle->Completed().Subscribe(this, [this] { trace.push_back("completed"); });
    ASSERT_TRUE(Completes(handle));
    const Handle<GameSceneInstance> instance = handle->Owner();
    std::string text;
    // The parameter was stored as an integer, and asking for it as a string fails instead of
    // converting it.
    EXPECT_FALSE(instance->TryGetParameter("count", text));
    EXPECT_EQ(instance->GetParameter<int>("count"), 5);
    // An additive load leaves both the root scene and the active scene as they were.
    EXPECT_TRUE(instance->IsLeafScene() && !instance->IsRootScene() && !instance->IsActiveScene());

    instance->GetGameSceneController()->UnloadScene();
    // Asking twice is harmless: the trace holds one "unloading" and one "unloaded".
    instance->GetGameSceneController()->UnloadScene();
    Step();
    EXPECT_THAT(trace,
                ElementsAre("Market loaded", "completed", "Market ready", "Market unloading", "Market unloaded"));
    // The handle does not keep the instance alive, so it turns empty once the scene is gone.
    EXPECT_FALSE(instance);
}

TEST_F(SceneLoadingTest, RefusedRequestsSayWhyAndNeverComplete) {
    const GameSceneDescriptor unique("", GameScene::Market, true, Additive);
    const Ref<GameSceneHandle> accepted = manager->LoadGameScene(unique);
    // Sent while the first request is still loading. The same descriptor is sent again after
    // completion, so both reasons for refusing a unique scene appear in the errors.
    manager->LoadGameScene(unique);
    ASSERT_TRUE(Completes(accepted));
    // A refused request still returns a handle, one that does not complete; an unknown preset key,
    // further down, returns none.
    EXPECT_FALSE(Completes(manager->LoadGameScene(unique)));
    manager->LoadGameScene(GameScene::Invalid, Additive);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("currently loading"), HasSubstr("already loaded"), HasSubstr("is invalid")));
    EXPECT_FALSE(manager->LoadGameScenePreset({"Unknown"}));
    // Parameter names have to be unique within a request, and a repeated one throws instead of
    // being logged.
    EXPECT_THROW(manager->LoadGameScene(GameScene::Market, Additive, {{"twice", 1}, {"twice", 2}}), ArgumentError);
}

TEST_F(SceneLoadingTest, EachStageFindsItsInstancesInTheOrderTheyReachedIt) {
    const Ref<GameSceneHandle> first = manager->LoadGameScene(GameScene::Market, Additive);
    const Ref<GameSceneHandle> second = manager->LoadGameScene(GameScene::Market, Additive);
    // Both loads are under way at the same time and are listed in the order of the requests, so
    // the assignable instance is the first of them.
    EXPECT_THAT(manager->GetLoadingGameSceneInstances(GameScene::Market), ElementsAre(first->Owner(), second->Owner()));
    EXPECT_EQ(manager->GetAssignableGameSceneInstance(GameScene::Market), first->Owner());
    EXPECT_FALSE(manager->HasLoadedGameSceneInstance(GameScene::Market));
    ASSERT_TRUE(StepUntil([&] { return first->IsComplete() && second->IsComplete(); }, 60));

    EXPECT_FALSE(manager->HasLoadingGameSceneInstance(GameScene::Market));
    EXPECT_FALSE(manager->HasInitializingGameSceneInstance(GameScene::Market));
    const int count = manager->GetLoadedGameSceneInstanceCount();
    // Counting back from the end avoids relying on how many scenes were loaded before these two.
    EXPECT_EQ(manager->GetLoadedGameSceneInstanceAtIndex(count - 1), second->Owner());
    // Starts out filled, so the next check also proves that a failed lookup empties its output.
    Handle<GameSceneInstance> found = first->Owner();
    EXPECT_FALSE(manager->TryGetLoadedGameSceneInstanceAtIndex(count, found) || found);
    EXPECT_FALSE(manager->GetLoadedGameSceneInstanceAtIndex(-1));
    ASSERT_TRUE(manager->TryGetLoadedGameSceneInstance(second->Owner()->InstanceId(), found));
    EXPECT_EQ(found, second->Owner());

    // A strong reference keeps the instance alive through the unload; with a plain handle there
    // would be nothing left to compare at the end.
    const Ref<GameSceneInstance> leaving = second->Owner();
    std::vector<Handle<GameSceneInstance>> unloading;
    // The list is copied inside the event because the instance is in the unloading stage only
    // briefly, and after the step the manager reports none.
    manager->GameSceneInstanceUnloading().Subscribe(this, [&](const Handle<GameSceneInstance>&) {
        unloading = manager->GetUnloadingGameSceneInstances(GameScene::Market);
    });
    manager->UnloadGameScene(leaving);
    Step();
    EXPECT_THAT(unloading, ElementsAre(leaving));
    EXPECT_THAT(manager->GetLoadedGameSceneInstances(GameScene::Market), ElementsAre(first->Owner()));
    EXPECT_FALSE(manager->HasUnloadingGameSceneInstance(GameScene::Market));
}

TEST_F(SceneLoadingTest, ASequenceLoadsItsGroupsInTurnWhateverTheirWeights) {
    ASSERT_TRUE(Completes(manager->LoadGameScenePreset({"Tour", GameScenePresetType::Sequence})));
    // Profile starts only after both Markets are ready, and the empty group between them passes
    // unnoticed. The weight of 3 on the first Market has no influence on this order.
    EXPECT_THAT(trace, ElementsAre("Market loaded", "Market loaded", "Market ready", "Market ready", "Profile loaded",
                                   "Profile ready"));
    for (const Handle<GameSceneInstance>& market : manager->GetLoadedGameSceneInstances(GameScene::Market)) {
        // Two scenes with the same key are open, so each instance must have found the controller
        // in its own scene and not in its twin.
        EXPECT_EQ(market->GetGameSceneController()->GetObject()->GetScene()->Id(), market->SceneHandle());
    }
    // Profile was loaded with AdditiveActive, which makes it the active scene.
    EXPECT_EQ(manager->ActiveGameSceneInstance()->GetParameter<int>("tab"), 42);
}

TEST_F(SceneLoadingTest, ALoadingScenesIndicatorOutlivesItAndHoldsTheLoadBack) {
    AddGameScene(GameScene::QuickLoader, R"({"/Curtain": {"Curtain": {}}, "/Controller": {"LoadingSceneController": {
        "gameSceneKey": "QuickLoader", "progressIndicator": "/Curtain", "initializationSequence": ["OnObjectsLoaded"]}}})");
    const Ref<GameSceneHandle> handle =
        manager->LoadGameScene(GameScene::Market, SingleRoot, {}, GameScene::QuickLoader);
    // All 60 steps pass without completion, because the curtain has kept the callback that lets
    // the load proceed.
    EXPECT_FALSE(Completes(handle));
    // The curtain is now found under GameSystem and no longer at the root of its scene, which is
    // how it survives the unloading of QuickLoader.
    const Handle<Curtain> curtain = Find<Curtain>("GameSystem/Curtain");
    curtain->proceedWithLoad();
    ASSERT_TRUE(Completes(handle));
    // The loading scene comes and goes first, then the boot scene is unloaded, and only after that
    // does Market load.
    EXPECT_THAT(trace,
                ElementsAre("QuickLoader loaded", "QuickLoader ready", "QuickLoader unloading", "QuickLoader unloaded",
                            "Bootloader unloading", "Bootloader unloaded", "Market loaded", "Market ready"));
    EXPECT_THAT(curtain->values, ElementsAre(0.5f, 1.0f));
    EXPECT_TRUE(curtain->isCompleted);
}

TEST_F(SceneLoadingTest, AnyOtherSceneAsLoadingSceneOnlyWarns) {
    // Profile has no LoadingSceneController, so it cannot hold anything back; the request still
    // completes.
    EXPECT_TRUE(Completes(manager->LoadGameScene(GameScene::Market, Additive, {}, GameScene::Profile)));
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("does not have a LoadingSceneController")));
}

TEST_F(SceneLoadingTest, LoadersThatAreDoneAtOnceOrAlreadyStillCompleteTheScenesHandle) {
    // The first phase mixes a loader that finishes at once, an empty preset and a real scene load.
    // The custom phase lists the same InstantLoader again, by then already done. A leading colon
    // refers to a component of the same object, and "#2" tells a second component of one type
    // apart. None of these may leave a phase waiting for a notification that has already passed.
    AddGameScene(GameScene::Results, R"({"/Controller": {
        "InstantLoader": {},
        "GameScenePresetLoader": {"gameScenePreset": {"presetKey": "Nothing", "presetType": "Group"}},
        "GameSceneInstanceLoader": {"descriptor": {"gameSceneKey": "Market"}},
        "InstantLoader#2": {},
        "PhasedController": {"gameSceneKey": "Results", "initializationSequence": [
            {"name": "OnScenesInitialized", "loaders": [":InstantLoader", ":GameScenePresetLoader", ":GameSceneInstanceLoader"]},
            {"name": "Custom", "customName": "Again", "loaders": [":InstantLoader"]},
            {"name": "OnObjectsLoaded", "loaders": [{"loader": ":InstantLoader#2", "weight": 2}]}]}}})");
    const Ref<GameSceneHandle> handle = manager->LoadGameScene(GameScene::Results, Additive);
    ASSERT_TRUE(Completes(handle));
    EXPECT_THAT(handle->Owner()->GetGameSceneController().Cast<PhasedController>()->steps,
                ElementsAre("begin", "finish"));
    // Market was loaded by a loader of the scenes phase, so it is ready before the owning scene's
    // handle completes.
    EXPECT_TRUE(manager->GetLoadedGameSceneInstance(GameScene::Market)->IsInitialized());
}

TEST_F(SceneLoadingTest, TheStepBeforeThePhasesRunsItsMethodsOnceWhateverTheContentLists) {
    // Listing the step before the phases as if it were a phase is reported and otherwise ignored,
    // so "begin" is recorded once and not twice.
    const Handle<GameSceneController> controller = LoadGameScene(GameScene::Results, R"({"/Controller": {
        "PhasedController": {"gameSceneKey": "Results", "initializationSequence": ["OnSceneLoaded", "OnObjectsLoaded"]}}})");
    EXPECT_THAT(controller.Cast<PhasedController>()->steps, ElementsAre("begin", "finish"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"OnSceneLoaded\" is the step before the phases")));
}

TEST_F(SceneLoadingTest, RegistrationsFollowTheirIdentifier) {
    // A is registered under two names, its own and an alias from a separate component. Clash
    // repeats the identifier of B and Nameless has none, so each of them costs an error.
    const Handle<GameSceneController> controller = LoadGameScene(GameScene::Results, R"({
        "/A": {"Till": {"identifier": "a"}, "RegisterWithOwningGameScene": {"overrideIdentifier": true, "identifier": "alias"}},
        "/B": {"Till": {"identifier": "b"}}, "/Clash": {"Till": {"identifier": "b"}}, "/Nameless": {"Till": {}}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("used identifier: b"), HasSubstr("no identifier")));
    const Handle<Till> first = Find<Till>("A");
    const Handle<Till> second = Find<Till>("B");
    EXPECT_EQ(second->GetGameSceneBehaviour<Till>("alias"), first);

    // Changing the identifier moves the registration: "c" now finds B and "b" is given up.
    second->SetIdentifier("c");
    EXPECT_EQ(first->GetGameSceneBehaviour("c"), second);
    // The name is taken by A, so this fails, but "c" has been given up all the same and B ends
    // with no registration.
    second->SetIdentifier("a");
    EXPECT_TRUE(TookError("already registered: a"));
    DestroyImmediately(first->GetObject());
    // "a" and "alias" went with the destroyed object, "c" with the refused change. "b" stays free
    // too, since the rejected Clash does not move up to take it.
    for (const char* identifier : {"a", "alias", "b", "c"}) {
        EXPECT_THROW(controller->GetRegisteredGameSceneBehaviour(identifier), KeyNotFoundError) << identifier;
    }
}

TEST_F(SceneLoadingTest, ASceneOutsideTheBuildListLoadsByItsAddress) {
    // Index -1 keeps this scene out of the build list, so only its address can lead to the file,
    // which is named there without the extension.
    AddFile("extra/Cellar.json", "{}");
    const Ref<GameSceneInstance> instance =
        New<GameSceneInstance>("", GameScene("Cellar", -1, "Cellar", "extra/Cellar"));
    manager->LoadGameScene(instance);
    ASSERT_TRUE(StepUntil([&] { return instance->GetHandle()->Progress() == 1.0f; }));
    EXPECT_EQ(manager->GetLoadedScene(instance)->Name(), "Cellar");
    manager->UnloadGameScene(instance);
    Step();
    // Nothing else is open either, so the boot scene had already gone before this unload.
    EXPECT_EQ(Global<SceneManager>().SceneCount(), 0);
}

TEST_F(SceneLoadingTest, AScreenThatTheContentDoesNotHaveLoadsNothingAndSaysWhichIndexIsEmpty) {
    // The test depends on this entry being empty in the project, hence an assertion that stops it
    // otherwise.
    ASSERT_EQ(Global<SceneManager>().BuildList().at(GameScene::DailyLogin.BuildIndex()), "")
        << "the sample game has no daily login screen of its own";
    const int scenes = Global<SceneManager>().SceneCount();
    manager->LoadGameScene(New<GameSceneInstance>("", GameScene::DailyLogin));
    Step(5);
    EXPECT_EQ(Global<SceneManager>().SceneCount(), scenes);
    EXPECT_THAT(TakeErrors(), ElementsAre(Format("The project lists no scene at build index {0}.",
                                                 GameScene::DailyLogin.BuildIndex())));
}

TEST_F(SceneLoadingTest, TheTableMatchesTheProjectAndLogsOnlyRealMisses) {
    const std::vector<std::string> table = GameScene::ToPaths();
    const std::vector<std::string>& project = Global<SceneManager>().BuildList();
    // Stops the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(table.size(), project.size());
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (!project[index].empty()) {
            EXPECT_EQ(project[index], table[index]) << "a screen that the sample game has is where the table has it";
        }
    }
    EXPECT_EQ(GameScene::FromBuildIndex(13), GameScene::VenueGameplay);
    // "None" and an empty address mean no scene on purpose and are not logged. "BootLoader"
    // differs from the real key only by a capital letter and is logged as a miss.
    EXPECT_EQ(GameScene::FromKey("None"), GameScene::Invalid);
    EXPECT_EQ(GameScene::FromAddress(""), GameScene::Invalid);
    EXPECT_EQ(GameScene::FromKey("BootLoader"), GameScene::Invalid);
    EXPECT_THAT(TakeErrors(), ElementsAre("GameScene not found for key: BootLoader"));
    // Leading digits are dropped, and each separator is removed while the letter after it becomes
    // a capital.
    EXPECT_EQ(GameScene::ToStaticClassName("2nd-scene.b2"), "ndSceneB2");
}

TEST(InitializationPhaseEditing, OffersTheFreeStandardNamesThenCustomOnes) {
    std::vector<InitializationPhase> sequence;
    for (int added = 0; added < 6; ++added) {
        sequence.push_back(InitializationPhase::MakeNext(sequence));
    }
    // The four standard names are used up first. After that the number is the count of phases
    // already in the list, so the fifth phase is "CustomPhase4".
    EXPECT_THAT(Select(sequence, [](const InitializationPhase& phase) { return phase.Name(); }),
                ElementsAre("OnSubsystemsInitialized", "OnServicesInitialized", "OnScenesInitialized",
                            "OnObjectsLoaded", "CustomPhase4", "CustomPhase5"));
    EXPECT_EQ(InitializationPhase::GetNextAvailablePhase(sequence), "Custom");

    // A phase that takes a custom name frees its standard one for the others.
    const std::vector<InitializationPhase> edited = {InitializationPhase("OnServicesInitialized"),
                                                     InitializationPhase("Custom", "OnObjectsLoaded"),
                                                     InitializationPhase("Custom", "Warm-up")};
    EXPECT_EQ(InitializationPhase::GetNextAvailablePhase(edited), "OnSubsystemsInitialized");
    // A phase is offered the free names but not the one it has. OnObjectsLoaded is absent because
    // the second phase uses it as its custom name, whereas "Custom" can be chosen any number of
    // times.
    EXPECT_THAT(edited[0].GetPhases(edited), ElementsAre("OnSubsystemsInitialized", "OnScenesInitialized", "Custom"));
    EXPECT_THAT(edited[2].GetPhases(edited), ElementsAre("OnSubsystemsInitialized", "OnScenesInitialized", "Custom"));
    std::string problem;
    // A custom name may not repeat a standard name that another phase in the list holds.
    EXPECT_FALSE(InitializationPhase("Custom", "OnServicesInitialized").ValidateCustomName(edited, problem));
    EXPECT_EQ(problem, "Phase Name is already in use.");
}

} // namespace
} // namespace Quill::Testing
