/*
 * Lets a test alter a private copy of the shipped content and see what the content checker says
 * about it. ContentCopy fills a ContentFolder when constructed, and its editing methods take paths
 * relative to that root. A test edits files first, then passes Root() to CheckContent, which
 * returns the checker's code and both text streams as a CheckRun. The folder goes when the
 * ContentCopy is destroyed, so the check has to run before that.
 */
#pragma once
// A copy of the shipped content in a folder of its own, to change and check, and a run
// of the content checker over a folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/ContentCheck.h"
#include "support/ContentFolder.h"
#include "support/ShippedContentRoot.h"

namespace hf::test {

class ContentCopy {
public:
    ContentCopy() { std::filesystem::copy(ShippedContentRoot(), _folder.Root(), std::filesystem::copy_options::recursive); }

    // A file that can't be opened reads as an empty string, not as an error.
    std::string Read(const std::string& path) const {
        std::ifstream in(_folder.Root() / path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& path, const std::string& text) const { _folder.Write(path, text); }
    // Changes the first match only. With no match the assertion ends this method, not the calling
    // test, and the file stays as it was.
    void Replace(const std::string& path, const std::string& from, const std::string& to) const {
        std::string text = Read(path);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << "'" << from << "' is no longer in " << path;
        _folder.Write(path, text.replace(at, from.size(), to));
    }
    // The file is rewritten with two-space indents and sorted keys, so text looked for by a later
    // Replace must match that layout.
    void EditJson(const std::string& path, const std::function<void(nlohmann::json&)>& edit) const {
        nlohmann::json document = nlohmann::json::parse(Read(path));
        edit(document);
        _folder.Write(path, document.dump(2));
    }
    // Throws if the target already exists; missing parent folders are made.
    void Copy(const std::string& from, const std::string& to) const {
        std::filesystem::create_directories((_folder.Root() / to).parent_path());
        std::filesystem::copy_file(_folder.Root() / from, _folder.Root() / to);
    }
    void Remove(const std::string& path) const { std::filesystem::remove_all(_folder.Root() / path); }
    const std::filesystem::path& Root() const { return _folder.Root(); }

    // The named child of an object entry of a template.
    static nlohmann::json& Child(nlohmann::json& entry, const std::string& name) {
        // The reference returned points into the document, so a change made through it inside an
        // EditJson callback is written back.
        for (nlohmann::json& child : entry["children"])
            if (child.value("name", "") == name) return child;
        throw std::runtime_error("no child named " + name);
    }
    // The fields of the first component of that type on an object entry.
    static nlohmann::json& Fields(nlohmann::json& entry, const std::string& type) {
        for (nlohmann::json& component : entry["components"])
            if (component["type"] == type) return component["fields"];
        throw std::runtime_error("no " + type + " component");
    }

private:
    ContentFolder _folder;
};

struct CheckRun {
    int code;
    std::string out, errors;

    // Some line holds every part, in order.
    bool Names(const std::vector<std::string>& parts) const {
        std::istringstream lines(errors);
        for (std::string line; std::getline(lines, line);) {
            // Starts again on each line, so parts spread over two lines don't count.
            std::size_t at = 0;
            bool all = true;
            for (const std::string& part : parts)
                if ((at = line.find(part, at)) == std::string::npos) {
                    all = false;
                    break;
                }
            if (all) return true;
        }
        return false;
    }
};

inline CheckRun CheckContent(const std::filesystem::path& root) {
    std::ostringstream out, errors;
    const int code = app::ContentCheck::Run(root, out, errors);
    return {code, out.str(), errors.str()};
}

} // namespace hf::test
