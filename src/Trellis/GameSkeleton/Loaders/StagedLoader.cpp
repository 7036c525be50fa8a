/*
 * Passes what the groups report on to the loader's own events, with the loader as first argument.
 * `StagedLoader` calls `FollowMembers` before it starts a group and `ReportGroup` once that group
 * is initialised, so listeners hear of a group's members before the group itself.
 */
#include "Trellis/GameSkeleton/Loaders/StagedLoader.h"

namespace Quill::Trellis {

QUILL_REGISTER(GameSubsystemLoader, StagedLoader<GameSubsystemGroup>);
QUILL_REGISTER(GameServiceLoader, StagedLoader<GameServiceGroup>);

void GameSubsystemLoader::FollowMembers(GameSubsystemGroup& group) {
    group.InitializedGameSubsystem().Resubscribe(this, &GameSubsystemLoader::ReportMember);
}

void GameSubsystemLoader::ReportGroup(const Handle<GameSubsystemGroup>& group) {
    _initializedGameSubsystemGroup.Raise(this, group);
}

void GameSubsystemLoader::ReportMember(const Handle<GameSubsystemGroup>& group,
                                       const Handle<GameSubsystemBase>& subsystem) {
    _initializedGameSubsystem.Raise(this, group, subsystem);
}

void GameServiceLoader::FollowMembers(GameServiceGroup& group) {
    group.InitializedGameService().Resubscribe(this, &GameServiceLoader::ReportMember);
}

void GameServiceLoader::ReportGroup(const Handle<GameServiceGroup>& group) {
    _initializedGameServiceGroup.Raise(this, group);
}

// Services are reported by their controller, where subsystems are reported as the component
// itself.
void GameServiceLoader::ReportMember(const Handle<GameServiceGroup>& group,
                                     const Ref<GameServiceControllerBase>& controller) {
    _initializedGameService.Raise(this, group, controller);
}

} // namespace Quill::Trellis
