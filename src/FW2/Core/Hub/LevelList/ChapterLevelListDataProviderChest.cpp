/*
 * Runs the lock chest of a chapter's level list: finds the next closed lock, prices it in keys,
 * takes the payment, grants the rewards, and credits keys as stars are earned. Progress rests on
 * the highest unlocked lock number in the chapter's record; NextLock derives the current chest
 * from it on each call, so raising that number moves the chest on to the following lock. The
 * index, key price and key quantity held in fields are working copies that the Update methods
 * refresh. PresentChestReward ties the steps together and depends on their order: pay, grant, then
 * open and save.
 */
#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LockConfig.h"
#include "FW2/Core/Economy/Prices/PriceConfig.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"
#include "FW2/Core/Rules/Progression/LevelLockKeyUtility.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

namespace Quill::FW2 {

namespace {

/// The first standard level that carries the lock, or null.
Ref<IChapterStandardLevelDefinition> LevelOfLock(const Ref<IChapterDefinition>& chapter,
                                                 const Ref<ILockDefinition>& lock) {
    for (const Ref<LevelDefinition>& level : chapter->Config()->Levels()->Levels()) {
        const Ref<IChapterStandardLevelDefinition> standard = level.As<IChapterStandardLevelDefinition>();
        // The empty check keeps a level without a lock from matching a lock whose own key is
        // empty.
        if (standard && !standard->LockKey().empty() && standard->LockKey() == lock->Key()) {
            return standard;
        }
    }
    return nullptr;
}

} // namespace

// Locks open in number order: the next one is the highest unlocked number plus one. With 2 stored,
// lock 3 is looked up; without a chapter record the count starts from 0, which gives lock 1. Null
// means that the chapter or its lock catalog is missing, or that the catalog has no lock of that
// number, as after the last one.
Ref<ILockDefinition> ChapterLevelListDataProvider::NextLock(const Ref<IChapterDefinition>& chapter,
                                                            const Ref<IChapterSaveData>& chapterData) const {
    const Ref<LockCatalog> locks = chapter && chapter->Config() ? chapter->Config()->LevelLocks() : nullptr;
    const int next = (chapterData ? chapterData->HighestUnlockedLevelLockNumber() : 0) + 1;
    Ref<ILockDefinition> lock;
    if (!locks || !locks->TryGetLock(next, lock)) {
        return nullptr;
    }
    return lock;
}

// Takes the first key price among the lock's prices for the main group and passes over other
// kinds. `lock` must not be null. Null comes back both when the price lookup fails and when no
// price is in keys; ConsumeLockKeyByPrice reads it as nothing to pay.
Ref<IPriceDefinition> ChapterLevelListDataProvider::KeyPriceOf(const Ref<ILockDefinition>& lock) const {
    PriceList prices;
    const Ref<IGameBalanceConfig> balance = _gameConfig ? _gameConfig->Balance() : nullptr;
    if (!lock->Config()->TryGetPriceForGroup(balance, &IPriceGroup::Main, prices)) {
        return nullptr;
    }
    for (const Ref<IPriceDefinition>& price : prices) {
        if (price->Config().Is<KeyPriceConfig>()) {
            return price;
        }
    }
    return nullptr;
}

// Reading can write: a chapter record without an entry for the unlock key gets one added here,
// although the method is const. The key is that of the provider's current chapter, so the record
// passed in must belong to the same chapter. Without a record or a key the result is 0.
int ChapterLevelListDataProvider::TryAcquireChapterKeyQuantity(const Ref<IChapterSaveData>& chapterSaveData) const {
    const Ref<IChapterDefinition> chapter = GetChapterDefinition();
    const Ref<KeyDefinition> key = chapter ? chapter->Config()->UnlockKey() : nullptr;
    if (!chapterSaveData || !key) {
        return 0;
    }
    Ref<CountableResourceData> record = chapterSaveData->GetResource(key);
    if (!record) {
        chapterSaveData->TryAddResource(key, record);
    }
    return record ? record->Quantity() : 0;
}

void ChapterLevelListDataProvider::UpdateLevelLockKeyQuantitiy(const Ref<IChapterDefinition>& /*chapter*/,
                                                               const Ref<IChapterSaveData>& chapterData) {
    _chestRewardKeyQuantity = TryAcquireChapterKeyQuantity(chapterData);
}

void ChapterLevelListDataProvider::UpdateLockedChestIndex(const Ref<IChapterDefinition>& chapter,
                                                          const Ref<IChapterSaveData>& chapterData) {
    if (!chapter->Config()->LevelLocks()) {
        _lockedChestIndex = -1;
        Log::Error("No LevelLock Config in GameConfig");
        return;
    }
    const Ref<ILockDefinition> lock = NextLock(chapter, chapterData);
    if (!lock) {
        _lockedChestIndex = -1;
        return;
    }
    // Level numbers start at 1 and list positions at 0, so a lock carried by level 7 gives index
    // 6.
    if (const Ref<IChapterStandardLevelDefinition> level = LevelOfLock(chapter, lock)) {
        _lockedChestIndex = level->LevelNumber() - 1;
    }
}

void ChapterLevelListDataProvider::UpdateChestRewardKeyPrice(const Ref<IChapterDefinition>& chapter,
                                                             const Ref<IChapterSaveData>& chapterData) {
    if (!chapter->Config()->LevelLocks()) {
        Log::Error("No LevelLock Config in GameConfig");
        return;
    }
    const Ref<ILockDefinition> lock = NextLock(chapter, chapterData);
    if (!lock) {
        return;
    }
    if (const Ref<IPriceDefinition> price = KeyPriceOf(lock)) {
        _chestRewardKeyPrice = price->Quantity();
    }
}

bool ChapterLevelListDataProvider::EvaluateLevelLockChestProgress() {
    const Resolved resolved = Resolve();
    if (!_levelLockChestEvaluator) {
        return false;
    }
    // The price is read from the content whenever the chest is asked: the chest lesson's trigger asks as the list
    // comes, which may be before the list has been collected, and a price not yet read would open the chest for
    // nothing.
    if (resolved.chapter && resolved.chapter->Config()->LevelLocks()) {
        UpdateChestRewardKeyPrice(resolved.chapter, resolved.chapterData);
    }
    // The chapter must be assigned before Evaluate, which is handed just the key count and the
    // price; otherwise the evaluator would judge whatever chapter it was given earlier.
    _levelLockChestEvaluator->AssignChapter(resolved.chapter, resolved.chapterData);
    return _levelLockChestEvaluator->Evaluate(TryAcquireChapterKeyQuantity(resolved.chapterData), _chestRewardKeyPrice);
}

// Follows the stored lock number, so once UpdateHiddenCells has opened a lock this returns the
// rewards of the one after it. A caller that wants to show what the present chest holds must ask
// before PresentChestReward.
std::optional<RewardList> ChapterLevelListDataProvider::GetCurrentChestRewards() const {
    const Resolved resolved = Resolve();
    const Ref<ILockDefinition> lock = NextLock(resolved.chapter, resolved.chapterData);
    if (!lock) {
        return std::nullopt;
    }
    return lock->Config()->Rewards();
}

void ChapterLevelListDataProvider::PresentChestReward() {
    const Resolved resolved = Resolve();
    if (!resolved.season || !resolved.chapter || !resolved.chapterData) {
        return;
    }
    const Ref<ILockDefinition> lock = NextLock(resolved.chapter, resolved.chapterData);
    // A lock that no level carries could be paid for but never opened.
    if (!lock || !LevelOfLock(resolved.chapter, lock)) {
        return;
    }
    // The keys are paid, the rewards granted and the lock opened in one step, and saved together: a chest whose
    // keys cannot be paid gives nothing, and quitting before the popup is tapped loses neither side.
    if (!ConsumeLockKeyByPrice()) {
        return;
    }
    for (const Ref<IRewardDefinition>& reward : lock->Config()->Rewards()) {
        RewardUtility::TryClaim(reward, resolved.season, resolved.chapter);
    }
    // This comes after the payment and the claims because it starts the save, which then covers
    // all three changes. It looks the lock up again and finds the same one, since the stored
    // number has not moved until now.
    UpdateHiddenCells();
    // Set before the popup check, so the opening is still reported when there is no popup to show
    // it.
    _pendingChestLockNumber = lock->LockNumber();
    if (!_rewardPopUp) {
        return;
    }
    if (const Handle<Canvas> canvas = _rewardPopUp->GetCanvas()) {
        canvas->SetEnabled(true);
    }
    _rewardPopUp->InitializePresentRewards({}, &IAcquisitionChannel::LevelLockReward, nullptr, false);
}

// Reading clears the mark, so one caller gets the true answer and later calls get false until
// another chest opens. Use HasPendingChestOpening to look without consuming it.
bool ChapterLevelListDataProvider::TakePendingChestOpening() {
    if (!_pendingChestLockNumber) {
        return false;
    }
    _pendingChestLockNumber.reset();
    return true;
}

// Takes the keys but neither opens the lock nor saves. Until the caller opens it, NextLock still
// returns the same lock, and a second call would charge for it again.
bool ChapterLevelListDataProvider::ConsumeLockKeyByPrice() {
    const Resolved resolved = Resolve();
    // Counted before the payment so that the chest can go on showing the old amount. With 5 keys
    // and a price of 3, the record ends at 2 while `_chestRewardKeyQuantity` is set to 5.
    const int keysBefore = TryAcquireChapterKeyQuantity(resolved.chapterData);
    const Ref<ILockDefinition> lock = NextLock(resolved.chapter, resolved.chapterData);
    if (!resolved.chapterData || !lock) {
        return false;
    }
    const Ref<IPriceDefinition> price = KeyPriceOf(lock);
    if (!price) {
        // A lock that asks no keys is paid already.
        return true;
    }
    const Ref<IKeyDefinition> key = GetChapterKeyDefinition();
    if (!key) {
        return false;
    }
    if (!resolved.chapterData->ConsumeResource(key, price->Quantity())) {
        return false;
    }
    // What the chest shows until the next collection.
    _chestRewardKeyQuantity = keysBefore;
    return true;
}

// Opens the next lock by storing its number: with 1 stored, lock 2 is found, 2 is written, and the
// following NextLock looks for 3. No payment is checked and a repeated call opens another lock, so
// call it once for each chest paid for.
void ChapterLevelListDataProvider::UpdateHiddenCells() {
    const Resolved resolved = Resolve();
    const Ref<ILockDefinition> lock = NextLock(resolved.chapter, resolved.chapterData);
    if (!resolved.chapterData || !lock || !LevelOfLock(resolved.chapter, lock)) {
        return;
    }
    resolved.chapterData->SetHighestUnlockedLevelLockNumber(lock->LockNumber());
    static_cast<void>(GameSessionUtility::SaveToDiskAsync());
}

void ChapterLevelListDataProvider::UpdateStarAndKeyReward(const ChapterLevelListData& level,
                                                          const Constants::LevelVariantType& variantType) {
    const Resolved resolved = Resolve();
    Ref<ISeasonSaveData> seasonData;
    // The season's record is looked up just to make sure that it exists; nothing is read from it.
    // A level without a record has not been reached and earns nothing.
    if (!resolved.season || !resolved.chapter || !resolved.chapterData || !level.LevelDefinition() ||
        !level.LevelData() || !_playerSaveData->Progress()->TryGetSeason(_seasonKey, seasonData)) {
        return;
    }
    const Ref<KeyDefinition> key = resolved.chapter->Config()->UnlockKey();
    const Ref<ILevelVariant> variant = level.LevelDefinition()->Config()->GetVariant(variantType);
    // A key that would not count is not given, as the results gave none.
    if (variant && key &&
        LevelLockKeyUtility::KeysCount(resolved.chapter, resolved.chapterData, level.LevelDefinition())) {
        // Key rewards alone are credited here; rewards of other kinds in the variant are passed
        // over. A variant that gives 1 key takes a chapter from 4 keys to 5.
        for (const Ref<IRewardDefinition>& reward : variant->Rewards()) {
            if (reward->Config().Is<KeyRewardConfig>()) {
                resolved.chapterData->ModifyResource(key, reward->Quantity());
            }
        }
    }
    level.LevelData()->SetTotalStars(level.LevelData()->TotalStars() + 1);
    // The tracking gets the chapter's record after the star has been written to the level, so
    // whatever it counts includes that star.
    resolved.chapterData->Tracking()->UpdateLevelsPartiallyCompleted(resolved.chapterData);
    resolved.chapterData->Tracking()->UpdateLevelsCompleted(resolved.chapterData);
    _chestRewardKeyQuantity = key ? resolved.chapterData->CountResource(key) : 0;
}

// The variant is asked for before the star is added. The cell chooses it from the level's record,
// so asking afterwards could name a different variant from the one that was played.
void ChapterLevelListDataProvider::UpdateStarAndKeyReward(const Handle<VenueLevelCell>& cell) {
    if (cell) {
        UpdateStarAndKeyReward(cell->VenueLevelData(), cell->GetCurrentLevelVariantType());
    }
}

} // namespace Quill::FW2
