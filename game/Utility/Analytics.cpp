/*
 * Turns the level start and finish events into analytics reports. Each report empties the shared
 * _buffer, fills it, sends it and then reads it back for the log line, so the buffer must stay
 * intact until the log is written. The attempt's length is the gap between _startTime and
 * _endTime, which a start report sets equal and a per-frame routine then widens.
 */
#include "game/Utility/Analytics.h"

#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace hf::game {
namespace {

// Linear search that returns the first match; a missing key gives an empty string, so a log line
// can be built from any buffer.
std::string Value(const AnalyticsParameters& buffer, const char* key) {
    for (const auto& [name, value] : buffer)
        if (name == key) return value;
    return "";
}

} // namespace

std::string Analytics::ResultName(LevelData::LevelResult result) {
    switch (result) {
        case LevelData::LevelResult::Lose: return "Lose";
        case LevelData::LevelResult::Win: return "Win";
        case LevelData::LevelResult::Leave: return "Leave";
        // Breaks out to the shared return below, which also catches a value outside the
        // enumeration.
        case LevelData::LevelResult::Undefined: break;
    }
    return "Undefined";
}

void Analytics::Awake() {
    _subscriptions.Add(GameEvents::LevelStartAnalytic, this, &Analytics::OnLevelStartAnalytic);
    _subscriptions.Add(GameEvents::LevelFinishAnalytic, this, &Analytics::OnLevelFinishAnalytic);
}

void Analytics::OnDestroy() { _subscriptions.Clear(); }

void Analytics::OnEnable() { _timerUpdateCor = StartRoutine(TimerUpdateCor()); }

void Analytics::OnDisable() {
    if (_timerUpdateCor) StopRoutine(_timerUpdateCor);
    // The handle is emptied so that it no longer refers to the stopped routine; the next OnEnable
    // starts a new one.
    _timerUpdateCor = {};
}

void Analytics::Start() { StartVendorAnalytics(); }

void Analytics::OnLevelStartAnalytic(const LevelData& data) {
    // The record is replaced before the report goes out. A finish report leaves it alone, so it
    // stays available between levels.
    _currentLevelData = data;
    LevelStart(data);
}

void Analytics::OnLevelFinishAnalytic(const LevelData& data) { LevelFinish(data); }

void Analytics::AddLevelParameters(const LevelData& data) {
    // The stored level counts from 0 and the report from 1: a stored 4 is sent as "5". The level
    // name below uses the record's own index without that shift.
    _buffer.emplace_back(EProp_Level, std::to_string(GameValues::GetCurrentLevel() + 1));
    _buffer.emplace_back(EProp_Name, "level_" + std::to_string(data.Index()));
    _buffer.emplace_back(EProp_Count, std::to_string(data.LevelCount()));
    _buffer.emplace_back(EProp_Random, GameValues::GetRandomLevel() ? "1" : "0");
    _buffer.emplace_back(EProp_Type, "normal");  // the one level type
}

void Analytics::Send(const char* event) {
    MobileAnalytics& analytics = GetWorld().GetSystem<Platform>().GetAnalytics();
    analytics.ReportEvent(event, _buffer);
    analytics.SendEventsBuffer();
}

void Analytics::LevelStart(const LevelData& data) {
    PrepareBuffer();
    AddLevelParameters(data);
    Send(E_LevelStart);
    // Both ends get the same moment, which makes the attempt's length 0 whatever the clock had
    // gathered since the last level.
    _startTime = _endTime = GetTime().time;
    Log::Info("Level Started; Level Name " + Value(_buffer, EProp_Name) + "; Level Number " + Value(_buffer, EProp_Level) +
              "; Level Count " + Value(_buffer, EProp_Count) + ";Level Random " + Value(_buffer, EProp_Random) +
              "; Level Type " + Value(_buffer, EProp_Type));
}

void Analytics::LevelFinish(const LevelData& data) {
    PrepareBuffer();
    AddLevelParameters(data);
    _buffer.emplace_back(EProp_Result, ResultName(data._LevelResult()));
    // Whole seconds, truncated: a start at 100.0 and an end at 112.9 are sent as "12". The clock
    // is not stopped here, so a second finish without a new start would report a longer time.
    _buffer.emplace_back(EProp_Time, std::to_string(static_cast<int>(_endTime - _startTime)));
    Send(E_LevelFinish);
    Log::Info("Level Finished; Level Name " + Value(_buffer, EProp_Name) + "; Level Number " + Value(_buffer, EProp_Level) +
              "; Level Count " + Value(_buffer, EProp_Count) + "; Level Random " + Value(_buffer, EProp_Random) +
              "; Level Type " + Value(_buffer, EProp_Type) + "; Level Result " + Value(_buffer, EProp_Result) +
              "; Level Time " + Value(_buffer, EProp_Time));
}

Routine Analytics::TimerUpdateCor() {
    while (true) {
        // Adds frame steps instead of copying the current time, so frames spent disabled are
        // missing from the attempt's length.
        _endTime += GetTime().deltaTime;
        co_await NextFrame();
    }
}

void Analytics::StartVendorAnalytics() {
    VendorAnalytics& vendor = GetWorld().GetSystem<Platform>().GetVendorAnalytics();
    Ref<Analytics> self(this);
    // A failed initialisation ends the start-up: no retry, no report.
    vendor.Initialize([self, &vendor](bool succeeded) {
        // The answer may come after this component is gone, so self is tested before collection
        // starts. The vendor is held by plain reference and has to outlive the callback.
        if (succeeded && self) vendor.StartDataCollection();
    });
}

} // namespace hf::game
