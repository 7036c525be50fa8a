/*
 * Fills the ports that are still empty with local implementations, then registers text commands
 * that steer some of them. A port that already has a provider keeps it. Wherever a local type is
 * needed, the port is looked up and cast with As, and the handle tests false if something else
 * stands there. Options are then skipped quietly, while commands throw an ArgumentError.
 */
#include "Platform/StandIns.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Net/StandInControls.h"
#include "Platform/LocalAdMediationSdk.h"
#include "Platform/LocalBackendAccountService.h"
#include "Platform/LocalGamesServices.h"
#include "Platform/LocalSocialLogin.h"
#include "Platform/LocalStoreBilling.h"
#include "Platform/LocalUrlOpener.h"
#include "Platform/LocalWebClient.h"

namespace Quill::Platform {

using namespace Engine;

namespace {

template <class Port, class StandIn>
void InstallStandIn() {
    if (!FindPort<Port>()) {
        ProvidePort<Port>(New<StandIn>());
    }
}

} // namespace

void InstallStandIns(const StandInOptions& options) {
    InstallStandIn<IWebClient, LocalWebClient>();
    // This only ever switches the client off: without the option, a local client that was already
    // there keeps its reachability.
    if (options.offline) {
        if (const Handle<LocalWebClient> web = FindPort<IWebClient>().As<LocalWebClient>()) {
            web->SetOnline(false);
        }
    }
    InstallStandIn<IUrlOpener, LocalUrlOpener>();
    InstallStandIn<IAdMediationSdk, LocalAdMediationSdk>();
    InstallStandIn<IStoreBilling, LocalStoreBilling>();
    // Unlike the offline option, this is set both ways, also on a local store that was installed
    // earlier.
    if (const Handle<LocalStoreBilling> store = FindPort<IStoreBilling>().As<LocalStoreBilling>()) {
        store->SetAsksBeforeCharging(options.storeAsksBeforeCharging);
    }
    InstallStandIn<IBackendAccountService, LocalBackendAccountService>();
    InstallStandIn<ISocialLoginSdk, LocalSocialLogin>();
    // Written out because InstallStandIn creates its type without arguments, and this one needs
    // the cloud folder and the account.
    if (!FindPort<IGamesServices>()) {
        ProvidePort<IGamesServices>(New<LocalGamesServices>(
            LocalGamesServicesOptions{.cloudFolder = options.cloudFolder, .account = options.account}));
    }
    RegisterStandInControl("web", [](const std::vector<std::string>& words) {
        // Looked up at each command and not captured, so the command reaches whatever holds the
        // port at that time.
        const Handle<LocalWebClient> web = FindPort<IWebClient>().As<LocalWebClient>();
        // The count is tested before words[0] is read, so an empty command throws the
        // ArgumentError and does not index past the end.
        if (!web || words.size() != 1 || (words[0] != "online" && words[0] != "offline")) {
            throw ArgumentError("stand-in web: expected online or offline, with the local web");
        }
        web->SetOnline(words[0] == "online");
    });
    RegisterStandInControl("backend", [](const std::vector<std::string>& words) {
        if (const Handle<LocalBackendAccountService> backend =
                FindPort<IBackendAccountService>().As<LocalBackendAccountService>()) {
            backend->Control(words);
            return;
        }
        throw ArgumentError("stand-in backend: the backend account service is not the local one");
    });
    RegisterStandInControl("social", [](const std::vector<std::string>& words) {
        if (const Handle<LocalSocialLogin> social = FindPort<ISocialLoginSdk>().As<LocalSocialLogin>()) {
            social->Control(words);
            return;
        }
        throw ArgumentError("stand-in social: the social login is not the local one");
    });
    RegisterStandInControl("games", [](const std::vector<std::string>& words) {
        if (const Handle<LocalGamesServices> games = FindPort<IGamesServices>().As<LocalGamesServices>()) {
            games->Control(words);
            return;
        }
        throw ArgumentError("stand-in games: the games services are not the local ones");
    });
}

} // namespace Quill::Platform
