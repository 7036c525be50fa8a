#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Loads a template once its scene runs, and puts an instance under its own object.
class LoadFromReference final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LoadFromReference>& type);

private:
    void OnFirstFrame() override { LoadAndInstantiate(); }
    void OnDestroy() override { _reference.Release(); }

    Task<> LoadAndInstantiate();

    AssetReference _reference;
};

} // namespace Quill::FW2
