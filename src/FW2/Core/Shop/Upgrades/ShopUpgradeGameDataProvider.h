#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

class ShopUpgradeUI;

/// The upgrade shop's way into content and save data: the chapter's tools, their records, and the tool to upgrade
/// next. A tool is unlocked in a chapter once the chapter's record holds a record of it.
///
/// It resolves its season and chapter on first use and does not follow them afterwards; a record that was missing then
/// stays missing.
class ShopUpgradeGameDataProvider final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ShopUpgradeGameDataProvider>& type);

    /// What `GetRecommendedItem` gives when no tool is left to upgrade.
    static constexpr std::string_view NoRecommendation = "none";

    ShopUpgradeGameDataProvider();
    ~ShopUpgradeGameDataProvider() override;

    /// Takes the season and chapter of the shop screen and finds their records; it runs once.
    void Initialize();

    /// Nothing when the chapter's tools are not a catalog of tools.
    Ref<ToolCatalog> GetToolCatalog();
    bool GetToolDefinition(std::string_view toolKey, Ref<IToolDefinition>& toolDefinition);
    bool GetToolSaveData(std::string_view toolKey, Ref<IToolSaveData>& toolSaveData);
    bool IsToolUnlocked(const Ref<IToolDefinition>& tool);
    Ref<IGameBalanceConfig> Balance() const;
    /// The unlocked tool below the top level with the lowest level, and of those the lowest priority.
    std::string GetRecommendedItem();

    bool HasRecommendedItem() const { return _hasRecommendedItem; }
    void SetHasRecommendedItem(bool hasRecommendedItem) { _hasRecommendedItem = hasRecommendedItem; }
    const Ref<ISeasonDefinition>& SeasonDefinition() const { return _seasonDefinition; }
    void SetSeasonDefinition(const Ref<ISeasonDefinition>& season) { _seasonDefinition = season; }
    const Ref<IChapterDefinition>& ChapterDefinition() const { return _chapterDefinition; }
    void SetChapterDefinition(const Ref<IChapterDefinition>& chapter) { _chapterDefinition = chapter; }

private:
    void InitializeIfNeeded();

    Handle<ShopUpgradeUI> _root;
    Ref<ISeasonSaveData> _seasonSaveData;
    Ref<ISeasonDefinition> _seasonDefinition;
    Ref<IChapterSaveData> _chapterSaveData;
    Ref<IChapterDefinition> _chapterDefinition;
    std::string _recommendedKey;
    bool _isInitialized = false;
    bool _hasRecommendedItem = false;
};

} // namespace Quill::FW2
