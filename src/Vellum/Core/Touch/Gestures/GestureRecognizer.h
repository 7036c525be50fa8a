#pragma once

#include "Engine/Events/Event.h"
#include "Vellum/Core/Touch/Gestures/TouchData.h"

namespace Quill::Vellum {

class TouchRecognizer;

enum class GestureRecognizerState { Possible, Began, Changed, Ended, Cancelled, Failed, Recognized };

/// Watches the touches of a `TouchRecognizer` for one kind of gesture.
class GestureRecognizer : public virtual Object {
public:
    Handle<Vellum::TouchRecognizer> TouchRecognizer() const { return _touchRecognizer; }
    virtual void AddTo(const Handle<Vellum::TouchRecognizer>& touchRecognizer) { _touchRecognizer = touchRecognizer; }
    virtual void RemoveFrom(const Handle<Vellum::TouchRecognizer>& touchRecognizer);

    GestureRecognizerState State() const { return _state; }
    /// `Recognized` lasts only while its event is raised, and is followed by a reset.
    void SetState(GestureRecognizerState state);
    virtual void Reset() { _state = GestureRecognizerState::Possible; }

    /// Listen with `Resubscribe`, so that no handler is held twice.
    Observable<Handle<GestureRecognizer>> Recognized() const { return _recognized; }

    virtual void TouchesBegan(const TouchDataList& /*touches*/) {}
    virtual void TouchesMoved(const TouchDataList& /*touches*/) {}
    virtual void TouchesEnded(const TouchDataList& /*touches*/) {}
    virtual void TouchesCanceled(const TouchDataList& /*touches*/) {}
    virtual void TouchesStationary(const TouchDataList& /*touches*/) {}

    bool isEnabled = true;

protected:
    virtual void FireRecognizedEvent();

    Vec2 PixelsPerCentimeter() const;

private:
    Handle<Vellum::TouchRecognizer> _touchRecognizer;
    Event<Handle<GestureRecognizer>> _recognized;
    GestureRecognizerState _state = GestureRecognizerState::Possible;
};

} // namespace Quill::Vellum
