/*
 * Reads stored NRBF files of an earlier save format in two ways. The first set of tests keeps the
 * parsed graph and follows dotted member paths through it, so it sees values as the stream holds
 * them. The second binds class names from the stream to the Fixture records declared here and
 * checks what the reader fills in. Both accept the same classes, since FixtureBinder leaves that
 * decision to GraphBinder. Each record has to be described and registered, with names that match
 * the stream, before the binder can offer it.
 */
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/IO/Bytes.h"
#include "Support/EngineTest.h"
#include "Support/SourceTree.h"
#include "Trellis/Serialization/Nrbf/NrbfRecordReader.h"

#include <fstream>
#include <iterator>

namespace Quill::Trellis {
namespace {

/// Takes every class of the previous version's library and the platform's collections, and makes no records, so that
/// the graph itself can be looked at.
class GraphBinder final : public NrbfTypeBinder {
public:
    // The binding is left untouched. FixtureBinder counts on that, because it may have put a
    // record there before asking.
    bool TryBindToType(std::string_view assemblyName, std::string_view typeName, NrbfBinding&) const override {
        return assemblyName.find("Assembly-CSharp") != std::string_view::npos ||
               typeName.starts_with("System.Collections.Generic.");
    }
};

Bytes ReadFixture(const std::string& name) {
    // Binary mode keeps line ends unchanged, and the stream buffer iterators do not skip white
    // space. A file that cannot be opened gives empty bytes and no exception here, so the callers
    // add the file's name to their failure message.
    std::ifstream file(Testing::SourcePath("tests/data/legacy/" + name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

/// Walks a graph by member names: "_playerInfo._pName", where a list or an array answers to its position.
class GraphWalker {
public:
    explicit GraphWalker(const NrbfGraph& graph) : _graph(graph) {}

    NrbfValue Walk(std::string_view path) const {
        NrbfValue value;
        // The walk begins at a made-up reference to the root, so that the first step works like
        // the others. An empty path takes no step and gives the root itself.
        value.kind = NrbfValue::Kind::Object;
        value.object = _graph.RootId();
        while (!path.empty()) {
            // "_playerInfo._pName" is cut into "_playerInfo" and "_pName". The last part has no
            // dot, and substr with npos then takes all that is left.
            const size_t dot = path.find('.');
            value = Step(value, path.substr(0, dot));
            path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        }
        return value;
    }

    // The path has to lead to an object in the graph, as the result of Find is used at once. A
    // value that may be null is asked for with Walk and IsNull instead.
    const NrbfObject& ObjectAt(std::string_view path) const { return *_graph.Find(Walk(path).object); }
    std::string Text(std::string_view path) const { return std::string(_graph.Text(ObjectAt(path).text)); }
    // Signed and Unsigned read two different fields of the value and convert nothing, so a test
    // has to choose the one that fits the stored type.
    std::int64_t Signed(std::string_view path) const { return Walk(path).signedValue; }
    std::uint64_t Unsigned(std::string_view path) const { return Walk(path).unsignedValue; }
    std::string ClassName(std::string_view path) const { return _graph.ClassOf(ObjectAt(path)).name; }

    /// A list's size and its storage's length.
    std::pair<std::int64_t, size_t> ListShape(std::string_view path) const {
        const NrbfObject& list = ObjectAt(path);
        const NrbfObject& storage = *_graph.Find(_graph.Member(list, "_items")->object);
        return {_graph.Member(list, "_size")->signedValue, storage.values.size()};
    }

private:
    NrbfValue Step(const NrbfValue& value, std::string_view name) const {
        const NrbfObject& object = *_graph.Find(value.object);
        if (object.kind == NrbfObject::Kind::Array) {
            // A part that is no number, or a position beyond the end, throws from the standard
            // library and fails the test.
            return object.values.at(std::stoul(std::string(name)));
        }
        // A list is stored as an object around an array. A part that begins with a digit goes on
        // to "_items" and then, by the array case above, to the position: "_wd.0" is item 0 of
        // that array. Other parts, such as "_size", are looked up as members of the list.
        // Positions count in the storage, which may be longer than the list.
        if (_graph.ClassOf(object).name.starts_with("System.Collections.Generic.List`1") && std::isdigit(name[0])) {
            return Step(*_graph.Member(object, "_items"), name);
        }
        const NrbfValue* member = _graph.Member(object, name);
        if (!member) {
            // A wrong path stops with the name of the missing member and its class, instead of
            // passing for a null value.
            throw std::runtime_error("no member " + std::string(name) + " in " + _graph.ClassOf(object).name);
        }
        return *member;
    }

    // Only a reference is kept, so the graph has to live in a variable of its own for as long as
    // the walker is used.
    const NrbfGraph& _graph;
};

class NrbfFormatterFilesTest : public testing::Test {
protected:
    static NrbfGraph Read(const std::string& name) {
        NrbfReadResult result = ReadNrbf(ReadFixture(name), GraphBinder());
        // ASSERT macros need a function that returns void, so a failed read is only recorded here
        // and the test goes on.
        EXPECT_TRUE(result.Succeeded()) << name << ": " << result.message;
        // The graph is a member of a local, which return alone would copy; the move avoids that.
        return std::move(result.graph);
    }
};

TEST_F(NrbfFormatterFilesTest, TheFullPlayerReadsAsItWasWritten) {
    const NrbfGraph graph = Read("full.dat");
    const GraphWalker player(graph);
    EXPECT_EQ(player.ClassName(""), "Fizzwick2.PlayerData");
    EXPECT_EQ(player.Text("SaveData+_applicationVersion"), "3.2.1") << "A base's private field is named after it.";
    EXPECT_EQ(player.Text("PlayFabData+_playFabId"), "A1B2C3D4E5");
    // Walk stops at the reference. Text would try to follow it to an object.
    EXPECT_TRUE(player.Walk("PlayFabData+_appleId").IsNull());
    EXPECT_EQ(player.Unsigned("PlayFabData+_dataVersion"), 42U);
    // The graph is asked directly, because Walk throws for a member that is not there.
    EXPECT_EQ(graph.Member(*graph.Root(), "_serializer"), nullptr) << "A field that is not serialised is not stored.";

    EXPECT_EQ(player.Text("_playerInfo._pName"), "Mirabel Quince");
    EXPECT_EQ(player.Unsigned("_playerInfo._iaw"), 250U);
    EXPECT_EQ(player.Unsigned("_playerInfo._exp"), 640000U);
    EXPECT_EQ(player.Walk("_playerInfo._tPl").realValue, 98765.5);
    EXPECT_EQ(player.Text("_playerInfo._pmd"), "not a date");
    // This path crosses a list: "_wd" is the list, 0 the item, and "_exp" a member of that item.
    EXPECT_EQ(player.Signed("_playerInfo._wif._wd.0._exp"), 300);
    EXPECT_TRUE(player.Walk("_playerInfo._wif._wd.1").IsNull()) << "A list may hold nothing at a position.";
    // An enumeration is stored as an object whose number lies in the member "value__", hence the
    // extra part in these paths.
    EXPECT_EQ(player.Signed("_playerInfo._crq.1._ct.value__"), 7) << "An enumeration keeps an undefined number.";
    EXPECT_EQ(player.Signed("_playerInfo._crq.1._rt.value__"), -3);
    EXPECT_EQ(player.Signed("_playerInfo._qbv.0.collectorType.value__"), 3) << "A public field has its plain name.";

    // This is the largest unsigned 64-bit number. As a signed one it would read as -1.
    EXPECT_EQ(player.Unsigned("_venueDataList.0._cmc"), 18446744073709551615ULL);
    EXPECT_EQ(player.Walk("_venueDataList.0._mhs").realValue, 1e300);
    EXPECT_EQ(player.Signed("_venueDataList.0._hlp"), 17);
    // Two positions in a row pass through a list of lists: the second text of the first inner
    // list.
    EXPECT_EQ(player.Text("_venueDataList.0._oss.0.1"), "cauldron_frost");
    EXPECT_TRUE(player.Walk("_venueDataList.0._oss.1").IsNull());
    EXPECT_EQ(player.Text("_resources._lmd"), "2024-01-10T14:00:00Z");
    EXPECT_EQ(player.Signed("_resources._gold.value"), 250);
    EXPECT_TRUE(player.Walk("_resources._edc").IsNull());
    EXPECT_EQ(player.Signed("_resources._lelj.value__"), 99);
    EXPECT_TRUE(player.Walk("_ssi._lvi").IsNull());
    EXPECT_EQ(player.Unsigned("_ssi._lpi._lpe._nextLevelRequirement"), 2000U) << "A value type is written in place.";
}

/// A counter as the previous version kept it.
class FixtureCounter final : public Object {
public:
    // The text is the member's name in the stream and has to match it exactly, while the pointer
    // says which field receives the value.
    static void Describe(TypeBuilder<FixtureCounter>& type) {
        type.Field<&FixtureCounter::value>("value").Field<&FixtureCounter::isEncrypted>("isEncrypted");
    }

    int value = 0;
    bool isEncrypted = false;
};
QUILL_REGISTER(FixtureCounter, Object);

/// A few of the previous version's resources.
class FixtureResources final : public Object {
public:
    static void Describe(TypeBuilder<FixtureResources>& type) {
        type.Field<&FixtureResources::_coins>("_coins")
            .Field<&FixtureResources::_gold>("_gold")
            .Field<&FixtureResources::_chest>("_chest")
            .Field<&FixtureResources::_lej>("_lej")
            .Field<&FixtureResources::_spcr>("_spcr")
            .Field<&FixtureResources::_lmd>("_lmd");
    }

    // The optional keeps an absent list apart from an empty one: it stays nullopt when the stream
    // has no such member or a null.
    std::optional<std::vector<Ref<FixtureCounter>>> _coins;
    Ref<FixtureCounter> _gold;
    // The stream's keys are an enumeration here, and they arrive as plain numbers.
    std::optional<OrderedMap<int, Ref<FixtureCounter>>> _chest;
    int _lej = 0;
    std::optional<std::vector<uint32_t>> _spcr;
    std::optional<std::string> _lmd;
};
QUILL_REGISTER(FixtureResources, Object);

/// A patron as the previous version kept it.
class FixturePatron final : public Object {
public:
    static void Describe(TypeBuilder<FixturePatron>& type) {
        type.Field<&FixturePatron::_key>("_key")
            .Field<&FixturePatron::_lvl>("_lvl")
            .Field<&FixturePatron::_ups>("_ups")
            .Field<&FixturePatron::_es>("_es");
    }

    std::optional<std::string> _key;
    int _lvl = 0;
    std::optional<std::vector<std::string>> _ups;
    std::optional<std::string> _es;
};
QUILL_REGISTER(FixturePatron, Object);

/// A venue as the previous version kept it.
class FixtureVenue final : public Object {
public:
    static void Describe(TypeBuilder<FixtureVenue>& type) {
        type.Field<&FixtureVenue::_vID>("_vID")
            .Field<&FixtureVenue::_exp>("_exp")
            .Field<&FixtureVenue::_cmc>("_cmc")
            .Field<&FixtureVenue::_cLvl>("_cLvl")
            .Field<&FixtureVenue::_oss>("_oss");
    }

    int _vID = 0;
    int64_t _exp = 0;
    // The stored number can exceed a signed 64-bit integer. In this Json field it arrives as text,
    // with all its digits.
    Json _cmc;
    std::optional<std::vector<uint8_t>> _cLvl;
    // Both levels are optional, since an entry of the outer list may be null itself.
    std::optional<std::vector<std::optional<std::vector<std::string>>>> _oss;
};
QUILL_REGISTER(FixtureVenue, Object);

/// The outermost base of the previous version's root, whose fields the stream names after it.
class FixtureSaveData : public Object {
public:
    static void Describe(TypeBuilder<FixtureSaveData>& type) {
        type.Field<&FixtureSaveData::_applicationVersion>("_applicationVersion")
            .Field<&FixtureSaveData::_dataTimestamp>("_dataTimestamp")
            .Field<&FixtureSaveData::_createdDate>("_createdDate");
    }

    // A value set here is what a record starts with, and it stays when a file lacks the member.
    std::string _applicationVersion = "0";
    DateTime _dataTimestamp;
    DateTime _createdDate;
};
QUILL_REGISTER(FixtureSaveData, Object);

/// The root of the previous version's player.
class FixturePlayer final : public FixtureSaveData {
public:
    static void Describe(TypeBuilder<FixturePlayer>& type) {
        // Only the fields of this class are listed. Those of FixtureSaveData are described there,
        // and the registration below names it as the base.
        type.Field<&FixturePlayer::_venueDataList>("_venueDataList")
            .Field<&FixturePlayer::_patronSaveDict>("_patronSaveDict")
            .Field<&FixturePlayer::_resources>("_resources");
    }

    std::optional<std::vector<Ref<FixtureVenue>>> _venueDataList;
    // The map keeps the order of the stream, which the test of its keys relies on.
    std::optional<OrderedMap<std::string, Ref<FixturePatron>>> _patronSaveDict;
    Ref<FixtureResources> _resources;
};
QUILL_REGISTER(FixturePlayer, FixtureSaveData);

/// Binds a few of the previous version's classes to the records above, and takes the rest by their shape.
class FixtureBinder final : public NrbfTypeBinder {
public:
    bool TryBindToType(std::string_view assemblyName, std::string_view typeName, NrbfBinding& binding) const override {
        // The table is built on the first call and then serves all later ones. It goes by the full
        // class name alone; the assembly is looked at afterwards.
        static const OrderedMap<std::string, const TypeInfo*> records = {
            {"Fizzwick2.PlayerData", &TypeOf<FixturePlayer>()},
            {"Fizzwick2.FW2VenueSaveData", &TypeOf<FixtureVenue>()},
            {"Fizzwick2.FW2PatronSaveData", &TypeOf<FixturePatron>()},
            {"Fizzwick2.FW2Resources", &TypeOf<FixtureResources>()},
            {"Quillbrook.Util.EncryptedInt", &TypeOf<FixtureCounter>()},
        };
        // Find gives a pointer to the stored pointer, or null for a class without a record, whose
        // binding then stays as it came.
        if (const TypeInfo* const* record = records.Find(std::string(typeName))) {
            binding.record = *record;
        }
        // A record alone does not make a class acceptable: the answer still depends on the
        // assembly or on the collection's name.
        return GraphBinder().TryBindToType(assemblyName, typeName, binding);
    }
};

class NrbfFormatterRecordsTest : public Quill::Testing::EngineTest {
protected:
    static Ref<FixturePlayer> Read(const std::string& name) {
        const NrbfRecordsResult result = ReadNrbfRecords(ReadFixture(name), FixtureBinder(), typeid(FixturePlayer));
        // A failure does not stop the test here, so each test checks the root for null before it
        // uses it.
        EXPECT_TRUE(result.Succeeded()) << name << ": " << result.message;
        return result.root.As<FixturePlayer>();
    }

    static std::vector<int> Counts(const std::vector<Ref<FixtureCounter>>& counters) {
        std::vector<int> counts;
        // Every entry is dereferenced, so the list must not hold null.
        for (const Ref<FixtureCounter>& counter : counters) {
            counts.push_back(counter->value);
        }
        return counts;
    }
};

TEST_F(NrbfFormatterRecordsTest, TheFullPlayerFillsItsRecords) {
    const Ref<FixturePlayer> player = Read("full.dat");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->_applicationVersion, "3.2.1");
    // Both sides are turned into universal time, so the test gives the same result in whatever
    // time zone it runs.
    EXPECT_EQ(player->_dataTimestamp.ToUniversalTime(),
              DateTime(2024, 1, 10, 15, 30, 0, DateTimeKind::Local).ToUniversalTime())
        << "A local time is stored as the clock showed it, and comes as that moment.";
    EXPECT_EQ(player->_createdDate, DateTime(2021, 3, 4, 5, 6, 7));
    // The comparison of two DateTime values leaves out their kind: the same form of constructor
    // equals a Utc value here and an Unmarked one in the last test. The kind therefore needs its
    // own check.
    EXPECT_EQ(player->_createdDate.Kind(), DateTimeKind::Utc);

    ASSERT_TRUE(player->_venueDataList);
    ASSERT_EQ(player->_venueDataList->size(), 2U);
    const Ref<FixtureVenue>& potions = player->_venueDataList->at(0);
    EXPECT_EQ(potions->_exp, 52000);
    // The number comes as a Json string, not as a Json number.
    EXPECT_EQ(potions->_cmc, Json("18446744073709551615"));
    EXPECT_EQ(potions->_cLvl, std::vector<uint8_t>({3, 2, 0, 1}));
    ASSERT_TRUE(potions->_oss);
    ASSERT_EQ(potions->_oss->size(), 2U);
    EXPECT_EQ(potions->_oss->at(0), std::vector<std::string>({"cauldron_gold", "cauldron_frost"}));
    EXPECT_EQ(potions->_oss->at(1), std::nullopt) << "A list of lists keeps an absent entry absent.";
    EXPECT_EQ(player->_venueDataList->at(1)->_vID, 1);

    ASSERT_TRUE(player->_patronSaveDict);
    // This is the order of the stream; sorted by name, "patron_tam" would stand before
    // "patron_ysolde".
    EXPECT_EQ(player->_patronSaveDict->Keys(),
              std::vector<std::string>({"patron_brom", "patron_ysolde", "patron_tam"}));
    EXPECT_EQ(player->_patronSaveDict->At("patron_brom")->_lvl, 3);
    EXPECT_EQ(player->_patronSaveDict->At("patron_brom")->_ups, std::vector<std::string>({"brom_winter"}));
    // A null text becomes nullopt and not an empty string; the same holds for the list below.
    EXPECT_EQ(player->_patronSaveDict->At("patron_ysolde")->_es, std::nullopt);
    EXPECT_EQ(player->_patronSaveDict->At("patron_tam")->_ups, std::nullopt);

    const Ref<FixtureResources>& resources = player->_resources;
    ASSERT_TRUE(resources->_coins);
    EXPECT_EQ(Counts(*resources->_coins), std::vector<int>({900, 35})) << "An array of records.";
    EXPECT_EQ(resources->_gold->value, 250);
    EXPECT_FALSE(resources->_gold->isEncrypted);
    ASSERT_TRUE(resources->_chest);
    EXPECT_EQ(resources->_chest->Keys(), std::vector<int>({1, 4})) << "Enumeration keys come as their numbers.";
    EXPECT_EQ(resources->_chest->At(4)->value, 1);
    EXPECT_EQ(resources->_lej, 37);
    // The last number is the largest of 32 bits and would turn into -1 if it were read as signed.
    EXPECT_EQ(resources->_spcr, std::vector<uint32_t>({1, 0, 4294967295U}));
    EXPECT_EQ(resources->_lmd, "2024-01-10T14:00:00Z");
}

TEST_F(NrbfFormatterRecordsTest, SharedObjectsStayShared) {
    const Ref<FixturePlayer> player = Read("shared.dat");
    ASSERT_NE(player, nullptr);
    const OrderedMap<std::string, Ref<FixturePatron>>& patrons = *player->_patronSaveDict;
    EXPECT_EQ(patrons.At("patron_brom"), patrons.At("patron_brom_again")) << "One patron under two keys.";
    EXPECT_EQ(patrons.At("patron_ysolde")->_ups, std::vector<std::string>({"common_hat"}));
    // Patrons are held by Ref, so two keys can lead to one object. The field "_ups" is a plain
    // value in each record, so here sharing can only mean equal contents.
    EXPECT_EQ(patrons.At("patron_tam")->_ups, patrons.At("patron_ysolde")->_ups)
        << "A list that two records share reads into each of them.";
}

TEST_F(NrbfFormatterRecordsTest, StorageLongerThanTheSizeAndEmptiedCollections) {
    const Ref<FixturePlayer> player = Read("lists.dat");
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->_venueDataList->size(), 3U) << "A list holds its size, not its storage of 16.";
    // Venue 4 is the last real item; the unused places of the storage behind it must not become
    // entries.
    EXPECT_EQ(player->_venueDataList->at(2)->_vID, 4);
    ASSERT_TRUE(player->_patronSaveDict) << "An emptied dictionary is empty, not absent.";
    EXPECT_EQ(player->_patronSaveDict->Count(), 0);

    // The counterpart to the emptied dictionary: collections that are absent stay nullopt.
    const Ref<FixturePlayer> absent = Read("absent.dat");
    ASSERT_NE(absent, nullptr);
    EXPECT_EQ(absent->_venueDataList, std::nullopt);
    EXPECT_EQ(absent->_patronSaveDict, std::nullopt);
}

TEST_F(NrbfFormatterRecordsTest, AnOldFileLacksLaterMembers) {
    const Ref<FixturePlayer> player = Read("old.dat");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->_resources->_coins, std::nullopt) << "The record keeps what creation left.";
    // A missing member does not disturb its neighbours, and the rest of the same record is filled.
    EXPECT_EQ(player->_resources->_gold->value, 250);
}

TEST_F(NrbfFormatterRecordsTest, EveryKindOfDateTimeAndTheEndsOfTheRange) {
    const Ref<FixturePlayer> unmarked = Read("unmarked-dates.dat");
    ASSERT_NE(unmarked, nullptr);
    EXPECT_EQ(unmarked->_dataTimestamp, DateTime(2019, 5, 1, 4, 0, 0));
    // A date stored without a kind must stay so and not be taken for a local or a universal time.
    EXPECT_EQ(unmarked->_dataTimestamp.Kind(), DateTimeKind::Unmarked);
    EXPECT_EQ(unmarked->_createdDate, DateTime::MinValue());

    const Ref<FixturePlayer> extremes = Read("extreme-dates.dat");
    ASSERT_NE(extremes, nullptr);
    EXPECT_EQ(extremes->_dataTimestamp, DateTime::MaxValue());
    // One second after the start of the range, and marked as Utc, so neither the small value nor
    // the kind may be lost.
    EXPECT_EQ(extremes->_createdDate, DateTime(1, 1, 1, 0, 0, 1));
    EXPECT_EQ(extremes->_createdDate.Kind(), DateTimeKind::Utc);
}

} // namespace
} // namespace Quill::Trellis
