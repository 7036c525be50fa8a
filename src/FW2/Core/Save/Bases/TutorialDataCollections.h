#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Format/RecordList.h"

#include <string_view>

namespace Quill::FW2 {

// The collections of tutorial records that a saved record may hold, in the pattern of the other collections: the
// holder gives the list and the making of a record, and the look-ups follow from them. No record of the save holds
// one yet.

/// Tutorials in the order of their numbers, found by key or by number from 1.
template <class TData>
class IHasLinearTutorialDataCollection {
public:
    virtual ~IHasLinearTutorialDataCollection() = default;

    virtual const NumberedList<TData>& LinearTutorials() const = 0;
    /// False, with the record that is held, when the tutorial has one already.
    virtual bool InitializeLinearTutorial(const Ref<ITutorialSequenceDefinition>& tutorial, Ref<TData>& data) = 0;

    bool TryGetLinearTutorial(std::string_view key, Ref<TData>& data) const {
        return LinearTutorials().TryGetData(key, data);
    }
    bool TryGetLinearTutorial(int number, Ref<TData>& data) const { return LinearTutorials().TryGetData(number, data); }
    /// Empty on a miss.
    Ref<TData> GetTutorial(std::string_view key) const { return LinearTutorials().GetData(key); }
    Ref<TData> GetTutorial(int number) const { return LinearTutorials().GetData(number); }
};

/// Tutorials that start when their moment comes, found by key.
template <class TData>
class IHasContextualTutorialDataCollection {
public:
    virtual ~IHasContextualTutorialDataCollection() = default;

    virtual const KeyedList<TData>& ContextualTutorials() const = 0;
    /// False, with the record that is held, when the tutorial has one already.
    virtual bool InitializeContextualTutorial(const Ref<ITutorialSequenceDefinition>& tutorial, Ref<TData>& data) = 0;

    bool TryGetContextualTutorial(std::string_view key, Ref<TData>& data) const {
        return ContextualTutorials().TryGetData(key, data);
    }
    /// Empty on a miss.
    Ref<TData> GetTutorial(std::string_view key) const { return ContextualTutorials().GetData(key); }
};

} // namespace Quill::FW2
