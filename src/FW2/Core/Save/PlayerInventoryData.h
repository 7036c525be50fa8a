/*
 * Declares a versioned save map whose collections fall into three groups: resources, reached
 * through an interface; keyed characters and profile items; and a plain list of assets. Reads come
 * out as const references to the lists or as interface references to single records, while
 * additions and removals go through the methods here. For the keyed groups the usual path is
 * TryAcquire or Acquire first, then TryGet or Get by key. The two private overrides give the
 * inherited code its view of the resource kinds and the collections.
 */
#pragma once

#include "FW2/Core/Save/Resources/ProfileItemRecords.h"
#include "FW2/Core/Save/Resources/ResourceCollection.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "FW2/Core/Save/Resources/UnpackableAssetData.h"

#include <span>
#include <string_view>

namespace Quill::FW2 {

/// All that the player owns outside the chapters: resources, characters, profile items and unopened assets.
///
/// Each `TryAcquire` hands out the record that is then held, and says whether it is a new one. A character with a
/// record may still be unacquired: ask `PatronDataUtility` or `WorkerDataUtility`.
class PlayerInventoryData final : public BaseVersionedMessagePackMap, public IHasGameResourceDataCollection {
public:
    static void Describe(TypeBuilder<PlayerInventoryData>& type);

    // Just the resources are made present at construction; the other seven collections stay as
    // their initializers leave them.
    PlayerInventoryData() { _resources.MakePresent(); }

    const KeyedList<IPlayerResourceData>& Resources() const override { return _resources; }
    // Adding and removing pass on the helper's bool, and both act on the list that Resources()
    // exposes.
    bool TryAdd(const Ref<IPlayerResourceData>& resource) override { return TryAddRecord(_resources, resource); }
    bool TryRemove(std::string_view resourceKey) override { return TryRemoveRecord(_resources, resourceKey); }

    // Each season has a coin of its own.
    static Ref<ICoinDefinition> GetCoinDefinition(const Ref<ISeasonDefinition>& season);
    // The coin calls keep no state of their own: GetCoinsForSeason(season) equals
    // CountResource(GetCoinDefinition(season)), so coins changed by either route are seen by the
    // other.
    bool TryGetCoinsForSeason(const Ref<ISeasonDefinition>& season, Ref<ICoinData>& coins) const;
    int GetCoinsForSeason(const Ref<ISeasonDefinition>& season);
    int SetCoinsForSeason(const Ref<ISeasonDefinition>& season, int value);
    int ModifyCoinsForSeason(const Ref<ISeasonDefinition>& season, int modification);
    bool ConsumeCoinsForSeason(const Ref<ISeasonDefinition>& season, int quantity);
    int ConsumeCoinsForSeason(const Ref<ISeasonDefinition>& season);
    int CountConsumedCoinsForSeason(const Ref<ISeasonDefinition>& season);
    int CountAccumulatedCoinsForSeason(const Ref<ISeasonDefinition>& season);

    // The list exposes the concrete PatronSaveData, while the lookups below hand out the
    // interface. The reference is to the member itself, so it follows later changes and must not
    // outlive this object.
    const KeyedList<PatronSaveData>& Patrons() const { return _patrons; }
    bool TryGetPatron(std::string_view patronKey, Ref<IPatronSaveData>& patron) const;
    // Passes on whatever GetData does for an unknown key; TryGetPatron is the form that reports a
    // miss through its bool.
    Ref<IPatronSaveData> GetPatron(std::string_view patronKey) const;
    // The channel is a raw pointer that goes to the new record's constructor; this class itself
    // neither stores nor deletes it.
    bool TryAcquirePatron(const Ref<IGameProgressionConfig>& gameProgression,
                          const Ref<IPatronDefinitionBridge>& definition, const IAcquisitionChannel* acquisitionChannel,
                          Ref<IPatronSaveData>& patron);
    Ref<IPatronSaveData> AcquirePatron(const Ref<IGameProgressionConfig>& gameProgression,
                                       const Ref<IPatronDefinitionBridge>& definition,
                                       const IAcquisitionChannel* acquisitionChannel);

    const KeyedList<KeeperSaveData>& Keepers() const { return _keepers; }
    bool TryGetKeeper(std::string_view keeperKey, Ref<IKeeperSaveData>& keeper) const;
    Ref<IKeeperSaveData> GetKeeper(std::string_view keeperKey) const;
    bool TryAcquireKeeper(const Ref<IGameProgressionConfig>& gameProgression, const Ref<IKeeperDefinition>& definition,
                          const IAcquisitionChannel* acquisitionChannel, Ref<IKeeperSaveData>& keeper);
    Ref<IKeeperSaveData> AcquireKeeper(const Ref<IGameProgressionConfig>& gameProgression,
                                       const Ref<IKeeperDefinition>& definition,
                                       const IAcquisitionChannel* acquisitionChannel);

    const KeyedList<WorkerSaveData>& Workers() const { return _workers; }
    bool TryGetWorker(std::string_view workerKey, Ref<IWorkerSaveData>& worker) const;
    Ref<IWorkerSaveData> GetWorker(std::string_view workerKey) const;
    bool TryAcquireWorker(const Ref<IGameProgressionConfig>& gameProgression, const Ref<IWorkerDefinition>& definition,
                          const IAcquisitionChannel* acquisitionChannel, Ref<IWorkerSaveData>& worker);
    Ref<IWorkerSaveData> AcquireWorker(const Ref<IGameProgressionConfig>& gameProgression,
                                       const Ref<IWorkerDefinition>& definition,
                                       const IAcquisitionChannel* acquisitionChannel);

    const KeyedList<PlayerAvatarData>& Avatars() const { return _avatars; }
    bool TryGetAvatar(std::string_view key, Ref<IPlayerAvatarData>& avatar) const {
        return _avatars.TryGetData(key, avatar);
    }
    Ref<IPlayerAvatarData> GetAvatar(std::string_view key) const { return _avatars.GetData(key); }
    bool TryAcquireAvatar(const Ref<IPlayerAvatarDefinition>& definition, const IAcquisitionChannel* acquisitionChannel,
                          Ref<IPlayerAvatarData>& avatar);
    Ref<IPlayerAvatarData> AcquireAvatar(const Ref<IPlayerAvatarDefinition>& definition,
                                         const IAcquisitionChannel* acquisitionChannel);

    const KeyedList<PlayerBadgeData>& Badges() const { return _badges; }
    bool TryGetBadge(std::string_view key, Ref<IPlayerBadgeData>& badge) const {
        return _badges.TryGetData(key, badge);
    }
    Ref<IPlayerBadgeData> GetBadge(std::string_view key) const { return _badges.GetData(key); }
    bool TryAcquireBadge(const Ref<IPlayerBadgeDefinition>& definition, const IAcquisitionChannel* acquisitionChannel,
                         Ref<IPlayerBadgeData>& badge);
    Ref<IPlayerBadgeData> AcquireBadge(const Ref<IPlayerBadgeDefinition>& definition,
                                       const IAcquisitionChannel* acquisitionChannel);

    const KeyedList<PlayerTitleData>& Titles() const { return _titles; }
    bool TryGetTitle(std::string_view key, Ref<IPlayerTitleData>& title) const {
        return _titles.TryGetData(key, title);
    }
    Ref<IPlayerTitleData> GetTitle(std::string_view key) const { return _titles.GetData(key); }
    bool TryAcquireTitle(const Ref<IPlayerTitleDefinition>& definition, const IAcquisitionChannel* acquisitionChannel,
                         Ref<IPlayerTitleData>& title);
    Ref<IPlayerTitleData> AcquireTitle(const Ref<IPlayerTitleDefinition>& definition,
                                       const IAcquisitionChannel* acquisitionChannel);

    const RecordList<IUnpackableAssetData>& Unpackables() const { return _unpackables; }
    // A second name for the list behind Unpackables(): both return the same object, so a record
    // added once shows up in both.
    const RecordList<IUnpackableAssetData>& Assets() const { return _unpackables; }
    /// Makes a chest, infinite mana or a bundle of friendship tokens; false for any other definition.
    bool TryAddAsset(const Ref<IRuntimeDefinition>& assetDefinition, Ref<IUnpackableAssetData>& asset);
    // Null for a definition that has no matching asset record, and then the list is left
    // unchanged.
    Ref<IUnpackableAssetData> AddAsset(const Ref<IRuntimeDefinition>& assetDefinition);
    bool TryAddAsset(const Ref<IUnpackableAssetData>& asset);
    // Told apart from the overload that takes a definition by the argument's type: a record goes
    // straight to the list, a definition is first turned into one.
    void AddAsset(const Ref<IUnpackableAssetData>& asset) { TryAddAsset(asset); }
    // Takes the record itself and not a key, so the caller needs the reference, for example one
    // got from AddAsset or Unpackables().
    bool TryRemoveAsset(const Ref<IUnpackableAssetData>& asset) { return RemoveRecord(_unpackables, asset); }
    void RemoveAsset(const Ref<IUnpackableAssetData>& asset) { TryRemoveAsset(asset); }

private:
    std::span<const ResourceKind> ResourceKinds() const override;
    void ForEachChild(const ChildVisitor& visit) const override;

    // The element type is an interface, so the list gets a union that covers the concrete classes
    // it can hold. The six lists after it have one concrete class each and are given none.
    KeyedList<IPlayerResourceData> _resources{PlayerResourceUnion()};
    KeyedList<PatronSaveData> _patrons;
    KeyedList<KeeperSaveData> _keepers;
    KeyedList<WorkerSaveData> _workers;
    KeyedList<PlayerAvatarData> _avatars;
    KeyedList<PlayerBadgeData> _badges;
    KeyedList<PlayerTitleData> _titles;
    // A plain list: this class offers no lookup by key for it. Its elements are again held by
    // interface, hence the union.
    RecordList<IUnpackableAssetData> _unpackables{UnpackableAssetUnion()};
};

} // namespace Quill::FW2
