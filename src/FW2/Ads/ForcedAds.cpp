/*
 * Decides when an advertisement may come up unasked, and keeps the two counters in the player's
 * save on which that decision rests. The presenter asks its evaluator, which reads the seconds and
 * levels still to wait. The countdown lowers both when a level is left, the resetter sets them
 * back to the configured delays, and the disabler sets a flag that overrules them. The components
 * do not call one another: the save's ad module is all they share, and their methods are
 * registered by name for content to bind.
 */
#include "FW2/Ads/ForcedAds.h"

#include "Engine/Core/Time/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Ads/AdModules.h"
#include "FW2/Ads/AdPresenter.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameAdModuleConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(ForcedAdPresenter, BaseBehaviour);
QUILL_REGISTER(ForcedAdPresenter::ForcedAdEvaluator, RequirementEvaluator);
QUILL_REGISTER(ForcedAdResetter, BaseBehaviour);
QUILL_REGISTER(ForcedAdCountdown, BaseBehaviour);
QUILL_REGISTER(ForcedAdDisabler, BaseBehaviour);

void ForcedAdPresenter::Describe(TypeBuilder<ForcedAdPresenter>& type) {
    type.Field<&ForcedAdPresenter::_evaluator>("evaluator")
        .Field<&ForcedAdPresenter::_availabilityRequirements>("availabilityRequirements")
        .Field<&ForcedAdPresenter::_adPresenter>("adPresenter")
        .Method<&ForcedAdPresenter::TryPresentForcedAd>("TryPresentForcedAd");
}

// Adds the save's own conditions to the base class's check of the list, so a list that is met is
// not enough by itself.
bool ForcedAdPresenter::ForcedAdEvaluator::Evaluate(const RequirementList& requirements) const {
    const auto [gameConfig, adModule] = RunningAdModule::Get();
    // No ad module counts as a refusal, and the off switch is tested before the requirements are
    // looked at.
    if (!adModule || adModule->DisableForcedAds()) {
        return false;
    }
    const bool requirementsMet = RequirementEvaluator::Evaluate(requirements);
    // Both counters must be used up: 0 levels with 12.5 seconds left is refused, and so is 1 level
    // with 0.0 seconds; 0 and 0.0 passes.
    return requirementsMet && adModule->LevelsUntilNextForcedAd() < 1 && adModule->SecondsUntilNextForcedAd() <= 0.0;
}

void ForcedAdPresenter::TryPresentForcedAd() {
    // Switched off, as its screen does while a lesson waits for the player, it shows nothing: an advertisement over
    // the lesson would leave it looking dead until the advertisement was gone.
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (_evaluator && _adPresenter && _evaluator->Evaluate(_availabilityRequirements)) {
        _adPresenter->InvokePresentAdPlacementAsync();
    }
}

void ForcedAdResetter::Describe(TypeBuilder<ForcedAdResetter>& type) {
    type.Method<&ForcedAdResetter::ResetForcedAdTimer>("ResetForcedAdTimer");
}

void ForcedAdResetter::ResetForcedAdTimer() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const auto [gameConfig, adModule] = RunningAdModule::Get();
    if (!adModule) {
        return;
    }
    const Ref<GameAdModuleConfig> config = gameConfig->AdModule();
    // Without an ad module config both counters go to zero, which leaves no wait at all before the
    // next forced advertisement.
    adModule->SetSecondsUntilNextForcedAd(config ? config->ForcedAdDelaySeconds() : 0.0);
    adModule->SetLevelsUntilNextForcedAd(config ? config->ForcedAdDelayLevels() : 0);
}

void ForcedAdCountdown::Describe(TypeBuilder<ForcedAdCountdown>& type) {
    type.Method<&ForcedAdCountdown::StartLevel>("StartLevel").Method<&ForcedAdCountdown::CountLevel>("CountLevel");
}

void ForcedAdCountdown::StartLevel() {
    // A second opening without a leave in between overwrites the first, so time runs from the
    // latest one.
    _levelStartedAt = Engine::Time::PreciseUnscaled();
}

void ForcedAdCountdown::CountLevel() {
    // A level left without having been seen to open is not counted: its time is unknown.
    if (!_levelStartedAt) {
        return;
    }
    const double seconds = Engine::Time::PreciseUnscaled() - *_levelStartedAt;
    // Cleared before the save is looked up, so one opening is counted at most once, even when
    // there is no ad module to count it in.
    _levelStartedAt.reset();
    const auto [gameConfig, adModule] = RunningAdModule::Get();
    if (!adModule) {
        return;
    }
    // Clamped at zero: with 1 level and 30.0 seconds to go, a level that was open for 45 seconds
    // leaves 0 and 0.0, and the evaluator's counter test then passes.
    adModule->SetLevelsUntilNextForcedAd(std::max(adModule->LevelsUntilNextForcedAd() - 1, 0));
    adModule->SetSecondsUntilNextForcedAd(std::max(adModule->SecondsUntilNextForcedAd() - seconds, 0.0));
}

void ForcedAdDisabler::Describe(TypeBuilder<ForcedAdDisabler>& type) {
    // The cast picks the overload without parameters; the bare name would be ambiguous between the
    // two.
    type.Method<static_cast<void (ForcedAdDisabler::*)()>(&ForcedAdDisabler::TryDisableForcedAds)>(
        "TryDisableForcedAds");
}

void ForcedAdDisabler::TryDisableForcedAds() {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> save;
    if (IsActiveAndEnabled() && GameSessionUtility::GetAndInitialize(gameConfig, save)) {
        TryDisableForcedAds(save);
    }
}

void ForcedAdDisabler::TryDisableForcedAds(const Ref<IPlayerSaveData>& playerSaveData) {
    // Checked here as well because this overload is public and can be called without going through
    // the other one.
    if (!IsActiveAndEnabled() || !playerSaveData || !playerSaveData->AdModule()) {
        return;
    }
    const Ref<IPlayerAdModuleData>& adModule = playerSaveData->AdModule();
    if (adModule->DisableForcedAds()) {
        return;
    }
    const Ref<IPlayerLedgerData>& ledger = playerSaveData->Ledger();
    // One transaction in the ledger is enough. With no ledger or an empty one this writes false,
    // which changes nothing, since a flag already set has returned above.
    adModule->SetDisableForcedAds(ledger && ledger->Transactions().IsPresent() && !ledger->Transactions().empty());
}

} // namespace Quill::FW2
