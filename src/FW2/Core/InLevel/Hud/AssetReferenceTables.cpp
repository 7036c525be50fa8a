/*
 * Holds the tables that link goal types, limit types and fail flags to their art. The goal and
 * limit lists are stored as plain entries and turned into maps on request, while the fail art has
 * one fixed field per flag and is picked by priority.
 */
#include "FW2/Core/InLevel/Hud/AssetReferenceTables.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(GoalAssetReferenceList, Asset);
QUILL_REGISTER(LimitAssetReferenceList, Asset);
QUILL_REGISTER(FailConditionAssetReferences, Asset);

void GoalAssetReference::Describe(TypeBuilder<GoalAssetReference>& type) {
    type.Field<&GoalAssetReference::_goalType>("goalType")
        .Field<&GoalAssetReference::_assetReference>("assetReference");
}

void GoalTypeAssetReference::Describe(TypeBuilder<GoalTypeAssetReference>& type) {
    // The art is stored under "assetRef" here but under "assetReference" in `GoalAssetReference`,
    // so data written for one does not fit the other.
    type.Field<&GoalTypeAssetReference::GoalType>("goalType").Field<&GoalTypeAssetReference::AssetRef>("assetRef");
}

void LimitAssetReference::Describe(TypeBuilder<LimitAssetReference>& type) {
    type.Field<&LimitAssetReference::_limitType>("limitType")
        .Field<&LimitAssetReference::_assetReference>("assetReference");
}

void GoalAssetReferenceList::Describe(TypeBuilder<GoalAssetReferenceList>& type) {
    type.Field<&GoalAssetReferenceList::_assetReferenceList>("assetReferenceList");
}

// The references are copied into the map, so changing it leaves the asset's list alone. An empty
// list gives an empty map.
OrderedMap<Constants::GoalType, AssetReference> GoalAssetReferenceList::GetDictionary() const {
    OrderedMap<Constants::GoalType, AssetReference> dictionary;
    for (const GoalAssetReference& entry : _assetReferenceList) {
        dictionary.Add(entry.GoalType(), entry.GetAssetReference());
    }
    return dictionary;
}

void LimitAssetReferenceList::Describe(TypeBuilder<LimitAssetReferenceList>& type) {
    type.Field<&LimitAssetReferenceList::_assetReferenceList>("assetReferenceList");
}

// Works as the goal list's version does: the whole list is walked on each call, so keep the result
// when looking up several types.
OrderedMap<Constants::LimitType, AssetReference> LimitAssetReferenceList::GetDictionary() const {
    OrderedMap<Constants::LimitType, AssetReference> dictionary;
    for (const LimitAssetReference& entry : _assetReferenceList) {
        dictionary.Add(entry.LimitType(), entry.GetAssetReference());
    }
    return dictionary;
}

void FailConditionAssetReferences::Describe(TypeBuilder<FailConditionAssetReferences>& type) {
    type.Field<&FailConditionAssetReferences::_angryPatron>("angryPatron")
        .Field<&FailConditionAssetReferences::_discard>("discard")
        .Field<&FailConditionAssetReferences::_ruin>("ruin")
        .Field<&FailConditionAssetReferences::_stolenCoin>("stolenCoin");
}

// The pointer leads into this asset's own fields, so it is valid only as long as the asset is.
const AssetReference* FailConditionAssetReferences::For(Constants::FailFlags flags) const {
    using Constants::FailFlags;
    // Flags can be combined, so each is tested by its bits and not by equality.
    const auto has = [flags](FailFlags flag) { return (flags & flag) != FailFlags::None; };
    // The order of these tests is the priority. With discarded and stolen both set, the discard
    // art is returned and the stolen test is not reached.
    if (has(FailFlags::AngryPatron)) {
        return &_angryPatron;
    }
    if (has(FailFlags::DiscardedItem)) {
        return &_discard;
    }
    if (has(FailFlags::RuinedItem)) {
        return &_ruin;
    }
    if (has(FailFlags::StolenCoins)) {
        return &_stolenCoin;
    }
    // Also reached when the flags hold none of the four tested above, so callers must be ready for
    // null.
    return nullptr;
}

} // namespace Quill::FW2
