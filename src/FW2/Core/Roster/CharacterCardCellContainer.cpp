/*
 * Keeps a pooled list card in step with the character whose cell it shows. Derived classes bind
 * the cell and do the painting, while this base listens for level and skin events when enabled and
 * passes on those that match the bound key. A tap goes from the owning roster to the derived
 * detail window, which is pushed onto the roster's navigation stack. Each click has to be resolved
 * in the end, whether or not a window was pushed.
 */
#include "FW2/Core/Roster/CharacterCardCellContainer.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Roster/CharacterCardCell.h"
#include "FW2/Core/Save/Resources/AcquirableResourceData.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::FW2 {

QUILL_REGISTER(CharacterCardCellContainer, UICellContainer);

namespace {

const Color LockedColor = Color::FromBytes(128, 128, 128);
const Color UnlockedColor = Color::FromBytes(255, 255, 255);

} // namespace

CharacterCardCellContainer::~CharacterCardCellContainer() = default;

void CharacterCardCellContainer::OnEnable() {
    // Each subscription is guarded on its own, so enabling twice does not handle an event twice.
    if (!_onLevelChanged.IsActive()) {
        _onLevelChanged = PatronWorkerUIEventBroadcaster::Subscribe<OnLevelChangedData>(
            this, [this](const OnLevelChangedData& e) { OnLevelChanged(e); });
    }
    if (!_onSkinEquipped.IsActive()) {
        _onSkinEquipped = PatronWorkerUIEventBroadcaster::Subscribe<OnCharacterSkinEquippedData>(
            this, [this](const OnCharacterSkinEquippedData& e) { static_cast<void>(OnSkinEquipped(e)); });
    }
}

void CharacterCardCellContainer::OnDisable() {
    _onLevelChanged.Dispose();
    _onSkinEquipped.Dispose();
}

Handle<IUICell> CharacterCardCellContainer::Cell() const {
    return _cell;
}

void CharacterCardCellContainer::SetCell(const Handle<IUICell>& cell) {
    const Ref<CharacterCardCell> characterCell = cell.As<CharacterCardCell>();
    if (characterCell) {
        // Binding is a task that is not awaited, so the card may still be without its portrait
        // when this returns.
        static_cast<void>(BindCell(characterCell));
    }
}

Vec2 CharacterCardCellContainer::GetTargetSize(const Handle<IUICell>& /*cell*/,
                                               const Handle<IUIStyle>& /*style*/) const {
    return _size;
}

Vec2 CharacterCardCellContainer::GetTargetPivot(const Handle<IUICell>& /*cell*/,
                                                const Handle<IUIStyle>& /*style*/) const {
    return _pivot;
}

UIEdgeSize CharacterCardCellContainer::GetTargetPadding(const Handle<IUICell>& /*cell*/,
                                                        const Handle<IUIStyle>& /*style*/) const {
    return _padding;
}

void CharacterCardCellContainer::OnHide() {
    GetObject()->SetActive(false);
}

void CharacterCardCellContainer::PrepareForCache() {
    // The portrait belongs to the cell, so it is hidden and not destroyed. The cell's GetPortrait
    // activates it again when the card is next bound.
    if (_portraitInstance) {
        _portraitInstance->SetActive(false);
    }
}

bool CharacterCardCellContainer::ShowsCharacter(const std::string& key) const {
    // A card with no cell, or a cell with no definition, matches no key, so events that reach an
    // unbound card are ignored.
    return _cell && _cell->Definition() && _cell->Definition()->Key() == key;
}

void CharacterCardCellContainer::OnLevelChanged(const OnLevelChangedData& e) {
    if (ShowsCharacter(e.characterKey)) {
        ShowRecordLevel();
    }
}

// The event is taken by value, since the broadcaster's copy need not outlive the first wait.
Task<> CharacterCardCellContainer::OnSkinEquipped(OnCharacterSkinEquippedData e) {
    if (!ShowsCharacter(e.characterKey)) {
        co_return;
    }
    // The local reference keeps this cell alive during the load and is what the bound cell is
    // compared with afterwards.
    const Ref<CharacterCardCell> cell = _cell;
    // Initialize destroys the old portrait and has the worn skin read afresh. The container's
    // handle to that portrait is cleared next, as it would point to a destroyed object.
    cell->Initialize();
    _portraitInstance = nullptr;
    const Handle<SceneObject> portrait = co_await cell->GetPortrait(_portraitParent);
    // A pooled card may have been handed another character while the portrait loaded.
    if (!IsAlive() || _cell != cell) {
        co_return;
    }
    // The handle is set before the hook runs, because the hook gets no argument and has to find
    // the portrait in this field.
    _portraitInstance = portrait;
    ShowNewPortrait();
}

void CharacterCardCellContainer::ColorCard(const Handle<Image>& image) const {
    if (image) {
        // The unlocked flag must be up to date before this is called; it is not worked out here.
        image->SetColor(_isUnlocked ? UnlockedColor : LockedColor);
    }
}

bool CharacterCardCellContainer::TryOpenInOwningRoster(const Click& click) {
    const Handle<GameSceneController> owner = GameSceneUtility::GetOwningGameSceneController(*this);
    const Handle<CharacterListSceneController> roster = owner.As<CharacterListSceneController>();
    if (!roster) {
        // The click is left unresolved here, so on false the caller still has to deal with it.
        return false;
    }
    // The window opens in a task that is not awaited. True means that a roster took the tap, not
    // that the window is already shown.
    static_cast<void>(OpenDetailWindow(roster, click));
    return true;
}

void CharacterCardCellContainer::ResolveLater(const Click& click) {
    // A missing click is allowed, so callers can pass on what they have without checking.
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

Handle<IUIStackableContainer>
CharacterCardCellContainer::PushDetailWindow(const Handle<CharacterListSceneController>& roster,
                                             const Handle<SceneObject>& windowTemplate, const Click& click) {
    const Handle<UINavigationStack> stack = roster->NavigationStack();
    if (!stack || !windowTemplate) {
        // No push means no completion callback, so the click is resolved here; otherwise nothing
        // in this method would do it.
        ResolveLater(click);
        return nullptr;
    }
    // The callback holds a handle and not a bare pointer, since the card may be destroyed before
    // the window is shown. The check inside then skips the resolve.
    const Handle<CharacterCardCellContainer> self = this;
    const UINavigationCompletion onComplete = [self, click](const Handle<IUINavigationStack>&,
                                                            const Handle<IUIStackableContainer>&, const UIOptions&) {
        if (self) {
            self->ResolveLater(click);
        }
    };
    const Handle<UIView> view = roster->View();
    // Without a view the window is still pushed, only with no parent given.
    const Placement placement{.parent = view ? view->GetObject() : nullptr};
    return stack->InstantiateAndPush(windowTemplate, placement, onComplete);
}

void CharacterCardCellContainer::ClearNewMarker(const Ref<IAcquirableResourceData>& record) {
    // A locked character keeps its marker even when its window is opened, so it still counts as
    // new once acquired.
    if (!_isUnlocked || !record || !record->IsNew()) {
        return;
    }
    if (_newIndicator) {
        // The marker is made transparent and its object stays active, so showing it again means
        // restoring the alpha.
        _newIndicator->SetAlpha(0.0f);
    }
    record->SetIsNew(false);
}

} // namespace Quill::FW2
