#include "Engine/Core/JsonTextReader.h"

#include "Engine/Core/Strings/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <unordered_set>
#include <utility>

namespace Quill::Engine {

namespace {

// One below the depth that `Json::Parse` refuses, so that text at the limit goes to the parser that says so.
constexpr int MaxDepth = 199;

// As in `Json::Parse`: a handful of keys are compared in turn faster than they are hashed.
constexpr size_t KeysComparedInTurn = 16;

/// The bytes that stand for themselves in a string: neither its end, an escape, a control character nor a part of a
/// longer UTF-8 sequence.
constexpr std::array<bool, 256> PlainTextBytes = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x80; ++byte) {
        plain[byte] = byte != '"' && byte != '\\';
    }
    return plain;
}();

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

int HexValue(char character) {
    if (IsDigit(character)) {
        return character - '0';
    }
    if (character >= 'a' && character <= 'f') {
        return character - 'a' + 10;
    }
    if (character >= 'A' && character <= 'F') {
        return character - 'A' + 10;
    }
    return -1;
}

/// The length of the well-formed UTF-8 sequence of two to four bytes at `at`, or 0 for none (RFC 3629, which the
/// library parser holds text to).
size_t Utf8SequenceAt(const unsigned char* at, const unsigned char* end) {
    const auto within = [&](size_t index, unsigned char low, unsigned char high) {
        return at + index < end && at[index] >= low && at[index] <= high;
    };
    const unsigned char lead = at[0];
    if (lead >= 0xC2 && lead <= 0xDF) {
        return within(1, 0x80, 0xBF) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return within(1, low, high) && within(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return within(1, low, high) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

/// Each `Read` answers false, leaving the text where it was declined, for anything outside what it is sure of. Without
/// a tree to fill it only reads the text through, handing each text value to `_visitText`.
class TextReader {
public:
    TextReader(std::string_view text, const Function<void(std::string_view)>* visitText)
        : _at(text.data()), _end(text.data() + text.size()), _visitText(visitText) {}

    bool ReadWhole(Json& out) {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        if (std::string_view(_at, _end).starts_with(byteOrderMark)) {
            _at += byteOrderMark.size();
        }
        return SkipSpace() && ReadValue(out, 0) && SkipSpace() && _at == _end;
    }

private:
    bool KeepsTree() const { return _visitText == nullptr; }

    /// Whitespace and comments, up to the next token or the end. A zero byte is no token, and ends the text for the
    /// library parser, so it stops here and is declined by what comes next.
    bool SkipSpace() {
        while (_at != _end) {
            switch (*_at) {
            case ' ':
            case '\t':
            case '\n':
            case '\r':
                ++_at;
                break;
            case '/':
                if (!SkipComment()) {
                    return false;
                }
                break;
            default:
                return true;
            }
        }
        return true;
    }

    bool SkipComment() {
        if (_end - _at < 2 || (_at[1] != '/' && _at[1] != '*')) {
            return false;
        }
        const bool toLineEnd = _at[1] == '/';
        for (_at += 2; _at != _end; ++_at) {
            if (*_at == '\0') {
                return false;
            }
            if (toLineEnd && (*_at == '\n' || *_at == '\r')) {
                ++_at;
                return true;
            }
            if (!toLineEnd && *_at == '*' && _at + 1 != _end && _at[1] == '/') {
                _at += 2;
                return true;
            }
        }
        return toLineEnd;
    }

    bool ReadValue(Json& out, int depth) {
        if (_at == _end) {
            return false;
        }
        switch (*_at) {
        case '{':
            return depth < MaxDepth && (KeepsTree() ? ReadObject(out, depth + 1) : ScanObject(depth + 1));
        case '[':
            return depth < MaxDepth && ReadArray(out, depth + 1);
        case '"': {
            std::string_view text;
            if (!ReadString(text)) {
                return false;
            }
            if (KeepsTree()) {
                out = Json(std::string(text));
            } else {
                (*_visitText)(text);
            }
            return true;
        }
        case 't':
            return ReadWord("true", Json(true), out);
        case 'f':
            return ReadWord("false", Json(false), out);
        case 'n':
            return ReadWord("null", Json(), out);
        default:
            return ReadNumber(out);
        }
    }

    bool ReadWord(std::string_view word, Json value, Json& out) {
        if (!std::string_view(_at, _end).starts_with(word)) {
            return false;
        }
        _at += word.size();
        out = std::move(value);
        return true;
    }

    bool ReadObject(Json& out, int depth) {
        std::vector<Json::Member> members;
        std::unordered_set<std::string> keys;
        const auto readMember = [&](std::string_view key) {
            Json::Member& member = members.emplace_back(Json::Member{std::string(key), Json()});
            return !IsRepeated(member.key, members, keys) && ReadValue(member.value, depth);
        };
        if (!ReadMembers(readMember)) {
            return false;
        }
        out = Json::MakeObject(std::move(members));
        return true;
    }

    /// A repeated key is declined, so that the library parser names it and where it is.
    static bool IsRepeated(const std::string& key, const std::vector<Json::Member>& members,
                           std::unordered_set<std::string>& keys) {
        const size_t earlier = members.size() - 1;
        if (earlier < KeysComparedInTurn) {
            for (size_t index = 0; index < earlier; ++index) {
                if (members[index].key == key) {
                    return true;
                }
            }
            return false;
        }
        if (keys.empty()) {
            for (size_t index = 0; index < earlier; ++index) {
                keys.insert(members[index].key);
            }
        }
        return !keys.insert(key).second;
    }

    /// The same without a tree: the keys stay where they are in the text, on a stack that every object shares.
    bool ScanObject(int depth) {
        const size_t first = _keys.size();
        std::unordered_set<std::string_view> keys;
        const auto scanMember = [&](std::string_view key) {
            // A key with an escape has been written out in `_text`, where the next text overwrites it.
            if (key.data() == _text.data()) {
                return false;
            }
            const std::span<const std::string_view> earlier(_keys.data() + first, _keys.size() - first);
            if (earlier.size() < KeysComparedInTurn) {
                if (std::ranges::find(earlier, key) != earlier.end()) {
                    return false;
                }
            } else {
                if (keys.empty()) {
                    keys.insert(earlier.begin(), earlier.end());
                }
                if (!keys.insert(key).second) {
                    return false;
                }
            }
            _keys.push_back(key);
            Json unread;
            return ReadValue(unread, depth);
        };
        const bool isRead = ReadMembers(scanMember);
        _keys.resize(first);
        return isRead;
    }

    /// From "{" to past "}", handing `readMember` each key with the text at its value.
    template <class ReadMember>
    bool ReadMembers(const ReadMember& readMember) {
        ++_at;
        if (!SkipSpace()) {
            return false;
        }
        if (_at != _end && *_at == '}') {
            ++_at;
            return true;
        }
        while (true) {
            std::string_view key;
            if (_at == _end || *_at != '"' || !ReadString(key) || !SkipSpace() || _at == _end || *_at != ':') {
                return false;
            }
            ++_at;
            if (!SkipSpace() || !readMember(key) || !SkipSpace() || _at == _end) {
                return false;
            }
            if (*_at == '}') {
                ++_at;
                return true;
            }
            if (*_at != ',') {
                return false;
            }
            ++_at;
            if (!SkipSpace()) {
                return false;
            }
        }
    }

    bool ReadArray(Json& out, int depth) {
        ++_at;
        std::vector<Json> items;
        if (!SkipSpace()) {
            return false;
        }
        if (_at != _end && *_at == ']') {
            ++_at;
            out = Json::MakeArray();
            return true;
        }
        Json unread;
        while (true) {
            if (!ReadValue(KeepsTree() ? items.emplace_back() : unread, depth) || !SkipSpace() || _at == _end) {
                return false;
            }
            if (*_at == ']') {
                ++_at;
                if (KeepsTree()) {
                    out = Json::MakeArray(std::move(items));
                }
                return true;
            }
            if (*_at != ',') {
                return false;
            }
            ++_at;
            if (!SkipSpace()) {
                return false;
            }
        }
    }

    /// From the opening quote to past the closing one. Text without escapes is given where it stands in the text;
    /// text with them is written out in `_text`, until the next.
    bool ReadString(std::string_view& out) {
        const char* start = ++_at;
        while (true) {
            SkipPlainText();
            if (_at == _end) {
                return false;
            }
            const auto character = static_cast<unsigned char>(*_at);
            if (character == '"') {
                out = std::string_view(start, _at);
                ++_at;
                return true;
            }
            if (character == '\\') {
                _text.assign(start, _at);
                if (!ReadRestOfString()) {
                    return false;
                }
                out = _text;
                return true;
            }
            if (!SkipUtf8Sequence()) {
                return false;
            }
        }
    }

    void SkipPlainText() {
        while (_at != _end && PlainTextBytes[static_cast<unsigned char>(*_at)]) {
            ++_at;
        }
    }

    /// False for a control character, or a byte that begins no well-formed sequence.
    bool SkipUtf8Sequence() {
        const size_t length =
            Utf8SequenceAt(reinterpret_cast<const unsigned char*>(_at), reinterpret_cast<const unsigned char*>(_end));
        _at += length;
        return length > 0;
    }

    bool ReadRestOfString() {
        while (true) {
            const char* run = _at;
            SkipPlainText();
            _text.append(run, _at);
            if (_at == _end) {
                return false;
            }
            if (*_at == '"') {
                ++_at;
                return true;
            }
            if (*_at == '\\') {
                if (!ReadEscape()) {
                    return false;
                }
            } else {
                const char* sequence = _at;
                if (!SkipUtf8Sequence()) {
                    return false;
                }
                _text.append(sequence, _at);
            }
        }
    }

    bool ReadEscape() {
        if (_end - _at < 2) {
            return false;
        }
        const char escaped = _at[1];
        _at += 2;
        constexpr std::string_view plain = "\"\\/bfnrt";
        constexpr std::string_view meant = "\"\\/\b\f\n\r\t";
        if (const size_t index = plain.find(escaped); index != std::string_view::npos) {
            _text += meant[index];
            return true;
        }
        if (escaped != 'u') {
            return false;
        }
        uint32_t codePoint = 0;
        if (!ReadCodeUnit(codePoint)) {
            return false;
        }
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
            return false;
        }
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            uint32_t low = 0;
            if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u') {
                return false;
            }
            _at += 2;
            if (!ReadCodeUnit(low) || low < 0xDC00 || low > 0xDFFF) {
                return false;
            }
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendCodePoint(_text, codePoint);
        return true;
    }

    /// The four hexadecimal digits after "\u".
    bool ReadCodeUnit(uint32_t& unit) {
        if (_end - _at < 4) {
            return false;
        }
        for (int index = 0; index < 4; ++index) {
            const int digit = HexValue(*_at++);
            if (digit < 0) {
                return false;
            }
            unit = unit * 16 + static_cast<uint32_t>(digit);
        }
        return true;
    }

    /// JSON's grammar of numbers. A whole number is read exactly while it fits, as the library parser reads it, and
    /// any other as the nearest double; one beyond a double's range is declined.
    bool ReadNumber(Json& out) {
        const char* start = _at;
        const bool isNegative = *_at == '-';
        _at += isNegative ? 1 : 0;
        if (_at == _end || !IsDigit(*_at)) {
            return false;
        }
        if (*_at++ != '0') {
            SkipDigits();
        }
        bool isWhole = true;
        if (_at != _end && *_at == '.') {
            ++_at;
            isWhole = false;
            if (!SkipAtLeastOneDigit()) {
                return false;
            }
        }
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            ++_at;
            isWhole = false;
            if (_at != _end && (*_at == '+' || *_at == '-')) {
                ++_at;
            }
            if (!SkipAtLeastOneDigit()) {
                return false;
            }
        }
        if (isWhole && !isNegative) {
            uint64_t value = 0;
            if (std::from_chars(start, _at, value).ec == std::errc()) {
                out = Json::FromUnsigned(value);
                return true;
            }
        } else if (isWhole) {
            int64_t value = 0;
            if (std::from_chars(start, _at, value).ec == std::errc()) {
                out = Json(value);
                return true;
            }
        }
        double value = 0.0;
        const auto read = std::from_chars(start, _at, value);
        if (read.ec != std::errc() || read.ptr != _at || !std::isfinite(value)) {
            return false;
        }
        out = Json(value);
        return true;
    }

    void SkipDigits() {
        while (_at != _end && IsDigit(*_at)) {
            ++_at;
        }
    }

    bool SkipAtLeastOneDigit() {
        if (_at == _end || !IsDigit(*_at)) {
            return false;
        }
        SkipDigits();
        return true;
    }

    const char* _at;
    const char* _end;
    const Function<void(std::string_view)>* _visitText;
    /// The text last read that had escapes.
    std::string _text;
    /// The keys of the objects being scanned, each object's after its parent's.
    std::vector<std::string_view> _keys;
};

} // namespace

bool JsonTextReader::TryRead(std::string_view text, Json& out) {
    return TextReader(text, nullptr).ReadWhole(out);
}

bool JsonTextReader::TryScan(std::string_view text, const Function<void(std::string_view)>& visitText) {
    Json unread;
    return TextReader(text, &visitText).ReadWhole(unread);
}

} // namespace Quill::Engine
