// Prints the content field reference of every type the game registers, or with
// --check FILE fails when FILE differs from it (a test runs that on docs/content-fields.md).
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/RegisterTypes.h"
#include "engine/assets/FieldReference.h"

namespace {

int Check(const std::string& path, const std::string& reference) {
    std::ifstream file(path);
    std::stringstream written;
    written << file.rdbuf();
    if (file && written.str() == reference) return 0;
    std::istringstream want(reference);
    std::istringstream have(written.str());
    std::string wanted, had;
    int line = 1;
    while (std::getline(want, wanted) && std::getline(have, had) && wanted == had) ++line;
    std::cerr << path << " differs from the type registry from line " << line << " on (the registry gives \"" << wanted
              << "\"); write it anew with scripts/make-field-reference.sh\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    hf::app::RegisterAllTypes();
    const std::string reference = hf::FieldReference::Markdown();
    if (argc == 3 && std::string(argv[1]) == "--check") return Check(argv[2], reference);
    if (argc != 1) {
        std::cerr << "usage: field_reference [--check FILE]\n";
        return 2;
    }
    std::cout << reference;
    return 0;
}
