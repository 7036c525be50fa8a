#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Config/Decorations/DecorationAttribute.h"
#include "FW2/Core/Data/DynamicRuntimeInstantiator.h"
#include "FW2/Core/Level/Decorations/DecorationBonusBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// Spawns, for a decoration spot in a level, the bonus object of its decoration's first attribute, chosen by the
/// attribute's key. Nothing is spawned while the player does not own the decoration.
class DecorationBonusInstantiator final : public DynamicRuntimeInstantiator<DecorationBonusBehaviour> {
public:
    /// The bonus object of one kind of attribute.
    struct AttributeBonusMapping {
        static void Describe(TypeBuilder<AttributeBonusMapping>& type);

        Ref<IDecorationAttributeIdentifier> AttributeIdentifier() const { return _attributeIdentifier.Config(); }
        const AssetReference& BonusAsset() const { return _bonusAsset; }

        DataConfigWrapper<DecorationAttributeIdentifier> _attributeIdentifier;
        AssetReference _bonusAsset;
    };

    static void Describe(TypeBuilder<DecorationBonusInstantiator>& type);

    DecorationBonusInstantiator();
    ~DecorationBonusInstantiator() override;

    /// The first attribute of the spot's decoration, kept once taken. Throws `InvalidOperationError` for a decoration
    /// without attributes.
    const Ref<IDecorationAttribute>& AttributeBonus();

    /// Bound to the session starter's instantiate event.
    void LoadBonusForFirstAttributeOfDescriptor();
    /// Unloads the bonus's template, leaving what was spawned from it.
    Task<> UnloadAssetIfLoaded();

protected:
    void OnInstantiated(const Handle<DecorationBonusBehaviour>& instance) override;

private:
    const AttributeBonusMapping* FindMapping(const std::string& attributeKey);

    Handle<DecorationDescriptor> _decoration;
    std::vector<AttributeBonusMapping> _attributeBonusAssets;
    std::optional<OrderedMap<std::string, const AttributeBonusMapping*>> _attributeBonusMappings;
    std::optional<Ref<IDecorationAttribute>> _attributeBonus;
};

} // namespace Quill::FW2
