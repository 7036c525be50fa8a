/*
 * Builds the scene that the touch tests share and turns what its objects report into short texts.
 * A test passes the output of Processor to Open, which adds the templates, loads the scene and
 * calls Watch for the two items and the two zones. Watch subscribes to their streams, and each
 * report is appended to the one list that Heard() hands out, so the order between different
 * objects is kept.
 */
#include "Vellum/Core/Touch/TouchTest.h"

#include "Vellum/Core/Touch/Drag/DraggableBehaviour.h"
#include "Vellum/Core/Touch/Drag/DropZoneBehaviour.h"
#include "Vellum/Core/Touch/Place/PickableBehaviour.h"
#include "Vellum/Core/Touch/Slide/SlideableBehaviour.h"
#include "Vellum/Core/Touch/Tap/TappableBehaviour.h"

namespace Quill::Testing {

// Settings go in ahead of the type, hence their closing comma. With "tapTiming": "OnEnd", for a
// TapProcessor the text becomes {"tapTiming": "OnEnd","$type": "TapProcessor", "raycaster":
// {"$type": "TouchableRaycaster2D"}}.
std::string TouchTest::Processor(const std::string& type, const std::string& settings,
                                 const std::string& raycasterSettings) {
    const std::string raycaster = "{" + raycasterSettings + R"("$type": "TouchableRaycaster2D"})";
    return "{" + settings + R"("$type": ")" + type + R"(", "raycaster": )" + raycaster + "}";
}

// `processors` is the inside of a JSON list: several are joined by commas, with none after the
// last.
void TouchTest::Open(const std::string& processors, const std::string& more) {
    // An item answers to tap, drag, pick and slide at once, so the processors that a test opens
    // with decide what is heard. The draggable part sits on a child with a collider of its own,
    // which is switched off and serves the search for drop zones, while touches go to the collider
    // of the item itself.
    AddFile("Item.json", R"({
        "BoxCollider2D": {},
        "TouchableBehaviour": {
            "colliders2D": ["."],
            "responders": [
                {"$type": "TapResponder"},
                {"$type": "DragResponder"},
                {"$type": "PickResponder", "targetRaycaster": {}},
                {"$type": "SlideResponder"}
            ]
        },
        "TappableBehaviour": {"touchReceiver": "."},
        "PickableBehaviour": {"touchReceiver": "."},
        "SlideableBehaviour": {"touchReceiver": "."},
        "/Body": {
            "BoxCollider2D": {"enabled": false},
            "DraggableBehaviour": {"touchReceiver": "..", "dropZoneRaycaster": {"collider": "."}}
        }
    })");
    AddFile("Zone.json", R"({"BoxCollider2D": {}, "DropZoneBehaviour": {"colliders2D": ["."]}})");
    // Tests repeat these positions as plain numbers, such as At(-1, -3) for A, so moving an object
    // here changes what their fingers hit.
    LoadScene("{" + more + R"(
        "/Camera": {"position": [0, 0, -10], "Camera": {"main": true}},
        "/A": {"template": "@Item", "position": [-1, -3]},
        "/B": {"template": "@Item", "position": [1, -3]},
        "/Left": {"template": "@Zone", "position": [-0.6, 3]},
        "/Right": {"template": "@Zone", "position": [0.6, 3]},
        "/Input": {"InputController": {"enableMultiTouch": true, "touchProcessors": [)" +
              processors + "]}}}");
    for (const char* name : {"A", "B", "Left", "Right"}) {
        Watch(name);
    }
    Step();
}

void TouchTest::Watch(const std::string& name) {
    const Handle<SceneObject> object = Find(name);
    // A zone has none of the components read further down, so it is dealt with here and left.
    // Anything else must have them all, as they are used without a check.
    if (const auto zone = object->GetComponent<DropZoneBehaviour>()) {
        Note(zone->OnEnterAsObservable(), name + " enter");
        Note(zone->OnExitAsObservable(), name + " exit");
        // A zone is both a drop zone and a place target, and each interface has its own stream of
        // this name. The conversion picks the one that is meant, which keeps "receive" for drops
        // apart from "receive placed".
        Note(Handle<IDropZone>(zone)->OnReceiveAsObservable(), name + " receive");
        Note(Handle<IPlaceTarget>(zone)->OnReceiveAsObservable(), name + " receive placed");
        return;
    }
    Note(object->GetComponent<TouchableBehaviour>()->TouchCanceledAsObservable(), name + " canceled");
    Note(object->GetComponent<TappableBehaviour>()->OnTapStartObservable(), name + " tap start");
    Note(object->GetComponent<TappableBehaviour>()->OnTapEndAsObservable(), name + " tap end");
    Note(object->GetComponent<PickableBehaviour>()->OnPickUpAsObservable(), name + " pick");
    Note(object->GetComponent<PickableBehaviour>()->OnReturnAsObservable(), name + " return");
    Note(object->GetComponent<PickableBehaviour>()->OnPlaceAsObservable(), name + " place");
    Note(object->GetComponent<SlideableBehaviour>()->OnTouchBeganAsObservable(), name + " slide");
    // The draggable is on the Body child, not on the item itself, so it has to be looked for among
    // the children.
    const auto draggable = object->GetComponentInChildren<DraggableBehaviour>();
    Note(draggable->OnHoldAsObservable(), name + " hold");
    Note(draggable->OnReleaseAsObservable(), name + " release");
    Note(draggable->OnEnterAsObservable(), name + " enter");
    Note(draggable->OnExitAsObservable(), name + " exit");
    Note(draggable->OnDropAsObservable(), name + " drop");
}

} // namespace Quill::Testing
