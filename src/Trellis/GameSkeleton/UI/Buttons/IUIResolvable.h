#pragma once

#include "Engine/Core/Handle.h"
#include "Trellis/Fwd.h"

#include <vector>

namespace Quill::Trellis {

class IUIResolver;

/// An event that stays open until each of its resolvers has done its share of the work. Keep one by `Ref`.
class IUIResolvable : public virtual Object {
public:
    virtual bool IsResolved() const = 0;
    /// Whether it is not resolved yet, and has a resolver to wait for.
    virtual bool IsResolvable() const = 0;
    virtual void SetResolvers(const std::vector<Handle<IUIResolver>>& resolvers) = 0;
    /// Does nothing for a resolver that is not waited for.
    virtual void ResolveFor(const Handle<IUIResolver>& resolver) = 0;
    virtual void ResolveAll() = 0;
};

/// Taken on, as a virtual base, by whatever must finish some work before a click counts as done.
class IUIResolver : public virtual Object {
public:
    virtual void Resolve(const Ref<IUIResolvable>& resolvable) { resolvable->ResolveFor(this); }
};

} // namespace Quill::Trellis
