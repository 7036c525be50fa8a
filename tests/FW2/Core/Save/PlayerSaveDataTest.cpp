/*
 * Exercises the player's save as the game uses it: time stamps, levelling up, equipping,
 * resources, unpackable assets, acquiring patrons, and saves made from presets. The fixture loads
 * and initialises the game's config, and the tests take real definitions from it and act on a new
 * save and its inventory. Changes made in the inventory or profile show up in the root's dirty
 * flag, and a write clears that flag and sets the stamps. Many tests therefore write first, so
 * that a later flag can be traced to one call.
 */
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/PowerUps/PowerUpCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Packs/PackCatalogs.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Format/GeneratedSerializationResolver.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveDataPreset.h"
#include "FW2/Core/Save/Resources/AcquirableDataUtility.h"
#include "Support/EngineTest.h"
#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"

namespace Quill::FW2 {

namespace {

class PlayerSaveDataTest : public Testing::EngineTest {
protected:
    PlayerSaveDataTest() {
        RegisterMessagePackResolvers::Initialize();
        // The config itself was loaded by the member initialiser before this body; it is
        // initialised here, ahead of any test that asks it for definitions.
        config->Initialize();
    }

    // The bytes are dropped. Tests call this for what a write does to the save: it clears the
    // dirty flag and moves the stamps.
    void Write() const { MessagePackSerializer::Serialize<PlayerSaveData>(save); }

    Handle<PlayerSaveDataPresetAsset> LoadPreset(const std::string& name, const std::string& preset) {
        // The preset is spliced in unescaped, so it must be valid JSON by itself. The name serves
        // as both file name and asset key, so a test that loads two presets needs two names.
        AddFile(name + ".json", R"({"$type": "PlayerSaveDataPresetAsset", "preset": )" + preset + "}");
        return Global<AssetStore>().Load<PlayerSaveDataPresetAsset>(name);
    }

    const Ref<GameConfig> config = Global<AssetStore>().Load<GameConfigAsset>("config/game")->Data();
    const Ref<PlayerSaveData> save = New<PlayerSaveData>();
    // Members are initialised in the order they are declared, so this must stay below the save it
    // is taken from.
    const Ref<PlayerInventoryData> inventory = save->Inventory();
};

TEST_F(PlayerSaveDataTest, RemembersWhenItsUnsavedChangesBegan) {
    Write();
    // Read after the write and yet expected to equal its stamp, which needs a clock that moves
    // only when Skip is called.
    const DateTime firstWrite = DateTime::UtcNow();
    for (const char* nickname : {"Wren", "Moss"}) {
        Global<WallClock>().Skip(TimeSpan::FromHours(1));
        save->Profile()->SetNickname(nickname);
    }
    // The nickname changes one hour and two hours after the write. The stamp keeps the first
    // change and is not moved by the second.
    EXPECT_EQ(save->ModifiedUTC(), firstWrite.AddHours(1));

    Write();
    // The second write leaves the first stamp alone and moves only the last one, to two hours.
    EXPECT_EQ(save->FirstSerializedUTC(), firstWrite);
    EXPECT_EQ(save->LastSerializedUTC(), firstWrite.AddHours(2));
    EXPECT_FALSE(save->IsDirty());
}

TEST_F(PlayerSaveDataTest, ResettingKeepsThePlayerAndRestartsTheStamps) {
    save->SetPlayerId("id");
    save->SetLevel(4);
    Write();
    // Clears the stamp of the first write, as if the save had not been written yet.
    save->SoftReset(false);
    EXPECT_FALSE(save->FirstSerializedUTC());

    save->Reset();
    EXPECT_TRUE(save->IsDirty());
    // This Ref was taken when the fixture was built, so the reset must have reached that same
    // inventory.
    EXPECT_TRUE(inventory->IsDirty());
    EXPECT_EQ(save->PlayerId(), "id");
    EXPECT_EQ(save->Level(), 4);
}

TEST_F(PlayerSaveDataTest, ALevelCostsExactlyItsExperience) {
    const Ref<GameProgressionConfig> progression = config->Progression();
    int price = 0;
    ASSERT_TRUE(progression->TryGetRequiredPlayerXP(2, price));
    // The first two rows have plenty of experience but no next level to buy, so the required
    // amount is 0. The third is one point short of the price, the last well above it.
    const struct {
        int level, xp, required;
        bool levelsUp;
    } cases[] = {
        {0, 100'000, 0, false},
        {progression->MaxPlayerLevel(), 100'000, 0, false},
        {1, price - 1, price, false},
        {1, 100'000, price, true},
    };
    for (const auto& [level, xp, required, levelsUp] : cases) {
        save->SetLevel(level);
        inventory->SetResource(progression->PlayerXP(), xp);
        // Starts at -1, a value that no row expects, so a call that leaves it unset is noticed.
        int requiredAmount = -1;
        // Asked before LevelUp, which spends the experience that this answer rests on.
        EXPECT_EQ(save->CanLevelUp(progression, requiredAmount), levelsUp) << level;
        EXPECT_EQ(requiredAmount, required);
        EXPECT_EQ(save->LevelUp(progression), levelsUp);
        // One call gains one level, however much experience there is: 100'000 at level 1 ends at
        // level 2, and only the price is taken.
        EXPECT_EQ(save->Level(), levelsUp ? level + 1 : level);
        EXPECT_EQ(inventory->CountResource(progression->PlayerXP()), levelsUp ? xp - price : xp);
    }
}

TEST_F(PlayerSaveDataTest, EquipsOnlyWhatTheInventoryHolds) {
    const auto owl = config->Content()->Avatars()->GetDefinition("night_owl");
    Ref<IPlayerAvatarData> avatar;
    EXPECT_FALSE(save->TryEquipAvatar(owl, avatar));
    EXPECT_NE(save->Profile()->EquippedAvatar(), "night_owl");

    const Ref<IPlayerAvatarData> owned = inventory->AcquireAvatar(owl, &IAcquisitionChannel::Party);
    // Refused because the avatar is already owned, yet the owned record is handed back, with its
    // first channel unchanged.
    EXPECT_FALSE(inventory->TryAcquireAvatar(owl, &IAcquisitionChannel::Shop, avatar));
    EXPECT_EQ(avatar->AcquisitionChannel(), &IAcquisitionChannel::Party);
    // Cleans the save, so the dirty flag at the end comes from equipping.
    Write();
    EXPECT_TRUE(save->TryEquipAvatar(owl, avatar));
    EXPECT_TRUE(save->TryGetEquippedAvatar(avatar));
    EXPECT_EQ(avatar, owned);
    EXPECT_TRUE(save->IsDirty());
}

TEST_F(PlayerSaveDataTest, EveryResourceOfTheCatalogIsHeldAndSurvivesAWrite) {
    std::vector<std::string> announced;
    inventory->PropertyChanged().Subscribe(
        this, [&](const Handle<Object>&, const std::string& name) { announced.push_back(name); });
    const auto season = config->Content()->Seasons()->GetDefinition(1);
    inventory->ModifyCoinsForSeason(season, 50);
    EXPECT_TRUE(inventory->ConsumeCoinsForSeason(season, 20));
    // Two changes, one announcement: the first creates the record and the second only alters its
    // quantity.
    EXPECT_THAT(announced, testing::ElementsAre("OnAddedIPlayerResourceData"));

    for (const Ref<IResourceDefinition>& resource : config->Content()->Resources()->Resources()) {
        inventory->AddResource(resource);
    }
    const auto loaded =
        MessagePackSerializer::Deserialize<PlayerSaveData>(MessagePackSerializer::Serialize<PlayerSaveData>(save));
    EXPECT_EQ(loaded->Inventory()->Resources().size(), inventory->Resources().size());
    // 50 added and 20 spent leave 30, while the accumulated count ignores spending and stays 50.
    // Both must survive the write.
    EXPECT_EQ(loaded->Inventory()->GetCoinsForSeason(season), 30);
    EXPECT_EQ(loaded->Inventory()->CountAccumulatedCoinsForSeason(season), 50);
}

TEST_F(PlayerSaveDataTest, AssetsMayShareAKeyAndOnlyThreeKindsComeFromDefinitions) {
    const auto chest = config->Content()->RewardPacks()->GetDefinition("chest_wood");
    const auto first = inventory->AddAsset(chest);
    // The same definition again gives a second record with the same key, and does not merge with
    // the first.
    const auto second = inventory->AddAsset(chest);
    const auto tokens = inventory->AddAsset(config->Content()->ResourcePacks()->GetDefinition("keepsake"));
    const auto mana = inventory->AddAsset(config->Content()->PowerUps()->GetDefinition("mana_spring"));
    // A definition of another kind gives an empty Ref, and the final list shows that nothing was
    // added for it.
    EXPECT_FALSE(inventory->AddAsset(New<PowerUpDefinition>()));
    EXPECT_TRUE(first.Is<ChestData>());
    EXPECT_EQ(tokens.Cast<FriendshipTokenData>()->Quantity(), 5);
    EXPECT_GT(mana.Cast<InfiniteManaData>()->Duration(), 0.0f);

    // Removal goes by record and not by key, so the first chest stays although it shares the key.
    EXPECT_TRUE(inventory->TryRemoveAsset(second));
    EXPECT_FALSE(inventory->TryRemoveAsset(second));
    EXPECT_THAT(inventory->Unpackables().ToVector(), testing::ElementsAre(first, tokens, mana));
}

TEST_F(PlayerSaveDataTest, APatronWhoWasOnlyMetIsLiftedToTheStartingLevel) {
    const auto maple = config->Content()->Patrons()->GetDefinition("maple");
    maple->SetStartingLevel(3);
    // The Unacquired channel stands for a patron who has been met but does not belong to the
    // player yet.
    const auto patron = inventory->AcquirePatron(config->Progression(), maple, &IAcquisitionChannel::Unacquired);
    EXPECT_FALSE(AcquirableDataUtility::IsDataAcquired(patron, maple));

    // Level 0 makes the lift visible: acquiring must raise it to the starting level, 3.
    patron->SetLevel(0);
    EXPECT_TRUE(AcquirableDataUtility::TryAcquireDataIfNotAcquired(patron, maple, &IAcquisitionChannel::Party));
    // Already acquired, so the call returns false and the channel stays Party.
    EXPECT_FALSE(AcquirableDataUtility::TryAcquireDataIfNotAcquired(patron, maple, &IAcquisitionChannel::Shop));
    EXPECT_EQ(patron->Level(), 3);
    EXPECT_EQ(patron->AcquisitionChannel(), &IAcquisitionChannel::Party);
    EXPECT_TRUE(AcquirableDataUtility::IsDataAcquired(patron, maple));

    patron->SetLevel(2);
    // The channel is not enough: level 2 is below the starting level of 3, so the patron counts as
    // not acquired.
    EXPECT_FALSE(AcquirableDataUtility::IsDataAcquired(patron, maple));
}

/// A roster that holds what it is given, and acquires only while it is open.
struct Roster {
    // Writes the result in both cases, so after a miss the patron is empty.
    bool TryGetData(std::string_view key, Ref<IPatronSaveData>& patron) const {
        patron = inventory->GetPatron(key);
        return static_cast<bool>(patron);
    }

    bool TryAcquireData(const Ref<IGameProgressionConfig>& progression, const Ref<IPatronDefinitionBridge>& definition,
                        const IAcquisitionChannel* channel, Ref<IPatronSaveData>& patron) const {
        // Set before the refusal on purpose of the test's check: a closed roster leaves a patron
        // here that the inventory never took, and the utility must not pass it on to its caller.
        patron = New<PatronSaveData>(progression, definition, channel);
        return isOpen && inventory->TryAcquirePatron(progression, definition, channel, patron);
    }

    Ref<PlayerInventoryData> inventory;
    bool isOpen = true;
};

TEST_F(PlayerSaveDataTest, AcquiringFindsThePatronWhoWasMetAndGivesNothingWhenTheRosterRefuses) {
    const auto maple = config->Content()->Patrons()->GetDefinition("maple");
    maple->SetStartingLevel(3);
    Roster roster{inventory, false};
    Ref<IPatronSaveData> patron;
    EXPECT_FALSE(AcquirableDataUtility::TryAcquireDataIfNotExists(config->Progression(), roster, maple,
                                                                  &IAcquisitionChannel::Party, patron));
    // The roster did fill in a patron, so an empty one here shows that the utility cleared it.
    EXPECT_FALSE(patron);

    roster.isOpen = true;
    const auto met = inventory->AcquirePatron(config->Progression(), maple, &IAcquisitionChannel::Unacquired);
    met->SetLevel(0);
    EXPECT_TRUE(AcquirableDataUtility::TryAcquireDataIfNotExists(config->Progression(), roster, maple,
                                                                 &IAcquisitionChannel::Party, patron));
    EXPECT_EQ(patron, met);
    // Asking only for existence finds the met patron and leaves it as it was, though Party was
    // offered. The next call asks for acquisition, and lifts this same record.
    EXPECT_EQ(patron->AcquisitionChannel(), &IAcquisitionChannel::Unacquired);
    EXPECT_TRUE(AcquirableDataUtility::TryAcquireDataIfNotAcquired(config->Progression(), roster, maple,
                                                                   &IAcquisitionChannel::Party, patron));
    EXPECT_EQ(patron->Level(), 3);
    EXPECT_FALSE(AcquirableDataUtility::TryAcquireDataIfNotAcquired(config->Progression(), roster, maple,
                                                                    &IAcquisitionChannel::Shop, patron));
    EXPECT_EQ(patron->AcquisitionChannel(), &IAcquisitionChannel::Party);
    // One record after all the calls: the patron who was met was upgraded, not added again.
    EXPECT_EQ(inventory->Patrons().size(), 1U);
}

TEST_F(PlayerSaveDataTest, APresetGivesIndependentCopiesWithOrWithoutASerializer) {
    const std::string data =
        R"("data": {"level": 1, "inventory": {"resources": [{"$type": "GemData", "key": "gem", "quantity": 9}]}})";
    // Ends in a comma, so it can be put in front of the data.
    const std::string serializer = R"("serializer": {"$type": "MessagePackBinaryStreamSerializer"},)";
    for (const auto& preset :
         {LoadPreset("With", "{" + serializer + data + "}"), LoadPreset("Without", "{" + data + "}")}) {
        const Ref<PlayerSaveData> copy = preset->Create();
        EXPECT_FALSE(copy->IsDirty());
        // Changes the copy and then makes another from the same preset. That one must still hold
        // 9, which shows that copies share no resource with the preset or each other.
        copy->Inventory()->GetResource("gem")->SetQuantity(1);
        EXPECT_TRUE(copy->IsDirty());
        EXPECT_EQ(Await(preset->CreateAsync())->Inventory()->GetResource("gem")->Quantity(), 9);

        // Applying over a changed save brings the quantity back from 1 to 9.
        preset->ApplyTo(copy);
        EXPECT_EQ(copy->Inventory()->GetResource("gem")->Quantity(), 9);
        EXPECT_EQ(copy->Level(), 1);
    }
}

TEST_F(PlayerSaveDataTest, ABrokenPresetIsLoggedAndAMissingSaveIsRefused) {
    const auto preset = LoadPreset("Empty", "{}");
    // A preset without data still yields a save, and the failure shows only in the log. A null
    // target, below, is the caller's mistake and throws instead.
    EXPECT_TRUE(preset->Create());
    EXPECT_TRUE(TookError("Failed to apply preset to player save data: "));
    EXPECT_THROW(preset->ApplyTo(nullptr), InvalidOperationError);
}

} // namespace

} // namespace Quill::FW2
