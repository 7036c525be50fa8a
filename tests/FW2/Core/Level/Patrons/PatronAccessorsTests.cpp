/*
 * Feeds a seated patron, its view and the level's session to a set of accessors and records what
 * their observables hand on. The observables are subscribed first and the accessors called
 * afterwards, so the recorded list follows the order of the calls. A second round gives inputs
 * that lack the wanted part and expects silence.
 */
#include "FW2/Core/Level/Orders/OrderBehaviourBridge.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronAccessors.h"
#include "FW2/Core/Level/Patrons/PatronAnimator.h"
#include "FW2/Core/Level/Patrons/PatronFixture.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

/// The fixture's level, a patron in no level, and one of each accessor of a patron's parts.
class PatronAccessorsTest : public PatronFixture {
protected:
    void SetUp() override {
        // A bare patron: no order, patience or view on its template, and no level until something
        // initializes it.
        AddFile("templates/LoosePatron.json", R"({"PatronBehaviour": {}})");
        AddFile("templates/Getters.json", R"({"GetActivePatronFromSession": {}, "GetOrderFromPatron": {},
            "GetPatienceFromPatron": {}, "GetPatronComponent": {}, "GetSessionFromPatron": {},
            "GetAnimatorFromPatronView": {}})");
        PatronFixture::SetUp();
        Begin();
        _getters = Spawn("Getters");
    }

    template <class T>
    Handle<T> Getter() const {
        return _getters->GetComponent<T>();
    }

    /// Notes each part that the observable hands on.
    template <class Observable>
    void Note(const Observable& observable) {
        // Parts of different types become handles to their common base, so one list can hold them
        // and one comparison can check them in order.
        observable.Subscribe(this, [this](const auto& part) { _handed.push_back(Handle<Object>(part)); });
    }

    // Empties the list as it returns it, so the second round starts from nothing.
    std::vector<Handle<Object>> TakeHanded() { return std::exchange(_handed, {}); }

    Handle<SceneObject> _getters;

private:
    std::vector<Handle<Object>> _handed;
};

TEST_F(PatronAccessorsTest, EachAccessorHandsOnThePartOfThePatronItIsGiven) {
    const Handle<PatronBehaviour> patron = Arrive();
    const Handle<GetOrderFromPatron> orders = Getter<GetOrderFromPatron>();
    Note(Getter<GetActivePatronFromSession>()->OnGetAsObservable());
    Note(orders->OnGetAsObservable());
    Note(orders->OnGetAsBehaviourAsObservable());
    Note(Getter<GetPatienceFromPatron>()->OnGetAsBehaviourAsObservable());
    Note(Getter<GetPatronComponent>()->OnGetAsBehaviourAsObservable());
    Note(Getter<GetSessionFromPatron>()->OnGetAsObservable());
    Note(Getter<GetAnimatorFromPatronView>()->OnGetAsObservable());

    Getter<GetActivePatronFromSession>()->GetActivePatron(_session);
    // One call raises two observables, the order and its behaviour, and stores the order in
    // Components. Hence the two equal entries after the patron.
    orders->GetAndCache(patron);
    Getter<GetPatienceFromPatron>()->Get(patron);
    Getter<GetPatronComponent>()->Get(patron);
    Getter<GetSessionFromPatron>()->GetSession(patron);
    Getter<GetAnimatorFromPatronView>()->GetAnimator(patron->View());
    const Handle<Object> order = patron->Order();
    EXPECT_THAT(TakeHanded(), ElementsAre(Handle<Object>(patron), order, order, Handle<Object>(patron->Patience()),
                                          Handle<Object>(patron), Handle<Object>(_session),
                                          Handle<Object>(patron->View()->PatronAnimator())))
        << "the level's patron, its order twice, its patience, itself, its level and its looks' animator";
    EXPECT_THAT(orders->Components(), ElementsAre(patron->Order()));

    const Handle<PatronBehaviour> loose = SpawnEach<PatronBehaviour>("LoosePatron", 1).front();
    Getter<GetSessionFromPatron>()->GetSession(loose);
    // The patron has no order, so neither of the two order observables may speak.
    orders->Get(loose);
    Getter<GetAnimatorFromPatronView>()->GetAnimator(nullptr);
    EXPECT_THAT(TakeHanded(), ElementsAre()) << "nothing for a patron in no level, without an order, or no view";
}

} // namespace

} // namespace Quill::Testing
