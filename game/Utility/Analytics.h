#pragma once
// Level analytics: reports the start and the end of every level attempt to the mobile
// analytics service, sending its buffer at once after each, and measures the attempt
// in game time. Keeps the last level-start record for the other reporters; it is
// empty until the first start report. Subscribed for its whole life, not only while
// enabled; the level clock runs only while enabled. Starts the vendor analytics too.
#include <optional>
#include <string>

#include "game/Data/LevelData.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"
#include "engine/platform/MobileAnalytics.h"

namespace hf::game {

class Analytics : public Component {
public:
    static constexpr const char* E_LevelStart = "level_start";
    static constexpr const char* E_LevelFinish = "level_finish";
    static constexpr const char* EProp_Level = "level_number";
    static constexpr const char* EProp_Name = "level_name";
    static constexpr const char* EProp_Count = "level_count";
    static constexpr const char* EProp_Random = "level_random";
    static constexpr const char* EProp_Type = "level_type";
    static constexpr const char* EProp_Result = "result";
    static constexpr const char* EProp_Time = "time";

    // The record of the last level-start report; empty before the first.
    static const std::optional<LevelData>& CurrentLevelData() { return _currentLevelData; }
    // Forgets the record: a new run of the game starts without one.
    static void ResetCurrentLevelData() { _currentLevelData.reset(); }
    const std::optional<LevelData>& GetCurrentLevelData() const { return _currentLevelData; }

    static std::string ResultName(LevelData::LevelResult result);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelStartAnalytic(const LevelData& data);
    void OnLevelFinishAnalytic(const LevelData& data);
    void LevelStart(const LevelData& data);
    void LevelFinish(const LevelData& data);
    void PrepareBuffer() { _buffer.clear(); }
    // The five keys both events carry, in order.
    void AddLevelParameters(const LevelData& data);
    void Send(const char* event);
    Routine TimerUpdateCor();
    void StartVendorAnalytics();

    static inline std::optional<LevelData> _currentLevelData;

    AnalyticsParameters _buffer;
    float _endTime = 0;
    float _startTime = 0;
    RoutineHandle _timerUpdateCor;
    Subscriptions _subscriptions;
};

} // namespace hf::game
