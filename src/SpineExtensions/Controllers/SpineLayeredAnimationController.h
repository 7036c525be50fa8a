#pragma once

#include "Engine/Animation/Skeleton/AnimatedSkeleton.h"
#include "Engine/Scene/Component.h"
#include "SpineExtensions/Fwd.h"

#include <string>
#include <vector>

namespace Quill::SpineExtensions {

/// Keeps a piece of scenery alive with animations on separate tracks. Ambient and random layers repeat after a pause;
/// exclusive ones take turns. The figure may stand in the world or on a canvas, as the map's venues do.
class SpineLayeredAnimationController final : public Component {
public:
    /// One animation and its track. The animation's name is also the layer's.
    struct LayerAnimation {
        static void Describe(TypeBuilder<LayerAnimation>& type);

        /// Draws a new pause, and keeps it.
        float GetWaitTime() const;

        int index = 0;
        std::string animation;
        bool onStart = false;
        bool loop = false;
        /// Keeps an ambient or random layer from repeating.
        bool activated = false;
        float minWaitTime = 0.0f;
        float maxWaitTime = 0.0f;
        /// The pause drawn last: a note of what happened, not part of what the layer is.
        mutable float _waitTime = 0.0f;
    };

    static void Describe(TypeBuilder<SpineLayeredAnimationController>& type);

    /// Starts the layers. Call it once for each rebuild of the figure.
    void Initialize();

    /// Starts the layer at once, unless its track is busy.
    void PlayAnimation(const std::string& animation);

    /// Whether the layer's track has something to finish, be it the layer or not.
    bool IsPlayingAnimation(const std::string& animation) const;
    void RemoveAnimationLayer(const std::string& animation);

    bool IsExclusiveAnimation(const std::string& animation) const;
    const LayerAnimation* GetLayerAnimation(const std::string& animation) const;

    /// Any exclusive layer but that one, unless it is the only one.
    const LayerAnimation* GetNextExclusiveAnimation(const std::string& animation) const;

    /// A layer needs nothing when it starts.
    void OnAnimationStarted(const Ref<TrackEntry>& entry);
    void OnAnimationCompleted(const Ref<TrackEntry>& entry);

private:
    void Queue(const LayerAnimation& layer);
    void QueueEmptyPose(int track);
    Ref<AnimationTracks> Tracks() const { return _skeletonAnimation->Tracks(); }

    Handle<AnimatedSkeleton> _skeletonAnimation;
    std::vector<LayerAnimation> _layerAnimationsAmbient;
    std::vector<LayerAnimation> _layerAnimationsRandom;
    std::vector<LayerAnimation> _layerAnimationsExclusive;
};

} // namespace Quill::SpineExtensions
