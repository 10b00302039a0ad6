#pragma once
// Plays an InputScript into the UI: each event is posted in the first frame whose
// game time has reached it, scaled from the script's 1125 x 2436 to the actual screen.
// A tap becomes a press and a release at its element's centre in that frame; a tap
// whose element is not shown there throws a ContentError naming the script's line.
//   ui.AddSource(std::make_unique<InputScriptPlayer>(InputScript::Load(path)));
#include <cstddef>

#include "engine/ui/InputScript.h"
#include "engine/ui/PointerInputSource.h"

namespace hf {

class InputScriptPlayer : public PointerInputSource {
public:
    explicit InputScriptPlayer(InputScript script) : _script(std::move(script)) {}

    void Poll(UiSystem& ui, const Time& time) override;
    bool Finished() const { return _next >= _script.Events().size(); }

private:
    InputScript _script;
    std::size_t _next = 0;
};

} // namespace hf
