// What the two tutorials share.
#pragma once

#include "engine/scene/Object.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "game/race/GameManager.h"

namespace vx::TutorialParts {

inline constexpr float AnimationSeconds = 0.1f;

/// False in the pause menu, a countdown or a crash, where a step must neither open nor set the race going again.
inline bool IsRacing() { return GameManager::Instance().GameState() == GameManager::EGameState::eRacing; }

/// Waits out a pause or a crash: a step that opened then would restart the race behind it.
inline void WhileRacing(Component& owner, const Action& action) {
    if (IsRacing()) {
        action();
    } else {
        DelayedInvoke(owner, 0.5f, [&owner, action] { WhileRacing(owner, action); });
    }
}

inline void SetShown(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& object : objects) {
        object->SetActive(shown);
    }
}

} // namespace vx::TutorialParts
