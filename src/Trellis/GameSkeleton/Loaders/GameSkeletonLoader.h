#pragma once

#include "Trellis/GameSkeleton/GameSkeletonBehaviour.h"
#include "Trellis/GameSkeleton/ProgressHandle.h"

namespace Quill::Trellis {

/// A component that does one piece of start-up work. A scene's phase starts it with `Load` and waits until it reports
/// initialised.
class GameSkeletonLoaderBase : public GameSkeletonBehaviour<GameSkeletonLoaderBase> {
public:
    static void Describe(TypeBuilder<GameSkeletonLoaderBase>& type);

    /// Starts the work, if there is any, and gives the handle that follows it.
    virtual Ref<ProgressHandle> Load() { return PrepareHandle(); }

    /// Its handle, made on first request.
    Ref<ProgressHandle> PrepareHandle();
    /// Empty before `PrepareHandle`.
    const Ref<ProgressHandle>& GetHandle() const { return _handle; }

    /// Does nothing the second time.
    void SetInitialized() override;

protected:
    virtual Ref<ProgressHandle> CreateHandle();

    void OnDestroy() override;

private:
    Ref<ProgressHandle> _handle;
};

using IProgressLoader = GameSkeletonLoaderBase;
using GameSkeletonLoader = GameSkeletonLoaderBase;

/// A loader of objects that are fetched by key afterwards.
template <class Self, class Key, class TObject>
class KeyedLoader : public GameSkeletonLoaderBase {
public:
    static void Describe(TypeBuilder<KeyedLoader>& type) { type.template Base<GameSkeletonLoaderBase>(); }

    virtual Handle<TObject> GetLoadedObject(const Key& key) const = 0;
    virtual bool TryGetLoadedObject(const Key& key, Handle<TObject>& loadedObject) const = 0;

    Observable<Handle<Self>, Key, Handle<TObject>> Loaded() const { return _loaded; }

protected:
    Ref<ProgressHandle> CreateHandle() override { return New<ProgressHandleOf<Self>>(static_cast<Self*>(this)); }

    Event<Handle<Self>, Key, Handle<TObject>> _loaded;
};

class IndexedObjectLoader : public KeyedLoader<IndexedObjectLoader, int, Object> {};
class TaggedObjectLoader : public KeyedLoader<TaggedObjectLoader, std::string, Object> {};

using IndexedObjectLoaderHandle = ProgressHandleOf<IndexedObjectLoader>;
using TaggedObjectLoaderHandle = ProgressHandleOf<TaggedObjectLoader>;

} // namespace Quill::Trellis
