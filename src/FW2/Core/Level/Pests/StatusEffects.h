#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Collections/OrderedSet.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Level/Pests/Fwd.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Visitors/IVisitorQueue.h"

#include <vector>

namespace Quill::Engine {
class FeedbackPlayer;
} // namespace Quill::Engine

namespace Quill::FW2 {

class IAbility;
class ITimer;
struct VFXStatusEventData;

/// When the icon of an effect on a patron shows and hides, and the timer that makes it blink as it runs out.
class StatusEffectSettings final : public virtual Object {
public:
    static void Describe(TypeBuilder<StatusEffectSettings>& type);

    const std::vector<Constants::PatronPhase>& IconEnable() const { return _iconEnable; }
    Constants::PatronPhase IconDisable() const { return _iconDisable; }
    Handle<ProgressTimerBehaviour> Timer() const { return _timer; }
    /// Signals count only while the patron is in a phase that shows the icon.
    bool EvaluatePhaseOnActivate() const { return _evaluatePhaseOnActivate; }
    /// The icon starts hiding as soon as it has shown.
    bool ExitOnEnter() const { return _exitOnEnter; }

private:
    std::vector<Constants::PatronPhase> _iconEnable;
    Constants::PatronPhase _iconDisable = Constants::PatronPhase::Fulfilled;
    Handle<ProgressTimerBehaviour> _timer;
    bool _evaluatePhaseOnActivate = false;
    bool _exitOnEnter = false;
};

/// Gives the icon of the perk or ability on its object its settings.
class StatusEffectSettingsBehaviour final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StatusEffectSettingsBehaviour>& type);

    const Ref<StatusEffectSettings>& Settings() const { return _settings; }

private:
    Ref<StatusEffectSettings> _settings = New<StatusEffectSettings>();
};

/// One icon of an effect over a patron: it shows and hides with the patron's phases, and blinks faster as the effect's
/// timer runs out.
class StatusEffectIcon final : public BaseBehaviour {
public:
    using ToggleHandler = Action<const Handle<StatusEffectIcon>&, bool>;

    static void Describe(TypeBuilder<StatusEffectIcon>& type);

    /// Never empty: an icon without settings of its own takes the defaults.
    const Ref<StatusEffectSettings>& Settings() const { return _settings; }
    void SetSettings(const Ref<StatusEffectSettings>& settings);
    bool IsEnabled() const { return _isEnabled; }
    bool IsDisabling() const { return _isDisabling; }
    bool IsBlinking() const { return _isBlinking; }
    void SetOnIconToggled(ToggleHandler handler) { _onIconToggled = std::move(handler); }

    void EnableIcon();
    /// Once only; an icon that never showed skips its hide animation.
    void DisableIcon();
    void OnPhaseChanged(Constants::PatronPhase phase);
    void OnTimerTick(const Handle<ITimer>& timer);
    /// The end of the hide animation.
    void OnDeactivateEnd();

private:
    void Toggled(bool shown);

    Ref<StatusEffectSettings> _settings = New<StatusEffectSettings>();
    Event<> _onActivate;
    Event<> _onDeactivate;
    Event<> _onDeactivateCompleted;
    Handle<FeedbackPlayer> _blinkPlayer;
    float _maxTime = 6.0f;
    float _minTime = 1.0f;
    float _minBlinkDuration = 0.25f;
    float _maxBlinkDuration = 1.0f;
    ToggleHandler _onIconToggled;
    Subscription _timerTick;
    bool _isEnabled = false;
    bool _isDisabling = false;
    bool _isBlinking = false;
};

/// Which effects a controller shows.
enum class StatusSource { Perk, Ability, All };
QUILL_ENUM(StatusSource, Perk, Ability, All);

/// Shows the perks and abilities that act on a patron as a centred row of icons over it or its slot.
class StatusEffectController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StatusEffectController>& type);

    const std::vector<Handle<StatusEffectIcon>>& StatusIcons() const { return _statusIcons; }
    Handle<SceneObject> StatusEffectRoot() const { return _rootTransform; }
    /// The icon of that perk or ability, once it has loaded.
    Handle<StatusEffectIcon> IconOf(const Handle<Component>& source) const { return _iconMap.GetOrDefault(source); }

    /// Throws `InvalidCastError` for a perk whose config is not a perk's. Settings may be empty.
    Task<> SpawnStatusIcon(Handle<PatronPerkBehaviour> perk, Ref<StatusEffectSettings> settings);
    /// For a worker's ability: throws `InvalidCastError` for a config that is not a worker ability's.
    Task<> SpawnAbilityStatusIcon(Handle<IAbility> ability, Ref<StatusEffectSettings> settings);

    void OnPhaseChanged(const Handle<PatronBehaviour>& patron);
    /// Without settings, and only for a perk that can go off.
    void OnAbilityInstantiated(const Handle<PatronPerkBehaviour>& perk);
    void ForceDisableAllIcons();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnStatus(const VFXStatusEventData& signal);
    void OnPerkStatus(const Handle<PatronPerkBehaviour>& perk, const VFXStatusEventData& signal);
    void OnIconToggled(const Handle<StatusEffectIcon>& icon, bool shown);
    void LayOut();
    /// Loads the icon of an effect's config under the root; nothing when it has none, or the controller has gone.
    Task<Handle<StatusEffectIcon>> LoadIcon(Ref<AbilityConfig> config);
    void Register(const Handle<Component>& source, const Handle<StatusEffectIcon>& icon,
                  const Ref<StatusEffectSettings>& settings, bool atTheEnd);

    std::vector<Handle<StatusEffectIcon>> _statusIcons;
    OrderedMap<Handle<Component>, Handle<StatusEffectIcon>> _iconMap;
    Handle<SceneObject> _rootTransform;
    float _spacing = 0.5f;
    StatusSource _statusSource = StatusSource::Perk;
    OrderedSet<Handle<Component>> _spawningIcons;
    Subscriptions _disposables;
    Constants::PatronPhase _currentPhase = Constants::PatronPhase::Queued;
};

/// Tells the level that its perk starts or stops acting, so that icons show it.
class PatronPerkBroadcaster final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronPerkBroadcaster>& type);

    void BroadcastPerk(bool enabled);

private:
    Handle<PatronPerkBehaviour> _behaviour;
    Ref<StatusEffectSettings> _broadcastSettings;
};

/// Remembers the perks that act on the whole level, so that a patron who joins a queue later shows them too.
class PatronPerkQueueListener final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronPerkQueueListener>& type);

    void SpawnStatusEffectIcon(const IVisitorQueueEvent& e);
    void Clear() { _activePerks = {}; }

private:
    void OnFirstFrame() override;

    OrderedMap<Handle<PatronPerkBehaviour>, Ref<StatusEffectSettings>> _activePerks;
    Subscriptions _disposables;
};

} // namespace Quill::FW2
