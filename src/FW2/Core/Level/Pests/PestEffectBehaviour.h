#pragma once

#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Config/Pests/PestConfig.h"
#include "FW2/Core/Level/Pests/Fwd.h"
#include "FW2/Core/Mechanics/Abilities/AbilityBehaviour.h"
#include "FW2/Core/Mechanics/Abilities/AbilityInstantiator.h"
#include "FW2/Core/Mechanics/Abilities/AbilityView.h"

namespace Quill::FW2 {

/// Names a pest's effect, and the pest whose config lists it.
class PestEffectIdentifier final : public DataConfigWrapper<PestEffectConfig> {
public:
    static void Describe(TypeBuilder<PestEffectIdentifier>& type);

    const DataConfigWrapper<PestConfig>& Pest() const { return _pest; }
    DataConfigWrapper<PestConfig>& Pest() { return _pest; }

    /// The effect under its key in the game's pest, or nothing when either is missing.
    Ref<IPestEffectDefinition> FetchDefinition() const;

private:
    DataConfigWrapper<PestConfig> _pest;
};

/// What is seen of a pest's effect.
class PestEffectView final : public AbilityView {
public:
    static void Describe(TypeBuilder<PestEffectView>& type);
};

/// Something a pest does to the level while it is around; the responders beside it say what.
class PestEffectBehaviour final
    : public AbilityBehaviour<IPestEffectDefinition, PestEffectConfig, PestEffectIdentifier, PestEffectView> {
public:
    static void Describe(TypeBuilder<PestEffectBehaviour>& type);

protected:
    Ref<IPestEffectDefinition> FetchDefinition() const override { return _identifier.FetchDefinition(); }
};

/// Spawns the effects of its pest, which content names as its "owner".
class PestEffectInstantiator final : public AbilityInstantiator<PestEffectBehaviour> {
public:
    static void Describe(TypeBuilder<PestEffectInstantiator>& type);
};

} // namespace Quill::FW2
