/*
 * Boots a scene from a list of screens and checks which one the controller shows and which one it
 * records as current. The tests that call Boot pass the list in and read flags in list order,
 * where position i stands for Screen(i). The last two write the content files themselves and call
 * BootScene, to separate entries that are skipped with an error from content that is refused with
 * an exception. Shown and recorded are separate facts: a request can change the first and leave
 * the second alone.
 */
#include <gtest/gtest.h>

#include "support/ScreensFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"

namespace hf::game::test {
namespace {

using ScreensControllerTest = ScreensFixture;
using Flags = std::vector<bool>;

// Parameter: the controller's object comes before the UiManager's in the scene.
class ScreensStartUpTest : public ScreensFixture, public ::testing::WithParamInterface<bool> {};

// The flag swaps the creation order and the expectations stay the same, so start-up may not rely
// on either object existing first.
TEST_P(ScreensStartUpTest, OnlyTheFirstListedScreenIsShownAndLobbyIsRecordedWhicheverIsCreatedFirst) {
    Boot(GameList, GetParam());

    ASSERT_EQ(Controller().Screens().size(), GameList.size());
    EXPECT_EQ(Shown(), Flags({true, false, false, false, false, false}));
    EXPECT_EQ(Active(), Flags({true, false, false, false, false, false}));
    EXPECT_EQ(Controller().currentScreen, ScreenType::Lobby);
    // Built under the controller in list order, typed by the list rather than by class.
    const std::vector<ScreenType> types{ScreenType::Lobby, ScreenType::InGame, ScreenType::Win,
                                        ScreenType::Fail,  ScreenType::RateUs, ScreenType::PopUp};
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(Screen(i).ScreenType(), types[i]) << i;
        EXPECT_EQ(Screen(i).GetObject().Parent(), &Controller().GetObject()) << i;
        EXPECT_EQ(Screen(i).GetObject().Name(), "Screen" + std::to_string(i));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Bool gives false and true, so the test runs twice, as UiManagerFirst and ControllerFirst.
INSTANTIATE_TEST_SUITE_P(SceneOrder, ScreensStartUpTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ControllerFirst" : "UiManagerFirst"; });

TEST_F(ScreensControllerTest, RequestsShowOneScreenAndRecordItExceptTheRateUsDialog) {
    Boot(GameList);
    struct Step {
        ScreenType request;
        Flags shown;
        ScreenType recorded;
    };
    // The rows run in order on one controller, so each starts from the record left by the row
    // above. RateUs after Win still records Win, and Shop after Fail still records Fail.
    const Step steps[] = {
        {ScreenType::InGame, {false, true, false, false, false, false}, ScreenType::InGame},
        {ScreenType::Win, {false, false, true, false, false, false}, ScreenType::Win},
        // The dialog shows alone and the screen under it stays recorded, to return to.
        {ScreenType::RateUs, {false, false, false, false, true, false}, ScreenType::Win},
        {ScreenType::Win, {false, false, true, false, false, false}, ScreenType::Win},
        {ScreenType::PopUp, {false, false, false, false, false, true}, ScreenType::PopUp},
        {ScreenType::Fail, {false, false, false, true, false, false}, ScreenType::Fail},
        // No listed screen of that type: everything hidden, the record kept.
        {ScreenType::Shop, {false, false, false, false, false, false}, ScreenType::Fail},
        {ScreenType::Undefined, {false, false, false, false, false, false}, ScreenType::Fail},
        {ScreenType::Lobby, {true, false, false, false, false, false}, ScreenType::Lobby},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(ScreenTypeName(step.request));
        Controller().ActivateCertainScreen(step.request);
        EXPECT_EQ(Shown(), step.shown);
        EXPECT_EQ(Active(), step.shown);
        EXPECT_EQ(Controller().GetCurrentScreen(), step.recorded);
    }
}

TEST_F(ScreensControllerTest, RateUsReturnsToAScreenRecordedDirectly) {
    Boot(GameList);
    Controller().ActivateCertainScreen(ScreenType::InGame);
    // The record now differs from the last requested screen, InGame, so the return to Win below
    // can only come from the record.
    Controller().SetCurrentScreen(ScreenType::Win);  // as the door does before the rating check
    Controller().ActivateCertainScreen(ScreenType::RateUs);
    ASSERT_EQ(Controller().currentScreen, ScreenType::Win);

    Controller().ActivateCertainScreen(Controller().currentScreen);
    EXPECT_EQ(Shown(), Flags({false, false, true, false, false, false}));
}

TEST_F(ScreensControllerTest, RequestingTheShownScreenRunsItsShowAgain) {
    Boot(GameList);
    ProbeScreen& inGame = Probe(1);
    EXPECT_EQ(inGame.shows, 0);  // start-up hides it without showing

    // The second request is not skipped as already done, so a screen's show code must bear being
    // run twice in a row.
    Controller().ActivateCertainScreen(ScreenType::InGame);
    Controller().ActivateCertainScreen(ScreenType::InGame);
    EXPECT_EQ(inGame.shows, 2);
    EXPECT_EQ(Shown(), Flags({false, true, false, false, false, false}));
}

TEST_F(ScreensControllerTest, TheFirstListedScreenOfATypeIsTheOneShown) {
    // Two entries share the type Win, at positions 1 and 2. The request shows the one at position
    // 1, and the one at 2 is built but never shown.
    Boot({{"Lobby", "LobbyScreen"}, {"Win", "ProbeScreen"}, {"Win", "ProbeScreen"}});
    Controller().ActivateCertainScreen(ScreenType::Win);
    EXPECT_EQ(Shown(), Flags({false, true, false}));
    EXPECT_EQ(Probe(2).shows, 0);
}

TEST_F(ScreensControllerTest, AHiddenScreenKeepsRunningAndHandlesHubEvents) {
    Boot(GameList);
    ProbeScreen& inGame = Probe(1);
    // Hidden means that the canvas is off while the object stays active, which is why the event
    // below still reaches the screen.
    ASSERT_FALSE(inGame.GetComponent<Canvas>()->Enabled());

    GameEvents::Win.Raise();
    EXPECT_EQ(inGame.winsHeard, 1);
    EXPECT_TRUE(inGame.IsActiveAndEnabled());
    EXPECT_TRUE(inGame.GetObject().ActiveInHierarchy());
}

TEST_F(ScreensControllerTest, AnEmptyListBuildsNothingAndEveryRequestFindsNothing) {
    Boot({});
    EXPECT_TRUE(Controller().Screens().empty());
    EXPECT_TRUE(Controller().GetObject().Children().empty());
    Controller().ActivateCertainScreen(ScreenType::Win);
    // The record starts as Lobby even with no screen built, and a request that finds nothing
    // leaves it so without logging an error.
    EXPECT_EQ(Controller().currentScreen, ScreenType::Lobby);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Four entries, one of them good: entry 0 has a template without a screen component, 1 has a null
// template, 2 is the lobby and 3 is itself null.
TEST_F(ScreensControllerTest, EntriesThatGiveNoScreenAreReportedAndTheOthersStillWork) {
    content.Write("ui/Plain.json", R"({"name": "Plain", "components": [{"type": "Canvas"}]})");
    content.Write("configs/screens/NoScreen.json",
                  R"({"type": "ScreenData", "fields": {"screenType": "InGame", "prefab": "ui/Plain.json"}})");
    content.Write("configs/screens/NoPrefab.json",
                  R"({"type": "ScreenData", "fields": {"screenType": "Fail", "prefab": null}})");
    // The root reference points at the template's own top object through its id.
    content.Write("ui/Lobby.json", R"({"name": "Lobby", "id": "top", "components": [{"type": "Canvas"},)"
                                   R"( {"type": "LobbyScreen", "fields": {"root": {"ref": "top"}}}]})");
    content.Write("configs/screens/Lobby.json",
                  R"({"type": "ScreenData", "fields": {"screenType": "Lobby", "prefab": "ui/Lobby.json"}})");
    content.Write("configs/Screens.json",
                  R"({"type": "ScreensData", "fields": {"list": ["configs/screens/NoScreen.json",)"
                  R"( "configs/screens/NoPrefab.json", "configs/screens/Lobby.json", null]}})");
    BootScene();

    // Screens holds only what was built, so list entry 2 becomes Screen(0), while the messages
    // below keep the positions in the list: 0, 1 and 3.
    ASSERT_EQ(Controller().Screens().size(), 1u);
    EXPECT_EQ(Screen(0).ScreenType(), ScreenType::Lobby);
    EXPECT_EQ(Shown(), Flags({true}));
    std::vector<std::string> errors;
    for (const auto& line : log.Lines())
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("configs/Screens.json entry 0: ui/Plain.json has no screen component"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("configs/Screens.json entry 1 has no screen template"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("configs/Screens.json entry 3 has no screen template"), std::string::npos) << errors[2];
}

// A file the list names but that is not there is no entry to skip: the content is refused.
TEST_F(ScreensControllerTest, AnEntryNamingAMissingFileRefusesTheScene) {
    content.Write("configs/screens/NoPrefab.json",
                  R"({"type": "ScreenData", "fields": {"screenType": "Fail", "prefab": "ui/Missing.json"}})");
    // The error names the file that holds the broken reference: the screen file for a missing
    // prefab, the list file for a missing screen file.
    const std::pair<const char*, const char*> cases[] = {
        {R"(["configs/screens/NoPrefab.json"])", "configs/screens/NoPrefab.json: ScreenData: prefab: missing asset 'ui/Missing.json'"},
        {R"(["configs/screens/Gone.json"])", "configs/Screens.json: ScreensData: list: missing asset 'configs/screens/Gone.json'"},
    };
    for (const auto& [list, message] : cases) {
        content.Write("configs/Screens.json", std::string(R"({"type": "ScreensData", "fields": {"list": )") + list + "}}");
        try {
            BootScene();
            // Reached only when the boot did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << list << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace hf::game::test
