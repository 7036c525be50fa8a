/*
 * Keeps a player's save root complete and routes levelling and equipping across its branches.
 * Construction and loading both fill null branches, and the other methods dereference them without
 * checking, so a branch setter must not be given null. Levelling compares the stored level with
 * the progression config and pays with XP held in the inventory; equipping checks ownership in the
 * inventory and stores just a key in the profile. Resets reach the branches through ForEachChild
 * before the root's own part runs.
 */
#include "FW2/Core/Save/PlayerSaveData.h"

#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Format/KeyTable.h"
#include "FW2/Core/Save/Format/RecordUnion.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"
#include "FW2/Core/Save/Player/PlayerEventsData.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/Player/PlayerTrackingData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"

namespace Quill::FW2 {

namespace {

template <class T>
void MakeIfMissing(Ref<T>& branch) {
    // A branch that is already there is kept, so data that was just read survives the fill.
    if (!branch) {
        branch = New<T>();
    }
}

} // namespace

QUILL_REGISTER(PlayerSaveData, ManagedRootRecord);

void PlayerSaveData::Describe(TypeBuilder<PlayerSaveData>& type) {
    // A save has had every one of these since the first version: a map that lacks one is no save, though it may
    // decode, and taken for one it would stand in for the player's game as a new, empty one.
    KeyTable(type)
        .RequiredRow<&PlayerSaveData::_playerId>("pid")
        .RequiredRow<&PlayerSaveData::_level>("level")
        .RequiredRow<&PlayerSaveData::_session>("session")
        .RequiredRow<&PlayerSaveData::_profile>("profile")
        .RequiredRow<&PlayerSaveData::_inventory>("inventory")
        .RequiredRow<&PlayerSaveData::_progress>("progress")
        .RequiredRow<&PlayerSaveData::_triggers>("triggers")
        .RequiredRow<&PlayerSaveData::_onboarding>("onboarding")
        .RequiredRow<&PlayerSaveData::_preferences>("preferences")
        .RequiredRow<&PlayerSaveData::_events>("events")
        .RequiredRow<&PlayerSaveData::_tracking>("tracking")
        .RequiredRow<&PlayerSaveData::_ledger>("ledger")
        .RequiredRow<&PlayerSaveData::_adModule>("ads");
}

PlayerSaveData::PlayerSaveData() {
    // The branches have to exist before ObserveChildren runs, or there would be nothing to
    // observe.
    MakeMissingBranches();
    ObserveChildren();
}

bool PlayerSaveData::IsMaxLevel(const Ref<IGameProgressionConfig>& progression) const {
    // A level above the maximum, as when a config lowers it, also counts as the maximum.
    return _level >= progression->MaxPlayerLevel();
}

bool PlayerSaveData::CanLevelUp(const Ref<IGameProgressionConfig>& progression, int& requiredAmount) {
    // With a minimum of 1 and a maximum of 50, levels 1 to 49 pass; at 50 the method returns false
    // with a required amount of 0, without asking for the XP of level 51.
    const bool isInRange = _level >= progression->MinPlayerLevel() && !IsMaxLevel(progression);
    if (!isInRange || !progression->TryGetRequiredPlayerXP(_level + 1, requiredAmount)) {
        requiredAmount = 0;
        return false;
    }
    // A shortage of XP returns false but leaves requiredAmount set, so a caller can still show the
    // cost of the next level.
    return _inventory->CountResource(progression->PlayerXP()) >= requiredAmount;
}

bool PlayerSaveData::PayForLevel(const Ref<IGameProgressionConfig>& progression, int amount) {
    return _inventory->ConsumeResource(progression->PlayerXP(), amount);
}

bool PlayerSaveData::TryEquipAvatar(const Ref<IPlayerAvatarDefinition>& definition, Ref<IPlayerAvatarData>& data) {
    if (!_inventory->TryGetAvatar(definition->Key(), data)) {
        return false;
    }
    // The profile stores the key and not the record, so TryGetEquippedAvatar looks it up again in
    // the inventory on each call.
    _profile->SetEquippedAvatar(data->Key());
    return true;
}

bool PlayerSaveData::TryGetEquippedAvatar(Ref<IPlayerAvatarData>& data) const {
    return _inventory->TryGetAvatar(_profile->EquippedAvatar(), data);
}

bool PlayerSaveData::TryEquipBadge(const Ref<IPlayerBadgeDefinition>& definition, Ref<IPlayerBadgeData>& data) {
    if (!_inventory->TryGetBadge(definition->Key(), data)) {
        return false;
    }
    _profile->SetEquippedBadge(data->Key());
    return true;
}

bool PlayerSaveData::TryGetEquippedBadge(Ref<IPlayerBadgeData>& data) const {
    return _inventory->TryGetBadge(_profile->EquippedBadge(), data);
}

bool PlayerSaveData::TryEquipTitle(const Ref<IPlayerTitleDefinition>& definition, Ref<IPlayerTitleData>& data) {
    if (!_inventory->TryGetTitle(definition->Key(), data)) {
        return false;
    }
    _profile->SetEquippedTitle(data->Key());
    return true;
}

bool PlayerSaveData::TryGetEquippedTitle(Ref<IPlayerTitleData>& data) const {
    return _inventory->TryGetTitle(_profile->EquippedTitle(), data);
}

void PlayerSaveData::Reset() {
    ForEachChild(ChildVisitor([](const Ref<MessagePackData>& branch) { branch->Reset(); }));
    ManagedRootRecord::Reset();
}

void PlayerSaveData::SoftReset(bool setDirty) {
    // The visitor hands out the general MessagePackData, but SoftReset is called on
    // VersionedRecord, so each branch must be one.
    ForEachChild(ChildVisitor(
        [setDirty](const Ref<MessagePackData>& branch) { branch.Cast<VersionedRecord>()->SoftReset(setDirty); }));
    ManagedRootRecord::SoftReset(setDirty);
}

// A new branch needs a line here as well as in MakeMissingBranches and Describe, or the resets
// pass it by.
void PlayerSaveData::ForEachChild(const ChildVisitor& visit) const {
    visit(_session);
    visit(_profile);
    visit(_inventory);
    visit(_progress);
    visit(_triggers);
    visit(_onboarding);
    visit(_preferences);
    visit(_events);
    visit(_tracking);
    visit(_ledger);
    visit(_adModule);
}

void PlayerSaveData::OnFieldsReplaced() {
    // A file may hold nil for a branch, and the whole game counts on there being one.
    MakeMissingBranches();
    // Called last, so the base handles a root that has all its branches.
    ManagedRootRecord::OnFieldsReplaced();
}

void PlayerSaveData::MakeMissingBranches() {
    MakeIfMissing(_session);
    MakeIfMissing(_profile);
    MakeIfMissing(_inventory);
    MakeIfMissing(_progress);
    MakeIfMissing(_triggers);
    MakeIfMissing(_onboarding);
    MakeIfMissing(_preferences);
    MakeIfMissing(_events);
    MakeIfMissing(_tracking);
    MakeIfMissing(_ledger);
    MakeIfMissing(_adModule);
}

const RecordUnion& PlayerSaveUnion() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const RecordUnion cases("IPlayerSaveData", {RecordUnion::Of<PlayerSaveData>(0)});
    return cases;
}

} // namespace Quill::FW2
