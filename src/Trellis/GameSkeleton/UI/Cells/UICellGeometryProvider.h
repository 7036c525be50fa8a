#pragma once

#include "Trellis/Core/Evaluator.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainerManifest.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

namespace Quill::Trellis {

/// The three measures of one cell, in the order in which a layout takes them.
struct UICellGeometry {
    Vec2 size{0.0f};
    UIEdgeSize padding;
    Vec2 pivot{0.5f};
};

/// What a layout reserves for a cell: its size, pivot and padding.
class IUICellGeometryProvider : public virtual Object {
public:
    /// Every cell measures alike.
    virtual bool IsUniformGeometry() const = 0;
    virtual Vec2 GetSizeForCell(const UIIndexPath& indexPath, const Handle<IUICell>& cell) const = 0;
    virtual Vec2 GetPivotForCell(const UIIndexPath& indexPath, const Handle<IUICell>& cell) const = 0;
    virtual UIEdgeSize GetPaddingForCell(const UIIndexPath& indexPath, const Handle<IUICell>& cell) const = 0;
    /// The size, then the padding, then the pivot, as the three calls give them and failing as the first of them
    /// that fails. A provider that finds the three in the same places looks them up once here.
    virtual UICellGeometry GetGeometryForCell(const UIIndexPath& indexPath, const Handle<IUICell>& cell) const {
        UICellGeometry geometry;
        geometry.size = GetSizeForCell(indexPath, cell);
        geometry.padding = GetPaddingForCell(indexPath, cell);
        geometry.pivot = GetPivotForCell(indexPath, cell);
        return geometry;
    }
};

/// Base of the measurers that a scene holds.
class UICellGeometryProviderBase : public UIBehaviour, public virtual IUICellGeometryProvider {};

/// Measures cells alike, or each by the first that knows: the container showing it, its own preference, or the
/// template of the container that it will be shown in.
class UICellGeometryProvider : public UICellGeometryProviderBase {
public:
    template <class Result>
    using UniformFunction = Function<Result(const UICellGeometryProvider&)>;

    static void Describe(TypeBuilder<UICellGeometryProvider>& type);

    bool IsUniformGeometry() const override { return _useUniformSize && _useUniformPivot && _useUniformPadding; }
    /// Throws `ArgumentError` for a cell that can be measured in no way.
    Vec2 GetSizeForCell(const UIIndexPath& indexPath, const Handle<IUICell>& cell) const override;
    Vec2 GetPivotForCell(const UIIndexPath& indexPath, const Handle<IUICell>& cell) const override;
    UIEdgeSize GetPaddingForCell(const UIIndexPath& indexPath, const Handle<IUICell>& cell) const override;
    /// Finds the cell's container, and its blueprint and style, once for the three measures.
    UICellGeometry GetGeometryForCell(const UIIndexPath& indexPath, const Handle<IUICell>& cell) const override;

    const UniformFunction<Vec2>& GetUniformSizeDelegate() const { return _getUniformSizeDelegate; }
    void SetGetUniformSizeDelegate(UniformFunction<Vec2> function) { _getUniformSizeDelegate = std::move(function); }
    const UniformFunction<Vec2>& GetUniformPivotDelegate() const { return _getUniformPivotDelegate; }
    void SetGetUniformPivotDelegate(UniformFunction<Vec2> function) { _getUniformPivotDelegate = std::move(function); }
    const UniformFunction<UIEdgeSize>& GetUniformPaddingDelegate() const { return _getUniformPaddingDelegate; }
    void SetGetUniformPaddingDelegate(UniformFunction<UIEdgeSize> function) {
        _getUniformPaddingDelegate = std::move(function);
    }

private:
    /// The applying variant of the greatest weight, the earliest of equals; weights below 0 never win.
    template <class T>
    static bool TrySelectVariantValue(const std::vector<EvaluatedProperty<T>>& variants, T& value);

    template <class T>
    struct MeasureRules;
    class CellLookup;

    static const MeasureRules<Vec2>& SizeRules();
    static const MeasureRules<Vec2>& PivotRules();
    static const MeasureRules<UIEdgeSize>& PaddingRules();

    /// The uniform measure, else the container's, else the cell's wish, else the blueprint's for the style that the
    /// cell names, if the library knows it.
    template <class T>
    T Measure(const MeasureRules<T>& rules, CellLookup& cell) const;

    Ref<UIStyleLibrary> _styleLibrary;
    Ref<UICellContainerManifest> _containerManifest;
    bool _useUniformSize = false;
    UniformFunction<Vec2> _getUniformSizeDelegate;
    std::vector<EvaluatedProperty<Vec2>> _uniformSizeVariants;
    bool _useUniformPivot = false;
    std::vector<EvaluatedProperty<Vec2>> _uniformPivotVariants;
    UniformFunction<Vec2> _getUniformPivotDelegate;
    bool _useUniformPadding = false;
    std::vector<EvaluatedProperty<UIEdgeSize>> _uniformPaddingVariants;
    UniformFunction<UIEdgeSize> _getUniformPaddingDelegate;
};

/// A named set of cell measures that a container may follow.
class UICellStyleAsset : public UIStyleAssetBase {
public:
    static void Describe(TypeBuilder<UICellStyleAsset>& type);

    Vec2 Size() const override { return _size; }
    void SetSize(Vec2 size) override { _size = size; }
    Vec2 Pivot() const override { return _pivot; }
    void SetPivot(Vec2 pivot) override { _pivot = pivot; }
    UIEdgeSize Padding() const override { return _padding; }
    void SetPadding(const UIEdgeSize& padding) override { _padding = padding; }

private:
    Vec2 _size{0.0f};
    Vec2 _pivot{0.0f};
    UIEdgeSize _padding;
};

} // namespace Quill::Trellis
