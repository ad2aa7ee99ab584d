// The server calls of the level's dialogs (the three-star price and purchase,
// the diamond offers) and the record of tools used, behind one replaceable
// transport. Without one installed there is no server: every request is
// answered "no response" on the next frame, as an unreachable network would.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>

namespace EndServer {

struct Answer {
    bool responded = false;  // false: no answer at all
    int status = 0;          // HTTP status when responded
    Json::Value body;        // the decoded JSON body (null when it was none)
};
using Done = std::function<void(const Answer&)>;
using Transport =
    std::function<void(const std::string& url, const Json::Value& body, bool encrypted, Done done)>;

// An empty transport restores "no server".
void setTransport(Transport transport);
void request(const std::string& url, const Json::Value& body, bool encrypted, Done done);

// An integer field of an accepted answer (status 200, a JSON object holding an
// integer under `key`); false otherwise.
bool readInt(const Answer& answer, const std::string& key, int& out);

// Records that the player used `count` of server item `item` (kind 0 a use).
using ConfirmSink = std::function<void(int item, int kind, int count)>;
void setConfirmSink(ConfirmSink sink);
void confirm(int item, int kind, int count);

}  // namespace EndServer
