/*
 * Flies pooled copies of an icon from an origin to a target, with one config per resource id.
 * Loading an icon fills that config's pool, and only then can a spawn request start a flight,
 * tracked by the config's routines and counters. Targets live in a table shared by all animators,
 * so a target and an animator can appear in either order. Coroutines keep a config's index and
 * look the config up again after each wait. Replacing an icon or resetting the animator stops the
 * flights before the pool is touched.
 */
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Widgets/Animation/IndexBasedIconHandler.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(ResourceAnimator, BaseBehaviour);

// Throws away whatever is queued and sets the number of slots. Up to that many copies can then be
// queued without allocating.
void IdleIconQueue::Reserve(size_t room) {
    _copies.assign(room, nullptr);
    _front = 0;
    _count = 0;
}

// Blanks the handles but keeps the slots, so refilling to the same size needs no new memory.
void IdleIconQueue::clear() {
    std::ranges::fill(_copies, nullptr);
    _front = 0;
    _count = 0;
}

// The queue must not be empty: the count is unsigned, and with no slots the modulo would divide by
// zero.
void IdleIconQueue::pop_front() {
    _copies[_front] = nullptr;
    _front = (_front + 1) % _copies.size();
    --_count;
}

// The queue is a ring, so its items may wrap past the end. With 4 slots, front 3 and count 2, the
// items sit in slots 3 and 0 and the next goes to (3 + 2) % 4 = 1. A full ring doubles, to at
// least 4 slots, and its items are copied out in queue order so that front can return to 0.
void IdleIconQueue::push_back(const Handle<SceneObject>& copy) {
    if (_count == _copies.size()) {
        std::vector<Handle<SceneObject>> larger(std::max<size_t>(2 * _copies.size(), 4));
        for (size_t index = 0; index < _count; ++index) {
            larger[index] = _copies[(_front + index) % _copies.size()];
        }
        _copies = std::move(larger);
        _front = 0;
    }
    _copies[(_front + _count) % _copies.size()] = copy;
    ++_count;
}

namespace {

/// Shared by every animator: where each id's flights end, and who is listening for new targets.
struct ResourceTargets {
    // Keyed by lowercase id. Entries stay after they are handed out, so an animator that wakes
    // later still finds its target.
    OrderedMap<std::string, Handle<Transform>> registeredTargetsDictionary;
    std::vector<Handle<ResourceAnimator>> activeAnimators;
};

ResourceTargets& Targets() {
    return Global<ResourceTargets>();
}

} // namespace

void ResourceAnimator::ResourceAnimationConfig::Describe(TypeBuilder<ResourceAnimationConfig>& type) {
    // Only the settings and events are described. Run state such as the pools, the load version,
    // the counters and the selected target is left out.
    type.Field<&Config::animatorId>("animatorId")
        .Field<&Config::useIconAssetBasedOnSeason>("useIconAssetBasedOnSeason")
        .Field<&Config::resourceIconAsset>("resourceIconAsset")
        .Field<&Config::originTransform>("originTransform")
        .Field<&Config::targetTransform>("targetTransform")
        .Field<&Config::radius>("radius")
        .Field<&Config::poolSize>("poolSize")
        .Field<&Config::spawnCurve>("spawnCurve")
        .Field<&Config::moveCurve>("moveCurve")
        .Field<&Config::spawnDuration>("spawnDuration")
        .Field<&Config::moveSpeed>("moveSpeed")
        .Field<&Config::useConstantTravelTime>("useConstantTravelTime")
        .Field<&Config::travelTime>("travelTime")
        .Field<&Config::toAnimateCount>("toAnimateCount")
        .Field<&Config::useUnifiedAnimation>("useUnifiedAnimation")
        .Field<&Config::unifiedCurve>("unifiedCurve")
        .Field<&Config::enableCurving>("enableCurving")
        .Field<&Config::curveDistance>("curveDistance")
        .Field<&Config::minCurveDistance>("minCurveDistance")
        .Field<&Config::curveDistanceFalloff>("curveDistanceFalloff")
        .Field<&Config::arcCurve>("arcCurve")
        .Field<&Config::useSpiralMovement>("useSpiralMovement")
        .Field<&Config::spiralAmplitude>("spiralAmplitude")
        .Field<&Config::spiralFrequency>("spiralFrequency")
        .Field<&Config::useSpawnAngleLimit>("useSpawnAngleLimit")
        .Field<&Config::startAngle>("startAngle")
        .Field<&Config::endAngle>("endAngle")
        .Field<&Config::reverseAnimation>("reverseAnimation")
        .Field<&Config::OnStartAnimation>("onStartAnimation")
        .Field<&Config::OnResourceSpawn>("onResourceSpawn")
        .Field<&Config::OnResourceReachTarget>("onResourceReachTarget")
        .Field<&Config::OnFirstResourceReachTarget>("onFirstResourceReachTarget")
        .Field<&Config::OnLastResourceReachTarget>("onLastResourceReachTarget")
        .Field<&Config::OnStartAnimateValue>("onStartAnimateValue");
}

void ResourceAnimator::Describe(TypeBuilder<ResourceAnimator>& type) {
    type.Field<&ResourceAnimator::_resourceConfigs>("resourceConfigs")
        .Method<&ResourceAnimator::SpawnResource>("SpawnResource")
        .Method<&ResourceAnimator::SafeSpawnResource>("SafeSpawnResource")
        .Method<&ResourceAnimator::SpawnAllResources>("SpawnAllResources")
        .Method<&ResourceAnimator::SetActive>("SetActive")
        .Method<&ResourceAnimator::Pause>("Pause")
        .Method<&ResourceAnimator::Resume>("Resume")
        .Method<&ResourceAnimator::ResetAnimator>("ResetAnimator")
        .Method<&ResourceAnimator::AddRadiusSize>("AddRadiusSize")
        .Method<&ResourceAnimator::SetAmountToAnimate>("SetAmountToAnimate");
}

void ResourceAnimator::OnAwake() {
    _indexBasedIconHandler = GetComponent<IndexBasedIconHandler>();
    for (int index = 0; index < static_cast<int>(_resourceConfigs.size()); ++index) {
        Config& config = _resourceConfigs[static_cast<size_t>(index)];
        // Stored in lowercase because every lookup lowercases the id it is given.
        config.animatorId = ToLower(config.animatorId);
        // A config without an id is kept out of the map. AssignResource can claim it later for an
        // id that has none.
        if (!config.animatorId.empty()) {
            _resourceConfigMap[config.animatorId] = index;
        }
        Ref<ISeasonDefinition> season;
        if (config.useIconAssetBasedOnSeason && _indexBasedIconHandler &&
            GameSessionUtility::GetLastVisitedSeasonDefinition(season)) {
            // Season numbers count from 1 and icon lists from 0, so season 3 takes the icon at
            // index 2.
            config.resourceIconAsset = _indexBasedIconHandler->GetIcon(config.animatorId, season->SeasonNumber() - 1);
        }
        if (config.resourceIconAsset.IsSet()) {
            LoadTemplateAsync(index);
        }
    }
    // Comes after the loop, because targets are matched through the id map that the loop fills.
    TakeRegisteredTargets();
}

void ResourceAnimator::OnEnable() {
    std::vector<Handle<ResourceAnimator>>& active = Targets().activeAnimators;
    // Listed once only, so that one removal in OnDisable is enough and a new target is not applied
    // twice.
    if (std::find(active.begin(), active.end(), Handle<ResourceAnimator>(this)) == active.end()) {
        active.push_back(this);
    }
    // RegisterTarget reaches only the animators in the active list, so targets registered while
    // this one was disabled are picked up here.
    TakeRegisteredTargets();
}

void ResourceAnimator::OnDisable() {
    std::erase(Targets().activeAnimators, Handle<ResourceAnimator>(this));
    // Deactivation ends the flights' routines; without this their ids would stay busy and refuse every later flight.
    if (!GetObject()->IsActiveInHierarchy()) {
        ClearFlights();
    }
}

// The result points into the config list and is valid only while that list is not resized. Ids
// become known in OnAwake or through AssignResource; before that the result is null.
ResourceAnimator::Config* ResourceAnimator::FindConfig(const std::string& animatorId) {
    const int* index = _resourceConfigMap.Find(ToLower(animatorId));
    return index ? &_resourceConfigs[static_cast<size_t>(*index)] : nullptr;
}

const ResourceAnimator::Config* ResourceAnimator::FindConfig(const std::string& animatorId) const {
    const int* index = _resourceConfigMap.Find(ToLower(animatorId));
    return index ? &_resourceConfigs[static_cast<size_t>(*index)] : nullptr;
}

// The argument must be an element of the config list itself. For a copy, the pointer difference
// would be meaningless.
int ResourceAnimator::IndexOf(const Config& config) const {
    return static_cast<int>(&config - _resourceConfigs.data());
}

void ResourceAnimator::TakeRegisteredTargets() {
    for (const auto& [id, target] : Targets().registeredTargetsDictionary) {
        if (Config* config = FindConfig(id)) {
            config->targetTransform = target;
            config->selectedTarget = target;
        }
    }
}

void ResourceAnimator::RegisterTarget(const std::string& id, const Handle<Transform>& targetTransform) {
    const std::string key = ToLower(id);
    Targets().registeredTargetsDictionary[key] = targetTransform;
    // Walks a copy of the list, so a change to the active animators during the loop cannot
    // invalidate the iteration.
    for (const Handle<ResourceAnimator>& animator : std::vector(Targets().activeAnimators)) {
        if (!animator) {
            continue;
        }
        if (Config* config = animator->FindConfig(key)) {
            config->targetTransform = targetTransform;
            config->selectedTarget = targetTransform;
        }
    }
}

// Affects later lookups only. Configs that have already been given this target keep it.
void ResourceAnimator::DeregisterTarget(const std::string& id) {
    Targets().registeredTargetsDictionary.Remove(ToLower(id));
}

void ResourceAnimator::AssignResource(const std::string& animatorId, const AssetReference& resourceIconAssetRef) {
    const std::string id = ToLower(animatorId);
    Config* config = FindConfig(id);
    if (!config) {
        // An unknown id takes over the first config without an id, along with that config's
        // settings. If none is free, the request is dropped.
        for (int index = 0; index < static_cast<int>(_resourceConfigs.size()); ++index) {
            if (_resourceConfigs[static_cast<size_t>(index)].animatorId.empty()) {
                config = &_resourceConfigs[static_cast<size_t>(index)];
                config->animatorId = id;
                _resourceConfigMap[id] = index;
                break;
            }
        }
    }
    if (!config) {
        return;
    }
    config->resourceIconAsset = resourceIconAssetRef;
    // Refuses new flights until the new icon has loaded and its pool is filled.
    config->isTemplateLoaded = false;
    config->loadedTemplate = nullptr;
    DropPool(*config);
    LoadTemplateAsync(IndexOf(*config));
    // A config that has just been given its id has not been matched with the registered targets
    // yet.
    TakeRegisteredTargets();
    OnAssignResource.InvokeIfSet(id);
}

void ResourceAnimator::SetOriginTransform(const std::string& animatorId, const Handle<Transform>& originTransform) {
    if (Config* config = FindConfig(animatorId)) {
        config->originTransform = originTransform;
    }
}

void ResourceAnimator::SetAllOriginTransform(const Handle<Transform>& originTransform) {
    // Goes through the id map, so configs without an id keep their own origin.
    for (const auto& [id, index] : _resourceConfigMap) {
        _resourceConfigs[static_cast<size_t>(index)].originTransform = originTransform;
    }
}

void ResourceAnimator::AddRadiusSize(const std::string& animatorId, float newRadius) {
    if (Config* config = FindConfig(animatorId)) {
        // The argument is an amount to add, not the new radius: 50 with an argument of 20 becomes
        // 70, and a negative one shrinks it.
        config->radius += newRadius;
    }
}

void ResourceAnimator::SetAmountToAnimate(const std::string& animatorId, int amount) {
    if (Config* config = FindConfig(animatorId)) {
        // A flight cannot use more icons than the pool holds: asking for 10 with a pool of 6 gives
        // 6.
        config->toAnimateCount = std::min(amount, config->poolSize);
    }
}

Task<> ResourceAnimator::LoadTemplateAsync(int configIndex) {
    Config& requested = _resourceConfigs[static_cast<size_t>(configIndex)];
    if (!requested.resourceIconAsset.IsSet()) {
        co_return;
    }
    // Numbers this request so that a late result can be recognised. If request 1 is still loading
    // when AssignResource starts request 2, request 1 comes back to find 2 and gives up.
    const int version = ++requested.loadVersion;
    // Copied before the wait, since AssignResource may change the config's reference in the
    // meantime.
    const AssetReference reference = requested.resourceIconAsset;
    const Handle<SceneObject> loaded = co_await reference.LoadSeparatelyAsync<SceneObject>();
    // A failed load leaves isTemplateLoaded as it was. After AssignResource that is false, so
    // SpawnResource goes on refusing the id.
    if (!IsAlive() || !loaded) {
        co_return;
    }
    Config& config = _resourceConfigs[static_cast<size_t>(configIndex)];
    // A later `AssignResource` asked for another icon while this one was loading.
    if (config.loadVersion != version) {
        co_return;
    }
    config.loadedTemplate = loaded;
    DropPool(config);
    FillPool(config);
    // A pool size of 0 or less gives no copies, and the config then does not count as loaded.
    config.isTemplateLoaded = !config.objectPool.empty();
}

// Expects a loaded template and an empty pool; LoadTemplateAsync calls DropPool just before.
// Copies start inactive, which is how SpawnResource tells an idle one.
void ResourceAnimator::FillPool(Config& config) {
    const size_t poolSize = static_cast<size_t>(std::max(config.poolSize, 0));
    config.availablePool.Reserve(poolSize);
    // A flight's own routine, one for each icon and one that waits for the target, taken before the first flight.
    config.activeRoutines.reserve(poolSize + 2);
    // Reserves for all configs together, because they share this component's routines.
    ReserveRoutines(RoutineRoom());
    for (int index = 0; index < config.poolSize; ++index) {
        const Handle<SceneObject> copy = Instantiate(config.loadedTemplate, {.parent = GetObject()});
        copy->SetActive(false);
        config.objectPool.push_back(copy);
        config.availablePool.push_back(copy);
    }
}

// Uses the same sum as FillPool, over every config: pools of 5 and 3 icons need 7 + 5 = 12. A
// negative pool size counts as 0.
size_t ResourceAnimator::RoutineRoom() const {
    size_t room = 0;
    for (const Config& config : _resourceConfigs) {
        room += static_cast<size_t>(std::max(config.poolSize, 0)) + 2;
    }
    return room;
}

void ResourceAnimator::StopFlights(Config& config) {
    for (const RoutineHandle& routine : config.activeRoutines) {
        routine.Stop();
    }
    config.activeRoutines.clear();
}

// Flights have to start through here, because StopFlights can end only the routines recorded in
// this list.
void ResourceAnimator::StartFlight(Config& config, Routine routine) {
    // Each icon of each flight has one, many in a level: the list grew by every one of them, and its memory with it.
    std::erase_if(config.activeRoutines, [](const RoutineHandle& started) { return !started.IsRunning(); });
    config.activeRoutines.push_back(StartRoutine(std::move(routine)));
}

void ResourceAnimator::DropPool(Config& config) {
    // Copies of the old icon would otherwise stay under the animator for good; one in flight ends its flight.
    StopFlights(config);
    for (const Handle<SceneObject>& copy : config.objectPool) {
        if (copy) {
            Destroy(copy);
        }
    }
    config.objectPool.clear();
    config.availablePool.clear();
    // The stopped flights can no longer reset these themselves. Left as they were, isAnimating
    // would make SpawnResource refuse the id.
    config.isAnimating = false;
    config.animatingCount = 0;
    config.reachedCount = 0;
}

void ResourceAnimator::SpawnResource(const std::string& animatorId) {
    const std::string id = ToLower(animatorId);
    Config* config = FindConfig(id);
    // Does nothing for an unknown id, an icon that is not loaded or a flight under way. The
    // request is not queued; SafeSpawnResource is the one that waits for loading.
    if (!config || !config->isTemplateLoaded || config->isAnimating) {
        return;
    }
    // At least one live, inactive copy is enough to go on, even if the flight asks for more.
    const bool hasIdleCopy = std::any_of(config->objectPool.begin(), config->objectPool.end(),
                                         [](const Handle<SceneObject>& copy) { return copy && !copy->IsActiveSelf(); });
    if (!hasIdleCopy) {
        return;
    }
    // The routine is given the index rather than the config, so it can look the config up again
    // after a wait.
    const int index = IndexOf(*config);
    if (config->selectedTarget) {
        // A flight of no icons has no last arrival to end it, so it never holds the id.
        config->isAnimating = config->toAnimateCount > 0;
        StartFlight(*config, Spawn(index, config->toAnimateCount));
    } else {
        StartFlight(*config, WaitForTarget(index, id));
    }
    Config& started = _resourceConfigs[static_cast<size_t>(index)];
    // Also raised when the flight is still waiting for a target, so it does not prove that icons
    // are moving.
    started.OnStartAnimateValue.Raise(TotalDuration(started));
}

// Looks for the target at once and again one frame later, which allows for a target registered in
// the same frame as the request. If both looks fail, no icons fly and isAnimating is not set, so a
// later request can try again.
Routine ResourceAnimator::WaitForTarget(int configIndex, std::string id) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0) {
            co_await NextFrame();
        }
        Config& config = _resourceConfigs[static_cast<size_t>(configIndex)];
        config.selectedTarget = Targets().registeredTargetsDictionary.GetOrDefault(id);
        if (config.selectedTarget) {
            config.isAnimating = config.toAnimateCount > 0;
            StartFlight(config, Spawn(configIndex, config.toAnimateCount));
            co_return;
        }
    }
}

void ResourceAnimator::SafeSpawnResource(const std::string& animatorId) {
    // Started outside the config's list, so replacing the icon does not end the wait and the
    // request carries over to the new icon. ResetAnimator does end it.
    StartRoutine(WaitForTemplate(ToLower(animatorId)));
}

Routine ResourceAnimator::WaitForTemplate(std::string id) {
    // There is no time limit. The config is looked up every frame because an id unknown now may be
    // claimed later by AssignResource.
    while (true) {
        const Config* config = FindConfig(id);
        if (config && config->isTemplateLoaded) {
            SpawnResource(id);
            co_return;
        }
        co_await NextFrame();
    }
}

void ResourceAnimator::SpawnAllResources() {
    for (const auto& [id, index] : _resourceConfigMap) {
        Config& config = _resourceConfigs[static_cast<size_t>(index)];
        if (config.targetTransform && config.isTemplateLoaded) {
            StartFlight(config, Spawn(index, config.toAnimateCount));
        }
        _resourceConfigs[static_cast<size_t>(index)].OnStartAnimateValue.Raise(TotalDuration(config));
    }
}

Vec3 ResourceAnimator::OwnPosition() const {
    return GetTransform()->Position();
}

// Returns every config to rest without destroying its copies. The idle queue is rebuilt from the
// whole pool, since a stopped flight may have taken copies out and not put them back.
void ResourceAnimator::ClearFlights() {
    for (Config& config : _resourceConfigs) {
        StopFlights(config);
        config.reachedCount = 0;
        config.isAnimating = false;
        config.animatingCount = 0;
        config.availablePool.clear();
        for (const Handle<SceneObject>& copy : config.objectPool) {
            if (!copy) {
                continue;
            }
            // Only copies still in flight need hiding and moving back to the animator.
            if (copy->IsActiveSelf()) {
                copy->SetActive(false);
                copy->GetTransform()->SetPosition(OwnPosition());
            }
            config.availablePool.push_back(copy);
        }
    }
}

void ResourceAnimator::ResetAnimator() {
    // Also ends the waits of SafeSpawnResource, which no config records. OnDisable does without
    // this call because deactivation has already ended the routines.
    StopAllRoutines();
    ClearFlights();
}

void ResourceAnimator::SetActive(bool isActive) {
    // Switches the whole object, not just this component. Deactivating it leads to OnDisable,
    // which clears the flights.
    GetObject()->SetActive(isActive);
}

bool ResourceAnimator::HasConfig(const std::string& animatorId) const {
    return FindConfig(animatorId) != nullptr;
}

bool ResourceAnimator::IsAnimating(const std::string& animatorId) const {
    const Config* config = FindConfig(animatorId);
    // False for an unknown id too; HasConfig tells the two cases apart.
    return config && config->isAnimating;
}

namespace {

// The member pointer picks which event of the config to join, so all five listener kinds share
// this code. An unknown id or an empty callback gives an empty Subscription, so listeners should
// be added after the id is mapped. The lambda keeps its own copy of the callback, and the caller's
// may go away.
template <class Callback, class... Values>
Subscription Listen(ResourceAnimator::ResourceAnimationConfig* config,
                    Event<Values...> ResourceAnimator::ResourceAnimationConfig::* event, const Handle<Object>& owner,
                    const Callback& callback) {
    if (!config || !callback) {
        return {};
    }
    return (config->*event).Subscribe(owner, [callback](const Values&... values) { callback(values...); });
}

} // namespace

Subscription ResourceAnimator::AddOnResourceSpawnListener(const std::string& animatorId, const Handle<Object>& owner,
                                                          const IconCallback& callback) {
    return Listen(FindConfig(animatorId), &Config::OnResourceSpawn, owner, callback);
}

Subscription ResourceAnimator::AddOnResourceReachTargetListener(const std::string& animatorId,
                                                                const Handle<Object>& owner,
                                                                const IconCallback& callback) {
    return Listen(FindConfig(animatorId), &Config::OnResourceReachTarget, owner, callback);
}

Subscription ResourceAnimator::AddOnFirstResourceReachTargetListener(const std::string& animatorId,
                                                                     const Handle<Object>& owner,
                                                                     const IconCallback& callback) {
    return Listen(FindConfig(animatorId), &Config::OnFirstResourceReachTarget, owner, callback);
}

Subscription ResourceAnimator::AddOnLastResourceReachTargetListener(const std::string& animatorId,
                                                                    const Handle<Object>& owner,
                                                                    const IconCallback& callback) {
    return Listen(FindConfig(animatorId), &Config::OnLastResourceReachTarget, owner, callback);
}

// The callback receives the total duration that is worked out when a spawn is requested, so a
// counter can run for as long as the flight.
Subscription ResourceAnimator::AddOnStartAnimateValue(const std::string& animatorId, const Handle<Object>& owner,
                                                      const Action<float>& callback) {
    return Listen(FindConfig(animatorId), &Config::OnStartAnimateValue, owner, callback);
}

// A listener belongs to the event of its own id, so ending the subscription is all that removing it takes.
void ResourceAnimator::RemoveOnResourceSpawnListener(const std::string& /*animatorId*/, Subscription& listener) {
    listener.Dispose();
}

void ResourceAnimator::RemoveOnResourceReachTargetListener(const std::string& /*animatorId*/, Subscription& listener) {
    listener.Dispose();
}

void ResourceAnimator::RemoveOnFirstResourceReachTargetListener(const std::string& /*animatorId*/,
                                                                Subscription& listener) {
    listener.Dispose();
}

void ResourceAnimator::RemoveOnLastResourceReachTargetListener(const std::string& /*animatorId*/,
                                                               Subscription& listener) {
    listener.Dispose();
}

void ResourceAnimator::RemoveOnStartAnimateValue(const std::string& /*animatorId*/, Subscription& listener) {
    listener.Dispose();
}

} // namespace Quill::FW2
