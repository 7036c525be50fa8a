#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include "Engine/Core/Collections/Collections.h"

#include <utility>

namespace Quill::Trellis {

void UIButtonClickEvent::SetResolvers(const std::vector<Handle<IUIResolver>>& resolvers) {
    _resolvers = Distinct(resolvers);
}

void UIButtonClickEvent::ResolveFor(const Handle<IUIResolver>& resolver) {
    if (IsResolvable() && Remove(_resolvers, resolver) && _resolvers.empty()) {
        FinalResolve();
    }
}

void UIButtonClickEvent::ResolveAll() {
    if (IsResolvable()) {
        FinalResolve();
    }
}

void UIButtonClickEvent::FinalResolve() {
    _resolvers.clear();
    _isResolved = true;
    std::exchange(_resolveCallback, nullptr).InvokeIfSet();
}

} // namespace Quill::Trellis
