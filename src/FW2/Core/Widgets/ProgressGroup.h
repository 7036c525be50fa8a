#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/StretchBar.h"

#include <string>

namespace Quill::FW2 {

/// A bar with a label, which can show a value over a maximum, as "3/10", after the icon of what it counts.
class ProgressGroup : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ProgressGroup>& type);

    float Progress() const;
    void SetProgress(float progress);
    void SetProgress(float progress, const std::string& text);
    void SetMinValue(int value);
    /// A maximum of 0 shows an empty bar.
    void SetMaxValue(int value);
    void SetTextColor(Engine::Color fillColor, Engine::Color outlineColor);

protected:
    static void SetColors(const Handle<Text>& text, Engine::Color fillColor, Engine::Color outlineColor);

private:
    void ShowValueOverMax();

    Handle<StretchBar> _progressBar;
    Handle<Text> _barText;
    /// The resource that the bar counts, such as the player's experience, whose icon its figures then show.
    std::string _countedResourceKey;
    int _uiMinValue = 0;
    int _uiMaxValue = 0;
};

/// A bar with the level it leads to, and a look of its own at the highest worker level.
class LevelProgressGroup final : public ProgressGroup {
public:
    static void Describe(TypeBuilder<LevelProgressGroup>& type);

    virtual void SetProgress(int level, float progress, const std::string& text);
    void SetLevelTextColor(Engine::Color fillColor, Engine::Color outlineColor);

private:
    Handle<Text> _levelText;
    Handle<Image> _maxLevelGauge;
    Handle<Image> _maxLevelIcon;
    Handle<Image> _commonLevelIcon;
};

} // namespace Quill::FW2
