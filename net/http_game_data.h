// The game's own calls to the server: records of items used and hearts
// gained or spent (kept until the server has taken them), the price and the
// purchase of server items such as the three-star result, the diamond offers
// and the challenge report; and the readers of their answers.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "net/http_util.h"

struct HeartRecord;

class HttpGameData : public vx::Ref {
  public:
    static constexpr const char* kConfirmEndpoint = "item_confirm.php";
    static constexpr const char* kPriceEndpoint = "item_game.php";
    static constexpr const char* kBuyEndpoint = "item_game_buy.php";
    static constexpr const char* kDiamondShopEndpoint = "shop_diamond.php";
    static constexpr const char* kTimeLevelReportEndpoint = "timelevel_report.php";
    // Where the records wait in the settings store.
    static constexpr const char* kConfirmKey = "httpConfirmData";
    // An offline player keeps this many records at most; the oldest go first.
    static constexpr size_t kMaxRecords = 500;
    static constexpr size_t kRecordsPerUpload = 50;

    struct Record {
        int item = 0;
        int kind = 0;  // 0 used or spent, 1 gained
        int count = 0;
        bool operator==(const Record&) const = default;
    };

    static HttpGameData* getInstance();
    static void destroyInstance();
    bool init();

    // --- records ---
    // Records `count` of server item `item` (kind 0 used, 1 gained), keeps it
    // and sends what is waiting.
    void httpGameDataConfirm(int item, int kind, int count);
    void addHeartRecords(const std::vector<HeartRecord>& records);
    // Writes the waiting records to the settings store.
    void saveHttpConfirmData();
    // Sends the waiting records (one upload at a time); the ones the server
    // took are dropped, the others wait for the next try.
    void uploadConfirmData();
    const std::vector<Record>& getPendingRecords() const { return records_; }
    bool isUploading() const { return uploading_; }

    // --- answers ---
    // The answer's JSON object, or null for anything else.
    static Json::Value decodeRequestData(const std::string& body);
    // An integer field of an answer (numbers as text accepted); false when absent or of another type.
    static bool parseCommonIntData(const Json::Value& answer, const std::string& key, int& out);

    // --- requests ---
    using PriceDone = std::function<void(bool ok, int itemType, int price)>;
    using Done = std::function<void(const HttpResult&)>;
    // The price of one server item (the three-star result, a tool).
    void requestItemPrice(int itemType, PriceDone done, bool cover = false);
    // The server must accept a purchase before anything is charged.
    void buyItem(int itemType, int count, Done done, bool cover = false);
    void requestDiamondOffers(Done done, bool cover = false);
    void reportTimeLevel(int level, int star, int result, Done done, bool cover = false);

  private:
    void loadRecords();
    void push(Record r);

    std::vector<Record> records_;
    bool uploading_ = false;
};
