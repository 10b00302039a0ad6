/*
 * Registers how AudioClip assets are loaded and the name under which content can ask for an
 * AudioSource.
 */
#include "engine/audio/RegisterTypes.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace hf {

void RegisterAudioTypes() {
    Assets::RegisterLoader<AudioClip>(&AudioClip::LoadAsset);
    ComponentRegistry::Register<AudioSource>("AudioSource");
}

} // namespace hf
