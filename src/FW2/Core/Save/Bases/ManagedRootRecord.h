#pragma once

#include "FW2/Core/Save/Bases/ParentRecord.h"
#include "Trellis/GameSkeleton/Serialization/ManagedMessagePackMapData.h"

namespace Quill::FW2 {

/// Base of a record that is a data file of its own. Its rows are the versions and the four time stamps.
class ManagedRootRecord : public ParentRecord<ManagedMessagePackMapData<ManagedRootRecord>> {
public:
    static void Describe(TypeBuilder<ManagedRootRecord>& type);
};

} // namespace Quill::FW2
