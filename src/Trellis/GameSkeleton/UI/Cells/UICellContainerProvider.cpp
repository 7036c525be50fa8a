/*
 * Lends out cell containers and takes them back, with one pool for each reuse identifier. Pools
 * are registered by hand or from a manifest, which happens on awake for the one set in content. An
 * identifier must be registered before it is dequeued, and a container must go back under the
 * identifier it was taken with, since that string alone chooses the pool.
 */
#include "Trellis/GameSkeleton/UI/Cells/UICellContainerProvider.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Trellis {

QUILL_REGISTER(UICellContainerProviderBase, UIBehaviour);
QUILL_REGISTER(UICellContainerProvider, UICellContainerProviderBase);

void UICellContainerProvider::Describe(TypeBuilder<UICellContainerProvider>& type) {
    type.Field<&UICellContainerProvider::_manifest>("manifest")
        .Field<&UICellContainerProvider::_stashCapacity>("stashCapacity")
        .Field<&UICellContainerProvider::_stashedObjectHolder>("stashedObjectHolder");
}

void UICellContainerProvider::OnAwake() {
    if (_manifest) {
        IngestManifest(_manifest);
    }
}

void UICellContainerProvider::OnDestroy() {
    for (auto& [identifier, pool] : _reusableContainerPools) {
        pool.Clear();
    }
    _reusableContainerPools.clear();
}

void UICellContainerProvider::IngestManifest(const Handle<UICellContainerManifest>& manifest) {
    if (!manifest) {
        return;
    }
    // When two blueprints share an identifier, the first one listed gets the pool and the second
    // only logs an error in `RegisterReusableContainer`. The manifest's own lookup throws in that
    // case.
    for (const Ref<UICellContainerBlueprint>& blueprint : manifest->Blueprints()) {
        const std::string identifier = blueprint->ReuseIdentifier();
        if (!identifier.empty() && blueprint->CellContainerPrefab()) {
            RegisterReusableContainer(identifier, blueprint->CellContainerPrefab());
        }
    }
}

void UICellContainerProvider::RegisterReusableContainer(const std::string& reuseIdentifier,
                                                        const Handle<SceneObject>& containerPrefab) {
    if (_reusableContainerPools.Contains(reuseIdentifier)) {
        Log::Error("Reuse identifier " + reuseIdentifier + " is already in use.");
        return;
    }
    // The return callback holds a handle so that it can test whether the provider still exists.
    // The pool takes `_stashCapacity` as it is now, so a later change reaches only pools
    // registered afterwards. At the default of 10, an eleventh idle container is destroyed instead
    // of kept.
    const Handle<UICellContainerProvider> self = this;
    Pool pool({
        .create = [containerPrefab] { return Instantiate(containerPrefab)->GetComponent<IUICellContainer>(); },
        .onTake = [](const Handle<IUICellContainer>& container) { container->PrepareForReuse(); },
        .onReturn =
            [self](const Handle<IUICellContainer>& container) {
                // The hook runs before the object is deactivated and moved, so it still sees the
                // container where it was in use.
                container->PrepareForCache();
                const Handle<SceneObject> object = container->GetSceneObject();
                object->SetActive(false);
                if (self) {
                    // Without a stash holder, idle containers wait under the provider's own
                    // object.
                    object->SetParent(self->_stashedObjectHolder ? self->_stashedObjectHolder : self->GetObject());
                }
            },
        .onDiscard = [](const Handle<IUICellContainer>& container) { Destroy(container->GetSceneObject()); },
        .maxIdle = _stashCapacity,
    });
    _reusableContainerPools.TryAdd(reuseIdentifier, std::move(pool));
}

Handle<IUICellContainer> UICellContainerProvider::DequeueReusableContainer(const UIIndexPath& indexPath,
                                                                           const Handle<IUICell>& cell) {
    // The cell must not be null. The index path plays no part in the choice of pool.
    return DequeueReusableContainer(indexPath, cell->ContainerReuseIdentifier());
}

Handle<IUICellContainer> UICellContainerProvider::DequeueReusableContainer(const UIIndexPath& /*indexPath*/,
                                                                           const std::string& reuseIdentifier) {
    Pool* pool = _reusableContainerPools.Find(reuseIdentifier);
    if (!pool) {
        Log::Error("Unable to dequeue reusable container with identifier " + reuseIdentifier + ".");
        return nullptr;
    }
    // A container that was idle is still parented under the stash holder. Nothing here moves it,
    // so the caller has to place it.
    return pool->Take();
}

void UICellContainerProvider::StashReusableContainer(const UIIndexPath& indexPath, const Handle<IUICell>& cell) {
    // Both the container and the identifier are read from the cell, so call this before unlinking
    // the container or changing the identifier.
    StashReusableContainer(indexPath, cell->Container(), cell->ContainerReuseIdentifier());
}

void UICellContainerProvider::StashReusableContainer(const UIIndexPath& /*indexPath*/,
                                                     const Handle<IUICellContainer>& cellContainer,
                                                     const std::string& reuseIdentifier) {
    // An unknown identifier is passed over without a log entry, unlike in
    // `DequeueReusableContainer`.
    if (Pool* pool = _reusableContainerPools.Find(reuseIdentifier)) {
        pool->Return(cellContainer);
    }
}

} // namespace Quill::Trellis
