#pragma once

#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Items/Support/CounterTest.h"
#include "FW2/Core/Items/Support/TestPatron.h"
#include "FW2/Core/Level/Orders/OrderBehaviourBridge.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"

#include <string>
#include <vector>

namespace Quill::Testing {

/// The counter with a running level, a box of D, and two patrons who wait at their seats. They are the sample
/// content's Maple, who waits from 30 seconds at level 1 to 60 at level 3, with 5 hearts.
class OrderTest : public CounterTest {
protected:
    void OpenShop(const std::string& more = "", const std::string& processor = "TapProcessor");
    /// Frames of a quarter second.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 4.0f), 0.25f); }

    /// Seats the patron and lets it wait for the items.
    Handle<TestPatron> Seat(const std::string& name, const std::string& keys);
    /// It names its object after what is ordered.
    Handle<OrderBehaviourBridge> OrderOf(const std::string& name) const {
        return Find<TestPatron>(name)->GetComponentInChildren<OrderBehaviourBridge>();
    }
    Handle<PatienceBehaviour> PatienceOf(const std::string& name) const { return Find<PatienceBehaviour>(name); }
    Handle<PaymentHandler> CounterOf(const std::string& name) const { return Find<PaymentHandler>(name + "Seat"); }
    Ref<LevelProgress> Progress() const { return _session->Progress(); }

    Handle<LevelSession> _session;
};

} // namespace Quill::Testing
