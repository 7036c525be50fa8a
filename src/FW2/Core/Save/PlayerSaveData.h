#pragma once

#include "FW2/Core/Save/Bases/Levelled.h"
#include "FW2/Core/Save/Bases/ManagedRootRecord.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Core/Save/IHasPlayerInventory.h"

#include <string>
#include <utility>

namespace Quill::FW2 {

/// The root of one save slot: all that the game remembers about a player.
class PlayerSaveData final : public ManagedRootRecord,
                             public virtual IHasLevel,
                             public virtual ICanLevelUp,
                             public virtual IHasPlayerInventory {
public:
    static void Describe(TypeBuilder<PlayerSaveData>& type);

    PlayerSaveData();

    std::string PlayerId() const { return _playerId.value_or(""); }
    /// Does not make the save dirty.
    void SetPlayerId(std::string playerId) { _playerId = std::move(playerId); }

    const Ref<IPlayerSessionData>& Session() const { return _session; }
    const Ref<IPlayerProfileData>& Profile() const { return _profile; }
    const Ref<IPlayerInventoryData>& Inventory() const override { return _inventory; }
    const Ref<IPlayerProgressData>& Progress() const { return _progress; }
    const Ref<IPlayerTriggersData>& Triggers() const { return _triggers; }
    const Ref<IPlayerOnboardingData>& Onboarding() const { return _onboarding; }
    const Ref<IPlayerPreferenceData>& Preferences() const { return _preferences; }
    const Ref<IPlayerEventsData>& Events() const { return _events; }
    const Ref<IPlayerTrackingData>& Tracking() const { return _tracking; }
    const Ref<IPlayerLedgerData>& Ledger() const { return _ledger; }
    const Ref<IPlayerAdModuleData>& AdModule() const { return _adModule; }

    // These only store: the save does not become dirty, and does not observe the new branch until it is next loaded.
    void SetSession(const Ref<IPlayerSessionData>& session) { _session = session; }
    void SetProfile(const Ref<IPlayerProfileData>& profile) { _profile = profile; }
    void SetInventory(const Ref<IPlayerInventoryData>& inventory) { _inventory = inventory; }
    void SetProgress(const Ref<IPlayerProgressData>& progress) { _progress = progress; }
    void SetTriggers(const Ref<IPlayerTriggersData>& triggers) { _triggers = triggers; }
    void SetOnboarding(const Ref<IPlayerOnboardingData>& onboarding) { _onboarding = onboarding; }
    void SetPreferences(const Ref<IPlayerPreferenceData>& preferences) { _preferences = preferences; }
    void SetEvents(const Ref<IPlayerEventsData>& events) { _events = events; }
    void SetTracking(const Ref<IPlayerTrackingData>& tracking) { _tracking = tracking; }
    void SetLedger(const Ref<IPlayerLedgerData>& ledger) { _ledger = ledger; }
    void SetAdModule(const Ref<IPlayerAdModuleData>& adModule) { _adModule = adModule; }

    int Level() const override { return _level; }
    void SetLevel(int level) override { Change(_level, level); }
    bool IsMaxLevel(const Ref<IGameProgressionConfig>& progression) const override;
    bool CanLevelUp(const Ref<IGameProgressionConfig>& progression, int& requiredAmount) override;

    // Only what the inventory holds can be equipped.
    bool TryEquipAvatar(const Ref<IPlayerAvatarDefinition>& definition, Ref<IPlayerAvatarData>& data);
    bool TryGetEquippedAvatar(Ref<IPlayerAvatarData>& data) const;
    bool TryEquipBadge(const Ref<IPlayerBadgeDefinition>& definition, Ref<IPlayerBadgeData>& data);
    bool TryGetEquippedBadge(Ref<IPlayerBadgeData>& data) const;
    bool TryEquipTitle(const Ref<IPlayerTitleDefinition>& definition, Ref<IPlayerTitleData>& data);
    bool TryGetEquippedTitle(Ref<IPlayerTitleData>& data) const;

    /// Just before the file is written. What a subscriber changes is still part of that write.
    Observable<Ref<IPlayerSaveData>> OnSavingAsObservable() const { return _onSaving; }
    Observable<Ref<IPlayerSaveData>> OnSavedAsObservable() const { return _onSaved; }
    void OnSaving() override { _onSaving.Raise(this); }
    void OnSaved() override { _onSaved.Raise(this); }

    /// Keeps the player's id and level.
    void Reset() override;
    void SoftReset(bool setDirty) override;

protected:
    bool PayForLevel(const Ref<IGameProgressionConfig>& progression, int amount) override;
    void RaiseLevel() override { SetLevel(_level + 1); }

private:
    void ForEachChild(const ChildVisitor& visit) const override;
    void OnFieldsReplaced() override;
    void MakeMissingBranches();

    SavedText _playerId;
    int _level = 0;
    Ref<PlayerSessionData> _session;
    Ref<PlayerProfileData> _profile;
    Ref<PlayerInventoryData> _inventory;
    Ref<PlayerProgressData> _progress;
    Ref<PlayerTriggersData> _triggers;
    Ref<PlayerOnboardingData> _onboarding;
    Ref<PlayerPreferenceData> _preferences;
    Ref<PlayerEventsData> _events;
    Ref<PlayerTrackingData> _tracking;
    Ref<PlayerLedgerData> _ledger;
    Ref<PlayerAdModuleSaveData> _adModule;
    Event<Ref<IPlayerSaveData>> _onSaving;
    Event<Ref<IPlayerSaveData>> _onSaved;
};

/// Serves a save that is written as a tagged value. A slot's file holds the bare map. A case's key is in the players'
/// files: never change or reuse one.
const RecordUnion& PlayerSaveUnion();

} // namespace Quill::FW2
