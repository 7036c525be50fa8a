#pragma once

#include "Engine/Audio/SoundBank.h"
#include "FW2/Fwd.h"
#include "Trellis/AssetManagement/AssetReferenceLoader.h"

namespace Quill::FW2 {

/// Names a sound bank that is loaded only when asked for; "@sounds/shop" in content.
using AssetReferenceWwiseAddressableSoundBank = AssetReference;

/// Loads a sound bank from its reference and then into the sound engine, and gives both back when unloaded.
class WwiseAddressableSoundBankLoader final : public AssetReferenceLoader<SoundBank> {
public:
    /// Only once the sound engine has the bank too.
    bool IsAssetLoaded() override;
    /// Also while the sound engine is still taking it in.
    bool IsAssetLoading() override;

protected:
    Task<Handle<Object>> AcquireAssetAsync(CancellationToken token) override;
    Task<> ReleaseAssetAsync(CancellationToken token) override;

private:
    Handle<SoundBank> _bankInEngine;
};

} // namespace Quill::FW2
