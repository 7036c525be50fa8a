#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class PatronView;

/// The spot of the party's lobby where the drawn patron's figure stands and celebrates.
class PartyHostPatronSlot final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PartyHostPatronSlot>& type);

    /// `callback` runs once the figure stands there; a figure that fails to load runs `onFailed` instead, so that the
    /// caller need not wait for it for ever.
    void SpawnPatron(const AssetReference& reference, Action<> callback, Action<> onFailed = {});
    void DespawnPatron();
    void PlayCelebrateAnimation();
    void TogglePatronSlot(bool enabled);

private:
    void OnAwake() override;
    Task<> Spawn(AssetReference reference, Action<> callback, Action<> onFailed, int request);

    Handle<SceneObject> _slot;
    Handle<PatronView> _patronView;
    /// Counts the figures asked for, so that one that arrives after a newer one was asked for is dropped.
    int _spawnRequest = 0;
};

} // namespace Quill::FW2
