/*
 * Works out from the player's save whether each dot on a screen should be lit. The first frame and
 * each save notification lead to Refresh, which reloads the inventory and chapter members and then
 * runs Check on each dot. Check picks a test by the dot's type string; the inventory and chapter
 * tests read those members, so the reload has to come first. A test returns nullopt when the data
 * it needs is absent.
 */
#include "FW2/Core/Widgets/Dots/NotificationDotHandler.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/RankSaveData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Widgets/Dots/NotificationDot.h"

namespace Quill::FW2 {

QUILL_REGISTER(NotificationDotHandler, BaseBehaviour);

void NotificationDotHandler::Describe(TypeBuilder<NotificationDotHandler>& type) {
    type.Field<&NotificationDotHandler::_notificationDots>("notificationDots")
        .Method<&NotificationDotHandler::Refresh>("Refresh");
}

namespace {

template <class List>
bool AnyNew(const List& records) {
    // A null record counts as not new.
    return Any(records, [](const auto& record) { return record && record->IsNew(); });
}

/// A tier that is reached and not claimed, looked for until the first tier that has no record yet.
template <class Definition, class Record>
bool HasReachedUnclaimedTier(const Ref<Definition>& definition, const Ref<Record>& record) {
    // Tiers are taken in config order. With targets 10, 50 and 100, a progress of 60 and the first
    // tier claimed, the second gives true, since 60 >= 50. If the second had no record, the result
    // would be false without a look at the third.
    for (const Ref<TaskTier>& tier : definition->Config()->Tiers()) {
        Ref<ITaskTierData> tierData;
        if (!record->TryGetTier(tier, tierData)) {
            return false;
        }
        // A tier without a target is passed over, and the null test must come before its value is
        // read. Reaching the target exactly is enough.
        if (!tierData->IsClaimed() && tier->Target() && record->TotalProgress() >= tier->Target()->Value()) {
            return true;
        }
    }
    return false;
}

} // namespace

void NotificationDotHandler::OnAwake() {
    Ref<PlayerDataController> controller;
    // Subscribing only while the set is empty keeps a repeated call from causing two refreshes per
    // save. Without a controller, the dots still get their refresh on the first frame.
    if (!PlayerDataController::TryGetInstance(controller) || !_onDataSaved.IsEmpty()) {
        return;
    }
    _onDataSaved +=
        controller->OnPlayerDataSavedAsObservable().Subscribe(this, &NotificationDotHandler::RefreshOnSavedData);
}

void NotificationDotHandler::RefreshOnSavedData(const OnPlayerDataSavedEvent&) {
    Refresh();
}

void NotificationDotHandler::Refresh() {
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    _playerInventory = playerData ? playerData->Inventory() : nullptr;
    // Cleared before the lookups, whose results are not checked, so a chapter from an earlier
    // refresh cannot linger if a lookup leaves its argument untouched.
    _chapterDefinition = nullptr;
    _chapterSaveData = nullptr;
    GameSessionUtility::GetLastVisitedChapterDefinition(_chapterDefinition);
    GameSessionUtility::GetLastVisitedChapterData(_chapterSaveData);
    for (const Handle<NotificationDot>& dot : _notificationDots) {
        if (!dot) {
            continue;
        }
        // This tests whether there is an answer, not what it is. A contained false still reaches
        // the dot and turns it off, while nullopt skips the call and so raises no event.
        if (const std::optional<bool> state = Check(*dot)) {
            dot->EnableNotificationDot(*state);
        }
    }
}

std::optional<bool> NotificationDotHandler::Check(const NotificationDot& dot) const {
    // Types are compared whole and with case, so "Player Profile" does not match "Player
    // Profile/Titles", and each subtype needs its own branch.
    const std::string& type = dot.NotificationType();
    if (type == "Player Profile") {
        return CheckProfile(true, true, true);
    }
    if (type == "Player Profile/Avatars") {
        // The flags stand for badges, titles and avatars, in that order.
        return CheckProfile(false, false, true);
    }
    if (type == "Player Profile/Titles") {
        return CheckProfile(false, true, false);
    }
    if (type == "Player Profile/Badges") {
        return CheckProfile(true, false, false);
    }
    if (type == "Venue Rank") {
        return CheckVenueRank();
    }
    if (type == "Epics") {
        return CheckEpics();
    }
    if (type == "Shop Quests") {
        return CheckShopQuests();
    }
    if (type == "Decorations") {
        return CheckDecorations();
    }
    if (type == "Character List") {
        return CheckCharacters(true, true);
    }
    if (type == "Character List/Patrons") {
        return CheckCharacters(true, false);
    }
    if (type == "Character List/Workers") {
        return CheckCharacters(false, true);
    }
    // "Daily Quests", "News" and anything unknown keep what content gave them.
    return std::nullopt;
}

std::optional<bool> NotificationDotHandler::CheckProfile(bool badges, bool titles, bool avatars) const {
    if (!_playerInventory) {
        return std::nullopt;
    }
    if ((badges && AnyNew(_playerInventory->Badges())) || (titles && AnyNew(_playerInventory->Titles())) ||
        (avatars && AnyNew(_playerInventory->Avatars()))) {
        return true;
    }
    // The profile's own dot also stands for the epics shown there.
    if (badges && titles && avatars) {
        // Only the "Player Profile" type sets all three flags. A nullopt from here is passed on,
        // so with nothing new in the inventory and no epic data, that dot keeps its state instead
        // of going out.
        return CheckEpics();
    }
    return false;
}

std::optional<bool> NotificationDotHandler::CheckCharacters(bool patrons, bool workers) const {
    if (!_playerInventory) {
        return std::nullopt;
    }
    // A flag that is false rules out its list before the list is read. With both set, one new
    // record in either is enough.
    return (patrons && AnyNew(_playerInventory->Patrons())) || (workers && AnyNew(_playerInventory->Workers()));
}

std::optional<bool> NotificationDotHandler::CheckVenueRank() const {
    Ref<IRankSaveData> currentRank;
    // The current rank is needed only as proof that the chapter has one; the test below goes over
    // all the ranks, not just that one.
    if (!_chapterDefinition || !_chapterSaveData || !_chapterSaveData->TryGetCurrentRank(currentRank)) {
        return std::nullopt;
    }
    return Any(_chapterSaveData->Ranks(), [](const auto& rank) { return rank && !rank->IsClaimed(); });
}

std::optional<bool> NotificationDotHandler::CheckDecorations() const {
    if (!_chapterDefinition || !_chapterSaveData) {
        return std::nullopt;
    }
    // With 12 available and 9 seen the dot lights; once the counts are equal it goes out.
    return _chapterSaveData->SeenDecorations() < _chapterSaveData->AvailableDecorations();
}

std::optional<bool> NotificationDotHandler::CheckEpics() const {
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    // Fetched here because Refresh keeps only the inventory from the player's save, and epic
    // records lie in its progress.
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    // A missing config or missing content becomes a null catalogue, so the check below covers each
    // of these cases.
    const Ref<EpicCatalog> epics = gameConfig && gameConfig->Content() ? gameConfig->Content()->Epics() : nullptr;
    if (!epics || !playerData || !playerData->Progress()) {
        return std::nullopt;
    }
    for (const Ref<EpicDefinition>& epic : epics->Epics()) {
        Ref<IEpicSaveData> record;
        // The lookup must stay on the left: it fills the record that the tier test dereferences.
        // An epic without a record is skipped.
        if (playerData->Progress()->TryGetEpic(epic->Key(), record) && HasReachedUnclaimedTier(epic, record)) {
            return true;
        }
    }
    return false;
}

std::optional<bool> NotificationDotHandler::CheckShopQuests() const {
    if (!_chapterDefinition || !_chapterSaveData) {
        return std::nullopt;
    }
    const Ref<QuestCatalog> quests = _chapterDefinition->Config()->Quests();
    if (!quests) {
        // A chapter without a quest catalogue is a definite no and turns the dot off, unlike
        // absent chapter data, which leaves it alone.
        return false;
    }
    for (const Ref<QuestDefinition>& quest : quests->Quests()) {
        Ref<IChapterQuestData> record;
        // Quest progress is read from the chapter's save, whereas epics use the player's overall
        // progress. The tier rule is the same for both.
        if (_chapterSaveData->TryGetQuest(quest->Key(), record) && HasReachedUnclaimedTier(quest, record)) {
            return true;
        }
    }
    return false;
}

} // namespace Quill::FW2
