/*
 * Registers the content types, parses the arguments and hands over to one runner, whose result
 * becomes the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/DesktopRunner.h"
#include "app/HeadlessRunner.h"
#include "app/RegisterTypes.h"

int main(int argc, char** argv) {
    using namespace hf::app;
    RegisterAllTypes();
    const CommandLine::Result parsed = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "hiltfall: " << parsed.error << '\n';
        return 2;
    }
    if (parsed.options.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    // The order decides between modes: --check wins over --headless, and a window run, played or
    // for a screenshot, is what remains.
    if (parsed.options.check) return ContentCheck::Run(parsed.options.contentDir, std::cout, std::cerr);
    if (parsed.options.headless) return HeadlessRunner::Run(parsed.options, std::cerr);
    return DesktopRunner::Run(parsed.options, std::cerr);
}
