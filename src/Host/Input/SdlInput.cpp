/*
 * Translates SDL's events, one at a time, into calls on the engine's input feed. Mouse pixels and
 * finger fractions both end in the engine's screen coordinates, whatever the window's size.
 * Fingers alone need memory between events: a finger's slot in `_fingers` is its id for the engine
 * from press to lift, and losing the focus empties the slots along with the engine's own input.
 */
#include "Host/Input/SdlInput.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/Input/InputFeed.h"

#include <SDL.h>

#include <algorithm>

namespace Quill::Host {

using namespace Engine;

namespace {

/// SDL counts from the top left, the engine from the bottom left.
Vec2 ScreenPointAt(Vec2 fractionOfWindow) {
    // On a screen of 1280 by 720, the fraction (0.25, 0.25) becomes (320, 540).
    return Vec2(fractionOfWindow.x, 1.0f - fractionOfWindow.y) * Screen::Size();
}

void MoveMouseTo(int x, int y, Vec2 windowSize) {
    // The half pixel keeps positions off the very edges: in a window 100 pixels high, row 0 gives
    // 0.005 and row 99 gives 0.995.
    const Vec2 pixelCenter = Vec2(x, y) + 0.5f;
    InputFeed::MoveMouse(ScreenPointAt(pixelCenter / windowSize));
}

std::optional<MouseButton> ToMouseButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

void TranslateButton(const SDL_MouseButtonEvent& event, Vec2 windowSize) {
    const std::optional<MouseButton> button = ToMouseButton(event.button);
    if (!button) {
        return;
    }
    // The mouse moves first, so that the press or release lands where this event happened rather
    // than at the last motion.
    MoveMouseTo(event.x, event.y, windowSize);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        InputFeed::PressMouse(*button);
    } else {
        InputFeed::ReleaseMouse(*button);
    }
}

// Only key presses come here, and a key with no entry does nothing. SDL repeats the event while a
// key is held, and each repeat presses again.
void TranslateKey(SDL_Keycode code) {
    // Escape is the desktop's back key, which closes what a phone's back key closes.
    static constexpr std::pair<SDL_Keycode, Key> Keys[] = {
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Back},
        {SDLK_AC_BACK, Key::Back},
        {SDLK_TAB, Key::Tab},
        {SDLK_SPACE, Key::Space},
    };
    for (const auto& [known, key] : Keys) {
        if (known == code) {
            InputFeed::PressKey(key);
        }
    }
}

} // namespace

SdlInput::SdlInput() {
    // SDL would mirror each device as the other, and every press would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front then also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void SdlInput::Translate(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        MoveMouseTo(event.motion.x, event.motion.y, windowSize);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        TranslateButton(event.button, windowSize);
        break;
    case SDL_MOUSEWHEEL:
        InputFeed::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(event);
        break;
    case SDL_KEYDOWN:
        TranslateKey(event.key.keysym.sym);
        break;
    case SDL_TEXTINPUT:
        InputFeed::TypeText(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The engine and the slots are cleared together. A finger still down afterwards is
            // unknown, so its later motion and lift are ignored until it presses anew.
            InputFeed::ReleaseEverything();
            _fingers.clear();
        }
        break;
    default:
        break;
    }
}

void SdlInput::TranslateFinger(const SDL_Event& event) {
    const FingerKey key(event.tfinger.touchId, event.tfinger.fingerId);
    const Vec2 position = ScreenPointAt({event.tfinger.x, event.tfinger.y});
    // Free slots hold no value, so they never equal a real key.
    const auto known = std::ranges::find(_fingers, std::optional(key));
    if (known == _fingers.end()) {
        if (event.type == SDL_FINGERDOWN) {
            InputFeed::PressFinger(ClaimFingerId(key), position);
        }
        return;
    }
    const int fingerId = static_cast<int>(known - _fingers.begin());
    // A lift moves the finger too, so it is released at its final position.
    InputFeed::MoveFinger(fingerId, position);
    if (event.type == SDL_FINGERUP) {
        InputFeed::ReleaseFinger(fingerId);
        // The slot is emptied, not erased, because erasing would shift the ids of the fingers
        // after it. With fingers 0 and 1 down, lifting 0 leaves the other as 1, and the next press
        // takes 0.
        known->reset();
    }
}

int SdlInput::ClaimFingerId(FingerKey key) {
    auto free = std::ranges::find(_fingers, std::optional<FingerKey>());
    if (free == _fingers.end()) {
        // With every slot taken, an empty one is added at the end. The iterator is replaced
        // because growing may invalidate the old one.
        free = _fingers.emplace(free);
    }
    *free = key;
    return static_cast<int>(free - _fingers.begin());
}

} // namespace Quill::Host
