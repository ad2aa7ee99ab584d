// Shared helpers of the asset tests: the built asset tree, the list of what the
// game looks up (assets/docs/required.txt) and JSON reading.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

namespace at {

struct Required {
    std::string path;  // under the asset tree
    std::string kind;  // doc, sound, data, level
    std::vector<std::string> reqs;
};

std::string assetRoot();  // the build's asset tree
bool treeBuilt();         // false when this build makes no asset tree (VEXA_ASSETS off)
std::string sourcePath(const std::string& rel);
bool readFile(const std::string& path, std::string& out);
bool parseJson(const std::string& text, Json::Value& out, std::string* errors = nullptr);
std::vector<Required> loadRequired();

}  // namespace at

// Tests of the built tree skip (rather than fail) in a build that makes none.
#define AT_NEED_TREE() \
    if (!at::treeBuilt()) GTEST_SKIP() << "no asset tree in this build (VEXA_ASSETS is off)"
