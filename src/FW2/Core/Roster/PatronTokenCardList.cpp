/*
 * Builds a patron card for each catalog patron who is acquired, has a save record and is below the
 * maximum level. All the work happens once, in OnAwake, and Cards hands out the result. The list
 * does not follow later changes in the save: a patron who reaches the maximum level afterwards
 * keeps the card.
 */
#include "FW2/Core/Roster/PatronTokenCardList.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Roster/CharacterCardCell.h"
#include "FW2/Core/Roster/PatronCardCellContainer.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronTokenCardList, BaseBehaviour);

void PatronTokenCardList::Describe(TypeBuilder<PatronTokenCardList>& type) {
    type.Field<&PatronTokenCardList::_cardTemplate>("cardTemplate");
}

void PatronTokenCardList::OnAwake() {
    const Ref<IGameConfig> config = GameSessionUtility::GetGameConfig();
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    if (!config || !save || !_cardTemplate) {
        return;
    }
    for (const Ref<PatronDefinition>& patron : config->Content()->Patrons()->Definitions()) {
        Ref<IPatronSaveData> record;
        // The order of the tests matters: TryGetPatron fills the record that IsMaxLevel is then
        // called on.
        if (!PatronDataUtility::IsPatronAcquired(save->Inventory(), patron) ||
            !save->Inventory()->TryGetPatron(patron->Key(), record) || record->IsMaxLevel(config->Progression())) {
            continue;
        }
        const Handle<SceneObject> object = Instantiate(_cardTemplate, {.parent = GetObject()});
        // The copy is switched on explicitly, so the template itself can be kept inactive.
        object->SetActive(true);
        const Handle<PatronCardCellContainer> card = object->GetComponent<PatronCardCellContainer>();
        if (!card) {
            continue;
        }
        const Ref<CharacterCardCell> cell = New<CharacterCardCell>(patron);
        // The cell is initialized before the card receives it.
        cell->Initialize();
        card->SetCell(cell);
        _cards.push_back(card);
    }
}

} // namespace Quill::FW2
