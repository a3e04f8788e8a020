// The game services' screens: the sign-in dialog, the leaderboards, the achievements and the slot picker.
#pragma once

#include "platform/PlatformScreen.h"
#include "platform/games/GameRecords.h"

#include <optional>

namespace vx::games {

class SignInDialog final : public PlatformScreen {
public:
    static constexpr int MaxNameCharacters = 16;

    /// Answers with the name, or with an empty one when the player declines.
    SignInDialog(std::string suggestedName, std::function<void(const std::string&)> onAnswer)
        : SuggestedName(std::move(suggestedName)), mOnAnswer(std::move(onAnswer)) {}

    /// A blank name takes the suggested one; with none, it does nothing.
    void Accept(std::string_view name);
    void Back() override;

    const std::string SuggestedName;

private:
    std::function<void(const std::string&)> mOnAnswer;
};

class LeaderboardsPage final : public PlatformScreen {
public:
    static constexpr int Rows = 8;

    explicit LeaderboardsPage(std::vector<std::vector<Ranking>> boards) : Boards(std::move(boards)) {}

    const std::vector<std::vector<Ranking>> Boards; ///< In the catalogue's order.
};

class AchievementsPage final : public PlatformScreen {
public:
    explicit AchievementsPage(std::vector<std::optional<DateTime>> earnedAt) : EarnedAt(std::move(earnedAt)) {}

    const std::vector<std::optional<DateTime>> EarnedAt; ///< In the catalogue's order.
};

struct SlotChoice {
    enum class Kind { eChosen, eClosed, eError };

    Kind What = Kind::eError;
    std::string Name;                    ///< Empty when the player chose to create a slot.
    std::vector<std::string> NamesInUse; ///< Then, what the new one must not be called.
};

class SlotPicker final : public PlatformScreen {
public:
    struct Desc {
        std::string Title;
        int MaxSlots = GameRecords::MaxSlots;
        std::function<void(const SlotChoice&)> OnChoice;
    };

    SlotPicker(Desc desc, std::vector<Slot> slots);

    const std::string& Title() const { return mDesc.Title; }
    int MaxSlots() const { return mDesc.MaxSlots; }
    const std::vector<Slot>& Slots() const { return mSlots; }
    bool CanCreate() const { return std::ssize(mSlots) < mDesc.MaxSlots; }

    void Choose(const std::string& name);
    void Create();
    void Delete(const std::string& name);
    void Back() override;

    Event<> OnSlotsChanged;

private:
    void Finish(const SlotChoice& choice);

    Desc mDesc;
    std::vector<Slot> mSlots;
};

} // namespace vx::games
