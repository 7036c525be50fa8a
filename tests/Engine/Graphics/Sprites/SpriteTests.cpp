/*
 * Checks how SVG drawings become sprites, how sprites find their atlases, and how the pool lends
 * render textures. A drawing carries its layout as attributes of its root element, and mistakes
 * there are logged under the file's name while the sprite still loads. Atlases are announced and
 * requested through events of a global registry, to which a test subscribes before it imports
 * anything.
 */
#include "Engine/Graphics/RenderTexture.h"
#include "Engine/Graphics/Sprites/SpriteAtlas.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {
namespace {

class SpriteTest : public EngineTest {
public:
    // Writes the file and loads it at once through the asset store. Use a new name for each
    // drawing, as the store may already hold the old one.
    Handle<Sprite> Import(const std::string& name, const std::string& text) {
        AddFile(name, text);
        return Global<AssetStore>().Load<Sprite>(name);
    }
};

TEST_F(SpriteTest, ADrawingDescribesItselfOnItsRoot) {
    // The commented-out root and stroke-width must not be taken for the real root and its width. A
    // width in percent gives no size, so the view box does: 200 by 80 at 40 pixels a unit is 5 by
    // 2. The pivot at the middle of the lower edge puts the left side at -2.5.
    const Handle<Sprite> sprite = Import("panel.svg", R"(<?xml version="1.0"?><!-- was <svg width="1"> -->
        <svg stroke-width="9" width = '100%' viewBox="0,0,200,80"
             data-ppu="40" data-pivot="0.5 0" data-border="1 2 3 4"></svg>)");
    EXPECT_EQ(sprite->Bounds(), (Rect{{-2.5f, 0}, {5, 2}}));
    EXPECT_EQ(sprite->Border().ToJson(), Json::Parse("[1.0, 2.0, 3.0, 4.0]"));
}

TEST_F(SpriteTest, ABadLayoutIsReportedWithItsFile) {
    int number = 0;
    for (const std::string attribute : {"data-ppu='0'", "data-ppu='many'", "data-pivot='1'", "data-border='1 2'"}) {
        const std::string name = "bad" + std::to_string(++number) + ".svg";
        // The sprite loads in spite of the bad attribute.
        EXPECT_TRUE(Import(name, "<svg width='9' height='9' " + attribute + "/>"));
        EXPECT_TRUE(TookError(name)) << attribute;
    }
}

TEST_F(SpriteTest, WhatTheRasteriserWouldSilentlyDropIsWarnedOf) {
    Import("sign.svg", "<svg width='9' height='9'><text>Open</text></svg>");
    EXPECT_THAT(Warnings(), testing::ElementsAre(testing::StartsWith("sign.svg: <text>")));
}

TEST_F(SpriteTest, AnAtlasIsAskedForOnceAndOnlyIfItIsMissing) {
    const std::string head = "<svg width='9' height='9' data-atlas=";
    AddFile("frog.svg", head + "'Swamp'/>");
    AddFile("Swamp.json", R"({"$type": "SpriteAtlas", "sprites": ["@frog.svg"]})");
    std::vector<std::string> heard;
    SpriteAtlases::Supply supply;
    Global<SpriteAtlases>().Requested().Subscribe(this,
                                                  [&](const std::string& tag, const SpriteAtlases::Supply& given) {
                                                      heard.push_back("asked for " + tag);
                                                      supply = given;
                                                  });
    Global<SpriteAtlases>().Registered().Subscribe(this, [&](const auto& atlas) { heard.push_back(atlas->Tag()); });

    // Loading the atlas registers it, so the frog, which names it, causes no request.
    const Handle<SpriteAtlas> swamp = Global<AssetStore>().Load<SpriteAtlas>("Swamp");
    Import("bat.svg", head + "'Cave'/>");
    // A second sprite that misses the same atlas must not ask again.
    Import("moth.svg", head + "'Cave'/>");
    Step(2);
    // Answers with another atlas than the one asked for: it is registered a second time, and the
    // bat is still not found in it.
    supply(swamp);

    EXPECT_THAT(heard, testing::ElementsAre("Swamp", "asked for Cave", "Swamp"));
    EXPECT_TRUE(swamp->FindSprite("frog"));
    EXPECT_FALSE(swamp->FindSprite("bat"));
}

TEST_F(SpriteTest, ThePoolLendsAReturnedTextureOnceAndOnlyForItsSize) {
    const Ref<RenderTexture> texture = RenderTexture::Borrow(64, 32);
    RenderTexture::Return(texture);
    // Returned twice, it must be in the pool once; otherwise the last two calls of Borrow would
    // both lend it.
    RenderTexture::Return(texture);
    EXPECT_NE(RenderTexture::Borrow(32, 64), texture);
    EXPECT_EQ(RenderTexture::Borrow(64, 32), texture);
    EXPECT_NE(RenderTexture::Borrow(64, 32), texture);
}

} // namespace
} // namespace Quill::Testing
