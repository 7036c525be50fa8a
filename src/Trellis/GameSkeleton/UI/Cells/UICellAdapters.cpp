/*
 * Registers the adapters that bind the cell templates to the base cell types. The asset behaviour
 * takes no children: AddChild and RemoveChild throw, where the plain and asset cell bases ignore
 * the call.
 */
#include "Trellis/GameSkeleton/UI/Cells/UICellAdapters.h"

namespace Quill::Trellis {

QUILL_REGISTER(UICellAssetBaseBehaviour, UICellAssetBehaviour<UICellAssetBase>);
QUILL_REGISTER(UICellAssetBaseContainer, UICellAssetContainer<UICellAssetBase>);
QUILL_REGISTER(UICellBehaviourBaseContainer, UICellBehaviourContainer<UICellBehaviourBase>);

void UICellAssetBaseBehaviour::AddChild(const Handle<IUICell>& /*cell*/) {
    throw NotSupportedError("The method or operation is not implemented.");
}

void UICellAssetBaseBehaviour::RemoveChild(const Handle<IUICell>& /*cell*/) {
    throw NotSupportedError("The method or operation is not implemented.");
}

} // namespace Quill::Trellis
