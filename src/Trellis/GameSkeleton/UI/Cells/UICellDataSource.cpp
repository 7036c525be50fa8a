/*
 * Registers the list sources and the single-cell sources, each concrete class under the template
 * instance for its kind of cell; what they do is written in the header's templates, so only the
 * registrations stand here.
 */
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIEnumerableCellDataSourceBase, UIBehaviour);
QUILL_REGISTER(UIEnumerableCellAssetDataSource, UIEnumerableCellDataSource<UICellAssetBase>);
QUILL_REGISTER(UIEnumerableCellBehaviourDataSource, UIEnumerableCellDataSource<UICellBehaviourBase>);
QUILL_REGISTER(UIEnumerableCellContainerDataSource, UIEnumerableCellDataSource<UICellIntegratedContainerBase>);
QUILL_REGISTER(UICellDataSourceBase, UIBehaviour);
QUILL_REGISTER(UICellAssetDataSource, UICellDataSource<UICellAssetBase>);
QUILL_REGISTER(UICellBehaviourDataSource, UICellDataSource<UICellBehaviourBase>);
QUILL_REGISTER(UICellContainerDataSource, UICellDataSource<UICellIntegratedContainerBase>);

} // namespace Quill::Trellis
