#pragma once

#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/UIViewSceneControllerWithOptions.h"

namespace Quill::FW2 {

/// The screen that lists a season's chapters.
class ChapterSelectSceneController final
    : public UnloadsOnDismiss<UIViewSceneControllerWithOptions<ChapterSelectSceneOptions>> {
public:
    /// Unlike `GetOptions`, it passes over what a presenting view gave.
    bool TryGetChapterSelectOptions(Ref<ChapterSelectSceneOptions>& options) const {
        return ControllerWithOptions::TryGetOptionsFromParams(options);
    }
};

/// The roster of patrons and workers.
class CharacterListSceneController final
    : public UnloadsOnDismiss<UINavigationStackViewSceneControllerWithOptions<CharacterListSceneOptions>> {};

/// The screen that lists the levels.
class LevelListSceneController final
    : public UnloadsOnDismiss<UINavigationStackViewSceneControllerWithOptions<LevelListSceneOptions>> {};

/// The pop-up that lists the week's login rewards.
class DailyLoginSceneController final : public UIViewSceneControllerWithOptions<DailyLoginSceneOptions> {};

} // namespace Quill::FW2
