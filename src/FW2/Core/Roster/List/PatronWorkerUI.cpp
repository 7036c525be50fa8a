/*
 * Shows the roster's two tabs, patrons and workers, through one pair of card sections: characters
 * the player has, and characters still to be won whose chapter is open. SwitchTab fills both
 * sections with GetPatrons or GetWorkers, which make the cards in catalogue order, then sorts them
 * by the tab's mode; ApplySort looks after the label and both sections, and OnSort has the list
 * re-index. Sort steps to the next mode and stores it in the player's preferences. Filling must
 * come before sorting, since the sort works on what the sections hold.
 */
#include "FW2/Core/Roster/List/PatronWorkerUI.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Roster/CharacterCardCell.h"
#include "FW2/Core/Roster/List/CharacterCardCellDataSource.h"
#include "FW2/Core/Rules/Progression/RequirementUtility.h"
#include "FW2/Core/Save/Bases/Levelled.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataProvider.h"
#include "Trellis/GameSkeleton/UI/Cells/UICompositeLayoutController.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"

#include <algorithm>
#include <numeric>

namespace Quill::FW2 {

QUILL_REGISTER(PatronWorkerUI, BaseBehaviour);

namespace {

using Cards = std::vector<Ref<CharacterCardCell>>;

/// Orders cards by a key worked out once per card, keeping the order of cards whose keys are equal.
template <class Projection>
Cards SortedBy(const Cards& cards, Projection key) {
    using Key = decltype(key(*cards.front()));
    std::vector<Key> keys;
    keys.reserve(cards.size());
    for (const Ref<CharacterCardCell>& card : cards) {
        keys.push_back(key(*card));
    }
    // Positions are sorted rather than cards, so keys and cards stay matched: keys 3, 1, 3 give
    // the order 1, 0, 2, and the two cards with key 3 keep their places relative to each other.
    std::vector<int> order(cards.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int left, int right) { return keys[left] < keys[right]; });
    Cards sorted;
    sorted.reserve(cards.size());
    for (const int index : order) {
        sorted.push_back(cards[index]);
    }
    return sorted;
}

template <class Projection>
void SortSection(const Handle<CharacterCardCellDataSource>& section, Projection key) {
    if (section && !section->CharacterCards().empty()) {
        section->SetCharacterCards(SortedBy(section->CharacterCards(), key));
    }
}

/// "Title (owned/total)", as a tab counts its characters.
std::string CountedTitle(const LocalizedString& title, int owned, int total) {
    // A title "Patrons" with 3 of 12 gives "Patrons (3/12)".
    return title.GetLocalizedString() + " (" + Format("{0}/{1}", owned, total) + ")";
}

std::vector<Ref<IRuntimeDefinition>> AsDefinitions(const auto& typed) {
    return std::vector<Ref<IRuntimeDefinition>>(typed.begin(), typed.end());
}

// A requirement without a season is judged by the season the player visited last; null when there
// is none of that either.
Ref<ISeasonConfig> SeasonOrLastVisited(const Ref<SeasonConfig>& season) {
    if (season) {
        return season;
    }
    Ref<ISeasonDefinition> visited;
    return GameSessionUtility::GetLastVisitedSeasonDefinition(visited) ? visited->Config() : nullptr;
}

/// The chapter of the season that lists the requirement's level, for a requirement that names no chapter.
Ref<IChapterConfig> ChapterOfLevel(const Ref<ISeasonConfig>& season, const LevelRequirementConfig& requirement) {
    const Ref<LevelConfig> level = requirement.Content();
    if (!season || !level) {
        return nullptr;
    }
    // The first chapter that lists the level's key wins; chapters without a config are passed
    // over, and null means that no chapter lists it.
    for (const Ref<ChapterDefinition>& chapter : season->Chapters()->Definitions()) {
        Ref<LevelDefinition> found;
        if (chapter->Config() && chapter->Config()->Levels()->TryGetDefinition(level->Key(), found)) {
            return chapter->Config();
        }
    }
    return nullptr;
}

} // namespace

PatronWorkerUI::PatronWorkerUI() = default;
PatronWorkerUI::~PatronWorkerUI() = default;

void PatronWorkerUI::Describe(TypeBuilder<PatronWorkerUI>& type) {
    using Self = PatronWorkerUI;
    type.Field<&Self::_frame>("frame")
        .Field<&Self::_scrollable>("scrollable")
        .Field<&Self::_layoutController>("layoutController")
        .Field<&Self::_cellDataProvider>("cellDataProvider")
        .Field<&Self::_unlockedCharacterCardsData>("unlockedCharacterCardsData")
        .Field<&Self::_lockedCharacterCardsData>("lockedCharacterCardsData")
        .Field<&Self::_sortButtonText>("sortButtonText")
        .Field<&Self::_patronSortMode>("patronSortMode")
        .Field<&Self::_workerSortMode>("workerSortMode")
        .Field<&Self::_patronTabButtonText>("patronTabButtonText")
        .Field<&Self::_patronTabLocale>("patronTabLocale")
        .Field<&Self::_patronSpacer>("patronSpacer")
        .Field<&Self::_workerTabButtonText>("workerTabButtonText")
        .Field<&Self::_workerTabLocale>("workerTabLocale")
        .Field<&Self::_workerSpacer>("workerSpacer")
        .Field<&Self::_onDismiss>("onDismiss")
        .Method<&Self::OnAssetLoaded>("OnAssetLoaded")
        .Method<&Self::DoClosePatronWorkerUI>("DoClosePatronWorkerUI")
        .Method<&Self::TogglePatronData>("TogglePatronData")
        .Method<&Self::ToggleWorkerData>("ToggleWorkerData")
        .Method<&Self::Sort>("Sort")
        .Method<&Self::RefreshPatronData>("RefreshPatronData");
}

Ref<IPlayerSaveData> PatronWorkerUI::PlayerData() const {
    return GameSessionUtility::GetPlayerSaveData();
}

Ref<IGameConfig> PatronWorkerUI::GameConfig() const {
    return GameSessionUtility::GetGameConfig();
}

// Keeps the frame out of sight until OnAssetLoaded sets it back to opaque.
void PatronWorkerUI::OnFirstFrame() {
    if (_frame) {
        _frame->SetAlpha(0.0f);
    }
}

void PatronWorkerUI::OnAssetLoaded() {
    if (_frame) {
        _frame->SetAlpha(1.0f);
    }
}

void PatronWorkerUI::DoClosePatronWorkerUI() {
    _onDismiss.Raise();
}

// Rebuilds the sections for a tab even when it is already showing; the two Toggle methods keep a
// press on the open tab from getting here.
void PatronWorkerUI::SwitchTab(bool patrons) {
    _isPatronData = patrons;
    if (_patronSpacer) {
        _patronSpacer->SetActive(patrons);
    }
    if (_workerSpacer) {
        _workerSpacer->SetActive(!patrons);
    }
    if (_scrollable) {
        // Control of the scroll view is held from before the old cards go until the new ones are
        // sorted, and released at the end; the two calls must stay paired.
        _scrollable->OnControlGrabbedBy(this);
        // The roster opens on its first tab before the list is laid out; an offset clamped to bounds not yet measured
        // would stay wrong, and a list that has not been laid out is at its start anyway.
        if (_scrollable->BoundsSize() != Vec2(0.0f)) {
            _scrollable->SetContentOffset(Vec2(0.0f), true);
        }
    }
    if (patrons) {
        // IngestCards leaves the list itself as it was, so the sort that follows is also what
        // makes the new cards known to it.
        GetPatrons();
        SortPatrons();
    } else {
        GetWorkers();
        SortWorkers();
    }
    if (_scrollable) {
        _scrollable->OnControlReleasedBy(this);
    }
}

void PatronWorkerUI::TogglePatronData() {
    if (!_isPatronData) {
        SwitchTab(true);
    }
}

void PatronWorkerUI::ToggleWorkerData() {
    if (_isPatronData) {
        SwitchTab(false);
    }
}

void PatronWorkerUI::RefreshPatronData() {
    GetPatrons();
    SortPatrons();
}

// Deals each patron into one of three groups: acquired, available because its chapter is open, or
// neither, which gets no card but still counts in the total. With 12 patrons, 3 acquired and 5
// available, there are 8 cards and the tab reads 3/12. Without save data nobody counts as
// acquired.
void PatronWorkerUI::GetPatrons() {
    const Ref<IGameConfig> config = GameConfig();
    const Ref<IPlayerSaveData> save = PlayerData();
    Cards acquired;
    Cards available;
    int total = 0;
    for (const Ref<FW2::PatronDefinition>& patron : config->Content()->Patrons()->Definitions()) {
        ++total;
        if (save && PatronDataUtility::IsPatronAcquired(save->Inventory(), patron)) {
            acquired.push_back(CharacterCardCellDataSource::MakeCard(patron));
        } else if (IsChapterUnlocked(*patron->Config())) {
            available.push_back(CharacterCardCellDataSource::MakeCard(patron));
        }
    }
    if (_unlockedCharacterCardsData) {
        _unlockedCharacterCardsData->IngestCards(acquired);
    }
    if (_lockedCharacterCardsData) {
        _lockedCharacterCardsData->IngestCards(available);
    }
    if (_patronTabButtonText) {
        _patronTabButtonText->SetText(CountedTitle(_patronTabLocale, Count(acquired), total));
    }
    // The other tab shows its bare title: its characters were not counted in this pass.
    if (_workerTabButtonText) {
        _workerTabButtonText->SetText(_workerTabLocale.GetLocalizedString());
    }
}

// Puts workers into the same two sections, replacing the patrons' cards there; the grouping and
// the count go as in GetPatrons.
void PatronWorkerUI::GetWorkers() {
    const Ref<IGameConfig> config = GameConfig();
    const Ref<IPlayerSaveData> save = PlayerData();
    Cards owned;
    Cards available;
    int total = 0;
    for (const Ref<IWorkerDefinition>& worker : config->Content()->Workers()->Workers()) {
        ++total;
        if (save && WorkerDataUtility::IsWorkerAcquired(save->Inventory(), worker)) {
            owned.push_back(CharacterCardCellDataSource::MakeCard(worker));
        } else if (IsChapterUnlocked(*worker->Config())) {
            available.push_back(CharacterCardCellDataSource::MakeCard(worker));
        }
    }
    if (_unlockedCharacterCardsData) {
        _unlockedCharacterCardsData->IngestCards(owned);
    }
    if (_lockedCharacterCardsData) {
        _lockedCharacterCardsData->IngestCards(available);
    }
    if (_workerTabButtonText) {
        _workerTabButtonText->SetText(CountedTitle(_workerTabLocale, Count(owned), total));
    }
    if (_patronTabButtonText) {
        _patronTabButtonText->SetText(_patronTabLocale.GetLocalizedString());
    }
}

// The first chapter or level requirement in the list decides, and any after it are not looked at;
// requirements of other kinds are passed over. A character with neither kind counts as unlocked.
bool PatronWorkerUI::IsChapterUnlocked(const IHasAvailabilityRequirements& requirements) {
    for (const Ref<IRequirementDefinition>& requirement : requirements.AvailabilityRequirements()) {
        const Ref<IRequirementConfig> config = requirement ? requirement->Config() : nullptr;
        if (const Ref<ChapterRequirementConfig> chapter = config.As<ChapterRequirementConfig>()) {
            return RequirementUtility::EvaluateChapterRequirement(SeasonOrLastVisited(chapter->Season()), chapter);
        }
        if (const Ref<LevelRequirementConfig> level = config.As<LevelRequirementConfig>()) {
            const Ref<ISeasonConfig> season = SeasonOrLastVisited(level->Season());
            // A level requirement is judged here by its chapter alone, not by the level itself.
            // When the chapter is neither named nor found, the character counts as locked.
            const Ref<IChapterConfig> levelChapter =
                level->Chapter() ? level->Chapter() : ChapterOfLevel(season, *level);
            return levelChapter && RequirementUtility::EvaluateChapterRequirement(season, levelChapter);
        }
    }
    return true;
}

std::string PatronWorkerUI::SortByKey(const CharacterCardCell& cell) {
    return cell.Key();
}

int PatronWorkerUI::SortByLevel(const CharacterCardCell& cell) {
    const Ref<IHasLevel> levelled = cell.Data().As<IHasLevel>();
    // Cards whose data has no level all get LastKey, and the stable sort leaves them in the order
    // they had.
    return levelled ? levelled->Level() : LastKey;
}

int PatronWorkerUI::SortByMana(const CharacterCardCell& cell) {
    const Ref<WorkerConfig> worker =
        cell.Definition() ? cell.Definition()->UntypedConfig().As<WorkerConfig>() : nullptr;
    return worker ? worker->ManaCost() : LastKey;
}

std::string PatronWorkerUI::SortByLocation(const CharacterCardCell& cell) {
    const Ref<WorkerConfig> worker =
        cell.Definition() ? cell.Definition()->UntypedConfig().As<WorkerConfig>() : nullptr;
    return worker ? worker->Location().Key() : std::string();
}

Constants::PatronRarity PatronWorkerUI::SortByRarity(const CharacterCardCell& cell) {
    const Ref<PatronConfig> patron =
        cell.Definition() ? cell.Definition()->UntypedConfig().As<PatronConfig>() : nullptr;
    // Anything but a patron is ranked as Legendary, so that every card has a key.
    return patron ? patron->Rarity() : Constants::PatronRarity::Legendary;
}

/// How each sort mode orders the two sections, in the order of the mode's values.
struct PatronWorkerUI::SortOrder {
    using SectionSort = void (*)(const Handle<CharacterCardCellDataSource>& section);

    const char* labelEntry;
    SectionSort sortUnlocked;
    SectionSort sortLocked;
};

namespace {

// Making the key a template argument turns each sort into a plain function, whose address can
// stand in the constant tables below.
template <auto Key>
void SortSectionBy(const Handle<CharacterCardCellDataSource>& section) {
    SortSection(section, Key);
}

using SortOrder = PatronWorkerUI::SortOrder;

template <auto Key>
constexpr SortOrder BothSectionsBy(const char* labelEntry) {
    return {labelEntry, &SortSectionBy<Key>, &SortSectionBy<Key>};
}

// A row's place is the number of its mode, and the row count is where Sort wraps round, so the
// rows and the mode's values must change together.
constexpr SortOrder PatronSortOrders[] = {
    BothSectionsBy<&PatronWorkerUI::SortByKey>("sort.name"),
    BothSectionsBy<&PatronWorkerUI::SortByRarity>("sort.rarity"),
    BothSectionsBy<&PatronWorkerUI::SortByLevel>("sort.level"),
};

constexpr SortOrder WorkerSortOrders[] = {
    BothSectionsBy<&PatronWorkerUI::SortByKey>("sort.name"),
    // The workers still to be won have no mana worth comparing yet: they stay in name order.
    {"sort.mana", &SortSectionBy<&PatronWorkerUI::SortByMana>, &SortSectionBy<&PatronWorkerUI::SortByKey>},
    BothSectionsBy<&PatronWorkerUI::SortByLocation>("sort.location"),
    BothSectionsBy<&PatronWorkerUI::SortByLevel>("sort.level"),
};

/// The row of a mode, or none for a value that names no mode.
template <class Mode, size_t Count>
const SortOrder* OrderAt(const SortOrder (&orders)[Count], Mode mode) {
    // A negative value becomes a very large size_t, so the one comparison turns away values on
    // both sides of the range.
    const auto index = static_cast<size_t>(mode);
    return index < Count ? &orders[index] : nullptr;
}

/// The mode after a stored one, back to the first after the last or for a value that names no mode.
template <class Mode, size_t Count>
Mode ModeAfter(const SortOrder (&)[Count], Mode stored) {
    // With the three patron rows a stored 0 gives 1, and a stored 2 gives 3, which is out of range
    // and falls back to the mode of value 0. A stored -5 gives -4 and falls back the same way.
    const int next = static_cast<int>(stored) + 1;
    return next >= 0 && next < static_cast<int>(Count) ? static_cast<Mode>(next) : Mode{};
}

} // namespace

void PatronWorkerUI::SetSortLabel(const std::string& entry) {
    if (_sortButtonText) {
        _sortButtonText->SetEntry(entry);
    }
}

void PatronWorkerUI::SortPatrons() {
    ApplySort(OrderAt(PatronSortOrders, _patronSortMode));
}

void PatronWorkerUI::SortWorkers() {
    ApplySort(OrderAt(WorkerSortOrders, _workerSortMode));
}

// A null order leaves the label and the card order alone, but the list is still re-indexed, since
// the cards may have just been replaced.
void PatronWorkerUI::ApplySort(const SortOrder* order) {
    if (order) {
        SetSortLabel(order->labelEntry);
        order->sortUnlocked(_unlockedCharacterCardsData);
        order->sortLocked(_lockedCharacterCardsData);
    }
    OnSort();
}

// Steps on from the stored preference, not from the mode member, and so does nothing without save
// data. The new mode is applied to the sections before it is stored.
void PatronWorkerUI::Sort() {
    const Ref<IPlayerSaveData> save = PlayerData();
    if (!save) {
        return;
    }
    const Ref<IPlayerPreferenceData>& preferences = save->Preferences();
    if (_isPatronData) {
        _patronSortMode = ModeAfter(PatronSortOrders, preferences->PatronSortingPreference());
        SortPatrons();
        // Only the preference is set here; writing the file is left to the back button and to
        // SaveOnExit, when the roster is left.
        preferences->SetPatronSortingPreference(_patronSortMode);
        return;
    }
    _workerSortMode = ModeAfter(WorkerSortOrders, preferences->WorkerSortingPreference());
    SortWorkers();
    preferences->SetWorkerSortingPreference(_workerSortMode);
}

// The layout controller is off while the provider re-indexes, so it does not lay out cells whose
// order is still changing, and it comes on again once they are settled.
void PatronWorkerUI::OnSort() {
    if (_layoutController) {
        _layoutController->SetEnabled(false);
    }
    if (_cellDataProvider) {
        _cellDataProvider->ReindexCells();
    }
    if (_layoutController) {
        _layoutController->SetEnabled(true);
    }
}

} // namespace Quill::FW2
