/*
 * Turns a named bone or point of a figure into a position in the world. The base waits for a
 * figure, subscribes to its rebuilds and lets the derived class look its names up. The results of
 * the lookup are kept, and GetPosition applies them to the current skeleton on each call. Names
 * may be set before the figure is built, as they are stored first and looked up once it is there.
 */
#include "SpineExtensions/Following/SkeletonRendererPositionProvider.h"

#include "Engine/Core/Errors.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SkeletonRendererPositionProvider, PositionProvider);
QUILL_REGISTER(SkeletonRendererBonePositionProvider, SkeletonRendererPositionProvider);
QUILL_REGISTER(SkeletonRendererPointPositionProvider, SkeletonRendererPositionProvider);

void SkeletonRendererPositionProvider::Describe(TypeBuilder<SkeletonRendererPositionProvider>& type) {
    type.Field<&SkeletonRendererPositionProvider::_skeletonRenderer>("skeletonRenderer")
        .Method<&SkeletonRendererPositionProvider::Initialize>("Initialize")
        .Method<&SkeletonRendererPositionProvider::OnSkeletonRendererLoaded>("OnSkeletonRendererLoaded");
}

void SkeletonRendererPositionProvider::Initialize() {
    // Without a figure the flag stays false, so a later call can still do the work; once set, it
    // keeps another call from subscribing twice.
    if (!_skeletonRenderer || _isInitialized) {
        return;
    }
    _isInitialized = true;
    const bool isBuilt = static_cast<bool>(CurrentSkeleton());
    _skeletonRenderer->Rebuilt().Subscribe(this, &SkeletonRendererPositionProvider::OnSkeletonInitialized);
    // A figure built earlier does not report that build again, so without this call the lookup
    // would wait for the next rebuild.
    if (isBuilt) {
        OnSkeletonInitialized(_skeletonRenderer);
    }
}

// Serves a figure that comes after waking, when OnAwake found none and left the work undone.
void SkeletonRendererPositionProvider::OnSkeletonRendererLoaded(const Handle<WorldSkeleton>& skeletonRenderer) {
    _skeletonRenderer = skeletonRenderer;
    Initialize();
}

Ref<Skeleton> SkeletonRendererPositionProvider::CurrentSkeleton() const {
    return _skeletonRenderer ? _skeletonRenderer->GetSkeleton() : nullptr;
}

void SkeletonRendererBonePositionProvider::Describe(TypeBuilder<SkeletonRendererBonePositionProvider>& type) {
    type.Field<&SkeletonRendererBonePositionProvider::_boneName>("boneName")
        .Method<&SkeletonRendererBonePositionProvider::SetBoneName>("SetBoneName");
}

void SkeletonRendererBonePositionProvider::OnSkeletonInitialized(const Handle<AnimatedSkeleton>& skeletonRenderer) {
    _bone = skeletonRenderer->Data()->Layout().FindBone(_boneName);
    // A wrong name is reported here, with the name of the figure's object, and not just at the
    // first request for a position.
    if (!_bone) {
        throw NullReferenceError("Bone with name: " + _boneName + " could not be found on " +
                                 skeletonRenderer->AsComponent().GetObject()->Name());
    }
}

void SkeletonRendererBonePositionProvider::SetBoneName(const std::string& boneName) {
    _boneName = boneName;
    // Unlike the lookup after a rebuild, a name that is not found does not throw here: it empties
    // the index, and GetPosition throws instead. With no figure built, the old index stays until
    // the next build.
    if (const Ref<Skeleton> skeleton = CurrentSkeleton()) {
        _bone = skeleton->Data()->Layout().FindBone(_boneName);
    }
}

Vec3 SkeletonRendererBonePositionProvider::GetPosition() const {
    if (!_bone) {
        ThrowNullReference();
    }
    return SkeletonRenderer()->ToWorld(CurrentSkeleton()->BonePosition(*_bone));
}

void SkeletonRendererPointPositionProvider::Describe(TypeBuilder<SkeletonRendererPointPositionProvider>& type) {
    using Self = SkeletonRendererPointPositionProvider;
    type.Field<&Self::_slotName>("slotName")
        .Field<&Self::_pointAttachmentName>("pointAttachmentName")
        .Method<&Self::SetSlotName>("SetSlotName")
        .Method<&Self::SetPointAttachmentName>("SetPointAttachmentName");
}

void SkeletonRendererPointPositionProvider::OnSkeletonInitialized(const Handle<AnimatedSkeleton>& skeletonRenderer) {
    FindPoint(skeletonRenderer->GetSkeleton());
}

void SkeletonRendererPointPositionProvider::SetSlotName(const std::string& slotName) {
    _slotName = slotName;
    // The lookup uses the point name as it is now, so when slot and point both change, the first
    // of the two calls may find no point until the second is made.
    FindPoint(CurrentSkeleton());
}

void SkeletonRendererPointPositionProvider::SetPointAttachmentName(const std::string& pointAttachmentName) {
    _pointAttachmentName = pointAttachmentName;
    FindPoint(CurrentSkeleton());
}

void SkeletonRendererPointPositionProvider::FindPoint(const Ref<Skeleton>& skeleton) {
    if (!skeleton) {
        return;
    }
    _slot = skeleton->Data()->Layout().FindSlot(_slotName);
    if (_slot) {
        SkeletonAttachment* attachment = skeleton->FindAttachment(*_slot, _pointAttachmentName);
        // An attachment that is found but is not a point counts as none.
        _pointAttachment = attachment && attachment->IsPoint() ? attachment : nullptr;
    }
}

Vec3 SkeletonRendererPointPositionProvider::GetPosition() const {
    if (!_slot) {
        ThrowNullReference();
    }
    return SkeletonRenderer()->ToWorld(CurrentSkeleton()->PointPosition(*_slot, *_pointAttachment));
}

} // namespace Quill::SpineExtensions
