/*
 * Resets the game's statics, switches logging on and restores the default log sink.
 */
#include "support/ProcessState.h"

#include "engine/core/Log.h"
#include "game/Data/GameStatics.h"

namespace hf::test {

void ResetProcessState() {
    game::GameStatics::Reset();
    Log::SetEnabled(true);
    Log::SetSink({});
}

} // namespace hf::test
