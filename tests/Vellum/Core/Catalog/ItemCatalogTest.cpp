/*
 * Checks how item catalogs turn definitions and recipes into lookups, relations, depths and
 * complexities, and how bad content is reported. The fixture writes small catalogs as JSON files,
 * loads them through the asset store and initializes them, so the path from content to lookup is
 * covered. Items have one-letter keys, which lets recipes be written as "A+B=C" and sets of items
 * be compared as short strings. Later tests cover filters, visitor catalogs and the pairing
 * functions.
 */
#include "Engine/Reflection/Serialization.h"
#include "Support/EngineTest.h"
#include "Vellum/Core/Catalog/ItemCatalogUtility.h"
#include "Vellum/Core/Catalog/PairingUtility.h"
#include "Vellum/Core/Visitors/VisitorContent.h"

#include <climits>
#include <map>

namespace Quill::Vellum {

/// Stands for a game's own item config.
class FlavouredItemConfig final : public ItemConfigBase {
public:
    static void Describe(TypeBuilder<FlavouredItemConfig>& type) {
        // Makes this class the one used when content supplies an ItemConfigBase without naming a
        // type. That is how a plain {"key": "A"} can be read and how "flavour" is accepted further
        // down.
        type.Field<&FlavouredItemConfig::flavour>("flavour").Attribute(
            ContentShorthand::DefaultFor{&typeid(ItemConfigBase)});
    }

    std::string flavour;
};
QUILL_REGISTER(FlavouredItemConfig, ItemConfigBase);

// Refuses each pair it is asked about, so a relation that the recipes do define can be seen to be
// blocked by it.
class RefusingProspectFilter final : public ItemProspectFilterBase {
public:
    bool IsDefinedProspect(const Ref<IItemDefinition>&, const Ref<IItemDefinition>&) const override { return false; }
};
QUILL_REGISTER(RefusingProspectFilter, ItemProspectFilterBase);

using TestPatronCatalog = IPatronCatalog<>;
using TestPatronCatalogAsset = DefinitionCatalogAssetBase<TestPatronCatalog>;
// These template instances are registered under their alias names, which the JSON of the visitor
// catalog test uses as "$type".
QUILL_REGISTER(TestPatronCatalog, VisitorCatalogBase<IPatronDefinition>);
QUILL_REGISTER(TestPatronCatalogAsset, DefinitionCatalogAsset);

namespace {

using testing::ElementsAre;
using testing::Pair;

class ItemCatalogTest : public Testing::EngineTest {
protected:
    template <class Asset>
    auto LoadRecord(const std::string& json) {
        // A fresh number for each load keeps a test's files apart. The first is "config/file1",
        // which the error messages checked below contain.
        const std::string id = "config/file" + std::to_string(++_fileCount);
        AddFile(id + ".json", json);
        return Global<AssetStore>().Load<Asset>(id)->Data();
    }

    Ref<IItemCatalog> Catalog(const std::string& items, const std::vector<std::string>& recipes = {}) {
        std::string list;
        for (const std::string& recipe : recipes) {
            list += (list.empty() ? "" : ",") + recipe;
        }
        const Ref<IItemCatalog> catalog = LoadRecord<ItemCatalogAsset>(
            R"({"$type": "ItemCatalogAsset", "definitions": [)" + items + R"(], "recipes": [)" + list + "]}");
        // Initialize does not throw on bad content. Tests of bad content have to look at
        // IsInitialized and the logged errors.
        catalog->Initialize();
        return catalog;
    }

    /// One plain item for each letter.
    static std::string Items(std::string_view keys) {
        std::string list;
        for (const char key : keys) {
            list += std::string(list.empty() ? "" : ",") + R"({"key": ")" + key + "\"}";
        }
        return list;
    }

    /// From a text such as "A+B=C".
    static std::string Recipe(const std::string& text, const std::string& moreFields = "") {
        // Takes the letters at positions 0, 2 and 4 and ignores the signs between them, so keys
        // must be one letter long. Extra fields must start with a comma.
        return R"({"origin": )" + Items(text.substr(0, 1)) + R"(, "modifier": )" + Items(text.substr(2, 1)) +
               R"(, "result": )" + Items(text.substr(4, 1)) + moreFields + "}";
    }

    // Keeps the order of the set, so comparisons with the result also check that order.
    static std::string Keys(const IItemDefinition::DefinitionSet& items) {
        std::string keys;
        for (const Handle<IItemDefinition>& item : items) {
            keys += item->Key();
        }
        return keys;
    }

    // Copied into a sorted map so that layers can be compared in ascending order, whatever order
    // the item holds them in.
    static std::map<int, int> Layers(const Ref<IItemDefinition>& item) {
        std::map<int, int> layers;
        for (const auto& [layer, complexity] : item->ComplexityByLayer()) {
            layers[layer] = complexity;
        }
        return layers;
    }

private:
    int _fileCount = 0;
};

TEST_F(ItemCatalogTest, DerivesRelationsDepthsAndComplexitiesTheSameEachTime) {
    // Ids follow the order of the definitions, so E is 0 and A is 1. E is listed first although it
    // is made last, which shows that items need not come after their ingredients.
    const Ref<IItemCatalog> catalog =
        Catalog(Items("EABCD"), {Recipe("A+B=C"), Recipe("C+D=E", R"(, "mergeIntoLayer": true, "layer": 2)")});
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(catalog->IsInitialized());
        const Ref<IItemDefinition> raw = catalog->GetItem("A");
        EXPECT_TRUE(raw->IsRawMaterial());
        EXPECT_EQ(raw->Id(), 1);
        // An item counts among its own prospects and candidates and comes first. E is there too,
        // as A reaches it through C.
        EXPECT_EQ(Keys(raw->Prospects()), "AEC");
        EXPECT_EQ(Keys(raw->Modifiers()), "B");
        EXPECT_EQ(Keys(catalog->GetItem("B")->Modifiables()), "A");
        EXPECT_THAT(Layers(raw), ElementsAre(Pair(0, 1)));

        const Ref<IItemDefinition> product = catalog->GetItem(0);
        EXPECT_EQ(Keys(product->Candidates()), "ECABD");
        EXPECT_EQ(product->MaxRecipeDepth(), 2);
        EXPECT_EQ(product->Complexity(), 3);
        // A and B add up to 2 in layer 0 for C. The second recipe then puts D's 1 into layer 2,
        // for a total of 3.
        EXPECT_THAT(Layers(product), ElementsAre(Pair(0, 2), Pair(2, 1)));
        EXPECT_EQ(product->Recipes().size(), 1u);
        // The second pass must give the same values, so Initialize has to replace earlier results
        // and not add to them. Recipes would otherwise be counted twice.
        catalog->Initialize();
    }
}

TEST_F(ItemCatalogTest, RecipesAreOrderedPairs) {
    const Ref<IItemCatalog> catalog = Catalog(Items("ABCD"), {Recipe("A+B=C"), Recipe("C+A=D"), Recipe("A+C=B")});
    EXPECT_EQ(catalog->GetItemFromRecipe("C", "A")->Key(), "D");
    // The same lookup by id: 0 is A and 2 is C. Swapping the ingredients gives D instead, as the
    // line above shows.
    EXPECT_EQ(catalog->GetItemFromRecipe(0, 2)->Key(), "B");

    // Filled beforehand to show that a failed lookup clears the output.
    Ref<IItemDefinition> item = catalog->GetItem("A");
    EXPECT_FALSE(catalog->TryGetItemFromRecipe("B", "A", item));
    EXPECT_FALSE(item);
    // The Try form returns false even for a key that does not exist, while the Get forms throw.
    EXPECT_FALSE(catalog->TryGetItemFromRecipe("A", "?", item));
    EXPECT_THROW(catalog->GetRecipe("B", "A"), KeyNotFoundError);
    EXPECT_THROW(catalog->GetDefinition("?"), KeyNotFoundError);
    EXPECT_THROW(catalog->GetItem(4), KeyNotFoundError);
}

TEST_F(ItemCatalogTest, OverridesReplaceTheDerivedComplexityAndTheLaterOfEqualRecipesCounts) {
    const Ref<IItemCatalog> catalog =
        Catalog(Items("AC") + R"(, {"config": {"key": "B"}, "overrideComplexity": true, "complexityOverrides":
            [{"layer": 1, "complexity": 4}, {"layer": 1, "complexity": 9}, {"layer": 3, "complexity": 2}]},
            {"config": {"key": "D"}, "overrideComplexity": true})",
                {Recipe("A+A=C"), Recipe("A+B=C"), Recipe("B+A=C", R"(, "mergeIntoLayer": true, "layer": 1)"),
                 Recipe("C+A=D")});
    // The first entry for a layer wins, so layer 1 has 4, not 9, and with 2 in layer 3 the total
    // is 6.
    EXPECT_EQ(catalog->GetItem("B")->Complexity(), 6);
    EXPECT_EQ(catalog->GetItem("C")->Complexity(), 7);
    // Three recipes make C and the last one counts: B brings 4 and 2, and A's 1 is merged into
    // layer 1, giving 5 and 2.
    EXPECT_THAT(Layers(catalog->GetItem("C")), ElementsAre(Pair(1, 5), Pair(3, 2)));
    // An override without a list replaces the derived value with nothing, so the complexity is 0.
    EXPECT_EQ(catalog->GetItem("D")->Complexity(), 0);
    EXPECT_TRUE(Layers(catalog->GetItem("D")).empty());
}

TEST_F(ItemCatalogTest, CyclicRecipesEndAndNeverOverflow) {
    const Ref<IItemCatalog> catalog =
        Catalog(Items("ABCD"), {Recipe("A+B=C"), Recipe("C+B=A"), Recipe("D+D=D"), Recipe("D+B=D")});
    for (int level = 0; level < 100; ++level) {
        catalog->Initialize();
    }
    ASSERT_TRUE(catalog->IsInitialized());
    // A and C are made from each other. Each item is still listed once, and the walk ends when it
    // comes back to one it has seen.
    EXPECT_EQ(Keys(catalog->GetItem("A")->Candidates()), "ACB");
    EXPECT_EQ(Keys(catalog->GetItem("C")->Candidates()), "CAB");
    // D is its own ingredient, so its complexity has no finite value. It stops at INT_MAX instead
    // of wrapping to a negative number.
    EXPECT_EQ(catalog->GetItem("D")->Complexity(), INT_MAX);
}

TEST_F(ItemCatalogTest, BadContentIsLoggedWithItsFileAndLeavesItUninitialised) {
    EXPECT_FALSE(Catalog(Items("ABA"))->IsInitialized());
    EXPECT_TRUE(TookError("config/file1: Duplicate key found while creating lookup entry for A"));

    EXPECT_FALSE(Catalog(Items("ABCD"), {Recipe("A+B=C"), Recipe("A+B=D")})->IsInitialized());
    // The message names the new result, D, and then the recipe that already holds the pair.
    EXPECT_TRUE(TookError("Duplicate recipe pairing found while creating lookup entry for D: A + B = C"));

    // The list lacks both A and C, and both gaps are reported for the one recipe, so an author
    // sees them together.
    EXPECT_FALSE(Catalog(Items("B"), {Recipe("A+B=C")})->IsInitialized());
    EXPECT_TRUE(TookError("Origin item A not found in item lookup while creating recipe lookup entry for C"));
    EXPECT_TRUE(TookError("Result item C not found in item lookup while creating recipe lookup entry for C"));

    // An entry without a configuration is skipped and uses up no id, so A still gets 0. Unlike the
    // cases above, the rest of the catalog stays usable.
    EXPECT_EQ(Catalog(R"({"config": null}, )" + Items("A"))->GetItem(0)->Key(), "A");
    EXPECT_TRUE(TookError("Tried to initialize an item without a configuration. Skipping."));
}

TEST_F(ItemCatalogTest, AssetsHoldTheGamesOwnConfigAndChooseTheFilterAssets) {
    // The config files must exist before the catalog is loaded, because its "@" references point
    // to them.
    AddFile("config/a.json", R"({"$type": "ItemConfigAsset", "key": "A", "flavour": "mint"})");
    AddFile("config/mix.json", R"({"$type": "RecipeConfigAsset", "origin": "@config/a", "modifier": {"key": "B"},
        "result": {"key": "C"}})");
    AddFile("config/refuse.json",
            R"({"$type": "ItemProspectFilterAsset", "data": {"$type": "RefusingProspectFilter"}})");
    const Ref<IItemCatalog> catalog = Catalog(R"(
        {"config": "@config/a", "attributes": ["Gatherable", "Storable"], "prospectFilterAsset": "@config/refuse"},
        {"config": {"key": "B"}, "prospectFilterAsset": "@config/refuse"}, {"key": "C"})",
                                              {R"("@config/mix")"});
    const Ref<IItemDefinition> first = catalog->GetItem("A");
    const Ref<IItemDefinition> second = catalog->GetItem("B");
    const Ref<IItemDefinition> product = catalog->GetItem("C");
    EXPECT_EQ(first->Config().Cast<FlavouredItemConfig>()->flavour, "mint");
    EXPECT_TRUE(first->IsStoredAsIs());

    EXPECT_FALSE(ItemCatalogUtility::IsDefinedProspect(second, product));
    ItemCatalogUtility::SetActiveItemCatalogProvider([catalog] { return catalog; });
    // Marked as uninitialised on purpose: the next query has to initialize the active catalog by
    // itself before it can answer.
    catalog->SetIsInitialized(false);
    EXPECT_TRUE(ItemCatalogUtility::IsDefinedCandidate(product, second));
    EXPECT_TRUE(catalog->IsInitialized());
    // The relation has a direction: C can be made from B, but B cannot be made from C.
    EXPECT_FALSE(ItemCatalogUtility::IsDefinedProspect(product, second));
    // A+B=C does make C a prospect of A, so the refusal comes from the filter asset on A.
    EXPECT_FALSE(ItemCatalogUtility::IsDefinedProspect(first, product));
}

TEST_F(ItemCatalogTest, AVisitorCatalogStopsAtADuplicateKey) {
    const Ref<TestPatronCatalog> catalog = LoadRecord<TestPatronCatalogAsset>(
        R"({"$type": "TestPatronCatalogAsset", "definitions": [)" + Items("AAB") + "]}");
    catalog->Initialize();
    EXPECT_TRUE(TookError("Duplicate key found while creating lookup entry for A"));
    EXPECT_FALSE(catalog->IsInitialized());
    EXPECT_EQ(catalog->GetPatron("A"), catalog->Patrons()[0]);
    // Indexing stops at the second A, so B, which follows it, cannot be found. The first A stays
    // available.
    EXPECT_THROW(catalog->GetPatron("B"), KeyNotFoundError);

    // Patrons still lists all three definitions, including the unindexed B at position 2. A list
    // without the duplicate then initializes normally.
    catalog->SetDefinitions({catalog->Patrons()[2]});
    catalog->Initialize();
    EXPECT_TRUE(catalog->IsInitialized());
    EXPECT_TRUE(catalog->GetPatron("B")->IsInitialized());
}

TEST(PairingUtilityTest, PairsAndWraps) {
    using namespace PairingUtility;
    // Signed values are first mapped to 2n, or to -2n - 1 when negative. So (0, 1) becomes (0, 2)
    // and gives 2 x 2 + 0 = 4, while (1, 0) becomes (2, 0) and gives 4 + 2 + 0 = 6.
    EXPECT_EQ(ComputeSzudnik(0, 1), 4);
    EXPECT_EQ(ComputeSzudnik(1, 0), 6);
    EXPECT_EQ(ComputeSzudnik(-1, 0), 2);
    // Mapping INT_MIN wraps to -1. That is less than the 2 mapped from 1, so the result is 2 x 2 -
    // 1 = 3.
    EXPECT_EQ(ComputeSzudnik(INT_MIN, 1), 3);
    EXPECT_EQ(ComputeSzudnikUnordered(1, 0), 4);
    EXPECT_EQ(ComputeCantor(1, 2), 8u);
    EXPECT_EQ(ComputeCantorUnordered(2, 1), 8u);
    // The product 65536 x 65537 wraps in 32 bits to 65536 before it is halved, which gives 32768.
    EXPECT_EQ(ComputeCantor(65536, 0), 32768u);
}

} // namespace

} // namespace Quill::Vellum
