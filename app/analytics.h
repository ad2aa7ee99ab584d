// Play statistics (account, levels, items, coins, payments), kept as JSON
// lines in "analytics.jsonl" of the writable directory. Nothing leaves the
// machine and nothing in the game depends on these records.
#pragma once

#include <string>

class Analytics {
  public:
    static void login(const std::string& account);
    // Levels are written "B<chapter>,S<level>".
    static std::string levelName(int chapter, int level);
    static void levelBegin(const std::string& level);
    static void levelComplete(const std::string& level);
    static void levelFail(const std::string& level, const std::string& reason);
    static void item(const std::string& itemId, const std::string& itemType, int count, int virtualCurrency,
                     const std::string& currencyType, const std::string& consumePoint);
    static void coinGain(const std::string& reason, const std::string& coinType, int amount, int total);
    static void coinLost(const std::string& reason, const std::string& coinType, int amount, int total);
    static void payment(const std::string& orderId, const std::string& iapId, double amount,
                        const std::string& currency = "人民币CNY",
                        const std::string& paymentType = "移动短代");

    // Where the records go (the writable directory + "analytics.jsonl").
    static std::string filePath();
    // Tools that must leave no trace switch recording off.
    static void setEnabled(bool on);
};

// The level reports under the names the level screens use.
struct DCLevels {
    static void begin(const std::string& level) { Analytics::levelBegin(level); }
    static void complete(const std::string& level) { Analytics::levelComplete(level); }
    static void fail(const std::string& level, const std::string& reason) {
        Analytics::levelFail(level, reason);
    }
};
