/*
 * Gives a new view its owner before the base class handles the instance, so the view's touch
 * relays are already in place by then. An empty instance goes straight to the base.
 */
#include "FW2/Core/Items/Views/ItemViewInstantiator.h"

#include "FW2/Core/Items/Views/ItemBehaviourBridge.h"

namespace Quill::FW2 {

QUILL_REGISTER(ItemViewInstantiator, DynamicRuntimeInstantiatorCore);

void ItemViewInstantiator::Describe(TypeBuilder<ItemViewInstantiator>& type) {
    type.Base<DynamicRuntimeInstantiator<ItemView>>().Field<&ItemViewInstantiator::_owner>("owner");
}

void ItemViewInstantiator::OnInstantiated(const Handle<ItemView>& instance) {
    if (instance) {
        instance->OnInstantiate(Handle<IItem>(_owner));
    }
    DynamicRuntimeInstantiator::OnInstantiated(instance);
}

} // namespace Quill::FW2
