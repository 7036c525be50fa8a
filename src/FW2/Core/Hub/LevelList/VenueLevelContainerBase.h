#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <string>

namespace Quill::FW2 {

/// Base of the level grid's containers, and of the earlier chapter button: a pooled widget on a rectangle, with its
/// cell of one class and a fixed reuse identifier.
class VenueLevelContainerBase : public UICellContainerBase {
public:
    static void Describe(TypeBuilder<VenueLevelContainerBase>& type);

    Handle<IUIStyle> Style() const override { return _style; }
    void SetStyle(const Handle<IUIStyle>& style) override { _style = style; }
    Vec2 Size() const override;
    /// Resizes both axes around the current anchors.
    void SetSize(Vec2 size) override;
    Vec2 Pivot() const override;
    void SetPivot(Vec2 pivot) override;
    UIEdgeSize Padding() const override { return _padding; }
    void SetPadding(const UIEdgeSize& padding) override { _padding = padding; }
    /// The current measures, whatever the cell and style.
    Vec2 GetTargetSize(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    Vec2 GetTargetPivot(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    UIEdgeSize GetTargetPadding(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    void OnShow() override;
    void OnHide() override;
    bool IsReusable() const override { return true; }
    void SetIsReusable(bool /*isReusable*/) override {}
    void PrepareForCache() override {}

    bool IsLocked() const { return _locked; }
    /// The rectangle as it was when the container was made.
    const Rect& CachedRect() const { return _rect; }

protected:
    void OnAwake() override;
    /// Logs that the identifier stays as it is: `refusal` followed by the identifier asked for.
    static void RefuseReuseIdentifier(const char* refusal, const std::string& reuseIdentifier);

    bool _locked = true;
    Rect _rect;
    Handle<IUIStyle> _style;
    UIEdgeSize _padding;
};

} // namespace Quill::FW2
