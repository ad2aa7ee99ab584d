// What the local stand-in game server answers (`vexa server`, the network
// tests): the same encoded envelope as the real one, a user id per device,
// item prices, purchases, the diamond offers and acknowledged reports and
// records. State is one JSON file in its data folder. No sockets here: the
// caller hands in an endpoint and a request body and sends back the reply.
#pragma once

#include <json/json.h>

#include <mutex>
#include <string>

class StandInServer {
  public:
    struct Reply {
        int status = 200;
        std::string body;  // encoded
    };
    static constexpr size_t kMaxBody = 256 * 1024;

    // dataDir "" keeps the state in memory only.
    explicit StandInServer(std::string dataDir);

    // Any thread.
    Reply handle(const std::string& endpoint, const std::string& body);
    // The price of one item (three stars 10, the tools), 0 for an unknown item.
    static int priceOf(int itemType);
    std::string statePath() const;
    Json::Value state() const;

  private:
    Reply answer(int status, const Json::Value& body) const;
    Reply refuse(int status, const std::string& why) const;
    Reply route(const std::string& endpoint, const Json::Value& request);
    void load();
    void save() const;

    std::string dataDir_;
    mutable std::mutex mutex_;
    Json::Value state_;
};
