/*
 * Registers the collectible rewards and writes the size text of the two that show one. The other
 * four take their text from NamedRewardConfig.
 */
#include "FW2/Core/Config/Rewards/CollectibleRewardConfigs.h"

#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/PowerUps/PowerUpConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"

namespace Quill::FW2 {

QUILL_REGISTER(FriendshipTokenRewardConfig, SkinnableRewardConfig<FriendshipTokenConfig>);
QUILL_REGISTER(InfiniteManaRewardConfig, SkinnableRewardConfig<InfiniteManaConfig, Constants::PowerUpAssetType>);
QUILL_REGISTER(PatronRewardConfig, NamedRewardConfig<PatronConfig, Constants::PatronAssetType>);
QUILL_REGISTER(PlayerAvatarRewardConfig, NamedRewardConfig<PlayerAvatarConfig>);
QUILL_REGISTER(PlayerBadgeRewardConfig, NamedRewardConfig<PlayerBadgeConfig>);
QUILL_REGISTER(PlayerTitleRewardConfig, NamedRewardConfig<PlayerTitleConfig>);

std::string FriendshipTokenRewardConfig::DisplayName() const {
    // The content and its patron token must both be set, as neither is checked here.
    return ToText(Content()->PatronToken()->StartingQuantity());
}

std::string InfiniteManaRewardConfig::DisplayName() const {
    // The duration is already in minutes, so only the suffix is added. Long ones are not turned
    // into hours: 120 stays "120m".
    return ToText(Content()->Duration()) + "m";
}

} // namespace Quill::FW2
