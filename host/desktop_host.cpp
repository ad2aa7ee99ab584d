/*
 * Answers the game's host calls on a desktop by filling the bridge's method table with local
 * functions. Billing and rewarded adverts return at once with an empty string and report their
 * outcome later through HostCallbacks, billing by way of the main queue and adverts by way of a
 * scheduler timer. The remaining calls log a line, run the leave handler or return the device
 * identity.
 */
#include "host/desktop_host.h"

#include <unistd.h>

#include <vector>

#include "app/global_message.h"
#include "app/global_schedule.h"
#include "app/host_bridge.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/main_queue.h"
#include "engine/runtime/scheduler.h"
#include "engine/runtime/settings.h"

namespace DesktopHost {
namespace {

std::function<void()>& leaveHandler() {
    static std::function<void()> h;
    return h;
}

// Scheduler target of the advert timers.
int advertTarget;
// Numbers the adverts so that each timer has its own key ("advert1", "advert2") and a second
// advert does not share the first one's timer.
int advertCount = 0;

std::string doBilling(const std::vector<int>& args) {
    int payType = args.empty() ? 0 : args[0];
    // Read on each purchase, so the switch can be flipped while the game runs. A declined purchase
    // only logs: no callback and no message follow.
    if (vx::Settings::instance().getBool(kBillingFailsKey, false)) {
        vx::log("host: billing of product %d declined (sandbox set to fail)", payType);
        return "";
    }
    vx::log("host: billing of product %d accepted (sandbox)", payType);
    // The result reaches the game on the engine's thread, as a real host must hand it over.
    vx::MainQueue::instance().post([payType] {
        // The purchase is reported first, so whoever hears the message runs after buyOver has
        // returned.
        HostCallbacks::buyOver(payType);
        // Lets the screen that started the purchase hear of it.
        if (GameUtil::globalSchedule) GameUtil::globalSchedule->pushMsg(GlobalMessage::create(payType));
    });
    return "";
}

// Missing arguments count as 0. With {2, 5} the callback reports type 2 and amount 5 after
// kAdvertSeconds.
std::string open360Ad(const std::vector<int>& args) {
    int type = args.size() > 0 ? args[0] : 0;
    int amount = args.size() > 1 ? args[1] : 0;
    vx::log("host: rewarded advert for %d x %d starts", type, amount);
    std::string key = "advert" + std::to_string(++advertCount);
    vx::Director::instance().getScheduler().schedule(
        &advertTarget, key,
        [type, amount](float) {
            vx::log("host: rewarded advert watched");
            HostCallbacks::open360AdOver(type, amount);
        },
        0, 0, kAdvertSeconds);
    return "";
}

std::string logged(const char* what) {
    vx::log("host: %s", what);
    return "";
}

}  // namespace

void install() {
    // Signatures are Java method descriptors: "(II)V" takes two ints and returns nothing, while
    // getDeviceId returns a String.
    const std::string cls = HostBridge::hostClass();
    HostBridge::registerMethod(cls, "doBilling", "(I)V", doBilling);
    HostBridge::registerMethod(cls, "open360Ad", "(II)V", open360Ad);
    HostBridge::registerMethod(cls, "show360Ad", "()V",
                               [](auto&) { return logged("interstitial advert shown"); });
    HostBridge::registerMethod(cls, "requestGameAd", "()V", [](auto&) { return logged("advert requested"); });
    HostBridge::registerMethod(cls, "showMoreGame", "()V",
                               [](auto&) { return logged("more games page shown"); });
    HostBridge::registerMethod(cls, "leaveGame", "()V", [](auto&) {
        // The handler is looked up at the time of the call, so setLeaveHandler may come before or
        // after install.
        if (leaveHandler()) {
            leaveHandler()();
        } else {
            vx::log("host: leave requested, nobody to end the program");
        }
        return std::string();
    });
    HostBridge::registerMethod(cls, "getDeviceId", "()Ljava/lang/String;", [](auto&) { return deviceId(); });
}

void uninstall() {
    HostBridge::clear();
    // Adverts still playing are dropped here, so none of them reports back after the uninstall.
    vx::Director::instance().getScheduler().unscheduleAllForTarget(&advertTarget);
}

void setLeaveHandler(std::function<void()> handler) {
    leaveHandler() = std::move(handler);
}

std::string deviceId() {
    const std::string path = vx::Files::instance().writableDir() + "device_id";
    std::vector<uint8_t> bytes;
    // Only a file of exactly 32 bytes is taken as the identity; a missing, unreadable or cut-off
    // one leads to a new identity.
    if (vx::Files::fileExists(path) && vx::Files::readFile(path, bytes) && bytes.size() == 32)
        return std::string(bytes.begin(), bytes.end());

    // A private generator, so the game's own random sequence is not disturbed.
    vx::Rand48 gen;
    gen.seed(static_cast<long>(vx::Clock::nowMillis() ^ (static_cast<int64_t>(getpid()) << 20)));
    static const char hex[] = "0123456789abcdef";
    std::string id;
    // The shift binds before the mask, so bits 7 to 10 choose the digit: 1664 >> 7 is 13, which
    // gives 'd'.
    for (int i = 0; i < 32; ++i) id.push_back(hex[gen.next() >> 7 & 15]);
    if (!vx::Files::writeAtomic(path, id))
        vx::log("host: cannot keep the device identity in %s", path.c_str());
    return id;
}

}  // namespace DesktopHost
