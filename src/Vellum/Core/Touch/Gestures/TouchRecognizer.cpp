/*
 * Turns raw touches into lasting records, one for each finger id, and passes them on phase by
 * phase. `Deliver` tells the single-touch listeners first, then the recognizers, then the
 * listeners for whole lists. `Initialize` supplies the scales that turn pixels into world units
 * and centimetres.
 */
#include "Vellum/Core/Touch/Gestures/TouchRecognizer.h"

#include "Engine/Graphics/Camera.h"
#include "Trellis/Utilities/ScreenUtility.h"

#include <algorithm>

namespace Quill::Vellum {

QUILL_REGISTER(TouchRecognizer, TouchBehaviour);

void TouchRecognizer::Describe(TypeBuilder<TouchRecognizer>& type) {
    type.Method<&TouchRecognizer::Initialize>("Initialize");
}

void TouchRecognizer::Initialize(const Handle<Camera>& camera) {
    if (camera->IsOrthographic()) {
        const Vec2 halfView(camera->OrthographicSize() * camera->Aspect(), camera->OrthographicSize());
        // With an orthographic size of 5 and an aspect of 2 the half view is (10, 5), so a 2000 by
        // 1000 pixel rectangle gives 0.01 units to a pixel on both axes.
        _pixelsToPoints = halfView * 2.0f / camera->PixelRect().size;
    } else {
        Log::Error("Attempting to set up pixel to points multiplier with a non-orthographic camera");
    }
    // 254 dots to an inch make 100 to a centimetre. This needs no camera, so it is set after the
    // error above too.
    _pixelsPerCentimeter = ScreenUtility::PixelsPerInch() / INCHES_TO_CENTIMETERS;
    _pixelsPerCentimeterX = ScreenUtility::XDPI() / INCHES_TO_CENTIMETERS;
    _pixelsPerCentimeterY = ScreenUtility::YDPI() / INCHES_TO_CENTIMETERS;
}

void TouchRecognizer::AddGestureRecognizer(const Ref<GestureRecognizer>& recognizer) {
    _gestureRecognizers.push_back(recognizer);
    recognizer->AddTo(this);
}

void TouchRecognizer::RemoveGestureRecognizer(const Ref<GestureRecognizer>& recognizer) {
    recognizer->Reset();
    std::erase(_gestureRecognizers, recognizer);
    recognizer->RemoveFrom(this);
}

void TouchRecognizer::RemoveAllGestureRecognizers() {
    // The member list is emptied before the first reset, so whatever a reset sets off already
    // finds no recognizer here.
    for (const Ref<GestureRecognizer>& recognizer : std::exchange(_gestureRecognizers, {})) {
        recognizer->Reset();
    }
}

bool TouchRecognizer::HasGestureRecognizer(const Ref<GestureRecognizer>& recognizer) const {
    return std::ranges::count(_gestureRecognizers, recognizer) > 0;
}

// The lists are copied, since a listener may change either.
void TouchRecognizer::Deliver(const std::vector<Touch>& touches, const Audience& audience) {
    TouchDataList liveTouches;
    for (const Touch& touch : std::vector(touches)) {
        liveTouches.push_back(Track(touch));
        audience.eachTouch.Raise(liveTouches.back());
    }
    // A phase without touches reaches neither the recognizers nor the list listeners.
    if (liveTouches.empty()) {
        return;
    }
    for (const Ref<GestureRecognizer>& recognizer : std::vector(_gestureRecognizers)) {
        // One that was removed earlier in this loop is skipped, and one that was added waits for
        // the next delivery.
        if (HasGestureRecognizer(recognizer)) {
            (*recognizer.*audience.operation)(liveTouches);
        }
    }
    audience.allTouches.Raise(liveTouches);
}

Ref<TouchData> TouchRecognizer::Track(const Touch& touch) {
    // A new finger id gets an empty entry here, which is filled below through the reference.
    Ref<TouchData>& record = _touches[touch.fingerId];
    if (record) {
        record->IngestTouch(touch);
    } else {
        record = New<TouchData>(touch);
    }
    return record;
}

} // namespace Quill::Vellum
