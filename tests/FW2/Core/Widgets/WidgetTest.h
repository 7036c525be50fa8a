#pragma once

#include "Engine/Core/Global.h"
#include "Support/EngineTest.h"
#include "Trellis/Fwd.h"

#include <string>
#include <vector>

namespace Quill::Testing {

using namespace Trellis;

/// What a test has seen happen, in order.
struct WidgetCalls {
    std::vector<std::string> calls;
};

/// Lets content note a call: `"onCompleted": "/Notes:Note('done')"`.
class NoteTaker final : public Component {
public:
    static void Describe(TypeBuilder<NoteTaker>& type);

    static void Note(const std::string& call) { Global<WidgetCalls>().calls.push_back(call); }
};

/// Notes "<object> enabled" each time its object comes on.
class EnableNoter final : public Component {
private:
    void OnEnable() override { NoteTaker::Note(GetObject()->Name() + " enabled"); }
};

/// A scene may use "NoteTaker" and "EnableNoter"; code notes with `Note` and `Watch`.
class WidgetTest : public EngineTest {
public:
    using Calls = std::vector<std::string>;

    static void Note(const std::string& call) { NoteTaker::Note(call); }
    static Calls TakeCalls() { return std::exchange(Global<WidgetCalls>().calls, {}); }

    /// Notes `call` at each raise.
    template <class... Values>
    void Watch(const Observable<Values...>& event, const std::string& call) {
        event.Subscribe(this, [call] { Note(call); });
    }
};

} // namespace Quill::Testing
