#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Curve.h"
#include "Engine/Scene/Transform.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class IndexBasedIconHandler;

/// The idle copies of an icon, the longest idle first, in room taken as the pool is filled: a double-ended queue took
/// memory as the copies went round it, in the frames of the flights.
class IdleIconQueue {
public:
    bool empty() const { return _count == 0; }
    size_t size() const { return _count; }
    /// Empties it, and makes room for `room` copies.
    void Reserve(size_t room);
    void clear();
    const Handle<SceneObject>& front() const { return _copies[_front]; }
    void pop_front();
    /// Makes more room when it is full, which a pool of copies never fills.
    void push_back(const Handle<SceneObject>& copy);

private:
    /// A ring: the copies from `_front` on, `_count` of them, wrapping round the end.
    std::vector<Handle<SceneObject>> _copies;
    size_t _front = 0;
    size_t _count = 0;
};

/// Flies small copies of a resource's icon from where it was earned to its counter, and tells the counter when the
/// first, each and the last of them land.
class ResourceAnimator final : public BaseBehaviour {
public:
    using IconCallback = Action<Handle<SceneObject>>;

    /// How the icons of one id fly. Ids are compared lower-cased.
    struct ResourceAnimationConfig {
        static void Describe(TypeBuilder<ResourceAnimationConfig>& type);

        std::string animatorId;
        bool useIconAssetBasedOnSeason = false;
        AssetReference resourceIconAsset;
        Handle<Transform> originTransform;
        Handle<Transform> targetTransform;
        float radius = 1.0f;
        int poolSize = 10;
        Curve spawnCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        Curve moveCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        float spawnDuration = 0.3f;
        float moveSpeed = 10.0f;
        bool useConstantTravelTime = false;
        float travelTime = 0.35f;
        int toAnimateCount = 5;
        bool useUnifiedAnimation = false;
        Curve unifiedCurve;
        bool enableCurving = false;
        float curveDistance = 1.0f;
        float minCurveDistance = 0.5f;
        float curveDistanceFalloff = 1.0f;
        Curve arcCurve;
        bool useSpiralMovement = false;
        float spiralAmplitude = 0.5f;
        float spiralFrequency = 3.0f;
        bool useSpawnAngleLimit = false;
        float startAngle = 0.0f;
        float endAngle = 90.0f;
        bool reverseAnimation = false;
        Event<> OnStartAnimation;
        Event<Handle<SceneObject>> OnResourceSpawn;
        Event<Handle<SceneObject>> OnResourceReachTarget;
        Event<Handle<SceneObject>> OnFirstResourceReachTarget;
        Event<Handle<SceneObject>> OnLastResourceReachTarget;
        Event<float> OnStartAnimateValue;

        Handle<SceneObject> loadedTemplate;
        std::vector<Handle<SceneObject>> objectPool;
        IdleIconQueue availablePool;
        Handle<Transform> selectedTarget;
        bool isTemplateLoaded = false;
        int animatingCount = 0;
        std::vector<RoutineHandle> activeRoutines;
        bool isAnimating = false;
        int reachedCount = 0;
        /// Set when the idle copies ran out during a flight: the icons that did leave, the last of which ends it.
        int releasedBeforeRunningDry = 0;
        /// Which load of the template is current; an older one that finishes late is dropped.
        int loadVersion = 0;
    };

    static void Describe(TypeBuilder<ResourceAnimator>& type);

    /// Called with the lower-cased id after `AssignResource`; the sound adapter picks its sounds by it.
    Action<std::string> OnAssignResource;

    /// Binds another icon to an id, or to the first config that has none yet.
    void AssignResource(const std::string& animatorId, const AssetReference& resourceIconAssetRef);
    void SetOriginTransform(const std::string& animatorId, const Handle<Transform>& originTransform);
    void SetAllOriginTransform(const Handle<Transform>& originTransform);
    void AddRadiusSize(const std::string& animatorId, float newRadius);
    /// At most the pool's size.
    void SetAmountToAnimate(const std::string& animatorId, int amount);

    void SpawnResource(const std::string& animatorId);
    /// `SpawnResource` in the first frame in which the icon is loaded.
    void SafeSpawnResource(const std::string& animatorId);
    void SpawnAllResources();
    /// Seconds from the start of a flight to its last arrival; 0 for an unknown id or an unloaded icon.
    float GetTotalAnimateValueDuration(const std::string& animatorId) const;

    // Listeners of one id's events; each lasts until removed or until its owner goes.
    Subscription AddOnResourceSpawnListener(const std::string& animatorId, const Handle<Object>& owner,
                                            const IconCallback& callback);
    Subscription AddOnResourceReachTargetListener(const std::string& animatorId, const Handle<Object>& owner,
                                                  const IconCallback& callback);
    Subscription AddOnFirstResourceReachTargetListener(const std::string& animatorId, const Handle<Object>& owner,
                                                       const IconCallback& callback);
    Subscription AddOnLastResourceReachTargetListener(const std::string& animatorId, const Handle<Object>& owner,
                                                      const IconCallback& callback);
    Subscription AddOnStartAnimateValue(const std::string& animatorId, const Handle<Object>& owner,
                                        const Action<float>& callback);
    void RemoveOnResourceSpawnListener(const std::string& animatorId, Subscription& listener);
    void RemoveOnResourceReachTargetListener(const std::string& animatorId, Subscription& listener);
    void RemoveOnFirstResourceReachTargetListener(const std::string& animatorId, Subscription& listener);
    void RemoveOnLastResourceReachTargetListener(const std::string& animatorId, Subscription& listener);
    void RemoveOnStartAnimateValue(const std::string& animatorId, Subscription& listener);

    void SetActive(bool isActive);
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    /// Cuts every flight short: all copies idle and hidden, no arrival announced.
    void ResetAnimator();

    bool HasConfig(const std::string& animatorId) const;
    bool IsAnimating(const std::string& animatorId) const;

    /// Flights of `id` end at `targetTransform` from now on, in every animator.
    static void RegisterTarget(const std::string& id, const Handle<Transform>& targetTransform);
    /// Forgets the registration; configs keep the target they were given.
    static void DeregisterTarget(const std::string& id);

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    using Config = ResourceAnimationConfig;

    Config* FindConfig(const std::string& animatorId);
    const Config* FindConfig(const std::string& animatorId) const;
    int IndexOf(const Config& config) const;
    void TakeRegisteredTargets();
    void ClearFlights();
    float TotalDuration(const Config& config) const;
    Vec3 OwnPosition() const;

    Task<> LoadTemplateAsync(int configIndex);
    void FillPool(Config& config);
    void StopFlights(Config& config);
    /// Room for the routines of a flight of every config at once.
    size_t RoutineRoom() const;
    /// Starts a routine of the config's flight, in the room of those that have ended.
    void StartFlight(Config& config, Routine routine);
    void DropPool(Config& config);

    Routine WaitForTarget(int configIndex, std::string id);
    Routine WaitForTemplate(std::string id);
    Routine Spawn(int configIndex, int count);
    void ReleaseIcon(Config& config, int index);
    Routine Fly(int configIndex, Handle<SceneObject> copy, Vec3 start, Vec3 end, Vec3 spawnPoint);
    Routine SpawnPhase(int configIndex, Handle<SceneObject> copy, Vec3 start, Vec3 spawnPoint);
    Routine MovePhase(int configIndex, Handle<SceneObject> copy, Vec3 end);
    Routine UnifiedFlight(int configIndex, Handle<SceneObject> copy, Vec3 origin, Vec3 middle, Vec3 end);
    void Arrive(Config& config, const Handle<SceneObject>& copy);

    Handle<IndexBasedIconHandler> _indexBasedIconHandler;
    std::vector<ResourceAnimationConfig> _resourceConfigs;
    /// Lower-cased id to an index of `_resourceConfigs`.
    OrderedMap<std::string, int> _resourceConfigMap;
    bool _isPaused = false;
};

} // namespace Quill::FW2
