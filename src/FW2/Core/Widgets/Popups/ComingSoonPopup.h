#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <string>

namespace Quill::FW2 {

class RateUsPopupWindowController;

/// The popup of a feature that is not in the game yet: it invites the player to the game's community pages or to
/// rate the game.
class ComingSoonController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ComingSoonController>& type);

    void OnFacebookClicked();
    void OnDiscordClicked();
    void OnInstagramClicked();
    void OnWebsiteClicked();
    void OnRateUsClicked();

private:
    Handle<RateUsPopupWindowController> _rateUsController;
};

/// Opens the coming-soon popup from its template, one at a time.
class ComingSoonPopupSource final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ComingSoonPopupSource>& type);

    void Popup() { InstantiatePopup(); }
    /// Replaces a popup that is still open.
    Task<> InstantiatePopup();

    Handle<ComingSoonController> Instance() const { return _instance; }

private:
    Handle<ComingSoonController> _instance;
    AssetReference _comingSoonPopup;
    Handle<Transform> _parent;
};

/// The links of a beta build's feedback panel. Each click opens its link and is finished a frame later.
class BetaFeedbackController final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<BetaFeedbackController>& type);

    void OpenDiscord(const Ref<UIButtonClickEvent>& click) { OpenURL(_discordLink, click); }
    void OpenFacebook(const Ref<UIButtonClickEvent>& click) { OpenURL(_facebookLink, click); }
    void OpenInstagram(const Ref<UIButtonClickEvent>& click) { OpenURL(_instagramLink, click); }
    void OpenWebsite(const Ref<UIButtonClickEvent>& click) { OpenURL(_websiteLink, click); }
    void OpenFeedback(const Ref<UIButtonClickEvent>& click) { OpenURL(_feedbackLink, click); }
    void OpenURL(const std::string& link, const Ref<UIButtonClickEvent>& click);
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);

private:
    void OnEnable() override { _onEnabled.Raise(); }
    void OnDisable() override { _onDisabled.Raise(); }

    Event<> _onEnabled;
    Event<> _onDisabled;
    Ref<UIButtonClickEvent> _resolvableEvent;
    // The maker's pages, set in content.
    std::string _discordLink;
    std::string _facebookLink;
    std::string _instagramLink;
    std::string _websiteLink;
    std::string _feedbackLink;
};

} // namespace Quill::FW2
