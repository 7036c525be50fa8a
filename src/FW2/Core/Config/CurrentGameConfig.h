#pragma once

#include "Engine/Core/Handle.h"
#include "FW2/Core/Config/Fwd.h"

namespace Quill::FW2 {

/// What holds the configuration that the game runs on: the game-data service, while it is registered. Content
/// reaches it through `CurrentGameConfig` without knowing the service, which lies above it.
class IGameConfigHolder : public virtual Object {
public:
    /// May throw while the holder is not initialised.
    virtual const Ref<IGameConfig>& GameConfig() const = 0;
};

/// The running game's configuration, for content that looks things up by key while it is used.
namespace CurrentGameConfig {

/// Throws `InvalidOperationError` while nothing holds one. It may not be initialised yet.
Ref<IGameConfig> Get();
/// `Get`, and initialises the configuration on first use. It throws as `Get` does, and otherwise answers true.
bool GetAndInitialize(Ref<IGameConfig>& gameConfig);

/// The service sets itself as it registers and empties the holder as it leaves; a holder that is destroyed leaves too.
void SetHolder(const Handle<IGameConfigHolder>& holder);
/// Empties the holder only if it is still this one, so that a second service that left does not drop the first.
void ReleaseHolder(const IGameConfigHolder& holder);

} // namespace CurrentGameConfig

} // namespace Quill::FW2
