#pragma once

#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::Trellis {
class AsyncRuntimeAssetLoader;
}

namespace Quill::FW2 {

/// One look of an item that depends on the player's tool: it loads only when the tool wears its skin or has reached
/// its level, and otherwise switches its object off. The first level's look stands in when nothing is known.
class ItemSkinLoader final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ItemSkinLoader>& type);

private:
    void OnFirstFrame() override { LoadMatchingVariant(); }
    Task<> LoadMatchingVariant();
    Task<> Load();

    std::string _skinKey = "default";
    Constants::ToolAssetLevelType _level = Constants::ToolAssetLevelType::Universal;
    std::string _toolKey;
    Handle<AsyncRuntimeAssetLoader> _loader;
};

} // namespace Quill::FW2
