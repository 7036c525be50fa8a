/*
 * Checks a scene component that gives a character a skin and then shows it in a sequence scene.
 * Give loads a scene with the component, starts listening for the purchase signal and triggers the
 * unlock. The skin is granted during that call, while the signal follows some frames later when
 * the sequence has loaded, so the tests step frames before they look at it. Ownership has to be
 * settled before Give, since it decides whether anything happens.
 */
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Roster/Popup/UnlockAndPresentCharacterSkin.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::Testing {

namespace {

/// A scene's gift of one skin, named in the scene, to a character of the sample.
class UnlockAndPresentCharacterSkinTest : public GameTest {
protected:
    void Give(const std::string& character, const std::string& skin) {
        LoadGameScene(GameScene::Market, R"({"/Gift": {"UnlockAndPresentCharacterSkin": {"characterKey": ")" +
                                             character + R"(", "skinKey": ")" + skin + R"("}}})");
        // The subscription needs the loaded scene's object, so it follows the load, and it comes
        // before UnlockSkin so that the signal cannot be missed.
        _purchases = PatronWorkerUIEventBroadcaster::Subscribe<OnCharacterSkinPurchasedData>(
            Find("Gift"), [this](const OnCharacterSkinPurchasedData& e) { purchased.push_back(e.skinKey); });
        Find<UnlockAndPresentCharacterSkin>("Gift")->UnlockSkin();
    }

    void TearDown() override {
        _purchases.Dispose();
        GameTest::TearDown();
    }

    // The sequence is a scene of its own, so an empty handle for that kind of scene means that it
    // was not opened.
    static bool SequenceOpen() {
        const Handle<GameSceneInstance> sequence = GameSceneUtility::GetGameSceneInstance(GameScene::CharacterSequence);
        return static_cast<bool>(sequence);
    }

    std::vector<std::string> purchased;

private:
    Subscription _purchases;
};

TEST_F(UnlockAndPresentCharacterSkinTest, AnOwnedPatronGetsTheSkinAndTheSequenceShowsIt) {
    BootGame();
    const Ref<IPatronSaveData> maple = Save()->Inventory()->AcquirePatron(
        Config()->Progression(), Config()->Content()->Patrons()->GetDefinition("maple"), &IAcquisitionChannel::Default);
    Give("maple", "harvest");
    // Checked before any frame is stepped, which separates the grant from the later announcement.
    EXPECT_TRUE(maple->HasSkin("harvest")) << "granted at once, in memory";
    ASSERT_TRUE(StepUntil([this] { return !purchased.empty(); })) << "announced once the sequence has loaded";
    EXPECT_EQ(purchased, std::vector<std::string>{"harvest"});
    EXPECT_TRUE(SequenceOpen());
}

TEST_F(UnlockAndPresentCharacterSkinTest, AnUnknownSkinOrAPatronNotOwnedChangesNothing) {
    BootGame();
    Give("maple", "harvest");
    // When nothing is expected there is no event to wait for, so a fixed number of frames gives a
    // wrongly started sequence the chance to show itself.
    Step(10);
    Give("tobin", "harvest");
    Step(10);
    EXPECT_TRUE(purchased.empty());
    EXPECT_FALSE(SequenceOpen());
}

} // namespace

} // namespace Quill::Testing
