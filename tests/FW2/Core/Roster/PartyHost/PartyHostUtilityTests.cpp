/*
 * Scripts or seeds the random numbers behind a party's draws and checks who arrives, where tokens
 * go and how luck moves. Pull fills the request it is given with one entry for each draw and
 * credits the save, so the tests read both. Luck is static state of PartyDrawRequest, carried from
 * draw to draw and from one request to the next, so a test that needs another value than a new
 * player's 0 sets it before hosting. Scripted integers and fractions are separate lists, each used
 * up in the order the draws ask for them. The tests that seed several runs restart on an empty
 * user folder in between, because patrons already met change the odds.
 */
#include "Engine/Core/Enum.h"
#include "Engine/Core/Random.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Parties/PartyCatalog.h"
#include "FW2/Core/Config/Parties/PartyConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Roster/PartyHost/PartyHostUtility.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"

#include <algorithm>
#include <string>

namespace Quill::Testing {

namespace {

/// The sample party "potluck" makes 3 draws of 1 to 3 tokens among Maple and Tobin (common, 40% falling to 20% as
/// they are met) and Ysolde (rare, 10% falling to 5%). Luck runs from 0 to 10: a token draw adds 1, a common patron
/// takes 2 and a rare one 4. Five spare tokens make a gem.
class PartyHostUtilityTest : public GameTest {
protected:
    // The potluck is looked up once the game is booted, since the lookup reads its config. The
    // lookup is fatal on failure because the tests use the party without checking it again.
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        ASSERT_TRUE(Config()->Content()->Parties()->TryGetParty("potluck", potluck));
    }

    // The modifier is taken off the party's number of draws: with the potluck's 3, a modifier of 2
    // leaves a single draw, which lets a test script one roll and look at one result.
    PartyDrawRequest Host(int quantityModifier = 0) {
        PartyDrawRequest request{.party = potluck->Config()};
        PartyHostUtility::Pull(request, quantityModifier);
        return request;
    }

    // The key must be one the catalog holds, as the patron found is used at once. Transcript keeps
    // to this by asking only for patron draws.
    static std::string Rarity(const PartyDrawInfo& draw) {
        Ref<IPatronDefinitionBridge> patron;
        Config()->Content()->Patrons()->TryGetPatron(draw.patronKey.value_or(""), patron);
        return EnumName(patron->Config().As<PatronConfig>()->Rarity());
    }

    /// Each draw as its luck at the start, then a new patron's rarity, "tokens" and their quantity, or "nothing".
    static std::string Transcript(const PartyDrawRequest& request) {
        std::string transcript;
        for (const PartyDrawInfo& draw : request.result.drawInfos) {
            transcript += transcript.empty() ? "" : " ";
            transcript += std::to_string(draw.luckFactor) + ":";
            // The order of the cases matters. A patron draw has a key too, so it is asked about
            // first. An optional holding an empty string still tests true, so tokens that name
            // nobody read "tokens3", and only an absent key reads "nothing".
            if (draw.IsPatronDraw()) {
                transcript += Rarity(draw);
            } else if (draw.patronKey) {
                transcript += "tokens" + std::to_string(draw.rewardQuantity);
            } else {
                transcript += "nothing";
            }
        }
        return transcript;
    }

    // Claims the patron as a reward, so no draw is spent on it. The record returned is the one in
    // the save: tokens added through it change what the next pull finds.
    static Ref<IPatronSaveData> Acquire(const std::string& patronKey) {
        Ref<IPatronDefinitionBridge> patron;
        EXPECT_TRUE(Config()->Content()->Patrons()->TryGetPatron(patronKey, patron));
        EXPECT_TRUE(RewardUtility::TryClaim(patron->Config().As<IRewardable>(), 1, &IAcquisitionChannel::Default));
        return Save()->Inventory()->GetPatron(patronKey);
    }

    /// What a patron collects on the way to the highest level.
    static int AllTokens() {
        // This is the sum over the levels up to the highest, so it is compared with a patron's
        // total accumulated tokens and not with the tokens currently held.
        int total = 0;
        Config()->Progression()->TryGetTotalRequiredPatronTokens(Config()->Progression()->MaxPatronLevel(), total);
        return total;
    }

    static int Gems() { return Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()); }

    Ref<IPartyDefinition> potluck;
};

TEST_F(PartyHostUtilityTest, ANewPlayerMeetsAPatronThenItsTokensGoToTheOnePatronKnown) {
    // The commons' shuffle, then the two token amounts.
    Random::ScriptIntegers({0, 2, 3});
    // A roll of 0.1 is under the commons' 0.4, so Maple arrives. With Maple known the commons fall
    // to 0.2 and, with the rare's 0.1, patrons take about 0.3 of the range, so both rolls of 0.6
    // land in the tokens.
    Random::ScriptFractions({0.1, 0.6, 0.6});
    const PartyDrawRequest request = Host();
    EXPECT_EQ(Transcript(request), "0:Common 0:tokens2 1:tokens3");
    const std::vector<PartyDrawInfo>& draws = request.result.drawInfos;
    EXPECT_EQ(draws[0].DrawnLabel(), "maple(N)");
    EXPECT_EQ(draws[1].DrawnLabel(), "maple[token](2)") << "the recipients refill with the patron just met";
    const Ref<IPatronSaveData> maple = Save()->Inventory()->GetPatron("maple");
    ASSERT_TRUE(maple);
    EXPECT_TRUE(
        PatronDataUtility::IsPatronAcquired(Save()->Inventory(), Config()->Content()->Patrons()->GetPatron("maple")));
    // The 2 and the 3 of the two token draws, both credited to Maple.
    EXPECT_EQ(maple->CurrentTokens(), 5);
    EXPECT_EQ(PartyDrawRequest::LuckFactor(), 2) << "0, less 2 for Maple held at 0, then 1 for each token draw";
}

// One draw: the luck it starts with, the number rolled, the text expected from Transcript and the
// luck left afterwards. The text begins with the starting luck, so that value appears in it a
// second time.
struct RollCase {
    int luckBefore;
    double roll;
    const char* outcome;
    int luckAfter;
};

class PartyRollTest : public PartyHostUtilityTest, public testing::WithParamInterface<RollCase> {};

// At luck 0 a new player's first draw is common below 0.4, rare below 0.5 and tokens above; luck 1 lifts common to
// 0.424, and full luck to 0.64 with rare at 0.22.
TEST_P(PartyRollTest, OneRollWalksTheRaritiesInOrderAndLuckStaysWithinItsSteps) {
    // The 0 settles the shuffle of the two commons, and the 2 is the token amount, which stays
    // unused when the roll brings a patron or nothing.
    Random::ScriptIntegers({0, 2});
    Random::ScriptFractions({GetParam().roll});
    // Must come before Host, because the draw takes its odds from the luck it finds and then moves
    // it.
    PartyDrawRequest::SetLuckFactor(GetParam().luckBefore);
    const PartyDrawRequest request = Host(2);
    EXPECT_EQ(Transcript(request), GetParam().outcome);
    EXPECT_EQ(PartyDrawRequest::LuckFactor(), GetParam().luckAfter);
}

// Upper bounds are exclusive: 0.399 is common, 0.4 is rare and 0.5 is tokens. At luck 10 the
// commons end at 0.64 and the rare at 0.86, so 0.85 is rare and 0.99 tokens. Luck stops at both
// ends: 1 less 2 gives 0, and 10 plus 1 stays 10, while 9 less 2 gives 7 and 10 less 4 gives 6. A
// roll of 1.0 is under no bound, so it brings nothing and leaves luck as it was.
INSTANTIATE_TEST_SUITE_P(Rolls, PartyRollTest,
                         testing::Values(RollCase{0, 0.1, "0:Common", 0}, RollCase{0, 0.399, "0:Common", 0},
                                         RollCase{0, 0.4, "0:Rare", 0}, RollCase{0, 0.5, "0:tokens2", 1},
                                         RollCase{1, 0.42, "1:Common", 0}, RollCase{9, 0.1, "9:Common", 7},
                                         RollCase{10, 0.85, "10:Rare", 6}, RollCase{10, 0.99, "10:tokens2", 10},
                                         RollCase{0, 1.0, "0:nothing", 0}));

TEST_F(PartyHostUtilityTest, TokensRolledWithNoPatronKnownNameNoPatronAndCreditNothing) {
    // The 0 is for the shuffle and the 3 for the amount. A roll of 0.9 is past the 0.5 where
    // patrons end, and a new player has no patron to receive the tokens.
    Random::ScriptIntegers({0, 3});
    Random::ScriptFractions({0.9});
    // The universal tokens are watched because tokens without a recipient could otherwise slip
    // into that stock unnoticed.
    const int tokensBefore = Save()->Inventory()->CountResource(Config()->Content()->UniversalPatronToken());
    const PartyDrawRequest request = Host(2);
    ASSERT_EQ(request.result.drawInfos.size(), 1U);
    const PartyDrawInfo& draw = request.result.drawInfos[0];
    EXPECT_EQ(draw.patronKey, std::optional<std::string>("")) << "empty, not absent: tokens were rolled";
    EXPECT_FALSE(draw.NamesPatron()) << "so the reveal can step over it";
    EXPECT_EQ(draw.rewardQuantity, 3);
    EXPECT_EQ(Save()->Inventory()->CountResource(Config()->Content()->UniversalPatronToken()), tokensBefore);
}

// A modifier of 3 leaves 3 - 3 = 0 draws and one of 4 would leave -1, which must count as none.
// Nothing is scripted, as no roll is made.
TEST_F(PartyHostUtilityTest, ADrawCountFilledOtherwiseRunsNoDraw) {
    const PartyDrawRequest request = Host(3);
    EXPECT_TRUE(request.result.drawInfos.empty());
    EXPECT_EQ(Host(4).result.drawInfos.size(), 0U);
}

TEST_F(PartyHostUtilityTest, TokensForAPatronWhoCanTakeNoMoreAreConvertedAndCreditedOnce) {
    const Ref<IPatronSaveData> maple = Acquire("maple");
    // Fills Maple up to the maximum, so the only patron known, and thus the only recipient, has no
    // room for a single token.
    maple->ModifyCurrentTokens(Config()->Content()->UniversalPatronToken(), AllTokens());
    // One integer is enough, the token amount: with Maple known, Tobin is the only common left to
    // meet, and a list of one takes nothing from the script.
    Random::ScriptIntegers({3});
    Random::ScriptFractions({0.9});
    const int gemsBefore = Gems();
    const PartyDrawRequest request = Host(2);
    ASSERT_EQ(request.result.drawInfos.size(), 1U);
    const PartyDrawInfo& draw = request.result.drawInfos[0];
    EXPECT_EQ(draw.DrawnLabel(), "maple[gem](1)") << "3 spare tokens at 5 to 1, rounded up";
    EXPECT_EQ(Gems() - gemsBefore, 1) << "the conversion credits the gems, and the draw adds none of its own";
    EXPECT_EQ(maple->TotalAccumulatedTokens(), AllTokens());
}

TEST_F(PartyHostUtilityTest, ARecipientShortOfTheMaximumGetsOnlyWhatItLacks) {
    const Ref<IPatronSaveData> maple = Acquire("maple");
    // Leaves room for exactly one token. Of the 3 rolled Maple gets 1, and the label names the
    // amount given and not the amount rolled.
    maple->ModifyCurrentTokens(Config()->Content()->UniversalPatronToken(), AllTokens() - 1);
    Random::ScriptIntegers({3});
    Random::ScriptFractions({0.9});
    const PartyDrawRequest request = Host(2);
    EXPECT_EQ(request.result.drawInfos.at(0).DrawnLabel(), "maple[token](1)");
    EXPECT_EQ(maple->TotalAccumulatedTokens(), AllTokens());
}

TEST_F(PartyHostUtilityTest, OddsAndTheirLabelsFollowWhatIsKnownAndTheLuck) {
    PartyDrawRequest request{.party = potluck->Config()};
    // The lists are written by hand, so the odds can be checked for a set of known patrons without
    // acquiring anyone.
    PartyHostUtility::PatronKeysByRarity known;
    PartyHostUtility::PatronKeysByRarity discoverable{{Constants::PatronRarity::Common, {"maple", "tobin"}},
                                                      {Constants::PatronRarity::Rare, {"ysolde"}}};
    PartyDrawInfo draw;
    draw.rarityChances = PartyHostUtility::RecalculateDrawOdds(request, known, discoverable);
    // Tokens get what the patrons leave: 100 less 40 less 10 is 50.
    EXPECT_EQ(draw.ListLabel(), "|T| 50.000% |C| 40.000% |R| 10.000% - (0)");
    // Full luck adds 24 points to the commons and 12 to the rare, giving 64 and 22.
    PartyDrawRequest::SetLuckFactor(10);
    draw.rarityChances = PartyHostUtility::RecalculateDrawOdds(request, known, discoverable);
    EXPECT_EQ(draw.RarityLabel(), "|C| 64.000% |R| 22.000%");
    // Luck outlasts the calculation and would still be 10. Putting it back to 0 leaves Maple being
    // known as the only reason for the fall from 40 to 20.
    PartyDrawRequest::SetLuckFactor(0);
    known = {{Constants::PatronRarity::Common, {"maple"}}};
    discoverable = {{Constants::PatronRarity::Common, {"tobin"}}, {Constants::PatronRarity::Rare, {"ysolde"}}};
    draw.rarityChances = PartyHostUtility::RecalculateDrawOdds(request, known, discoverable);
    EXPECT_EQ(draw.RarityLabel(), "|C| 20.000% |R| 10.000%") << "the last common left to meet is at its lowest";
    // With nobody left to discover, the result is an empty table and not one that gives tokens the
    // whole range.
    EXPECT_TRUE(PartyHostUtility::RecalculateDrawOdds(request, known, {}).empty());
}

TEST_F(PartyHostUtilityTest, KnowingAsManyPatronsAsAreAvailableLeavesNoneToDiscoverWhoeverTheyAre) {
    // Three patrons are known and the potluck has three to offer. Corvin is not one of the
    // potluck's, yet fills the count all the same.
    const PartyHostUtility::PatronKeysByRarity known{{Constants::PatronRarity::Common, {"maple", "tobin"}},
                                                     {Constants::PatronRarity::Epic, {"corvin"}}};
    EXPECT_TRUE(PartyHostUtility::PrepareDiscoverablePatrons(potluck->Config()->Patrons(), known).empty())
        << "only the counts are compared, so Ysolde stays unmet";
    // Two known against three available lets the search go on. Both commons are then left out, and
    // their rarity goes with them instead of staying as an empty entry, so Rare is the only key.
    const PartyHostUtility::PatronKeysByRarity two{{Constants::PatronRarity::Common, {"maple", "tobin"}}};
    EXPECT_EQ(PartyHostUtility::PrepareDiscoverablePatrons(potluck->Config()->Patrons(), two).Keys(),
              std::vector<Constants::PatronRarity>{Constants::PatronRarity::Rare});
}

TEST_F(PartyHostUtilityTest, ASeededRunRepeatsItsDraws) {
    const auto hostShindig = [] {
        Ref<IPartyDefinition> shindig;
        EXPECT_TRUE(Config()->Content()->Parties()->TryGetParty("shindig", shindig));
        // Seeding inside the lambda starts both runs from the same point; seeded once outside, the
        // second run would go on where the first had stopped.
        Random::SeedRun(2026);
        PartyDrawRequest request{.party = shindig->Config()};
        PartyHostUtility::Pull(request, 0);
        std::string labels;
        for (const PartyDrawInfo& draw : request.result.drawInfos) {
            labels += draw.ListLabel() + "\n";
        }
        return labels;
    };
    const std::string first = hostShindig();
    // The same draws come to the same player: the patrons that the first run met were saved as it ended.
    RestartOnAnEmptyUserFolder();
    BootGame();
    // The labels spell out the odds as well as the outcome, so this also fails if the second
    // player started with other luck or other patrons.
    EXPECT_EQ(hostShindig(), first);
    // Each label ends in a line break, so counting the breaks counts the draws. It also keeps two
    // empty texts from passing as a repeat.
    EXPECT_EQ(std::ranges::count(first, '\n'), 5);
}

TEST_F(PartyHostUtilityTest, GuaranteedPatronsTakeThePlaceOfDrawsComeOnceEachAndEveryDrawBringsAGuest) {
    // The rolls are seeded and not scripted, so the checks name no particular draw and state only
    // what must hold whatever is rolled; several seeds give them different rolls to hold for.
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        Ref<IPartyDefinition> shindig;
        ASSERT_TRUE(Config()->Content()->Parties()->TryGetParty("shindig", shindig));
        Random::SeedRun(seed);
        PartyDrawRequest request{.party = shindig->Config()};
        // Of the three keys, two are in the catalog. Those two take 2 of the shindig's 5 places
        // and leave 3 draws to run.
        PartyHostUtility::PullWithGuaranteedPatrons(request, {"maple", "tobin", "nobody"});
        const std::vector<PartyDrawInfo>& draws = request.result.drawInfos;
        // The draws that ran have odds (or a luck to start from); a granted patron has neither.
        const auto granted = std::ranges::count_if(draws, [](const PartyDrawInfo& draw) {
            return draw.rarityChances.empty() && draw.luckFactor == 0 && draw.IsPatronDraw();
        });
        const auto arrivals = [&draws](const std::string& key) {
            return std::ranges::count_if(
                draws, [&key](const PartyDrawInfo& draw) { return draw.IsPatronDraw() && draw.patronKey == key; });
        };
        EXPECT_EQ(Count(draws), 5) << "seed " << seed << ": 3 draws ran, and the guaranteed patrons joined them";
        // A guest's arrival comes before any tokens it took, so that no card reads "New!" after its tokens.
        for (std::size_t index = 0; index < draws.size(); ++index) {
            // If the patron of a draw never arrives, the search gives end(), whose distance of 5
            // is greater than any index, so the check below fails for that case as well as for an
            // arrival that comes too late.
            const auto arrival = std::ranges::find_if(draws, [&draws, index](const PartyDrawInfo& draw) {
                return draw.IsPatronDraw() && draw.patronKey == draws[index].patronKey;
            });
            EXPECT_LE(arrival - draws.begin(), static_cast<std::ptrdiff_t>(index))
                << "seed " << seed << ": draw " << index << " gave " << draws[index].patronKey.value_or("nobody")
                << " tokens first";
        }
        EXPECT_TRUE(std::ranges::all_of(draws, [](const PartyDrawInfo& draw) { return draw.NamesPatron(); }))
            << "seed " << seed << ": tokens rolled before any patron was drawn went to a guaranteed one";
        EXPECT_EQ(arrivals("maple"), 1) << "seed " << seed << ": granted, and never drawn again";
        EXPECT_EQ(arrivals("tobin"), 1) << "seed " << seed;
        EXPECT_EQ(granted, 2) << "seed " << seed << ": a key the catalog does not know takes no draw";
        // Each seed is tried on a new player, where the one before was saved with the patrons it was granted.
        RestartOnAnEmptyUserFolder();
        BootGame();
    }
}

// Maple is owned beforehand, so the guarantee has nothing to grant and the place must go back to
// an ordinary draw. Dropping the patron but still taking the place would leave 4 entries instead
// of 5.
TEST_F(PartyHostUtilityTest, AGuaranteedPatronAlreadyOwnedTakesNoDraw) {
    Acquire("maple");
    Ref<IPartyDefinition> shindig;
    ASSERT_TRUE(Config()->Content()->Parties()->TryGetParty("shindig", shindig));
    PartyDrawRequest request{.party = shindig->Config()};
    PartyHostUtility::PullWithGuaranteedPatrons(request, {"maple"});
    EXPECT_EQ(Count(request.result.drawInfos), 5);
}

} // namespace

} // namespace Quill::Testing
