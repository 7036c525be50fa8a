#pragma once

#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/UIViewSceneControllerWithOptions.h"

#include <string>

namespace Quill::FW2 {

class VenueProgressBarController;

/// The fame and ranks of a chapter. It closes with its window.
class VenueProgressSceneController final
    : public UnloadsOnDismiss<UIViewSceneControllerWithOptions<VenueProgressSceneOptions>> {
public:
    static constexpr std::string_view OPTIONS_PARAM_KEY = VenueProgressSceneOptions::ParamKey;

    static void Describe(TypeBuilder<VenueProgressSceneController>& type);

    /// Opens it beside what is open, for the chapter of those keys, making the season's and chapter's records if
    /// they are missing. Keys that name nothing still open it, with no season or chapter. `callback` runs once the
    /// screen is there.
    static void LoadVenueProgressScene(const std::string& seasonKey, const std::string& chapterKey,
                                       Action<> callback = nullptr);

    bool TryGetVenueProgressOptions(Ref<VenueProgressSceneOptions>& options) const {
        return TryGetOptionsFromParams(options);
    }

    /// The screen's fame bar.
    const Handle<VenueProgressBarController>& ProgressBar() const { return _progressBar; }

private:
    Handle<VenueProgressBarController> _progressBar;
};

} // namespace Quill::FW2
