// The text of a cloud save: entries "key@value%type;", the format's version first and a SHA-256 checksum last.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vx::SerializableDictionary {

/// Written with the type letters b, d, l, f and s.
using Value = std::variant<bool, int, int64_t, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// Builds the text of one save: the version first, then the values, then the checksum.
class Writer {
public:
    void AddFormatVersionToStringBuffer();
    /// A key that holds a separator is left out.
    void AddToStringBuffer(std::string_view key, const Value& value);
    /// The digest of everything written so far, as the last entry.
    void AddChecksumToStringBuffer();
    /// The text as UTF-16LE; the writer is empty afterwards.
    std::string GetByteArrayAndClearBuffers();

private:
    std::string mBuffer;
};

/// None for a damaged text, or a wrong checksum; versions before 3 have none. A number that cannot be read is skipped,
/// and of two entries with one key the first counts.
std::optional<Values> GenerateBuffersFromByteArray(std::string_view buffer);

/// The version that the text's entries name; none when no entry names one that can be read.
std::optional<int> TryReadSaveFormatVersion(std::string_view rawBuffer);
struct ChecksumProtectedPayload {
    std::string PayloadWithoutChecksum; ///< Each other entry, in its order.
    std::string ExpectedChecksum;
};
/// None for an entry of another shape, or without a checksum entry of type "s".
std::optional<ChecksumProtectedPayload> TryExtractChecksumProtectedPayload(std::string_view rawBuffer);
/// SHA-256 of the UTF-8 bytes, in lower-case hexadecimal.
std::string CalculateChecksum(std::string_view value);

/// The separators and the terminator, and the prefix itself, become the prefix and a letter.
std::string EscapeSerializedString(std::string_view value);
/// A prefix before any other letter, or last, stays as it is.
std::string UnescapeSerializedString(std::string_view value);

/// A value as its entry holds it, before escaping.
std::string ToText(const Value& value);
std::string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::string_view bytes);

} // namespace vx::SerializableDictionary
