#include "Engine/Core/Strings/Strings.h"
#include "Engine/Graphics/DrawContext.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/CanvasTest.h"
#include "Engine/UI/Text/GlyphPainter.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/RichText.h"
#include "Engine/UI/Text/Text.h"

#include <cmath>
#include <tuple>

namespace Quill::Testing {
namespace {

class TextTest : public CanvasTest {
public:
    /// Ten characters to the line, and two lines.
    Handle<Text> ShowLabel() {
        ShowOnCanvas(R"("/Label": {"size": [100, 50], "Text": {"fontSize": 20}})");
        return Find<Text>("Label");
    }
};

/// What is shown, with "|" wherever the baseline changes.
std::string Shown(const Text& label) {
    std::string shown;
    const std::vector<PlacedGlyph>& glyphs = label.Glyphs();
    for (size_t index = 0; index < glyphs.size(); ++index) {
        if (index > 0 && glyphs[index].pen.y != glyphs[index - 1].pen.y) {
            shown += '|';
        }
        AppendCodePoint(shown, glyphs[index].style.character);
    }
    return shown;
}

TEST_F(TextTest, BreaksLinesAndReadsOnlyTheTagsItKnows) {
    const Handle<Text> label = ShowLabel();
    // A line holds ten characters, not counting spaces that hang over its end. Breaks come after
    // spaces, hyphens and path separators, but not at a slash between digits or a no-break space;
    // a single longer word runs on whole. A known closing tag with nothing to close vanishes,
    // while tags with unusable values are shown as typed. The brackets made by <lt> and <gt> are
    // not read again as a tag.
    const std::pair<const char*, const char*> cases[] = {
        {"exactly 10", "exactly 10"},
        {"exactly 10   more", "exactly 10   |more"},
        {"a well-brewed tea", "a well-|brewed tea"},
        {"abracadabrakadam", "abracadabrakadam"},
        {"a abracadabrakadam b", "a |abracadabrakadam |b"},
        {"in /home/ab/cd.json", "in /home/|ab/cd.json"},
        {"at C:\\save\\old.dat", "at C:\\|save\\|old.dat"},
        {"ab 1000/5000", "ab |1000/5000"},
        {"buy now 5\u00a0gems", "buy now |5\u00a0gems"},
        {"a\n\nb<br>c", "a\n|\n|b\n|c"},
        {"<b>a</b></color>b", "ab"},
        {"1 < 2 <b>>", "1 < 2 >"},
        {"<wand><", "<wand><"},
        {"<size=0%>", "<size=0%>"},
        {"<color=#1>", "<color=#1>"},
        {"<lt>b<gt>a<lt>/b>", "<b>a</b>"},
    };
    for (const auto& [text, shown] : cases) {
        label->SetText(text);
        EXPECT_EQ(Shown(*label), shown);
        // Reading the glyphs leaves the source text as it was set, tags included.
        EXPECT_EQ(label->GetText(), text);
    }
}

// When the mark does not fit, the word before it moves down with it: "Sûr de ça ?" has eleven
// characters, so "ça ?" goes to the second line. After an explicit line feed the mark may begin a
// line, and a first word with no break before it lets the mark run over.
TEST_F(TextTest, ALineNeverBeginsWithAMarkThatClosesTheTextBefore) {
    const Handle<Text> label = ShowLabel();
    const std::pair<const char*, const char*> cases[] = {
        {"Sûr de ça ?", "Sûr de |ça ?"},     {"abc defgh !", "abc |defgh !"},     {"abc defgh :", "abc |defgh :"},
        {"abc defgh ;", "abc |defgh ;"},     {"(abc (def )", "(abc |(def )"},     {"abc [defg ]", "abc |[defg ]"},
        {"abc {defg }", "abc |{defg }"},     {"abc defgh   ?", "abc |defgh   ?"}, {"abc well- ?", "abc |well- ?"},
        {"abc defgh ?ok", "abc |defgh ?ok"}, {"abc defgh x?", "abc defgh |x?"},   {"abc defgh\n?", "abc defgh\n|?"},
        {"abcdefghij ?", "abcdefghij ?"},
    };
    for (const auto& [text, shown] : cases) {
        label->SetText(text);
        EXPECT_EQ(Shown(*label), shown) << text;
    }
}

// The glyphs are a, b, c, 4, 5 and the sprite. Closing the inner colour brings back the outer red
// for c, and closing that one leaves 4 with no colour of its own.
TEST_F(TextTest, TagsStyleWhatTheyEnclose) {
    const Handle<Text> label = ShowLabel();
    label->SetText(
        "<color=#FF0000>a<color=#00ff0080>b</color>c</color>4<sup><size=125%>5</size></sup><sprite index=2>");
    const std::vector<PlacedGlyph>& glyphs = label->Glyphs();
    ASSERT_EQ(glyphs.size(), 6u);
    EXPECT_EQ(glyphs[1].style.color, (Color32{0, 255, 0, 128}));
    EXPECT_EQ(glyphs[2].style.color, (Color32{255, 0, 0, 255}));
    EXPECT_FALSE(glyphs[3].style.color);
    // The two sizes multiply: 125% of 20 is 25, and the superscript halves it to 12.5.
    EXPECT_EQ(glyphs[4].size, 12.5f);
    EXPECT_GT(glyphs[4].pen.y, glyphs[3].pen.y);
    EXPECT_EQ(glyphs[5].style.spriteIndex, 2);
    EXPECT_EQ(glyphs[5].pen.y, glyphs[3].pen.y);
}

TEST_F(TextTest, AnEscapedTextIsShownAsTypedWhateverTagsItHoldsOrSurroundIt) {
    const Handle<Text> label = ShowLabel();
    const std::string names[] = {
        "<color=#00000000>Bo", "<sprite index=3>", "<b>Bo</b>", "a<br>b", "</color></size>", "<lt>", "<<b>>", "Zoë>",
    };
    for (const std::string& name : names) {
        // The label's own tags around the name still act; a `<` left open before it does not take the name's `>`.
        label->SetText("<color=#FF0000>" + EscapeRichText(name) + "</color><" + EscapeRichText(name));
        const std::vector<PlacedGlyph>& glyphs = label->Glyphs();
        std::string shown;
        for (const PlacedGlyph& glyph : glyphs) {
            AppendCodePoint(shown, glyph.style.character);
            EXPECT_FALSE(glyph.style.spriteIndex || glyph.style.bold) << name;
        }
        EXPECT_EQ(shown, name + "<" + name);
        // Glyphs correspond to code points, not bytes: "Zoë>" is five bytes in UTF-8 but four
        // glyphs. The expected total is the name twice plus the single `<` between.
        const std::size_t named = ToCodePoints(name).size();
        ASSERT_EQ(glyphs.size(), 2 * named + 1) << name;
        EXPECT_EQ(glyphs.front().style.color, (Color32{255, 0, 0, 255})) << name;
        EXPECT_EQ(glyphs[named - 1].style.color, (Color32{255, 0, 0, 255})) << name;
        EXPECT_FALSE(glyphs.back().style.color) << name;
    }
}

TEST_F(TextTest, ALabelAtItsPreferredWidthDoesNotWrap) {
    const Handle<Text> label = ShowLabel();
    label->SetText("a rather long name");
    // Eighteen characters of 10 units on one line. The height is that of two lines, because the
    // label is still 100 wide and wraps.
    EXPECT_EQ(label->PreferredWidth(), 180);
    EXPECT_EQ(label->PreferredHeight(), 50);

    // At 33.3 the width comes to about 299.7, which has no exact float value, so the label must
    // not wrap through a rounding difference between measuring and breaking.
    label->SetFontSize(33.3f);
    label->ResizeToPreferredWidth();
    EXPECT_EQ(Shown(*label), "a rather long name");
}

TEST_F(TextTest, FittingShrinksToTheReadableSizeAndNoFurtherAndCutsNoWord) {
    const Handle<Text> label = ShowLabel();
    label->SetFitsToSize(true);
    label->SetFontSize(40);
    // Five characters to the line at 40, and one line; at the readable size, 24, eight characters and a line more.
    const std::tuple<std::string, float, std::string> cases[] = {
        {"fits", 40, "fits"},
        {std::string(8, 'x'), 25, std::string(8, 'x')},
        {"Brasseur du soir", 24, "Brasseur |du soir"},
        {std::string(20, 'x'), 24, std::string(20, 'x')},
        {"1\n2\n3\n4", 24, "1\n|2\n|3\n|4"},
    };
    for (const auto& [text, size, shown] : cases) {
        label->SetText(text);
        EXPECT_NEAR(label->Glyphs().front().size, size, 0.05f) << text;
        EXPECT_EQ(Shown(*label), shown) << "a word that does not fit runs past the side, whole";
    }

    // Fitting is still on and the twenty letters need 200 units, yet the size is neither lowered
    // nor raised to 24.
    label->SetFontSize(20);
    label->SetText(std::string(20, 'x'));
    EXPECT_EQ(label->Glyphs().front().size, 20) << "a label given a size under the readable one keeps it";
}

TEST_F(TextTest, ALabelMeasuresAndDrawsNoMoreOfATextThanItsRectangleCanShow) {
    const Handle<Text> label = ShowLabel();
    const std::string text(1'000'000, 'x');
    label->SetText("a <b>short</b> name");
    EXPECT_EQ(Shown(*label), "a short |name") << "a text that fits is whole";

    label->SetText(text);
    // The bounds are 20 and 104 glyphs for a text of a million, so the work follows the rectangle
    // and not the length of the text.
    const size_t inTheBox = label->Glyphs().size();
    // Ten to the line and two lines show; a glyph a fifth as wide and a line more may.
    EXPECT_GE(inTheBox, 20u);
    EXPECT_LE(inTheBox, 26u * 4u);
    EXPECT_EQ(label->GetText(), text) << "the text is kept whole";
    label->SetRichText(false);
    EXPECT_EQ(label->Glyphs().size(), inTheBox) << "nor does a plain text build more";

    label->GetRectTransform()->SetSize(Axis::Vertical, 500);
    EXPECT_GT(label->Glyphs().size(), inTheBox) << "a taller rectangle shows more of it";

    // Without wrapping, the height no longer limits the count, so the single line needs a limit of
    // its own.
    label->SetWraps(false);
    const size_t inOneLine = label->Glyphs().size();
    EXPECT_GT(inOneLine, inTheBox) << "a line that is not wrapped runs past its rectangle";
    EXPECT_LT(inOneLine, 100'000u) << "but not past a screen";
    EXPECT_EQ(Shown(*label).find('|'), std::string::npos);
}

TEST_F(TextTest, AGrowingLabelKeepsItsGlyphsUntilItPassesARoughSize) {
    const Handle<Text> label = ShowLabel();
    label->SetText("grows");
    DrawContext context;
    // Each call is one frame: it sets the scale, steps once and draws. The result depends on the
    // calls before it, because a scale that differs from the last frame's counts as moving and a
    // repeated one as at rest.
    const auto drawnAt = [&](float scale) {
        label->GetTransform()->SetLocalScale(Vec3(scale));
        Step();
        label->Draw({.context = context, .tint = Color::White()});
        return label->DrawnGlyphScale();
    };
    EXPECT_EQ(drawnAt(1.0f), (GlyphScale{1.0f, true}));

    // The rough sizes lie a third of a doubling apart: 1.26 is the first above 1.
    const GlyphScale growing = drawnAt(1.02f);
    EXPECT_EQ(growing, (GlyphScale{std::exp2(1.0f / 3.0f), false}));
    for (const float scale : {1.05f, 1.15f, 1.25f}) {
        EXPECT_EQ(drawnAt(scale), growing) << scale;
    }
    EXPECT_NEAR(drawnAt(1.3f).pixelsPerUnit, std::exp2(2.0f / 3.0f), 1e-5f) << "past it, the next rough size";
    EXPECT_EQ(drawnAt(1.3f), (GlyphScale{1.3f, true})) << "at rest, texel for pixel again";
    EXPECT_EQ(drawnAt(0.5f), (GlyphScale{0.5f, false})) << "0.5 is a rough size of its own";
}

/// Notes the sizes that glyphs are asked for at, as boxes.
class SizeNotingFace final : public IFontFace {
public:
    float Ascent() const override { return 1.0f; }
    float Descent() const override { return 0.25f; }
    bool HasGlyph(char32_t) override { return true; }
    float Advance(char32_t) override { return 0.5f; }
    float Kerning(char32_t, char32_t) override { return 0.0f; }
    // Notes a size only when a glyph is really rasterised, so a glyph taken from a cache leaves
    // the list as it was. The box is half as wide as high, in keeping with the advance of 0.5.
    GlyphImage Rasterize(char32_t, int pixelSize, int) override {
        sizes.push_back(pixelSize);
        return {.pixels = Bitmap(pixelSize / 2, pixelSize, {255, 255, 255, 255}), .top = pixelSize};
    }

    std::vector<int> sizes;
};

TEST_F(TextTest, AGrowingLabelsGlyphsAreRasterisedAtItsRoughScaleAndNoLarger) {
    const Ref<SizeNotingFace> face = New<SizeNotingFace>();
    // Returns the last size noted, which belongs to this call only if the call rasterised
    // something; with nothing noted yet it returns 0.
    const auto paintAt = [&](float fontSize, GlyphScale scale) {
        const PlacedGlyph glyph{.style = {.character = U'g'}, .face = face.Get(), .size = fontSize};
        Mesh mesh;
        GlyphPainter{.color = Color::White(), .scale = scale}.Paint({&glyph, 1}, mesh);
        return face->sizes.empty() ? 0 : face->sizes.back();
    };
    const float rough = std::exp2(1.0f / 3.0f);
    // 30 at the rough scale of 1.26 is 37.8, which the next rough size above would have made 40.
    EXPECT_EQ(paintAt(30.0f, {rough, false}), 38);
    EXPECT_EQ(paintAt(30.0f, {1.1f, true}), 33) << "at rest, the size on screen";
    // A label that settles where a growing one passed shares its glyphs.
    const size_t rasterised = face->sizes.size();
    // 38 at a scale of 1 asks for the same 38 pixels that the rough scale produced, so nothing new
    // may be rasterised.
    paintAt(38.0f, {1.0f, true});
    EXPECT_EQ(face->sizes.size(), rasterised);
}

TEST_F(TextTest, ALocalizedLabelFollowsItsVariablesAndTheLanguage) {
    Global<Localization>().AddEntries("en", LocalizedString::DefaultTable,
                                      {{"level", "Level {N}"}, {"day", "Day {N}"}});
    // German has only the entry "day", so the label is moved to that entry before the language
    // changes.
    Global<Localization>().AddEntries("de", LocalizedString::DefaultTable, {{"day", "Tag {N}"}});
    ShowOnCanvas(R"("/Label": {"Text": {}, "LocalizedText": {"string": {"key": "level", "variables": {"N": 1}}}})");
    const Handle<Text> label = Find<Text>("Label");
    const Handle<LocalizedText> localized = Find<LocalizedText>("Label");
    EXPECT_EQ(label->GetText(), "Level 1");

    // The label changes at once, without a frame in between, and the variable outlives the change
    // of entry that follows.
    localized->StringReference().SetVariable("N", 2);
    EXPECT_EQ(label->GetText(), "Level 2");
    localized->SetEntry("day");
    EXPECT_EQ(label->GetText(), "Day 2");

    // The subscriber's text must be the one that remains: "TAG 2" shows that it is written after
    // the component's own "Tag 2".
    localized->OnUpdateString().Subscribe(this, [&label](const std::string& text) { label->SetText(ToUpper(text)); });
    Global<Localization>().SelectLocale("de");
    EXPECT_EQ(label->GetText(), "TAG 2");

    // An empty reference clears the label instead of leaving the last text on it.
    localized->SetStringReference({});
    EXPECT_EQ(label->GetText(), "");
}

// A plain string in place of the Text object sets the text alone, so the template's size of 80 is
// kept.
TEST_F(TextTest, AShortTextKeepsTheStyleOfItsTemplate) {
    AddFile("templates/Title.json", R"({"Text": {"text": "Title", "fontSize": 80}})");
    ShowOnCanvas(R"("/Shop": {"template": "@templates/Title", "Text": "Shop"})");
    EXPECT_EQ(Find<Text>("Shop")->GetText(), "Shop");
    EXPECT_EQ(Find<Text>("Shop")->FontSize(), 80);
}

} // namespace
} // namespace Quill::Testing
