#pragma once
// Record of one advertisement event: what happened, to which format, for which
// placement. Never changed after construction.
#include <string>

namespace hf::game {

class AdsData {
public:
    AdsData(std::string result, std::string type, std::string placement, bool connection)
        : _type(std::move(type)), _placement(std::move(placement)), _result(std::move(result)), _connection(connection) {}

    const std::string& Type() const { return _type; }            // "interstitial" or "rewarded"
    const std::string& Placement() const { return _placement; }  // "level_finish", "get_weapon_for_free", ...
    const std::string& Result() const { return _result; }        // "success", "not_available", "start", ...
    // Every producer passes true; the events take their connection from the live test.
    bool Connection() const { return _connection; }

private:
    std::string _type;
    std::string _placement;
    std::string _result;
    bool _connection;
};

} // namespace hf::game
