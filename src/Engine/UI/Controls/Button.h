#pragma once

#include "Engine/Events/Event.h"
#include "Engine/UI/Controls/Selectable.h"

namespace Quill::Engine {

/// Raises an event when a graphic on its object, or below it, is clicked.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    Observable<> OnClick() const { return _onClick; }

    /// Does nothing unless it is active, enabled and interactable.
    void Click();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    Event<> _onClick;
};

} // namespace Quill::Engine
