#include "FW2/Google/GooglePlayGamesViewPresenter.h"

#include "FW2/Google/GooglePlayGamesManager.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(GooglePlayGamesViewPresenter, BaseBehaviour);

void GooglePlayGamesViewPresenter::Describe(TypeBuilder<GooglePlayGamesViewPresenter>& type) {
    type.Method<&GooglePlayGamesViewPresenter::ShowAchievementsOnButtonPressed>("ShowAchievementsOnButtonPressed");
}

void GooglePlayGamesViewPresenter::ShowAchievementsOnButtonPressed(const Ref<UIButtonClickEvent>& e) {
    const Handle<GooglePlayGamesManager> manager = GooglePlayGamesManager::FindRegisteredInstance();
    if (!manager) {
        // No screen will take the focus, so nothing would ever give the click back.
        if (e && e->IsResolvable()) {
            Resolve(e);
        }
        return;
    }
    _resolvable = e;
    // Its task never ends: the player's return shows as the focus coming back.
    manager->PresentGooglePlayGamesAchievementsView();
}

void GooglePlayGamesViewPresenter::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        return;
    }
    const Ref<IUIResolvable> resolvable = std::exchange(_resolvable, nullptr);
    if (resolvable && resolvable->IsResolvable()) {
        Resolve(resolvable);
    }
}

} // namespace Quill::FW2
