#pragma once

#include "FW2/Core/Save/Bases/ParentRecord.h"
#include "FW2/Core/Save/Bases/PropertyNotifier.h"
#include "Trellis/Serialization/Records/ApplicationMessagePackMap.h"

namespace Quill::FW2 {

/// Base of a record that belongs to no slot, and so carries the application's version itself.
class BaseApplicationMessagePackMap : public ParentRecord<ApplicationMessagePackMap<BaseApplicationMessagePackMap>>,
                                      public PropertyNotifier {
public:
    static void Describe(TypeBuilder<BaseApplicationMessagePackMap>& type);
};

} // namespace Quill::FW2
