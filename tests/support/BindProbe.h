#pragma once
// Test content types that carry one field of every bindable kind.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ConfigAsset.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"

namespace hf::test {

enum class ProbeMode { Idle, Run, Fly };

class ProbeConfig : public ConfigAsset {
public:
    static void DescribeFields(Binder<ProbeConfig>& binder);

    int value = 0;
    std::shared_ptr<ProbeConfig> next;
    std::shared_ptr<Template> prefab;
};

class OtherConfig : public ConfigAsset {
public:
    static void DescribeFields(Binder<OtherConfig>& binder);

    std::string text;
};

class BindProbe : public Component {
public:
    static void DescribeFields(Binder<BindProbe>& binder);

    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Vec2 size{0};
    Vec3 offset{0};
    Quat turn{1, 0, 0, 0};
    Color tint;
    ProbeMode mode = ProbeMode::Idle;
    Ref<Object> target;
    Ref<BindProbe> peer;
    std::shared_ptr<Template> prefab;
    std::shared_ptr<ProbeConfig> config;
    std::vector<int> steps;
    std::vector<Ref<Object>> targets;
    int doubled = 0;  // bound by a custom setter

    // What Awake saw: the world runs hooks only after every field of the tree is bound.
    bool peerBoundAtAwake = false;
    int countAtAwake = -1;
    void Awake() override {
        peerBoundAtAwake = static_cast<bool>(peer);
        countAtAwake = count;
    }
};

// Has no fields; a Ref<BindProbe> to its object must be refused.
class PlainProbe : public Component {};

} // namespace hf::test
