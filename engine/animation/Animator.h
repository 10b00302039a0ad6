#pragma once
// Plays an AnimatorController on the transforms below its object. Triggers wait until a
// transition from the current state (or from any state) takes them; a trigger that no
// transition names is ignored with one warning. A disabled animator holds its pose.
// Without a controller, a lone `clip` plays as the only state (a saw spinning, a key bobbing).
// An animator that moves bodies the physics pushes with (a kinematic platform, a spike)
// sets animatePhysics: it then advances with every physics step instead of every frame,
// so each step sees the body move by exactly one step of its clip.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class AnimationClip;
class AnimatorController;
struct AnimatorState;

class Animator final : public Component {
public:
    static void DescribeFields(Binder<Animator>& binder);
    std::shared_ptr<AnimatorController> controller;
    std::shared_ptr<AnimationClip> clip;  // used when there is no controller
    float speed = 1;  // playback rate of every state, on top of the state's own
    bool animatePhysics = false;

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const { return _pending.contains(trigger); }

    // Empty before a controller is played.
    std::string CurrentStateName() const;
    float StateSeconds() const { return _stateSeconds; }

    void Update() override;
    void FixedUpdate() override;

private:
    struct Binding {
        std::size_t track;
        Ref<Object> target;
        Vec3 startPosition;
        Quat startRotation;
        Vec3 startScale;
    };

    void Play(float seconds);
    void FollowController();
    void Enter(int state);
    bool TakeTrigger();
    void Advance(float seconds);
    void Apply() const;
    const AnimatorState* State() const;

    std::shared_ptr<AnimatorController> Wanted();

    std::shared_ptr<AnimatorController> _playing;
    std::shared_ptr<AnimationClip> _loneClip;  // the clip _playing was made for, if any
    int _state = -1;
    float _stateSeconds = 0;
    std::vector<Binding> _bindings;
    std::set<std::string> _pending;
    std::set<std::string> _warned;
};

} // namespace hf
