/*
 * Stateless helpers that write a level number and compute or clear a bar's fill, skipping a null
 * label or bar.
 */
#include "FW2/Core/Widgets/ExperienceBar.h"

#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/UI/Text/Text.h"

#include <algorithm>
#include <string>

namespace Quill::FW2::ExperienceBar {

float Fraction(float current, int maximum) {
    // Keeps the division below from a zero or negative maximum. With a maximum of 200, 150 gives
    // 0.75 and 250 is held at 1.
    if (maximum <= 0) {
        return 0.0f;
    }
    return std::clamp(current / static_cast<float>(maximum), 0.0f, 1.0f);
}

void ShowLevel(const Handle<Text>& text, int level) {
    if (text) {
        text->SetText(std::to_string(level));
    }
}

void TurnOver(const Handle<Text>& text, const Handle<ProgressBar>& bar, int nextLevel) {
    ShowLevel(text, nextLevel);
    if (bar) {
        bar->SetProgress(0.0f);
    }
}

} // namespace Quill::FW2::ExperienceBar
