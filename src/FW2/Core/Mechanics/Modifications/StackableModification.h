#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Mechanics/Modifications/IModification.h"

namespace Quill::FW2 {

/// Base of a family's modifications whose priority and stacking come from content:
/// `class StackablePestModification : public StackableModification<IPestModification>`.
template <class TModification>
class StackableModification : public virtual IStackableModificationOf<TModification> {
public:
    static void Describe(TypeBuilder<StackableModification>& type) {
        type.template Field<&StackableModification::_priority>("priority")
            .template Field<&StackableModification::_stackable>("stackable");
    }

    int Priority() const override { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    bool Stackable() const override { return _stackable; }
    void SetStackable(bool isStackable) { _stackable = isStackable; }

private:
    int _priority = 0;
    bool _stackable = false;
};

} // namespace Quill::FW2
