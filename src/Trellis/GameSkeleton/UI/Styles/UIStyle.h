#pragma once

#include "Engine/Core/Math.h"
#include "Trellis/GameSkeleton/UI/UIAsset.h"
#include "Trellis/GameSkeleton/UI/UIEdgeSize.h"

#include <string_view>

namespace Quill::Trellis {

/// The measures that a list gives to a cell.
class IUIStyle : public virtual Object {
public:
    virtual Vec2 Size() const = 0;
    virtual void SetSize(Vec2 size) = 0;
    virtual Vec2 Pivot() const = 0;
    virtual void SetPivot(Vec2 pivot) = 0;
    virtual UIEdgeSize Padding() const = 0;
    virtual void SetPadding(const UIEdgeSize& padding) = 0;
};

/// Base of the styles that are assets.
class UIStyleAssetBase : public UIAsset, public virtual IUIStyle {};

/// Where a list asks for a style by name. This one knows none, so its callers turn to their other sources.
class UIStyleLibrary : public UIAsset {
public:
    virtual bool TryGetStyleWithIdentifier(std::string_view styleIdentifier, Handle<IUIStyle>& style) const;
};

} // namespace Quill::Trellis
