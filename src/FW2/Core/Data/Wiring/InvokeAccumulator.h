#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Raises its event once, when it has been called so many times: for content that waits for several things.
class InvokeAccumulator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<InvokeAccumulator>& type);

    bool IsComplete() const { return _currentInvocations >= _totalInvocations; }
    void Accumulate();

private:
    int _totalInvocations = 0;
    int _currentInvocations = 0;
    Event<> _onComplete;
};

} // namespace Quill::FW2
