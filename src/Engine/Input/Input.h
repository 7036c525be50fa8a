#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"
#include "Engine/Input/Touch.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Quill::Engine {

enum class MouseButton { Left, Right, Middle };

/// A button in one frame. A quick click goes down and up in the same frame, and is then not held.
struct ButtonState {
    bool wentDown = false;
    bool isHeld = false;
    bool wentUp = false;
};

/// The mouse in one frame. Positions are screen pixels from the lower left corner.
struct MouseState {
    /// False until a mouse has been reported; until then the position means nothing.
    bool isPresent = false;
    Vec2 position;
    /// How far it moved in this frame.
    Vec2 movement;
    /// Notches turned in this frame; y is positive away from the player.
    Vec2 wheel;
    std::array<ButtonState, 3> buttons;

    const ButtonState& Button(MouseButton button) const { return buttons[static_cast<std::size_t>(button)]; }
};

/// `Back` is the device's back key, which a desktop's host gives for Escape.
enum class Key { None, Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Back, Tab, Space };
QUILL_ENUM(Key, None, Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Back, Tab, Space);

/// A key that was pressed or repeated, or else (with `Key::None`) a piece of typed UTF-8 text. A space comes as both.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// What the player's devices did. It changes only when a frame begins; `InputFeed` is the other end.
namespace Input {

const MouseState& Mouse();

/// The fingers on the screen, in the order they landed, including those that lifted in this frame.
const std::vector<Touch>& Touches();

/// This frame's keystrokes, in the order typed.
const std::vector<Keystroke>& Keystrokes();

bool IsMultiTouchEnabled();

/// While off, a finger that lands beside another is never reported. Fingers already down go on until they lift.
void SetMultiTouchEnabled(bool isEnabled);

} // namespace Input

} // namespace Quill::Engine
