/*
 * Builds a controller from its JSON asset in two passes: states first, then the names in next,
 * entry and transitions, turned into indices the Animator can use directly. Bad content throws
 * through ContentJson::Fail, so a partly read controller is never returned.
 */
#include "engine/animation/AnimatorController.h"

#include <set>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/internal/ContentJson.h"
#include "engine/assets/Assets.h"

namespace hf {
namespace {

using nlohmann::json;

auto AsString = [](const FieldValue& v) { return v.AsString(); };
auto AsFloat = [](const FieldValue& v) { return v.AsFloat(); };

// The result points into root, which must outlive it.
const json& List(const json& root, const std::string& name, const ContentJson& where) {
    if (!root.contains(name)) where.Fail(name, "is missing");
    if (!root.at(name).is_array()) where.Fail(name, "expected a list");
    return root.at(name);
}

int StateIndex(const AnimatorController& controller, const std::string& name, const ContentJson& where, const std::string& field) {
    const int index = controller.FindState(name);
    if (index < 0) where.Fail(field, "no state named '" + name + "'");
    return index;
}

AnimatorState ReadState(const json& entry, const ContentJson& where, Assets& assets) {
    AnimatorState state;
    state.name = where.Field(entry, "name", AsString);
    // A missing clip and an explicit null mean the same: a state without a clip.
    if (entry.contains("clip") && !entry.at("clip").is_null())
        state.clip = assets.Load<AnimationClip>(where.Field(entry, "clip", AsString));
    if (entry.contains("blend")) state.blendSeconds = where.Field(entry, "blend", AsFloat);
    if (entry.contains("speed")) state.speed = where.Field(entry, "speed", AsFloat);
    if (state.blendSeconds < 0) where.Fail("blend", "must not be negative");
    return state;
}

std::shared_ptr<AnimatorController> Read(const json& root, const std::string& path, Assets& assets) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = path;
    const ContentJson top(path, "controller");
    const json& states = List(root, "states", top);
    if (states.empty()) top.Fail("states", "needs at least one state");
    std::set<std::string> names;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const ContentJson where(path, "states[" + std::to_string(i) + "]");
        controller->states.push_back(ReadState(states[i], where, assets));
        // FindState returns the first match, so a second state of the same name could never be
        // reached by name.
        if (!names.insert(controller->states.back().name).second) where.Fail("name", "a state of this name already exists");
    }
    // Names of later states are known only now.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].contains("next")) {
            const ContentJson where(path, "states[" + std::to_string(i) + "]");
            // With states Idle and Run, a next of "Run" is stored as 1; without the key, next
            // stays -1 and the state is not left by itself.
            controller->states[i].next = StateIndex(*controller, where.Field(states[i], "next", AsString), where, "next");
        }
    // Without an entry the index stays 0, which exists because an empty list was refused above.
    // The Animator indexes states with it unchecked.
    if (root.contains("entry")) controller->entry = StateIndex(*controller, top.Field(root, "entry", AsString), top, "entry");
    if (root.contains("transitions")) {
        const json& transitions = List(root, "transitions", top);
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            const ContentJson where(path, "transitions[" + std::to_string(i) + "]");
            AnimatorTransition transition;
            transition.trigger = where.Field(transitions[i], "trigger", AsString);
            transition.to = StateIndex(*controller, where.Field(transitions[i], "to", AsString), where, "to");
            // A missing from keeps -1, so the transition applies in every state; trigger and to
            // are required. List order is kept, because the first matching transition wins.
            if (transitions[i].contains("from"))
                transition.from = StateIndex(*controller, where.Field(transitions[i], "from", AsString), where, "from");
            controller->transitions.push_back(std::move(transition));
        }
    }
    return controller;
}

} // namespace

// The path used in names and errors is worked out from the file, not taken from the unnamed
// parameter.
std::shared_ptr<AnimatorController> AnimatorController::LoadAsset(const std::filesystem::path& file, const std::string&, Assets& assets) {
    const std::string path = ContentJson::AssetPathOf(file, assets);
    return Read(ContentJson::ReadObject(file, path), path, assets);
}

// Gives -1 for an unknown name. The same value means "any state" or "no next state" in the stored
// fields, so StateIndex refuses it while loading.
int AnimatorController::FindState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// Ignores from, so a trigger that only another state takes still counts as known and may wait.
bool AnimatorController::HasTrigger(const std::string& trigger) const {
    for (const AnimatorTransition& transition : transitions)
        if (transition.trigger == trigger) return true;
    return false;
}

} // namespace hf
