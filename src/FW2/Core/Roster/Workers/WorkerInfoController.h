#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Function.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

#include <string>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButton;
class UIButtonClickEvent;
class UIView;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class WorkerIdentifier;
class WorkerSpiritView;
class WorkerView;

/// One of the summon-workers screen's three places of the equipped workers: the worker's name, spirit and figure in
/// the skin it wears, a button that takes the worker off and one that opens its detail window. A place can hand its
/// loaded figures to the place before it, so that the workers close ranks without loading them again.
class WorkerInfoController final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<WorkerInfoController>& type);

    const Ref<WorkerIdentifier>& Identifier() const { return _identifier; }
    /// The worker's key, or empty for an empty place.
    std::string WorkerKey() const;
    int CurrentLayer() const;
    const Handle<WorkerView>& WorkerSkin() const { return _workerSkin; }
    const Handle<WorkerSpiritView>& WorkerSpirit() const { return _workerSpiritView; }
    void SetOnWorkerClicked(Action<std::string> onClicked) { _onWorkerClicked = std::move(onClicked); }

    /// Empties the place for none. The figures load after the call returns.
    void UpdateInfo(const Ref<WorkerIdentifier>& identifier);
    void EmptyInfo();
    void SetInfoActive(bool toggle);
    void TransferTo(const Handle<WorkerInfoController>& target);
    void ExecuteQuickExit();
    /// The place empties once the figure's exit has played.
    void ExecuteAnimatedExit();
    void DestroyWorkerObjects();

    void OnWorkerButtonClicked(const Ref<UIButtonClickEvent>& click);
    void OnInfoButtonClicked(const Ref<UIButtonClickEvent>& click);

private:
    void OnDisable() override;

    Task<> LoadSpirit(Ref<WorkerIdentifier> identifier, int request);
    Task<> LoadFigure(Ref<WorkerIdentifier> identifier, int request);
    void PresentObject(const Handle<SceneObject>& object) const;

    bool _isLocked = false;
    Handle<UIView> _uiView;
    Handle<Text> _workerNameText;
    Handle<UIButton> _infoButton;
    Handle<Transform> _workerSkinTransform;
    Handle<Transform> _workerSpiritTransform;
    Ref<WorkerIdentifier> _identifier;
    Handle<WorkerView> _workerSkin;
    Handle<WorkerSpiritView> _workerSpiritView;
    Action<std::string> _onWorkerClicked;
    /// Counts the loads, so that figures still on their way for an earlier worker are thrown away.
    int _loadRequest = 0;
    bool _spiritLoading = false;
    bool _figureLoading = false;
};

} // namespace Quill::FW2
