/*
 * Keeps a table of host functions and runs them on request, and carries the host's calls back into
 * the game. registerMethod fills the table; callVoid and callString look a method up and return
 * false when nothing matches. In the other direction, HostCallbacks stores the sound switches, or
 * reaches the player data and the level map through AppHooks, whose hooks must be filled first for
 * those calls to have an effect.
 */
#include "app/host_bridge.h"

#include <map>
#include <tuple>

#include "app/app_hooks.h"
#include "engine/base/log.h"
#include "engine/runtime/settings.h"
#include "vexa_config.h"

namespace {
using Key = std::tuple<std::string, std::string, std::string>;
std::map<Key, HostBridge::Method>& methods() {
    static std::map<Key, HostBridge::Method> m;
    return m;
}

const HostBridge::Method* find(const std::string& name, const std::string& signature) {
    // All three parts must match exactly, so the same name with another signature is a different
    // method. An entry registered with an empty function counts as missing.
    auto it = methods().find({HostBridge::hostClass(), name, signature});
    return it == methods().end() || !it->second ? nullptr : &it->second;
}
}  // namespace

std::string HostBridge::hostClass() {
    return VEXA_HOST_CLASS;
}

void HostBridge::registerMethod(const std::string& className, const std::string& name,
                                const std::string& signature, Method method) {
    methods()[{className, name, signature}] = std::move(method);
}

void HostBridge::clear() {
    methods().clear();
}

bool HostBridge::has(const std::string& name, const std::string& signature) {
    return find(name, signature) != nullptr;
}

bool HostBridge::callVoid(const std::string& name, const std::string& signature,
                          const std::vector<int>& args) {
    // The pointer leads into the table, so a method must not clear the table or replace its own
    // entry while it runs.
    const Method* m = find(name, signature);
    if (!m) return false;
    (*m)(args);
    return true;
}

// The output string is written only when the method is found; otherwise it keeps the caller's
// value.
bool HostBridge::callString(const std::string& name, const std::string& signature, std::string& out) {
    const Method* m = find(name, signature);
    if (!m) return false;
    out = (*m)({});
    return true;
}

namespace HostCallbacks {

static void setSoundSwitches(bool on) {
    // Only the stored switches change; the volumes follow on the next return
    // to the foreground or the next launch.
    auto& s = vx::Settings::instance();
    s.setBool("isSoundOpen", on);
    s.setBool("isMusicOpen", on);
    s.flush();
}

void openSound() {
    setSoundSwitches(true);
}

void closeSound() {
    setSoundSwitches(false);
}

int diamondsForPayType(int payType) {
    switch (payType) {
        case 8:
            return 60 + 2;
        case 9:
            return 300 + 18;
        case 10:
            return 980 + 88;
        default:
            return 1980 + 278;
    }
}

void buyOver(int payType) {
    auto& pd = AppHooks::instance().playerData;
    // All three hooks are checked before anything changes, so diamonds are not credited without a
    // way to save them. Product 9 on a balance of 100 gives 100 + 318 = 418.
    if (!pd.getDiamonds || !pd.setDiamonds || !pd.save) {
        vx::log("buyOver: no player data to credit product %d", payType);
        return;
    }
    pd.setDiamonds(pd.getDiamonds() + diamondsForPayType(payType));
    pd.save();
}

void open360AdOver(int rewardType, int amount) {
    auto& show = AppHooks::instance().showVideoReward;
    if (!show || !show(rewardType, amount))
        vx::log("open360AdOver: no level map to show reward %d x %d on", rewardType, amount);
}

}  // namespace HostCallbacks
