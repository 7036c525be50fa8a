#pragma once

#include "Trellis/Core/BaseScriptableObject.h"

namespace Quill::Trellis {

/// Base of the UI framework's data assets.
class UIAsset : public BaseScriptableObject {};

} // namespace Quill::Trellis
