/*
 * Turns requests about seasons, characters, profile items and unopened assets into operations on
 * eight collections of saved records. Coin calls first resolve the season to its coin definition
 * and then use the general resource operations. Acquiring builds a candidate record and lets
 * InitializeData settle which record is held, so the Acquire forms are thin wrappers over the
 * TryAcquire ones. Assets take a separate route: a definition is matched to a record class, and
 * the result goes into a plain list. Describe and ForEachChild both name the eight collections and
 * have to stay in step.
 */
#include "FW2/Core/Save/PlayerInventoryData.h"

#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Config/PowerUps/PowerUpCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Packs/ChestConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Characters/KeeperSaveData.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

namespace {

// The first matching interface decides, so a definition that implements two of them becomes the
// record of the earlier test. With no match the result is null, which AddAsset passes on to its
// callers.
Ref<IUnpackableAssetData> NewUnpackableAsset(const Ref<IRuntimeDefinition>& definition) {
    if (definition.Is<IChestDefinition>()) {
        // ChestData takes the definition as it came, so a plain type test is enough; the other two
        // constructors get the narrower reference that As returns.
        return New<ChestData>(definition);
    }
    if (const auto infiniteMana = definition.As<IInfiniteManaDefinition>()) {
        return New<InfiniteManaData>(infiniteMana);
    }
    if (const auto tokens = definition.As<IFriendshipTokenDefinition>()) {
        return New<FriendshipTokenData>(tokens);
    }
    return nullptr;
}

} // namespace

QUILL_REGISTER(PlayerInventoryData, BaseVersionedMessagePackMap);

// Ties each collection to its key in the stored map. A member can be renamed freely, but a changed
// key string would no longer match the data in existing saves.
void PlayerInventoryData::Describe(TypeBuilder<PlayerInventoryData>& type) {
    KeyTable(type)
        .Row<&PlayerInventoryData::_resources>("resources")
        .Row<&PlayerInventoryData::_patrons>("patrons")
        .Row<&PlayerInventoryData::_keepers>("keepers")
        .Row<&PlayerInventoryData::_workers>("workers")
        .Row<&PlayerInventoryData::_avatars>("avatars")
        .Row<&PlayerInventoryData::_badges>("badges")
        .Row<&PlayerInventoryData::_titles>("titles")
        .Row<&PlayerInventoryData::_unpackables>("unpackables");
}

// Both the season and its Config() must be set, as they are dereferenced directly. The coin calls
// below all ask here, so they agree on which resource a season uses.
Ref<ICoinDefinition> PlayerInventoryData::GetCoinDefinition(const Ref<ISeasonDefinition>& season) {
    return season->Config()->Coin();
}

bool PlayerInventoryData::TryGetCoinsForSeason(const Ref<ISeasonDefinition>& season, Ref<ICoinData>& coins) const {
    return TryGetResource(GetCoinDefinition(season), coins);
}

int PlayerInventoryData::GetCoinsForSeason(const Ref<ISeasonDefinition>& season) {
    return CountResource(GetCoinDefinition(season));
}

int PlayerInventoryData::SetCoinsForSeason(const Ref<ISeasonDefinition>& season, int value) {
    return SetResource(GetCoinDefinition(season), value);
}

int PlayerInventoryData::ModifyCoinsForSeason(const Ref<ISeasonDefinition>& season, int modification) {
    return ModifyResource(GetCoinDefinition(season), modification);
}

// This overload spends a given quantity and answers with a bool; the next one takes no quantity
// and returns an int, so leaving out the argument still compiles but picks the other operation.
bool PlayerInventoryData::ConsumeCoinsForSeason(const Ref<ISeasonDefinition>& season, int quantity) {
    return ConsumeResource(GetCoinDefinition(season), quantity);
}

int PlayerInventoryData::ConsumeCoinsForSeason(const Ref<ISeasonDefinition>& season) {
    return ConsumeResource(GetCoinDefinition(season));
}

int PlayerInventoryData::CountConsumedCoinsForSeason(const Ref<ISeasonDefinition>& season) {
    return CountConsumedResource(GetCoinDefinition(season));
}

int PlayerInventoryData::CountAccumulatedCoinsForSeason(const Ref<ISeasonDefinition>& season) {
    return CountAccumulatedResource(GetCoinDefinition(season));
}

bool PlayerInventoryData::TryGetPatron(std::string_view patronKey, Ref<IPatronSaveData>& patron) const {
    return _patrons.TryGetData(patronKey, patron);
}

Ref<IPatronSaveData> PlayerInventoryData::GetPatron(std::string_view patronKey) const {
    return _patrons.GetData(patronKey);
}

bool PlayerInventoryData::TryAcquirePatron(const Ref<IGameProgressionConfig>& gameProgression,
                                           const Ref<IPatronDefinitionBridge>& definition,
                                           const IAcquisitionChannel* acquisitionChannel,
                                           Ref<IPatronSaveData>& patron) {
    // The candidate is built before the list is consulted, even when the patron is already held.
    // InitializeData then settles which record to hand out: for a patron acquired twice, the
    // second call returns false and `patron` refers to the record from the first call, not to the
    // second candidate.
    return InitializeData(_patrons, New<PatronSaveData>(gameProgression, definition, acquisitionChannel), patron);
}

Ref<IPatronSaveData> PlayerInventoryData::AcquirePatron(const Ref<IGameProgressionConfig>& gameProgression,
                                                        const Ref<IPatronDefinitionBridge>& definition,
                                                        const IAcquisitionChannel* acquisitionChannel) {
    Ref<IPatronSaveData> patron;
    // The bool can be ignored because both outcomes fill `patron`; a caller that must tell a new
    // record from an old one needs TryAcquirePatron.
    TryAcquirePatron(gameProgression, definition, acquisitionChannel, patron);
    return patron;
}

bool PlayerInventoryData::TryGetKeeper(std::string_view keeperKey, Ref<IKeeperSaveData>& keeper) const {
    return _keepers.TryGetData(keeperKey, keeper);
}

Ref<IKeeperSaveData> PlayerInventoryData::GetKeeper(std::string_view keeperKey) const {
    return _keepers.GetData(keeperKey);
}

bool PlayerInventoryData::TryAcquireKeeper(const Ref<IGameProgressionConfig>& gameProgression,
                                           const Ref<IKeeperDefinition>& definition,
                                           const IAcquisitionChannel* acquisitionChannel,
                                           Ref<IKeeperSaveData>& keeper) {
    // Keepers follow the patron path with a list of their own, so a key taken by a patron does not
    // stop a keeper with the same key.
    return InitializeData(_keepers, New<KeeperSaveData>(gameProgression, definition, acquisitionChannel), keeper);
}

Ref<IKeeperSaveData> PlayerInventoryData::AcquireKeeper(const Ref<IGameProgressionConfig>& gameProgression,
                                                        const Ref<IKeeperDefinition>& definition,
                                                        const IAcquisitionChannel* acquisitionChannel) {
    Ref<IKeeperSaveData> keeper;
    TryAcquireKeeper(gameProgression, definition, acquisitionChannel, keeper);
    return keeper;
}

bool PlayerInventoryData::TryGetWorker(std::string_view workerKey, Ref<IWorkerSaveData>& worker) const {
    return _workers.TryGetData(workerKey, worker);
}

Ref<IWorkerSaveData> PlayerInventoryData::GetWorker(std::string_view workerKey) const {
    return _workers.GetData(workerKey);
}

bool PlayerInventoryData::TryAcquireWorker(const Ref<IGameProgressionConfig>& gameProgression,
                                           const Ref<IWorkerDefinition>& definition,
                                           const IAcquisitionChannel* acquisitionChannel,
                                           Ref<IWorkerSaveData>& worker) {
    return InitializeData(_workers, New<WorkerSaveData>(gameProgression, definition, acquisitionChannel), worker);
}

Ref<IWorkerSaveData> PlayerInventoryData::AcquireWorker(const Ref<IGameProgressionConfig>& gameProgression,
                                                        const Ref<IWorkerDefinition>& definition,
                                                        const IAcquisitionChannel* acquisitionChannel) {
    Ref<IWorkerSaveData> worker;
    TryAcquireWorker(gameProgression, definition, acquisitionChannel, worker);
    return worker;
}

bool PlayerInventoryData::TryAcquireAvatar(const Ref<IPlayerAvatarDefinition>& definition,
                                           const IAcquisitionChannel* acquisitionChannel,
                                           Ref<IPlayerAvatarData>& avatar) {
    // Profile items need no progression config: the record is made from the definition and the
    // channel alone. Badges and titles below work the same way.
    return InitializeData(_avatars, New<PlayerAvatarData>(definition, acquisitionChannel), avatar);
}

Ref<IPlayerAvatarData> PlayerInventoryData::AcquireAvatar(const Ref<IPlayerAvatarDefinition>& definition,
                                                          const IAcquisitionChannel* acquisitionChannel) {
    Ref<IPlayerAvatarData> avatar;
    TryAcquireAvatar(definition, acquisitionChannel, avatar);
    return avatar;
}

bool PlayerInventoryData::TryAcquireBadge(const Ref<IPlayerBadgeDefinition>& definition,
                                          const IAcquisitionChannel* acquisitionChannel, Ref<IPlayerBadgeData>& badge) {
    return InitializeData(_badges, New<PlayerBadgeData>(definition, acquisitionChannel), badge);
}

Ref<IPlayerBadgeData> PlayerInventoryData::AcquireBadge(const Ref<IPlayerBadgeDefinition>& definition,
                                                        const IAcquisitionChannel* acquisitionChannel) {
    Ref<IPlayerBadgeData> badge;
    TryAcquireBadge(definition, acquisitionChannel, badge);
    return badge;
}

bool PlayerInventoryData::TryAcquireTitle(const Ref<IPlayerTitleDefinition>& definition,
                                          const IAcquisitionChannel* acquisitionChannel, Ref<IPlayerTitleData>& title) {
    return InitializeData(_titles, New<PlayerTitleData>(definition, acquisitionChannel), title);
}

Ref<IPlayerTitleData> PlayerInventoryData::AcquireTitle(const Ref<IPlayerTitleDefinition>& definition,
                                                        const IAcquisitionChannel* acquisitionChannel) {
    Ref<IPlayerTitleData> title;
    TryAcquireTitle(definition, acquisitionChannel, title);
    return title;
}

bool PlayerInventoryData::TryAddAsset(const Ref<IRuntimeDefinition>& assetDefinition,
                                      Ref<IUnpackableAssetData>& asset) {
    // `asset` is overwritten in either case, so on false it is null and whatever reference the
    // caller held in it is gone.
    asset = AddAsset(assetDefinition);
    return static_cast<bool>(asset);
}

Ref<IUnpackableAssetData> PlayerInventoryData::AddAsset(const Ref<IRuntimeDefinition>& assetDefinition) {
    const Ref<IUnpackableAssetData> asset = NewUnpackableAsset(assetDefinition);
    if (asset) {
        // The argument is a record and not a definition, so this picks the void overload in the
        // header, which goes on to TryAddAsset and the list; it does not call itself.
        AddAsset(asset);
    }
    return asset;
}

// No key is compared here and the answer is always true: two chests of the same definition are
// passed on as two records.
bool PlayerInventoryData::TryAddAsset(const Ref<IUnpackableAssetData>& asset) {
    AddRecord(_unpackables, asset);
    return true;
}

// Pairs each resource definition interface with the record class that stores it, for use by the
// inherited resource code.
std::span<const ResourceKind> PlayerInventoryData::ResourceKinds() const {
    // Static storage is needed because the returned span only points at the table; a table on the
    // stack would be gone when the caller read it.
    static constexpr ResourceKind kinds[] = {
        ResourceKind::Of<IPlayerXPDefinition, PlayerXPData>(),
        ResourceKind::Of<ICoinDefinition, CoinData>(),
        ResourceKind::Of<IGemDefinition, GemData>(),
        ResourceKind::Of<IPrestigeMedalDefinition, PrestigeMedalData>(),
        ResourceKind::Of<IPartyVoucherDefinition, PartyVoucherData>(),
        ResourceKind::Of<IBoosterDefinition, BoosterData>(),
        ResourceKind::Of<IEventTicketDefinition, EventTicketData>(),
        ResourceKind::Of<IManaDefinition, ManaData>(),
        ResourceKind::Of<IAppetizerDefinition, AppetizerData>(),
        ResourceKind::Of<ILuckFactorDefinition, LuckFactorData>(),
        ResourceKind::Of<IIncentivizedAdTicketDefinition, IncentivizedAdTicketData>(),
    };
    return kinds;
}

// Covers the same collections as Describe, in the same order. A collection added there but not
// here would be missed by whatever walks the children.
void PlayerInventoryData::ForEachChild(const ChildVisitor& visit) const {
    visit(_resources);
    visit(_patrons);
    visit(_keepers);
    visit(_workers);
    visit(_avatars);
    visit(_badges);
    visit(_titles);
    visit(_unpackables);
}

} // namespace Quill::FW2
