/*
 * Answers a resolvable one frame later, or parks it in a single slot until content calls for it.
 * The pending calls do nothing when the slot is empty, and the delayed ones run as a routine of
 * this component.
 */
#include "Trellis/GameSkeleton/UI/Buttons/UIResolver.h"

#include <utility>

namespace Quill::Trellis {

QUILL_REGISTER(UIResolver, BaseBehaviour);

void UIResolver::Describe(TypeBuilder<UIResolver>& type) {
    type.Method<&UIResolver::Resolve>("Resolve")
        .Method<&UIResolver::ResolveNextFrame>("ResolveNextFrame")
        .Method<&UIResolver::ResolveLater>("ResolveLater")
        .Method<&UIResolver::ResolvePendingResolvable>("ResolvePendingResolvable")
        .Method<&UIResolver::ResolvePendingResolvableNextFrame>("ResolvePendingResolvableNextFrame");
}

void UIResolver::ResolveNextFrame(const Ref<IUIResolvable>& resolvable) {
    StartRoutine(ResolveAfterOneFrame(resolvable));
}

void UIResolver::ResolveLater(const Ref<IUIResolvable>& resolvable) {
    if (HasPendingResolvable()) {
        throw InvalidOperationError("Already has pending resolvable.");
    }
    _pendingResolvable = resolvable;
}

void UIResolver::ResolvePendingResolvable() {
    // The slot is emptied before Resolve, so that code which it sets off can park the next
    // resolvable without the throw in ResolveLater.
    if (const Ref<IUIResolvable> resolvable = std::exchange(_pendingResolvable, nullptr)) {
        Resolve(resolvable);
    }
}

void UIResolver::ResolvePendingResolvableNextFrame() {
    if (const Ref<IUIResolvable> resolvable = std::exchange(_pendingResolvable, nullptr)) {
        ResolveNextFrame(resolvable);
    }
}

// The argument comes by value, so that the coroutine holds its own reference across the wait.
Routine UIResolver::ResolveAfterOneFrame(Ref<IUIResolvable> resolvable) {
    co_await NextFrame();
    Resolve(resolvable);
}

} // namespace Quill::Trellis
