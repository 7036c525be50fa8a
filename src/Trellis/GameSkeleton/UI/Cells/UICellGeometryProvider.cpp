#include "Trellis/GameSkeleton/UI/Cells/UICellGeometryProvider.h"

namespace Quill::Trellis {

QUILL_REGISTER(UICellGeometryProviderBase, UIBehaviour);
QUILL_REGISTER(UICellGeometryProvider, UICellGeometryProviderBase);
QUILL_REGISTER(UICellStyleAsset, UIStyleAssetBase);

void UICellGeometryProvider::Describe(TypeBuilder<UICellGeometryProvider>& type) {
    type.Field<&UICellGeometryProvider::_styleLibrary>("styleLibrary")
        .Field<&UICellGeometryProvider::_containerManifest>("containerManifest")
        .Field<&UICellGeometryProvider::_useUniformSize>("useUniformSize")
        .Field<&UICellGeometryProvider::_uniformSizeVariants>("uniformSizeVariants")
        .Field<&UICellGeometryProvider::_useUniformPivot>("useUniformPivot")
        .Field<&UICellGeometryProvider::_uniformPivotVariants>("uniformPivotVariants")
        .Field<&UICellGeometryProvider::_useUniformPadding>("useUniformPadding")
        .Field<&UICellGeometryProvider::_uniformPaddingVariants>("uniformPaddingVariants");
}

template <class T>
bool UICellGeometryProvider::TrySelectVariantValue(const std::vector<EvaluatedProperty<T>>& variants, T& value) {
    value = T{};
    int bestWeight = -1;
    int chosen = -1;
    for (int index = 0; index < static_cast<int>(variants.size()); ++index) {
        const EvaluatedProperty<T>& variant = variants[static_cast<size_t>(index)];
        if (!variant.Evaluate()) {
            continue;
        }
        const int weight = variant.evaluator->GetWeight();
        if (weight > bestWeight) {
            bestWeight = weight;
            chosen = index;
        }
    }
    if (chosen < 0) {
        return false;
    }
    value = variants[static_cast<size_t>(chosen)].property;
    return true;
}

Handle<UICellContainerBlueprint> UICellGeometryProvider::RequireBlueprint(const Handle<IUICell>& cell,
                                                                          const char* measure,
                                                                          Handle<IUIStyle>& style) const {
    if (!cell->ReusesContainer() || !_containerManifest) {
        throw ArgumentError(std::string("Unable to get ") + measure +
                            " for cell. Cell has no identifiable reusable container.");
    }
    std::string styleIdentifier;
    if (cell->TryGetPreferredStyleIdentifier(styleIdentifier) && _styleLibrary) {
        _styleLibrary->TryGetStyleWithIdentifier(styleIdentifier, style);
    }
    Handle<UICellContainerBlueprint> blueprint;
    if (!_containerManifest->TryGetBlueprintWithReuseIdentifier(cell->ContainerReuseIdentifier(), blueprint)) {
        throw ArgumentError(std::string("Unable to get ") + measure + " for cell. All options exhausted.");
    }
    return blueprint;
}

Vec2 UICellGeometryProvider::GetSizeForCell(const UIIndexPath& /*indexPath*/, const Handle<IUICell>& cell) const {
    if (_useUniformSize) {
        if (_getUniformSizeDelegate) {
            return _getUniformSizeDelegate(*this);
        }
        Vec2 size;
        TrySelectVariantValue(_uniformSizeVariants, size);
        return size;
    }
    if (const Handle<IUICellContainer> container = cell->Container()) {
        return container->Size();
    }
    Vec2 size;
    if (cell->TryGetPreferredSize(size)) {
        return size;
    }
    Handle<IUIStyle> style;
    return RequireBlueprint(cell, "size", style)->GetTargetSize(cell, style);
}

Vec2 UICellGeometryProvider::GetPivotForCell(const UIIndexPath& /*indexPath*/, const Handle<IUICell>& cell) const {
    if (_useUniformPivot) {
        if (_getUniformPivotDelegate) {
            return _getUniformPivotDelegate(*this);
        }
        Vec2 pivot;
        TrySelectVariantValue(_uniformPivotVariants, pivot);
        return pivot;
    }
    if (const Handle<IUICellContainer> container = cell->Container()) {
        return container->Pivot();
    }
    Vec2 pivot;
    if (cell->TryGetPreferredPivot(pivot)) {
        return pivot;
    }
    Handle<IUIStyle> style;
    return RequireBlueprint(cell, "pivot", style)->GetTargetPivot(cell, style);
}

UIEdgeSize UICellGeometryProvider::GetPaddingForCell(const UIIndexPath& /*indexPath*/,
                                                     const Handle<IUICell>& cell) const {
    if (_useUniformPadding) {
        if (_getUniformPaddingDelegate) {
            return _getUniformPaddingDelegate(*this);
        }
        UIEdgeSize padding;
        TrySelectVariantValue(_uniformPaddingVariants, padding);
        return padding;
    }
    if (const Handle<IUICellContainer> container = cell->Container()) {
        return container->Padding();
    }
    UIEdgeSize padding;
    if (cell->TryGetPreferredPadding(padding)) {
        return padding;
    }
    Handle<IUIStyle> style;
    return RequireBlueprint(cell, "padding", style)->GetTargetPadding(cell, style);
}

void UICellStyleAsset::Describe(TypeBuilder<UICellStyleAsset>& type) {
    type.Field<&UICellStyleAsset::_size>("size")
        .Field<&UICellStyleAsset::_pivot>("pivot")
        .Field<&UICellStyleAsset::_padding>("padding");
}

} // namespace Quill::Trellis
