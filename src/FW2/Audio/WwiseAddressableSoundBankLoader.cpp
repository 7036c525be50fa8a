/*
 * Extends the asset loader with a second stage: after the bank's asset is acquired, it is also
 * loaded into the sound engine. `_bankInEngine` remembers which bank was handed over, and release
 * undoes the stages in reverse order.
 */
#include "FW2/Audio/WwiseAddressableSoundBankLoader.h"

#include "Engine/Audio/SoundEngine.h"
#include "Engine/Core/Global.h"

#include <utility>

namespace Quill::FW2 {

QUILL_REGISTER(WwiseAddressableSoundBankLoader, AssetReferenceLoader<SoundBank>);

bool WwiseAddressableSoundBankLoader::IsAssetLoaded() {
    return AssetReferenceLoader::IsAssetLoaded() && Global<SoundEngine>().IsBankLoaded(LoadedAsset());
}

bool WwiseAddressableSoundBankLoader::IsAssetLoading() {
    return AssetReferenceLoader::IsAssetLoading() || Global<SoundEngine>().IsBankLoading(LoadedAsset());
}

Task<Handle<Object>> WwiseAddressableSoundBankLoader::AcquireAssetAsync(CancellationToken token) {
    const Handle<Object> asset = co_await AssetReferenceLoader::AcquireAssetAsync(token);
    const Handle<SoundBank> bank = asset.As<SoundBank>();
    if (!bank) {
        co_return asset;
    }
    // The engine counts each load, so a bank that is asked for twice is released once too many otherwise.
    if (_bankInEngine != bank) {
        // Set before the wait, so that another acquire during the load does not load the bank
        // again.
        _bankInEngine = bank;
        co_await Global<SoundEngine>().LoadBankAsync(bank);
    }
    co_return asset;
}

Task<> WwiseAddressableSoundBankLoader::ReleaseAssetAsync(CancellationToken token) {
    if (_bankInEngine) {
        // The exchange empties the field, so a repeated release does not unload the bank twice.
        Global<SoundEngine>().UnloadBank(std::exchange(_bankInEngine, nullptr));
    }
    co_await AssetReferenceLoader::ReleaseAssetAsync(token);
}

} // namespace Quill::FW2
