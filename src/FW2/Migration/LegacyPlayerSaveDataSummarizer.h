#pragma once

#include "FW2/Legacy/PlayerSaveData.h"
#include "FW2/Migration/LegacyPlayerSaveDataSummary.h"
#include "FW2/Migration/PlayerSaveDataConversionBalanceAsset.h"
#include "FW2/Migration/PlayerSaveDataMigrationMapAsset.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <set>

namespace Quill::FW2 {

/// Sums up a previous version's save in this game's terms, through the migration map and the conversion balance. The
/// screens show the summary and the migrator converts it; both hear of it through `onSummaryUpdated`.
class LegacyPlayerSaveDataSummarizer final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LegacyPlayerSaveDataSummarizer>& type);

    /// The avatar that the lunar new year's rabbit becomes for a player in Vietnam.
    static constexpr std::int32_t LunarNewYearRabbit = 271;
    static constexpr std::int32_t LunarNewYearCat = 325;
    static constexpr int VietnamCountryCode = 241;
    /// The longest name that the story's name window takes. A legacy name is held to what that window lets a player
    /// type, since it comes from a file or an account that anybody may have written, and goes on into the new save,
    /// its copies in the cloud and every text that names the player.
    static constexpr int PlayerNameLength = 16;
    /// The story's name, which its name window gives a name left blank, and so a legacy name that is empty or blank.
    static constexpr std::string_view DefaultPlayerNameKey = "dialogue.name.default";
    /// The longest backend player id that is carried over. The backend's ids are a few dozen letters and digits at
    /// most; anything else in the file is no id of the backend's, and the new save keeps its own.
    static constexpr std::size_t PlayerIdLength = 64;

    const Ref<Legacy::PlayerSaveData>& ActiveSaveData() const { return _activeSaveData; }
    const Ref<LegacyPlayerSaveDataSummary>& ActiveSaveDataSummary() const { return _activeSaveDataSummary; }
    void SetAssets(Ref<PlayerSaveDataMigrationMapAsset> migrationMap,
                   Ref<PlayerSaveDataConversionBalanceAsset> conversionBalance);

    /// Keeps the save and its new summary, and announces the summary.
    void SummarizeLegacyPlayerSaveData(Ref<Legacy::PlayerSaveData> activeSaveData);
    /// Throws `InvalidOperationError` without a map or a balance.
    Ref<LegacyPlayerSaveDataSummary> GetSummary(const Ref<Legacy::PlayerSaveData>& activeSaveData) const;

    Observable<Ref<LegacyPlayerSaveDataSummary>> OnSummaryUpdatedAsObservable() const { return _onSummaryUpdated; }

    static Ref<LegacyPlayerSaveDataSummary> Summarize(Legacy::PlayerSaveData& save,
                                                      const PlayerSaveDataMigrationMapAsset& map,
                                                      const PlayerSaveDataConversionBalanceAsset& balance);
    static Ref<LegacyPlayerInfoSummary> SummarizePlayerInfo(Legacy::PlayerSaveData& save,
                                                            const PlayerSaveDataMigrationMapAsset& map);
    static Ref<LegacyResourcesSummary> SummarizeResources(const Legacy::PlayerSaveData& save,
                                                          const PlayerSaveDataConversionBalanceAsset& balance);
    static Ref<LegacyInventorySummary> SummarizeInventory(Legacy::PlayerSaveData& save,
                                                          const PlayerSaveDataMigrationMapAsset& map);
    static Ref<LegacyProgressSummary> SummarizeProgress(const Legacy::PlayerSaveData& save,
                                                        const PlayerSaveDataMigrationMapAsset& map);
    static Ref<LegacyPatronInfo> SummarizePatron(const Legacy::PatronSaveData& patron,
                                                 const PlayerSaveDataMigrationMapAsset& map);
    static Ref<LegacyWorkerInfo> SummarizeWorker(std::int32_t workerIndex, const Legacy::WorkerSaveData& worker,
                                                 const PlayerSaveDataMigrationMapAsset& map);
    static Ref<LegacyAvatarInfo> SummarizeAvatar(std::int32_t avatarIndex, const PlayerSaveDataMigrationMapAsset& map);
    static Ref<LegacyVenueInfo> SummarizeVenue(const Legacy::VenueSaveData& venue,
                                               const PlayerSaveDataMigrationMapAsset& map);

    /// The tokens held by each patron that has been met, and those that its level stands for while the table reaches
    /// that far. Counted in 64 bits and stopped at the largest integer.
    static int CountPatronTokens(const std::vector<Ref<Legacy::PatronSaveData>>& patrons,
                                 const std::vector<int>& patronTokensPerLevel);
    static int CountOwnedShopItemSkins(const std::vector<Ref<Legacy::VenueSaveData>>& venues);
    /// A universal skin counts once for each furnishing position, across all venues.
    static int CountOwnedFurnishingSkins(const std::vector<Ref<Legacy::VenueSaveData>>& venues,
                                         const std::vector<std::string>& universals);
    /// Each skin key once per inner list, blank keys never; with both `universalItems` and `uniqueUniversals`, a
    /// universal key once per position across every call that shares `uniqueUniversals`.
    static int CountNonEmpty(const std::vector<Legacy::TextList>& outerItems,
                             const std::vector<std::string>* universalItems,
                             std::vector<std::set<std::string>>* uniqueUniversals);

private:
    Ref<PlayerSaveDataMigrationMapAsset> _migrationMap;
    Ref<PlayerSaveDataConversionBalanceAsset> _conversionBalance;
    Ref<Legacy::PlayerSaveData> _activeSaveData;
    Ref<LegacyPlayerSaveDataSummary> _activeSaveDataSummary;
    Event<Ref<LegacyPlayerSaveDataSummary>> _onSummaryUpdated;
};

} // namespace Quill::FW2
