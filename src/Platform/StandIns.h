#pragma once

#include <string>

namespace Quill::Platform {

/// What the person who started the program chose of the stand-ins.
struct StandInOptions {
    /// The games services' cloud: one subfolder per account. Empty for one in the user folder.
    std::string cloudFolder;
    /// The games services' account of this device. Empty for the one the device's settings remember.
    std::string account;
    /// The local web starts without a network, so that nothing counts as online.
    bool offline = false;
    /// The local store shows what is bought and its price, and asks before it charges, as a platform's store does. A
    /// test that buys in the game's own process leaves it out, and the store charges at once.
    bool storeAsksBeforeCharging = false;
};

/// Plugs a local stand-in into the port of every outside service that has no implementation yet. A test reaches one
/// through its port: `FindPort<IWebClient>().Cast<LocalWebClient>()->SetOnline(false)`. A play file steers one with
/// `stand-in NAME WORDS...`.
void InstallStandIns(const StandInOptions& options = {});

} // namespace Quill::Platform
