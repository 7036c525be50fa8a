#pragma once

#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::Trellis {

/// Base of the UI framework's components. Their links are typed, so a wrong one is reported when content is loaded.
class UIBehaviour : public BaseBehaviour {};

} // namespace Quill::Trellis
