#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Trellis/GameSkeleton/UI/Cells/IUICellContainer.h"
#include "Trellis/GameSkeleton/UI/Styles/UIStyle.h"

namespace Quill::Trellis {

/// The template of one kind of pooled container, with measures that may override the template's own.
class UICellContainerBlueprint : public UIAsset {
public:
    static void Describe(TypeBuilder<UICellContainerBlueprint>& type);

    /// The override when on, else the template container's answer.
    Vec2 GetTargetSize(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const;
    Vec2 GetTargetPivot(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const;
    UIEdgeSize GetTargetPadding(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const;
    /// The override when on, else the template container's; empty without a container.
    std::string ReuseIdentifier() const;
    Handle<SceneObject> CellContainerPrefab() const { return _cellContainerPrefab; }
    /// Found on first use, and kept.
    Handle<IUICellContainer> CellContainerPrefabComponent() const;
    /// The editor's check of a template.
    bool ValidateCellContainerPrefab(const Handle<SceneObject>& prefab, std::string& errorMessage) const;

private:
    bool _overrideSize = false;
    Vec2 _size{0.0f};
    bool _overrideAnchor = false;
    bool _overridePivot = false;
    Vec2 _pivot{0.5f};
    bool _overridePadding = false;
    UIEdgeSize _padding;
    bool _overrideReuseIdentifier = false;
    std::string _reuseIdentifier;
    Handle<SceneObject> _cellContainerPrefab;
    mutable Handle<IUICellContainer> _cellContainerPrefabComponent;
};

/// The blueprints of a list's containers, found by reuse identifier.
class UICellContainerManifest : public UIAsset {
public:
    static void Describe(TypeBuilder<UICellContainerManifest>& type);

    const std::vector<Ref<UICellContainerBlueprint>>& Blueprints() const { return _blueprints; }
    /// Throws `ArgumentError`, on this and every later call, when two blueprints share an identifier.
    bool TryGetBlueprintWithReuseIdentifier(const std::string& reuseIdentifier,
                                            Handle<UICellContainerBlueprint>& blueprint);

private:
    bool _initialized = false;
    std::vector<Ref<UICellContainerBlueprint>> _blueprints;
    OrderedMap<std::string, Handle<UICellContainerBlueprint>> _blueprintsMap;
};

} // namespace Quill::Trellis
