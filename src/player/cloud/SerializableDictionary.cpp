/*
 * Writes and reads the text of a save and converts it between UTF-8 and UTF-16LE. A Writer
 * collects entries in one buffer: the version goes in first, then the values, then a digest of all
 * that precedes it, and the finished text leaves as UTF-16 bytes. GenerateBuffersFromByteArray
 * goes the other way: it decodes the bytes, splits the entries, settles the version, compares the
 * digest and only then converts values. Version and digest are ordinary entries under reserved
 * keys, so both directions must agree on keys, type letters and escapes.
 */
#include "player/cloud/SerializableDictionary.h"

#include "engine/storage/Digest.h"
#include "engine/text/Utf8.h"
#include "foundation/Texts.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace vx::SerializableDictionary {

namespace {

// Both keys are part of the stored format. With another version key, existing saves would be read
// as version 1 and keep their escapes; with another checksum key, those of version 3 would be
// refused.
constexpr std::string_view VersionKey = "cgSaveFmtV2";
constexpr std::string_view ChecksumKey = "cgSaveChkV3";
constexpr int Version = 3;
constexpr int FirstVersionWithEscapes = 2;
constexpr int FirstVersionWithChecksum = 3;
/// In the order of Value's alternatives.
constexpr std::string_view TypeLetters = "bdlfs";

// Each special character is written as the prefix and the letter in the same place.
constexpr char EscapePrefix = '~';
constexpr std::string_view Specials = "@%;~";
constexpr std::string_view EscapeLetters = "aps~";
constexpr size_t Absent = std::string_view::npos;

// UTF-16 writes a character from 0x10000 up as two units, a high and a low surrogate. Each carries
// ten bits, hence 0x400 values in each range.
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogateRange = 0x400;
constexpr char32_t FirstPaired = 0x10000;

// The parts are views into the text that was split, so that text must outlive the entries.
struct Entry {
    std::string_view Whole, Key, Text, Type;
};

} // namespace

// Works in one pass, so a prefix just added is not escaped again: "50%;" becomes "50~p~s".
std::string EscapeSerializedString(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        const size_t special = Specials.find(c);
        escaped += special == Absent ? std::string{c} : std::string{EscapePrefix, EscapeLetters[special]};
    }
    return escaped;
}

// Reads left to right and consumes prefix and letter together. "~~a" therefore gives "~a";
// replacing one escape after another could take its last two characters for an escaped "@".
std::string UnescapeSerializedString(std::string_view value) {
    std::string plain;
    for (size_t i = 0; i < value.size(); ++i) {
        const size_t special =
            value[i] == EscapePrefix && i + 1 < value.size() ? EscapeLetters.find(value[i + 1]) : Absent;
        plain += special == Absent ? value[i] : Specials[special];
        i += special == Absent ? 0 : 1;
    }
    return plain;
}

std::string CalculateChecksum(std::string_view value) { return Digest::Sha256(value); }

namespace {

// One entry without exactly three parts spoils the whole text. Escaped values hold no separator,
// so they cannot add parts.
std::optional<std::vector<Entry>> SplitEntries(std::string_view text) {
    std::vector<Entry> entries;
    for (const std::string_view piece : Texts::SplitDroppingEmpty(text, ";")) {
        const std::vector<std::string_view> parts = Texts::Split(piece, "@%");
        if (parts.size() != 3) {
            return std::nullopt;
        }
        entries.push_back({piece, parts[0], parts[1], parts[2]});
    }
    return entries;
}

} // namespace

// The first version entry of type "d" decides, even if its number cannot be read; later ones are
// not consulted.
std::optional<int> TryReadSaveFormatVersion(std::string_view rawBuffer) {
    for (const std::string_view piece : Texts::SplitDroppingEmpty(rawBuffer, ";")) {
        const std::vector<std::string_view> parts = Texts::Split(piece, "@%");
        if (parts.size() == 3 && parts[0] == VersionKey && parts[2] == "d") {
            return Texts::ToNumber<int>(parts[1]);
        }
    }
    return std::nullopt;
}

std::optional<ChecksumProtectedPayload> TryExtractChecksumProtectedPayload(std::string_view rawBuffer) {
    ChecksumProtectedPayload payload;
    for (const std::string_view piece : Texts::SplitDroppingEmpty(rawBuffer, ";")) {
        const std::vector<std::string_view> parts = Texts::Split(piece, "@%");
        if (parts.size() != 3 || (parts[0] == ChecksumKey && parts[2] != "s")) {
            return std::nullopt;
        }
        if (parts[0] == ChecksumKey) {
            payload.ExpectedChecksum = parts[1];
        } else {
            // Pieces are copied still escaped and get back the terminator that splitting removed,
            // because the digest was taken over exactly those bytes.
            payload.PayloadWithoutChecksum.append(piece) += ';';
        }
    }
    return payload.ExpectedChecksum.empty() ? std::nullopt : std::optional(std::move(payload));
}

namespace {

// Ignores case and outer spaces, so it accepts the "True" and "False" that ToText writes. Any
// other word gives none.
std::optional<bool> ToFlag(std::string_view text) {
    const std::string word = Utf8::ToLower(Texts::Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

template <class T> std::optional<Value> Widen(std::optional<T> value) {
    return value ? std::optional(Value(*value)) : std::nullopt;
}

// The caller must have checked that the type is one known letter: front() needs a character, and
// the default branch takes whatever is left for "s". Version 1 wrote no escapes, so a "~a" in such
// a save is plain text.
std::optional<Value> ReadValue(const Entry& entry, int version) {
    switch (entry.Type.front()) {
    case 'b': return Widen(ToFlag(entry.Text));
    case 'd': return Widen(Texts::ToNumber<int>(entry.Text));
    case 'l': return Widen(Texts::ToNumber<int64_t>(entry.Text));
    case 'f': return Widen(Texts::ToNumber<float>(entry.Text));
    default: return version >= FirstVersionWithEscapes ? UnescapeSerializedString(entry.Text) : std::string(entry.Text);
    }
}

} // namespace

void Writer::AddFormatVersionToStringBuffer() { AddToStringBuffer(VersionKey, Version); }

void Writer::AddToStringBuffer(std::string_view key, const Value& value) {
    if (key.find_first_of("@%;") == Absent) {
        // Bytes that are not UTF-8 would change on their way through UTF-16, and so break the checksum.
        const std::string text = Utf8::Encode(Utf8::Decode(ToText(value)));
        // The letter comes from the position of the held alternative: an int is at 1, so "gold"
        // with 5 is written as "gold@5%d;".
        mBuffer += fmt::format("{}@{}%{};", key, EscapeSerializedString(text), TypeLetters[value.index()]);
    }
}

// The digest is computed before its own entry is appended. Call this last: an entry added later
// would count as payload on reading, and the digest would no longer match.
void Writer::AddChecksumToStringBuffer() { AddToStringBuffer(ChecksumKey, CalculateChecksum(mBuffer)); }

std::string Writer::GetByteArrayAndClearBuffers() { return ToUtf16(std::exchange(mBuffer, {})); }

std::optional<Values> GenerateBuffersFromByteArray(std::string_view buffer) {
    const std::string text = FromUtf16(buffer);
    std::optional<std::vector<Entry>> entries = SplitEntries(text);
    // An odd size means that a two-byte unit was cut, which FromUtf16 alone would pass over
    // silently.
    if (buffer.size() % 2 != 0 || !entries) {
        return std::nullopt;
    }
    // A save that carries a checksum is held to it whatever its version says, since that digit may be the damaged one.
    const int version = TryReadSaveFormatVersion(text).value_or(1);
    const auto isChecksum = [](const Entry& entry) { return entry.Key == ChecksumKey; };
    if (version >= FirstVersionWithChecksum || std::ranges::any_of(*entries, isChecksum)) {
        const std::optional<ChecksumProtectedPayload> payload = TryExtractChecksumProtectedPayload(text);
        if (!payload || CalculateChecksum(payload->PayloadWithoutChecksum) != payload->ExpectedChecksum) {
            return std::nullopt;
        }
    }

    Values values;
    for (const Entry& entry : *entries) {
        // The version entry is not filtered out, so it appears among the returned values. A
        // repeated key is skipped before its type is looked at.
        if (isChecksum(entry) || values.contains(entry.Key)) {
            continue;
        }
        if (entry.Type.size() != 1 || TypeLetters.find(entry.Type) == Absent) {
            return std::nullopt;
        }
        // An unreadable value leaves its key free, so a later entry with the same key can still
        // supply it.
        if (std::optional<Value> value = ReadValue(entry, version)) {
            values.emplace(entry.Key, std::move(*value));
        }
    }
    return values;
}

std::string ToText(const Value& value) {
    // Handled apart because fmt would write a bool in lower case.
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "True" : "False";
    }
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

std::string ToUtf16(std::string_view utf8) {
    std::string bytes;
    // Low byte first: "A" becomes 41 00 in hexadecimal.
    const auto addUnit = [&bytes](char32_t unit) { bytes += {char(unit & 0xFF), char(unit >> 8)}; };
    for (const char32_t c : Utf8::Decode(utf8)) {
        if (c < FirstPaired) {
            addUnit(c);
        } else {
            // For U+1F600 the remainder 0xF600 splits into 0x3D and 0x200, giving the units D83D
            // and DE00.
            addUnit(HighSurrogates + (c - FirstPaired) / SurrogateRange);
            addUnit(LowSurrogates + (c - FirstPaired) % SurrogateRange);
        }
    }
    return bytes;
}

std::string FromUtf16(std::string_view bytes) {
    std::u32string characters;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto unit = char32_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8);
        // The subtraction is unsigned, so a unit below the range wraps to a huge number and one
        // comparison tests both ends.
        const char32_t low = unit - LowSurrogates;
        // With no character before it, the value is set just out of range, so no pair forms. A
        // character already joined is at least 0x10000 and cannot pass for a high surrogate
        // either.
        const char32_t high = characters.empty() ? SurrogateRange : char32_t(characters.back() - HighSurrogates);
        if (low < SurrogateRange && high < SurrogateRange) {
            characters.back() = FirstPaired + high * SurrogateRange + low;
        } else {
            characters += unit;
        }
    }
    return Utf8::Encode(characters);
}

} // namespace vx::SerializableDictionary
