#pragma once

#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Items/ItemSlot.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// Shows the item that a tool holds, as a skin on top of the tool's base skins.
class SkeletonAnimationSkinController final : public BaseBehaviour {
public:
    /// The skin for an item's key.
    struct SkinData {
        static void Describe(TypeBuilder<SkinData>& type);

        std::string key;
        /// Only `GetSkinByItemKey` knows of these.
        std::vector<std::string> alternateKeys;
        std::string skin;
    };

    static void Describe(TypeBuilder<SkeletonAnimationSkinController>& type);

    const std::vector<std::string>& BaseSkins() const { return _baseSkins; }

    // The name of the skin for that key, or for the item in its own slot; empty if there is none.
    std::string GetSkin(const std::string& key) const;
    std::string GetSkinByItemKey() const;

    /// Does nothing for a key that has no skin.
    void SetSkin(const std::string& key);
    void SetSkinByItemKey(const Handle<ItemSlot>& slot);

private:
    Handle<WorldSkeleton> _skeletonAnimation;
    Handle<ItemSlot> _itemSlot;
    std::vector<std::string> _baseSkins;
    std::vector<SkinData> _skinGroups;
};

} // namespace Quill::FW2
