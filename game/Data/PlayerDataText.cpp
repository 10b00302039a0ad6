/*
 * Converts the player record to its stored text and back. Write lists the fields in a fixed key
 * order and turns pool objects into list positions. Read parses the text, then a Reading fills a
 * freshly constructed record field by field, so whatever cannot be taken falls back to that
 * field's initial value. Each such departure goes through Problem, which logs it and clears the
 * flag returned as intact.
 */
#include "game/Data/PlayerDataText.h"

#include <cstdint>
#include <unordered_set>

#include "game/Configs/LevelConfigs.h"
#include "engine/assets/RecordReader.h"
#include "engine/assets/RecordWriter.h"
#include "engine/core/Log.h"

namespace hf::game {
namespace {

using Status = RecordReader::Status;

// Finds each pool entry's position by object identity. Entries outside the list are left out with
// a warning; with no list at all that is every entry, and the saved pool is empty.
std::vector<int> PoolPositions(const PlayerData& data, const LevelConfigs* authoredLevels) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < data.levelConfigs.size(); ++i) {
        const int position = authoredLevels ? authoredLevels->IndexOf(data.levelConfigs[i].get()) : -1;
        if (position < 0) {
            Log::Warning("levelConfigs: pool entry " + std::to_string(i) + " is not in the authored level list; not saved");
            continue;
        }
        positions.push_back(position);
    }
    return positions;
}

// Reads one record from a parsed text, noting whatever it could not take as it was.
class Reading {
public:
    // Keeps a reference to the reader and a plain pointer to the list, so both must outlive this
    // object.
    Reading(const RecordReader& reader, const LevelConfigs* authoredLevels)
        : _reader(reader), _authoredLevels(authoredLevels) {}

    PlayerData Record() {
        PlayerData data;
        Int("currentLevel", data.currentLevel, 0, PlayerData::MaxCount);
        Int("levelCount", data.levelCount, 0, PlayerData::MaxCount);
        Int("softCurrency", data.softCurrency, INT32_MIN, INT32_MAX);
        Bool("alreadyRateUs", data.alreadyRateUs);
        Bool("sound", data.sound);
        Bool("vibration", data.vibration);
        Bool("isRandomLevel", data.isRandomLevel);
        // The enum is read as an int so that its range is checked before the cast back; a rejected
        // number leaves the initial weapon type in place.
        int weaponType = static_cast<int>(data.currentEquipWeapon);
        Int("currentEquipWeapon", weaponType, 0, WeaponTypeCount - 1);
        data.currentEquipWeapon = static_cast<WeaponType>(weaponType);
        BoughtWeapons(data.boughtWeapons);
        Pool(data.levelConfigs);
        Int("selectedWeapon", data.selectedWeapon, 0, WeaponTypeCount - 1);
        // An unknown key costs no data in the record but still clears the intact flag, so the
        // caller can keep the full text.
        for (const std::string& key : _reader.UnknownKeys()) Problem(key, "is not part of the record; ignored");
        return data;
    }

    // Meaningful only after Record has run, since the flag starts true and is cleared along the
    // way.
    bool Intact() const { return _intact; }

private:
    void Problem(const std::string& key, const std::string& what) {
        Log::Warning("saved data: " + key + " " + what);
        _intact = false;
    }

    // Returns true only when a value was read; callers then go on to range or content checks.
    // Otherwise they return and the field keeps what it had.
    bool Check(const std::string& key, Status status) {
        if (status == Status::Missing) Problem(key, "is missing; it keeps its first-launch value");
        if (status == Status::WrongKind) Problem(key, "has a value of the wrong kind; it keeps its first-launch value");
        return status == Status::Read;
    }

    void Int(const std::string& key, int& value, int lowest, int highest) {
        // Read into a local first, so a number out of range never reaches the field. A
        // currentLevel of -3, for example, is reported and the field stays 0.
        int read = value;
        if (!Check(key, _reader.ReadInt(key, read))) return;
        if (read < lowest || read > highest) {
            Problem(key, "is out of range (" + std::to_string(read) + "); reset to " + std::to_string(value));
            return;
        }
        value = read;
    }

    void Bool(const std::string& key, bool& value) { Check(key, _reader.ReadBool(key, value)); }

    // One pass over the list, however long a hostile record makes it.
    void BoughtWeapons(std::vector<std::string>& owned) {
        std::vector<std::string> read;
        if (!Check("boughtWeapons", _reader.ReadStringList("boughtWeapons", read))) return;
        std::unordered_set<std::string> seen;
        std::size_t repeats = 0;
        for (std::string& id : read) {
            // The set takes a copy of the id, which leaves the string free to be moved into the
            // result below. For "001", "002", "001" the result is "001", "002" with one repeat,
            // and the order of first appearance is kept.
            if (!seen.insert(id).second) {
                ++repeats;
                continue;
            }
            owned.push_back(std::move(id));
        }
        if (repeats > 0) Problem("boughtWeapons", "holds " + std::to_string(repeats) + " ids more than once; each kept once");
    }

    void Pool(std::vector<std::shared_ptr<LevelConfig>>& pool) {
        std::vector<int> positions;
        if (!Check("levelConfigs", _reader.ReadIntList("levelConfigs", positions))) return;
        // Without an authored list the count is 0, so the range test below rejects each position
        // before the null pointer could be used.
        const int authoredCount = _authoredLevels ? static_cast<int>(_authoredLevels->levels.size()) : 0;
        for (int position : positions) {
            // With three authored levels, the saved positions 0, 3, 1 give a pool of levels 0 and
            // 1, and 3 is reported. An empty slot in the list is treated the same way. Order and
            // repeated positions are kept.
            if (position < 0 || position >= authoredCount || !_authoredLevels->levels[position]) {
                Problem("levelConfigs", "entry " + std::to_string(position) + " names no authored level; dropped");
                continue;
            }
            pool.push_back(_authoredLevels->levels[position]);
        }
    }

    const RecordReader& _reader;
    const LevelConfigs* _authoredLevels;
    bool _intact = true;
};

} // namespace

// Each key written here needs its counterpart in Reading::Record. A key missing there would come
// back as unknown, and the game's own text would count as not intact.
std::string PlayerDataText::Write(const PlayerData& data, const LevelConfigs* authoredLevels) {
    return RecordWriter()
        .Int("currentLevel", data.currentLevel)
        .Int("levelCount", data.levelCount)
        .Int("softCurrency", data.softCurrency)
        .Bool("alreadyRateUs", data.alreadyRateUs)
        .Bool("sound", data.sound)
        .Bool("vibration", data.vibration)
        .Bool("isRandomLevel", data.isRandomLevel)
        .Int("currentEquipWeapon", static_cast<int>(data.currentEquipWeapon))
        .StringList("boughtWeapons", data.boughtWeapons)
        .IntList("levelConfigs", PoolPositions(data, authoredLevels))
        .Int("selectedWeapon", data.selectedWeapon)
        .Text();
}

PlayerDataText::ReadResult PlayerDataText::Read(std::string_view text, const LevelConfigs* authoredLevels) {
    RecordReader reader(text);
    if (!reader.Parsed()) {
        Log::Warning("saved data cannot be read (" + reader.Error() + "); starting from first-launch values");
        // Not intact, so LoadPlayerData sets the unreadable text aside before any save replaces
        // it.
        return {PlayerData{}, false};
    }
    Reading reading(reader, authoredLevels);
    PlayerData data = reading.Record();
    return {std::move(data), reading.Intact()};
}

} // namespace hf::game
