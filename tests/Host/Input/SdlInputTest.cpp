/*
 * Feeds hand-made SDL events to SdlInput and checks what Input then reports. Send translates one
 * event and steps the engine, so a test that needs several events in one step calls Translate
 * itself and leaves the step to a last Send.
 */
#include "Host/Input/SdlInput.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/Input/Input.h"
#include "Support/EngineTest.h"

#include <SDL.h>

namespace Quill::Testing {

namespace {

class SdlInputTest : public EngineTest {
protected:
    // A dense display: two pixels to each unit of the window.
    void SetUp() override { Screen::SetSize(200, 400); }

    void Send(const SDL_Event& event) {
        _input.Translate(event, {100, 200});
        Step();
    }

    void SendFinger(Uint32 type, SDL_FingerID finger) {
        Send({.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = 0.5f, .y = 0.25f}});
    }

    Host::SdlInput _input;
};

TEST_F(SdlInputTest, AClickLandsInPixelsFromTheBottomAndEndsWithTheFocus) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
    EXPECT_TRUE(Input::Mouse().Button(MouseButton::Left).wentDown);
    // The middle of the clicked unit, at two pixels a unit: 10.5 * 2 = 21 across, and 400 - 20.5 *
    // 2 = 359 up.
    EXPECT_NEAR(Input::Mouse().position.x, 21, 0.01f);
    EXPECT_NEAR(Input::Mouse().position.y, 359, 0.01f);

    // No button-up event is sent: losing the focus alone must release the button.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_TRUE(Input::Mouse().Button(MouseButton::Left).wentUp);
}

TEST_F(SdlInputTest, FingersTakeTheLowestFreeId) {
    // 9001 takes 0 and 9002 takes 1; lifting 9001 frees 0 for 9003. Finger 5 never went down, so
    // its motion adds no touch.
    SendFinger(SDL_FINGERDOWN, 9001);
    SendFinger(SDL_FINGERDOWN, 9002);
    SendFinger(SDL_FINGERUP, 9001);
    SendFinger(SDL_FINGERMOTION, 5);
    SendFinger(SDL_FINGERDOWN, 9003);
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].fingerId, 1);
    EXPECT_EQ(Input::Touches()[1].fingerId, 0);
    EXPECT_EQ(Input::Touches()[1].position, Vec2(100, 300));
}

TEST_F(SdlInputTest, TextAndEditingKeysKeepTheirOrder) {
    _input.Translate({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_e}}}, {});
    _input.Translate({.text = {.type = SDL_TEXTINPUT, .text = "é"}}, {});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    ASSERT_EQ(Input::Keystrokes().size(), 2u);
    EXPECT_EQ(Input::Keystrokes()[0].text, "é");
    EXPECT_EQ(Input::Keystrokes()[1].key, Key::Backspace);
}

} // namespace

} // namespace Quill::Testing
