/*
 * Decides whether a level may start and takes its mana in the same call, so asking twice can
 * charge twice. It tries a running infinite mana window, then the universal mana, then the
 * chapter's own mana, and stops at the first that suffices. Both pools go through one helper that
 * tests, consumes and requests the save.
 */
#include "FW2/Core/Rules/Spending/LevelManaCheck.h"

#include "Engine/Core/Time/DateTime.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/RunningGame.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerConfig.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Triggers/GiftTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"

#include <string_view>

namespace Quill::FW2::LevelManaCheck {

namespace {

constexpr std::string_view InfiniteManaKey = "infinite_mana";

bool IsManaInfinite(const Ref<IGameConfig>& gameConfig, const Ref<IPlayerSaveData>& playerData) {
    const Ref<GameTriggersConfig> triggers = gameConfig->Triggers();
    Ref<TriggerDefinition> trigger;
    // The trigger must still exist in the configuration; a window left in the save does not count
    // without it.
    if (!triggers || !triggers->Triggers() || !triggers->Triggers()->TryGetTrigger(InfiniteManaKey, trigger)) {
        return false;
    }
    Ref<IInfiniteManaTriggerData> window;
    // The end is exclusive: one second left is infinite, exactly zero is not.
    return playerData->Triggers()->TryGetTrigger(InfiniteManaKey, window) &&
           (window->EndManaTime() - DateTime::UtcNow()).TotalSeconds() > 0.0;
}

/// Spends `cost` of the resource when the collection holds that much, and asks for a save.
bool TrySpend(IHasGameResourceDataCollection& collection, const Ref<IResourceDefinition>& mana, int cost) {
    // A null resource gives a null record and so false, which lets the caller move on to the next
    // pool.
    const Ref<CountableResourceData> record = mana ? collection.GetResource(mana) : nullptr;
    if (!record || record->Quantity() < cost) {
        return false;
    }
    // Free workers pass wherever the record exists; there is nothing to consume.
    if (cost > 0 && !collection.ConsumeResource(mana, cost)) {
        return false;
    }
    // The result is discarded, so the level does not wait for the save or depend on its outcome.
    static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    return true;
}

} // namespace

bool CheckManaCost(const Ref<IChapterDefinition>& chapter, const Ref<ISeasonDefinition>& /*season*/, int cost) {
    const auto [gameConfig, playerData] = RunningGame::Get();
    if (!playerData) {
        return false;
    }
    if (IsManaInfinite(gameConfig, playerData)) {
        return true;
    }
    // The pools are never combined. At cost 5, with 3 universal and 4 chapter mana, the answer is
    // false and both stay as they are; with 6 chapter mana, all 5 come from the chapter and the
    // universal 3 remain.
    if (TrySpend(*playerData->Inventory(), gameConfig->Content()->UniversalMana(), cost)) {
        return true;
    }
    const Ref<ManaDefinition> chapterMana = chapter && chapter->Config() ? chapter->Config()->Mana() : nullptr;
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    if (!chapterMana || !GameSessionUtility::GetLastVisitedSeasonData(seasonData) ||
        !seasonData->TryGetChapter(chapter->Key(), chapterData)) {
        return false;
    }
    return TrySpend(*chapterData, chapterMana, cost);
}

} // namespace Quill::FW2::LevelManaCheck
