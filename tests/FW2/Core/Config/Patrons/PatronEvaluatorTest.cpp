/*
 * Checks how a logical join combines its member evaluators under "And" and "Or". Members are asked
 * in order until the answer is settled, and a join without members fails under either operator.
 */
#include "FW2/Core/Config/Patrons/PatronEvaluator.h"
#include "FW2/Core/Economy/EconomyFixture.h"

namespace Quill::FW2 {
namespace {

// Answers true without looking at the patron, so the tests can pass a null one. Wrapped in an
// inverse it also supplies the false answer.
class PassingPatronEvaluator final : public PatronEvaluator {
public:
    bool Evaluate(const Handle<IPatron>&) const override { return true; }
};

QUILL_REGISTER(PassingPatronEvaluator, PatronEvaluator);

class PatronEvaluatorTest : public EconomyFixture {};

TEST_F(PatronEvaluatorTest, AJoinStopsOnceItsAnswerIsSettledAndFailsWhenEmpty) {
    const std::string yes = R"({"$type": "PassingPatronEvaluator"})";
    const std::string no = R"({"$type": "InversePatronEvaluator", "evaluator": )" + yes + "}";
    // An inverse with nothing to invert. It is placed behind the member that settles the answer,
    // so it should not be reached.
    const std::string throws = R"({"$type": "InversePatronEvaluator"})";
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"And", "", false}, {"And", yes + "," + yes, true}, {"And", yes + "," + no + "," + throws, false},
        {"Or", "", false},  {"Or", no + "," + no, false},   {"Or", no + "," + yes + "," + throws, true},
    };
    for (const auto& [logicalOperator, members, passes] : cases) {
        const std::string json = R"({"operator": ")" + logicalOperator + R"(", "evaluators": [)" + members + "]}";
        EXPECT_EQ(Read<LogicalJoinPatronEvaluator>(json)->Evaluate(nullptr), passes) << json;
    }
}

} // namespace
} // namespace Quill::FW2
