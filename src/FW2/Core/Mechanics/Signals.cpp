/*
 * Looks up the config behind the definition that a signal names, and turns the level list's play
 * event into the signal that listeners know. A config is fetched anew on each call, so the signal
 * carries just the definition.
 */
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Pests/PestCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/LevelListEvents.h"
#include "FW2/Core/Mechanics/LevelSignals.h"

namespace Quill::FW2 {

// Kept out of the headers, so that a listener need not include the content it ignores.

Ref<IChapterConfig> LevelEventData::ChapterConfig() const {
    // The chapter definition must be set, since it is used without a check.
    return chapterDefinition->Config();
}

Ref<ILevelConfig> LevelEventData::LevelConfig() const {
    return levelDefinition->Config();
}

// `levelSession` is not filled in, so a listener cannot reach a session through this signal.
IOnLevelPlay OnPlayLevelEvent::ToSignal() const {
    IOnLevelPlay signal;
    signal.chapterDefinition = Chapter();
    signal.levelDefinition = Level();
    signal.levelVariant = LevelVariant();
    return signal;
}

Ref<IAppetizerConfig> IAppetizerEventData::Config() const {
    return definition->Config();
}

Ref<IPatronConfigBridge> PatronEventData::Config() const {
    // A patron signal may lack a definition. The result is then null, which the caller has to
    // check for.
    return definition ? definition->Config() : nullptr;
}

Ref<IPestConfigBridge> PestEventData::Config() const {
    return definition ? definition->Config() : nullptr;
}

Ref<IWorkerConfig> IWorkerEventData::Config() const {
    return definition->Config();
}

} // namespace Quill::FW2
