/*
 * Each overridden hook appends one entry to a log held by reference, so several components given
 * the same log leave their calls in one list, in the order they ran.
 */
#pragma once
// Test component that records every hook it receives, with the frame number.
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace hf::test {

struct HookRecord {
    std::string who;
    std::string hook;
    int frame;
};

class RecordingComponent : public Component {
public:
    RecordingComponent(std::vector<HookRecord>& log, std::string who) : _log(log), _who(std::move(who)) {}

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* hook) { _log.push_back({_who, hook, GetTime().frameCount}); }

    // Not owned: the vector has to outlive the component, its OnDestroy included.
    std::vector<HookRecord>& _log;
    std::string _who;
};

} // namespace hf::test
