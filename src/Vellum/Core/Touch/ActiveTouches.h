#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Vellum/Framework/Interaction.h"

namespace Quill::Vellum {

/// The touchables that a processor's fingers are on. An entry counts only while its touchable is still touched by one
/// of that processor's records: it may have been destroyed, cancelled or taken over by another processor since.
template <class Record>
class ActiveTouches {
public:
    void Set(int fingerId, const Handle<ITouchable>& touchable) { _touchables[fingerId] = touchable; }
    void Remove(int fingerId) { _touchables.Remove(fingerId); }

    /// The finger's record and touchable; an empty record, with `touchable` left alone, when it has none.
    Ref<Record> Find(int fingerId, Handle<ITouchable>& touchable) const {
        const Handle<ITouchable> stored = _touchables.GetOrDefault(fingerId);
        const Ref<Record> record = stored ? stored->ActiveTouch().template As<Record>() : nullptr;
        if (record) {
            touchable = stored;
        }
        return record;
    }

    void CancelAll() {
        for (const Handle<ITouchable>& touchable : _touchables.Values()) {
            if (touchable) {
                touchable->TouchCanceled();
            }
        }
        _touchables.clear();
    }

private:
    OrderedMap<int, Handle<ITouchable>> _touchables;
};

} // namespace Quill::Vellum
