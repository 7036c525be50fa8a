/*
 * Carries a typed nickname from a text field to the player's save by way of the profile view.
 * SetOptionsData wires the window through SetObservable, which ties the buttons and the field to
 * ChangeName and AllowSaving. ChangeName does not write the nickname itself: it sends the name out
 * through the stored action, and the subscription to the name stream puts whatever arrives there
 * into the save. Click events are held in one slot until ResolveEvent hands them to a routine.
 */
#include "FW2/Core/Profile/NameChooserView.h"

#include "Engine/Core/Strings/Strings.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Controls/TextField.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Profile/ProfileUIView.h"
#include "FW2/Core/Profile/ProfileWindows.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/AsyncObjectLoaders.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::FW2 {

QUILL_REGISTER(NameChooserView, UICanvasView);

void NameChooserView::Describe(TypeBuilder<NameChooserView>& type) {
    using Self = NameChooserView;
    type.Field<&Self::_inputField>("inputField")
        .Field<&Self::_confirmNameChangeButton>("confirmNameChangeButton")
        .Field<&Self::_cancelChangeButton>("cancelChangeButton")
        .Field<&Self::_canvasGroup>("canvasGroup")
        .Field<&Self::_loader>("loader")
        .Method<&Self::SetNicknameAsInputFieldText>("SetNicknameAsInputFieldText")
        .Method<&Self::ResolveOfClickEventAndChangeName>("ResolveOfClickEventAndChangeName")
        .Method<&Self::ResolveEvent>("ResolveEvent")
        .Method<&Self::SetFrameScaleTo0>("SetFrameScaleTo0");
}

void NameChooserView::OnAwake() {
    UICanvasView::OnAwake();
    ProfileWindows::StartHidden(_canvasGroup, _loader);
}

void NameChooserView::OnDestroy() {
    _onNameChanged.Dispose();
    _onConfirm.Dispose();
    _onCancel.Dispose();
    _onTyped.Dispose();
    UICanvasView::OnDestroy();
}

void NameChooserView::SetOptionsData(const Handle<SceneObject>& parent, const Handle<IUIResolver>& resolver,
                                     const Handle<ProfileUIView>& profileController) {
    _parent = parent;
    _resolver = resolver;
    // Without a profile the parent and resolver are still stored, but nothing is subscribed, so
    // the buttons stay without a handler from here.
    if (!profileController) {
        return;
    }
    // The lambda keeps its own handle and tests it when a name is confirmed, since the profile may
    // be gone by then.
    const Handle<ProfileUIView> profile = profileController;
    SetObservable(profileController->OnNameChangedAsObservable(), [profile](const std::string& name) {
        if (profile) {
            profile->NameChangedSubject().Raise(name);
        }
    });
}

void NameChooserView::SetObservable(const Observable<std::string>& onNameChanged,
                                    Action<std::string> onNameChangedSubject) {
    // The save is fetched once and captured, so names that arrive later go to this one until
    // SetObservable runs again.
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    _onNameChangedSubject = std::move(onNameChangedSubject);
    // Each subscription is dropped before it is made anew, so calling this twice does not make one
    // click or one name count twice.
    _onNameChanged.Dispose();
    _onNameChanged = onNameChanged.Subscribe(this, [save](const std::string& name) {
        if (save) {
            save->Profile()->SetNickname(name);
        }
    });
    _onConfirm.Dispose();
    _onCancel.Dispose();
    if (_confirmNameChangeButton) {
        _onConfirm = _confirmNameChangeButton->OnClickAsObservable().Subscribe(this, [this] { ChangeName(); });
    }
    if (_cancelChangeButton) {
        _onCancel = _cancelChangeButton->OnClickAsObservable().Subscribe(this, [this] {
            if (_inputField) {
                _inputField->SetText("");
            }
        });
    }
    _onTyped.Dispose();
    if (_inputField) {
        _onTyped =
            _inputField->OnValueChanged().Subscribe(this, [this](const std::string& text) { AllowSaving(text); });
        // Text already in the field sets the button now, without waiting for the first edit.
        AllowSaving(_inputField->GetText());
    }
}

void NameChooserView::AllowSaving(const std::string& typed) {
    if (_confirmNameChangeButton) {
        // The text is tested but not trimmed: spaces around a name that is not blank are sent on
        // with it.
        _confirmNameChangeButton->SetEnabled(!IsBlank(typed));
    }
}

void NameChooserView::ChangeName() {
    // Copied before the field is cleared below, and empty when there is no field, which then
    // counts as blank.
    const std::string typed = _inputField ? _inputField->GetText() : std::string();
    // A blank would take the player's name away: the name stays as it was.
    if (_onNameChangedSubject && !IsBlank(typed)) {
        _onNameChangedSubject(typed);
    }
    if (_inputField) {
        _inputField->SetText("");
    }
    // Asked for after the name is sent, so that the save can already hold it. The request goes out
    // for a blank too, and its result is not waited for.
    Ref<PlayerDataController> controller;
    if (PlayerDataController::TryGetInstance(controller)) {
        static_cast<void>(controller->SaveToDiskAsync());
    }
}

void NameChooserView::SetNicknameAsInputFieldText() {
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    if (_inputField && save) {
        _inputField->SetText(save->Profile()->Nickname());
    }
}

void NameChooserView::ResolveOfClickEventAndChangeName(const Ref<UIButtonClickEvent>& e) {
    // An event that cannot be resolved does not replace one still held, and ResolveEvent then
    // deals with the held one.
    if (e && e->IsResolvable()) {
        _resolvableEvent = e;
    }
    ResolveEvent();
}

void NameChooserView::ResolveEvent() {
    if (_resolvableEvent) {
        // The exchange empties the slot as the routine takes the event, so a second call finds
        // nothing and starts no second routine.
        StartRoutine(
            ProfileWindows::ResolveAfterFrame(_resolver, this, std::exchange(_resolvableEvent, nullptr), GetObject()));
    }
}

void NameChooserView::SetFrameScaleTo0() {
    ProfileWindows::SetFrameScaleTo0(_canvasGroup);
}

} // namespace Quill::FW2
