/*
 * Plays pooled copies of effects on request, so that no copy is made at the moment of play. On
 * awake it indexes the configs by lower-cased id and starts loading their templates; each finished
 * load fills its config's pool with inactive copies. A pool event then goes through `SpawnVFX` to
 * `Play`, which takes a copy from `availablePool`, and `ReturnLater` hands it to `OnVFXEnd` once
 * its duration is over. `objectPool` lists the copies made, while `availablePool` holds those
 * waiting for use.
 */
#include "FW2/Core/InLevel/Effects/VFXPoolController.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Graphics/ParticleEmitter.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(VFXPoolController, BaseBehaviour);

void VFXPoolController::VFXConfig::Describe(TypeBuilder<VFXConfig>& type) {
    type.Field<&VFXConfig::vfxId>("vfxId")
        .Field<&VFXConfig::vfxAsset>("vfxAsset")
        .Field<&VFXConfig::poolSize>("poolSize");
}

void VFXPoolController::Describe(TypeBuilder<VFXPoolController>& type) {
    type.Field<&VFXPoolController::_vfxConfigs>("vfxConfigs");
}

void VFXPoolController::OnAwake() {
    for (int index = 0; index < static_cast<int>(_vfxConfigs.size()); ++index) {
        VFXConfig& config = _vfxConfigs[static_cast<size_t>(index)];
        // Lower-cased here and again in `SpawnVFX`, so "HitPuff" in content answers to "hitpuff"
        // in an event.
        config.vfxId = ToLower(config.vfxId);
        if (!config.vfxId.empty()) {
            // If two configs share an id, the later index replaces the earlier one.
            _vfxConfigMap[config.vfxId] = index;
        }
        if (config.vfxAsset.IsSet()) {
            LoadTemplateAsync(index);
        }
    }
}

void VFXPoolController::OnFirstFrame() {
    _disposables += GameSessionEventBroadcaster::Subscribe<IVFXPoolEventData>(this, &VFXPoolController::SpawnVFX);
}

Task<> VFXPoolController::LoadTemplateAsync(int configIndex) {
    // Copied into a local, so nothing that refers into the vector is held while the load is
    // suspended.
    const AssetReference reference = _vfxConfigs[static_cast<size_t>(configIndex)].vfxAsset;
    const Handle<SceneObject> loaded = co_await reference.LoadSeparatelyAsync<SceneObject>();
    // The behaviour may have been destroyed during the load, so this comes before its members are
    // touched again.
    if (!IsAlive() || !loaded) {
        co_return;
    }
    VFXConfig& config = _vfxConfigs[static_cast<size_t>(configIndex)];
    config.loadedTemplate = loaded;
    config.objectPool.clear();
    BuildPool(config);
    // A pool size of zero or less makes no copies; the flag then stays false and `SpawnVFX`
    // ignores the id.
    config.isTemplateLoaded = !config.objectPool.empty();
}

void VFXPoolController::BuildPool(VFXConfig& config) {
    if (!config.loadedTemplate) {
        return;
    }
    config.objectPool.clear();
    config.availablePool.clear();
    for (int index = 0; index < config.poolSize; ++index) {
        const Handle<SceneObject> effect = Instantiate(config.loadedTemplate, {.parent = GetObject()});
        effect->SetActive(false);
        config.objectPool.push_back(effect);
        config.availablePool.push_back(effect);
    }
}

void VFXPoolController::SpawnVFX(const IVFXPoolEventData& e) {
    if (e.vfxID.empty()) {
        return;
    }
    const int* index = _vfxConfigMap.Find(ToLower(e.vfxID));
    if (!index || !_vfxConfigs[static_cast<size_t>(*index)].isTemplateLoaded) {
        return;
    }
    const VFXConfig& config = _vfxConfigs[static_cast<size_t>(*index)];
    // This looks at activity, not at the queue. A copy switched off before its wait ends counts
    // here but is not queued yet, which is why `Play` checks the queue itself.
    const bool hasFreeCopy =
        std::any_of(config.objectPool.begin(), config.objectPool.end(),
                    [](const Handle<SceneObject>& effect) { return effect && !effect->IsActiveInHierarchy(); });
    if (hasFreeCopy) {
        Play(*index, e.originTransform);
    }
}

void VFXPoolController::Play(int configIndex, Handle<Transform> origin) {
    VFXConfig& config = _vfxConfigs[static_cast<size_t>(configIndex)];
    if (config.availablePool.empty()) {
        return;
    }
    // Taken from the front and returned to the back, so the copy that has been free longest goes
    // next.
    const Handle<SceneObject> effect = config.availablePool.front();
    config.availablePool.pop_front();
    // Without an origin the copy plays where it was last placed.
    if (origin) {
        effect->GetTransform()->SetPosition(origin->Position());
    }
    effect->SetActive(true);
    if (const Handle<FeedbackPlayer> player = effect->GetComponent<FeedbackPlayer>()) {
        StartRoutine(ReturnLater(effect, configIndex, player->TotalDuration()));
        player->Play();
    } else if (const Handle<ParticleEmitter> particles = effect->GetComponent<ParticleEmitter>()) {
        particles->Play();
        StartRoutine(ReturnLater(effect, configIndex, particles->Duration()));
    } else {
        // With nothing to play there is no duration to wait for, so the copy goes straight back.
        OnVFXEnd(effect, configIndex);
    }
}

Routine VFXPoolController::ReturnLater(Handle<SceneObject> effect, int configIndex, float seconds) {
    co_await WaitSeconds(seconds);
    OnVFXEnd(effect, configIndex);
}

void VFXPoolController::OnVFXEnd(const Handle<SceneObject>& effect, int configIndex) {
    // The copy may have been destroyed during the wait; it is then left out of the queue.
    if (!effect) {
        return;
    }
    effect->SetActive(false);
    _vfxConfigs[static_cast<size_t>(configIndex)].availablePool.push_back(effect);
}

} // namespace Quill::FW2
