#include "Host/GameHost.h"
#include "Platform/StandIns.h"

int main(int argumentCount, char** arguments) {
    using namespace Quill;
    return static_cast<int>(
        Host::RunProgram({arguments, arguments + argumentCount}, [](const Host::LaunchOptions& options) {
            Platform::InstallStandIns({.cloudFolder = options.cloudFolder,
                                       .account = options.account,
                                       .offline = options.offline,
                                       .storeAsksBeforeCharging = true});
        }));
}
