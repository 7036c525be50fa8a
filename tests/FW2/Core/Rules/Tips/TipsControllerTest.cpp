/*
 * Checks which tip the loading screen shows and how candidates are filtered. SetUp loads the
 * TransitionLoader scene and finds the controller on its Tip object; a test may then start loading
 * the hub with its own tips as options before it calls RandomizeTip. Offered tips replace the
 * game's own entirely, even when none of them is available.
 */
#include "Engine/Core/Random.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/Rules/Tips/GameTipsController.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::FW2 {
namespace {

/// Options of a loading scene that offer the tips they are given.
class OfferedTips final : public IGameTipsProvider {
public:
    explicit OfferedTips(std::vector<Ref<TipDefinition>> tips) : _tips(std::move(tips)) {}
    std::vector<Ref<TipDefinition>> GetValidGameTips() const override { return _tips; }

private:
    std::vector<Ref<TipDefinition>> _tips;
};

class TipsControllerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        // The tip is shown on the loading screen.
        AddGameScene(GameScene::TransitionLoader, R"({"/Tip": {"Text": {}, "LocalizedText": {},
            "GameTipsController": {"tipSources": ["Nowhere", "VenueHub"], "localizeStringEvent": "."}}})");
        const Handle<GameSceneInstance> loader =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::TransitionLoader, GameSceneLoadMode::Additive)
                ->Owner();
        // The controller is looked up only once the scene is initialized. If that never happens,
        // the assertion leaves SetUp before the lookup.
        ASSERT_TRUE(StepUntil([&] { return loader->IsInitialized(); }));
        _controller = Find<GameTipsController>("Tip");
    }

    // Wraps the given object as the config of a tip definition, so callers write the config alone.
    static Ref<TipDefinition> Tip(const std::string& json) {
        return ReadJson<Ref<TipDefinition>>(Json::Parse(R"({"config": )" + json + "}"));
    }

    // Returns without stepping the game, so the load is still under way when the test picks a tip.
    // The tips travel in the scene's options.
    void StartLoadingTheHub(std::vector<Ref<TipDefinition>> tips) {
        AddGameScene(GameScene::VenueHub);
        GameSceneManager::Instance()->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive,
                                                    {{"options", AnyValue(New<OfferedTips>(std::move(tips)))}});
    }

    // The key of the text, not its translation, so no table entry is needed for the tips.
    std::string Shown() const { return Find<LocalizedText>("Tip")->StringReference().Key(); }

    // Carries a requirement that is not met in these tests, which makes the tip unavailable.
    static constexpr const char* Locked = R"({"key": "locked", "tipLocalizedString": "tip.locked",
        "availabilityRequirements": [{"SealedRequirementConfig": {}}]})";

    Handle<GameTipsController> _controller;
};

TEST_F(TipsControllerTest, WithNoSceneLoadingTheGamesOwnTipsAreShown) {
    _controller->RandomizeTip();
    EXPECT_EQ(Shown(), "tip.first_order") << "the only one of the game's tips for a player who has not won a level";
    // The first tip source names no scene. It is reported as an error and the tips are still
    // found.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("GameScene not found for key: Nowhere")));
}

TEST_F(TipsControllerTest, ALoadingScenesTipsAreTheOnlyCandidates) {
    StartLoadingTheHub({Tip(R"({"key": "shown", "tipLocalizedString": "tip.shown"})"), Tip(Locked)});
    // Repeated because the pick is random: a single try could miss the locked tip by luck.
    for (int pick = 0; pick < 4; ++pick) {
        _controller->RandomizeTip();
        EXPECT_EQ(Shown(), "tip.shown") << "The one available tip is always the one shown.";
    }
    TakeErrors();
}

TEST_F(TipsControllerTest, OfferedTipsThatAreAllUnavailableShowNothingRatherThanTheGamesOwn) {
    StartLoadingTheHub({Tip(Locked)});
    _controller->RandomizeTip();
    // No fallback to tip.first_order, which is what shows when no scene is loading.
    EXPECT_EQ(Shown(), "");
    TakeErrors();
}

TEST_F(TipsControllerTest, PickingDropsTheUnavailableTipsFromTheList) {
    std::vector<Ref<TipDefinition>> tips{Tip(Locked), New<TipDefinition>(),
                                         Tip(R"({"key": "free", "tipLocalizedString": "tip.free"})")};
    // The list is passed by reference and filtered in place: the locked tip and the definition
    // without a config go, so 1 of 3 is left.
    const std::optional<LocalizedString> tip = _controller->GetRandomTipString(tips);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->Key(), "tip.free");
    EXPECT_EQ(tips.size(), 1U);

    tips.clear();
    // An empty list gives no string at all, not an empty one.
    EXPECT_FALSE(_controller->GetRandomTipString(tips));
}

} // namespace
} // namespace Quill::FW2
