#pragma once

#include "FW2/Core/Level/Pests/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/Core/BaseScriptableObject.h"

#include <vector>

namespace Quill::Engine {
class LineShape;
class RectangleShape;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// How long a pest's health shows after a hit, and where its colour bands change.
class PestHealthBarSettingsData final : public BaseScriptableObject {
public:
    static void Describe(TypeBuilder<PestHealthBarSettingsData>& type);

    float HealthDisplayTime() const { return _healthDisplayTime; }
    /// From high to low: the first that the health exceeds chooses the band.
    const std::vector<float>& HealthSegmentBreakpoints() const { return _healthSegmentBreakpoints; }

    /// The first band whose breakpoint the health exceeds, or -1 when it exceeds none.
    int BandOf(float percentage) const;

private:
    float _healthDisplayTime = 0.0f;
    std::vector<float> _healthSegmentBreakpoints;
};

/// Shows one of its blocks for the health band that a fraction falls in.
class PestHealthBarSegment final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PestHealthBarSegment>& type);

    /// Above no breakpoint, the first block.
    void SetPercentage(float percentage);

private:
    std::vector<Handle<SceneObject>> _block;
    Handle<PestHealthBarSettingsData> _settings;
};

/// The hits a pest has left, as a bar cut into one section per hit and coloured by health band. It shows for a while
/// after each hit that leaves some health.
class PestHealthBarView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PestHealthBarView>& type);

    int MaxProgress() const { return _maxProgress; }
    /// Cuts the bar into that many sections, afresh.
    void SetMaxProgress(int maxProgress);

    void SetProgress(const Handle<HittableBehaviour>& hittable);
    void OnHitEvent(const Handle<HittableBehaviour>& hittable);
    void OnExit() { Hide(); }
    void SetPercentage(float percentage);
    void Show();
    void Hide();

    const std::vector<Handle<LineShape>>& SeparatorInstances() const { return _separatorInstances; }

private:
    Routine HideLater();

    Handle<RectangleShape> _rootRect;
    Handle<LineShape> _progressLine;
    std::vector<Handle<LineShape>> _progressMarkers;
    Handle<LineShape> _separatorLine;
    float _separatorWidth = 4.0f;
    float _maxBarSize = 0.0f;
    Handle<PestHealthBarSettingsData> _healthSettings;
    std::vector<Handle<LineShape>> _separatorInstances;
    int _maxProgress = 0;
    Handle<Transform> _vfxOrigin;
    float _timer = 0.0f;
    RoutineHandle _hideRoutine;
};

} // namespace Quill::FW2
