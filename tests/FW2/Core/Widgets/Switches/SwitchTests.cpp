/*
 * Checks widgets that remove or hide their object depending on the build, the connection or the
 * date, and the formatter of the version label. The switch cases load objects carrying one switch
 * apiece under a common parent, let a frame pass and compare the names of the children that are
 * left. Build facts come from the global BuildInfo and SystemInfo, so a test that changes them
 * does so before loading its scene.
 */
#include "Engine/Core/BuildInfo.h"
#include "Engine/Core/SystemInfo.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/Labels/ApplicationVersionFormatter.h"
#include "FW2/Core/Widgets/Switches/BuildSwitches.h"
#include "FW2/Core/Widgets/Switches/DestroyOnDateTime.h"
#include "FW2/Core/Widgets/WidgetTest.h"

namespace Quill::Testing {

using namespace FW2;

class SwitchTest : public WidgetTest {
protected:
    // Loads the scene, steps one frame so the switches can act, and returns the remaining
    // children's names in child order. The scene must have a root named Switches.
    std::vector<std::string> Survivors(const std::string& json) {
        LoadScene(json);
        Step();
        std::vector<std::string> names;
        for (const Handle<SceneObject>& object : Find("Switches")->Children()) {
            names.push_back(object->Name());
        }
        return names;
    }
};

TEST_F(SwitchTest, TheAndroidReleaseKeepsWhatItOffers) {
    const std::string scene = R"({"/Switches": {
        "/Arcade": {"DestroyIfAppleArcade": {}}, "/Android": {"DestroyIfNotAndroid": {}},
        "/Apple": {"DestroyIfNotApple": {}}, "/OnlyArcade": {"DestroyIfNotAppleArcade": {}},
        "/GooglePlay": {"DestroyIfNotGooglePlay": {}}, "/Ads": {"DestroyIfNotUsingAds": {}},
        "/Purchasing": {"DestroyIfNotUsingPurchasing": {}}, "/Migration": {"DontDestroyOnAllowedMigration": {}},
        "/Debug": {"DontDestroyOnDevelopment": {}}}})";
    EXPECT_EQ(Survivors(scene),
              (std::vector<std::string>{"Arcade", "Android", "GooglePlay", "Ads", "Purchasing", "Migration"}));

    // The first scene's root goes before the second load, so that looking up Switches cannot find
    // the old one.
    DestroyImmediately(Find("Switches"));
    // This replaces the whole BuildInfo, and fields not named here fall back to their defaults.
    // The switch names and their order in the scene stay the same, so the survivors change with
    // the build alone.
    Global<BuildInfo>() = {.platform = BuildPlatform::Apple,
                           .store = BuildStore::AppleArcade,
                           .usesAds = false,
                           .usesPurchasing = false,
                           .allowsMigration = false,
                           .isDevelopment = true};
    EXPECT_EQ(Survivors(scene), (std::vector<std::string>{"Apple", "OnlyArcade", "Debug"}));
}

TEST_F(SwitchTest, WithoutAConnectionCheckBothConnectionSwitchesHide) {
    // The two switches are opposites, yet with no connection check each one turns its object off.
    // The objects are deactivated and not destroyed, which is why they can still be found.
    LoadScene(R"({"/Online": {"DisableIfOffline": {}}, "/Offline": {"DisableIfOnline": {}}})");
    EXPECT_FALSE(Find("Online")->IsActiveSelf());
    EXPECT_FALSE(Find("Offline")->IsActiveSelf());
}

TEST_F(SwitchTest, ADatedObjectGoesOnceItsMomentHasPassed) {
    // The test clock starts at noon on 1 May 2024.
    const std::string scene = R"({"/Switches": {
        "/Later": {"DestroyOnDateTime": {"due": "05/01/2024 12:00:30", "mode": "Enabled"}},
        "/Past": {"DestroyOnDateTime": {"due": "04/30/2024 23:59:59"}},
        "/DayFirst": {"DestroyOnDateTime": {"due": "31/12/2030 23:59:59", "mode": "FirstFrame"}},
        "/Far": {"DestroyOnDateTime": {"due": "12/31/2030 23:59:59", "mode": "Manual"}}}})";
    // Later is due 30 seconds after the clock's start and stays for now. DayFirst goes although it
    // means a day in 2030: 31 cannot be a month, so the text does not fit the month-first form of
    // the others.
    EXPECT_EQ(Survivors(scene), (std::vector<std::string>{"Later", "Far"}));
    // Manual mode leaves the check to this call, which declines because 2030 has not come.
    EXPECT_FALSE(Find<DestroyOnDateTime>("Far")->TryDestroy());
    EXPECT_EQ(Find<DestroyOnDateTime>("Far")->Due(), DateTime(2030, 12, 31, 23, 59, 59, DateTimeKind::Utc));

    // 31 seconds carry the clock past 12:00:30. Later has the mode Enabled, so it is switched off
    // and on to make it look at the date again.
    StepSeconds(31.0f);
    Find("Later")->SetActive(false);
    Find("Later")->SetActive(true);
    Step();
    EXPECT_FALSE(Find("Switches")->FindChild("Later"));
}

TEST_F(WidgetTest, TheVersionLabelNamesPlatformStoreRegionAndBuild) {
    Global<BuildInfo>().version = "1.4.2";
    Global<SystemInfo>().platform = RuntimePlatform::Android;
    // The file has to exist before the label loads. Its BUILD_NUMBER supplies the last part, 512,
    // after the version, platform, store and region.
    AddFile("resources/app_version.txt", "GLOBAL_VERSION=1.4.2\nBUILD_NUMBER=512\n");
    LoadScene(R"({"/Canvas": {"Canvas": {}, "/Version": {"template": "@templates/widgets/VersionLabel"}}})");
    EXPECT_EQ(Find<Text>("Version")->GetText(), "1.4.2.and.gp.ww.512");
}

TEST_F(WidgetTest, AnEmptyBuildNumberEndsTheVersionWithADot) {
    Global<BuildInfo>().version = "2.0.1";
    Global<SystemInfo>().platform = RuntimePlatform::Windows;
    AddFile("resources/app_version.txt", "BUILD_NUMBER=\n");
    // The object is inactive, so the string is asked for directly. The store field supplies "ms",
    // and with nothing after BUILD_NUMBER= the text stops at the last separator.
    LoadScene(R"({"/Label": {"active": false, "ApplicationVersionFormatter": {"store": "ms"}}})");
    EXPECT_EQ(Find<ApplicationVersionFormatter>("Label")->GetFormattedString(), "2.0.1.win.ms.ww.");
}

} // namespace Quill::Testing
