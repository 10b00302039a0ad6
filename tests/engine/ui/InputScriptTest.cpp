/*
 * Checks the text format for scripted pointer input and the player that feeds it to the UI.
 * InputScript turns lines of time, kind and position or path into events, or throws a ContentError
 * that names the line. The player is handed to the UI as a source and posts events as World::Frame
 * advances game time. Receivers write what reaches them to a log, which the tests compare after
 * chosen frames.
 */
#include <gtest/gtest.h>

#include "support/UiScene.h"
#include "engine/assets/ContentError.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/InputScriptPlayer.h"

namespace hf::test {
namespace {

TEST(InputScript, ParsesEventsSkippingBlankAndCommentLines) {
    // The text mixes a comment, an empty line, a CRLF ending, leading spaces, two events at the
    // same time and a negative coordinate, all of which are accepted.
    const InputScript script = InputScript::Parse("# a tap\n\n0.5 down 100 200\r\n  0.5 drag 110.5 200\n1 up 110.5 -3\n", "tap.txt");
    ASSERT_EQ(script.Events().size(), 3u);
    EXPECT_EQ(script.Events()[0].phase, PointerPhase::Down);
    EXPECT_EQ(script.Events()[1].position, Vec2(110.5f, 200));
    EXPECT_EQ(script.Events()[2].phase, PointerPhase::Up);
    EXPECT_EQ(script.Events()[2].time, 1.0f);
}

TEST(InputScript, ABadLineIsRefusedNamingTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"0 down 1 2\nabc down 1 2\n", "script.txt:2: bad time"},
        {"-1 down 1 2\n", "script.txt:1: bad time"},
        {"# c\n0 press 1 2\n", "script.txt:2: bad event kind 'press'"},
        {"0 down 1\n", "script.txt:1: bad position"},
        {"0 down 1 y\n", "script.txt:1: bad position"},
        {"0 down 1 2 3\n", "script.txt:1: unexpected '3'"},
        {"0 down 1 nan\n", "script.txt:1: bad position"},
        {"1 down 1 2\n0.5 up 1 2\n", "script.txt:2: time goes backwards"},
        {"0 tap\n", "script.txt:1: a tap needs the path of a UI element"},
        {"0 tap UI/Button extra\n", "script.txt:1: unexpected 'extra'"},
    };
    for (const auto& [text, message] : cases) {
        try {
            InputScript::Parse(text, "script.txt");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ContentError& error) {
            // rfind with position 0 matches at the start alone, so this is a prefix test and the
            // message may go on after the expected text.
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
    }
    // A file that cannot be opened raises the same error type as bad text, so callers need a
    // single handler.
    EXPECT_THROW(InputScript::Load("/nonexistent/input.txt"), ContentError);
}

TEST(InputScriptPlayer, PostsEachEventWhenGameTimeReachesItScaledToTheScreen) {
    // Exactly half of the 1125 x 2436 pixels that scripts are written in, so script positions are
    // halved on the way to the screen.
    UiScene scene({562.5f, 1218});
    std::vector<std::string> log;
    Canvas& canvas = scene.AddCanvas("canvas");
    Image& target = scene.AddImageAt("target", canvas.GetObject(), {1000, 2000}, {100, 100});
    target.GetObject().AddComponent<PointerRecorder>(log, "target");
    // Script pixels (1000, 2000) are screen pixels (500, 1000): the target's centre.
    scene.ui.AddSource(std::make_unique<InputScriptPlayer>(InputScript::Parse("0.1 down 1000 2000\n0.3 up 1000 2000\n", "t")));

    // Frames of 0.05 bring the time to 0.1 on the second frame, when the press is due. Three more
    // reach 0.25 and post nothing, and the next reaches 0.3, when the release is due.
    scene.world.Frame(0.05f);
    EXPECT_TRUE(log.empty());
    scene.world.Frame(0.05f);
    EXPECT_EQ(log, std::vector<std::string>{"target down"});
    for (int i = 0; i < 3; ++i) scene.world.Frame(0.05f);
    EXPECT_EQ(log.size(), 1u);
    scene.world.Frame(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"target down", "target up"}));
}

// A tap finds its element by path wherever the layout puts it: a press and a release at
// its centre, in the frame its time comes; an element that is not shown there stops the
// script with an error naming the line.
TEST(InputScriptPlayer, ATapPressesAndReleasesAtTheCentreOfTheNamedElement) {
    UiScene scene({562.5f, 1218});
    std::vector<std::string> log;
    Canvas& canvas = scene.AddCanvas("Menu");
    Image& button = scene.AddImageAt("Button", canvas.GetObject(), {300, 700}, {80, 80});
    button.GetObject().AddComponent<PointerRecorder>(log, "button");
    // The cover is smaller than the button but shares its centre and sits on a canvas with a
    // higher sort order. That is enough to block a tap, which aims at the centre. It starts
    // inactive so that the first tap gets through.
    Image& cover = scene.AddImageAt("Cover", scene.AddCanvas("Overlay", 5).GetObject(), {300, 700}, {40, 40});
    cover.GetObject().SetActive(false);
    // The third line is never reached: the second one throws first, out of World::Frame.
    const std::string text = "0.1 tap Menu/Button\n0.2 tap Menu/Button\n0.3 tap Menu/Missing\n";
    scene.ui.AddSource(std::make_unique<InputScriptPlayer>(InputScript::Parse(text, "taps.txt")));

    scene.world.Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"button down", "button up"}));
    cover.GetObject().SetActive(true);
    try {
        scene.world.Frame(0.1f);
        ADD_FAILURE() << "a covered element was tapped";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "taps.txt:2: cannot tap 'Menu/Button': 'Cover' lies over its centre");
    }
}

// Asks TapPoint directly, without a script: on refusal it returns no point and puts the reason
// into why.
TEST(InputScriptPlayer, ATapRefusesWhatIsNotShown) {
    UiScene scene({562.5f, 1218});
    Canvas& canvas = scene.AddCanvas("Menu");
    scene.AddImageAt("Button", canvas.GetObject(), {300, 700}, {80, 80});
    const std::pair<const char*, const char*> cases[] = {
        {"Menu/Missing", "there is no such object"},
        {"Menu/Button", "its canvas 'Menu' is switched off"},
    };
    std::string why;
    // The button can be tapped while its canvas is on, so the later refusal comes from the switch
    // and not from the layout.
    EXPECT_TRUE(scene.ui.TapPoint("Menu/Button", why).has_value());
    canvas.SetEnabled(false);
    for (const auto& [path, reason] : cases) {
        EXPECT_FALSE(scene.ui.TapPoint(path, why).has_value());
        EXPECT_EQ(why, reason);
    }
}

} // namespace
} // namespace hf::test
