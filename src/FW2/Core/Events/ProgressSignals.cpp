#include "FW2/Core/Events/ProgressSignals.h"

#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Decorations/DecorationCatalog.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"

namespace Quill::FW2 {

// Kept out of the header, so that a listener need not include the content it ignores.

Ref<IChapterConfig> ToolEventData::ChapterConfig() const {
    return chapterDefinition->Config();
}

Ref<IToolConfig> ToolEventData::Config() const {
    return definition->Config();
}

Ref<IDecorationConfig> DecorationEventData::Config() const {
    return definition->Config();
}

} // namespace Quill::FW2
