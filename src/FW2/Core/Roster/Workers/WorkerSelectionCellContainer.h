#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"

#include <string>

namespace Quill::Engine {
class FeedbackPlayer;
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class ColorApplicator;
class WorkerProficiencyGauge;
class WorkerSelectionCell;
class WorkerSelectionCellBase;
class WorkerSelectionLockedCell;

/// What the two summon-workers cards share: the name, what the worker does, the portrait's place and the two frame
/// styles.
class WorkerSelectionCellContainerBase : public UICellContainer, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<WorkerSelectionCellContainerBase>& type);

    bool IsReusable() const override { return true; }
    void SetIsReusable(bool /*isReusable*/) override {}
    void SetReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}
    void OnShow() override;
    void OnHide() override;

    void SetWorkerFrame(bool isSeasonal);
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);

protected:
    void SetWorkerName(const WorkerSelectionCellBase& cell);
    /// Her first ability's name and what it does, so that a player knows what she brings before taking her; a worker
    /// without one says so, since she would cost her mana for nothing.
    void SetWorkerAbility(const WorkerSelectionCellBase& cell);
    /// Under the portrait's place; nothing for a missing portrait, or for one that this card no longer wants.
    Task<Handle<SceneObject>> InstantiatePortrait(AssetReference portrait);

    Handle<Transform> _workerPortraitTransform;
    Handle<Text> _workerNameText;
    Handle<LocalizedText> _workerNameEvent;
    Handle<Text> _workerAbilityText;
    /// Takes the ability's name as "ABILITY" and what it does as "DESCRIPTION".
    LocalizedString _workerAbilityFormat;
    LocalizedString _workerWithoutAbility;
    Handle<SceneObject> _workerFrameSeasonal;
    Handle<SceneObject> _workerGradientGlowSeasonal;
    Handle<SceneObject> _workerFrameRegular;
    Handle<SceneObject> _workerGradientGlowRegular;
    /// Counts the portrait loads, so that one that a pooled card no longer wants is thrown away.
    int _portraitRequest = 0;
};

/// The card of an acquired worker: name, mana cost, level, proficiency gauge and the portrait of the skin it wears.
/// A tap equips or takes off the worker, and feedback shows which.
class WorkerSelectionCellContainer final : public WorkerSelectionCellContainerBase {
public:
    static void Describe(TypeBuilder<WorkerSelectionCellContainer>& type);

    Handle<IUICell> Cell() const override;
    /// Throws `InvalidCastError` for a cell of another kind.
    void SetCell(const Handle<IUICell>& cell) override;
    std::string ReuseIdentifier() const override;
    void PrepareForReuse() override {}
    void PrepareForCache() override;

    void InvokeCellClicked();
    void Selected(std::string workerKey);
    void Deselected(std::string workerKey);
    void PlayEnteranceMMFSequence();
    void DisposeWorkerPortrait();

    const Handle<SceneObject>& WorkerPortrait() const { return _workerPortrait; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Bind(const Ref<WorkerSelectionCell>& cell);
    void SubscribeToCell();
    void UnsubscribeToCell();
    Task<> LoadPortrait();

    Ref<WorkerSelectionCell> _cell;
    Handle<Transform> _workerCardTransform;
    Handle<Text> _workerManaCost;
    Handle<WorkerProficiencyGauge> _workerProficiencyGauge;
    Handle<FeedbackPlayer> _selectedPlayer;
    Handle<FeedbackPlayer> _deselectedPlayer;
    Handle<FeedbackPlayer> _slideInPlayer;
    Handle<SceneObject> _workerPortrait;
};

/// The card of a worker not acquired yet: its name and its default portrait, tinted. A tap opens its detail window.
class WorkerSelectionLockedCellContainer final : public WorkerSelectionCellContainerBase {
public:
    static void Describe(TypeBuilder<WorkerSelectionLockedCellContainer>& type);

    Handle<IUICell> Cell() const override;
    /// Throws `InvalidCastError` for a cell of another kind.
    void SetCell(const Handle<IUICell>& cell) override;
    std::string ReuseIdentifier() const override;
    void PrepareForReuse() override {}
    void PrepareForCache() override;

    void OnLockedWorkerClicked();

private:
    void Bind(const Ref<WorkerSelectionLockedCell>& cell);
    Task<> LoadPortrait();

    Ref<WorkerSelectionLockedCell> _cell;
    Handle<ColorApplicator> _colorApplicator;
    Handle<SceneObject> _workerPortrait;
};

} // namespace Quill::FW2
