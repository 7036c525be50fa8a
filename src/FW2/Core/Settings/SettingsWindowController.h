#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Function.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Widgets/SettingsLinks.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <string>
#include <string_view>

namespace Quill::Engine {
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class SettingsSceneOptions;

/// The settings window: the system texts, the control scheme and item creation the player chose, the outside links,
/// the feedback mail, the reset of the save, and the three ways out, of which only save writes the slot. A link that
/// the device cannot open is told in one line that shows its address, so that the player can go there another way.
///
/// It resolves the screen's clicks one frame after the work that they start, so that a press shows before its effect.
/// The choice windows and the language window that it spawns resolve their clicks for it too.
class SettingsWindowController final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<SettingsWindowController>& type);

    void InitializeWithOptions(const Ref<SettingsSceneOptions>& options);

    void UpdateSystemBodyText();
    void SetGameInfo();
    /// Only after `InitializeWithOptions`: the label is chosen by where the window was opened from.
    void SetControlScheme();
    void SetItemCreation();

    void OnPrivacyPolicyClick();
    void OnTermsOfServiceClick();
    void OnHowToPlayClick();
    void OnHelpCenterClick();
    void OnReportABugClick();
    void OnFeedbackClick();
    static std::string MyEscapeURL(std::string_view url);

    /// Presents the warning; only its second button resets.
    void OnResetClick(const Ref<UIButtonClickEvent>& e);
    void OnCloseButtonPressed(const Ref<UIButtonClickEvent>& e);
    void OnBackButtonPressed(const Ref<UIButtonClickEvent>& e);
    void OnSaveButtonPressed(const Ref<UIButtonClickEvent>& e);

    void SaveAndDismiss(Action<> dismissed = {});
    /// `dismissed` runs once the window has gone, or at once when it was not presented.
    void DismissView(Action<> dismissed = {});

    void ResolveClicks(const Ref<UIButtonClickEvent>& e);
    void ResolveClick();
    void GetUIButtonClickEvent(const Ref<UIButtonClickEvent>& e) { _resolvableEvent = e; }
    /// Resolves the kept click a frame later, then runs `onResolve`; a click that needs nothing ends it at once.
    Routine ResolveAfterOneFrame(Action<> onResolve = {});

    void SaveGameDataOnExit(bool state) { _saveGameDataOnExit = state; }

    const Ref<SettingsSceneOptions>& SceneOptions() const { return _sceneOptions; }

private:
    void ResolveFor(const Ref<UIButtonClickEvent>& e);
    void OpenLink(SettingsLinks::Link link);
    /// Shows the line, in place of what `_onLinkFailed` hides.
    void ShowUnopened(const std::string& address);
    void SaveGameStateOnExit();
    bool IsOpenedFromGame() const;
    void ResetActiveSlot();
    /// Deactivates the screens that the title replaces, so that nothing of the game being reset runs on the new one.
    static void StopOpenScreens();

    Handle<UIView> _rootView;
    Ref<UIButtonClickEvent> _resolvableEvent;
    Event<> _onGameplaySettings;
    Event<> _onTitleSettings;
    Event<> _onClassicControlScheme;
    Event<> _onCasualControlScheme;
    Ref<SettingsSceneOptions> _sceneOptions;
    Handle<SceneObject> _resetWarning;
    Handle<Engine::Text> _playerIDText;
    Handle<Engine::Text> _gameVersionText;
    Handle<Engine::Text> _lastSaveText;
    Handle<Engine::LocalizedText> _controlSchemeLocalizeEvent;
    Handle<Engine::LocalizedText> _controlSchemeGameplayLocalizeEvent;
    Handle<Engine::LocalizedText> _itemCreationLocalizeEvent;
    Handle<Engine::LocalizedText> _itemCreationGameplayLocalizeEvent;
    /// Its entry takes the address as `ADDRESS`.
    Handle<Engine::LocalizedText> _linkFailureText;
    Event<> _onLinkFailed;
    bool _saveGameDataOnExit = false;
};

} // namespace Quill::FW2
