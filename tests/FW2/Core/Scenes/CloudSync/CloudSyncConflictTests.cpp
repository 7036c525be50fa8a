/*
 * Tests the screen that asks which of two differing saves to keep, and the test port that raises
 * such a conflict. The fixture loads a scene with three copies of one panel, for the local save,
 * the cloud save and the pick to confirm, and gives the screen a NotedConflict. Button handlers
 * are called directly; the outcome is read from the panel texts, from marker objects that the
 * screen's events switch on, and from the answers the conflict noted. The last test leaves the
 * screen out and answers the port's conflict itself.
 */
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/CloudSync/CloudSyncTestPort.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataVersion.h"
#include "FW2/Core/Scenes/CloudSync/CloudSyncConflictController.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

/// Remembers every answer, so that a test sees the first one and any that came after.
class NotedConflict final : public IResolvablePlayerSaveDataConflict {
public:
    NotedConflict(Ref<PlayerSaveDataVersion> local, Ref<PlayerSaveDataVersion> cloud)
        : _local(std::move(local)), _cloud(std::move(cloud)) {}

    Ref<PlayerSaveDataVersion> LocalDataVersion() const override { return _local; }
    Ref<PlayerSaveDataVersion> CloudDataVersion() const override { return _cloud; }
    void Resolve(PlayerSaveDataConflictResolution resolution) override { answers.push_back(resolution); }

    std::vector<PlayerSaveDataConflictResolution> answers;

private:
    Ref<PlayerSaveDataVersion> _local;
    Ref<PlayerSaveDataVersion> _cloud;
};

// The controller and its views share the panel's root object. Local and Cloud start inactive, so
// an active one proves that the panel was told which kind of save it shows.
constexpr const char* PanelTemplate = R"json({"CloudSyncDataController": {"view": "."},
  "CloudSyncDataView": {"playerSaveMetaView": ".", "onLocalData": "Local:SetActive(true)",
                        "onCloudData": "Cloud:SetActive(true)"},
  "PlayerSaveMetaView": {"playerName": "Name", "timeStamp": "Time"},
  "/Name": {"Text": {}}, "/Time": {"Text": {}}, "/Local": {"active": false}, "/Cloud": {"active": false}})json";

// Each event of the screen switches on its own inactive object under Heard, which turns events
// into state that a test can read later.
constexpr const char* ConflictScene = R"json({"/Conflict": {
  "CloudSyncConflictController": {"localDataController": "Local", "cloudDataController": "Cloud",
    "confirmDataController": "Confirm", "onConfirmLocal": "/Heard/Local:SetActive(true)",
    "onConfirmCloud": "/Heard/Cloud:SetActive(true)", "onConfirmChoice": "/Heard/Choice:SetActive(true)",
    "onCancelChoice": "/Heard/Cancel:SetActive(true)"},
  "/Local": {"template": "@templates/Panel"}, "/Cloud": {"template": "@templates/Panel"},
  "/Confirm": {"template": "@templates/Panel"}},
  "/Heard": {"/Local": {"active": false}, "/Cloud": {"active": false}, "/Choice": {"active": false},
    "/Cancel": {"active": false}}})json";

class CloudSyncConflictTest : public GameTest {
protected:
    // The panel file must be in place before the scene loads, because the scene's three panels
    // name it as their template. The conflict comes last, as it is handed to the loaded screen.
    void SetUp() override {
        BootGame();
        AddFile("templates/Panel.json", PanelTemplate);
        LoadGameScene(GameScene::CloudSyncConflict, ConflictScene);
        _conflict = New<NotedConflict>(Version("Hazel"), Version("Rowan"));
        Screen()->SetResolvableConflict(_conflict);
    }

    // The nickname is what the tests tell the two saves apart by.
    static Ref<PlayerSaveDataVersion> Version(const std::string& nickname) {
        const Ref<PlayerSaveData> save = New<PlayerSaveData>();
        save->Profile()->SetNickname(nickname);
        const Ref<PlayerSaveDataVersion> version = New<PlayerSaveDataVersion>();
        version->SetPlayerSaveData(save);
        return version;
    }

    Handle<CloudSyncConflictController> Screen() const { return Find<CloudSyncConflictController>("Conflict"); }

    // Lists the events since the last call and switches their markers off again. The order is that
    // of the names here, not that of the events, and an event raised twice between two calls shows
    // once. Each name is followed by a blank, hence "Choice " in the checks.
    std::string Heard() const {
        std::string heard;
        for (const std::string name : {"Local", "Cloud", "Choice", "Cancel"}) {
            if (Find("Heard/" + name)->IsActiveSelf()) {
                heard += name + " ";
                Find("Heard/" + name)->SetActive(false);
            }
        }
        return heard;
    }

    // The click names the screen as its resolver, and its callback counts in _resolved. A press
    // that the screen never resolves would leave that count short.
    Ref<UIButtonClickEvent> Click() {
        const Ref<UIButtonClickEvent> click = New<UIButtonClickEvent>(nullptr, [this] { ++_resolved; });
        click->SetResolvers({Screen()});
        return click;
    }

    Ref<NotedConflict> _conflict;
    int _resolved = 0;
};

TEST_F(CloudSyncConflictTest, ShowsBothSavesAndTheLastPickIsConfirmed) {
    EXPECT_EQ(Find<Text>("Conflict/Local/Name")->GetText(), "Hazel");
    EXPECT_EQ(Find<Text>("Conflict/Cloud/Name")->GetText(), "Rowan");
    EXPECT_TRUE(Find("Conflict/Local/Local")->IsActiveSelf());
    EXPECT_TRUE(Find("Conflict/Cloud/Cloud")->IsActiveSelf());

    // A second pick replaces the first: the confirm panel goes from Hazel to Rowan. Both picks
    // come before the first call of Heard, so "Choice " stands for the two of them.
    Screen()->OnKeepLocalDataButtonPressed(Click());
    EXPECT_EQ(Find<Text>("Conflict/Confirm/Name")->GetText(), "Hazel");
    Screen()->OnLoadCloudDataButtonPressed(Click());
    EXPECT_EQ(Find<Text>("Conflict/Confirm/Name")->GetText(), "Rowan");
    EXPECT_EQ(Heard(), "Choice ");
    // Picking a save commits to nothing; the conflict gets its answer at the confirm button.
    EXPECT_TRUE(_conflict->answers.empty());

    Screen()->OnConfirmButtonPressed(Click());
    EXPECT_EQ(Heard(), "Cloud ");
    EXPECT_EQ(_conflict->answers, std::vector{PlayerSaveDataConflictResolution::OverwriteLocalAndKeepCloud});
    // The callbacks are counted after a few steps: two picks and one confirm make 3.
    Step(3);
    EXPECT_EQ(_resolved, 3);
}

// With no pick made, confirm falls back to the local save.
TEST_F(CloudSyncConflictTest, ConfirmWithoutAPickKeepsTheDevicesSave) {
    Screen()->OnConfirmButtonPressed(Click());
    EXPECT_EQ(Heard(), "Local ");
    EXPECT_EQ(_conflict->answers, std::vector{PlayerSaveDataConflictResolution::KeepLocalAndOverwriteCloud});
}

// Cancel raises its event but gives the conflict no answer. The confirm after it answers that the
// matter is left for later and raises none of the four events, yet both clicks are resolved.
TEST_F(CloudSyncConflictTest, CancelLeavesItOpenAndAConfirmThenDefersItWithoutError) {
    Screen()->OnCancelButtonPressed(Click());
    EXPECT_EQ(Heard(), "Cancel ");
    EXPECT_TRUE(_conflict->answers.empty());
    Screen()->OnConfirmButtonPressed(Click());
    Step(3);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(_conflict->answers, std::vector{PlayerSaveDataConflictResolution::IgnoreAndResolveLater});
    EXPECT_EQ(_resolved, 2);
}

TEST_F(CloudSyncConflictTest, AScreenClosedUnansweredLeavesTheConflictForLater) {
    Screen()->OnCancelButtonPressed(Click());
    // Cancel alone has left the conflict unanswered, so the answer must come from the screen's
    // end. The comparison with a vector of one also shows that it is given once.
    Destroy(Screen()->GetObject());
    Step();
    EXPECT_EQ(_conflict->answers, std::vector{PlayerSaveDataConflictResolution::IgnoreAndResolveLater});
}

TEST_F(CloudSyncConflictTest, TheTimeStampIsWrittenDayFirst) {
    const Ref<PlayerSaveDataVersion> version = Version("Hazel");
    // 1 May tells the order of day and month apart: "1/5/2024" is day first. Day and month carry
    // no leading zero, while the minutes and seconds do, as in 03:09.
    version->PlayerSaveData()->SetModifiedUTC(DateTime(2024, 5, 1, 14, 3, 9));
    Find<CloudSyncDataController>("Conflict/Local")->SetLocalData(version);
    EXPECT_EQ(Find<Text>("Conflict/Local/Time")->GetText(), "1/5/2024 14:03:09");
}

TEST_F(CloudSyncConflictTest, TheTestPortAsksOnlyWhenSomebodyListens) {
    LoadGameScene(GameScene::CloudSyncSilent, R"json({"/Port": {"CloudSyncTestPort": {
        "cloudSave": "@config/new_game", "conflictingSlots": [0]}}})json");
    const Handle<CloudSyncTestPort> port = Find<CloudSyncTestPort>("Port");
    // Nobody has subscribed yet, so this sync ends without a question and the conflict in slot 0
    // stays.
    Await(port->SyncActivePlayerDataAsync());
    EXPECT_TRUE(port->HasConflict(0));

    Ref<IResolvablePlayerSaveDataConflict> asked;
    port->OnDataConflictAsObservable().Subscribe(
        this, [&](const Ref<IResolvablePlayerSaveDataConflict>& conflict) { asked = conflict; });
    // The task is kept rather than awaited, because it can't finish until the conflict is resolved
    // further down; awaiting it here would wait for an answer that never comes.
    const Task<> sync = port->SyncActivePlayerDataAsync();
    Step(3);
    ASSERT_TRUE(asked);
    EXPECT_FALSE(sync.IsCompleted());
    asked->Resolve(PlayerSaveDataConflictResolution::OverwriteLocalAndKeepCloud);
    Await(sync);
    EXPECT_FALSE(port->HasConflict(0));
    // Choosing the cloud clears the conflict and makes the cloud's save the one the game now
    // plays.
    EXPECT_EQ(Save(), asked->CloudDataVersion()->PlayerSaveData());
}

} // namespace

} // namespace Quill::Testing
