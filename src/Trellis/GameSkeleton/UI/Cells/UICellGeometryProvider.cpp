/*
 * Measures a cell's size, pivot and padding through one shared procedure, driven by three static
 * tables of member pointers that say where each measure is found. A public call builds a
 * short-lived lookup for its cell and hands it, with the table of the wanted measure, to
 * `Measure`, which takes the first place that answers or throws. The combined call passes one
 * lookup to all three, so the container, blueprint and style are searched for at most once in it.
 * The style asset at the end only describes its stored measures.
 */
#include "Trellis/GameSkeleton/UI/Cells/UICellGeometryProvider.h"

#include <optional>

namespace Quill::Trellis {

QUILL_REGISTER(UICellGeometryProviderBase, UIBehaviour);
QUILL_REGISTER(UICellGeometryProvider, UICellGeometryProviderBase);
QUILL_REGISTER(UICellStyleAsset, UIStyleAssetBase);

// The three uniform functions are not described as fields; they reach the provider through their
// setters and, once set, take precedence over the variants listed here.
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

// Scans the whole list and remembers only the index of the best so far, copying the property once
// at the end. The bar starts at -1 and must be exceeded, not met: with weights 0, 5 and 5 that all
// apply, index 0 leads first, index 1 replaces it, and index 2 changes nothing. When nothing
// applies, `value` has already been reset to `T{}` and the result is false.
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

/// Where each of the three measures is found, in the order of the rules.
template <class T>
struct UICellGeometryProvider::MeasureRules {
    // These are pointers to members, not values, so one static table serves every provider,
    // container, cell and blueprint; `Measure` binds each to its object when it needs it.
    bool UICellGeometryProvider::* useUniform;
    UniformFunction<T> UICellGeometryProvider::* uniformFunction;
    std::vector<EvaluatedProperty<T>> UICellGeometryProvider::* uniformVariants;
    T (IUICellContainer::*ofContainer)() const;
    bool (IUICell::*preferred)(T&) const;
    T (UICellContainerBlueprint::*ofBlueprint)(const Handle<IUICell>&, const Handle<IUIStyle>&) const;
    const char* noReusableContainer;
    const char* exhausted;
};

/// The cell being measured, with what the measures look up on the way: its container, and the blueprint and style
/// of the container it will be shown in. Each is looked up when a measure first needs it, and kept for the others.
class UICellGeometryProvider::CellLookup {
public:
    // Keeps references to both arguments, so a lookup must not outlive the call that made it.
    CellLookup(const UICellGeometryProvider& provider, const Handle<IUICell>& cell)
        : _provider(provider), _cell(cell) {}

    const Handle<IUICell>& Cell() const { return _cell; }

    const Handle<IUICellContainer>& Container() {
        // The optional tells "not asked yet" from "asked, and there is none": a null container is
        // remembered too, and the cell is not asked again for the next measure.
        if (!_container) {
            _container = _cell->Container();
        }
        return *_container;
    }

    /// False when the manifest has no blueprint for the cell's reuse identifier.
    bool TryGetBlueprint(Handle<UICellContainerBlueprint>& blueprint, Handle<IUIStyle>& style) {
        // The flag guards the search, not the result, so a missing blueprint is remembered like a
        // found one.
        if (!_hasLookedUpBlueprint) {
            std::string styleIdentifier;
            // A cell that names no style, an absent library or an unknown identifier does not fail
            // the lookup: the manifest's answer alone decides the result.
            if (_cell->TryGetPreferredStyleIdentifier(styleIdentifier) && _provider._styleLibrary) {
                _provider._styleLibrary->TryGetStyleWithIdentifier(styleIdentifier, _style);
            }
            // Relies on the manifest being set, which `Measure` checks before it calls.
            _hasBlueprint = _provider._containerManifest->TryGetBlueprintWithReuseIdentifier(
                _cell->ContainerReuseIdentifier(), _blueprint);
            _hasLookedUpBlueprint = true;
        }
        blueprint = _blueprint;
        style = _style;
        return _hasBlueprint;
    }

private:
    const UICellGeometryProvider& _provider;
    const Handle<IUICell>& _cell;
    std::optional<Handle<IUICellContainer>> _container;
    bool _hasLookedUpBlueprint = false;
    bool _hasBlueprint = false;
    Handle<UICellContainerBlueprint> _blueprint;
    Handle<IUIStyle> _style;
};

template <class T>
T UICellGeometryProvider::Measure(const MeasureRules<T>& rules, CellLookup& cell) const {
    T value{};
    if (this->*rules.useUniform) {
        if (const UniformFunction<T>& function = this->*rules.uniformFunction) {
            return function(*this);
        }
        // When no variant applies, the helper has left `T{}` in `value`, and that default is
        // returned as the uniform measure; the cell's own places are not tried.
        TrySelectVariantValue(this->*rules.uniformVariants, value);
        return value;
    }
    if (const Handle<IUICellContainer>& container = cell.Container()) {
        return ((*container).*rules.ofContainer)();
    }
    if (((*cell.Cell()).*rules.preferred)(value)) {
        return value;
    }
    // The blueprint step needs a cell that reuses containers and a manifest to search. Without
    // either the search ends here, with a message distinct from the one for a manifest that lacks
    // the identifier.
    if (!cell.Cell()->ReusesContainer() || !_containerManifest) {
        throw ArgumentError(rules.noReusableContainer);
    }
    Handle<UICellContainerBlueprint> blueprint;
    Handle<IUIStyle> style;
    if (!cell.TryGetBlueprint(blueprint, style)) {
        throw ArgumentError(rules.exhausted);
    }
    return ((*blueprint).*rules.ofBlueprint)(cell.Cell(), style);
}

const UICellGeometryProvider::MeasureRules<Vec2>& UICellGeometryProvider::SizeRules() {
    static const MeasureRules<Vec2> rules{
        .useUniform = &UICellGeometryProvider::_useUniformSize,
        .uniformFunction = &UICellGeometryProvider::_getUniformSizeDelegate,
        .uniformVariants = &UICellGeometryProvider::_uniformSizeVariants,
        .ofContainer = &IUICellContainer::Size,
        .preferred = &IUICell::TryGetPreferredSize,
        .ofBlueprint = &UICellContainerBlueprint::GetTargetSize,
        .noReusableContainer = "Unable to get size for cell. Cell has no identifiable reusable container.",
        .exhausted = "Unable to get size for cell. All options exhausted.",
    };
    return rules;
}

const UICellGeometryProvider::MeasureRules<Vec2>& UICellGeometryProvider::PivotRules() {
    static const MeasureRules<Vec2> rules{
        .useUniform = &UICellGeometryProvider::_useUniformPivot,
        .uniformFunction = &UICellGeometryProvider::_getUniformPivotDelegate,
        .uniformVariants = &UICellGeometryProvider::_uniformPivotVariants,
        .ofContainer = &IUICellContainer::Pivot,
        .preferred = &IUICell::TryGetPreferredPivot,
        .ofBlueprint = &UICellContainerBlueprint::GetTargetPivot,
        .noReusableContainer = "Unable to get pivot for cell. Cell has no identifiable reusable container.",
        .exhausted = "Unable to get pivot for cell. All options exhausted.",
    };
    return rules;
}

const UICellGeometryProvider::MeasureRules<UIEdgeSize>& UICellGeometryProvider::PaddingRules() {
    static const MeasureRules<UIEdgeSize> rules{
        .useUniform = &UICellGeometryProvider::_useUniformPadding,
        .uniformFunction = &UICellGeometryProvider::_getUniformPaddingDelegate,
        .uniformVariants = &UICellGeometryProvider::_uniformPaddingVariants,
        .ofContainer = &IUICellContainer::Padding,
        .preferred = &IUICell::TryGetPreferredPadding,
        .ofBlueprint = &UICellContainerBlueprint::GetTargetPadding,
        .noReusableContainer = "Unable to get padding for cell. Cell has no identifiable reusable container.",
        .exhausted = "Unable to get padding for cell. All options exhausted.",
    };
    return rules;
}

Vec2 UICellGeometryProvider::GetSizeForCell(const UIIndexPath& /*indexPath*/, const Handle<IUICell>& cell) const {
    CellLookup lookup(*this, cell);
    return Measure(SizeRules(), lookup);
}

Vec2 UICellGeometryProvider::GetPivotForCell(const UIIndexPath& /*indexPath*/, const Handle<IUICell>& cell) const {
    CellLookup lookup(*this, cell);
    return Measure(PivotRules(), lookup);
}

UIEdgeSize UICellGeometryProvider::GetPaddingForCell(const UIIndexPath& /*indexPath*/,
                                                     const Handle<IUICell>& cell) const {
    CellLookup lookup(*this, cell);
    return Measure(PaddingRules(), lookup);
}

UICellGeometry UICellGeometryProvider::GetGeometryForCell(const UIIndexPath& /*indexPath*/,
                                                          const Handle<IUICell>& cell) const {
    // The order decides which error is seen: with a uniform size but no blueprint for a cell that
    // has neither container nor preferences, the size succeeds and the padding error is thrown
    // before the pivot is tried.
    CellLookup lookup(*this, cell);
    UICellGeometry geometry;
    geometry.size = Measure(SizeRules(), lookup);
    geometry.padding = Measure(PaddingRules(), lookup);
    geometry.pivot = Measure(PivotRules(), lookup);
    return geometry;
}

void UICellStyleAsset::Describe(TypeBuilder<UICellStyleAsset>& type) {
    type.Field<&UICellStyleAsset::_size>("size")
        .Field<&UICellStyleAsset::_pivot>("pivot")
        .Field<&UICellStyleAsset::_padding>("padding");
}

} // namespace Quill::Trellis
