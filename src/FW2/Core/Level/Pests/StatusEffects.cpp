/*
 * Shows perks and abilities that act on a patron as a row of icons. A broadcast status signal
 * reaches the controller, which loads the icon prefab from the effect's config, registers it under
 * its source and then drives it by patron phase, or enables it at once for an ability. The icon
 * reports back through its toggle handler when it has shown and when its hiding has ended; the
 * controller then lays out the row, after destroying a hidden icon. The queue listener remembers
 * active perks and replays them to patrons who queue later.
 */
#include "FW2/Core/Level/Pests/StatusEffects.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Numeric.h"
#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronPerkBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/Timers/ProgressTimerBehaviour.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(StatusEffectSettings, Object);
QUILL_REGISTER(StatusEffectSettingsBehaviour, BaseBehaviour);
QUILL_REGISTER(StatusEffectIcon, BaseBehaviour);
QUILL_REGISTER(StatusEffectController, BaseBehaviour);
QUILL_REGISTER(PatronPerkBroadcaster, BaseBehaviour);
QUILL_REGISTER(PatronPerkQueueListener, BaseBehaviour);

namespace {

/// The settings given, else those on the source's own object, else none.
Ref<StatusEffectSettings> SettingsFor(const Handle<Component>& source, const Ref<StatusEffectSettings>& given) {
    if (given) {
        return given;
    }
    // The source must not be empty here. A result of none is fine, because SetSettings puts
    // defaults in its place.
    const Handle<StatusEffectSettingsBehaviour> own = source->GetComponent<StatusEffectSettingsBehaviour>();
    return own ? own->Settings() : nullptr;
}

} // namespace

void StatusEffectSettings::Describe(TypeBuilder<StatusEffectSettings>& type) {
    type.Field<&StatusEffectSettings::_iconEnable>("iconEnable")
        .Field<&StatusEffectSettings::_iconDisable>("iconDisable")
        .Field<&StatusEffectSettings::_timer>("timer")
        .Field<&StatusEffectSettings::_evaluatePhaseOnActivate>("evaluatePhaseOnActivate")
        .Field<&StatusEffectSettings::_exitOnEnter>("exitOnEnter");
}

void StatusEffectSettingsBehaviour::Describe(TypeBuilder<StatusEffectSettingsBehaviour>& type) {
    type.Field<&StatusEffectSettingsBehaviour::_settings>("settings");
}

void StatusEffectIcon::Describe(TypeBuilder<StatusEffectIcon>& type) {
    type.Field<&StatusEffectIcon::_settings>("settings")
        .Field<&StatusEffectIcon::_onActivate>("onActivate")
        .Field<&StatusEffectIcon::_onDeactivate>("onDeactivate")
        .Field<&StatusEffectIcon::_onDeactivateCompleted>("onDeactivateCompleted")
        .Field<&StatusEffectIcon::_blinkPlayer>("blinkPlayer")
        .Field<&StatusEffectIcon::_maxTime>("maxTime")
        .Field<&StatusEffectIcon::_minTime>("minTime")
        .Field<&StatusEffectIcon::_minBlinkDuration>("minBlinkDuration")
        .Field<&StatusEffectIcon::_maxBlinkDuration>("maxBlinkDuration")
        .Method<&StatusEffectIcon::EnableIcon>("EnableIcon")
        .Method<&StatusEffectIcon::DisableIcon>("DisableIcon")
        .Method<&StatusEffectIcon::OnDeactivateEnd>("OnDeactivateEnd");
}

// Empty settings become a fresh default object, so the other methods can read _settings without a
// check. The defaults list no phase that shows the icon, and hide it on Fulfilled.
void StatusEffectIcon::SetSettings(const Ref<StatusEffectSettings>& settings) {
    _settings = settings ? settings : New<StatusEffectSettings>();
}

void StatusEffectIcon::EnableIcon() {
    if (_isEnabled) {
        return;
    }
    // The flag is not lowered again: an icon shows once, and a later effect gets a new icon. It
    // must be set before Toggled, because the controller's LayOut gives room to enabled icons
    // alone.
    _isEnabled = true;
    // The timer is read here, so settings put on after the icon has shown do not change which
    // timer it listens to.
    if (const Handle<ProgressTimerBehaviour> timer = _settings->Timer()) {
        _timerTick.Dispose();
        _timerTick = timer->OnTickAsObservable().Subscribe(this, &StatusEffectIcon::OnTimerTick);
    }
    _onActivate.Raise();
    Toggled(true);
    // By now the icon has been laid out, so it has its place in the row while its hide animation
    // runs.
    if (_settings->ExitOnEnter()) {
        DisableIcon();
    }
}

// Hiding has two steps: this one raises the event that starts it, and OnDeactivateEnd finishes it.
// IsEnabled stays true in between, so a fading icon keeps its place in the row.
void StatusEffectIcon::DisableIcon() {
    if (_isDisabling) {
        return;
    }
    _isDisabling = true;
    if (_isEnabled) {
        _onDeactivate.Raise();
    } else {
        // There is nothing on screen to animate, so the completed event is raised directly.
        _onDeactivateCompleted.Raise();
    }
}

// Showing is checked before hiding, so a phase that is both in the enable list and the disable
// phase shows the icon and starts hiding it in the same call.
void StatusEffectIcon::OnPhaseChanged(Constants::PatronPhase phase) {
    if (Contains(_settings->IconEnable(), phase)) {
        EnableIcon();
    }
    if (phase == _settings->IconDisable()) {
        DisableIcon();
    }
}

// Blinking runs while the remaining time is at most _maxTime. The player is started once on
// entering that window, and later ticks change only its duration multiplier. If the timer is
// extended past the window, blinking stops and is reset, and it can start again later.
void StatusEffectIcon::OnTimerTick(const Handle<ITimer>& /*timer*/) {
    const Handle<ProgressTimerBehaviour> timer = _settings->Timer();
    if (!timer || !_blinkPlayer) {
        return;
    }
    const float remaining = timer->RemainingTime();
    if (remaining <= _maxTime) {
        if (!_isBlinking) {
            _isBlinking = true;
            _blinkPlayer->Play();
        }
        // Maps the remaining time to 0..1 across the window, then to a blink duration. With the
        // defaults, 6 left gives t = 1 and a multiplier of 1.0, 3.5 gives t = 0.5 and 0.625, and 1
        // or less gives t = 0 and 0.25. _maxTime must be greater than _minTime, since their
        // difference is the divisor, and _minBlinkDuration must not exceed _maxBlinkDuration, as
        // std::clamp requires.
        const float t = std::clamp((remaining - _minTime) / (_maxTime - _minTime), 0.0f, 1.0f);
        _blinkPlayer->SetDurationMultiplier(std::clamp(_minBlinkDuration + (_maxBlinkDuration - _minBlinkDuration) * t,
                                                       _minBlinkDuration, _maxBlinkDuration));
        return;
    }
    if (_isBlinking) {
        _isBlinking = false;
        _blinkPlayer->Stop();
        _blinkPlayer->Reset();
    }
}

// Reports the icon as hidden, upon which the controller unregisters and destroys it. Nothing may
// rely on the icon after this.
void StatusEffectIcon::OnDeactivateEnd() {
    Toggled(false);
}

void StatusEffectIcon::Toggled(bool shown) {
    if (_onIconToggled) {
        _onIconToggled(this, shown);
    }
}

void StatusEffectController::Describe(TypeBuilder<StatusEffectController>& type) {
    type.Field<&StatusEffectController::_rootTransform>("rootTransform")
        .Field<&StatusEffectController::_spacing>("spacing")
        .Field<&StatusEffectController::_statusSource>("statusSource")
        .Method<&StatusEffectController::OnPhaseChanged>("OnPhaseChanged")
        .Method<&StatusEffectController::OnAbilityInstantiated>("OnAbilityInstantiated")
        .Method<&StatusEffectController::ForceDisableAllIcons>("ForceDisableAllIcons");
}

void StatusEffectController::OnFirstFrame() {
    _disposables += GameSessionEventBroadcaster::Subscribe<VFXStatusEventData>(this, &StatusEffectController::OnStatus);
}

// Icons may still finish their animations after the controller has gone, so their handlers are
// taken off first.
void StatusEffectController::OnDestroy() {
    for (const Handle<StatusEffectIcon>& icon : _statusIcons) {
        if (icon) {
            icon->SetOnIconToggled(nullptr);
        }
    }
    _disposables.Clear();
}

void StatusEffectController::OnStatus(const VFXStatusEventData& signal) {
    const Handle<Component> source = signal.statusBehaviourSource;
    if (!source) {
        return;
    }
    // A source setting of All turns on both branches; the default, Perk, leaves abilities out.
    const bool perks = _statusSource == StatusSource::Perk || _statusSource == StatusSource::All;
    const bool abilities = _statusSource == StatusSource::Ability || _statusSource == StatusSource::All;
    if (perks) {
        if (const Handle<PatronPerkBehaviour> perk = source.As<PatronPerkBehaviour>()) {
            OnPerkStatus(perk, signal);
        }
    }
    if (abilities) {
        // A worker's ability is known by its config: whatever acts with one is one.
        const Handle<IAbility> ability = source.As<IAbility>();
        // The perk test keeps a perk from also getting an ability icon when both branches are on.
        // No settings are passed, so the icon takes those on the ability's own object, or the
        // defaults.
        if (ability && !source.Is<PatronPerkBehaviour>() && ability->Config().Is<WorkerAbilityConfig>()) {
            SpawnAbilityStatusIcon(ability, nullptr);
        }
    }
}

void StatusEffectController::OnPerkStatus(const Handle<PatronPerkBehaviour>& perk, const VFXStatusEventData& signal) {
    const Ref<StatusEffectSettings>& settings = signal.effectSettings;
    // With phase evaluation on, signals to start and to stop are both dropped while the patron is
    // in a phase that is not in the enable list.
    if (settings && settings->EvaluatePhaseOnActivate() && !Contains(settings->IconEnable(), _currentPhase)) {
        return;
    }
    if (signal.enabled) {
        SpawnStatusIcon(perk, settings);
        return;
    }
    if (const Handle<StatusEffectIcon> icon = IconOf(perk)) {
        icon->DisableIcon();
    }
}

Task<> StatusEffectController::SpawnStatusIcon(Handle<PatronPerkBehaviour> perk, Ref<StatusEffectSettings> settings) {
    // Two spawns for one perk would both load, and the icon that lost the map would never hide.
    if (!perk || _iconMap.Contains(perk) || _spawningIcons.Contains(perk)) {
        co_return;
    }
    // The cast comes before the perk is marked as spawning, so a config of the wrong type throws
    // without leaving a mark that would block later spawns.
    const Ref<AbilityConfig> config = perk->Config().Cast<PatronPerkConfig>();
    _spawningIcons.Add(perk);
    const Handle<StatusEffectIcon> icon = co_await LoadIcon(config);
    _spawningIcons.Remove(perk);
    if (!icon) {
        co_return;
    }
    // The perk may have been destroyed during the load. Its icon would then have no source to be
    // registered under, so it is destroyed too.
    if (!perk) {
        Engine::Destroy(icon->GetObject());
        co_return;
    }
    // Icons with settings passed in go to the end of the row, and those without go to the front,
    // even if SettingsFor then finds some on the perk's object.
    Register(perk, icon, SettingsFor(perk, settings), static_cast<bool>(settings));
    // Phase changes during the load did not reach this icon, as it was not in the map yet;
    // applying the current phase brings it up to date.
    icon->OnPhaseChanged(_currentPhase);
}

// Unlike a perk's icon, this one does not wait for a phase: it is enabled as soon as it is
// registered. The ability is keyed as a Component, so that both kinds share one map and one set of
// pending spawns.
Task<> StatusEffectController::SpawnAbilityStatusIcon(Handle<IAbility> ability, Ref<StatusEffectSettings> settings) {
    const Handle<Component> source = ability.As<Component>();
    if (!source || _iconMap.Contains(source) || _spawningIcons.Contains(source)) {
        co_return;
    }
    _spawningIcons.Add(source);
    try {
        const Ref<AbilityConfig> config = ability->Config().Cast<WorkerAbilityConfig>();
        const Handle<StatusEffectIcon> icon = co_await LoadIcon(config);
        if (icon && source) {
            Register(source, icon, SettingsFor(source, settings), true);
            icon->EnableIcon();
        } else if (icon) {
            Engine::Destroy(icon->GetObject());
        }
    } catch (...) {
        _spawningIcons.Remove(source);
        throw;
    }
    _spawningIcons.Remove(source);
}

// The prefab comes from the default skin of the config. An empty config, no skin or no gameplay
// effect asset in it gives an empty result, and the callers then register nothing.
Task<Handle<StatusEffectIcon>> StatusEffectController::LoadIcon(Ref<AbilityConfig> config) {
    const Ref<ISkinConfig> skin = config ? Ref<ISkinConfig>(config->GetDefaultSkin()) : nullptr;
    AssetReference asset;
    if (!skin || !skin->TryGetAssetForType(Constants::AbilityAssetType::GameplayVFX, asset)) {
        co_return nullptr;
    }
    const AssetOperationOf<SceneObject> operation =
        AssetReference(asset.Id()).InstantiateAsync({.parent = _rootTransform, .keep = Keep::LocalPlacement});
    ReleaseInstanceOnDestroy::AddOnLoad(operation);
    const Handle<SceneObject> instance = co_await operation;
    const Handle<StatusEffectIcon> icon = instance ? instance->GetComponent<StatusEffectIcon>() : nullptr;
    // The patron may have left while the icon loaded.
    if (!icon || !IsAlive()) {
        Engine::Destroy(instance);
        co_return nullptr;
    }
    co_return icon;
}

// Settings and handler are put on before the callers enable the icon, because EnableIcon reads the
// timer and reports through the handler. The row is not laid out here, since a registered icon may
// still wait for its phase.
void StatusEffectController::Register(const Handle<Component>& source, const Handle<StatusEffectIcon>& icon,
                                      const Ref<StatusEffectSettings>& settings, bool atTheEnd) {
    _iconMap.Add(source, icon);
    icon->SetSettings(settings);
    icon->SetOnIconToggled(WhileAlive(
        this, [this](const Handle<StatusEffectIcon>& toggled, bool shown) { OnIconToggled(toggled, shown); }));
    if (atTheEnd) {
        _statusIcons.push_back(icon);
    } else {
        _statusIcons.insert(_statusIcons.begin(), icon);
    }
}

void StatusEffectController::OnPhaseChanged(const Handle<PatronBehaviour>& patron) {
    // The phase is stored for icons that are still loading, which read it once they are
    // registered.
    _currentPhase = patron->Phase();
    for (const Handle<StatusEffectIcon>& icon : _iconMap.Values()) {
        if (icon) {
            icon->OnPhaseChanged(_currentPhase);
        }
    }
}

// Passing no settings leaves the choice to the perk's own object and puts the icon at the front of
// the row.
void StatusEffectController::OnAbilityInstantiated(const Handle<PatronPerkBehaviour>& perk) {
    if (perk && perk->CanActivate()) {
        SpawnStatusIcon(perk, nullptr);
    }
}

void StatusEffectController::ForceDisableAllIcons() {
    // Works on a copy, because hiding can end at once for an icon that never showed, and
    // OnIconToggled would then remove it from _statusIcons during the loop.
    const std::vector<Handle<StatusEffectIcon>> icons = _statusIcons;
    for (const Handle<StatusEffectIcon>& icon : icons) {
        if (icon) {
            icon->DisableIcon();
        }
    }
}

void StatusEffectController::OnIconToggled(const Handle<StatusEffectIcon>& icon, bool shown) {
    if (!shown) {
        icon->SetOnIconToggled(nullptr);
        // The map is keyed by source, so the entry is found by its icon. Once it is gone, the same
        // perk or ability can spawn an icon again.
        _iconMap.RemoveIf([&icon](const Handle<Component>& /*source*/, const Handle<StatusEffectIcon>& mapped) {
            return mapped == icon;
        });
        Engine::Remove(_statusIcons, icon);
        Engine::Destroy(icon->GetObject());
    }
    // Runs after the removal, so the remaining icons close the gap.
    LayOut();
}

// Centres the enabled icons on the root, in list order. With a spacing of 0.5, one icon sits at 0,
// two at -0.25 and 0.25, and three at -0.5, 0 and 0.5. Icons that are loaded but not yet shown
// take no room.
void StatusEffectController::LayOut() {
    const std::vector<Handle<StatusEffectIcon>> shown =
        Where(_statusIcons, [](const Handle<StatusEffectIcon>& icon) { return icon && icon->IsEnabled(); });
    const int count = Count(shown);
    for (int index = 0; index < count; ++index) {
        const float x = _spacing * static_cast<float>(index) - _spacing * static_cast<float>(count - 1) * 0.5f;
        shown[index]->GetTransform()->SetLocalPosition(Vec3(x, 0.0f, 0.0f));
    }
}

void PatronPerkBroadcaster::Describe(TypeBuilder<PatronPerkBroadcaster>& type) {
    type.Field<&PatronPerkBroadcaster::_behaviour>("behaviour")
        .Field<&PatronPerkBroadcaster::_broadcastSettings>("broadcastSettings")
        .Method<&PatronPerkBroadcaster::BroadcastPerk>("BroadcastPerk");
}

// The settings may be empty; a controller then falls back to those on the perk's object.
void PatronPerkBroadcaster::BroadcastPerk(bool enabled) {
    VFXStatusEventData signal;
    signal.statusBehaviourSource = _behaviour;
    signal.effectSettings = _broadcastSettings;
    signal.enabled = enabled;
    GameSessionEventBroadcaster::Publish(signal);
}

void PatronPerkQueueListener::Describe(TypeBuilder<PatronPerkQueueListener>& type) {
    type.Method<&PatronPerkQueueListener::SpawnStatusEffectIcon>("SpawnStatusEffectIcon")
        .Method<&PatronPerkQueueListener::Clear>("Clear");
}

void PatronPerkQueueListener::OnFirstFrame() {
    _disposables +=
        GameSessionEventBroadcaster::Subscribe<VFXStatusEventData>(this, [this](const VFXStatusEventData& signal) {
            const Handle<PatronPerkBehaviour> perk = signal.statusBehaviourSource.As<PatronPerkBehaviour>();
            // Perks that depend on the patron's phase at the time of the signal are not
            // remembered, as they are not meant for patrons who come later.
            if (!perk || (signal.effectSettings && signal.effectSettings->EvaluatePhaseOnActivate())) {
                return;
            }
            if (signal.enabled) {
                // A repeated start signal replaces the settings kept for the perk, and empty
                // settings are stored as well, so the perk is still replayed.
                _activePerks[perk] = signal.effectSettings;
            } else {
                _activePerks.Remove(perk);
            }
        });
}

// Does nothing for a visitor that is not a patron or has no controller. Replaying a perk that
// already has an icon, or is loading one, is harmless, since SpawnStatusIcon turns it away.
void PatronPerkQueueListener::SpawnStatusEffectIcon(const IVisitorQueueEvent& e) {
    const Handle<Component> patron = e.visitor.As<IPatron>().As<Component>();
    const Handle<StatusEffectController> controller = patron ? patron->GetComponent<StatusEffectController>() : nullptr;
    if (!controller) {
        return;
    }
    // Perks that have gone since are skipped.
    for (const auto& [perk, settings] : _activePerks) {
        if (perk) {
            controller->SpawnStatusIcon(perk, settings);
        }
    }
}

} // namespace Quill::FW2
