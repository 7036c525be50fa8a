/*
 * Combines a handle's own progress with that of its dependencies into one total between 0 and 1.
 * Changes travel upwards: SetTotalProgress stores the change and raises an event, and a parent
 * handle adds that change times the dependency's share to its own total. Completion takes a second
 * path, with a parent counting completion notices until they match its number of dependencies.
 * Totals are updated by differences, and summed afresh when the total weight is recalculated.
 */
#include "Trellis/GameSkeleton/ProgressHandle.h"

#include "Engine/Core/Numeric.h"
#include "Trellis/GameSkeleton/GameSkeletonConstants.h"

namespace Quill::Trellis {

void ProgressHandle::SetProgress(float progress) {
    const float previous = std::exchange(_progress, Clamp01(progress));
    // Adds just the difference, so the parts of the dependencies stay untouched. With weight 1 of
    // a total of 4, going from 0 to 0.5 adds 0.125.
    SetTotalProgress(_totalProgress + (_progress - previous) * ShareOf(_progressWeight), true);
}

void ProgressHandle::SetProgressWeight(float progressWeight, bool recalculate) {
    const float previous = std::exchange(_progressWeight, progressWeight);
    if (recalculate) {
        SetTotalWeight(_totalWeight - previous + progressWeight, true);
    }
}

void ProgressHandle::SetTotalWeight(float totalWeight, bool recalculate) {
    _totalWeight = totalWeight;
    if (recalculate) {
        RecalculateProgress();
    }
}

void ProgressHandle::SetCompleteWithDependencies(bool completesWithDependencies) {
    const bool previous = std::exchange(_completeWithDependencies, completesWithDependencies);
    // Switching it off again does not bring the old weight back.
    if (completesWithDependencies && !previous) {
        SetProgressWeight(0.0f, false);
    }
}

void ProgressHandle::AddDependency(const Ref<ProgressHandle>& progressHandle, float progressWeight, bool recalculate) {
    const ProgressHandle& dependency = *progressHandle;
    if (float* weight = _dependencies.Find(progressHandle)) {
        if (*weight != progressWeight) {
            Reweigh(dependency, std::exchange(*weight, progressWeight), progressWeight, recalculate);
        }
        return;
    }
    // Must be in the map before the calls below: Reweigh may sum over it, and the handlers look up
    // the weight and the count there.
    _dependencies.Add(progressHandle, progressWeight);
    Reweigh(dependency, 0.0f, progressWeight, recalculate);
    _dependencySubscriptions +=
        dependency.ProgressChanged().Subscribe(this, &ProgressHandle::OnDependencyProgressChanged);
    _dependencySubscriptions += dependency.Completed().Subscribe(this, &ProgressHandle::OnDependencyCompleted);
    // Its own notice has been and gone, and this handle would wait for it for ever.
    if (dependency.IsComplete()) {
        OnDependencyCompleted(progressHandle);
    }
}

void ProgressHandle::RemoveDependencies() {
    _dependencySubscriptions.Clear();
    _dependencies.clear();
}

void ProgressHandle::Start(bool includeDependencies) {
    if (_progress > 0.0f) {
        SetProgress(0.0f);
    }
    _isComplete = false;
    if (includeDependencies) {
        _completedDependencies = 0;
        for (const Ref<ProgressHandle>& dependency : _dependencies.Keys()) {
            dependency->Start(true);
        }
    }
}

void ProgressHandle::Complete(bool includeDependencies) {
    if (_progress < 1.0f) {
        SetProgress(1.0f);
    }
    // The flag is set before the dependencies complete. If they are still open, no event is raised
    // here, and the last of them raises it through OnDependencyCompleted.
    if (!std::exchange(_isComplete, true)) {
        ReportCompleted();
    }
    if (includeDependencies) {
        for (const Ref<ProgressHandle>& dependency : _dependencies.Keys()) {
            dependency->Complete(true);
        }
    }
}

bool ProgressHandle::IsComplete() const {
    return _totalProgress >= 1.0f && _isComplete && _completedDependencies >= _dependencies.Count();
}

void ProgressHandle::ReportProgress() {
    _progressChanged.Raise(this);
}

bool ProgressHandle::ReportCompleted() {
    const bool isComplete = IsComplete();
    if (isComplete) {
        _completed.Raise(this);
    }
    return isComplete;
}

void ProgressHandle::OnDependencyProgressChanged(const Ref<ProgressHandle>& dependency) {
    if (_inheritMessageFromDependencies && !dependency->Message().empty()) {
        _message = dependency->Message();
    }
    const float share = ShareOf(_dependencies.GetOrDefault(dependency));
    SetTotalProgress(_totalProgress + dependency->DeltaTotalProgress() * share, true);
}

void ProgressHandle::OnDependencyCompleted(const Ref<ProgressHandle>& /*dependency*/) {
    if (++_completedDependencies != _dependencies.Count()) {
        return;
    }
    if (_completeWithDependencies && !IsComplete()) {
        // False, because the dependencies are done. Complete raises the event itself.
        Complete(false);
    } else {
        ReportCompleted();
    }
}

void ProgressHandle::SetTotalProgress(float totalProgress, bool reportProgress) {
    float total = Clamp01(totalProgress);
    // Shares added as floats may end just below 1, and IsComplete() needs a full 1.
    if (1.0f - total <= GameSkeletonConstants::PROGRESS_TOLERANCE) {
        total = 1.0f;
    }
    if (total == _totalProgress) {
        return;
    }
    // Both values must be set before the event, as a parent reads the change in its handler.
    _previousProgress = std::exchange(_totalProgress, total);
    _deltaProgress = total - _previousProgress;
    if (reportProgress) {
        ReportProgress();
    }
}

void ProgressHandle::RecalculateProgress() {
    float sum = _progress * ShareOf(_progressWeight);
    for (const auto& [dependency, weight] : _dependencies) {
        sum += dependency->TotalProgress() * ShareOf(weight);
    }
    SetTotalProgress(sum, true);
}

void ProgressHandle::Reweigh(const ProgressHandle& dependency, float oldWeight, float newWeight, bool recalculate) {
    if (recalculate) {
        SetTotalWeight(_totalWeight - oldWeight + newWeight, true);
        return;
    }
    const float progress = dependency.TotalProgress();
    // The other shares stay as they are, so swapping this one part is enough. At progress 0.5, a
    // weight going from 0.25 to 0.5 of 1 adds 0.125.
    SetTotalProgress(_totalProgress - progress * ShareOf(oldWeight) + progress * ShareOf(newWeight), true);
}

} // namespace Quill::Trellis
