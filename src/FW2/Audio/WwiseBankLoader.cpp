/*
 * Loads one bank into the sound engine and unloads it again, at the moments in the object's life
 * that `_mode` selects. Three flags record the state, and `_loading` keeps the running load so
 * that an unload can wait for it. Loading and unloading both span frames, so the object may be
 * gone when they finish; the caller's callback is still invoked then, but the loader's own
 * notifications are skipped.
 */
#include "FW2/Audio/WwiseBankLoader.h"

#include "Engine/Async/Wait.h"
#include "Engine/Audio/SoundEngine.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"

namespace Quill::FW2 {

QUILL_REGISTER(WwiseBankLoader, AsyncRuntimeAssetLoader);

void WwiseBankLoader::Describe(TypeBuilder<WwiseBankLoader>& type) {
    type.Field<&WwiseBankLoader::_mode>("mode").Field<&WwiseBankLoader::_bank>("bank");
}

Task<> WwiseBankLoader::RunLoadAsync(CancellationToken /*token*/, LoadCallback resultCallback) {
    Log::Info("WwiseBankLoader: LoadAssetAsync: " + BankName());
    if (_isLoaded) {
        OnAssetLoaded(_bank);
        resultCallback.InvokeIfSet(_bank);
        co_return;
    }
    if (_isLoading) {
        co_return;
    }
    if (!_bank) {
        Log::Error("WwiseBankLoader: Unexpected error encountered while loading bank on SceneObject " +
                   GetObject()->Name() + ". Bank reference is null or invalid.");
        co_return;
    }
    _isLoading = true;
    _isUnloading = false;
    // Kept in a field because `RunUnloadAsync` waits on the same task.
    _loading = LoadBankAsync();
    // A failed load throws here, so the lines below are skipped: the bank is not marked as loaded
    // and the callback is not invoked.
    co_await _loading;
    _isLoading = false;
    _isLoaded = true;
    if (IsAlive()) {
        OnAssetLoaded(_bank);
    }
    resultCallback.InvokeIfSet(_bank);
}

void WwiseBankLoader::EndUnload(const Action<>& resultCallback) {
    if (IsAlive()) {
        OnAssetUnloaded();
    }
    resultCallback.InvokeIfSet();
}

Task<> WwiseBankLoader::RunUnloadAsync(CancellationToken /*token*/, Action<> resultCallback) {
    Log::Info("WwiseBankLoader: UnloadAssetAsync: " + BankName());
    if (_isLoading) {
        // The error belongs to the caller of the load. After a failure `_isLoaded` is still false,
        // so the unload ends at the next check without touching the engine.
        co_await _loading.IgnoringErrors();
    }
    if (!_isLoaded) {
        EndUnload(resultCallback);
        co_return;
    }
    // An earlier unload is still waiting for its frame and will release the bank; this second
    // request ends without a callback.
    if (_isUnloading) {
        co_return;
    }
    _isLoading = false;
    _isUnloading = true;
    // Sounds that the bank started this frame still get their first frame; the token cannot stop an unload.
    co_await NextFrame();
    Global<SoundEngine>().UnloadBank(_bank);
    _isUnloading = false;
    _isLoaded = false;
    EndUnload(resultCallback);
}

void WwiseBankLoader::OnAwake() {
    if (_mode == LoadMode::Created) {
        LoadAsset();
    }
}

void WwiseBankLoader::OnEnable() {
    if (_mode == LoadMode::Enabled) {
        LoadAsset();
    }
}

void WwiseBankLoader::OnFirstFrame() {
    if (_mode == LoadMode::Started) {
        LoadAsset();
    }
}

void WwiseBankLoader::OnDisable() {
    if (_mode == LoadMode::Enabled) {
        UnloadAsset();
    }
}

void WwiseBankLoader::OnDestroy() {
    // `Enabled` is left out because `OnDisable` handles it, and a `Managed` loader leaves
    // unloading to whoever asked for the load.
    if (_mode == LoadMode::Created || _mode == LoadMode::Started) {
        UnloadAsset();
    }
}

Task<> WwiseBankLoader::LoadBankAsync() {
    // A failure must not leave the loader loading for good: every later load would be dropped.
    try {
        co_await Global<SoundEngine>().LoadBankAsync(_bank);
    } catch (...) {
        // The engine counted this load, and nobody will unload a bank that never loaded.
        Global<SoundEngine>().UnloadBank(_bank);
        // Cleared here because `RunLoadAsync` does so only after a successful wait.
        _isLoading = false;
        throw;
    }
}

std::string WwiseBankLoader::BankName() const {
    return _bank ? _bank->AssetName() : "";
}

} // namespace Quill::FW2
