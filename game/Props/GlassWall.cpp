/*
 * A touch or a direct call to BreakGlass swaps the intact pane for its loose shards and asks Sound
 * for a break clip. Shards call the same Sound, so breaking and clinking share one timestamp.
 */
#include "game/Props/GlassWall.h"

#include "game/Managers/SoundManager.h"
#include "game/Player/CollisionDetection.h"
#include "game/Player/SwordController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/MeshRenderer.h"

namespace hf::game {

void GlassWall::DescribeFields(Binder<GlassWall>& binder) {
    binder.Field("glassSoundDelay", &GlassWall::glassSoundDelay)
        .Field("collider", &GlassWall::collider)
        .Field("rbs", &GlassWall::rbs)
        .Field("meshes", &GlassWall::meshes)
        .Field("colliders", &GlassWall::colliders)
        .Field("audioClips", &GlassWall::audioClips)
        .Field("audioSource", &GlassWall::audioSource);
}

void GlassWall::OnContactBegin(const Contact& contact) {
    if (!contact.otherObject) return;
    if (contact.otherObject->GetComponent<CollisionDetection>() || contact.otherObject->GetComponent<SwordController>())
        BreakGlass();
}

void GlassWall::BreakGlass() {
    collider->SetEnabled(false);
    for (const Ref<Rigidbody>& body : rbs) body->SetKinematic(false);
    for (const Ref<Collider>& shard : colliders) shard->SetEnabled(true);
    // The last mesh is the intact pane, so it goes off while the rest go on: with 4 meshes, 0 to 2
    // are shown and 3 is hidden.
    for (std::size_t i = 0; i < meshes.size(); ++i) meshes[i]->SetEnabled(i + 1 < meshes.size());
    Sound(GetRandom().Range(0, 2));
}

void GlassWall::Sound(int clipInt) {
    const float now = GetTime().time;
    // A break at 10.0 with the default delay of 0.5 silences shard clinks until 10.5.
    if (now - _timer < glassSoundDelay) return;
    _timer = now;
    if (!SoundManager::SoundOn()) return;
    // An index outside the list plays nothing, though the gate has already restarted.
    if (clipInt >= 0 && clipInt < static_cast<int>(audioClips.size())) audioSource->Play(audioClips[clipInt]);
}

} // namespace hf::game
