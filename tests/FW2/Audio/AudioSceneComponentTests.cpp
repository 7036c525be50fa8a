/*
 * Loads small scenes of audio components, calls them or moves their objects, and checks what
 * arrives at the sound engine: events with their emitters, voices, parameters, states and
 * switches. The tests on AudioSceneTest share a small bank that Load brings in, and their log
 * starts only once the scene and the bank are there. The last test boots the game instead, because
 * it needs the emitter that the game's music uses. Where an effect comes with a frame, such as a
 * destruction or a touch between colliders, the test steps before it checks.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/SoundEngine.h"
#include "Engine/Input/Collider2D.h"
#include "FW2/Audio/SetWwiseSwitch.h"
#include "FW2/Audio/WwiseControlComponents.h"
#include "FW2/Audio/WwiseEventComponents.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Support/GameTest.h"
#include "Support/EngineTest.h"
#include "Support/Hand.h"
#include "Support/WaveFile.h"

namespace Quill::Testing {

namespace {

using FW2::PostWwiseEvent;
using FW2::SceneObjectPreserver;
using FW2::SetWwiseAudioForResourceAnimator;
using FW2::SetWWiseSwitchFootstep;
using FW2::SetWwiseSwitchForPatronState;
using FW2::ToggleWwiseState;
using FW2::WwiseRefillAudioLoop;
using testing::ElementsAre;
using Log = std::vector<std::string>;

/// A bank with a refill loop, and a note of each event that is posted, with its emitter.
class AudioSceneTest : public EngineTest {
protected:
    // The order matters. The files must be in the store before the bank is asked for, and the log
    // is subscribed last, so whatever the objects post while the scene loads is not in it. A test
    // that wants an object's first events creates it inactive and activates it after Load.
    void Load(const std::string& objects) {
        AddFile("hum.wav", MakeWaveFile(0.5f));
        // The parameter and the state given here are the starting values that a test reads back
        // before it sets any: 80 for "MusicVolume" and "On" for "Music".
        AddFile("Bank.json", R"({"$type": "SoundBank", "parameters": {"MusicVolume": 80},
            "states": ["Music/On"],
            "events": {"PlayRefill": {"play": "@hum.wav", "loop": true}, "StopRefill": {"stop": "PlayRefill"},
                       "PauseRefill": {"pause": "PlayRefill"}, "ResumeRefill": {"resume": "PlayRefill"},
                       "Blip": "@hum.wav", "Coins": "@hum.wav", "Count": "@hum.wav"}})");
        LoadScene(objects);
        Await(Sound().LoadBankAsync(Global<AssetStore>().Load<SoundBank>("Bank")));
        Sound().Posted().Subscribe(this, [this](const std::string& name, const Handle<SceneObject>& on) {
            log.push_back(name + " on " + (on ? on->Name() : "nothing"));
        });
    }

    static SoundEngine& Sound() { return Global<SoundEngine>(); }
    Log TakeLog() { return std::exchange(log, {}); }

    Log log;
};

TEST_F(AudioSceneTest, ARefillLoopPlaysThroughTheEngineWhileAnyRefillRunsAndPausesWithIt) {
    // Each callback of the loop names a child and its PostEvent method. The children's target ".."
    // makes Tap the emitter of all four events, so they are logged on Tap and not on the child
    // that posts them.
    Load(R"({"/Tap": {
      "WwiseRefillAudioLoop": {"onPlayRefill": "Play:PostEvent", "onStopRefill": "Stop:PostEvent",
                               "onPauseRefill": "Pause:PostEvent", "onResumeRefill": "Resume:PostEvent"},
      "/Play": {"PostWwiseEvent": {"event": "PlayRefill", "target": ".."}},
      "/Stop": {"PostWwiseEvent": {"event": "StopRefill", "target": ".."}},
      "/Pause": {"PostWwiseEvent": {"event": "PauseRefill", "target": ".."}},
      "/Resume": {"PostWwiseEvent": {"event": "ResumeRefill", "target": ".."}}}})");
    const Handle<WwiseRefillAudioLoop> loop = Find<WwiseRefillAudioLoop>("Tap");
    loop->ResumeRefill();
    loop->PauseRefill();
    EXPECT_TRUE(TakeLog().empty()) << "Nothing plays, so nothing pauses or resumes.";

    loop->StartRefill();
    // The second start only raises the count: there is still one voice, and it now takes two
    // EndRefill calls to stop it.
    loop->StartRefill();
    ASSERT_EQ(Sound().VoicesOf({"PlayRefill"}).size(), 1u);
    const Handle<Voice> hum = Sound().VoicesOf({"PlayRefill"})[0];
    loop->PauseRefill();
    loop->PauseRefill();
    EXPECT_TRUE(hum->IsPaused());
    loop->ResumeRefill();
    EXPECT_FALSE(hum->IsPaused());
    loop->EndRefill();
    // One second is twice the length of the half-second clip, so a voice that did not loop would
    // have ended by now.
    StepSeconds(1.0f);
    EXPECT_TRUE(hum) << "One refill still runs, and the loop goes on past its clip.";
    loop->EndRefill();
    EXPECT_FALSE(hum);
    // A third end for two starts. The count stays at 0 instead of falling to -1, and no second
    // stop event is posted.
    loop->EndRefill();
    EXPECT_EQ(loop->ActiveRefills(), 0);
    // Eight calls since the log was last taken give four events: the play event when the count
    // goes from 0 to 1, the stop event when it goes from 1 to 0, and one each for the pause and
    // the resume. The repeated calls post nothing.
    EXPECT_THAT(TakeLog(),
                ElementsAre("PlayRefill on Tap", "PauseRefill on Tap", "ResumeRefill on Tap", "StopRefill on Tap"));

    loop->StartRefill();
    // Ends the loop with no EndRefill to match the start before it.
    loop->ForceStop();
    EXPECT_TRUE(Sound().VoicesOf({"PlayRefill"}).empty());
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(AudioSceneTest, AnEventSetToPostAtEveryMomentPostsFiveTimesOverALife) {
    // Both objects start inactive, so none of their moments has passed before the log listens.
    // Quiet posts on Bell, so its single event is logged under Bell's name while Bell itself is
    // still inactive.
    Load(R"({"/Bell": {"active": false, "PostWwiseEvent": {"event": "Blip", "autoTrigger": "All"}},
             "/Quiet": {"active": false,
                        "PostWwiseEvent": {"event": "Blip", "autoTrigger": "Started", "target": "/Bell"}}})");
    const Handle<SceneObject> bell = Find("Bell");
    Find("Quiet")->SetActive(true);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("Blip on Bell")) << "On the first frame, posted on its target.";
    bell->SetActive(true);
    Step();
    bell->SetActive(false);
    Destroy(bell);
    Step();
    // These five are all Bell's own, since Quiet's event was taken from the log above. They come
    // from its activation and first frame, its deactivation and its destruction.
    EXPECT_THAT(TakeLog(), ElementsAre("Blip on Bell", "Blip on Bell", "Blip on Bell", "Blip on Bell", "Blip on Bell"));
}

TEST_F(AudioSceneTest, ParametersStatesAndSwitchesAreSetAndReadOnTheEngine) {
    Load(R"({
      "/Volume": {"SetWwiseIntRTPC": {"rtpc": "MusicVolume"}}, "/Fine": {"SetWwiseFloatRTPC": {"rtpc": "Pitch"}},
      "/Music": {"ToggleWwiseState": {"trueState": "Music/On", "falseState": "Music/Off"}},
      "/Patron": {"SetWwiseSwitchForPatronState": {"happy": "Mood/Happy", "bored": "Mood/Bored",
                                                   "angry": "Mood/Angry"}},
      "/Walker": {"position": [0, 0], "BoxCollider2D": {"size": [1, 1], "isTrigger": true},
                  "SetWWiseSwitchFootstep": {}},
      "/Wood": {"position": [0, 0], "BoxCollider2D": {"size": [4, 4]}, "SetWWiseSwitchFootstepTrigger": {"switch": "Floor/Wood"}},
      "/Stone": {"position": [10, 0], "BoxCollider2D": {"size": [4, 4]},
                 "SetWWiseSwitchFootstepTrigger": {"switch": "Floor/Stone"}}})");
    // Nothing has set the parameter yet, so 80 is the bank's value.
    EXPECT_EQ(Find<FW2::SetWwiseIntRTPC>("Volume")->GetValue(), 80);
    // The bank does not list "Pitch", yet it can be set and read back. The fraction in 55.9 shows
    // that this component does not round to whole numbers.
    Find<FW2::SetWwiseFloatRTPC>("Fine")->SetValue(55.9f);
    EXPECT_FLOAT_EQ(Find<FW2::SetWwiseFloatRTPC>("Fine")->GetValue(), 55.9f);
    Find<FW2::SetWwiseIntRTPC>("Volume")->SetValue(30);
    EXPECT_FLOAT_EQ(Sound().GetParameter({"MusicVolume"}), 30.0f);

    const Handle<ToggleWwiseState> music = Find<ToggleWwiseState>("Music");
    EXPECT_TRUE(music->GetValue());
    music->ToggleState(false);
    // "Music/Off" is split at the slash: "Music" is the group that is asked for and "Off" is its
    // value.
    EXPECT_EQ(Sound().GetState("Music"), "Off");
    EXPECT_FALSE(music->GetValue());

    const Handle<SetWwiseSwitchForPatronState> patron = Find<SetWwiseSwitchForPatronState>("Patron");
    patron->SetSwitchForPatronState(Constants::PatronMood::Bored);
    EXPECT_EQ(Sound().GetSwitch("Mood", Find("Patron")), "Bored");
    // A mood without a switch throws before the engine is touched, so the patron keeps "Bored", as
    // the next line checks.
    EXPECT_THROW(patron->SetSwitchForPatronState(static_cast<Constants::PatronMood>(7)), OutOfRangeError);
    EXPECT_EQ(Sound().GetSwitch("Mood", Find("Patron")), "Bored");

    // The first floor touched is kept, also on another.
    Step(2);
    EXPECT_EQ(Sound().GetSwitch("Floor", Find("Walker")), "Wood");
    // Wood spans x from -2 to 2 and Stone from 8 to 12. The jump from 0 to 10 therefore leaves the
    // first floor entirely and lands inside the second.
    Find("Walker")->GetTransform()->SetPosition({10, 0, 0});
    // Without these frames the new floor would not have been touched yet, and the checks below
    // would pass without proving anything.
    Step(2);
    EXPECT_EQ(Find<SetWWiseSwitchFootstep>("Walker")->Switch().value, "Wood");
    EXPECT_EQ(Sound().GetSwitch("Floor", Find("Walker")), "Wood");
}

TEST_F(AudioSceneTest, TheFlightOfEachResourceHasTheSoundsOfItsKey) {
    Load(R"({"/Flights": {"ResourceAnimator": {},
      "SetWwiseAudioForResourceAnimator": {"resourceAnimator": ".", "eventEntries": [
        {"key": "Coins", "burstAudioEvent": "Coins", "incrementAudioEvent": "Count"},
        {"key": "", "burstAudioEvent": "Blip"}, {"key": "hearts", "burstAudioEvent": "Blip"}]}}})");
    const Handle<FW2::ResourceAnimator> animator = Find<FW2::ResourceAnimator>("Flights");
    const Handle<SetWwiseAudioForResourceAnimator> sounds = Find<SetWwiseAudioForResourceAnimator>("Flights");
    sounds->OnBurstStart();
    EXPECT_TRUE(TakeLog().empty()) << "No resource yet.";
    // The test calls the animator's callback itself, so no flight has to run. The entry's key is
    // "Coins" and the resource is "coins", so upper and lower case are matched alike.
    animator->OnAssignResource("coins");
    sounds->OnBurstStart();
    sounds->OnIncrementStart();
    EXPECT_EQ(sounds->DebugKey(), "coins");
    animator->OnAssignResource("hearts");
    // The entry for "hearts" has only a burst event, so its increment posts nothing. "gems",
    // assigned next, has no entry and is silent too. Neither is an error.
    sounds->OnIncrementStart();
    animator->OnAssignResource("gems");
    sounds->OnBurstStart();
    EXPECT_THAT(TakeLog(), ElementsAre("Coins on Flights", "Count on Flights"));

    Find("Flights")->GetComponent<SetWwiseAudioForResourceAnimator>()->SetEnabled(false);
    // The callback tests as false once it has no listener, so this also shows that the sounds
    // component was the only one.
    EXPECT_FALSE(animator->OnAssignResource) << "Disabled, it no longer listens.";
}

TEST_F(AudioSceneTest, ASecondPreservedObjectTakesThePlaceOfTheFirst) {
    Load(R"({"/First": {"SceneObjectPreserver": {}}, "/Second": {"SceneObjectPreserver": {}}})");
    const Handle<SceneObject> first = Find("First");
    first->GetComponent<SceneObjectPreserver>()->Preserve();
    EXPECT_EQ(SceneObjectPreserver::PreservedObject(), first);
    Find<SceneObjectPreserver>("Second")->Preserve();
    // The first object is gone only after a frame, so its handle is checked after this step.
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(SceneObjectPreserver::PreservedObject(), Find("Second"));
    Destroy(Find("Second"));
    Step();
    // The preserved object is kept statically, outside any scene. Once that object is destroyed
    // the accessor gives an empty handle, not the first object again.
    EXPECT_FALSE(SceneObjectPreserver::PreservedObject());
}

/// The game's own music emitter, and buttons that click.
class AudioTargetTest : public GameTest {};

TEST_F(AudioTargetTest, AnEventForTheAudioEngineGoesToTheMusicsEmitterAndClicksPostOnTheirTarget) {
    BootGame();
    // Chime sets both `targetAudioEngine` and a target, and the flag wins: its event goes to
    // "Audio" and not to "Other". Own sets neither and posts on itself.
    LoadGameScene(GameScene::VenueGameplay, R"({
      "/Chime": {"PostWwiseEvent": {"event": "Blip", "targetAudioEngine": true, "target": "/Other"}},
      "/Own": {"PostWwiseEvent": {"event": "Blip"}},
      "/Other": {},
      "/Screen": {"Canvas": {}, "GraphicRaycaster": {},
        "/Play": {"anchor": "center", "size": [200, 100], "GraphicRaycastTarget": {}, "Button": {}, "UIButton": {}},
        "/Clicks": {"PostWwiseEventOnButtonClick": {"event": "Click", "buttons": ["../Play"], "target": "/Other"}}}})");
    Step();
    Log log;
    Global<SoundEngine>().Posted().Subscribe(this, [&log](const std::string& name, const Handle<SceneObject>& on) {
        log.push_back(name + " on " + on->Name());
    });
    Find<PostWwiseEvent>("Chime")->PostEvent();
    Find<PostWwiseEvent>("Own")->PostEvent();
    Hand(*this).Tap("Play");
    // With Clicks inactive the second tap on the same button adds nothing, so the log below holds
    // one click for two taps.
    Find("Clicks")->SetActive(false);
    Hand(*this).Tap("Play");
    EXPECT_THAT(log, ElementsAre("Blip on Audio", "Blip on Own", "Click on Other"));
}

} // namespace

} // namespace Quill::Testing
