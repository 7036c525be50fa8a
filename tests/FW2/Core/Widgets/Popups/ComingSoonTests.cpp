/*
 * Checks the coming-soon popup, from its source to the pages its buttons open, and the links of
 * the beta feedback controller. The scene holds one working source, one whose template lacks the
 * popup's controller, and a beta controller with one filled and one empty link. Nothing leaves the
 * test: the URL opener in use keeps a list, which the tests compare with its size before their own
 * taps.
 */
#include "FW2/Core/Widgets/Popups/ComingSoonPopup.h"
#include "FW2/Core/Widgets/WidgetTest.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalUrlOpener.h"
#include "Support/Hand.h"

namespace Quill::Testing {

namespace {

class ComingSoonTest : public WithGame<WidgetTest> {
protected:
    void SetUp() override {
        BootGame();
        AddFile("templates/Plain.json", R"({"anchor": "fill"})");
        LoadGameScene(GameScene::VenueHub, R"json({"/Canvas": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {},
          "/Soon": {"ComingSoonPopupSource": {"comingSoonPopup": "@templates/widgets/ComingSoonPopup", "parent": "/Canvas"}},
          "/Broken": {"ComingSoonPopupSource": {"comingSoonPopup": "@templates/Plain"}},
          "/Beta": {"BetaFeedbackController": {"discordLink": "https://fizzwick.example/beta/chat",
                                               "feedbackLink": ""}}}})json");
        Step();
    }

    // The cast needs the local opener to be the one installed for the port. The list may already
    // hold entries, so tests index from the size they noted first.
    static const std::vector<std::string>& Opened() {
        return FindPort<IUrlOpener>().Cast<Platform::LocalUrlOpener>()->OpenedUrls();
    }
    Handle<ComingSoonPopupSource> Source() const { return Find<ComingSoonPopupSource>("Soon"); }
    // The path is built from the name of the live instance, so the popup must be up before this is
    // called.
    void Tap(const std::string& button) {
        Hand(*this).Tap("Canvas/" + Source()->Instance()->GetObject()->Name() + "/Panel/" + button);
    }
};

TEST_F(ComingSoonTest, OnlyOnePopupIsOpenAndItsButtonsOpenTheConfiguredPages) {
    // The second request comes with no step between, before the first popup is waited for. The
    // count of controllers under the canvas then shows that one popup came of the two calls.
    Source()->Popup();
    Source()->Popup();
    ASSERT_TRUE(StepUntil([this] { return static_cast<bool>(Source()->Instance()); }));
    Step(5);
    EXPECT_EQ(Find("Canvas")->GetComponentsInChildren<ComingSoonController>().size(), 1u);

    const size_t before = Opened().size();
    Tap("Discord");
    Tap("Website");
    ASSERT_EQ(Opened().size(), before + 2);
    EXPECT_EQ(Opened()[before], "https://fizzwick.example/social/chat");
    EXPECT_EQ(Opened()[before + 1], "https://fizzwick.example/");

    Tap("Rate");
    Step();
    EXPECT_FALSE(Source()->Instance()) << "a rating closes the popup";
}

TEST_F(ComingSoonTest, ATemplateWithoutTheControllerLeavesNothingOnScreen) {
    const Handle<ComingSoonPopupSource> broken = Find<ComingSoonPopupSource>("Broken");
    broken->Popup();
    // Ten steps leave time for a popup to turn up late. The source names no parent, so its own
    // object is searched for leftovers too.
    Step(10);
    EXPECT_FALSE(broken->Instance());
    EXPECT_TRUE(broken->GetObject()->Children().empty());
}

TEST_F(ComingSoonTest, ABetaLinkOpensEvenWhenItsClickWaitsForNobody) {
    const Handle<BetaFeedbackController> beta = Find<BetaFeedbackController>("Beta");
    const size_t before = Opened().size();
    // These calls pass null where a click would pass its own argument, and the links must be
    // opened all the same.
    beta->OpenDiscord(nullptr);
    beta->OpenFeedback(nullptr);
    ASSERT_EQ(Opened().size(), before + 2);
    EXPECT_EQ(Opened()[before], "https://fizzwick.example/beta/chat");
    EXPECT_EQ(Opened()[before + 1], "") << "an empty link goes to the opener unchanged";
}

} // namespace

} // namespace Quill::Testing
