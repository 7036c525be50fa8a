#pragma once

#include "FW2/Core/Items/Preparation/ItemOrderPreparer.h"
#include "FW2/Core/Items/Views/ItemBehaviourBridge.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Vellum/Core/GameSessionEventPublisher.h"
#include "Vellum/Core/Items/ItemSlot.h"

#include <string>
#include <vector>

namespace Quill::Testing {

using testing::ElementsAre;
using testing::IsEmpty;

/// The game with a counter of three slots, a crate of A, two jars of B and a tap-driven floor. A + B = C, C + D = E,
/// and a tool's H makes R of C. Items cost their letter's place in the alphabet, plus 0.9.
class CounterTest : public GameTest {
protected:
    /// `more` is further objects, each with its comma; `counterFields` more fields of the preparer, each after a comma.
    /// The fingers work through `processor`.
    void Open(const std::string& more = "", const std::string& counterFields = "",
              const std::string& processor = "TapProcessor");

    /// Makes the counter's catalog the active one again, as a level replaces it with its own.
    void UseCatalog();
    Ref<IItemDefinition> Kind(const std::string& key) const;
    Handle<ItemSlot> Slot(int number) const { return Find<ItemSlot>("Slot" + std::to_string(number)); }
    /// A new item in no slot, which takes a frame to arrive.
    Handle<IItem> Make(const std::string& key);
    Handle<IItem> Store(const std::string& key, int slotNumber);
    /// The three slots, as "A-C".
    std::string Slots() const;
    /// Taps, and lets what it set off settle.
    void TapAndSettle(const std::string& target, int frames = 4);

    template <class Signal>
    void NoteSignal(const std::string& text) {
        GameSessionEventBroadcaster::Subscribe<Signal>(this, [this, text] { _heard.push_back(text); });
    }
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    Ref<IItemCatalog> _catalog;
    Handle<ItemOrderPreparer> _counter;
    Hand _finger{*this};

private:
    std::vector<std::string> _heard;
};

} // namespace Quill::Testing
