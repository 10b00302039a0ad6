// The input script of --input: parsing never crashes (a bad line is a ContentError),
// and the pointer events of a parsed script, written back as --record writes them,
// parse again to the same events within the precision of that format.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/ui/InputScript.h"

namespace {

// The written form keeps six decimals of a time and one of a position (rounded to
// nearest, so a position moves by at most half a tenth and a float's error).
bool Close(float written, float read, float decimals) {
    return std::abs(written - read) <= std::max(decimals, std::abs(written) * 1e-6f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    hf::InputScript script;
    try {
        script = hf::InputScript::Parse(text, "fuzz.txt");
    } catch (const hf::ContentError&) {
        return 0;
    }
    std::vector<hf::ScriptedPointer> pointers;  // taps name an element and are not recorded
    std::string written;
    for (const hf::ScriptedPointer& event : script.Events())
        if (event.target.empty()) {
            pointers.push_back(event);
            written += hf::InputScript::FormatLine(event) + "\n";
        }
    const hf::InputScript again = hf::InputScript::Parse(written, "again.txt");
    if (again.Events().size() != pointers.size()) std::abort();
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        const hf::ScriptedPointer& a = pointers[i];
        const hf::ScriptedPointer& b = again.Events()[i];
        if (a.phase != b.phase || !Close(a.time, b.time, 1e-6f) || !Close(a.position.x, b.position.x, 0.06f) ||
            !Close(a.position.y, b.position.y, 0.06f))
            std::abort();
    }
    return 0;
}
