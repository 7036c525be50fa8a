#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Widgets/Windows/AdditiveViews.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

#include <string>

namespace Quill::Engine {
class FeedbackPlayer;
class LocalizedText;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class CharacterSkinSelectionController;
class DetailWindowRoot;
class PatronView;
class PatronWorkerGameDataProvider;
class WorkerView;

/// The full-screen card of one patron or worker: the name, description and how to win it, the character in its skin,
/// and the skins to choose from. It closes by fading out and scaling down, and then leaves through whoever opened it:
/// the navigation stack it was pushed on, or the root that made it.
///
/// A new portrait replaces and destroys the old one. A worker's figure is fitted into the portrait area from its
/// measured bounds once, and that scale is kept for the window's later figures.
class DetailWindow : public AdditiveCanvasView, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<DetailWindow>& type);

    using Click = Ref<UIButtonClickEvent>;

    /// Used when neither the skeleton's bounds nor its data give a sensible fit.
    static constexpr float FallbackWorkerFitScale = 319.2f;

    DetailWindow();
    ~DetailWindow() override;

    const Handle<DetailWindowRoot>& Root() const { return _root; }
    void SetRoot(const Handle<DetailWindowRoot>& root) { _root = root; }
    const std::string& DetailWindowKey() const { return _detailWindowkey; }
    const LocalizedString& Name() const { return _nameKey; }
    const LocalizedString& Description() const { return _descriptionKey; }
    const LocalizedString& AcquisitionHint() const { return _acquisitionHint; }
    const Handle<FW2::PatronView>& PatronPortrait() const { return _patronPortrait; }
    void SetPatronPortrait(const Handle<FW2::PatronView>& portrait) { _patronPortrait = portrait; }
    const Handle<FW2::WorkerView>& WorkerView() const { return _workerView; }
    void SetWorkerView(const Handle<FW2::WorkerView>& view) { _workerView = view; }
    float WorkerFitScale() const { return _workerFitScale; }

    /// Fills the window for one character. The base window has nothing to fill.
    virtual Task<> Initialize(std::string characterKey, Handle<PatronWorkerGameDataProvider> gameDataProvider,
                              std::string detailWindowKey, bool disableCustomization);

    void InitializeSkinSelection(const Ref<FW2::PatronDefinition>& patronDefinition);
    void InitializeSkinSelection(const Ref<FW2::WorkerDefinition>& workerDefinition);
    void SetName(const LocalizedString& name);
    void SetDescription(const LocalizedString& desc);
    /// The hint and the skin controls take turns: one shows exactly when the other is hidden.
    void SetHint(const LocalizedString& hint, bool showHint);

    /// Replaces the portrait with the referenced figure. A missing reference only removes the old one.
    Task<> InstantiatePortrait(AssetReference spinePrefabRef, bool showAfterAwaiter);
    /// Starts the load and returns at once, for a preview that must not wait for it.
    Task<> InstantiatePortrait(AssetReference spinePrefabRef);
    void FitWorkerToContainer(const Handle<FW2::WorkerView>& workerView);
    /// The uniform scale that fits a figure of `content` drawing units at `dataScale` into `area`, by the tighter
    /// axis; an axis with nothing to measure does not count, and a fit outside 50 to 5000 gives the usual one.
    static float WorkerFit(Vec2 area, float dataScale, Vec2 content);
    void ShowDetailWindowCharacterAnimation();

    void OnCloseButtonClicked(const Click& e);
    void OnScaleDownComplete();
    void OnAssetsAwaitedEnabled();
    void ResolveClicks(const Click& e);
    void CloseWindow();
    void DestroyPortrait();

protected:
    Routine FitWorkerNextFrame(Handle<FW2::WorkerView> workerView);

    Handle<DetailWindowRoot> _root;
    std::string _detailWindowkey;
    LocalizedString _nameKey;
    LocalizedString _descriptionKey;
    LocalizedString _acquisitionHint;
    Handle<SceneObject> _spineRoot;
    Handle<LocalizedText> _nameLocalizedStringObject;
    Handle<LocalizedText> _descriptionLocalizedStringObject;
    Handle<LocalizedText> _acquisitionHintStringObject;
    Handle<SceneObject> _customizationComponentsGroup;
    Handle<CharacterSkinSelectionController> _characterSkinSelectionController;
    Handle<FeedbackPlayer> _fadeOutPlayer;
    Handle<FeedbackPlayer> _scaleDownPlayer;
    Handle<FW2::PatronView> _patronPortrait;
    Handle<FW2::WorkerView> _workerView;
    /// Below 0 until a fit has been measured; a derived window may set its own.
    float _workerFitScale = -1.0f;

private:
    /// Counts the portrait loads, so that only the figure asked for last is kept.
    int _portraitRequest = 0;
};

} // namespace Quill::FW2
