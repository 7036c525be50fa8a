#pragma once

#include "Engine/UI/Pointer/PointerHandlers.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

namespace Quill::FW2 {

class UIHoverable;

/// Names the element that the pointer came over or left.
class UIHoverEvent final : public Object {
public:
    explicit UIHoverEvent(Handle<UIHoverable> hoverable) : _hoverable(std::move(hoverable)) {}

    const Handle<UIHoverable>& Hoverable() const { return _hoverable; }

private:
    Handle<UIHoverable> _hoverable;
};

/// Tells content that the pointer came over its element, or left it, while it is active and enabled.
class UIHoverable : public UIBehaviour, public IPointerEnterHandler, public IPointerExitHandler {
public:
    static void Describe(TypeBuilder<UIHoverable>& type);

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    virtual Event<Ref<UIHoverEvent>>& OnHoverEvent() { return _onHover; }
    virtual Event<Ref<UIHoverEvent>>& OnUnhoverEvent() { return _onUnhover; }
    virtual Observable<Ref<UIHoverEvent>> OnHoverAsObservable() const { return _onHover; }
    virtual Observable<Ref<UIHoverEvent>> OnUnhoverAsObservable() const { return _onUnhover; }

protected:
    virtual void OnHover(PointerEventData& eventData);
    virtual void OnUnhover(PointerEventData& eventData);

private:
    Event<Ref<UIHoverEvent>> _onHover;
    Event<Ref<UIHoverEvent>> _onUnhover;
};

} // namespace Quill::FW2
