/*
 * Stores the player's nickname and closes the naming window, as two separate paths. `ChangeName`
 * picks the typed text or the default and ends in `StoreNickname`, which writes to the profile. A
 * click is kept in `_resolvableEvent` and handed to a routine that resolves it one frame later and
 * then destroys the window's object. Neither path calls the other, so closing alone changes no
 * name.
 */
#include "FW2/Core/Onboarding/Dialogue/DialogueNameChooserView.h"

#include "Engine/Core/Strings/Strings.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/TextField.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(DialogueNameChooserView, UICanvasView);

void DialogueNameChooserView::Describe(TypeBuilder<DialogueNameChooserView>& type) {
    type.Field<&DialogueNameChooserView::_defaultPlayerName>("defaultPlayerName")
        .Field<&DialogueNameChooserView::_inputField>("inputField")
        .Field<&DialogueNameChooserView::confirmNameChangeButton>("confirmNameChangeButton")
        .Field<&DialogueNameChooserView::_resolver>("resolver")
        .Field<&DialogueNameChooserView::_parent>("parent")
        .Field<&DialogueNameChooserView::_canvasGroup>("canvasGroup")
        .Method<&DialogueNameChooserView::ChangeName>("ChangeName")
        .Method<&DialogueNameChooserView::ChangeNameToDefault>("ChangeNameToDefault")
        .Method<&DialogueNameChooserView::ResolveOfClickEventAndChangeName>("ResolveOfClickEventAndChangeName")
        .Method<&DialogueNameChooserView::ResolveEvent>("ResolveEvent")
        .Method<&DialogueNameChooserView::SetFrameScaleTo0>("SetFrameScaleTo0");
}

void DialogueNameChooserView::OnAwake() {
    UICanvasView::OnAwake();
    // Nothing in this class raises the alpha again, so the window stays invisible until its
    // template or another object does.
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.0f);
    }
}

void DialogueNameChooserView::SetFrameScaleTo0() {
    _canvasGroup->GetTransform()->SetLocalScale(Vec3(0.0f));
}

void DialogueNameChooserView::ChangeName() {
    // A missing input field reads as empty text and so ends in the default name.
    const std::string typed = _inputField ? _inputField->GetText() : std::string();
    if (IsBlank(typed)) {
        ChangeNameToDefault();
        return;
    }
    StoreNickname(typed);
}

void DialogueNameChooserView::ChangeNameToDefault() {
    StoreNickname(_defaultPlayerName.GetLocalizedString());
}

void DialogueNameChooserView::StoreNickname(std::string nickname) {
    // Without save data the nickname is dropped and nothing is reported.
    const Ref<IPlayerSaveData> saveData = GameSessionUtility::GetPlayerSaveData();
    if (!saveData) {
        return;
    }
    saveData->Profile()->SetNickname(std::move(nickname));
    Ref<PlayerDataController> controller;
    // The profile already holds the name here; without a controller it is changed in memory and no
    // save is started.
    if (PlayerDataController::TryGetInstance(controller)) {
        controller->SaveToDiskAsync();
    }
}

void DialogueNameChooserView::ResolveOfClickEventAndChangeName(const Ref<UIButtonClickEvent>& click) {
    // A null or unresolvable click does not clear one kept earlier, which `ResolveEvent` would
    // then use.
    if (click && click->IsResolvable()) {
        _resolvableEvent = click;
    }
    ResolveEvent();
}

void DialogueNameChooserView::ResolveEvent() {
    if (!_resolvableEvent) {
        return;
    }
    // The exchange empties the field before the routine starts, so a second call finds no click
    // and the window is not closed twice.
    StartRoutine(ResolveAndClose(std::exchange(_resolvableEvent, nullptr)));
}

Routine DialogueNameChooserView::ResolveAndClose(Ref<UIButtonClickEvent> click) {
    co_await NextFrame();
    if (_resolver) {
        _resolver->Resolve(click);
    }
    // The bound resolver goes first, then this view. Destroying the object must stay last, since
    // both resolves need the view.
    Resolve(click);
    Destroy(GetObject());
}

} // namespace Quill::FW2
