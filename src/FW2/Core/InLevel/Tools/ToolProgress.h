#pragma once

#include "Engine/Graphics/Shapes/LineShape.h"
#include "Engine/Graphics/Shapes/RectangleShape.h"
#include "FW2/Core/Data/GetComponent.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

/// The bar of a counted progress: a fill line that grows along the frame, or one line per stage in its place, with a
/// separator between steps.
class ToolProgressView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToolProgressView>& type);

    int MaxProgress() const { return _maxProgress; }
    /// Lays out a separator between each two steps, in place of those laid out before.
    void SetMaxProgress(int maxProgress);
    /// A bar without stage lines never moves.
    void SetProgress(float fraction);
    void SetActive(bool active);

    const std::vector<Handle<LineShape>>& SeparatorInstances() const { return _separatorInstances; }

private:
    void ClearSeparators();

    Handle<RectangleShape> _rootRect;
    Handle<LineShape> _progressLine;
    std::vector<Handle<LineShape>> _progressMarkers;
    Handle<LineShape> _separatorLine;
    float _separatorWidth = 4.0f;
    float _maxBarSize = 0.0f;
    std::vector<Handle<LineShape>> _separatorInstances;
    int _maxProgress = 0;
};

/// A tool's counted progress: each use adds a step, and at the maximum the bar ends and hides.
class ToolProgress final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToolProgress>& type);

    int MaxProgress() const { return _maxProgress; }
    void SetMaxProgress(int maxProgress);
    int CurrentProgress() const { return _currentProgress; }
    void SetCurrentProgress(int progress) { _currentProgress = progress; }
    float Progress() const { return _progress; }
    void SetProgress(float progress) { _progress = progress; }
    int Step() const { return _step; }
    void SetStep(int step) { _step = step; }

    /// While its bar shows.
    bool InProgress() const;

    /// Starts from nothing, unless it is under way.
    void Show();
    /// One `Step`.
    void Modify() { Modify(0); }
    /// 0 means one `Step`; less moves the bar back.
    void Modify(int delta);
    /// Hides the bar without announcing the end.
    void Hide();
    void Finish();

    Observable<Handle<ToolProgress>> OnStartAsObservable() const { return _onStart; }
    Observable<Handle<ToolProgress>> OnProgressAsObservable() const { return _onProgress; }
    Observable<Handle<ToolProgress>> OnEndAsObservable() const { return _onEnd; }

private:
    void OnAwake() override;
    float Shown(float fraction) const { return _inverted ? 1.0f - fraction : fraction; }

    Handle<ToolProgressView> _view;
    bool _inverted = false;
    Event<Handle<ToolProgress>> _onStart;
    Event<Handle<ToolProgress>> _onProgress;
    Event<Handle<ToolProgress>> _onEnd;
    int _maxProgress = 1;
    int _currentProgress = 0;
    float _progress = 0.0f;
    int _step = 1;
};

/// Lets content drive the progress that an event hands it, or the one on the object of a component.
class ToolProgressInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToolProgressInvoker>& type);

    static void Modify(const Handle<ToolProgress>& progress);
    static void Show(const Handle<ToolProgress>& progress);
    static void Hide(const Handle<ToolProgress>& progress);
    static void Finish(const Handle<ToolProgress>& progress);
};

/// Hands on the progress on a component's object.
class GetProgressComponent final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GetProgressComponent>& type);

    void GetProgress(const Handle<Component>& component);
    void GetAndCacheProgress(const Handle<Component>& component);
    void CacheProgress(const Handle<Component>& component);
    void ClearCache() { _tools.clear(); }
    /// Each remembered one that still exists, when content listens.
    void EmitCachedProgress();

    Observable<Handle<ToolProgress>> OnGetAsObservable() const { return _onGet; }

private:
    static Handle<ToolProgress> Find(const Handle<Component>& component);

    Event<Handle<ToolProgress>> _onGet;
    std::vector<Handle<ToolProgress>> _tools;
};

} // namespace Quill::FW2
