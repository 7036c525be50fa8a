#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Input/Touch.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/Core/CoroutineWrapper.h"
#include "Vellum/Fwd.h"

#include <string_view>
#include <vector>

namespace Quill::Vellum {

/// Reads the fingers once a frame while it observes, and hands them to its subclass by phase. When no finger is on the
/// screen the mouse stands in for one. The lists given to the handlers are good until the next frame.
class TouchBehaviour : public BaseBehaviour {
public:
    static constexpr std::string_view DEFAULT_TOUCH_INPUT_KEY = "touch";

    static void Describe(TypeBuilder<TouchBehaviour>& type);

    void ObserveTouches();
    bool IsObservingTouches() const { return IsObservingInput(DEFAULT_TOUCH_INPUT_KEY); }
    /// Reports the fingers that last rested, then those that last moved, through `TouchesCanceled`.
    void StopObservingTouches();

    bool IsObservingInput(std::string_view key) const { return _coroutines.Contains(key); }
    void StopObservingInput(std::string_view key);
    Ref<CoroutineWrapper> ScheduleCoroutine(Routine routine);

    /// Where the mouse was last pressed, dragged or released.
    Vec2 PreviousInputPosition() const { return _previousInputPosition; }

protected:
    void OnAwake() override;

    virtual void TouchBegan(const Touch& /*touch*/) {}
    virtual void TouchesBegan(const std::vector<Touch>& /*touches*/) {}
    virtual void TouchMoved(const Touch& /*touch*/) {}
    virtual void TouchesMoved(const std::vector<Touch>& /*touches*/) {}
    virtual void TouchEnded(const Touch& /*touch*/) {}
    virtual void TouchesEnded(const std::vector<Touch>& /*touches*/) {}
    virtual void TouchCanceled(const Touch& /*touch*/) {}
    virtual void TouchesCanceled(const std::vector<Touch>& /*touches*/) {}
    virtual void TouchStationary(const Touch& /*touch*/) {}
    virtual void TouchesStationary(const std::vector<Touch>& /*touches*/) {}

    /// True inside the calls that `StopObservingTouches` makes.
    bool IsStoppingObservation() const { return _isStoppingObservation; }

private:
    Routine PollTouches();
    void UpdateTouches();
    void UpdateRealTouches();
    void UpdateSimulatedTouches();
    void Report(const Touch& touch);

    bool _enableMultiTouch = false;
    std::vector<Touch> _touchesBegan;
    std::vector<Touch> _touchesMoved;
    std::vector<Touch> _touchesEnded;
    std::vector<Touch> _touchesCanceled;
    std::vector<Touch> _touchesStationary;
    Vec2 _previousInputPosition;
    OrderedMap<std::string, Ref<CoroutineWrapper>> _coroutines;
    bool _isStoppingObservation = false;
};

} // namespace Quill::Vellum
