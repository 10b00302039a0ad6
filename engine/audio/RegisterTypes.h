#pragma once

namespace hf {

// Teaches content the audio components and clips of this module: what templates and assets may name.
void RegisterAudioTypes();

} // namespace hf
