/*
 * Keeps the resolvers registered for an event and hands the live ones to its argument before each
 * raise. With resolving switched off, or no live resolver left, the argument stays as it came.
 */
#include "Trellis/GameSkeleton/UI/Buttons/UIResolvableEventWrapper.h"

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/UI/LiveLinks.h"

namespace Quill::Trellis {

void UIResolverList::Describe(TypeBuilder<UIResolverList>& type) {
    type.Field<&UIResolverList::_isResolvable>("isResolvable")
        .Field<&UIResolverList::_resolvers>("resolvers")
        .Shorthand(
            [](const Json& written) { return written.IsObject() ? written : Json::MakeObject({{"event", written}}); });
}

bool UIResolverList::IsResolvable() const {
    return _isResolvable && !LiveLinks<IUIResolver>(_resolvers).empty();
}

void UIResolverList::AddResolver(const Handle<IUIResolver>& resolver) {
    // Sweeps out destroyed resolvers first, so that the list does not grow as short-lived ones
    // come and go.
    RemoveDeadLinks(_resolvers);
    _resolvers.push_back(resolver);
}

void UIResolverList::RemoveResolver(const Handle<IUIResolver>& resolver) {
    Remove(_resolvers, resolver);
}

bool UIResolverList::IsRegisteredResolver(const Handle<IUIResolver>& resolver) const {
    return Contains(_resolvers, resolver);
}

void UIResolverList::HandOverResolvers(IUIResolvable& resolvable) const {
    if (IsResolvable()) {
        // One that was destroyed while registered would never answer.
        resolvable.SetResolvers(LiveLinks<IUIResolver>(_resolvers));
    }
}

} // namespace Quill::Trellis
