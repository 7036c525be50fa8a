/*
 * Connects the fame a pest gives to the parts that show, add up or modify it. One component
 * registers the pest's fame giver as a source with a bonus view, one totals the fame rewards in
 * the pest's config, and one stands in for the pest's fame giver by forwarding calls to it. The
 * forwarding one has to be handed a pest first; until then it reports zero and ignores modifiers.
 */
#include "FW2/Core/Level/Pests/PestFame.h"

#include "FW2/Core/Config/Pests/PestConfig.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Level/Badges/BonusViewControllers.h"
#include "FW2/Core/Level/Givers/FameGiverBehaviour.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(PestBonusController, BaseBehaviour);
QUILL_REGISTER(PestFameGetter, BaseBehaviour);
QUILL_REGISTER(ModifyFameGivenFromPest, BaseBehaviour);

void PestBonusController::Describe(TypeBuilder<PestBonusController>& type) {
    type.Field<&PestBonusController::_pestBehaviour>("pestBehaviour")
        .Field<&PestBonusController::_bonusFameViewController>("bonusFameViewController")
        .Method<&PestBonusController::AttachTo>("AttachTo")
        .Method<&PestBonusController::Detach>("Detach");
}

// A pest set in the scene is attached without a call from content; otherwise AttachTo has to be
// called.
void PestBonusController::OnFirstFrame() {
    if (_pestBehaviour) {
        AttachTo(_pestBehaviour);
    }
}

// Detaches first, so the view never keeps the previous pest's giver as a source. Passing null
// therefore just detaches.
void PestBonusController::AttachTo(const Handle<PestBehaviour>& pest) {
    Detach();
    if (!pest) {
        return;
    }
    _fameGiver = pest->GetComponent<FameGiverBehaviour>();
    if (_fameGiver && _bonusFameViewController) {
        _bonusFameViewController->AddFameSource(_fameGiver);
    }
}

// Removes the giver remembered by AttachTo, not one looked up again, so it needs nothing from the
// pest. Clearing it makes a second call harmless.
void PestBonusController::Detach() {
    if (_fameGiver && _bonusFameViewController) {
        _bonusFameViewController->RemoveFameSource(_fameGiver);
    }
    _fameGiver = nullptr;
}

void PestFameGetter::Describe(TypeBuilder<PestFameGetter>& type) {
    type.Field<&PestFameGetter::_onGetFameAmount>("onGetFameAmount")
        .Method<&PestFameGetter::GetPestFameGiven>("GetPestFameGiven");
}

// Without a pest or config no event is raised at all, whereas a config without fame rewards raises
// 0.
void PestFameGetter::GetPestFameGiven(const Handle<PestBehaviour>& pest) {
    const Ref<PestConfig> config = pest ? pest->Config() : nullptr;
    if (!config) {
        return;
    }
    float fame = 0.0f;
    // Rewards of other kinds are passed over: fame of 5 and 10 beside 20 of something else gives
    // 15.
    for (const Ref<IRewardDefinition>& reward : config->Rewards()) {
        if (reward->Config().Is<FameRewardConfig>()) {
            fame += static_cast<float>(reward->Quantity());
        }
    }
    _onGetFameAmount.Raise(fame);
}

void ModifyFameGivenFromPest::Describe(TypeBuilder<ModifyFameGivenFromPest>& type) {
    type.Method<&ModifyFameGivenFromPest::GetFameGiverFromPest>("GetFameGiverFromPest");
}

// Takes the first giver on the pest that is not this component. When the pest is of another class
// or has no such giver, the one found earlier stays in use.
void ModifyFameGivenFromPest::GetFameGiverFromPest(const Handle<IPest>& pest) {
    const Handle<PestBehaviour> gamePest = pest.As<PestBehaviour>();
    if (!gamePest) {
        return;
    }
    // On the pest's own object it would find itself, and forward to itself for ever.
    for (const Handle<IModdableFameGiver>& giver : gamePest->GetComponents<IModdableFameGiver>()) {
        if (giver != Handle<IModdableFameGiver>(this)) {
            _moddableFameGiver = giver;
            return;
        }
    }
}

float ModifyFameGivenFromPest::ResourceGiven() const {
    return _moddableFameGiver ? _moddableFameGiver->ResourceGiven() : 0.0f;
}

bool ModifyFameGivenFromPest::TryGiveResource() {
    return _moddableFameGiver && _moddableFameGiver->TryGiveResource();
}

// The observable belongs to the giver known at the time of the call, so a subscription made before
// a giver is found is not carried over to it later. The amount observable below works the same
// way.
Observable<Handle<IResourceGiver>> ModifyFameGivenFromPest::OnResourceGivenAsObservable() const {
    return _moddableFameGiver ? _moddableFameGiver->OnResourceGivenAsObservable()
                              : Observable<Handle<IResourceGiver>>();
}

Observable<float> ModifyFameGivenFromPest::OnResourceAmountGivenAsObservable() const {
    return _moddableFameGiver ? _moddableFameGiver->OnResourceAmountGivenAsObservable() : Observable<float>();
}

// A value added while there is no giver is dropped, not kept for later, so the giver has to be
// found before modifiers are applied. The same goes for multipliers.
void ModifyFameGivenFromPest::AddResourceGivenModifier(float modValue) {
    if (_moddableFameGiver) {
        _moddableFameGiver->AddResourceGivenModifier(modValue);
    }
}

void ModifyFameGivenFromPest::AddResourceGivenMultiplier(float modValue) {
    if (_moddableFameGiver) {
        _moddableFameGiver->AddResourceGivenMultiplier(modValue);
    }
}

} // namespace Quill::FW2
