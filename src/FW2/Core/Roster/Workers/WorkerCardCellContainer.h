#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"

namespace Quill::Engine {
class CanvasGroup;
class Image;
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class CharacterCardCell;
class CharacterListSceneController;
class WorkerProficiencyGauge;

/// One worker's card in the roster: portrait, short name, mana cost, level and proficiency gauge, and a "new" marker.
/// It greys itself while the worker is not acquired, and a tap opens the worker's detail window.
class WorkerCardCellContainer final : public UICellContainer, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<WorkerCardCellContainer>& type);

    using Click = Ref<UIButtonClickEvent>;

    Handle<IUICell> Cell() const override;
    /// Only a character card is taken, and bound; anything else is ignored.
    void SetCell(const Handle<IUICell>& cell) override;
    Ref<IWorkerDefinition> WorkerDefinition() const;
    Ref<IWorkerSaveData> WorkerData() const;
    const Handle<WorkerProficiencyGauge>& ProficiencyGauge() const { return _proficiencyGauge; }
    bool IsUnLocked() const { return _isUnlocked; }
    int WorkerLevel() const { return _workerLevel; }
    int WorkerMana() const { return _workerMana; }
    int WorkerPP() const { return _workerPP; }
    int WorkerPPToNextLevel() const { return _workerPPToNextLevel; }
    const Handle<SceneObject>& PortraitInstance() const { return _portraitInstance; }

    /// The container's own measures, whatever the cell and the style.
    Vec2 GetTargetSize(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    Vec2 GetTargetPivot(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    UIEdgeSize GetTargetPadding(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    void OnShow() override;
    void OnHide() override;
    void PrepareForCache() override;

    Task<> SetWorkerCell(Ref<CharacterCardCell> cell);
    void SetWorkerName(const LocalizedString& name);
    void SetWorkerMana(int mana);
    void SetWorkerLevel(int level);
    void SetProficiencyOwned();
    void SetLockState(bool unlocked);
    void ApplyLock();
    // As named by the templates that bind them: "unlock" greys the card and "lock" lights it.
    void UnlockWorker();
    void LockWorker();

    void OnClick(const Click& click);
    void ToggleTooltip();

    void OnLevelChanged(const OnLevelChangedData& e);
    Task<> OnSkinEquipped(OnCharacterSkinEquippedData e);

private:
    void OnEnable() override;
    void OnDisable() override;

    Task<> OpenDetailWindow(Handle<CharacterListSceneController> sceneController, Click click);
    void ColorCard(const Handle<Image>& image) const;
    void SetNewMarker(float alpha);

    Handle<SceneObject> _detailWindowTemplate;
    Handle<LocalizedText> _nameObject;
    Handle<Transform> _portraitParent;
    Handle<SceneObject> _portraitGlowUnlocked;
    Handle<SceneObject> _portraitGlowLocked;
    Handle<Image> _frameObject;
    Handle<SceneObject> _manaBubble;
    Handle<Text> _manaCostText;
    Handle<WorkerProficiencyGauge> _proficiencyGauge;
    Handle<CanvasGroup> _newIndicator;
    Handle<Image> _lockIconObject;
    Event<LocalizedString> _onToggleTooltip;
    LocalizedString _unlockCriteriaString;
    LocalizedString _workerNameKeyShort;
    int _workerMana = 0;
    int _workerLevel = 0;
    int _workerPP = 0;
    int _workerPPToNextLevel = 0;
    Handle<SceneObject> _portraitInstance;
    bool _isUnlocked = false;
    Subscription _onLevelChanged;
    Subscription _onSkinEquipped;
    Ref<CharacterCardCell> _cell;
};

} // namespace Quill::FW2
