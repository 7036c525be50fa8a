#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Math.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Items/ItemSignals.h"

#include <vector>

namespace Quill::Engine {
class Image;
class ProgressBar;
} // namespace Quill::Engine

namespace Quill::Trellis {
class GameSceneController;
}

namespace Quill::FW2 {

class GameBalanceConfig;
class OrderCombo;
class ShopHUDComboTimer;

/// The combo meter: each serve raises the combo and restarts its window, and from a set count on a serve pays combo
/// coins on top of the order, which pop up over the served item. At the maximum the meter takes its golden look.
class ShopHUDCombo final : public BaseBehaviour {
public:
    /// The popup of one combo tier.
    struct ComboAsset {
        static void Describe(TypeBuilder<ComboAsset>& type);

        AssetReference Asset;
        Handle<OrderCombo> Combo;
    };

    static void Describe(TypeBuilder<ShopHUDCombo>& type);

    int CurrentCombo() const { return _currentCombo; }

    void OnItemFulfilled(const IOnItemServedEventData& signal);
    /// A serve without an item: it counts, and pays nothing.
    void AddCombo();
    void ResetState();
    void OnInitialized(const Handle<GameSceneController>& sceneController);
    void OnGameRestarting(const Handle<VenueGameplayController>&) { ResetState(); }

private:
    void OnAwake() override;
    void OnFirstFrame() override;
    void OnDestroy() override { _disposable.Dispose(); }

    void Serve(const IOnItemServedEventData* signal);
    void ResetTimer();
    void PitchSFX();
    void UpdateComboMeter();
    void SpawnCombo(const IOnItemServedEventData* signal);
    void SetDefaultAssets();
    void SetSemiComboAssets();
    void SetMaxComboAssets();
    void ToggleBar(bool isMaxCombo);
    void ToggleSemiGlow(bool isOn);
    void ToggleFX();
    void StartTimer(float duration);
    void LoadComboAssets();
    Task<> InstantiatedComboAsset(int index);

    std::vector<Handle<Engine::Image>> _backgroundImages;
    Handle<Engine::Image> _barImage;
    Handle<Engine::Image> _timerImage;
    Handle<SceneObject> _timerGlass;
    Handle<SceneObject> _maxTimerImage;
    Handle<SceneObject> _maxBarImage;
    Handle<SceneObject> _maxBackgroundGlow;
    Handle<SceneObject> _semiGlow;
    Handle<ShopHUDComboTimer> _comboTimer;
    Handle<Engine::ProgressBar> _comboMeter;
    std::vector<ComboAsset> _comboAssets;
    std::vector<Handle<SceneObject>> _comboFXs;
    Handle<Transform> _comboRoot;
    Color _baseTimerForeground{1.0f, 1.0f, 1.0f, 1.0f};
    Color _baseBarForeground{1.0f, 1.0f, 1.0f, 1.0f};
    Color _semiTimerForeground{1.0f, 1.0f, 1.0f, 1.0f};
    Color _semiBarForeground{1.0f, 1.0f, 1.0f, 1.0f};
    Color _baseBackground{1.0f, 1.0f, 1.0f, 1.0f};
    Color _maxBackground{1.0f, 1.0f, 1.0f, 1.0f};
    Event<float> _setServePitch;

    Subscription _disposable;
    Handle<LevelDirector> _levelDirector;
    Ref<GameBalanceConfig> _gameBalanceConfig;
    int _currentCombo = 0;
    int _maxCombo = 0;
    int _comboStartingEffect = 0;
    float _baseComboDuration = 0.0f;
    float _baseMaxComboDuration = 0.0f;
};

} // namespace Quill::FW2
