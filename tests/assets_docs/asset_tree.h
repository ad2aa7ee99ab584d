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
std::string sourcePath(const std::string& rel);
bool readFile(const std::string& path, std::string& out);
bool parseJson(const std::string& text, Json::Value& out, std::string* errors = nullptr);
std::vector<Required> loadRequired();

}  // namespace at
