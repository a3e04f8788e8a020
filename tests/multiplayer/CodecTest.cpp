/*
 * Checks the byte format of the multiplayer messages, by comparing raw bytes and by reading
 * written records back. A message starts with its ID and the sender's view, one byte each, and its
 * fields follow. Reading gives no message when bytes are missing or a number is not finite.
 */
#include "multiplayer/messages/RtmDataManipulator.h"

#include <gtest/gtest.h>

#include <limits>

namespace vx {
namespace {

using namespace RtmMessages;
using namespace RtmDataManipulator;

std::optional<Message> Read(const wire::Bytes& bytes) {
    uint8_t view = 0;
    return DeserializeMessage(bytes, view);
}

TEST(Codec, EachRecordHasItsSizeAndNeedsAllOfIt) {
    const std::pair<Message, size_t> sizes[] = {{RoomSetup{}, 50}, {PlayerState{}, 38},        {ReadyInfo{}, 3},
                                                {FinishInfo{}, 6}, {CheckPointTimeInfo{}, 10}, {StartInfo{}, 3},
                                                {RaceAgain{}, 3},  {VersionInfo{}, 6},         {QueryInt{}, 10}};
    // The records are listed in the order of their IDs, so counting up gives the expected first
    // byte, from 1 for RoomSetup to 9 for QueryInt.
    uint8_t id = 0;
    for (const auto& [message, size] : sizes) {
        wire::Bytes bytes = SerializeMessage(message, 2);
        ASSERT_EQ(bytes.size(), size);
        EXPECT_EQ(bytes[0], ++id);
        uint8_t view = 0;
        // CheckPointTimeInfo is written but not accepted when read; its view is reported all the
        // same.
        EXPECT_EQ(DeserializeMessage(bytes, view).has_value(), id != CheckPointTimeInfo::MESSAGEID);
        EXPECT_EQ(view, 2);
        bytes.pop_back();
        EXPECT_FALSE(Read(bytes));
    }
}

TEST(Codec, WritesLittleEndianFieldsWithZeroPadding) {
    EXPECT_EQ(SerializeMessage(ReadyInfo{}, 255), (wire::Bytes{3, 255, 1}));
    EXPECT_EQ(SerializeMessage(RaceAgain{}, 255), (wire::Bytes{7, 255, 0}));
    EXPECT_EQ(SerializeMessage(FinishInfo{1.5f}, 255), (wire::Bytes{4, 255, 0, 0, 0xC0, 0x3F}));

    // 310 is 0x136, so it is sent as 0x36, 1, 0, 0, and -1 as four 0xFF. The name starts at byte
    // 24 and zeros fill the rest up to 50.
    wire::Bytes setup{1, 255, 1, 0, 0, 0, 0x36, 1, 0, 0,   0xFF, 0xFF, 0xFF, 0xFF, 21,
                      0, 0,   0, 1, 2, 3, 4,    5, 6, 'b', 'm',  'w',  '_',  '1'};
    setup.resize(50);
    EXPECT_EQ(SerializeMessage(RoomSetup{1, 310, -1, 21, 1, 2, 3, 4, 5, 6, "bmw_1"}, 255), setup);
    EXPECT_EQ(SerializeMessage(*Read(setup), 255), setup);

    PlayerState state{.PositionZ = 2, .LateralSpeedMs = -2};
    for (const auto flag : {PlayerState::eUseNitro, PlayerState::eHasNitro, PlayerState::eBrake}) {
        state.Raise(flag, true);
    }
    const wire::Bytes bytes = SerializeMessage(state, 1);
    // The highest byte of 2.0f is 0x40 and that of -2.0f is 0xC0; each comes last in its field.
    // The three flags add up to 8 + 16 + 32 = 0x38.
    EXPECT_EQ(std::tuple(bytes[13], bytes[33], bytes[34]), std::tuple(0x40, 0xC0, 0x38));
}

TEST(Codec, ACarNameStaysInsideItsField) {
    wire::Bytes bytes = SerializeMessage(RoomSetup{.CarSelection = std::string(30, 'x')}, 255);
    EXPECT_EQ(std::get<RoomSetup>(*Read(bytes)).CarSelection.size(), 24U);
    // The name's field is bytes 24 to 49. The writer keeps 24 letters; with the field filled to
    // its end the reader takes 25 and leaves out the last byte.
    bytes[48] = bytes[49] = 'x';
    EXPECT_EQ(std::get<RoomSetup>(*Read(bytes)).CarSelection.size(), 25U);
}

TEST(Codec, DropsNumbersThatAreNotFinite) {
    EXPECT_FALSE(Read(SerializeMessage(PlayerState{.SpeedMs = std::numeric_limits<float>::quiet_NaN()}, 1)));
    EXPECT_FALSE(Read(SerializeMessage(FinishInfo{-std::numeric_limits<float>::infinity()}, 255)));
}

} // namespace
} // namespace vx
