#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class ProgressBar;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// One equipped worker on the win screen: portrait, level, and a bar that fills by the proficiency the level gave.
class ResultsWorkerCardView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ResultsWorkerCardView>& type);

    /// `targetProficiency` is what the next level costs; the bar's range also holds what earlier levels cost.
    void SetDataValues(int level, const Ref<IWorkerPPData>& workerPpData, int gainedProficiency, int targetProficiency);
    /// Fills the bar by the points gained; when they reach the next level, it restarts from what is left over.
    void SimulateAddProficiency();
    void OnBarFull();
    /// A worker with no level to go: the gold bar, full.
    void SetMaxLevel(int level);
    /// Starts loading and returns at once. The portrait root shows once the portrait is there.
    void LoadAsset(const AssetReference& workerPortrait);
    Task<> LoadPortraitAsset(AssetReference workerPortrait);
    void DisposeListeners();

private:
    void OnDestroy() override { DisposeListeners(); }
    void SetPortraitShown(bool shown) const;

    Handle<Engine::ProgressBar> _progressBar;
    Handle<Engine::Text> _workerLevelText;
    Handle<Transform> _portraitParent;
    std::vector<Handle<SceneObject>> _defaultBarObjs;
    std::vector<Handle<SceneObject>> _goldBarObjs;
    Event<std::string> _onLevelChanged;
    Event<> _onBarFull;
    Ref<IWorkerPPData> _workerPPData;
    int _gainedProficiency = 0;
    int _targetProficiency = 0;
    Subscriptions _onBarFullDisposable;
};

} // namespace Quill::FW2
