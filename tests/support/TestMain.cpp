// The test programme's entry: every content type is registered before any test runs,
// as the game does at start.
#include <gtest/gtest.h>

#include "app/RegisterTypes.h"
#include "support/RegisterTestTypes.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    hf::app::RegisterAllTypes();
    hf::test::RegisterTestTypes();
    return RUN_ALL_TESTS();
}
