#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

/// One count line of a results tooltip, such as patrons served or coins from tips; content binds its text.
class ResultsTooltipContentView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ResultsTooltipContentView>& type);

    void SetCount(int count);
    /// Shows "count/target".
    void SetCount(int count, int targetCount);
    void SetCountAndEnable(int count);

private:
    Event<std::string> _onCountChanged;
};

} // namespace Quill::FW2
