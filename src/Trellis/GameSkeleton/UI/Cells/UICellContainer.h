#pragma once

#include "Trellis/GameSkeleton/UI/Cells/IUICellContainer.h"
#include "Trellis/GameSkeleton/UI/Styles/UIStyle.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

namespace Quill::Trellis {

/// Base of the containers: where one sits in the scene. Game containers that manage their own geometry derive from it.
class UICellContainerBase : public UIBehaviour, public virtual IUICellContainer {
public:
    Handle<SceneObject> GetSceneObject() const override { return GetObject(); }
    /// Goes under another container's object; any other kind of container is ignored.
    void SetParent(const Handle<IUICellContainer>& container, bool keepPosition) override;
    /// Setting either position puts the object at depth 0.
    Vec2 Position() const override;
    void SetPosition(Vec2 position) override;
    Vec2 LocalPosition() const override;
    void SetLocalPosition(Vec2 position) override;
};

/// The standard container. On a rectangle, its size and pivot are the rectangle's.
class UICellContainer : public UICellContainerBase {
public:
    static void Describe(TypeBuilder<UICellContainer>& type);

    bool IsReusable() const override { return CanBeReused() && _isReusable; }
    void SetIsReusable(bool isReusable) override { _isReusable = isReusable; }
    std::string ReuseIdentifier() const override { return _reuseIdentifier; }
    void SetReuseIdentifier(const std::string& reuseIdentifier) override { _reuseIdentifier = reuseIdentifier; }
    void PrepareForReuse() override {}
    void PrepareForCache() override {}

    Handle<IUICell> Cell() const override { return _cell; }
    void SetCell(const Handle<IUICell>& cell) override { _cell = cell; }
    Handle<IUIStyle> Style() const override { return _style; }
    void SetStyle(const Handle<IUIStyle>& style) override { _style = style; }
    Vec2 Size() const override;
    /// Resizes the rectangle around its anchors, horizontally first.
    void SetSize(Vec2 size) override;
    Vec2 Pivot() const override;
    void SetPivot(Vec2 pivot) override;
    UIEdgeSize Padding() const override { return _padding; }
    void SetPadding(const UIEdgeSize& padding) override { _padding = padding; }

    /// The style's, else the cell's preference, else (0, 0).
    Vec2 GetTargetSize(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    /// The style's, else the cell's preference, else (0.5, 0.5).
    Vec2 GetTargetPivot(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    /// The style's, else the cell's preference, else none.
    UIEdgeSize GetTargetPadding(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;

    void OnShow() override {}
    void OnHide() override {}

    // Which fields the editor shows.
    virtual bool ShowSizePropertyInInspector() const;
    virtual bool ShowPivotPropertyInInspector() const;
    virtual bool ShowPaddingPropertyInInspector() const { return false; }
    virtual bool CanBeReused() const { return true; }

protected:
    Handle<IUICell> _cell;
    Handle<IUIStyle> _style;
    Vec2 _size{0.0f};
    Vec2 _pivot{0.5f};
    UIEdgeSize _padding;
    bool _isReusable = false;
    std::string _reuseIdentifier;
};

/// A container that is its own cell, such as a fixed block placed in the content. It is never pooled.
class UICellIntegratedContainerBase : public UICellContainer, public virtual IUICell {
public:
    Handle<IUICell> Cell() const override { return Handle<IUICell>(const_cast<UICellIntegratedContainerBase*>(this)); }
    void SetCell(const Handle<IUICell>& /*cell*/) override {}
    Handle<IUICellContainer> Container() const override {
        return Handle<IUICellContainer>(const_cast<UICellIntegratedContainerBase*>(this));
    }
    void SetContainer(const Handle<IUICellContainer>& /*container*/) override {}
    bool CanBeReused() const override { return false; }
    bool ReusesContainer() const override { return false; }
    std::string ContainerReuseIdentifier() const override { return {}; }
    void SetContainerReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}

    /// Its own measures.
    bool TryGetPreferredSize(Vec2& size) const override;
    bool TryGetPreferredPivot(Vec2& pivot) const override;
    bool TryGetPreferredPadding(UIEdgeSize& padding) const override;

    void Initialize() override {}
    void AddChild(const Handle<IUICell>& /*cell*/) override {}
    void RemoveChild(const Handle<IUICell>& /*cell*/) override {}
};

} // namespace Quill::Trellis
