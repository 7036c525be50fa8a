/*
 * Answers the upgrade shop's questions about the tools of one chapter by joining two sources: the
 * definitions in the chapter's configuration and the player's records in the save data. Both hang
 * on a season and a chapter, which are resolved at the first query that needs them and then kept.
 * Lookups report failure through their result and leave the output null, so a missing chapter,
 * catalog or record reads as a tool that is not there. The recommendation combines both sides,
 * taking levels from the records and priorities from the definitions.
 */
#include "FW2/Core/Shop/Upgrades/ShopUpgradeGameDataProvider.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Data/Initialization.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeUI.h"

namespace Quill::FW2 {

namespace {

/// The top level of a tool: one that has reached it is not recommended.
constexpr int MaxToolLevel = 3;

} // namespace

QUILL_REGISTER(ShopUpgradeGameDataProvider, BaseBehaviour);

void ShopUpgradeGameDataProvider::Describe(TypeBuilder<ShopUpgradeGameDataProvider>& type) {
    type.Field<&ShopUpgradeGameDataProvider::_root>("root").Method<&ShopUpgradeGameDataProvider::Initialize>(
        "Initialize");
}

ShopUpgradeGameDataProvider::ShopUpgradeGameDataProvider() = default;
ShopUpgradeGameDataProvider::~ShopUpgradeGameDataProvider() = default;

// With a shop screen its season and chapter replace those set through the setters; without one the
// set ones stand. The once-only guard is in InitializeIfNeeded, so a direct call looks everything
// up again.
void ShopUpgradeGameDataProvider::Initialize() {
    if (_root) {
        _seasonDefinition = _root->Season();
        _chapterDefinition = _root->Chapter();
    }
    _seasonSaveData = nullptr;
    _chapterSaveData = nullptr;
    // The chapter's record is found through the season's, so a missing season record leaves both
    // null. The old records were dropped above so that a failed lookup cannot leave those of
    // another chapter.
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    if (save && _seasonDefinition && save->Progress()->TryGetSeason(_seasonDefinition->Key(), _seasonSaveData) &&
        _chapterDefinition) {
        _seasonSaveData->TryGetChapter(_chapterDefinition->Key(), _chapterSaveData);
    }
    // Also when a record is missing: the shop then shows every tool locked, and does not look again.
    _isInitialized = true;
}

// Queries go through here, so callers need not call Initialize first. A definition set after the
// first query does not change the records already found.
void ShopUpgradeGameDataProvider::InitializeIfNeeded() {
    if (!_isInitialized) {
        Initialize();
    }
}

Ref<ToolCatalog> ShopUpgradeGameDataProvider::GetToolCatalog() {
    InitializeIfNeeded();
    if (!_chapterDefinition || !_chapterDefinition->Config()) {
        return nullptr;
    }
    return Initialized(_chapterDefinition->Config()->Tools());
}

bool ShopUpgradeGameDataProvider::GetToolDefinition(std::string_view toolKey, Ref<IToolDefinition>& toolDefinition) {
    toolDefinition = nullptr;
    const Ref<ToolCatalog> catalog = GetToolCatalog();
    return catalog && catalog->TryGetTool(toolKey, toolDefinition);
}

bool ShopUpgradeGameDataProvider::GetToolSaveData(std::string_view toolKey, Ref<IToolSaveData>& toolSaveData) {
    InitializeIfNeeded();
    toolSaveData = nullptr;
    return _chapterSaveData && _chapterSaveData->TryGetTool(toolKey, toolSaveData);
}

// Only the presence of the record counts; its level is not looked at. A null tool is locked.
bool ShopUpgradeGameDataProvider::IsToolUnlocked(const Ref<IToolDefinition>& tool) {
    InitializeIfNeeded();
    Ref<IToolSaveData> record;
    return tool && _chapterSaveData && _chapterSaveData->TryGetTool(tool->Key(), record);
}

Ref<IGameBalanceConfig> ShopUpgradeGameDataProvider::Balance() const {
    const Ref<IGameConfig> config = GameSessionUtility::GetGameConfig();
    return config ? config->Balance() : nullptr;
}

std::string ShopUpgradeGameDataProvider::GetRecommendedItem() {
    InitializeIfNeeded();
    // The flag changes only through SetHasRecommendedItem. While it is unset, each call searches
    // again and so follows level-ups; once set, the last stored key is returned without a search.
    if (_hasRecommendedItem) {
        return _recommendedKey;
    }
    if (!_chapterSaveData) {
        return std::string(NoRecommendation);
    }
    Ref<IToolDefinition> best;
    int bestLevel = 0;
    // Example: with A at level 2, B at level 1 and priority 5, and C at level 1 and priority 3, A
    // is taken first, B replaces it by level and C replaces B by priority. A tool at level 3 is
    // passed over, as is a record without a definition in the catalog, which would have no
    // priority to compare.
    for (const Ref<ToolSaveData>& record : _chapterSaveData->Tools()) {
        Ref<IToolDefinition> definition;
        if (record->Level() >= MaxToolLevel || !GetToolDefinition(record->Key(), definition) ||
            !IsToolUnlocked(definition)) {
            continue;
        }
        // Ties on level and priority keep the record stored first.
        if (!best || record->Level() < bestLevel ||
            (record->Level() == bestLevel && definition->Priority() < best->Priority())) {
            best = definition;
            bestLevel = record->Level();
        }
    }
    _recommendedKey = best ? best->Key() : std::string(NoRecommendation);
    return _recommendedKey;
}

} // namespace Quill::FW2
