#pragma once

#include "FW2/Core/Events/Channels.h"

#include <string>

namespace Quill::FW2 {

class ShopUpgradeItemCell;

/// Base of what the tool upgrade shop tells, on `UpgradeShopEventBroadcaster`.
using UpgradeShopSignal = IScopedSignal<IUpgradeShopEventChannel>;

/// An unlocked tool of the shop's grid was tapped; the shop opens its detail window.
struct OnUpgradeShopItemClickedEventData : UpgradeShopSignal {
    Ref<ShopUpgradeItemCell> _cellData;
};

/// A tool's icon has come up in the shop.
struct OnUpgradeShopItemLoadedEventData : UpgradeShopSignal {};

/// A tool has just gone up a level in the upgrade shop's detail window.
struct OnUpgradeDetailWindowLevelUpEventData : UpgradeShopSignal {
    /// The key of the upgraded tool's config.
    std::string itemNameKey;
};

/// The detail window of a tool was closed.
struct OnUpgradeDetailWindowCloseEventData : UpgradeShopSignal {
    Ref<ShopUpgradeItemCell> _cellData;
};

} // namespace Quill::FW2
