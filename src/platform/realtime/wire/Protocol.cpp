/*
 * Turns requests and notices into packets and back. A packet is one byte for the kind of message,
 * which is its index in the variant, then the fields in the order its `Fields` overload visits
 * them. Encoding runs that overload with an Output; decoding first looks for a foreign protocol
 * number, then finds the type for the kind and runs the same overload with an Input. A bad field
 * only marks the reader as failed, and the packet is refused once its message has been read
 * through.
 */
#include "platform/realtime/wire/Protocol.h"

#include <type_traits>
#include <utility>

namespace vx::wire {
namespace {

// Each message lists its fields once, in `Fields`; an Output writes them and an Input reads them.

class Output {
public:
    template <class T> void Value(T value) { Writer.Put(value); }
    template <class T> void Bounded(T value, T, T) { Writer.Put(value); }
    // The count takes one byte. The limit is not checked here but by the Input that reads it.
    template <class Sequence> void Length(const Sequence& items, std::size_t) {
        Writer.Put(static_cast<std::uint8_t>(items.size()));
    }
    template <class Sequence> void Blob(const Sequence& bytes, std::size_t limit) {
        Length(bytes, limit);
        Writer.Append({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    }
    void Properties(const RoomProperties& properties) {
        Length(properties, MaxRoomProperties);
        for (const auto& [key, value] : properties) {
            Blob(key, MaxNameBytes);
            const auto* text = std::get_if<std::string>(&value);
            // This flag tells the reader which follows: 1 for a counted string, 0 for an
            // eight-byte integer.
            Value(text != nullptr);
            text ? Blob(*text, MaxNameBytes) : Value(std::get<std::int64_t>(value));
        }
    }

    ByteWriter Writer;
};

class Input {
public:
    template <class T> void Value(T& value) { value = Reader.Get<T>(); }
    template <class T> void Bounded(T& value, T least, T most) {
        Value(value);
        if (value < least || value > most) {
            // The value stays as read; the failure makes DecodeKind discard the whole message.
            Reader.Fail();
        }
    }
    template <class Sequence> void Length(Sequence& items, std::size_t limit) { items.resize(Count(limit)); }
    template <class Sequence> void Blob(Sequence& bytes, std::size_t limit) {
        const ByteView taken = Reader.Take(Count(limit));
        bytes.assign(taken.begin(), taken.end());
    }
    // A key that comes twice keeps its last value.
    void Properties(RoomProperties& properties) {
        for (std::size_t left = Count(MaxRoomProperties); left > 0; --left) {
            std::string key;
            Blob(key, MaxNameBytes);
            if (Reader.Get<bool>()) {
                Blob(properties[key].emplace<std::string>(), MaxNameBytes);
            } else {
                properties[key] = Reader.Get<std::int64_t>();
            }
        }
    }

    ByteReader Reader;

private:
    std::size_t Count(std::size_t limit) {
        std::uint8_t count = 0;
        Bounded<std::uint8_t>(count, 0, static_cast<std::uint8_t>(limit));
        // After a failure here or in an earlier field the count is 0, so nothing is resized or
        // looped over on the word of a bad packet.
        return Reader.Ok() ? count : 0;
    }
};

template <class Message>
requires std::is_empty_v<Message>
void Fields(auto&, Message&) {}

void Fields(auto& io, Player& player) {
    io.Value(player.Number);
    io.Blob(player.Nickname, MaxNameBytes);
    io.Blob(player.Avatar, MaxAvatarBytes);
}

void Fields(auto& io, Hello& hello) {
    io.Value(hello.Protocol);
    io.Blob(hello.GameVersion, MaxNameBytes);
    io.Blob(hello.AppVersion, MaxNameBytes);
}

void Fields(auto& io, Join& join) {
    io.Bounded(join.Mode, JoinMode::eJoin, JoinMode::eJoinRandomOrCreate);
    io.Blob(join.RoomName, MaxNameBytes);
    io.Properties(join.Properties);
    io.Bounded(join.MaxPlayers, std::uint8_t{1}, MaxPlayersPerRoom);
    io.Blob(join.Nickname, MaxNameBytes);
    io.Blob(join.Avatar, MaxAvatarBytes);
}

void Fields(auto& io, SendEvent& event) {
    io.Value(event.Code);
    io.Blob(event.Payload, MaxPayloadBytes);
}

void Fields(auto& io, Joined& joined) {
    io.Value(joined.Created);
    io.Value(joined.Self);
    // Must come before the loop: when reading, it gives the list its size, and the loop then fills
    // each player in place.
    io.Length(joined.Players, MaxPlayersPerRoom);
    for (Player& player : joined.Players) {
        Fields(io, player);
    }
}

void Fields(auto& io, JoinRefused& refused) {
    io.Bounded(refused.Reason, Refusal::eNoSuchRoom, Refusal::eCannotCreate);
}

void Fields(auto& io, PlayerEntered& entered) { Fields(io, entered.Who); }

void Fields(auto& io, PlayerLeft& left) { io.Value(left.Number); }

void Fields(auto& io, RoomEvent& event) {
    io.Value(event.Sender);
    io.Value(event.Code);
    io.Blob(event.Payload, MaxPayloadBytes);
}

void Fields(auto& io, ProtocolRefused& refused) { io.Value(refused.Protocol); }

template <class Variant> Bytes EncodeAny(Variant& message) {
    Output output;
    // Reordering the alternatives of a variant, or inserting one before others, changes these
    // numbers and so the wire format.
    output.Value(static_cast<std::uint8_t>(message.index()));
    std::visit([&](auto& fields) { Fields(output, fields); }, message);
    return output.Writer.Take();
}

// Turns the kind, known only at run time, into a type by trying each index in turn: kind 2 passes
// 0 and 1 and is read as the third alternative. A kind beyond the last ends in nullopt.
template <class Variant, std::size_t Index = 0> std::optional<Variant> DecodeKind(std::size_t kind, Input& input) {
    if constexpr (Index == std::variant_size_v<Variant>) {
        return std::nullopt;
    } else {
        if (kind != Index) {
            return DecodeKind<Variant, Index + 1>(kind, input);
        }
        std::variant_alternative_t<Index, Variant> message;
        Fields(input, message);
        // The first test refuses a packet that is too short or has a value out of range, the
        // second one with bytes left over.
        if (!input.Reader.Ok() || !input.Reader.AtEnd()) {
            return std::nullopt;
        }
        return std::optional<Variant>(std::in_place, std::move(message));
    }
}

template <class Variant> std::optional<Variant> DecodeAny(ByteView packet) {
    Input input{ByteReader(packet)};
    // An empty packet reads as kind 0, but the reader has already failed, so it is still refused.
    return DecodeKind<Variant>(input.Reader.Get<std::uint8_t>(), input);
}

template <class Variant, class Message, std::size_t Index = 0> constexpr std::size_t KindOf() {
    if constexpr (std::is_same_v<std::variant_alternative_t<Index, Variant>, Message>) {
        return Index;
    } else {
        return KindOf<Variant, Message, Index + 1>();
    }
}

// The messages whose first field is a protocol number: with another number, the rest is that protocol's to lay out.
template <class Variant, class Message> std::optional<Variant> DecodeVersioned(ByteView packet) {
    constexpr std::size_t kind = KindOf<Variant, Message>();
    // Byte 0 is the kind and byte 1 the protocol number. On a mismatch only that number is kept
    // and the other fields stay at their defaults, so the caller can still learn which protocol
    // the other side speaks.
    if (packet.size() >= 2 && packet[0] == kind && packet[1] != ProtocolVersion) {
        return Message{.Protocol = packet[1]};
    }
    return DecodeAny<Variant>(packet);
}

} // namespace

// Taken by value because `Fields` needs a message it can modify, as it also serves reading.
Bytes Encode(Request request) { return EncodeAny(request); }

Bytes Encode(Notice notice) { return EncodeAny(notice); }

std::optional<Request> DecodeRequest(ByteView packet) { return DecodeVersioned<Request, Hello>(packet); }

std::optional<Notice> DecodeNotice(ByteView packet) { return DecodeVersioned<Notice, ProtocolRefused>(packet); }

std::string_view ClipUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    // In UTF-8 each byte of a character after its first has 10 as its top two bits.
    const auto continuesCharacter = [](char byte) { return (static_cast<std::uint8_t>(byte) & 0xC0) == 0x80; };
    // Steps back until the cut falls before the first byte of a character. "aé" is 61 C3 A9: with
    // a limit of 2, A9 would be cut off from C3, so the cut moves to 1 and leaves "a". The index
    // is in range, as the text is longer than the limit.
    while (maxBytes > 0 && continuesCharacter(text[maxBytes])) {
        --maxBytes;
    }
    return text.substr(0, maxBytes);
}

} // namespace vx::wire
