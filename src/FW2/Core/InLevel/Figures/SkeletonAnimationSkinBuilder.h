#pragma once

#include "FW2/Core/InLevel/Figures/ComposedSkin.h"
#include "FW2/Core/InLevel/Figures/SkeletonAnimationSkinController.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// Chooses the skin of a tool for its level, or the one that the player has equipped.
/// `ToolSkeletonAnimationSkinLoader` derives from this, which is how a builder can list it.
class IToolSkinLoader : public virtual Object {
public:
    /// Empty when it has none to offer.
    virtual std::string GetSkin() const = 0;

    /// Its skin has been used.
    virtual void OnLoaded() = 0;
};

/// Dresses one figure as a tool at its level together with the items of several slots.
class SkeletonAnimationSkinBuilder final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SkeletonAnimationSkinBuilder>& type);

    /// The base skins, then the tools' skins over them, then the items'.
    void SetSkin();
    void SetSlotsToSetupPose();

private:
    void GetBaseSkin(ComposedSkin& skin) const;
    void GetToolSkin(ComposedSkin& skin) const;
    void GetItemSkin(ComposedSkin& skin) const;

    Handle<WorldSkeleton> _skeletonAnimation;
    std::vector<Handle<SkeletonAnimationSkinController>> _referenceControllers;
    std::vector<std::string> _baseSkins;
    std::vector<Handle<IToolSkinLoader>> _toolSkinLoader;
};

} // namespace Quill::FW2
