#include "Trellis/Core/PositionProvider.h"

namespace Quill::Trellis {

QUILL_REGISTER(PositionProvider, BaseBehaviour);
QUILL_REGISTER(TransformPositionProvider, PositionProvider);

void TransformPositionProvider::Describe(TypeBuilder<TransformPositionProvider>& type) {
    type.Field<&TransformPositionProvider::_transform>("transform");
}

void TransformPositionProvider::OnAwake() {
    if (!_transform) {
        _transform = GetTransform();
    }
}

} // namespace Quill::Trellis
