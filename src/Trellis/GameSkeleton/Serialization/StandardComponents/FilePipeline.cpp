#include "Trellis/GameSkeleton/Serialization/StandardComponents/FilePipeline.h"

namespace Quill::Trellis {

StreamLayers::~StreamLayers() {
    for (; !_layers.empty(); _layers.pop_back()) {
        CloseQuietly(*Top());
    }
}

void StreamLayers::Close() {
    for (; !_layers.empty(); _layers.pop_back()) {
        Top()->Close();
    }
}

} // namespace Quill::Trellis
