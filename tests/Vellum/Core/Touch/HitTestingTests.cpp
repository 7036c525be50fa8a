/*
 * Checks which touchable a finger reaches when objects overlap, are filtered out, lie behind user
 * interface or stand for others through a forwarder. Most scene tests go through TappedAt, which
 * taps a point and returns the names of the items whose tap was completed, so an empty string
 * means that nothing was reached. The ordering of hits is also tested directly on plain values,
 * including distances that are not a number.
 */
#include "Engine/Graphics/Screen.h"
#include "Vellum/Core/Touch/HitTesting/HitComparers.h"
#include "Vellum/Core/Touch/Tap/TapResponder.h"
#include "Vellum/Core/Touch/TouchTest.h"
#include "Vellum/Core/Touch/TouchableForwarder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Quill::Testing {

namespace {

class HitTestingTest : public TouchTest {
protected:
    /// The names of the items that a tap there reaches.
    std::string TappedAt(const Hand::Target& target) {
        _finger.Tap(target);
        std::string names;
        // Counting completed taps alone leaves out starts and cancels. Names are joined without a
        // separator, so a touch that reached two items would read "AB".
        for (const std::string& event : Heard()) {
            if (event.ends_with(" tap end")) {
                names += event.substr(0, event.find(' '));
            }
        }
        return names;
    }
};

TEST_F(HitTestingTest, TheNearestObjectWithinTheDepthRangeWins) {
    Open(Processor("TapProcessor", "", R"("minDepth": -5, "verbose": true,)"));
    MoveObject("A", {0, 0, 0});
    MoveObject("B", {0.4f, 0, 0});
    EXPECT_EQ(TappedAt(At(0.1f, 0)), "A");
    EXPECT_EQ(TappedAt(At(0.3f, 0)), "B");
    EXPECT_THAT(Infos(), testing::Contains(testing::StartsWith("Distance to X: ")));
    // Depth outranks distance: at x 0.3, A is 0.3 away and B 0.1, yet A at z -5 wins, and -5
    // itself is still within the range. At z 5 A is outside it.
    MoveObject("A", {0, 0, -5});
    EXPECT_EQ(TappedAt(At(0.3f, 0)), "A");
    MoveObject("A", {0, 0, 5});
    EXPECT_EQ(TappedAt(At(-0.3f, 0)), "");
}

TEST_F(HitTestingTest, UntaggedAndDisabledTouchablesArePassedOver) {
    Open(Processor("TapProcessor", "", R"("colliderTag": "Item",)"));
    // B overlaps A's centre from 0.2 to the right, so it takes the tap whenever A is passed over.
    MoveObject("B", {-0.8f, -3, 0});
    Find("B")->SetTag("Item");
    EXPECT_EQ(TappedAt("A"), "B");
    Find("A")->SetTag("Item");
    EXPECT_EQ(TappedAt("A"), "A");
    Find<TouchableBehaviour>("A")->SetEnabled(false);
    EXPECT_EQ(TappedAt("A"), "B");
}

TEST_F(HitTestingTest, WithoutACameraNothingIsUnderTheFinger) {
    Open(Processor("TapProcessor"));
    // The point is worked out while the camera exists, so the second tap can aim without one.
    const Vec2 onA = Hand::Target("A").ScreenPoint();
    EXPECT_EQ(TappedAt(onA), "A");
    Destroy(Find("Camera"));
    Step();
    EXPECT_EQ(TappedAt(onA), "") << "and the touch is no error";
}

TEST_F(HitTestingTest, BesideTheFrameOfAWideScreenTheFloorTakesNoTouch) {
    // A 1080 by 1920 frame fitted to a height of 1080 is 607.5 pixels wide (1080 x 1080 / 1920),
    // which leaves bands on both sides of the 1920 pixel screen.
    Screen::SetFrameShape(Vec2(1080, 1920));
    Screen::SetSize(1920, 1080);
    Open(Processor("TapProcessor"));
    EXPECT_EQ(TappedAt("A"), "A");
    // Where the camera would show it if it were not kept to the frame.
    MoveObject("B", {4, -3, 0});
    EXPECT_EQ(TappedAt("B"), "");
    MoveObject("B", {2.5f, -3, 0});
    EXPECT_EQ(TappedAt("B"), "B") << "inside the frame";
}

TEST_F(HitTestingTest, AFourthColliderIsNeverSeen) {
    // Three colliders without a touchable lie at A's place and use up the hits that are looked at.
    // Disabling one makes room for A's.
    Open(Processor("TapProcessor"),
         R"("/Clutter": {"position": [-1, -3], "BoxCollider2D": {}, "BoxCollider2D#2": {}, "BoxCollider2D#3": {}},)");
    EXPECT_EQ(TappedAt("A"), "");
    Find<Collider2D>("Clutter")->SetEnabled(false);
    EXPECT_EQ(TappedAt("A"), "A");
}

TEST_F(HitTestingTest, ListedUserInterfaceBlocksTheFloor) {
    // The Hud panel covers the left half of the screen and blocks A. The Decoration fills the
    // whole screen but is not listed, so B can still be tapped.
    Open(Processor("TapProcessor", "", R"("ignoredGraphicRaycasters": ["/Hud"],)"), R"(
        "/Hud": {"Canvas": {}, "GraphicRaycaster": {}, "/Panel": {"anchor": [0, 0, 0.5, 1], "Image": {}}},
        "/Decoration": {"Canvas": {}, "GraphicRaycaster": {}, "/Panel": {"anchor": "fill", "Image": {}}},)");
    EXPECT_EQ(TappedAt("A"), "");
    EXPECT_EQ(TappedAt("B"), "B");
}

TEST_F(HitTestingTest, ARayTakesTheNearestColliderAndOneThatItStartsInsideLast) {
    AddFile("Block.json", R"({"template": "@Item", "Collider3D": {}, "TouchableBehaviour": {"colliders": ["."]}})");
    // The blocks are declared in a different order from the one in which they are hit, so scene
    // order cannot produce the result. Switching off each winner uncovers the next.
    Open(R"({"$type": "TapProcessor", "raycaster": {"$type": "TouchableRaycaster"}})", R"(
        "/Around": {"template": "@Block", "position": [0, 0, -10]},
        "/Far": {"template": "@Block", "position": [0, 0, 9]},
        "/Near": {"template": "@Block", "position": [0, 0, 2]},)");
    const std::vector<std::string> names{"Near", "Far", "Around"};
    for (const std::string& name : names) {
        Watch(name);
    }
    for (const std::string& name : names) {
        EXPECT_EQ(TappedAt(At(0, 0)), name);
        Find(name)->SetActive(false);
    }
}

TEST_F(HitTestingTest, AColliderStaysWithTheFirstTouchableThatClaimsIt) {
    // Loaded inactive, Thief comes second to A's collider. Its claim fails with an error, and
    // switching it off again must not undo A's claim.
    Open(Processor("TapProcessor"), R"("/Thief": {"active": false, "TouchableBehaviour": {"colliders2D": ["/A"]}},)");
    Find("Thief")->SetActive(true);
    EXPECT_TRUE(TookError("already stands for"));
    Find("Thief")->SetActive(false);
    EXPECT_EQ(TappedAt("A"), "A");
    EXPECT_THROW(TouchableBehaviour::Get(Find<Collider2D>("Left")), KeyNotFoundError);
}

TEST_F(HitTestingTest, AForwarderPassesATouchToItsFirstFreeTarget) {
    Open(
        Processor("TapProcessor", R"("tapTiming": "OnEnd",)"),
        R"("/Station": {"BoxCollider2D": {}, "TouchableForwarder": {"colliders2D": ["."], "targets": ["/A", "/B"]}},)");
    const Handle<TouchableForwarder> station = Find<TouchableForwarder>("Station");
    EXPECT_EQ(TappedAt("Station"), "A");
    _otherFinger.Press("A");
    EXPECT_EQ(TappedAt("Station"), "B");

    // A is held by the other finger and B no longer accepts taps, so the press finds no target.
    ResponderOf<TapResponder>("B")->SetEnabled(false);
    _finger.Press("Station");
    EXPECT_FALSE(station->IsTouched());
    _finger.Release();

    station->AddTarget(station);
    station->RemoveTarget(Find<TouchableBehaviour>("B"));
    // The forwarder is now its own target. The note copies the wording of a watched item's event,
    // which lets TappedAt read it.
    Note(station->TouchEndedAsObservable(), "Station tap end");
    EXPECT_EQ(TappedAt("Station"), "Station");

    _otherFinger.Release();
    _finger.Press("Station");
    Heard();
    station->SetEnabled(false);
    EXPECT_THAT(Heard(), ElementsAre("A canceled"));
}

TEST_F(HitTestingTest, AForwarderAsksItsSelectorAndLetsGoOfATargetThatMovedOn) {
    struct LastSelector final : TouchableForwarder::TouchableSelectorBase {
        // Prefers the last target offered and relies on the selection not being empty.
        Handle<ITouchable> Select(const std::vector<Handle<ITouchable>>& selection) override {
            return selection.back();
        }
    };
    Open(
        Processor("TapProcessor", R"("tapTiming": "OnEnd",)"),
        R"("/Station": {"BoxCollider2D": {}, "TouchableForwarder": {"colliders2D": ["."], "targets": ["/A", "/B"]}},)");
    const Handle<TouchableForwarder> station = Find<TouchableForwarder>("Station");
    station->SetTouchableSelector(New<LastSelector>());
    _finger.Press("Station");
    EXPECT_THAT(Heard(), ElementsAre("B tap start"));
    // B's touch is ended directly, not through the station, and another finger then takes B. The
    // station must not count that new touch as its own.
    Find<TouchableBehaviour>("B")->TouchCanceled();
    _otherFinger.Press("B");
    EXPECT_FALSE(station->IsTouched());
}

TEST(HitSortTest, TiesKeepTheirOrderAndANaNNeitherStopsNorLosesAHit) {
    using Keyed = std::pair<float, char>;
    struct ByKey {
        int Compare(const Keyed& first, const Keyed& second) const {
            return first.first < second.first ? -1 : (second.first < first.first ? 1 : 0);
        }
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto sorted = [](std::vector<Keyed> hits) {
        SortHits(std::span(hits), ByKey{});
        std::string letters;
        for (const Keyed& hit : hits) {
            letters += hit.second;
        }
        return letters;
    };
    EXPECT_EQ(sorted({{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}}), "ebdac");
    // NaN compares as equal to any key here, so its place is not settled. The letters are
    // therefore sorted before the check, which proves just that the five hits that went in came
    // out again.
    std::string withNaN = sorted({{nan, 'n'}, {2, 'a'}, {1, 'b'}, {nan, 'm'}, {0, 'c'}});
    std::ranges::sort(withNaN);
    EXPECT_EQ(withNaN, "abcmn");

    // A ray whose distance came out as NaN is ranked with those that start inside their collider.
    std::vector<RayHit> rays{{nullptr, 2}, {nullptr, nan}, {nullptr, 0}, {nullptr, 1}};
    SortHits(std::span(rays), RaycastHitDistanceComparer{});
    EXPECT_EQ(rays[0].distance, 1);
    EXPECT_EQ(rays[1].distance, 2);
    EXPECT_TRUE(std::isnan(rays[2].distance));
    EXPECT_EQ(rays[3].distance, 0);
}

} // namespace

} // namespace Quill::Testing
