#pragma once

#include "Engine/Core/Random.h"
#include "FW2/Fwd.h"

#include <vector>

namespace Quill::FW2 {

/// Puts lists in a random order, with a generator of its own. It offers no comparison: a sort whose comparisons answer
/// at random may run off the end of its list.
template <class T>
class ShuffleComparer {
public:
    void Shuffle(std::vector<T>& list) { _rand.Shuffle(list); }

private:
    Random _rand;
};

} // namespace Quill::FW2
