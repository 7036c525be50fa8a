#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/GameSkeleton/GameSkeletonBehaviour.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <span>
#include <string>
#include <vector>

namespace Quill::FW2 {

class SummonWorkerSceneOptions;
class WorkerIdentifier;

/// Which of a chapter's workers the player can take into its levels, which are locked, and which are equipped. Each
/// change of the equipped ones is written into the chapter's loadout at once, in memory; saving is left to others.
class WorkerDataProvider final : public GameSkeletonBehaviour<WorkerDataProvider> {
public:
    static constexpr int MAX_WORKER_COUNT = 3;

    static void Describe(TypeBuilder<WorkerDataProvider>& type);

    WorkerDataProvider();
    ~WorkerDataProvider() override;

    /// Takes the last visited season or chapter for one that is absent.
    void Initialize(const Ref<ISeasonDefinition>& seasonDefinition, const Ref<IChapterDefinition>& chapterDefinition);
    void OnGameSceneInitializedWithOptions(const Ref<SummonWorkerSceneOptions>& options);

    std::span<const Ref<WorkerIdentifier>> EquippedWorkers() const { return _equippedWorkers; }
    std::span<const Ref<WorkerIdentifier>> UnlockedWorkers() const { return _unlockedWorkers; }
    std::span<const Ref<WorkerIdentifier>> LockedWorkers() const { return _lockedWorkers; }
    int EquippedWorkersCount() const { return static_cast<int>(_equippedWorkers.size()); }
    const Ref<IWorkerCatalog>& WorkerCatalog() const { return _workerCatalog; }
    const std::string& SeasonKey() const { return _seasonKey; }
    const std::string& ChapterKey() const { return _chapterKey; }

    /// The limit is kept by the cards, not here: a fourth worker is listed, and only the first three are saved.
    void EquipWorker(const Ref<WorkerIdentifier>& identifier);
    void UnequipWorker(const Ref<WorkerIdentifier>& identifier);

    /// In the whole game's catalog, not only the chapter's.
    bool TryGetWorker(const std::string& workerKey, Ref<IWorkerDefinition>& workerDefinition) const;
    /// Only for a worker that the player has acquired.
    bool TryGetWorkerData(const std::string& workerKey, Ref<IWorkerSaveData>& workerSaveData) const;
    bool TryGetWorkerPP(const std::string& workerKey, int& currentProficiency) const;
    bool TryGetTargetWorkerPP(const std::string& workerKey, int& targetProficiency) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ResolveSeasonAndChapter(const Ref<ISeasonDefinition>& seasonDefinition,
                                 const Ref<IChapterDefinition>& chapterDefinition);
    void InitializeData();
    void PrepareWorkers();
    void PrepareEquippedWorkers();
    void UpdateLoadout();

    bool _onEnable = false;
    bool _isStaticProvider = false;
    DefinitionCatalogWrapper<IWorkerCatalog> _catalog;
    std::string _seasonKey;
    std::string _chapterKey;
    std::string _levelKey;
    std::string _levelVariantKey;
    Ref<IGameConfig> _gameConfig;
    Ref<IPlayerSaveData> _saveData;
    Ref<ISeasonDefinition> _seasonDefinition;
    Ref<IChapterDefinition> _chapterDefinition;
    Ref<ISeasonSaveData> _seasonSaveData;
    Ref<IChapterSaveData> _chapterSaveData;
    Ref<IWorkerCatalog> _workerCatalog;
    std::vector<Ref<WorkerIdentifier>> _equippedWorkers;
    std::vector<Ref<WorkerIdentifier>> _unlockedWorkers;
    std::vector<Ref<WorkerIdentifier>> _lockedWorkers;
};

} // namespace Quill::FW2
