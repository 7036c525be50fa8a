#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Data/Constants.h"

#include <vector>

namespace Quill::FW2 {

/// The art of one goal type.
struct GoalAssetReference {
    static void Describe(TypeBuilder<GoalAssetReference>& type);

    Constants::GoalType GoalType() const { return _goalType; }
    const AssetReference& GetAssetReference() const { return _assetReference; }

    Constants::GoalType _goalType = Constants::GoalType::Earnings;
    AssetReference _assetReference;
};

/// The art of one goal type, as a scene may list it itself.
struct GoalTypeAssetReference {
    static void Describe(TypeBuilder<GoalTypeAssetReference>& type);

    Constants::GoalType GoalType = Constants::GoalType::Earnings;
    AssetReference AssetRef;
};

/// The art of one limit type.
struct LimitAssetReference {
    static void Describe(TypeBuilder<LimitAssetReference>& type);

    Constants::LimitType LimitType() const { return _limitType; }
    const AssetReference& GetAssetReference() const { return _assetReference; }

    Constants::LimitType _limitType = Constants::LimitType::Patrons;
    AssetReference _assetReference;
};

/// One piece of art for each goal type, which the goal displays show.
class GoalAssetReferenceList final : public Asset {
public:
    static void Describe(TypeBuilder<GoalAssetReferenceList>& type);

    const std::vector<GoalAssetReference>& AssetReferenceList() const { return _assetReferenceList; }
    /// A new map, in list order. A type listed twice throws.
    OrderedMap<Constants::GoalType, AssetReference> GetDictionary() const;

private:
    std::vector<GoalAssetReference> _assetReferenceList;
};

/// One piece of art for each limit type, which the limit display shows.
class LimitAssetReferenceList final : public Asset {
public:
    static void Describe(TypeBuilder<LimitAssetReferenceList>& type);

    const std::vector<LimitAssetReference>& AssetReferenceList() const { return _assetReferenceList; }
    /// A new map, in list order. A type listed twice throws.
    OrderedMap<Constants::LimitType, AssetReference> GetDictionary() const;

private:
    std::vector<LimitAssetReference> _assetReferenceList;
};

/// The art of each fail flag.
class FailConditionAssetReferences final : public Asset {
public:
    static void Describe(TypeBuilder<FailConditionAssetReferences>& type);

    const AssetReference& AngryPatron() const { return _angryPatron; }
    const AssetReference& Discard() const { return _discard; }
    const AssetReference& Ruin() const { return _ruin; }
    const AssetReference& StolenCoin() const { return _stolenCoin; }
    /// That of the first flag set, taken in the order angry patron, discarded, ruined, stolen; none without a flag.
    const AssetReference* For(Constants::FailFlags flags) const;

private:
    AssetReference _angryPatron;
    AssetReference _discard;
    AssetReference _ruin;
    AssetReference _stolenCoin;
};

} // namespace Quill::FW2
