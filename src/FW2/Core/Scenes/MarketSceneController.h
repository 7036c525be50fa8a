#pragma once

#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/UIViewSceneControllerWithOptions.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

class VenueProgressBarController;

/// The market, pushed over the screen that opened it. It closes with its view, and its back button dismisses it.
class MarketSceneController final
    : public UnloadsOnDismiss<UINavigationStackViewSceneControllerWithOptions<MarketSceneOptions>>,
      public virtual IUIResolver {
public:
    static constexpr std::string_view OPTIONS_PARAM_KEY = MarketSceneOptions::ParamKey;

    static void Describe(TypeBuilder<MarketSceneController>& type);

    /// Yields the market's options, whatever its name says.
    bool TryGetVenueProgressOptions(Ref<MarketSceneOptions>& options) const { return TryGetOptionsFromParams(options); }
    void OnBackButtonPressed(const Ref<UIButtonClickEvent>& click);
    void Dismiss();

private:
    Handle<VenueProgressBarController> _progressBar;
};

} // namespace Quill::FW2
