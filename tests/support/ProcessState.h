#pragma once
// Every test starts from what a new process holds: the game's statics (hub subscribers,
// flags, records, the store's record) and the engine's log switch and sink. Tests run
// in one process in any order (ctest runs one per process, scripts/test.sh also the
// whole suite shuffled in one), so none may lean on what an earlier one left behind.
#include <gtest/gtest.h>

namespace hf::test {

void ResetProcessState();

// Calls ResetProcessState before each test, ahead of its fixture's constructor.
class ProcessStateReset : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { ResetProcessState(); }
};

} // namespace hf::test
