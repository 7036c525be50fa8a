/*
 * Translates the type names in a previous version's stream into this version's names and, for a
 * class of the table, into its row. `BindToType` looks in the table first, then tries one rule for
 * the collection the name starts with, and last the general look-up, which walks nested names
 * recursively and picks its source by library. Collections, arrays and platform types get a
 * printed name but no row. The table is built once and shared, and the bound types point into it,
 * so its rows must stay where they are.
 */
#include "FW2/Migration/Readers/LegacyPlayerSaveDataSerializationBinder.h"

#include "Engine/Core/Strings/Strings.h"
#include "FW2/Legacy/DailyDealSetSaveData.h"
#include "FW2/Legacy/DailyValuesSaveData.h"
#include "FW2/Legacy/EncryptedInt.h"
#include "FW2/Legacy/GameStats.h"
#include "FW2/Legacy/LocalSettingsSaveData.h"
#include "FW2/Legacy/MarketSkinSaveData.h"
#include "FW2/Legacy/PatronSaveData.h"
#include "FW2/Legacy/PlayerInfoSaveData.h"
#include "FW2/Legacy/PlayerSaveData.h"
#include "FW2/Legacy/PlayerStatsSaveData.h"
#include "FW2/Legacy/ResourcesSaveData.h"
#include "FW2/Legacy/SeasonalEventQuestsSaveData.h"
#include "FW2/Legacy/SnapshotSaveData.h"
#include "FW2/Legacy/VenueSaveData.h"
#include "FW2/Legacy/WorkersInfoSaveData.h"
#include "Trellis/Serialization/SerializationError.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Quill::FW2 {

namespace {

// The table stores the address of this function instead of the record type, so a record type is
// asked for only when a row's function is called, not while the table is being built.
template <class T>
const Legacy::RecordType* RecordOf() {
    return &Legacy::RecordTypeOf<T>();
}

// The digit after the backtick is the number of type arguments. These names serve both as prefixes
// that choose a rule and as the start of the printed result, so their spelling must match the
// stream's.
constexpr std::string_view ListDefinition = "System.Collections.Generic.List`1";
constexpr std::string_view DictionaryDefinition = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view PairDefinition = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view EnumComparerDefinition = "System.Collections.Generic.EnumEqualityComparer`1";

/// The platform's library, under the name the previous version's streams give it.
constexpr std::string_view PlatformLibrary = "mscorlib";

// The size is written out: one name too many does not compile, while removing a name without
// lowering the number leaves an empty entry at the end.
constexpr std::array<std::string_view, 17> PlatformTypes = {
    "System.Boolean", "System.Byte",   "System.SByte",    "System.Char",     "System.Int16",  "System.UInt16",
    "System.Int32",   "System.UInt32", "System.Int64",    "System.UInt64",   "System.Single", "System.Double",
    "System.Decimal", "System.String", "System.DateTime", "System.TimeSpan", "System.Object",
};

/// The generic definitions of the platform that a stream of records holds, with their numbers of arguments.
constexpr std::array<std::pair<std::string_view, int>, 6> PlatformDefinitions = {{
    {ListDefinition, 1},
    {DictionaryDefinition, 2},
    {PairDefinition, 2},
    {EnumComparerDefinition, 1},
    {"System.Collections.Generic.GenericEqualityComparer`1", 1},
    {"System.Collections.Generic.ObjectEqualityComparer`1", 1},
}};

// Returns a view into the same text, so it lives no longer than its source. Text of nothing but
// blanks gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

// Zero means that the name is no known generic definition, which callers use as a test. The name
// must come without its brackets: "System.Collections.Generic.List`1" gives 1, a closed list gives
// 0.
int DefinitionArity(std::string_view name) {
    for (const auto& [definition, arity] : PlatformDefinitions) {
        if (definition == name) {
            return arity;
        }
    }
    return 0;
}

/// Splits "Name, Library, Version=..." at its first comma outside brackets.
std::pair<std::string_view, std::string_view> SplitQualifiedName(std::string_view qualified) {
    int depth = 0;
    for (size_t index = 0; index < qualified.size(); ++index) {
        const char character = qualified[index];
        // Commas inside brackets belong to the arguments. In "List`1[[A, LibA]], mscorlib" the
        // first comma is met at depth 2 and passed over; the one after "]]" is at depth 0 and
        // splits the name from "mscorlib".
        depth += character == '[' ? 1 : character == ']' ? -1 : 0;
        if (character == ',' && depth == 0) {
            return {Trimmed(qualified.substr(0, index)), Trimmed(qualified.substr(index + 1))};
        }
    }
    // Without such a comma the whole text is the name and the library is empty, which lets a
    // generic's argument take the library of the type around it.
    return {Trimmed(qualified), {}};
}

/// The arguments of "[[A, LibA],[B, LibB]]", each without its brackets; empty when the brackets do not balance.
std::vector<std::string_view> SplitArguments(std::string_view list) {
    std::vector<std::string_view> arguments;
    // Four characters are the least that two pairs of brackets need. "[[]]" passes and yields one
    // empty argument, which `TryResolveName` refuses later.
    if (list.size() < 4 || list.front() != '[' || list.back() != ']') {
        return {};
    }
    list = list.substr(1, list.size() - 2);
    int depth = 0;
    size_t start = 0;
    for (size_t index = 0; index < list.size(); ++index) {
        const char character = list[index];
        // The depth changes inside the conditions, so their order matters: each "[" raises it and
        // only an outermost one marks a start, each "]" lowers it and only an outermost one ends
        // an argument. From "[A, LibA],[B, LibB]" the first start is 1 and the closing bracket is
        // at 8, which cuts the seven characters "A, LibA". The comma between the arguments is at
        // depth 0 and is ignored.
        if (character == '[' && depth++ == 0) {
            start = index + 1;
        } else if (character == ']' && --depth == 0) {
            arguments.push_back(list.substr(start, index - start));
        } else if (depth < 0) {
            // A closing bracket came before its opening one, so nothing collected so far can be
            // relied on.
            return {};
        }
    }
    return depth == 0 ? arguments : std::vector<std::string_view>();
}

// Matches the stream's spelling exactly and gives null for an unknown name. The pointer leads into
// the static table and stays valid.
const LegacyStreamType* FindLegacy(std::string_view name) {
    return LegacyPlayerSaveDataSerializationBinder::LEGACY_TYPE_MAP().Find(std::string(name));
}

constexpr std::string_view LegacyNamespace = "Quill.FW2.Legacy.";

// The row must be one of the table's own, since its address is kept. For "Fizzwick2.PlayerData"
// the bound name is "Quill.FW2.Legacy.PlayerSaveData".
LegacyBoundType LegacyBound(const LegacyStreamType& legacy) {
    return {std::string(LegacyNamespace) + std::string(legacy.name), &legacy};
}

/// A class of the table under the full name that this version gives it.
const LegacyStreamType* FindCurrent(std::string_view name) {
    // A second index over the same rows, built on first use and keyed by the current full name. It
    // holds pointers, not copies, so both look-ups give the same row for a class.
    static const OrderedMap<std::string, const LegacyStreamType*> current = [] {
        OrderedMap<std::string, const LegacyStreamType*> names;
        for (const auto& [streamName, legacy] : LegacyPlayerSaveDataSerializationBinder::LEGACY_TYPE_MAP()) {
            names.Add(std::string(LegacyNamespace) + std::string(legacy.name), &legacy);
        }
        return names;
    }();
    // The look-up returns a pointer to the stored pointer, hence the second dereference.
    const LegacyStreamType* const* found = current.Find(std::string(name));
    return found ? *found : nullptr;
}

bool IsCurrentAssembly(std::string_view library) {
    const std::string_view own = LegacyPlayerSaveDataSerializationBinder::CurrentAssembly;
    // The name must end there or go on with a comma. Were it "Lib", then "Lib" and "Lib,
    // Version=..." would match and "Library" would not, which a plain prefix test would let
    // through.
    return library.starts_with(own) && (library.size() == own.size() || library[own.size()] == ',');
}

// Declared ahead because arrays and generics resolve their parts by calling back into it, one
// level deeper each time.
bool TryResolveName(std::string_view name, std::string_view library, LegacyBoundType& type, int depth);

// The name must contain a "[", which the caller has checked; without one, taking the arguments
// would throw.
bool TryResolveGeneric(std::string_view name, std::string_view library, LegacyBoundType& type, int depth) {
    const size_t open = name.find('[');
    const int arity = DefinitionArity(name.substr(0, open));
    const std::vector<std::string_view> arguments = SplitArguments(name.substr(open));
    // An unknown definition, unbalanced brackets and a wrong number of arguments all end here, so
    // a dictionary with one argument is refused.
    if (arity == 0 || static_cast<int>(arguments.size()) != arity) {
        return false;
    }
    // The printed form drops the libraries and uses the current names:
    // "Dictionary`2[[System.Int32, mscorlib],[System.String, mscorlib]]", with its namespace in
    // front, becomes "Dictionary`2[System.Int32,System.String]".
    std::string printed = std::string(name.substr(0, open)) + "[";
    for (size_t index = 0; index < arguments.size(); ++index) {
        const auto [argumentName, argumentLibrary] = SplitQualifiedName(arguments[index]);
        LegacyBoundType argument;
        if (!TryResolveName(argumentName, argumentLibrary.empty() ? library : argumentLibrary, argument, depth + 1)) {
            return false;
        }
        printed += (index > 0 ? "," : "") + argument.name;
    }
    // Written only once every argument has resolved. The row stays null because a collection is
    // not a class of the table.
    type = {printed + "]", nullptr};
    return true;
}

/// A class of one of the two versions' tables, where the table knows it.
bool TryBindTableType(const LegacyStreamType* found, LegacyBoundType& type) {
    if (found) {
        type = LegacyBound(*found);
    }
    return found != nullptr;
}

/// An array, a closed generic or a standard type of the platform's library, as loaded libraries would know it.
bool TryResolvePlatformName(std::string_view name, std::string_view library, LegacyBoundType& type, int depth) {
    // Must come before the test for "[", which an array's name would also meet: "System.Int32[]"
    // would then be taken for a generic and refused. One pair is removed per level, so arrays of
    // arrays work too.
    if (name.ends_with("[]")) {
        if (!TryResolveName(name.substr(0, name.size() - 2), library, type, depth + 1)) {
            return false;
        }
        type.name += "[]";
        // The inner call may have left the element's row here, which would pass the array off as a
        // single element.
        type.legacy = nullptr;
        return true;
    }
    if (name.find('[') != std::string_view::npos) {
        return TryResolveGeneric(name, library, type, depth);
    }
    const bool isStandard = std::ranges::find(PlatformTypes, name) != PlatformTypes.end();
    // A bare definition such as "System.Collections.Generic.List`1" counts as known as well;
    // `TryRewriteGenericSingleType` relies on this to check its definition alone.
    if (isStandard || DefinitionArity(name) > 0) {
        type = {std::string(name), nullptr};
        return true;
    }
    return false;
}

/// Resolves the platform's standard types and its collections over them and over the table's classes, as loaded
/// libraries would. Nesting is bounded, since the name comes from the file.
bool TryResolveName(std::string_view name, std::string_view library, LegacyBoundType& type, int depth) {
    // The outermost name has depth 0, so sixteen "[]" after "System.Int32" still resolve and a
    // seventeenth is refused.
    if (depth > 16 || name.empty()) {
        return false;
    }
    // The library alone decides where to look, and the first that fits is final: a class of the
    // old assembly that the table lacks is not sought elsewhere. The old assembly's name may stand
    // anywhere in the library text.
    if (library.find(LegacyPlayerSaveDataSerializationBinder::OLD_ASSEMBLY) != std::string_view::npos) {
        return TryBindTableType(FindLegacy(name), type);
    }
    if (IsCurrentAssembly(library)) {
        return TryBindTableType(FindCurrent(name), type);
    }
    return library.starts_with(PlatformLibrary) && TryResolvePlatformName(name, library, type, depth);
}

constexpr std::string_view FirstArgumentOpening = "[[";
constexpr std::string_view SecondArgumentOpening = "],[";

/// The argument name that follows the first `opening` in a closed generic's name, up to the next ",", as it stands;
/// false where the name lacks either. Whether the name is trimmed is each rule's own.
bool TryCutArgument(std::string_view typeName, std::string_view opening, std::string_view& argument) {
    // From "Dictionary`2[[A, LibA],[B, LibB]]" the first opening cuts "A" and the second cuts "B".
    // Brackets are not counted, so a nested generic comes out broken, as in "List`1[[A", and
    // matches no row; the general look-up, which does count them, then handles the full name.
    const size_t open = typeName.find(opening);
    if (open == std::string_view::npos) {
        return false;
    }
    const size_t start = open + opening.size();
    const size_t comma = typeName.find(',', start);
    if (comma == std::string_view::npos) {
        return false;
    }
    argument = typeName.substr(start, comma - start);
    return true;
}

// The table is asked first because the argument's own library was cut away: a legacy class inside
// a platform collection would not be found under the collection's library. Anything else, such as
// "System.Int32", is sought in the library of the outer type.
bool TryResolveArgument(std::string_view argument, std::string_view assemblyName, LegacyBoundType& type) {
    if (const LegacyStreamType* legacy = FindLegacy(argument)) {
        type = LegacyBound(*legacy);
        return true;
    }
    return LegacyPlayerSaveDataSerializationBinder::TryResolveByName(
        std::string(argument) + ", " + std::string(assemblyName), type);
}

} // namespace

const OrderedMap<std::string, LegacyStreamType>& LegacyPlayerSaveDataSerializationBinder::LEGACY_TYPE_MAP() {
    using namespace Legacy;
    // Keys are the names exactly as the stream writes them, including the "+" that joins a nested
    // type to its outer one. The names on the right carry no namespace, since `LegacyBound` and
    // `FindCurrent` put it in front. A row may give a name alone, without a record function.
    static const OrderedMap<std::string, LegacyStreamType> map = {
        {"Quillbrook.Thimble.IO.SaveData", {"SaveData", &RecordOf<SaveData>}},
        {"Quillbrook.PlayFab.PlayFabData", {"PlayFabData", &RecordOf<PlayFabData>}},
        {"Quillbrook.AvatarIndex", {"AvatarIndex"}},
        {"Fizzwick2.PlayerData", {"PlayerSaveData", &RecordOf<PlayerSaveData>}},
        {"Fizzwick2.FW2VenueSaveData", {"VenueSaveData", &RecordOf<VenueSaveData>}},
        {"Fizzwick2.FW2CollectorData", {"CollectorSaveData", &RecordOf<CollectorSaveData>}},
        {"Fizzwick2.FW2PatronSaveData", {"PatronSaveData", &RecordOf<PatronSaveData>}},
        {"Fizzwick2.FW2PlayerInfo", {"PlayerInfoSaveData", &RecordOf<PlayerInfoSaveData>}},
        {"Fizzwick2.FW2WorkersInfo", {"WorkersInfoSaveData", &RecordOf<WorkersInfoSaveData>}},
        {"Fizzwick2.FW2WorkerData", {"WorkerSaveData", &RecordOf<WorkerSaveData>}},
        {"Fizzwick2.Chests.ChestRewardQueueItem",
         {"ChestRewardQueueItemSaveData", &RecordOf<ChestRewardQueueItemSaveData>}},
        {"Fizzwick2.Chests.ChestType", {"ChestType"}},
        {"Fizzwick2.Chests.ChestRewardType", {"ChestRewardType"}},
        {"Fizzwick2.FW2PatronAbilityInfo", {"PatronAbilityInfoSaveData", &RecordOf<PatronAbilityInfoSaveData>}},
        {"Fizzwick2.Patrons.PatronAbility", {"PatronAbility"}},
        {"Fizzwick2.PatronAbilityValue", {"PatronAbilityValueSaveData", &RecordOf<PatronAbilityValueSaveData>}},
        {"Fizzwick2.Data.CollectorType", {"CollectorType"}},
        {"Fizzwick2.FW2BoostVisual", {"BoostVisualSaveData", &RecordOf<BoostVisualSaveData>}},
        {"Fizzwick2.Quests.QuestStatus", {"QuestStatus"}},
        {"Fizzwick2.Market.PromoItemType", {"PromoItemType"}},
        {"Fizzwick2.Data.VenueEnum", {"VenueEnum"}},
        {"Fizzwick2.FW2WorkerAbilityInfo", {"WorkerAbilityInfoSaveData", &RecordOf<WorkerAbilityInfoSaveData>}},
        {"Fizzwick2.WorkerAbilityValue", {"WorkerAbilityValueSaveData", &RecordOf<WorkerAbilityValueSaveData>}},
        {"Fizzwick2.FW2Stats", {"PlayerStatsSaveData", &RecordOf<PlayerStatsSaveData>}},
        {"GameStats", {"GameStats", &RecordOf<GameStats>}},
        {"Fizzwick2.Statistics.OverallStats", {"OverallStatsSaveData", &RecordOf<OverallStatsSaveData>}},
        {"Fizzwick2.Statistics.VenueStats", {"VenueStatsSaveData", &RecordOf<VenueStatsSaveData>}},
        {"Fizzwick2.EventQuests.SeasonalEventStats",
         {"SeasonalEventStatsSaveData", &RecordOf<SeasonalEventStatsSaveData>}},
        {"Fizzwick2.EventQuests.SeasonalEventQuests",
         {"SeasonalEventQuestsSaveData", &RecordOf<SeasonalEventQuestsSaveData>}},
        {"Fizzwick2.EventQuests.SeasonalEventBoard",
         {"SeasonalEventBoardSaveData", &RecordOf<SeasonalEventBoardSaveData>}},
        {"Fizzwick2.Patrons.PatronRarity", {"PatronRarity"}},
        {"Quillbrook.PatronGender", {"PatronGender"}},
        {"Quillbrook.PatronClass", {"PatronClass"}},
        {"Quillbrook.PatronRace", {"PatronRace"}},
        {"Fizzwick2.Patrons.PatronHappiness", {"PatronHappiness"}},
        {"Fizzwick2.Data.LevelType", {"LevelType"}},
        {"Fizzwick2.EventQuests.SQValue", {"SeasonalQuestValueSaveData", &RecordOf<SeasonalQuestValueSaveData>}},
        {"Fizzwick2.EventQuests.StatForVenue", {"StatForVenue"}},
        {"Fizzwick2.FW2BestStats", {"PlayerBestStatsSaveData", &RecordOf<PlayerBestStatsSaveData>}},
        {"EventConstants+SeasonalEventType", {"SeasonalEventType"}},
        {"Fizzwick2.FW2LocalSettings", {"LocalSettingsSaveData", &RecordOf<LocalSettingsSaveData>}},
        {"Fizzwick2.FW2Resources", {"ResourcesSaveData", &RecordOf<ResourcesSaveData>}},
        {"Fizzwick2.FW2PromoSetData", {"PromoSetSaveData", &RecordOf<PromoSetSaveData>}},
        {"Fizzwick2.FWPromoItemData", {"PromoItemSaveData", &RecordOf<PromoItemSaveData>}},
        {"Fizzwick2.FW2DailyDealSet", {"DailyDealSetSaveData", &RecordOf<DailyDealSetSaveData>}},
        {"Fizzwick2.FW2DailyDealData", {"DailyDealSaveData", &RecordOf<DailyDealSaveData>}},
        {"Fizzwick2.Market.CostType", {"CostType"}},
        {"Fizzwick2.Market.DailyDealType", {"DailyDealType"}},
        {"Fizzwick2.Market.DailyDealContentType", {"DailyDealContentType"}},
        {"Fizzwick2.FW2MarketSkinData", {"MarketSkinSaveData", &RecordOf<MarketSkinSaveData>}},
        {"SkinType", {"SkinType"}},
        {"Fizzwick2.FW2DailyBundleData", {"DailyBundleSaveData", &RecordOf<DailyBundleSaveData>}},
        {"Fizzwick2.EventQuests.QuestConditionFormat",
         {"QuestConditionFormatSaveData", &RecordOf<QuestConditionFormatSaveData>}},
        {"Fizzwick2.DQValue", {"DailyQuestValueSaveData", &RecordOf<DailyQuestValueSaveData>}},
        {"Fizzwick2.DailyQuests.DailyStats", {"DailyStatsSaveData", &RecordOf<DailyStatsSaveData>}},
        {"Fizzwick2.FW2DailyQuestEntry", {"DailyQuestEntrySaveData", &RecordOf<DailyQuestEntrySaveData>}},
        {"Fizzwick2.FW2DailyQuest", {"DailyQuestSaveData", &RecordOf<DailyQuestSaveData>}},
        {"Fizzwick2.FW2DailyValues", {"DailyValuesSaveData", &RecordOf<DailyValuesSaveData>}},
        {"Fizzwick2.FW2Snapshot", {"SnapshotSaveData", &RecordOf<SnapshotSaveData>}},
        {"Fizzwick2.FW2SnapshotPlayerInfo", {"SnapshotPlayerInfoSaveData", &RecordOf<SnapshotPlayerInfoSaveData>}},
        {"Fizzwick2.FW2SnapshotVenueInfo", {"SnapshotVenueInfoSaveData", &RecordOf<SnapshotVenueInfoSaveData>}},
        {"Fizzwick2.FW2SnapshotVenueMapInfo",
         {"SnapshotVenueMapInfoSaveData", &RecordOf<SnapshotVenueMapInfoSaveData>}},
        {"Fizzwick2.FW2SnapshotResourcesInfo",
         {"SnapshotResourcesInfoSaveData", &RecordOf<SnapshotResourcesInfoSaveData>}},
        {"Fizzwick2.Data.LevelExpInfo", {"LevelExpInfoSaveData", &RecordOf<LevelExpInfoSaveData>}},
        {"Fizzwick2.FW2Tutorial", {"TutorialSaveData", &RecordOf<TutorialSaveData>}},
        {"Fizzwick2.FW2ResourcesSaveSafe", {"ResourcesSaveDataWrapper", &RecordOf<ResourcesSaveDataWrapper>}},
        {"Quillbrook.Util.EncryptedInt", {"EncryptedInt", &RecordOf<EncryptedInt>}},
        {"Fizzwick2.Workers.WorkerAbility", {"WorkerAbility"}},
    };
    return map;
}

LegacyBoundType LegacyPlayerSaveDataSerializationBinder::BindToType(std::string_view assemblyName,
                                                                    std::string_view typeName) const {
    // The shortest way, for a plain class of the old assembly. A miss is not yet a failure,
    // because the rules and the look-up below still get their turn.
    if (assemblyName.find(OLD_ASSEMBLY) != std::string_view::npos) {
        if (const LegacyStreamType* legacy = FindLegacy(typeName)) {
            return LegacyBound(*legacy);
        }
    }
    LegacyBoundType type;
    if (!typeName.empty()) {
        // Exactly one rule is tried, chosen by how the name starts; one that yields nothing leaves it to the look-up.
        bool isBound = false;
        if (typeName.starts_with(ListDefinition)) {
            isBound = TryGetGenericSingleType(typeName, ListDefinition, type);
        } else if (typeName.starts_with(DictionaryDefinition)) {
            isBound = TryGetGenericDoubleType(assemblyName, typeName, DictionaryDefinition, type);
        } else if (typeName.starts_with(PairDefinition)) {
            isBound = TryGetGenericDoubleType(assemblyName, typeName, PairDefinition, type);
        } else if (typeName.starts_with(EnumComparerDefinition)) {
            isBound = TryRewriteGenericSingleType(assemblyName, typeName, type);
        }
        if (isBound) {
            return type;
        }
    }
    // Joining the two parts lets the look-up split them again at the first comma outside brackets,
    // so commas among type arguments do no harm. An empty type name skips the rules, is refused
    // here and ends in the error below.
    if (TryResolveByName(std::string(typeName) + ", " + std::string(assemblyName), type)) {
        return type;
    }
    throw Trellis::SerializationError("Type not found: " + Excerpt(typeName) + " (" + Excerpt(assemblyName) + ")");
}

// Success does not mean that there is a row: for a list or a platform type the binding's type is
// null and the result is still true. On false the binding is left as it was. Errors of other kinds
// pass through.
bool LegacyPlayerSaveDataSerializationBinder::TryBindToType(std::string_view assemblyName, std::string_view typeName,
                                                            NrbfBinding& binding) const {
    try {
        const LegacyBoundType type = BindToType(assemblyName, typeName);
        binding.type = type.legacy;
        return true;
    } catch (const Trellis::SerializationError&) {
        return false;
    }
}

bool LegacyPlayerSaveDataSerializationBinder::TryGetGenericSingleType(std::string_view typeName,
                                                                      std::string_view genericTypeDefinition,
                                                                      LegacyBoundType& type) {
    // Cleared first, so a false result never leaves an earlier type behind.
    type = {};
    std::string_view argument;
    if (typeName.find(genericTypeDefinition) == std::string_view::npos ||
        !TryCutArgument(typeName, FirstArgumentOpening, argument)) {
        return false;
    }
    // A list's argument is looked up as it stands, unlike the other rules': padded with blanks it names no row.
    const LegacyStreamType* legacy = FindLegacy(argument);
    // A list of platform values, such as one of "System.Int32", ends here and is resolved by the
    // general look-up instead.
    if (!legacy) {
        return false;
    }
    // A list of "Fizzwick2.FW2WorkerData" is printed as
    // "System.Collections.Generic.List`1[Quill.FW2.Legacy.WorkerSaveData]".
    type = {std::string(genericTypeDefinition) + "[" + LegacyBound(*legacy).name + "]", nullptr};
    return true;
}

bool LegacyPlayerSaveDataSerializationBinder::TryGetGenericDoubleType(std::string_view assemblyName,
                                                                      std::string_view typeName,
                                                                      std::string_view genericTypeDefinition,
                                                                      LegacyBoundType& type) {
    type = {};
    std::string_view firstArgument;
    std::string_view secondArgument;
    if (typeName.find(genericTypeDefinition) == std::string_view::npos ||
        !TryCutArgument(typeName, FirstArgumentOpening, firstArgument) ||
        !TryCutArgument(typeName, SecondArgumentOpening, secondArgument)) {
        return false;
    }
    LegacyBoundType first;
    LegacyBoundType second;
    // Both arguments must resolve, each on its own way. For a dictionary from "System.Int32" to
    // "Fizzwick2.FW2WorkerData" in "mscorlib", the key comes from the platform's names and the
    // value from the table, giving "[System.Int32,Quill.FW2.Legacy.WorkerSaveData]" after the
    // definition.
    if (!TryResolveArgument(Trimmed(firstArgument), assemblyName, first) ||
        !TryResolveArgument(Trimmed(secondArgument), assemblyName, second)) {
        return false;
    }
    type = {std::string(genericTypeDefinition) + "[" + first.name + "," + second.name + "]", nullptr};
    return true;
}

bool LegacyPlayerSaveDataSerializationBinder::TryRewriteGenericSingleType(std::string_view assemblyName,
                                                                          std::string_view typeName,
                                                                          LegacyBoundType& rewritten) {
    rewritten = {};
    std::string_view argument;
    if (!TryCutArgument(typeName, FirstArgumentOpening, argument)) {
        return false;
    }
    const LegacyStreamType* legacy = FindLegacy(Trimmed(argument));
    if (!legacy) {
        return false;
    }
    // The opening is sure to be found, since the argument was just cut after it.
    const std::string_view definition = Trimmed(typeName.substr(0, typeName.find(FirstArgumentOpening)));
    LegacyBoundType found;
    // The definition is tried in the library that the stream names and, failing that, in the
    // platform's, so a comparer recorded under another library still binds.
    const bool isFound = TryResolveByName(std::string(definition) + ", " + std::string(assemblyName), found) ||
                         TryResolveByName(std::string(definition) + ", " + std::string(PlatformLibrary), found);
    // The definition must take exactly one argument, because only one is put back. A comparer over
    // "Fizzwick2.Chests.ChestType" then ends in "[Quill.FW2.Legacy.ChestType]".
    if (!isFound || DefinitionArity(found.name) != 1) {
        return false;
    }
    rewritten = {found.name + "[" + LegacyBound(*legacy).name + "]", nullptr};
    return true;
}

bool LegacyPlayerSaveDataSerializationBinder::TryResolveByName(std::string_view qualifiedName, LegacyBoundType& type) {
    // Both parts are views into the given text, which callers often build as a temporary. That
    // holds because the names are copied into the bound type before this returns.
    const auto [name, library] = SplitQualifiedName(qualifiedName);
    return TryResolveName(name, library, type, 0);
}

} // namespace Quill::FW2
