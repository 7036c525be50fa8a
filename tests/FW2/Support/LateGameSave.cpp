/*
 * Composes the bytes of a save from far into the game, with about one record of each kind and as
 * many patrons, chapters, levels and transactions as the given size asks for. Small helpers build
 * keyed entries, larger ones combine them into a section such as the inventory or the progress,
 * and `LateGameSave` sets the sections under their top-level keys. The values written here are
 * fixed apart from the size, the time passed in and the application's version. Several sections
 * name each other's records by key, so a key changed in one place has to change in the others.
 */
#include "FW2/Support/LateGameSave.h"

#include "FW2/Support/Wire.h"
#include "Trellis/Core/ApplicationSettings.h"

#include <string>

// The helpers live beside the wire writers rather than pulling them into the game's namespace, which would hide
// the engine's names from whatever shares this file's unity batch.
namespace Quill::FW2::Wire {

namespace {

Bytes LongAgo() {
    return Time(1'600'000'000);
}

/// `make` gets the numbers from 1, each with a key of its own.
template <class Make>
Bytes Several(int count, const std::string& keyStart, Make make) {
    // `Several(2, "patron_", Patron)` makes `patron_1` and `patron_2`. A count of 0 gives an empty
    // list, not a missing one.
    std::vector<Bytes> items;
    for (int number = 1; number <= count; ++number) {
        items.push_back(make(keyStart + std::to_string(number), number));
    }
    return List(items);
}

/// Every number differs from the others and from the defaults, so that a row which reaches no member shows.
Entries Numbers(const std::vector<std::string>& keys) {
    Entries entries;
    for (const std::string& key : keys) {
        // The value comes from the number of entries so far: three keys get 11, 12 and 13. Each
        // call starts again at 11, so values differ within one call but repeat between calls.
        entries.emplace_back(key, Int(11 + std::ssize(entries)));
    }
    return entries;
}

// Appends without looking for duplicates: a key on both sides ends up in the result twice, so
// callers join only sets whose keys differ.
Entries operator+(Entries first, const Entries& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Entries Skins() {
    return {{"skins", List({Acquired("plain"), Acquired("festive")})}};
}

// The skins named here are the two that `Skins` lists as acquired, one worn and the other
// disabled. `own` holds what a loadout has besides its skins.
Entries Loadout(const Entries& own = {}) {
    const Entries skins = {
        {"skin", Text("festive")}, {"random_skin", Bool(true)}, {"disabled_skins", List({Text("plain")})}};
    return {{"loadout", Versioned(own + skins)}};
}

/// A character's skins, its perks, talents or abilities, and the loadout of both.
Entries Wardrobe(const std::string& gifts) {
    // `gifts` is used as a key twice, outside for the acquired records and inside the loadout for
    // the chosen ones. Both name the same `gift`, so the loadout points at something the character
    // has.
    return Skins() + Entries{{gifts, List({Acquired("gift")})}} + Loadout({{gifts, List({Text("gift")})}});
}

// A case number has its meaning only within its own list: 0 is a consumable here but a plain keyed
// record among a chapter's resources. Patrons differ only by their key, so the number is left
// unused.
Bytes Patron(const std::string& key, int /*number*/) {
    const Bytes resources =
        List({Case(0, Consumable("token", 12, 30)), Case(1, Keyed("loyalty", Numbers({"quantity"})))});
    return Acquired(key, Entries{{"level", Int(4)}, {"resources", resources}} + Wardrobe("perks"));
}

// The two `infinite_mana` entries are equal on purpose of the list's form: it is a plain list, and
// a reader that kept one entry per key would come out one short.
Bytes Inventory(const LateGameSize& size) {
    const Entries worker = {{"level", Int(2)}, {"resources", List({Case(0, Consumable("points", 8))})}};
    return Versioned({
        {"resources", List({Case(1, Consumable("coin", 70'000, 300)), Case(2, Consumable("gem", 128))})},
        {"patrons", Several(size.patrons, "patron_", Patron)},
        {"keepers", List({Acquired("keeper", Wardrobe("talents"))})},
        {"workers", List({Acquired("worker", worker + Wardrobe("abilities"))})},
        {"avatars", List({Acquired("avatar")})},
        {"badges", List({Acquired("badge")})},
        {"titles", List({Acquired("title")})},
        {"unpackables", List({Case(4, Keyed("infinite_mana")), Case(4, Keyed("infinite_mana"))})},
    });
}

// Both progress values are above 4,294,967,295, the largest number that 32 bits hold, so reading
// them into a narrower type would change them. They also differ from each other, which tells the
// tier's progress from the record's.
Bytes TaskRecord(const std::string& key, const Entries& own = {}) {
    const Bytes tier = Versioned({
        {"idx", Int(0)},
        {"new", Bool(false)},
        {"claimed", Bool(true)},
        {"acquired_ts", LongAgo()},
        {"acquisition", Int(27)},
        {"claimed_ts", LongAgo()},
        {"progress", Int(5'000'000'000)},
    });
    return Keyed(key, own + Entries{{"tiers", List({tier})}, {"progress", Int(6'000'000'000)}});
}

// Level keys contain the chapter's key, so they stay distinct across chapters: the first level of
// the second chapter is `chapter_2_level_1`. Each level has three stars, and its `num` follows its
// place in the list.
Bytes Chapter(const std::string& key, int number, int levelCount) {
    const auto level = [](const std::string& levelKey, int levelNumber) {
        return Keyed(levelKey, {{"num", Int(levelNumber)}, {"stars", Int(3)}});
    };
    const Entries members = {
        {"completion_ts", LongAgo()},
        {"resources", List({Case(0, Keyed("fame", Numbers({"quantity"}))), Case(2, Consumable("mana", 3, 200))})},
        {"levels", Several(levelCount, key + "_level_", level)},
        {"ranks", List({Acquired("rank", {{"rank_num", Int(1)}, {"claimed", Bool(true)}, {"claimed_ts", LongAgo()}})})},
        {"tools", List({Keyed("tool", Numbers({"level"}) + Skins() + Loadout())})},
        {"decorations", List({Acquired("decoration", Skins() + Loadout())})},
        {"structures", List({Keyed("structure", Skins() + Loadout())})},
        {"quests", List({TaskRecord("quest")})},
        {"episodes", List({Keyed("episode", {{"num", Int(1)}})})},
        {"loadout", Versioned({{"workers", List({Text(""), Text("worker")})}})},
        {"session", Versioned(Numbers({"last_fame"}))},
        {"tracking", Versioned(Numbers({"stars", "lvls_partial", "lvls_full"}))},
        {"unlocked", Int(2)},
        {"hub_looks", List({Keyed("carpet", {{"skin", Text("decor.carpet_moss")}})})},
    };
    return Keyed(key, Entries{{"chapter_num", Int(number)}} + Numbers({"completion", "shown_decor", "seen_decor"}) +
                          members);
}

Bytes Progress(const LateGameSize& size) {
    // `Several` passes only a key and a number, so the lambda adds the level count. Three chapters
    // of five levels make fifteen level records.
    const auto chapter = [&size](const std::string& key, int number) {
        return Chapter(key, number, size.levelsPerChapter);
    };
    // `last_chapter` names the first generated chapter, so it points at a record only when
    // `size.chapters` is at least 1.
    const Bytes season = Keyed("season", {
                                             {"num", Int(1)},
                                             {"chapters", Several(size.chapters, "chapter_", chapter)},
                                             {"last_chapter", Text("chapter_1")},
                                         });
    return Versioned({
        {"seasons", List({season})},
        {"epics", List({TaskRecord("epic")})},
        {"leaderboards", List({Keyed("leaderboard")})},
        {"last_season", Text("season")},
    });
}

Bytes Triggers() {
    // The kind is used both as the case number and in the key, so kind 5 is stored as `trigger_5`.
    // The refresh time is added to every trigger after its own entries.
    const auto trigger = [](int kind, const Entries& own = {}) {
        return Case(kind, Keyed("trigger_" + std::to_string(kind), own + Entries{{"refreshed_ts", LongAgo()}}));
    };
    const Entries dailyQuests = {{"quests", List({TaskRecord("daily", {{"idx", Int(2)}})})}};
    // The times of kind 8 agree with each other: from 5 to 65 is the 60.0 given as its duration.
    const Bytes scheduled = List({
        trigger(0),
        trigger(1, Numbers({"free_uses", "uses"})),
        trigger(2, Numbers({"reward_idx", "claimed_idx"})),
        trigger(3, {{"last_offer", Text("offer")}}),
        trigger(4, Numbers({"free_potlucks"})),
        trigger(5, Numbers({"free_replacements", "replacements"}) + dailyQuests),
        trigger(6),
        trigger(7, {{"last_gift", Text("gift")}}),
        trigger(8, {{"mana_start_time", Time(5)}, {"mana_end_time", Time(65)}, {"duration", Double(60.0)}}),
        trigger(9),
        trigger(100),
    });
    return Versioned({{"scheduled", scheduled}});
}

/// The first is still unclaimed.
Bytes Transaction(const std::string& id, int number) {
    // A time that has not come is written as nil under its key, not left out. With three
    // transactions, `order_1` has no claim time, `order_2` and `order_3` have one, and none is
    // revoked.
    return Versioned({
        {"transaction_id", Text(id)},
        {"product_ref", Text("pouch_of_gems")},
        {"revision_id", Text("r2")},
        {"quantity", Int(1)},
        {"product_id", Text("gems_small")},
        {"transaction_tag", Text("tag")},
        {"purchased_ts", LongAgo()},
        {"claimed_ts", number == 1 ? Nil() : LongAgo()},
        {"revoked_ts", Nil()},
        {"currency", Text("EUR")},
        {"localized_price", Int(1999)},
    });
}

Bytes Preferences() {
    return Versioned({
        {"controls", Int(1)},
        {"creation", Int(1)},
        {"handling", Int(1)},
        {"patron_sort", Int(2)},
        {"worker_sort", Int(3)},
        {"rate_levels", Int(9)},
        {"last_prompted", Text("1.1")},
        {"last_rated", Text("1.2")},
    });
}

Bytes Ads() {
    // One consent is nil and the other is set, so a reader meets both an absent answer and a given
    // one.
    return Versioned({
        {"disable_incentivized", Bool(true)},
        {"disable_forced", Bool(true)},
        {"forced_time", Double(90.0)},
        {"forced_levels", Int(2)},
        {"rewarded_revenue", Double(0.25)},
        {"consent_share", Nil()},
        {"consent_sell", Bool(true)},
    });
}

} // namespace

} // namespace Quill::FW2::Wire

namespace Quill::FW2 {

// `now` goes into the last login, the counted login and `f_upd8_ts`, while the other times stay
// fixed. The version is read from `ApplicationSettings`, so the save carries that of the running
// application.
Bytes LateGameSave(const LateGameSize& size, std::uint32_t now) {
    using namespace Wire;
    const Entries session = {{"first_login_ts", LongAgo()},
                             {"last_login_ts", Time(now)},
                             {"last_season", Text("season")},
                             {"last_chapter", Text("chapter_1")},
                             {"counted_login_ts", Time(now)}};
    // The avatar, badge and title are the keys that `Inventory` lists as acquired.
    const Entries profile = {
        {"name", Text("Wren")}, {"avatar", Text("avatar")}, {"badge", Text("badge")}, {"title", Text("title")}};
    // Nine keys give 11 for `stars` up to 19 for `wins`. These totals do not follow the size:
    // `patrons` is 12 however many patrons are generated.
    const Entries tracking =
        Numbers({"stars", "patrons", "workers", "keepers", "quests", "upgrades", "decorations", "chapters", "wins"});
    // `cr8_ts` and `f_cr8_ts` lie 60 apart, and `upd8_ts` is fixed where `f_upd8_ts` follows
    // `now`, so a reader that mixed up the members of a pair would show it.
    return Versioned({
        {"pid", Text("0f8fad5b-d9cb-469f-a165-70867728950e")},
        {"level", Int(42)},
        {"session", Versioned(session)},
        {"profile", Versioned(profile)},
        {"inventory", Inventory(size)},
        {"progress", Progress(size)},
        {"triggers", Triggers()},
        {"onboarding", Versioned({{"tutorials", List({Text("first"), Text("second")})}})},
        {"preferences", Preferences()},
        {"events", Versioned()},
        {"tracking", Versioned(tracking)},
        {"ledger", Versioned({{"transactions", Several(size.transactions, "order_", Transaction)}})},
        {"ads", Ads()},
        {"app_ver", Text(ApplicationSettings::Instance()->ApplicationVersion().Value())},
        {"upd8_ts", Time(1'700'000'000)},
        {"cr8_ts", LongAgo()},
        {"f_upd8_ts", Time(now)},
        {"f_cr8_ts", Time(1'600'000'060)},
    });
}

} // namespace Quill::FW2
