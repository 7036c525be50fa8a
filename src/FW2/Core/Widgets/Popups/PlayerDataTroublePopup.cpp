/*
 * Gathers file troubles from three sources and shows at most one message popup for each cause.
 * OnEnable subscribes to the player-data service, the unavailable files and the files kept aside,
 * and first catches up on paths that the latter two already hold. The two file handlers wrap a
 * path in a trouble event, and they and the service's subscription all end in Tell. Tell filters
 * by `_told`, creates the popup and fills in the texts found in the table.
 */
#include "FW2/Core/Widgets/Popups/PlayerDataTroublePopup.h"

#include "Engine/Core/Global.h"
#include "Engine/IO/KeptAsideFiles.h"
#include "Engine/IO/UnavailableFiles.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataService.h"
#include "FW2/Core/Widgets/Popups/SimplePopup.h"

#include <array>
#include <string_view>

namespace Quill::FW2 {

QUILL_REGISTER(PlayerDataTroublePopup, BaseBehaviour);

namespace {

/// What the popup says of each cause; "{FOLDER}" is where the slot's files lie, and "{FILE}" the file to blame.
struct TroubleTexts {
    PlayerDataTrouble trouble;
    std::string_view title;
    std::string_view description;
};

// Each cause has one row, and causes may share a title. The last row doubles as the fallback of
// TextsOf, so a new row belongs above it.
constexpr std::array<TroubleTexts, 10> Texts{{
    {PlayerDataTrouble::UnreadableSaveKeptAside, "popup.saves.unreadable.title", "popup.saves.unreadable.kept_aside"},
    {PlayerDataTrouble::UnreadableSave, "popup.saves.unreadable.title", "popup.saves.unreadable.new_game"},
    {PlayerDataTrouble::FilesUnavailable, "popup.saves.unavailable.title", "popup.saves.unavailable.description"},
    {PlayerDataTrouble::FolderOutOfReach, "popup.saves.unavailable.title", "popup.saves.out_of_reach.description"},
    {PlayerDataTrouble::OtherFileUnavailable, "popup.saves.left_alone.title", "popup.saves.left_alone.description"},
    {PlayerDataTrouble::OtherFileKeptAside, "popup.saves.kept_aside.title", "popup.saves.kept_aside.description"},
    {PlayerDataTrouble::DiskFull, "popup.saves.failed.title", "popup.saves.failed.disk_full"},
    {PlayerDataTrouble::FolderNotWritable, "popup.saves.failed.title", "popup.saves.failed.not_writable"},
    {PlayerDataTrouble::FolderLost, "popup.saves.failed.title", "popup.saves.failed.folder_lost"},
    {PlayerDataTrouble::SaveRefused, "popup.saves.failed.title", "popup.saves.failed.refused"},
}};

// Searches the table from the top. A cause without a row gets the last one, the texts of
// SaveRefused, so the reference returned always points to a row.
const TroubleTexts& TextsOf(PlayerDataTrouble trouble) {
    for (const TroubleTexts& texts : Texts) {
        if (texts.trouble == trouble) {
            return texts;
        }
    }
    return Texts.back();
}

LocalizedString Text(std::string_view key) {
    return LocalizedString(std::string(LocalizedString::DefaultTable), std::string(key));
}

} // namespace

void PlayerDataTroublePopup::Describe(TypeBuilder<PlayerDataTroublePopup>& type) {
    type.Field<&PlayerDataTroublePopup::_playerDataService>("playerDataService")
        .Field<&PlayerDataTroublePopup::_popup>("popup");
}

void PlayerDataTroublePopup::OnEnable() {
    if (_playerDataService) {
        _troubles =
            _playerDataService->OnPlayerDataTroubleAsObservable().Subscribe(this, &PlayerDataTroublePopup::Tell);
    }
    // The settings are read before any screen is up, so what was left alone by then is told now.
    UnavailableFiles& unavailable = Global<UnavailableFiles>();
    // The first path stands for all of them: they share one cause, and Tell would drop the second
    // anyway.
    if (!unavailable.Paths().empty()) {
        TellOfFileLeftAlone(unavailable.Paths().front());
    }
    _filesLeftAlone = unavailable.OnLeftAlone().Subscribe(this, &PlayerDataTroublePopup::TellOfFileLeftAlone);
    KeptAsideFiles& keptAside = Global<KeptAsideFiles>();
    // Files kept aside have a cause of their own, so this can show a second popup beside the one
    // for files left alone.
    if (!keptAside.Paths().empty()) {
        TellOfFileKeptAside(keptAside.Paths().front());
    }
    _filesKeptAside = keptAside.OnKeptAside().Subscribe(this, &PlayerDataTroublePopup::TellOfFileKeptAside);
}

// Ends the subscriptions but keeps `_told`. The next OnEnable goes through the stored paths again,
// and that memory keeps it from repeating a message.
void PlayerDataTroublePopup::OnDisable() {
    _troubles.Dispose();
    _filesLeftAlone.Dispose();
    _filesKeptAside.Dispose();
}

void PlayerDataTroublePopup::TellOfFileLeftAlone(const std::string& path) {
    Tell({.trouble = PlayerDataTrouble::OtherFileUnavailable, .file = path});
}

void PlayerDataTroublePopup::TellOfFileKeptAside(const std::string& path) {
    Tell({.trouble = PlayerDataTrouble::OtherFileKeptAside, .file = path});
}

void PlayerDataTroublePopup::Tell(const OnPlayerDataTroubleEvent& trouble) {
    // The popup is tested first, so a cause is not marked as told while there is nothing to show
    // it with. The insert both records and checks: the first DiskFull goes in and is shown, while
    // the second finds itself in the set and returns.
    if (!_popup || !_told.insert(trouble.trouble).second) {
        return;
    }
    const Handle<SceneObject> shown = Instantiate(_popup, {.parent = GetObject()});
    const Handle<SimplePopup> popup = shown ? shown->GetComponent<SimplePopup>() : nullptr;
    if (!popup) {
        return;
    }
    const TroubleTexts& texts = TextsOf(trouble.trouble);
    LocalizedString description = Text(texts.description);
    // Both values are set whatever the cause, and the text takes those it has placeholders for.
    description.SetArguments({{"FOLDER", trouble.folder}, {"FILE", trouble.file}});
    popup->SetTexts(Text(texts.title), description);
}

} // namespace Quill::FW2
