/*
 * Looks up the settings links of the loaded configuration and passes a chosen one to the URL
 * opener.
 */
#include "FW2/Core/Widgets/SettingsLinks.h"

#include "Engine/Core/Global.h"
#include "Engine/Net/IUrlOpener.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Profile/SettingsLinkConfig.h"

namespace Quill::FW2::SettingsLinks {

Ref<SettingsLinkConfig> Current() {
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    return gameConfig && gameConfig->Content() ? gameConfig->Content()->SettingsLink() : nullptr;
}

void Open(Link link, Action<const std::string&> failed) {
    if (const Ref<SettingsLinkConfig> links = Current()) {
        // The text is copied so that the failure callback owns it and can run after this function
        // has returned.
        const std::string url = ((*links).*link)();
        // An absent callback stays absent, because wrapping it would make the opener call an empty
        // function.
        GetPort<IUrlOpener>().Open(url, failed ? Action<>([failed, url] { failed(url); }) : Action<>());
    }
}

} // namespace Quill::FW2::SettingsLinks
