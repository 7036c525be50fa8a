#pragma once

#include "FW2/Core/Data/DynamicRuntimeInstantiator.h"
#include "FW2/Core/Hub/LevelList/VenueSceneLoaders.h"
#include "FW2/Core/Shop/Decorations/DecorationCard.h"
#include "FW2/Core/Shop/VenueHubEvents.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::Trellis {
class InvokesOnUILockMessages;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class DecorationDescriptor;
class VenueGameplayController;

/// The venue hub's own behaviour: it turns a level opened over the hub into the hub's play mode, enters decoration
/// mode from the decorate button, shows the venue's decorations and the skin that build mode previews, and answers the
/// hub's button clicks a frame after they happen. From the moment a level is asked for until it plays, the hub takes no
/// taps: its Play would open a level list over the level on its way, and start a second level from there.
class VenueHubController : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<VenueHubController>& type);

    const Handle<Camera>& MainCamera() const { return _mainCamera; }
    const Handle<Camera>& UICamera() const { return _uiCamera; }
    const Handle<Camera>& FloorCamera() const { return _floorCamera; }

    const std::vector<Handle<DecorationDescriptor>>& Decorations() const { return _decorations; }
    const Handle<DecorationDescriptor>& PreviewedDecoration() const { return _previewedDecoration; }

    virtual void OnDecorateButtonPressed(const Ref<UIButtonClickEvent>& click);
    /// Drops the preview that build mode shows, if any.
    virtual void HidePreview();
    /// Shows the card's skin on its decoration; a card of a decoration the venue lacks changes nothing.
    virtual void OnDecorationCardSelected(const Ref<OnDecorationCardSelectedEvent>& e);
    virtual void OnDecorationCardConfirmed(const Ref<OnDecorationCardConfirmedEvent>& e);
    void OpenBetaFeedback(const Ref<UIButtonClickEvent>& click);
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);

    /// Bound to the gameplay loader's loaded event: the hub follows that level until it starts to go.
    virtual void OnSceneLoaded(const VenueGameplaySceneLoader::OnSceneLoadedEventData& loaded);
    /// Bound to each step of the road that asks for a level: the hub locks its interface until that level reports
    /// initialised, or starts to go before it does. Asking again while it waits changes nothing.
    void AwaitLevel();
    /// Whether the hub waits so for a level.
    bool IsAwaitingLevel() const { return _isAwaitingLevel; }

protected:
    /// Throws `ArgumentError` when two of the venue's decorations share a key.
    void OnAwake() override;
    void OnFirstFrame() override;
    virtual void OnGameplayInitialized(const Handle<GameSceneController>& controller);
    virtual void OnGameplaySceneUnloading(const Handle<VenueGameplayController>& gameplayController);
    virtual void EnterPlayMode();
    virtual void ExitPlayMode();

    void OnDestroy() override;

private:
    void DisposeListeners();
    void StopAwaitingLevel();
    Handle<DecorationDescriptor> FindDecorationOf(const Handle<DecorationCard>& card) const;

    Handle<Camera> _mainCamera;
    Handle<Camera> _uiCamera;
    Handle<Camera> _floorCamera;
    Handle<Transform> _keeperRoot;
    std::vector<Handle<DecorationDescriptor>> _decorations;
    Event<Ref<OnEnterDecorationModeEvent>> _onEnterDecorationMode;
    Event<Ref<OnEnterPlayModeEvent>> _onEnterPlayMode;
    Event<Ref<OnExitPlayModeEvent>> _onExitPlayMode;
    // Content may listen to these; the hub has no daily-login mode of its own to enter.
    Event<Ref<OnEnterDailyLoginModeEvent>> _onEnterDailyLoginModeEvent;
    Event<Ref<OnExitDailyLoginModeEvent>> _onExitDailyLoginModeEvent;
    /// What makes the hub's controls deaf while it holds a lock.
    Handle<InvokesOnUILockMessages> _interfaceLock;
    bool _isAwaitingLevel = false;

    Ref<UIButtonClickEvent> _resolvableEvent;
    Subscriptions _gameplayDisposables;
    OrderedMap<std::string, Handle<DecorationDescriptor>> _decorationsMap;
    Handle<DecorationDescriptor> _previewedDecoration;
};

/// Marks the hub's view of the venue.
class VenueHubView final : public BaseBehaviour {};

/// Shows the venue of the hub's chapter, from a template whose root is a `VenueHubView`.
class VenueHubViewInstantiator final : public DynamicRuntimeInstantiator<VenueHubView> {};

} // namespace Quill::FW2
