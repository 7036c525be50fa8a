#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Math.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Hub/LevelList/VenueLevelContainerBase.h"
#include "FW2/Core/Profile/Pickers/ProfilePickerCells.h"

#include <vector>

namespace Quill::Engine {
class Image;
class LocalizedText;
} // namespace Quill::Engine

namespace Quill::FW2 {

class TooltipSource;

/// The pooled view of one picker cell, in one of three looks: locked (not owned: a lock, the picture dimmed and a
/// tooltip that tells how to get it), unlocked (owned) and selected (owned and equipped). Tapping a locked one toggles
/// its tooltip; tapping an owned one clears its new mark.
///
/// Every look starts a load of the item's picture; each load that completes removes the pictures before it, so that
/// one remains.
template <class Kind>
class ProfilePickerContainerOf : public VenueLevelContainerBase {
public:
    using PickerCell = ProfilePickerCellOf<Kind>;

    static void Describe(TypeBuilder<ProfilePickerContainerOf>& type);

    Handle<IUICell> Cell() const override { return _cell; }
    /// Takes only a cell of its own picker; anything else, or none, leaves the shown cell.
    void SetCell(const Handle<IUICell>& cell) override;
    std::string ReuseIdentifier() const override { return std::string(Kind::ReuseIdentifier); }
    void SetReuseIdentifier(const std::string& reuseIdentifier) override;
    void OnShow() override;
    void OnHide() override;
    void PrepareForReuse() override { SetSelectedState(); }

    void OnClick();
    /// Chooses the look from the save; nothing without a cell.
    void SetSelectedState();
    void LockItem();
    void UnlockItem();
    void SetAsCurrentItem();

    const std::vector<Handle<SceneObject>>& SpawnedObjects() const { return _spawnedObjects; }

protected:
    void OnAwake() override;
    void OnDestroy() override;
    /// The badge picker finds what its template leaves out.
    virtual void FindMissingParts() {}
    void StretchTooltip();

    Handle<SceneObject> _iconParent;
    Handle<Image> _lockIcon;
    Handle<LocalizedText> _tooltipText;
    Handle<TooltipSource> _tooltipSource;
    Handle<SceneObject> _equippedIcon;
    Handle<SceneObject> _newNotif;
    Handle<LocalizedText> _titleName;
    Handle<Image> _bgIcon;
    Handle<SceneObject> _checkBox;
    Engine::Color _unlockedColor = Engine::Color::White();
    Engine::Color _lockedColor = Engine::Color::White();

private:
    void ApplyLook(bool locked, bool equipped);
    void CutTooltipText(const std::string& text);
    Task<> LoadAssetReference();

    std::vector<Handle<SceneObject>> _spawnedObjects;
    Subscription _onStateChanged;
    Subscription _onTooltipTextChanged;
    Handle<PickerCell> _cell;
    bool _cuttingTooltip = false;
};

/// A cell of the avatar picker.
class AvatarCellContainer final : public ProfilePickerContainerOf<AvatarPickerKind> {
public:
    void LockAvatar() { LockItem(); }
    void UnlockAvatar() { UnlockItem(); }
    void SetAsCurrentAvatar() { SetAsCurrentItem(); }
};

/// A cell of the badge picker. A template without a tooltip source uses the one on or below it, and one without an
/// icon parent shows the badge on the cell itself.
class BadgeCellContainer final : public ProfilePickerContainerOf<BadgePickerKind> {
public:
    void LockBadge() { LockItem(); }
    void UnlockBadge() { UnlockItem(); }
    void SetAsCurrentBadge() { SetAsCurrentItem(); }

private:
    void FindMissingParts() override;
};

/// A cell of the title picker: the title's name on a background tinted by its look, with no picture.
class TitleItemCellContainer final : public ProfilePickerContainerOf<TitlePickerKind> {
public:
    void LockTitle() { LockItem(); }
    void UnlockTitle() { UnlockItem(); }
    void SetAsCurrentTitle() { SetAsCurrentItem(); }
};

} // namespace Quill::FW2
