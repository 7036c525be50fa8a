#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Config/Abilities/AbilityConfig.h"
#include "FW2/Core/Data/LabelledDefinition.h"

#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// An ability in its owner's list: `{"config": "@config/abilities/x", "isDefault": true}`.
class AbilityDefinition : public LabelledDefinitionOf<AbilityConfig> {
public:
    static void Describe(TypeBuilder<AbilityDefinition>& type);

    /// Equipped until the player chooses otherwise.
    bool IsDefault() const { return _isDefault; }
    /// Owned as soon as its owner is.
    bool AutoAcquire() const { return _autoAcquire; }

private:
    bool _isDefault = false;
    bool _autoAcquire = false;
};

/// Base of the definition of one kind of ability.
template <class TConfig>
using AbilityDefinitionBase = RuntimeDefinitionBase<TConfig, AbilityDefinition>;

template <class TDefinition>
std::vector<Ref<TDefinition>> DefaultAbilitiesAmong(const std::vector<Ref<TDefinition>>& abilities) {
    return Where(abilities, [](const Ref<TDefinition>& ability) { return ability->IsDefault(); });
}

/// Of several with that key, the first.
template <class TDefinition>
bool TryGetAbilityAmong(const std::vector<Ref<TDefinition>>& abilities, std::string_view key,
                        Ref<TDefinition>& ability) {
    ability = FirstOrDefault(abilities, [key](const Ref<TDefinition>& candidate) { return candidate->Key() == key; });
    return static_cast<bool>(ability);
}

} // namespace Quill::FW2
