/*
 * Boots the game with its sample content and checks the lists that settings and content pickers
 * choose from. The first case walks down the catalog from seasons to chapters, levels and
 * variants, once by string keys and once by definitions, and compares the two routes. The second
 * passes keys that name nothing and expects empty lists instead of errors.
 */
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Widgets/Settings/DropdownUtility.h"
#include "FW2/Support/GameTest.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Keeps the order of the list, so ElementsAre can check order as well as content.
std::vector<std::string> Values(const DropdownList<std::string>& list) {
    std::vector<std::string> values;
    for (const DropdownItem<std::string>& item : list) {
        values.push_back(item.value);
    }
    return values;
}

// A template because the definition lists and the key lists hold different value types; their
// labels are what can be compared.
template <class T>
std::vector<std::string> Labels(const DropdownList<T>& list) {
    std::vector<std::string> labels;
    for (const DropdownItem<T>& item : list) {
        labels.push_back(item.label);
    }
    return labels;
}

class DropdownUtilityTest : public GameTest {
protected:
    // The lists are read from the booted game's content, so booting comes before each test body.
    void SetUp() override { BootGame(); }
};

TEST_F(DropdownUtilityTest, ListsTheSampleContentInCatalogOrder) {
    using namespace DropdownUtility;
    EXPECT_THAT(Values(GetSeasonsDropdownList()), ElementsAre("s01", "s02"));
    EXPECT_THAT(Values(GetChaptersDropdownList()), ElementsAre("c01", "c02", "c03", "c04")) << "every season's";
    // Contains rather than ElementsAre: further chapters in the sample season do not break this
    // check.
    EXPECT_THAT(Values(GetChaptersDropdownList("s01")), testing::Contains("c01"));
    EXPECT_THAT(Values(GetLevelsDropdownList("s01", "c01")), testing::Contains("l01"));
    EXPECT_THAT(Values(GetLevelVariantsDropdownList("s01", "c01", "l01")), testing::Contains("v1"));
    const auto seasons = GetSeasonDefinitionsDropdownList();
    // An ASSERT, because the next line indexes the first season and must not run on an empty list.
    ASSERT_THAT(seasons, SizeIs(2));
    const auto chapters = GetChapterDefinitionsDropdownList(seasons[0].value);
    EXPECT_EQ(Labels(chapters), Labels(GetChaptersDropdownList("s01")));
    const auto levels = GetLevelDefinitionDropdownList(chapters[0].value);
    // The key is taken from the definition itself, so both routes are asked about the same
    // chapter.
    EXPECT_EQ(levels.size(), GetLevelsDropdownList("s01", chapters[0].value->Key()).size());
    EXPECT_FALSE(GetILevelVariantsDropdownList(levels[0].value).empty());

    const auto items = GetAllItemsDropdownList();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].label, "Any");
    EXPECT_EQ(items[0].value, "");
    EXPECT_THAT(Values(items), testing::Contains("tonic"));
    EXPECT_THAT(Values(GetAvatarKeysDropdownList()),
                ElementsAre("hoodedhero", "night_owl", "ember_cat", "moss_witch", "star_gazer"));

    const auto patrons = GetPatronKeysDropdownList();
    ASSERT_FALSE(patrons.empty());
    EXPECT_FALSE(GetPatronSkinKeysDropdownList(patrons[0].value).empty());
    const auto workers = GetWorkerKeysDropdownList();
    ASSERT_FALSE(workers.empty());
    EXPECT_FALSE(GetWorkerSkinKeysDropdownList(workers[0].value).empty());
    // Unlike the lists above, this one may be empty; whatever entries it has must show the address
    // itself as their label.
    for (const DropdownItem<std::string>& address : GetStoreListingAddressDropdownList()) {
        EXPECT_EQ(address.label, address.value);
    }
}

TEST_F(DropdownUtilityTest, AKeyThatNamesNothingGivesAnEmptyList) {
    using namespace DropdownUtility;
    // The wrong key sits at a different depth in these three calls: season, chapter, then level,
    // with the keys before it valid.
    EXPECT_THAT(GetChaptersDropdownList("s99"), IsEmpty());
    EXPECT_THAT(GetLevelsDropdownList("s01", "c99"), IsEmpty());
    EXPECT_THAT(GetLevelVariantsDropdownList("s01", "c01", "l99"), IsEmpty());
    EXPECT_THAT(GetPatronSkinKeysDropdownList("nobody"), IsEmpty());
    EXPECT_THAT(GetWorkerSkinKeysDropdownList("nobody"), IsEmpty());
    EXPECT_THAT(GetChapterDefinitionsDropdownList(nullptr), IsEmpty());
}

} // namespace

} // namespace Quill::Testing
