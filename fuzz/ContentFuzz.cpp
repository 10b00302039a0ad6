// One content file, read as a template and as a configuration asset: whatever the
// text, the loaders either load it or refuse it with a ContentError; any other
// exception escapes and is a finding.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>

#include "app/RegisterTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        auto folder = std::filesystem::temp_directory_path() / ("hiltfall-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder;
    }();
    return root;
}

template <class A>
void Load(const char* path) {
    hf::World world;
    hf::Assets& assets = world.GetSystem<hf::Assets>();
    assets.SetRoot(Root());
    try {
        const std::shared_ptr<A> asset = assets.Load<A>(path);
        if constexpr (std::is_same_v<A, hf::Template>)
            if (asset) world.Instantiate(*asset);
    } catch (const hf::ContentError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    hf::Log::SetSink([](hf::LogLevel, std::string_view) {});
    hf::app::RegisterAllTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(Root() / "Fuzz.json", std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                                  static_cast<std::streamsize>(size));
    Load<hf::Template>("Fuzz.json");
    Load<hf::ConfigAsset>("Fuzz.json");
    return 0;
}
