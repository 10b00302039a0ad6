// The saved record's text, as a damaged or hostile prefs.json would hold it: reading
// never crashes, and a record read as intact writes back to a text that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "game/Data/PlayerDataText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    hf::Log::SetSink([](hf::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using hf::game::PlayerDataText;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PlayerDataText::ReadResult first = PlayerDataText::Read(text, nullptr);
    if (!first.intact) return 0;
    const PlayerDataText::ReadResult again = PlayerDataText::Read(PlayerDataText::Write(first.data, nullptr), nullptr);
    if (!again.intact || !(again.data == first.data)) std::abort();
    return 0;
}
