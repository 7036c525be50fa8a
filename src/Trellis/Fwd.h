#pragma once

namespace Quill::Engine {}

namespace Quill::Trellis {

using namespace Engine;

} // namespace Quill::Trellis
