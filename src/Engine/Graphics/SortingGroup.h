#pragma once

#include "Engine/Graphics/Sortable.h"

namespace Quill::Engine {

/// Makes everything on and below its object sort as one: nothing outside the group comes between its members.
class SortingGroup final : public Sortable {
public:
    static void Describe(TypeBuilder<SortingGroup>& type);

    /// Whether it breaks out of the groups above it.
    bool SortsAtRoot() const { return _sortAtRoot; }
    void SetSortAtRoot(bool sortAtRoot) { _sortAtRoot = sortAtRoot; }

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _sortAtRoot = false;
};

} // namespace Quill::Engine
