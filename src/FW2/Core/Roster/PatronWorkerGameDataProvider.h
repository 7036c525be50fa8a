#pragma once

#include "Engine/Scene/Component.h"
#include "FW2/Core/AppServices/GameSessionCache.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// The roster screens' way into content and save data: patrons and workers in the catalogs and the inventory, a
/// patron's next level-up costs, and the workers that the player's progress has reached.
///
/// It reads the progress once, on its first use, and does not follow it afterwards.
class PatronWorkerGameDataProvider : public Component {
public:
    static void Describe(TypeBuilder<PatronWorkerGameDataProvider>& type);

    /// Returned for a level beyond the patron level table.
    static constexpr int UnknownLevelCost = 99999;

    PatronWorkerGameDataProvider();
    ~PatronWorkerGameDataProvider() override;

    const Ref<IPlayerSaveData>& PlayerSaveData();
    const Ref<IGameConfig>& GameConfig();
    const Ref<IPatronCatalogBridge>& PatronCatalog();
    const Ref<ISeasonCatalog>& SeasonCatalog();
    const Ref<IWorkerCatalog>& WorkerCatalog();
    /// Looked up again while the configuration has none.
    const Ref<FW2::GameProgressionConfig>& GameProgressionConfig();
    /// Without initialising.
    const std::vector<Ref<IWorkerDefinition>>& PlayableWorkers() const { return _playableWorkers; }

    /// Walks the seasons and chapters up to the last unlocked ones and gathers their workers. A second call gathers
    /// them again, after the first.
    void Initialize();
    const std::vector<Ref<IWorkerDefinition>>& GetPlayableWorkers();

    int GetTokensToNextAtLevel(int currentLevel);
    int GetCoinsToNextLevel(int currentLevel);
    /// An empty catalog when no season has that number.
    Ref<IChapterCatalog> GetChapterCatalogFromSeason(int seasonNumber);
    bool GetPatronFromCatalog(std::string_view patronKey, Ref<IPatronDefinitionBridge>& patron);
    bool GetWorkerFromCatalog(std::string_view workerKey, Ref<IWorkerDefinition>& worker);
    Ref<IPatronSaveData> GetPatronFromSaveData(std::string_view patronKey);
    Ref<IWorkerSaveData> GetWorkerFromSaveData(std::string_view workerKey);
    /// Whether the inventory has a record, acquired or not.
    bool IsPatronUnlocked(std::string_view patronKey);
    bool IsWorkerUnlocked(std::string_view workerKey);

    /// Makes them the last visited season and chapter, and creates their records where the save lacks them.
    void SetSeasonChapter(const std::string& seasonKey, const std::string& chapterKey);
    /// Opens the tool-upgrade shop of the chapter last visited, whatever it requires, and closes the roster this
    /// provider sits in.
    void LoadShopUpgradeUI();

private:
    void InitializeIfNeeded();
    /// Appends a chapter's workers; those of the base set come only from the first chapter.
    void AppendChapterWorkers(const Ref<IChapterDefinition>& chapter);
    bool IsBaseWorker(const std::string& workerKey) const;

    GameSessionCache _session;
    Ref<IPatronCatalogBridge> _patronCatalog;
    Ref<ISeasonCatalog> _seasonCatalog;
    Ref<IWorkerCatalog> _workerCatalog;
    Ref<FW2::GameProgressionConfig> _gameProgressionConfig;
    /// The workers that every chapter may list, who join only from the first chapter.
    std::vector<std::string> _baseWorkerKeys;
    std::vector<Ref<IWorkerDefinition>> _playableWorkers;
    bool _isInitialized = false;
};

} // namespace Quill::FW2
