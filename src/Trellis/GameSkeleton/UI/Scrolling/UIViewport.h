#pragma once

#include "Engine/Events/Event.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

namespace Quill::Engine {
class Camera;
}

namespace Quill::Trellis {

class UIViewport;

struct UIViewportEvent {
    Handle<UIViewport> viewport;
};

/// The window through which a scroll view's content is seen. Its size and pivot are its rectangle's; an object without
/// one keeps them in fields.
///
/// Local points have their origin at the pivot; normal points run from (0, 0) at the lower left to (1, 1) at the upper
/// right; world points are at depth 0; screen points are pixels through a camera.
class UIViewport : public UIBehaviour {
public:
    static void Describe(TypeBuilder<UIViewport>& type);

    virtual Vec2 ViewportSize() const;
    /// With a rectangle, a size equal to the current one reports a layout change at once, and another one resizes it,
    /// which reports one.
    virtual void SetViewportSize(Vec2 size);
    virtual Vec2 ViewportPivot() const;
    virtual void SetViewportPivot(Vec2 pivot);

    /// Zero when the point cannot be mapped, or when no camera is given to an object without a rectangle.
    virtual Vec2 ScreenPointToLocalPointInViewport(Vec2 screenPoint, const Handle<Camera>& camera) const;
    virtual Vec2 LocalPointToScreenPointInViewport(Vec2 localPoint, const Handle<Camera>& camera) const;
    virtual Vec2 WorldPointToLocalPointInViewport(Vec3 worldPoint) const;
    virtual Vec3 LocalPointToWorldPointInViewport(Vec2 localPoint) const;
    virtual Vec2 ScreenPointToNormalPointInViewport(Vec2 screenPoint, const Handle<Camera>& camera) const;
    virtual Vec2 NormalPointToScreenPointInViewport(Vec2 normalPoint, const Handle<Camera>& camera) const;
    virtual Vec2 WorldPointToNormalPointInViewport(Vec3 worldPoint) const;
    virtual Vec3 NormalPointToWorldPointInViewport(Vec2 normalPoint) const;
    virtual Vec2 LocalPointToNormalPointInViewport(Vec2 localPoint) const;
    /// Clamped to the rectangle when there is one.
    virtual Vec2 NormalPointToLocalPointInViewport(Vec2 normalPoint) const;
    /// Both edges are inside.
    virtual bool ContainsScreenPoint(Vec2 screenPoint, const Handle<Camera>& camera) const;
    /// With a rectangle its upper and right edges are outside; without one they are inside.
    virtual bool ContainsWorldPoint(Vec3 worldPoint) const;

    const Event<UIViewportEvent>& OnViewportLayoutChangedEvent() const { return _onViewportLayoutChanged; }
    Observable<UIViewportEvent> OnViewportLayoutChangedAsObservable() const { return _onViewportLayoutChanged; }

protected:
    void OnRectResized() override;
    void RaiseLayoutChanged();

private:
    bool ContainsLocalPoint(Vec2 localPoint) const;

    Event<UIViewportEvent> _onViewportLayoutChanged;
    Vec2 _viewportSize;
    Vec2 _viewportPivot;
};

using IUIViewport = UIViewport;
using UIViewportBase = UIViewport;
using IUIViewportEvent = UIViewportEvent;

} // namespace Quill::Trellis
