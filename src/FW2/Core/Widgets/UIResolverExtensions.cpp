/*
 * Holds back the resolving of a click until a frame, a routine or a feedback play has passed. Each
 * way first checks that the click still waits to be resolved and otherwise ends without doing
 * anything.
 */
#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

namespace {

bool IsWaiting(const Ref<IUIResolvable>& resolvable) {
    return resolvable && resolvable->IsResolvable();
}

} // namespace

// The parameters are taken by value because the coroutine still uses them after the caller has
// returned.
Routine UIResolverExtensions::ResolveAfterFrame(Handle<IUIResolver> resolver, Ref<IUIResolvable> resolvable,
                                                Action<> then) {
    if (!IsWaiting(resolvable)) {
        co_return;
    }
    co_await NextFrame();
    resolver->Resolve(resolvable);
    then.InvokeIfSet();
}

Routine UIResolverExtensions::ResolveAfterEnumerator(Handle<IUIResolver> resolver, Ref<IUIResolvable> resolvable,
                                                     Routine routine) {
    if (!IsWaiting(resolvable)) {
        co_return;
    }
    co_await std::move(routine);
    resolver->Resolve(resolvable);
}

void UIResolverExtensions::ResolveAfterFeedback(const Handle<IUIResolver>& resolver,
                                                const Ref<IUIResolvable>& resolvable,
                                                const Handle<FeedbackPlayer>& feedback) {
    // A click that is left alone does not play the feedback either.
    if (!IsWaiting(resolvable)) {
        return;
    }
    // Resolving a second time would change nothing, so one completion is all the listener needs to hear.
    feedback->OnCompleted().First().Subscribe(resolver, [resolver, resolvable] { resolver->Resolve(resolvable); });
    // Played only after subscribing, so that a play that completes at once is still heard.
    feedback->Play();
}

} // namespace Quill::FW2
