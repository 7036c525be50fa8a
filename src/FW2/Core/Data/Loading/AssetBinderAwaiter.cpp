/*
 * Waits for a list of asset binders and raises one event when the last of them has reported.
 * `OnAwake` subscribes to the binders of the asset types it knows and fixes the total; each report
 * then takes its binder off the waiting list, and an empty list ends the wait.
 */
#include "FW2/Core/Data/Loading/AssetBinderAwaiter.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Format.h"
#include "SpineExtensions/AssetManagement/SkeletonAssetBinders.h"
#include "Trellis/AssetManagement/StandardBinders.h"

namespace Quill::FW2 {

QUILL_REGISTER(AssetBinderAwaiter, Component);

void AssetBinderAwaiter::Describe(TypeBuilder<AssetBinderAwaiter>& type) {
    type.Field<&AssetBinderAwaiter::_bindersToAwait>("bindersToAwait")
        .Field<&AssetBinderAwaiter::_onAssetsBinded>("onAssetsBinded");
}

void AssetBinderAwaiter::OnBindAsset(const Handle<RuntimeAssetBinder>& binder) {
    // A binder that has already reported is no longer listed, so binding again neither counts nor
    // raises the event a second time.
    if (!Remove(_bindersWaiting, binder)) {
        return;
    }
    // The reporting binder is already removed here: with three awaited and two left waiting, the
    // log says 1/3.
    const int boundCount = _awaitedCount - Count(_bindersWaiting);
    Log::Info(Format("Asset Binded {0} {1}/{2}", binder->GetObject()->Name(), boundCount, _awaitedCount));
    FinishIfNoneWaits();
}

void AssetBinderAwaiter::OnAwake() {
    for (const Handle<RuntimeAssetBinder>& binder : _bindersToAwait) {
        AwaitIfBinderOf<SkeletonData>(binder);
        AwaitIfBinderOf<Sprite>(binder);
        AwaitIfBinderOf<SceneObject>(binder);
        AwaitIfBinderOf<Material>(binder);
        AwaitIfBinderOf<AudioClip>(binder);
        AwaitIfBinderOf<AudioMixer>(binder);
    }
    _awaitedCount = Count(_bindersWaiting);
    FinishIfNoneWaits();
}

template <class TAsset>
void AssetBinderAwaiter::AwaitIfBinderOf(const Handle<RuntimeAssetBinder>& binder) {
    const Handle<RuntimeAssetBinderOf<TAsset>> typed = binder.As<RuntimeAssetBinderOf<TAsset>>();
    // A binder that content lists twice is subscribed to only once.
    if (typed && AddUnique(_bindersWaiting, binder)) {
        typed->OnBindAssetAsObservable().Subscribe(this, [this, binder] { OnBindAsset(binder); });
    }
}

void AssetBinderAwaiter::FinishIfNoneWaits() {
    if (_bindersWaiting.empty()) {
        // Set before the event, so that a listener that asks `IsDone` gets true.
        _bindersDone = true;
        _onAssetsBinded.Raise(this);
    }
}

} // namespace Quill::FW2
