/*
 * Runs a patron's patience against the level's patience timer and gives parts of it back.
 * PatienceBehaviour sizes its hearts and duration when it is attached, then follows the patron's
 * phases: it ticks in Waiting, pauses once the order is fulfilled or unfulfilled, and stops on
 * Exiting. The other two behaviours both end in RestorePatience, one when an item of the order
 * gains a fulfilled state, the other when its Apply is called. Starting from a patron, they find
 * the behaviour through Patience(), which AttachToPatron sets, so they change nothing for a patron
 * that has none attached.
 */
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Level/Patience/PatienceIndicator.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "Vellum/Core/Items/ItemStates.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(PatienceBehaviour, HeartsTimerBehaviour);
QUILL_REGISTER(BonusPatienceRestorerBehaviour, BaseBehaviour);
QUILL_REGISTER(ApplyPatienceRestoration, BaseBehaviour);

void PatienceBehaviour::Describe(TypeBuilder<PatienceBehaviour>& type) {
    type.Method<&PatienceBehaviour::AttachToPatron>("AttachToPatron")
        .Method<&PatienceBehaviour::OnAppetizerRestore>("OnAppetizerRestore")
        .Method<&PatienceBehaviour::DetachFromPatron>("DetachFromPatron")
        .Method<&PatienceBehaviour::StartWaiting>("StartWaiting")
        .Method<&PatienceBehaviour::PauseWaiting>("PauseWaiting")
        .Method<&PatienceBehaviour::StopWaiting>("StopWaiting");
}

// A null patron only detaches the one before. Hearts and duration are read before the first
// ProcessTick, which would otherwise run on the figures of the previous patron.
void PatienceBehaviour::AttachToPatron(const Handle<IPatron>& patron) {
    DetachFromPatron();
    if (!patron) {
        return;
    }
    _patron = patron;
    patron->SetPatience(this);
    ReadHeartsAndDuration();
    // A tick provider already set on this behaviour goes first, then the level's patience timer. A
    // patron outside a level may have neither, and then the first tick is skipped.
    const Handle<ITickProvider> provider =
        TickProvider()
            ? Handle<ITickProvider>(TickProvider())
            : (patron->LevelSession() ? Handle<ITickProvider>(patron->LevelSession()->PatienceTimer()) : nullptr);
    if (provider && provider->Tick()) {
        ProcessTick(provider->Tick());
    }
    _patronDisposables.Clear();
    _patronDisposables +=
        patron->OnPhaseChangedAsObservable().Subscribe(this, &PatienceBehaviour::OnPatronPhaseChanged);
}

// Without a patron this returns at once, so it can be called twice, or before the first attach.
// The patron's link back to this patience is emptied while the handle to the patron is still held.
void PatienceBehaviour::DetachFromPatron() {
    if (!_patron) {
        return;
    }
    PauseAutoTick();
    _patron->SetPatience(nullptr);
    _patron = nullptr;
    _patronDisposables.Clear();
    _orderDisposables.Clear();
}

// Phases not named here leave the ticking as it is.
void PatienceBehaviour::OnPatronPhaseChanged(const Handle<IPatron>& patron) {
    switch (patron->Phase()) {
    case Constants::PatronPhase::Waiting:
        StartWaiting();
        break;
    case Constants::PatronPhase::Fulfilled:
    case Constants::PatronPhase::Unfulfilled:
        PauseWaiting();
        break;
    case Constants::PatronPhase::Exiting:
        StopWaiting();
        break;
    default:
        break;
    }
}

void PatienceBehaviour::StartWaiting() {
    if (!_patron || !_patron->LevelSession()) {
        return;
    }
    StartAutoTick(_patron->LevelSession()->PatienceTimer());
}

void PatienceBehaviour::PauseWaiting() {
    PauseAutoTick();
}

void PatienceBehaviour::StopWaiting() {
    PauseAutoTick();
    _orderDisposables.Clear();
}

void PatienceBehaviour::RestorePatience(const IPatienceRestoration& restoration) {
    // The percentage is a fraction of the whole duration, not of the time lost. With a duration of
    // 60, 5 seconds and 0.1 give 5 + 6 = 11; if only 8 seconds were lost, the time goes back by 8,
    // so the patience never ends up with more than its full length.
    const float amount = restoration.ValueRestored() + restoration.PercentRestored() * Duration();
    SkipTickBy(-std::min(LostTime(), amount));
}

// The indicator registers itself here when it is attached to this patience; until then there is no
// display to hold.
void PatienceBehaviour::OnAppetizerRestore() {
    if (_patienceIndicator) {
        _patienceIndicator->SuppressProgress();
    }
}

void PatienceBehaviour::OnDestroy() {
    HeartsTimerBehaviour::OnDestroy();
    PauseAutoTick();
    _patronDisposables.Clear();
    _orderDisposables.Clear();
}

void PatienceBehaviour::ReadHeartsAndDuration() {
    Ref<IGameConfig> gameConfig;
    // Without a game config the hearts and duration stay as they were.
    if (!GameSessionUtility::GetAndInitialize(gameConfig)) {
        return;
    }
    _balanceConfig = gameConfig->Balance();
    const Ref<GameProgressionConfig> progression = gameConfig->Progression();
    const Handle<ILevelSession> session = _patron->LevelSession();
    const bool countsGoldenHearts =
        session && session->LevelVariant() && session->LevelVariant()->GoalType() == Constants::GoalType::GoldenHearts;
    // The golden count has to be set first, since the limit and the heart difference are both
    // worked out from it. With 5 base hearts and 3 golden ones the difference is 2; outside
    // golden-heart levels it is 0 golden and a difference of 5. The max keeps it from going
    // negative when there are more golden hearts than base hearts.
    SetMaxGoldenHearts(countsGoldenHearts ? _balanceConfig->BasePatronGoldenHearts() : 0);
    SetGoldenHeartLimit(MaxGoldenHearts());
    SetHeartDiff(std::max(0, _balanceConfig->BasePatronHearts() - MaxGoldenHearts()));

    const Ref<IPatronConfigBridge> config = _patron->Config();
    if (!config) {
        return;
    }
    // Content keeps the two levels apart; should they meet, every patron waits the shortest time.
    const int levelSpan = progression->MaxPatronLevel() - progression->MinPatronLevel();
    // Levels count from 1, and a patron without save data is treated as being at the first.
    const int levelsAboveFirst = _patron->Data() ? _patron->Data()->Level() - 1 : 0;
    // The wait grows evenly with the level. For waiting times of 40 to 60 and patron levels 1 to
    // 5, a patron at level 3 gets 40 + 2 * 20 / 4 = 50.
    const float waitingRange = config->WaitingTimeMax() - config->WaitingTimeMin();
    const float extra =
        levelSpan != 0 ? static_cast<float>(levelsAboveFirst) * waitingRange / static_cast<float>(levelSpan) : 0.0f;
    SetDurationBase(config->WaitingTimeMin() + extra);
}

void BonusPatienceRestorerBehaviour::Describe(TypeBuilder<BonusPatienceRestorerBehaviour>& type) {
    type.Method<&BonusPatienceRestorerBehaviour::AttachToPatron>("AttachToPatron")
        .Method<&BonusPatienceRestorerBehaviour::DetachFromPatron>("DetachFromPatron");
}

// The restoration is made anew, so modifiers have to be added after attaching; those added before
// are dropped with the old object. Anyone still holding that old object no longer sees changes.
void BonusPatienceRestorerBehaviour::AttachToPatron(const Handle<IPatron>& patron) {
    DetachFromPatron();
    _patienceRestoration = New<PatienceRestoration>();
    _patron = patron;
    ObservePatron();
}

void BonusPatienceRestorerBehaviour::DetachFromPatron() {
    _patronDisposables.Clear();
    _itemDisposables.Clear();
    _patron = nullptr;
}

// Modifiers add up, and a negative one takes away from the sum.
void BonusPatienceRestorerBehaviour::AddBonusPatienceRestorationValueModifier(float valueMod) {
    if (valueMod != 0.0f) {
        _patienceRestoration->SetValueRestored(_patienceRestoration->ValueRestored() + valueMod);
    }
}

// Percentages are summed, not compounded: 0.1 and then 0.05 restore 0.15 of the duration for each
// item served.
void BonusPatienceRestorerBehaviour::AddBonusPatienceRestorationPercentModifier(float percentMod) {
    if (percentMod != 0.0f) {
        _patienceRestoration->SetPercentRestored(_patienceRestoration->PercentRestored() + percentMod);
    }
}

void BonusPatienceRestorerBehaviour::ObservePatron() {
    if (!_patron) {
        return;
    }
    const auto observeWhileWaiting = [this](const Handle<IPatron>& patron) {
        if (patron == _patron && patron->Phase() == Constants::PatronPhase::Waiting && patron->Order()) {
            ObserveOrderItems();
        }
    };
    // The patron may already be waiting when this is attached, so the current phase is checked
    // once by hand before later changes are followed.
    observeWhileWaiting(_patron);
    _patronDisposables += _patron->OnPhaseChangedAsObservable().Subscribe(this, observeWhileWaiting);
}

void BonusPatienceRestorerBehaviour::ObserveOrderItems() {
    // A patron can enter Waiting more than once. Without clearing, an item would be observed twice
    // and serving it would restore patience twice.
    _itemDisposables.Clear();
    for (const Handle<IItem>& item : _patron->Order()->Items()) {
        if (item) {
            _itemDisposables +=
                item->OnStateAddedAsObservable().Subscribe(this, &BonusPatienceRestorerBehaviour::OnItemStateAdded);
        }
    }
}

// Items gain other states too, and only the fulfilled one counts as served. The patience is looked
// up at that moment, so it may be attached after this behaviour.
void BonusPatienceRestorerBehaviour::OnItemStateAdded(const Ref<IItemState>& state) {
    if (!state.Is<IFulfilledItemState>() || !_patron) {
        return;
    }
    if (const Handle<PatienceBehaviour> patience = _patron->Patience().As<PatienceBehaviour>()) {
        patience->RestorePatience(*_patienceRestoration);
    }
}

void ApplyPatienceRestoration::Describe(TypeBuilder<ApplyPatienceRestoration>& type) {
    // All three overloads share the name Apply; each lambda picks its overload by the parameter
    // type.
    type.Field<&ApplyPatienceRestoration::_patienceRestoration>("patienceRestoration")
        .Method<[](ApplyPatienceRestoration& self, const Handle<PatienceBehaviour>& patience) {
            self.Apply(patience);
        }>("Apply")
        .Method<[](ApplyPatienceRestoration& self, const Handle<IPatience>& patience) { self.Apply(patience); }>(
            "Apply")
        .Method<[](ApplyPatienceRestoration& self, const Handle<IPatron>& patron) { self.Apply(patron); }>("Apply");
}

void ApplyPatienceRestoration::Apply(const Handle<PatienceBehaviour>& patienceBehaviour) {
    if (patienceBehaviour && _patienceRestoration) {
        patienceBehaviour->RestorePatience(*_patienceRestoration);
    }
}

// The overloads narrow down step by step, from patron to patience to PatienceBehaviour, and only
// the last one restores anything.
void ApplyPatienceRestoration::Apply(const Handle<IPatience>& patience) {
    Apply(patience.As<PatienceBehaviour>());
}

void ApplyPatienceRestoration::Apply(const Handle<IPatron>& patron) {
    if (patron) {
        Apply(patron->Patience());
    }
}

} // namespace Quill::FW2
