#pragma once

#include "Engine/Core/Math.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Data/DynamicRuntimeInstantiator.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/ViewBehaviour.h"
#include "SpineExtensions/Controllers/SpineSkeletonController.h"
#include "Vellum/Core/Fwd.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {
class FeedbackPlayer;
class Renderer;
class SortingGroup;
} // namespace Quill::Engine

namespace Quill::SpineExtensions {
class SkeletonRenderTextureFader;
class SpineSkeletonAnimator;
} // namespace Quill::SpineExtensions

namespace Quill::FW2 {

class PatronAnimator;
class PatronBehaviour;
class PlayerSaveDataProvider;

/// The looks of a patron, loaded apart from it: it follows the patron's mood and phase, faces its slot, and tells
/// content of each change. As a portrait in the character screens it has no patron behind it.
class PatronView : public ViewBehaviour {
public:
    static void Describe(TypeBuilder<PatronView>& type);

    /// The one set, or else its patron's.
    Ref<PatronConfig> Config() const;
    void SetConfig(const Ref<PatronConfig>& config) { _config = config; }
    Handle<IPatron> Patron() const { return _patron; }
    Handle<FW2::PatronAnimator> PatronAnimator() const { return _patronAnimator; }
    /// While it is told of a change, the mood before it.
    Constants::PatronMood LastKnownMood() const { return _lastKnownMood; }

    /// Follows `patron` from now on, and shows its mood and phase at once.
    void OnInstantiate(const Handle<IPatron>& patron);
    void SetMood(Constants::PatronMood mood);
    /// Turns towards the slot from the side that its patrons come in by.
    void FaceSlot(const Handle<IVisitorSlot>& slot);
    void PlaceOrder();
    void Celebrate();
    /// Makes it a portrait on a canvas.
    void SetAsUI();
    void Dispose();
    /// Tells content that the looks' own assets have come; whatever loads them calls it.
    void OnAssetsLoaded() { _onLoaded.Raise(this); }

    Observable<Handle<PatronView>> OnPhaseChangedAsObservable() const { return _onPhaseChanged; }
    Observable<Handle<PatronView>> OnCelebrateAsObservable() const { return _onCelebrate; }

protected:
    void OnDestroy() override { Dispose(); }

private:
    void OnPatronMoodChanged(const Handle<IPatron>& patron);
    void OnPatronPhaseChanged(const Handle<IPatron>& patron);

    mutable Ref<PatronConfig> _config;
    Handle<IPatron> _patron;
    Vec2 _uiPositionOffset{0.0f, 0.0f};
    Event<Handle<PatronView>> _onInstantiate;
    Event<Handle<PatronView>> _onLoaded;
    Event<Handle<PatronView>> _onMoodChanged;
    Event<Handle<PatronView>> _onPhaseChanged;
    Event<Handle<PatronView>> _onCelebrate;
    Event<Handle<PatronView>> _onOrderPlaced;
    Event<Handle<PatronView>> _onOrderFulfilled;
    Event<Handle<PatronView>> _onOrderUnfulfilled;
    Event<Handle<PatronView>> _onTap;
    Event<Handle<PatronView>> _onDragEntered;
    Event<Handle<PatronView>> _onDragExited;
    Event<Handle<PatronView>> _onDropped;
    Event<Handle<PatronView>> _onPlaced;
    Handle<FW2::PatronAnimator> _patronAnimator;
    Subscriptions _patronDisposables;
    Constants::PatronMood _lastKnownMood = Constants::PatronMood::Happy;
};

/// Lets content drive a patron's looks that may not be there yet: scenes without a patron entity, such as a story.
class PatronViewController : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronViewController>& type);

    Handle<FW2::PatronView> PatronView() const { return _patronView; }
    /// The first view to arrive runs what waited for it.
    void SetPatronView(const Handle<FW2::PatronView>& view);
    Handle<IVisitorSlot> TargetSlot() const { return _targetSlot; }
    void SetTargetSlot(const Handle<IVisitorSlot>& slot) { _targetSlot = slot; }

    void SetMood(int mood) { SetMood(static_cast<Constants::PatronMood>(mood)); }
    void SetMood(Constants::PatronMood mood);
    void SetAlpha(float alpha);
    void FadeIn();
    void FadeOut();
    void WalkToTargetSlot() { WalkToSlot(_targetSlot); }
    void WalkToSlot(const Handle<IVisitorSlot>& slot);
    void PlaceOrder();
    void SettleAtTargetSlot() { SettleAtSlot(_targetSlot); }
    void SettleAtSlot(const Handle<IVisitorSlot>& slot);
    void SetSkin(const std::string& skinName);

private:
    void DoOrDeferWhenPatronViewAssigned(Action<> action);

    Handle<FW2::PatronView> _patronView;
    bool _deferActionsUntilViewAssigned = false;
    std::optional<std::vector<Action<>>> _deferredActions;
    Handle<IVisitorSlot> _targetSlot;
};

/// Loads the looks of its "owner" patron and binds them to it.
class PatronViewInstantiator : public DynamicRuntimeInstantiator<PatronView> {
public:
    static void Describe(TypeBuilder<PatronViewInstantiator>& type);

    Handle<PatronBehaviour> Owner() const { return _owner; }

protected:
    void OnInstantiated(const Handle<PatronView>& view) override;

private:
    Handle<PatronBehaviour> _owner;
};

/// Loads the looks of a patron drawn at random from a catalog, with no patron behind them.
class RandomPatronViewInstantiator final : public PatronViewInstantiator {
public:
    static void Describe(TypeBuilder<RandomPatronViewInstantiator>& type);

    void LoadRandomPatronView();
    Ref<IPatronDefinitionBridge> SelectedPatron() const { return _selectedPatron; }

protected:
    void OnInstantiated(const Handle<PatronView>& view) override;

private:
    Ref<PatronCatalog> Catalog() const;

    DefinitionCatalogWrapper<PatronCatalog> _patrons;
    bool _ownedPatronsOnly = false;
    Handle<PlayerSaveDataProvider> _dataProvider;
    Ref<IPatronDefinitionBridge> _selectedPatron;
};

/// Plays a legendary patron's effects as it comes in and as it celebrates.
class PatronLegendaryVFX final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronLegendaryVFX>& type);

    void Initialize();
    void PlayEnter();
    void PlayExit();

private:
    void OnDestroy() override { _disposables.Clear(); }
    void OnViewPhaseChanged(const Handle<PatronView>& view);
    Routine ShowNextFrame();

    Handle<PatronView> _patronView;
    Handle<PatronAnimator> _patronAnimator;
    Handle<FeedbackPlayer> _enterAnimation;
    Handle<FeedbackPlayer> _exitAnimation;
    Subscriptions _disposables;
};

} // namespace Quill::FW2
