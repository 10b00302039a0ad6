#pragma once
// Writes pointer events to a file in the input-script format as they happen, so a
// session played by hand can be replayed with --input. Each line is flushed at once:
// whatever ends the session, the file holds every event up to then.
#include <filesystem>
#include <fstream>

#include "engine/ui/InputScript.h"

namespace hf {

class PointerRecorder {
public:
    // Throws ContentError when the file cannot be written.
    explicit PointerRecorder(const std::filesystem::path& file);

    // position in pixels of the actual screen of size screenSize.
    void Record(float time, PointerPhase phase, const Vec2& position, const Vec2& screenSize);

private:
    std::ofstream _out;
    std::filesystem::path _file;
};

} // namespace hf
