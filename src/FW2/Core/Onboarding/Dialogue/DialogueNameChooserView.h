#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <string>

namespace Quill::Engine {
class Button;
class CanvasGroup;
class TextField;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The story's window where the player types the name that later lines call them by. The name is saved at once; a
/// blank one gives the default name, and a typed one is kept as typed, spaces and all.
class DialogueNameChooserView final : public UICanvasView, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<DialogueNameChooserView>& type);

    void ChangeName();
    void ChangeNameToDefault();
    /// Keeps the click to resolve, and resolves it; the name is changed by its own binding.
    void ResolveOfClickEventAndChangeName(const Ref<UIButtonClickEvent>& click);
    /// A frame later: resolves the kept click and closes the window.
    void ResolveEvent();
    void SetFrameScaleTo0();

private:
    void OnAwake() override;
    void StoreNickname(std::string nickname);
    Routine ResolveAndClose(Ref<UIButtonClickEvent> click);

    LocalizedString _defaultPlayerName;
    Handle<TextField> _inputField;
    Handle<Button> confirmNameChangeButton;
    Handle<IUIResolver> _resolver;
    Ref<UIButtonClickEvent> _resolvableEvent;
    Handle<Transform> _parent;
    Handle<CanvasGroup> _canvasGroup;
};

} // namespace Quill::FW2
