#pragma once

#include "ai/player/Level.h"
#include "ai/search/Searcher.h"

namespace gobang::search {

// How the level searches when it may think for at most milliseconds (0: the level's own pace).
// Classic does not search; its settings are never used.
SearchSettings searchSettings(Level level, double milliseconds);

} // namespace gobang::search
