#pragma once

#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// A bar that fills towards its target at a steady pace, so that a load that comes in jumps looks smooth.
class ProgressBarController final : public BaseBehaviour {
public:
    /// Whether the fill marker grows, or travels from the empty marker to the full one.
    enum class ProgressStyle { Size, Move };

    static void Describe(TypeBuilder<ProgressBarController>& type);

    bool IsSizeStyle() const { return _style == ProgressStyle::Size; }

    /// Sets the target.
    void SetProgress(float progress);

    float DisplayProgress() const { return _displayProgress; }
    /// Shows that at once, whatever the target.
    void SetDisplayProgress(float progress);
    Observable<Handle<ProgressBarController>> OnDisplayProgressUpdated() const { return _onDisplayProgressUpdated; }

private:
    Routine FillToTarget();
    void StepToTarget(float step);
    void LayOutFill(float fraction);
    void MoveFill(float fraction);
    void ResizeFill(float fraction);

    ProgressStyle _style = ProgressStyle::Size;
    Axis _sizeAxis = Axis::Horizontal;
    float _minSize = 0.0f;
    Handle<Transform> _emptyMarker;
    Handle<Transform> _fullMarker;
    Handle<Transform> _fillMarker;
    /// Shows the percentage, if there is one.
    Handle<Text> _loadingProgress;
    /// A line beside the bar that content fills; the bar leaves it alone.
    Handle<Text> _loadingMessage;
    /// Seconds from empty to full. With 0 it jumps.
    float _timeToFill = 0.0f;
    Event<Handle<ProgressBarController>> _onDisplayProgressCompleted;

    Event<Handle<ProgressBarController>> _onDisplayProgressUpdated;
    RoutineHandle _progressRoutine;
    float _displayProgress = 0.0f;
    float _targetProgress = 0.0f;
};

QUILL_ENUM(ProgressBarController::ProgressStyle, Size, Move);

} // namespace Quill::FW2
