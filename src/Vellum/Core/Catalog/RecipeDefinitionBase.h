#pragma once

#include "Vellum/Core/Catalog/ItemDefinitionBase.h"

namespace Quill::Vellum {

/// Says that the modifier, added to the origin, makes the result. The other way round is another recipe.
class RecipeConfigBase : public DataConfigBase {
public:
    static void Describe(TypeBuilder<RecipeConfigBase>& type);

    Ref<IItemConfig> Origin() const { return _origin.Config(); }
    Ref<IItemConfig> Modifier() const { return _modifier.Config(); }
    Ref<IItemConfig> Result() const { return _result.Config(); }

    /// Whether all of the modifier's complexity counts towards `Layer`, rather than each of its layers to itself.
    bool MergeIntoLayer() const { return _mergeIntoLayer; }
    int Layer() const { return _layer; }

private:
    DataConfigWrapper<IItemConfig> _origin;
    DataConfigWrapper<IItemConfig> _modifier;
    DataConfigWrapper<IItemConfig> _result;
    bool _mergeIntoLayer = false;
    int _layer = 0;
};

using RecipeConfigAsset = DataConfigAssetBase<RecipeConfigBase>;

/// A recipe whose three items its catalog has looked up.
class RecipeDefinitionBase : public RuntimeDefinitionBase<RecipeConfigBase> {
public:
    void Initialize() override { SetIsInitialized(true); }

    Ref<IItemDefinition> OriginItem() const { return _originItem; }
    void SetOriginItem(const Ref<IItemDefinition>& item) { _originItem = item; }
    Ref<IItemDefinition> ModifierItem() const { return _modifierItem; }
    void SetModifierItem(const Ref<IItemDefinition>& item) { _modifierItem = item; }
    Ref<IItemDefinition> ResultItem() const { return _resultItem; }
    void SetResultItem(const Ref<IItemDefinition>& item) { _resultItem = item; }

    bool MergeIntoLayer() const { return Config()->MergeIntoLayer(); }
    int Layer() const { return Config()->Layer(); }

private:
    Ref<IItemDefinition> _originItem;
    Ref<IItemDefinition> _modifierItem;
    Ref<IItemDefinition> _resultItem;
};

} // namespace Quill::Vellum
