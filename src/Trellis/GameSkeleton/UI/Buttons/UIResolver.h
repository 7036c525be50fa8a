#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

namespace Quill::Trellis {

/// A resolver for content to wire up: it answers a click at once, a frame later, or when some other event says so.
class UIResolver : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<UIResolver>& type);

    void ResolveNextFrame(const Ref<IUIResolvable>& resolvable);

    /// Keeps it for one of the two operations below. Throws `InvalidOperationError` while it keeps another.
    void ResolveLater(const Ref<IUIResolvable>& resolvable);
    void ResolvePendingResolvable();
    void ResolvePendingResolvableNextFrame();
    bool HasPendingResolvable() const { return static_cast<bool>(_pendingResolvable); }

private:
    Routine ResolveAfterOneFrame(Ref<IUIResolvable> resolvable);

    Ref<IUIResolvable> _pendingResolvable;
};

} // namespace Quill::Trellis
