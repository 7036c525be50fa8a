#pragma once

#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Config/Characters/CharacterMixIns.h"
#include "FW2/Core/Data/LocalizedMixIns.h"
#include "FW2/Core/Data/Tags/TaggableMixin.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Economy/ContentRoles.h"
#include "FW2/Core/Economy/Prices/PurchasableSkinConfig.h"
#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"
#include "Vellum/Core/Visitors/VisitorContent.h"

namespace Quill::FW2 {

/// A customer of the shop. Its requirements decide whether a party can bring it, and its rewards come at its last
/// level.
class PatronConfig final : public PatronConfigBase,
                           public NamedMixIn,
                           public LocalizedDescriptionMixIn,
                           public AcquisitionHintMixIn,
                           public TaggableMixin,
                           public SkinnableMixIn<PurchasableSkinConfig<Constants::PatronAssetType>>,
                           public AvailabilityMixIn,
                           public MovementMixIn,
                           public OwnResourcesMixIn,
                           public RewardsMixIn<CharacterRewardDefinition>,
                           public virtual IRewardable,
                           public virtual IBundleable,
                           public virtual IPackable {
public:
    static void Describe(TypeBuilder<PatronConfig>& type);

    Constants::PatronRarity Rarity() const { return _rarity; }
    /// Which way its skeleton faces as it was drawn.
    Constants::PatronSpineDirection SpineDirection() const { return _spineDirection; }

    /// Its patience in seconds, at its first level and at its last.
    float WaitingTimeMin() const { return _waitingTimeMin; }
    float WaitingTimeMax() const { return _waitingTimeMax; }

    const std::vector<Ref<IPatronPerkDefinition>>& Perks() const { return _perks; }
    std::vector<Ref<IPatronPerkDefinition>> GetDefaultPerks() const { return DefaultAbilitiesAmong(_perks); }
    int MaxEquippedPerks() const { return _maxPerks; }

    bool TryGetPerk(std::string_view perkKey, Ref<IPatronPerkDefinition>& perk) const {
        return TryGetAbilityAmong(_perks, perkKey, perk);
    }

    std::string ToString() const override { return ListElementLabel(); }

private:
    Constants::PatronRarity _rarity = Constants::PatronRarity::Common;
    Constants::PatronSpineDirection _spineDirection = Constants::PatronSpineDirection::Undefined;
    float _waitingTimeMin = 0.0f;
    float _waitingTimeMax = 0.0f;
    int _maxPerks = 1;
    std::vector<Ref<IPatronPerkDefinition>> _perks;
};

using PatronConfigAsset = DataConfigAssetBase<PatronConfig>;

/// Met once the player has that patron.
class PatronRequirementConfig final : public RequirementConfig<PatronConfig> {};

} // namespace Quill::FW2
