/*
 * Composes a figure's skin from three sources and puts it on in one step. The base names come from
 * its own list, the others from tool loaders and from skin controllers, which are only asked for a
 * name and do not dress their own figures here.
 */
#include "FW2/Core/InLevel/Figures/SkeletonAnimationSkinBuilder.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(SkeletonAnimationSkinBuilder, BaseBehaviour);

void SkeletonAnimationSkinBuilder::Describe(TypeBuilder<SkeletonAnimationSkinBuilder>& type) {
    using Self = SkeletonAnimationSkinBuilder;
    type.Field<&Self::_skeletonAnimation>("skeletonAnimation")
        .Field<&Self::_referenceControllers>("referenceControllers")
        .Field<&Self::_baseSkins>("baseSkins")
        .Field<&Self::_toolSkinLoader>("toolSkinLoader")
        .Method<&Self::SetSkin>("SetSkin")
        .Method<&Self::SetSlotsToSetupPose>("SetSlotsToSetupPose");
}

void SkeletonAnimationSkinBuilder::SetSkin() {
    // Each call starts from a new skin, so nothing from an earlier tool or item is left in it.
    ComposedSkin skin(_skeletonAnimation, "final" + GetObject()->Name());
    GetBaseSkin(skin);
    GetToolSkin(skin);
    GetItemSkin(skin);
    // Last, because an unknown name throws on the way and the figure must not be left half
    // dressed.
    skin.PutOn();
}

void SkeletonAnimationSkinBuilder::SetSlotsToSetupPose() {
    _skeletonAnimation->GetSkeleton()->SetSlotsToSetupPose();
}

void SkeletonAnimationSkinBuilder::GetBaseSkin(ComposedSkin& skin) const {
    skin.AddAll(_baseSkins);
}

void SkeletonAnimationSkinBuilder::GetToolSkin(ComposedSkin& skin) const {
    for (const Handle<IToolSkinLoader>& loader : _toolSkinLoader) {
        // An empty name means nothing to add; it must not reach `Add`, which looks up whatever
        // name it gets.
        if (const std::string name = loader->GetSkin(); !name.empty()) {
            skin.Add(name);
            // Told after its skin is added but before the figure wears it.
            loader->OnLoaded();
        }
    }
}

void SkeletonAnimationSkinBuilder::GetItemSkin(ComposedSkin& skin) const {
    for (const Handle<SkeletonAnimationSkinController>& controller : _referenceControllers) {
        if (const std::string name = controller->GetSkinByItemKey(); !name.empty()) {
            skin.Add(name);
        }
    }
}

} // namespace Quill::FW2
