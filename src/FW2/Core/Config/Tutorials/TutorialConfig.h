#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Handle.h"
#include "Engine/Events/Event.h"
#include "FW2/Core/Config/Tutorials/TutorialModificationBase.h"
#include "FW2/Core/Config/Tutorials/TutorialStepParts.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Quill::FW2 {

class IModdableProgressTimer;

namespace Tutorial {

/// One step of a scripted tutorial. The `TutorialStep` outside this namespace is a step of a level's own queue.
class TutorialStep final : public virtual Object {
public:
    static void Describe(TypeBuilder<TutorialStep>& type);

    TutorialStep() = default;
    TutorialStep(std::string textContent, bool highlightUI)
        : _content(std::move(textContent)), _highlightsUIObject(highlightUI) {}

    const TutorialWindowContent& Content() const { return _content; }
    const TutorialTriggerAction& ProgressTrigger() const { return _progressTrigger; }
    const std::vector<TutorialItem>& Actions() const { return _actions; }

    /// No overlay and no window: the player plays on until the trigger.
    bool FreeControlUntilTrigger() const { return _freeControlUntilTrigger; }
    bool HideOverlay() const { return _hideOverlay; }
    bool DisabledOverlay() const { return _freeControlUntilTrigger || _hideOverlay; }
    /// Whether the targets are on a canvas, as opposed to in the shop.
    bool HighlightsUIObject() const { return _highlightsUIObject; }
    void SetHighlightsUIObject(bool highlights) { _highlightsUIObject = highlights; }
    bool WaitForSceneLoad() const { return _waitForSceneLoad; }

    const std::vector<Ref<ITutorialModification>>& Modifications() const { return _modifications; }
    bool ClearModsAfterStep() const { return _clearModsAfterStep; }

    /// Adds the modifications in list order. Each delay holds back all that follow it, so the call returns at the
    /// first delay and the rest are added later. The timers are not used.
    Task<> ApplyMods(OrderedMap<std::string, Handle<IModdableProgressTimer>> timerMap);
    /// Removes every modification, also those whose delay has not run out, unless the step keeps them.
    void ClearMods();

    /// The first holder of a type keeps it; the modification is added all the same.
    void AddModification(const Ref<ITutorialModification>& modification);
    /// Removes the last one of that type in the list. The list stays as it is.
    template <class T>
    void RemoveModification() {
        const auto isT = [](const Ref<ITutorialModification>& modification) { return modification.Is<T>(); };
        for (auto each = _modifications.rbegin(); each != _modifications.rend(); ++each) {
            if (isT(*each)) {
                RemoveAppliedModification(*each);
                return;
            }
        }
    }
    /// Also finds one that is listed but not applied yet.
    template <class T>
    bool TryGetModification(Ref<T>& modification) {
        modification = MappedModification(typeid(T)).template As<T>();
        if (modification) {
            return true;
        }
        for (const Ref<ITutorialModification>& listed : _modifications) {
            if (listed.Is<T>()) {
                MapModification(typeid(T), listed);
                modification = listed.template As<T>();
                return true;
            }
        }
        return false;
    }
    template <class T>
    bool HasModification() {
        Ref<T> modification;
        return TryGetModification(modification);
    }
    template <class T>
    Ref<T> GetModification() {
        Ref<T> modification;
        TryGetModification(modification);
        return modification;
    }
    Observable<Ref<ITutorialModification>> OnModificationAppliedAsObservable() const { return _onModificationApplied; }
    Observable<Ref<ITutorialModification>> OnModificationRemovedAsObservable() const { return _onModificationRemoved; }

    const Handle<IModdableProgressTimer>& TargetTooltimer() const { return _targetTooltimer; }
    /// Ignores an empty one.
    void SetTimer(const Handle<IModdableProgressTimer>& timer);

    // What modifications tell the controller. Steps are shared, so it stays set for later plays.
    bool ModifiesCoins() const { return _modifiesCoins; }
    void SetModifiesCoins(bool modifies) { _modifiesCoins = modifies; }
    bool ModifiesMana() const { return _modifiesMana; }
    void SetModifiesMana(bool modifies) { _modifiesMana = modifies; }
    bool ModifiesFame() const { return _modifiesFame; }
    void SetModifiesFame(bool modifies) { _modifiesFame = modifies; }
    bool ModifiesTokens() const { return _modifiesTokens; }
    void SetModifiesTokens(bool modifies) { _modifiesTokens = modifies; }
    bool PersistentlyDisableSaving() const { return _persistentlyDisableSaving; }
    void SetPersistentlyDisableSaving(bool disable) { _persistentlyDisableSaving = disable; }
    int InputDelay() const { return _inputDelay; }
    void SetInputDelay(int milliseconds) { _inputDelay = milliseconds; }

    /// One line that tells an author what the step does, as of the last `UpdatePreview`.
    const std::string& Preview() const { return _preview; }
    void UpdatePreview();

private:
    std::string _preview;
    TutorialWindowContent _content;
    TutorialTriggerAction _progressTrigger;
    std::vector<TutorialItem> _actions;
    bool _freeControlUntilTrigger = false;
    bool _hideOverlay = false;
    bool _highlightsUIObject = false;
    bool _waitForSceneLoad = false;
    bool _clearModsAfterStep = true;
    std::vector<Ref<ITutorialModification>> _modifications;

    Event<Ref<ITutorialModification>> _onModificationApplied;
    Event<Ref<ITutorialModification>> _onModificationRemoved;
    Handle<IModdableProgressTimer> _targetTooltimer;
    bool _modifiesCoins = false;
    bool _modifiesMana = false;
    bool _modifiesFame = false;
    bool _modifiesTokens = false;
    bool _persistentlyDisableSaving = false;
    int _inputDelay = 0;
    /// Which modification holds each type, as of the last look-up or addition.
    std::vector<std::pair<std::type_index, Ref<ITutorialModification>>> _modificationsMap;

    Ref<ITutorialModification> MappedModification(std::type_index type) const;
    void MapModification(std::type_index type, const Ref<ITutorialModification>& modification);
    void RemoveAppliedModification(const Ref<ITutorialModification>& modification);
};

} // namespace Tutorial

using ITutorialStep = Tutorial::TutorialStep;

/// The script of one tutorial. A step's line is in `LocalTable`, under the id, `Line` and the step's number.
struct TutorialConfig final : public virtual Object {
    static constexpr std::string_view LocalTable = "localized_strings";
    static constexpr std::string_view Line = ".";

    static void Describe(TypeBuilder<TutorialConfig>& type);

    // For authoring.
    void SetUIHighlightFlag();
    void ResetUIHighlightFlag();
    void OnValidate();

    std::string tutorialTitle;
    std::string tutorialID;
    bool saveOnSequenceEnd = false;
    /// Whether it runs inside a level.
    bool isGameplayTutorial = false;
    bool loadLevelList = false;
    /// Inside a level, whether the first step waits until `patronsToResume` slots are taken.
    bool waitForPatrons = true;
    int patronsToResume = 1;
    std::vector<Ref<Tutorial::TutorialStep>> tutorialSteps;
};

} // namespace Quill::FW2
