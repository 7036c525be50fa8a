#pragma once

#include "Engine/Core/Object.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

/// A change of what the hub is showing. Content listens for these to show and hide the hub's interface; a fresh one
/// is raised each time.
class VenueHubEventData : public virtual Object {
public:
    ~VenueHubEventData() override = default;
};

/// A level has come up over the hub.
class OnEnterPlayModeEvent final : public VenueHubEventData {};
/// The level is going, and the hub is in view again.
class OnExitPlayModeEvent final : public VenueHubEventData {};
class OnEnterDecorationModeEvent final : public VenueHubEventData {};
class OnExitDecorationModeEvent final : public VenueHubEventData {};
class OnEnterBuildModeEvent final : public VenueHubEventData {};
class OnExitBuildModeEvent final : public VenueHubEventData {};
class OnEnterDailyLoginModeEvent final : public VenueHubEventData {};
class OnExitDailyLoginModeEvent final : public VenueHubEventData {};

} // namespace Quill::FW2
