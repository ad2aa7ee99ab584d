/*
 * Plays the game server's part without sockets. handle bounds and decodes a body with the client's
 * own decoder, takes the mutex and passes the JSON to route, which picks a branch by endpoint and
 * builds an encoded reply. Login is answered before the user check, since it is what creates
 * users; the other endpoints need a user_id already listed under "users". Branches that change
 * state_ call save before they answer, so a later start on the same folder can carry on from
 * there.
 */
#include "net/stand_in_server.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "net/http_util.h"
#include "progress/crypto_utility.h"
#include "progress/json_read.h"

namespace {

// A missing key reads as JSON null and is refused like a value of the wrong type; text such as "5"
// is not converted. out keeps its old value on failure.
bool readInt(const Json::Value& request, const char* key, int& out) {
    const Json::Value& v = request[key];
    if (!v.isInt()) return false;
    out = v.asInt();
    return true;
}

Json::Value diamondOffers() {
    Json::Value offers(Json::arrayValue);
    // The columns are id, diamonds and price: the third row offers 280 diamonds at 25.
    const int table[][3] = {{1, 60, 6}, {2, 130, 12}, {3, 280, 25}, {4, 600, 50}};
    for (const auto& row : table) {
        Json::Value o;
        o["id"] = row[0];
        o["diamonds"] = row[1];
        o["price"] = row[2];
        offers.append(o);
    }
    return offers;
}

}  // namespace

StandInServer::StandInServer(std::string dataDir) : dataDir_(std::move(dataDir)) {
    // No lock is needed here, as no other thread can reach the object before its constructor ends.
    load();
}

std::string StandInServer::statePath() const {
    return dataDir_.empty() ? std::string() : dataDir_ + "/server_state.json";
}

Json::Value StandInServer::state() const {
    // The copy is made under the lock, so the caller gets a snapshot that later requests do not
    // change.
    std::lock_guard<std::mutex> lock(mutex_);
    return state_;
}

// 0 doubles as "no such item": route refuses an item priced 0, so a free item could not be added
// through this table alone.
int StandInServer::priceOf(int itemType) {
    switch (itemType) {
        case 10:
            return 30;  // a three-star result
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            return 33;  // tools and boosters
        default:
            return 0;
    }
}

void StandInServer::load() {
    // The defaults go in first, so that an early return below, for a missing file for instance,
    // still leaves a state route can work on.
    state_ = Json::Value(Json::objectValue);
    state_["next_user"] = 1;
    state_["users"] = Json::Value(Json::objectValue);
    state_["devices"] = Json::Value(Json::objectValue);
    if (dataDir_.empty()) return;
    std::ifstream in(statePath(), std::ios::binary);
    if (!in) return;
    std::stringstream ss;
    ss << in.rdbuf();
    Json::Value saved;
    // route calls asInt on the counter and looks up members in both objects, so a file without
    // these types is ignored and numbering starts again at 1.
    if (JsonRead::parse(ss.str(), saved) && saved.isObject() && saved["next_user"].isInt() &&
        saved["users"].isObject() && saved["devices"].isObject())
        state_ = saved;
}

// route calls this with mutex_ held. A failure is not reported: the reply still goes out and the
// change lives on in memory.
void StandInServer::save() const {
    if (dataDir_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    // The text goes to a file beside the real one and is then renamed over it, so a write that
    // breaks off midway leaves the previous state in place.
    std::string tmp = statePath() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << Json::StyledWriter().write(state_);
        if (!out) return;
    }
    std::filesystem::rename(tmp, statePath(), ec);
}

StandInServer::Reply StandInServer::answer(int status, const Json::Value& body) const {
    return {status, CryptoUtility::encodeData(Json::FastWriter().write(body), CryptoUtility::gameKey())};
}

StandInServer::Reply StandInServer::refuse(int status, const std::string& why) const {
    Json::Value body;
    body["error"] = why;
    return answer(status, body);
}

// The size is checked before any decoding work is spent on the body. Decoding uses locals alone
// and stays outside the lock; routing is what runs one request at a time.
StandInServer::Reply StandInServer::handle(const std::string& endpoint, const std::string& body) {
    if (body.size() > kMaxBody) return refuse(413, "request too large");
    Json::Value request;
    if (!HttpUtil::decodeAnswer(body, request)) return refuse(400, "unreadable request");
    std::lock_guard<std::mutex> lock(mutex_);
    return route(endpoint, request);
}

// Runs with mutex_ held by handle. The mutex is not recursive, so calling state() or handle() from
// here would deadlock.
StandInServer::Reply StandInServer::route(const std::string& endpoint, const Json::Value& request) {
    Json::Value out(Json::objectValue);
    if (endpoint == "login.php") {
        const Json::Value& device = request["device_id"];
        std::string deviceId = device.isString() ? device.asString() : "";
        Json::Value& devices = state_["devices"];
        std::string user;
        // A device seen before gets its old user back and nothing is written.
        if (!deviceId.empty() && devices[deviceId].isString()) {
            user = devices[deviceId].asString();
        } else {
            // With next_user at 7 the new user is "u7" and 8 is stored; counter and user go out in
            // the same save, so the number is not handed out twice.
            int n = state_["next_user"].asInt();
            state_["next_user"] = n + 1;
            user = "u" + std::to_string(n);
            Json::Value u(Json::objectValue);
            u["bought"] = 0;
            u["records"] = 0;
            u["reports"] = 0;
            state_["users"][user] = u;
            // A login with no device id, or one over 128 bytes, is not tied to its user, so the
            // next such login gets a new one.
            if (!deviceId.empty() && deviceId.size() <= 128) devices[deviceId] = user;
            save();
        }
        out["user_id"] = user;
        return answer(200, out);
    }
    const Json::Value& uid = request["user_id"];
    // Membership is tested first because operator[] on a mutable Json::Value would create the
    // missing user.
    if (!uid.isString() || !state_["users"].isMember(uid.asString())) return refuse(403, "unknown user");
    Json::Value& user = state_["users"][uid.asString()];
    if (endpoint == "item_game.php") {
        int type = 0;
        if (!readInt(request, "item_type", type) || priceOf(type) == 0) return refuse(404, "unknown item");
        out["item_type"] = type;
        out["price"] = priceOf(type);
        return answer(200, out);
    }
    if (endpoint == "item_game_buy.php") {
        int type = 0, count = 0;
        if (!readInt(request, "item_type", type) || priceOf(type) == 0) return refuse(404, "unknown item");
        // The bound also keeps the total small: at most 33 * 99 = 3267.
        if (!readInt(request, "count", count) || count < 1 || count > 99) return refuse(400, "bad count");
        user["bought"] = user["bought"].asInt() + count;
        save();
        out["item_type"] = type;
        out["count"] = count;
        out["price"] = priceOf(type) * count;
        out["buy_status"] = 1;
        return answer(200, out);
    }
    if (endpoint == "shop_diamond.php") {
        out["offers"] = diamondOffers();
        return answer(200, out);
    }
    if (endpoint == "timelevel_report.php") {
        int level = 0;
        // The level is checked for range but not stored; a report just raises the user's counter.
        if (!readInt(request, "level", level) || level < 1 || level > 9999) return refuse(400, "bad level");
        user["reports"] = user["reports"].asInt() + 1;
        save();
        out["report_status"] = 1;
        return answer(200, out);
    }
    if (endpoint == "item_confirm.php") {
        const Json::Value& records = request["records"];
        // The records are counted, not looked into. An empty array is accepted and adds 0.
        if (!records.isArray() || records.size() > 1000) return refuse(400, "bad records");
        user["records"] = user["records"].asInt() + static_cast<int>(records.size());
        save();
        out["accepted"] = records.size();
        return answer(200, out);
    }
    return refuse(404, "no such endpoint");
}
