/*
 * Reads patrons, workers, pests, keepers and their tokens from JSON and compares how these kinds
 * label, look up and initialise their entries. Initialising a catalog reaches down through each
 * character's config to its resources. The kinds differ in places that callers can notice, such as
 * the spacing of a label or whether a duplicate key throws.
 */
#include "FW2/Core/Config/Keepers/KeeperCatalog.h"
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronRarityConfig.h"
#include "FW2/Core/Config/Pests/PestCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/EconomyFixture.h"

namespace Quill::FW2 {
namespace {

class CharacterTest : public EconomyFixture {};

TEST_F(CharacterTest, OnlyAPestsLabelLacksTheBlank) {
    // The full and short names differ so that the label shows which one was used, and it is the
    // short one. Without a name the pest's label has the blank as well.
    const std::string named = R"({"key": "k", "fullName": "gold", "shortName": "crate"})";
    EXPECT_EQ(Read<PatronConfig>(named)->ToString(), "[k] Crate");
    EXPECT_EQ(Read<WorkerDefinition>(named)->ListElementLabel(), "[k] Crate");
    EXPECT_EQ(Read<PestConfig>(named)->ToString(), "[k]Crate");
    EXPECT_EQ(Read<PestConfig>(R"({"key": "k"})")->ToString(), "[k] Unnamed");
}

TEST_F(CharacterTest, AbilitiesKeepTheirOrderAndTheFirstOfAKeyCounts) {
    // The two queries settle on different entries for "a". The defaults skip the second entry,
    // which is not marked, and take the third, while a lookup by key stops at the second.
    const auto patron = Read<PatronConfig>(R"({"perks": [
        {"config": {"key": "b"}, "isDefault": true}, {"key": "a"}, {"config": {"key": "a"}, "isDefault": true}]})");
    EXPECT_THAT(KeysOf(patron->GetDefaultPerks()), testing::ElementsAre("b", "a"));

    Ref<PatronPerkDefinition> perk;
    EXPECT_TRUE(patron->TryGetPerk("a", perk));
    EXPECT_EQ(perk, patron->Perks()[1]);
    // The failed lookup has to clear the result, which still holds the perk found above.
    EXPECT_FALSE(patron->TryGetPerk("c", perk));
    EXPECT_FALSE(perk);
}

TEST_F(CharacterTest, ACatalogInitialisesDownToACharactersOwnResources) {
    const std::string list = R"([{"key": "rich", "resources": ["@gold"]}, {"key": "poor"}])";
    const auto patrons = Read<PatronCatalog>(R"({"definitions": )" + list + "}");
    // A character without resources has nothing to initialise and counts as done at once, whereas
    // "rich" waits for its catalog.
    EXPECT_FALSE(patrons->Patrons()[0]->Config()->IsInitialized());
    EXPECT_TRUE(patrons->Patrons()[1]->Config()->IsInitialized());

    patrons->Initialize();
    EXPECT_TRUE(patrons->GetPatron("rich")->Config()->Resources()->GetResource("gold"));
    EXPECT_FALSE(patrons->GetPatron("nobody"));

    const auto workers = Read<WorkerCatalog>(R"({"definitions": )" + list + "}");
    workers->Initialize();
    EXPECT_TRUE(workers->GetWorker("rich")->Config()->Resources()->GetResource("gold"));
}

TEST_F(CharacterTest, ADuplicateVisitorIsLoggedWhereAnotherDuplicateThrows) {
    // The pest catalog reports the duplicate as an error and returns normally, so its caller
    // learns of the failure from IsInitialized. The keeper catalog throws for the same text.
    const std::string twins = R"({"definitions": [{"key": "twin"}, {"key": "twin"}]})";
    const auto pests = Read<PestCatalog>(twins);
    pests->Initialize();
    EXPECT_TRUE(TookError("Duplicate key found while creating lookup entry for twin"));
    EXPECT_FALSE(pests->IsInitialized());
    EXPECT_FALSE(pests->GetPest("nobody"));

    EXPECT_THROW(Read<KeeperCatalog>(twins)->Initialize(), ArgumentError);
}

TEST_F(CharacterTest, ARarityWeighsNothingAtARankItDoesNotList) {
    // The rank is a zero-based index into the weights, so rank 2 gives 7. Rank 1 is listed with
    // weight 0, which differs from rank 3, where the call returns false. The weight starts at -1
    // below to show that a failed call writes 0 too.
    const auto rarity = Read<PatronRarityConfig>(R"({"spawnRateWeights": [5, 0, 7]})");
    for (const auto& [rank, isListed, expected] :
         {std::tuple{-1, false, 0}, {1, true, 0}, {2, true, 7}, {3, false, 0}}) {
        int weight = -1;
        EXPECT_EQ(rarity->TryGetSpawnRateWeight(rank, weight), isListed) << rank;
        EXPECT_EQ(weight, expected) << rank;
    }
}

TEST_F(CharacterTest, AFriendshipTokenHoldsOneEntryOfAFixedSize) {
    const auto pack = Read<FriendshipTokenConfig>(R"({"patronToken": {"config": {"key": "token"}, "quantity": 5}})");
    const Ref<IResourceDefinition> tokens = At(pack->Resources(), 0);
    // Setting another maximum has no effect: the quantity of 5 in the pack stays both the starting
    // and the maximum quantity.
    tokens->SetMaxQuantity(10);
    EXPECT_EQ(tokens->Key(), "token");
    EXPECT_EQ(std::pair(tokens->StartingQuantity(), tokens->MaxQuantity()), std::pair(5, 5));
    // Without a token the list still has one entry, with an empty key.
    EXPECT_THAT(KeysOf(Read<FriendshipTokenConfig>("{}")->Resources()), testing::ElementsAre(""));
}

} // namespace
} // namespace Quill::FW2
