#pragma once

#include "Support/EngineTest.h"
#include "Trellis/Fwd.h"

#include <string>
#include <vector>

namespace Quill::Testing {

using namespace Trellis;

/// Notes what happens, in order, for a test to compare with what it expects.
class WidgetTest : public EngineTest {
public:
    using Calls = std::vector<std::string>;

    void Note(const std::string& call) { _calls.push_back(call); }
    Calls TakeCalls() { return std::exchange(_calls, {}); }

    /// Notes `call` at each raise.
    template <class... Values>
    void Watch(const Observable<Values...>& event, const std::string& call) {
        event.Subscribe(this, [this, call] { Note(call); });
    }

private:
    Calls _calls;
};

} // namespace Quill::Testing
