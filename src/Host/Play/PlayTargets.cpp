#include "Host/Play/PlayTargets.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawOrder.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "Engine/Input/ColliderWorld.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"
#include "Engine/UI/Controls/Selectable.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Pointer/ControlWatch.h"
#include "Engine/UI/Pointer/PointerHandlers.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScreenPoints.h"
#include "Engine/UI/Text/Text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>
#include <unordered_map>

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

/// Of a target of alternatives, "Left/Coins/Pile|Right/Coins/Pile", the first that an active object's path ends with,
/// as a person looks wherever the thing has come; the whole target where none is there, which names no object.
std::string ChosenAlternative(const std::string& target) {
    if (target.find('|') == std::string::npos) {
        return target;
    }
    const SceneManager& scenes = Global<SceneManager>();
    for (std::size_t begin = 0; begin <= target.size();) {
        const std::size_t end = std::min(target.find('|', begin), target.size());
        std::string alternative = target.substr(begin, end - begin);
        if (scenes.FindObject(alternative)) {
            return alternative;
        }
        begin = end + 1;
    }
    return target;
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

/// A box of screen pixels counted from the top left, as a screenshot counts them.
class PixelBox {
public:
    void Add(Vec2 screenPoint) {
        const Vec2 pixel(screenPoint.x, Screen::Size().y - screenPoint.y);
        _min = _isEmpty ? pixel : glm::min(_min, pixel);
        _max = _isEmpty ? pixel : glm::max(_max, pixel);
        _isEmpty = false;
    }

    /// Every corner of a rectangle of the transform's own plane.
    void AddRect(const Transform& transform, const Rect& local, const Handle<Camera>& camera) {
        for (const Vec2 corner :
             {local.Min(), local.Max(), Vec2(local.Min().x, local.Max().y), Vec2(local.Max().x, local.Min().y)}) {
            Add(WorldToScreen(transform.TransformPoint(Vec3(corner, 0.0f)), camera));
        }
    }

    bool IsEmpty() const { return _isEmpty; }
    Rect AsRect() const { return Rect::FromCorners(_min, _max); }

private:
    bool _isEmpty = true;
    Vec2 _min{0.0f};
    Vec2 _max{0.0f};
};

std::string PixelsOf(const Rect& box) {
    return fmt::format("{},{} {}x{}", std::lround(box.Min().x), std::lround(box.Min().y), std::lround(box.Width()),
                       std::lround(box.Height()));
}

/// Where its letters are drawn: from the left of the first to the end of the last, and from the foot of the lowest line
/// to the top of the highest.
std::optional<Rect> DrawnBoxOf(const Text& text, const std::vector<PlacedGlyph>& glyphs) {
    PixelBox box;
    for (const PlacedGlyph& glyph : glyphs) {
        if (glyph.face != nullptr) {
            const Rect letter = Rect::FromCorners(Vec2(glyph.pen.x, glyph.pen.y - glyph.size * 0.2f),
                                                  Vec2(glyph.pen.x + glyph.advance, glyph.pen.y + glyph.size * 0.8f));
            box.AddRect(*text.GetTransform(), letter, text.Canvas()->EventCamera());
        }
    }
    return box.IsEmpty() ? std::nullopt : std::optional(box.AsRect());
}

/// Where each line of a text of more than one is drawn, after the word `rows`: ` rows 10,20 30x12;10,32 24x12`, so that
/// a short last line is told from one that runs into what lies beside it.
std::string RowsOf(const Text& text, const std::vector<PlacedGlyph>& glyphs) {
    std::vector<PixelBox> rows;
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        if (rows.empty() || glyphs[index].pen.y != glyphs[index - 1].pen.y) {
            rows.emplace_back();
        }
        const PlacedGlyph& glyph = glyphs[index];
        if (glyph.face != nullptr) {
            const Rect letter = Rect::FromCorners(Vec2(glyph.pen.x, glyph.pen.y - glyph.size * 0.2f),
                                                  Vec2(glyph.pen.x + glyph.advance, glyph.pen.y + glyph.size * 0.8f));
            rows.back().AddRect(*text.GetTransform(), letter, text.Canvas()->EventCamera());
        }
    }
    std::erase_if(rows, [](const PixelBox& row) { return row.IsEmpty(); });
    if (rows.size() < 2) {
        return {};
    }
    std::string printed = " rows ";
    for (const PixelBox& row : rows) {
        printed += (printed.size() > 6 ? ";" : "") + PixelsOf(row.AsRect());
    }
    return printed;
}

Rect PixelRectOf(const SceneObject& object, const Rect& local, const Handle<Camera>& camera) {
    PixelBox box;
    box.AddRect(*object.GetTransform(), local, camera);
    return box.AsRect();
}

/// The first object above the text that draws a picture, and is not a plain colour unless `framed` is false: with
/// `framed`, one whose sprite is sliced around its border, such as the panel of a window, a lesson's bubble, a sign or
/// a button; without, whatever the text is written on, a plain box among them.
Handle<SceneObject> PictureUnder(const Text& text, bool framed) {
    for (Handle<SceneObject> above = text.GetObject()->Parent(); above; above = above->Parent()) {
        const Handle<Image> image = above->GetComponent<Image>();
        const bool isFramed = image && image->Sprite() && image->Sprite()->HasBorder();
        if (image && image->IsActiveAndEnabled() && image->Color().a > 0.0f && (isFramed || !framed)) {
            return above;
        }
    }
    return nullptr;
}

/// Whether the mask is the window of a list that scrolls, which cuts whatever scrolls past its edge.
bool Scrolls(const RectMask& mask) {
    const auto& components = mask.GetObject()->Components();
    return std::ranges::any_of(components, [](const Ref<Component>& component) {
        return component.Is<IScrollHandler>() || component.Is<IDragHandler>();
    });
}

/// What the masks above the text, but for those of lists that scroll, and the screen's edges let be seen.
Rect VisibleAreaOf(const Text& text) {
    Rect visible = Rect::FromCorners(Vec2(0.0f), Screen::Size());
    const Handle<Camera> camera = text.Canvas()->EventCamera();
    for (Handle<SceneObject> above = text.GetObject(); above; above = above->Parent()) {
        const Handle<RectMask> mask = above->GetComponent<RectMask>();
        if (mask && mask->IsActiveAndEnabled() && !Scrolls(*mask)) {
            const Rect area = PixelRectOf(*above, mask->VisibleArea(), camera);
            visible = Rect::FromCorners(glm::max(visible.Min(), area.Min()), glm::min(visible.Max(), area.Max()));
        }
    }
    return visible;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    constexpr float Rounding = 0.5f;
    return inner.Min().x >= outer.Min().x - Rounding && inner.Min().y >= outer.Min().y - Rounding &&
           inner.Max().x <= outer.Max().x + Rounding && inner.Max().y <= outer.Max().y + Rounding;
}

/// Where an object stands in what the player sees stacked: its screen's step in the drawing order, then its place in
/// the tree, which a screen draws from the first to the last.
struct DrawingPlace {
    std::ptrdiff_t screen = -1;
    std::size_t tree = 0;

    auto operator<=>(const DrawingPlace&) const = default;
};

/// Tells where every object is drawn, as the frame stands.
class DrawingPlaces {
public:
    DrawingPlaces() : _sequence(DrawOrder().ForEveryPass()) {
        for (const SceneObject* node : Global<SceneManager>().Nodes()) {
            Number(*node);
        }
    }

    DrawingPlace Of(const Handle<SceneObject>& object) const {
        const Handle<Canvas> screen = Canvas::ScreenOf(object);
        const auto step = screen ? std::ranges::find(_sequence, screen.As<Drawable>()) : _sequence.end();
        const auto numbered = _treePlaces.find(object.Get());
        return {.screen = step == _sequence.end() ? -1 : step - _sequence.begin(),
                .tree = numbered == _treePlaces.end() ? 0 : numbered->second};
    }

private:
    void Number(const SceneObject& parent) {
        for (const Handle<SceneObject>& child : parent.Children()) {
            _treePlaces[child.Get()] = _treePlaces.size();
            Number(*child);
        }
    }

    std::vector<Handle<Drawable>> _sequence;
    std::unordered_map<const SceneObject*, std::size_t> _treePlaces;
};

Rect PixelRectOf(const Handle<SceneObject>& object, const Text& text) {
    return PixelRectOf(*object, object->EnsureRectTransform()->LocalRect(), text.Canvas()->EventCamera());
}

/// Where on screen the text's letters are drawn, and the step of the drawing order of the screen or window that draws
/// them, then what they are written on, and then the frame that they are written in: ` at 10,20 30x40 screen 3 on
/// Panel/Box 0,0 100x200 in 0,0 100x200`.
std::string PlacementOf(const Text& text, const std::optional<Rect>& drawn, const DrawingPlaces& places) {
    if (!drawn) {
        return {};
    }
    std::string placement = " at " + PixelsOf(*drawn) + " screen " + std::to_string(places.Of(text.GetObject()).screen);
    if (const Handle<SceneObject> backing = PictureUnder(text, false)) {
        placement += " on " + backing->Path() + " " + PixelsOf(PixelRectOf(backing, text));
    }
    if (const Handle<SceneObject> frame = PictureUnder(text, true)) {
        placement += " in " + PixelsOf(PixelRectOf(frame, text));
    }
    return placement;
}

/// Whether a mask above it, or the screen's edge, cuts its letters.
bool IsClipped(const Text& text, const std::optional<Rect>& drawn) {
    return drawn && !Encloses(VisibleAreaOf(text), *drawn);
}

/// A picture that hides what was drawn before it where it lies: a plain box, a dim or a framed panel.
struct Cover {
    Handle<SceneObject> object;
    Rect pixels;
    DrawingPlace place;
    /// All but opaque, as a box or a panel is; else a dim over the screen behind a window, which shows it darkened.
    bool isOpaque = false;
};

std::vector<Cover> CoversOnScreen(const DrawingPlaces& places) {
    constexpr float Opaque = 0.85f;
    constexpr float Dimming = 0.3f;
    std::vector<Cover> covers;
    for (const Handle<Image>& image : Global<SceneManager>().FindComponents<Image>()) {
        const bool isBoxOrFrame = !image->Sprite() || image->Sprite()->HasBorder();
        const float alpha = image->Color().a * CanvasGroup::EffectOn(image->GetObject().Get()).alpha;
        if (image->IsActiveAndEnabled() && isBoxOrFrame && alpha >= Dimming && image->Canvas()) {
            const Handle<SceneObject> object = image->GetObject();
            covers.push_back({.object = object,
                              .pixels = PixelRectOf(*object, object->EnsureRectTransform()->LocalRect(),
                                                    image->Canvas()->EventCamera()),
                              .place = places.Of(object),
                              .isOpaque = alpha >= Opaque});
        }
    }
    return covers;
}

/// What hides the text's letters: nothing, part of them or all of them, and the picture that does.
struct Covering {
    enum class Kind { None, Part, Whole };
    Kind kind = Kind::None;
    Handle<SceneObject> cover;
};

/// How much of its letters the pictures drawn after the text hide: all of them under a window, its dim or a box over
/// it, or part, as a box or a panel of its own screen laid across a timer cuts it. A window of another screen over
/// part of it is over the screen, not a fault of its layout.
Covering CoveringOf(const Text& text, const Rect& drawn, const DrawingPlaces& places,
                    const std::vector<Cover>& covers) {
    constexpr float Rounding = 0.5f;
    const DrawingPlace place = places.Of(text.GetObject());
    Covering covering;
    for (const Cover& cover : covers) {
        if (cover.place <= place || text.GetObject()->IsChildOf(cover.object)) {
            continue;
        }
        const Rect inside = Rect::FromCorners(cover.pixels.Min() - Rounding, cover.pixels.Max() + Rounding);
        if (inside.Contains(drawn.Min()) && inside.Contains(drawn.Max())) {
            return {.kind = Covering::Kind::Whole, .cover = cover.object};
        }
        const Rect within = Rect::FromCorners(drawn.Min() + Rounding, drawn.Max() - Rounding);
        const bool isOfItsScreen = cover.place.screen == place.screen;
        if (cover.isOpaque && isOfItsScreen && within.Overlaps(cover.pixels)) {
            covering = {.kind = Covering::Kind::Part, .cover = cover.object};
        }
    }
    return covering;
}

} // namespace

bool PlayTargets::Exists(const std::string& target) {
    return ParsePoint(target) || Global<SceneManager>().FindObject(ChosenAlternative(target));
}

Vec2 PlayTargets::PlaceOf(const std::string& target) {
    const std::optional<Vec2> point = ParsePoint(target);
    const std::optional<Vec2> place = point ? point : ScreenPlaceOf(*RequireOnlyTarget(ChosenAlternative(target)));
    if (!place || !Screen::Area().Contains(*place)) {
        throw ArgumentError(fmt::format("\"{}\" is not on screen", target));
    }
    return *place;
}

bool PlayTargets::HasStood(const std::string& target) {
    return ParsePoint(target) || HasControlStood(RequireOnlyTarget(ChosenAlternative(target)), Time::PreciseUnscaled());
}

std::string PlayTargets::TextOf(const std::string& target) {
    const Handle<Text> text = RequireTarget(ChosenAlternative(target))->GetComponentInChildren<Text>();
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
    const DrawingPlaces places;
    const std::vector<Cover> covers = CoversOnScreen(places);
    for (const Handle<Text>& text : Global<SceneManager>().FindComponents<Text>()) {
        if (!IsSeen(*text)) {
            continue;
        }
        const std::vector<PlacedGlyph>& glyphs = text->Glyphs();
        const std::optional<Rect> drawn = DrawnBoxOf(*text, glyphs);
        const Covering covering = drawn ? CoveringOf(*text, *drawn, places, covers) : Covering();
        output << text->GetObject()->Path() << ' ' << DrawnLines(glyphs).Dump() << PlacementOf(*text, drawn, places)
               << ' ' << fmt::format("{:.1f}px", SmallestLetterPixels(*text, glyphs)) << RowsOf(*text, glyphs)
               << (IsClipped(*text, drawn) ? " clipped" : "")
               << (covering.kind == Covering::Kind::Part ? " under " + covering.cover->Path() : "")
               // Under a window, its dim or a box over it, which shows it darkened if at all.
               << (covering.kind == Covering::Kind::Whole ? " hidden" : "")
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
