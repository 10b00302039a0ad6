#pragma once
// The rules a playable game needs beyond what each file's own load refuses: the boot
// scene, the lists it names, the numbers the game computes with, the folders it reads
// and the joints of every tree. One function a rule; each reports what it finds on the
// content under check, naming file, object path and field. All() lists them with the
// level rules (LevelRules), in the order the check runs them.
#include <vector>

namespace hf::app {

class ContentUnderCheck;

struct ContentRule {
    const char* name;
    void (*check)(ContentUnderCheck& content);
};

class ContentRules {
public:
    static const std::vector<ContentRule>& All();

    static void BootSceneExists(ContentUnderCheck& content);
    static void LevelListIsPlayable(ContentUnderCheck& content);
    static void WeaponListHasEveryType(ContentUnderCheck& content);
    static void ScreenListHasEveryShownScreen(ContentUnderCheck& content);
    static void NumbersAreNotNegative(ContentUnderCheck& content);
    static void NeededFoldersHoldFiles(ContentUnderCheck& content);
    static void JointsJoinTwoBodies(ContentUnderCheck& content);
};

} // namespace hf::app
