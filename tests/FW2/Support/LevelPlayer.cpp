#include "FW2/Support/LevelPlayer.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Items/Orders/OrderItemView.h"
#include "FW2/Core/Items/Views/ItemView.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Orders/ItemDiscarder.h"
#include "FW2/Core/Level/Orders/OrderIndicator.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Pests/HittableBehaviour.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/LevelMap.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "FW2/Core/Onboarding/GameplayUI/TutorialGameplayUIController.h"
#include "FW2/Core/Onboarding/Tutorial/OnTutorialEventResponder.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Vellum/Core/Items/ItemBehaviour.h"
#include "Vellum/Core/Items/ItemSlot.h"
#include "Vellum/Core/Items/ItemStates.h"
#include "Vellum/Core/Items/OrderBehaviour.h"
#include "Vellum/Core/Stations/ItemSupply.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_map>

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
// A person keeps in mind the orders in view and one potion more, and makes none beyond them.
constexpr int PotionsAheadOfAPerson = 1;

/// A frame between looks, long enough for what a move started to show.
constexpr float LookSeconds = 1.0f / 30.0f;
/// A frame of a level that nobody plays, in which nothing needs to be seen as it happens.
constexpr float IdleSeconds = 1.0f / 10.0f;

std::string KeyOf(const Handle<IItem>& item) {
    const Ref<IItemConfig> config = item ? item->Config() : nullptr;
    return config ? config->Key() : std::string();
}

bool IsShown(const Handle<SceneObject>& object) {
    return object && object->IsActiveInHierarchy();
}

/// An item that a player can pick up: shown, and not being worked on by a tool.
bool IsReady(const Handle<IItem>& item) {
    return item && IsShown(item->GetObject()) && !item->FindState<IProcessingItemState>() &&
           !item->FindState<FulfilledItemStateBase>() && !item->FindState<DiscardedItemStateBase>();
}

/// A bubble over the counter: the patron under it, and the items that it shows, each until it has been served.
struct ShownOrder {
    Handle<IPatron> patron;
    std::vector<Handle<IItem>> entries;
};

/// What the player sees of the level at one moment.
struct Look {
    std::vector<Handle<ItemSlot>> table;
    Handle<ItemSlot> cauldron;
    std::map<std::string, Handle<ItemSupply>> supplies;
    Handle<ItemDiscarder> bin;
    /// The orders that the bubbles over the counter show, the least patient patron's first.
    std::vector<ShownOrder> orders;
    /// What those orders still want, by kind.
    std::map<std::string, int> wanted;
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

    // What the player has in mind beside what it sees.
    /// Whether it has noticed what the cauldron holds since that last changed, such as an elixir come ready.
    bool isCauldronNoticed = true;
    /// Whether it makes potions yet; a person makes none before the first order has been seen.
    bool isMakingAhead = true;
    /// How many potions at most it makes beyond the orders in view, made or under way; without a limit it keeps the
    /// tonics in stock, ordered or not.
    std::optional<int> potionsAhead;
};

float PatienceOf(const Handle<IPatron>& patron) {
    const Handle<IPatience> patience = patron->Patience();
    return patience ? patience->CurrentHearts() : 0.0f;
}

/// The items that a bubble shows: each entry whose look has come, until it is checked off as served.
std::vector<Handle<IItem>> ShownEntriesOf(const Handle<OrderIndicator>& bubble) {
    std::vector<Handle<IItem>> shown;
    for (const OrderGroup& group : bubble->OrderGroups()) {
        for (const Handle<OrderItemView>& entry : group.Views) {
            const Handle<ItemView> look = entry ? entry->ItemView() : Handle<ItemView>();
            if (look && IsShown(entry->ViewRoot()) && IsShown(look->GetObject()) && IsOpenEntry(entry->Item())) {
                shown.push_back(entry->Item());
            }
        }
    }
    return shown;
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

    if (const Handle<ILevelMap> map = session->Map()) {
        for (const Handle<VisitorSlotBehaviour>& slot : map->VisitorSlots()) {
            const Handle<IPatron> patron = slot->Occupant().As<IPatron>();
            const Handle<OrderIndicator> bubble = slot->OrderIndicator();
            if (!patron || !bubble || !IsShown(bubble->GetObject())) {
                continue;
            }
            ShownOrder order{patron, ShownEntriesOf(bubble)};
            if (order.entries.empty()) {
                continue;
            }
            for (const Handle<IItem>& entry : order.entries) {
                ++look.wanted[KeyOf(entry)];
            }
            look.orders.push_back(std::move(order));
        }
    }
    std::stable_sort(look.orders.begin(), look.orders.end(), [](const ShownOrder& a, const ShownOrder& b) {
        return PatienceOf(a.patron) < PatienceOf(b.patron);
    });

    if (const Handle<ILevelMap> map = session->Map()) {
        for (const Handle<VisitorSlotBehaviour>& slot : map->VisitorSlots()) {
            const Handle<PaymentHandler> payment = slot->PaymentHandler();
            if (payment && slot->IsBlocked() && IsShown(payment->GetObject())) {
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

int CountOf(const std::map<std::string, int>& counts, const std::string& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

using Gesture = LevelPlayer::Gesture;

std::optional<Gesture> HitPest(const Look& look) {
    if (look.pests.empty()) {
        return std::nullopt;
    }
    return Gesture{"hit a pest", look.pests.front(), nullptr};
}

/// What is ready, to the least patient patron who wants it.
std::optional<Gesture> Serve(const Look& look) {
    const Handle<IItem> inCauldron = look.isCauldronNoticed ? look.InCauldron() : Handle<IItem>();
    for (const ShownOrder& order : look.orders) {
        for (const Handle<IItem>& entry : order.entries) {
            const std::string key = KeyOf(entry);
            std::vector<Handle<IItem>> ready = look.OnTable(key);
            if (IsReady(inCauldron) && KeyOf(inCauldron) == key) {
                ready.insert(ready.begin(), inCauldron);
            }
            if (!ready.empty()) {
                return Gesture{"serve " + key, ready.front(), order.patron};
            }
        }
    }
    return std::nullopt;
}

/// What is spoiled, or would only block the table, goes in the bin.
std::optional<Gesture> Discard(const Look& look) {
    if (!look.bin) {
        return std::nullopt;
    }
    const Handle<IItem> inCauldron = look.InCauldron();
    if (look.isCauldronNoticed && IsReady(inCauldron) && KeyOf(inCauldron) != Elixir && KeyOf(inCauldron) != Tonic) {
        return Gesture{"discard " + KeyOf(inCauldron), inCauldron, look.bin};
    }
    for (const Handle<ItemSlot>& slot : look.table) {
        const Handle<IItem> item = slot->Item();
        const std::string key = KeyOf(item);
        if (IsReady(item) && key != Herb && key != Tonic && CountOf(look.wanted, key) == 0) {
            return Gesture{"discard " + key, item, look.bin};
        }
    }
    return std::nullopt;
}

/// An elixir takes a while to brew, so a tonic goes into the cauldron as soon as one is wanted.
std::optional<Gesture> Brew(const Look& look) {
    const std::vector<Handle<IItem>> tonics = look.OnTable(Tonic);
    if (!look.cauldron || look.InCauldron() || CountOf(look.wanted, Elixir) == 0 || tonics.empty()) {
        return std::nullopt;
    }
    return Gesture{"brew an elixir", tonics.front(), look.cauldron};
}

/// A herb on the table waits for its water; herbs are picked while the orders in view want more potions than are made,
/// and as many ahead of them as the player keeps, while there is room.
std::optional<Gesture> MakeTonic(const Look& look) {
    const auto water = look.supplies.find(Water);
    if (water != look.supplies.end() && !look.OnTable(Herb).empty()) {
        return Gesture{"pour water", water->second, nullptr};
    }
    if (!look.isMakingAhead) {
        return std::nullopt;
    }
    const std::string inCauldron = KeyOf(look.InCauldron());
    const int elixirsUnderWay = inCauldron == Tonic || inCauldron == Elixir ? 1 : 0;
    const int elixirsWanted = CountOf(look.wanted, Elixir);
    const int tonicsWanted = CountOf(look.wanted, Tonic) + std::max(0, elixirsWanted - elixirsUnderWay);
    const int tonics = static_cast<int>(look.OnTable(Tonic).size());
    const int free = look.FreeTablePlaces();
    const bool hasRoom = free > 1 || (free == 1 && tonicsWanted > tonics);
    const bool isEnough =
        look.potionsAhead ? tonics + elixirsUnderWay >= CountOf(look.wanted, Tonic) + elixirsWanted + *look.potionsAhead
                          : tonics >= std::max(tonicsWanted, TonicsInStock);
    const auto herbs = look.supplies.find(Herb);
    if (herbs == look.supplies.end() || isEnough || !hasRoom) {
        return std::nullopt;
    }
    return Gesture{"pick a herb", herbs->second, nullptr};
}

/// While a lesson of the level shows a step, the player does what it asks: taps what its hand points at, which is the
/// keyed object nearest the hand, or the dimming where a tap goes on. A step that shows neither waits for the shop.
std::optional<Gesture> FollowLesson() {
    const SceneManager& scenes = Global<SceneManager>();
    const std::vector<Handle<TutorialGameplayUIController>> runners =
        scenes.FindComponents<TutorialGameplayUIController>();
    if (runners.empty() || !runners.front()->IsRunning() || runners.front()->IsWaiting()) {
        return std::nullopt;
    }
    // The hand is shown only once the step's line is in view, which is when a tap goes on.
    if (const Handle<SceneObject> hand = scenes.FindObject("TutorialHands/Tap")) {
        Handle<OnTutorialEventResponder> nearest;
        float nearestDistance = 0.0f;
        for (const Handle<OnTutorialEventResponder>& responder : scenes.FindComponents<OnTutorialEventResponder>()) {
            const float distance =
                glm::distance(Vec2(hand->GetTransform()->Position()), Vec2(responder->GetTransform()->Position()));
            if (!nearest || distance < nearestDistance) {
                nearest = responder;
                nearestDistance = distance;
            }
        }
        if (!nearest) {
            return std::nullopt;
        }
        // A hand on a place that holds a potion points at the potion, which a tap hands over.
        Handle<Object> target = nearest->GetObject();
        for (const Handle<SceneObject>& child : nearest->GetObject()->Children()) {
            if (child->IsActiveInHierarchy() && child->GetComponent<IItem>()) {
                target = child;
            }
        }
        return Gesture{"tap what the lesson points at", target, nullptr};
    }
    const Handle<SceneObject> overlay = scenes.FindObject("Tutorial/Overlay");
    const Handle<UIButton> button = overlay ? overlay->GetComponent<UIButton>() : Handle<UIButton>();
    const Handle<SceneObject> box = scenes.FindObject("Lesson/Box");
    if (button && button->IsEnabled() && box) {
        // Through the line, which lets taps through to the dimming.
        return Gesture{"tap the lesson on", box, nullptr};
    }
    return std::nullopt;
}

/// The line of Veska's box while it is in view, or nothing.
std::string LessonLine() {
    const Handle<SceneObject> line = Global<SceneManager>().FindObject("Lesson/Box/Panel/Line", Inactive::Skip);
    const Handle<Text> text = line && line->IsActiveInHierarchy() ? line->GetComponent<Text>() : Handle<Text>();
    return text ? text->GetText() : std::string();
}

int WordsOf(const std::string& line) {
    std::istringstream words(line);
    int count = 0;
    for (std::string word; words >> word;) {
        ++count;
    }
    return count;
}

/// Leaves in the look only what the player has noticed: the entries of the bubbles, what the cauldron has come to,
/// the coins and the pests. Whatever is new to it a person sees a moment after it shows.
void KeepWhatIsNoticed(Look& look, const std::function<bool(const HandleBase&)>& isNoticed) {
    look.wanted.clear();
    for (ShownOrder& order : look.orders) {
        std::erase_if(order.entries, [&](const Handle<IItem>& entry) { return !isNoticed(entry); });
        for (const Handle<IItem>& entry : order.entries) {
            ++look.wanted[KeyOf(entry)];
        }
    }
    std::erase_if(look.orders, [](const ShownOrder& order) { return order.entries.empty(); });
    // What the player put in to brew it knows; what that has come to it has to see.
    if (IsReady(look.InCauldron())) {
        look.isCauldronNoticed = isNoticed(look.InCauldron());
    }
    std::erase_if(look.coins, [&](const Handle<PaymentHandler>& coins) { return !isNoticed(coins); });
    std::erase_if(look.pests, [&](const Handle<HittableBehaviour>& pest) { return !isNoticed(pest); });
}

} // namespace

void LevelPlayer::SetPace(const Pace& pace) {
    _pace = pace;
    _jitter.seed(pace.seed);
    _nextActionAt = _seconds;
    _noticedAt.clear();
}

float LevelPlayer::NextShare() {
    // Drawn from the generator's own numbers, which are the same with every standard library.
    return static_cast<float>(_jitter()) / static_cast<float>(std::mt19937::max());
}

float LevelPlayer::NextInterval() {
    return _pace->seconds + _pace->jitter * (2.0f * NextShare() - 1.0f);
}

bool LevelPlayer::HasNoticed(const HandleBase& thing, std::unordered_map<Handle<Object>, float>& inView) {
    const Handle<Object> key(thing.GetUntyped());
    const auto seen = _noticedAt.find(key);
    const float noticedAt = seen != _noticedAt.end() ? seen->second
                                                     : _seconds + _pace->reactionMin +
                                                           (_pace->reactionMax - _pace->reactionMin) * NextShare();
    inView.emplace(key, noticedAt);
    return _seconds >= noticedAt;
}

bool LevelPlayer::IsReadyToAct() {
    if (!_pace) {
        return true;
    }
    const std::string line = LessonLine();
    if (!line.empty() && (_linesRead.empty() || line != _linesRead.back().first)) {
        _linesRead.emplace_back(line, _seconds);
        const float reading = _pace->glanceSeconds + static_cast<float>(WordsOf(line)) / _pace->wordsPerSecond;
        _nextActionAt = std::max(_nextActionAt, _seconds + reading);
    }
    return _seconds >= _nextActionAt;
}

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
        const float startedAt = _seconds;
        const std::optional<Gesture> lesson = IsReadyToAct() ? FollowLesson() : std::nullopt;
        if (lesson) {
            Make(*lesson);
            if (_pace) {
                _nextActionAt = startedAt + NextInterval();
            }
            continue;
        }
        _frames.StepFrames(1, IdleSeconds, StepInput::None);
        _seconds += IdleSeconds;
    }
    return HasEnded();
}

void LevelPlayer::Wait(int frames) {
    _frames.StepFrames(frames, LookSeconds, StepInput::None);
    _seconds += static_cast<float>(frames) * LookSeconds;
}

void LevelPlayer::Make(const Gesture& gesture) {
    _log += gesture.what + "\n";
    _moveTimes.push_back(_seconds);
    if (gesture.to) {
        _hand.Drag(Hand::Target(gesture.from), Hand::Target(gesture.to));
        _seconds += 8 * FrameStepper::FrameSeconds;
    } else {
        _hand.Tap(Hand::Target(gesture.from));
        _seconds += 2 * FrameStepper::FrameSeconds;
    }
    Wait(1);
}

std::optional<LevelPlayer::Gesture> LevelPlayer::CollectCoins(const std::vector<Handle<PaymentHandler>>& coins) {
    std::erase_if(_coinsSeen, [&](const std::pair<Handle<PaymentHandler>, float>& seen) {
        return std::find(coins.begin(), coins.end(), seen.first) == coins.end();
    });
    for (const Handle<PaymentHandler>& pile : coins) {
        const auto seen =
            std::find_if(_coinsSeen.begin(), _coinsSeen.end(),
                         [&](const std::pair<Handle<PaymentHandler>, float>& each) { return each.first == pile; });
        const float lyingFor = seen == _coinsSeen.end() ? 0.0f : _seconds - seen->second;
        if (seen == _coinsSeen.end()) {
            _coinsSeen.emplace_back(pile, _seconds);
        }
        if (lyingFor >= _coinsLeftFor) {
            return Gesture{"collect coins", pile, nullptr};
        }
    }
    return std::nullopt;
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
    // A person keeps an eye on the shop while getting to the next action, so what shows meanwhile is seen as it shows.
    Look look = LookAt(session);
    if (_pace) {
        std::unordered_map<Handle<Object>, float> inView;
        KeepWhatIsNoticed(look, [&](const HandleBase& thing) { return HasNoticed(thing, inView); });
        // What went out of view is new again when it comes back.
        _noticedAt = std::move(inView);
        _hasSeenAnOrder = _hasSeenAnOrder || !look.orders.empty();
        look.isMakingAhead = _hasSeenAnOrder;
        look.potionsAhead = PotionsAheadOfAPerson;
    }
    if (!IsReadyToAct()) {
        Wait(1);
        return;
    }
    const float startedAt = _seconds;
    // A lesson first, since the shop waits for it; then the most urgent: a pest is after the coins, and coins on the
    // counter keep the next patron away.
    std::optional<Gesture> gesture = FollowLesson();
    if (!gesture) {
        gesture = HitPest(look);
    }
    if (!gesture) {
        gesture = CollectCoins(look.coins);
    }
    for (const auto decide : {&Serve, &Discard, &Brew, &MakeTonic}) {
        if (!gesture) {
            gesture = decide(look);
        }
    }
    if (!gesture) {
        Wait(_pace ? 1 : 2);
        return;
    }
    Make(*gesture);
    if (_pace) {
        _nextActionAt = startedAt + NextInterval();
    }
}

} // namespace Quill::Testing
