/*
 * Turns game events into JSON lines appended to a local log. Each event method packs its arguments
 * into an object and passes it to record, which adds the event name and time, then opens, appends
 * and closes the file. The enabled flag and the writable directory are checked on each call, so an
 * event is dropped when recording is off or no directory is set. Callers get no result either way.
 */
#include "app/analytics.h"

#include <json/json.h>

#include <cstdio>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/runtime/files.h"

namespace {
bool enabled = true;

// The object comes by value, so the two keys added here do not alter the caller's copy; a field
// already named "event" or "time" would be overwritten.
void record(const char* event, Json::Value fields) {
    if (!enabled) return;
    const std::string& dir = vx::Files::instance().writableDir();
    // Without this check filePath would be a bare file name, and the log would land in the
    // process's working directory.
    if (dir.empty()) return;
    fields["event"] = event;
    // Seconds since 1970, from the same clock that getDayFrom1970 divides by 86400.
    fields["time"] = Json::Int64(vx::Clock::now());
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    b["emitUTF8"] = true;
    std::string line = Json::writeString(b, fields) + "\n";
    // An append-only log: a torn last line costs one record, never earlier ones.
    FILE* f = std::fopen(Analytics::filePath().c_str(), "ab");
    if (!f) {
        vx::log("analytics: cannot open %s", Analytics::filePath().c_str());
        return;
    }
    std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);
}
}  // namespace

std::string Analytics::filePath() {
    // The name is joined without a separator, so the directory must already end in one.
    return vx::Files::instance().writableDir() + "analytics.jsonl";
}

void Analytics::setEnabled(bool on) {
    enabled = on;
}

// Chapter 2, level 15 gives "B2,S15".
std::string Analytics::levelName(int chapter, int level) {
    return vx::format("B%d,S%d", chapter, level);
}

void Analytics::login(const std::string& account) {
    Json::Value v;
    v["account"] = account;
    record("login", v);
}

void Analytics::levelBegin(const std::string& level) {
    Json::Value v;
    v["level"] = level;
    record("levelBegin", v);
}

void Analytics::levelComplete(const std::string& level) {
    Json::Value v;
    v["level"] = level;
    record("levelComplete", v);
}

void Analytics::levelFail(const std::string& level, const std::string& reason) {
    Json::Value v;
    v["level"] = level;
    v["reason"] = reason;
    record("levelFail", v);
}

void Analytics::item(const std::string& itemId, const std::string& itemType, int count, int virtualCurrency,
                     const std::string& currencyType, const std::string& consumePoint) {
    Json::Value v;
    v["itemId"] = itemId;
    v["itemType"] = itemType;
    v["count"] = count;
    v["virtualCurrency"] = virtualCurrency;
    v["currencyType"] = currencyType;
    v["consumePoint"] = consumePoint;
    record("item", v);
}

// The amount is stored as passed; only the event name tells a gain from a loss.
static void coin(const char* event, const std::string& reason, const std::string& coinType, int amount,
                 int total) {
    Json::Value v;
    v["reason"] = reason;
    v["coinType"] = coinType;
    v["amount"] = amount;
    v["total"] = total;
    record(event, v);
}

void Analytics::coinGain(const std::string& reason, const std::string& coinType, int amount, int total) {
    coin("coinGain", reason, coinType, amount, total);
}

void Analytics::coinLost(const std::string& reason, const std::string& coinType, int amount, int total) {
    coin("coinLost", reason, coinType, amount, total);
}

void Analytics::payment(const std::string& orderId, const std::string& iapId, double amount,
                        const std::string& currency, const std::string& paymentType) {
    Json::Value v;
    v["orderId"] = orderId;
    v["iapId"] = iapId;
    v["amount"] = amount;
    v["currency"] = currency;
    v["paymentType"] = paymentType;
    record("payment", v);
}
