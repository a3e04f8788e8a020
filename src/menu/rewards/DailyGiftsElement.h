// One day's cell on a daily page, and what a day gives.
#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace vx {

class Label;
class Sprite;
class Widget;

/// Cash and gold, or else a car.
struct DailyGift {
    int Money = 0;
    int Gold = 0;
    std::string Car{};
};

/// The widgets that show a gift.
struct GiftDisplay {
    Ref<Label> MoneyLabel, GoldLabel;
    Ref<Sprite> CarSprite;

    void Show(const DailyGift& gift) const;
};

struct DailyGiftsElement : GiftDisplay {
    enum class State { eReady, eAwaitingVideo, eDone, eComing };

    // One of these is shown at a time.
    Ref<Widget> GetButton, LoadingAdLabel, DoneLabel;
    Ref<Label> TimeLabel;

    void SetState(State state) const;
};

} // namespace vx
