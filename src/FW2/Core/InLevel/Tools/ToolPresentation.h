#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

/// Lets a tool's part drift between random places on a curve: bubbles over a cauldron, a swinging ladle.
class TransformAnimator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TransformAnimator>& type);

    /// Draws the next target and interval, and moves there.
    void Begin();
    /// Stops moving, or moves on from where it stopped.
    void Pause(bool pause);

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnDestroy() override { StopAllRoutines(); }
    Routine Move();

    Handle<Transform> _target;
    float _duration = 1.0f;
    float _minInterval = 1.0f;
    float _maxInterval = 1.0f;
    bool _overrideInitial = false;
    Vec2 _minInitial{0.0f};
    Vec2 _maxInitial{0.0f};
    bool _affectX = true;
    bool _affectY = true;
    Vec2 _minTarget{0.0f};
    Vec2 _maxTarget{0.0f};
    Curve _motionCurve;
    float _time = 0.0f;
    float _interval = 0.0f;
    Vec2 _targetPosition{0.0f};
};

/// Tells content in which of the four screen directions its object sets off.
class OnWorldTransformChanged final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnWorldTransformChanged>& type);

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnDestroy() override { StopAllRoutines(); }
    Routine CheckDirection();
    /// The event of the unit direction it equals, of the four in `events`.
    void RaiseFor(Vec2 direction, const Event<>* events[4]);

    Event<> _initialLeft;
    Event<> _initialRight;
    Event<> _initialUp;
    Event<> _initialDown;
    Event<> _onLeft;
    Event<> _onRight;
    Event<> _onUp;
    Event<> _onDown;
    Vec2 _direction{0.0f};
};

/// Keeps a part of an item's look only on items of the shop floor.
class ItemViewGameplayOnly final : public Component {
public:
    static void Describe(TypeBuilder<ItemViewGameplayOnly>& type);

    void OnInstantiate(const Handle<ItemView>& view);

private:
    Event<> _onInstantiate;
};

/// Keeps a part of an item's look only on pictures of items, in order bubbles and the recipe book.
class ItemViewViewOnly final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ItemViewViewOnly>& type);

    void OnInstantiate(const Handle<ItemView>& view);

private:
    Event<> _onInstantiate;
};

/// Takes away what belongs to a tool that the level does not have.
class ToolUniversalLockedDestroy final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToolUniversalLockedDestroy>& type);

private:
    void OnAwake() override;

    std::string _toolKey;
};

} // namespace Quill::FW2
