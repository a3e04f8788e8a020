// The relay's rules: who may say what, who shares a room, and who hears each event.
// It knows neither sockets nor clocks, so tests and the fuzzer drive it directly.
#pragma once

#include "relay/RoomDirectory.h"

#include <functional>

namespace vx::relay {

struct Limits {
    std::size_t MaxRooms = 2047;  ///< Two players each on a full host
    double PacketsPerSecond = 60; ///< A racing game sends 12
    double PacketBurst = 240;     ///< What a stalled network may deliver in one go
    double HelloSeconds = 5;      ///< A connection that stays mute only takes a seat from a player
    /// The game races two. A room of any other size would hold a friend's code that no friend could then enter.
    std::uint8_t PlayersPerRoom = 2;
    /// Connections from one address: a LAN party behind one router. Beyond that it is one machine taking the seats
    /// from everyone else; a relay for players who share a carrier's address may allow more.
    std::size_t SeatsPerAddress = 16;
    /// Seconds out of any room. A game connects when its player picks an online race, and searches soon after; one
    /// that is expelled connects again when it searches. Being kept alive by the network is no sign of a player.
    double IdleSeconds = 60;
    /// Seconds that a room may wait to race, from its creation: for its second player, and for both to be heard. A
    /// game waits 150 s for a friend, and a game in a full room speaks within half a second.
    double WaitingSeconds = 180;
    /// Rooms waiting to race with a player from one address. Far fewer than its seats, so that one address cannot
    /// take many rooms at once; a LAN party's friends who make their rooms at the same moment try again a moment later.
    std::size_t WaitingRoomsPerAddress = 4;
    /// Seconds that a room which raced may go without an event from either player. A race sends ten a second; after
    /// it both players look at the result, may watch a video for its multiplier, and ask for a rematch, which takes a
    /// minute or two. A room quiet for this long holds seats that nobody uses. So a room is held for long only by two
    /// connections that go on speaking to each other: to the relay that is a race, whoever sends it.
    double QuietSeconds = 600;
};

using LogLine = std::function<void(const std::string&)>;

class Relay final : public wire::TransportListener {
public:
    Relay(wire::Transport& transport, Limits limits, LogLine log);

    void OnConnected(wire::PeerId peer) override;
    void OnPacket(wire::PeerId peer, wire::ByteView packet, wire::Delivery delivery) override;
    void OnDisconnected(wire::PeerId peer) override;
    void OnLost(wire::PeerId peer, std::string_view why) override;
    void AdvanceTo(double seconds); ///< Any steady clock

    std::size_t PlayerCount() const { return mClients.size(); }
    std::size_t RoomCount() const { return mRooms.Count(); }

private:
    struct Client {
        wire::PeerId Peer = 0;
        std::string Address;
        std::optional<std::string> GameVersion;    ///< Set by its hello
        std::optional<std::uint8_t> OtherProtocol; ///< Of a hello that was refused
        std::string AppVersion;
        std::optional<RoomId> Room;
        wire::PlayerNumber Number = 0;
        double ConnectedAt = 0;
        double OutOfRoomSince = 0; ///< Since its hello, or since it last left a room
        double Allowance = 0;      ///< Packets that it may still send, as of AllowanceAt
        double AllowanceAt = 0;
    };
    using Offence = std::optional<std::string_view>; ///< Why a client has to go

    Offence Handle(Client& client, wire::ByteView packet, wire::Delivery delivery);
    Offence Greet(Client& client, const wire::Hello& hello);
    Offence Join(Client& client, const wire::Join& join);
    std::optional<wire::Refusal> Place(Client& client, const wire::Join& join);
    std::size_t WaitingRoomsAt(const std::string& address) const;
    void Heard(const Client& client);
    bool TakeAllowance(Client& client) const;
    void Seat(Client& client, Room& room, const wire::Join& join);
    void Unseat(Client& client);
    void Close(const Client& client);
    void Tell(const Client& client, wire::Notice notice);
    void TellOthers(const Client& client, wire::Notice notice, wire::Delivery delivery = wire::Delivery::eReliable);
    void Expel(wire::PeerId peer, std::string_view offence);

    wire::Transport& mTransport;
    Limits mLimits;
    LogLine mLog;
    std::unordered_map<wire::PeerId, Client> mClients;
    std::unordered_map<std::string, std::size_t> mSeatsAt; ///< Connections by address
    RoomDirectory mRooms;
    double mNow = 0;
    double mNextSweep = 0;
};

} // namespace vx::relay
