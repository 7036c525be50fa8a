/*
 * Checks how configs, definitions and catalogs are read from JSON, linked to asset files,
 * initialised and written back. Small herb and root types stand on the framework bases, the root
 * ones deriving from the herb ones to test mixed lists. A config holds the data, a definition
 * wraps a config and adds state of its own, and a catalog numbers its definitions from 1 and finds
 * them by key or number. A catalog must be initialised before its keys and numbers can be used.
 */
#include "Engine/Reflection/Cloner.h"
#include "Engine/Reflection/Serialization.h"
#include "Support/EngineTest.h"
#include "Vellum/Framework/DefinitionCatalog.h"

namespace Quill::Vellum {

namespace {

class HerbConfig : public DataConfigBase {
public:
    static void Describe(TypeBuilder<HerbConfig>& type) {
        type.Field<&HerbConfig::potency>("potency").Field<&HerbConfig::antidote>("antidote");
    }

    int potency = 0;
    // Wraps its own type, so two herbs can name each other as antidote and form a circle.
    DataConfigWrapper<HerbConfig> antidote;
};

class RootConfig final : public HerbConfig, public IInitializable {
public:
    bool IsInitialized() const override { return _isInitialized; }
    // Succeeds only with a potency above 0, which lets a test make a config that stays
    // uninitialised: "dud" below has the default 0.
    void Initialize() override { _isInitialized = potency > 0; }

private:
    bool _isInitialized = false;
};

class HerbDefinition : public RuntimeDefinitionBase<HerbConfig> {
public:
    // Just `stock` is described here. `number` is set by the catalog and is not among the
    // described fields.
    static void Describe(TypeBuilder<HerbDefinition>& type) { type.Field<&HerbDefinition::stock>("stock"); }

    int stock = 0;
    int number = 0;
};

class RootDefinition final : public RuntimeDefinitionBase<RootConfig, HerbDefinition> {};

class HerbCatalog : public DefinitionCatalogBase<HerbDefinition> {
public:
    // Entries without a key take part too: they get a number, and a null entry makes the
    // initialisation throw.
    void Initialize() override { InitializeDefinitions({.skipsKeyless = false}); }

private:
    void AssignNumber(HerbDefinition& herb, int number) override { herb.number = number; }
};

class RootCatalog final : public HerbCatalog {
public:
    // Lets a bare JSON list stand for the whole catalog, with entries read as RootDefinition
    // unless they say otherwise.
    static void Describe(TypeBuilder<RootCatalog>& type) { type.Shorthand(&ListOf<RootDefinition>); }

    // Leaves the definitions themselves uninitialised and does not change the rule for entries
    // without a key, which are skipped here.
    void Initialize() override { InitializeDefinitions({.initializesDefinitions = false}); }
};

using HerbConfigAsset = DataConfigAssetBase<HerbConfig>;
using HerbCatalogAsset = DefinitionCatalogAssetBase<HerbCatalog>;

// JSON names these types in "$type" and assets refer to them, so each is registered together with
// its base.
QUILL_REGISTER(HerbConfig, DataConfigBase);
QUILL_REGISTER(RootConfig, HerbConfig);
QUILL_REGISTER(HerbConfigAsset, DataConfigAsset);
QUILL_REGISTER(HerbDefinition, RuntimeDefinitionBase<HerbConfig>);
QUILL_REGISTER(RootDefinition, RuntimeDefinitionBase<RootConfig, HerbDefinition>);
QUILL_REGISTER(HerbCatalog, DefinitionCatalogBase<HerbDefinition>);
QUILL_REGISTER(RootCatalog, HerbCatalog);
QUILL_REGISTER(HerbCatalogAsset, DefinitionCatalogAsset);

class ContentPatternTest : public Testing::EngineTest {
protected:
    ContentPatternTest() {
        // The two files link to each other, a circle that loading has to cope with.
        AddFile("herbs/sage.json", R"({"$type": "HerbConfigAsset", "key": "sage", "antidote": "@herbs/rue"})");
        AddFile("herbs/rue.json", R"({"$type": "HerbConfigAsset", "key": "rue", "antidote": "@herbs/sage"})");
    }

    template <class T>
    static T Read(const std::string& text) {
        return ReadJson<T>(Json::Parse(text));
    }

    static Ref<HerbCatalog> ReadCatalog(const std::string& text) {
        // Reading goes through the wrapper, so the text may be a link to an asset as well as the
        // catalog itself.
        return Read<DefinitionCatalogWrapper<HerbCatalog>>(text).Catalog();
    }
};

TEST_F(ContentPatternTest, WrapperUsesItsAssetOnlyWhenToldToAndGivenOne) {
    // Pairs of JSON text and the key expected from it. The last three set the flag against the
    // asset: the asset wins if the flag is on and there is one, and otherwise the inline data is
    // used, even with the flag on.
    const std::pair<std::string, std::string> cases[] = {
        {R"("@herbs/sage")", "sage"},
        {R"({"key": "mint"})", "mint"},
        {R"({"$type": "RootConfig", "key": "ginger"})", "ginger"},
        {R"(null)", ""},
        {R"({"useAsset": true, "asset": "@herbs/sage", "data": {"key": "mint"}})", "sage"},
        {R"({"useAsset": false, "asset": "@herbs/sage", "data": {"key": "mint"}})", "mint"},
        {R"({"useAsset": true, "data": {"key": "mint"}})", "mint"},
    };
    for (const auto& [text, key] : cases) {
        EXPECT_EQ(Read<DataConfigWrapper<HerbConfig>>(text).ConfigKey(), key) << text;
    }
}

TEST_F(ContentPatternTest, ConfigSetByCodeReplacesTheAssetForGood) {
    auto wrapper = Read<DataConfigWrapper<HerbConfig>>(R"("@herbs/sage")");
    const Ref<HerbConfig> own = New<HerbConfig>();
    wrapper.SetConfig(own);
    EXPECT_FALSE(wrapper.UseAsset());
    // Turning the flag back on does not bring sage back, since SetConfig left no asset to return
    // to.
    wrapper.SetUseAsset(true);
    EXPECT_EQ(wrapper.Config(), own);
}

TEST_F(ContentPatternTest, AssetsShareTheirConfigAndMayLinkInCircles) {
    const Handle<HerbConfigAsset> sage = Global<AssetStore>().Load<HerbConfigAsset>("herbs/sage");
    // From sage to rue and back leads to the very same config object, not to a copy.
    EXPECT_EQ((*sage)->antidote.Config()->antidote.Config(), sage->Data());
    sage->SetKey("salvia");
    // The definition is read after the key was changed on the asset and sees the new key, so it
    // shares that config.
    EXPECT_EQ(Read<Ref<HerbDefinition>>(R"("@herbs/sage")")->Key(), "salvia");
}

TEST_F(ContentPatternTest, CatalogInitialisesNumbersAndFindsItsDefinitions) {
    // The entries show the ways to write a definition: a link, the fields of a config, or a config
    // with fields of the definition beside it. Their numbers run from sage 1 and mint 2 to dud 5.
    AddFile("herbs/all.json", R"({"$type": "HerbCatalogAsset", "definitions": [
        "@herbs/sage",
        {"key": "mint"},
        {"config": "@herbs/rue", "stock": 3},
        {"$type": "RootDefinition", "key": "ginger", "potency": 2},
        {"$type": "RootDefinition", "config": {"key": "dud"}, "stock": 5}]})");
    const Ref<HerbCatalog> catalog = ReadCatalog(R"("@herbs/all")");
    // The entries are there already, but keys lead nowhere until the catalog is initialised.
    EXPECT_FALSE(catalog->GetDefinition("mint"));

    catalog->Initialize();
    // A second call neither fails nor changes the numbers checked below.
    catalog->Initialize();

    EXPECT_TRUE(catalog->IsInitialized());
    EXPECT_EQ(catalog->GetDefinition("mint")->number, 2);
    EXPECT_EQ(catalog->GetDefinition(3)->stock, 3);
    EXPECT_EQ(catalog->GetDefinition("ginger").Cast<RootDefinition>()->Config()->potency, 2);
    EXPECT_TRUE(catalog->GetDefinition("sage")->IsInitialized());
    EXPECT_TRUE(catalog->GetDefinition("ginger")->IsInitialized());
    // Its config has potency 0 and so reports that it is not initialised, which does not stop the
    // catalog as a whole.
    EXPECT_FALSE(catalog->GetDefinition("dud")->IsInitialized());
    Ref<HerbDefinition> found = catalog->GetDefinition(1);
    // Keys are matched with their case, so "Mint" is not "mint". `found` held the first definition
    // and is emptied by the failed search.
    EXPECT_FALSE(catalog->TryGetDefinition("Mint", found));
    // Numbers run from 1 to 5 here, and those on either side give nothing rather than throwing.
    EXPECT_FALSE(found || catalog->GetDefinition(0) || catalog->GetDefinition(6));

    const Json written = WriteJson(catalog);
    // Reading the written text and writing it again must give the same text, and so must a clone.
    EXPECT_EQ(WriteJson(ReadJson<Ref<HerbCatalog>>(written)), written);
    EXPECT_EQ(WriteJson(Clone(*catalog)), written);
}

TEST_F(ContentPatternTest, DuplicateKeyStopsInitialisationAndNamesTheFile) {
    AddFile("herbs/twice.json", R"({"$type": "HerbCatalogAsset", "definitions": ["@herbs/rue", {"key": "rue"}, {}]})");
    const Ref<HerbCatalog> catalog = ReadCatalog(R"("@herbs/twice")");
    // The message opens with the path of the asset, so that the author of the content can find the
    // list.
    EXPECT_THAT([&] { catalog->Initialize(); },
                testing::ThrowsMessage<ArgumentError>(R"(herbs/twice: HerbCatalog has a duplicate key "rue".)"));
    EXPECT_FALSE(catalog->IsInitialized());
    // The work done before the throw remains: the first "rue" keeps its key and number 1, the
    // second already has number 2, and the third entry was not reached.
    EXPECT_EQ(catalog->GetDefinition("rue")->number, 1);
    EXPECT_EQ(catalog->GetDefinition(2)->number, 2);
    EXPECT_FALSE(catalog->GetDefinition(3)->IsInitialized());
}

TEST_F(ContentPatternTest, KindMayChooseItsRulesAndItsUsualDefinition) {
    // Two empty entries would share the empty key, and null has none. They are skipped here, so
    // neither a duplicate nor a null is reported.
    const auto catalog = Read<DefinitionCatalogWrapper<RootCatalog>>(R"([{}, null, {}, {"key": "yam"}])").Catalog();
    catalog->Initialize();
    EXPECT_TRUE(catalog->GetDefinition("yam").Is<RootDefinition>());
    EXPECT_FALSE(catalog->GetDefinition("yam")->IsInitialized());
    EXPECT_FALSE(catalog->GetDefinition(""));
    // HerbCatalog does not skip such entries, so the same null makes it throw.
    EXPECT_THROW(ReadCatalog("[null]")->Initialize(), NullReferenceError);
}

TEST_F(ContentPatternTest, DefinitionWithoutConfigHasNoKey) {
    HerbDefinition definition;
    // The key lives in the config, so without one there is nowhere to keep it, and the call passes
    // without an error.
    definition.SetKey("lost");
    EXPECT_EQ(definition.Key(), "");
}

TEST_F(ContentPatternTest, WrongKindsAndDanglingLinksAreReportedWithTheirPlace) {
    // The first entry links a plain HerbConfig where RootDefinition wants a RootConfig, and the
    // second names a file that was not added.
    AddFile("herbs/bad.json", R"({"$type": "HerbCatalogAsset", "definitions": [
        {"$type": "RootDefinition", "config": "@herbs/sage"}, "@herbs/sgae"]})");
    // Reading goes through to the end and reports both mistakes as errors. The first carries the
    // path down to index 0 in the list.
    ReadCatalog(R"("@herbs/bad")");
    EXPECT_TRUE(TookError("herbs/bad > data > definitions > 0"));
    EXPECT_TRUE(TookError("herbs/sgae"));
}

} // namespace

} // namespace Quill::Vellum
