#pragma once

#include "Engine/Async/Task.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"

#include <string>

namespace Quill::Engine {
class CanvasGroup;
class Image;
} // namespace Quill::Engine

namespace Quill::Trellis {
class IUIStackableContainer;
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class CharacterCardCell;
class CharacterListSceneController;

/// What a patron's and a worker's card in a list share: the character card it is bound to and its portrait, the
/// character's level and skin followed while the card is enabled, and the road that opens the character's detail
/// window over the roster.
class CharacterCardCellContainer : public UICellContainer, public virtual IUIResolver {
public:
    using Click = Ref<UIButtonClickEvent>;

    ~CharacterCardCellContainer() override;

    Handle<IUICell> Cell() const override;
    /// Only a character card is taken, and bound; anything else is ignored.
    void SetCell(const Handle<IUICell>& cell) override;
    bool IsUnLocked() const { return _isUnlocked; }
    const Handle<SceneObject>& PortraitInstance() const { return _portraitInstance; }

    /// The container's own measures, whatever the cell and the style.
    Vec2 GetTargetSize(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    Vec2 GetTargetPivot(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    UIEdgeSize GetTargetPadding(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    void OnHide() override;
    void PrepareForCache() override;

    void OnLevelChanged(const OnLevelChangedData& e);
    /// Loads the portrait of the skin just put on, for the card that still shows that character once it has loaded.
    Task<> OnSkinEquipped(OnCharacterSkinEquippedData e);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual Task<> BindCell(Ref<CharacterCardCell> cell) = 0;
    /// Fills the character's detail window once it is pushed onto the roster's stack (see `PushDetailWindow`).
    virtual Task<> OpenDetailWindow(Handle<CharacterListSceneController> roster, Click click) = 0;
    /// Shows the level that the character's record holds now.
    virtual void ShowRecordLevel() = 0;
    /// Paints the portrait loaded for a new skin.
    virtual void ShowNewPortrait() = 0;

    void ColorCard(const Handle<Image>& image) const;
    /// In the roster that owns the card a tap opens the character's detail window; false for a card anywhere else.
    bool TryOpenInOwningRoster(const Click& click);
    /// A frame later, so that the button that was tapped takes clicks again.
    void ResolveLater(const Click& click);
    /// Pushes the detail window onto the roster's stack under its view, and resolves the click once it is shown.
    /// Without a stack or a template nothing is pushed, the click is resolved and the answer is empty.
    Handle<IUIStackableContainer> PushDetailWindow(const Handle<CharacterListSceneController>& roster,
                                                   const Handle<SceneObject>& windowTemplate, const Click& click);
    /// Once its window has been opened, an acquired character is new no more: its marker goes out and its record
    /// keeps that for the next save.
    void ClearNewMarker(const Ref<IAcquirableResourceData>& record);

    Ref<CharacterCardCell> _cell;
    Handle<Transform> _portraitParent;
    Handle<SceneObject> _portraitInstance;
    Handle<CanvasGroup> _newIndicator;
    bool _isUnlocked = false;

private:
    bool ShowsCharacter(const std::string& key) const;

    Subscription _onLevelChanged;
    Subscription _onSkinEquipped;
};

} // namespace Quill::FW2
