/*
 * Holds one section of the roster as two lists of the same cards in the same order: `_cards` for
 * the roster's own code and `_cells` for the list's interface. MakeCard builds a card with its
 * reuse identifier, and IngestCards swaps in a new set and initialises it. SetCharacterCards sets
 * both lists and hands the cells to the section container, when there is one.
 */
#include "FW2/Core/Roster/List/CharacterCardCellDataSource.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Roster/CharacterCardCell.h"

namespace Quill::FW2 {

QUILL_REGISTER(CharacterCardCellDataSource, UIEnumerableCellDataSourceBase);

CharacterCardCellDataSource::CharacterCardCellDataSource() = default;
CharacterCardCellDataSource::~CharacterCardCellDataSource() = default;

void CharacterCardCellDataSource::Describe(TypeBuilder<CharacterCardCellDataSource>& type) {
    type.Field<&CharacterCardCellDataSource::_cellIntegratedContainer>("cellIntegratedContainer");
}

namespace {

/// The reuse identifiers of the patrons' rarities, each spelled once: a roster may hold thousands of cards of a few.
class PatronIdentifiers {
public:
    // Returns the stored text or adds it on first use. The reference is good only until another
    // rarity is added, as the vector may then move its strings, so callers use it straight away.
    const std::string& Of(Constants::PatronRarity rarity) {
        for (const auto& [known, identifier] : _identifiers) {
            if (known == rarity) {
                return identifier;
            }
        }
        return _identifiers.emplace_back(rarity, "patron_cell_" + ToLower(EnumName(rarity))).second;
    }

private:
    std::vector<std::pair<Constants::PatronRarity, std::string>> _identifiers;
};

const std::string& ReuseIdentifierOf(const Ref<IRuntimeDefinition>& definition) {
    static const std::string worker = "worker_cell";
    static const std::string none;
    static PatronIdentifiers patrons;
    const Ref<IDataConfig> config = definition ? definition->UntypedConfig() : nullptr;
    if (const Ref<PatronConfig> patron = config.As<PatronConfig>()) {
        return patrons.Of(patron->Rarity());
    }
    return config.Is<IWorkerConfig>() ? worker : none;
}

} // namespace

std::string CharacterCardCellDataSource::ReuseIdentifierFor(const Ref<IRuntimeDefinition>& definition) {
    return ReuseIdentifierOf(definition);
}

Ref<CharacterCardCell> CharacterCardCellDataSource::MakeCard(const Ref<IRuntimeDefinition>& definition) {
    const Ref<CharacterCardCell> card = New<CharacterCardCell>(definition);
    card->SetContainerReuseIdentifier(ReuseIdentifierOf(definition));
    return card;
}

void CharacterCardCellDataSource::IngestCards(const std::vector<Ref<CharacterCardCell>>& cards) {
    // The old cards are disposed while `_cards` still holds them; SetCharacterCards overwrites the
    // list below.
    DisposeCells();
    if (_cellIntegratedContainer) {
        for (const Ref<CharacterCardCell>& card : cards) {
            card->SetParentCell(_cellIntegratedContainer);
        }
    }
    SetCharacterCards(cards);
    // Runs last, when the cards' parent and their place in the section are already set.
    for (const Ref<CharacterCardCell>& card : cards) {
        card->Initialize();
    }
}

void CharacterCardCellDataSource::SetCharacterCards(const std::vector<Ref<CharacterCardCell>>& cards) {
    _cards = cards;
    _cells.assign(_cards.begin(), _cards.end());
    if (_cellIntegratedContainer) {
        _cellIntegratedContainer->SetChildCells(Cells());
    }
}

void CharacterCardCellDataSource::Initialize() {
    // The list re-indexes after every sort. The cards were read as they were ingested, and reading them again would
    // only throw their portraits away and load them anew.
}

UICellList CharacterCardCellDataSource::Cells() const {
    return _cells;
}

// Takes over an order given from outside: the cells are cast back to cards so that both lists stay
// in step. It neither disposes nor initialises a card, and it does not tell the container.
void CharacterCardCellDataSource::SetCells(const UICellList& cells) {
    std::vector<Ref<CharacterCardCell>> cards;
    for (const Handle<IUICell>& cell : cells) {
        cards.push_back(cell.Cast<CharacterCardCell>());
    }
    _cards = std::move(cards);
    _cells = cells;
}

void CharacterCardCellDataSource::OnDestroy() {
    DisposeCells();
}

void CharacterCardCellDataSource::DisposeCells() {
    for (const Ref<CharacterCardCell>& card : _cards) {
        card->Dispose();
    }
}

} // namespace Quill::FW2
