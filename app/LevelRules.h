#pragma once
// The rules every listed level keeps: its enemies listed in its LevelManager, its key
// and finish wired, its frame, platforms and hazards on their layers, and a replay that
// wins it (the tests play every level through its replay).
namespace hf::app {

class ContentUnderCheck;

class LevelRules {
public:
    static void EveryEnemyIsListed(ContentUnderCheck& content);
    static void KeyAndFinishAreWired(ContentUnderCheck& content);
    static void LayersAreRight(ContentUnderCheck& content);
    static void EveryLevelHasAReplay(ContentUnderCheck& content);
};

} // namespace hf::app
