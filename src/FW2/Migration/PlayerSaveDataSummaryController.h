#pragma once

#include "FW2/Migration/LegacyPlayerSaveDataSummary.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <string_view>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UICellDataProvider;
class UIScrollable;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class AvatarInfoCellDataSource;
class CharacterSkinCellDataSource;
class LevelInfoCellDataSource;
class PatronInfoCellDataSource;
class ResourceConversionDataSource;
class VenueInfoCellDataSource;

/// The legacy player's card: avatar, name, id, when the account was made and last saved.
class PlayerInfoSummaryViewController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PlayerInfoSummaryViewController>& type);

    /// The hours on a 12-hour clock without a marker, as the previous version showed them.
    static constexpr std::string_view DatePattern = "MM/dd/yyyy hh:mm:ss";

    static std::string FormatDate(DateTime date);

    void SetInfo(const Ref<LegacyPlayerInfoSummary>& info);

private:
    Task<> LoadAvatarAsync(AssetReference reference, int load);
    void OnDestroy() override;

    Handle<SceneObject> _avatarRoot;
    Handle<Text> _playerName;
    Handle<Text> _playerId;
    Handle<Text> _accountCreation;
    Handle<Text> _lastSave;
    Handle<SceneObject> _avatar;
    int _loads = 0;
};

/// The migration's summary screen: what the previous version's save will bring, read from the summary it was given.
/// Whether the level progress comes too is the player's choice, false on every load of the screen.
class PlayerSaveDataSummaryController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PlayerSaveDataSummaryController>& type);

    const Ref<LegacyPlayerSaveDataSummary>& Summary() const { return _summary; }
    bool MigrateLevelData() const { return _migrateLevelData; }

    void StorePlayerSaveDataSummary(Ref<LegacyPlayerSaveDataSummary> summary) { _summary = std::move(summary); }
    /// True carries the level progress over.
    void ToggleSkipLevelDataMigration(bool value) { _migrateLevelData = value; }
    /// Fills the whole screen from the stored summary and scrolls back to its start; nothing without one.
    void SummarizeData();

private:
    /// The patrons, the patrons' and the workers' skins, and the avatars.
    void SummarizeInventory(const LegacyInventorySummary& inventory);

    Handle<UIScrollable> _scrollable;
    Handle<UICellDataProvider> _uiCellDataProvider;
    Handle<PlayerInfoSummaryViewController> _playerInfo;
    Handle<Text> _totalGems;
    Handle<ResourceConversionDataSource> _resourceConversionDataSource;
    Handle<LevelInfoCellDataSource> _levelInfoCellDataSource;
    Handle<PatronInfoCellDataSource> _patronInfoCellDataSource;
    Handle<CharacterSkinCellDataSource> _patronSkinCellDataSource;
    Handle<CharacterSkinCellDataSource> _workerSkinCellDataSource;
    Handle<AvatarInfoCellDataSource> _avatarInfoCellDataSource;
    Handle<VenueInfoCellDataSource> _venueInfoCellDataSource;
    Ref<LegacyPlayerSaveDataSummary> _summary;
    bool _migrateLevelData = false;
};

} // namespace Quill::FW2
