/*
 * Drives buttons, toggles, sliders and text fields as a player would, by feeding fingers, mouse
 * and keys to the input and stepping the scene. Results are read from the controls, from the
 * objects they show or hide, and from subscribed events. Input takes effect in a step, so a check
 * made before one would see the old state. The positions follow from a screen of 1000 by 1000
 * pixels, with controls in its middle.
 */
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/CanvasTest.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/Slider.h"
#include "Engine/UI/Controls/TextField.h"
#include "Engine/UI/Controls/Toggle.h"
#include "Engine/UI/Text/Text.h"

namespace Quill::Testing {
namespace {

using ControlTest = CanvasTest;
using testing::ElementsAre;

TEST_F(ControlTest, AButtonHonoursEveryGroupAroundIt) {
    ShowOnCanvas(R"("/Screen": {"CanvasGroup": {}, "/Popup": {"CanvasGroup": {},
                        "/Play": {"size": [100, 100], "Image": {}, "Button": {}}}})");
    int clicks = 0;
    Find<Button>("Play")->OnClick().Subscribe(this, [&clicks] { ++clicks; });
    // Takes the count and sets it back to 0 in one go, so each call judges its own tap. Comparing
    // with 1 also fails a tap that clicks twice.
    const auto isClicked = [&] {
        Tap(CenterOf("Play"));
        return std::exchange(clicks, 0) == 1;
    };
    EXPECT_TRUE(isClicked());
    // The outer group reaches the button through the popup's group, which is itself still
    // interactable.
    Find<CanvasGroup>("Screen")->SetInteractable(false);
    EXPECT_FALSE(isClicked());
    // From here on the popup's group no longer listens to the screen's, which stays switched off.
    Find<CanvasGroup>("Popup")->SetIgnoresParentGroups(true);
    EXPECT_TRUE(isClicked());

    // The right button presses the control without clicking it. The count is read directly because
    // isClicked would add a tap of its own.
    InputFeed::MoveMouse(CenterOf("Play"));
    InputFeed::PressMouse(MouseButton::Right);
    InputFeed::ReleaseMouse(MouseButton::Right);
    Step(3);
    EXPECT_EQ(clicks, 0);

    Find<Button>("Play")->SetInteractable(false);
    EXPECT_FALSE(isClicked());
}

TEST_F(ControlTest, AToggleFlipsAndTellsContent) {
    ShowOnCanvas(R"("/Music": {"size": [100, 100], "Image": {}, "/Tick": {},
                               "Toggle": {"shownWhenOn": "Tick", "onValueChanged": ["../Notes:SetActive"]}},
                    "/Notes": {"active": false})");
    // The toggle starts off and has hidden its tick to match, though the content does not say that
    // the tick is inactive.
    EXPECT_FALSE(Find("Tick")->IsActiveSelf());
    Tap({500, 500});
    EXPECT_TRUE(Find("Tick")->IsActiveSelf());
    EXPECT_TRUE(Find("Notes")->IsActiveSelf());

    // The tick still follows the value, but the listeners are not told, so Notes stays active.
    Find<Toggle>("Music")->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(Find("Tick")->IsActiveSelf());
    EXPECT_TRUE(Find("Notes")->IsActiveSelf());
}

TEST_F(ControlTest, ASliderFollowsTheFingerWithinItsRange) {
    ShowOnCanvas(R"("/Volume": {"size": [400, 50], "Image": {}, "/Fill": {"anchor": "fill"}, "/Knob": {},
                        "Slider": {"maxValue": 100, "wholeNumbers": true, "fill": "Fill", "handle": "Knob"}})");
    std::vector<float> values;
    Find<Slider>("Volume")->OnValueChanged().Subscribe(this, [&values](float value) { values.push_back(value); });
    // The slider spans 300 to 700, so 401 is 101 of 400 pixels, or 25.25 of 100, rounded to 25.
    // The fill and the knob follow the rounded value: a quarter of 400 is 100 wide and ends at x =
    // 400.
    InputFeed::PressFinger(0, {401, 500});
    Step();
    EXPECT_EQ(SizeOf("Fill"), Vec2(100, 50));
    EXPECT_EQ(CenterOf("Knob"), Vec2(400, 500));

    // 404 gives 26. The other two points lie off the slider, yet the finger still holds it and the
    // value stops at 100. The second of them changes nothing, so it adds no entry to the list.
    for (const Vec2 point : {Vec2(404, 500), Vec2(900, 100), Vec2(950, 100)}) {
        InputFeed::MoveFinger(0, point);
        Step();
    }
    EXPECT_THAT(values, ElementsAre(25, 26, 100));
}

class TextFieldTest : public CanvasTest {
public:
    TextFieldTest() {
        // The text starts at the left edge, x = 300, and a character at size 20 is 10 pixels wide.
        // The caret after n characters therefore stands at 300 + 10n, which the taps below rely
        // on.
        ShowOnCanvas(R"("/Name": {"size": [400, 50], "Image": {}, "/Hint": {},
                                  "/Typed": {"anchor": "fill", "Text": {"fontSize": 20, "alignment": "Left"}},
                                  "TextField": {"label": "Typed", "placeholder": "Hint", "characterLimit": 6}})");
        field = Find<TextField>("Name");
        field->OnEndEdit().Subscribe(this, [this](const std::string& text) { ended.push_back(text); });
    }

    std::string Type(const std::string& text) {
        InputFeed::TypeText(text);
        Step();
        return field->GetText();
    }

    Handle<TextField> field;
    std::vector<std::string> ended;
};

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaret) {
    Tap({500, 500});
    EXPECT_EQ(Type("Zoë\n"), "Zoë");
    EXPECT_FALSE(Find("Hint")->IsActiveSelf());

    // Backspace takes the whole "ë", although it is two bytes long. At the start of the text it
    // does nothing, and Delete then takes the "Z", which leaves "o".
    InputFeed::PressKey(Key::Backspace);
    InputFeed::PressKey(Key::Home);
    InputFeed::PressKey(Key::Backspace);
    InputFeed::PressKey(Key::Delete);
    EXPECT_EQ(Type("É"), "Éo");

    // 311 is nearest to the caret position at 310, just after the "É".
    Tap({311, 500});
    // Two of the six characters are in use, so four of the typed ones fit: "<b>x". The count of
    // glyphs shows that "<b>" is drawn as text and not taken for markup.
    EXPECT_EQ(Type("<b>xyz"), "É<b>xo");
    EXPECT_EQ(Find<Text>("Typed")->Glyphs().size(), 6u);

    field->SetText("");
    EXPECT_TRUE(Find("Hint")->IsActiveSelf());
}

TEST_F(TextFieldTest, DropsWhatCannotBeSeenAsItIsTyped) {
    struct Case {
        const char* name;
        std::string typed;
        std::string kept;
    };
    // The text for delete is written in two pieces because "b" is a hex digit and would be read as
    // part of the escape. In the last case the dropped mark does not count towards the limit: six
    // characters are kept after it is gone.
    const Case cases[] = {
        {"tab and escape, the first controls", "a\tb\x1B", "ab"},
        {"delete",
         "a\x7F"
         "b",
         "ab"},
        {"the second controls, first and last", "a\u0080b\u009F", "ab"},
        {"a byte order mark", "\uFEFFab", "ab"},
        {"the overrides of the direction", "a\u202Ab\u202B\u202C\u202D\u202E", "ab"},
        {"the isolates", "\u2066a\u2067\u2068b\u2069", "ab"},
        {"the spaces, joiners and word joiner that take no room", "a\u200B\u200C\u200Db\u2060", "ab"},
        {"their neighbours stay", "\u00A0\u200E\u2065\u206A", "\u00A0\u200E\u2065\u206A"},
        {"letters of every script stay", "Zoë 李", "Zoë 李"},
        {"what passes the limit is cut", "Zoë\u202E 李 and more", "Zoë 李 "},
    };
    Tap({500, 500});
    for (const Case& c : cases) {
        field->SetText("");
        EXPECT_EQ(Type(c.typed), c.kept) << c.name;
        EXPECT_EQ(TextField::AsTyped(c.typed, 6), c.kept) << c.name << ": a text taken as if it had been typed";
    }
    // A limit of 0 cuts nothing. The line feed stays and the carriage return is dropped.
    EXPECT_EQ(TextField::AsTyped("a\nb\rc", 0, true), "a\nbc") << "a field of several lines takes line breaks";
}

TEST_F(TextFieldTest, TakesKeysOnlyWhileFocused) {
    EXPECT_EQ(Type("a"), "");
    Tap({500, 500});
    Type("b");
    Tap({10, 10});
    EXPECT_EQ(Type("c"), "b");

    // A tap to the right of the text puts the caret at its end, so "d" follows "b".
    Tap({600, 500});
    Type("d");
    InputFeed::PressKey(Key::Enter);
    EXPECT_EQ(Type("e"), "bd");
    // Leaving the field by a tap elsewhere and by Enter each ends an edit once. What is typed
    // after either is ignored.
    EXPECT_THAT(ended, ElementsAre("b", "bd"));
}

} // namespace
} // namespace Quill::Testing
