/*
 * Runs the settings window: it fills the labels, opens links, resets the active save slot and
 * closes the window in several ways. InitializeWithOptions comes first, since the options it keeps
 * decide which set of labels is written and later receive the flag that tells how the window
 * closed. The button handlers share a few helpers: links that fail end in one message, closing
 * goes through DismissView, and the click is answered once the view is gone. Callbacks that may
 * come later are wrapped in WhileAlive because they use the controller.
 */
#include "FW2/Core/Settings/SettingsWindowController.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Net/IUrlOpener.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Economy/Profile/SettingsLinkConfig.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveMeta.h"
#include "FW2/Core/Widgets/Labels/AppVersionFile.h"
#include "FW2/Core/Widgets/MailLink.h"
#include "FW2/Core/Widgets/Popups/ActionPopup.h"
#include "FW2/Core/Widgets/SettingsLinks.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

namespace Quill::FW2 {

QUILL_REGISTER(SettingsWindowController, BaseBehaviour);

void SettingsWindowController::Describe(TypeBuilder<SettingsWindowController>& type) {
    using Self = SettingsWindowController;
    type.Field<&Self::_rootView>("rootView")
        .Field<&Self::_onGameplaySettings>("onGameplaySettings")
        .Field<&Self::_onTitleSettings>("onTitleSettings")
        .Field<&Self::_onClassicControlScheme>("onClassicControlScheme")
        .Field<&Self::_onCasualControlScheme>("onCasualControlScheme")
        .Field<&Self::_resetWarning>("resetWarning")
        .Field<&Self::_playerIDText>("playerIDText")
        .Field<&Self::_gameVersionText>("gameVersionText")
        .Field<&Self::_lastSaveText>("lastSaveText")
        .Field<&Self::_controlSchemeLocalizeEvent>("controlSchemeLocalizeEvent")
        .Field<&Self::_controlSchemeGameplayLocalizeEvent>("controlSchemeGameplayLocalizeEvent")
        .Field<&Self::_itemCreationLocalizeEvent>("itemCreationLocalizeEvent")
        .Field<&Self::_itemCreationGameplayLocalizeEvent>("itemCreationGameplayLocalizeEvent")
        .Field<&Self::_linkFailureText>("linkFailureText")
        .Field<&Self::_onLinkFailed>("onLinkFailed")
        .Field<&Self::_saveGameDataOnExit>("saveGameDataOnExit")
        .Method<&Self::InitializeWithOptions>("InitializeWithOptions")
        .Method<&Self::UpdateSystemBodyText>("UpdateSystemBodyText")
        .Method<&Self::SetGameInfo>("SetGameInfo")
        .Method<&Self::SetControlScheme>("SetControlScheme")
        .Method<&Self::SetItemCreation>("SetItemCreation")
        .Method<&Self::OnPrivacyPolicyClick>("OnPrivacyPolicyClick")
        .Method<&Self::OnTermsOfServiceClick>("OnTermsOfServiceClick")
        .Method<&Self::OnHowToPlayClick>("OnHowToPlayClick")
        .Method<&Self::OnHelpCenterClick>("OnHelpCenterClick")
        .Method<&Self::OnReportABugClick>("OnReportABugClick")
        .Method<&Self::OnFeedbackClick>("OnFeedbackClick")
        .Method<&Self::OnResetClick>("OnResetClick")
        .Method<&Self::OnCloseButtonPressed>("OnCloseButtonPressed")
        .Method<&Self::OnBackButtonPressed>("OnBackButtonPressed")
        .Method<&Self::OnSaveButtonPressed>("OnSaveButtonPressed")
        .Method<&Self::ResolveClicks>("ResolveClicks")
        .Method<&Self::ResolveClick>("ResolveClick")
        .Method<&Self::GetUIButtonClickEvent>("GetUIButtonClickEvent")
        .Method<&Self::SaveGameDataOnExit>("SaveGameDataOnExit");
}

void SettingsWindowController::InitializeWithOptions(const Ref<SettingsSceneOptions>& options) {
    // Kept before anything else, because SetControlScheme and SetItemCreation below ask
    // IsOpenedFromGame, which reads it, to choose their label.
    _sceneOptions = options;
    // Null options count as Unspecified, which raises neither event and fills the system text
    // directly.
    const SettingsSource source = options ? options->Source() : SettingsSource::Unspecified;
    if (source == SettingsSource::Game) {
        _onGameplaySettings.Raise();
    } else if (source == SettingsSource::Title) {
        _onTitleSettings.Raise();
    } else {
        UpdateSystemBodyText();
    }
    SetControlScheme();
    SetItemCreation();
}

void SettingsWindowController::UpdateSystemBodyText() {
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    if (save && _playerIDText) {
        _playerIDText->SetText(save->PlayerId());
    }
    // LastSerializedUTC is empty for a save without a recorded write; the label then keeps its
    // text. Times stay in UTC until the last step, where the shown time becomes local.
    if (save && _lastSaveText && save->LastSerializedUTC()) {
        const DateTime shown = PlayerSaveMeta::ShownSaveTimeUTC(*save->LastSerializedUTC(), save->ModifiedUTC());
        _lastSaveText->SetText(Global<Localization>().FormatDateTime(shown.ToLocalTime()));
    }
    SetGameInfo();
}

void SettingsWindowController::SetGameInfo() {
    // Shown as "0.00.00 b0" when the version file has neither line. The loop does not stop at a
    // match, so the last matching line wins: a version of "1.2.3" and a build of "45" give "1.2.3
    // b45".
    std::string version = "0.00.00";
    std::string build = "0";
    for (const std::string& line : AppVersionFile::ReadLines()) {
        if (AppVersionFile::Names(line, AppVersionFile::GlobalVersionKey)) {
            version = AppVersionFile::ValueOf(line, AppVersionFile::GlobalVersionPrefix);
        }
        if (AppVersionFile::Names(line, AppVersionFile::BuildNumberKey)) {
            build = AppVersionFile::ValueOf(line, AppVersionFile::BuildNumberPrefix);
        }
    }
    if (_gameVersionText) {
        _gameVersionText->SetText(Format("{0} b{1}", version, build));
    }
}

bool SettingsWindowController::IsOpenedFromGame() const {
    // Without options the answer is false, so the labels that are not the gameplay ones are used.
    return _sceneOptions && _sceneOptions->Source() == SettingsSource::Game;
}

void SettingsWindowController::SetControlScheme() {
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    if (!save) {
        return;
    }
    const Constants::ControlScheme scheme = save->Preferences()->ControlScheme();
    const Handle<LocalizedText> label =
        IsOpenedFromGame() ? _controlSchemeGameplayLocalizeEvent : _controlSchemeLocalizeEvent;
    if (label) {
        // The entry is built from the enumerator's name in lower case, so Classic gives
        // "label.settings.controlscheme.classic". Renaming an enumerator changes the entry that is
        // looked up.
        label->SetEntry("label.settings.controlscheme." + ToLower(EnumName(scheme)));
        label->RefreshString();
    }
    // Raised even when the label is missing. Any scheme but Classic counts as casual.
    if (scheme == Constants::ControlScheme::Classic) {
        _onClassicControlScheme.Raise();
    } else {
        _onCasualControlScheme.Raise();
    }
}

void SettingsWindowController::SetItemCreation() {
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    if (!save) {
        return;
    }
    const Constants::ItemCreationMode mode = save->Preferences()->ItemCreation();
    const Handle<LocalizedText> label =
        IsOpenedFromGame() ? _itemCreationGameplayLocalizeEvent : _itemCreationLocalizeEvent;
    if (label) {
        label->SetEntry("label.settings." + ToLower(EnumName(mode)) + ".name");
        label->RefreshString();
    }
}

void SettingsWindowController::OnPrivacyPolicyClick() {
    OpenLink(&SettingsLinkConfig::PrivacyPolicyLink);
}

void SettingsWindowController::OnTermsOfServiceClick() {
    OpenLink(&SettingsLinkConfig::TermsOfServiceLink);
}

void SettingsWindowController::OnHowToPlayClick() {
    OpenLink(&SettingsLinkConfig::HowToPlayLink);
}

void SettingsWindowController::OnHelpCenterClick() {
    OpenLink(&SettingsLinkConfig::HelpCenterLink);
}

void SettingsWindowController::OnReportABugClick() {
    OpenLink(&SettingsLinkConfig::ReportABugLink);
}

void SettingsWindowController::OnFeedbackClick() {
    const Ref<SettingsLinkConfig> links = SettingsLinks::Current();
    if (!links) {
        return;
    }
    const std::string edition = links->Key();
    // The mail names the version of the edition that the build is; any other edition's line is passed over.
    const bool isGlobal = edition.find("global") != std::string::npos;
    const bool isArcade = edition.find("arcade") != std::string::npos;
    // Stays empty when the edition is neither of the two or the file lacks its line; the subject
    // is then formatted with an empty version.
    std::string version;
    for (const std::string& line : AppVersionFile::ReadLines()) {
        if (AppVersionFile::Names(line, AppVersionFile::GlobalVersionKey) && isGlobal) {
            version = AppVersionFile::ValueOf(line, AppVersionFile::GlobalVersionPrefix);
        }
        if (AppVersionFile::Names(line, AppVersionFile::ArcadeVersionKey) && isArcade) {
            version = AppVersionFile::ValueOf(line, AppVersionFile::ArcadeVersionPrefix);
        }
    }
    const std::string subject = Format(links->FeedbackSubjectFormat(), version);
    // The subject is escaped as `MyEscapeURL` escapes it. Where no mail program takes the mail, the player can still
    // write to the address.
    GetPort<IUrlOpener>().Open(MailLink::Compose(links->FeedbackEmail(), subject),
                               WhileAlive(this, [this, address = links->FeedbackEmail()] { ShowUnopened(address); }));
}

void SettingsWindowController::OpenLink(SettingsLinks::Link link) {
    // The callback hands on the address that could not be opened, to the same message that a
    // failed feedback mail shows.
    SettingsLinks::Open(link, WhileAlive(this, [this](const std::string& address) { ShowUnopened(address); }));
}

void SettingsWindowController::ShowUnopened(const std::string& address) {
    // Without the text there is nowhere to show the address, and onLinkFailed is not raised
    // either.
    if (!_linkFailureText) {
        return;
    }
    // The argument is set before the refresh and the object is shown last, so the message appears
    // with this address rather than the one from an earlier failure.
    _linkFailureText->StringReference().SetArguments({{"ADDRESS", address}});
    _linkFailureText->RefreshString();
    _linkFailureText->GetObject()->SetActive(true);
    _onLinkFailed.Raise();
}

std::string SettingsWindowController::MyEscapeURL(std::string_view url) {
    return MailLink::EscapeText(url);
}

// Presents the warning and hangs the reset on its action. This click erases nothing by itself;
// ResetActiveSlot runs only when the popup calls that action.
void SettingsWindowController::OnResetClick(const Ref<UIButtonClickEvent>& e) {
    const Handle<IUIView> presented =
        _rootView->InstantiateAndPresent(_resetWarning, {.parent = GetObject()}, WhileAlive(this, [this, e] {
                                             // The warning is up: the reset button has had its answer.
                                             if (e && e->IsResolvable()) {
                                                 Resolve(e);
                                             }
                                         }));
    const Handle<ActionPopup> popup = presented.As<ActionPopup>();
    // Also covers a presentation that returned nothing: the cast gives null and no reset is
    // attached.
    if (!popup) {
        return;
    }
    const Handle<UICanvasView> rootCanvasView = _rootView.As<UICanvasView>();
    if (rootCanvasView && rootCanvasView->GetCanvas() && popup->GetCanvas()) {
        // The popup is drawn one step above the settings: a root order of 5 gives the popup 6.
        // Override sorting lets it use an order of its own instead of its parent's.
        popup->GetCanvas()->SetOverrideSorting(true);
        popup->GetCanvas()->SetSortingOrder(rootCanvasView->GetCanvas()->SortingOrder() + 1);
    }
    popup->SetAction(nullptr, WhileAlive(this, [this] { ResetActiveSlot(); }));
}

// Silences the open screens, replaces the save and then asks for the title, in that order. Without
// the player data controller the title is still loaded.
void SettingsWindowController::ResetActiveSlot() {
    // The title replaces every open screen a few frames on. Until then they would run on the new game: the hub's
    // refresher gave it its first day of the calendar, which showed over the title and was spent before the new
    // player's own hub could offer it.
    StopOpenScreens();
    Ref<PlayerDataController> players;
    if (PlayerDataController::TryGetInstance(players)) {
        // The service puts a new game in the slot before it deletes the file, so the title finds no old save.
        static_cast<void>(players->DeleteSlotAsync(players->ActiveSlot()));
    }
    GameSceneManager::Instance()->LoadGameScene(GameScene::Title, GameSceneLoadMode::SingleRoot);
}

void SettingsWindowController::StopOpenScreens() {
    const SceneManager& scenes = Global<SceneManager>();
    // Turns off the root node of every loaded scene, this window's included. Nothing here turns
    // them back on, so call it only when a load that replaces them all follows.
    for (int position = 0; position < scenes.SceneCount(); ++position) {
        scenes.SceneAt(position)->Node().SetActive(false);
    }
}

// The flag is set before the click is resolved, so that whoever reacts to the answer and reads the
// options finds it. All of this waits for the view's dismissal.
void SettingsWindowController::OnCloseButtonPressed(const Ref<UIButtonClickEvent>& e) {
    DismissView(WhileAlive(this, [this, e] {
        if (_sceneOptions) {
            _sceneOptions->SetDismissOnClose(true);
        }
        SaveGameStateOnExit();
        ResolveFor(e);
    }));
}

// Differs from closing in two ways: the flag is false and the game state is not saved.
void SettingsWindowController::OnBackButtonPressed(const Ref<UIButtonClickEvent>& e) {
    DismissView(WhileAlive(this, [this, e] {
        if (_sceneOptions) {
            _sceneOptions->SetDismissOnClose(false);
        }
        ResolveFor(e);
    }));
}

// Saves first and dismisses after; the options' flag keeps whatever value it had.
void SettingsWindowController::OnSaveButtonPressed(const Ref<UIButtonClickEvent>& e) {
    SaveAndDismiss(WhileAlive(this, [this, e] { ResolveFor(e); }));
}

void SettingsWindowController::ResolveFor(const Ref<UIButtonClickEvent>& e) {
    // A null event or one that needs no answer is passed over, so the handlers can hand on what
    // they got unchecked.
    if (e && e->IsResolvable()) {
        Resolve(e);
    }
}

void SettingsWindowController::SaveGameStateOnExit() {
    Handle<ApplicationManager> application;
    if (_saveGameDataOnExit && ApplicationManager::TryGetRegisteredInstance(application)) {
        application->SaveGameStateData();
    }
}

void SettingsWindowController::SaveAndDismiss(Action<> dismissed) {
    Ref<PlayerDataController> players;
    if (PlayerDataController::TryGetInstance(players)) {
        // The write is started and not awaited, so the window does not stay open for the disk.
        static_cast<void>(players->SaveToDiskAsync());
    }
    SaveGameStateOnExit();
    DismissView(std::move(dismissed));
}

void SettingsWindowController::DismissView(Action<> dismissed) {
    // A view that is not up has nothing to dismiss, but the callback still runs, at once, because
    // saving and resolving the click depend on it.
    if (!_rootView || !_rootView->IsPresented()) {
        dismissed.InvokeIfSet();
        return;
    }
    // A root view with no presenter is asked to dismiss itself.
    const Handle<IUIView> presenter = _rootView->PresentingView() ? _rootView->PresentingView() : _rootView;
    presenter->Dismiss(_rootView, [dismissed] { dismissed.InvokeIfSet(); });
}

void SettingsWindowController::ResolveClicks(const Ref<UIButtonClickEvent>& e) {
    // Kept in a member because the answer comes a frame later, and so that ResolveClick, which
    // takes no event, can use it.
    _resolvableEvent = e;
    StartRoutine(ResolveAfterOneFrame());
}

void SettingsWindowController::ResolveClick() {
    StartRoutine(ResolveAfterOneFrame());
}

Routine SettingsWindowController::ResolveAfterOneFrame(Action<> onResolve) {
    return UIResolverExtensions::ResolveAfterFrame(this, _resolvableEvent,
                                                   WhileAlive(this, [this, onResolve = std::move(onResolve)] {
                                                       // Cleared before `onResolve` runs, so an event that
                                                       // the callback stores anew is not wiped afterwards,
                                                       // and a later ResolveClick does not answer the same
                                                       // click again.
                                                       _resolvableEvent = nullptr;
                                                       onResolve.InvokeIfSet();
                                                   }));
}

} // namespace Quill::FW2
