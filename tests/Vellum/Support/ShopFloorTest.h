#pragma once

#include "Trellis/Support/KernelTest.h"
#include "Vellum/Core/Catalog/ItemCatalogUtility.h"
#include "Vellum/Core/Orders/ItemCandidacyMapper.h"
#include "Vellum/Support/PlainShop.h"

#include <string>
#include <vector>

namespace Quill::Testing {

using testing::ElementsAre;
using testing::IsEmpty;

/// A station of three slots, a mapper and a patron. A + B = C, C + D = E, and the tool's H makes R of C. Beside these,
/// A + D = F, F + B = G and G + D = J in layers, and C + B = K.
class ShopFloorTest : public KernelTest {
protected:
    /// `more` is further objects, each with its comma.
    void Open(const std::string& more = "");

    Ref<IItemDefinition> Kind(const std::string& key) const { return _catalog->GetItem(key); }
    Handle<ItemSlot> Slot(int number) const { return Find<ItemSlot>("Slot" + std::to_string(number)); }

    /// A new item that lies nowhere.
    Handle<IItem> Make(const std::string& key) { return MakePlainItem(Kind(key), nullptr); }
    Handle<IItem> Store(const std::string& key, int slotNumber);
    /// Adds a new item to the slot, and gives what lies there in the end.
    Handle<IItem> Merge(const std::string& key, int slotNumber);
    /// Places an order of its own with one entry for each letter, and gives the entries.
    std::vector<Handle<IItem>> Order(const std::string& keys);

    /// The three slots, as "A-C".
    std::string Slots() const;

    /// What was noted since the last call.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    template <class... Values>
    void Note(const Observable<Values...>& stream, const std::string& text) {
        stream.Subscribe(this, [this, text] { _heard.push_back(text); });
    }

    template <class Signal>
    void NoteSignal(const std::string& text) {
        GameSessionEventBroadcaster::Subscribe<Signal>(this, [this, text] { _heard.push_back(text); });
    }

    Ref<IItemCatalog> _catalog;
    Handle<PlainStation> _station;
    Handle<ItemCandidacyMapper> _mapper;

private:
    std::vector<std::string> _heard;
};

} // namespace Quill::Testing
