/*
 * Tests conditional events: links that ask evaluators and then fire or pass on to a next link, the
 * invoker that picks a chain by its key, and two components that limit or detach an effect.
 * Evaluators and fired events note into the same list, so one ordered result shows what was asked,
 * what was skipped and what fired. The scene text is built from the inside out: Condition goes
 * into Link, Link into Entry, and Entry into Invoke, which loads it, invokes the key and takes the
 * notes.
 */
#include "Engine/Core/Time/Time.h"
#include "Engine/Scene/Transform.h"
#include "FW2/Core/Widgets/Events/ConditionalEvent.h"
#include "FW2/Core/Widgets/WidgetTest.h"

namespace Quill::Testing {

using namespace FW2;

namespace {

/// Answers as it was told, and notes each time it is asked.
class NotingEvaluator final : public IBoolEvaluator {
public:
    // Ties the JSON keys to the private members, which are filled in when a scene is loaded.
    static void Describe(TypeBuilder<NotingEvaluator>& type) {
        type.Field<&NotingEvaluator::_name>("name").Field<&NotingEvaluator::_answer>("answer");
    }

    bool Evaluate() const override {
        // Noted before the answer is given, so an evaluator that a link skips leaves no trace. The
        // "?" tells a question from a "fired" note.
        NoteTaker::Note(_name + "?");
        return _answer;
    }

private:
    std::string _name;
    bool _answer = false;
};

// Lets the loader turn the "$type" written by Condition into an object of this class.
QUILL_REGISTER(NotingEvaluator, IBoolEvaluator);

/// A condition as content writes it.
std::string Condition(const std::string& name, bool answer) {
    // Names are inserted without escaping, so they must not hold quotes or backslashes.
    // Condition("a", true) gives {"$type": "NotingEvaluator", "name": "a", "answer": true}.
    return R"({"$type": "NotingEvaluator", "name": ")" + name + R"(", "answer": )" + (answer ? "true" : "false") + "}";
}

/// A link that notes "<name> fired" when it fires, and is followed by `next` unless that is empty.
std::string Link(const std::string& name, const std::string& conditions, const std::string& logicalOperator = "And",
                 const std::string& next = "") {
    // `conditions` is a comma-separated list, and an empty one gives an empty array. The raw
    // string needs its own delimiter because the text itself contains a closing bracket followed
    // by a quote.
    std::string json = R"({"operator": ")" + logicalOperator + R"(", "evaluators": [)" + conditions +
                       R"(], "onSuccessEvent": ["/Notes:Note(')" + name + R"j( fired')"])j";
    if (!next.empty()) {
        json += R"(, "onSuccessConditionalEvent": )" + next;
    }
    return json + "}";
}

class ConditionalEventTest : public WidgetTest {
protected:
    /// Invokes the key once on a new invoker with these entries, and gives what was noted.
    Calls Invoke(const std::string& entries, const std::string& key) {
        // Scenes loaded earlier in the test remain, so each invoker gets a new name and Find
        // cannot meet an older one.
        const std::string name = "Invoker" + std::to_string(++_invokers);
        LoadScene(R"({"/Notes": {"NoteTaker": {}}, "/)" + name +
                  R"(": {"ConditionalEventInvoker": {"conditionalEvents": [)" + entries + "]}}}");
        Find<ConditionalEventInvoker>(name)->TryInvoke(key);
        // Taking the notes also clears them, so the next Invoke starts from an empty list.
        return TakeCalls();
    }

    static std::string Entry(const std::string& key, const std::string& conditionalEvent) {
        return R"({"key": ")" + key + R"(", "conditionalEvent": )" + conditionalEvent + "}";
    }

private:
    int _invokers = 0;
};

TEST_F(ConditionalEventTest, ALinkPassesByItsOperatorAndStopsAsSoonAsItsAnswerIsSettled) {
    // Each row holds the operator, the conditions and the notes expected. An empty list passes
    // under neither operator. And stops at the first false, so "b" is not asked in the fourth row;
    // Or stops at the first true, so "c" is not asked in the fifth.
    const std::tuple<std::string, std::string, Calls> cases[] = {
        {"And", "", {}},
        {"Or", "", {}},
        {"And", Condition("a", true) + "," + Condition("b", true), {"a?", "b?", "E fired"}},
        {"And", Condition("a", false) + "," + Condition("b", true), {"a?"}},
        {"Or",
         Condition("a", false) + "," + Condition("b", true) + "," + Condition("c", false),
         {"a?", "b?", "E fired"}},
        {"Or", Condition("a", false) + "," + Condition("b", false), {"a?", "b?"}},
        // One condition is all there is to pass, whatever the operator.
        {"Or", Condition("a", false), {"a?"}},
        {"Or", Condition("a", true), {"a?", "E fired"}},
    };
    for (const auto& [logicalOperator, conditions, calls] : cases) {
        EXPECT_EQ(Invoke(Entry("e", Link("E", conditions, logicalOperator)), "e"), calls)
            << logicalOperator << " " << conditions;
    }
}

TEST_F(ConditionalEventTest, AChainFiresOnlyItsLastLinkAndOnlyOnceEveryLinkHasPassed) {
    const std::string passingLast = Link("B", Condition("b", true));
    const std::string failingLast = Link("B", Condition("b", false));
    // A has passed, yet "A fired" is missing: a link with a successor hands over to it instead of
    // raising its own event.
    EXPECT_EQ(Invoke(Entry("e", Link("A", Condition("a", true), "And", passingLast)), "e"),
              (Calls{"a?", "b?", "B fired"}));
    EXPECT_EQ(Invoke(Entry("e", Link("A", Condition("a", true), "And", failingLast)), "e"), (Calls{"a?", "b?"}));
    EXPECT_EQ(Invoke(Entry("e", Link("A", Condition("a", false), "And", passingLast)), "e"), (Calls{"a?"}));
    // A last link without conditions never passes, so nothing fires.
    EXPECT_EQ(Invoke(Entry("e", Link("A", Condition("a", true), "And", Link("B", ""))), "e"), (Calls{"a?"}));
}

TEST_F(ConditionalEventTest, TheInvokerFiresTheFirstEntryOfExactlyThatKey) {
    // Two entries share the key "open", and the third is written with a capital, to test both the
    // choice of the first and the exact match.
    const std::string entries = Entry("open", Link("First", Condition("x", true))) + "," +
                                Entry("open", Link("Second", Condition("y", true))) + "," +
                                Entry("Shut", Link("Shut", Condition("z", true)));
    EXPECT_EQ(Invoke(entries, "open"), (Calls{"x?", "First fired"}));
    // A key without a match, here by case alone, is passed over quietly: nothing is asked and
    // nothing fires.
    EXPECT_EQ(Invoke(entries, "shut"), Calls{});
    EXPECT_EQ(Invoke(entries, "missing"), Calls{});
}

TEST_F(ConditionalEventTest, AnEventFiresAtMostItsMaximumWhileTheGameRunsWhateverTheScene) {
    // A maximum of 0 means not at all, not without limit.
    LoadScene(R"j({"/Notes": {"NoteTaker": {}},
                  "/Twice": {"EventExecutionPerSession": {"maxExecutionCount": 2,
                                                          "onExecuteEvent": ["/Notes:Note('twice')"]}},
                  "/Never": {"EventExecutionPerSession": {"maxExecutionCount": 0,
                                                          "onExecuteEvent": ["/Notes:Note('never')"]}}})j");
    const Handle<SceneObject> twice = Find("Twice");
    // It has left the scene that it came in, for the one that is never unloaded.
    EXPECT_NE(twice->GetScene(), Find("Notes")->GetScene());
    // One call more than the maximum of 2, so the third has to be dropped.
    for (int call = 0; call < 3; ++call) {
        Find<EventExecutionPerSession>("Twice")->OnExecute();
        Find<EventExecutionPerSession>("Never")->OnExecute();
    }
    EXPECT_EQ(TakeCalls(), (Calls{"twice", "twice"}));
}

TEST_F(ConditionalEventTest, ADetachedEffectStaysWhereItWasAndLastsItsDelayInGameTime) {
    LoadScene(R"j({"/Notes": {"NoteTaker": {}},
                  "/Patron": {"position": [100, 50, 0],
                              "/Burst": {"position": [10, 5, 0],
                                         "DetachAndPlayEvent": {"delay": 0.5, "onDetach": ["/Notes:Note('burst')"]}}}})j");
    // Held from before the detaching, because the handle also tells later whether the object still
    // exists.
    const Handle<SceneObject> burst = Find("Burst");
    Find<DetachAndPlayEvent>("Burst")->OnDetach();
    EXPECT_EQ(TakeCalls(), (Calls{"burst"}));
    EXPECT_FALSE(burst->Parent());
    // The place in the world is kept when the parent is lost: 100 + 10 and 50 + 5.
    EXPECT_EQ(burst->GetTransform()->Position(), Vec3(110, 55, 0));

    // With time stopped, 120 frames use up none of the 0.5 second delay. After that, 0.4 seconds
    // fall short of it and 0.2 more pass it.
    Time::SetScale(0.0f);
    Step(120);
    EXPECT_TRUE(burst);
    Time::SetScale(1.0f);
    StepSeconds(0.4f);
    EXPECT_TRUE(burst);
    StepSeconds(0.2f);
    EXPECT_FALSE(burst);
}

} // namespace

} // namespace Quill::Testing
