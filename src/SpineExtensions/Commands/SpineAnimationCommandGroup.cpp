/*
 * Performs a group's commands in their listed order on one figure and collects the entries they
 * give by command key. Each command gets the group's key, which together with its own tells the
 * delegate who is asking. Listeners hear of each command as it is done, then of the whole group.
 */
#include "SpineExtensions/Commands/SpineAnimationCommandGroup.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineAnimationCommandGroup, Object);

void SpineAnimationCommandGroup::Describe(TypeBuilder<SpineAnimationCommandGroup>& type) {
    type.Field<&SpineAnimationCommandGroup::_key>("key")
        .Field<&SpineAnimationCommandGroup::_commands>("commands")
        .Field<&SpineAnimationCommandGroup::_onPerformCommand>("onPerformCommand")
        .Field<&SpineAnimationCommandGroup::_onPerformCommands>("onPerformCommands");
}

SpineAnimationCommandGroup::CommandInfos
SpineAnimationCommandGroup::PerformCommands(const Handle<AnimatedSkeleton>& skeleton,
                                            const Handle<ISpineSkeletonAnimationDelegate>& animationDelegate) {
    CommandInfos infos;
    // A figure that is not built gives an empty result, and neither event is raised.
    if (!skeleton || !skeleton->Tracks()) {
        return infos;
    }
    for (const Ref<SpineAnimationCommand>& command : _commands) {
        const SpineAnimationCommand::OnSpineTrackEntryEventInfo info{
            {command}, command->PerformCommand(skeleton, animationDelegate, _key)};
        // Only a command that gave an entry needs a key, so several that clear all tracks may go
        // without. Two that both give an entry under "wave" stop at the second, as TryAdd refuses
        // a key it already has. The check needs the entry, so it follows the perform: the commands
        // up to and including this one have already acted on the figure.
        if (info.trackEntry && (command->Key().empty() || !infos.TryAdd(command->Key(), info))) {
            throw ArgumentError(Format("Each command of the group \"{0}\" needs a key of its own.", _key));
        }
        _onPerformCommand.Raise({{this}, info});
    }
    _onPerformCommands.Raise({{this}, infos});
    return infos;
}

} // namespace Quill::SpineExtensions
