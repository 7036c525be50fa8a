/*
 * Holds the settings of one clip on a skeleton track and makes the copy that a play of the
 * timeline works with. The track first gives the clip its timeline clip and parent track; creating
 * the playable then clones the template and looks up the bound figure through that track. The copy
 * resolves its animation against that figure's data, by name or by reference.
 */
#include "SpineExtensions/Timeline/SpineSkeletonAnimationStateClip.h"

#include "Engine/Animation/Timeline/TimelinePlayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/Cloner.h"
#include "SpineExtensions/Timeline/SpineSkeletonAnimationStateTrack.h"

#include <algorithm>

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineSkeletonAnimationStateClipBehaviour, Object);
QUILL_REGISTER(SpineSkeletonAnimationStateClip, TimelineClip);

void SpineSkeletonAnimationStateClipBehaviour::Describe(TypeBuilder<SpineSkeletonAnimationStateClipBehaviour>& type) {
    using Self = SpineSkeletonAnimationStateClipBehaviour;
    type.Field<&Self::UseAnimationReference>("useAnimationReference")
        .Field<&Self::AnimationName>("animationName")
        .Field<&Self::AnimationReference>("animationReference")
        .Field<&Self::Loop>("loop")
        .Field<&Self::PauseWithDirector>("pauseWithDirector")
        .Field<&Self::EndWithClip>("endWithClip")
        .Field<&Self::ClipEndMixOutDuration>("clipEndMixOutDuration")
        .Field<&Self::OverrideMixDuration>("overrideMixDuration")
        .Field<&Self::UseBlendDuration>("useBlendDuration")
        .Field<&Self::MixDuration>("mixDuration")
        .Field<&Self::HoldPrevious>("holdPrevious")
        .Field<&Self::EventThreshold>("eventThreshold")
        .Field<&Self::AttachmentThreshold>("attachmentThreshold")
        .Field<&Self::DrawOrderThreshold>("drawOrderThreshold")
        .Field<&Self::Alpha>("alpha");
}

Ref<Engine::SkeletonData> SpineSkeletonAnimationStateClipBehaviour::SkeletonDataAsset() const {
    return PlayableHandle ? PlayableHandle->SkeletonDataAsset() : nullptr;
}

Ref<SkeletonClip> SpineSkeletonAnimationStateClipBehaviour::GetAnimation() const {
    const Ref<Engine::SkeletonData> data = SkeletonDataAsset();
    if (!data) {
        return nullptr;
    }
    if (!UseAnimationReference) {
        // An empty name means that no animation was chosen, and it gives none without a search or
        // a warning.
        return AnimationName.empty() ? nullptr : data->FindClip(AnimationName);
    }
    if (!AnimationReference || !AnimationReference->SkeletonDataAsset()) {
        return nullptr;
    }
    // Compares the asset objects themselves, so a reference to another asset is refused even if
    // both hold an animation of the same name.
    if (AnimationReference->SkeletonDataAsset().Get() != data.Get()) {
        Log::Warning("The animation reference " + AnimationReference->AssetId() +
                     " is of another figure than the one that the timeline plays.");
        return nullptr;
    }
    return AnimationReference->Animation();
}

float SpineSkeletonAnimationStateClipBehaviour::GetMixDuration() const {
    if (!UseBlendDuration) {
        return MixDuration;
    }
    // A blend-in of 0.2 and an ease-in of 0.3 give 0.3. Without a timeline clip there is nothing
    // to measure, and the mix is instant.
    return Clip ? static_cast<float>(std::max(Clip->BlendInDuration(), Clip->EaseInDuration())) : 0.0f;
}

void SpineSkeletonAnimationStateClip::Describe(TypeBuilder<SpineSkeletonAnimationStateClip>& type) {
    type.Field<&SpineSkeletonAnimationStateClip::_template>("template");
}

void SpineSkeletonAnimationStateClip::SetClip(const Handle<TimelineClip>& clip) {
    _clip = clip;
    // The template needs it too, because each playable takes its clip from there.
    _template->Clip = clip;
}

ClipCapabilities SpineSkeletonAnimationStateClip::Capabilities() const {
    const ClipCapabilities always =
        ClipCapabilities::ClipIn | ClipCapabilities::SpeedMultiplier | ClipCapabilities::Blending;
    return _template->Loop ? always | ClipCapabilities::Looping : always;
}

double SpineSkeletonAnimationStateClip::ContentDuration() const {
    const Ref<SkeletonClip> animation = _template->GetAnimation();
    return animation ? animation->Duration() : 0.0;
}

Ref<Object> SpineSkeletonAnimationStateClip::CreatePlayable(TimelinePlayer& player) {
    const Ref<SpineSkeletonAnimationStateClipBehaviour> behaviour = Clone(*_template);
    // The clip and the figure's handle are not among the described fields, so both are set by hand
    // on the copy.
    behaviour->Clip = _template->Clip;
    if (_parentTrack) {
        // Without a bound object the copy is still returned, but with no figure, and it then
        // resolves to no animation.
        if (const Handle<SceneObject> bound = player.TargetOf(*_parentTrack)) {
            behaviour->PlayableHandle = bound->GetComponent<SpineSkeletonPlayableHandle>();
        }
    }
    return behaviour;
}

} // namespace Quill::SpineExtensions
