#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Fwd.h"
#include "Vellum/Core/Touch/TouchBehaviour.h"

#include <vector>

namespace Quill::Engine {
class TimelinePlayer;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// Keeps an object, such as a held item's shadow, under the mouse pointer.
class MouseFollower final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<MouseFollower>& type);

    /// Replaces a follow that is under way.
    void StartFollowing();
    void StopFollowing() { _onUpdate.Dispose(); }

private:
    void OnDisable() override { StopFollowing(); }

    Vec3 _offset{0.0f};
    Subscription _onUpdate;
    bool _followOnlyIfMousePresent = false;
};

/// Lets a tap skip a playing cutscene to its next skip marker.
class TimelineSkipController final : public Vellum::TouchBehaviour {
public:
    static void Describe(TypeBuilder<TimelineSkipController>& type);

    const std::vector<double>& SkipTimes() const { return _skipTimes; }

protected:
    void OnEnable() override { ObserveTouches(); }
    void OnDisable() override { StopObservingTouches(); }
    void OnFirstFrame() override;
    void TouchBegan(const Touch& touch) override;

private:
    Handle<TimelinePlayer> _timelinePlayer;
    std::vector<double> _skipTimes;
    int _skipIndex = 0;
};

} // namespace Quill::FW2
