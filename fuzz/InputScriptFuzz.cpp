// The input script of --input: parsing never crashes (a bad line is a ContentError),
// and a parsed script written back line by line parses to the very same events.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/assets/ContentError.h"
#include "engine/ui/InputScript.h"

namespace {

bool Same(const hf::ScriptedPointer& a, const hf::ScriptedPointer& b) {
    return a.time == b.time && a.phase == b.phase && a.position == b.position && a.target == b.target;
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
    std::string written;
    for (const hf::ScriptedPointer& event : script.Events()) written += hf::InputScript::FormatLine(event) + "\n";
    const hf::InputScript again = hf::InputScript::Parse(written, "again.txt");
    if (again.Events().size() != script.Events().size()) std::abort();
    for (std::size_t i = 0; i < script.Events().size(); ++i)
        if (!Same(again.Events()[i], script.Events()[i])) std::abort();
    return 0;
}
