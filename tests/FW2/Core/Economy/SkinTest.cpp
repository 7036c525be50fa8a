/*
 * Checks how skins are chosen and how their pictures are looked up by asset type. An owner picks a
 * default skin from its list, and a container such as a reward presents its content's skins under
 * its own asset types, translating each request to the content's type. The tests therefore ask
 * both for types that translate and for types that must not match.
 */
#include "FW2/Core/Economy/EconomyFixture.h"
#include "FW2/Core/Economy/Packs/BundledContent.h"
#include "FW2/Core/Economy/Prices/PurchasableSkinConfig.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"

namespace Quill::FW2 {
namespace {

using namespace Constants;
using SkinTest = EconomyFixture;

TEST_F(SkinTest, TheDefaultIsTheFirstFlaggedOrElseTheOneKeyedSo) {
    // A flag beats an earlier skin keyed "default", and the first flag beats the second. Without
    // flags the first exact "default" is taken, with case respected, and -1 means there is no
    // default.
    const std::pair<std::string, int> cases[] = {
        {R"([{"key": "default"}, {"key": "b", "isDefault": true}, {"key": "c", "isDefault": true}])", 1},
        {R"([{"key": "a"}, {"key": "default"}, {"key": "default"}])", 1},
        {R"([{"key": "Default"}])", -1},
        {"[]", -1},
    };
    for (const auto& [skins, index] : cases) {
        const auto owner = Read<ResourceConfig>(R"({"skins": )" + skins + "}");
        EXPECT_EQ(IndexOf(owner->Skins(), owner->GetDefaultSkin()), index) << skins;
    }
}

TEST_F(SkinTest, TheFirstWithAKeyIsFoundEveryTime) {
    const auto owner = Read<ResourceConfig>(R"({"skins": [{"key": "a"}, {"key": "b"}, {"key": "b"}]})");
    EXPECT_EQ(owner->GetSkinIndex("b"), 1);
    // Asked again on purpose: a repeated lookup must still give the first of the two skins keyed
    // "b".
    EXPECT_EQ(owner->GetSkinIndex("b"), 1);
    EXPECT_EQ(owner->GetSkin("a")->ToString(), "[a] Unnamed");

    int index = 0;
    EXPECT_FALSE(owner->TryGetSkinIndex("c", index));
    // Failure overwrites the 0 with -1.
    EXPECT_EQ(index, -1);
}

TEST_F(SkinTest, OnlyTheExactAssetTypeMatches) {
    using ToolSkin = PurchasableSkinConfig<ToolAssetSceneType, ToolAssetLevelType>;
    const auto skin =
        ReadJson<ToolSkin>(Json::Parse(R"({"assets": {"Gameplay.Universal": "@a", "Selection.Level1": null}})"));
    EXPECT_EQ(skin.GetAssetForType(ToolAssetSceneType::Gameplay, ToolAssetLevelType::Universal).Id(), "a");
    // The universal picture does not stand in for a missing level. The null entry below does count
    // as present.
    EXPECT_FALSE(skin.HasAssetForType(ToolAssetSceneType::Gameplay, ToolAssetLevelType::Level2));
    EXPECT_TRUE(skin.HasAssetForType(ToolAssetSceneType::Selection, ToolAssetLevelType::Level1));

    const auto icon = Read<ResourceConfig::SkinConfig>(R"({"assets": {"RewardIcon": "@a"}})");
    EXPECT_TRUE(icon->HasAssetForType(ResourceAssetType::RewardIcon));
    // The type's enum is part of the match, so a patron's type finds nothing on a resource skin.
    EXPECT_FALSE(icon->HasAssetForType(PatronAssetType::Gameplay));
}

TEST_F(SkinTest, ARewardShowsItsContentsSkinsInItsOwnTerms) {
    const auto reward = Read<CoinRewardConfig>(R"({"content": "@gold"})");
    EXPECT_THAT(KeysOf(reward->Skins()), testing::ElementsAre("dull", "shiny"));

    const Ref<ISkinConfig> skin = reward->GetDefaultSkin();
    // Both ways of reaching the skin must give equal references.
    EXPECT_EQ(skin, reward->GetSkin("shiny"));
    // Two pictures on the gold skin tell the translations apart: "RewardIcon" serves the chest and
    // "ResultsRewardIcon" the results. The resource's own type is no longer understood by the
    // translated skin.
    EXPECT_EQ(skin->GetAssetForType(RewardAssetType::ChestRewardIcon).Id(), "a");
    EXPECT_EQ(skin->GetAssetForType(RewardAssetType::ResultRewardIcon).Id(), "b");
    EXPECT_FALSE(skin->HasAssetForType(ResourceAssetType::RewardIcon));
}

TEST_F(SkinTest, APatronHasOnlyItsPortraitToShow) {
    // The last brace closes the object that the callers open, so this fragment has to come last.
    const std::string patron = R"("content": {"skins": [{"key": "default", "assets": {"Portrait": "@a"}}]}})";
    const auto skin = Read<IRewardConfig>(R"({"$type": "PatronRewardConfig", )" + patron)->GetDefaultSkin();
    EXPECT_EQ(skin->GetAssetForType(RewardAssetType::RankRewardIcon).Id(), "a");
    // A reward type without a counterpart on the patron throws instead of returning an empty
    // picture.
    EXPECT_THROW(skin->GetAssetForType(RewardAssetType::FlierRewardIcon), OutOfRangeError);

    const auto bundled = Read<IBundledContentConfig>(R"({"$type": "BundledPatronConfig", )" + patron);
    EXPECT_EQ(bundled->GetDefaultSkin()->GetAssetForType(BundledContentAssetType::Thumbnail).Id(), "a");
}

TEST_F(SkinTest, ABundledResourceHasSkinsWithoutPictures) {
    const auto bundled = Read<BundledCoinsConfig>(R"({"content": "@gold", "quantity": 5})");
    // The skin itself exists, so callers must check for the thumbnail and not just for a skin.
    EXPECT_FALSE(bundled->GetDefaultSkin()->HasAssetForType(BundledContentAssetType::Thumbnail));
}

TEST_F(SkinTest, AContainerWaitsForContentAndSkipsForeignSkins) {
    const auto reward = New<CoinRewardConfig>();
    // Asking before there is content gives null, and that answer must not stick once the content
    // is set.
    EXPECT_FALSE(reward->GetDefaultSkin());
    reward->SetContent(Read<CoinConfig>(R"({"skins": [{"key": "default"}]})"));
    EXPECT_TRUE(reward->GetDefaultSkin());

    // The coin's skins use another asset type than this container expects, so they are left out of
    // the list without an error.
    SkinnableRewardConfig<CoinConfig, PatronAssetType> mismatched;
    mismatched.SetContent(reward->Content());
    EXPECT_TRUE(mismatched.Skins().empty());
}

} // namespace
} // namespace Quill::FW2
