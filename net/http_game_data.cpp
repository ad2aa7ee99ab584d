/*
 * Keeps a queue of item records, mirrors it to the settings store and uploads it in batches; next
 * to that it sends single requests for prices, purchases, offers and reports. A new record is
 * pushed, saved and only then uploaded, so a restart before the answer doesn't lose it. The answer
 * removes what was sent from the front of the queue, saves again and starts the next batch. The
 * single requests are not queued here: their result goes to the caller's callback, good or bad.
 */
#include "net/http_game_data.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/runtime/settings.h"
#include "progress/heart_system_util.h"
#include "progress/json_read.h"

namespace {
HttpGameData* s_instance = nullptr;

bool readCount(const Json::Value& v, int& out) {
    return HttpGameData::parseCommonIntData(v, "count", out);
}
}  // namespace

HttpGameData* HttpGameData::getInstance() {
    if (!s_instance) {
        s_instance = new HttpGameData();
        s_instance->init();
    }
    return s_instance;
}

void HttpGameData::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

bool HttpGameData::init() {
    loadRecords();
    return true;
}

void HttpGameData::loadRecords() {
    records_.clear();
    std::string text = vx::Settings::instance().getString(kConfirmKey);
    if (text.empty()) return;
    Json::Value list;
    if (!JsonRead::parse(text, list) || !list.isArray()) {
        vx::log("server: the waiting item records are unreadable and were dropped");
        return;
    }
    for (const Json::Value& r : list) {
        // An entry with a missing or non-integer field is skipped alone; the rest of the list
        // still loads.
        Record rec;
        if (!parseCommonIntData(r, "item_type", rec.item) || !parseCommonIntData(r, "kind", rec.kind) ||
            !readCount(r, rec.count))
            continue;
        // push() holds the queue to the same limit, so a list saved from it fits whole.
        if (records_.size() < kMaxRecords) records_.push_back(rec);
    }
}

void HttpGameData::saveHttpConfirmData() {
    Json::Value list(Json::arrayValue);
    for (const Record& r : records_) {
        Json::Value v;
        v["item_type"] = r.item;
        v["kind"] = r.kind;
        v["count"] = r.count;
        list.append(v);
    }
    auto& settings = vx::Settings::instance();
    settings.setString(kConfirmKey, Json::FastWriter().write(list));
    if (!settings.flush()) vx::log("server: the waiting item records could not be written");
}

void HttpGameData::push(Record r) {
    // Counts of zero or less carry nothing to report and never enter the queue. New records go to
    // the back, because uploads and the limit both take from the front.
    if (r.count <= 0) return;
    if (records_.size() >= kMaxRecords) records_.erase(records_.begin());
    records_.push_back(r);
}

void HttpGameData::httpGameDataConfirm(int item, int kind, int count) {
    push({item, kind, count});
    saveHttpConfirmData();
    uploadConfirmData();
}

void HttpGameData::addHeartRecords(const std::vector<HeartRecord>& records) {
    if (records.empty()) return;
    // The whole list is pushed before one save and one upload, so the records can share a batch.
    for (const HeartRecord& h : records) push({h.type, h.gained ? 1 : 0, h.count});
    saveHttpConfirmData();
    uploadConfirmData();
}

void HttpGameData::uploadConfirmData() {
    // One upload at a time: records pushed while one runs stay queued, and the answer's handler or
    // a later call sends them.
    if (uploading_ || records_.empty()) return;
    uploading_ = true;
    // With 120 records waiting, the batches are 50, 50 and 20.
    size_t n = std::min(records_.size(), kRecordsPerUpload);
    Json::Value body(Json::objectValue);
    Json::Value& list = body["records"] = Json::Value(Json::arrayValue);
    for (size_t i = 0; i < n; ++i) {
        Json::Value v;
        v["item_type"] = records_[i].item;
        v["kind"] = records_[i].kind;
        v["count"] = records_[i].count;
        list.append(v);
    }
    // A copy, because records_ can change before the answer comes and the handler must know what
    // was really sent.
    std::vector<Record> sent(records_.begin(), records_.begin() + static_cast<long>(n));
    vx::RefPtr<HttpGameData> self(this);
    HttpUtil::getInstance()->httpCommonRequest(kConfirmEndpoint, body, [self, sent](const HttpResult& r) {
        // Cleared first, on failure too; otherwise the follow-up call below, and later ones, would
        // return at once.
        self->uploading_ = false;
        if (!r.ok()) return;  // kept for the next try
        // Records may have been pushed (and old ones dropped) meanwhile: take
        // away only the sent ones still at the front.
        size_t k = 0;
        while (k < sent.size() && k < self->records_.size() && self->records_[k] == sent[k]) ++k;
        self->records_.erase(self->records_.begin(), self->records_.begin() + static_cast<long>(k));
        self->saveHttpConfirmData();
        // Goes on only after a batch that was removed in full. A failed request has returned
        // above, so it causes no immediate retry loop.
        if (!self->records_.empty() && k == sent.size()) self->uploadConfirmData();
    });
}

Json::Value HttpGameData::decodeRequestData(const std::string& body) {
    Json::Value out;
    if (!HttpUtil::decodeAnswer(body, out)) return Json::Value();
    return out;
}

bool HttpGameData::parseCommonIntData(const Json::Value& answer, const std::string& key, int& out) {
    // JsonCpp allows lookup by key only on an object or null, so other values are turned away
    // first. A missing key reads as null and ends in false.
    if (!answer.isObject()) return false;
    const Json::Value& v = answer[key];
    if (v.isInt()) {
        out = v.asInt();
        return true;
    }
    if (v.isString()) {
        const std::string& s = v.asString();
        char* end = nullptr;
        // strtol reports overflow through errno but doesn't reset it, so an old error must be
        // cleared first.
        errno = 0;
        long n = std::strtol(s.c_str(), &end, 10);
        // The text has to be a number to its end: "12" gives 12, while "12a" and "" fail. The
        // range test matters where long is wider than int. On failure `out` keeps its old value.
        if (!s.empty() && errno == 0 && end && *end == '\0' && n >= INT_MIN && n <= INT_MAX) {
            out = static_cast<int>(n);
            return true;
        }
    }
    return false;
}

void HttpGameData::requestItemPrice(int itemType, PriceDone done, bool cover) {
    Json::Value body(Json::objectValue);
    body["item_type"] = itemType;
    HttpUtil::getInstance()->httpCommonRequest(
        kPriceEndpoint, body,
        [itemType, done = std::move(done)](const HttpResult& r) {
            // The answer may leave out item_type, but if present it must match: asked for 7, an
            // answer with price 30 for item 8 reports (false, 7, 0).
            int price = 0, type = itemType;
            // A price of nothing or less is no offer; an answer about another item is no answer.
            bool ok = r.ok() && parseCommonIntData(r.body, "price", price) && price > 0 &&
                      (!r.body.isMember("item_type") ||
                       (parseCommonIntData(r.body, "item_type", type) && type == itemType));
            if (done) done(ok, itemType, ok ? price : 0);
        },
        cover);
}

// Nothing is charged here; `done` receives the raw result and has to test ok() itself.
void HttpGameData::buyItem(int itemType, int count, Done done, bool cover) {
    Json::Value body(Json::objectValue);
    body["item_type"] = itemType;
    body["count"] = count;
    HttpUtil::getInstance()->httpCommonRequest(kBuyEndpoint, body, std::move(done), cover);
}

// `done` may be empty in these calls, as HttpUtil tests it before calling.
void HttpGameData::requestDiamondOffers(Done done, bool cover) {
    HttpUtil::getInstance()->httpCommonRequest(kDiamondShopEndpoint, Json::Value(Json::objectValue),
                                               std::move(done), cover);
}

void HttpGameData::reportTimeLevel(int level, int star, int result, Done done, bool cover) {
    Json::Value body(Json::objectValue);
    body["star"] = star;
    body["result"] = result;
    body["level"] = level;
    HttpUtil::getInstance()->httpCommonRequest(kTimeLevelReportEndpoint, body, std::move(done), cover);
}
