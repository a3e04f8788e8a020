/*
 * Applies the relay's rules to connections: a peer is admitted, says hello, joins a room, and from
 * then on its events go to the room's other members. OnPacket passes each packet to Handle, whose
 * result is either nothing or the offence that gets the sender expelled, while AdvanceTo expels
 * those that have outstayed a time limit. Clients name their room by id and rooms list their
 * members by peer, so both sides must change together, as in Seat and Unseat. Time is whatever
 * AdvanceTo last set in mNow.
 */
#include "relay/Relay.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

// The log names rooms by number only: a room's name is the code that lets a friend in.
namespace vx::relay {

Relay::Relay(wire::Transport& transport, Limits limits, LogLine log)
    : mTransport(transport), mLimits(limits), mLog(std::move(log)) {}

void Relay::OnConnected(wire::PeerId peer) {
    // If the peer id still has a record, its room place and address count are released first, so
    // that neither carries over to the new connection.
    OnDisconnected(peer);
    std::string address = mTransport.AddressOf(peer);
    // With a limit of 16, the 17th connection from one address is refused. It gets no Client, so
    // its later packets are ignored. An empty address is neither limited nor counted.
    if (!address.empty() && mSeatsAt[address] >= mLimits.SeatsPerAddress) {
        mLog(fmt::format("connection {} refused: its address holds {} already", peer, mLimits.SeatsPerAddress));
        mTransport.Drop(peer);
        return;
    }
    Client& client = mClients[peer];
    client.Peer = peer;
    if (!address.empty()) {
        ++mSeatsAt[address];
        client.Address = std::move(address);
    }
    client.ConnectedAt = mNow;
    client.Allowance = mLimits.PacketBurst;
    client.AllowanceAt = mNow;
}

void Relay::OnPacket(wire::PeerId peer, wire::ByteView packet, wire::Delivery delivery) {
    const auto found = mClients.find(peer);
    if (found == mClients.end()) {
        return;
    }
    if (const Offence offence = Handle(found->second, packet, delivery)) {
        Expel(peer, *offence);
    }
}

void Relay::OnDisconnected(wire::PeerId peer) {
    if (const auto found = mClients.find(peer); found != mClients.end()) {
        // Unseat needs the record's peer, number and room, so the record is erased last.
        Unseat(found->second);
        if (const auto seats = mSeatsAt.find(found->second.Address); seats != mSeatsAt.end() && --seats->second == 0) {
            mSeatsAt.erase(seats);
        }
        mClients.erase(found);
    }
}

// Only logs; the record and the seat are released in OnDisconnected.
void Relay::OnLost(wire::PeerId peer, std::string_view why) { mLog(fmt::format("connection {} lost: {}", peer, why)); }

void Relay::AdvanceTo(double seconds) {
    mNow = seconds;
    if (mNow < mNextSweep) {
        return;
    }
    mNextSweep = mNow + 1;
    // Collected first and expelled afterwards, because Expel erases from mClients and would break
    // the loop over it.
    std::vector<std::pair<wire::PeerId, std::string_view>> idle;
    for (const auto& [peer, client] : mClients) {
        // A client refused for its protocol has no GameVersion either, so it leaves by this same
        // limit.
        if (!client.GameVersion && mNow - client.ConnectedAt > mLimits.HelloSeconds) {
            idle.emplace_back(peer, client.OtherProtocol ? "speaks another protocol" : "never said hello");
        } else if (client.GameVersion && !client.Room && mNow - client.OutOfRoomSince > mLimits.IdleSeconds) {
            idle.emplace_back(peer, "held a seat out of any room");
        } else if (const Room* room = client.Room ? &mRooms.At(*client.Room) : nullptr;
                   room && !room->Raced && mNow - room->CreatedAt > mLimits.WaitingSeconds) {
            // This test and the next read only the room's state, so all members of a stale room
            // are collected in the same sweep.
            idle.emplace_back(peer, "held a room that never raced");
        } else if (room && room->Raced && mNow - room->SpokenAt > mLimits.QuietSeconds) {
            idle.emplace_back(peer, "held a room where nothing was said");
        }
    }
    for (const auto& [peer, offence] : idle) {
        Expel(peer, offence);
    }
}

Relay::Offence Relay::Handle(Client& client, wire::ByteView packet, wire::Delivery delivery) {
    // Charged before decoding, so malformed packets and repeated hellos use up the allowance too.
    if (!TakeAllowance(client)) {
        return "too many packets";
    }
    std::optional<wire::Request> request = wire::DecodeRequest(packet);
    if (!request) {
        return "malformed packet";
    }
    if (const auto* hello = std::get_if<wire::Hello>(&*request)) {
        return Greet(client, *hello);
    }
    // Place dereferences GameVersion without a test and relies on this check. A client whose
    // protocol was refused is expelled here if it asks for anything more.
    if (!client.GameVersion) {
        return "spoke before its hello";
    }
    if (const auto* join = std::get_if<wire::Join>(&*request)) {
        return Join(client, *join);
    }
    if (auto* event = std::get_if<wire::SendEvent>(&*request)) {
        // Outside a room this is no offence: an unreliable event can arrive after its sender's leave.
        Heard(client);
        TellOthers(client, wire::RoomEvent{client.Number, event->Code, std::move(event->Payload)}, delivery);
    } else if (std::holds_alternative<wire::CloseRoom>(*request)) {
        Close(client);
    } else {
        // What remains is a request to leave. It is answered with Left even when the client was in
        // no room.
        Unseat(client);
        Tell(client, wire::Left{});
    }
    return std::nullopt;
}

Relay::Offence Relay::Greet(Client& client, const wire::Hello& hello) {
    if (client.GameVersion || client.OtherProtocol) {
        return "said hello twice";
    }
    if (hello.Protocol != wire::ProtocolVersion) {
        // Told, so that the game can say why; it is let go with those that never said hello.
        mLog(fmt::format("connection {} refused: it speaks protocol {}", client.Peer, hello.Protocol));
        client.OtherProtocol = hello.Protocol;
        Tell(client, wire::ProtocolRefused{});
        return std::nullopt;
    }
    client.GameVersion = hello.GameVersion;
    client.AppVersion = hello.AppVersion;
    client.OutOfRoomSince = mNow;
    Tell(client, wire::Welcome{});
    return std::nullopt;
}

Relay::Offence Relay::Join(Client& client, const wire::Join& join) {
    if (client.Room) {
        return "joined from inside a room";
    }
    // A refusal is an answer and no offence: the client stays connected and may ask again. On
    // success Seat has already sent the Joined notice.
    if (const std::optional<wire::Refusal> refusal = Place(client, join)) {
        Tell(client, wire::JoinRefused{*refusal});
    }
    return std::nullopt;
}

std::optional<wire::Refusal> Relay::Place(Client& client, const wire::Join& join) {
    // Every room has the relay's one size: another could only hold a friend's code that no friend could enter.
    if (join.MaxPlayers != mLimits.PlayersPerRoom) {
        return wire::Refusal::eCannotCreate;
    }
    const RoomKey key = RoomKey::For(*client.GameVersion, client.AppVersion, join);
    if (Room* room = mRooms.Find(key)) {
        // Only a named room can be found without a seat; a random one leaves the index when it
        // fills up or closes.
        if (!room->HasSeat()) {
            return wire::Refusal::eRoomUnavailable;
        }
        Seat(client, *room, join);
        return std::nullopt;
    }
    if (join.Mode == wire::JoinMode::eJoin) {
        return wire::Refusal::eNoSuchRoom;
    }
    // The limits from here on apply to making a room, so an existing one can still be joined when
    // the relay is full.
    if (mRooms.Count() >= mLimits.MaxRooms) {
        return wire::Refusal::eCannotCreate;
    }
    if (const std::size_t waiting = WaitingRoomsAt(client.Address); waiting >= mLimits.WaitingRoomsPerAddress) {
        mLog(fmt::format("connection {} may make no room: its address waits in {} already", client.Peer, waiting));
        return wire::Refusal::eCannotCreate;
    }
    // The new room is empty and cannot be found until Seat adds the member and calls Changed.
    Room& created = mRooms.Create(key, join.MaxPlayers);
    created.CreatedAt = mNow;
    mLog(fmt::format("room {} created ({}), {} in use", created.Id, key.Name ? "named" : "random", mRooms.Count()));
    Seat(client, created, join);
    return std::nullopt;
}

std::size_t Relay::WaitingRoomsAt(const std::string& address) const {
    if (address.empty()) {
        return 0;
    }
    // A set, so that two clients from one address in the same waiting room count as one room.
    std::set<RoomId> waiting;
    for (const auto& [peer, other] : mClients) {
        if (other.Room && other.Address == address && !mRooms.At(*other.Room).Raced) {
            waiting.insert(*other.Room);
        }
    }
    return waiting.size();
}

void Relay::Heard(const Client& client) {
    if (!client.Room) {
        return;
    }
    Room& room = mRooms.At(*client.Room);
    room.SpokenAt = mNow;
    for (Room::Member& member : room.Members) {
        member.Spoke |= member.Peer == client.Peer;
    }
    // Once true it stays true, even after a player leaves. In a room for two, an event sent while
    // alone sets Spoke but not Raced; when the second player has joined and spoken, Raced is set.
    room.Raced |= room.Members.size() == room.MaxPlayers && std::ranges::all_of(room.Members, &Room::Member::Spoke);
}

bool Relay::TakeAllowance(Client& client) const {
    // The allowance grows with time, is capped at the burst and then pays for this packet. At 60 a
    // second, 10 left and half a second passed give 10 + 30 - 1 = 39. With a burst of 240 and no
    // time passing, 240 packets pass and the next one falls to -1.
    const double earned = (mNow - client.AllowanceAt) * mLimits.PacketsPerSecond;
    client.Allowance = std::min(mLimits.PacketBurst, client.Allowance + earned) - 1;
    client.AllowanceAt = mNow;
    return client.Allowance >= 0;
}

void Relay::Seat(Client& client, Room& room, const wire::Join& join) {
    // Numbers count up within a room and a leaver's is not handed on: after 1 and 2, with 2 gone,
    // the next player is 3. Number 1 is therefore the one who created the room.
    const wire::Player player{++room.LastNumber, join.Nickname, join.Avatar};
    client.Room = room.Id;
    client.Number = player.Number;
    room.Members.push_back({client.Peer, player});
    mRooms.Changed(room);
    mLog(fmt::format("room {}: player {} joined", room.Id, player.Number));

    wire::Joined joined{.Created = player.Number == 1, .Self = player.Number, .Players = {}};
    // The newcomer is already a member, so the list it receives includes itself.
    for (const Room::Member& member : room.Members) {
        joined.Players.push_back(member.Player);
    }
    Tell(client, std::move(joined));
    TellOthers(client, wire::PlayerEntered{player});
}

void Relay::Unseat(Client& client) {
    if (!client.Room) {
        return;
    }
    // Sent while the client is still a member, since TellOthers finds the room through
    // client.Room.
    TellOthers(client, wire::PlayerLeft{client.Number});
    Room& room = mRooms.At(*client.Room);
    std::erase_if(room.Members, [&](const Room::Member& member) { return member.Peer == client.Peer; });
    mLog(fmt::format("room {}: player {} left{}", room.Id, client.Number, room.Members.empty() ? ", room ended" : ""));
    // Ends the room if that was its last member, so `room` must not be used after this; the log
    // line above comes first for that reason.
    mRooms.Changed(room);
    client.Room.reset();
    client.OutOfRoomSince = mNow;
}

void Relay::Close(const Client& client) {
    if (client.Room) {
        Room& room = mRooms.At(*client.Room);
        // A closed room takes no more players, though its members stay. Any member may close it,
        // and from outside a room the request does nothing.
        room.Open = false;
        mRooms.Changed(room);
    }
}

void Relay::Tell(const Client& client, wire::Notice notice) {
    mTransport.Send(client.Peer, wire::Encode(std::move(notice)), wire::Delivery::eReliable);
}

void Relay::TellOthers(const Client& client, wire::Notice notice, wire::Delivery delivery) {
    if (!client.Room) {
        return;
    }
    // Encoded once, and the same bytes go to each of the other members.
    const wire::Bytes packet = wire::Encode(std::move(notice));
    for (const Room::Member& member : mRooms.At(*client.Room).Members) {
        if (member.Peer != client.Peer) {
            mTransport.Send(member.Peer, packet, delivery);
        }
    }
}

void Relay::Expel(wire::PeerId peer, std::string_view offence) {
    mLog(fmt::format("connection {} dropped: {}", peer, offence));
    mTransport.Drop(peer);
    // Cleans up at once without waiting for the transport to report the drop. Should a report
    // still come, OnDisconnected finds no record and does nothing.
    OnDisconnected(peer);
}

} // namespace vx::relay
