#pragma once

#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <utility>

namespace Quill::FW2 {

/// When a `ScheduledTriggerRefresher` refreshes on its own.
enum class AutoExecuteFlags { None = 0, Created = 1, Enabled = 2, Started = 4, FocusChanged = 8, Timer = 16, All = 31 };
QUILL_ENUM(AutoExecuteFlags, None, Created, Enabled, Started, FocusChanged, Timer, All);
QUILL_FLAGS(AutoExecuteFlags);

/// One trigger that a pass has just refreshed.
class OnScheduledTriggerRefreshEventData final {
public:
    OnScheduledTriggerRefreshEventData(Ref<ITriggerDefinition> definition, Ref<ITriggerData> trigger)
        : _triggerDefinition(std::move(definition)), _triggerData(std::move(trigger)) {}

    const Ref<ITriggerDefinition>& TriggerDefinition() const { return _triggerDefinition; }
    const Ref<ITriggerData>& TriggerData() const { return _triggerData; }

private:
    Ref<ITriggerDefinition> _triggerDefinition;
    Ref<ITriggerData> _triggerData;
};

/// Keeps the save's daily rewards, refills and offers going: makes a record for each trigger of the game's catalog and
/// refreshes those whose schedule is due. It never saves; the next save that a feature asks for takes the changes.
class ScheduledTriggerRefresher final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ScheduledTriggerRefresher>& type);

    /// `forced` refreshes every trigger whatever its schedule. Throws when the game's services are not running.
    void RefreshTriggers(bool cleanUpInactiveTriggers, bool forced);

    void RefreshTriggersButton() { RefreshTriggers(false, false); }
    void ForceRefreshTriggersButton() { RefreshTriggers(false, true); }
    /// Drops the records of triggers that the catalog no longer has.
    void CleanUpInactiveTriggersButton();
    void CleanUpInactiveTrigerrs() { CleanUpInactiveTriggersButton(); }

    Observable<OnScheduledTriggerRefreshEventData> OnScheduledTriggerRefreshAsObservable() const {
        return _onScheduledTriggerRefresh;
    }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

    bool IsFlagged(AutoExecuteFlags flag) const;
    void AutoRefresh() { RefreshTriggers(_cleanUpInactiveTriggers, false); }

    AutoExecuteFlags _autoExecuteFlags = AutoExecuteFlags::None;
    bool _cleanUpInactiveTriggers = false;
    Event<OnScheduledTriggerRefreshEventData> _onScheduledTriggerRefresh;
    Subscription _timerDisposable;
};

} // namespace Quill::FW2
