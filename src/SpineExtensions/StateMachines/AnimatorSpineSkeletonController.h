#pragma once

#include "SpineExtensions/Controllers/SpineSkeletonAnimationController.h"
#include "SpineExtensions/Controllers/SpineSkeletonGraphicController.h"
#include "SpineExtensions/StateMachines/AnimatorSpineSkeletonControllerOf.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Quill::SpineExtensions {

/// Which streams a controller of a figure in the world listens to.
enum class AnimatorSpineSkeletonAnimationFlags : std::int32_t {
    None = 0,
    OnStateEnter = 1,
    OnStateExit = 2,
    OnSpineAnimationStart = 4,
    OnSpineAnimationInterrupt = 8,
    OnSpineAnimationEnd = 16,
    OnSpineAnimationDispose = 32,
    OnSpineAnimationComplete = 64,
    OnSpineAnimationEvent = 128,
    OnSpineAnimationCommandPerform = 256,
    OnSpineAnimationCommandAnimationStart = 512,
    OnSpineAnimationCommandAnimationInterrupt = 1024,
    OnSpineAnimationCommandAnimationEnd = 2048,
    OnSpineAnimationCommandAnimationDispose = 4096,
    OnSpineAnimationCommandAnimationComplete = 8192,
    OnSpineAnimationCommandAnimationEvent = 16384,
    OnSpineAnimationCommandGroupPerformCommand = 32768,
    OnSpineAnimationCommandGroupPerformCommands = 65536,
    All = 131071,
};
QUILL_ENUM(AnimatorSpineSkeletonAnimationFlags, None, OnStateEnter, OnStateExit, OnSpineAnimationStart,
           OnSpineAnimationInterrupt, OnSpineAnimationEnd, OnSpineAnimationDispose, OnSpineAnimationComplete,
           OnSpineAnimationEvent, OnSpineAnimationCommandPerform, OnSpineAnimationCommandAnimationStart,
           OnSpineAnimationCommandAnimationInterrupt, OnSpineAnimationCommandAnimationEnd,
           OnSpineAnimationCommandAnimationDispose, OnSpineAnimationCommandAnimationComplete,
           OnSpineAnimationCommandAnimationEvent, OnSpineAnimationCommandGroupPerformCommand,
           OnSpineAnimationCommandGroupPerformCommands, All);
QUILL_FLAGS(AnimatorSpineSkeletonAnimationFlags);

/// Which streams the other animator-driven controllers listen to: not the events of single commands.
enum class AnimatorSpineSkeletonFlags : std::int16_t {
    None = 0,
    OnStateEnter = 1,
    OnStateExit = 2,
    OnSpineAnimationStart = 4,
    OnSpineAnimationInterrupt = 8,
    OnSpineAnimationEnd = 16,
    OnSpineAnimationDispose = 32,
    OnSpineAnimationComplete = 64,
    OnSpineAnimationEvent = 128,
    OnSpineAnimationCommandPerform = 256,
    OnSpineAnimationCommandGroupPerformCommand = 512,
    OnSpineAnimationCommandGroupPerformCommands = 1024,
    All = 2047,
};
QUILL_ENUM(AnimatorSpineSkeletonFlags, None, OnStateEnter, OnStateExit, OnSpineAnimationStart,
           OnSpineAnimationInterrupt, OnSpineAnimationEnd, OnSpineAnimationDispose, OnSpineAnimationComplete,
           OnSpineAnimationEvent, OnSpineAnimationCommandPerform, OnSpineAnimationCommandGroupPerformCommand,
           OnSpineAnimationCommandGroupPerformCommands, All);
QUILL_FLAGS(AnimatorSpineSkeletonFlags);

namespace AnimatorStreams {

using enum AnimatorStateStream;

/// Every stream, in order: the flags of a figure in the world name them all.
inline constexpr std::array<AnimatorStateStream, AnimatorStateStreamCount> ForAnimation = [] {
    std::array<AnimatorStateStream, AnimatorStateStreamCount> streams{};
    for (std::size_t index = 0; index < streams.size(); ++index) {
        streams[index] = static_cast<AnimatorStateStream>(index);
    }
    return streams;
}();

/// All but the events of single commands.
inline constexpr AnimatorStateStream ForOthers[] = {
    OnStateEnter,
    OnStateExit,
    OnSpineAnimationStart,
    OnSpineAnimationInterrupt,
    OnSpineAnimationEnd,
    OnSpineAnimationDispose,
    OnSpineAnimationComplete,
    OnSpineAnimationEvent,
    OnSpineAnimationCommandPerform,
    OnSpineAnimationCommandGroupPerformCommand,
    OnSpineAnimationCommandGroupPerformCommands,
};

} // namespace AnimatorStreams

/// The controller of a figure in the world that an animator drives. The animator is rebound after each rebuild of
/// the figure, once those who wait for the rebuild have seen it.
class AnimatorSpineSkeletonAnimationController
    : public AnimatorSpineSkeletonControllerOf<SpineSkeletonAnimationController, AnimatorSpineSkeletonAnimationFlags,
                                               AnimatorStreams::ForAnimation> {
protected:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnRebuildSkeletonAnimation(const Handle<AnimatedSkeleton>& skeletonAnimation) override;
};

/// The same for a figure on a canvas.
class AnimatorSpineSkeletonGraphicController
    : public AnimatorSpineSkeletonControllerOf<SpineSkeletonGraphicController, AnimatorSpineSkeletonFlags,
                                               AnimatorStreams::ForOthers> {
protected:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnRebuildSkeletonAnimation(const Handle<AnimatedSkeleton>& skeletonAnimation) override;
};

/// Pairs an animator with the controller of any figure. It follows the figure's rebuilds only while enabled.
class AnimatorSpineSkeletonController
    : public AnimatorSpineSkeletonControllerOf<BaseBehaviour, AnimatorSpineSkeletonFlags, AnimatorStreams::ForOthers> {
public:
    static void Describe(TypeBuilder<AnimatorSpineSkeletonController>& type);

    const Handle<SpineExtensions::SpineSkeletonController>& SpineSkeletonController() const {
        return _spineSkeletonController;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    virtual void OnRebuildSkeletonAnimation(const Handle<AnimatedSkeleton>& skeletonAnimation);

private:
    Handle<SpineExtensions::SpineSkeletonController> _spineSkeletonController;
    Subscription _onRebuildSkeletonAnimation;
};

} // namespace Quill::SpineExtensions
