#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

class ResultsWorkerCardView;

/// The win screen's panel of the chapter's equipped workers, one card each, filling by the proficiency gained.
class ResultsWorkerView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ResultsWorkerView>& type);

    /// Starts loading the cards, in loadout order, and returns at once.
    void LoadAssets(int proficiencyGained);
    /// Called by content, typically when the panel's show effect ends.
    void SimulateWorkerProficiency();
    void Show();
    void Hide();

    const std::vector<Handle<ResultsWorkerCardView>>& WorkerCardViews() const { return _workerCardViews; }

private:
    void OnAwake() override;
    Task<> LoadCards(int proficiencyGained);

    Handle<Transform> _panelRoot;
    Event<> _onShow;
    Event<> _onHide;
    AssetReference _workerCardAssetRef;
    std::vector<Handle<ResultsWorkerCardView>> _workerCardViews;
    Ref<IGameConfig> _gameConfig;
    Ref<IPlayerSaveData> _playerSaveData;
};

} // namespace Quill::FW2
