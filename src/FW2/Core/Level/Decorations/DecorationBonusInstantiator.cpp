/*
 * Chooses a decoration's bonus template by the key of the first attribute in its config, then
 * gives that same attribute to the object spawned from it. An unowned spot stops before anything
 * is looked up. The attribute and the key index are both built on first use and kept, so the
 * template choice and the later hand-over in `OnInstantiated` work from one attribute.
 */
#include "FW2/Core/Level/Decorations/DecorationBonusInstantiator.h"

#include "FW2/Core/Config/Decorations/DecorationConfig.h"
#include "FW2/Core/Level/Decorations/DecorationDescriptor.h"

namespace Quill::FW2 {

QUILL_REGISTER(DecorationBonusInstantiator, DynamicRuntimeInstantiator<DecorationBonusBehaviour>);

void DecorationBonusInstantiator::AttributeBonusMapping::Describe(TypeBuilder<AttributeBonusMapping>& type) {
    type.Field<&AttributeBonusMapping::_attributeIdentifier>("attributeIdentifier")
        .Field<&AttributeBonusMapping::_bonusAsset>("bonusAsset");
}

void DecorationBonusInstantiator::Describe(TypeBuilder<DecorationBonusInstantiator>& type) {
    type.Field<&DecorationBonusInstantiator::_decoration>("decoration")
        .Field<&DecorationBonusInstantiator::_attributeBonusAssets>("attributeBonusAssets")
        .Method<&DecorationBonusInstantiator::LoadBonusForFirstAttributeOfDescriptor>(
            "LoadBonusForFirstAttributeOfDescriptor")
        .Method<&DecorationBonusInstantiator::UnloadAssetIfLoaded>("UnloadAssetIfLoaded");
}

DecorationBonusInstantiator::DecorationBonusInstantiator() = default;
DecorationBonusInstantiator::~DecorationBonusInstantiator() = default;

const Ref<IDecorationAttribute>& DecorationBonusInstantiator::AttributeBonus() {
    if (!_attributeBonus) {
        // A spot without a decoration is treated like one without a config, so both end in the
        // same error.
        const Ref<IDecorationConfig> config = _decoration ? _decoration->Config() : nullptr;
        if (!config || config->Attributes().empty()) {
            throw InvalidOperationError("The decoration has no attribute to give a bonus.");
        }
        // The optional records that the attribute was taken, so even a null first entry is kept
        // and not looked up again.
        _attributeBonus = config->Attributes().front();
    }
    return *_attributeBonus;
}

const DecorationBonusInstantiator::AttributeBonusMapping*
DecorationBonusInstantiator::FindMapping(const std::string& attributeKey) {
    // The index points into `_attributeBonusAssets`, so that vector must not grow, shrink or move
    // once the index is built. Later edits to it would not be seen here either.
    if (!_attributeBonusMappings) {
        OrderedMap<std::string, const AttributeBonusMapping*> mappings;
        for (const AttributeBonusMapping& mapping : _attributeBonusAssets) {
            const Ref<IDecorationAttributeIdentifier> identifier = mapping.AttributeIdentifier();
            // A mapping without an identifier is filed under the empty key.
            mappings.Add(identifier ? identifier->Key() : std::string(), &mapping);
        }
        _attributeBonusMappings = std::move(mappings);
    }
    return _attributeBonusMappings->GetOrDefault(attributeKey);
}

void DecorationBonusInstantiator::LoadBonusForFirstAttributeOfDescriptor() {
    // Ownership is tested before `AttributeBonus()`, which throws for a decoration without
    // attributes; an unowned spot therefore returns quietly whatever its config holds.
    if (!_decoration || !_decoration->IsOwned()) {
        return;
    }
    const Ref<IDecorationAttribute>& attribute = AttributeBonus();
    const Ref<IDecorationAttributeIdentifier> identifier = attribute ? attribute->Identifier() : nullptr;
    if (!identifier) {
        return;
    }
    // An attribute whose key has no mapping spawns nothing and raises no error.
    if (const AttributeBonusMapping* mapping = FindMapping(identifier->Key())) {
        LoadTemplate(mapping->BonusAsset());
    }
}

void DecorationBonusInstantiator::OnInstantiated(const Handle<DecorationBonusBehaviour>& instance) {
    // The attribute reaches the responders before the session does.
    if (instance) {
        // The spot is set first, so responders that hear the attribute's event can already read
        // `Decoration()`.
        instance->SetDecoration(_decoration);
        instance->AssignAttributeBonus(AttributeBonus());
    }
    DynamicRuntimeInstantiator::OnInstantiated(instance);
}

Task<> DecorationBonusInstantiator::UnloadAssetIfLoaded() {
    const Handle<AssetReferenceGameObjectLoader> loader = GetComponent<AssetReferenceGameObjectLoader>();
    // Needs a loader on this same object with an asset that is both set and loaded; otherwise the
    // task ends at once.
    if (!loader || !loader->AssetToLoad().IsSet() || !loader->IsAssetLoaded()) {
        co_return;
    }
    co_await loader->UnloadAssetAsync();
}

} // namespace Quill::FW2
