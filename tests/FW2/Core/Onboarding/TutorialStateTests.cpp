/*
 * Checks the state that tells which tutorial is active, the locks that follow it, and the toggler
 * that copies a flag into the device's state. The active state is a single instance shared by all
 * screens; starting and ending a tutorial on it notifies both the locks in the scene and the
 * fixture's own subscriptions. A lock also reads the completed tutorials from the player's save.
 * All answers are noted on one probe, so the tests check their order as well as their content.
 */
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Onboarding/TutorialLockState.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ResponderProbe;

// Sets one lock that looks at every occasion beside one that looks only when told to, both waiting
// for the same tutorial.
class TutorialStateTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::VenueHub, R"json({
            "/Probe": {"ResponderProbe": {}},
            "/Second": {"TutorialActiveState": {}},
            "/Market": {"TutorialLockState": {
                "requiredTutorialKey": "T001", "onUnlockedEvent": "/Probe:Note('unlocked')",
                "onStartedEvent": "/Probe:Note('in progress')", "onLockedEvent": "/Probe:Note('locked')"
            }},
            "/Quiet": {"TutorialLockState": {
                "requiredTutorialKey": "T001", "dontCheckStateOnStart": true, "dontCheckStateOnObserve": true,
                "onUnlockedEvent": "/Probe:Note('quiet unlocked')", "onLockedEvent": "/Probe:Note('quiet locked')"
            }},
            "/State": {"ApplicationGameStateTutorialStateToggler": {}}
        })json");
        _probe = Find<ResponderProbe>("Probe");
        // The boot scene holds the one that every screen asks.
        _tutorials = TutorialActiveState::Instance();
        // These subscriptions are made after the scene has loaded, so the locks hear of a start
        // first. That is why the expected notes put a lock's answer before "started".
        _tutorials->OnTutorialStartedAsObservable().Subscribe(this, [this] { _probe->Note("started"); });
        _tutorials->OnTutorialEndedAsObservable().Subscribe(
            this, [this](const std::string& key) { _probe->Note("ended " + key); });
    }

    Handle<ResponderProbe> _probe;
    Handle<TutorialActiveState> _tutorials;
};

TEST_F(TutorialStateTest, OneTutorialRunsAtATimeAndItsEndNamesIt) {
    // The instance is still the boot scene's after a scene with another one has loaded.
    EXPECT_EQ(_tutorials->GetObject()->Name(), "Tutorials");
    EXPECT_ANY_THROW(Find("Second")) << "A second one removes its object.";
    // This note comes from Market, which checks itself as the scene starts. Quiet is told not to,
    // and has noted nothing.
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("locked"));
    // T002 starts, T001 is refused while it runs, the first end closes T002, and the second finds
    // nothing to end. One start and one end are heard from the four calls.
    _tutorials->ToggleTutorialState(true, "T002");
    _tutorials->ToggleTutorialState(true, "T001");
    _tutorials->ToggleTutorialState(false, "");
    _tutorials->ToggleTutorialState(false, "");
    // The key is filled beforehand to show that it is emptied even when the answer is false.
    std::string key = "stale";
    EXPECT_FALSE(_tutorials->TryGetActiveTutorialState(key));
    EXPECT_EQ(key, "");
    // The market's lock looks again at each start, and another tutorial leaves it locked.
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("locked", "started", "ended T002"))
        << "The second start keeps the first one's key, and an end while idle says nothing.";
}

TEST_F(TutorialStateTest, ALockFollowsItsTutorialFromStartToCompletion) {
    // Drops the "locked" that Market noted as the scene started.
    _probe->TakeNotes();
    _tutorials->ToggleTutorialState(true, "T001");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("in progress", "started"));

    const Ref<IPlayerOnboardingData> onboarding = Save()->Onboarding();
    onboarding->SetDirty(false);
    // T001 has not been toggled off, so it is both running and complete here. Completion wins, and
    // the lock goes to unlocked without waiting for the end.
    onboarding->TryCompleteTutorial("T001");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("unlocked"));

    // Quiet heard neither the start nor the completion, as its notes above are missing. CheckState
    // now finds T001 in the save and unlocks; ForceUnlock raises the event again although the lock
    // is already open.
    Find<TutorialLockState>("Quiet")->CheckState();
    Find<TutorialLockState>("Quiet")->ForceUnlock();
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("quiet unlocked", "quiet unlocked"));
}

TEST_F(TutorialStateTest, TheTogglerCopiesTheFlagIntoTheDevicesState) {
    const Ref<ApplicationGameStateData> state = ApplicationManager::Instance()->GameStateData();
    // Both values are passed in turn, since a single check could agree with whatever the flag held
    // before.
    Find<ApplicationGameStateTutorialStateToggler>("State")->Toggle(true);
    EXPECT_TRUE(state->ActiveTutorial());
    Find<ApplicationGameStateTutorialStateToggler>("State")->Toggle(false);
    EXPECT_FALSE(state->ActiveTutorial());
}

} // namespace

} // namespace Quill::FW2
