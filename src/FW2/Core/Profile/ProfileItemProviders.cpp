/*
 * Builds the lists of avatars, badges and titles that the pickers show, and acquires or equips an
 * item in the save. Reload joins the catalog from the game config with the records in the save, so
 * _gameConfig and _playerSaveData must both be set, as Initialize does, before a list or a change
 * is possible. TryAcquire and TryEquip change the save first and then reload, which keeps _items
 * in step. KindTable and KindRules hold what differs between the three kinds, so that one provider
 * template serves them all.
 */
#include "FW2/Core/Profile/ProfileItemProviders.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/SessionProviders.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Profile/ProfileWindows.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(PlayerAvatarItemDataProvider, ProfileItemDataProviderOf<AvatarItemKind>);
QUILL_REGISTER(PlayerBadgeItemDataProvider, ProfileItemDataProviderOf<BadgeItemKind>);
QUILL_REGISTER(PlayerTitleItemDataProvider, ProfileItemDataProviderOf<TitleItemKind>);

namespace {

// What differs between the three kinds: the texts they log and where each keeps its things.
template <class Kind>
struct KindTable;

// Member pointers let one set of operations serve all three kinds: CatalogOf is called on the
// content, RecordOf and Acquire on the inventory, Equip and EquippedRecordOf on the save, and
// EquippedKeyOf on its profile.
template <>
struct KindTable<AvatarItemKind> {
    static constexpr std::string_view ListLine = "Avatar Key: {0}, Availability: {1}";
    static constexpr std::string_view EquippedLine = "Equipped Avatar Key: ";
    // True makes EquippedSource prefer the running game's save to the provider's own.
    static constexpr bool ReadsEquippedFromService = true;
    static constexpr auto CatalogOf = &GameContentConfig::Avatars;
    static constexpr auto RecordOf = &PlayerInventoryData::TryGetAvatar;
    static constexpr auto Acquire = &PlayerInventoryData::TryAcquireAvatar;
    static constexpr auto Equip = &PlayerSaveData::TryEquipAvatar;
    static constexpr auto EquippedRecordOf = &PlayerSaveData::TryGetEquippedAvatar;
    static constexpr auto EquippedKeyOf = &PlayerProfileData::EquippedAvatar;
    using Signal = OnAvatarChangedEventData;
};

template <>
struct KindTable<BadgeItemKind> {
    static constexpr std::string_view ListLine = "badge Key: {0}, Availability: {1}";
    static constexpr std::string_view EquippedLine = "Equipped badge Key: ";
    // Badges read the provider's own save only, so a static provider reports the badge of the save
    // it was given.
    static constexpr bool ReadsEquippedFromService = false;
    static constexpr auto CatalogOf = &GameContentConfig::Badges;
    static constexpr auto RecordOf = &PlayerInventoryData::TryGetBadge;
    static constexpr auto Acquire = &PlayerInventoryData::TryAcquireBadge;
    static constexpr auto Equip = &PlayerSaveData::TryEquipBadge;
    static constexpr auto EquippedRecordOf = &PlayerSaveData::TryGetEquippedBadge;
    static constexpr auto EquippedKeyOf = &PlayerProfileData::EquippedBadge;
    using Signal = OnBadgeChangedEventData;
};

template <>
struct KindTable<TitleItemKind> {
    static constexpr std::string_view ListLine = "title Key: {0}, Availability: {1}";
    static constexpr std::string_view EquippedLine = "Equipped title Key: ";
    static constexpr bool ReadsEquippedFromService = true;
    static constexpr auto CatalogOf = &GameContentConfig::Titles;
    static constexpr auto RecordOf = &PlayerInventoryData::TryGetTitle;
    static constexpr auto Acquire = &PlayerInventoryData::TryAcquireTitle;
    static constexpr auto Equip = &PlayerSaveData::TryEquipTitle;
    static constexpr auto EquippedRecordOf = &PlayerSaveData::TryGetEquippedTitle;
    static constexpr auto EquippedKeyOf = &PlayerProfileData::EquippedTitle;
    using Signal = OnTitleChangedEventData;
};

/// The operations of a kind, over its table.
template <class Kind>
struct KindRules : KindTable<Kind> {
    using Table = KindTable<Kind>;
    using Data = typename Kind::Data;
    using Definition = typename Kind::Definition;

    static auto Catalog(const IGameConfig& config) { return ((*config.Content()).*Table::CatalogOf)(); }
    static bool TryGetRecord(const IPlayerSaveData& save, std::string_view key, Ref<Data>& data) {
        return ((*save.Inventory()).*Table::RecordOf)(key, data);
    }
    static bool TryAcquire(IPlayerSaveData& save, const Ref<Definition>& definition, Ref<Data>& data) {
        return ((*save.Inventory()).*Table::Acquire)(definition, &IAcquisitionChannel::Default, data);
    }
    static bool TryEquip(IPlayerSaveData& save, const Ref<Definition>& definition, Ref<Data>& data) {
        return (save.*Table::Equip)(definition, data);
    }
    static bool TryGetEquipped(const IPlayerSaveData& save, Ref<Data>& data) {
        return (save.*Table::EquippedRecordOf)(data);
    }
    static std::string EquippedKey(const IPlayerSaveData& save) { return ((*save.Profile()).*Table::EquippedKeyOf)(); }
    static void Announce() { GameSessionEventBroadcaster::Publish(typename Table::Signal{}); }
};

} // namespace

template <class Kind>
std::string ProfileItemDataOf<Kind>::Key() const {
    return _definition ? _definition->Key() : std::string();
}

template <class Kind>
void ProfileItemDataOf<Kind>::SetIsNew(bool isNew) {
    // An item without a save record has no flag to change, and a flag that already has the value
    // isn't written again.
    if (_data && _data->IsNew() != isNew) {
        _data->SetIsNew(isNew);
    }
}

template <class Kind>
const LocalizedString& ProfileItemDataOf<Kind>::AcquisitionHintTooltip() const {
    // The method returns a reference, so the fallback has to outlive the call; one static string
    // serves all items without a definition or config.
    static const LocalizedString none;
    return _definition && _definition->Config() ? _definition->Config()->AcquisitionHint() : none;
}

const LocalizedString& PlayerTitleItemData::FullName() const {
    static const LocalizedString none;
    return _definition && _definition->Config() ? _definition->Config()->FullName() : none;
}

template <class Kind>
void ProfileItemDataProviderOf<Kind>::Describe(TypeBuilder<ProfileItemDataProviderOf>& type) {
    using Self = ProfileItemDataProviderOf;
    type.template Base<GameSkeletonBehaviour<typename Kind::Provider>>()
        .template Field<&Self::_isStaticProvider>("isStaticProvider")
        .template Field<&Self::_gameConfigProvider>("gameConfigProvider")
        .template Field<&Self::_playerSaveDataProvider>("playerSaveDataProvider")
        .template Method<&Self::Initialize>("Initialize")
        .template Method<&Self::Reload>("Reload")
        .template Method<&Self::PrintListData>("PrintListData")
        .template Method<&Self::PrintEquipped>("PrintEquipped");
}

template <class Kind>
void ProfileItemDataProviderOf<Kind>::OnEnable() {
    GameSkeletonBehaviour<typename Kind::Provider>::OnEnable();
    this->SetInitialized();
}

template <class Kind>
void ProfileItemDataProviderOf<Kind>::OnDisable() {
    GameSkeletonBehaviour<typename Kind::Provider>::OnDisable();
    this->_initializationState = GameSkeletonInitializationState::NotInitialized;
}

// Fills in whatever is still unset and keeps what is already there. A static provider takes config
// and save from its two provider fields and stops, leaving the list as it was until someone
// reloads; any other takes those of the running game and builds the list at once.
template <class Kind>
void ProfileItemDataProviderOf<Kind>::Initialize() {
    if (_isStaticProvider) {
        if (!_gameConfig && _gameConfigProvider) {
            _gameConfig = _gameConfigProvider->GetGameConfig();
        }
        if (!_playerSaveData && _playerSaveDataProvider) {
            _playerSaveData = _playerSaveDataProvider->GetPlayerSaveData();
        }
        return;
    }
    if (!_gameConfig) {
        _gameConfig = ProfileWindows::RunningGameConfig();
    }
    if (!_playerSaveData) {
        _playerSaveData = ProfileWindows::RunningPlayerSaveData();
    }
    Reload();
}

// Rebuilds the list from scratch, with one new item per catalog definition, whether or not the
// player has it. Items of an earlier list aren't touched, so whoever holds them has to fetch the
// list again. Without a config, a save or a catalog the old list stays.
template <class Kind>
void ProfileItemDataProviderOf<Kind>::Reload() {
    if (!_gameConfig || !_playerSaveData) {
        return;
    }
    const auto catalog = KindRules<Kind>::Catalog(*_gameConfig);
    if (!catalog) {
        return;
    }
    if (!catalog->IsInitialized()) {
        catalog->Initialize();
    }
    const std::string equippedKey = GetEquippedKey();
    ItemList items;
    for (const Ref<Definition>& definition : catalog->Definitions()) {
        Ref<Data> data;
        // The result isn't tested: a definition that has no record still becomes an item, which is
        // how items the player lacks reach the list.
        KindRules<Kind>::TryGetRecord(*_playerSaveData, definition->Key(), data);
        // The test for an empty key keeps a definition with an empty key from counting as equipped
        // when nothing is.
        const bool isEquipped = !equippedKey.empty() && definition->Key() == equippedKey;
        const Ref<Item> item = New<Item>(definition, data, isEquipped);
        if (isEquipped) {
            _equippedEntry = item;
        }
        items.push_back(item);
    }
    // Owned items move to the front and both groups keep catalog order: with B and D owned, A B C
    // D becomes B D A C.
    std::stable_partition(items.begin(), items.end(), [](const Ref<Item>& item) { return item->IsOwned(); });
    // Put in place only when complete, so _items never holds a half-built list.
    _items = std::move(items);
}

// With reload false this returns the list of the last Reload, which is empty if none has run.
template <class Kind>
typename ProfileItemDataProviderOf<Kind>::ItemList ProfileItemDataProviderOf<Kind>::GetListData(bool reload) {
    if (reload) {
        Reload();
    }
    return _items;
}

// The equipped record of an avatar or title may come from a different save than the list: the
// running game's goes first, and the provider's own is the fallback. GetEquippedKey doesn't use
// this, so Reload marks the equipped item by the provider's own save.
template <class Kind>
Ref<IPlayerSaveData> ProfileItemDataProviderOf<Kind>::EquippedSource() const {
    if constexpr (KindRules<Kind>::ReadsEquippedFromService) {
        const Ref<IPlayerSaveData> running = ProfileWindows::RunningPlayerSaveData();
        return running ? running : _playerSaveData;
    } else {
        return _playerSaveData;
    }
}

template <class Kind>
Ref<typename Kind::Data> ProfileItemDataProviderOf<Kind>::GetEquipped() {
    const Ref<IPlayerSaveData> save = EquippedSource();
    Ref<Data> data;
    if (save) {
        KindRules<Kind>::TryGetEquipped(*save, data);
    }
    return data;
}

template <class Kind>
std::string ProfileItemDataProviderOf<Kind>::GetEquippedKey() const {
    Ref<Data> data;
    if (!_playerSaveData || !KindRules<Kind>::TryGetEquipped(*_playerSaveData, data) || !data) {
        return {};
    }
    return data->Key();
}

template <class Kind>
bool ProfileItemDataProviderOf<Kind>::TryAcquire(const Ref<Item>& item) {
    return item && TryAcquire(item->Key());
}

// A key that the catalog lacks, or an item that the inventory refuses, gives false and no reload.
template <class Kind>
bool ProfileItemDataProviderOf<Kind>::TryAcquire(const std::string& key) {
    Ref<Definition> definition;
    if (!_gameConfig || !_playerSaveData ||
        !KindRules<Kind>::Catalog(*_gameConfig)->TryGetDefinition(key, definition)) {
        return false;
    }
    Ref<Data> data;
    if (!KindRules<Kind>::TryAcquire(*_playerSaveData, definition, data)) {
        return false;
    }
    // The flag stays until TryEquip or a tap on the item's cell clears it.
    data->SetIsNew(true);
    Reload();
    return true;
}

template <class Kind>
bool ProfileItemDataProviderOf<Kind>::TryEquip(const Ref<Item>& item) {
    return item && TryEquip(item->Key());
}

// Equipping what is already equipped returns false, so false alone doesn't mean an error, and no
// signal goes out for a change that didn't happen. With A equipped, TryEquip of A stops at the
// first test; TryEquip of B passes it, looks up B's definition, equips it, announces the change
// and reloads.
template <class Kind>
bool ProfileItemDataProviderOf<Kind>::TryEquip(const std::string& key) {
    if (!_gameConfig || !_playerSaveData || key == KindRules<Kind>::EquippedKey(*_playerSaveData)) {
        return false;
    }
    Ref<Definition> definition;
    Ref<Data> data;
    if (!KindRules<Kind>::Catalog(*_gameConfig)->TryGetDefinition(key, definition) ||
        !KindRules<Kind>::TryEquip(*_playerSaveData, definition, data)) {
        return false;
    }
    data->SetIsNew(false);
    // The signal goes out before the reload, so a listener that runs during Announce still finds
    // the old list in _items.
    KindRules<Kind>::Announce();
    Reload();
    return true;
}

template <class Kind>
void ProfileItemDataProviderOf<Kind>::PrintListData() {
    Reload();
    for (const Ref<Item>& item : _items) {
        Log::Info(Format(KindRules<Kind>::ListLine, item->Key(), item->IsOwned() ? "True" : "False"));
    }
}

template <class Kind>
void ProfileItemDataProviderOf<Kind>::PrintEquipped() {
    Log::Info(std::string(KindRules<Kind>::EquippedLine) + GetEquippedKey());
}

// These stand after the member definitions above, since an explicit instantiation covers only the
// members defined by then; other source files link against them.
template class ProfileItemDataOf<AvatarItemKind>;
template class ProfileItemDataOf<BadgeItemKind>;
template class ProfileItemDataOf<TitleItemKind>;
template class ProfileItemDataProviderOf<AvatarItemKind>;
template class ProfileItemDataProviderOf<BadgeItemKind>;
template class ProfileItemDataProviderOf<TitleItemKind>;

void PlayerAvatarItemDataProvider::Describe(TypeBuilder<PlayerAvatarItemDataProvider>& type) {
    type.Method<&PlayerAvatarItemDataProvider::PrintAvatarListData>("PrintAvatarListData")
        .Method<&PlayerAvatarItemDataProvider::PrintEquippedAvatar>("PrintEquippedAvatar");
}

void PlayerBadgeItemDataProvider::Describe(TypeBuilder<PlayerBadgeItemDataProvider>& type) {
    type.Method<&PlayerBadgeItemDataProvider::PrintBadgeListData>("PrintBadgeListData")
        .Method<&PlayerBadgeItemDataProvider::PrintEquippedBadge>("PrintEquippedBadge");
}

void PlayerTitleItemDataProvider::Describe(TypeBuilder<PlayerTitleItemDataProvider>& type) {
    type.Method<&PlayerTitleItemDataProvider::PrintTitleListData>("PrintTitleListData")
        .Method<&PlayerTitleItemDataProvider::PrintEquippedTitle>("PrintEquippedTitle");
}

} // namespace Quill::FW2
