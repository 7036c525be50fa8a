/*
 * Decides on waking whether the advisory window has a reason to exist, then turns login results
 * and button presses into events. With no stored marker, OnAwake raises an event and the window
 * waits for OnSuccessfulLogin or OnFailLogin to be called. Success destroys the object, while
 * failure stores the marker, finishes the view's set-up and raises the fresh-install event. The
 * button handlers share one helper, and the link handlers go straight to the settings links.
 */
#include "FW2/Core/Scenes/Popups/DataMigrationAdvisoryUIView.h"

#include "Engine/Core/Global.h"
#include "Engine/IO/Settings.h"
#include "FW2/Core/Economy/Profile/SettingsLinkConfig.h"
#include "FW2/Core/Scenes/SaveSlots/ClickResolution.h"
#include "FW2/Core/Settings/ChoiceWindowSpawnHandlers.h"
#include "FW2/Core/Widgets/SettingsLinks.h"

namespace Quill::FW2 {

QUILL_REGISTER(DataMigrationAdvisoryUIView, UICanvasView);

void DataMigrationAdvisoryUIView::Describe(TypeBuilder<DataMigrationAdvisoryUIView>& type) {
    using Self = DataMigrationAdvisoryUIView;
    type.Field<&Self::_onFreshInstalled>("onFreshInstalled")
        .Field<&Self::_onClose>("onClose")
        .Field<&Self::_onMaybeLaterPressed>("onMaybeLaterPressed")
        .Field<&Self::_onMaybeLaterNoPressed>("onMaybeLaterNoPressed")
        .Field<&Self::_onLearnMorePressed>("onLearnMorePressed")
        .Field<&Self::_onLearnMoreBackPressed>("onLearnMoreBackPressed")
        .Field<&Self::_onControlSchemeWindowClose>("onControlSchemeWindowClose")
        .Field<&Self::_onAwake>("onAwake")
        .Field<&Self::_spawnHandler>("spawnHandler")
        .Method<&Self::OnSuccessfulLogin>("OnSuccessfulLogin")
        .Method<&Self::OnFailLogin>("OnFailLogin")
        .Method<&Self::OnLearnMorePressed>("OnLearnMorePressed")
        .Method<&Self::OnMaybeLaterPressed>("OnMaybeLaterPressed")
        .Method<&Self::OnMaybeLaterNoPressed>("OnMaybeLaterNoPressed")
        .Method<&Self::OnLearnMoreBackButtonPressed>("OnLearnMoreBackButtonPressed")
        .Method<&Self::OnFacebookClicked>("OnFacebookClicked")
        .Method<&Self::OnDiscordClicked>("OnDiscordClicked")
        .Method<&Self::OnInstagramClicked>("OnInstagramClicked")
        .Method<&Self::OnWebsiteClicked>("OnWebsiteClicked")
        .Method<&Self::Destroy>("Destroy")
        .Method<&Self::OnClose>("OnClose");
}

void DataMigrationAdvisoryUIView::OnAwake() {
    // Only the presence of the key counts, not its value. A successful login never writes it, so
    // the next start goes through the login again.
    if (Global<Settings>().HasKey(FreshInstalledKey)) {
        Destroy();
        return;
    }
    _onAwake.Raise();
}

void DataMigrationAdvisoryUIView::OnSuccessfulLogin() {
    Destroy();
}

void DataMigrationAdvisoryUIView::OnFailLogin() {
    Global<Settings>().SetInt(FreshInstalledKey, 1);
    if (_spawnHandler) {
        // Passes the spawn handler's close event on as the view's own, so that listeners bound to
        // this view need not know the handler.
        _subscriptions += _spawnHandler->OnControlSchemeWindowClose().Subscribe(
            this, [this] { _onControlSchemeWindowClose.Raise(); });
    }
    // Must come before the event below, whose listeners may present the view and so need its
    // caches ready.
    InitializeCaches();
    _onFreshInstalled.Raise();
}

// The event goes out before the click is resolved, so listeners have already reacted when the
// button is released from its click.
void DataMigrationAdvisoryUIView::Raise(Event<>& event, const Ref<UIButtonClickEvent>& click) {
    event.Raise();
    ResolveClicks(*this, *this, click);
}

void DataMigrationAdvisoryUIView::OnLearnMorePressed(const Ref<UIButtonClickEvent>& click) {
    Raise(_onLearnMorePressed, click);
}

void DataMigrationAdvisoryUIView::OnMaybeLaterPressed(const Ref<UIButtonClickEvent>& click) {
    Raise(_onMaybeLaterPressed, click);
}

void DataMigrationAdvisoryUIView::OnMaybeLaterNoPressed(const Ref<UIButtonClickEvent>& click) {
    Raise(_onMaybeLaterNoPressed, click);
}

void DataMigrationAdvisoryUIView::OnLearnMoreBackButtonPressed(const Ref<UIButtonClickEvent>& click) {
    Raise(_onLearnMoreBackPressed, click);
}

void DataMigrationAdvisoryUIView::OnFacebookClicked() {
    SettingsLinks::Open(&SettingsLinkConfig::FacebookLink);
}

void DataMigrationAdvisoryUIView::OnDiscordClicked() {
    SettingsLinks::Open(&SettingsLinkConfig::DiscordLink);
}

void DataMigrationAdvisoryUIView::OnInstagramClicked() {
    SettingsLinks::Open(&SettingsLinkConfig::InstagramLink);
}

void DataMigrationAdvisoryUIView::OnWebsiteClicked() {
    SettingsLinks::Open(&SettingsLinkConfig::WebsiteLink);
}

void DataMigrationAdvisoryUIView::Destroy() {
    // Removes the whole scene object, not just this component. The qualifier is needed because the
    // method's own name hides the engine's function.
    Engine::Destroy(GetObject());
}

void DataMigrationAdvisoryUIView::OnClose() {
    // Closing only announces itself here; the object stays until Destroy is called.
    _onClose.Raise();
}

} // namespace Quill::FW2
