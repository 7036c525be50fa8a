#pragma once

#include "Support/EngineTest.h"
#include "Support/Hand.h"
#include "Vellum/Core/Touch/TouchableBehaviour.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Quill::Testing {

using namespace Vellum;
using testing::ElementsAre;
using testing::IsEmpty;

/// A shop floor of two items, A and B, and two zones, Left and Right, which notes everything that they report.
class TouchTest : public EngineTest {
protected:
    /// A processor with a 2D hit tester. `settings` and `raycasterSettings` are further fields, each with its comma.
    static std::string Processor(const std::string& type, const std::string& settings = "",
                                 const std::string& raycasterSettings = "");

    /// `more` is further objects, each with its comma. They hear of nothing unless passed to `Watch`.
    void Open(const std::string& processors, const std::string& more = "");
    void Watch(const std::string& name);

    /// What was reported since the last call, such as "A hold" or "Left receive".
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    template <class... Values>
    void Note(const Observable<Values...>& stream, const std::string& text) {
        stream.Subscribe(this, [this, text] { _heard.push_back(text); });
    }

    template <class T>
    Handle<T> ResponderOf(const std::string& name) {
        return Find<TouchableBehaviour>(name)->GetProcessors<T>().at(0);
    }

    void MoveObject(const std::string& name, Vec3 position) { Find<Transform>(name)->SetPosition(position); }
    static Hand::Target At(float x, float y) { return Hand::Target::InWorld(x, y); }

    Hand _finger{*this};
    Hand _otherFinger{*this, 1};
    Hand _mouse = Hand::Mouse(*this);

private:
    std::vector<std::string> _heard;
};

} // namespace Quill::Testing
