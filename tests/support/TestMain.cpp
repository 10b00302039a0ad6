// The test programme's entry: every content type is registered before any test runs,
// as the game does at start, and each test starts from a new process's state.
#include <gtest/gtest.h>

#include "app/RegisterTypes.h"
#include "support/ProcessState.h"
#include "support/RegisterTestTypes.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    hf::app::RegisterAllTypes();
    hf::test::RegisterTestTypes();
    ::testing::UnitTest::GetInstance()->listeners().Append(new hf::test::ProcessStateReset);
    return RUN_ALL_TESTS();
}
