#pragma once

#include "FW2/Core/AppServices/Screens/GameSceneControllerWithOptions.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneOptions.h"

namespace Quill::FW2 {

/// The controller of the venue hub's scene. Showing the hub makes its season and chapter the last visited ones.
class VenueHubSceneController : public GameSceneControllerWithOptions<VenueHubSceneOptions> {
public:
    static constexpr std::string_view OptionsParamKey = VenueHubSceneOptions::ParamKey;

protected:
    void OnInitialized() override;
};

} // namespace Quill::FW2
