#pragma once

#include "FW2/Fwd.h"
#include "Vellum/Framework/Contracts.h"

#include <vector>

namespace Quill::FW2 {

/// What a config initialises, in order. Members that it lacks are empty.
using InitializableList = std::vector<Ref<IInitializable>>;

void InitializePresent(const InitializableList& members);
/// A member that is absent counts as initialised.
bool AreInitialized(const InitializableList& members);

} // namespace Quill::FW2
