/*
 * Checks the providers that list profile items with their ownership and that acquire or equip
 * avatars on the player's behalf. SetUp puts the avatar, badge and title providers on one scene
 * object and counts avatar-changed events in _changes. Tests initialize a provider themselves,
 * change the save through Own or through the provider, and compare the list, the save and the
 * count.
 */
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Profile/ProfileItemProviders.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

namespace Quill::Testing {

namespace {

/// The providers over the sample game's five avatars, in catalog order: hoodedhero, night_owl, ember_cat, moss_witch
/// and star_gazer.
class ProfileItemProvidersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        LoadGameScene(GameScene::Market,
                      R"({"/Providers": {"PlayerAvatarItemDataProvider": {}, "PlayerBadgeItemDataProvider": {},
                      "PlayerTitleItemDataProvider": {}}})");
        _avatars = Find<PlayerAvatarItemDataProvider>("Providers");
        _badges = Find<PlayerBadgeItemDataProvider>("Providers");
        _signals += GameSessionEventBroadcaster::Subscribe<OnAvatarChangedEventData>(_avatars, [this] { ++_changes; });
    }

    // Acquires through the inventory and not through the provider, so a test can see how the
    // provider copes with a change made elsewhere.
    void Own(const std::string& key) {
        Ref<IPlayerAvatarData> avatar;
        ASSERT_TRUE(Save()->Inventory()->TryAcquireAvatar(Config()->Content()->Avatars()->GetDefinition(key),
                                                          &IAcquisitionChannel::Default, avatar));
    }

    // Writes a list as keys parted by spaces, with "+" after an owned one, so a single string
    // checks both order and ownership.
    static std::string Keys(const PlayerAvatarItemDataProvider::ItemList& items) {
        std::string keys;
        for (const Ref<PlayerAvatarItemData>& item : items) {
            keys += (keys.empty() ? "" : " ") + item->Key() + (item->IsOwned() ? "+" : "");
        }
        return keys;
    }

    Handle<PlayerAvatarItemDataProvider> _avatars;
    Handle<PlayerBadgeItemDataProvider> _badges;
    Subscriptions _signals;
    int _changes = 0;
};

TEST_F(ProfileItemProvidersTest, OwnedItemsComeFirstEachGroupInCatalogOrder) {
    _avatars->Initialize();
    EXPECT_EQ(Keys(_avatars->GetAvatarListData(false)), "hoodedhero night_owl ember_cat moss_witch star_gazer");
    Own("ember_cat");
    Own("star_gazer");
    EXPECT_EQ(Keys(_avatars->GetAvatarListData(false)), "hoodedhero night_owl ember_cat moss_witch star_gazer")
        << "the list is a snapshot until it is collected again";
    // Collecting again moves the two owned avatars to the front. ember_cat still precedes
    // star_gazer, and the other three keep their catalog order behind them.
    EXPECT_EQ(Keys(_avatars->GetAvatarListData(true)), "ember_cat+ star_gazer+ hoodedhero night_owl moss_witch");
}

TEST_F(ProfileItemProvidersTest, EquippingAnnouncesOnlyARealChange) {
    _avatars->Initialize();
    // A refused equip leaves the save as it was, with no avatar equipped.
    EXPECT_FALSE(_avatars->TryEquipAvatar("night_owl")) << "not owned";
    EXPECT_EQ(Save()->Profile()->EquippedAvatar(), "");
    Own("night_owl");
    // The avatar was acquired after Initialize and the list has not been collected since, so
    // equipping has to go by the present save and not by the snapshot.
    ASSERT_TRUE(_avatars->TryEquipAvatar("night_owl"));
    EXPECT_FALSE(Save()->Inventory()->GetAvatar("night_owl")->IsNew()) << "equipping clears the new mark";
    EXPECT_FALSE(_avatars->TryEquipAvatar("night_owl")) << "already equipped";
    // Three attempts and one event: the refusals for an unowned and an already equipped avatar
    // announce nothing.
    EXPECT_EQ(_changes, 1);
    EXPECT_EQ(_avatars->GetEquippedAvatarKey(), "night_owl");
    EXPECT_TRUE(_avatars->EquippedEntry()->IsEquipped());
}

TEST_F(ProfileItemProvidersTest, AcquiringMarksNewOnceAndTheNewMarkOfAnUnownedItemIsNotWritten) {
    _avatars->Initialize();
    ASSERT_TRUE(_avatars->TryAcquireAvatar("moss_witch"));
    const Ref<IPlayerAvatarData> record = Save()->Inventory()->GetAvatar("moss_witch");
    EXPECT_EQ(record->AcquisitionChannel(), &IAcquisitionChannel::Default);
    // Cleared by hand, so that a second acquisition that wrongly marked the avatar new again would
    // show.
    record->SetIsNew(false);
    EXPECT_FALSE(_avatars->TryAcquireAvatar("moss_witch")) << "already owned";
    EXPECT_FALSE(record->IsNew()) << "a refused acquisition leaves the mark";
    EXPECT_FALSE(_avatars->TryAcquireAvatar("no_such_avatar"));

    // Owned items come first, so with one avatar owned the last entry is sure to be unowned.
    const Ref<PlayerAvatarItemData> unowned = _avatars->GetAvatarListData(true).back();
    ASSERT_FALSE(unowned->IsOwned());
    // There is no inventory record to hold the mark, so setting it must have no effect and must
    // not create one by reading back as true.
    unowned->SetIsNew(true);
    EXPECT_FALSE(unowned->IsNew());
    EXPECT_EQ(_changes, 0) << "acquiring announces nothing";
}

TEST_F(ProfileItemProvidersTest, AStaticProviderListsNothingUntilItIsReloaded) {
    // A static provider is handed its save and config, and both are set before Initialize.
    // Initialize alone leaves the list empty; asking with true collects the two sample badges.
    _badges->SetIsStaticProvider(true);
    _badges->SetPlayerSaveData(Save());
    _badges->SetGameConfig(Config());
    _badges->Initialize();
    EXPECT_TRUE(_badges->GetBadgeListData(false).empty());
    EXPECT_EQ(_badges->GetBadgeListData(true).size(), 2u);
    EXPECT_EQ(_badges->GetEquippedBadgeKey(), "");
}

} // namespace

} // namespace Quill::Testing
