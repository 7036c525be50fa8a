/*
 * Carries out the modifications of a scripted tutorial step and gives authors help with whole
 * tutorials. A step walks its configured list, waits at delay entries and files each modification
 * under its types before telling it and the observers. Removal undoes the filing and calls the
 * modification's own hook. The configured list is not altered by any of this; the type map is what
 * changes.
 */
#include "FW2/Core/Config/Tutorials/TutorialConfig.h"

#include "Engine/Async/Cancellation.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(Tutorial::TutorialStep, Object);
QUILL_REGISTER(TutorialConfig, Object);

// The target timer, the resource flags, the input delay and the type map are not bound here: they
// are state that is set while a step is used, not content.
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
        .Field<&TutorialStep::_modifications>("modifications")
        .Field<&TutorialStep::_onModificationApplied>("onModificationApplied")
        .Field<&TutorialStep::_onModificationRemoved>("onModificationRemoved");
}

// With the list A, delay 500, B, delay 300, C, A is added at once, B after about 500 ms and C
// after about 800 ms, since the waits add up.
Task<> Tutorial::TutorialStep::ApplyMods(OrderedMap<std::string, Handle<IModdableProgressTimer>> /*timerMap*/) {
    // The list is configuration and does not change while the delays run.
    for (const Ref<ITutorialModification>& modification : _modifications) {
        if (const Ref<TutorialModDelayModification> delay = modification.As<TutorialModDelayModification>()) {
            co_await Delay(delay->InputDelay());
        }
        // A delay entry is added too, once its wait is over, so observers are told of it like any
        // other entry.
        AddModification(modification);
    }
}

void Tutorial::TutorialStep::ClearMods() {
    if (!_clearModsAfterStep || _modifications.empty()) {
        return;
    }
    // The map is emptied before the hooks run, so no hook meets an old entry in it. Observers of
    // removals are not notified on this path, unlike in RemoveAppliedModification.
    _modificationsMap.clear();
    for (const Ref<ITutorialModification>& modification : _modifications) {
        modification->OnRemovedFrom(*this);
    }
}

void Tutorial::TutorialStep::AddModification(const Ref<ITutorialModification>& modification) {
    for (const std::type_index type : modification->RegisteredTypes()) {
        if (!MappedModification(type)) {
            MapModification(type, modification);
        }
    }
    // The types are filed first, so the modification can already be found by look-up while its
    // hook runs. Observers come last and see the hook's effects in place.
    modification->OnAddedTo(*this);
    _onModificationApplied.Raise(modification);
}

void Tutorial::TutorialStep::RemoveAppliedModification(const Ref<ITutorialModification>& modification) {
    for (const std::type_index type : modification->RegisteredTypes()) {
        std::erase_if(_modificationsMap, [type](const auto& entry) { return entry.first == type; });
    }
    modification->OnRemovedFrom(*this);
    _onModificationRemoved.Raise(modification);
}

Ref<ITutorialModification> Tutorial::TutorialStep::MappedModification(std::type_index type) const {
    for (const auto& [mappedType, modification] : _modificationsMap) {
        if (mappedType == type) {
            return modification;
        }
    }
    return nullptr;
}

// Appends without looking for an earlier entry, so callers check MappedModification first. The
// search there stops at the first match, and a second entry for a type would stay hidden.
void Tutorial::TutorialStep::MapModification(std::type_index type, const Ref<ITutorialModification>& modification) {
    _modificationsMap.emplace_back(type, modification);
}

// An empty handle leaves the previous timer in place, so this call cannot be used to clear the
// target.
void Tutorial::TutorialStep::SetTimer(const Handle<IModdableProgressTimer>& timer) {
    if (timer) {
        _targetTooltimer = timer;
    }
}

// Only the first action is summed up, directly followed by the trigger. A step without actions
// starts with "[No action]".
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

// With isGameplayTutorial false, steps that have actions are set to highlight canvas objects; with
// true, the flag is cleared on them. Steps without actions have nothing to point at and keep the
// flag they had.
void TutorialConfig::SetUIHighlightFlag() {
    for (const Ref<Tutorial::TutorialStep>& step : tutorialSteps) {
        if (!step->Actions().empty()) {
            step->SetHighlightsUIObject(!isGameplayTutorial);
        }
    }
}

// Unlike SetUIHighlightFlag, this also reaches steps without actions.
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
