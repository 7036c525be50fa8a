/*
 * Closes a pipeline's streams from the top down, in `Close` or quietly in the destructor, and
 * turns an exception into cause text.
 */
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FilePipeline.h"

#include "Trellis/Utilities/StringUtils.h"

namespace Quill::Trellis {

StreamLayers::~StreamLayers() {
    for (; !_layers.empty(); _layers.pop_back()) {
        CloseQuietly(*Top());
    }
}

void StreamLayers::Close() {
    // Popped only after closing: if a close throws, the destructor takes that layer again, then
    // those below.
    for (; !_layers.empty(); _layers.pop_back()) {
        Top()->Close();
    }
}

std::string FileFailurePolicy::CauseOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return StringUtils::WithoutFullStop(error.what());
    } catch (...) {
        return {};
    }
}

} // namespace Quill::Trellis
