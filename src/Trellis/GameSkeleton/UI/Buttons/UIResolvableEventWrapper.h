#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

namespace Quill::Trellis {

/// The untyped half of `UIResolvableEventWrapper`: who must resolve its events.
class UIResolverList {
public:
    /// Content may write a wrapper that is not resolvable as just the bindings of its event.
    static void Describe(TypeBuilder<UIResolverList>& type);

    /// Whether content has switched resolving on, and there is a resolver.
    bool IsResolvable() const;

    /// Does not look for an earlier entry. Events that were raised already keep the resolvers they had.
    void AddResolver(const Handle<IUIResolver>& resolver);
    void RemoveResolver(const Handle<IUIResolver>& resolver);
    bool IsRegisteredResolver(const Handle<IUIResolver>& resolver) const;

protected:
    void HandOverResolvers(IUIResolvable& resolvable) const;

private:
    bool _isResolvable = false;
    std::vector<Handle<IUIResolver>> _resolvers;
};

/// An event whose argument, an `IUIResolvable`, is told before each raise who must resolve it.
template <class T>
class UIResolvableEventWrapper final : public UIResolverList {
public:
    static void Describe(TypeBuilder<UIResolvableEventWrapper>& type) {
        type.template Base<UIResolverList>().template Field<&UIResolvableEventWrapper::_event>("event");
    }

    Observable<Ref<T>> AsObservable() const { return _event; }

    void Invoke(const Ref<T>& resolvable) const {
        HandOverResolvers(*resolvable);
        _event.Raise(resolvable);
    }

private:
    Event<Ref<T>> _event;
};

} // namespace Quill::Trellis
