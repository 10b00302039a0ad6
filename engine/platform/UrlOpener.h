#pragma once
// Opens a web address outside the game (the store page). Only http and https
// addresses are handed on; anything else is refused with a log line, so content
// can never make the platform run a file or a command.
#include <string>

namespace hf {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // False when the address was refused or could not be handed on.
    bool Open(const std::string& url);

    static bool IsWebAddress(const std::string& url);

protected:
    virtual bool OpenWebAddress(const std::string& url) = 0;
};

} // namespace hf
