#pragma once

#include "Engine/Input/Input.h"

#include <string>

/// Where the host and tests put what the devices do. Events are queued, and each frame takes as many as it can show
/// without losing one: a press is seen where it happened, and two clicks within a frame's time are two clicks.
namespace Quill::Engine::InputFeed {

void SetMousePresent(bool isPresent);
void MoveMouse(Vec2 position);
void PressMouse(MouseButton button = MouseButton::Left);
void ReleaseMouse(MouseButton button = MouseButton::Left);
void TurnWheel(Vec2 notches);

void PressFinger(int fingerId, Vec2 position);
void MoveFinger(int fingerId, Vec2 position);
void ReleaseFinger(int fingerId);
void CancelFinger(int fingerId);

void PressKey(Key key);
void TypeText(std::string text);

/// Lets go of every button and cancels every finger, for when the window will not hear of their release.
void ReleaseEverything();

} // namespace Quill::Engine::InputFeed
