/*
 * Attaching ties the giver to a patron and its level, takes the base amount from the patron's
 * rarity and listens to the patron's phases. When the patron reaches the fulfilled phase the giver
 * is told to give, and the shared giving step credits the fame to the session's progress.
 * Modifiers are kept apart from the base, so reading the rarity again leaves them in force.
 */
#include "FW2/Core/Level/Givers/FameGiverBehaviour.h"

#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Patrons/PatronRarityConfig.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Session/LevelSession.h"

namespace Quill::FW2 {

QUILL_REGISTER(FameGiverBehaviour, SessionBoundResourceGiverBehaviour<FameGiverBehaviour>);

void FameGiverBehaviour::Describe(TypeBuilder<FameGiverBehaviour>& type) {
    type.Field<&FameGiverBehaviour::_gameBalance>("gameBalance")
        .Method<&FameGiverBehaviour::AttachToPatron>("AttachToPatron")
        .Method<&FameGiverBehaviour::DetachFromPatron>("DetachFromPatron");
}

void FameGiverBehaviour::AttachToPatron(const Handle<IPatron>& patron) {
    _patron = patron;
    if (!patron) {
        return;
    }
    if (const Handle<PatronBehaviour> behaviour = patron.As<PatronBehaviour>()) {
        behaviour->AttachFameGiver(this);
    }
    // Has to come before the rarity is read, which falls back to the balance of this session's
    // game config.
    SetLevelSession(patron->LevelSession());
    if (!LevelSession() || !LevelSession()->GameConfig() || !patron->Config()) {
        return;
    }
    ReadFameOfRarity();
    // Cleared first, so that attaching twice to one patron does not give its fame twice.
    _patronDisposables.Clear();
    _patronDisposables +=
        patron->OnPhaseChangedAsObservable().Subscribe(this, &FameGiverBehaviour::OnPatronPhaseChanged);
}

void FameGiverBehaviour::DetachFromPatron() {
    if (_patron) {
        _patronDisposables.Clear();
    }
}

bool FameGiverBehaviour::AddResourceToSession(const Handle<ILevelSession>& session) {
    session->Progress()->AddFame(FameGiven());
    return true;
}

/// Without an entry for the rarity the base stays as content set it.
void FameGiverBehaviour::ReadFameOfRarity() {
    // A balance linked on the giver itself takes precedence over the one of the session.
    const Ref<GameBalanceConfig> balance =
        _gameBalance.Config() ? _gameBalance.Config() : LevelSession()->GameConfig()->Balance();
    Ref<PatronRarityConfig> rarity;
    if (!balance || !balance->TryGetPatronRarity(_patron->Config()->Rarity(), rarity)) {
        return;
    }
    // The sum replaces the base and does not add to it: with a base of 10 and fame rewards of 3
    // and 2, the base becomes 5. A rarity entry without fame rewards leaves it at 0.
    SetAmountBase(0.0f);
    for (const Ref<IRewardDefinition>& reward : rarity->FulfillmentRewards()) {
        if (reward && reward->Config().Is<FameRewardConfig>()) {
            SetAmountBase(AmountBase() + static_cast<float>(reward->Quantity()));
        }
    }
}

void FameGiverBehaviour::OnPatronPhaseChanged(const Handle<IPatron>& patron) {
    // An attach that returns early leaves the former subscription in place, so reports from a
    // patron other than the current one are turned away here.
    if (patron == _patron && patron->Phase() == Constants::PatronPhase::Fulfilled) {
        GiveResource();
    }
}

} // namespace Quill::FW2
