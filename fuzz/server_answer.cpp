// A hostile game-server answer: the client reads it as an error or as a JSON
// object and its readers take only fields of the right type; the stand-in
// server takes the same bytes as a request and always replies.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/runtime/http.h"
#include "net/http_game_data.h"
#include "net/http_util.h"
#include "net/stand_in_server.h"
#include "progress/crypto_utility.h"

namespace {
void read(const std::string& body, long status) {
    vx::HttpResponse r;
    r.status = status;
    r.succeed = status >= 200 && status <= 299;
    r.failure = r.succeed ? vx::HttpResponse::Failure::None : vx::HttpResponse::Failure::Status;
    r.body = body;
    HttpResult result = HttpUtil::readResponse(r);
    if (result.ok() && !result.body.isObject()) __builtin_trap();
    if (!result.body.isNull() && !result.body.isObject()) __builtin_trap();
    int n = 0;
    for (const char* key : {"price", "item_type", "report_status", "count", "user_id"})
        HttpGameData::parseCommonIntData(result.body, key, n);
    Json::Value again = HttpGameData::decodeRequestData(body);
    if (!again.isNull() && !again.isObject()) __builtin_trap();
    (void)result.message();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 64 * 1024) return 0;
    static const std::string key = CryptoUtility::gameKey();
    static StandInServer server("");
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    const long statuses[] = {200, 204, 404, 500, 302};
    long status = statuses[data[0] % 5];
    // The raw bytes, and the same bytes as a well-encoded text so the JSON reader sees them.
    read(input, status);
    std::string encoded = CryptoUtility::encodeData(input, key);
    read(encoded, status);
    const char* endpoints[] = {"login.php",        "item_game.php",        "item_game_buy.php",
                               "shop_diamond.php", "timelevel_report.php", "item_confirm.php",
                               "nothing.php"};
    StandInServer::Reply reply = server.handle(endpoints[(data[0] / 5) % 7], encoded);
    if (reply.body.empty() || reply.status < 200) __builtin_trap();
    return 0;
}
