// Absolute addresses, taken apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx {

/// The parts are as written, still percent-encoded, and without their '?' and '#'.
struct Url {
    std::string Scheme; ///< In lower case.
    std::string Host;
    std::string Path;
    std::string Query;
    std::string Fragment;

    /// Accepts any scheme; none for a text that is not an absolute address.
    static std::optional<Url> Parse(std::string_view text);
    static std::string Encode(std::string_view text);
    static std::string Decode(std::string_view text);

    bool IsWeb() const { return Scheme == "http" || Scheme == "https"; }
};

} // namespace vx
