#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Level/Patience/IBonusPatienceRestorer.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/IPatience.h"
#include "FW2/Core/Mechanics/Timers/HeartsTimerBehaviour.h"

namespace Quill::FW2 {

class IPatienceRestoration;
class PatienceIndicator;

/// A patron's patience: hearts that run down on the level's patience timer while the patron waits for its order. Its
/// length follows the patron's waiting times and level; served items, perks and appetizers can wind it back.
class PatienceBehaviour final : public HeartsTimerBehaviour, public virtual IPatience {
public:
    static void Describe(TypeBuilder<PatienceBehaviour>& type);

    Handle<IPatron> Patron() const { return _patron; }
    Handle<FW2::PatienceIndicator> PatienceIndicator() const { return _patienceIndicator; }
    void SetPatienceIndicator(const Handle<FW2::PatienceIndicator>& indicator) { _patienceIndicator = indicator; }

    /// Leaves the patron before, if any, and sizes itself to this one.
    void AttachToPatron(const Handle<IPatron>& patron);
    void DetachFromPatron();
    void OnPatronPhaseChanged(const Handle<IPatron>& patron);

    /// Ticks on the level's patience timer; needs a patron in a level.
    void StartWaiting();
    void PauseWaiting();
    void StopWaiting();

    /// Winds the elapsed time back by the restoration's seconds and share of the duration, but not below nothing.
    /// Golden hearts that were lost stay lost.
    void RestorePatience(const IPatienceRestoration& restoration);
    /// An appetizer restored it: the hearts display holds still while the appetizer flies in.
    void OnAppetizerRestore();

private:
    void OnDestroy() override;
    void ReadHeartsAndDuration();

    Handle<IPatron> _patron;
    Handle<FW2::PatienceIndicator> _patienceIndicator;
    Subscriptions _patronDisposables;
    Subscriptions _orderDisposables;
    Ref<IGameBalanceConfig> _balanceConfig;
};

/// Gives back patience by an amount that modifications build up, each time an item of its patron's order is served.
class BonusPatienceRestorerBehaviour final : public BaseBehaviour, public virtual IModdableBonusPatienceRestorer {
public:
    static void Describe(TypeBuilder<BonusPatienceRestorerBehaviour>& type);

    /// Starts from nothing, and follows the patron's orders.
    void AttachToPatron(const Handle<IPatron>& patron);
    void DetachFromPatron();

    void AddBonusPatienceRestorationValueModifier(float valueMod) override;
    void AddBonusPatienceRestorationPercentModifier(float percentMod) override;
    Ref<IPatienceRestoration> BonusPatienceRestoration() const override { return _patienceRestoration; }

private:
    void OnDestroy() override { DetachFromPatron(); }
    void ObservePatron();
    void ObserveOrderItems();
    void OnItemStateAdded(const Ref<IItemState>& state);

    Ref<PatienceRestoration> _patienceRestoration = New<PatienceRestoration>();
    Handle<IPatron> _patron;
    Subscriptions _patronDisposables;
    Subscriptions _itemDisposables;
};

/// Gives back a configured amount of patience, from scene wiring.
class ApplyPatienceRestoration final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ApplyPatienceRestoration>& type);

    void Apply(const Handle<PatienceBehaviour>& patienceBehaviour);
    /// Only a patience of the game's kind.
    void Apply(const Handle<IPatience>& patience);
    void Apply(const Handle<IPatron>& patron);

private:
    Ref<PatienceRestoration> _patienceRestoration = New<PatienceRestoration>();
};

} // namespace Quill::FW2
