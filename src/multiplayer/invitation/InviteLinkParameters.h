// The key=value pairs of an invitation link, from its query, its fragment and its path. Keys are found in any case.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

class InviteLinkParameters {
public:
    static constexpr std::string_view RoomId = "ROOMID";

    /// None for a text that is not an absolute address.
    static std::optional<InviteLinkParameters> Parse(std::string_view link);

    bool IsEmpty() const { return mValues.empty(); }
    /// Empty for a key that is absent.
    std::string Get(std::string_view key) const;

private:
    void ParseQuery(std::string_view text);
    void ParseQueryFromPath(std::string_view path);

    std::map<std::string, std::string> mValues; ///< By the key in upper case.
};

} // namespace vx
