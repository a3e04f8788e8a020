// What a game and the relay say to each other. A packet is one byte, the message's place in its
// variant, and then its fields in order; docs/online.md has the table.
#pragma once

#include "platform/realtime/wire/Bytes.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vx::wire {

/// Every version begins its hello with this number, and answers another one with `ProtocolRefused`, whose number and
/// layout stay the same in every version; the rest of either may change with the number.
constexpr std::uint8_t ProtocolVersion = 2;

constexpr std::size_t MaxPacketBytes = 1200;  ///< Fits one datagram on any path, so nothing is reassembled
constexpr std::size_t MaxNameBytes = 64;      ///< Versions, nicknames, room names, property keys and texts
constexpr std::size_t MaxAvatarBytes = 200;   ///< A full room's roster still fits one packet
constexpr std::size_t MaxPayloadBytes = 255;  ///< The game's largest message takes 50
constexpr std::size_t MaxRoomProperties = 4;  ///< The game uses two
constexpr std::uint8_t MaxPlayersPerRoom = 4; ///< The game uses two

using PlayerNumber = std::uint32_t; ///< From 1, in order of arrival; never reused within a room
using RoomProperties = std::map<std::string, std::variant<std::int64_t, std::string>>;

struct Player {
    PlayerNumber Number = 0;
    std::string Nickname;
    std::string Avatar;
};

enum class JoinMode : std::uint8_t { eJoin, eJoinOrCreate, eJoinRandomOrCreate };
enum class Refusal : std::uint8_t { eNoSuchRoom, eRoomUnavailable, eCannotCreate };

// From a game to the relay.

struct Hello {
    std::uint8_t Protocol = ProtocolVersion;
    std::string GameVersion; ///< Only games of equal versions meet
    std::string AppVersion;  ///< The build of the game's online code, which must be equal too
};
struct Join {
    JoinMode Mode = JoinMode::eJoin;
    std::string RoomName;      ///< Unused by a random join
    RoomProperties Properties; ///< A random join finds a room whose properties are all equal to these
    std::uint8_t MaxPlayers = 2;
    std::string Nickname;
    std::string Avatar;
};
struct CloseRoom {};
struct Leave {};
struct SendEvent {
    std::uint8_t Code = 0;
    Bytes Payload;
};
using Request = std::variant<Hello, Join, CloseRoom, Leave, SendEvent>;

// From the relay to a game.

struct Welcome {};
struct Joined {
    bool Created = false;
    PlayerNumber Self = 0;
    std::vector<Player> Players;
};
struct JoinRefused {
    Refusal Reason = Refusal::eNoSuchRoom;
};
struct Left {};
struct PlayerEntered {
    Player Who;
};
struct PlayerLeft {
    PlayerNumber Number = 0;
};
struct RoomEvent {
    PlayerNumber Sender = 0; ///< Stamped by the relay, so nobody can speak for another
    std::uint8_t Code = 0;
    Bytes Payload;
};
struct ProtocolRefused {
    std::uint8_t Protocol = ProtocolVersion; ///< The one that the relay speaks
};
using Notice = std::variant<Welcome, Joined, JoinRefused, Left, PlayerEntered, PlayerLeft, RoomEvent, ProtocolRefused>;

Bytes Encode(Request request);
Bytes Encode(Notice notice);

/// Empty for anything but exactly one well-formed message within the limits above. A hello or a refusal of another
/// protocol reads as its number alone, whatever follows it.
std::optional<Request> DecodeRequest(ByteView packet);
std::optional<Notice> DecodeNotice(ByteView packet);

/// The longest start of a UTF-8 text that fits the size and ends on a whole character.
std::string_view ClipUtf8(std::string_view text, std::size_t maxBytes);

} // namespace vx::wire
