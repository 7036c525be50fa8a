/*
 * Maps the outside addresses to their data fields and picks the store page for the running
 * platform. Both store links are loaded everywhere; the choice between them is made at each call.
 */
#include "FW2/Core/Economy/Profile/SettingsLinkConfig.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/SystemInfo.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(SettingsLinkConfig, DataConfigBase);
QUILL_REGISTER(SettingsLinkConfigAsset, DataConfigAsset);

void SettingsLinkConfig::Describe(TypeBuilder<SettingsLinkConfig>& type) {
    // These strings are the names in the data, and some differ from the accessors:
    // "facebookPageLink" is read through `FacebookLink`. Renaming one here cuts it off from
    // existing data.
    type.Field<&SettingsLinkConfig::_feedbackEmail>("feedbackEmail")
        .Field<&SettingsLinkConfig::_feedbackSubjectFormat>("feedbackSubjectFormat")
        .Field<&SettingsLinkConfig::_privacyPolicyLink>("privacyPolicyLink")
        .Field<&SettingsLinkConfig::_termsOfServiceLink>("termsOfServiceLink")
        .Field<&SettingsLinkConfig::_howToPlayLink>("howToPlayLink")
        .Field<&SettingsLinkConfig::_helpCenterLink>("helpCenterLink")
        .Field<&SettingsLinkConfig::_reportABugLink>("reportABugLink")
        .Field<&SettingsLinkConfig::_storePageIOSLink>("storePageIOSLink")
        .Field<&SettingsLinkConfig::_storePageAndroidLink>("storePageAndroidLink")
        .Field<&SettingsLinkConfig::_facebookPageLink>("facebookPageLink")
        .Field<&SettingsLinkConfig::_discordLink>("discordLink")
        .Field<&SettingsLinkConfig::_instagramPageLink>("instagramPageLink")
        .Field<&SettingsLinkConfig::_websiteLink>("websiteLink");
}

const std::string& SettingsLinkConfig::StorePageLink() const {
    // Every platform other than iOS gets the Android link, desktop included.
    return Global<SystemInfo>().platform == RuntimePlatform::IOS ? _storePageIOSLink : _storePageAndroidLink;
}

} // namespace Quill::FW2
