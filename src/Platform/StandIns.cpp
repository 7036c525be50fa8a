#include "Platform/StandIns.h"

#include "Engine/Core/Global.h"
#include "Engine/Net/StandInControls.h"
#include "Platform/LocalAdMediationSdk.h"
#include "Platform/LocalGamesServices.h"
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
    InstallStandIn<IUrlOpener, LocalUrlOpener>();
    InstallStandIn<IAdMediationSdk, LocalAdMediationSdk>();
    InstallStandIn<IStoreBilling, LocalStoreBilling>();
    if (!FindPort<IGamesServices>()) {
        ProvidePort<IGamesServices>(New<LocalGamesServices>(
            LocalGamesServicesOptions{.cloudFolder = options.cloudFolder, .account = options.account}));
    }
    RegisterStandInControl("games", [](const std::vector<std::string>& words) {
        if (const Handle<LocalGamesServices> games = FindPort<IGamesServices>().As<LocalGamesServices>()) {
            games->Control(words);
            return;
        }
        throw ArgumentError("stand-in games: the games services are not the local ones");
    });
}

} // namespace Quill::Platform
