#pragma once

#include "Engine/UI/Pointer/PointerHandlers.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

namespace Quill::FW2 {

/// Tells content that its element was pressed.
class UIPointerDownHandler : public UIBehaviour, public IPointerDownHandler {
public:
    static void Describe(TypeBuilder<UIPointerDownHandler>& type);

    void OnPointerDown(PointerEventData& eventData) override;
    virtual Event<Handle<UIPointerDownHandler>>& OnPointerDownEvent() { return _onPointerDown; }
    virtual Observable<Handle<UIPointerDownHandler>> OnPointerDownAsObservable() const { return _onPointerDown; }

private:
    Event<Handle<UIPointerDownHandler>> _onPointerDown;
};

/// Tells content that its element was released.
class UIPointerUpHandler : public UIBehaviour, public IPointerUpHandler {
public:
    static void Describe(TypeBuilder<UIPointerUpHandler>& type);

    void OnPointerUp(PointerEventData& eventData) override;
    virtual Event<Handle<UIPointerUpHandler>>& OnPointerUpEvent() { return _onPointerUp; }
    /// Carries the releases, whatever the name says.
    virtual Observable<Handle<UIPointerUpHandler>> OnPointerDownAsObservable() const { return _onPointerUp; }

private:
    Event<Handle<UIPointerUpHandler>> _onPointerUp;
};

/// Tells content that its element has begun to be dragged.
class UIBeginDragHandler : public BaseBehaviour, public IBeginDragHandler {
public:
    static void Describe(TypeBuilder<UIBeginDragHandler>& type);

    void OnBeginDrag(PointerEventData& eventData) override;
    virtual Event<Handle<UIBeginDragHandler>>& OnBeginDragEvent() { return _onBeginDrag; }
    virtual Observable<Handle<UIBeginDragHandler>> OnBeginDragAsObservable() const { return _onBeginDrag; }

private:
    Event<Handle<UIBeginDragHandler>> _onBeginDrag;
};

} // namespace Quill::FW2
