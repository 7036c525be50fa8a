#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Fwd.h"

#include <vector>

namespace Quill::FW2 {

/// What each level of a player, patron or worker costs. A look-up that fails gives -1.
///
/// A `TLevel` has a `level`, `Repeated()` for the entry that pads a short list, and `AddUp(below)` for its totals.
template <class TLevel>
class LevelTable {
public:
    /// Names one of an entry's numbers.
    using Amount = int TLevel::*;

    static void Describe(TypeBuilder<LevelTable>& type) {
        type.template Field<&LevelTable::_min>("min")
            .template Field<&LevelTable::_max>("max")
            .template Field<&LevelTable::_levels>("levels");
    }

    explicit LevelTable(int max) : _max(max) {}

    int Min() const { return _min; }
    void SetMin(int level) { _min = level; }
    int Max() const { return _max; }
    void SetMax(int level) { _max = level; }

    /// Pads the list to the whole range, then numbers the entries and adds up their totals.
    void Initialize() {
        _indexByLevel.clear();
        for (int index = 0; index <= _max - _min; ++index) {
            if (index == Count(_levels)) {
                _levels.push_back(_levels.empty() ? TLevel() : _levels.back().Repeated());
            }
            _levels[index].level = _min + index;
            _levels[index].AddUp(index > 0 ? _levels[index - 1] : TLevel());
            _indexByLevel.Add(_min + index, index);
        }
    }

    /// Null outside the range, and before `Initialize`.
    const TLevel* Find(int level) const {
        const int* index = _indexByLevel.Find(level);
        return index ? &_levels[*index] : nullptr;
    }

    bool TryGet(Amount amount, int level, int& value) const {
        const TLevel* entry = Find(level);
        value = entry ? entry->*amount : -1;
        return entry != nullptr;
    }

    /// Both ends count. They go by position from 1, whatever the lowest level is, and a sum of 0 fails.
    bool TrySum(Amount amount, int fromLevel, int toLevel, int& value) const {
        int sum = 0;
        if (fromLevel >= 1 && toLevel <= Count(_levels)) {
            for (int level = fromLevel; level <= toLevel; ++level) {
                sum += _levels[level - 1].*amount;
            }
        }
        value = sum > 0 ? sum : -1;
        return sum > 0;
    }

private:
    int _min = 1;
    int _max;
    std::vector<TLevel> _levels;
    OrderedMap<int, int> _indexByLevel;
};

} // namespace Quill::FW2
