/*
 * Drives the advisory window through a successful login, a failed login and a later start on a
 * device already marked. The window's events write words into the SettingsNotes transcript, and
 * the tests read them back with Take, which also empties it, so an expectation sees just what was
 * raised since the previous Take. The mark is a key in the global Settings, which outlives the
 * window and decides whether the next Open still finds one.
 */
#include "Engine/Core/Global.h"
#include "Engine/IO/Settings.h"
#include "FW2/Core/Scenes/Popups/DataMigrationAdvisoryUIView.h"
#include "FW2/Core/Settings/SettingsNotes.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalUrlOpener.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::Testing {

namespace {

constexpr const char* AdvisoryScene = R"json({
  "/Notes": {"SettingsNotes": {}},
  "/Advisory": {"Canvas": {},
    "DataMigrationAdvisoryUIView": {"onAwake": "/Notes:Note('awake')", "onFreshInstalled": "/Notes:Note('fresh')",
                                    "onLearnMorePressed": "/Notes:Note('more')", "onClose": "/Notes:Note('close')"},
    "/Button": {"UIButton": {}}}})json";

class DataMigrationAdvisoryTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        SettingsNotes::Take();
    }

    // Gives null when the lookup throws, so a window that removed itself during the one step can
    // be asserted on like any other result.
    Handle<FW2::DataMigrationAdvisoryUIView> Open() {
        LoadGameScene(GameScene::Title, AdvisoryScene);
        Step();
        try {
            return Find<FW2::DataMigrationAdvisoryUIView>("Advisory");
        } catch (const std::exception&) {
            return nullptr;
        }
    }
};

TEST_F(DataMigrationAdvisoryTest, ASuccessfulLoginRemovesTheWindowAndLeavesTheDeviceUnmarked) {
    const Handle<FW2::DataMigrationAdvisoryUIView> window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(SettingsNotes::Take(), "awake");
    window->OnSuccessfulLogin();
    Step();
    EXPECT_FALSE(window);
    EXPECT_FALSE(Global<Settings>().HasKey(FW2::DataMigrationAdvisoryUIView::FreshInstalledKey));
}

TEST_F(DataMigrationAdvisoryTest, AFailedLoginMarksTheDeviceAndPresentsTheWindowWhichLaterStartsRemoveAtOnce) {
    const Handle<FW2::DataMigrationAdvisoryUIView> window = Open();
    SettingsNotes::Take();
    window->OnFailLogin();
    EXPECT_EQ(SettingsNotes::Take(), "fresh");
    EXPECT_TRUE(Global<Settings>().HasKey(FW2::DataMigrationAdvisoryUIView::FreshInstalledKey));

    const Ref<FW2::UIButtonClickEvent> click = New<FW2::UIButtonClickEvent>(Find<FW2::UIButton>("Advisory/Button"));
    click->SetResolvers({window});
    window->OnLearnMorePressed(click);
    EXPECT_EQ(SettingsNotes::Take(), "more");
    ASSERT_TRUE(StepUntil([&] { return click->IsResolved(); }, 5));
    window->OnLearnMorePressed(click);
    EXPECT_EQ(SettingsNotes::Take(), "more") << "a resolved click is not resolved again, but the event is raised";

    window->OnDiscordClicked();
    window->OnWebsiteClicked();
    const auto& opened = FindPort<IUrlOpener>().Cast<Platform::LocalUrlOpener>()->OpenedUrls();
    // Checked first because the next line counts back from the end: with two links opened, index 0
    // is the chat link, opened before the website.
    ASSERT_GE(opened.size(), 2u);
    EXPECT_EQ(opened[opened.size() - 2], "https://fizzwick.example/social/chat");

    window->OnClose();
    EXPECT_EQ(SettingsNotes::Take(), "close");
    window->Destroy();
    Step();
    EXPECT_FALSE(window);
    // The key that OnFailLogin stored is still set, so the reloaded scene loses its window within
    // Open's step, and the empty transcript below shows that not even onAwake was raised.
    EXPECT_FALSE(Open()) << "the marked device never sees it again";
    EXPECT_EQ(SettingsNotes::Take(), "");
}

} // namespace

} // namespace Quill::Testing
