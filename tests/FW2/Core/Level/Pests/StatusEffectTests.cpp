/*
 * Checks the icons that stand over a patron while perks act on it. A perk signal goes out on the
 * broadcaster, the controller answers by spawning an icon in the patron's row, and the icon shows
 * or hides as the patron's phase meets its settings. The icon template reports its showing and
 * hiding to a probe, so the tests read notes in place of watching animations. No animation runs to
 * its end here, so a test calls OnDeactivateEnd itself to have an icon removed.
 */
#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronPerkBehaviour.h"
#include "FW2/Core/Level/Pests/PestProbe.h"
#include "FW2/Core/Level/Pests/StatusEffects.h"
#include "FW2/Core/Level/Queues/VisitorQueueBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/Timers/ProgressTimerBehaviour.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PatronPhase = Constants::PatronPhase;

/// A patron with an icon row over it, and three perks whose icon notes when it shows and hides.
class StatusEffectTest : public GameTest {
protected:
    void SetUp() override {
        // The dot in the callbacks names the icon's own object, where the probe sits, so a spawned
        // icon keeps its notes to itself.
        AddFile("templates/PerkIcon.json", R"json({"PestProbe": {}, "StatusEffectIcon": {
          "onActivate": ".:Note('shown')", "onDeactivate": ".:Note('hiding')",
          "onDeactivateCompleted": ".:Note('hidden unseen')"}})json");
        // The perks differ in key alone and share one icon template, so a difference in behaviour
        // comes from the settings they are broadcast with.
        for (const char* perk : {"sweet", "sour", "bitter"}) {
            AddFile(std::string("config/test/") + perk + ".json",
                    std::string(R"({"$type": "PatronPerkConfigAsset", "key": ")") + perk +
                        R"(", "skins": [{"key": "default", "isDefault": true,
                           "assets": {"GameplayVFX": "@templates/PerkIcon"}}]})");
        }
        BootGame();
        LoadGameScene(GameScene::VenueGameplay, R"({
          "/Blinker": {"StatusEffectIcon": {"blinkPlayer": "."}, "FeedbackPlayer": {}},
          "/Timed": {"StatusEffectSettingsBehaviour": {"settings": {"timer": "/Timer"}}},
          "/Patron": {"PatronBehaviour": {}, "StatusEffectController": {"rootTransform": "Row"}, "/Row": {}},
          "/Sweet": {"PatronPerkBehaviour": {"identifier": "@config/test/sweet"}},
          "/Sour": {"PatronPerkBehaviour": {"identifier": "@config/test/sour"}},
          "/Bitter": {"PatronPerkBehaviour": {"identifier": "@config/test/bitter"}},
          "/Timer": {"ProgressTimerBehaviour": {"timer": {"duration": 10}}},
          "/Queue": {"VisitorQueueBehaviour": {}, "PatronPerkQueueListener": {}}})");
        Step();
        patron = Find<PatronBehaviour>("Patron");
        controller = Find<StatusEffectController>("Patron");
    }

    static Ref<StatusEffectSettings> Settings(const std::string& json) {
        return ReadJson<Ref<StatusEffectSettings>>(Json::Parse(json));
    }

    void Broadcast(const std::string& perk, bool enabled, const Ref<StatusEffectSettings>& settings) {
        VFXStatusEventData signal;
        signal.statusBehaviourSource = Find<PatronPerkBehaviour>(perk);
        signal.effectSettings = settings;
        signal.enabled = enabled;
        GameSessionEventBroadcaster::Publish(signal);
        // The icon's template may still be loading when Publish returns; two frames are enough for
        // the icon to appear.
        Step(2);
    }

    // The patron takes the new phase first, because the controller is handed the patron and not
    // the phase.
    void Phase(PatronPhase phase) {
        patron->SetPhase(phase);
        controller->OnPhaseChanged(patron);
    }

    std::vector<float> Row() const {
        std::vector<float> row;
        for (const Handle<StatusEffectIcon>& icon : controller->StatusIcons()) {
            row.push_back(icon->GetTransform()->LocalPosition().x);
        }
        return row;
    }

    Handle<PatronBehaviour> patron;
    Handle<StatusEffectController> controller;
    /// What the icons noted, in row order.
    std::vector<std::string> TakeNotes() {
        // Reading empties the probes, so a test sees what was noted since the last call. A
        // destroyed icon takes its unread notes with it.
        std::vector<std::string> notes;
        for (const Handle<SceneObject>& icon : Find<SceneObject>("Patron/Row")->Children()) {
            for (const std::string& note : icon->GetComponent<PestProbe>()->TakeNotes()) {
                notes.push_back(note);
            }
        }
        return notes;
    }
};

TEST_F(StatusEffectTest, AnIconShowsAndHidesWithThePatronsPhases) {
    Phase(PatronPhase::Entering);
    Broadcast("Sweet", true, Settings(R"({"iconEnable": ["Waiting"], "iconDisable": "Fulfilled"})"));
    const Handle<StatusEffectIcon> icon = controller->IconOf(Find<PatronPerkBehaviour>("Sweet"));
    ASSERT_TRUE(icon);
    // The icon exists as soon as the perk acts but stays hidden, as Entering is not among its
    // enabling phases.
    EXPECT_FALSE(icon->IsEnabled());
    Phase(PatronPhase::Waiting);
    Phase(PatronPhase::Fulfilled);
    EXPECT_THAT(TakeNotes(), ElementsAre("shown", "hiding"));
    // A second enable changes nothing while it is there.
    Broadcast("Sweet", true, nullptr);
    EXPECT_EQ(controller->StatusIcons().size(), 1u);

    // The icon leaves the controller's list at once, while its object lasts until a frame has
    // passed.
    icon->OnDeactivateEnd();
    EXPECT_TRUE(controller->StatusIcons().empty());
    EXPECT_FALSE(controller->IconOf(Find<PatronPerkBehaviour>("Sweet")));
    Step();
    EXPECT_FALSE(icon);
    // Without an icon, a disable does nothing.
    Broadcast("Sweet", false, nullptr);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(StatusEffectTest, ShownIconsSitInACentredRow) {
    const Ref<StatusEffectSettings> shownWhileWaiting = Settings(R"({"iconEnable": ["Waiting"]})");
    Phase(PatronPhase::Waiting);
    for (const char* perk : {"Sweet", "Sour", "Bitter"}) {
        Broadcast(perk, true, shownWhileWaiting);
    }
    // Neighbours stand 0.5 apart and the row is centred on 0. Icon i of n, counted from 0, sits at
    // (i - (n - 1) / 2) * 0.5, so the first of three is at -0.5.
    EXPECT_EQ(Row(), (std::vector<float>{-0.5f, 0.0f, 0.5f}));
    // Throws away the notes of the three icons showing, so that the next check starts from
    // nothing.
    TakeNotes();
    const Handle<StatusEffectIcon> sour = controller->IconOf(Find<PatronPerkBehaviour>("Sour"));
    sour->DisableIcon();
    sour->OnDeactivateEnd();
    // The two that remain close up without a frame passing, again 0.5 apart around 0.
    EXPECT_EQ(Row(), (std::vector<float>{-0.25f, 0.25f}));

    // One that shows and exits at once, in a phase that also hides it.
    Broadcast("Sour", true, Settings(R"({"iconEnable": ["Waiting"], "iconDisable": "Waiting"})"));
    EXPECT_THAT(TakeNotes(), ElementsAre("shown", "hiding"));
    // Each hides once.
    controller->ForceDisableAllIcons();
    // Sour is already hiding and adds no second note, so these two come from Sweet and Bitter.
    EXPECT_THAT(TakeNotes(), ElementsAre("hiding", "hiding"));
}

TEST_F(StatusEffectTest, APerkAskedForTwiceWhileItLoadsGetsOneIcon) {
    Phase(PatronPhase::Waiting);
    const Ref<StatusEffectSettings> settings = Settings(R"({"iconEnable": ["Waiting"]})");
    // Neither call is awaited, so the second arrives before the first has a finished icon that
    // could be found in the list.
    controller->SpawnStatusIcon(Find<PatronPerkBehaviour>("Sweet"), settings);
    controller->SpawnStatusIcon(Find<PatronPerkBehaviour>("Sweet"), settings);
    Step(3);
    EXPECT_EQ(controller->StatusIcons().size(), 1u);
    // Counting the objects in the row as well catches a second icon that was spawned but not
    // listed.
    EXPECT_EQ(Find<SceneObject>("Patron/Row")->Children().size(), 1u);
}

TEST_F(StatusEffectTest, AnIconBlinksFasterAsItsTimerRunsOut) {
    const Handle<ProgressTimerBehaviour> timer = Find<ProgressTimerBehaviour>("Timer");
    const Handle<StatusEffectIcon> icon = Find<StatusEffectIcon>("Blinker");
    icon->SetSettings(Find<StatusEffectSettingsBehaviour>("Timed")->Settings());
    const Handle<FeedbackPlayer> blink = icon->GetComponent<FeedbackPlayer>();
    // Pairs of elapsed time and expected multiplier, on a timer of 10 s. The values fit a straight
    // line from 1 at 6 s left to 0.25 at 1 s left, held at 0.25 below that: 3.5 s left gives 0.25
    // + 0.75 * 2.5 / 5 = 0.625.
    const std::vector<std::pair<float, float>> cases = {{2.0f, 1.0f}, {4.0f, 1.0f}, {6.5f, 0.625f}, {9.5f, 0.25f}};
    timer->SetElapsedTime(2.0f);
    icon->OnTimerTick(timer);
    EXPECT_FALSE(icon->IsBlinking()) << "8 seconds left.";
    for (const auto& [elapsed, multiplier] : cases) {
        timer->SetElapsedTime(elapsed);
        icon->OnTimerTick(timer);
        // The first case, with 8 s left, comes before the blinking starts, so its multiplier is
        // not compared.
        if (elapsed >= 4.0f) {
            EXPECT_TRUE(icon->IsBlinking()) << elapsed;
            EXPECT_FLOAT_EQ(blink->DurationMultiplier(), multiplier) << elapsed;
        }
    }
    timer->SetElapsedTime(1.0f);
    icon->OnTimerTick(timer);
    EXPECT_FALSE(icon->IsBlinking()) << "Given more time, it stops.";
}

TEST_F(StatusEffectTest, APatronWhoJoinsTheQueueGetsTheIconsOfThePerksThatAct) {
    const Ref<StatusEffectSettings> settings = Settings(R"({"iconEnable": ["Queued"]})");
    Broadcast("Sweet", true, settings);
    Broadcast("Sour", true, settings);
    Broadcast("Bitter", true, Settings(R"({"evaluatePhaseOnActivate": true})"));
    // The loop walks a copy, because OnDeactivateEnd takes the icon out of the controller's own
    // list.
    for (const Handle<StatusEffectIcon>& icon : std::vector(controller->StatusIcons())) {
        icon->DisableIcon();
        icon->OnDeactivateEnd();
    }
    ASSERT_TRUE(controller->StatusIcons().empty());

    const Handle<PatronPerkQueueListener> listener = Find<PatronPerkQueueListener>("Queue");
    // The listener has kept the perks from the earlier broadcasts, so a patron who joins now gets
    // icons without a new signal. Sweet and Sour list Queued as an enabling phase and Bitter does
    // not, hence two icons and not three.
    listener->SpawnStatusEffectIcon({.queue = Find<VisitorQueueBehaviour>("Queue"), .visitor = patron});
    Step(3);
    EXPECT_EQ(controller->StatusIcons().size(), 2u);
    for (const Handle<StatusEffectIcon>& icon : std::vector(controller->StatusIcons())) {
        icon->DisableIcon();
        icon->OnDeactivateEnd();
    }
    // Clearing makes the listener forget the perks, so the same patron joining again gets nothing.
    listener->Clear();
    listener->SpawnStatusEffectIcon({.queue = Find<VisitorQueueBehaviour>("Queue"), .visitor = patron});
    Step(3);
    EXPECT_TRUE(controller->StatusIcons().empty());
}

} // namespace

} // namespace Quill::Testing
