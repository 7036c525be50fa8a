/*
 * Registers the two concrete groups and exposes the member list under a different field name in
 * each, while the fields common to both are described in the template.
 */
#include "Trellis/GameSkeleton/Loaders/StartupGroup.h"

namespace Quill::Trellis {

QUILL_REGISTER(GameSubsystemGroup, StartupGroup<GameSubsystemGroup, GameSubsystemBase>);
QUILL_REGISTER(GameServiceGroup, StartupGroup<GameServiceGroup, GameServiceBase>);

void GameSubsystemGroup::Describe(TypeBuilder<GameSubsystemGroup>& type) {
    type.Field<&GameSubsystemGroup::_members>("gameSubsystems");
}

void GameServiceGroup::Describe(TypeBuilder<GameServiceGroup>& type) {
    type.Field<&GameServiceGroup::_members>("gameServices");
}

} // namespace Quill::Trellis
