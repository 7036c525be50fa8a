#pragma once

#include "Engine/Scene/SceneObject.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace Quill::Host {

/// What the words of a play file stand for in the open scenes. A target is the end of an active object's path, or "x,y"
/// in pixels from the top left, as on a screenshot; ends joined by "|" stand for the first of them that is there, as a
/// person looks at whichever counter a patron came to. A target that cannot serve is an `ArgumentError` that says why.
namespace PlayTargets {

bool Exists(const std::string& target);

/// In the engine's screen coordinates. A name that several active objects bear is refused, since a press goes to one.
Engine::Vec2 PlaceOf(const std::string& target);

/// Whether the control that the target names, if any, has stood for as long as a person takes to see it, since it came,
/// moved or changed, so that a press on it now would click it. A place in pixels names none, as a hurried finger aims
/// at none.
bool HasStood(const std::string& target);

/// The text on the target or, failing that, the first one below it.
std::string TextOf(const std::string& target);

/// The places on screen of everything that would answer a press: unlocked controls that nothing covers, and colliders.
std::vector<Engine::Vec2> LivePlaces();

/// One line for each active object: its path, and its text if it has one.
void PrintTree(std::ostream& output);

/// One line for each text that a player can see: its path, the lines that it is drawn in, and the height of its
/// smallest letters in pixels, as `Path ["first line ","second"] 12px`. A text is seen where it is not faded out and
/// the middle of its rectangle is on screen.
void PrintShownTexts(std::ostream& output);

} // namespace PlayTargets

} // namespace Quill::Host
