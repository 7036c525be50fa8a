#pragma once

#include "FW2/Core/Data/DynamicRuntimeInstantiator.h"
#include "FW2/Core/Items/Views/ItemView.h"

namespace Quill::FW2 {

/// Makes the visual of one item on the floor, and hands it that item before anybody hears of it.
class ItemViewInstantiator final : public DynamicRuntimeInstantiator<ItemView> {
public:
    static void Describe(TypeBuilder<ItemViewInstantiator>& type);

private:
    void OnInstantiated(const Handle<ItemView>& instance) override;

    Handle<ItemBehaviourBridge> _owner;
};

} // namespace Quill::FW2
