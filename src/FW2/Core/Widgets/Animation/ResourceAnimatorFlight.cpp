/*
 * Runs a flight as routines that step once per frame. Spawn hands out idle copies spread over the
 * spawn time, and each copy gets its own Fly routine, which either bursts to a random point and
 * then travels to the end, or covers both in one parabola. Both ways finish in Arrive, which puts
 * the copy back in the idle queue, raises the landing events and detects the end of the flight.
 * The routines share the config's counters and hold a reference into `_resourceConfigs` across
 * frames, so that vector must not be resized while a flight runs.
 */
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimationEventRelay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quill::FW2 {

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// A missing transform counts as the zero position, so a config without one still gives a point.
Vec3 PositionOf(const Handle<Transform>& transform) {
    return transform ? transform->Position() : Vec3(0.0f);
}

void Place(const Handle<SceneObject>& copy, Vec3 position) {
    if (copy) {
        copy->GetTransform()->SetPosition(position);
    }
}

} // namespace

// With the default speed of 10 and burst of 0.3, a distance of 5 gives 0.5 + 0.3 = 0.8 seconds.
float ResourceAnimator::TotalDuration(const Config& config) const {
    const float travel =
        config.useConstantTravelTime
            ? config.travelTime
            : glm::distance(PositionOf(config.originTransform), PositionOf(config.targetTransform)) / config.moveSpeed;
    return travel + config.spawnDuration;
}

float ResourceAnimator::GetTotalAnimateValueDuration(const std::string& animatorId) const {
    const Config* config = FindConfig(animatorId);
    if (!config || !config->isTemplateLoaded) {
        return 0.0f;
    }
    return TotalDuration(*config);
}

Routine ResourceAnimator::Spawn(int configIndex, int count) {
    Config& config = _resourceConfigs[static_cast<size_t>(configIndex)];
    config.OnStartAnimation.Raise();
    // Both counters are reset before the first release, because Arrive finds the end of the flight
    // by comparing them.
    config.reachedCount = 0;
    config.releasedBeforeRunningDry = 0;
    int spawned = 0;
    float clock = 0.0f;
    const float rate = static_cast<float>(count) / config.spawnDuration;
    while (spawned < count) {
        // A paused frame leaves the clock alone, so the flight resumes where it stopped; the loops
        // below do the same.
        if (_isPaused) {
            co_await NextFrame();
            continue;
        }
        // How many icons should have left by now: 5 icons over 0.3 seconds, at clock 0.2, give
        // floor(3.33) = 3.
        const float due = std::floor(clock * rate);
        while (static_cast<float>(spawned) < due && spawned < count) {
            if (config.availablePool.empty()) {
                // The flight ends with the last icon that did leave.
                config.releasedBeforeRunningDry = spawned;
                // With nothing in the air no later landing can clear the flag, so it is cleared
                // here; otherwise Arrive does it.
                if (spawned == 0 || config.reachedCount >= spawned) {
                    config.isAnimating = false;
                }
                co_return;
            }
            ReleaseIcon(config, spawned);
            ++spawned;
            // At most one icon leaves per frame, so after a long frame the overdue ones follow in
            // successive frames.
            co_await NextFrame();
        }
        clock += Time::Delta();
        co_await NextFrame();
    }
}

void ResourceAnimator::ReleaseIcon(Config& config, int index) {
    // Copied by value, since `front` returns a reference into the ring that `pop_front` moves on
    // from.
    const Handle<SceneObject> copy = config.availablePool.front();
    config.availablePool.pop_front();
    const Vec3 origin = PositionOf(config.originTransform);
    const Vec3 target = PositionOf(config.selectedTarget ? config.selectedTarget : config.targetTransform);
    const Vec3 start = config.reverseAnimation ? target : origin;
    const Vec3 end = config.reverseAnimation ? origin : target;
    Place(copy, start);
    Random& random = Random::Shared();
    const float distance = random.Range(config.radius / 2.0f, config.radius);
    Vec2 direction;
    if (config.useSpawnAngleLimit) {
        // The direction has length one here, so the burst ends between half the radius and the
        // full radius from the start; the default 0 to 90 degrees keep it to the upper right.
        const float angle = glm::radians(random.Range(config.startAngle, config.endAngle));
        direction = Vec2(std::cos(angle), std::sin(angle));
    } else {
        direction = random.InsideUnitCircle();
    }
    const Vec3 spawnPoint(start.x + distance * direction.x, start.y + distance * direction.y,
                          start.z + 0.01f * static_cast<float>(index));
    StartFlight(config, Fly(IndexOf(config), copy, start, end, spawnPoint));
}

Routine ResourceAnimator::Fly(int configIndex, Handle<SceneObject> copy, Vec3 start, Vec3 end, Vec3 spawnPoint) {
    Config& config = _resourceConfigs[static_cast<size_t>(configIndex)];
    // Placed before it is activated, so the copy doesn't show where its last flight left it.
    Place(copy, start);
    copy->SetActive(true);
    config.OnResourceSpawn.Raise(copy);
    if (config.useUnifiedAnimation) {
        ++config.animatingCount;
        co_await UnifiedFlight(configIndex, copy, start, spawnPoint, end);
    } else {
        co_await SpawnPhase(configIndex, copy, start, spawnPoint);
        ++config.animatingCount;
        co_await MovePhase(configIndex, copy, end);
    }
}

Routine ResourceAnimator::SpawnPhase(int configIndex, Handle<SceneObject> copy, Vec3 start, Vec3 spawnPoint) {
    const Config& config = _resourceConfigs[static_cast<size_t>(configIndex)];
    float t = 0.0f;
    while (t < config.spawnDuration) {
        if (_isPaused) {
            co_await NextFrame();
            continue;
        }
        const float k = Clamp01(config.spawnCurve.Evaluate(Clamp01(t / config.spawnDuration)));
        Place(copy, Vec3(glm::mix(start.x, spawnPoint.x, k), glm::mix(start.y, spawnPoint.y, k), 0.0f));
        t += Time::Delta();
        co_await NextFrame();
    }
    // The loop ends without drawing the final step, so the copy is set on the exact point; a spawn
    // duration of 0 comes straight here.
    Place(copy, spawnPoint);
}

Routine ResourceAnimator::MovePhase(int configIndex, Handle<SceneObject> copy, Vec3 end) {
    Config& config = _resourceConfigs[static_cast<size_t>(configIndex)];
    const Vec2 from(copy->GetTransform()->Position());
    const Vec2 to(end);
    const Vec2 d = to - from;
    const float length = glm::length(d);
    const float duration = config.useConstantTravelTime ? config.travelTime : length / config.moveSpeed;
    // A zero distance would divide by zero; a zero normal instead makes the arc and the spiral
    // vanish too.
    const Vec2 normal = length > 0.00001f ? d / length : Vec2(0.0f);
    const Vec2 side(-normal.y, normal.x);
    float t = 0.0f;
    while (t < duration) {
        if (_isPaused) {
            co_await NextFrame();
            continue;
        }
        const float u = t / duration;
        const float uc = Clamp01(u);
        // The curve's value isn't clamped, so a curve that goes above 1 overshoots the target and
        // comes back.
        Vec2 position = from + config.moveCurve.Evaluate(u) * d;
        if (config.enableCurving) {
            // Only the horizontal distance widens the arc: with the defaults, 0.5 across gives 0.5
            // + 0.5 * 0.5 = 0.75, and from 1 on it stays at 1.
            const float strength = config.minCurveDistance + Clamp01(std::abs(d.x) / config.curveDistanceFalloff) *
                                                                 (config.curveDistance - config.minCurveDistance);
            const float amplitude = config.arcCurve.Evaluate(uc) * strength;
            // `side` points up for a flight to the right and down for one to the left; the sign
            // makes a positive arc bow upwards both ways.
            const float direction = d.x >= 0.0f ? 1.0f : -1.0f;
            position += amplitude * direction * side;
        }
        if (config.useSpiralMovement) {
            // The frequency is the number of full waves per flight; a whole number brings the copy
            // back on its path at the end.
            const float wobble =
                std::sin(2.0f * std::numbers::pi_v<float> * config.spiralFrequency * uc) * config.spiralAmplitude;
            position += wobble * side;
        }
        t += Time::Delta();
        Place(copy, Vec3(position, 0.0f));
        co_await NextFrame();
    }
    Place(copy, Vec3(to, 0.0f));
    Arrive(config, copy);
}

Routine ResourceAnimator::UnifiedFlight(int configIndex, Handle<SceneObject> copy, Vec3 origin, Vec3 middle, Vec3 end) {
    Config& config = _resourceConfigs[static_cast<size_t>(configIndex)];
    const float travel =
        config.useConstantTravelTime ? config.travelTime : glm::distance(origin, end) / config.moveSpeed;
    const float total = travel + config.spawnDuration;
    float t1 = Clamp01(config.spawnDuration / total);
    if (config.unifiedCurve) {
        // The same curve remaps `t1` and `s`, so the copy still passes the burst point when the
        // spawn duration has elapsed.
        t1 = config.unifiedCurve.Evaluate(t1);
    }
    // The parabola divides by `t1` and by 1 - `t1`; near either end the copy flies straight and
    // skips the burst point.
    const bool isStraight = t1 < 0.00001f || t1 > 0.99999f;
    float t = 0.0f;
    while (t < total) {
        if (_isPaused) {
            co_await NextFrame();
            continue;
        }
        float s = Clamp01(t / total);
        if (config.unifiedCurve) {
            s = config.unifiedCurve.Evaluate(s);
        }
        // The parabola through the origin at 0, the burst point at t1 and the counter at 1.
        const Vec3 position = isStraight ? glm::mix(origin, end, s)
                                         : origin * ((s - 1.0f) * (s - t1) / t1) +
                                               middle * (s * (s - 1.0f) / (t1 * (t1 - 1.0f))) +
                                               end * (s * (s - t1) / (1.0f - t1));
        Place(copy, position);
        t += Time::Delta();
        co_await NextFrame();
    }
    Place(copy, end);
    Arrive(config, copy);
}

void ResourceAnimator::Arrive(Config& config, const Handle<SceneObject>& copy) {
    ++config.reachedCount;
    if (config.reachedCount == 1) {
        config.OnFirstResourceReachTarget.Raise(copy);
        if (config.useUnifiedAnimation) {
            ResourceAnimationEventRelay::InvokeFirst(config.animatorId, copy);
        }
    }
    config.OnResourceReachTarget.Raise(copy);
    if (config.useUnifiedAnimation) {
        ResourceAnimationEventRelay::InvokeReach(config.animatorId, copy);
    }
    if (copy) {
        copy->SetActive(false);
        config.availablePool.push_back(copy);
    }
    --config.animatingCount;
    // If the pool ran dry after 3 of 5 icons, the third landing ends the flight; 0 means it didn't
    // run dry.
    const bool isLast = config.reachedCount == config.toAnimateCount ||
                        (config.releasedBeforeRunningDry > 0 && config.reachedCount == config.releasedBeforeRunningDry);
    if (!isLast) {
        return;
    }
    // Cleared before the event, so its listeners find the flight over and the copy already idle.
    config.isAnimating = false;
    config.OnLastResourceReachTarget.Raise(copy);
    if (config.useUnifiedAnimation) {
        ResourceAnimationEventRelay::InvokeLast(config.animatorId, copy);
    }
}

} // namespace Quill::FW2
