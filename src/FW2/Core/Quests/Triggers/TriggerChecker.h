#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "Engine/Events/Event.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Framework/DataConfig.h"

#include <string_view>

namespace Quill::FW2 {

/// Watches the first record of one kind of scheduled trigger for a screen element. While the trigger is available it
/// fires "onAvailable"; otherwise "onCooldown", and it counts down to the next refresh in its text, every second.
class TriggerCheckerBase : public BaseBehaviour {
public:
    /// The variable of the countdown text that shows the time left.
    static constexpr std::string_view COOLDOWN_VAR = "COUNTDOWN_TIME";

    static void Describe(TypeBuilder<TriggerCheckerBase>& type);

    static Ref<IPlayerSaveData> PlayerData();
    static Ref<IGameConfig> GameConfig();

    /// Checks the trigger again: only online, and only once a record is held.
    virtual void Refresh();
    /// Shows the time between now and the next refresh.
    virtual void OnCooldown(DateTime nextRefreshTimeUtc);

protected:
    /// Whether the trigger is available now, by the kind's own rule.
    virtual bool IsAvailable(const Ref<ITriggerData>& triggerData) const = 0;
    /// The first of the player's trigger records of the kind.
    virtual Ref<ITriggerData> FindTriggerData() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    const Ref<ITriggerData>& WatchedTriggerData() const { return _triggerData; }

private:
    void StartCountdown(DateTime nextRefreshTimeUtc);

    Handle<LocalizedText> _cooldownTextEvent;
    Event<> _onAvailable;
    Event<> _onCooldown;
    /// Whether the text has a text variable for the countdown.
    bool _cooldown = false;
    Ref<ITriggerData> _triggerData;
    Subscription _onRefreshDisposable;
    Subscription _onCooldownDisposable;
};

/// A checker of the records of the kind `T`.
template <class T>
class TriggerChecker : public TriggerCheckerBase {
public:
    using AvailabilityTest = Function<bool(const Ref<T>&)>;

    /// Says whether a record of the kind has its trigger available.
    virtual AvailabilityTest OnAvailableDelegate() const = 0;

protected:
    bool IsAvailable(const Ref<ITriggerData>& triggerData) const override {
        const Ref<T> record = triggerData.As<T>();
        return record && OnAvailableDelegate()(record);
    }

    Ref<ITriggerData> FindTriggerData() const override;
};

/// Available while a free party of the day is left.
class DailyPartyTriggerChecker final : public TriggerChecker<IDailyPartyTriggerData> {
public:
    AvailabilityTest OnAvailableDelegate() const override;
};

/// Available while the player holds a rewarded-ad ticket of its resource, whatever the allowance's record holds; the
/// record only gives the time of the next refresh.
class IncentivizedAdAllowanceTriggerChecker final : public TriggerChecker<IIncentivizedAdAllowanceTriggerData> {
public:
    static void Describe(TypeBuilder<IncentivizedAdAllowanceTriggerChecker>& type);

    AvailabilityTest OnAvailableDelegate() const override;

private:
    DataConfigWrapper<IIncentivizedAdTicketConfig> _incentivizedAdTicket;
};

} // namespace Quill::FW2
