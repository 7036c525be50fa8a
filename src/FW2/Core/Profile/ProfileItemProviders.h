#pragma once

#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/GameSkeleton/GameSkeletonBehaviour.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class GameConfigProvider;
class PlayerSaveDataProvider;

// How the item providers reach one kind of profile item in the content and in the save.
class PlayerAvatarItemData;
class PlayerBadgeItemData;
class PlayerTitleItemData;
class PlayerAvatarItemDataProvider;
class PlayerBadgeItemDataProvider;
class PlayerTitleItemDataProvider;

struct AvatarItemKind {
    using Definition = PlayerAvatarDefinition;
    using Data = PlayerAvatarData;
    using Config = PlayerAvatarConfig;
    using Item = PlayerAvatarItemData;
    using Provider = PlayerAvatarItemDataProvider;
    using Catalog = PlayerAvatarCatalog;
};

struct BadgeItemKind {
    using Definition = PlayerBadgeDefinition;
    using Data = PlayerBadgeData;
    using Config = PlayerBadgeConfig;
    using Item = PlayerBadgeItemData;
    using Provider = PlayerBadgeItemDataProvider;
    using Catalog = PlayerBadgeCatalog;
};

struct TitleItemKind {
    using Definition = PlayerTitleDefinition;
    using Data = PlayerTitleData;
    using Config = PlayerTitleConfig;
    using Item = PlayerTitleItemData;
    using Provider = PlayerTitleItemDataProvider;
    using Catalog = PlayerTitleCatalog;
};

/// One entry of a profile picker: the content's item with the player's record of it, which is empty when the item is
/// not owned. Only the new flag writes through to the record.
template <class Kind>
class ProfileItemDataOf : public virtual Object {
public:
    using Definition = typename Kind::Definition;
    using Data = typename Kind::Data;

    ProfileItemDataOf(Ref<Definition> definition, Ref<Data> data, bool isEquipped)
        : _definition(std::move(definition)), _data(std::move(data)), _isEquipped(isEquipped) {}

    const Ref<Definition>& GetDefinition() const { return _definition; }
    const Ref<Data>& GetData() const { return _data; }
    std::string Key() const;
    bool IsOwned() const { return static_cast<bool>(_data); }
    /// False for an item that is not owned.
    bool IsNew() const { return _data && _data->IsNew(); }
    /// Writes the record only when there is one and its flag differs.
    void SetIsNew(bool isNew);
    const LocalizedString& AcquisitionHintTooltip() const;

protected:
    Ref<Definition> _definition;
    Ref<Data> _data;
    bool _isEquipped = false;
};

/// An avatar of the avatar picker.
class PlayerAvatarItemData final : public ProfileItemDataOf<AvatarItemKind> {
public:
    using ProfileItemDataOf::ProfileItemDataOf;

    const Ref<PlayerAvatarDefinition>& Definition() const { return _definition; }
    const Ref<PlayerAvatarData>& Data() const { return _data; }
    /// As it was when the list was collected.
    bool IsEquipped() const { return _isEquipped; }
};

/// A badge of the badge picker.
class PlayerBadgeItemData final : public ProfileItemDataOf<BadgeItemKind> {
public:
    using ProfileItemDataOf::ProfileItemDataOf;

    const Ref<PlayerBadgeDefinition>& Definition() const { return _definition; }
    const Ref<PlayerBadgeData>& Data() const { return _data; }
};

/// A title of the title picker, with the name it gives the player.
class PlayerTitleItemData final : public ProfileItemDataOf<TitleItemKind> {
public:
    using ProfileItemDataOf::ProfileItemDataOf;

    const Ref<PlayerTitleDefinition>& Definition() const { return _definition; }
    const Ref<PlayerTitleData>& Data() const { return _data; }
    bool IsEquipped() const { return _isEquipped; }
    const LocalizedString& FullName() const;
};

/// The list of one kind of profile item that a picker shows: every item of the content's catalog, owned ones first,
/// each group in catalog order. It acquires and equips; equipping announces the change on the game-session channel.
/// Nothing here saves: the profile saves as it closes.
///
/// The list is a snapshot, collected anew by `Reload` and after every acquisition or change of equipment.
template <class Kind>
class ProfileItemDataProviderOf : public GameSkeletonBehaviour<typename Kind::Provider> {
public:
    using Item = typename Kind::Item;
    using Definition = typename Kind::Definition;
    using Data = typename Kind::Data;
    using ItemList = std::vector<Ref<Item>>;

    static void Describe(TypeBuilder<ProfileItemDataProviderOf>& type);

    /// Takes the configuration and the save from the services, or from the provider components when static; only
    /// the former collects the list at once.
    void Initialize();
    void Reload();
    /// Empty until the first collection.
    ItemList GetListData(bool reload);
    /// The record of the equipped item, if the player owns it.
    Ref<Data> GetEquipped();
    /// Empty when nothing owned is equipped.
    std::string GetEquippedKey() const;
    bool TryAcquire(const Ref<Item>& item);
    /// Fails for a key that names nothing or an item already owned. A new record is marked new.
    bool TryAcquire(const std::string& key);
    bool TryEquip(const Ref<Item>& item);
    /// Fails for the item already equipped and for one not owned.
    bool TryEquip(const std::string& key);
    void PrintListData();
    void PrintEquipped();

    const Ref<IPlayerSaveData>& PlayerSaveData() const { return _playerSaveData; }
    void SetPlayerSaveData(const Ref<IPlayerSaveData>& saveData) { _playerSaveData = saveData; }
    void SetGameConfig(const Ref<IGameConfig>& gameConfig) { _gameConfig = gameConfig; }
    bool IsStaticProvider() const { return _isStaticProvider; }
    void SetIsStaticProvider(bool isStatic) { _isStaticProvider = isStatic; }
    /// The entry that the last collection found equipped; a collection that finds none keeps the earlier one.
    const Ref<Item>& EquippedEntry() const { return _equippedEntry; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where the equipped record is read: the running service's save for avatars and titles, this provider's own
    /// for badges.
    Ref<IPlayerSaveData> EquippedSource() const;

    bool _isStaticProvider = false;
    Handle<GameConfigProvider> _gameConfigProvider;
    Handle<PlayerSaveDataProvider> _playerSaveDataProvider;
    Ref<IGameConfig> _gameConfig;
    Ref<IPlayerSaveData> _playerSaveData;
    Ref<Item> _equippedEntry;
    ItemList _items;
};

/// The avatars the player can choose for the profile.
class PlayerAvatarItemDataProvider final : public ProfileItemDataProviderOf<AvatarItemKind> {
public:
    static void Describe(TypeBuilder<PlayerAvatarItemDataProvider>& type);

    ItemList GetAvatarListData(bool reload) { return GetListData(reload); }
    Ref<IPlayerAvatarData> GetEquippedAvatar() { return GetEquipped(); }
    std::string GetEquippedAvatarKey() const { return GetEquippedKey(); }
    bool TryAcquireAvatar(const Ref<PlayerAvatarItemData>& avatar) { return TryAcquire(avatar); }
    bool TryAcquireAvatar(const std::string& key) { return TryAcquire(key); }
    bool TryEquipAvatar(const Ref<PlayerAvatarItemData>& avatar) { return TryEquip(avatar); }
    bool TryEquipAvatar(const std::string& key) { return TryEquip(key); }
    void PrintAvatarListData() { PrintListData(); }
    void PrintEquippedAvatar() { PrintEquipped(); }
};

/// The badges the player can wear beside the portrait.
class PlayerBadgeItemDataProvider final : public ProfileItemDataProviderOf<BadgeItemKind> {
public:
    static void Describe(TypeBuilder<PlayerBadgeItemDataProvider>& type);

    ItemList GetBadgeListData(bool reload) { return GetListData(reload); }
    Ref<IPlayerBadgeData> GetEquippedBadge() { return GetEquipped(); }
    std::string GetEquippedBadgeKey() const { return GetEquippedKey(); }
    bool TryAcquireBadge(const Ref<PlayerBadgeItemData>& badge) { return TryAcquire(badge); }
    bool TryAcquireBadge(const std::string& key) { return TryAcquire(key); }
    bool TryEquipBadge(const Ref<PlayerBadgeItemData>& badge) { return TryEquip(badge); }
    bool TryEquipBadge(const std::string& key) { return TryEquip(key); }
    void PrintBadgeListData() { PrintListData(); }
    void PrintEquippedBadge() { PrintEquipped(); }
};

/// The titles the player can show under the name.
class PlayerTitleItemDataProvider final : public ProfileItemDataProviderOf<TitleItemKind> {
public:
    static void Describe(TypeBuilder<PlayerTitleItemDataProvider>& type);

    ItemList GetTitleListData(bool reload) { return GetListData(reload); }
    Ref<IPlayerTitleData> GetEquippedTitle() { return GetEquipped(); }
    std::string GetEquippedTitleKey() const { return GetEquippedKey(); }
    bool TryAcquireTitle(const Ref<PlayerTitleItemData>& title) { return TryAcquire(title); }
    bool TryAcquireTitle(const std::string& key) { return TryAcquire(key); }
    bool TryEquipTitle(const Ref<PlayerTitleItemData>& title) { return TryEquip(title); }
    bool TryEquipTitle(const std::string& key) { return TryEquip(key); }
    void PrintTitleListData() { PrintListData(); }
    void PrintEquippedTitle() { PrintEquipped(); }
};

} // namespace Quill::FW2
