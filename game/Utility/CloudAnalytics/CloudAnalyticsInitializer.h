#pragma once
// Starts the cloud analytics SDK: at start it has the SDK check its dependencies, and
// once the check completes switches its data collection on, whatever the check found.
// The check answers on a worker thread; the switch is handed to the main thread.
#include "engine/core/Component.h"

namespace hf::game {

class CloudAnalyticsInitializer : public Component {
public:
    void Start() override;
};

} // namespace hf::game
