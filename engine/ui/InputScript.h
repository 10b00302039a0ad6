#pragma once
// Timed pointer events read from a text file, one a line:
//   <seconds of game time> down|drag|up <x> <y>
// in pixels of a 1125 x 2436 screen, x right and y up from the bottom-left corner.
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
    Vec2 position;  // in script pixels (1125 x 2436)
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

private:
    std::vector<ScriptedPointer> _events;
};

} // namespace hf
