// Numbered channels that carry display values from whoever makes them to the widgets that show them.
#pragma once

#include "foundation/Singletons.h"

#include <array>
#include <string>
#include <vector>

namespace vx {

class OutputNode;

/// A channel stores nothing: a value reaches the nodes that are enabled now, in the order of their registration.
class OutputManager final : public QIVSingleManager<OutputManager> {
public:
    enum class EOutputChannel {
        ZERO,  ///< Engine speed, rpm.
        ONE,   ///< Speed, km/h or mph.
        TWO,   ///< The gear's label.
        THREE, ///< Frames a second, as text.
        FOUR,  ///< Race time left, seconds.
        FIVE,  ///< Score.
        SIX,   ///< Distance, km or miles.
        SEVEN, ///< Seconds of this stay in the oncoming lane.
        EIGHT, ///< Nitro, 0 to 100.
        NINE,  ///< Seconds of this stretch at high speed.
        TEN,   ///< The showcase engine's rpm.
        ELEVEN,
        TWELVE,
        THIRTEEN,
        FOURTEEN,
        FIVTEEN,
        SIXTEEN,   ///< Whether the car is in the oncoming lane.
        SEVENTEEN, ///< Score multiplier: 1, 2 or 4.
        EIGHTEEN,  ///< Whether nitro can be used.
        NINETEEN,  ///< Whether the car is at high speed.
        TWENTY,    ///< Scene loading, 0 to 100. The channels after it carry nothing.
        TWENTYONE,
        TWENTYTWO,
        TWENTYTHREE,
    };

    void RegisterOutputNode(OutputNode& node);

    void SetData(EOutputChannel channel, float value);
    void SetData(EOutputChannel channel, int value);
    void SetData(EOutputChannel channel, bool value);
    void SetData(EOutputChannel channel, const std::string& value);
    void SetData(EOutputChannel channel, const char* value) { SetData(channel, std::string(value)); }
    void SetData(EOutputChannel channel);

private:
    template <class... Value> void Deliver(EOutputChannel channel, const Value&... value);

    std::array<std::vector<Ref<OutputNode>>, size_t(EOutputChannel::TWENTY) + 1> mOutputNodes;
};

} // namespace vx
