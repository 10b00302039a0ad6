#pragma once
// A world-wide service (physics, UI input, audio) that takes part in the frame.
// Systems are created on first use by World::GetSystem and run in that order.
namespace hf {

class WorldSystem {
public:
    virtual ~WorldSystem() = default;

    virtual void ProcessInput() {}         // 1: before fixed steps
    virtual void FixedStep(float) {}       // 2: after every FixedUpdate of the step
    virtual void DispatchFixedEvents() {}  // 2: after every system stepped
    virtual void AfterUpdate() {}          // 5: with routines and delayed calls
    virtual void LateUpdate() {}           // 6: after every component's LateUpdate
    virtual void EndFrame() {}             // 7: after destroyed objects left the scene
};

} // namespace hf
