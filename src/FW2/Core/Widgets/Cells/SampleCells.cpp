/*
 * Implements a bare sample list. The data source turns entries into cells without content, a
 * container holds one such cell and switches its own object on and off as it is shown and hidden,
 * and a handler logs cells as they enter and leave the view. Cells and containers share one reuse
 * identifier.
 */
#include "FW2/Core/Widgets/Cells/SampleCells.h"

#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2 {

QUILL_REGISTER(SampleCell, UICell);
QUILL_REGISTER(SampleCellContainer, UICellContainer);
QUILL_REGISTER(SampleEnumerableCellDataSource, UIEnumerableCellDataSourceBase);
QUILL_REGISTER(SampleLayoutCellEventHandler, BaseBehaviour);

void SampleCellContainer::Describe(TypeBuilder<SampleCellContainer>& type) {
    type.Field<&SampleCellContainer::_sampleCell>("sampleCell");
}

// PrepareForCache passes null here to empty the container.
void SampleCellContainer::SetCell(const Handle<IUICell>& cell) {
    _sampleCell = cell.Cast<SampleCell>();
}

void SampleCellContainer::OnShow() {
    GetObject()->SetActive(true);
}

void SampleCellContainer::OnHide() {
    GetObject()->SetActive(false);
}

void SampleCellContainer::PrepareForCache() {
    SetCell(nullptr);
}

void SampleEnumerableCellDataSource::Describe(TypeBuilder<SampleEnumerableCellDataSource>& type) {
    type.Field<&SampleEnumerableCellDataSource::_data>("data");
}

// Cells given through SetCells are dropped as well, so the list afterwards depends on _data alone.
void SampleEnumerableCellDataSource::Initialize() {
    // Every reindex initialises the source again, so the cells of the last one make way.
    _cells.clear();
    // Only the number of entries matters: data of 7, 7 and 3 gives three cells that are alike.
    for (size_t index = 0; index < _data.size(); ++index) {
        const Ref<SampleCell> cell = New<SampleCell>();
        cell->Initialize();
        _cells.push_back(cell);
    }
}

void SampleLayoutCellEventHandler::Describe(TypeBuilder<SampleLayoutCellEventHandler>& type) {
    type.Method<&SampleLayoutCellEventHandler::OnCellShown>("OnCellShown")
        .Method<&SampleLayoutCellEventHandler::OnCellHidden>("OnCellHidden");
}

// The event must carry a node that has a cell, since both are followed to build the message; the
// same holds for OnCellHidden.
void SampleLayoutCellEventHandler::OnCellShown(const UIGridLayoutEvent& event) {
    Log::Info(Format("show {0}", event.node->cell->ToString()));
}

void SampleLayoutCellEventHandler::OnCellHidden(const UIGridLayoutEvent& event) {
    Log::Info(Format("hide {0}", event.node->cell->ToString()));
}

} // namespace Quill::FW2
