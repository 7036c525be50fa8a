#pragma once

#include "Trellis/GameSkeleton/Serialization/ManagedData.h"
#include "Trellis/Serialization/Records/ApplicationMessagePackMap.h"

namespace Quill::Trellis {

/// Base of the root record `T` of a data file. Register `T`, so that its meta record can name it:
/// `QUILL_REGISTER(PlayerSaveData, IManagedData);`
template <class T>
class ManagedMessagePackMapData : public ApplicationMessagePackMapUTC<T>, public virtual IManagedData {
public:
    void OnSaving() override {}
    void OnSaved() override {}
    void OnLoaded() override {}
};

template <class T>
using ManagedMessagePackArrayData = ManagedMessagePackMapData<T>;

} // namespace Quill::Trellis
