/*
 * Checks how a patron list names its cards for tutorial steps. One card is given Maple's cell and
 * another is left blank; the list's handler then reindexes, and both the handler's keys and the
 * shown card's input key are read back.
 */
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Onboarding/Tutorial/UICellTutorialObject.h"
#include "FW2/Core/Onboarding/Tutorial/UICellTutorialObjectHandler.h"
#include "FW2/Core/Roster/CharacterCardCell.h"
#include "FW2/Core/Roster/PatronCardCellContainer.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;

/// A patron list of two of the game's cards, one showing Maple and one that shows no one yet.
class PatronCellTutorialTest : public Testing::GameTest {};

TEST_F(PatronCellTutorialTest, APatronsCellIsNamedByThePatronItShows) {
    BootGame();
    LoadGameScene(GameScene::Market, R"({"/Screen": {"Canvas": {},
      "/List": {"PatronUICellTutorialObjectHandler": {"key": "patron"},
        "/Shown": {"template": "@templates/roster/PatronCard", "PatronUICellTutorialObject": {"objectRectTransform": "."}},
        "/Empty": {"template": "@templates/roster/PatronCard", "PatronUICellTutorialObject": {"objectRectTransform": "."}}}}})");
    Ref<PatronDefinition> maple;
    ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron("maple", maple));
    const Ref<CharacterCardCell> cell = New<CharacterCardCell>(maple);
    cell->Initialize();
    Find<PatronCardCellContainer>("Shown")->SetCell(cell);
    Step(3);

    const Handle<PatronUICellTutorialObjectHandler> list = Find<PatronUICellTutorialObjectHandler>("List");
    // Reindexing comes after SetCell and the frames above, as a card takes its name from the
    // patron it shows by then; the blank card gets no entry.
    list->AssignUICellObjectsOnReindex();
    EXPECT_THAT(list->CellObjects().Keys(), ElementsAre("maple")) << "A card that shows no one is not a target.";
    // The list files the cell under the bare patron key, while the input key puts the handler's
    // own key in front: "patron" and "maple" give "patronmaple".
    EXPECT_EQ(Find<PatronUICellTutorialObject>("Shown")->InputKey(), "patronmaple");
}

} // namespace

} // namespace Quill::FW2
