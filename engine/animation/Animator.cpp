/*
 * Steps one state machine over the tracks of its current clip and writes the blended results into
 * the local transforms of the objects those tracks name. Each tick first picks up a changed
 * controller or clip, then lets one pending trigger switch state, then advances the state's time
 * and writes the pose. Entering a state records the pose found at that moment, and later ticks
 * blend from it towards the clip.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace hf {

void Animator::DescribeFields(Binder<Animator>& binder) {
    binder.Field("controller", &Animator::controller)
        .Field("clip", &Animator::clip)
        .Field("speed", &Animator::speed)
        .Field("animatePhysics", &Animator::animatePhysics);
}

void Animator::SetTrigger(const std::string& trigger) {
    // Must come first: picking up a new controller clears the pending triggers, so a trigger
    // stored before that would be lost on the next tick.
    FollowController();
    if (!_playing || !_playing->HasTrigger(trigger)) {
        if (_warned.insert(trigger).second)
            Log::Warning("Animator on '" + GetObject().Name() + "': no transition takes the trigger '" + trigger + "'");
        return;
    }
    _pending.insert(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) { _pending.erase(trigger); }

std::string Animator::CurrentStateName() const {
    const AnimatorState* state = State();
    return state ? state->name : std::string();
}

void Animator::Update() {
    if (!animatePhysics) Play(GetTime().deltaTime);
}

// Inside a fixed step the frame's delta is that step.
void Animator::FixedUpdate() {
    if (animatePhysics) Play(GetTime().deltaTime);
}

void Animator::Play(float seconds) {
    FollowController();
    if (!_playing) return;
    TakeTrigger();
    Advance(seconds * speed);
    Apply();
}

const AnimatorState* Animator::State() const {
    if (!_playing || _state < 0) return nullptr;
    return &_playing->states[static_cast<std::size_t>(_state)];
}

// Returns the current controller again while the lone clip is unchanged; a fresh one each tick
// would look like a swap and restart the clip.
std::shared_ptr<AnimatorController> Animator::Wanted() {
    if (controller || !clip) return controller;
    if (_loneClip == clip) return _playing;
    auto lone = std::make_shared<AnimatorController>();
    lone->name = clip->name;
    lone->states.push_back({"Default", clip, 0, 1, -1});
    return lone;
}

// A controller (or lone clip) given or swapped at run time starts over at its entry state.
void Animator::FollowController() {
    std::shared_ptr<AnimatorController> wanted = Wanted();
    if (wanted == _playing) return;
    _playing = std::move(wanted);
    _loneClip = controller ? nullptr : clip;
    _pending.clear();
    _state = -1;
    _bindings.clear();
    if (_playing) Enter(_playing->entry);
}

void Animator::Enter(int state) {
    _state = state;
    _stateSeconds = 0;
    _bindings.clear();
    const AnimatorState& entered = *State();
    if (!entered.clip) return;
    for (std::size_t i = 0; i < entered.clip->tracks.size(); ++i) {
        const std::string& path = entered.clip->tracks[i].path;
        Object* target = GetObject().FindChild(path);
        if (!target) {
            // The prefix keeps paths apart from trigger names, which share this set.
            if (_warned.insert("path:" + path).second)
                Log::Warning("Animator on '" + GetObject().Name() + "': no object at '" + path + "' for clip " + entered.clip->name);
            continue;
        }
        // The track index is stored because tracks without an object are skipped, so bindings and
        // tracks may not line up.
        const Transform& transform = target->GetTransform();
        _bindings.push_back({i, target, transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()});
    }
}

// One transition per frame, the first in authored order whose trigger is set.
bool Animator::TakeTrigger() {
    for (const AnimatorTransition& transition : _playing->transitions) {
        if (transition.from >= 0 && transition.from != _state) continue;
        // A trigger is used up only by the transition that takes it; the others stay pending for
        // later ticks.
        if (!_pending.erase(transition.trigger)) continue;
        Enter(transition.to);
        return true;
    }
    return false;
}

void Animator::Advance(float seconds) {
    const AnimatorState& state = *State();
    _stateSeconds += seconds * state.speed;
    if (state.clip && state.next >= 0 && state.clip->Finished(_stateSeconds)) {
        // Enter takes its blend start from the transforms as they stand. Time past the end is
        // dropped: a 0.5 s clip reaching 0.51 s starts the next state at 0.
        Apply();  // land on the clip's last values before leaving it
        Enter(state.next);
    }
}

void Animator::Apply() const {
    const AnimatorState& state = *State();
    if (!state.clip) return;
    const float clipTime = state.clip->WrapTime(_stateSeconds);
    // State time already includes both speeds, so faster playback also blends faster. With a 0.2 s
    // blend, 0.05 s gives weight 0.25; a zero blend skips the division and takes the clip's values
    // at once.
    const float weight = state.blendSeconds > 0 ? math::Clamp01(_stateSeconds / state.blendSeconds) : 1.0f;
    for (const Binding& binding : _bindings) {
        Object* target = binding.target.Get();
        if (!target) continue;
        const TrackSample sample = state.clip->tracks[binding.track].Sample(clipTime);
        Transform& transform = target->GetTransform();
        if (sample.position) transform.SetLocalPosition(glm::mix(binding.startPosition, *sample.position, weight));
        if (sample.rotation) transform.SetLocalRotation(math::Nlerp(binding.startRotation, *sample.rotation, weight));
        if (sample.scale) transform.SetLocalScale(glm::mix(binding.startScale, *sample.scale, weight));
    }
}

} // namespace hf
