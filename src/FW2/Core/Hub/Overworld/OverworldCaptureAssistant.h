#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"

namespace Quill::FW2 {

/// Pans the map from one end to the other over a set time, for recording it.
class OverworldCaptureAssistant final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OverworldCaptureAssistant>& type);

    Handle<IUIScrollable> Content() const { return _content; }
    bool IsPanning() const { return _isPanning; }

    /// Starts again from the first end when a pan is under way.
    void StartPanning();
    void StopPanning();

    virtual void GrabControl(const Handle<IUIScrollable>& content);
    virtual void ReleaseControl(const Handle<IUIScrollable>& content);

private:
    Routine Pan();

    Handle<UIScrollableBase> _content;
    float _panTime = 0.0f;
    bool _isPanning = false;
    RoutineHandle _panRoutine;
};

} // namespace Quill::FW2
