#include "Host/Play/PlayTargets.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/ColliderWorld.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"
#include "Engine/UI/Controls/Selectable.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Pointer/PointerHandlers.h"
#include "Engine/UI/ScreenPoints.h"
#include "Engine/UI/Text/Text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <optional>
#include <ostream>

namespace Quill::Host {

using namespace Engine;

namespace {

std::optional<int> ParseCoordinate(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Vec2> ParsePoint(std::string_view target) {
    const std::size_t comma = target.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> column = ParseCoordinate(target.substr(0, comma));
    const std::optional<int> row = ParseCoordinate(target.substr(comma + 1));
    if (!column || !row) {
        return std::nullopt;
    }
    const Vec2 pixelCenter = Vec2(*column, *row) + 0.5f;
    return Vec2(pixelCenter.x, Screen::Size().y - pixelCenter.y);
}

Handle<SceneObject> RequireTarget(const std::string& target) {
    const SceneManager& scenes = Global<SceneManager>();
    if (const Handle<SceneObject> object = scenes.FindObject(target)) {
        return object;
    }
    const bool isInactive = static_cast<bool>(scenes.FindObject(target, Inactive::Include));
    throw ArgumentError(fmt::format("\"{}\" {}", target, isInactive ? "is not active" : "names no object"));
}

void CollectActiveAt(const SceneObject& parent, const std::string& target, std::vector<Handle<SceneObject>>& found) {
    for (const Handle<SceneObject>& child : parent.Children()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        const std::string path = child->Path();
        if (path == target || path.ends_with("/" + target)) {
            found.push_back(child);
        }
        CollectActiveAt(*child, target, found);
    }
}

/// A press goes to one object: a name that active objects of different paths bear would press whichever comes
/// first. Objects that share their whole path, such as the cells of a list, cannot be told apart by more of it, and
/// the first of them as `tree` lists them is meant.
Handle<SceneObject> RequireOnlyTarget(const std::string& target) {
    std::vector<Handle<SceneObject>> found;
    for (const SceneObject* node : Global<SceneManager>().Nodes()) {
        CollectActiveAt(*node, target, found);
    }
    if (found.empty()) {
        return RequireTarget(target);
    }
    std::vector<std::string> paths;
    for (const Handle<SceneObject>& object : found) {
        paths.push_back(object->Path());
    }
    if (std::ranges::count(paths, paths.front()) != std::ssize(paths)) {
        throw ArgumentError(fmt::format("\"{}\" names {} objects, {}: give more of the path", target, paths.size(),
                                        fmt::join(paths, " and ")));
    }
    return found.front();
}

std::optional<Vec2> VisiblePlaceOf(const SceneObject& object) {
    const std::optional<Vec2> place = ScreenPlaceOf(object);
    return place && Screen::Area().Contains(*place) ? place : std::nullopt;
}

bool AnswersPointer(const Handle<Component>& component) {
    const bool isHandler =
        component.Is<IPointerClickHandler>() || component.Is<IPointerDownHandler>() || component.Is<IDragHandler>();
    // A locked control still catches the press, and does nothing with it.
    const auto control = component.As<Selectable>();
    return isHandler && component->IsEnabled() && (!control || control->IsInteractable());
}

bool IsInFrontAt(const Handle<SceneObject>& object, Vec2 place) {
    const std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll(place);
    return !hits.empty() && hits.front().object->IsChildOf(object);
}

void PrintChildren(const SceneObject& parent, std::ostream& output) {
    for (const Handle<SceneObject>& child : parent.Children()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        output << child->Path();
        if (const Handle<Text> text = child->GetComponent<Text>()) {
            // Quoted as `expect-text` wants it.
            output << ' ' << Json(text->GetText()).Dump();
        }
        output << '\n';
        PrintChildren(*child, output);
    }
}

bool IsSeen(const Text& text) {
    const bool isFaded = text.Color().a <= 0.0f || CanvasGroup::EffectOn(text.GetObject().Get()).alpha <= 0.0f;
    return text.IsActiveAndEnabled() && !text.IsCulled() && !text.GetText().empty() && !isFaded && text.Canvas() &&
           VisiblePlaceOf(*text.GetObject());
}

/// The lines as they are drawn: a glyph on another baseline begins a line.
Json DrawnLines(const std::vector<PlacedGlyph>& glyphs) {
    Json lines = Json::MakeArray();
    std::string line;
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        if (index > 0 && glyphs[index].pen.y != glyphs[index - 1].pen.y) {
            lines.Add(Json(line));
            line.clear();
        }
        AppendCodePoint(line, glyphs[index].style.character);
    }
    lines.Add(Json(line));
    return lines;
}

/// How many pixels on screen a unit of the text's own space comes to, upwards.
float PixelsPerUnit(const Text& text) {
    const Handle<Camera> camera = text.Canvas()->EventCamera();
    const Vec3 origin = text.GetTransform()->TransformPoint(Vec3(0.0f, 0.0f, 0.0f));
    const Vec3 up = text.GetTransform()->TransformPoint(Vec3(0.0f, 1.0f, 0.0f));
    return glm::length(WorldToScreen(up, camera) - WorldToScreen(origin, camera));
}

/// The letters' size, not that of white space or of an inline sprite, which reads whatever its size.
float SmallestLetterPixels(const Text& text, const std::vector<PlacedGlyph>& glyphs) {
    float smallest = 0.0f;
    for (const PlacedGlyph& glyph : glyphs) {
        if (glyph.face != nullptr && (smallest == 0.0f || glyph.size < smallest)) {
            smallest = glyph.size;
        }
    }
    return smallest * PixelsPerUnit(text);
}

/// Whether its letters reach past the sides of its rectangle, or its lines past the top or the bottom, by more than
/// rounding: a text that is not shrunk to fit reads over whatever is beside it.
bool RunsPastItsRectangle(const Text& text, const std::vector<PlacedGlyph>& glyphs) {
    constexpr float Tolerance = 0.5f;
    const Rect box = text.LocalRect();
    if (box.Width() <= 0.0f || box.Height() <= 0.0f) {
        return false;
    }
    for (const PlacedGlyph& glyph : glyphs) {
        if (glyph.face == nullptr) {
            continue;
        }
        const bool isPastASide =
            glyph.pen.x < box.Min().x - Tolerance || glyph.pen.x + glyph.advance > box.Max().x + Tolerance;
        // The baseline lies within the line, a fifth of the size above its foot.
        const bool isPastTopOrFoot = glyph.pen.y + glyph.size * 0.8f > box.Max().y + glyph.size * 0.25f ||
                                     glyph.pen.y - glyph.size * 0.2f < box.Min().y - glyph.size * 0.25f;
        if (isPastASide || isPastTopOrFoot) {
            return true;
        }
    }
    return false;
}

} // namespace

bool PlayTargets::Exists(const std::string& target) {
    return ParsePoint(target) || Global<SceneManager>().FindObject(target);
}

Vec2 PlayTargets::PlaceOf(const std::string& target) {
    const std::optional<Vec2> point = ParsePoint(target);
    const std::optional<Vec2> place = point ? point : ScreenPlaceOf(*RequireOnlyTarget(target));
    if (!place || !Screen::Area().Contains(*place)) {
        throw ArgumentError(fmt::format("\"{}\" is not on screen", target));
    }
    return *place;
}

std::string PlayTargets::TextOf(const std::string& target) {
    const Handle<Text> text = RequireTarget(target)->GetComponentInChildren<Text>();
    if (!text) {
        throw ArgumentError(fmt::format("\"{}\" has no text", target));
    }
    return text->GetText();
}

std::vector<Vec2> PlayTargets::LivePlaces() {
    std::vector<Vec2> places;
    for (const Handle<Component>& component : Global<SceneManager>().FindComponents<Component>()) {
        if (!AnswersPointer(component)) {
            continue;
        }
        const std::optional<Vec2> place = VisiblePlaceOf(*component->GetObject());
        if (place && IsInFrontAt(component->GetObject(), *place)) {
            places.push_back(*place);
        }
    }
    for (const Handle<Collider2D>& collider : Global<ColliderWorld>().Colliders2D()) {
        if (const std::optional<Vec2> place = VisiblePlaceOf(*collider->GetObject())) {
            places.push_back(*place);
        }
    }
    return places;
}

void PlayTargets::PrintShownTexts(std::ostream& output) {
    Layout::RebuildPending();
    for (const Handle<Text>& text : Global<SceneManager>().FindComponents<Text>()) {
        if (!IsSeen(*text)) {
            continue;
        }
        const std::vector<PlacedGlyph>& glyphs = text->Glyphs();
        output << text->GetObject()->Path() << ' ' << DrawnLines(glyphs).Dump() << ' '
               << fmt::format("{:.1f}px", SmallestLetterPixels(*text, glyphs))
               << (RunsPastItsRectangle(*text, glyphs) ? " overflows" : "") << '\n';
    }
    output.flush();
}

void PlayTargets::PrintTree(std::ostream& output) {
    for (const SceneObject* node : Global<SceneManager>().Nodes()) {
        PrintChildren(*node, output);
    }
    output.flush();
}

} // namespace Quill::Host
