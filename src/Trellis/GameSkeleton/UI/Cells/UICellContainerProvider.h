#pragma once

#include "Engine/Core/Collections/ObjectPool.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainerManifest.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

namespace Quill::Trellis {

/// Where layouts take containers for the cells that come into view, and give them back.
class IUICellContainerProvider : public virtual Object {
public:
    virtual void RegisterReusableContainer(const std::string& reuseIdentifier,
                                           const Handle<SceneObject>& containerPrefab) = 0;
    virtual Handle<IUICellContainer> DequeueReusableContainer(const UIIndexPath& indexPath,
                                                              const Handle<IUICell>& cell) = 0;
    virtual Handle<IUICellContainer> DequeueReusableContainer(const UIIndexPath& indexPath,
                                                              const std::string& reuseIdentifier) = 0;
    virtual void StashReusableContainer(const UIIndexPath& indexPath, const Handle<IUICell>& cell) = 0;
    virtual void StashReusableContainer(const UIIndexPath& indexPath, const Handle<IUICellContainer>& cellContainer,
                                        const std::string& reuseIdentifier) = 0;
};

/// Base of the pools that a scene holds.
class UICellContainerProviderBase : public UIBehaviour, public virtual IUICellContainerProvider {};

/// Keeps one pool of containers per reuse identifier. Containers are made from their templates only while the pool is
/// empty, and idle ones wait deactivated under the stash holder, at most `stashCapacity` of them per pool.
class UICellContainerProvider : public UICellContainerProviderBase {
public:
    static void Describe(TypeBuilder<UICellContainerProvider>& type);

    /// Logs an error, and keeps the old pool, for an identifier that is taken.
    void RegisterReusableContainer(const std::string& reuseIdentifier,
                                   const Handle<SceneObject>& containerPrefab) override;
    Handle<IUICellContainer> DequeueReusableContainer(const UIIndexPath& indexPath,
                                                      const Handle<IUICell>& cell) override;
    /// Does not activate the container: its show hook does. Logs an error, and gives none, without a pool.
    Handle<IUICellContainer> DequeueReusableContainer(const UIIndexPath& indexPath,
                                                      const std::string& reuseIdentifier) override;
    void StashReusableContainer(const UIIndexPath& indexPath, const Handle<IUICell>& cell) override;
    /// Without a pool for the identifier the container stays as it is. Throws `InvalidOperationError` for one that
    /// is idle already.
    void StashReusableContainer(const UIIndexPath& indexPath, const Handle<IUICellContainer>& cellContainer,
                                const std::string& reuseIdentifier) override;

    /// Registers each blueprint that has both an identifier and a template.
    void IngestManifest(const Handle<UICellContainerManifest>& manifest);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    using Pool = ObjectPool<Handle<IUICellContainer>>;

    Ref<UICellContainerManifest> _manifest;
    int _stashCapacity = 10;
    Handle<SceneObject> _stashedObjectHolder;
    OrderedMap<std::string, Pool> _reusableContainerPools;
};

} // namespace Quill::Trellis
