/*
 * Describes pooled containers as data and finds them by reuse identifier. A blueprint answers each
 * question from its own override when that is on, and otherwise passes it to the container
 * component on its template, which it looks up once. The manifest turns its list of blueprints
 * into a map at the first lookup, and later lookups read that map.
 */
#include "Trellis/GameSkeleton/UI/Cells/UICellContainerManifest.h"

#include "Engine/Scene/SceneObject.h"

namespace Quill::Trellis {

QUILL_REGISTER(UICellContainerBlueprint, UIAsset);
QUILL_REGISTER(UICellContainerManifest, UIAsset);

void UICellContainerBlueprint::Describe(TypeBuilder<UICellContainerBlueprint>& type) {
    type.Field<&UICellContainerBlueprint::_overrideSize>("overrideSize")
        .Field<&UICellContainerBlueprint::_size>("size")
        .Field<&UICellContainerBlueprint::_overrideAnchor>("overrideAnchor")
        .Field<&UICellContainerBlueprint::_overridePivot>("overridePivot")
        .Field<&UICellContainerBlueprint::_pivot>("pivot")
        .Field<&UICellContainerBlueprint::_overridePadding>("overridePadding")
        .Field<&UICellContainerBlueprint::_padding>("padding")
        .Field<&UICellContainerBlueprint::_overrideReuseIdentifier>("overrideReuseIdentifier")
        .Field<&UICellContainerBlueprint::_reuseIdentifier>("reuseIdentifier")
        .Field<&UICellContainerBlueprint::_cellContainerPrefab>("cellContainerPrefab");
}

// An override beats the style as well: with `_size` (100, 50) switched on, a style of (80, 80) has
// no effect. With the override off, the template must carry a container component. Pivot and
// padding follow the same rules.
Vec2 UICellContainerBlueprint::GetTargetSize(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const {
    return _overrideSize ? _size : CellContainerPrefabComponent()->GetTargetSize(cell, style);
}

Vec2 UICellContainerBlueprint::GetTargetPivot(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const {
    return _overridePivot ? _pivot : CellContainerPrefabComponent()->GetTargetPivot(cell, style);
}

UIEdgeSize UICellContainerBlueprint::GetTargetPadding(const Handle<IUICell>& cell,
                                                      const Handle<IUIStyle>& style) const {
    return _overridePadding ? _padding : CellContainerPrefabComponent()->GetTargetPadding(cell, style);
}

std::string UICellContainerBlueprint::ReuseIdentifier() const {
    // An override that is on is returned even when empty. An empty identifier keeps the blueprint
    // out of the pools, because `IngestManifest` skips it.
    if (_overrideReuseIdentifier) {
        return _reuseIdentifier;
    }
    const Handle<IUICellContainer> container = CellContainerPrefabComponent();
    return container ? container->ReuseIdentifier() : std::string();
}

Handle<IUICellContainer> UICellContainerBlueprint::CellContainerPrefabComponent() const {
    // Only a successful lookup is kept. When the template is unset or has no container component,
    // the next call looks again.
    if (!_cellContainerPrefabComponent && _cellContainerPrefab) {
        _cellContainerPrefabComponent = _cellContainerPrefab->GetComponent<IUICellContainer>();
    }
    return _cellContainerPrefabComponent;
}

// The message is written only on failure, so the caller should read it only when the result is
// false.
bool UICellContainerBlueprint::ValidateCellContainerPrefab(const Handle<SceneObject>& prefab,
                                                           std::string& errorMessage) const {
    if (!prefab) {
        errorMessage = "Cell Container Prefab must be set and have a component that implements "
                       "IUIReusableCellContainer.";
        return false;
    }
    if (!prefab->GetComponent<IUICellContainer>()) {
        errorMessage = "Cell Container Prefab must have a component that implements IUIReusableCellContainer.";
        return false;
    }
    return true;
}

void UICellContainerManifest::Describe(TypeBuilder<UICellContainerManifest>& type) {
    type.Field<&UICellContainerManifest::_blueprints>("blueprints");
}

bool UICellContainerManifest::TryGetBlueprintWithReuseIdentifier(const std::string& reuseIdentifier,
                                                                 Handle<UICellContainerBlueprint>& blueprint) {
    // The map is built once, so blueprints or identifiers that change after the first lookup do
    // not show up in it.
    if (!_initialized) {
        // A build that threw leaves entries behind. With identifiers A, B, A the third `Add`
        // throws while A and B are in the map and `_initialized` is still false. Clearing first
        // lets the next call start afresh and stop at the same duplicate. Two empty identifiers
        // clash in the same way.
        _blueprintsMap.clear();
        for (const Ref<UICellContainerBlueprint>& entry : _blueprints) {
            _blueprintsMap.Add(entry->ReuseIdentifier(), entry);
        }
        _initialized = true;
    }
    return _blueprintsMap.TryGet(reuseIdentifier, blueprint);
}

} // namespace Quill::Trellis
