#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

Routine UIResolverExtensions::ResolveAfterFrame(Handle<IUIResolver> resolver, Ref<IUIResolvable> resolvable) {
    if (!resolvable || !resolvable->IsResolvable()) {
        co_return;
    }
    co_await NextFrame();
    resolver->Resolve(resolvable);
}

} // namespace Quill::FW2
