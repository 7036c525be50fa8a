/*
 * Binds each touch phase to one `GestureRecognizer` method and two events, so that the five
 * protected overrides differ only in the `Audience` they give to `Deliver`. All phases share one
 * map of records, so the object shown when a finger lands is the one shown when it moves and
 * lifts. The scales must be set by `Initialize` before gestures are measured in centimetres.
 */
#pragma once

#include "Vellum/Core/Touch/Gestures/GestureRecognizer.h"
#include "Vellum/Core/Touch/TouchBehaviour.h"

#include <unordered_map>
#include <vector>

namespace Quill::Engine {
class Camera;
} // namespace Quill::Engine

namespace Quill::Vellum {

/// Follows each finger from frame to frame, and shows it to gesture recognizers and to plain listeners.
/// Call `Initialize` and `ObserveTouches` to start it.
class TouchRecognizer : public TouchBehaviour {
public:
    static constexpr float INCHES_TO_CENTIMETERS = 2.54f;

    static void Describe(TypeBuilder<TouchRecognizer>& type);

    /// Takes the measures of the screen and of an orthographic camera.
    virtual void Initialize(const Handle<Camera>& camera);

    /// World units to a pixel.
    Vec2 PixelsToPoints() const { return _pixelsToPoints; }
    // 0 until `Initialize` has run; dividing by it before then gives infinity or NaN.
    float PixelsPerCentimeter() const { return _pixelsPerCentimeter; }
    float PixelsPerCentimeterX() const { return _pixelsPerCentimeterX; }
    float PixelsPerCentimeterY() const { return _pixelsPerCentimeterY; }

    // Recognizers are served in the order they were added. One that is added twice is listed
    // twice, and gets each list of touches twice.
    void AddGestureRecognizer(const Ref<GestureRecognizer>& recognizer);
    // Resets the recognizer while it is still listed, then drops every entry for it.
    void RemoveGestureRecognizer(const Ref<GestureRecognizer>& recognizer);
    void RemoveAllGestureRecognizers();
    bool HasGestureRecognizer(const Ref<GestureRecognizer>& recognizer) const;

    // Listen with `Resubscribe`, so that no handler is held twice.
    Observable<Ref<TouchData>> TouchBeganEvent() const { return _began.eachTouch; }
    // Raised after the recognizers have had the same touches, so their states are up to date by
    // then. The list is never empty.
    Observable<TouchDataList> TouchesBeganEvent() const { return _began.allTouches; }
    Observable<Ref<TouchData>> TouchMovedEvent() const { return _moved.eachTouch; }
    Observable<TouchDataList> TouchesMovedEvent() const { return _moved.allTouches; }
    Observable<Ref<TouchData>> TouchEndedEvent() const { return _ended.eachTouch; }
    Observable<TouchDataList> TouchesEndedEvent() const { return _ended.allTouches; }
    Observable<Ref<TouchData>> TouchCanceledEvent() const { return _canceled.eachTouch; }
    Observable<TouchDataList> TouchesCanceledEvent() const { return _canceled.allTouches; }
    Observable<Ref<TouchData>> TouchStationaryEvent() const { return _stationary.eachTouch; }
    Observable<TouchDataList> TouchesStationaryEvent() const { return _stationary.allTouches; }

protected:
    void TouchesBegan(const std::vector<Touch>& touches) override { Deliver(touches, _began); }
    void TouchesMoved(const std::vector<Touch>& touches) override { Deliver(touches, _moved); }
    void TouchesEnded(const std::vector<Touch>& touches) override { Deliver(touches, _ended); }
    void TouchesCanceled(const std::vector<Touch>& touches) override { Deliver(touches, _canceled); }
    void TouchesStationary(const std::vector<Touch>& touches) override { Deliver(touches, _stationary); }

private:
    /// Who hears of one phase.
    struct Audience {
        // A call through this pointer is still virtual, so a recognizer's own override runs.
        void (GestureRecognizer::*operation)(const TouchDataList&);
        // Raised as soon as a touch is recorded, before later touches of the same list are.
        Event<Ref<TouchData>> eachTouch;
        Event<TouchDataList> allTouches;
    };

    void Deliver(const std::vector<Touch>& touches, const Audience& audience);
    // Returns the shared record itself, not a snapshot: whoever keeps it sees it change with the
    // finger's next touch.
    Ref<TouchData> Track(const Touch& touch);

    // Only the method is given; both events start without listeners.
    Audience _began{&GestureRecognizer::TouchesBegan};
    Audience _moved{&GestureRecognizer::TouchesMoved};
    Audience _ended{&GestureRecognizer::TouchesEnded};
    Audience _canceled{&GestureRecognizer::TouchesCanceled};
    Audience _stationary{&GestureRecognizer::TouchesStationary};
    std::vector<Ref<GestureRecognizer>> _gestureRecognizers;
    // By finger id. An entry stays after its finger lifts, and is used again when the id returns.
    std::unordered_map<int, Ref<TouchData>> _touches;
    Vec2 _pixelsToPoints;
    float _pixelsPerCentimeter = 0.0f;
    float _pixelsPerCentimeterX = 0.0f;
    float _pixelsPerCentimeterY = 0.0f;
};

} // namespace Quill::Vellum
