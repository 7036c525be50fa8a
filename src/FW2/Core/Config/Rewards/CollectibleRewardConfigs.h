#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Rewards/RewardConfig.h"

#include <string>

namespace Quill::FW2 {

// Rewards that come one at a time, and so show a name or a size of their own in place of a quantity.

/// Shows how many patron tokens the friendship token holds.
class FriendshipTokenRewardConfig final : public SkinnableRewardConfig<FriendshipTokenConfig> {
public:
    std::string DisplayName() const override;
};

/// Shows how long the mana lasts: "30m".
class InfiniteManaRewardConfig final : public SkinnableRewardConfig<InfiniteManaConfig, Constants::PowerUpAssetType> {
public:
    std::string DisplayName() const override;
};

/// Shows its content's full name.
template <class TContent, class TSourceAssetType = Constants::ResourceAssetType>
class NamedRewardConfig : public SkinnableRewardConfig<TContent, TSourceAssetType> {
public:
    static void Describe(TypeBuilder<NamedRewardConfig>& type) {
        type.template Base<SkinnableRewardConfig<TContent, TSourceAssetType>>();
    }

    std::string DisplayName() const override {
        return this->UntypedContent().template Cast<IHasLocalizedNames>()->FullName().GetLocalizedString();
    }
};

class PatronRewardConfig final : public NamedRewardConfig<PatronConfig, Constants::PatronAssetType> {};
class PlayerAvatarRewardConfig final : public NamedRewardConfig<PlayerAvatarConfig> {};
class PlayerBadgeRewardConfig final : public NamedRewardConfig<PlayerBadgeConfig> {};
class PlayerTitleRewardConfig final : public NamedRewardConfig<PlayerTitleConfig> {};

} // namespace Quill::FW2
