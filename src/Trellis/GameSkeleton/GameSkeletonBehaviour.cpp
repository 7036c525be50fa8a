/*
 * Lets kernel components run their start-up methods by tag, looked up through the type description
 * at run time.
 */
#include "Trellis/GameSkeleton/GameSkeletonBehaviour.h"

namespace Quill::Trellis {

QUILL_REGISTER(GameSkeletonBehaviourBase, BaseBehaviour);

void GameSkeletonBehaviourBase::Describe(TypeBuilder<GameSkeletonBehaviourBase>& type) {
    type.Method<&GameSkeletonBehaviourBase::SetInitializing>("SetInitializing")
        .Method<&GameSkeletonBehaviourBase::SetInitialized>("SetInitialized");
}

bool GameSkeletonBehaviourBase::InvokeMethods(std::string_view tag) {
    const std::vector<const TaggedMethod*> methods = GetType().TaggedMethods(tag);
    for (const TaggedMethod* method : methods) {
        method->invoke(*this);
    }
    // True says only that methods were called, not that start-up has finished;
    // GameSystem::InitializeOnBoot marks itself initialised at once on false.
    return !methods.empty();
}

} // namespace Quill::Trellis
