/*
 * Turns the JSON of one animation into a clip. The builder takes the duration and the default ease
 * first, then goes through the members one at a time: "events" fills the event list, and a name
 * such as "head.rotation" is split into a target and a property, which becomes one or more
 * channels of keys. Targets and attachments are looked up in the layout and stored as indices.
 * Format mistakes are thrown as `FormatError`, and those in a member arise inside `reader.At`,
 * under that member's key.
 */
#include "Engine/Animation/Skeleton/SkeletonClipReader.h"

#include "Engine/Animation/Skeleton/SkeletonLayout.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Reflection/ContentReader.h"
#include "Engine/Reflection/Serialization.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <string_view>
#include <vector>

namespace Quill::Engine {

namespace {

using ChannelProperty = SkeletonChannel::Property;

/// What a property's name in a file stands for.
struct PropertyMeaning {
    bool belongsToBone = false;
    std::vector<ChannelProperty> channels;
};

// One name can drive several channels: "scale" gives both axes the same keys, and "color" keys
// red, green and blue but leaves alpha to its own property. The map is static, so the returned
// reference stays valid.
const PropertyMeaning& MeaningOfProperty(const std::string& name) {
    using enum SkeletonChannel::Property;
    static const std::map<std::string, PropertyMeaning> meanings = {
        {"x", {true, {X}}},
        {"y", {true, {Y}}},
        {"rotation", {true, {Rotation}}},
        {"scale", {true, {ScaleX, ScaleY}}},
        {"scaleX", {true, {ScaleX}}},
        {"scaleY", {true, {ScaleY}}},
        {"color", {false, {Red, Green, Blue}}},
        {"alpha", {false, {Alpha}}},
        {"show", {false, {Attachment}}},
        {"order", {false, {Order}}},
    };
    const auto found = meanings.find(name);
    if (found == meanings.end()) {
        const std::vector<std::string> known = Select(meanings, [](const auto& entry) { return entry.first; });
        throw FormatError(fmt::format("unknown property \"{}\"{}", name, SuggestName(name, known)));
    }
    return found->second;
}

/// Collects the channels and events of one clip.
class ClipBuilder {
public:
    // Both settings are read before any other member, wherever they stand in the file, because
    // times are checked against the duration and keys without an ease of their own take the
    // default one.
    ClipBuilder(const Json& json, const SkeletonLayout& layout) : _layout(layout) {
        if (const Json* duration = json.Find("duration")) {
            _duration = duration->AsFloat();
        }
        if (const Json* ease = json.Find("ease")) {
            _ease = ReadJson<Curve>(*ease);
        }
        if (_duration < 0.0f) {
            throw FormatError("the duration is negative");
        }
    }

    void Read(const Json::Member& member) {
        if (member.key == "events") {
            ReadEvents(member.value);
        } else if (member.key != "duration" && member.key != "ease") {
            // Any other key is taken for a channel, so a misspelt setting ends up here and fails
            // for want of a dot or a known property.
            ReadChannels(member.key, member.value);
        }
    }

    Ref<SkeletonClip> Build(const std::string& name) { return New<SkeletonClip>(name, _duration, _channels, _events); }

private:
    void ReadEvents(const Json& json) {
        for (const Json& item : json.Items()) {
            const std::vector<Json>& fields = item.Items();
            if (fields.size() < 2 || fields.size() > 3) {
                throw FormatError("an event is [time, name] or [time, name, value]");
            }
            SkeletonEvent& event = _events.emplace_back();
            event.time = ReadTime(fields[0]);
            event.name = fields[1].AsString();
            // The type of the third field decides where it goes: a string becomes the text,
            // anything else must be a number.
            if (fields.size() == 3 && fields[2].IsString()) {
                event.text = fields[2].AsString();
            } else if (fields.size() == 3) {
                event.number = fields[2].AsFloat();
            }
        }
    }

    void ReadChannels(const std::string& path, const Json& json) {
        // The last dot separates the two, so a target's name may contain dots itself:
        // "arm.left.rotation" is the rotation of "arm.left".
        const size_t dot = path.rfind('.');
        if (dot == std::string::npos) {
            throw FormatError("expected \"duration\", \"ease\", \"events\" or a name such as \"head.rotation\"");
        }
        const PropertyMeaning& meaning = MeaningOfProperty(path.substr(dot + 1));
        const std::string targetName = path.substr(0, dot);
        const int target = meaning.belongsToBone ? _layout.RequireBone(targetName) : _layout.RequireSlot(targetName);
        for (const ChannelProperty property : meaning.channels) {
            SkeletonChannel channel{property, target, {}};
            // A lone value counts as a list of one key. An outer array is always the list, so a
            // single timed key needs its own brackets: [[0.5, 10]] is one key at 0.5 s, while
            // [0.5, 10] is two bare values.
            ReadKeys(channel, json.IsArray() ? json.Items() : std::vector{json});
            _channels.push_back(channel);
        }
    }

    void ReadKeys(SkeletonChannel& channel, const std::vector<Json>& keys) const {
        if (keys.empty()) {
            throw FormatError("it has no keys");
        }
        // Bare values that blend run from the first moment to the last. Those that switch each get an equal share.
        const bool switches =
            channel.property == ChannelProperty::Attachment || channel.property == ChannelProperty::Order;
        // With a duration of 1, three blended values fall at 0, 0.5 and 1, and three switching
        // ones at 0, 1/3 and 2/3, so that the last is also seen for a while. The lower limit of 1
        // keeps a single blended key from dividing by zero.
        const float spacing = _duration / static_cast<float>(std::max(Count(keys) - (switches ? 0 : 1), 1));
        for (const Json& key : keys) {
            // The place in the list sets the time, and timed keys count as places too: the third
            // entry falls at twice the spacing whatever the second one says.
            const float evenTime = spacing * static_cast<float>(channel.keys.size());
            channel.keys.push_back(key.IsArray() ? ReadTimedKey(channel, key.Items())
                                                 : SkeletonChannel::Key{evenTime, ReadValue(channel, key), _ease});
        }
        // Sampling searches the keys by time and needs them sorted. Equal times pass, and make the
        // value jump at that moment.
        if (!std::ranges::is_sorted(channel.keys, {}, &SkeletonChannel::Key::time)) {
            throw FormatError("its keys are not in order of time");
        }
    }

    SkeletonChannel::Key ReadTimedKey(const SkeletonChannel& channel, const std::vector<Json>& fields) const {
        if (fields.size() < 2 || fields.size() > 3) {
            throw FormatError("a key is a value, [time, value] or [time, value, ease]");
        }
        return {ReadTime(fields[0]), ReadValue(channel, fields[1]),
                fields.size() == 3 ? ReadJson<Curve>(fields[2]) : _ease};
    }

    float ReadTime(const Json& json) const {
        const float time = json.AsFloat();
        if (time < 0.0f || time > _duration) {
            throw FormatError(fmt::format("the time {} lies outside the duration of {}", time, _duration));
        }
        return time;
    }

    // Keys hold floats whatever the property, so indices and shifts are stored as floats and
    // `SampleStep` turns them back into whole numbers. A colour is parsed once for each of its
    // three channels, which keep one component apiece.
    float ReadValue(const SkeletonChannel& channel, const Json& json) const {
        switch (channel.property) {
        case ChannelProperty::Red:
            return ReadJson<Color>(json).r;
        case ChannelProperty::Green:
            return ReadJson<Color>(json).g;
        case ChannelProperty::Blue:
            return ReadJson<Color>(json).b;
        case ChannelProperty::Attachment:
            // Null empties the slot. A name is looked up among the attachments of this channel's
            // slot, not of the whole figure.
            return static_cast<float>(json.IsNull() ? SlotPose::NoAttachment
                                                    : _layout.RequireAttachmentKey(channel.target, json.AsString()));
        case ChannelProperty::Order:
            // Limits a shift to the number of slots in either direction: with 5 slots, 99 becomes
            // 5 and -99 becomes -5.
            return static_cast<float>(std::clamp(json.AsInt(), -Count(_layout.slots), Count(_layout.slots)));
        default:
            return json.AsFloat();
        }
    }

    // Held by reference, so the layout must outlive the builder.
    const SkeletonLayout& _layout;
    float _duration = 1.0f;
    Curve _ease = Easing::EaseInOut;
    std::vector<SkeletonChannel> _channels;
    std::vector<SkeletonEvent> _events;
};

} // namespace

Ref<SkeletonClip> ReadSkeletonClip(const std::string& name, const Json& json, const SkeletonLayout& layout,
                                   ContentReader& reader) {
    if (name.empty()) {
        throw FormatError("an animation needs a name");
    }
    // Built outside `reader.At`, so a bad duration or default ease is thrown straight to the
    // caller instead of passing through the reader.
    ClipBuilder builder(json, layout);
    for (const Json::Member& member : json.Members()) {
        reader.At(member.key, [&] { builder.Read(member); });
    }
    return builder.Build(name);
}

} // namespace Quill::Engine
