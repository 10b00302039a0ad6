// A recorded session reads back as the input script that replays it: times exact to
// the frame, positions scaled from the actual screen to the script's 1125 x 2436.
#include <gtest/gtest.h>

#include "engine/assets/ContentError.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/PointerRecorder.h"
#include "support/TempDirectory.h"

namespace hf::test {
namespace {

TEST(PointerRecorderTest, ARecordingLoadsBackAsTheSameEventsInScriptPixels) {
    TempDirectory folder;
    const auto file = folder.Path() / "session.txt";
    {
        PointerRecorder recorder(file);
        recorder.Record(0.0166667f, PointerPhase::Down, Vec2(562.5f, 609), Vec2(1125, 1218));  // a window half as tall
        recorder.Record(12.3456789f, PointerPhase::Drag, Vec2(100, 200), Vec2(1125, 1218));
        recorder.Record(12.5f, PointerPhase::Up, Vec2(100, 200), Vec2(1125, 1218));
    }
    const InputScript script = InputScript::Load(file);
    ASSERT_EQ(script.Events().size(), 3u);
    EXPECT_NEAR(script.Events()[0].time, 0.0166667f, 1e-6f);
    EXPECT_NEAR(script.Events()[1].time, 12.3456789f, 1e-5f);
    EXPECT_EQ(script.Events()[0].phase, PointerPhase::Down);
    EXPECT_EQ(script.Events()[0].position, Vec2(562.5f, 1218));
    EXPECT_EQ(script.Events()[1].position, Vec2(100, 400));
    EXPECT_EQ(script.Events()[2].phase, PointerPhase::Up);
}

TEST(PointerRecorderTest, AFileThatCannotBeWrittenIsRefusedByName) {
    TempDirectory folder;
    const auto file = folder.Path() / "missing" / "session.txt";
    EXPECT_THROW(PointerRecorder recorder(file), ContentError);
}

} // namespace
} // namespace hf::test
