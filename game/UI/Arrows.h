#pragma once
// Off-screen direction arrows toward the enemies left, the key and the finish. The level
// manager feeds them through the three hooks below (raised only when they have
// handlers). Entry i of the pool points at enemy i of the level's list; the pool grows
// by clones of `arrow` and only grows, and entries beyond the enemy count are hidden.
// An enemy's death hides its arrow at once; the key's pick-up hides the key arrow. The
// canvas is on from every start of play and next level, off from every win and failure.
// After every arrow has placed itself in the frame, arrows that would cover one another
// on the band are spread along its edge, so that each target has an arrow of its own.
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Subscriptions.h"

namespace hf {
class Canvas;
}

namespace hf::game {

class BaseEnemy;
class DirectionalArrows;
class DirectionalArrowsKey;
class FloatingKey;

class Arrows : public Component {
public:
    // The level's live enemy list itself, every frame and at each StartGame.
    static Event<const std::vector<Ref<BaseEnemy>>&> SetArrowsPositions;
    // The key's world position and the key, at each StartGame while it lies.
    static Event<const Vec3&, FloatingKey&> SetFloatingKeyPosition;
    // 2 units above the finish, once the key is taken and every enemy is dead.
    static Event<const Vec3&> SetFinishPosition;

    Ref<DirectionalArrows> arrow;  // the template of further enemy arrows
    Ref<DirectionalArrowsKey> floatingKey;
    Ref<DirectionalArrows> finishArrow;
    std::vector<Ref<DirectionalArrows>> arrows;  // the pool; entry i points at enemy i
    Ref<Canvas> canvas;

    bool ShowsFinish() const { return setFinish; }
    // Enemies that carry the arrows' kill subscription.
    std::size_t SubscribedEnemyCount() const { return _subscribedEnemies.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void DescribeFields(Binder<Arrows>& binder);

private:
    void SetTargetsPosition(const std::vector<Ref<BaseEnemy>>& enemies);
    void OnEnemyKilled(BaseEnemy& deadEnemy);
    void SetFloatingKeyPos(const Vec3& position, FloatingKey& key);
    void OnKeyPickUp(FloatingKey& key);
    void SetFinishPos(const Vec3& position);
    void ActivateCanvas();
    void DisableCanvas();
    void Subscribe(BaseEnemy& enemy);
    int IndexOf(const BaseEnemy& enemy) const;
    // The pool's arrows, then the key's and the finish's, that show on the band this frame.
    std::vector<DirectionalArrows*> ArrowsOnBand() const;

    std::vector<std::pair<Ref<BaseEnemy>, int>> EnemiesArrows;  // pool index of each enemy at the last update
    std::vector<Ref<BaseEnemy>> _subscribedEnemies;              // each carries one kill subscription
    bool setFinish = false;
    Subscriptions _subscriptions;
};

} // namespace hf::game
