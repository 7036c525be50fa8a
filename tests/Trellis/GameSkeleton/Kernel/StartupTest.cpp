/*
 * Boots the whole kernel from JSON and checks the order and the outcome of its stages. A sample
 * subsystem and a sample service write lines stamped with the frame number into a global trace,
 * which makes every wait between stages visible. Boot builds the same boot scene for most tests,
 * varying only the chosen preset and the screen asked for at the start. The remaining tests use
 * the kernel fixture's shorter boot and look at who holds a subsystem key or a service controller.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/Time.h"
#include "Trellis/GameSkeleton/Signals/KernelSignalDispatchers.h"
#include "Trellis/Support/KernelTest.h"

namespace Quill::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct StartupTrace {
    std::vector<std::string> lines;
};

// Lines begin with the frame, as in "11 cellar done", so the difference between two numbers is the
// time a stage took.
void TraceStartup(const std::string& what) {
    Global<StartupTrace>().lines.push_back(Format("{0} {1}", Time::FrameCount(), what));
}

/// Takes three frames to start.
class Cellar final : public GameSubsystem<Cellar> {
public:
    static void Describe(TypeBuilder<Cellar>& type) { type.Tagged<&Cellar::Air>("Air", InitializeMethodAttribute); }

private:
    Task<> Air() {
        // Shows in the trace whether the subsystem was already registered when its tagged method
        // ran.
        TraceStartup(HasRegisteredInstance() ? "cellar, registered" : "cellar");
        // Holds the group back: the method starts in frame 8 and its group is done in frame 11.
        co_await WaitFrames(3);
        SetInitialized();
    }
};

// Service and controller name each other as template arguments, so one of them has to be declared
// first.
class BellController;

class BellService final : public GameService<BellService, BellController> {
public:
    static void Describe(TypeBuilder<BellService>& type) {
        type.Tagged<&BellService::Hang>("Hang", InitializeMethodAttribute);
    }

private:
    void Hang() {
        TraceStartup("bell");
        SetInitialized();
    }
};

class BellController final : public GameServiceController<BellController, BellService> {
public:
    using GameServiceController::GameServiceController;
};

QUILL_REGISTER(Cellar, GameSubsystem<Cellar>);
QUILL_REGISTER(BellService, GameService<BellService, BellController>);

class StartupTest : public KernelTest {
protected:
    /// `firstScreen` is what the program was asked to open first.
    void Boot(int presetIndex, const std::string& firstScreen = "") {
        // Two presets make 0 and 1 valid indexes and 2 the first one past the end.
        AddFile("resources/GameSceneSettings.json", R"({"$type": "GameSceneSettings", "gameScenePresets": [
            {"key": "First", "gameSceneKey": "Title"}, {"key": "Tester", "gameSceneKey": "DialogueTester"}]})");
        AddGameScene(GameScene::Title);
        AddGameScene(GameScene::DialogueTester);
        // The subsystem groups cover four cases: the managers that the rest needs, an empty group,
        // a slow subsystem, and a second object of a type that is already taken. The preset index
        // is spliced in as a bare number.
        AddGameScene(GameScene::Bootloader, R"({
            "/Controller": {
                "BootLoaderSceneController": {
                    "gameSceneKey": "Bootloader", "gameSystem": "/System", "gameSceneManager": "/Scenes",
                    "initializationSequence": [{"name": "OnSubsystemsInitialized", "loaders": [":GameSubsystemLoader"]},
                                               {"name": "OnServicesInitialized", "loaders": [":GameServiceLoader"]},
                                               {"name": "OnScenesInitialized", "loaders": [":BootGameSceneLoader"]}]},
                "GameSubsystemLoader": {"initializationSequence": [
                    {"groupId": "managers", "gameSubsystems": ["/Scenes", "/Services"]},
                    {"groupId": "empty"},
                    {"groupId": "cellar", "gameSubsystems": ["/Cellar"]},
                    {"groupId": "duplicate", "gameSubsystems": ["/SecondCellar"]}]},
                "GameServiceLoader": {"initializationSequence": [{"gameServices": ["/Bell"]}]},
                "BootGameSceneLoader": {"gameScenePresets": ["First", "Tester"], "defaultGameScenePreset": )" +
                                                std::to_string(presetIndex) + R"(},
                "GameSubsystemLoaderSignalDispatcher": {"eventPublishers": [":GameSubsystemLoader"]},
                "GameSubsystemSignalDispatcher": {"eventPublishers": ["/Scenes", "/Cellar"]}},
            "/System": {"PlainGameSystem": {}}, "/Scenes": {"GameSceneManager": {}}, "/Services": {"GameServiceManager": {}},
            "/Cellar": {"Cellar": {}}, "/SecondCellar": {"Cellar": {}}, "/Bell": {"BellService": {}}})");
        // Set before Boot, so that the request is already there when the boot chooses its first
        // screen.
        Global<StartRequest>().firstScreen = firstScreen;
        App().Boot();
    }
};

TEST_F(StartupTest, EachStageWaitsAFrameAndForTheStageBeforeIt) {
    using GroupSignal = GameSkeletonObjectInitialized<GameSubsystemGroup>;
    // Subscribed before the boot, or the first group would be over unheard.
    GlobalSignalBroadcaster::Subscribe<GroupSignal>(
        this, [](const GroupSignal& signal) { TraceStartup(signal.gameSkeletonObject->GroupId() + " done"); });
    Boot(0);
    Step(30);
    // The empty group still costs a frame, 5 to 6. The duplicate group finishes in frame 12
    // without a second "cellar" line, so the tagged method of the duplicate did not run. The bell
    // waits until every subsystem group is done.
    EXPECT_THAT(Global<StartupTrace>().lines, ElementsAre("5 managers done", "6 empty done", "8 cellar, registered",
                                                          "11 cellar done", "12 duplicate done", "15 bell"));
}

TEST_F(StartupTest, TheKernelOutlastsTheBootScene) {
    Boot(0);
    // Taken before any step, while the duplicate still exists; an empty handle at the end then
    // proves that it was destroyed.
    const Handle<Cellar> duplicate = Find<Cellar>("SecondCellar");
    Step(30);
    const GameSceneManager& manager = *GameSceneManager::Instance();
    // Title is the only scene left, so the boot scene is gone while the subsystem and the service
    // controller live on.
    EXPECT_EQ(manager.GetLoadedGameSceneInstanceCount(), 1);
    EXPECT_EQ(manager.RootGameSceneInstance()->GameSceneType(), GameScene::Title);
    EXPECT_EQ(manager.ActiveGameSceneInstance()->LoadState(), GameSceneLoadState::Ready);
    EXPECT_TRUE(Cellar::Instance() && BellController::GetInstance());
    EXPECT_FALSE(duplicate);
}

TEST_F(StartupTest, AScreenAskedForAtStartIsOpenedInPlaceOfTheFirstWhenItIsOffered) {
    // The request names a preset key, and a match overrides the default index of 0.
    Boot(0, "Tester");
    Step(30);
    EXPECT_EQ(GameSceneManager::Instance()->RootGameSceneInstance()->GameSceneType(), GameScene::DialogueTester);
}

TEST_F(StartupTest, AScreenThatIsNotOfferedAtStartLeavesTheUsualOne) {
    // No preset has this key, so the default is opened and the request costs only a warning.
    Boot(0, "Market");
    Step(30);
    EXPECT_EQ(GameSceneManager::Instance()->RootGameSceneInstance()->GameSceneType(), GameScene::Title);
    EXPECT_TRUE(Any(Warnings(),
                    [](const std::string& line) { return line.find("Market cannot be opened") != std::string::npos; }));
}

TEST_F(StartupTest, ABadPresetIndexLeavesTheBootInItsLastPhase) {
    Boot(2);
    Step(30);
    EXPECT_TRUE(TookError("preset index that isn't registered"));
    // The boot scene is still there and its total remains at half, because the loader of the last
    // phase does not finish.
    EXPECT_NEAR(Find<GameSceneController>("Controller")->GetHandle()->TotalProgress(), 0.5f, 1e-5f);
}

TEST_F(StartupTest, ADispatcherHoldsOneSubscriptionForEachPublisher) {
    int signals = 0;
    GlobalSignalBroadcaster::Subscribe<GameSkeletonBehaviourInitialized<GameSubsystemBase>>(this, [&] { ++signals; });
    Boot(0);
    // Switching off and on before anything is initialized would double the subscriptions if the
    // old ones were kept. Two publishers therefore have to give 2 signals and not 4.
    Find<GameSubsystemSignalDispatcher>("Controller")->SetEnabled(false);
    Find<GameSubsystemSignalDispatcher>("Controller")->SetEnabled(true);
    Step(30);
    EXPECT_EQ(signals, 2);
}

TEST_F(StartupTest, ControllersAreSharedOrOwnAndEmptiedWithTheirService) {
    // Without a service there is no shared controller, and asking for one does not create it.
    EXPECT_FALSE(BellController::GetInstance());
    BootKernel({.services = {R"({"BellService": {}})"}});
    const Ref<BellController> first = BellController::GetInstance();
    // Create makes a separate controller for the same service and leaves the shared one alone.
    const Ref<BellController> own = BellController::Create();
    EXPECT_EQ(first, BellService::InstanceController());
    EXPECT_NE(first, own);
    first->CleanUp();
    // After its clean-up the shared controller is replaced by a new one at the next request.
    EXPECT_NE(first, BellController::GetInstance());

    // Destroying the service also empties controllers that are still referenced: the separate one
    // loses its service, and no new shared one is made.
    DestroyImmediately(BellService::Instance());
    EXPECT_FALSE(own->GetGameService() || BellController::GetInstance() || BellService::HasRegisteredInstance());
}

TEST_F(StartupTest, ATakenKeyStaysWithItsFirstHolder) {
    BootKernel({.subsystems = {R"({"Cellar": {}})"}});
    const Handle<Cellar> first = Cellar::Instance();
    const Handle<Cellar> second = SceneObject::Create("Second")->AddComponent<Cellar>();
    GameSystem::Instance()->RegisterSubsystem(*second);
    // Neither attempt takes the key away from the first holder; each costs a warning.
    GameSystem::Instance()->RegisterSubsystem(*second);
    // Destroying an object that does not hold the key must leave the registration of the holder
    // intact.
    DestroyImmediately(second);
    EXPECT_EQ(Cellar::Instance(), first);
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("Failed to register subsystem"), HasSubstr("already registered")));

    DestroyImmediately(first);
    // With its holder gone the key is empty, and the lookup returns nothing and logs an error.
    EXPECT_FALSE(Cellar::Instance());
    EXPECT_TRUE(TookError("unregistered GameSubsystem"));
}

} // namespace
} // namespace Quill::Testing
