#pragma once

#include "FW2/Core/Events/Channels.h"

namespace Quill::FW2 {

/// Base of what the tool upgrade shop tells, on `UpgradeShopEventBroadcaster`.
using UpgradeShopSignal = IScopedSignal<IUpgradeShopEventChannel>;

/// A tool has just gone up a level in the upgrade shop's detail window.
struct OnUpgradeDetailWindowLevelUpEventData : UpgradeShopSignal {};

} // namespace Quill::FW2
