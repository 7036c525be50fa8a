/*
 * Keeps the contact and web addresses as plain strings, filled through `Describe` and read through
 * accessors. Nothing here checks or changes them, so an address that the data leaves out comes
 * back as an empty string.
 */
#pragma once

#include "FW2/Core/Economy/Fwd.h"
#include "Vellum/Framework/DataConfig.h"

#include <string>

namespace Quill::FW2 {

/// The addresses outside the game that its screens open. Its key names the build's flavour, "global" or "arcade".
class SettingsLinkConfig final : public DataConfigBase {
public:
    // A new address needs an entry here as well as its field and accessor, or it stays empty.
    static void Describe(TypeBuilder<SettingsLinkConfig>& type);

    // Like the other accessors, this returns a reference into the config; copy the string if it
    // must outlive it.
    const std::string& FeedbackEmail() const { return _feedbackEmail; }
    /// "{0}" stands for the version of the app.
    const std::string& FeedbackSubjectFormat() const { return _feedbackSubjectFormat; }
    const std::string& PrivacyPolicyLink() const { return _privacyPolicyLink; }
    const std::string& TermsOfServiceLink() const { return _termsOfServiceLink; }
    const std::string& HowToPlayLink() const { return _howToPlayLink; }
    const std::string& HelpCenterLink() const { return _helpCenterLink; }
    const std::string& ReportABugLink() const { return _reportABugLink; }
    // The one accessor that chooses between two fields, by platform.
    const std::string& StorePageLink() const;
    const std::string& FacebookLink() const { return _facebookPageLink; }
    const std::string& DiscordLink() const { return _discordLink; }
    const std::string& InstagramLink() const { return _instagramPageLink; }
    const std::string& WebsiteLink() const { return _websiteLink; }

private:
    std::string _feedbackEmail;
    std::string _feedbackSubjectFormat;
    std::string _privacyPolicyLink;
    std::string _termsOfServiceLink;
    std::string _howToPlayLink;
    std::string _helpCenterLink;
    std::string _reportABugLink;
    // The two store links have no accessors of their own; callers get one of them from
    // `StorePageLink`.
    std::string _storePageIOSLink;
    std::string _storePageAndroidLink;
    std::string _facebookPageLink;
    std::string _discordLink;
    std::string _instagramPageLink;
    std::string _websiteLink;
};

using SettingsLinkConfigAsset = DataConfigAssetBase<SettingsLinkConfig>;

} // namespace Quill::FW2
