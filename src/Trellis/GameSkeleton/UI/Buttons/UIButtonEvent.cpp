/*
 * Tracks which resolvers a click still waits for, and keeps a press hold while one of them is not
 * on the button's own object. SetResolvers starts the wait, ResolveFor strikes off one resolver at
 * a time, and the last of them, or ResolveAll, leads to FinalResolve.
 */
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

#include <utility>

namespace Quill::Trellis {

void UIButtonClickEvent::SetResolvers(const std::vector<Handle<IUIResolver>>& resolvers) {
    // Drops the repeats that AddResolver lets in, so that one report per resolver is enough.
    _resolvers = Distinct(resolvers);
    if (_hold) {
        _hold->Release();
    }
    // A button that goes while its click waits lets the screen go with it, as it does its locks.
    _hold = !_isResolved && WaitsForOthers()
                ? PressHold::Take({.longestSeconds = HoldSeconds, .endsWithNewCanvas = true, .owner = Button()})
                : nullptr;
}

bool UIButtonClickEvent::WaitsForOthers() const {
    const Handle<SceneObject> own = Button() ? Button()->GetObject() : nullptr;
    return Any(_resolvers, [&](const Handle<IUIResolver>& resolver) {
        const Handle<Component> component = resolver.As<Component>();
        return !component || component->GetObject() != own;
    });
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
    // The state is settled before the callback runs, so a resolver that reports again from inside
    // it finds nothing left to resolve.
    _resolvers.clear();
    _isResolved = true;
    if (const Ref<PressHold> hold = std::exchange(_hold, nullptr)) {
        hold->Release();
    }
    std::exchange(_resolveCallback, nullptr).InvokeIfSet();
}

} // namespace Quill::Trellis
