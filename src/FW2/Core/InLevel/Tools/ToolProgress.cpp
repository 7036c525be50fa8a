/*
 * Counts and draws the stepped progress of a tool, and lets content reach it through events.
 * ToolProgress holds the count and its fraction and passes the fraction, turned round when
 * inverted, to ToolProgressView, which stretches its lines and shows one of them. The active flag
 * of the view's object doubles as the running state, so Show has to come before Modify, Hide or
 * Finish have any effect. ToolProgressInvoker and GetProgressComponent can both look up the
 * progress beside a component through ProgressOn: the first drives it, the second hands it to
 * listeners and can remember it for later.
 */
#include "FW2/Core/InLevel/Tools/ToolProgress.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(ToolProgressView, BaseBehaviour);
QUILL_REGISTER(ToolProgress, BaseBehaviour);
QUILL_REGISTER(ToolProgressInvoker, BaseBehaviour);
QUILL_REGISTER(GetProgressComponent, BaseBehaviour);

void ToolProgressView::Describe(TypeBuilder<ToolProgressView>& type) {
    type.Field<&ToolProgressView::_rootRect>("rootRect")
        .Field<&ToolProgressView::_progressLine>("progressLine")
        .Field<&ToolProgressView::_progressMarkers>("progressMarkers")
        .Field<&ToolProgressView::_separatorLine>("separatorLine")
        .Field<&ToolProgressView::_separatorWidth>("separatorWidth")
        .Field<&ToolProgressView::_maxBarSize>("maxBarSize")
        .Field<&ToolProgressView::_maxProgress>("maxProgress")
        .Method<&ToolProgressView::SetProgress>("SetProgress")
        .Method<&ToolProgressView::SetMaxProgress>("SetMaxProgress");
}

// Destroys the whole object of each separator, not just its line, and passes over those already
// gone.
void ToolProgressView::ClearSeparators() {
    // Those of an earlier maximum would otherwise stay drawn over the new steps.
    for (const Handle<LineShape>& separator : _separatorInstances) {
        if (separator) {
            Destroy(separator->GetObject());
        }
    }
    _separatorInstances.clear();
}

// Puts the fill line and the markers at full length; SetProgress scales them afterwards. A maximum
// below 2 has no boundary between steps, and since the old separators are cleared before the early
// return, it leaves the bar without them.
void ToolProgressView::SetMaxProgress(int maxProgress) {
    _maxProgress = maxProgress;
    const Vec3 fullEnd{_maxBarSize, 0.0f, 0.0f};
    if (_progressLine) {
        _progressLine->SetEnd(fullEnd);
    }
    for (const Handle<LineShape>& marker : _progressMarkers) {
        if (marker) {
            marker->SetEnd(fullEnd);
        }
    }
    ClearSeparators();
    if (maxProgress < 2 || !_separatorLine || !_rootRect) {
        return;
    }
    const float height = _rootRect->Height();
    // Set on the template before the loop, so that the copies start with this thickness.
    _separatorLine->SetThickness(_separatorWidth);
    for (int index = 1; index < maxProgress; ++index) {
        const Handle<LineShape> separator =
            Instantiate(_separatorLine, {.parent = _rootRect->GetObject(), .keep = Keep::LocalPlacement});
        // Each copy is switched on by itself, so the template can stay inactive.
        separator->GetObject()->SetActive(true);
        // Separators are placed around the middle of the frame, hence the half bar taken off. With
        // a bar of 200 and a maximum of 4, the three lines stand at -50, 0 and 50.
        const float x = static_cast<float>(index) / static_cast<float>(maxProgress) * _maxBarSize - 0.5f * fullEnd.x;
        separator->SetStart({x, 0.5f * height, 0.0f});
        separator->SetEnd({x, -0.5f * height, 0.0f});
        _separatorInstances.push_back(separator);
    }
}

// Gives all lines the same end and hides them, then switches one back on, so that stages replace
// each other instead of overlapping.
void ToolProgressView::SetProgress(float fraction) {
    if (_progressMarkers.empty()) {
        return;
    }
    const auto stretch = [this, fraction](const Handle<LineShape>& line) {
        if (!line) {
            return;
        }
        const Vec3 end = line->End();
        line->SetEnd({_maxBarSize * fraction, end.y, end.z});
        line->GetObject()->SetActive(false);
    };
    stretch(_progressLine);
    for (const Handle<LineShape>& marker : _progressMarkers) {
        stretch(marker);
    }
    const int markers = Count(_progressMarkers);
    // The range is split into one share per marker and a last one for the fill line. With two
    // markers, 0.2 gives floor(0.6) = 0, the first marker; 0.5 gives floor(1.5) = 1, the second;
    // 0.7 gives floor(2.1) = 2, which is past the list and so falls through to the fill line. A
    // full bar takes that path too.
    const int index = fraction >= 1.0f ? markers : FloorToInt(static_cast<float>(markers + 1) * fraction);
    if (index >= 0 && index < markers) {
        if (_progressMarkers[index]) {
            _progressMarkers[index]->GetObject()->SetActive(true);
        }
        return;
    }
    if (_progressLine) {
        _progressLine->GetObject()->SetActive(true);
    }
}

void ToolProgressView::SetActive(bool active) {
    GetObject()->SetActive(active);
}

void ToolProgress::Describe(TypeBuilder<ToolProgress>& type) {
    type.Field<&ToolProgress::_view>("view")
        .Field<&ToolProgress::_inverted>("inverted")
        .Field<&ToolProgress::_onStart>("onStart")
        .Field<&ToolProgress::_onProgress>("onProgress")
        .Field<&ToolProgress::_onEnd>("onEnd")
        .Field<&ToolProgress::_maxProgress>("maxProgress")
        .Field<&ToolProgress::_step>("step")
        .Method<&ToolProgress::SetMaxProgress>("SetMaxProgress")
        .Method<&ToolProgress::SetStep>("SetStep")
        .Method<&ToolProgress::Show>("Show")
        .Method<static_cast<void (ToolProgress::*)()>(&ToolProgress::Modify)>("Modify")
        .Method<static_cast<void (ToolProgress::*)(int)>(&ToolProgress::Modify)>("Modify")
        .Method<&ToolProgress::Hide>("Hide")
        .Method<&ToolProgress::Finish>("Finish");
}

// InProgress reads the view's active flag, so a bar left active in the scene would count as
// running and Show would refuse to start it.
void ToolProgress::OnAwake() {
    if (_view) {
        _view->GetObject()->SetActive(false);
    }
}

void ToolProgress::SetMaxProgress(int maxProgress) {
    _maxProgress = maxProgress;
    if (_view) {
        _view->SetMaxProgress(maxProgress);
    }
}

// Without a view this is false, and Show, Modify, Hide and Finish then do nothing and raise no
// event.
bool ToolProgress::InProgress() const {
    return _view && _view->GetObject()->IsActiveSelf();
}

void ToolProgress::Show() {
    if (InProgress() || !_view) {
        return;
    }
    _currentProgress = 0;
    _progress = 0.0f;
    // Drawn while the bar is still hidden, so nothing of the last run appears; an inverted bar
    // starts at 1. The event comes last, when a listener can already call Modify.
    _view->SetProgress(Shown(0.0f));
    _view->SetActive(true);
    _onStart.Raise(this);
}

void ToolProgress::Modify(int delta) {
    if (!InProgress()) {
        return;
    }
    _currentProgress += delta == 0 ? _step : delta;
    // A maximum below one step would divide by nothing: such a bar ends at its first step.
    const float stepFraction = 1.0f / static_cast<float>(std::max(_maxProgress, 1));
    // With a maximum of 4, a count of 3 gives 0.25 * 3 = 0.75. Only the fraction is clamped, not
    // the count: a count of -1 shows as 0 and takes two single steps to reach 0.25.
    _progress = std::clamp(stepFraction * static_cast<float>(_currentProgress), 0.0f, 1.0f);
    _view->SetProgress(Shown(_progress));
    // Listeners hear of the last step before the end. If one of them hides or finishes the bar
    // here, InProgress is false and the Finish below does nothing.
    _onProgress.Raise(this);
    if (_progress >= 1.0f) {
        Finish();
    }
}

// The count stays readable, but the run cannot be resumed: the next Show starts from zero.
void ToolProgress::Hide() {
    if (InProgress()) {
        _view->SetActive(false);
    }
}

void ToolProgress::Finish() {
    if (!InProgress()) {
        return;
    }
    // Hidden before the end is announced, so a listener may call Show at once for the next run,
    // and a repeated Finish raises nothing. The count stays where it stood, even when the end
    // comes early.
    Hide();
    _onEnd.Raise(this);
}

namespace {

// Gives null both for a missing component and for an object without a progress, so callers need a
// single check.
Handle<ToolProgress> ProgressOn(const Handle<Component>& component) {
    return component ? component->GetComponent<ToolProgress>() : nullptr;
}

} // namespace

// Each name is registered for a progress and for a component, whose object is then searched. A
// failed search passes null on, which the static calls ignore.
void ToolProgressInvoker::Describe(TypeBuilder<ToolProgressInvoker>& type) {
    using Invoker = ToolProgressInvoker;
    using Target = const Handle<Component>&;
    type.Method<[](Invoker&, const Handle<ToolProgress>& progress) { Modify(progress); }>("Modify")
        .Method<[](Invoker&, Target component) { Modify(ProgressOn(component)); }>("Modify")
        .Method<[](Invoker&, const Handle<ToolProgress>& progress) { Show(progress); }>("Show")
        .Method<[](Invoker&, Target component) { Show(ProgressOn(component)); }>("Show")
        .Method<[](Invoker&, const Handle<ToolProgress>& progress) { Hide(progress); }>("Hide")
        .Method<[](Invoker&, Target component) { Hide(ProgressOn(component)); }>("Hide")
        .Method<[](Invoker&, const Handle<ToolProgress>& progress) { Finish(progress); }>("Finish")
        .Method<[](Invoker&, Target component) { Finish(ProgressOn(component)); }>("Finish");
}

void ToolProgressInvoker::Modify(const Handle<ToolProgress>& progress) {
    if (progress) {
        progress->Modify();
    }
}

void ToolProgressInvoker::Show(const Handle<ToolProgress>& progress) {
    if (progress) {
        progress->Show();
    }
}

void ToolProgressInvoker::Hide(const Handle<ToolProgress>& progress) {
    if (progress) {
        progress->Hide();
    }
}

void ToolProgressInvoker::Finish(const Handle<ToolProgress>& progress) {
    if (progress) {
        progress->Finish();
    }
}

void GetProgressComponent::Describe(TypeBuilder<GetProgressComponent>& type) {
    type.Field<&GetProgressComponent::_onGet>("onGet")
        .Method<&GetProgressComponent::GetProgress>("GetProgress")
        .Method<&GetProgressComponent::GetAndCacheProgress>("GetAndCacheProgress")
        .Method<&GetProgressComponent::CacheProgress>("CacheProgress")
        .Method<&GetProgressComponent::ClearCache>("ClearCache")
        .Method<&GetProgressComponent::EmitCachedProgress>("EmitCachedProgress");
}

Handle<ToolProgress> GetProgressComponent::Find(const Handle<Component>& component) {
    return ProgressOn(component);
}

void GetProgressComponent::GetProgress(const Handle<Component>& component) {
    const Handle<ToolProgress> progress = Find(component);
    if (progress) {
        _onGet.Raise(progress);
    }
}

void GetProgressComponent::GetAndCacheProgress(const Handle<Component>& component) {
    const Handle<ToolProgress> progress = Find(component);
    if (progress) {
        // Remembered before the event, so a listener that calls EmitCachedProgress or ClearCache
        // already finds it in the list. A progress fetched twice is kept once.
        AddUnique(_tools, progress);
        _onGet.Raise(progress);
    }
}

void GetProgressComponent::CacheProgress(const Handle<Component>& component) {
    const Handle<ToolProgress> progress = Find(component);
    if (progress) {
        AddUnique(_tools, progress);
    }
}

void GetProgressComponent::EmitCachedProgress() {
    if (!_onGet.IsWired()) {
        return;
    }
    // Walks a copy, because a listener may clear the cache or add to it, which would break a loop
    // over `_tools` itself. After such a clear the rest of the copy is still emitted.
    for (const Handle<ToolProgress>& progress : std::vector<Handle<ToolProgress>>(_tools)) {
        if (progress) {
            _onGet.Raise(progress);
        }
    }
}

} // namespace Quill::FW2
