/*
 * Checks that analytics calls end up as one JSON object per line in the report file, in call order
 * and with the fixed clock's time, and that nothing is written while reporting is off.
 */
#include "app/analytics.h"

#include <json/json.h>

#include <fstream>

#include "app_env.h"

namespace {

using AnalyticsTest = AppEnv;

std::vector<Json::Value> records() {
    std::ifstream in(Analytics::filePath());
    std::vector<Json::Value> out;
    std::string line;
    while (std::getline(in, line)) {
        Json::Value v;
        EXPECT_TRUE(Json::Reader().parse(line, v)) << line;
        // An unreadable line fails the check but is still added, so the later indexes keep
        // matching the lines.
        out.push_back(v);
    }
    return out;
}

TEST_F(AnalyticsTest, ReportsAreJsonLinesInTheWritableFolder) {
    const std::string level = Analytics::levelName(1, 5);
    EXPECT_EQ(level, "B1,S5");
    DCLevels::begin(level);
    DCLevels::fail(level, "");
    DCLevels::complete(Analytics::levelName(2, 31));
    Analytics::payment("order-1", "8", 6.0);
    Analytics::setEnabled(false);
    // Must leave no trace: six reports are made and five records expected, so r[4] is the item.
    Analytics::coinGain("win", "coin", 10, 110);
    Analytics::setEnabled(true);
    Analytics::item("6", "tool", 1, 10, "diamond", "level");

    std::vector<Json::Value> r = records();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0]["event"].asString(), "levelBegin");
    EXPECT_EQ(r[0]["level"].asString(), "B1,S5");
    EXPECT_EQ(r[0]["time"].asInt64(), 1700000000);
    EXPECT_EQ(r[1]["event"].asString(), "levelFail");
    EXPECT_EQ(r[1]["reason"].asString(), "");
    EXPECT_EQ(r[2]["level"].asString(), "B2,S31");
    EXPECT_EQ(r[3]["currency"].asString(), "人民币CNY");
    EXPECT_EQ(r[3]["paymentType"].asString(), "移动短代");
    EXPECT_EQ(r[4]["event"].asString(), "item");
    EXPECT_EQ(r[4]["virtualCurrency"].asInt(), 10);
}

}  // namespace
