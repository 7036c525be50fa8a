/*
 * Registers the loader, saver and processor classes with `BaseBehaviour` as their base.
 */
#include "Trellis/GameSkeleton/Serialization/SaveDataProcessor.h"

namespace Quill::Trellis {

QUILL_REGISTER(FileLoader, BaseBehaviour);
QUILL_REGISTER(FileSaver, BaseBehaviour);
QUILL_REGISTER(SaveDataProcessor, BaseBehaviour);

} // namespace Quill::Trellis
