/*
 * Builds skeleton data from JSON, section by section. Read first flattens the file and its bases
 * into one object; ReadFile then adds the root bone and hands the entries of each section to the
 * reader for that section. The readers share a growing layout, setup pose and list of joints, and
 * refer to bones, slots and attachments by their index there, so the order of the sections
 * matters. Places come in as pixels of the drawing with y downward and are stored relative to a
 * bone with y upward.
 */
#include "Engine/Animation/Skeleton/SkeletonReader.h"

#include "Engine/Animation/Skeleton/SkeletonClipReader.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <fmt/format.h>
#include <optional>

namespace Quill::Engine {

namespace {

constexpr int MostSkeletonBases = 8;

// Well inside what the springs' time step can bear.
constexpr float StiffestSpring = 10000.0f;

/// Lets a record be written as the text of its main field.
Json TextAsField(const Json& json, const char* field) {
    return json.IsString() ? Json::MakeObject({{field, json}}) : json;
}

struct SkeletonFile {
    static void Describe(TypeBuilder<SkeletonFile>& type) {
        type.Field<&SkeletonFile::drawing>("drawing")
            .Field<&SkeletonFile::origin>("origin")
            .Field<&SkeletonFile::scale>("scale")
            .Field<&SkeletonFile::mix>("mix")
            .Field<&SkeletonFile::mixes>("mixes")
            .Field<&SkeletonFile::bones>("bones")
            .Field<&SkeletonFile::slots>("slots")
            .Field<&SkeletonFile::skins>("skins")
            .Field<&SkeletonFile::animations>("animations");
    }

    AssetReference drawing;
    std::optional<Vec2> origin;
    float scale = 0.01f;
    float mix = 0.15f;
    // The sections stay raw JSON here, so that their entries can be read one at a time, once the
    // sections they refer to are done.
    Json mixes = Json::MakeObject();
    Json bones = Json::MakeObject();
    Json slots = Json::MakeObject();
    Json skins = Json::MakeObject();
    Json animations = Json::MakeObject();
};

struct BoneEntry {
    static void Describe(TypeBuilder<BoneEntry>& type) {
        type.Field<&BoneEntry::parent>("parent")
            .Field<&BoneEntry::at>("at")
            .Field<&BoneEntry::spring>("spring")
            .Field<&BoneEntry::stiffness>("stiffness")
            .Field<&BoneEntry::damping>("damping");
    }

    std::string parent = "root";
    std::optional<Vec2> at;
    std::optional<Vec2> spring;
    float stiffness = 150.0f;
    float damping = 10.0f;
};

struct SlotEntry {
    static void Describe(TypeBuilder<SlotEntry>& type) {
        // A slot written as just "arm" is read as {"bone": "arm"}.
        type.Shorthand([](const Json& json) { return TextAsField(json, "bone"); })
            .Field<&SlotEntry::bone>("bone")
            .Field<&SlotEntry::holds>("holds")
            .Field<&SlotEntry::hidden>("hidden")
            .Field<&SlotEntry::color>("color")
            .Field<&SlotEntry::point>("point");
    }

    std::string bone = "root";
    std::vector<std::string> holds;
    bool hidden = false;
    Color color;
    std::optional<Vec2> point;
};

struct LookEntry {
    static void Describe(TypeBuilder<LookEntry>& type) {
        type.Shorthand([](const Json& json) { return TextAsField(json, "part"); })
            .Field<&LookEntry::part>("part")
            .Field<&LookEntry::image>("image")
            .Field<&LookEntry::at>("at")
            .Field<&LookEntry::color>("color")
            .Field<&LookEntry::blend>("blend");
    }

    std::string part;
    Ref<Sprite> image;
    std::optional<Vec2> at;
    std::optional<Color> color;
    std::optional<BlendMode> blend;
};

/// A file laid over its "base": sections are joined name by name, and other values replace the base's.
Json WithSkeletonBase(const Json& json, int depth) {
    const Json* baseName = json.Find("base");
    if (!baseName) {
        return json;
    }
    // The file itself has depth 0, so a chain of eight bases still loads, and a ninth is taken for
    // a circle.
    if (depth == MostSkeletonBases) {
        throw FormatError("its bases go round in a circle");
    }
    const Json& base = Global<AssetStore>().ReadJson(AssetReference::FromJson(*baseName).Id());
    // The base is flattened first, so the farthest base lies at the bottom and each nearer file is
    // laid over it.
    Json joined = WithSkeletonBase(base, depth + 1);
    for (const Json::Member& member : json.Members()) {
        const Json* inherited = joined.Find(member.key);
        Json value = member.value;
        // The join goes one level deep: a bone that both files list is replaced as a whole, and
        // fields which only the base's entry gives are lost. Names that only the base has keep
        // their place ahead of the new ones.
        if (inherited && inherited->IsObject()) {
            value = *inherited;
            for (const Json::Member& entry : member.value.Members()) {
                value.Set(entry.key, entry.value);
            }
        }
        joined.Set(member.key, value);
    }
    // The loop has copied this file's own "base" as well, which is used up by now.
    joined.Remove("base");
    return joined;
}

} // namespace

Ref<SkeletonData> SkeletonReader::Read(const Json& json) {
    SkeletonReader reader;
    reader.ReadFile(WithSkeletonBase(json, 0));
    return reader._data;
}

void SkeletonReader::ReadFile(const Json& json) {
    const auto file = ReadJson<SkeletonFile>(json);
    if (file.drawing.IsSet()) {
        _drawing = FigureDrawing(file.drawing.Id());
    }
    _data->_size = _drawing.Size();
    _data->_scale = file.scale;
    _data->_defaultMix = file.mix;

    SkeletonBone root;
    root.name = "root";
    // Without an origin the root stands at the middle of the bottom edge, as y runs downward:
    // (100, 300) in a drawing of 200 by 300.
    AddBone(root, file.origin.value_or(_drawing.Size() * Vec2(0.5f, 1.0f)));
    // Slots name bones, skins name the attachments that slots hold, clips are read against the
    // finished layout, and mixes name clips.
    ReadSection("bones", file.bones, &SkeletonReader::ReadBone);
    ReadSection("slots", file.slots, &SkeletonReader::ReadSlot);
    ReadSection("skins", file.skins, &SkeletonReader::ReadSkin);
    // This has to wait for the skins, since one of them may supply what the drawing lacks.
    CheckAttachments();
    ReadSection("animations", file.animations, &SkeletonReader::ReadClip);
    ReadSection("mixes", file.mixes, &SkeletonReader::ReadMixes);
}

void SkeletonReader::ReadSection(std::string_view section, const Json& json, MemberReader read) {
    _reader.At(section, [&] {
        for (const Json::Member& member : json.Members()) {
            _reader.At(member.key, [&] { (this->*read)(member.key, member.value); });
        }
    });
    // Later sections name what this one holds, and would only repeat its mistakes.
    _reader.ThrowProblems();
}

// Subtracting the joint is enough, because the setup pose leaves bones unrotated and unscaled.
// With the joint at (100, 300), the place (120, 250) becomes (20, 50).
Vec2 SkeletonReader::SeenFrom(int bone, Vec2 place) const {
    return (place - _joints[bone]) * Vec2(1.0f, -1.0f);
}

// Grows the layout, the setup pose and the joints together, so that one index serves all three.
void SkeletonReader::AddBone(SkeletonBone bone, Vec2 joint) {
    _data->_layout.bones.push_back(std::move(bone));
    _data->_setupPose.bones.emplace_back();
    _joints.push_back(joint);
}

void SkeletonReader::ReadBone(const std::string& name, const Json& json) {
    // The root was added before this section, so an entry named "root" ends up here.
    if (_data->_layout.FindBone(name)) {
        throw FormatError("every skeleton has this bone already");
    }
    const auto entry = ReadJson<BoneEntry>(json);
    if (entry.stiffness <= 0.0f || entry.stiffness > StiffestSpring || entry.damping < 0.0f) {
        throw FormatError(
            fmt::format("a spring needs a stiffness up to {} and a damping of 0 or more", StiffestSpring));
    }
    // Only bones added so far can be found, so a parent must be listed before its children and has
    // a lower index than they do.
    const int parent = _data->_layout.RequireBone(entry.parent);
    // A bone without a place shares its parent's joint, which makes its position zero.
    const Vec2 joint = entry.at.value_or(_joints[parent]);
    SkeletonBone bone{name, parent, SeenFrom(parent, joint), std::nullopt};
    if (entry.spring) {
        // The parent's joint cancels out, which leaves the way from this bone's joint to the
        // spring's place: (0, -60) for a joint at (100, 200) and a place at (100, 260).
        bone.spring = {SeenFrom(parent, *entry.spring) - bone.position, entry.stiffness, entry.damping};
    }
    AddBone(bone, joint);
}

void SkeletonReader::ReadSlot(const std::string& name, const Json& json) {
    const auto entry = ReadJson<SlotEntry>(json);
    SkeletonLayout& layout = _data->_layout;
    const int slot = Count(layout.slots);
    layout.slots.push_back({name, layout.RequireBone(entry.bone)});
    // The slot starts out showing the first attachment it holds. That one is added just below, so
    // its index is the present count of keys; the loop runs at least once, so the key will exist.
    _data->_setupPose.slots.push_back(
        {entry.color, entry.hidden ? SlotPose::NoAttachment : Count(layout.attachmentKeys)});

    // A slot that lists nothing holds a single attachment with its own name.
    for (const std::string& held : entry.holds.empty() ? std::vector{name} : entry.holds) {
        const int key = Count(layout.attachmentKeys);
        layout.attachmentKeys.push_back({slot, held});
        // A point takes precedence over a part of the drawing with the same name. If there is
        // neither, the key stays unset here and a skin has to fill it.
        if (entry.point) {
            _data->DefaultSkin()->Set(key, MakePoint(slot, *entry.point));
        } else if (_drawing.HasPart(held)) {
            _data->DefaultSkin()->Set(key, MakeLook(key, Json(held)));
        }
    }
}

// The attachment gets no texture, which is what marks it as a point.
Ref<SkeletonAttachment> SkeletonReader::MakePoint(int slot, Vec2 place) const {
    const Ref<SkeletonAttachment> point = New<SkeletonAttachment>();
    point->area.position = SeenFrom(_data->_layout.slots[slot].bone, place);
    return point;
}

void SkeletonReader::ReadSkin(const std::string& name, const Json& json) {
    // An existing skin of this name is added to, not replaced.
    Ref<SkeletonSkin> skin = _data->FindSkin(name);
    if (!skin) {
        skin = _data->_skins.emplace_back(New<SkeletonSkin>(name));
    }
    for (const Json::Member& member : json.Members()) {
        _reader.At(member.key, [&] { ReadLook(*skin, member.key, member.value); });
    }
}

void SkeletonReader::ReadLook(SkeletonSkin& skin, const std::string& attachmentName, const Json& json) {
    const std::vector<AttachmentKey>& keys = _data->_layout.attachmentKeys;
    // Several slots may hold an attachment of the same name, so the search goes on after a match.
    // Each gets a look of its own, because the area depends on the slot's bone.
    bool isHeld = false;
    for (int key = 0; key < Count(keys); ++key) {
        if (keys[key].name == attachmentName) {
            skin.Set(key, MakeLook(key, json));
            isHeld = true;
        }
    }
    if (!isHeld) {
        throw FormatError("no slot holds an attachment of this name");
    }
}

Ref<SkeletonAttachment> SkeletonReader::MakeLook(int key, const Json& json) {
    const auto entry = ReadJson<LookEntry>(json);
    const int bone = _data->_layout.slots[_data->_layout.attachmentKeys[key].slot].bone;
    // A look starts as a copy of the default skin's, so an entry that gives only a color keeps the
    // picture and its place. The copy leaves the default skin untouched.
    const SkeletonAttachment* plain = _data->DefaultSkin()->Find(key);
    const Ref<SkeletonAttachment> look = plain ? New<SkeletonAttachment>(*plain) : New<SkeletonAttachment>();
    if (!entry.part.empty()) {
        const FigureDrawing::Cutting& cutting = _drawing.Cut(entry.part);
        const Vec2 size = cutting.texture->Size();
        look->texture = cutting.texture;
        // The area starts at the lower left corner, which in the drawing is the top left plus the
        // height. A cutting of 30 by 50 at (40, 100) has that corner at (40, 150); seen from a
        // joint at (50, 160) it is (-10, 10).
        look->area = {SeenFrom(bone, cutting.topLeft + Vec2(0.0f, size.y)), size};
    } else if (entry.image) {
        const Vec2 size = entry.image->PixelSize();
        look->texture = entry.image->Texture();
        // An image has no place in the drawing, so it is centred on the bone: 64 by 32 pixels
        // start at (-32, -16).
        look->area = {-size * 0.5f, size};
    }
    if (entry.at) {
        // The given place is the picture's centre, whether its size was set above or came from the
        // default skin.
        look->area.position = SeenFrom(bone, *entry.at) - look->area.size * 0.5f;
    }
    look->color = entry.color.value_or(look->color);
    look->blend = entry.blend.value_or(look->blend);
    return look;
}

// One skin with the attachment is enough. Gaps are reported, not thrown, so that the loop gets
// through all the keys.
void SkeletonReader::CheckAttachments() {
    const SkeletonLayout& layout = _data->_layout;
    for (int key = 0; key < Count(layout.attachmentKeys); ++key) {
        if (!Any(_data->_skins, [key](const Ref<SkeletonSkin>& skin) { return skin->Find(key) != nullptr; })) {
            const AttachmentKey& missing = layout.attachmentKeys[key];
            _reader.Report(fmt::format("slots > {}: neither the drawing nor a skin has \"{}\"",
                                       layout.slots[missing.slot].name, missing.name));
        }
    }
}

void SkeletonReader::ReadClip(const std::string& name, const Json& json) {
    _data->_clips.push_back(ReadSkeletonClip(name, json, _data->_layout, _reader));
}

void SkeletonReader::ReadMixes(const std::string& from, const Json& json) {
    // A mix counts in one direction only: the pair from walk to run says nothing about run to
    // walk.
    const SkeletonClip* earlier = _data->GetClip(from).Get();
    for (const Json::Member& to : json.Members()) {
        _data->_mixes[{earlier, _data->GetClip(to.key).Get()}] = to.value.AsFloat();
    }
}

} // namespace Quill::Engine
