/*
 * Free functions that give access to the input state held in the global InputDevices.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Global.h"
#include "Engine/Input/InputDevices.h"

namespace Quill::Engine::Input {

const MouseState& Mouse() {
    return Global<InputDevices>().mouse;
}

// Returns a reference to the shared list, so a caller that needs the touches to stay unchanged
// must copy them.
const std::vector<Touch>& Touches() {
    return Global<InputDevices>().touches;
}

const std::vector<Keystroke>& Keystrokes() {
    return Global<InputDevices>().keystrokes;
}

bool IsMultiTouchEnabled() {
    return Global<InputDevices>().isMultiTouchEnabled;
}

void SetMultiTouchEnabled(bool isEnabled) {
    Global<InputDevices>().isMultiTouchEnabled = isEnabled;
}

} // namespace Quill::Engine::Input
