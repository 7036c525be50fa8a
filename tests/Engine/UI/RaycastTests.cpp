/*
 * Compares the raycaster's answers with those of a slow reference walk and checks how little work
 * it does to reach them. Both sides reduce to one string of object names, topmost first, so a
 * mismatch reads plainly. The fixture loads two overlay canvases; the table tests look up a point,
 * apply one change, look up again and then compare both sides over the whole screen. Rows of a
 * table run in sequence on one scene, so each expected string rests on the rows before it. Other
 * tests read counters of elements asked, lists built and objects visited.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Graphics/DrawOrder.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"
#include "Engine/UI/CanvasTest.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RaycastTarget.h"

#include <algorithm>

namespace Quill::Testing {
namespace {

/// A hit area that counts how often it is asked.
class CountedTarget final : public RaycastTarget {
public:
    // Raises the count before the base class decides, so a call counts whether or not the point is
    // a hit.
    bool CatchesPointer(Vec2 screenPoint, const Handle<Camera>& camera) const override {
        ++asked;
        return RaycastTarget::CatchesPointer(screenPoint, camera);
    }

    // Static, so that the const override can raise it and a test can read it without the instance.
    // It is shared by all instances, so a test clears it before it starts to count.
    static inline int asked = 0;
};

QUILL_REGISTER(CountedTarget, RaycastTarget);

// Keeps the order of the hits, so an expected string checks which object lies on top as well as
// which are hit. No hits give an empty string.
std::string HitNames(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : hits) {
        names.push_back(hit.object->Name());
    }
    return Join(" ", names);
}

/// What is under a point, found by walking every canvas's whole tree and asking every element: slow and plain, the
/// measure of the raycaster's lists.
class PlainWalk {
public:
    // Gathers names canvas by canvas in drawing order, back to front, and turns the whole round at
    // the end.
    static std::string NamesAt(Vec2 point) {
        std::vector<std::pair<const Canvas*, std::vector<std::string>>> steps;
        for (Canvas* canvas : Roster<Canvas>::Members()) {
            const Handle<Camera> camera = canvas->EventCamera();
            // Only overlay canvases that draw themselves and have no event camera are walked. That
            // is why the walk can pass null as the camera throughout. A canvas drawn with its
            // parent is reached through the parent's tree instead, so it must not be walked a
            // second time here.
            if (!canvas->DrawsItself() || (camera ? true : !canvas->IsOverlay())) {
                continue;
            }
            std::vector<std::string> names;
            Walk(*canvas->GetObject(), point, names);
            steps.emplace_back(canvas, names);
        }
        const std::vector<Handle<Drawable>> sequence = DrawOrder().For(nullptr);
        // Orders the canvases by their place in the draw sequence, since the roster promises no
        // such order here. One that is absent from the sequence gets the end position and so
        // counts as drawn last.
        std::ranges::stable_sort(steps, {}, [&sequence](const auto& step) {
            return std::find(sequence.begin(), sequence.end(), step.first) - sequence.begin();
        });
        std::vector<std::string> names;
        // Both the canvases and the names within each are read backwards. Back yields List, Cell,
        // Icon as it is walked and Badge is a later step, so the result is "Badge Icon Cell List".
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            names.insert(names.end(), step->second.rbegin(), step->second.rend());
        }
        return Join(" ", names);
    }

private:
    // Visits an object before its children and siblings in order, which is the order of drawing.
    // An object adds its name at most once, however many of its elements are hit.
    static void Walk(const SceneObject& object, Vec2 point, std::vector<std::string>& names) {
        bool isHit = false;
        for (const Ref<Component>& component : object.Components()) {
            const auto* element = dynamic_cast<const CanvasElement*>(component.Get());
            if (!element || !element->IsEnabled()) {
                continue;
            }
            // A refusal ends the walk for the object and everything below it, even if an earlier
            // element was hit. This is how the list's mask hides Far, which lies at x 700 to 900
            // while the list ends at 600.
            if (!element->AdmitsPointer(point, nullptr)) {
                return;
            }
            // Once one element is hit the rest are no longer asked whether they catch the pointer,
            // but the loop goes on, because a later one may still refuse it.
            isHit = isHit || element->CatchesPointer(point, nullptr);
        }
        // The nearest raycaster may sit on the object itself or above it, even above the canvas. A
        // missing or disabled one drops this name only; the children are still walked.
        const Handle<GraphicRaycaster> raycaster = object.GetComponentInParent<GraphicRaycaster>();
        if (isHit && raycaster && raycaster->IsEnabled() && CanvasGroup::EffectOn(&object).blocksRaycasts) {
            names.push_back(object.Name());
        }
        for (const SceneObject* child = object.FirstChild(); child; child = child->NextSibling()) {
            // A child that draws on a step of its own, as Badge does while it overrides sorting,
            // is left to the loop over the canvases.
            if (Canvas::IsDrawnWithParent(*child)) {
                Walk(*child, point, names);
            }
        }
    }
};

// Two overlay canvases on a screen of 1000 by 1000. The list clips its cells; the badge draws on a step of its own.
constexpr std::string_view Screens = R"({
    "/Back": {"Canvas": {"order": 1}, "GraphicRaycaster": {},
        "/List": {"anchor": "bottom-left", "size": [600, 600], "Image": {}, "RectMask": {},
            "/Cell": {"anchor": "bottom-left", "size": [400, 400], "Image": {},
                "/Icon": {"anchor": "fill", "Image": {}},
                "/Label": {"anchor": "fill", "Text": {}}},
            "/Far": {"anchor": "bottom-left", "position": [700, 0], "size": [200, 200], "Image": {}}},
        "/Badge": {"anchor": "bottom-left", "position": [100, 100], "size": [200, 200],
            "Canvas": {"overrideSorting": true, "order": 5}, "Image": {}}},
    "/Front": {"Canvas": {"order": 2}, "GraphicRaycaster": {}, "CanvasGroup": {},
        "/Popup": {"anchor": "bottom-left", "position": [300, 300], "size": [400, 400], "Image": {}}}
})";

class RaycastTest : public CanvasTest {
public:
    RaycastTest() { LoadScene(std::string(Screens)); }

    static std::string NamesAt(Vec2 point) { return HitNames(GraphicRaycaster::RaycastAll(point)); }

    /// The first place where the lists and the plain walk disagree, over a grid that covers the screen.
    static std::string Disagreement() {
        // Samples 20 by 20 points at the middle of 50-unit squares. The edges in the starting
        // scene lie on multiples of 100, so no sample falls on one of them, where rounding could
        // decide the hit.
        for (float y = 25; y < 1000; y += 50) {
            for (float x = 25; x < 1000; x += 50) {
                const std::string listed = NamesAt({x, y});
                const std::string walked = PlainWalk::NamesAt({x, y});
                if (listed != walked) {
                    return Format("at ({0}, {1}) the lists give \"{2}\" and the walk \"{3}\"", x, y, listed, walked);
                }
            }
        }
        return "";
    }
};

// At (150, 150) Badge, which spans 100 to 300, covers the cell, and Popup starts only at 300. At
// (350, 350) it is the other way round.
TEST_F(RaycastTest, FindsWhatAPlainWalkOfEveryTreeFinds) {
    EXPECT_EQ(NamesAt({150, 150}), "Badge Icon Cell List") << "a text catches nothing unless told to";
    EXPECT_EQ(NamesAt({350, 350}), "Popup Icon Cell List");
    EXPECT_EQ(NamesAt({750, 50}), "") << "the list clips what lies outside it";
    EXPECT_EQ(Disagreement(), "");
}

TEST_F(RaycastTest, EveryChangeOfTheTreeReachesTheNextLookUp) {
    const Vec2 point{150, 150};
    struct Change {
        std::string name;
        Action<RaycastTest&> apply;
        std::string expected;
    };
    // Held outside the table because later rows move the object that the first row makes; the
    // lambdas capture it by reference and run only in the loop below.
    Handle<SceneObject> made;
    // The rows depend on their order. For instance, Cell's target is switched off midway and stays
    // off, so Cell is missing from every later expectation.
    const Change changes[] = {
        {"an object added",
         [&made](RaycastTest& test) {
             // Made as the last child of the cell and stretched over it, the object is drawn above
             // Icon.
             made = SceneObject::Create("New", test.Find("Cell"));
             made->AddComponent<Image>();
             made->RequireComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
         },
         "Badge New Icon Cell List"},
        {"a component disabled", [](RaycastTest& test) { test.Find<Image>("Icon")->SetEnabled(false); },
         "Badge New Cell List"},
        {"a component enabled", [](RaycastTest& test) { test.Find<Image>("Icon")->SetEnabled(true); },
         "Badge New Icon Cell List"},
        {"an object deactivated", [](RaycastTest& test) { test.Find("Cell")->SetActive(false); }, "Badge List"},
        {"an object activated", [](RaycastTest& test) { test.Find("Cell")->SetActive(true); },
         "Badge New Icon Cell List"},
        {"an object moved to another parent",
         [&made](RaycastTest& test) { made->SetParent(test.Find("List"), Keep::LocalPlacement); },
         "Badge New Icon Cell List"},
        {"its sibling order changed", [&made](RaycastTest&) { made->SetAsFirstSibling(); }, "Badge Icon Cell New List"},
        {"a target switched off", [](RaycastTest& test) { test.Find<Image>("Cell")->SetRaycastTarget(false); },
         "Badge Icon New List"},
        {"an object moved into another canvas",
         [&made](RaycastTest& test) { made->SetParent(test.Find("Front"), Keep::WorldPlacement); },
         "Badge New Icon List"},
        {"a canvas sorted behind", [](RaycastTest& test) { test.Find<Canvas>("Front")->SetSortingOrder(0); },
         "Badge Icon List New"},
        {"a canvas no longer sorted alone",
         [](RaycastTest& test) { test.Find<Canvas>("Badge")->SetOverrideSorting(false); }, "Badge Icon List New"},
        {"a group that lets pointers through",
         [](RaycastTest& test) { test.Find<CanvasGroup>("Front")->SetBlocksRaycasts(false); }, "Badge Icon List"},
        {"an object moved away",
         [](RaycastTest& test) { test.Find<Transform>("Badge")->SetLocalPosition({600, 600, 0}); }, "Icon List"},
        {"a rectangle shrunk", [](RaycastTest& test) { test.Find<RectTransform>("List")->SetSize({100, 100}); }, ""},
        {"an object destroyed",
         [](RaycastTest& test) {
             // The row before shrank the list to 100 by 100, which clips everything at (150, 150).
             // The size has to come back first, or the loss of Icon could not be told from the
             // clipping.
             test.Find<RectTransform>("List")->SetSize({600, 600});
             DestroyImmediately(test.Find("Icon"));
         },
         "List"},
        {"a target moved under the pointer, the others staying",
         [](RaycastTest& test) { test.Find<RectTransform>("Far")->SetAnchoredPosition({50, 50}); }, "Far List"},
        {"that target moved from under it",
         [](RaycastTest& test) { test.Find<RectTransform>("Far")->SetAnchoredPosition({300, 50}); }, "List"},
    };
    for (const Change& change : changes) {
        // Looks up the same point just before the change, so that there is a current answer for
        // the change to outdate. The grid of the previous round ended at another point.
        NamesAt(point);
        change.apply(*this);
        EXPECT_EQ(NamesAt(point), change.expected) << "after " << change.name;
        EXPECT_EQ(Disagreement(), "") << "after " << change.name;
    }
}

// The sheet sorts at 3, above Front at 2, and covers the point with its own image. Badge, at 5,
// does not reach (350, 350).
TEST_F(RaycastTest, CanvasesMadeAndDestroyedJoinAndLeaveTheLookUp) {
    const Vec2 point{350, 350};
    NamesAt(point);
    const Handle<SceneObject> sheet = SceneObject::Create("Sheet");
    sheet->AddComponent<Canvas>()->SetSortingOrder(3);
    sheet->AddComponent<GraphicRaycaster>();
    sheet->AddComponent<Image>();
    EXPECT_EQ(NamesAt(point), "Sheet Popup Icon Cell List");
    EXPECT_EQ(Disagreement(), "");

    // The grid comparison moved the pointer away, so the point is asked again to have an answer
    // that includes the sheet when it is destroyed.
    NamesAt(point);
    DestroyImmediately(sheet);
    EXPECT_EQ(NamesAt(point), "Popup Icon Cell List");
    EXPECT_EQ(Disagreement(), "");
}

// Counts how often one target on Front is asked. The first half makes changes that must leave the
// count at zero; the second makes changes that must each raise it by exactly one.
TEST_F(RaycastTest, APointerAtRestOverStillCanvasesAsksNothing) {
    // On an object of its own: an object that one element hits asks its others nothing.
    const Handle<SceneObject> probe = SceneObject::Create("Probe", Find("Popup"));
    probe->AddComponent<CountedTarget>();
    // Stretched over Popup, the probe follows its parent's scale and size, so changes to Popup are
    // changes to the probe as well.
    probe->RequireComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    const Handle<SceneObject> decor = SceneObject::Create("Decor", Find("Front"));
    decor->RequireComponent<RectTransform>();
    const Handle<SceneObject> side = SceneObject::Create("Side", Find("Front"));
    side->AddComponent<Image>();
    const Vec2 point{350, 350};
    // The first look-up has to ask the probe, so the count is cleared only after it.
    NamesAt(point);
    CountedTarget::asked = 0;
    Step(3);
    NamesAt(point);
    NamesAt(point);
    EXPECT_EQ(CountedTarget::asked, 0) << "nothing moved, so the last answer stands";

    const Handle<SceneObject> world = SceneObject::Create("Heart");
    Step();
    // Switches an object outside both canvases off, on and off again, with a look-up after each
    // switch so that no two switches are merged into one.
    for (const bool isActive : {false, true, false}) {
        world->SetActive(isActive);
        NamesAt(point);
    }
    // These two changes are on Back. The names must still come out right while the probe, on
    // Front, is not asked.
    Find<Transform>("Icon")->SetLocalScale({2, 2, 1});
    Find("Label")->SetActive(false);
    EXPECT_EQ(NamesAt(point), "Probe Popup Icon Cell List");
    EXPECT_EQ(CountedTarget::asked, 0) << "changes off its canvas, in the world or on another canvas, ask it nothing";
    decor->GetTransform()->SetLocalPosition({5, 5, 0});
    decor->GetRectTransform()->SetSize({50, 50});
    NamesAt(point);
    side->GetTransform()->SetLocalPosition({-400, 0, 0});
    NamesAt(point);
    EXPECT_EQ(CountedTarget::asked, 0)
        << "nor does a move on its canvas of what takes no pointer, or of another target";

    // The scale is small enough to leave the point inside Popup: the probe has to be asked again
    // although the hits stay the same.
    Find<Transform>("Popup")->SetLocalScale({1.01f, 1.01f, 1});
    NamesAt(point);
    EXPECT_EQ(CountedTarget::asked, 1) << "a move below its canvas asks again";

    NamesAt({351, 350});
    EXPECT_EQ(CountedTarget::asked, 2) << "so does a pointer that moved";

    // Popup now spans about 40 units from 300, so (351, 350) is outside it. The probe shrinks with
    // it, and asking it is the only way to learn that it is no longer hit.
    Find<RectTransform>("Popup")->SetSize({40, 40});
    EXPECT_EQ(NamesAt({351, 350}), "Icon Cell List");
    EXPECT_EQ(CountedTarget::asked, 3) << "a resize of what lies under the pointer asks again";
    Find<RectTransform>("Popup")->SetSize({400, 400});
    EXPECT_EQ(NamesAt({351, 350}), "Probe Popup Icon Cell List");
    EXPECT_EQ(CountedTarget::asked, 4);

    // Disabling the image takes only Popup's own name away; its object stays active, so its child
    // is still hit.
    Find<Image>("Popup")->SetEnabled(false);
    EXPECT_EQ(NamesAt({351, 350}), "Probe Icon Cell List");
    EXPECT_EQ(CountedTarget::asked, 5) << "and so does an element turned off on its canvas";
}

// The second scene joins the one loaded by the fixture, so the names of Back and Front still
// appear below the sheet's. Its canvas has no raycaster of its own and depends on the one on
// Shell.
TEST_F(RaycastTest, ChangesAboveEveryCanvasReachTheNextLookUp) {
    // The sheet's raycaster and groups lie above it, outside every canvas.
    LoadScene(R"({"/Shell": {"GraphicRaycaster": {}, "/Sheet": {"Canvas": {"order": 3}, "Image": {}}}})");
    const Vec2 point{350, 350};
    const Handle<SceneObject> shell = Find("Shell");
    struct Change {
        std::string name;
        Action<RaycastTest&> apply;
        std::string expected;
    };
    const Change changes[] = {
        {"a group above that lets pointers through",
         [&shell](RaycastTest&) { shell->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         "Popup Icon Cell List"},
        {"that group blocking again",
         [&shell](RaycastTest&) { shell->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true); },
         "Sheet Popup Icon Cell List"},
        {"that group disabled and told to let through",
         [&shell](RaycastTest&) {
             // A disabled group has no effect, so its new setting must not show yet. The next row
             // enables it and the setting takes hold.
             shell->GetComponent<CanvasGroup>()->SetEnabled(false);
             shell->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         "Sheet Popup Icon Cell List"},
        {"that group enabled", [&shell](RaycastTest&) { shell->GetComponent<CanvasGroup>()->SetEnabled(true); },
         "Popup Icon Cell List"},
        {"that group gone", [&shell](RaycastTest&) { DestroyImmediately(shell->GetComponent<CanvasGroup>()); },
         "Sheet Popup Icon Cell List"},
        {"the raycaster above disabled",
         [&shell](RaycastTest&) { shell->GetComponent<GraphicRaycaster>()->SetEnabled(false); },
         "Popup Icon Cell List"},
        {"the raycaster above enabled",
         [&shell](RaycastTest&) { shell->GetComponent<GraphicRaycaster>()->SetEnabled(true); },
         "Sheet Popup Icon Cell List"},
        {"the shell moved into a canvas, which draws the sheet where it lay before it was stretched",
         [&shell](RaycastTest& test) { shell->SetParent(test.Find("Popup"), Keep::WorldPlacement); },
         "Popup Icon Cell List"},
    };
    for (const Change& change : changes) {
        NamesAt(point);
        change.apply(*this);
        EXPECT_EQ(NamesAt(point), change.expected) << "after " << change.name;
        EXPECT_EQ(Disagreement(), "") << "after " << change.name;
    }
}

TEST_F(RaycastTest, ALookUpAsksOnlyTheElementsThatCanTakeAHit) {
    Canvas& back = *Find<Canvas>("Back");
    NamesAt({150, 150});
    // The count is of candidates on the canvas, not of hits at the point: Far is included although
    // the pointer is elsewhere and the mask clips it.
    EXPECT_EQ(back.RaycastTargets().Count(), 4) << "List, Cell, Icon and Far; neither the label nor the badge";
    const int builds = back.RaycastTargets().BuildCount();

    // Moves a target without changing which elements are targets, so only their geometry differs
    // at the next look-up.
    Find<Transform>("Cell")->SetLocalPosition({10, 10, 0});
    Find("Popup")->SetActive(false);
    NamesAt({150, 150});
    EXPECT_EQ(back.RaycastTargets().BuildCount(), builds) << "a move, or a change on another canvas, keeps the list";

    Find<Image>("Far")->SetEnabled(false);
    NamesAt({150, 150});
    // Turning a target off does change the set, so the list must lose one entry, from 4 to 3.
    EXPECT_EQ(back.RaycastTargets().Count(), 3);
}

// Shelf is stretched over Back, so its slots all lie under the point, the later ones on top. Badge
// still comes first, because it sorts by itself at 5.
TEST_F(RaycastTest, AChangeRevisitsOnlyTheObjectsOnItsWay) {
    // A second list of cells beside the first, so that a change in one leaves a subtree that keeps its part.
    const Handle<SceneObject> shelf = SceneObject::Create("Shelf", Find("Back"));
    shelf->AddComponent<Image>();
    shelf->RequireComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    for (int index = 0; index < 5; ++index) {
        const Handle<SceneObject> slot = SceneObject::Create(Format("Slot{0}", index), shelf);
        slot->AddComponent<Image>();
        slot->RequireComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    }
    Canvas& back = *Find<Canvas>("Back");
    NamesAt({150, 150});
    // The cost of the first full build, against which the later ones are measured. The count
    // belongs to the latest build: a running total could never fall to half of it.
    const int visitedAll = back.RaycastTargets().VisitCount();

    struct Change {
        std::string name;
        Action<RaycastTest&> apply;
        std::string expected;
    };
    const Change changes[] = {
        {"a cell's target switched off", [](RaycastTest& test) { test.Find<Image>("Icon")->SetEnabled(false); },
         "Badge Slot4 Slot3 Slot2 Slot1 Slot0 Shelf Cell List"},
        {"a slot removed", [](RaycastTest& test) { DestroyImmediately(test.Find("Slot2")); },
         "Badge Slot4 Slot3 Slot1 Slot0 Shelf Cell List"},
        {"a slot made in its place",
         [](RaycastTest& test) {
             const Handle<SceneObject> slot = SceneObject::Create("Slot5", test.Find("Shelf"));
             slot->AddComponent<Image>();
             slot->RequireComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
         },
         "Badge Slot5 Slot4 Slot3 Slot1 Slot0 Shelf Cell List"},
        {"a slot moved into the cell",
         [](RaycastTest& test) { test.Find("Slot0")->SetParent(test.Find("Cell"), Keep::LocalPlacement); },
         "Badge Slot5 Slot4 Slot3 Slot1 Shelf Slot0 Cell List"},
        {"the cell hidden", [](RaycastTest& test) { test.Find("Cell")->SetActive(false); },
         "Badge Slot5 Slot4 Slot3 Slot1 Shelf List"},
        {"the cell shown again", [](RaycastTest& test) { test.Find("Cell")->SetActive(true); },
         "Badge Slot5 Slot4 Slot3 Slot1 Shelf Slot0 Cell List"},
    };
    for (const Change& change : changes) {
        // Brings the list up to date before the change, so that the visits counted afterwards are
        // those of this one change.
        NamesAt({150, 150});
        change.apply(*this);
        EXPECT_EQ(NamesAt({150, 150}), change.expected) << "after " << change.name;
        // Half is a loose bound that a full rebuild breaks, while a visit to one branch and its
        // ancestors stays within it.
        EXPECT_LE(back.RaycastTargets().VisitCount(), visitedAll / 2)
            << "after " << change.name << ", of " << visitedAll << " objects";
        EXPECT_EQ(Disagreement(), "") << "after " << change.name;
    }
}

} // namespace
} // namespace Quill::Testing
