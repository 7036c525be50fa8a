#pragma once

#include "FW2/Core/Data/NumberedCatalog.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Economy/Prices/Purchasable.h"
#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// What it takes to open one stage of a chapter's levels, and what opening it gives.
class LockConfig final : public PurchasableDataConfigBase,
                         public RewardsMixIn<LockRewardDefinition>,
                         public virtual IHasListElementLabel {
public:
    static void Describe(TypeBuilder<LockConfig>& type);

    const RequirementList& Requirements() const { return _requirements; }

    std::string ListElementLabel() const override { return Key(); }
    std::string ToString() const override { return ListElementLabel(); }

private:
    RequirementList _requirements;
};

/// A lock in its chapter. It is open once the player has opened one with this number or a higher one.
class LockDefinition final : public NumberedDefinitionOf<LockConfig> {
public:
    int LockNumber() const { return _number; }
    void SetLockNumber(int number) { _number = number; }
};

/// A chapter's locks, in the order they open.
class LockCatalog final : public NumberedCatalog<LockDefinition> {
public:
    const std::vector<Ref<LockDefinition>>& Locks() const { return Definitions(); }
    bool TryGetLock(const auto& keyOrNumber, Ref<LockDefinition>& lock) const {
        return TryGetDefinition(keyOrNumber, lock);
    }
    Ref<LockDefinition> GetLock(const auto& keyOrNumber) const { return GetDefinition(keyOrNumber); }
};

using LockConfigAsset = DataConfigAssetBase<LockConfig>;
using LockCatalogAsset = DefinitionCatalogAssetBase<LockCatalog>;

} // namespace Quill::FW2
