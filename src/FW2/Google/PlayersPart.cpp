#include "FW2/Google/PlayersPart.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Json.h"
#include "Engine/IO/Stream.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Economy/Triggers/DailyQuestTriggerConfig.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Quests/Tasks/Modules/PlayerLoginTaskModule.h"
#include "FW2/Core/Quests/Tasks/TaskTracker.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Trellis/Security/Cryptography.h"
#include "Trellis/Serialization/MessagePack/MessagePackJson.h"
#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

namespace {

/// The members that the game writes of itself, wherever they stand in the save.
constexpr std::array<std::string_view, 12> GamesOwnMembers = {
    "upd8_ts",          // when the save last changed
    "f_upd8_ts",        // when it was last written
    "f_cr8_ts",         // when it was first written, on this device
    "app_ver",          // the version of the game that wrote it
    "last_login_ts",    // the session's last read or write
    "counted_login_ts", // the day that the login epics last counted, as the game is started on a new day
    "last_season",      // where the player last was
    "last_chapter",
    "last_fame",       // the fame that the hub last showed
    "refreshed_ts",    // when a trigger last refreshed, as the mana's refill and the day's lists do
    "mana_start_time", // the same, for the infinite mana's trigger
    "reward_idx",      // the calendar's day on offer, which a day's refresh works out from the day last claimed
};

/// What of a save's records the game writes by itself, by their keys.
struct GamesOwnRecords {
    /// The resources that the game tops up as time passes: the universal mana that its refill gives, and the tickets
    /// of rewarded ads. How much of one a save holds tells as much of when it was last opened as of the player.
    std::vector<std::string> refilled;
    /// The epics that count only the days on which the game was started, which the game counts of itself as a day
    /// begins, on whichever device it starts first that day.
    std::vector<std::string> loginEpics;
    /// The triggers whose record holds the day's quests, which a new day clears: what a day that has passed drew,
    /// and what was done in it, is gone from a copy as soon as the game opens it on another day.
    std::vector<std::string> dailyLists;
};

bool CountsLoginsAlone(const Ref<ITaskTracker>& tracker) {
    const Ref<TaskTracker> counting = tracker.As<TaskTracker>();
    if (!counting || counting->Modules().empty()) {
        return false;
    }
    return std::ranges::all_of(counting->Modules(),
                               [](const Ref<ITaskModule>& module) { return module.Is<PlayerLoginTaskModule>(); });
}

GamesOwnRecords FindGamesOwnRecords() {
    GamesOwnRecords records;
    Ref<IGameConfig> config;
    if (!GameSessionUtility::GetAndInitialize(config) || !config || !config->Content()) {
        return records;
    }
    const Ref<IGameContentConfig>& content = config->Content();
    if (content->UniversalMana()) {
        records.refilled.push_back(content->UniversalMana()->Key());
    }
    if (const Ref<ResourceCatalog> resources = content->Resources()) {
        for (const Ref<IResourceDefinition>& resource : resources->Resources()) {
            if (resource.Is<IncentivizedAdTicketDefinition>()) {
                records.refilled.push_back(resource->Key());
            }
        }
    }
    if (const Ref<GameTriggersConfig> triggers = config->Triggers(); triggers && triggers->Triggers()) {
        for (const Ref<TriggerDefinition>& trigger : triggers->Triggers()->Triggers()) {
            if (trigger->Config().Is<DailyQuestTriggerConfig>()) {
                records.dailyLists.push_back(trigger->Key());
            }
        }
    }
    if (const Ref<EpicCatalog> epics = content->Epics()) {
        for (const Ref<EpicDefinition>& epic : epics->Epics()) {
            if (epic->Config() && CountsLoginsAlone(epic->Config()->Tracker())) {
                records.loginEpics.push_back(epic->Key());
            }
        }
    }
    return records;
}

/// A resource's record, alone or as the union that a list holds it in, of one of those resources.
bool IsRefilledResource(const Json& item, const GamesOwnRecords& records) {
    if (item.IsArray()) {
        return std::ranges::any_of(item.Items(), [&](const Json& part) { return IsRefilledResource(part, records); });
    }
    const Json* key = item.IsObject() ? item.Find("key") : nullptr;
    return key && key->IsString() && item.Find("quantity") && Contains(records.refilled, key->AsString());
}

/// A login epic's record: what it has counted, and what it has reached by that.
bool IsLoginEpic(const Json& item, const GamesOwnRecords& records) {
    const Json* key = item.IsObject() ? item.Find("key") : nullptr;
    return key && key->IsString() && item.Find("tiers") && Contains(records.loginEpics, key->AsString());
}

bool IsZero(const Json* value) {
    return !value || value->IsNull() || (value->IsNumber() && value->AsDouble() == 0.0);
}

/// A quest's or an epic's task that its list was given as it was drawn, and in which nothing is done yet.
bool IsUntouchedTask(const Json& item) {
    if (!item.IsObject()) {
        return false;
    }
    const Json* tiers = item.Find("tiers");
    if (!tiers || !tiers->IsArray() || !item.Find("progress") || !IsZero(item.Find("progress"))) {
        return false;
    }
    return std::ranges::all_of(tiers->Items(), [](const Json& tier) {
        const Json* claimed = tier.Find("claimed");
        return tier.IsObject() && IsZero(tier.Find("progress")) && !(claimed && claimed->IsBool() && claimed->AsBool());
    });
}

Json WithoutGamesOwn(const Json& value, const GamesOwnRecords& records) {
    if (value.IsObject()) {
        const Json* key = value.Find("key");
        const bool isDailyList = key && key->IsString() && Contains(records.dailyLists, key->AsString());
        Json kept = Json::MakeObject();
        for (const Json::Member& member : value.Members()) {
            if (!Contains(GamesOwnMembers, std::string_view(member.key)) && !(isDailyList && member.key == "quests")) {
                kept.Set(member.key, WithoutGamesOwn(member.value, records));
            }
        }
        return kept;
    }
    if (value.IsArray()) {
        Json kept = Json::MakeArray();
        for (const Json& item : value.Items()) {
            if (!IsUntouchedTask(item) && !IsRefilledResource(item, records) && !IsLoginEpic(item, records)) {
                kept.Add(WithoutGamesOwn(item, records));
            }
        }
        // A list with nothing in it says what no list says.
        return kept.Items().empty() ? Json() : kept;
    }
    return value;
}

} // namespace

std::string PlayersPart::Of(const Ref<PlayerSaveData>& save) {
    // Written as a copy, which leaves the save as it was: not marked clean, not stamped.
    const Bytes bytes = Trellis::MessagePackSerializer::Serialize<PlayerSaveData>(save, {.isCopy = true});
    Trellis::MessagePackReader reader(bytes);
    return WithoutGamesOwn(Trellis::ReadAsJson(reader), FindGamesOwnRecords()).Dump();
}

bool PlayersPart::IsSame(const Ref<PlayerSaveData>& first, const Ref<PlayerSaveData>& second) {
    // Every game has an id: a save without one is of a game other than any.
    if (!first || !second || first->PlayerId().empty() || second->PlayerId().empty()) {
        return false;
    }
    return first == second || Of(first) == Of(second);
}

std::string PlayersPart::Digest(std::string_view part) {
    MemoryStream text(Bytes(part.begin(), part.end()));
    return Cryptography::ToHex(Cryptography::Md5(text));
}

} // namespace Quill::FW2
