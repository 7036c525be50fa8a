/*
 * Lets the player mark a language and, on a separate confirmation, makes it the game's. A click on
 * a language button changes only the code held by the view, and the buttons bound to that code
 * move their check marks through its change event. Confirming copies the code to the device's
 * state, then to the stored setting, then to the localization. Clicks are answered a frame later,
 * first by the resolver given to Initialize and then by the view itself.
 */
#include "FW2/Core/Settings/LanguageSelectionView.h"

#include "Engine/Core/Global.h"
#include "Engine/IO/Settings.h"
#include "Engine/Text/Localization.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(LanguageButton, BaseBehaviour);
QUILL_REGISTER(LanguageSelectionView, UICanvasView);
QUILL_REGISTER(LanguageWindowConfirmFrame, Component);

// The new value is stored before the event is raised, so a listener that reads Value() sees the
// same code it is handed.
void LanguageCodeProperty::SetValue(const std::string& value) {
    if (value == _value) {
        return;
    }
    _value = value;
    _onChanged.Raise(_value);
}

void LanguageButton::Describe(TypeBuilder<LanguageButton>& type) {
    type.Field<&LanguageButton::_languageCode>("languageCode")
        .Field<&LanguageButton::_checkmarkObject>("checkmarkObject")
        .Method<&LanguageButton::UpdateButtonState>("UpdateButtonState");
}

void LanguageButton::BindToSelectedLanguage(const LanguageCodeProperty& currentLanguageCode) {
    // The event tells only of later changes, so the current code has to be applied by hand first.
    UpdateButtonState(currentLanguageCode.Value());
    _selectedLanguage.Dispose();
    _selectedLanguage = currentLanguageCode.OnChanged().Subscribe(this, &LanguageButton::UpdateButtonState);
}

void LanguageButton::UpdateButtonState(const std::string& selectedLanguageCode) {
    if (_checkmarkObject) {
        _checkmarkObject->SetActive(selectedLanguageCode == _languageCode);
    }
}

void LanguageSelectionView::Describe(TypeBuilder<LanguageSelectionView>& type) {
    using Self = LanguageSelectionView;
    type.Field<&Self::_buttonList>("buttonList")
        .Method<&Self::OnLanguageButtonClick>("OnLanguageButtonClick")
        .Method<&Self::SetPlayerLanguageCode>("SetPlayerLanguageCode")
        .Method<&Self::ResolveClicks>("ResolveClicks")
        .Method<&Self::ResolveClicksOnClose>("ResolveClicksOnClose");
}

LanguageSelectionView::LanguageSelectionView() = default;
LanguageSelectionView::~LanguageSelectionView() = default;

const Ref<ApplicationGameStateData>& LanguageSelectionView::State() {
    Handle<ApplicationManager> application;
    // While no state has been found, each call looks again, so a view used before the application
    // manager is registered picks the state up later.
    if (!_state && ApplicationManager::TryGetRegisteredInstance(application)) {
        _state = application->GameStateData();
    }
    return _state;
}

void LanguageSelectionView::Initialize(const Handle<IUIResolver>& settingsController) {
    _resolver = settingsController;
    // A player who has never chosen sees the language that the game speaks marked, as every other choice of the
    // settings shows its current value.
    const std::string stored = State() ? State()->Language() : std::string();
    // Set before the buttons are bound: with "fr" stored, each button compares itself with "fr" as
    // it binds, and buttons bound by an earlier opening hear of the change through the event.
    SetCurrentLanguageCode(stored.empty() ? Global<Localization>().SelectedLocale() : stored);
    for (const Handle<UIButton>& button : _buttonList) {
        if (!button) {
            continue;
        }
        // The map remembers which buttons already have a listener; a second one would handle each
        // click twice.
        if (!_onClickListeners.Contains(button)) {
            _onClickListeners[button] =
                button->OnClickAsObservable().Subscribe(this, &LanguageSelectionView::OnLanguageButtonClick);
        }
        if (const Handle<LanguageButton> language = button->GetComponent<LanguageButton>()) {
            language->BindToSelectedLanguage(_currentLanguageCode);
        }
    }
}

void LanguageSelectionView::OnLanguageButtonClick(const Ref<UIButtonClickEvent>& e) {
    const Handle<LanguageButton> language = e && e->Button() ? e->Button()->GetComponent<LanguageButton>() : nullptr;
    if (!language) {
        return;
    }
    // Only the mark moves here. Closing without SetPlayerLanguageCode leaves the stored language
    // alone.
    SetCurrentLanguageCode(language->LanguageCode());
    ResolveClicks(e);
}

void LanguageSelectionView::SetPlayerLanguageCode(const Ref<UIButtonClickEvent>& e) {
    // A player who has never chosen a language and keeps the one marked, the game's own, confirms no choice: the
    // game's language stays, and the stored setting too, so that the game goes on following the device.
    const bool keepsUnchosen = State() && State()->Language().empty() &&
                               _currentLanguageCode.Value() == Global<Localization>().SelectedLocale();
    // With nothing stored and the game speaking "en", confirming "en" writes nothing, while
    // confirming "fr" writes "fr" to all three places. The click is resolved either way.
    if (State() && !_currentLanguageCode.Value().empty() && !keepsUnchosen) {
        State()->SetLanguage(_currentLanguageCode.Value());
        // The next start reads the setting before the device's state is loaded.
        Global<Settings>().SetString(Localization::LocaleSettingKey, State()->Language());
        Global<Localization>().SelectLocale(State()->Language());
    }
    ResolveClicks(e);
}

void LanguageSelectionView::ResolveClicks(const Ref<UIButtonClickEvent>& e) {
    if (e && e->IsResolvable()) {
        StartRoutine(ResolveNextFrame(e, false));
    }
}

void LanguageSelectionView::ResolveClicksOnClose(const Ref<UIButtonClickEvent>& e) {
    if (e && e->IsResolvable()) {
        StartRoutine(ResolveNextFrame(e, true));
    }
}

// The event is taken by value because the routine goes on after its caller has returned, when a
// reference might no longer be valid.
Routine LanguageSelectionView::ResolveNextFrame(Ref<UIButtonClickEvent> e, bool closes) {
    co_await NextFrame();
    if (_resolver) {
        _resolver->Resolve(e);
    }
    Resolve(e);
    if (closes) {
        // Destruction comes last, as the lines above still use the view's members.
        Destroy(GetObject());
    }
}

void LanguageWindowConfirmFrame::Describe(TypeBuilder<LanguageWindowConfirmFrame>& type) {
    type.Method<&LanguageWindowConfirmFrame::SetConfirmWindowText>("SetConfirmWindowText");
}

void LanguageWindowConfirmFrame::SetConfirmWindowText(const std::string& /*languageCode*/) {}

} // namespace Quill::FW2
