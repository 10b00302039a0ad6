// check_screenshot FILE [WIDTH HEIGHT]: exits 0 when the game's screenshot shows a
// scene and a title, else 1 with one line per failed check.
#include <iostream>
#include <string>

#include "support/ScreenshotCheck.h"

int main(int argc, char** argv) {
    using hf::test::ScreenshotCheck;
    if (argc != 2 && argc != 4) {
        std::cerr << "usage: check_screenshot FILE [WIDTH HEIGHT]\n";
        return 2;
    }
    ScreenshotCheck::Expectation expectation;
    if (argc == 4) {
        expectation.width = std::stoi(argv[2]);
        expectation.height = std::stoi(argv[3]);
    }
    std::string error;
    const ScreenshotCheck::Picture picture = ScreenshotCheck::Load(argv[1], error);
    if (!error.empty()) {
        std::cerr << "check_screenshot: " << error << '\n';
        return 1;
    }
    const auto problems = ScreenshotCheck::Problems(picture, expectation);
    for (const std::string& problem : problems) std::cerr << "check_screenshot: " << argv[1] << ": " << problem << '\n';
    if (problems.empty()) std::cout << "check_screenshot: " << argv[1] << ": scene and title present\n";
    return problems.empty() ? 0 : 1;
}
