#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/WorkerThread.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Migration/PlayerSaveDataMigrationController.h"
#include "FW2/Migration/PlayerSaveDataMigrator.h"
#include "FW2/Support/GameTest.h"
#include "Support/HangingFileSystem.h"
#include "Support/SourceTree.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/IO/DiskUtility.h"

#include <chrono>

namespace Quill::FW2 {

namespace {

/// When the second tap of a double tap comes: so many seconds after the first, while the first's look at the free
/// slot hangs or on a disk that answers, or in the frame in which the look's answer is handed back.
struct SecondTap {
    const char* name;
    float secondsApart = 0.0f;
    bool whileTheLookHangs = false;
    bool asTheAnswerComes = false;
};

void PrintTo(const SecondTap& tap, std::ostream* out) {
    *out << tap.name;
}

/// The migration's road as its screen wires it, the previous version's game read and summed up already: Convert
/// converts the summary, and the converted record is kept and carried into a free slot, after which the first button
/// beside the road, Finish, goes on. Convert holds no lock here, as no road into the conversion need hold one: that one
/// confirmation carries the player over once is the controller's rule.
class ConfirmTwiceTest : public Testing::GameTest, public testing::WithParamInterface<SecondTap> {
protected:
    void SetUp() override {
        Testing::GameTest::SetUp();
        AddFile("templates/ConvertRoad.json", R"json({
            "/Panel": {"UIView": {"subviews": ["Finish", "../Road"]},
                       "/Finish": {"Button": {}, "UIButton": {"superview": ".."}},
                       "/Convert": {"Button": {},
                                   "UIButton": {"onClick": "../../Road:InvokeMigrateLegacyPlayerDataAsync"}}},
            "/Road": {
              "UIView": {"superview": "../Panel"},
              "LegacyPlayerSaveDataStreamSerializerBehaviour": {},
              "LegacyPlayerSaveDataLoader": {"deserializer": "."},
              "LegacyPlayerSaveDataSummarizer": {"migrationMap": "@config/migration/map",
                                                 "conversionBalance": "@config/migration/balance",
                                                 "onSummaryUpdated": ".:PlayerSaveDataMigrator.StorePlayerSaveDataSummary"},
              "PlayerSaveDataMigrator": {"legacyPlayerDataLoader": ".",
                                         "onLegacyPlayerSaveDataLoaded": ".:SummarizeLegacyPlayerSaveData",
                                         "onLegacyPlayerSaveDataMigrated": [".:StoreMigratedPlayerSaveData",
                                                                            ".:OverwritePlayerSaveData"]},
              "PlayerSaveDataMigrationController": {}}})json");
        BootGame();
        Save()->SetPlayerId("slot-zero-player");
        ASSERT_TRUE(Await(Players()->SaveToDiskAsync()));
        Files::WriteBytes(DiskUtility::CombinePath(DirectoryType::PersistentData, "PlayerData1/PlayerData1.dat"),
                          Files::ReadBytes(Testing::SourcePath("tests/data/legacy/full.dat")));
        const AssetOperationOf<SceneObject> made = AssetReference("templates/ConvertRoad").InstantiateAsync({});
        ASSERT_TRUE(StepUntil([&] { return made.IsDone(); }));
        _road = made.Result();
        const auto migrator = _road->FindChild("Road")->GetComponent<PlayerSaveDataMigrator>();
        migrator->InvokeLoadLegacyPlayerDataAsync();
        ASSERT_TRUE(StepUntil(
            [&] {
                WaitForWorkerThread();
                return static_cast<bool>(migrator->Summary());
            },
            600));
        Players()->OnPlayerDataSavedAsObservable().Subscribe(_road, [this](const OnPlayerDataSavedEvent& e) {
            _happened += "save " + std::to_string(e.slotNumber) + ", ";
        });
        Find<UIButton>("Panel/Finish")->OnClickAsObservable().Subscribe(_road, [this](const auto&) {
            _happened += "go on, ";
        });
    }

    static Ref<PlayerDataController> Players() { return PlayerDataController::GetInstance(); }

    void TapConvert() { Find<UIButton>("Panel/Convert")->Click(); }

    /// Until the conversion has landed in a slot, and a moment more for anything that a second one would do.
    void StepUntilCarriedOver() {
        ASSERT_TRUE(StepUntil([] { return Players()->ActiveSlot() != 0; }, 600)) << _happened;
        StepSeconds(1.0f);
    }

    Handle<SceneObject> _road;
    /// The slots written and the times that the road went on, in their order.
    std::string _happened;
};

TEST_P(ConfirmTwiceTest, CarriesThePlayerIntoOneSlotOnceAndTouchesNoOther) {
    const SecondTap& tap = GetParam();
    Testing::HangingFileSystem disk;
    if (tap.whileTheLookHangs) {
        disk.Hold(Testing::DiskCall::Status, "Data/save_1.dat");
        WaitForTheDisk(false);
    }
    TapConvert();
    if (tap.whileTheLookHangs) {
        ASSERT_TRUE(StepUntil([&] { return disk.IsHoldingWithin(std::chrono::milliseconds(20)); }))
            << "the first confirmation looks at the free slot";
    }
    if (!tap.asTheAnswerComes) {
        StepSeconds(tap.secondsApart);
        TapConvert();
    }
    if (tap.whileTheLookHangs) {
        StepSeconds(0.5f);
        disk.Release();
        WaitForTheDisk(true);
    }
    if (tap.asTheAnswerComes) {
        TapConvert();
    }
    StepUntilCarriedOver();
    EXPECT_EQ(_happened, "save 1, go on, ");
    EXPECT_EQ(Players()->ActiveSlot(), 1);
    EXPECT_EQ(Players()->PlayerSaveData()->PlayerId(), "~A1B2C3D4E5") << "the game in play is the one carried over";
    const Ref<IPlayerSaveData> kept = Await(Players()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->PlayerId(), "slot-zero-player") << "the slot that was in play keeps its game";
    EXPECT_FALSE(Players()->HasDataFileOnDisk(2));
}

INSTANTIATE_TEST_SUITE_P(
    SecondTaps, ConfirmTwiceTest,
    testing::Values(SecondTap{.name = "AtOnceWhileTheLookHangs", .whileTheLookHangs = true},
                    SecondTap{.name = "After50msWhileTheLookHangs", .secondsApart = 0.05f, .whileTheLookHangs = true},
                    SecondTap{.name = "After100msWhileTheLookHangs", .secondsApart = 0.1f, .whileTheLookHangs = true},
                    SecondTap{.name = "After200msWhileTheLookHangs", .secondsApart = 0.2f, .whileTheLookHangs = true},
                    SecondTap{.name = "AsTheLooksAnswerComes", .whileTheLookHangs = true, .asTheAnswerComes = true},
                    SecondTap{.name = "AtOnceOnADiskThatAnswers"},
                    SecondTap{.name = "After50msOnADiskThatAnswers", .secondsApart = 0.05f},
                    SecondTap{.name = "After100msOnADiskThatAnswers", .secondsApart = 0.1f},
                    SecondTap{.name = "After200msOnADiskThatAnswers", .secondsApart = 0.2f}),
    [](const testing::TestParamInfo<SecondTap>& tap) { return std::string(tap.param.name); });

} // namespace

} // namespace Quill::FW2
