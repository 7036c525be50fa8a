/*
 * Plays vibrations, exposes the switches that govern them and links game events to them. Triggers
 * subscribe to a draggable, tappable, item view, tool timer or button when enabled, and call
 * PlayHaptics() on a HapticFeedbackController, which applies its play-once flag and then uses
 * either a haptic source or a feedback player. GlobalHapticsController talks straight to the
 * engine's Haptics service, whereas ModifyHapticsStateSetting reads and writes the saved
 * application state. The responder raises an event with that saved value at start and whenever it
 * changes.
 */
#include "FW2/Core/InLevel/Settings/Haptics.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Text/Format.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/InLevel/Tools/ToolTimer.h"
#include "FW2/Core/Items/Views/ItemView.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Vellum/Core/Touch/Drag/DraggableBehaviour.h"
#include "Vellum/Core/Touch/Tap/TappableBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(HapticFeedbackController, BaseBehaviour);
QUILL_REGISTER(GlobalHapticsController, BaseBehaviour);
QUILL_REGISTER(ModifyHapticsStateSetting, BaseBehaviour);
QUILL_REGISTER(ApplicationGameStateDataHapticsPropertyChangedResponder, OnApplicationGameStateDataChangedResponder);
QUILL_REGISTER(TriggerHapticsOnDraggableBehaviourInput, BaseBehaviour);
QUILL_REGISTER(TriggerHapticsOnTappableBehaviourInput, BaseBehaviour);
QUILL_REGISTER(TriggerHapticsOnGameplayItemViewInteraction, BaseBehaviour);
QUILL_REGISTER(TriggerHapticsOnToolRuinationComplete, BaseBehaviour);
QUILL_REGISTER(TriggerHapticsOnUIButtonInput, BaseBehaviour);

namespace {

// Gives null when no manager is registered, so callers must test the result before use.
Ref<ApplicationGameStateData> ApplicationState() {
    Handle<ApplicationManager> manager;
    return ApplicationManager::TryGetRegisteredInstance(manager) ? manager->GameStateData() : nullptr;
}

} // namespace

// The presets are offered both through one method that takes an index and through methods without
// arguments, so a caller that can't pass a value can still choose one.
void HapticFeedbackController::Describe(TypeBuilder<HapticFeedbackController>& type) {
    using Self = HapticFeedbackController;
    type.Field<&Self::_useHapticSource>("useHapticSource")
        .Field<&Self::_hapticSource>("hapticSource")
        .Field<&Self::_hapticFeedbackPlayer>("hapticFeedbackPlayer")
        .Field<&Self::_playOnceOnly>("playOnceOnly")
        .Field<&Self::_playable>("playable")
        .Method<&Self::PlayHaptics>("PlayHaptics")
        .Method<&Self::PlayHapticsUsingSource>("PlayHapticsUsingSource")
        .Method<&Self::PlayHapticsUsingFeedbackPlayer>("PlayHapticsUsingFeedbackPlayer")
        .Method<&Self::TogglePlayableState>("TogglePlayableState")
        .Method<&Self::SetHapticPreset>("SetHapticPreset")
        .Method<&Self::SetHapticPresetSelection>("SetHapticPresetSelection")
        .Method<&Self::SetHapticPresetSuccess>("SetHapticPresetSuccess")
        .Method<&Self::SetHapticPresetWarning>("SetHapticPresetWarning")
        .Method<&Self::SetHapticPresetFailure>("SetHapticPresetFailure")
        .Method<&Self::SetHapticPresetLightImpact>("SetHapticPresetLightImpact")
        .Method<&Self::SetHapticPresetMediumImpact>("SetHapticPresetMediumImpact")
        .Method<&Self::SetHapticPresetHeavyImpact>("SetHapticPresetHeavyImpact")
        .Method<&Self::SetHapticPresetRigidImpact>("SetHapticPresetRigidImpact")
        .Method<&Self::SetHapticPresetSoftImpact>("SetHapticPresetSoftImpact")
        .Method<&Self::SetHapticPresetNone>("SetHapticPresetNone")
        .Method<&Self::PlayHapticsConstant>("PlayHapticsConstant");
}

// The playable flag is checked only here. The two methods it hands over to are public as well, and
// calling them directly neither checks nor uses up the single play.
void HapticFeedbackController::PlayHaptics() {
    if (!_playable) {
        return;
    }
    // With _playOnceOnly set, the first call turns the flag false and the second returns above;
    // TogglePlayableState(true) allows one more. Without it the flag stays true. The flag changes
    // before playing, so the single play is spent even if the chosen source or player is not set.
    _playable = !_playOnceOnly;
    if (_useHapticSource) {
        PlayHapticsUsingSource();
    } else {
        PlayHapticsUsingFeedbackPlayer();
    }
}

void HapticFeedbackController::PlayHapticsUsingSource() {
    if (!_hapticSource) {
        return;
    }
    // The clip wins whenever there is one, so a preset chosen through the setters is heard only on
    // a source without a clip.
    if (_hapticSource->Clip()) {
        _hapticSource->Play();
    } else {
        Global<Haptics>().PlayPreset(_hapticSource->FallbackPreset());
    }
}

void HapticFeedbackController::PlayHapticsUsingFeedbackPlayer() {
    if (_hapticFeedbackPlayer) {
        _hapticFeedbackPlayer->Play();
    }
}

// Takes a plain integer, so the range is checked before the cast to HapticPreset. For example, 8
// is stored as SoftImpact, while 9 or -2 logs an error with the object's path and leaves the
// earlier preset in place.
void HapticFeedbackController::SetHapticPreset(int presetIndex) {
    if (presetIndex < static_cast<int>(HapticPreset::None) ||
        presetIndex > static_cast<int>(HapticPreset::SoftImpact)) {
        Log::Error(Format("{0}: no haptic preset has the index {1}.", GetObject()->Path(), presetIndex));
        return;
    }
    SetPreset(static_cast<HapticPreset>(presetIndex));
}

void HapticFeedbackController::SetPreset(HapticPreset preset) {
    // Stores the preset without playing it; the next PlayHapticsUsingSource() picks it up. In
    // feedback player mode the call is ignored, even if a source is assigned.
    if (_useHapticSource && _hapticSource) {
        _hapticSource->SetFallbackPreset(preset);
    }
}

// Goes straight to the Haptics service, past the source, the feedback player and the playable
// flag, so a controller that has spent its single play can still vibrate this way.
void HapticFeedbackController::PlayHapticsConstant(float amplitude, float frequency, float duration) {
    const Haptics& haptics = Global<Haptics>();
    if (!haptics.IsEnabled()) {
        return;
    }
    // Stopping comes after the enabled check, so a call made while haptics are off interrupts
    // nothing.
    haptics.Stop();
    haptics.PlayConstant(amplitude, frequency, duration);
}

void GlobalHapticsController::Describe(TypeBuilder<GlobalHapticsController>& type) {
    using Self = GlobalHapticsController;
    type.Field<&Self::_onFetchHapticsEnabledState>("onFetchHapticsEnabledState")
        .Field<&Self::_onFetchHapticsOutputLevel>("onFetchHapticsOutputLevel")
        .Method<&Self::FetchHapticsEnabledState>("FetchHapticsEnabledState")
        .Method<&Self::FetchHapticsOutputLevel>("FetchHapticsOutputLevel")
        .Method<&Self::SetHapticsEnabledState>("SetHapticsEnabledState")
        .Method<&Self::SetHapticsOutputLevel>("SetHapticsOutputLevel");
}

// The answer comes through the event and not as a return value, so listeners must be attached
// before the call.
void GlobalHapticsController::FetchHapticsEnabledState() {
    _onFetchHapticsEnabledState.Raise(Global<Haptics>().IsEnabled());
}

void GlobalHapticsController::FetchHapticsOutputLevel() {
    _onFetchHapticsOutputLevel.Raise(Global<Haptics>().OutputLevel());
}

// Changes the engine's switch alone; the saved setting in ApplicationGameStateData is not written
// here.
void GlobalHapticsController::SetHapticsEnabledState(bool isEnabled) {
    Global<Haptics>().SetEnabled(isEnabled);
}

void GlobalHapticsController::SetHapticsOutputLevel(float level) {
    Global<Haptics>().SetOutputLevel(level);
}

void ModifyHapticsStateSetting::Describe(TypeBuilder<ModifyHapticsStateSetting>& type) {
    using Self = ModifyHapticsStateSetting;
    type.Field<&Self::_onValueFetched>("onValueFetched")
        .Method<&Self::FetchValue>("FetchValue")
        .Method<&Self::ToggleState>("ToggleState");
}

// False can mean either that vibration is switched off or that there is no application state to
// ask.
bool ModifyHapticsStateSetting::GetValue() const {
    const Ref<ApplicationGameStateData> state = ApplicationState();
    return state && state->HapticsEnabled();
}

// Despite its name it stores the value passed in and does not flip the current one, so repeating a
// call with the same value is harmless. Without an application state the value is dropped.
void ModifyHapticsStateSetting::ToggleState(bool isOn) {
    if (const Ref<ApplicationGameStateData> state = ApplicationState()) {
        state->SetHapticsEnabled(isOn);
    }
}

void ApplicationGameStateDataHapticsPropertyChangedResponder::Describe(
    TypeBuilder<ApplicationGameStateDataHapticsPropertyChangedResponder>& type) {
    using Self = ApplicationGameStateDataHapticsPropertyChangedResponder;
    type.Field<&Self::_onHapticsToggled>("onHapticsToggled")
        .Method<&Self::OnApplicationManagerInitialized>("OnApplicationManagerInitialized");
}

// Reports the current value first and starts observing afterwards, so listeners have a starting
// value without waiting for a change. Observation starts even when there is no state yet to
// report.
void ApplicationGameStateDataHapticsPropertyChangedResponder::OnApplicationManagerInitialized(
    const Handle<GameSubsystemBase>& /*subsystem*/) {
    if (const Ref<ApplicationGameStateData> state = State()) {
        _onHapticsToggled.Raise(state->HapticsEnabled());
    }
    ObserveApplicationGameStateData();
}

void ApplicationGameStateDataHapticsPropertyChangedResponder::OnApplicationGameStateDataChanged(
    const Ref<ApplicationGameStateData>& state, const std::optional<PropertyChangedEventData>& change) {
    // Other properties of the same state also arrive here and are filtered out by name. The text
    // must equal the property's reported name, so renaming the property means changing it here
    // too.
    if (state && change && change->PropertyName() == "HapticsEnabled") {
        _onHapticsToggled.Raise(state->HapticsEnabled());
    }
}

void TriggerHapticsOnDraggableBehaviourInput::Describe(TypeBuilder<TriggerHapticsOnDraggableBehaviourInput>& type) {
    using Self = TriggerHapticsOnDraggableBehaviourInput;
    type.Field<&Self::_triggerOnInteraction>("triggerOnInteraction")
        .Field<&Self::_hapticFeedbackController>("hapticFeedbackController")
        .Field<&Self::_draggable>("draggable");
}

void TriggerHapticsOnDraggableBehaviourInput::OnEnable() {
    // A missing handle leaves the trigger silent until it is enabled again with both set.
    if (!_hapticFeedbackController || !_draggable) {
        return;
    }
    _draggableDisposable += _draggable->OnHoldAsObservable().Subscribe(
        this, [this](const Handle<IHoldable>&) { OnInteraction(DraggableInteractionType::OnDragStart); });
    _draggableDisposable += _draggable->OnReleaseAsObservable().Subscribe(
        this, [this](const Handle<IHoldable>&) { OnInteraction(DraggableInteractionType::OnDragRelease); });
}

void TriggerHapticsOnDraggableBehaviourInput::OnInteraction(DraggableInteractionType interaction) {
    // Lets through only the configured kind, so a hold followed by a release gives one call to
    // PlayHaptics(), not two.
    if (interaction == _triggerOnInteraction && _hapticFeedbackController) {
        _hapticFeedbackController->PlayHaptics();
    }
}

void TriggerHapticsOnTappableBehaviourInput::Describe(TypeBuilder<TriggerHapticsOnTappableBehaviourInput>& type) {
    using Self = TriggerHapticsOnTappableBehaviourInput;
    type.Field<&Self::_triggerOnInteraction>("triggerOnInteraction")
        .Field<&Self::_hapticFeedbackController>("hapticFeedbackController")
        .Field<&Self::_tappable>("tappable");
}

void TriggerHapticsOnTappableBehaviourInput::OnEnable() {
    if (!_hapticFeedbackController || !_tappable) {
        return;
    }
    // Start and end are both observed, and OnInteraction sorts them out, which lets the configured
    // kind change without a new subscription.
    _tappableDisposable += _tappable->OnTapStartObservable().Subscribe(
        this, [this](const Handle<ITappable>&) { OnInteraction(TappableInteractionType::OnTapStart); });
    _tappableDisposable += _tappable->OnTapEndAsObservable().Subscribe(
        this, [this](const Handle<ITappable>&) { OnInteraction(TappableInteractionType::OnTapEnd); });
}

void TriggerHapticsOnTappableBehaviourInput::OnInteraction(TappableInteractionType interaction) {
    if (interaction == _triggerOnInteraction && _hapticFeedbackController) {
        _hapticFeedbackController->PlayHaptics();
    }
}

void TriggerHapticsOnGameplayItemViewInteraction::Describe(
    TypeBuilder<TriggerHapticsOnGameplayItemViewInteraction>& type) {
    using Self = TriggerHapticsOnGameplayItemViewInteraction;
    type.Field<&Self::_triggerOnItemInteraction>("triggerOnItemInteraction")
        .Field<&Self::_hapticFeedbackController>("hapticFeedbackController")
        .Field<&Self::_itemView>("itemView")
        .Field<&Self::_activeWhileDisabled>("activeWhileDisabled");
}

// Unlike the drag and tap triggers, this one subscribes to a single stream chosen here. Changing
// the kind, the controller or the item view later has no effect until the next enable.
void TriggerHapticsOnGameplayItemViewInteraction::OnEnable() {
    // With _activeWhileDisabled set, the subscription from the last enable is still alive at this
    // point. Dropping it first keeps a disable and re-enable from leaving two, which would play
    // twice per event.
    _itemViewDisposable.Dispose();
    // Whether the item belongs to an order or a recipe list is asked once per enable, before any
    // stream is chosen.
    if (!_hapticFeedbackController || !_itemView || _itemView->OrderItemView() || _itemView->RecipeListItemView()) {
        return;
    }
    const ItemView& view = *_itemView;
    Observable<Handle<ItemView>> stream;
    switch (_triggerOnItemInteraction) {
    case ItemViewInteractionType::OnTap:
        stream = view.OnTapAsObservable();
        break;
    case ItemViewInteractionType::OnDragStart:
        stream = view.OnDragStartAsObservable();
        break;
    case ItemViewInteractionType::OnDragRelease:
        stream = view.OnDragReleaseAsObservable();
        break;
    case ItemViewInteractionType::OnPickup:
        stream = view.OnPickupAsObservable();
        break;
    case ItemViewInteractionType::OnReturn:
        stream = view.OnReturnAsObservable();
        break;
    case ItemViewInteractionType::OnEnter:
        stream = view.OnEnterAsObservable();
        break;
    case ItemViewInteractionType::OnExit:
        stream = view.OnExitAsObservable();
        break;
    case ItemViewInteractionType::OnReceiveAsDropZone:
        stream = view.OnReceiveAsDropZoneAsObservable();
        break;
    case ItemViewInteractionType::OnReceiveAsPlaceTarget:
        stream = view.OnReceiveAsPlaceTargetAsObservable();
        break;
    // A value outside the enumerators has no stream, so it leaves the trigger unsubscribed.
    default:
        return;
    }
    // The callback captures a copy of the handle and not this component's field, so it keeps using
    // the controller that was set at the time of enabling.
    const Handle<HapticFeedbackController> controller = _hapticFeedbackController;
    _itemViewDisposable = stream.Subscribe(this, [controller](const Handle<ItemView>&) {
        if (controller) {
            controller->PlayHaptics();
        }
    });
}

void TriggerHapticsOnGameplayItemViewInteraction::OnDisable() {
    // With _activeWhileDisabled set, the subscription outlives the disable, so an item whose
    // component is switched off by the interaction can still vibrate.
    if (!_activeWhileDisabled) {
        _itemViewDisposable.Dispose();
    }
}

// Ends the subscription that OnDisable left running; in the other case OnDisable has the task of
// disposing of it.
void TriggerHapticsOnGameplayItemViewInteraction::OnDestroy() {
    if (_activeWhileDisabled) {
        _itemViewDisposable.Dispose();
    }
}

void TriggerHapticsOnToolRuinationComplete::Describe(TypeBuilder<TriggerHapticsOnToolRuinationComplete>& type) {
    using Self = TriggerHapticsOnToolRuinationComplete;
    type.Field<&Self::_hapticFeedbackController>("hapticFeedbackController").Field<&Self::_timer>("timer");
}

void TriggerHapticsOnToolRuinationComplete::OnEnable() {
    if (!_hapticFeedbackController || !_timer) {
        return;
    }
    // One timer stream needs just one Subscription, which OnDisable disposes of, so a countdown
    // that completes while the component is disabled plays nothing.
    _timerDisposable = _timer->OnCompleteAsObservable().Subscribe(this, [this](const Handle<IProgressTimer>&) {
        if (_hapticFeedbackController) {
            _hapticFeedbackController->PlayHaptics();
        }
    });
}

void TriggerHapticsOnUIButtonInput::Describe(TypeBuilder<TriggerHapticsOnUIButtonInput>& type) {
    using Self = TriggerHapticsOnUIButtonInput;
    type.Field<&Self::_hapticFeedbackController>("hapticFeedbackController")
        .Field<&Self::_uiButton>("uiButton")
        .Field<&Self::_playable>("playable");
}

void TriggerHapticsOnUIButtonInput::OnEnable() {
    if (!_hapticFeedbackController || !_uiButton) {
        return;
    }
    _pointerDownDisposable +=
        _uiButton->OnClickAsObservable().Subscribe(this, [this](const Ref<UIButtonClickEvent>& click) {
            // This flag belongs to the trigger; a click that passes it still has to pass the
            // controller's own playable check.
            if (!_playable) {
                return;
            }
            // Two quick clicks that can be resolved give one vibration: the first sets the flag to
            // false and plays, the second returns above. If the click is null or can't be
            // resolved, the flag stays true, as no resolve is to be waited for.
            _playable = !(click && click->IsResolvable());
            if (_hapticFeedbackController) {
                _hapticFeedbackController->PlayHaptics();
            }
        });
    // Reopens the trigger after a resolvable click; without this subscription it would vibrate for
    // the first such click and then stay silent.
    _pointerDownDisposable +=
        _uiButton->OnResolveAsObservable().Subscribe(this, [this](const UIButtonResolveEvent&) { _playable = true; });
}

} // namespace Quill::FW2
