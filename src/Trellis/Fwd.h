#pragma once

namespace Quill::Engine {}

/// The application framework: start-up, services, scenes, signals, assets, views and saving.
namespace Quill::Trellis {

using namespace Engine;

} // namespace Quill::Trellis
