/*
 * Tests the object model through small types with several bases: how Ref and Handle compare, cast
 * and own, how long an object lives, and what AnyValue and Action keep alive. Step() runs a frame,
 * at whose end objects without a Ref go away, so the tests check handles after it.
 */
#include "Engine/Core/AnyValue.h"
#include "Engine/Core/TypeNames.h"
#include "Support/EngineTest.h"

#include <unordered_set>

namespace Quill::Testing {

namespace {

// Virtual inheritance gives a class with both interfaces a single Object base.
struct IPourable : virtual Object {};
struct IShakable : virtual Object {};

struct Flask final : IPourable, IShakable {
    // Takes and drops a Ref while New is still constructing the object, which must not destroy it.
    Flask() { const Ref<Flask> duringConstruction = this; }
};

// The jars have no Object base, so IsDerivedFrom has to work for plain classes too; LabelledJar
// mixes both sorts.
struct Vessel {};
struct Jar : Vessel {};
struct SealedJar : Jar {};
struct LabelledJar : Jar, IPourable {};

} // namespace

using ObjectTest = EngineTest;

TEST_F(ObjectTest, LinksCompareByObjectThroughAnyInterface) {
    const Ref<Flask> flask = New<Flask>();
    const Handle<IPourable> pourable = flask;
    const Ref<IShakable> shakable = pourable.Cast<IShakable>();
    // The two interfaces lie at different addresses inside one Flask, so comparing raw addresses
    // would not do. Equal links must also hash alike.
    EXPECT_TRUE(pourable == shakable && shakable == flask && pourable == flask.Get());
    EXPECT_EQ(pourable.Hash(), Handle<IShakable>(shakable).Hash());
    EXPECT_THROW(pourable.Cast<Asset>(), InvalidCastError);
    EXPECT_TRUE(IsDerivedFrom(typeid(Flask), typeid(IShakable)));
    EXPECT_FALSE(IsDerivedFrom(typeid(IPourable), typeid(IShakable)));
}

TEST_F(ObjectTest, ADerivedClassIsFoundThroughEveryKindOfBase) {
    struct Case {
        const std::type_info& derived;
        const std::type_info& base;
        bool isDerived;
    };
    // A type counts as derived from itself, while a pointer to a class does not count as the
    // class.
    const Case cases[] = {
        {typeid(Vessel), typeid(Vessel), true},      {typeid(SealedJar), typeid(Vessel), true},
        {typeid(Vessel), typeid(Jar), false},        {typeid(LabelledJar), typeid(Vessel), true},
        {typeid(LabelledJar), typeid(Object), true}, {typeid(LabelledJar), typeid(IShakable), false},
        {typeid(int), typeid(Vessel), false},        {typeid(Vessel*), typeid(Vessel), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDerivedFrom(c.derived, c.base), c.isDerived) << c.derived.name() << " from " << c.base.name();
    }
}

TEST_F(ObjectTest, AnUnreferencedObjectLastsToTheEndOfTheFrameAndCanBeTakenUpAgain) {
    const Handle<Flask> dropped = New<Flask>();
    const Handle<Flask> rescued = New<Flask>();
    std::unordered_set<Handle<Flask>> keys = {dropped, rescued};
    // Taking a Ref before the frame ends is what saves this object; the set's handles own nothing.
    const Ref<Flask> rescuer = rescued;
    Step();
    EXPECT_TRUE(rescued);
    EXPECT_TRUE(dropped == nullptr && dropped.IsStale());
    EXPECT_FALSE(Handle<IShakable>(dropped));
    // The key is still found after its object has gone, so a handle's hash and equality must not
    // change when it turns stale.
    EXPECT_EQ(keys.erase(dropped), 1u);
}

TEST_F(ObjectTest, ARefKnowsWhetherItIsTheOnlyOneThatOwns) {
    const Ref<Flask> flask = New<Flask>();
    EXPECT_TRUE(flask.IsSole());
    {
        const Ref<IPourable> other = flask;
        EXPECT_FALSE(flask.IsSole());
        EXPECT_FALSE(other.IsSole());
    }
    const Handle<Flask> handle = flask;
    EXPECT_TRUE(flask.IsSole()) << "a handle does not own";
    // An empty Ref owns nothing, so it is not a sole owner either.
    EXPECT_FALSE(Ref<Flask>().IsSole());
}

TEST_F(ObjectTest, AnyValueReadsObjectsByInterfaceAndOwnsOnlyRefs) {
    const AnyValue owned = New<Flask>();
    // The temporary Ref is gone after this line and the handle does not own, so Step ends this
    // object; the one stored as a Ref survives.
    const AnyValue linked = Handle<Flask>(New<Flask>());
    Step();
    EXPECT_TRUE(owned.Get<Handle<IShakable>>());
    EXPECT_TRUE(linked.IsNull());
    EXPECT_EQ(AnyValue("text").Get<std::string>(), "text");
    EXPECT_THROW(AnyValue(1).Get<float>(), InvalidCastError);
}

TEST_F(ObjectTest, ACallbackMayReplaceItselfWhileItRuns) {
    std::string result;
    Action<> callback;
    callback = [&, text = std::string(100, 'x')] {
        // Clears the callback before its captured text is read, so the running closure must stay
        // alive until the call returns. 100 characters do not fit inside the string object, so
        // they sit in heap memory that an early release would free.
        callback = nullptr;
        result = text;
    };
    callback();
    EXPECT_EQ(result.size(), 100u);
    EXPECT_THROW(callback(), NullReferenceError);
}

TEST_F(ObjectTest, DeeplyNestedJsonIsRefusedRatherThanOverflowingTheStack) {
    // The brackets are never closed, so the text is wrong in any case; what matters is that an
    // exception comes back.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), FormatError);
}

} // namespace Quill::Testing
