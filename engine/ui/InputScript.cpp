/*
 * Converts between pointer events and lines of text. Parse checks a line completely before storing
 * its event, and the first bad line throws, so a caller never gets a partial script. Load runs
 * Parse on a file's contents with the file's path as the name used in errors, while FormatLine
 * writes a press, drag or release back in the same format.
 */
#include "engine/ui/InputScript.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/assets/AssetFile.h"
#include "engine/assets/ContentError.h"

namespace hf {
namespace {

const char* PhaseWord(PointerPhase phase) {
    switch (phase) {
        case PointerPhase::Down: return "down";
        case PointerPhase::Drag: return "drag";
        case PointerPhase::Up: break;
    }
    return "up";
}

// Leaves phase untouched when the word is unknown.
bool ParsePhase(const std::string& word, PointerPhase& phase) {
    if (word == "down") phase = PointerPhase::Down;
    else if (word == "drag") phase = PointerPhase::Drag;
    else if (word == "up") phase = PointerPhase::Up;
    else return false;
    return true;
}

// A number of the line, finite; false when the word is missing or not a number.
bool ReadNumber(std::istringstream& in, float& value) {
    std::string word;
    if (!(in >> word)) return false;
    std::size_t used = 0;
    try {
        value = std::stof(word, &used);
    } catch (const std::exception&) {
        // std::stof throws both for a word that isn't a number and for one out of float's range.
        return false;
    }
    // std::stof stops at the first character it can't use: "12px" yields 12 with used at 2 of 4,
    // and is refused. It also accepts "inf" and "nan", hence the finite check.
    return used == word.size() && std::isfinite(value);
}

} // namespace

InputScript InputScript::Parse(std::string_view text, const std::string& fileName) {
    InputScript script;
    script._fileName = fileName;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto fail = [&](const std::string& why) {
            throw ContentError(fileName + ":" + std::to_string(number) + ": " + why + " (expected '<seconds> down|drag|up <x> <y>' or '<seconds> tap <path>')");
        };
        // Counting '\r' as blank lets empty lines of a file with CRLF endings be skipped too.
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;

        std::istringstream in(line);
        // The braces zero the fields, so a tap keeps position (0, 0) and phase Down.
        ScriptedPointer event{};
        event.line = number;
        std::string phase, rest;
        if (!ReadNumber(in, event.time) || event.time < 0) fail("bad time");
        if (!(in >> phase)) fail("bad event kind ''");
        if (phase == "tap") {
            // The path is a single word; one containing a space leaves a remainder that the check
            // for extra words refuses.
            if (!(in >> event.target)) fail("a tap needs the path of a UI element");
        } else {
            if (!ParsePhase(phase, event.phase)) fail("bad event kind '" + phase + "'");
            if (!ReadNumber(in, event.position.x) || !ReadNumber(in, event.position.y)) fail("bad position");
        }
        if (in >> rest) fail("unexpected '" + rest + "'");
        // Equal times pass, and such events keep their order in the file.
        if (!script._events.empty() && event.time < script._events.back().time) fail("time goes backwards");
        script._events.push_back(event);
    }
    return script;
}

std::string InputScript::FormatLine(const ScriptedPointer& event) {
    // Time 1.5 with a press at (562.5, 1218) gives "1.500000 down 562.5 1218.0".
    char line[96];
    std::snprintf(line, sizeof line, "%.6f %s %.1f %.1f", static_cast<double>(event.time), PhaseWord(event.phase),
                  static_cast<double>(event.position.x), static_cast<double>(event.position.y));
    return line;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    return Parse(AssetFile::ReadNamed(file, file.string(), AssetFile::InputScriptBytes), file.string());
}

} // namespace hf
