#pragma once
// Timed pointer events read from a text file, one a line:
//   <seconds of game time> down|drag|up <x> <y>
//   <seconds of game time> tap <object path>
// Positions are pixels of a 1125 x 2436 screen, x right and y up from the bottom-left
// corner. A tap presses and releases at the centre of a shown UI element, found by its
// path of object names from a scene root (the root's own name may be left out:
// "UI/Shop/ShopButton" or "Boot/UI/Shop/ShopButton"), so scripts survive layout changes.
// Blank lines and lines starting with '#' are skipped. Times never go backwards.
// A bad line is refused with a ContentError naming the file and the line number.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace hf {

struct ScriptedPointer {
    float time;
    PointerPhase phase;
    Vec2 position;       // in script pixels (1125 x 2436)
    std::string target;  // a tap's object path; empty for down, drag and up
    int line = 0;        // in the script, for errors
};

class InputScript {
public:
    static constexpr float ScreenWidth = 1125;
    static constexpr float ScreenHeight = 2436;

    static InputScript Parse(std::string_view text, const std::string& fileName);
    static InputScript Load(const std::filesystem::path& file);
    // One event as a line of the format above (no line break), exact enough to replay
    // in the very frame it was taken in.
    static std::string FormatLine(const ScriptedPointer& event);

    const std::vector<ScriptedPointer>& Events() const { return _events; }
    const std::string& FileName() const { return _fileName; }

private:
    std::vector<ScriptedPointer> _events;
    std::string _fileName;
};

} // namespace hf
