/*
 * Draws canvases and labels and checks where their pixels land and in what colour. Most tests
 * build a canvas from a piece of JSON, change a component and draw again. White is the default
 * colour of images and text here, so the bounds of white serve as the measure of whatever is
 * shown. The screen is 200 pixels square and a canvas unit is a pixel, which puts a centred
 * element around (100, 100).
 */
#include "Engine/Core/Numeric.h"
#include "Engine/IO/Files.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Controls/TextField.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "Host/Fonts/SdlFontFace.h"
#include "Host/Support/DrawingTest.h"

#include <set>

namespace Quill::Testing {
namespace {

class InterfaceDrawingTest : public DrawingTest {
public:
    InterfaceDrawingTest() {
        Screen::SetSize(200, 200);
        AddFile("resources/InlineSprites.json",
                R"({"$type": "InlineSprites", "sprites": ["@gallery/art/potion.svg", "@gallery/art/heart.svg"]})");
    }

    // The children are spliced into the canvas object, so they must be written as its members,
    // without outer braces. The step afterwards lets the scene run once before a test looks at it.
    void ShowOnCanvas(const std::string& children) {
        LoadScene(R"({"/Canvas": {"Canvas": {}, "GraphicRaycaster": {}, "EventSystem": {}, )" + children + "}}");
        Step();
    }

    /// Around whatever is more than half white.
    static Rect Ink() { return Frame::Draw().BoundsOf(Hex("#ffffff"), 127); }
};

TEST_F(InterfaceDrawingTest, TheGalleryDraws) {
    App().Boot("gallery/Interface");
    Find<TextField>("Name")->Focus();
    for (const int width : {1080, 500}) {
        // Whole-number division makes the narrow screen 500 * 16 / 9 = 888 high.
        Screen::SetSize(width, width * 16 / 9);
        Step(2);
        Frame::Draw().Save("gallery-interface-" + std::to_string(width));
    }
}

TEST_F(InterfaceDrawingTest, DrawsInHierarchyOrderUnlessAnInnerCanvasOverridesIt) {
    ShowOnCanvas(R"("/Panel": {"size": [20, 20], "RectMask": {}, "CanvasGroup": {},
                               "/Inner": {"size": [100, 100], "Canvas": {"order": 1}, "Image": {"color": "#ff0000"}}},
                    "/Cover": {"size": [10, 10], "Image": {"color": "#0000ff"}})");
    // The mask of Panel cuts Inner from 100 to 20 pixels. Its order of 1 has no effect yet, so
    // Cover, the later sibling, lies on top.
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#ff0000")), (Rect{{90, 90}, {20, 20}}));
    EXPECT_THAT(Frame::Draw().At(100, 100), IsColor("#0000ff"));

    Find<Canvas>("Inner")->SetOverrideSorting(true);
    // Sorting for itself, Inner leaves both the mask and its place below Cover.
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#ff0000")), (Rect{{50, 50}, {100, 100}}));
    EXPECT_THAT(Frame::Draw().At(100, 100), IsColor("#ff0000"));

    // The group's alpha still reaches Inner, though the mask no longer does, and so does the
    // switching off of the outer canvas below.
    Find<CanvasGroup>("Panel")->SetAlpha(0.5f);
    EXPECT_THAT(Frame::Draw().At(60, 60), IsColor("#800000"));

    Find<Canvas>("Canvas")->SetEnabled(false);
    EXPECT_THAT(Frame::Draw().At(100, 100), IsColor("#000000"));
}

TEST_F(InterfaceDrawingTest, AMaskShowsItsChildrenInTheShapeOfItsGraphic) {
    ShowOnCanvas(R"("/Star": {"size": [100, 100], "Image": "@gallery/art/star.svg", "Mask": {"showGraphic": false},
                              "/Half": {"position": [0, 50], "size": [200, 100], "Image": {"color": "#00ff00"}}})");
    const Frame frame = Frame::Draw();
    // Half covers the rows from 100 up. This point lies in it and in the star, the next in Half
    // but beside the star, and the last in the star but below Half, where the hidden graphic must
    // leave no trace.
    EXPECT_THAT(frame.At(100, 110), IsColor("#00ff00"));
    EXPECT_THAT(frame.At(55, 145), IsColor("#000000"));
    EXPECT_THAT(frame.At(100, 90), IsColor("#000000"));
}

TEST_F(InterfaceDrawingTest, AnImageFillsFromEachSide) {
    ShowOnCanvas(R"("/Bar": {"size": [100, 100], "Image": {"fillAmount": 0.25}})");
    // A quarter of 100 pixels is a strip of 25. The two round methods start at the top, so a
    // quarter is the upper right or the upper left quadrant.
    const std::pair<FillMethod, Rect> cases[] = {
        {FillMethod::FromLeft, {{50, 50}, {25, 100}}},   {FillMethod::FromRight, {{125, 50}, {25, 100}}},
        {FillMethod::FromBottom, {{50, 50}, {100, 25}}}, {FillMethod::FromTop, {{50, 125}, {100, 25}}},
        {FillMethod::Clockwise, {{100, 100}, {50, 50}}}, {FillMethod::CounterClockwise, {{50, 100}, {50, 50}}},
    };
    for (const auto& [method, filled] : cases) {
        Find<Image>("Bar")->SetFillMethod(method);
        EXPECT_EQ(Ink(), filled) << EnumName(method);
    }
    // The loop ends on CounterClockwise, so three quarters leave only the upper right quadrant
    // empty.
    Find<Image>("Bar")->SetFillAmount(0.75f);
    EXPECT_THAT(Frame::Draw().At(125, 75), IsColor("#ffffff"));
    EXPECT_THAT(Frame::Draw().At(125, 125), IsColor("#000000"));
}

TEST_F(InterfaceDrawingTest, AButtonShowsEvenTheBriefestPress) {
    ShowOnCanvas(
        R"("/Button": {"size": [160, 160], "RaycastTarget": {}, "Button": {}, "/Face": {"anchor": "fill", "Image": {}}})");
    InputFeed::MoveMouse({100, 100});
    InputFeed::PressMouse();
    // Press and release both arrive before the next step, so no step ever finds the button held
    // down.
    InputFeed::ReleaseMouse();
    Step(2);
    // The face is darker and smaller than its 160 pixels while the press shows, and back to full
    // size and white 0.2 seconds later.
    EXPECT_LT(Frame::Draw().At(100, 100).r, 235);
    EXPECT_LT(Ink().Width(), 156);

    StepSeconds(0.2f);
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#ffffff")).Width(), 160);
}

TEST_F(InterfaceDrawingTest, TextLiesWhereItIsAligned) {
    // HIH is symmetrical and has nothing below the baseline, so the centre of its ink can stand
    // for the centre of the text. The box spans 20 to 180 on both axes.
    ShowOnCanvas(R"("/Label": {"size": [160, 160], "Text": {"text": "HIH", "fontSize": 40, "bold": true}})");
    EXPECT_NEAR(Ink().Center().x, 100, 1.5f);
    EXPECT_NEAR(Ink().Center().y, 100, 2);
    EXPECT_NEAR(Ink().Width(), Find<Text>("Label")->PreferredWidth(), 8);

    Find<Text>("Label")->SetAlignment(Alignment::TopLeft);
    EXPECT_NEAR(Ink().Min().x, 23, 3);
    // The ink stays 12 below the top of the box, as the line leaves room above its capitals.
    EXPECT_NEAR(Ink().Max().y, 168, 3);

    Find<Text>("Label")->SetAlignment(Alignment::BottomRight);
    EXPECT_NEAR(Ink().Max().x, 177, 3);
    EXPECT_NEAR(Ink().Min().y, 30, 2);
}

TEST_F(InterfaceDrawingTest, AnOutlineSurroundsEachGlyphEvenly) {
    ShowOnCanvas(
        R"("/Label": {"Text": {"fontSize": 80, "bold": true, "outlineWidth": 0.1, "outlineColor": "#ff0000"}})");
    // Among them are glyphs that reach left of the pen, above the ascent and below the baseline.
    for (const char* glyph : {"H", "j", "Ẫ", "ĩ", "."}) {
        Find<Text>("Label")->SetText(glyph);
        const Rect outline = Frame::Draw().BoundsOf(Hex("#ff0000"), 127);
        EXPECT_LE(Distance(outline.Center(), Ink().Center()), 1.5f) << glyph;
        // The outline is 0.1 of the font size, so 8 pixels above and 8 below.
        EXPECT_NEAR(outline.Height() - Ink().Height(), 16, 2) << glyph;
    }
}

TEST_F(InterfaceDrawingTest, GlyphsShareABaselineHoweverTallTheyAre) {
    ShowOnCanvas(R"("/Label": {"Text": {"text": "A", "fontSize": 80, "bold": true}})");
    const Vec2 corner = Ink().Min();
    Find<Text>("Label")->SetText("Ẫ");
    // Both letters stand on the same lower left corner, so the accents may not push the line down
    // or aside.
    EXPECT_EQ(Ink().Min(), corner);
}

TEST_F(InterfaceDrawingTest, HiddenTextKeepsItsPlace) {
    ShowOnCanvas(R"("/Label": {"Text": {"text": "HHHH", "outlineWidth": 0.1, "outlineColor": "#ffffff"}})");
    const Rect whole = Ink();
    Find<Text>("Label")->SetText("HH<color=#00000000>HH");
    EXPECT_EQ(Ink().Min(), whole.Min());
    // The clear half keeps its width, outline included, so the visible half ends about at the
    // middle of the screen.
    EXPECT_NEAR(Ink().Max().x, 100, 4);
}

TEST_F(InterfaceDrawingTest, TextIsAsSharpInTheWorldAndScaledUpAsAtItsOwnSize) {
    // All three come to 60 pixels: the world shows 2 units on 200 pixels, so 0.6 is 60, and 6
    // times the scale of 10 is 60 too. World is also shifted by 0.2 and 0.3 of a pixel, which must
    // not blur it.
    LoadScene(R"({
        "/Camera": {"Camera": {"size": 1}},
        "/World": {"active": false, "position": [0.002, 0.003], "Text": {"text": "Rune", "fontSize": 0.6}, "TextRenderer": {}},
        "/Canvas": {"Canvas": {},
                    "/Plain": {"Text": {"text": "Rune", "fontSize": 60}},
                    "/Scaled": {"active": false, "scale": 10, "Text": {"text": "Rune", "fontSize": 6}}}})");
    const Frame plain = Frame::Draw();
    Find("Plain")->SetActive(false);
    for (const char* name : {"World", "Scaled"}) {
        Find(name)->SetActive(true);
        const Frame frame = Frame::Draw();
        EXPECT_TRUE(std::equal(plain.Pixels().Data(), plain.Pixels().Data() + 200 * 200, frame.Pixels().Data(),
                               [](Color32 first, Color32 second) { return AreAlike(first, second, 4); }))
            << name;
        Find(name)->SetActive(false);
    }
}

TEST_F(InterfaceDrawingTest, AGrowingLabelBorrowsAFewGlyphSizesAndSharpensAtRest) {
    ShowOnCanvas(R"("/Label": {"Text": {"text": "H", "fontSize": 40}})");
    // The first vertex's texture coordinate tells which glyph in the atlas the label uses, so the
    // set counts the different ones.
    std::set<float> glyphPlaces;
    for (int percent = 100; percent < 200; percent += 2) {
        Find<Transform>("Label")->SetLocalScale(Vec3(static_cast<float>(percent) / 100));
        Step();
        // A capital is about 0.7 of the font size high: 28 pixels at 40, growing with the scale
        // even while a borrowed glyph is stretched.
        EXPECT_NEAR(Ink().Height(), 0.28f * static_cast<float>(percent), 2.5f);
        glyphPlaces.insert(Find<Text>("Label")->CurrentMesh().Vertices().front().uv.x);
    }
    EXPECT_LE(glyphPlaces.size(), 5u);

    // A step without a change of scale counts as rest, and the label moves to a glyph it did not
    // use while growing.
    Step();
    Frame::Draw();
    EXPECT_FALSE(glyphPlaces.contains(Find<Text>("Label")->CurrentMesh().Vertices().front().uv.x));
}

TEST_F(InterfaceDrawingTest, LabelsSurviveTheAtlasStartingAfresh) {
    // Flood lies far above the screen, so its large glyphs fill the atlas without adding to the
    // ink.
    ShowOnCanvas(R"("/Label": {"Text": "Rune"}, "/Flood": {"position": [0, 2000], "Text": "WM@&"})");
    const Rect before = Ink();
    for (int size = 300; size < 330; ++size) {
        Find<Text>("Flood")->SetFontSize(static_cast<float>(size));
        Frame::Draw();
    }
    EXPECT_EQ(Ink(), before);
    // The first check takes the label as the flood left it, this one after its mesh is marked for
    // rebuilding.
    Find<Text>("Label")->SetVerticesDirty();
    EXPECT_EQ(Ink(), before);
}

TEST_F(InterfaceDrawingTest, PairsAreKerned) {
    // Both words have the same letters, so only the pairs can make a difference in width.
    ShowOnCanvas(R"("/Together": {"Text": "AVAT"}, "/Apart": {"Text": "VTAA"})");
    EXPECT_LT(Find<Text>("Together")->PreferredWidth(), Find<Text>("Apart")->PreferredWidth());
}

TEST_F(InterfaceDrawingTest, WhatIsMissingIsNamedOnceAndStillShows) {
    ShowOnCanvas(R"("/Label": {"Text": {"text": "HH", "font": "Grimoire Gothic"}})");
    EXPECT_GT(Ink().Width(), 20);
    EXPECT_TRUE(TookError("Grimoire Gothic"));

    Find<Text>("Label")->SetText("<sprite index=7><sprite index=7>");
    EXPECT_THAT(Frame::Draw().BoundsOf(Hex("#ff00ff"), 60).Width(), testing::Gt(40));
    EXPECT_TRUE(TookError("no sprite with the index 7"));

    const std::string damaged = UserFolder() + "/damaged.ttf";
    Files::WriteText(damaged, "not a font");
    // The message has to hold the path, which tells the reader which file is damaged.
    EXPECT_THAT([&] { Host::OpenFontFile(damaged); }, testing::ThrowsMessage<FontError>(testing::HasSubstr(damaged)));
}

} // namespace
} // namespace Quill::Testing
