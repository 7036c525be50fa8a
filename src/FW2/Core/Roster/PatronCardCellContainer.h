#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"

namespace Quill::Engine {
class CanvasGroup;
class Image;
class LocalizedText;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class CharacterCardCell;
class CharacterListSceneController;
class PatronTokenGauge;
class ShieldIconImage;

/// One patron's card in a list: portrait, short name, level badge, token gauge and a "new" marker. It greys itself
/// while the patron is not acquired. In the roster a tap opens the patron's detail window; anywhere else it tells who
/// was chosen, for a screen that picks a patron.
class PatronCardCellContainer final : public UICellContainer, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<PatronCardCellContainer>& type);

    using Click = Ref<UIButtonClickEvent>;

    Handle<IUICell> Cell() const override;
    /// Only a character card is taken, and bound; anything else is ignored.
    void SetCell(const Handle<IUICell>& cell) override;
    Ref<IPatronDefinitionBridge> PatronDefinition() const;
    Ref<IPatronSaveData> PatronData() const;
    const Handle<PatronTokenGauge>& TokenGauge() const { return _tokenGauge; }
    bool IsUnLocked() const { return _isUnlocked; }
    int PatronLevel() const { return _patronLevel; }
    int PatronTokens() const { return _patronTokens; }
    int PatronTokensToNext() const { return _patronTokensToNext; }
    const Handle<SceneObject>& PortraitInstance() const { return _portraitInstance; }

    /// The container's own measures, whatever the cell and the style.
    Vec2 GetTargetSize(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    Vec2 GetTargetPivot(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    UIEdgeSize GetTargetPadding(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    void OnShow() override;
    void OnHide() override;
    void PrepareForCache() override;

    Task<> SetPatronCell(Ref<CharacterCardCell> characterCardCell);
    void SetPatronName(const LocalizedString& name);
    void SetLockState(bool unlocked);
    void ApplyLock();
    void SetPatronLevel(int level);
    void SetTokensOwned(int tokens);
    // As named by the templates that bind them: "unlock" greys the card and "lock" lights it.
    void UnlockPatron();
    void LockPatron();

    void OnClick(const Click& click);
    void OnPresentCard();
    void OnPresentCardComplete();
    void OnTokenValueUpdate(int amount);
    void ToggleTooltip();
    Observable<> OnPresentCardCompleteAsObservable() const { return _onPresentCardComplete; }

    void OnLevelChanged(const OnLevelChangedData& e);
    Task<> OnSkinEquipped(OnCharacterSkinEquippedData e);

private:
    void OnEnable() override;
    void OnDisable() override;

    Task<> OpenDetailWindow(Handle<CharacterListSceneController> sceneController, Click click);
    void ColorCard(const Handle<Image>& image) const;

    LocalizedString _unlockCriteriaString;
    Constants::PatronRarity _rarity{};
    Handle<SceneObject> _detailWindowPrefab;
    Handle<LocalizedText> _nameObject;
    Handle<Transform> _portraitParent;
    Handle<Image> _portraitGlowObject;
    Handle<Image> _frameObject;
    Handle<ShieldIconImage> _levelShieldObject;
    Handle<PatronTokenGauge> _tokenGauge;
    Handle<CanvasGroup> _newIndicator;
    Handle<Image> _lockIconObject;
    Event<LocalizedString> _onToggleTooltip;
    Event<> _onPresentCard;
    Event<> _onPresentCardComplete;
    Event<int> _onTokenValueUpdate;
    int _patronLevel = 0;
    int _patronTokens = 0;
    int _patronTokensToNext = 0;
    bool _isUnlocked = false;
    Handle<SceneObject> _portraitInstance;
    Ref<CharacterCardCell> _characterCell;
    Subscription _onLevelChanged;
    Subscription _onSkinEquipped;
};

} // namespace Quill::FW2
