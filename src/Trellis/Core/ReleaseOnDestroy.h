#pragma once

#include "Engine/Assets/AssetOperation.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::Trellis {

/// Gives an instance of a template back when it is destroyed.
class ReleaseInstanceOnDestroy final : public BaseBehaviour {
public:
    /// Puts one on the object that the operation makes, as soon as it has succeeded.
    static void AddOnLoad(const AssetOperation& handle);

private:
    void OnDestroy() override { AssetOperation::ReleaseInstance(GetObject()); }
};

/// Releases the operation that made its object when that is destroyed.
class ReleaseHandleOnDestroy final : public BaseBehaviour {
public:
    /// Puts one on the object that the operation makes, as soon as it has succeeded.
    static void AddOnLoad(const AssetOperation& handle);

    const AssetOperation& Handle() const { return _handle; }
    void SetHandle(const AssetOperation& handle) { _handle = handle; }

private:
    void OnDestroy() override;

    AssetOperation _handle;
};

} // namespace Quill::Trellis
