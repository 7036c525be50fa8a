#pragma once

#include "Trellis/Fwd.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::Trellis {

/// One entry of the application's fixed table of scenes. Content and saved state name a scene by its key.
class GameScene {
public:
    /// What a failed look-up gives, and a default `GameScene` is.
    static const GameScene Invalid;
    /// Stands for "no scene" where one is optional.
    static const GameScene None;

    static const GameScene Bootloader, Splash, Title, Overworld, VenueHub, TransitionLoader, TitleLoader, QuickLoader,
        Dialogue, DialogueTester, VenueProgress, PatronWorkerUI, DebugMenu, VenueGameplay, LevelList, PartyHost,
        SummonWorkers, ShopUpgradeUI, Profile, PatronTokenAdd, VenueQuest, CharacterSequence, Results, ChapterSelect,
        Tutorial, Settings, DailyLogin, Migration, Market, CloudSyncConflict, CloudSyncSilent, OrvineLevelList,
        SaveSlotSelection;

    constexpr GameScene() = default;
    /// The texts must outlive it.
    constexpr GameScene(std::string_view key, int buildIndex, std::string_view name, std::string_view address = "")
        : _key(key), _buildIndex(buildIndex), _name(name), _address(address) {}

    std::string Key() const { return std::string(_key); }
    int BuildIndex() const { return _buildIndex; }
    std::string Name() const { return std::string(_name); }
    /// The asset id of its file; empty for `Invalid` and `None`.
    std::string Path() const;
    std::string Address() const { return std::string(_address); }
    bool IsAddressable() const { return !_address.empty(); }
    bool IsInvalid() const { return _buildIndex < 0 && !IsAddressable(); }
    std::string ToString() const { return Key(); }

    bool operator==(const GameScene&) const = default;

    // A miss gives `Invalid`, and logs an error unless the value is that of `Invalid` or `None`.
    static GameScene FromKey(std::string_view key);
    static GameScene FromName(std::string_view name);
    static GameScene FromPath(std::string_view path);
    static GameScene FromAddress(std::string_view address);
    static GameScene FromBuildIndex(int buildIndex);

    static bool TryGetFromKey(std::string_view key, GameScene& gameScene);
    static bool TryGetFromName(std::string_view name, GameScene& gameScene);
    static bool TryGetFromPath(std::string_view path, GameScene& gameScene);
    static bool TryGetFromAddress(std::string_view address, GameScene& gameScene);
    static bool TryGetFromBuildIndex(int buildIndex, GameScene& gameScene);

    static bool HasKey(std::string_view key);
    static bool HasName(std::string_view name);
    static bool HasPath(std::string_view path);
    static bool HasAddress(std::string_view address);
    static bool HasBuildIndex(int buildIndex);

    // In table order.
    static std::vector<GameScene> ToList();
    static std::vector<std::string> ToKeys();
    static std::vector<std::string> ToNames();
    static std::vector<std::string> ToPaths();
    static std::vector<std::string> ToAddresses();
    static std::vector<int> ToBuildIndices();

    /// "universal quick_loader" gives "UniversalQuickLoader".
    static std::string ToStaticClassName(std::string_view text);

private:
    std::string_view _key = "Invalid";
    int _buildIndex = -1;
    std::string_view _name = "Invalid";
    std::string_view _address;
};

} // namespace Quill::Trellis
