// Measures the frame rate, for the race's display and its choice of quality. Each meter wants one call a frame.
#pragma once

#include "foundation/PerRun.h"

#include <array>
#include <deque>
#include <string>

namespace vx {

class QIVFPS : public QIVSingletone<QIVFPS> {
public:
    /// The rate of the last half second, with two decimals; empty before the first.
    const std::string& GetFPS();
    /// Over the last seven windows of GetFPS, leaving out implausible ones.
    float GetAverageFPS() const { return mAverageFPS; }
    /// Over the last 250 calls.
    float GetAverageFPS2();
    /// The rate of the last window of that many seconds.
    float GetFPSInterval(float interval);

private:
    static constexpr float UpdateInterval = 0.5f;

    struct Window {
        float Sum = 0;
        int Frames = 0;
        float TimeLeft = UpdateInterval;
        float Rate = 0;

        /// True when this frame closes the window.
        bool AddFrame(float nextLength);
    };

    void Remember(float rate);

    Window mShown;
    Window mSecond;
    std::string mText;
    std::array<float, 7> mHistory{}; ///< Newest first; 0 where there is none yet.
    float mAverageFPS = 0;
    std::deque<float> mRecentRates;
    float mRecentSum = 0;
};

} // namespace vx
