/*
 * Keeps one state for the whole talk with the relay. A request checks the state, moves it if need
 * be and queues a packet through Ask; Dispatch later takes what arrived, and the Apply for each
 * notice updates the client and tells the listener. A listener may make requests from inside a
 * report, so the state is set before the report and checked again where a second one follows. An
 * ended connection passes through eDisconnecting, which Dispatch reports.
 */
#include "platform/realtime/RoomClient.h"

#include "platform/realtime/Connection.h"

#include "engine/core/Log.h"

namespace vx::realtime {
namespace {

void ClipName(std::string& text) { text.resize(wire::ClipUtf8(text, wire::MaxNameBytes).size()); }

} // namespace

RoomClient::RoomClient(RoomListener& listener) : mListener(listener) {}

// Defined here because the header only declares Connection, and the unique_ptr needs the whole
// type to delete it.
RoomClient::~RoomClient() = default;

bool RoomClient::Connect(const ConnectOptions& options) {
    if (mState != EState::eDisconnected) {
        return false;
    }
    const std::optional<wire::Endpoint> relay = wire::Endpoint::Parse(options.Address);
    if (!relay) {
        mState = EState::eDisconnecting; // reported like any other connect that fails
        return true;
    }
    mState = EState::eConnecting;
    mConnectDeadline = std::chrono::steady_clock::now() + options.Timeout;
    mConnectSeconds = std::chrono::duration<double>(options.Timeout).count();
    mConnection = std::make_unique<Connection>(*relay, options.SilenceLimit);
    // Turns the connection's numbers into the client's. With 5 sent before, Hello is 1 on the
    // connection and 6 here; one acknowledged gives 5 + 1 = 6, so request 6 counts and 5 does not.
    mReliableBeforeConnection = mAcknowledgedThrough = mReliableSent;
    Ask(wire::Hello{.GameVersion = options.GameVersion, .AppVersion = options.AppVersion});
    return true;
}

bool RoomClient::Disconnect() {
    if (!mConnection) {
        return false;
    }
    mConnection.reset();
    mPlayers.clear();
    mState = EState::eDisconnecting;
    return true;
}

bool RoomClient::Join(wire::Join request) {
    if (mState != EState::eMatchmaking) {
        return false;
    }
    ClipName(request.RoomName);
    ClipName(request.Nickname);
    for (auto& [key, value] : request.Properties) {
        if (auto* text = std::get_if<std::string>(&value)) {
            ClipName(*text);
        }
    }
    // A cut name still reads, but a cut address would lead nowhere, so it is dropped whole.
    if (request.Avatar.size() > wire::MaxAvatarBytes) {
        request.Avatar.clear();
    }
    mState = EState::eJoining;
    Ask(std::move(request));
    return true;
}

bool RoomClient::Leave() {
    if (mState != EState::eJoining && mState != EState::eInRoom) {
        return false;
    }
    mState = EState::eLeaving;
    // An empty list also silences PlayerLeft notices still on their way, as their Apply checks
    // only the list.
    mPlayers.clear();
    Ask(wire::Leave{});
    return true;
}

bool RoomClient::CloseRoom() {
    if (mState != EState::eInRoom) {
        return false;
    }
    Ask(wire::CloseRoom{});
    return true;
}

bool RoomClient::SendEvent(std::uint8_t code, wire::Bytes payload, wire::Delivery delivery) {
    if (mState != EState::eInRoom || payload.size() > wire::MaxPayloadBytes) {
        return false;
    }
    Ask(wire::SendEvent{code, std::move(payload)}, delivery);
    return true;
}

void RoomClient::Dispatch() {
    if (mConnection) {
        // Taken before the acknowledged count, which is final only once Receive has told the end.
        const Connection::Arrivals arrivals = mConnection->Receive();
        // Before the arrivals are told, so that an end among them finds it up to date.
        mAcknowledgedThrough = mReliableBeforeConnection + mConnection->AcknowledgedInOrder();
        // A report in this loop may disconnect and destroy the connection, so it runs on the
        // packets already taken. A packet that does not decode is skipped.
        for (const wire::Bytes& packet : arrivals.Packets) {
            if (const std::optional<wire::Notice> notice = wire::DecodeNotice(packet)) {
                std::visit([this](const auto& fields) { Apply(fields); }, *notice);
            }
        }
        // Looked at after the packets, so a Welcome that came in this frame still beats the
        // deadline.
        const bool tooLate = mState == EState::eConnecting && std::chrono::steady_clock::now() > mConnectDeadline;
        if (tooLate) {
            Log::Warning("Could not reach the relay within {} s", mConnectSeconds);
        } else if (arrivals.Ended) {
            Log::Warning("Lost the connection to the relay: {}", arrivals.Why.empty() ? "it ended" : arrivals.Why);
        }
        if (arrivals.Ended || tooLate) {
            Disconnect();
        }
    }
    // Outside the block above, since by now there is no connection. The state changes first, so
    // the listener can connect again from its report.
    if (mState == EState::eDisconnecting) {
        mState = EState::eDisconnected;
        mListener.OnDisconnected();
    }
}

// Needs a connection. Send gives 0 for unreliable packets, which are not counted, so the count
// stays in step with the connection's numbers.
void RoomClient::Ask(wire::Request request, wire::Delivery delivery) {
    if (mConnection->Send(wire::Encode(std::move(request)), delivery) != 0) {
        ++mReliableSent;
    }
}

// Each notice counts only in the state that waits for it. That is what undoes a pending join, and what
// keeps a listener that leaves or disconnects from hearing the rest of the frame's packets.

void RoomClient::Apply(const wire::Welcome&) {
    if (mState == EState::eConnecting) {
        mState = EState::eMatchmaking;
        mListener.OnConnectedToMatchmaking();
    }
}

void RoomClient::Apply(const wire::Joined& joined) {
    if (mState != EState::eJoining) {
        return;
    }
    mState = EState::eInRoom;
    mPlayers = joined.Players;
    mLocalPlayer = joined.Self;
    if (joined.Created) {
        mListener.OnRoomCreated();
    }
    // The listener may have left or disconnected in OnRoomCreated.
    if (mState == EState::eInRoom) {
        mListener.OnRoomJoined();
    }
}

void RoomClient::Apply(const wire::JoinRefused& refused) {
    if (mState == EState::eJoining) {
        mState = EState::eMatchmaking;
        mListener.OnJoinRefused(refused.Reason);
    }
}

void RoomClient::Apply(const wire::Left&) {
    if (mState != EState::eLeaving) {
        return;
    }
    mState = EState::eMatchmaking;
    mListener.OnRoomLeft();
    // The listener may have disconnected in OnRoomLeft.
    if (IsConnected()) {
        mListener.OnConnectedToMatchmaking();
    }
}

void RoomClient::Apply(const wire::PlayerEntered& entered) {
    // A player beyond the room's limit is neither kept nor reported.
    if (mState == EState::eInRoom && mPlayers.size() < wire::MaxPlayersPerRoom) {
        mPlayers.push_back(entered.Who);
        mListener.OnPlayerEntered(entered.Who.Number);
    }
}

void RoomClient::Apply(const wire::PlayerLeft& left) {
    if (std::erase_if(mPlayers, [&](const wire::Player& player) { return player.Number == left.Number; }) > 0) {
        mListener.OnPlayerLeft(left.Number);
    }
}

void RoomClient::Apply(const wire::RoomEvent& event) {
    if (mState == EState::eInRoom) {
        mListener.OnRoomEvent(event);
    }
}

void RoomClient::Apply(const wire::ProtocolRefused& refused) {
    if (mState == EState::eConnecting) {
        Log::Warning("The relay refused this game's protocol {}: the relay speaks protocol {}", wire::ProtocolVersion,
                     refused.Protocol);
        // Dispatch, which called this, reports the end before it returns.
        Disconnect();
    }
}

} // namespace vx::realtime
