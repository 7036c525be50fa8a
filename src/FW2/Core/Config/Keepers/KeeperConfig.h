/*
 * Holds one keeper's data: skins, availability and price come from the base classes, and the class
 * itself adds a talent list and the number of talents that can be equipped. The default-talent and
 * by-key queries both run over that one list through shared ability helpers.
 */
#pragma once

#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Economy/Prices/Purchasable.h"
#include "FW2/Core/Economy/Prices/PurchasableSkinConfig.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"

namespace Quill::FW2 {

/// A collectable character who runs the shop.
class KeeperConfig final : public NamedConfig,
                           public SkinnableMixIn<PurchasableSkinConfig<Constants::CharacterAssetType>>,
                           public AvailabilityMixIn,
                           public PurchasableBase<> {
public:
    static void Describe(TypeBuilder<KeeperConfig>& type);

    const std::vector<Ref<IKeeperTalentDefinition>>& Talents() const { return _talents; }
    // Builds a new vector on each call, unlike Talents(), which refers to the stored list.
    std::vector<Ref<IKeeperTalentDefinition>> GetDefaultTalents() const { return DefaultAbilitiesAmong(_talents); }
    int MaxEquippedTalents() const { return _maxTalents; }

    bool TryGetTalent(std::string_view talentKey, Ref<IKeeperTalentDefinition>& talent) const {
        return TryGetAbilityAmong(_talents, talentKey, talent);
    }

    std::string ToString() const override { return ListElementLabel(); }

private:
    // Starts at 1; nothing in this class compares it with the length of the talent list.
    int _maxTalents = 1;
    std::vector<Ref<IKeeperTalentDefinition>> _talents;
};

using KeeperConfigAsset = DataConfigAssetBase<KeeperConfig>;

} // namespace Quill::FW2
