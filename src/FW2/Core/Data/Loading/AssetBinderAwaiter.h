#pragma once

#include "FW2/Fwd.h"
#include "Trellis/AssetManagement/RuntimeAssetBinder.h"

#include <vector>

namespace Quill::FW2 {

/// Raises its event once, when each of its binders has bound an asset. It passes over empty entries and binders of
/// video; with nothing left to wait for, it is done as it wakes.
class AssetBinderAwaiter final : public Component {
public:
    static void Describe(TypeBuilder<AssetBinderAwaiter>& type);

    bool IsDone() const { return _bindersDone; }
    Observable<Handle<AssetBinderAwaiter>> OnAssetsBinded() const { return _onAssetsBinded; }

    void OnBindAsset(const Handle<RuntimeAssetBinder>& binder);

private:
    void OnAwake() override;

    template <class TAsset>
    void AwaitIfBinderOf(const Handle<RuntimeAssetBinder>& binder);
    void FinishIfNoneWaits();

    std::vector<Handle<RuntimeAssetBinder>> _bindersToAwait;
    Event<Handle<AssetBinderAwaiter>> _onAssetsBinded;
    std::vector<Handle<RuntimeAssetBinder>> _bindersWaiting;
    int _awaitedCount = 0;
    bool _bindersDone = false;
};

} // namespace Quill::FW2
