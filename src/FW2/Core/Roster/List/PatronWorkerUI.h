#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Core/Save/Player/SortModes.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <climits>
#include <string>

namespace Quill::Engine {
class CanvasGroup;
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UICellDataProvider;
class UICompositeLayoutController;
class UIScrollable;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class CharacterCardCell;
class CharacterCardCellDataSource;

/// The roster's list: the patrons or the workers as cards in two sections, those the player owns and those still to
/// be won in the chapters reached, under a tab that counts them, in the order that the sort button names.
///
/// A tab opens in the order the screen holds; the sort button continues from the order stored in the player's
/// preferences and stores the next one there. Sorts are stable, so ties keep the order they had.
class PatronWorkerUI final : public BaseBehaviour {
public:
    using PatronSortMode = FW2::PatronSortMode;
    using WorkerSortMode = FW2::WorkerSortMode;

    /// The sort key of a card that has none.
    static constexpr int LastKey = INT_MAX;

    static void Describe(TypeBuilder<PatronWorkerUI>& type);

    PatronWorkerUI();
    ~PatronWorkerUI() override;

    Ref<IPlayerSaveData> PlayerData() const;
    Ref<IGameConfig> GameConfig() const;
    bool IsPatronData() const { return _isPatronData; }
    PatronSortMode CurrentPatronSortMode() const { return _patronSortMode; }
    WorkerSortMode CurrentWorkerSortMode() const { return _workerSortMode; }
    const Handle<CharacterCardCellDataSource>& UnlockedCharacterCardsData() const {
        return _unlockedCharacterCardsData;
    }
    const Handle<CharacterCardCellDataSource>& LockedCharacterCardsData() const { return _lockedCharacterCardsData; }

    void OnAssetLoaded();
    void DoClosePatronWorkerUI();
    Observable<> OnDismissAsObservable() const { return _onDismiss; }

    void TogglePatronData();
    void RefreshPatronData();
    void GetPatrons();
    void SortPatrons();

    void ToggleWorkerData();
    void GetWorkers();
    void SortWorkers();
    /// Advances the shown tab's order from the stored one, sorts, and stores it.
    void Sort();
    void OnSort();

    /// True without requirements; else the answer of the first chapter or level requirement, or true without one.
    static bool IsChapterUnlocked(const IHasAvailabilityRequirements& requirements);
    static std::string SortByKey(const CharacterCardCell& cell);
    static int SortByLevel(const CharacterCardCell& cell);
    static int SortByMana(const CharacterCardCell& cell);
    static std::string SortByLocation(const CharacterCardCell& cell);
    static Constants::PatronRarity SortByRarity(const CharacterCardCell& cell);

    struct SortOrder;

private:
    void OnFirstFrame() override;
    /// Takes the list back to its top and fills it with the other tab's cards.
    void SwitchTab(bool patrons);
    void SetTabLabels();
    void SetSortLabel(const std::string& entry);
    /// Labels the sort button and sorts both sections as the row says; re-indexes the list even without a row.
    void ApplySort(const SortOrder* order);

    Handle<CanvasGroup> _frame;
    Handle<UIScrollable> _scrollable;
    Handle<UICompositeLayoutController> _layoutController;
    Handle<UICellDataProvider> _cellDataProvider;
    Handle<CharacterCardCellDataSource> _unlockedCharacterCardsData;
    Handle<CharacterCardCellDataSource> _lockedCharacterCardsData;
    Handle<LocalizedText> _sortButtonText;
    PatronSortMode _patronSortMode = PatronSortMode::Alphabetical;
    WorkerSortMode _workerSortMode = WorkerSortMode::Alphabetical;
    Handle<Text> _patronTabButtonText;
    LocalizedString _patronTabLocale;
    Handle<SceneObject> _patronSpacer;
    Handle<Text> _workerTabButtonText;
    LocalizedString _workerTabLocale;
    Handle<SceneObject> _workerSpacer;
    Event<> _onDismiss;
    bool _isPatronData = false;
};

} // namespace Quill::FW2
