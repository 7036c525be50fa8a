#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "SpineExtensions/Commands/SpineAnimationCommand.h"

#include <string>
#include <vector>

namespace Quill::SpineExtensions {

/// Commands that are performed together, under the key by which the game asks for them: "start_idle", "exit_happy".
class SpineAnimationCommandGroup final : public Object {
public:
    /// The commands that gave an entry, by their keys.
    using CommandInfos = OrderedMap<std::string, SpineAnimationCommand::OnSpineTrackEntryEventInfo>;

    struct OnEventInfo {
        Handle<SpineAnimationCommandGroup> animationCommandGroup;
    };

    struct OnSpineAnimationCommandEventInfo : OnEventInfo {
        SpineAnimationCommand::OnSpineTrackEntryEventInfo animationCommandInfo;
    };

    struct OnSpineAnimationCommandsEventInfo : OnEventInfo {
        CommandInfos animationCommandInfos;
    };

    static void Describe(TypeBuilder<SpineAnimationCommandGroup>& type);

    const std::string& Key() const { return _key; }
    const std::vector<Ref<SpineAnimationCommand>>& Commands() const { return _commands; }
    bool HasCommands() const { return !_commands.empty(); }

    Observable<OnSpineAnimationCommandEventInfo> OnPerformCommand() const { return _onPerformCommand; }
    Observable<OnSpineAnimationCommandsEventInfo> OnPerformCommands() const { return _onPerformCommands; }

    /// Stops with an `ArgumentError` at an unknown animation, or at a command whose entry has no key of its own.
    CommandInfos PerformCommands(const Handle<AnimatedSkeleton>& skeleton,
                                 const Handle<ISpineSkeletonAnimationDelegate>& animationDelegate = nullptr);

private:
    std::string _key;
    std::vector<Ref<SpineAnimationCommand>> _commands;
    Event<OnSpineAnimationCommandEventInfo> _onPerformCommand;
    Event<OnSpineAnimationCommandsEventInfo> _onPerformCommands;
};

} // namespace Quill::SpineExtensions
