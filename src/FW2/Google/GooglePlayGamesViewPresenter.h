#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

namespace Quill::FW2 {

/// Shows the platform's achievements screen from a button, and holds the click, and with it the button's lock, until
/// the player comes back to the game.
///
/// The platform's screen takes the focus from the game while it is up, so the click is resolved when the game regains
/// the focus. Without a platform to show a screen, the click is resolved at once, so that the button never stays
/// locked.
class GooglePlayGamesViewPresenter final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<GooglePlayGamesViewPresenter>& type);

    void ShowAchievementsOnButtonPressed(const Ref<UIButtonClickEvent>& e);

private:
    void OnApplicationFocus(bool hasFocus) override;

    Ref<IUIResolvable> _resolvable;
};

} // namespace Quill::FW2
