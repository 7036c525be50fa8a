/*
 * Turns rows into bindings and bindings into cells, in two separate steps. InjectSaveData has to
 * come before Initialize, which makes cells only for the bindings present at that moment. All
 * bindings of one injection share the same emblem set.
 */
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectDataSource.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectCells.h"

namespace Quill::FW2 {

QUILL_REGISTER(ChapterSelectDataSource, UIEnumerableCellDataSourceBase);

void ChapterSelectDataSource::Describe(TypeBuilder<ChapterSelectDataSource>& type) {
    type.Method<&ChapterSelectDataSource::Initialize>("Initialize");
}

void ChapterSelectDataSource::InjectSaveData(const std::vector<ChapterSelectData>& saveData,
                                             const Ref<ChapterSelectSprites>& cellSprites) {
    Log::Info(Format("Inject Save Data x{0}", saveData.size()));
    _data.clear();
    for (const ChapterSelectData& row : saveData) {
        _data.push_back(New<ChapterSelectBinding>(row, cellSprites));
    }
}

void ChapterSelectDataSource::Initialize() {
    Log::Info(Format("Initialize Data Source x{0}", _data.size()));
    // A binding added during a cell's set-up waits for the next call.
    const std::vector<Ref<ChapterSelectBinding>> bindings = _data;
    // Cells are appended in binding order. A second call adds a second set: 4 bindings give 8
    // cells after two calls, unless SetCells replaces the list in between.
    for (const Ref<ChapterSelectBinding>& binding : bindings) {
        Ref<IUICell> cell;
        if (binding->IsSeasonDivider()) {
            cell = New<ChapterSelectSeasonDividerCell>(binding);
        } else {
            cell = New<ChapterSelectCell>(binding);
        }
        // The cell is set up before it is listed, so one whose set-up throws does not appear in
        // Cells.
        cell->Initialize();
        _cells.push_back(cell);
    }
}

void ChapterSelectDataSource::SetCells(const UICellList& cells) {
    _cells.clear();
    for (const Handle<IUICell>& cell : cells) {
        _cells.push_back(Ref<IUICell>(cell));
    }
}

// A row without a chapter record, such as a season divider, gives no numeral.
std::optional<std::string> ChapterSelectDataSource::GetRankStrings(int index) const {
    return At(_data, index)->CurrentRankRomanNum();
}

} // namespace Quill::FW2
