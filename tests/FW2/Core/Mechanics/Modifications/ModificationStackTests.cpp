/*
 * Tries a timer's modification stack by having each modification write its arrival and its removal
 * into one string. The fixture makes them with a letter, a priority and a stackable flag, and the
 * string then shows who got in, who was displaced and in what order.
 */
#include "FW2/Core/Mechanics/Modifications/StackableModification.h"
#include "FW2/Core/Mechanics/Timers/Timer.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

/// Writes "+A" and "-A" into a log.
class LoggedModification : public StackableModification<ITimerModification> {
public:
    LoggedModification(std::string& log, char name) : _log(log), _name(name) {}

    const TypeList& RegisteredTypes() const override { return TypesOf<LoggedModification>(); }
    void OnAddedTo(const Handle<IModdableTimer>& /*owner*/) override { _log += {'+', _name}; }
    void OnRemovedFrom(const Handle<IModdableTimer>& /*owner*/) override { _log += {'-', _name}; }

private:
    std::string& _log;
    char _name;
};

class RareModification final : public LoggedModification {
public:
    using LoggedModification::LoggedModification;

    const TypeList& RegisteredTypes() const override { return TypesOf<RareModification>(); }
};

class ModificationStackTest : public Testing::EngineTest {
protected:
    template <class T = LoggedModification>
    Ref<T> Make(char name, int priority, bool isStackable) {
        const Ref<T> modification = New<T>(_log, name);
        modification->SetPriority(priority);
        modification->SetStackable(isStackable);
        return modification;
    }

    // Declared before _owner and so destroyed after it: modifications left in the timer hold a
    // reference to this string.
    std::string _log;
    Ref<Timer> _owner = New<Timer>();
};

TEST_F(ModificationStackTest, OnlyAHigherPriorityDisplacesAndThenEverythingGoes) {
    _owner->OnModificationRemovedAsObservable().Subscribe(this, [this] { _log += '!'; });
    // E is below B, A joins as stackable, its second adding is ignored, and C merely equals A's 3.
    // D with 4 beats both, which leave newest first, each hook before its "!". F is stackable and
    // gets in below D; removing the departed A does nothing.
    _owner->AddModification(Make('B', -1, false));
    _owner->AddModification(Make('E', -2, false));
    const auto stackable = Make<RareModification>('A', 3, true);
    _owner->AddModification(stackable);
    _owner->AddModification(stackable);
    _owner->AddModification(Make('C', 3, false));
    EXPECT_EQ(_log, "+B+A");

    _owner->AddModification(Make('D', 4, false));
    _owner->AddModification(Make('F', 0, true));
    _owner->RemoveModification(stackable);
    EXPECT_EQ(_log, "+B+A-A!-B!+D+F");
}

TEST_F(ModificationStackTest, ANamedTypeNarrowsTheContestAndTheSearch) {
    const auto rare = Make<RareModification>('R', 1, false);
    const auto common = Make('C', 9, true);
    _owner->AddModification(rare);
    _owner->AddModification(common);
    // The interface yields R, added first, despite C's 9; LoggedModification yields C, whose own
    // type it is.
    EXPECT_EQ(_owner->GetModification<ITimerModification>(), rare);
    EXPECT_EQ(_owner->GetModification<LoggedModification>(), common);
    EXPECT_EQ(_owner->GetModifications<LoggedModification>().size(), 2u);

    // The contest is held among rare ones alone: 2 beats 1, so R goes, while C with 9 neither
    // blocks S nor leaves.
    _owner->AddModification<RareModification>(Make<RareModification>('S', 2, false));
    _owner->RemoveModification<RareModification>();
    EXPECT_EQ(_log, "+R+C-R+S-S");
    EXPECT_FALSE(_owner->HasModification<RareModification>());
}

TEST_F(ModificationStackTest, AListenerMayRemoveOthersWhileItIsCleared) {
    const auto first = Make('A', 0, true);
    _owner->AddModification(first);
    _owner->AddModification(Make('B', 0, true));
    _owner->AddModification(Make('C', 0, true));
    // C goes first, and the listener takes A out in the midst of the clearing, which must then go
    // on to B and not remove A again.
    _owner->OnModificationRemovedAsObservable().Subscribe(this, [&] { _owner->RemoveModification(first); });
    _owner->ClearModifications();
    EXPECT_EQ(_log, "+A+B+C-C-A-B");
}

} // namespace

} // namespace Quill::FW2
