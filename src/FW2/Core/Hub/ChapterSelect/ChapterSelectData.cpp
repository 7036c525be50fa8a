/*
 * Turns one row of the chapter-select strip into what its cells show, reading the player's record
 * for what is achieved and the chapter's config for the totals. ChapterSelectBinding keeps its own
 * copy of the row but shares the emblem set, so a sprite added to the set later is found at the
 * next lookup. The progress methods zero their outputs first, so a row without a record, such as a
 * divider, reads as zeros instead of failing. Nothing is cached: each call reads the record and
 * config again.
 */
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectData.h"

#include "Engine/Assets/AssetReference.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LockConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Prices/PriceConfig.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"

namespace Quill::FW2 {

ChapterSelectData::ChapterSelectData(bool isSeasonDivider, Ref<ISeasonDefinition> seasonDefinition,
                                     Ref<IChapterDefinition> chapterDefinition, Ref<IChapterSaveData> chapterSave)
    : _isSeasonDivider(isSeasonDivider),
      _seasonDefinition(std::move(seasonDefinition)),
      _chapterDefinition(std::move(chapterDefinition)),
      _chapterSave(std::move(chapterSave)) {}

ChapterSelectBinding::ChapterSelectBinding(ChapterSelectData saveData, Ref<ChapterSelectSprites> rankSprites)
    : _data(std::move(saveData)), _rankSprites(std::move(rankSprites)) {}

// A key without "_" comes back whole, because find then gives npos and substr runs to the end. A
// key like "gold_2" would give "gold". The result can serve as the key for GetContainerSprite,
// which takes the same optional type.
std::optional<std::string> ChapterSelectBinding::GetCurrentRankElement() const {
    Ref<IRankSaveData> rank;
    // The order of the tests matters: the record must exist before it is asked, and rank is read
    // only after the call has reported success.
    if (!ChapterSave() || !ChapterSave()->TryGetCurrentRank(rank)) {
        return std::nullopt;
    }
    const std::string key = rank->Key();
    return key.substr(0, key.find('_'));
}

std::optional<std::string> ChapterSelectBinding::CurrentRankRomanNum() const {
    Ref<IRankSaveData> rank;
    // An empty key counts as no rank here, so KeyToRoman is not handed an empty string.
    // GetCurrentRankElement has no such test and returns an empty string for it.
    if (!ChapterSave() || !ChapterSave()->TryGetCurrentRank(rank) || rank->Key().empty()) {
        return std::nullopt;
    }
    return RankDefinition::KeyToRoman(rank->Key());
}

// Sums the key prices of all the chapter's locks. With locks that take 3 and 5 keys and a third
// priced in something else, maximumKeys is 8. If the record, the chapter config, the unlock key or
// the lock catalog is missing, both outputs stay 0.
void ChapterSelectBinding::GetKeyProgress(int& currentKeys, int& maximumKeys) const {
    currentKeys = 0;
    maximumKeys = 0;
    const Ref<IChapterDefinition>& chapter = ChapterDefinition();
    if (!ChapterSave() || !chapter || !chapter->Config()) {
        return;
    }
    const Ref<KeyDefinition> key = chapter->Config()->UnlockKey();
    const Ref<LockCatalog> locks = chapter->Config()->LevelLocks();
    if (!key || !locks) {
        return;
    }
    // Set before the locks are walked, so the collected count stands even when no lock has a price
    // in keys.
    currentKeys = ChapterSave()->CountAccumulatedResource(key);
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    const Ref<IGameBalanceConfig> balance = gameConfig ? gameConfig->Balance() : nullptr;
    for (const Ref<LockDefinition>& lock : locks->Locks()) {
        const Ref<LockConfig> config = lock->Config();
        PriceList prices;
        // A lock without a config, or without a price in the Main group, adds nothing to the
        // total, and the walk goes on with the next lock.
        if (!config || !config->TryGetPriceForGroup(balance, &IPriceGroup::Main, prices)) {
            continue;
        }
        for (const Ref<IPriceDefinition>& price : prices) {
            // A lock's price list can mix kinds, so each entry is tested and only key prices are
            // added.
            if (price->Config().Is<KeyPriceConfig>()) {
                maximumKeys += price->Quantity();
            }
        }
    }
}

void ChapterSelectBinding::GetStarProgress(int& currentStars, int& finishStars, int& maximumStars) const {
    currentStars = 0;
    finishStars = 0;
    maximumStars = 0;
    const Ref<IChapterDefinition>& chapter = ChapterDefinition();
    const Ref<ChapterLevelCatalog> levels = chapter && chapter->Config() ? chapter->Config()->Levels() : nullptr;
    if (!ChapterSave() || !levels) {
        return;
    }
    // Both totals scale with the number of levels in the config, not with those played: 10 levels
    // give 10 stars to finish and 30 at most.
    const int levelCount = static_cast<int>(levels->Levels().size());
    currentStars = ChapterSave()->TotalStars();
    finishStars = levelCount * Constants::LevelVariantType::Star1.Star();
    maximumStars = levelCount * Constants::LevelVariantType::Star3.Star();
}

void ChapterSelectBinding::GetQuestProgress(int& currentQuests, int& maximumQuests) const {
    currentQuests = 0;
    maximumQuests = 0;
    if (!ChapterSave()) {
        return;
    }
    for (const Ref<ChapterQuestSaveData>& quest : ChapterSave()->Quests()) {
        // Only the last tier decides, so a quest with earlier tiers claimed does not count yet.
        // The empty test must come first, since back() on an empty vector is undefined.
        const std::vector<Ref<ITaskTierData>> tiers = quest->Tiers();
        if (!tiers.empty() && tiers.back()->IsClaimed()) {
            ++currentQuests;
        }
    }
    // The total comes from the config and the claimed count from the record. Without a chapter
    // config the total stays 0 even if claimed quests were counted.
    const Ref<IChapterDefinition>& chapter = ChapterDefinition();
    const Ref<QuestCatalog> quests = chapter && chapter->Config() ? chapter->Config()->Quests() : nullptr;
    if (quests) {
        maximumQuests = static_cast<int>(quests->Definitions().size());
    }
}

Ref<Engine::Sprite> ChapterSelectBinding::GetContainerSprite(const std::optional<std::string>& key) const {
    Ref<Engine::Sprite> sprite;
    if (!key || !_rankSprites || !_rankSprites->sprites.TryGet(*key, sprite)) {
        return nullptr;
    }
    return sprite;
}

// The row's kind picks the config, and the skin then has to supply an asset of the ChapterSelect
// type. Each missing link, from the definition to the skin, leaves found false and ends in an
// empty handle.
Task<Handle<SceneObject>> ChapterSelectBinding::GetThumbnailAsset() const {
    AssetReference thumbnail;
    bool found = false;
    if (IsSeasonDivider()) {
        const Ref<SeasonConfig> season = SeasonDefinition() ? SeasonDefinition()->Config() : nullptr;
        Ref<SkinConfig<Constants::SeasonAssetType>> skin;
        if (season && season->TryGetSkin("default", skin) && skin) {
            found = skin->TryGetAssetForType(Constants::SeasonAssetType::ChapterSelect, thumbnail);
        }
    } else {
        const Ref<ChapterConfig> chapter = ChapterDefinition() ? ChapterDefinition()->Config() : nullptr;
        Ref<SkinConfig<Constants::ChapterAssetType>> skin;
        if (chapter && chapter->TryGetSkin("default", skin) && skin) {
            found = skin->TryGetAssetForType(Constants::ChapterAssetType::ChapterSelect, thumbnail);
        }
    }
    if (!found || !thumbnail.IsSet()) {
        co_return nullptr;
    }
    // Loads through a new reference built from the id alone, not through the one that the skin
    // filled in.
    co_return co_await AssetReference(thumbnail.Id()).LoadSeparatelyAsync<SceneObject>();
}

} // namespace Quill::FW2
