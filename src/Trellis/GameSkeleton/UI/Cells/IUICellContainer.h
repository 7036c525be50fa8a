#pragma once

#include "Trellis/GameSkeleton/UI/Cells/IUICell.h"

namespace Quill::Engine {
class SceneObject;
}

namespace Quill::Trellis {

class IUIStyle;

/// Something that a pool hands out and takes back.
class IUIReusable : public virtual Object {
public:
    virtual bool IsReusable() const = 0;
    virtual void SetIsReusable(bool isReusable) = 0;
    virtual std::string ReuseIdentifier() const = 0;
    virtual void SetReuseIdentifier(const std::string& reuseIdentifier) = 0;
    /// As it leaves its pool.
    virtual void PrepareForReuse() = 0;
    /// As it goes back.
    virtual void PrepareForCache() = 0;
};

/// The view that shows one cell on screen.
class IUICellContainer : public virtual IUIReusable {
public:
    virtual Handle<SceneObject> GetSceneObject() const = 0;
    virtual void SetParent(const Handle<IUICellContainer>& container, bool keepPosition) = 0;
    /// In world space, without depth.
    virtual Vec2 Position() const = 0;
    virtual void SetPosition(Vec2 position) = 0;
    virtual Vec2 LocalPosition() const = 0;
    virtual void SetLocalPosition(Vec2 position) = 0;
    virtual Handle<IUICell> Cell() const = 0;
    virtual void SetCell(const Handle<IUICell>& cell) = 0;
    virtual Handle<IUIStyle> Style() const = 0;
    virtual void SetStyle(const Handle<IUIStyle>& style) = 0;
    virtual Vec2 Size() const = 0;
    virtual void SetSize(Vec2 size) = 0;
    virtual Vec2 Pivot() const = 0;
    virtual void SetPivot(Vec2 pivot) = 0;
    virtual UIEdgeSize Padding() const = 0;
    virtual void SetPadding(const UIEdgeSize& padding) = 0;
    virtual Vec2 GetTargetSize(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const = 0;
    virtual Vec2 GetTargetPivot(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const = 0;
    virtual UIEdgeSize GetTargetPadding(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const = 0;
    /// When a layout starts showing its cell; game containers bind their data here.
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};

} // namespace Quill::Trellis
