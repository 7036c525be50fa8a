/*
 * Hands a loaded asset to the figure that content names, rebuilds that figure and then reports the
 * binding. The figure is used without a check, so it must be set before an asset is bound.
 */
#include "SpineExtensions/AssetManagement/SkeletonAssetBinders.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SkeletonAnimationSkeletonDataAssetBinder, RuntimeSkeletonDataAssetBinder);
QUILL_REGISTER(SkeletonGraphicSkeletonDataAssetBinder, RuntimeSkeletonDataAssetBinder);
QUILL_REGISTER(SkeletonGraphicMaterialBinder, RuntimeMaterialBinder);

void SkeletonAnimationSkeletonDataAssetBinder::Describe(TypeBuilder<SkeletonAnimationSkeletonDataAssetBinder>& type) {
    type.Field<&SkeletonAnimationSkeletonDataAssetBinder::_skeletonAnimation>("skeletonAnimation");
}

void SkeletonAnimationSkeletonDataAssetBinder::BindAsset(const Handle<SkeletonData>& asset) {
    // A figure that is not built yet has no tracks to clear.
    if (_skeletonAnimation->IsBuilt()) {
        _skeletonAnimation->Tracks()->ClearTracks();
    }
    // The data goes in before the rebuild, which makes the figure from it.
    _skeletonAnimation->SetData(asset);
    _skeletonAnimation->Rebuild();
    ReportBound(_skeletonAnimation, asset);
}

void SkeletonGraphicSkeletonDataAssetBinder::Describe(TypeBuilder<SkeletonGraphicSkeletonDataAssetBinder>& type) {
    type.Field<&SkeletonGraphicSkeletonDataAssetBinder::_skeletonGraphic>("skeletonGraphic");
}

void SkeletonGraphicSkeletonDataAssetBinder::BindAsset(const Handle<SkeletonData>& asset) {
    _skeletonGraphic->SetData(asset);
    // Enabled first, so a figure that content leaves switched off is on by the time it is rebuilt.
    _skeletonGraphic->SetEnabled(true);
    _skeletonGraphic->Rebuild();
    ReportBound(_skeletonGraphic, asset);
}

void SkeletonGraphicMaterialBinder::Describe(TypeBuilder<SkeletonGraphicMaterialBinder>& type) {
    type.Field<&SkeletonGraphicMaterialBinder::_skeletonGraphic>("skeletonGraphic");
}

void SkeletonGraphicMaterialBinder::BindAsset(const Handle<Material>& asset) {
    _skeletonGraphic->SetMaterial(asset);
    _skeletonGraphic->SetEnabled(true);
    _skeletonGraphic->Rebuild();
    // Reported last, once the figure already has the new material.
    ReportBound(_skeletonGraphic, asset);
}

} // namespace Quill::SpineExtensions
