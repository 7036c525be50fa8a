#pragma once

#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "SpineExtensions/Fwd.h"
#include "Trellis/Core/PositionProvider.h"

#include <optional>
#include <string>

namespace Quill::SpineExtensions {

/// Base of what gives the place of a moving part of a figure. It looks that part up again after every rebuild.
class SkeletonRendererPositionProvider : public PositionProvider {
public:
    static void Describe(TypeBuilder<SkeletonRendererPositionProvider>& type);

    /// Starts to follow its figure. Only the first call that has one counts.
    void Initialize();
    void OnSkeletonRendererLoaded(const Handle<WorldSkeleton>& skeletonRenderer);

protected:
    const Handle<WorldSkeleton>& SkeletonRenderer() const { return _skeletonRenderer; }

    /// Empty without a figure, or while that is not built.
    Ref<Skeleton> CurrentSkeleton() const;

    virtual void OnSkeletonInitialized(const Handle<AnimatedSkeleton>& skeletonRenderer) = 0;

private:
    void OnAwake() override { Initialize(); }

    Handle<WorldSkeleton> _skeletonRenderer;
    bool _isInitialized = false;
};

/// Gives the place of a bone's joint.
class SkeletonRendererBonePositionProvider final : public SkeletonRendererPositionProvider {
public:
    static void Describe(TypeBuilder<SkeletonRendererBonePositionProvider>& type);

    void SetBoneName(const std::string& boneName);

    /// Throws `NullReferenceError` while it has no bone.
    Vec3 GetPosition() const override;

private:
    void OnSkeletonInitialized(const Handle<AnimatedSkeleton>& skeletonRenderer) override;

    std::string _boneName;
    std::optional<int> _bone;
};

/// Gives the place of a point that a slot can hold, such as where a carried item goes.
class SkeletonRendererPointPositionProvider final : public SkeletonRendererPositionProvider {
public:
    static void Describe(TypeBuilder<SkeletonRendererPointPositionProvider>& type);

    void SetSlotName(const std::string& slotName);
    void SetPointAttachmentName(const std::string& pointAttachmentName);

    /// Throws `NullReferenceError` while it has no slot or no point.
    Vec3 GetPosition() const override;

private:
    void OnSkeletonInitialized(const Handle<AnimatedSkeleton>& skeletonRenderer) override;
    void FindPoint(const Ref<Skeleton>& skeleton);

    std::string _slotName;
    std::string _pointAttachmentName;
    std::optional<int> _slot;
    Ref<SkeletonAttachment> _pointAttachment;
};

} // namespace Quill::SpineExtensions
