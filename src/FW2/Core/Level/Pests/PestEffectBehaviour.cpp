/*
 * Resolves a pest's effect to its definition and registers the effect types with the engine. An
 * effect is found through its pest, so its identifier carries two configs, and the behaviour
 * relies on that lookup for its own definition.
 */
#include "FW2/Core/Level/Pests/PestEffectBehaviour.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Pests/PestCatalog.h"

namespace Quill::FW2 {

QUILL_REGISTER(PestEffectView, AbilityView);
QUILL_REGISTER(PestEffectIdentifier, DataConfigWrapper<PestEffectConfig>);
QUILL_REGISTER(PestEffectBehaviour,
               AbilityBehaviour<IPestEffectDefinition, PestEffectConfig, PestEffectIdentifier, PestEffectView>);
QUILL_REGISTER(PestEffectInstantiator, AbilityInstantiator<PestEffectBehaviour>);

void PestEffectIdentifier::Describe(TypeBuilder<PestEffectIdentifier>& type) {
    type.Field<&PestEffectIdentifier::_pest>("pest");
}

// Looks up the pest by key in the game's catalog, then the effect by key in that pest's own
// config. The same effect key can therefore give different definitions under two pests.
Ref<IPestEffectDefinition> PestEffectIdentifier::FetchDefinition() const {
    Ref<IGameConfig> gameConfig;
    const Ref<PestConfig> pestConfig = _pest.Config();
    const Ref<PestEffectConfig> effectConfig = Config();
    // The configs are tested first, so that the game session is not initialized for an incomplete
    // identifier.
    if (!pestConfig || !effectConfig || !GameSessionUtility::GetAndInitialize(gameConfig)) {
        return nullptr;
    }
    Ref<PestDefinition> pest;
    Ref<IPestEffectDefinition> effect;
    if (!gameConfig->Content()->Pests()->TryGetPest(pestConfig->Key(), pest) ||
        !pest->Config()->TryGetEffect(effectConfig->Key(), effect)) {
        return nullptr;
    }
    return effect;
}

void PestEffectView::Describe(TypeBuilder<PestEffectView>& /*type*/) {}

void PestEffectBehaviour::Describe(TypeBuilder<PestEffectBehaviour>& /*type*/) {}

void PestEffectInstantiator::Describe(TypeBuilder<PestEffectInstantiator>& /*type*/) {}

} // namespace Quill::FW2
