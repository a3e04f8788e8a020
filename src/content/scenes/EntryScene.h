// The scene that the game starts in: the maker's splash, and the managers that last for the whole run.
#pragma once

namespace vx {

void BuildEntryScene();

} // namespace vx
