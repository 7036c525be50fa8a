#pragma once

#include "Engine/UI/CanvasElement.h"
#include "Engine/UI/Pointer/PointerHandlers.h"
#include "Engine/UI/PressHold.h"

#include <optional>

namespace Quill::Engine {

/// Base of the controls. While pressed, its object and all below it look darker and a little smaller.
class Selectable : public CanvasElement, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(TypeBuilder<Selectable>& type);

    /// Its own flag. Switched off, it looks dimmed.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Its own flag, and that of every canvas group around it.
    bool IsInteractable() const;

    bool IsPressed() const { return _isPressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void BeginSubtree(CanvasPaint& paint) override;

protected:
    explicit Selectable(float pressedScale = 0.95f) : _pressedScale(pressedScale) {}

    void OnEnable() override;
    void OnDisable() override;

    /// Whether it is interactable and this is a finger or the left button.
    bool RespondsTo(const PointerEventData& eventData) const;

private:
    /// 1 while pressed, falling to 0 after the release so that the briefest tap shows too.
    float PressDepth() const;

    bool _interactable = true;
    Color _pressedTint{0.85f, 0.85f, 0.85f};
    Color _disabledTint{0.65f, 0.65f, 0.65f};
    float _pressedScale;
    bool _isPressed = false;
    std::optional<double> _releaseTime;
    ControlStand _stand;
};

} // namespace Quill::Engine
