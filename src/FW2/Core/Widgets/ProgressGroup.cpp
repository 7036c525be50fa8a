/*
 * Drives a progress bar and its text, either from a share and a text that the caller gives or from
 * a value and a maximum stored here. SetMinValue and SetMaxValue each store one number and redraw
 * through ShowValueOverMax, which derives the share and the text. LevelProgressGroup adds a level
 * number and switches its icons at the maximum level, then leaves the bar and text to the base
 * class.
 */
#include "FW2/Core/Widgets/ProgressGroup.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Graphics/Color32.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"

namespace Quill::FW2 {

QUILL_REGISTER(ProgressGroup, BaseBehaviour);
QUILL_REGISTER(LevelProgressGroup, ProgressGroup);

void ProgressGroup::Describe(TypeBuilder<ProgressGroup>& type) {
    // The cast on SetProgress picks the overload that takes the share alone, as the bare name
    // would be ambiguous.
    type.Field<&ProgressGroup::_progressBar>("progressBar")
        .Field<&ProgressGroup::_barText>("barText")
        .Field<&ProgressGroup::_countedResourceKey>("countedResourceKey")
        .Field<&ProgressGroup::_uiMinValue>("uiMinValue")
        .Field<&ProgressGroup::_uiMaxValue>("uiMaxValue")
        .Method<static_cast<void (ProgressGroup::*)(float)>(&ProgressGroup::SetProgress)>("SetProgress")
        .Method<&ProgressGroup::SetMinValue>("SetMinValue")
        .Method<&ProgressGroup::SetMaxValue>("SetMaxValue");
}

float ProgressGroup::Progress() const {
    // Without a bar the answer is 0, the same as for an empty one.
    return _progressBar ? _progressBar->Progress() : 0.0f;
}

void ProgressGroup::SetProgress(float progress) {
    if (_progressBar) {
        _progressBar->SetProgress(progress);
    }
}

void ProgressGroup::SetProgress(float progress, const std::string& text) {
    SetProgress(progress);
    if (_barText) {
        _barText->SetText(text);
    }
}

// The value is the amount reached, shown over the maximum, and not a lower bound of the bar.
void ProgressGroup::SetMinValue(int value) {
    _uiMinValue = value;
    ShowValueOverMax();
}

// Each setter redraws at once, so between SetMinValue(3) and SetMaxValue(12) the bar shows 3 over
// the previous maximum.
void ProgressGroup::SetMaxValue(int value) {
    _uiMaxValue = value;
    ShowValueOverMax();
}

// A value of 3 and a maximum of 12 give a share of 0.25; the casts matter, since dividing the
// integers would give 0. The share is not clamped here: 15 of 12 passes 1.25 to the bar.
void ProgressGroup::ShowValueOverMax() {
    // Nothing can be a share of nothing: an empty bar, rather than one filled by a division by zero.
    SetProgress(_uiMaxValue == 0 ? 0.0f : static_cast<float>(_uiMinValue) / static_cast<float>(_uiMaxValue));
    // The text gives both numbers even when the maximum is 0 and the bar is empty.
    if (_barText) {
        _barText->SetText(AmountText::WithIcon(AmountText::CountedByKey(_countedResourceKey).Get(),
                                               AmountText::Ratio(_uiMinValue, _uiMaxValue)));
    }
}

void ProgressGroup::SetColors(const Handle<Text>& text, Engine::Color fillColor, Engine::Color outlineColor) {
    if (text) {
        text->SetColor(fillColor);
        text->SetOutlineColor(Color32::From(outlineColor).ToColor());
    }
}

void ProgressGroup::SetTextColor(Engine::Color fillColor, Engine::Color outlineColor) {
    SetColors(_barText, fillColor, outlineColor);
}

void LevelProgressGroup::Describe(TypeBuilder<LevelProgressGroup>& type) {
    type.Field<&LevelProgressGroup::_levelText>("levelText")
        .Field<&LevelProgressGroup::_maxLevelGauge>("maxLevelGauge")
        .Field<&LevelProgressGroup::_maxLevelIcon>("maxLevelIcon")
        .Field<&LevelProgressGroup::_commonLevelIcon>("commonLevelIcon");
}

void LevelProgressGroup::SetProgress(int level, float progress, const std::string& text) {
    if (_levelText) {
        _levelText->SetText(Format("{0}", level));
    }
    // The three are switched together, so if one is unbound none of them changes. When all are
    // bound, the game config and its progression must be there already.
    if (_maxLevelGauge && _maxLevelIcon && _commonLevelIcon) {
        const int maxLevel = GameSessionUtility::GetGameConfig()->Progression()->MaxWorkerLevel();
        // With a maximum of 10, level 9 shows the common icon, while 10 and above show the gauge
        // and the maximum icon.
        _maxLevelGauge->GetObject()->SetActive(level >= maxLevel);
        _maxLevelIcon->GetObject()->SetActive(level >= maxLevel);
        _commonLevelIcon->SetEnabled(level < maxLevel);
    }
    // Named with its class, so that the base's overload for a share and a text is the one called.
    ProgressGroup::SetProgress(progress, text);
}

// Colours the level number only; the bar's text has SetTextColor.
void LevelProgressGroup::SetLevelTextColor(Engine::Color fillColor, Engine::Color outlineColor) {
    SetColors(_levelText, fillColor, outlineColor);
}

} // namespace Quill::FW2
