#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <string>

namespace Quill::Engine {
class CanvasGroup;
class TextField;
} // namespace Quill::Engine

namespace Quill::FW2 {

class AsyncObjectLoaders;
class ProfileUIView;

/// The window in which the player types a new nickname. Confirming makes the typed text, as it stands, the
/// nickname, shows it on the profile and asks for the slot to be saved. Confirming is not offered while the text is
/// blank, and a blank that reaches it anyway keeps the name the player had, so that no player is left without a name.
class NameChooserView final : public UICanvasView, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<NameChooserView>& type);

    void SetOptionsData(const Handle<SceneObject>& parent, const Handle<IUIResolver>& resolver,
                        const Handle<ProfileUIView>& profileController);
    /// While the window is open, every name sent on `onNameChanged`, by anyone, becomes the nickname in the save
    /// taken now; confirming sends the typed name through `onNameChangedSubject`.
    void SetObservable(const Observable<std::string>& onNameChanged, Action<std::string> onNameChangedSubject);
    void SetNicknameAsInputFieldText();
    void ResolveOfClickEventAndChangeName(const Ref<UIButtonClickEvent>& e);
    void ResolveEvent();
    void SetFrameScaleTo0();

private:
    void OnAwake() override;
    void OnDestroy() override;
    void ChangeName();
    void AllowSaving(const std::string& typed);

    Handle<TextField> _inputField;
    Handle<UIButton> _confirmNameChangeButton;
    Handle<UIButton> _cancelChangeButton;
    Handle<IUIResolver> _resolver;
    Ref<UIButtonClickEvent> _resolvableEvent;
    Handle<SceneObject> _parent;
    Handle<CanvasGroup> _canvasGroup;
    Handle<AsyncObjectLoaders> _loader;
    Action<std::string> _onNameChangedSubject;
    Subscription _onNameChanged;
    Subscription _onConfirm;
    Subscription _onCancel;
    Subscription _onTyped;
};

} // namespace Quill::FW2
