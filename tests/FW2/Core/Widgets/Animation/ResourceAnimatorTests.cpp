/*
 * Follows flights of pooled icons from spawn to arrival, and what cuts, drops or holds them. The
 * fixture's listeners write one letter for each event into a log: s for a spawn, F for the first
 * arrival, r for each arrival and L for the last, so a whole flight of five reads "sssssFrrrrrL".
 * Time moves in fixed frames, and the outcome is read from that log, from the animator's active
 * children and from whether the id is still animating. Ids are written in mixed case throughout,
 * as they are compared without regard to it.
 */
#include "FW2/Core/Widgets/Animation/IndexBasedIconHandler.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimationEventRelay.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "Support/AllocationCount.h"
#include "Support/EngineTest.h"

#include <fmt/format.h>

namespace Quill::FW2 {

namespace {

/// An animator with a coin flight from (0, 0) to a counter at (4, 0), in frames of a tenth of a second.
class ResourceAnimatorTest : public Testing::EngineTest {
protected:
    static constexpr float Frame = 0.1f;

    // The extra text goes in after the last property, so it has to begin with a comma. Without a
    // target the config names none and none is registered. The second config has an empty id and
    // is the free one that AssignResource can fill. Braces are doubled because the scene passes
    // through fmt.
    void Open(const std::string& extra = "", bool withTarget = true) {
        AddFile("templates/FlyingCoin.json", R"({"tag": "coin"})");
        LoadScene(fmt::format(R"({{
            "/Origin": {{"position": [0, 0, 0]}},
            "/Counter": {{"position": [4, 0, 0]}},
            "/Animator": {{"ResourceAnimator": {{"resourceConfigs": [
                {{"animatorId": "Coin", "resourceIconAsset": "@templates/FlyingCoin", "originTransform": "/Origin",
                  {} "poolSize": 6, "toAnimateCount": 5, "spawnDuration": 0.3, "useConstantTravelTime": true,
                  "travelTime": 0.4 {}}},
                {{"animatorId": ""}}
            ]}}}}
        }})",
                              withTarget ? R"("targetTransform": "/Counter",)" : "", extra));
        // Icons load over the following frames, so a flight is asked for only after these.
        Step(2, Frame);
        _animator = Find<ResourceAnimator>("Animator");
        if (withTarget) {
            // Counters put themselves forward; a config's own target serves only `SpawnAllResources`.
            ResourceAnimator::RegisterTarget("coin", Find<Transform>("Counter"));
        }
        _animator->AddOnResourceSpawnListener("coin", _animator, [this](auto) { _log += "s"; });
        _animator->AddOnFirstResourceReachTargetListener("COIN", _animator, [this](auto) { _log += "F"; });
        _animator->AddOnResourceReachTargetListener("coin", _animator, [this](auto) { _log += "r"; });
        _animator->AddOnLastResourceReachTargetListener("coin", _animator, [this](auto) { _log += "L"; });
        _animator->AddOnStartAnimateValue("coin", _animator, [this](float seconds) { _durations.push_back(seconds); });
    }

    // Rounds to whole frames, so that a quotient just under a whole number doesn't lose one: 2
    // seconds are 20 frames.
    void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / Frame)), Frame); }

    // Pooled copies are children of the animator, and idle ones are inactive, so the active
    // children are those in flight.
    std::vector<Handle<SceneObject>> FlyingCopies() const {
        std::vector<Handle<SceneObject>> copies;
        for (const Handle<SceneObject>& child : _animator->GetObject()->Children()) {
            if (child->IsActiveSelf()) {
                copies.push_back(child);
            }
        }
        return copies;
    }

    Handle<ResourceAnimator> _animator;
    std::string _log;
    std::vector<float> _durations;
};

TEST_F(ResourceAnimatorTest, AFlightBurstsOutFliesToTheCounterAndAnnouncesItsArrivals) {
    Open();
    EXPECT_TRUE(_animator->HasConfig("COIN"));
    // Spawning and travel together: 0.3 + 0.4.
    EXPECT_FLOAT_EQ(_animator->GetTotalAnimateValueDuration("Coin"), 0.7f);
    // The pool is filled to its size of 6 in advance, though a flight uses 5.
    EXPECT_EQ(_animator->GetObject()->ChildCount(), 6);

    _animator->SpawnResource("Coin");
    EXPECT_TRUE(_animator->IsAnimating("coin"));
    ASSERT_EQ(_durations.size(), 1u);
    EXPECT_FLOAT_EQ(_durations[0], 0.7f);
    // A call during a flight is dropped and not queued: the log below holds a single round, and
    // the id is free afterwards.
    _animator->SpawnResource("coin");
    EXPECT_EQ(_durations.size(), 1u) << "a second flight waits for the first to land";

    Run(0.3f);
    EXPECT_FALSE(FlyingCopies().empty());
    for (const Handle<SceneObject>& copy : FlyingCopies()) {
        EXPECT_LT(copy->GetTransform()->Position().x, 4.0f);
    }
    Run(2.0f);
    EXPECT_EQ(_log, "sssssFrrrrrL");
    EXPECT_FALSE(_animator->IsAnimating("coin"));
    EXPECT_TRUE(FlyingCopies().empty());

    _animator->SpawnResource("coin");
    Run(2.0f);
    EXPECT_EQ(_log, "sssssFrrrrrLsssssFrrrrrL");
}

TEST_F(ResourceAnimatorTest, CountsAreCappedByThePoolAndLoweringOneEndsTheFlightSooner) {
    Open();
    // More than the pool holds, so the flight takes 6 icons.
    _animator->SetAmountToAnimate("COIN", 25);
    _animator->SpawnResource("coin");
    Run(0.1f);
    // The release count was fixed at the start, but the end is judged by the current amount: six
    // icons spawn, and the last arrival is announced with the third.
    _animator->SetAmountToAnimate("coin", 3);
    Run(2.0f);
    ASSERT_NE(_log.find('L'), std::string::npos) << _log;
    EXPECT_EQ(std::count(_log.begin(), _log.begin() + static_cast<long>(_log.find('L')), 'r'), 3) << _log;
    EXPECT_EQ(std::count(_log.begin(), _log.end(), 's'), 6) << "the flight releases the count it started with";
}

TEST_F(ResourceAnimatorTest, AFlightWithoutIconsOrCutByDeactivationLeavesTheIdFree) {
    Open();
    // With no icons there is no last arrival to end the flight, so the id must become free without
    // one.
    _animator->SetAmountToAnimate("coin", 0);
    _animator->SpawnResource("coin");
    Run(1.0f);
    EXPECT_FALSE(_animator->IsAnimating("coin"));
    EXPECT_EQ(_log, "");

    _animator->SetAmountToAnimate("coin", 2);
    _animator->SpawnResource("coin");
    Run(0.3f);
    // Deactivation ends the flight under way, and the id is free at once, without a frame. The cut
    // flight's letters stay in the log, which is why only its end is compared.
    _animator->SetActive(false);
    _animator->SetActive(true);
    EXPECT_FALSE(_animator->IsAnimating("coin"));
    _animator->SpawnResource("coin");
    Run(2.0f);
    EXPECT_TRUE(_log.ends_with("ssFrrL")) << _log;
}

TEST_F(ResourceAnimatorTest, FlightsSharingAPoolThatRunsDryStillEnd) {
    Open();
    // Two flights of 6 each draw on one pool of 6, so some icons can't be had. Both must still
    // finish, and the id must accept another flight afterwards.
    _animator->SetAmountToAnimate("coin", 6);
    _animator->SpawnAllResources();
    _animator->SpawnResource("coin");
    Run(3.0f);
    EXPECT_FALSE(_animator->IsAnimating("coin"));
    const size_t before = _log.size();
    _animator->SpawnResource("coin");
    Run(3.0f);
    EXPECT_GT(_log.size(), before);
    EXPECT_TRUE(_log.ends_with("L"));
}

TEST_F(ResourceAnimatorTest, FlightsAfterTheFirstTakeNoMemory) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer owns the allocator";
#endif
#endif
    Open();
    // The fixture's own log and list grow with each flight. With room reserved, the count below
    // sees only what the animator allocates.
    _log.reserve(1024);
    _durations.reserve(64);
    // As the coins of every order served fly to the counter, and a level that ends cuts a flight short.
    const auto fly = [&] {
        _animator->SpawnResource("coin");
        Run(1.5f);
    };
    const auto cut = [&] {
        _animator->SpawnResource("coin");
        Run(0.3f);
        _animator->SetActive(false);
        _animator->SetActive(true);
    };
    // A whole flight, a cut one and another whole one warm up the containers before counting
    // starts.
    fly();
    cut();
    fly();
    // The game's worker prepares its cryptography meanwhile.
    const size_t before = Testing::ThisThreadsAllocationCount();
    for (int flight = 0; flight < 20; ++flight) {
        // Flights 4, 9, 14 and 19 are preceded by a cut one, which has to return its copies to the
        // pool without allocating either.
        if (flight % 5 == 4) {
            cut();
        }
        fly();
    }
    EXPECT_EQ(Testing::ThisThreadsAllocationCount() - before, 0U)
        << "the copies go round the idle queue in the room it has";
    EXPECT_TRUE(_log.ends_with("sssssFrrrrrL")) << _log;
    // Two flights from the warm-up and 20 from the loop; a cut flight announces no last arrival.
    EXPECT_EQ(std::count(_log.begin(), _log.end(), 'L'), 22);
}

TEST_F(ResourceAnimatorTest, ATargetThatTurnsUpBeforeTheNextFrameStillReceivesTheFlight) {
    Open("", false);
    const Handle<Transform> counter = Find<Transform>("Counter");
    _animator->SpawnResource("coin");
    // Without a target the flight doesn't start, but it is tried again on the next frame, by which
    // time the counter has registered.
    EXPECT_FALSE(_animator->IsAnimating("coin"));
    ResourceAnimator::RegisterTarget("Coin", counter);
    Run(2.0f);
    EXPECT_EQ(_log, "sssssFrrrrrL");

    _log.clear();
    ResourceAnimator::DeregisterTarget("coin");
    _animator->ResetAnimator();
    _animator->SetActive(false);
    _animator->SetActive(true);
    _animator->SpawnResource("coin");
    EXPECT_EQ(_log, "") << "the config keeps the target it was given";
}

TEST_F(ResourceAnimatorTest, ATargetThatIsStillMissingAFrameLaterDropsTheFlight) {
    Open("", false);
    _animator->SpawnResource("coin");
    // The one frame of grace passes before the counter registers, so the flight is given up and
    // the late target doesn't bring it back.
    Step(1, Frame);
    ResourceAnimator::RegisterTarget("coin", Find<Transform>("Counter"));
    Run(2.0f);
    EXPECT_EQ(_log, "");
    EXPECT_FALSE(_animator->IsAnimating("coin"));
}

TEST_F(ResourceAnimatorTest, PauseHoldsEveryIconAndResetHidesThemWithoutALastArrival) {
    Open();
    _animator->SpawnResource("coin");
    // Past the first 0.3 seconds, so the pause falls after the burst has begun to turn into
    // travel.
    Run(0.4f);
    _animator->Pause();
    std::vector<Vec3> held;
    for (const Handle<SceneObject>& copy : FlyingCopies()) {
        held.push_back(copy->GetTransform()->Position());
    }
    Run(1.0f);
    std::vector<Vec3> still;
    for (const Handle<SceneObject>& copy : FlyingCopies()) {
        still.push_back(copy->GetTransform()->Position());
    }
    // Positions are compared exactly, and in the same child order: a paused icon may not move at
    // all, nor may one appear or vanish.
    EXPECT_EQ(held, still);
    _animator->Resume();
    Step(1, Frame);
    _animator->ResetAnimator();
    EXPECT_TRUE(FlyingCopies().empty());
    EXPECT_FALSE(_animator->IsAnimating("coin"));
    Run(2.0f);
    EXPECT_EQ(_log.find('L'), std::string::npos);
}

TEST_F(ResourceAnimatorTest, AReversedFlightBurstsAroundTheCounterWithinItsAngle) {
    // Reversing swaps the ends, so the burst is around the counter at (4, 0). The limits below
    // describe a quarter circle of radius 2 to its upper right, with a small tolerance for
    // rounding.
    Open(R"(, "reverseAnimation": true, "useSpawnAngleLimit": true, "radius": 2)");
    _animator->SetAmountToAnimate("coin", 6);
    _animator->SpawnResource("coin");
    // Still bursting out: on the way from the counter to a point of the sector.
    Run(0.3f);
    ASSERT_FALSE(FlyingCopies().empty());
    for (const Handle<SceneObject>& copy : FlyingCopies()) {
        const Vec3 position = copy->GetTransform()->Position();
        EXPECT_GE(position.x, 4.0f - 0.0001f);
        EXPECT_GE(position.y, -0.0001f);
        EXPECT_LE(glm::distance(Vec2(position), Vec2(4.0f, 0.0f)), 2.0001f);
    }
    Run(2.0f);
    EXPECT_TRUE(_log.ends_with("L"));
}

TEST_F(ResourceAnimatorTest, UnifiedFlightsReachTheRelayOfTheLatestListener) {
    Open(R"(, "useUnifiedAnimation": true)");
    std::string relayed;
    ResourceAnimationEventRelay::AddCallback("coin", _animator, [&](auto) { relayed += "old"; }, nullptr, nullptr);
    // The same id and animator again, in different case: this replaces the earlier callback, so
    // "old" never shows up in the result.
    ResourceAnimationEventRelay::AddCallback(
        "COIN", _animator, [&](auto) { relayed += "r"; }, [&](auto) { relayed += "F"; }, [&](auto) { relayed += "L"; });
    _animator->SetAmountToAnimate("coin", 2);
    _animator->SpawnResource("coin");
    Run(2.0f);
    EXPECT_EQ(relayed, "FrrL");
    // The flags follow the order of the callbacks: arrival, first, last. Only the arrival callback
    // goes, so of the two invocations below just the last one adds a letter.
    ResourceAnimationEventRelay::RemoveCallback("coin", _animator, true, false, false);
    ResourceAnimationEventRelay::InvokeReach("coin", nullptr);
    ResourceAnimationEventRelay::InvokeLast("coin", nullptr);
    EXPECT_EQ(relayed, "FrrLL");
}

TEST_F(ResourceAnimatorTest, AssignResourceFillsAFreeConfigAndTellsTheSoundAdapter) {
    Open();
    std::string assigned;
    _animator->OnAssignResource = [&](const std::string& id) { assigned = id; };
    _animator->AssignResource("Gem", AssetReference("templates/FlyingCoin"));
    // The hook receives the id in lower case, whatever the caller wrote.
    EXPECT_EQ(assigned, "gem");
    EXPECT_TRUE(_animator->HasConfig("GEM"));
    EXPECT_FLOAT_EQ(_animator->GetTotalAnimateValueDuration("gem"), 0.0f) << "not loaded yet";
    Step(2, Frame);
    EXPECT_GT(_animator->GetTotalAnimateValueDuration("gem"), 0.0f);
    // The coin pool's 6 copies and 10 more for the newly filled config.
    EXPECT_EQ(_animator->GetObject()->ChildCount(), 16);

    // The only blank config went to the gem, so this assignment finds no place.
    _animator->AssignResource("mana", AssetReference("templates/FlyingCoin"));
    EXPECT_FALSE(_animator->HasConfig("mana")) << "no config is free";
}

TEST_F(ResourceAnimatorTest, IconsArePickedByKeyAndIndex) {
    for (const char* name : {"Spring", "Summer", "Autumn", "Plain"}) {
        AddFile(fmt::format("templates/{}.json", name), "{}");
    }
    LoadScene(R"({"/Icons": {"IndexBasedIconHandler": {
        "iconsList": [{"key": "coin", "iconAssets": ["@templates/Spring", "@templates/Summer", "@templates/Autumn"]}],
        "defaultIcon": "@templates/Plain"}}})");
    const Handle<IndexBasedIconHandler> icons = Find<IndexBasedIconHandler>("Icons");
    struct Case {
        const char* key;
        int index;
        const char* icon;
    };
    // The list has three icons, so indices 0 to 2 are in range. Index 3, index -1 and an unknown
    // key each give the default icon.
    for (const Case& test :
         {Case{"Coin", 1, "templates/Summer"}, Case{"coin", 0, "templates/Spring"}, Case{"coin", 3, "templates/Plain"},
          Case{"coin", -1, "templates/Plain"}, Case{"gem", 0, "templates/Plain"}}) {
        EXPECT_EQ(icons->GetIcon(test.key, test.index).Id(), test.icon) << test.key << " " << test.index;
    }
}

} // namespace

} // namespace Quill::FW2
