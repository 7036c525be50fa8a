/*
 * Turns counts into text through AmountText and raises it on one event, so the component keeps no
 * count itself and each call simply replaces the text sent before.
 */
#include "FW2/Core/Hub/Results/ResultsTooltipContentView.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResultsTooltipContentView, BaseBehaviour);

void ResultsTooltipContentView::Describe(TypeBuilder<ResultsTooltipContentView>& type) {
    type.Field<&ResultsTooltipContentView::_onCountChanged>("onCountChanged");
}

void ResultsTooltipContentView::SetCount(int count) {
    _onCountChanged.Raise(AmountText::Figure(count));
}

void ResultsTooltipContentView::SetCount(int count, int targetCount) {
    _onCountChanged.Raise(AmountText::Ratio(count, targetCount));
}

void ResultsTooltipContentView::SetCountAndEnable(int count) {
    // The text goes out before activation, so the line does not appear with an older count.
    SetCount(count);
    GetObject()->SetActive(true);
}

} // namespace Quill::FW2
