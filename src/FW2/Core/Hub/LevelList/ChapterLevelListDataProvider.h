#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Hub/LevelList/LevelEvaluators.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/GameSkeleton/GameSkeletonBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

class GameConfigProvider;
class PlayerSaveDataProvider;
class RewardPopup;
class VenueLevelCell;

/// The data of one chapter's level list: which levels can be played, which are done or hidden behind a lock, the
/// chapter's stars, the next level to play, the lock chest with its keys, and the chapter's resources and workers.
///
/// Every operation works on the chapter of `SeasonKey` and `ChapterKey`. None saves, except opening a lock.
class ChapterLevelListDataProvider final : public GameSkeletonBehaviour<ChapterLevelListDataProvider> {
public:
    static void Describe(TypeBuilder<ChapterLevelListDataProvider>& type);

    const std::string& SeasonKey() const { return _seasonKey; }
    void SetSeasonKey(const std::string& key) { _seasonKey = key; }
    const std::string& ChapterKey() const { return _chapterKey; }
    void SetChapterKey(const std::string& key) { _chapterKey = key; }
    int ChapterMaxStars() const { return _chapterMaxStars; }
    void SetChapterMaxStars(int stars) { _chapterMaxStars = stars; }
    int ChestRewardKeyPrice() const { return _chestRewardKeyPrice; }
    void SetChestRewardKeyPrice(int price) { _chestRewardKeyPrice = price; }
    int ChestRewardKeyQuantity() const { return _chestRewardKeyQuantity; }
    void SetChestRewardKeyQuantity(int quantity) { _chestRewardKeyQuantity = quantity; }
    /// The position of the next lock's level in the list, or -1.
    int LockedChestIndex() const { return _lockedChestIndex; }
    void SetLockedChestIndex(int index) { _lockedChestIndex = index; }
    const Handle<RewardPopup>& RewardPopUp() const { return _rewardPopUp; }

    // The level list.
    Ref<IChapterDefinition> GetChapterDefinition() const;
    Ref<ISeasonDefinition> GetSeasonDefinition() const;
    /// The player's record of that chapter of the current season, or null.
    Ref<IChapterSaveData> TryGetChapter(const std::string& chapterKey) const;
    /// The chapter must exist.
    std::string GetChapterKey(int chapterNumber) const;
    /// Whether the keys that `level` gives count now, so that its stars show them.
    bool KeysCount(const Ref<ILevelDefinition>& level) const;
    void Reload();
    /// With `reload` false, the list collected last, which must exist.
    const std::vector<ChapterLevelListData>& GetLevelListData(bool reload);
    Ref<IChapterStandardLevelDefinition> GetNextLevel(bool reload);
    void CalculateStarProgressInChapter(const Ref<IChapterDefinition>& chapter,
                                        const Ref<IChapterSaveData>& chapterData);
    /// Makes the chapter's record and that of its first level when they are missing.
    bool TryAcquireChapter(const std::string& chapterKey);
    void TryAcquireLevel(const ChapterLevelListData& levelData);
    /// Reaches the next chapter once every level reached here has a star.
    void EvaluateChapterUnlockProgress();
    Observable<Handle<ChapterLevelListDataProvider>> OnChapterProgressChangedAsObservable();
    Observable<Handle<ChapterLevelListDataProvider>> OnWorkerLoadoutChangedAsObservable();
    void UpdateWorkerLoadout();
    void UpdateEquippedWorkers();
    void PrintLevelListData();
    void PrintNextLevel();

    // The lock chest.
    int TryAcquireChapterKeyQuantity(const Ref<IChapterSaveData>& chapterSaveData) const;
    void UpdateLevelLockKeyQuantitiy(const Ref<IChapterDefinition>& chapter, const Ref<IChapterSaveData>& chapterData);
    void UpdateLockedChestIndex(const Ref<IChapterDefinition>& chapter, const Ref<IChapterSaveData>& chapterData);
    void UpdateChestRewardKeyPrice(const Ref<IChapterDefinition>& chapter, const Ref<IChapterSaveData>& chapterData);
    bool EvaluateLevelLockChestProgress();
    /// Null when every lock is open.
    std::optional<RewardList> GetCurrentChestRewards() const;
    /// Pays the next lock's keys and, only when they were paid, grants its rewards, opens it, saves, and shows the
    /// rewards. The opening is then pending until `TakePendingChestOpening`.
    void PresentChestReward();
    /// True once for each chest that `PresentChestReward` opened.
    bool TakePendingChestOpening();
    bool HasPendingChestOpening() const { return _pendingChestLockNumber.has_value(); }
    /// False when the chapter could not pay the price.
    bool ConsumeLockKeyByPrice();
    void UpdateHiddenCells();
    /// Adds a star to a reached level and credits the keys of the variant it was shown in.
    void UpdateStarAndKeyReward(const ChapterLevelListData& level, const Constants::LevelVariantType& variantType);
    /// The same for the level of a grid cell, in the variant that the cell shows.
    void UpdateStarAndKeyReward(const Handle<VenueLevelCell>& cell);

    // The chapter's resources and workers.
    Ref<IManaDefinition> GetManaDefinition() const;
    Ref<IAppetizerDefinition> GetAppetizerDefinition() const;
    Ref<ICoinDefinition> GetCoinDefinition() const;
    Ref<IKeyDefinition> GetChapterKeyDefinition() const;
    Ref<IGemDefinition> GetGemDefinition() const;
    Ref<ManaData> TryAcquireManaData() const;
    Ref<CoinData> TryAcquireCoinData() const;
    Ref<GemData> TryAcquireGemData() const;
    Ref<ChapterManaData> TryAcquireChapterManaData(const Ref<IChapterSaveData>& chapterSaveData) const;
    Ref<ChapterAppetizerData> TryAcquireChapterAppetizerData(const Ref<IChapterSaveData>& chapterSaveData) const;
    /// Checks no balance and saves nothing.
    void AcquirePurchasedMana(int manaAmount, int coinCost);
    void AcquirePurchasedAppetizer(int appetizerAmount, int coinCost);
    /// Null without a record or an equipped worker.
    std::optional<std::vector<Ref<IWorkerConfig>>> GetEquippedWorkers() const;
    bool TryGetWorkerDefinition(const std::string& workerKey, Ref<IWorkerDefinition>& definition) const;
    bool TryGetWorkerData(const std::string& workerKey, Ref<IWorkerSaveData>& workerSaveData) const;
    bool TryGetWorkerCurrentProficiency(const std::string& workerKey, int& currentProficiency) const;
    bool TryGetWorkerTargetProficiency(const std::string& workerKey, int& targetProficiency) const;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Resolved {
        Ref<ISeasonDefinition> season;
        Ref<IChapterDefinition> chapter;
        Ref<IChapterSaveData> chapterData;
    };

    Resolved Resolve() const;
    Ref<ILockDefinition> NextLock(const Ref<IChapterDefinition>& chapter,
                                  const Ref<IChapterSaveData>& chapterData) const;
    Ref<IPriceDefinition> KeyPriceOf(const Ref<ILockDefinition>& lock) const;
    std::vector<ChapterLevelListData> CollectLevelListData();
    std::vector<ChapterLevelListData> CollectLevelListData(const Ref<IChapterDefinition>& chapter,
                                                           const Ref<IChapterSaveData>& chapterData);
    Ref<IResourceDefinition> FindChapterResource(bool (*isWanted)(const Ref<IResourceDefinition>&)) const;
    void EmitChapterProgress();
    void EmitWorkerLoadout();

    bool _isStaticProvider = false;
    Handle<GameConfigProvider> _gameConfigProvider;
    Handle<PlayerSaveDataProvider> _playerSaveDataProvider;
    Handle<RewardPopup> _rewardPopUp;
    Ref<IGameConfig> _gameConfig;
    Ref<IPlayerSaveData> _playerSaveData;
    std::optional<std::vector<ChapterLevelListData>> _levelListData;
    Ref<LevelAvailabilityEvaluator> _levelAvailabilityEvaluator;
    Ref<LevelCompletionEvaluator> _levelCompletionEvaluator;
    Ref<LevelLockEvaluator> _levelLockEvaluator;
    Ref<LevelLockChestEvaluator> _levelLockChestEvaluator;
    Ref<NextLevelSelector> _nextLevelSelector;
    int _chapterMaxStars = 0;
    int _chestRewardKeyPrice = 0;
    int _chestRewardKeyQuantity = 0;
    int _lockedChestIndex = 0;
    std::string _seasonKey;
    std::string _chapterKey;
    int _chapterNumber = 0;
    std::optional<int> _pendingChestLockNumber;
    bool _chapterProgressObserved = false;
    bool _workerLoadoutObserved = false;
    Event<Handle<ChapterLevelListDataProvider>> _onChapterProgressChanged;
    Event<Handle<ChapterLevelListDataProvider>> _onWorkerLoadoutChanged;
};

} // namespace Quill::FW2
