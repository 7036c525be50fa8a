/*
 * Declares the display side of a chapter's equipped workers: a portrait view that switches between
 * a filled and an empty place, and a panel that holds three such portraits together with a running
 * mana total. SetObservables takes the stream whose provider OnWorkerLoadoutChanged receives.
 * DisposeListeners drops the one subscription kept here.
 */
#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsChapterTabs.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsPanel.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <array>
#include <string>

namespace Quill::Engine {
// Only handles to this type are declared here, so a forward declaration is enough; code that uses
// its members has to include the full header.
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class LevelProgressGroup;

/// One place of the workers panel: empty, or a worker's portrait with its level and mana cost.
class VenueLevelsWorkerPortrait final : public UIView {
public:
    static void Describe(TypeBuilder<VenueLevelsWorkerPortrait>& type);

    void EquipWorkerSlot(const AssetReference& asset, int level, int mana, float progress);
    void UnequipWorkerSlot();
    // Takes the reference by value: a coroutine then owns a copy in its frame and does not depend
    // on the caller's object after it suspends.
    Task<> LoadAssetReference(AssetReference asset);

    const Handle<SceneObject>& WorkerPortrait() const { return _workerPortrait; }

private:
    Handle<SceneObject> _equippedWorkerSlot;
    Handle<SceneObject> _emptyWorkerSlot;
    Handle<SceneObject> _portraitParent;
    Handle<SceneObject> _workerPortrait;
    Handle<LevelProgressGroup> _workerLevelBar;
    Handle<Text> _workerLevelText;
    Handle<Text> _workerManaText;
};

/// The workers equipped for the selected chapter, and the mana that Play will charge for them.
class VenueLevelsWorkersPanel final : public VenueLevelsPanel {
public:
    static void Describe(TypeBuilder<VenueLevelsWorkersPanel>& type);

    void SetObservables(const ChapterLevelListStream& workerLoadoutChanged);
    void InvokeManaPlayCost(int cost);

    int TotalWorkerManaCost() const { return _totalWorkerManaCost; }
    // Returns a new array of handles in slot order, so changing the array does not change the
    // panel's own slots.
    std::array<Handle<VenueLevelsWorkerPortrait>, 3> WorkerSlots() const {
        return {_workerSlot1, _workerSlot2, _workerSlot3};
    }

private:
    void OnFirstFrame() override;
    void DisposeListeners() override { _onWorkerLoadoutChanged.Dispose(); }
    void OnWorkerLoadoutChanged(const Handle<ChapterLevelListDataProvider>& provider);

    int _totalWorkerManaCost = 0;
    Handle<VenueLevelsWorkerPortrait> _workerSlot1;
    Handle<VenueLevelsWorkerPortrait> _workerSlot2;
    Handle<VenueLevelsWorkerPortrait> _workerSlot3;
    Event<std::string> _manaPlayButtonCost;
    Handle<SceneObject> _withManaText;
    Handle<SceneObject> _withoutManaText;
    Handle<SceneObject> _infoTooltipButton;
    Subscription _onWorkerLoadoutChanged;
};

} // namespace Quill::FW2
