#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Removes a component, or its whole object, that wakes to find another of exactly its class already there.
class DestroyIfDuplicate final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<DestroyIfDuplicate>& type);

    void DestroyTarget();

private:
    void OnAwake() override;

    Handle<Component> _target;
    bool _destroyObject = false;
};

} // namespace Quill::FW2
