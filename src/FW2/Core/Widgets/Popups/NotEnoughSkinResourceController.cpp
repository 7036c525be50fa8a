/*
 * Shows and hides the shortage panel and picks its header and tip by the configuration's key. Show
 * sets the texts and activates the object, and OnClickExit deactivates it again through a routine
 * that also deals with the click. ResolveClicks uses the same kind of routine but leaves the panel
 * up.
 */
#include "FW2/Core/Widgets/Popups/NotEnoughSkinResourceController.h"

#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(NotEnoughSkinResourceController, BaseBehaviour);

void NotEnoughSkinResourceController::Describe(TypeBuilder<NotEnoughSkinResourceController>& type) {
    using Self = NotEnoughSkinResourceController;
    type.Field<&Self::_medalHeader>("medalHeader")
        .Field<&Self::_medalTip>("medalTip")
        .Field<&Self::_gemHeader>("gemHeader")
        .Field<&Self::_gemTip>("gemTip")
        .Field<&Self::_headerText>("headerText")
        .Field<&Self::_tipText>("tipText")
        .Method<&Self::Show>("Show")
        .Method<&Self::OnClickExit>("OnClickExit")
        .Method<&Self::ResolveClicks>("ResolveClicks");
}

void NotEnoughSkinResourceController::Show() {
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    // A missing config counts as not arcade, so the panel then speaks of gems.
    const bool isArcade = gameConfig && gameConfig->Key() == ArcadeConfigurationKey;
    if (_headerText) {
        _headerText->SetText((isArcade ? _medalHeader : _gemHeader).GetLocalizedString());
    }
    if (_tipText) {
        _tipText->SetText((isArcade ? _medalTip : _gemTip).GetLocalizedString());
    }
    // Comes last, so that the panel does not appear with the texts of an earlier showing.
    GetObject()->SetActive(true);
}

void NotEnoughSkinResourceController::OnClickExit(const Ref<UIButtonClickEvent>& click) {
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click, [this] { GetObject()->SetActive(false); }));
}

void NotEnoughSkinResourceController::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    // A missing or no longer resolvable click starts no routine.
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

} // namespace Quill::FW2
