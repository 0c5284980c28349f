// Every name the code looks for in content, and that content ships today, still occurs there as
// a whole JSON string: renaming a key, a prop or a bone in content alone would switch its rule
// off without a sign.
#include "game/core/content_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path Content = fs::path(TALETOWN_SOURCE_DIR) / "content";

// `name`, quoted, occurs in one of the content's JSON files (read once).
bool OccursInContent(std::string_view name) {
    static const std::string all = [] {
        std::string text;
        for (const auto& entry : fs::recursive_directory_iterator(Content)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream read;
            read << in.rdbuf();
            text += read.str();
        }
        return text;
    }();
    return all.find("\"" + std::string(name) + "\"") != std::string::npos;
}

TEST(ContentNames, EveryShippedNameTheCodeMatchesOccursInContent) {
    for (const auto& name : game::content_names::AllContentNames()) {
        if (name.Shipped) EXPECT_TRUE(OccursInContent(name.Text)) << name.Text;
    }
}

}  // namespace
