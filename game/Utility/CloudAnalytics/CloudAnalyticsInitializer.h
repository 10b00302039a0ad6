#pragma once
// Starts the cloud analytics SDK: at start it has the SDK check its dependencies, and
// once they are found available switches its data collection on. The check answers
// on a worker thread; the answer is handed to the main thread before anything reads
// it. A failed check leaves collection off and is logged.
#include "engine/core/Component.h"

namespace hf {
class Platform;
enum class DependencyStatus;
}

namespace hf::game {

class CloudAnalyticsInitializer : public Component {
public:
    void Start() override;

private:
    static void OnDependenciesChecked(Platform& platform, DependencyStatus status);
};

} // namespace hf::game
