#include "Engine/UI/CanvasTest.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/TextField.h"
#include "Engine/UI/Pointer/PressedByKey.h"

namespace Quill::Testing {
namespace {

/// A screen with a back button, and over it a window that dims the screen, with a close button, a name to type and a
/// button that saves it, a notice that dims the screen and has no button, a message whose one button ends it, and a
/// canvas drawn in front of them all with a small close button of its own that covers nothing. What the keys press is
/// heard as a transcript.
class PressedByKeyTest : public CanvasTest {
protected:
    void SetUp() override {
        ShowOnCanvas(R"(
          "/Screen": {"anchor": "fill",
            "/Back": {"anchor": "top-left", "size": [100, 100], "Image": {}, "Button": {}, "PressedByKey": {"keys": ["Back"]}}},
          "/Window": {"anchor": "fill", "active": false, "Image": {"color": "#00000080"},
            "/Close": {"anchor": "top-right", "size": [100, 100], "Image": {}, "Button": {},
                       "PressedByKey": {"keys": ["Back"]}},
            "/Name": {"size": [400, 50], "Image": {}, "/Typed": {"anchor": "fill", "Text": {"fontSize": 20}},
                      "TextField": {"label": "Typed"}},
            "/Save": {"anchor": "bottom", "size": [200, 100], "Image": {}, "Button": {},
                      "PressedByKey": {"keys": ["Enter"]}}},
          "/Notice": {"anchor": "fill", "active": false, "Image": {"color": "#00000080"}},
          "/Message": {"anchor": "fill", "active": false, "Image": {"color": "#00000080"},
            "/OK": {"anchor": "bottom", "size": [200, 100], "Image": {}, "Button": {}, "PressedByKey": {"endsWindow": true}}},
          "/Front": {"active": false, "Canvas": {"overrideSorting": true, "order": 5}, "GraphicRaycaster": {},
            "/Dismiss": {"anchor": "bottom-right", "size": [100, 100], "Image": {}, "Button": {},
                         "PressedByKey": {"keys": ["Back"]}}})");
        for (const char* name : {"Back", "Close", "Save", "OK", "Dismiss"}) {
            Find<Button>(name)->OnClick().Subscribe(this, [this, name] { _pressed += std::string(name) + " "; });
        }
    }

    /// What pressing the keys pressed, which they do on the frame after they come; a moment after the last press, so
    /// that none is the second of a double press.
    std::string Press(std::initializer_list<Key> keys) {
        StepSeconds(0.5f);
        for (const Key key : keys) {
            InputFeed::PressKey(key);
        }
        Step(2);
        return std::exchange(_pressed, "");
    }

    std::string _pressed;
};

TEST_F(PressedByKeyTest, TheBackKeyPressesTheFrontMostButtonThatATapWouldReach) {
    EXPECT_EQ(Press({Key::Back}), "Back ");
    EXPECT_EQ(Press({Key::Enter, Key::Space}), "") << "nothing here answers them";

    Find("Window")->SetActive(true);
    EXPECT_EQ(Press({Key::Back}), "Close ") << "the window's dimming covers the screen's button";

    Find("Front")->SetActive(true);
    EXPECT_EQ(Press({Key::Back}), "Dismiss ") << "a canvas drawn in front wins, though it covers neither";

    Find("Front")->SetActive(false);
    Find("Notice")->SetActive(true);
    EXPECT_EQ(Press({Key::Back, Key::Enter}), "") << "a notice without a button of its own answers nothing";

    Find("Notice")->SetActive(false);
    Find<Button>("Close")->SetInteractable(false);
    EXPECT_EQ(Press({Key::Back}), "") << "a locked button takes the key as it takes a tap";
}

// A window that one button ends has no other way on, so the back key and Enter are one key for it, on every such
// window.
TEST_F(PressedByKeyTest, TheButtonThatEndsAWindowOfOneButtonTakesTheBackKeyAndEnterAlike) {
    Find("Message")->SetActive(true);
    EXPECT_EQ(Press({Key::Back}), "OK ");
    EXPECT_EQ(Press({Key::Enter}), "OK ");
    EXPECT_EQ(Press({Key::Space}), "") << "Space is no key of a window's";

    Find("Message")->SetActive(false);
    Find("Window")->SetActive(true);
    EXPECT_EQ(Press({Key::Back}), "Close ") << "a window of its own close and confirmation keeps each key to its own";
    EXPECT_EQ(Press({Key::Enter}), "Save ");
}

TEST_F(PressedByKeyTest, ATextFieldTakesTheKeysWhileEditedButEnterOnOneLine) {
    Find("Window")->SetActive(true);
    Tap(CenterOf("Name"));
    InputFeed::TypeText("Zoë");
    InputFeed::PressKey(Key::Space);
    InputFeed::TypeText(" ");
    EXPECT_EQ(Press({Key::Back}), "") << "the back key ends the editing alone";
    EXPECT_EQ(Find<TextField>("Name")->GetText(), "Zoë ");
    EXPECT_FALSE(Find<TextField>("Name")->IsFocused());
    EXPECT_EQ(Press({Key::Back}), "Close ");

    Tap(CenterOf("Name"));
    InputFeed::PressKey(Key::End);
    InputFeed::TypeText("x");
    EXPECT_EQ(Press({Key::Enter}), "Save ") << "Enter ends the editing and saves what was typed in that frame";
    EXPECT_EQ(Find<TextField>("Name")->GetText(), "Zoë x");
    EXPECT_FALSE(Find<TextField>("Name")->IsFocused());
}

} // namespace
} // namespace Quill::Testing
