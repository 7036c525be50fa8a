#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Trellis/GameSkeleton/Kernel/KernelComponent.h"

#include <vector>

namespace Quill::Trellis {

/// The subsystems of the game system, or the services of the service manager: one member for each type key.
class KernelRegistry {
public:
    /// Patterns of the warnings, in the registry's own words.
    struct Messages {
        std::string_view alreadyRegistered;
        std::string_view keyTaken;
        std::string_view keyIncompatible;
        std::string_view notRegistered;
    };

    explicit KernelRegistry(const Messages& messages) : _messages(messages) {}

    /// Also moves the member's object under `home`, so that it lasts as long as that does.
    void Register(Component& member, const TypeKeys& keys, const Handle<SceneObject>& home);
    void Unregister(Component& member, bool destroyObject);

    bool IsRegistered(const Component& member) const;
    Handle<Component> Find(const TypeInfo& key) const { return _registeredTypes.GetOrDefault(&key); }

private:
    Messages _messages;
    OrderedMap<const TypeInfo*, Handle<Component>> _registeredTypes;
    std::vector<Handle<Component>> _members;
};

} // namespace Quill::Trellis
