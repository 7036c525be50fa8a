#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/UI/Pointer/PointerHandlers.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

namespace Quill::FW2 {

/// Tells content, as its element is released, that it was held for long enough; and, every frame while it is held,
/// that it is being held, so that a display can count down.
class UIPointerLongPressHandler : public UIBehaviour,
                                  public IPointerDownHandler,
                                  public IPointerUpHandler,
                                  public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<UIPointerLongPressHandler>& type);

    float LongPressDuration() const { return _longPressDuration; }
    /// Seconds since the last press.
    float LongPressTime() const;
    /// Seconds still to hold, never below 0.
    float RemainingTime() const;
    bool IsTracking() const { return _isTracking; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    virtual Event<Handle<UIPointerLongPressHandler>>& OnPointerLongPressEvent() { return _onPointerLongPress; }
    virtual Observable<Handle<UIPointerLongPressHandler>> OnPointerLongPressAsObservable() const {
        return _onPointerLongPress;
    }
    Observable<Handle<UIPointerLongPressHandler>> OnHeldAsObservable() const { return _onHeld; }

private:
    void StopTracking();
    Routine Track();

    float _longPressDuration = 1.0f;
    Event<Handle<UIPointerLongPressHandler>> _onHeld;
    Event<Handle<UIPointerLongPressHandler>> _onPointerLongPress;

    float _lastPointerDownTime = 0.0f;
    bool _isTracking = false;
    RoutineHandle _updateRoutine;
};

} // namespace Quill::FW2
