#pragma once

#include "Engine/Core/Handle.h"
#include "FW2/Fwd.h"

namespace Quill::Engine {
class ProgressBar;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The player's level number over an experience bar, as the overworld's profile button and the avatar indicator
/// show it. Either part may be missing from a scene, and is then left out.
namespace ExperienceBar {

/// The share of the bar that `current` fills out of `maximum`, clamped to 0..1; an empty bar without a maximum.
float Fraction(float current, int maximum);

void ShowLevel(const Handle<Text>& text, int level);

/// A bar that has filled: the next level's number, and the bar empty again at once.
void TurnOver(const Handle<Text>& text, const Handle<ProgressBar>& bar, int nextLevel);

} // namespace ExperienceBar

} // namespace Quill::FW2
