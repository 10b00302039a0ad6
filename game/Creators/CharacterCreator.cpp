#include "game/Creators/CharacterCreator.h"

#include "game/Player/Player.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/CameraRig.h"

namespace hf::game {

void CharacterCreator::DescribeFields(Binder<CharacterCreator>& binder) {
    binder.Field("_camera", &CharacterCreator::camera).Field("_playerPrefab", &CharacterCreator::playerPrefab);
}

Player* CharacterCreator::Current() {
    const Ref<CharacterCreator> creator = Instance();
    return creator ? creator->CurrentPlayer() : nullptr;
}

void CharacterCreator::Awake() {
    _instance = this;
    CreatePlayer();
}

void CharacterCreator::CreatePlayer() {
    if (Player* previous = _currentPlayer.Get()) GetWorld().Destroy(previous->GetObject());
    _currentPlayer.Reset();
    if (!playerPrefab) {
        Log::Error("CharacterCreator: no player template to build the hero from");
        return;
    }
    Object& root = GetWorld().Instantiate(*playerPrefab);
    _currentPlayer = root.GetComponent<Player>();
    if (!_currentPlayer) {
        Log::Error("CharacterCreator: the player template '" + playerPrefab->AssetPath() + "' has no Player on its root");
        GetWorld().Destroy(root);  // untracked, it would outlive every later level
        return;
    }
    if (camera) {
        Object& target = _currentPlayer->CameraFollowTarget();
        camera->follow = &target;
        camera->lookAt = &target;
        // A restart puts the new hero back at the start, maybe far from where the old
        // one fell: the view starts there, as on any other level start, not swung over.
        camera->Snap();
    }
}

} // namespace hf::game
