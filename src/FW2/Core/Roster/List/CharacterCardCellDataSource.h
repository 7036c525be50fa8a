#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"
#include "Vellum/Framework/RuntimeDefinition.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class CharacterCardCell;

/// One section of the roster: a card for each character it is given, in that order, under its section container.
class CharacterCardCellDataSource final : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<CharacterCardCellDataSource>& type);

    /// The reuse identifier of a character's card: "patron_cell_" and the rarity for a patron, "worker_cell" for a
    /// worker, and empty for anything else.
    static std::string ReuseIdentifierFor(const Ref<IRuntimeDefinition>& definition);

    CharacterCardCellDataSource();
    ~CharacterCardCellDataSource() override;

    /// A card for the character, with what a section reads of every card: its reuse identifier, and its key. A tab
    /// makes its cards as it reads each character, while the character's config is at hand: reading the configs of
    /// thousands of characters again later finds none of them in the cache.
    static Ref<CharacterCardCell> MakeCard(const Ref<IRuntimeDefinition>& definition);
    /// Replaces the cards, releasing the old ones' portraits, and initialises the new ones.
    void IngestCards(const std::vector<Ref<CharacterCardCell>>& cards);
    const std::vector<Ref<CharacterCardCell>>& CharacterCards() const { return _cards; }
    /// Reorders the cards, in the section container too.
    void SetCharacterCards(const std::vector<Ref<CharacterCardCell>>& cards);

    /// The cards are initialised as they are ingested, and not again when the list re-indexes them.
    void Initialize() override;
    UICellList Cells() const override;
    void SetCells(const UICellList& cells) override;

private:
    void OnDestroy() override;
    void DisposeCells();

    Handle<UICellIntegratedContainerBase> _cellIntegratedContainer;
    std::vector<Ref<CharacterCardCell>> _cards;
    /// The same cards as the list takes them. The list asks for them several times as it lays out, and making the
    /// handles of thousands of cards each time would read every card again.
    UICellList _cells;
};

} // namespace Quill::FW2
