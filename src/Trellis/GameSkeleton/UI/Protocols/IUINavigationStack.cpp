/*
 * Runs a view stack by handing each push or pop to the container concerned, which carries it out
 * and calls the completion. Operations on several levels are chains of single pops in which each
 * pop's continuation starts the next. The container list is read afresh at every pop, so changes
 * made in between are respected.
 */
#include "Trellis/GameSkeleton/UI/Protocols/IUINavigationStack.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::Trellis {

// The default hook has no transition, so the completion runs before `Push` returns. An override
// that animates has to call it later itself.
void IUIStackableContainer::OnPush(const Handle<IUINavigationStack>& navigationStack,
                                   const UINavigationCompletion& completion, const UIOptions& options) {
    completion.InvokeIfSet(navigationStack, this, options);
}

void IUIStackableContainer::OnPop(const Handle<IUINavigationStack>& navigationStack,
                                  const UINavigationCompletion& completion, const UIOptions& options) {
    completion.InvokeIfSet(navigationStack, this, options);
}

Handle<IUIView> IUINavigationStack::RootView() const {
    const UIViewList views = ViewStack();
    return views.empty() ? nullptr : views.front();
}

Handle<IUIView> IUINavigationStack::TopView() const {
    const UIViewList views = ViewStack();
    return views.empty() ? nullptr : views.back();
}

void IUINavigationStack::Push(const Handle<IUIStackableContainer>& stackable, const UINavigationCompletion& completion,
                              const UIOptions& options) {
    stackable->OnPush(this, completion, options);
}

// Goes through the virtual overload, so a stack that overrides that one handles links as well.
void IUINavigationStack::Push(const Handle<IUINavigationLink>& navigationLink, const UINavigationCompletion& completion,
                              const UIOptions& options) {
    Push(navigationLink->Destination(), completion, options);
}

bool IUINavigationStack::Pop(const UINavigationCompletion& completion, const UIOptions& options) {
    const std::vector<Handle<IUIStackableContainer>> containers = ContainerStack();
    if (containers.empty()) {
        return false;
    }
    containers.back()->OnPop(this, completion, options);
    return true;
}

bool IUINavigationStack::PopToRoot(const UnwindCompletion& completion, const UIOptions& options) {
    if (TopView() == RootView()) {
        return false;
    }
    Unwind(Count(ContainerStack()), completion, options);
    return true;
}

// With views [root, A, B, C], `PopTo(A)` finds index 1 and pops 4 - 1 - 1 = 2 containers. For the
// view already on top the count is 0: nothing is popped, yet the completion runs and the answer is
// true.
bool IUINavigationStack::PopTo(const Handle<IUIView>& view, const UnwindCompletion& completion,
                               const UIOptions& options) {
    const UIViewList views = ViewStack();
    const int index = IndexOf(views, view);
    // Index 0 is the root view, and a negative one means that the view is not on the stack.
    if (index <= 0) {
        return false;
    }
    Unwind(Count(views) - 1 - index, completion, options);
    return true;
}

// A count of 2 pops, continues with 1, pops, continues with 0 and then completes. A pop that
// answers false ends the chain early, also with the completion.
void IUINavigationStack::Unwind(int count, const UnwindCompletion& completion, const UIOptions& options) {
    const Action<> next = WhileAlive(this, [=, this] { Unwind(count - 1, completion, options); });
    if (count == 0 || !PopThen(next, options)) {
        completion.InvokeIfSet(this, options);
    }
}

} // namespace Quill::Trellis
