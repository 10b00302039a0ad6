/*
 * Scales pointer positions from the actual screen to the script's fixed screen size and appends
 * each as one script line.
 */
#include "engine/ui/PointerRecorder.h"

#include "engine/assets/ContentError.h"

namespace hf {

PointerRecorder::PointerRecorder(const std::filesystem::path& file) : _out(file, std::ios::trunc), _file(file) {
    if (!_out) throw ContentError(file.string() + ": cannot be written for --record");
    _out << "# pointer events recorded by hiltfall --record: <seconds> down|drag|up <x> <y>\n";
}

void PointerRecorder::Record(float time, PointerPhase phase, const Vec2& position, const Vec2& screenSize) {
    // Makes recordings independent of window size: the middle of the screen is written as half of
    // ScreenWidth and ScreenHeight.
    const Vec2 script = position * Vec2(InputScript::ScreenWidth, InputScript::ScreenHeight) / screenSize;
    _out << InputScript::FormatLine({time, phase, script, {}, 0}) << '\n' << std::flush;
}

} // namespace hf
