#pragma once
// Builds the hero: one at creation and a new one at every level creation (the old one
// leaves the scene at the end of that frame), and points the follow camera at it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {
class CameraRig;
class Template;
}

namespace hf::game {

class Player;

class CharacterCreator : public Component {
public:
    static void DescribeFields(Binder<CharacterCreator>& binder);
    static Ref<CharacterCreator> Instance() { return _instance; }
    // The hero of the live factory, or null when there is none yet.
    static Player* Current();

    Ref<CameraRig> camera;  // content name "_camera"
    std::shared_ptr<Template> playerPrefab;  // content name "_playerPrefab"

    Player* CurrentPlayer() const { return _currentPlayer.Get(); }
    void CreatePlayer();

    void Awake() override;

private:
    static inline Ref<CharacterCreator> _instance;
    Ref<Player> _currentPlayer;
};

} // namespace hf::game
