#pragma once

#include "FW2/Core/Roster/PartyHost/PartyDrawRequest.h"

#include <string>
#include <vector>

/// Hosting a party: a fixed number of draws, each of which brings a patron the player has not met, picked within a
/// rarity chosen by weighted chance, or tokens for a patron the player knows. The player's luck shifts chance from
/// tokens to new patrons and moves with every draw.
///
/// Everything happens on the save data in memory; nothing is written to disk. The rolls and the token amounts come
/// from the shared generator and the shuffles from the shuffle generator, so a seeded run repeats its draws.
namespace Quill::FW2::PartyHostUtility {

/// Patron keys by rarity, the rarities in the order they were first met.
using PatronKeysByRarity = OrderedMap<Constants::PatronRarity, std::vector<std::string>>;

/// What a token draw gave, and to whom.
struct TokenReward {
    std::string patronKey;
    Ref<IRewardable> reward;
    int quantity = 0;
};

/// Runs the party's draws less `quantityModifier`, which the caller fills in another way, and appends what they
/// brought to `request.result`. Throws `ArgumentError` without a party.
void Pull(PartyDrawRequest& request, int quantityModifier);

/// Hosting from the party screen: the screen's guaranteed patrons that the catalog knows and the player has not
/// acquired take the place of as many draws. They are met before the draws run, so that no draw brings them again and
/// tokens can go to them, and come before the draws' results as patron draws of their own.
void PullWithGuaranteedPatrons(PartyDrawRequest& request, const std::vector<std::string>& guaranteedPatronKeys);

// The steps of `Pull`.

/// The acquired patrons of the party's catalog, shuffled and by rarity.
void PrepareKnownPatrons(const Ref<IPatronCatalogBridge>& patrons, std::vector<std::string>& shuffledKnownPatrons,
                         PatronKeysByRarity& knownPatronsByRarity);
/// The available patrons that the player does not know, each rarity's list shuffled. Only the counts are compared:
/// when the player knows as many as are available, none is left to discover.
PatronKeysByRarity PrepareDiscoverablePatrons(const Ref<IPatronCatalogBridge>& patrons,
                                              const PatronKeysByRarity& knownPatronsByRarity);
/// Empty when nothing is left to discover. A rarity without a base chance or a luck factor gets no chance.
RarityChanceMap RecalculateDrawOdds(const PartyDrawRequest& request, const PatronKeysByRarity& knownPatronsByRarity,
                                    const PatronKeysByRarity& discoverablePatronsByRarity);
/// Takes a patron of that rarity out of the undiscovered ones and acquires it.
std::string RewardPatron(Constants::PatronRarity selectedRarity, std::vector<std::string>& shuffledKnownPatrons,
                         PatronKeysByRarity& discoverablePatronsByRarity);
/// Hands tokens to the next recipient, or converts them when it can take no more.
TokenReward RewardTokens(const Ref<IPartyProbabilityConfig>& probability, std::vector<std::string>& tokenRecipients);

} // namespace Quill::FW2::PartyHostUtility
