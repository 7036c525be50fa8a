#include "Engine/Reflection/TypeBuilder.h"
#include "Support/AllocationCount.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {
namespace {

/// Rings its events, and hears what the methods bound to them are given.
class Bell final : public Component {
public:
    static void Describe(TypeBuilder<Bell>& type) {
        type.Field<&Bell::onRing>("onRing")
            .Method<&Bell::Hear>("Hear")
            .Method<&Bell::Weigh>("Weigh")
            .Method<&Bell::Silence>("Silence");
    }

    /// Counts the letters, so that hearing takes no memory of its own.
    void Hear(const std::string& word) { letters += word.size(); }
    void Weigh(int first, int second) { weighed += std::to_string(first) + "+" + std::to_string(second) + " "; }
    /// Drops the bindings of the raise that called it, this one too, before it reads what it was given.
    void Silence(const std::string& word) {
        onRing.Clear();
        heard.push_back(word);
    }

    Event<> onRing;
    size_t letters = 0;
    std::string weighed;
    std::vector<std::string> heard;
};

QUILL_REGISTER(Bell, Component);

class BindingTest : public EngineTest {
protected:
    /// A bell of its own scene, named apart from the others of the test.
    Handle<Bell> BellRingingTo(const std::string& binding) {
        const std::string name = "Bell" + std::to_string(++_bells);
        LoadScene(R"({"/)" + name + R"(": {"Bell": {"onRing": ")" + binding + R"("}}})");
        return Find<Bell>(name);
    }

private:
    int _bells = 0;
};

TEST_F(BindingTest, ARaiseHandsItsTextToTheMethodAsItIsWithoutTakingMemory) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer owns the allocator";
#endif
#endif
    // A row of hearts raises its state at every tick, with a text short enough to be held in place and with a long one.
    for (const std::string text : {"low_on_hearts", "a text too long to be held in place by the string itself"}) {
        const Handle<Bell> bell = BellRingingTo(":Hear('" + text + "')");
        bell->onRing.Raise();
        const size_t before = AllocationCount();
        for (int tick = 0; tick < 100; ++tick) {
            bell->onRing.Raise();
        }
        EXPECT_EQ(AllocationCount() - before, 0u) << text;
        EXPECT_EQ(bell->letters, 101 * text.size()) << "each raise heard the whole text";
    }
}

TEST_F(BindingTest, AMethodIsGivenOnlyTheValuesThatItsRaiseHas) {
    const Handle<Bell> bell = BellRingingTo(":Hear('bell')");
    const MethodInfo* weigh = nullptr;
    for (const MethodInfo& method : bell->GetType().Lineage().back().description->methods) {
        weigh = method.name == "Weigh" ? &method : weigh;
    }
    ASSERT_TRUE(weigh);

    // Content binds a constant only to a method of one parameter; one of two, bound by hand, reads no further.
    const EventBinding pair{.target = bell, .overloads = {weigh}, .constant = CountedPointer(new BoundConstant(3))};
    EXPECT_THROW(pair.Invoke(nullptr), InvalidOperationError);
    const EventBinding none{.target = bell, .overloads = {weigh}};
    EXPECT_THROW(none.Invoke(nullptr), InvalidOperationError);
    const AnyValue both[] = {1, 2};
    weigh->invoke(*bell, both);
    EXPECT_THROW(weigh->invoke(*bell, std::span(both, 1)), InvalidOperationError);
    EXPECT_EQ(bell->weighed, "1+2 ");

    BellRingingTo(":Weigh(3)");
    EXPECT_TRUE(TookError("the method takes no constant"));
}

TEST_F(BindingTest, AMethodThatDropsItsOwnBindingStillReadsItsText) {
    const std::string text = "a text too long to be held in place by the string itself";
    const Handle<Bell> bell = BellRingingTo(":Silence('" + text + "')");
    bell->onRing.Raise();
    bell->onRing.Raise();
    EXPECT_EQ(bell->heard, std::vector{text}) << "the second raise finds no binding";
}

} // namespace
} // namespace Quill::Testing
