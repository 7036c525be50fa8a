#include "FW2/Core/Config/Tutorials/TutorialConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(Tutorial::TutorialStep, Object);
QUILL_REGISTER(TutorialConfig, Object);

void Tutorial::TutorialStep::Describe(TypeBuilder<TutorialStep>& type) {
    type.Field<&TutorialStep::_preview>("preview")
        .Field<&TutorialStep::_content>("content")
        .Field<&TutorialStep::_progressTrigger>("progressTrigger")
        .Field<&TutorialStep::_actions>("actions")
        .Field<&TutorialStep::_freeControlUntilTrigger>("freeControlUntilTrigger")
        .Field<&TutorialStep::_hideOverlay>("hideOverlay")
        .Field<&TutorialStep::_highlightsUIObject>("highlightsUIObject")
        .Field<&TutorialStep::_waitForSceneLoad>("waitForSceneLoad")
        .Field<&TutorialStep::_clearModsAfterStep>("clearModsAfterStep")
        .Field<&TutorialStep::_modifications>("modifications");
}

void Tutorial::TutorialStep::SetTimer(const Handle<IModdableProgressTimer>& timer) {
    if (timer) {
        _targetTooltimer = timer;
    }
}

void Tutorial::TutorialStep::UpdatePreview() {
    _preview = (_actions.empty() ? "[No action]" : _actions.front().Summary()) + _progressTrigger.Summary();
}

void TutorialConfig::Describe(TypeBuilder<TutorialConfig>& type) {
    type.Field<&TutorialConfig::tutorialTitle>("tutorialTitle")
        .Field<&TutorialConfig::tutorialID>("tutorialID")
        .Field<&TutorialConfig::saveOnSequenceEnd>("saveOnSequenceEnd")
        .Field<&TutorialConfig::isGameplayTutorial>("isGameplayTutorial")
        .Field<&TutorialConfig::loadLevelList>("loadLevelList")
        .Field<&TutorialConfig::waitForPatrons>("waitForPatrons")
        .Field<&TutorialConfig::patronsToResume>("patronsToResume")
        .Field<&TutorialConfig::tutorialSteps>("tutorialSteps");
}

void TutorialConfig::SetUIHighlightFlag() {
    for (const Ref<Tutorial::TutorialStep>& step : tutorialSteps) {
        if (!step->Actions().empty()) {
            step->SetHighlightsUIObject(!isGameplayTutorial);
        }
    }
}

void TutorialConfig::ResetUIHighlightFlag() {
    for (const Ref<Tutorial::TutorialStep>& step : tutorialSteps) {
        step->SetHighlightsUIObject(false);
    }
}

void TutorialConfig::OnValidate() {
    for (const Ref<Tutorial::TutorialStep>& step : tutorialSteps) {
        step->UpdatePreview();
    }
}

} // namespace Quill::FW2
