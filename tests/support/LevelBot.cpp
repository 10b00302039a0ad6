#include "support/LevelBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/Player/CollisionDetection.h"
#include "engine/ui/UiSystem.h"
#include "game/Creators/CharacterCreator.h"
#include "game/Enemies/BaseEnemy.h"
#include "game/Enemies/JointController.h"
#include "game/Finish.h"
#include "game/FinishDoor.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/LevelManager.h"
#include "game/Player/Player.h"
#include "game/Player/SwordController.h"
#include "game/Props/FloatingKey.h"
#include "game/Props/Saw.h"
#include "game/Props/Spikes.h"

namespace hf::test {
namespace {

using game::BaseEnemy;
using game::JointController;

// Script pixels: the press sits mid-screen, the drag a full joystick radius beyond it.
const Vec2 PressAt{562, 1218};
constexpr float DragReach = 320;
constexpr float NoProgressSeconds = 1.2f;
constexpr int DropFrames = 30;
constexpr float DetourSeconds = 1.4f;
constexpr float EdgeMargin = 1.2f;    // metres beyond a platform's edge to pass it by
constexpr float EnemyRoom = 1.0f;     // metres round an enemy where a platform is not in the way
constexpr float KeyHeadroom = 1.6f;   // blade centre above the key: the key meets the hero's head and chest
constexpr float DoorHeadroom = 2.6f;  // blade centre above the door's foot
constexpr float GentleRange = 2.5f;   // metres within which the approach slows down
constexpr float Braking = 0.3f;       // seconds of the sword's velocity taken off the aim
constexpr float HangingDepth = 3.2f;  // metres from the blade centre down to the hanging hero's feet
constexpr float HazardClearance = 1.6f;  // metres above a saw or spikes that the hanging feet keep
constexpr float SpikesClearance = 0.6f;  // metres above spikes that the hanging feet keep on the straight way
constexpr float CeilingRoom = 1.0f;   // metres between the blade centre and the ceiling on the high road
constexpr float HazardReach = 0.7f;   // metres from a body part within which a saw or spikes push it away
constexpr float HazardPush = 2.0f;    // weight of that push against the aim at the goal
constexpr float TouchRange = 0.6f;    // metres from the blade centre to an enemy's aim point that make a touch
constexpr float PressSeconds = 0.3f;  // game seconds a blade held that close counts as a touch that did not hit
constexpr float DrawBack = 1.0f;      // metres the blade draws back after a touch
constexpr float DrawBackSeconds = 0.5f;  // game seconds it stays drawn back before striking anew
constexpr float HazardLookAhead = 0.2f;  // seconds ahead that a body part is checked for hazards

// A layer's bit, by the name the physics settings give it.
std::uint32_t LayerBit(const PhysicsWorld& physics, const char* name) { return 1u << physics.Settings().LayerByName(name); }
// Saws and spikes, with cubes and props that do not hurt.
std::uint32_t Hazards(const PhysicsWorld& physics) { return LayerBit(physics, "Props"); }
std::uint32_t Ceilings(const PhysicsWorld& physics) { return LayerBit(physics, "Ceiling"); }
std::uint32_t Solids(const PhysicsWorld& physics) {
    return Physics::LayerMask({game::CollisionDetection::GroundLayer, game::CollisionDetection::PlatformLayer}) | Ceilings(physics);
}

Vec3 BladeCentre(const game::SwordController& sword) {
    const Object* blade = sword.GetObject().FindChild("Blade");
    return blade ? blade->GetTransform().Position() : sword.GetTransform().Position();
}

// The enemy's head while it is on, else any limb not yet cut, else its first body.
Vec3 AimPoint(const BaseEnemy& enemy) {
    std::vector<JointController*> limbs;
    enemy.GetObject().GetComponentsInChildren(limbs);
    const JointController* best = nullptr;
    for (const JointController* limb : limbs)
        if (!limb->IsCut() && limb->Body() && (!best || limb->IsHead())) best = limb;
    if (best) return best->Body()->Position();
    return enemy.Bodies().empty() || !enemy.Bodies().front() ? enemy.GetTransform().Position()
                                                              : enemy.Bodies().front()->Position();
}

// A point to make for first when a platform stands on the straight way from `from` to
// `to`; `to` itself when the way is clear. The last `goalRoom` metres are left out: an
// enemy stands or lies on the platform the bot strikes him on.
Vec3 AroundPlatforms(const PhysicsWorld& physics, const Vec3& from, const Vec3& to, float goalRoom) {
    const float length = glm::length(to - from);
    for (float along = 0.3f; along < length - goalRoom; along += 0.3f) {
        Collider* hits[1];
        const Vec3 at = from + (to - from) * (along / length);
        if (physics.OverlapSphere(at, 0.3f, hits, 1, 1u << game::CollisionDetection::PlatformLayer) == 0) continue;
        const auto* box = dynamic_cast<const BoxCollider*>(hits[0]);
        if (!box) return to;
        const Vec3 centre = box->WorldCenter();
        const Vec3 half = box->size * box->GetTransform().LossyScale() * 0.5f;
        const float left = centre.x - half.x - EdgeMargin;
        const float right = centre.x + half.x + EdgeMargin;
        // Over or under the platform: out sideways first, toward the goal's side.
        if (from.x > left + 0.2f && from.x < right - 0.2f) return Vec3(to.x > centre.x ? right : left, from.y, 0);
        // Beside it: under it along this edge for a goal below, when there is room under
        // it (a dais stands on the ground); else up this edge and across above it.
        const float near = from.x > centre.x ? right : left;
        const Vec3 under(near, centre.y - half.y - 1, 0);
        if (to.y < centre.y && physics.OverlapSphere(under, 0.3f, hits, 1, Solids(physics)) == 0) return under;
        const float over = centre.y + half.y + 1;
        if (from.y < over - 0.2f) return Vec3(near, over, 0);
        return Vec3(from.x > centre.x ? left : right, over, 0);
    }
    return to;
}

// Saws and spikes hurt the hero's body parts (not the blade).
bool Hurts(const Object& object) { return object.GetComponent<game::Saw>() || object.GetComponent<game::Spikes>(); }

bool Anything(const Object&) { return true; }

// The height of the highest collider on `layers` that `counts` and that the hero, hanging
// below the blade, would touch on the straight way from `from` to `to`; none when clear.
std::optional<float> HighestTouched(const PhysicsWorld& physics, const Vec3& from, const Vec3& to, std::uint32_t layers,
                                    bool (*counts)(const Object&)) {
    std::optional<float> highest;
    const float length = std::max(glm::length(to - from), 0.01f);
    for (float along = 0; along < length; along += 0.3f) {
        const Vec3 blade = from + (to - from) * (along / length);
        for (float below = 0.4f; below <= HangingDepth; below += 0.55f) {
            Collider* hits[8];
            const int count = physics.OverlapSphere(blade - Vec3(0, below, 0), 0.45f, hits, 8, layers);
            for (int i = 0; i < count; ++i)
                if (counts(hits[i]->GetObject())) highest = std::max(highest.value_or(-1e9f), hits[i]->GetTransform().Position().y);
        }
    }
    return highest;
}

// The underside of the ceiling above `at`, or a long way up when none is found.
float CeilingAbove(const PhysicsWorld& physics, const Vec3& at) {
    constexpr float Step = 0.5f, Reach = 30;
    for (float up = 0; up < Reach; up += Step) {
        Collider* hits[1];
        if (physics.OverlapSphere(at + Vec3(0, up, 0), Step / 2, hits, 1, Ceilings(physics)) > 0) return at.y + up - Step / 2;
    }
    return at.y + Reach;
}

bool IsSpikes(const Object& object) { return object.GetComponent<game::Spikes>(); }

// With saws or spikes on the straight way, the high road: up to where the hanging body
// clears the highest of them, across at that height, and down onto the goal from above.
// Where the ceiling leaves no room for that, or that lane is blocked itself, the straight
// way it is, kept high enough for the feet to pass over spikes on the floor.
Vec3 OverHazards(const PhysicsWorld& physics, const Vec3& from, const Vec3& to) {
    std::optional<float> hazard = HighestTouched(physics, from, to, Hazards(physics), Hurts);
    if (!hazard) return to;
    const std::optional<float> spikes = HighestTouched(physics, from, to, Hazards(physics), IsSpikes);
    const Vec3 straight(to.x, spikes ? std::max(to.y, *spikes + HangingDepth + SpikesClearance) : to.y, 0);
    // Raised over whatever the lane itself would meet, a few times at most.
    float cruise = from.y;
    for (int raise = 0; raise < 3 && hazard; ++raise) {
        cruise = std::max(cruise, *hazard + HangingDepth + HazardClearance);
        hazard = HighestTouched(physics, Vec3(from.x, cruise, 0), Vec3(to.x, cruise, 0), Hazards(physics), Hurts);
    }
    if (hazard || cruise > CeilingAbove(physics, from) - CeilingRoom ||
        HighestTouched(physics, Vec3(from.x, cruise, 0), Vec3(to.x, cruise, 0), 1u << game::CollisionDetection::PlatformLayer, Anything))
        return straight;
    if (from.y < cruise - HazardClearance / 2) return Vec3(from.x, cruise, 0);
    return Vec3(to.x, cruise, 0);
}

// Away from the saws and spikes that the hero's body parts are about to touch (up, off
// spikes); zero when none is near. Each part is checked where it will be a moment on, so
// a fast swing turns before it meets a saw.
Vec2 AwayFromHazards(const PhysicsWorld& physics, const game::Player& hero) {
    Vec2 push(0);
    for (const Ref<Collider>& part : hero.colliders) {
        if (!part) continue;
        const Rigidbody* body = part->GetObject().GetComponent<Rigidbody>();
        const Vec3 at = part->GetTransform().Position() + (body ? body->Velocity() * HazardLookAhead : Vec3(0));
        Collider* hits[8];
        const int count = physics.OverlapSphere(at, HazardReach, hits, 8, Hazards(physics));
        for (int i = 0; i < count; ++i) {
            const Object& hazard = hits[i]->GetObject();
            if (!Hurts(hazard)) continue;
            if (hazard.GetComponent<game::Spikes>()) push += Vec2(0, 1);
            else push += glm::normalize(Vec2(at - hazard.GetTransform().Position()) + Vec2(0, 0.01f));
        }
    }
    return push;
}

// The door has let the hero through, or the finish line has been crossed.
bool Finished(const Object& level) {
    const game::FinishDoor* door = level.GetComponentInChildren<game::FinishDoor>();
    const game::Finish* line = level.GetComponentInChildren<game::Finish>();
    return (door && door->Finished()) || (line && line->Finished());
}

} // namespace

bool LevelBot::NextGoal(Vec3& from, Vec3& to) {
    const Ref<game::GameManager> manager = game::GameManager::Instance();
    const Ref<game::SwordController> sword = game::SwordController::Instance();
    const game::Player* hero = game::CharacterCreator::Current();
    if (!manager || !manager->LevelObject() || !sword || !hero) return false;
    const game::LevelManager* level = manager->LevelObject()->GetComponent<game::LevelManager>();
    if (!level || Finished(*manager->LevelObject()) || hero->isDead) return false;
    // The nearest living enemy first; a finish line without a door asks for none.
    const BaseEnemy* target = nullptr;
    float nearest = 1e9f;
    const Vec3 blade = BladeCentre(*sword);
    const bool gated = level->GetFinishDoor() != nullptr;
    for (const Ref<BaseEnemy>& enemy : gated ? level->enemies : std::vector<Ref<BaseEnemy>>{}) {
        if (!enemy || enemy->isDead) continue;
        const float distance = glm::length(AimPoint(*enemy) - blade);
        if (distance < nearest) nearest = distance, target = enemy.Get();
    }
    _gentle = false;
    if (target) {
        _goal = "enemy " + target->GetObject().Name() + " health " + std::to_string(target->Health());
        if (target != _enemy.Get()) _enemy = target, _enemyHealth = target->Health(), _pressedSince = -1;
        from = blade;
        to = AimPoint(*target);
        return true;
    }
    _enemy = nullptr;
    // The hero hangs below the hilt: the blade goes to just above where the body should pass.
    from = blade;
    _gentle = true;
    if (gated && level->floatingKey) {
        _goal = "key";
        to = level->floatingKey->GetTransform().Position() + Vec3(0, KeyHeadroom, 0);
        return true;
    }
    if (!level->finishPosition) return false;
    _goal = "door";
    to = level->finishPosition->GetTransform().Position() + Vec3(0, DoorHeadroom, 0);
    return true;
}

void LevelBot::Post(UiSystem& ui, const Time& time, PointerPhase phase, const Vec2& scriptPosition) {
    _events.push_back({time.time, phase, scriptPosition, {}, 0});
    const Vec2 scale = ui.ScreenSize() / Vec2(InputScript::ScreenWidth, InputScript::ScreenHeight);
    ui.PostPointer(phase, scriptPosition * scale);
}

void LevelBot::StrikeAnew(const Time& time, const Vec3& from, Vec3& to) {
    const bool hit = _enemy->Health() < _enemyHealth;
    _enemyHealth = _enemy->Health();
    if (glm::length(to - from) >= TouchRange) _pressedSince = -1;
    else if (_pressedSince < 0) _pressedSince = time.time;
    const bool pressed = _pressedSince >= 0 && time.time - _pressedSince > PressSeconds;
    if (time.time - _touchedAt >= DrawBackSeconds && (hit || pressed)) {
        _touchedAt = time.time;
        _pressedSince = -1;
        const Vec3 away = from == to ? Vec3(0, 1, 0) : glm::normalize(from - to);
        _drawBackTo = from + glm::normalize(away + Vec3(0, 0.5f, 0)) * DrawBack;
    }
    if (time.time - _touchedAt < DrawBackSeconds) to = _drawBackTo;
}

void LevelBot::Poll(UiSystem& ui, const Time& time) {
    Vec3 from, to;
    if (!NextGoal(from, to)) {
        if (_down) Post(ui, time, PointerPhase::Up, PressAt);
        _down = false;
        return;
    }
    const game::SwordController& sword = *game::SwordController::Instance();
    // A blade stuck in a wall or ceiling ends the flight, one in a cube rides it along:
    // lift and press again (after a short ride on a cube).
    if (sword.collided) {
        if (_stuckSince < 0) _stuckSince = time.time;
    } else {
        _stuckSince = -1;
    }
    const float holdStuck = sword.collidedWithCube ? 0.4f : 0.05f;
    if (_down && _stuckSince >= 0 && time.time - _stuckSince > holdStuck) {
        Post(ui, time, PointerPhase::Up, PressAt);
        _down = false;
        _upFrames = 0;
        return;
    }
    if (!_down) {
        if (++_upFrames < _upFramesWanted) return;
        _upFramesWanted = 2;
        Post(ui, time, PointerPhase::Down, PressAt);
        _down = true;
        _lastDrag = PressAt;
        _lastFrom = from;
        _lastProgressTime = time.time;
        return;
    }
    // Stuck behind something: back away and climb for a moment; stuck again right
    // after that, let go for half a second so the hero drops free.
    if (glm::length(from - _lastFrom) > 0.5f) {
        _lastFrom = from;
        _lastProgressTime = time.time;
        _stalls = 0;
    } else if (time.time - _lastProgressTime > NoProgressSeconds) {
        _lastProgressTime = time.time;
        if (++_stalls % 2 == 0) {
            Post(ui, time, PointerPhase::Up, _lastDrag);
            _down = false;
            _upFrames = 0;
            _upFramesWanted = DropFrames;
            return;
        }
        _detourUntil = time.time + DetourSeconds;
    }
    if (_enemy) StrikeAnew(time, from, to);
    const PhysicsWorld& physics = sword.GetWorld().GetSystem<PhysicsWorld>();
    const Vec3 via = AroundPlatforms(physics, from, OverHazards(physics, from, to), _gentle ? 0.0f : EnemyRoom);
    if (_trace && time.frameCount % 30 == 0)
        std::printf("t=%.2f goal=%s from=(%.2f, %.2f) to=(%.2f, %.2f) via=(%.2f, %.2f) active=%d stuck=%d hero=%d\n", time.time,
                    _goal.c_str(), from.x, from.y, to.x, to.y, via.x, via.y, sword.active, sword.collided,
                    game::CharacterCreator::Current()->health);
    Vec2 direction = Vec2(via - from);
    float reach = 1;
    if (_gentle) {
        // Arrive rather than orbit: aim less far, minus the way the sword already goes.
        direction -= Vec2(sword.Rb().Velocity()) * Braking;
        reach = std::clamp(glm::length(direction) / GentleRange, 0.15f, 1.0f);
    }
    // A detour backs away sideways first (out from under a ledge), then climbs.
    if (time.time < _detourUntil) {
        const float away = direction.x > 0 ? -1.0f : 1.0f;
        direction = _detourUntil - time.time > DetourSeconds / 2 ? Vec2(away, 0.1f) : Vec2(0.2f * away, 1);
        reach = 1;
    }
    if (glm::length(direction) < 1e-3f) direction = Vec2(0, 1);
    if (const Vec2 push = AwayFromHazards(physics, *game::CharacterCreator::Current()); push != Vec2(0)) {
        direction = glm::normalize(direction) + glm::normalize(push) * HazardPush;
        reach = 1;
    }
    const Vec2 drag = glm::round(PressAt + glm::normalize(direction) * DragReach * reach);
    if (drag == _lastDrag) return;  // the finger rests: nothing to post
    _lastDrag = drag;
    Post(ui, time, PointerPhase::Drag, drag);
}

std::string LevelBot::Script(const std::vector<std::string>& comments) const {
    std::string text;
    for (const std::string& comment : comments) text += "# " + comment + "\n";
    for (const ScriptedPointer& event : _events) text += InputScript::FormatLine(event) + "\n";
    return text;
}

} // namespace hf::test
