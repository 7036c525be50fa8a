/*
 * Applies an object's own JSON keys to its switches, layer and placement by way of one table that
 * pairs each key with a reader. `PrepareObjectProperty` checks a key against that table and adds a
 * rectangle where one is needed. `ReadObjectProperties` then applies the values in the table's
 * order, which matters because later readers build on what earlier ones set. Preparation has to
 * come first, since the anchor, pivot, margins and size readers use the rectangle without checking
 * for it.
 */
#include "Engine/Scene/ObjectProperties.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/RectTransform.h"

namespace Quill::Engine {

namespace {

struct AnchorPreset {
    std::string_view name;
    /// The lower left anchor, then the upper right one.
    Vec4 anchors;
};

const AnchorPreset AnchorPresets[] = {
    {"fill", {0.0f, 0.0f, 1.0f, 1.0f}},        {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
    {"left", {0.0f, 0.5f, 0.0f, 0.5f}},        {"right", {1.0f, 0.5f, 1.0f, 0.5f}},
    {"top", {0.5f, 1.0f, 0.5f, 1.0f}},         {"bottom", {0.5f, 0.0f, 0.5f, 0.0f}},
    {"top-left", {0.0f, 1.0f, 0.0f, 1.0f}},    {"top-right", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"bottom-left", {0.0f, 0.0f, 0.0f, 0.0f}}, {"bottom-right", {1.0f, 0.0f, 1.0f, 0.0f}},
    {"top-edge", {0.0f, 1.0f, 1.0f, 1.0f}},    {"bottom-edge", {0.0f, 0.0f, 1.0f, 0.0f}},
    {"left-edge", {0.0f, 0.0f, 0.0f, 1.0f}},   {"right-edge", {1.0f, 0.0f, 1.0f, 1.0f}},
};

// Takes a preset's name, two numbers or four. Two numbers put both anchors on one point: [0.5, 1]
// gives (0.5, 1, 0.5, 1), the same as "top".
Vec4 ReadAnchors(const Json& json) {
    if (!json.IsString()) {
        return json.Items().size() == 2 ? Vec4(ReadJson<Vec2>(json), ReadJson<Vec2>(json)) : ReadJson<Vec4>(json);
    }
    // Gathered along the way only for the suggestion in the error.
    std::vector<std::string> known;
    for (const AnchorPreset& preset : AnchorPresets) {
        if (preset.name == json.AsString()) {
            return preset.anchors;
        }
        known.emplace_back(preset.name);
    }
    throw FormatError("unknown anchor \"" + json.AsString() + "\"" + SuggestName(json.AsString(), known));
}

void ReadAnchorProperty(const Json& json, SceneObject& object) {
    const Vec4 anchors = ReadAnchors(json);
    const Vec2 min(anchors.x, anchors.y);
    const Vec2 max(anchors.z, anchors.w);
    object.GetRectTransform()->SetAnchors(min, max);
    // A named preset also moves the pivot to the middle of its anchors: "top-left" gives (0, 1),
    // "left-edge" gives (0, 0.5). Anchors given as numbers leave the pivot alone. A "pivot" key is
    // applied later, so it overrides this one.
    if (json.IsString()) {
        object.GetRectTransform()->SetPivot((min + max) * 0.5f);
    }
}

void ReadPivotProperty(const Json& json, SceneObject& object) {
    const Vec4 anchors = ReadAnchors(json);
    // The same forms as for anchors, reduced to their midpoint: [0.2, 0.8] stays as it is, and
    // "top-edge" gives (0.5, 1).
    object.GetRectTransform()->SetPivot(Vec2(anchors.x + anchors.z, anchors.y + anchors.w) * 0.5f);
}

void ReadMarginsProperty(const Json& json, SceneObject& object) {
    const Vec4 margins = json.IsNumber() ? Vec4(json.AsFloat()) : ReadJson<Vec4>(json);
    // Left, bottom, right, top, measured inwards, hence the minus signs on the upper right pair.
    // With "fill", 10 gives offsets of (10, 10) and (-10, -10), which leaves a gap of 10 on every
    // side. The offsets are converted with the current pivot, so the pivot has to be set before.
    object.GetRectTransform()->SetOffsets({margins.x, margins.y}, {-margins.z, -margins.w});
}

void ReadPositionProperty(const Json& json, SceneObject& object) {
    const Vec3 position = ReadJson<Vec3>(json);
    object.GetTransform()->SetLocalPosition(position);
    // On a rectangle, x and y count from the anchor point instead, so they are set again here. The
    // call above is still needed for z, which the rectangle keeps when it recalculates.
    if (const Handle<RectTransform> rectangle = object.GetRectTransform()) {
        rectangle->SetAnchoredPosition(Vec2(position));
    }
}

void ReadRotationProperty(const Json& json, SceneObject& object) {
    // A single number turns the object about z.
    object.GetTransform()->SetLocalRotation(json.IsNumber() ? Vec3(0.0f, 0.0f, json.AsFloat()) : ReadJson<Vec3>(json));
}

void ReadScaleProperty(const Json& json, SceneObject& object) {
    if (json.IsNumber()) {
        // A single number scales x and y and leaves z at 1, as a list of two does.
        object.GetTransform()->SetLocalScale({json.AsFloat(), json.AsFloat(), 1.0f});
    } else {
        object.GetTransform()->SetLocalScale(json.Items().size() == 2 ? Vec3(ReadJson<Vec2>(json), 1.0f)
                                                                      : ReadJson<Vec3>(json));
    }
}

// Overwrites the layer of every descendant attached at the time of the call, whatever it was
// before.
void SetLayerOfTree(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (SceneObject* child = object.FirstChild(); child; child = child->NextSibling()) {
        SetLayerOfTree(*child, layer);
    }
}

void ReadLayerProperty(const Json& json, SceneObject& object) {
    SetLayerOfTree(object, Global<Layers>().objects.Require(json.AsString()));
}

struct ObjectProperty {
    std::string_view key;
    bool needsRectangle;
    void (*read)(const Json& json, SceneObject& object);
};

// In the order they are applied, whatever their order in the file.
const ObjectProperty ObjectProperties[] = {
    {"active", false, [](const Json& json, SceneObject& object) { object.SetActive(json.AsBool()); }},
    {"tag", false, [](const Json& json, SceneObject& object) { object.SetTag(json.AsString()); }},
    {"layer", false, ReadLayerProperty},
    {"anchor", true, ReadAnchorProperty},
    {"pivot", true, ReadPivotProperty},
    {"margins", true, ReadMarginsProperty},
    {"size", true,
     [](const Json& json, SceneObject& object) { object.GetRectTransform()->SetSizeDelta(ReadJson<Vec2>(json)); }},
    {"position", false, ReadPositionProperty},
    {"rotation", false, ReadRotationProperty},
    {"scale", false, ReadScaleProperty},
};

} // namespace

void PrepareObjectProperty(SceneObject& object, std::string_view key) {
    // "template" is here only to be suggested; it has no entry in the table, so as a key it throws
    // like an unknown one.
    std::vector<std::string> known = {"template"};
    for (const ObjectProperty& property : ObjectProperties) {
        if (property.key == key) {
            if (property.needsRectangle) {
                object.EnsureRectTransform();
            }
            return;
        }
        known.emplace_back(property.key);
    }
    throw FormatError("an object has no such property" + SuggestName(key, known));
}

// Walks the table, not the JSON, so a key that is absent leaves its setting untouched and one that
// is unknown goes unnoticed here.
void ReadObjectProperties(ContentReader& reader, const Json& json, SceneObject& object) {
    for (const ObjectProperty& property : ObjectProperties) {
        if (const Json* value = json.Find(property.key)) {
            reader.At(property.key, [&] { property.read(*value, object); });
        }
    }
}

} // namespace Quill::Engine
