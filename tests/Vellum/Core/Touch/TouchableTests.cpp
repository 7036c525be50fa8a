/*
 * Drives a TouchableBehaviour by calling its phases directly, with no input controller or
 * raycaster between. Scripted responders and the streams of the touchable write to the same list,
 * which makes visible who hears a phase and who hears it first. The tests cover which responder
 * takes a touch, what switching off does to a running one, and how responders are found and
 * removed by class.
 */
#include "Support/EngineTest.h"
#include "Vellum/Core/Touch/Tap/TappableBehaviour.h"
#include "Vellum/Core/Touch/TouchableBehaviour.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Quill::Testing {

namespace {

using namespace Vellum;
using testing::ElementsAre;
using testing::IsEmpty;

// A touch with an id and no states, enough for tests that just hand it over.
struct Finger final : ITouch {
    int TouchId() const override { return 0; }
    Ref<ITouchState> StartState() const override { return nullptr; }
    Ref<ITouchState> State() const override { return nullptr; }
};

/// A responder that takes a touch or not, as it is told, and notes each phase that it hears.
class ScriptedResponder : public TouchableResponder {
public:
    // The list is kept by reference and belongs to the caller, so it has to outlive the last call
    // to the responder.
    ScriptedResponder(std::string name, bool accepts, std::vector<std::string>& heard)
        : _name(std::move(name)), _accepts(accepts), _heard(heard) {}

    // Notes the call even when it refuses, so a test can tell a responder that was asked and
    // declined from one that was passed over.
    bool OnTouchBegan(const Handle<ITouchable>& /*touchable*/, const Ref<ITouch>& /*touch*/) override {
        _heard.push_back(_name + " began");
        return _accepts;
    }
    void OnTouchMoved(const Handle<ITouchable>& /*touchable*/) override { _heard.push_back(_name + " moved"); }
    void OnTouchEnded(const Handle<ITouchable>& /*touchable*/) override { _heard.push_back(_name + " ended"); }
    void OnTouchCanceled(const Handle<ITouchable>& /*touchable*/) override { _heard.push_back(_name + " canceled"); }

private:
    std::string _name;
    bool _accepts;
    std::vector<std::string>& _heard;
};

// Adds no behaviour. It gives the search by class something below ScriptedResponder to find.
class DerivedResponder final : public ScriptedResponder {
public:
    using ScriptedResponder::ScriptedResponder;
};

class TouchableTest : public EngineTest {
protected:
    void SetUp() override {
        // The touchable starts without responders, and each test adds what it needs. The tappable
        // beside it matters to the last test alone.
        LoadScene(R"({"/Item": {"TouchableBehaviour": {}, "TappableBehaviour": {"touchReceiver": "."}}})");
        _touchable = Find<TouchableBehaviour>("Item");
        _touchable->TouchBeganAsObservable().Subscribe(this, [this] { _heard.emplace_back("touchable began"); });
        _touchable->TouchMovedAsObservable().Subscribe(this, [this] { _heard.emplace_back("touchable moved"); });
        _touchable->TouchEndedAsObservable().Subscribe(this, [this] { _heard.emplace_back("touchable ended"); });
        _touchable->TouchCanceledAsObservable().Subscribe(this, [this] { _heard.emplace_back("touchable canceled"); });
    }

    Ref<ScriptedResponder> Responder(std::string name, bool accepts) {
        // Hands over the list of the fixture, so that notes of responders and touchable fall into
        // one sequence.
        return New<ScriptedResponder>(std::move(name), accepts, _heard);
    }

    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    Handle<TouchableBehaviour> _touchable;
    Ref<ITouch> _touch = New<Finger>();
    std::vector<std::string> _heard;
};

TEST_F(TouchableTest, WithoutRespondersEveryTouchIsTakenAndOnlyTheTouchableHearsIt) {
    // With nobody to ask, the touch is accepted all the same. The end then clears it, so the
    // touchable is free again.
    EXPECT_TRUE(_touchable->TouchBegan(_touch));
    _touchable->TouchMoved();
    _touchable->TouchEnded();
    EXPECT_THAT(Heard(), ElementsAre("touchable began", "touchable moved", "touchable ended"));
    EXPECT_FALSE(_touchable->IsTouched());
}

TEST_F(TouchableTest, TheFirstWillingEnabledResponderTakesTheTouchAndHearsEachPhaseFirst) {
    const Ref<ScriptedResponder> switchedOff = Responder("off", true);
    switchedOff->SetEnabled(false);
    // The order of this list decides. "shy" is asked and declines, "off" is skipped without being
    // asked, "first" accepts, and "second" is not asked any more.
    _touchable->SetResponders(
        {Responder("shy", false), switchedOff, Responder("first", true), Responder("second", true)});

    // The rest makes sense only if the touch was taken, so a failure stops the test here.
    ASSERT_TRUE(_touchable->TouchBegan(_touch));
    EXPECT_THAT(Heard(), ElementsAre("shy began", "first began", "touchable began"));
    _touchable->TouchMoved();
    _touchable->TouchEnded();
    EXPECT_THAT(Heard(), ElementsAre("first moved", "touchable moved", "first ended", "touchable ended"));
    EXPECT_FALSE(_touchable->IsTouched());
    EXPECT_FALSE(_touchable->ActiveResponder());

    _touchable->SetResponders({Responder("shy", false)});
    // When the one responder declines, the touch is refused as a whole: the touchable reports no
    // beginning and does not count as touched.
    EXPECT_FALSE(_touchable->TouchBegan(_touch));
    EXPECT_THAT(Heard(), ElementsAre("shy began"));
    EXPECT_FALSE(_touchable->IsTouched());
}

TEST_F(TouchableTest, SwitchedOffItIgnoresAnEndButStillHearsACancel) {
    _touchable->SetResponders({Responder("first", true)});
    _touchable->TouchBegan(_touch);
    // Switching off in the middle of a touch cancels it at once, for the responder first and then
    // for the touchable.
    _touchable->SetEnabled(false);
    EXPECT_THAT(Heard(), ElementsAre("first began", "touchable began", "first canceled", "touchable canceled"));

    // A touch that is handed to it while it is off.
    _touchable->SetActiveTouch(_touch);
    // Touch and responder are set by hand, since TouchBegan refuses while the touchable is off.
    // Moves and the end are then ignored and the touch stays, until the cancel gets through and
    // clears it.
    _touchable->SetActiveResponder(_touchable->GetProcessors<ScriptedResponder>().at(0));
    EXPECT_FALSE(_touchable->TouchBegan(New<Finger>()));
    _touchable->TouchMoved();
    _touchable->TouchEnded();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(_touchable->IsTouched());
    _touchable->TouchCanceled();
    EXPECT_THAT(Heard(), ElementsAre("first canceled", "touchable canceled"));
    EXPECT_FALSE(_touchable->IsTouched());
}

TEST_F(TouchableTest, RespondersAreFoundByTheirClassOrABaseOfIt) {
    const Ref<ScriptedResponder> plain = Responder("plain", true);
    const Ref<DerivedResponder> derived = New<DerivedResponder>("derived", true, _heard);
    _touchable->AddResponders({derived, plain});

    EXPECT_TRUE(_touchable->HasProcessor<ScriptedResponder>());
    // A search by the base class finds both, in the order in which they were added.
    EXPECT_THAT(_touchable->GetProcessors<ScriptedResponder>(), ElementsAre(derived, plain));
    Handle<DerivedResponder> found;
    // The type of the handle chooses what is searched for, so the plain responder does not match
    // here.
    EXPECT_TRUE(_touchable->TryGetResponder(found));
    EXPECT_EQ(found, derived);
    EXPECT_TRUE(_touchable->ContainsResponder(plain));

    // Removing by the derived class spares the plain responder. Removing by the base class further
    // down would have taken both.
    _touchable->RemoveProcessor<DerivedResponder>();
    EXPECT_FALSE(_touchable->TryGetResponder(found));
    // `found` still held the derived responder from before, so a search that fails also empties
    // the handle.
    EXPECT_FALSE(found);
    EXPECT_THAT(_touchable->GetProcessors<ScriptedResponder>(), ElementsAre(plain));
    _touchable->RemoveProcessor<ScriptedResponder>();
    // Asks for the base of both classes, to show that no responder is left.
    EXPECT_FALSE(_touchable->HasProcessor<TouchableResponder>());

    // Its tappable found no tap responder when it was enabled, and binds to nothing.
    EXPECT_FALSE(Find<TappableBehaviour>("Item")->BoundTarget());
}

} // namespace

} // namespace Quill::Testing
