/*
 * Checks that an atlas written as an "@" path in JSON can be reached in two ways: loaded by a
 * loader component, or read as a plain reference inside a season and chapter entry.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Widgets/AssetTables/SpriteAtlasReferences.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using SpriteAtlasReferencesTest = Testing::EngineTest;

TEST_F(SpriteAtlasReferencesTest, ALoaderLoadsTheAtlasThatContentNames) {
    AddFile("atlases/Coins.json", R"({"$type": "SpriteAtlas", "sprites": ["@art/screens/coin.svg"]})");
    LoadScene(R"({"/Icons": {"AssetReferenceSpriteAtlasLoader": {"assetToLoad": "@atlases/Coins"}}})");
    const Handle<AssetReferenceSpriteAtlasLoader> loader = Find<AssetReferenceSpriteAtlasLoader>("Icons");
    // The atlas is asked for only after the load has been awaited.
    Await(loader->LoadAssetAsync());
    const Handle<SpriteAtlas> atlas = loader->LoadedAsset();
    ASSERT_TRUE(atlas);
    // The sprite "art/screens/coin.svg" is found by its bare file name.
    EXPECT_TRUE(atlas->FindSprite("coin"));
}

TEST_F(SpriteAtlasReferencesTest, AChaptersArtIsReadWithItsSeasonAndChapter) {
    AddFile("atlases/Coins.json", R"({"$type": "SpriteAtlas", "sprites": []})");
    LoadScene("{}");
    const auto entry = ReadJson<SeasonChapterAssetReference>(
        Json::Parse(R"({"seasonNumber": 2, "chapterNumber": 3, "assetReference": "@atlases/Coins"})"));
    EXPECT_EQ(entry.SeasonNumber(), 2);
    EXPECT_EQ(entry.ChapterNumber(), 3);
    // The id is the path without the leading "@" and without ".json".
    EXPECT_EQ(entry.GetAssetReference().Id(), "atlases/Coins");
}

} // namespace

} // namespace Quill::FW2
