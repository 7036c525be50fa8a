/*
 * Publishes burst events through the game session broadcaster and checks what the handler in the
 * loaded scene does: which claim event it raises, whether it binds the reward's icon, moves the
 * origin and turns the animator on. SetUp writes the assets before it loads the scene, Burst
 * builds and publishes one event, and ClaimLog gathers the notes that the scene's event strings
 * send. The icon arrives some frames after it is asked for, so the order of bursts and steps
 * matters.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/Animation/ResourceBurstHandler.h"
#include "Support/EngineTest.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

namespace Quill::FW2 {

/// Counts the claims that content hears of.
class ClaimLog final : public Component {
public:
    static void Describe(TypeBuilder<ClaimLog>& type) { type.Method<&ClaimLog::Note>("Note"); }

    // Each note ends in a space, so two gem claims would read "gem gem ".
    void Note(const std::string& text) { notes += text + " "; }

    std::string notes;
};

QUILL_REGISTER(ClaimLog, Component);

namespace {

/// A daily-login card that bursts a gem reward out of its day's box towards the gem counter.
class ResourceBurstHandlerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        AddFile("templates/Gem.json", "{}");
        AddFile("rewards/gem.json", R"({"$type": "GemConfigAsset", "key": "Gem", "fullName": "resource.gem",
            "skins": [{"key": "default", "assets": {"DailyRewardIcon": "@templates/Gem"}}]})");
        // This skin has no assets, so the reward is of the gem kind but has no DailyRewardIcon to
        // bind.
        AddFile("rewards/plain_gem.json",
                R"({"$type": "GemConfigAsset", "key": "plain", "skins": [{"key": "default"}]})");
        LoadScene(R"json({
            "/Log": {"ClaimLog": {}},
            "/Day": {"position": [2, -3]},
            "/Counter": {"position": [0, 5], "ResourceAnimatorTarget": {"targetGroupIds": ["gem"]}},
            "/Popup": {"ResourceBurstHandler": {"resourceAnimator": "Animator", "originTransform": "Origin",
                "onGemClaim": ["/Log:Note('gem')", ".:SpawnFliers"], "onCoinClaim": "/Log:Note('coin')"},
                "/Origin": {},
                "/Animator": {"active": false, "ResourceAnimator": {"resourceConfigs": [{"originTransform": "../Origin",
                    "useConstantTravelTime": true, "travelTime": 0.2, "spawnDuration": 0.2}]}}}})json");
        Step();
    }

    // The callback keeps the pointer until the fliers land, so the string must outlive the steps
    // that follow.
    void Burst(const std::string& rewardFile, int quantity, std::string* landed) {
        OnResourceBurst burst;
        burst.resourceQuantity = quantity;
        burst.rewardDefinition = ReadJson<Ref<LoginRewardDefinition>>(
            Json::MakeObject({{"GemRewardConfig", "@" + rewardFile}, {"quantity", quantity}}));
        burst.originTransform = Find<Transform>("Day");
        burst.callback = [landed](const Handle<SceneObject>&) { *landed += "landed "; };
        GameSessionEventBroadcaster::Publish(burst);
    }
};

TEST_F(ResourceBurstHandlerTest, AGemRewardBindsItsIconMovesTheOriginAndFliesItsQuantity) {
    std::string first;
    Burst("rewards/gem", 3, &first);
    const Handle<ResourceAnimator> animator = Find<ResourceAnimator>("Popup/Animator");
    EXPECT_TRUE(animator->GetObject()->IsActiveSelf());
    // The asset's key is "Gem"; asking with "GEM" here and "gem" below shows that case does not
    // matter.
    EXPECT_TRUE(animator->HasConfig("GEM"));
    EXPECT_EQ(Find<Transform>("Popup/Origin")->Position(), Vec3(2, -3, 0));
    EXPECT_EQ(Find<ClaimLog>("Log")->notes, "gem ");
    EXPECT_FALSE(animator->IsAnimating("gem")) << "the icon is still loading, so the first claim flies nothing";

    Step(2);
    std::string second;
    Burst("rewards/gem", 2, &second);
    Step(2);
    Find<ResourceBurstHandler>("Popup")->SpawnFliers();
    EXPECT_TRUE(animator->IsAnimating("gem"));
    // Sixty steps of 0.05 s make 3 s, ample for 0.2 s of spawning and 0.2 s of travel.
    Step(60, 0.05f);
    EXPECT_EQ(first, "landed ") << "both bursts' callbacks listen";
    EXPECT_EQ(second, "landed ");
}

TEST_F(ResourceBurstHandlerTest, ARewardWithoutADailyIconKeepsTheLastBinding) {
    std::string landed;
    Burst("rewards/plain_gem", 1, &landed);
    // The animator starts inactive in the scene, so its staying so shows that nothing was bound.
    EXPECT_FALSE(Find("Popup/Animator")->IsActiveSelf());
    EXPECT_EQ(Find<ClaimLog>("Log")->notes, "gem ") << "the claim is still raised by the reward's kind";
}

} // namespace

} // namespace Quill::FW2
