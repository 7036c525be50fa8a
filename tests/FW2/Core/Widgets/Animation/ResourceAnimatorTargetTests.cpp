/*
 * Checks how scene objects offer themselves as targets for an animator's flights and pass on the
 * arrivals. Two counters at x -5 and 5 claim the same group, so the landing position tells which
 * one was chosen, and a log component collects what the counters' events say.
 */
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimatorTarget.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

/// Writes down what content tells it.
class ArrivalLog final : public Component {
public:
    // Registers the method under the name that the scene's event strings call, as in
    // "/Log:Note('left')".
    static void Describe(TypeBuilder<ArrivalLog>& type) { type.Method<&ArrivalLog::Note>("Note"); }

    void Note(const std::string& text) { notes += text + " "; }

    std::string notes;
};

QUILL_REGISTER(ArrivalLog, Component);

namespace {

/// Two counters that both take gems, and a smooth gem flight of two icons from the middle.
class ResourceAnimatorTargetTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        AddFile("templates/Gem.json", "{}");
        // The ids differ in case on purpose: GEM and gem are one group. Left listens only for the
        // last arrival, Right for each one, and the blank second config is there for a resource
        // assigned later.
        LoadScene(R"json({
            "/Log": {"ArrivalLog": {}},
            "/Left": {"position": [-5, 0], "ResourceAnimatorTarget": {"targetGroupIds": ["Gem"],
                "targetEventGroups": [{"targetGroupId": "GEM", "onLastResourceReached": "/Log:Note('left')"}]}},
            "/Right": {"position": [5, 0], "ResourceAnimatorTarget": {"targetGroupIds": ["gem"],
                "targetEventGroups": [{"targetGroupId": "gem", "onResourceReached": "/Log:Note('right')"},
                                      {"targetGroupId": "coin", "onResourceReached": "/Log:Note('coin')"}]}},
            "/Animator": {"ResourceAnimator": {"resourceConfigs": [{"animatorId": "gem",
                "resourceIconAsset": "@templates/Gem", "toAnimateCount": 2, "useUnifiedAnimation": true,
                "useConstantTravelTime": true, "travelTime": 0.2, "spawnDuration": 0.2}, {}]}}
        })json");
        Step(2);
        animator = Find<ResourceAnimator>("Animator");
        // The position is read from the copy as it lands.
        animator->AddOnLastResourceReachTargetListener("gem", animator, [this](const Handle<SceneObject>& copy) {
            landedAt = copy->GetTransform()->Position().x;
        });
    }

    void Fly() {
        animator->SpawnResource("gem");
        // Three seconds in steps of 0.05, ample for a flight with 0.2 seconds each of spawning and
        // travel.
        Step(60, 0.05f);
    }

    Handle<ResourceAnimator> animator;
    float landedAt = 0.0f;
};

TEST_F(ResourceAnimatorTargetTest, FlightsEndAtTheTargetThatCameLastAndOnlyItHearsTheArrivals) {
    Fly();
    EXPECT_FLOAT_EQ(landedAt, 5.0f);
    // Two icons give two notes on the right. The left counter later notes only the last arrival,
    // hence a single "left ".
    EXPECT_EQ(Find<ArrivalLog>("Log")->notes, "right right ");

    // Switching the left one off and on makes it the latest; the right one's coin group never hears anything.
    Find("Left")->SetActive(false);
    Find("Left")->SetActive(true);
    Find<ArrivalLog>("Log")->notes.clear();
    Fly();
    EXPECT_FLOAT_EQ(landedAt, -5.0f);
    EXPECT_EQ(Find<ArrivalLog>("Log")->notes, "left ");
}

TEST_F(ResourceAnimatorTargetTest, AnAddedIdTakesItsFlightsAtOnce) {
    // The new id fills the blank config, and the two steps let its icon load.
    animator->AssignResource("star", AssetReference("templates/Gem"));
    Step(2);
    Find<ResourceAnimatorTarget>("Right")->AddGroupID("Star");
    animator->SpawnResource("star");
    // No frame passes between adding the group and this check, so the target must be known as soon
    // as AddGroupID returns.
    EXPECT_TRUE(animator->IsAnimating("star"));
}

} // namespace

} // namespace Quill::FW2
