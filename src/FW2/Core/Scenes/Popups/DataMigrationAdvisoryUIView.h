#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <string>

namespace Quill::FW2 {

class ControlSchemeWindowSpawnHandler;

/// Tells a player on a fresh install about bringing over the previous version's data. It waits for the backend
/// login that its wake-up starts: a login that succeeds needs no advice, and the window goes; one that fails marks the
/// device as freshly installed and presents the window, which every later start then removes at once.
class DataMigrationAdvisoryUIView final : public UICanvasView, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<DataMigrationAdvisoryUIView>& type);

    static constexpr const char* FreshInstalledKey = "fresh_installed";

    void OnSuccessfulLogin();
    void OnFailLogin();

    void OnLearnMorePressed(const Ref<UIButtonClickEvent>& click);
    void OnMaybeLaterPressed(const Ref<UIButtonClickEvent>& click);
    void OnMaybeLaterNoPressed(const Ref<UIButtonClickEvent>& click);
    void OnLearnMoreBackButtonPressed(const Ref<UIButtonClickEvent>& click);

    // The game's pages, as the settings' links name them when clicked.
    void OnFacebookClicked();
    void OnDiscordClicked();
    void OnInstagramClicked();
    void OnWebsiteClicked();

    void Destroy();
    void OnClose();

private:
    /// The view's own set-up waits for a failed login.
    void OnAwake() override;
    void Raise(Event<>& event, const Ref<UIButtonClickEvent>& click);

    Event<> _onFreshInstalled;
    Event<> _onClose;
    Event<> _onMaybeLaterPressed;
    Event<> _onMaybeLaterNoPressed;
    Event<> _onLearnMorePressed;
    Event<> _onLearnMoreBackPressed;
    Event<> _onControlSchemeWindowClose;
    Event<> _onAwake;
    Handle<ControlSchemeWindowSpawnHandler> _spawnHandler;
    Subscriptions _subscriptions;
};

} // namespace Quill::FW2
