/*
 * Builds a figure and its animation tracks from skeleton data, lets time pass on the tracks and
 * poses the figure once a frame. `Update` only advances the tracks; `LateUpdate` applies them,
 * passes the object's own movement to the springs, places the bones and shows the result. The
 * figure is built on first demand, as soon as there is data, and `Rebuild` starts it again from
 * the stored skin and animation names.
 */
#include "Engine/Animation/Skeleton/AnimatedSkeleton.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"

#include <cmath>
#include <utility>

namespace Quill::Engine {

void AnimatedSkeleton::Describe(TypeBuilder<AnimatedSkeleton>& type) {
    type.Field<&AnimatedSkeleton::_data>("data")
        .Field<&AnimatedSkeleton::_skinName>("skin")
        .Field<&AnimatedSkeleton::_animationName>("animation")
        .Field<&AnimatedSkeleton::_loop>("loop")
        .Field<&AnimatedSkeleton::_timeScale>("timeScale")
        .Field<&AnimatedSkeleton::_usesUnscaledTime>("unscaledTime")
        .Field<&AnimatedSkeleton::_positionInheritance>("positionInheritance")
        .Field<&AnimatedSkeleton::_rotationInheritance>("rotationInheritance")
        .Method<&AnimatedSkeleton::SetAnimationName>("SetAnimationName")
        .Method<&AnimatedSkeleton::SetSkinName>("SetSkinName")
        .Method<&AnimatedSkeleton::SetTimeScale>("SetTimeScale")
        .Method<&AnimatedSkeleton::SetData>("SetData")
        .Method<&AnimatedSkeleton::Rebuild>("Rebuild");
}

Ref<Skeleton> AnimatedSkeleton::GetSkeleton() {
    BuildIfNeeded();
    return _skeleton;
}

Ref<AnimationTracks> AnimatedSkeleton::Tracks() {
    BuildIfNeeded();
    return _tracks;
}

void AnimatedSkeleton::BuildIfNeeded() {
    // New data alone does not count as a reason to build: a figure that exists stays until
    // `Rebuild` is called.
    if (!_skeleton && _data) {
        Rebuild();
    }
}

void AnimatedSkeleton::Rebuild() {
    if (!_data) {
        return;
    }
    _skeleton = New<Skeleton>(_data);
    _tracks = New<AnimationTracks>(_data);
    // The springs of a new figure start at rest, rather than being jolted by a movement that only
    // the old one went through.
    ForgetMovement();
    // A mistyped name must not keep the figure from those who wait for it.
    LogFailureOf(this, [this] { StartAsDescribed(); });
    // Posed before the events are raised, so that their handlers find bones in place.
    RefreshMesh();
    _rebuilt.Raise(this);
    _animationRebuilt.Raise(this);
}

void AnimatedSkeleton::StartAsDescribed() {
    if (!_skinName.empty()) {
        // The skin comes first, so if setting it throws, the animation is not started either.
        _skeleton->SetSkin(_skinName);
    }
    if (!_animationName.empty()) {
        _tracks->SetAnimation(0, _animationName, _loop);
    }
}

std::string AnimatedSkeleton::AnimationName() const {
    const Ref<TrackEntry> entry = _tracks ? _tracks->Current(0) : nullptr;
    return entry ? entry->AnimationName() : "";
}

void AnimatedSkeleton::SetAnimationName(const std::string& name) {
    _animationName = name;
    if (!_tracks) {
        return;
    }
    if (name.empty()) {
        _tracks->ClearTrack(0);
    } else {
        _tracks->SetAnimation(0, name, _loop);
    }
}

void AnimatedSkeleton::SetSkinName(const std::string& name) {
    _skinName = name;
    if (_skeleton) {
        // An empty name takes the skin off. `StartAsDescribed` can skip that case, because its
        // figure is new.
        _skeleton->SetSkin(name.empty() ? nullptr : _skeleton->Data()->GetSkin(name));
    }
}

void AnimatedSkeleton::Update() {
    Advance(_usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void AnimatedSkeleton::LateUpdate() {
    RefreshMesh();
}

void AnimatedSkeleton::Advance(float seconds) {
    if (const Ref<AnimationTracks> tracks = Tracks()) {
        // Adds up until the next pose, so several advances between two poses reach the springs as
        // one step. `Tracks` comes first because it may build the figure, which resets this sum.
        _secondsSincePosed += seconds * _timeScale;
        tracks->Advance(seconds * _timeScale);
    }
}

void AnimatedSkeleton::RefreshMesh() {
    const Ref<Skeleton> skeleton = _skeleton;
    if (!skeleton) {
        return;
    }
    _tracks->Apply(*skeleton);
    // Has to come between applying the tracks and placing the bones, which is the step that uses
    // up the time passed.
    CarrySprings();
    skeleton->PlaceBones(std::exchange(_secondsSincePosed, 0.0f));
    ShowPose(*skeleton);
}

void AnimatedSkeleton::CarrySprings() {
    const Handle<Transform> transform = AsComponent().GetTransform();
    const WorldPlacement now{transform->Position(), transform->Rotation().z};
    const std::optional<WorldPlacement> before = std::exchange(_lastPlacement, now);
    // The placement is already stored at this point, so a skipped frame adds nothing to the next
    // one's movement.
    if (!before || UnitsPerPixel() <= 0.0f || (before->position == now.position && before->degrees == now.degrees)) {
        return;
    }
    // The old position, seen from where the object is now, lies opposite to the movement. Moving
    // from x 1 to 3 at 0.01 units a pixel puts it at -2, which makes 200 pixels.
    const Vec2 distance = -Vec2(transform->InverseTransformPoint(before->position)) / UnitsPerPixel();
    const Vec3 scale = transform->WorldScale();
    const float mirror = scale.x * scale.y < 0.0f ? -1.0f : 1.0f;
    // Takes the short way round: from 359 to 1 degree is a turn of 2, not -358. Flipping one axis
    // reverses the direction in the figure's own space.
    const float degrees = std::remainder(now.degrees - before->degrees, 360.0f) * mirror;
    _skeleton->Carry(distance * _positionInheritance, degrees * _rotationInheritance);
}

Vec3 AnimatedSkeleton::ToWorld(Vec2 point) const {
    return AsComponent().GetTransform()->TransformPoint(Vec3(point * UnitsPerPixel(), 0.0f));
}

} // namespace Quill::Engine
