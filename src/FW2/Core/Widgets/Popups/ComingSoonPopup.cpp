/*
 * Sends the player to outside pages and loads the popup that offers them. One controller takes its
 * links from the shared settings config, the other from its own content strings, and the latter
 * also finishes each click. The popup source loads asynchronously, so its state can change between
 * the start of a load and its end.
 */
#include "FW2/Core/Widgets/Popups/ComingSoonPopup.h"

#include "Engine/Core/Global.h"
#include "Engine/Net/IUrlOpener.h"
#include "FW2/Core/Economy/Profile/SettingsLinkConfig.h"
#include "FW2/Core/Widgets/Rating/RateUsPopupWindowController.h"
#include "FW2/Core/Widgets/SettingsLinks.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(ComingSoonController, BaseBehaviour);
QUILL_REGISTER(ComingSoonPopupSource, BaseBehaviour);
QUILL_REGISTER(BetaFeedbackController, BaseBehaviour);

void ComingSoonController::Describe(TypeBuilder<ComingSoonController>& type) {
    using Self = ComingSoonController;
    type.Field<&Self::_rateUsController>("rateUsController")
        .Method<&Self::OnFacebookClicked>("OnFacebookClicked")
        .Method<&Self::OnDiscordClicked>("OnDiscordClicked")
        .Method<&Self::OnInstagramClicked>("OnInstagramClicked")
        .Method<&Self::OnWebsiteClicked>("OnWebsiteClicked")
        .Method<&Self::OnRateUsClicked>("OnRateUsClicked");
}

void ComingSoonController::OnFacebookClicked() {
    // The argument names a member of the config instead of a URL, so this class holds no address
    // of its own.
    SettingsLinks::Open(&SettingsLinkConfig::FacebookLink);
}

void ComingSoonController::OnDiscordClicked() {
    SettingsLinks::Open(&SettingsLinkConfig::DiscordLink);
}

void ComingSoonController::OnInstagramClicked() {
    SettingsLinks::Open(&SettingsLinkConfig::InstagramLink);
}

void ComingSoonController::OnWebsiteClicked() {
    SettingsLinks::Open(&SettingsLinkConfig::WebsiteLink);
}

void ComingSoonController::OnRateUsClicked() {
    // A popup without a rating controller ignores the click.
    if (_rateUsController) {
        _rateUsController->RequestStoreReview();
    }
}

void ComingSoonPopupSource::Describe(TypeBuilder<ComingSoonPopupSource>& type) {
    using Self = ComingSoonPopupSource;
    type.Field<&Self::_comingSoonPopup>("comingSoonPopup")
        .Field<&Self::_parent>("parent")
        .Method<&Self::Popup>("Popup");
}

Task<> ComingSoonPopupSource::InstantiatePopup() {
    // The old popup goes before the load begins, so none is shown meanwhile. Clearing the handle
    // means that whatever the check after the load finds was put there by another call.
    if (_instance) {
        Destroy(_instance->GetObject());
        _instance = nullptr;
    }
    // Without a configured parent the popup is placed under this object.
    const AssetOperationOf<SceneObject> operation =
        AssetReference(_comingSoonPopup.Id())
            .InstantiateAsync({.parent = _parent ? _parent->GetObject() : GetObject(), .keep = Keep::LocalPlacement});
    ReleaseInstanceOnDestroy::AddOnLoad(operation);
    const Handle<SceneObject> popup = co_await operation;
    // A load that yields no object leaves _instance as it is.
    if (!popup) {
        co_return;
    }
    // This component may have been destroyed during the wait. The new popup would then have
    // nothing to track it, so it is destroyed too and _instance is left alone.
    if (!IsAlive()) {
        Destroy(popup);
        co_return;
    }
    // Popups are tracked through their controller, so one without it could not be replaced later
    // and is not kept.
    const Handle<ComingSoonController> controller = popup->GetComponent<ComingSoonController>();
    if (!controller) {
        Destroy(popup);
        co_return;
    }
    // Two quick taps start two loads; the later one wins, and the earlier popup goes.
    if (_instance) {
        // Taps A and B can both pass the first check with no instance set. If A's load ends first,
        // A is stored, and B then destroys it here and takes its place. What counts is the order
        // in which the loads end.
        Destroy(_instance->GetObject());
    }
    _instance = controller;
}

void BetaFeedbackController::Describe(TypeBuilder<BetaFeedbackController>& type) {
    using Self = BetaFeedbackController;
    type.Field<&Self::_onEnabled>("onEnabled")
        .Field<&Self::_onDisabled>("onDisabled")
        .Field<&Self::_discordLink>("discordLink")
        .Field<&Self::_facebookLink>("facebookLink")
        .Field<&Self::_instagramLink>("instagramLink")
        .Field<&Self::_websiteLink>("websiteLink")
        .Field<&Self::_feedbackLink>("feedbackLink")
        .Method<&Self::OpenDiscord>("OpenDiscord")
        .Method<&Self::OpenFacebook>("OpenFacebook")
        .Method<&Self::OpenInstagram>("OpenInstagram")
        .Method<&Self::OpenWebsite>("OpenWebsite")
        .Method<&Self::OpenFeedback>("OpenFeedback")
        .Method<&Self::ResolveClicks>("ResolveClicks");
}

void BetaFeedbackController::OpenURL(const std::string& link, const Ref<UIButtonClickEvent>& click) {
    // The link goes to the desktop's opener as one argument, an empty one as it is.
    GetPort<IUrlOpener>().Open(link);
    // The click is finished whatever became of the link, since no result of opening it is looked
    // at.
    ResolveClicks(click);
}

void BetaFeedbackController::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    if (!click || !click->IsResolvable()) {
        return;
    }
    // The event is held while the routine waits, and the callback lets go of it.
    _resolvableEvent = click;
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click, [this] { _resolvableEvent = nullptr; }));
}

} // namespace Quill::FW2
