/*
 * Drives two widgets through scenes written as JSON. The card loads icons under a root, passes
 * text to its label and plays feedback when shown, and it also has to work with none of those
 * wired. The tab controller switches roots on and off by index, and its tests follow the current
 * index together with the active state of the roots.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/Tabs/TabController.h"
#include "FW2/Core/Widgets/WidgetTest.h"
#include "FW2/Core/Widgets/Windows/CardItemContainerView.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::Testing {

using namespace FW2;

TEST_F(WidgetTest, ACardStacksItsIconsAndFillsItsLabel) {
    // The position is not zero, so the check below proves that a stacked icon is moved to its
    // root's origin.
    AddFile("templates/TestCoinIcon.json", R"({"position": [5, 6, 7]})");
    LoadScene(R"({"/Card": {"CardItemContainerView": {"iconRoot": "Icons", "text": "Label", "showPlayer": "Pop",
          "onLocalizedStringChanged": "Label:LocalizedText.SetStringReference"},
        "/Icons": {}, "/Label": {"Text": {}, "LocalizedText": {}},
        "/Pop": {"FeedbackPlayer": {"effects": [{"$type": "PauseEffect", "duration": 1}]}}},
      "/Bare": {"active": false, "CardItemContainerView": {}}, "/Screen": {"UIView": {}}})");
    const Handle<CardItemContainerView> card = Find<CardItemContainerView>("Card");
    card->AssignSuperview(Find<UIView>("Screen"));
    EXPECT_EQ(card->Superview(), Find<UIView>("Screen"));
    EXPECT_TRUE(card->Subviews().empty());

    card->LoadIconAsset(AssetReference("templates/TestCoinIcon"));
    card->LoadIconAsset(AssetReference("templates/TestCoinIcon"));
    // An empty reference adds no icon: three calls leave two children.
    card->LoadIconAsset(AssetReference());
    ASSERT_TRUE(StepUntil([&] { return Find("Icons")->ChildCount() == 2; }));
    for (const Handle<SceneObject>& icon : Find("Icons")->Children()) {
        EXPECT_EQ(icon->GetTransform()->LocalPosition(), Vec3(0.0f));
    }

    card->SetText("x25");
    EXPECT_EQ(Find<Text>("Label")->GetText(), "x25");
    card->Show();
    EXPECT_TRUE(Find<FeedbackPlayer>("Pop")->IsPlaying());

    // This card has no label, icon root or player, so SetText has nowhere to write, while Hide and
    // Show still switch the object itself.
    const Handle<CardItemContainerView> bare = Find<CardItemContainerView>("Bare");
    bare->SetText("ignored");
    bare->Hide();
    EXPECT_FALSE(Find("Bare")->IsActiveSelf());
    bare->Show();
    EXPECT_TRUE(Find("Bare")->IsActiveSelf());
}

class TabControllerTest : public WidgetTest {
protected:
    // The null root keeps its index, so "System" is tab 2. "Owned" names no default tab and is
    // expected to open on "A", its first.
    void SetUp() override {
        LoadScene(R"({"/Tabs": {"TabController": {"tabRoots": ["Game", null, "System"], "defaultTab": 2},
            "/Game": {"EnableNoter": {}}, "/System": {"active": false}},
          "/Owned": {"TabController": {"ownedByRootScene": true, "tabRoots": ["A"]}, "/A": {"active": false}}})");
    }

    bool IsShown(const std::string& name) const { return Find(name)->IsActiveSelf(); }
};

TEST_F(TabControllerTest, ShowsItsDefaultTabAndHidesOnlyWhatItShowed) {
    // Until the first frame no tab is current, which reads as -1.
    EXPECT_EQ(Find<TabController>("Tabs")->CurrentTab(), -1);
    Step();
    const Handle<TabController> tabs = Find<TabController>("Tabs");
    // The first switch hides nothing: a root left active stays until it has been switched to and away from.
    EXPECT_EQ(tabs->CurrentTab(), 2);
    EXPECT_TRUE(IsShown("Game"));
    EXPECT_TRUE(IsShown("System"));

    tabs->SwitchTab(0, false);
    EXPECT_FALSE(IsShown("System"));
    // Tab 1 has no root: switching to it hides "Game", shows nothing and still becomes the current
    // tab.
    tabs->SwitchTab(1, false);
    EXPECT_EQ(tabs->CurrentTab(), 1);
    EXPECT_FALSE(IsShown("Game"));

    // The owner shows its default tab when it is ready.
    EXPECT_FALSE(IsShown("A"));
    Find<TabController>("Owned")->Show();
    EXPECT_TRUE(IsShown("A"));
}

TEST_F(TabControllerTest, AForcedSwitchShowsTheCurrentTabAnew) {
    Step();
    const Handle<TabController> tabs = Find<TabController>("Tabs");
    tabs->SwitchTab(0, false);
    // Drops the notes made so far, so that the next two checks see only their own switch.
    TakeCalls();
    tabs->SwitchTab(0, false);
    EXPECT_EQ(TakeCalls(), Calls{});
    tabs->SwitchTab(0, true);
    // "Game" was already active, so a note of its enabling means that the forced switch turned it
    // off first.
    EXPECT_EQ(TakeCalls(), Calls{"Game enabled"});
    EXPECT_TRUE(IsShown("Game"));
}

} // namespace Quill::Testing
