#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

#include <vector>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButton;
class UIButtonClickEvent;
class UICanvasView;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class ManaIndicatorSpawnHandler;
class SummonWorkerSceneOptions;
class WorkerDataProvider;
class WorkerIdentifier;
class WorkerInfoController;
class WorkerSelectionDataSource;

/// The summon-workers screen's three places of equipped workers: a chosen card fills the first free place, a card let
/// go empties its place and the workers behind it move up, and a tap on a place lets go of its worker's card.
class WorkerSelectionController final : public BaseBehaviour, public virtual IUIResolver {
public:
    static constexpr int SlotCount = 3;

    static void Describe(TypeBuilder<WorkerSelectionController>& type);

    WorkerSelectionController();
    ~WorkerSelectionController() override;

    /// Once the provider is initialised; the places are made after the call returns.
    void Initialize();
    void InstantiateManaIndicator(const Ref<SummonWorkerSceneOptions>& options);
    void OnWorkerSelected(const Ref<WorkerIdentifier>& identifier);
    void OnWorkerDeselected(const Ref<WorkerIdentifier>& identifier);
    void SelectivelyUpdateWorkerInfoObjects(const OnCharacterSkinEquippedData& e);
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);

    const std::vector<Handle<WorkerInfoController>>& WorkerInfoControllers() const { return _workerInfoControllers; }
    /// Whether the three places have been made.
    bool AreSlotsReady() const { return _slotsReady; }

private:
    void OnDisable() override;
    Task<> SetUpSlots();
    /// Presents a made place and lets its worker button give the worker back to the list.
    void AddSlot(const Handle<SceneObject>& instance);

    AssetReference _unlockedVariant;
    std::vector<Handle<Transform>> _workerInfoTransforms;
    Handle<UIButton> _playButton;
    Handle<Text> _manaCostText;
    Handle<WorkerSelectionDataSource> _workerSelectionDataSource;
    Handle<WorkerDataProvider> _workerDataProvider;
    Handle<SceneObject> _workerCardScroller;
    Handle<UICanvasView> _uiCanvasView;
    Handle<ManaIndicatorSpawnHandler> _manaIndicatorSpawnHandler;
    std::vector<Handle<WorkerInfoController>> _workerInfoControllers;
    Subscription _workerSkinEquippedDisposable;
    bool _settingUpSlots = false;
    bool _slotsReady = false;
};

} // namespace Quill::FW2
