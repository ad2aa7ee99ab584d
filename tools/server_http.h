// Puts the stand-in game server's answers behind an HTTP server: every
// endpoint is a POST under `prefix` (the path of the game's server URL).
#pragma once

#include <httplib.h>

#include <string>

#include "net/stand_in_server.h"

namespace vexa {

inline void bindStandInServer(httplib::Server& http, StandInServer& server, const std::string& prefix) {
    http.set_payload_max_length(StandInServer::kMaxBody + 1);
    http.set_read_timeout(5, 0);
    http.set_write_timeout(5, 0);
    // Only plain endpoint names: nothing in the path reaches the file system.
    http.Post(prefix + "([A-Za-z0-9_]+\\.php)",
              [&server](const httplib::Request& req, httplib::Response& res) {
                  StandInServer::Reply reply = server.handle(req.matches[1].str(), req.body);
                  res.status = reply.status;
                  res.set_content(reply.body, "text/plain");
              });
}

}  // namespace vexa
