#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIBehaviour, BaseBehaviour);

} // namespace Quill::Trellis
