/*
 * Loads two catalogs of notes, one on worker abilities and one on patron perks, and checks that
 * their fields and their links to owners survive loading. The abilities come from the sample's own
 * content, while the perks come from a small file that the test adds to the asset store. The game
 * is booted first, as the owners are assets of the sample.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Roster/TemporaryAbilityCatalog.h"
#include "FW2/Core/Roster/TemporaryPerkCatalog.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

class TemporaryCatalogTest : public GameTest {
protected:
    void SetUp() override { BootGame(); }
};

TEST_F(TemporaryCatalogTest, TheDesignersNotesLoadWithTheirOwnersAndANewRecordsSecondArgument) {
    const Handle<TemporaryAbilityCatalog> abilities =
        Global<AssetStore>().Load<TemporaryAbilityCatalog>("config/workers/abilities_notes");
    ASSERT_EQ(abilities->Abilities().size(), 2U) << "Ember's bellows and Tansy's hum";
    const TemporaryAbilityDefinition& bellows = abilities->Abilities().front();
    EXPECT_EQ(bellows.AbilityName().GetLocalizedString(), "Busy Bellows");
    EXPECT_EQ(bellows.AbilityBaseValue(), 20);
    EXPECT_EQ(bellows.AbilityMaxValue(), 60);
    EXPECT_FALSE(bellows.HasSecondDescription());
    // The key is filled in even though this record has no second description, so a key that is set
    // does not mean that a second text exists.
    EXPECT_EQ(bellows.AbilityDescriptionSecondArgumentKey(), "SECOND_NUMBER") << "what a new record names";
    ASSERT_EQ(bellows.AbilityOwners().size(), 1U);
    EXPECT_EQ(bellows.AbilityOwners().front()->Data()->Key(), "ember");
    EXPECT_EQ(abilities->Abilities().back().AbilityOwners().front()->Data()->Key(), "tansy");

    // The file is added under its full name but loaded without the extension. The owner is written
    // as an asset path, and loading turns it into a reference whose data can be read, as the last
    // check does.
    Global<AssetStore>().AddFile("test/perk_notes.json", R"({"$type": "TemporaryPerkCatalog", "perks": [
        {"perkName": "perk.x", "perkDescriptionArgumentKey": "VALUE", "perkBaseValue": 1, "perkMaxValue": 5,
         "perkOwners": ["@config/patrons/maple"]}]})");
    const Handle<TemporaryPerkCatalog> perks = Global<AssetStore>().Load<TemporaryPerkCatalog>("test/perk_notes");
    ASSERT_EQ(perks->Perks().size(), 1U);
    EXPECT_EQ(perks->Perks().front().PerkDescriptionArgumentKey(), "VALUE");
    EXPECT_EQ(perks->Perks().front().PerkMaxValue(), 5);
    EXPECT_EQ(perks->Perks().front().PerkOwners().front()->Data()->Key(), "maple");
}

} // namespace

} // namespace Quill::Testing
