#include "FW2/Support/LevelPlayer.h"

#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/InLevel/Timers/ITimer.h"
#include "FW2/Core/Items/Orders/ItemDiscarder.h"
#include "FW2/Core/Items/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/IPatron.h"
#include "FW2/Core/Level/Pests/HittableBehaviour.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelMap.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "Vellum/Core/Items/ItemBehaviour.h"
#include "Vellum/Core/Items/ItemStates.h"
#include "Vellum/Core/Orders/OrderBehaviour.h"
#include "Vellum/Core/Stations/ItemSlot.h"
#include "Vellum/Core/Stations/ItemSupply.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Quill::Testing {

using namespace FW2;
using namespace Vellum;

namespace {

// The sample chapter's goods: a herb and water make a tonic on the worktable, and the cauldron brews a tonic into an
// elixir, which it spoils into sludge if it is left there.
constexpr const char* Herb = "herb";
constexpr const char* Water = "water";
constexpr const char* Tonic = "tonic";
constexpr const char* Elixir = "elixir";
constexpr const char* Table = "counter";
constexpr const char* Cauldron = "cauldron";

// Tonics kept on the worktable ahead of the orders, leaving a place free to make the next one in.
constexpr int TonicsInStock = 2;

/// A frame between looks, long enough for what a move started to show.
constexpr float LookSeconds = 1.0f / 30.0f;
/// A frame of a level that nobody plays, in which nothing needs to be seen as it happens.
constexpr float IdleSeconds = 1.0f / 10.0f;

std::string KeyOf(const Handle<IItem>& item) {
    const Ref<IItemConfig> config = item ? item->Config() : nullptr;
    return config ? config->Key() : std::string();
}

bool IsOnScreen(const Handle<SceneObject>& object) {
    return object && object->IsActiveInHierarchy();
}

/// An item that a player can pick up: on screen, and not being worked on by a tool.
bool IsReady(const Handle<IItem>& item) {
    return item && IsOnScreen(item->GetObject()) && !item->FindState<IProcessingItemState>() &&
           !item->FindState<FulfilledItemStateBase>() && !item->FindState<DiscardedItemStateBase>();
}

/// What the player sees of the level at one moment.
struct Look {
    std::vector<Handle<ItemSlot>> table;
    Handle<ItemSlot> cauldron;
    std::map<std::string, Handle<ItemSupply>> supplies;
    Handle<ItemDiscarder> bin;
    /// The patrons waiting at the counter, the least patient first.
    std::vector<Handle<IPatron>> waiting;
    /// What those patrons still want, by kind.
    std::map<std::string, int> wanted;
    /// What patrons walking up to the counter are going to ask for.
    std::map<std::string, int> coming;
    std::vector<Handle<PaymentHandler>> coins;
    std::vector<Handle<HittableBehaviour>> pests;

    std::vector<Handle<IItem>> OnTable(const std::string& key) const {
        std::vector<Handle<IItem>> items;
        for (const Handle<ItemSlot>& slot : table) {
            if (IsReady(slot->Item()) && KeyOf(slot->Item()) == key) {
                items.push_back(slot->Item());
            }
        }
        return items;
    }

    int FreeTablePlaces() const {
        return static_cast<int>(
            std::count_if(table.begin(), table.end(), [](const Handle<ItemSlot>& slot) { return !slot->Item(); }));
    }

    Handle<IItem> InCauldron() const { return cauldron ? cauldron->Item() : Handle<IItem>(); }
};

float PatienceOf(const Handle<IPatron>& patron) {
    const Handle<IPatience> patience = patron->Patience();
    return patience ? patience->CurrentHearts() : 0.0f;
}

std::vector<Handle<IItem>> OpenEntriesOf(const Handle<IPatron>& patron) {
    std::vector<Handle<IItem>> open;
    const Handle<IOrder> order = patron->Order();
    if (!order || !order->IsPlaced()) {
        return open;
    }
    for (const Handle<IItem>& entry : order->Items()) {
        if (IsOpenEntry(entry)) {
            open.push_back(entry);
        }
    }
    return open;
}

Look LookAt(const Handle<LevelSession>& session) {
    Look look;
    const SceneManager& scenes = Global<SceneManager>();
    for (const Handle<ItemSlot>& slot : scenes.FindComponents<ItemSlot>()) {
        if (slot->PreparerKey() == Table) {
            look.table.push_back(slot);
        } else if (slot->PreparerKey() == Cauldron) {
            look.cauldron = slot;
        }
    }
    for (const Handle<ItemSupply>& supply : scenes.FindComponents<ItemSupply>()) {
        if (const Ref<IItemConfig> config = supply->Config().Config()) {
            look.supplies[config->Key()] = supply;
        }
    }
    const std::vector<Handle<ItemDiscarder>> bins = scenes.FindComponents<ItemDiscarder>();
    look.bin = bins.empty() ? Handle<ItemDiscarder>() : bins.front();

    for (const Handle<IPatron>& patron : session->ActivePatrons()) {
        if (!patron) {
            continue;
        }
        if (patron->Phase() == Constants::PatronPhase::Waiting) {
            const std::vector<Handle<IItem>> open = OpenEntriesOf(patron);
            if (!open.empty()) {
                look.waiting.push_back(patron);
            }
            for (const Handle<IItem>& entry : open) {
                ++look.wanted[KeyOf(entry)];
            }
        } else if (patron->Phase() == Constants::PatronPhase::Entering && patron->Decision()) {
            for (const Ref<IItemDefinition>& item : patron->Decision()->Items()) {
                ++look.coming[item->Config()->Key()];
            }
        }
    }
    std::stable_sort(look.waiting.begin(), look.waiting.end(),
                     [](const Handle<IPatron>& a, const Handle<IPatron>& b) { return PatienceOf(a) < PatienceOf(b); });

    if (const Handle<ILevelMap> map = session->Map()) {
        for (const Handle<VisitorSlotBehaviour>& slot : map->VisitorSlots()) {
            const Handle<PaymentHandler> payment = slot->PaymentHandler();
            if (payment && slot->IsBlocked() && IsOnScreen(payment->GetObject())) {
                look.coins.push_back(payment);
            }
        }
    }
    for (const Handle<HittableBehaviour>& hittable : scenes.FindComponents<HittableBehaviour>()) {
        const Handle<PestBehaviour> pest = hittable->GetObject()->GetComponent<PestBehaviour>();
        if (hittable->IsEnabled() && pest && pest->Phase() == Constants::PestPhase::Vulnerable) {
            look.pests.push_back(hittable);
        }
    }
    return look;
}

} // namespace

Handle<VenueGameplayController> LevelPlayer::Gameplay() const {
    const std::vector<Handle<VenueGameplayController>> gameplays =
        Global<SceneManager>().FindComponents<VenueGameplayController>();
    return gameplays.empty() ? Handle<VenueGameplayController>() : gameplays.front();
}

bool LevelPlayer::HasEnded() const {
    const Handle<VenueGameplayController> gameplay = Gameplay();
    return !gameplay || gameplay->State() == GameplayState::Ended;
}

bool LevelPlayer::PlayToEnd(float maxSeconds) {
    while (!HasEnded() && _seconds < maxSeconds) {
        Move();
    }
    return HasEnded();
}

bool LevelPlayer::IdleToEnd(float maxSeconds) {
    while (!HasEnded() && _seconds < maxSeconds) {
        _test.Step(1, IdleSeconds);
        _seconds += IdleSeconds;
    }
    return HasEnded();
}

void LevelPlayer::Wait(int frames) {
    _test.Step(frames, LookSeconds);
    _seconds += static_cast<float>(frames) * LookSeconds;
}

void LevelPlayer::Tap(const HandleBase& target, const std::string& what) {
    _log += what + "\n";
    _hand.Tap(Hand::Target(target));
    _seconds += 2 * EngineTest::FrameSeconds;
    Wait(1);
}

void LevelPlayer::Drag(const HandleBase& from, const HandleBase& to, const std::string& what) {
    _log += what + "\n";
    _hand.Drag(Hand::Target(from), Hand::Target(to));
    _seconds += 8 * EngineTest::FrameSeconds;
    Wait(1);
}

void LevelPlayer::Move() {
    const Handle<VenueGameplayController> gameplay = Gameplay();
    const Handle<LevelSession> session =
        gameplay && gameplay->LevelDirector() ? gameplay->LevelDirector()->RootSession() : Handle<LevelSession>();
    const bool isPlaying =
        gameplay && (gameplay->State() == GameplayState::Started || gameplay->State() == GameplayState::Resumed);
    if (!session || !isPlaying) {
        Wait(1);
        return;
    }
    const Look look = LookAt(session);

    // A pest beside the counter is after the coins there: drive it off first.
    if (!look.pests.empty()) {
        Tap(look.pests.front(), "hit a pest");
        return;
    }
    // Coins on the counter keep the next patron from stepping up.
    std::erase_if(_coinsSeen, [&](const std::pair<Handle<PaymentHandler>, float>& seen) {
        return std::none_of(look.coins.begin(), look.coins.end(),
                            [&](const Handle<PaymentHandler>& coins) { return coins == seen.first; });
    });
    for (const Handle<PaymentHandler>& coins : look.coins) {
        const auto seen =
            std::find_if(_coinsSeen.begin(), _coinsSeen.end(),
                         [&](const std::pair<Handle<PaymentHandler>, float>& each) { return each.first == coins; });
        if (seen == _coinsSeen.end()) {
            _coinsSeen.emplace_back(coins, _seconds);
        } else if (_seconds - seen->second >= _coinsLeftFor) {
            Tap(coins, "collect coins");
            return;
        }
    }
    if (_coinsLeftFor <= 0.0f && !look.coins.empty()) {
        Tap(look.coins.front(), "collect coins");
        return;
    }

    // Serve what is ready, to the least patient patron who wants it.
    for (const Handle<IPatron>& patron : look.waiting) {
        for (const Handle<IItem>& entry : OpenEntriesOf(patron)) {
            const std::string key = KeyOf(entry);
            std::vector<Handle<IItem>> ready = look.OnTable(key);
            if (IsReady(look.InCauldron()) && KeyOf(look.InCauldron()) == key) {
                ready.insert(ready.begin(), look.InCauldron());
            }
            if (!ready.empty()) {
                Drag(ready.front(), patron, "serve " + key);
                return;
            }
        }
    }

    // What is spoiled, or would only block the table, goes in the bin.
    const Handle<IItem> inCauldron = look.InCauldron();
    if (look.bin && IsReady(inCauldron) && KeyOf(inCauldron) != Elixir && KeyOf(inCauldron) != Tonic) {
        Drag(inCauldron, look.bin, "discard " + KeyOf(inCauldron));
        return;
    }
    for (const Handle<ItemSlot>& slot : look.table) {
        const Handle<IItem> item = slot->Item();
        const std::string key = KeyOf(item);
        if (look.bin && IsReady(item) && key != Herb && key != Tonic && look.wanted.count(key) == 0) {
            Drag(item, look.bin, "discard " + key);
            return;
        }
    }

    // An elixir takes a while to brew, so a tonic goes into the cauldron as soon as one is wanted.
    const auto count = [](const std::map<std::string, int>& counts, const std::string& key) {
        const auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    };
    const int elixirsWanted = count(look.wanted, Elixir);
    const std::vector<Handle<IItem>> tonics = look.OnTable(Tonic);
    if (look.cauldron && !inCauldron && elixirsWanted > 0 && !tonics.empty()) {
        Drag(tonics.front(), look.cauldron, "brew an elixir");
        return;
    }

    // A herb on the table waits for its water.
    const auto water = look.supplies.find(Water);
    if (water != look.supplies.end() && !look.OnTable(Herb).empty()) {
        Tap(water->second, "pour water");
        return;
    }
    const int elixirsBrewing = KeyOf(inCauldron) == Tonic || KeyOf(inCauldron) == Elixir ? 1 : 0;
    const int tonicsWanted = count(look.wanted, Tonic) + count(look.coming, Tonic) +
                             std::max(0, elixirsWanted + count(look.coming, Elixir) - elixirsBrewing);
    const int tonicsToHave = std::max(tonicsWanted, TonicsInStock);
    const auto herbs = look.supplies.find(Herb);
    const bool hasRoom = look.FreeTablePlaces() > 1 || (look.FreeTablePlaces() == 1 && tonicsWanted > 0);
    if (herbs != look.supplies.end() && static_cast<int>(tonics.size()) < tonicsToHave && hasRoom) {
        Tap(herbs->second, "pick a herb");
        return;
    }
    Wait(2);
}

} // namespace Quill::Testing
