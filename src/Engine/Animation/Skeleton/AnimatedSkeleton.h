#pragma once

#include "Engine/Animation/Skeleton/AnimationTracks.h"
#include "Engine/Animation/Skeleton/Skeleton.h"
#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "Engine/Events/Event.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <string>

namespace Quill::Engine {

/// What `WorldSkeleton` and `CanvasSkeleton` have in common: a figure and its tracks, built from skeleton data.
///
/// A figure without data has neither; its data usually arrives from a loader a frame or two after it was made.
class AnimatedSkeleton : public virtual Object, public IUpdatable, public ILateUpdatable {
public:
    static void Describe(TypeBuilder<AnimatedSkeleton>& type);

    const Ref<SkeletonData>& Data() const { return _data; }

    /// Takes effect at the next `Rebuild`.
    void SetData(Ref<SkeletonData> data) { _data = std::move(data); }

    // Both build the figure if that has not happened yet, and are empty while there is no data.
    Ref<Skeleton> GetSkeleton();
    Ref<AnimationTracks> Tracks();

    bool IsBuilt() const { return static_cast<bool>(_skeleton); }

    /// Replaces the figure and its tracks by new ones, and raises `Rebuilt`, then `AnimationRebuilt`.
    void Rebuild();

    /// What plays on track 0; empty if nothing does.
    std::string AnimationName() const;

    /// Plays that clip on track 0, now and after every rebuild. The empty name clears the track.
    void SetAnimationName(const std::string& name);

    /// Wears that skin, now and after every rebuild.
    void SetSkinName(const std::string& name);

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    bool UsesUnscaledTime() const { return _usesUnscaledTime; }
    void SetUsesUnscaledTime(bool unscaled) { _usesUnscaledTime = unscaled; }

    // How much of its object's movement and turning the figure's springs feel.
    Vec2 PositionInheritance() const { return _positionInheritance; }
    void SetPositionInheritance(Vec2 factor) { _positionInheritance = factor; }
    float RotationInheritance() const { return _rotationInheritance; }
    void SetRotationInheritance(float factor) { _rotationInheritance = factor; }

    /// Lets time pass on the tracks.
    void Advance(float seconds);

    /// Poses the figure as the tracks say and makes its mesh anew.
    void RefreshMesh();

    void Update() override;
    void LateUpdate() override;

    /// Where a point of the figure, such as `Skeleton::BonePosition`, is in the world.
    Vec3 ToWorld(Vec2 point) const;

    Observable<Handle<AnimatedSkeleton>> Rebuilt() const { return _rebuilt; }
    Observable<Handle<AnimatedSkeleton>> AnimationRebuilt() const { return _animationRebuilt; }

    /// The same object as the component that it is. Answered by each kind itself, since it is asked on every frame.
    virtual const Component& AsComponent() const = 0;

protected:
    /// Local units to a pixel of the drawing.
    virtual float UnitsPerPixel() const = 0;
    virtual void ShowPose(const Skeleton& skeleton) = 0;

    void BuildIfNeeded();

    /// Keeps the springs from feeling whatever the object has done since the figure was last posed.
    void ForgetMovement() { _lastPlacement.reset(); }

private:
    struct WorldPlacement {
        Vec3 position;
        float degrees = 0.0f;
    };

    void StartAsDescribed();
    void CarrySprings();

    Ref<SkeletonData> _data;
    std::string _skinName;
    std::string _animationName;
    bool _loop = true;
    float _timeScale = 1.0f;
    bool _usesUnscaledTime = false;
    Vec2 _positionInheritance{1.0f, 1.0f};
    float _rotationInheritance = 1.0f;

    Ref<Skeleton> _skeleton;
    Ref<AnimationTracks> _tracks;
    float _secondsSincePosed = 0.0f;
    std::optional<WorldPlacement> _lastPlacement;
    Event<Handle<AnimatedSkeleton>> _rebuilt;
    Event<Handle<AnimatedSkeleton>> _animationRebuilt;
};

} // namespace Quill::Engine
