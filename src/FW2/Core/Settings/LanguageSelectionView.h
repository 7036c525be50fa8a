#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// The language that the window's check marks follow: a code that tells of each change of it.
class LanguageCodeProperty {
public:
    const std::string& Value() const { return _value; }
    /// Tells only of a change.
    void SetValue(const std::string& value);
    Observable<std::string> OnChanged() const { return _onChanged; }

private:
    std::string _value;
    Event<std::string> _onChanged;
};

/// One language of the window, with the check mark that shows it is the one chosen.
class LanguageButton final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LanguageButton>& type);

    /// A locale's code, such as "fr", as the string tables name their folders.
    const std::string& LanguageCode() const { return _languageCode; }
    /// Shows the check mark now and on every change, until this button goes. A second binding replaces the first.
    void BindToSelectedLanguage(const LanguageCodeProperty& currentLanguageCode);
    void UpdateButtonState(const std::string& selectedLanguageCode);

private:
    std::string _languageCode;
    Handle<SceneObject> _checkmarkObject;
    Subscription _selectedLanguage;
};

/// The language window of the settings: a button for each language, with a check mark on the one chosen, and a
/// confirm button that makes the choice the game's language. The choice is kept in the device's state, in the stored
/// setting that the next start reads, and in the string tables, whose change reloads the screen beneath.
class LanguageSelectionView final : public UICanvasView, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<LanguageSelectionView>& type);

    LanguageSelectionView();
    ~LanguageSelectionView() override;

    const LanguageCodeProperty& CurrentLanguageCode() const { return _currentLanguageCode; }
    void SetCurrentLanguageCode(const std::string& code) { _currentLanguageCode.SetValue(code); }
    /// The device's state, read on first use; empty without an application manager.
    const Ref<ApplicationGameStateData>& State();

    /// Opening it again subscribes no button twice.
    void Initialize(const Handle<IUIResolver>& settingsController);
    void OnLanguageButtonClick(const Ref<UIButtonClickEvent>& e);
    void SetPlayerLanguageCode(const Ref<UIButtonClickEvent>& e);
    void ResolveClicks(const Ref<UIButtonClickEvent>& e);
    /// Resolves a frame later and closes the window; the language stays as it was unless it was confirmed.
    void ResolveClicksOnClose(const Ref<UIButtonClickEvent>& e);

private:
    Routine ResolveNextFrame(Ref<UIButtonClickEvent> e, bool closes);

    std::vector<Handle<UIButton>> _buttonList;
    Handle<IUIResolver> _resolver;
    LanguageCodeProperty _currentLanguageCode;
    OrderedMap<Handle<UIButton>, Subscription> _onClickListeners;
    Ref<ApplicationGameStateData> _state;
};

/// The confirmation frame of the language window, which keeps its own text.
class LanguageWindowConfirmFrame final : public Component {
public:
    static void Describe(TypeBuilder<LanguageWindowConfirmFrame>& type);

    /// The frame's text does not name the language, so there is nothing to change.
    void SetConfirmWindowText(const std::string& languageCode);
};

} // namespace Quill::FW2
