/*
 * Turns records into the bytes of an event and back. The bytes are the record's id, the target
 * view, and then the fields. Each record has one Layout that names its fields in order; run with
 * Output it writes them, and run with Input it reads them, so both directions follow the same
 * order. A change to a Layout changes the bytes on the wire, and both players must then have it.
 */
#include "multiplayer/messages/RtmDataManipulator.h"

#include "platform/realtime/wire/Protocol.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vx::RtmDataManipulator {
namespace {

using namespace RtmMessages;

constexpr std::size_t HeaderBytes = 2;

struct Output {
    // The comma fold writes from left to right, so the order of the arguments is the order of the
    // bytes.
    void Values(auto... values) { (Writer.Put(values), ...); }
    void Padding(std::size_t count) { Writer.Pad(count); }
    // The field has a fixed width, and one byte is held back so that a zero always ends the text.
    // In a field of 8 bytes "abc" is followed by 5 zeros, and "abcdefghij" is cut to 7 letters and
    // one zero. The width must be at least 1, or the subtraction would wrap around.
    void Text(const std::string& text, std::size_t fieldBytes) {
        const std::string_view kept = wire::ClipUtf8(text, fieldBytes - 1);
        Writer.Append({reinterpret_cast<const std::uint8_t*>(kept.data()), kept.size()});
        Writer.Pad(fieldBytes - kept.size());
    }

    wire::ByteWriter Writer;
};

struct Input {
    void Values(auto&... values) { (Value(values), ...); }
    void Padding(std::size_t count) { Reader.Take(count); }
    void Text(std::string& text, std::size_t fieldBytes) {
        const wire::ByteView field = Reader.Take(fieldBytes);
        // The text ends at the first zero; a field without one is taken whole.
        text.assign(field.begin(), std::find(field.begin(), field.end(), 0));
    }
    template <class T> void Value(T& value) {
        value = Reader.Get<T>();
        // One NaN would stay in the opponent's smoothed position for the rest of the race.
        if (std::is_floating_point_v<T> && !std::isfinite(value)) {
            // One bad number makes ByteArrayToStructure refuse the whole record.
            Reader.Fail();
        }
    }

    wire::ByteReader Reader;
};

void Layout(auto& io, RoomSetup& r) {
    io.Values(r.MultiplayerRaceWins, r.VehiclePerformanceIndex, r.DriverScore, r.RandomSeed);
    io.Values(r.BodyColorRed, r.BodyColorGreen, r.BodyColorBlue, r.RimColorRed, r.RimColorGreen, r.RimColorBlue);
    io.Text(r.CarSelection, RoomSetup::CarSelectionBytes);
    io.Padding(1);
}

void Layout(auto& io, PlayerState& r) {
    io.Values(r.PositionX, r.LateralPositionY, r.PositionZ);
    io.Values(r.LongitudalRotationX, r.SteeringRotationY, r.LateralRotationZ, r.SpeedMs, r.LateralSpeedMs);
    io.Values(r._0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode, r.ReserverdByt);
    io.Padding(2);
}

// clang-format off
void Layout(auto& io, ReadyInfo& r)          { io.Values(r.Ready); }
void Layout(auto& io, FinishInfo& r)         { io.Values(r.Time); }
void Layout(auto& io, CheckPointTimeInfo& r) { io.Values(r.Time, r.CheckPointNum); }
// A record without fields still takes up one byte, which makes 3 with the header.
void Layout(auto& io, StartInfo&)            { io.Padding(1); }
void Layout(auto& io, RaceAgain&)            { io.Padding(1); }
void Layout(auto& io, VersionInfo& r)        { io.Values(r.Version); }
void Layout(auto& io, QueryInt& r)           { io.Values(r.QueryId, r.Data1); }
// clang-format on

template <class Record> std::pair<std::uint8_t, Message> AddType() { return {Record::MESSAGEID, Record{}}; }

// Holds an empty record for each id. DeserializeMessage copies one, and its type then selects the
// Layout to read with.
const std::map<std::uint8_t, Message>& ReceiveTable() {
    static const std::map<std::uint8_t, Message> table{
        AddType<RoomSetup>(),  AddType<PlayerState>(), AddType<ReadyInfo>(),   AddType<RaceAgain>(),
        AddType<FinishInfo>(), AddType<StartInfo>(),   AddType<VersionInfo>(), AddType<QueryInt>(),
    };
    return table;
}

} // namespace

wire::Bytes SerializeMessage(const Message& message, std::uint8_t targetViewId) {
    wire::ByteWriter payload;
    payload.Put(MessageId(message));
    payload.Put(targetViewId);
    payload.Append(StructureToByteArray(message));
    return payload.Take();
}

std::optional<Message> DeserializeMessage(wire::ByteView bytes, std::uint8_t& targetViewId) {
    if (bytes.size() < HeaderBytes) {
        return std::nullopt;
    }
    // Set before the id is looked up, so the caller's variable changes even if the record is then
    // refused.
    targetViewId = bytes[1];
    const auto found = ReceiveTable().find(bytes[0]);
    if (found == ReceiveTable().end()) {
        return std::nullopt;
    }
    Message message = found->second;
    if (!ByteArrayToStructure(bytes.subspan(HeaderBytes), message)) {
        return std::nullopt;
    }
    return message;
}

// Takes a copy because a Layout needs a record that it may change, as it does when reading.
wire::Bytes StructureToByteArray(Message record) {
    Output output;
    std::visit([&](auto& fields) { Layout(output, fields); }, record);
    return output.Writer.Take();
}

bool ByteArrayToStructure(wire::ByteView bytes, Message& record) {
    Input input{wire::ByteReader(bytes)};
    // Reading fills a copy, so a record that fails halfway leaves the caller's one untouched.
    Message read = record;
    std::visit([&](auto& fields) { Layout(input, fields); }, read);
    if (input.Reader.Ok()) {
        record = std::move(read);
    }
    return input.Reader.Ok();
}

} // namespace vx::RtmDataManipulator
