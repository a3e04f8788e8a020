// The relay's rooms, and the two ways of finding one: by its name, or at random among equal ones.
#pragma once

#include "platform/realtime/wire/Protocol.h"
#include "platform/realtime/wire/Transport.h"

#include <set>
#include <tuple>
#include <unordered_map>

namespace vx::relay {

using RoomId = std::uint64_t; ///< Counts up, so a lower one is an older room

/// What a joining player must ask for to find a room. A random room has no name, and a named
/// room is found whatever its properties, so a stranger is never put into a room meant for a friend.
struct RoomKey {
    std::string GameVersion;
    std::string AppVersion;
    std::optional<std::string> Name;
    wire::RoomProperties Properties;
    std::uint8_t MaxPlayers = 0;

    static RoomKey For(const std::string& gameVersion, const std::string& appVersion, const wire::Join& join);
    auto operator<=>(const RoomKey&) const = default;
};

struct Room {
    struct Member {
        wire::PeerId Peer = 0;
        wire::Player Player;
        bool Spoke = false; ///< Has sent the others an event
    };

    bool HasSeat() const { return Open && Members.size() < MaxPlayers; }

    RoomId Id = 0;
    RoomKey Key;
    std::size_t MaxPlayers = 0;
    bool Open = true;
    double CreatedAt = 0;
    double SpokenAt = 0; ///< When a player last sent the others an event
    /// Once every seat was taken and every player heard from. Until then the room waits, and may only wait so long.
    bool Raced = false;
    wire::PlayerNumber LastNumber = 0;
    std::vector<Member> Members;
};

class RoomDirectory {
public:
    Room* Find(const RoomKey& key); ///< The named room, or the oldest random one with a free seat
    Room& At(RoomId id) { return mRooms.at(id); }
    const Room& At(RoomId id) const { return mRooms.at(id); }
    Room& Create(const RoomKey& key, std::size_t maxPlayers);
    void Changed(Room& room); ///< Call after its members or `Open` changed; an empty room ends here
    std::size_t Count() const { return mRooms.size(); }

private:
    std::unordered_map<RoomId, Room> mRooms;
    std::map<RoomKey, std::set<RoomId>> mFindable;
    RoomId mLastId = 0;
};

} // namespace vx::relay
