#pragma once

#include "Engine/Audio/SoundBank.h"
#include "FW2/Fwd.h"
#include "Trellis/AssetManagement/RuntimeAssetLoader.h"

#include <cstdint>
#include <string>

namespace Quill::FW2 {

/// Loads a sound bank into the sound engine while a scene needs it, by itself or on request.
class WwiseBankLoader final : public AsyncRuntimeAssetLoader {
public:
    /// When it loads by itself. `Enabled` also unloads when disabled; `Created` and `Started` unload when destroyed.
    enum class LoadMode : std::int32_t { Created, Enabled, Started, Managed };

    static void Describe(TypeBuilder<WwiseBankLoader>& type);

    LoadMode Mode() const { return _mode; }
    void SetMode(LoadMode mode) { _mode = mode; }
    const Handle<SoundBank>& Bank() const { return _bank; }

    bool IsAssetLoaded() override { return _isLoaded; }
    bool IsAssetLoading() override { return _isLoading; }
    bool IsAssetUnloading() override { return _isUnloading; }

protected:
    /// While loaded it announces itself again; while loading it does nothing, and does not call back.
    Task<> RunLoadAsync(CancellationToken token, LoadCallback resultCallback) override;
    /// An unload that comes during a load waits for the load to end, so the bank is never left loaded behind it.
    Task<> RunUnloadAsync(CancellationToken token, Action<> resultCallback) override;

private:
    /// Tells of the unload where the loader still stands, and calls back either way.
    void EndUnload(const Action<>& resultCallback);
    void OnAwake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    Task<> LoadBankAsync();
    std::string BankName() const;

    LoadMode _mode = LoadMode::Managed;
    Handle<SoundBank> _bank;
    bool _isLoading = false;
    bool _isLoaded = false;
    bool _isUnloading = false;
    Task<> _loading;
};

QUILL_ENUM(WwiseBankLoader::LoadMode, Created, Enabled, Started, Managed);

} // namespace Quill::FW2
