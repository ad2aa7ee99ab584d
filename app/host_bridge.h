// Calls from the game to the host activity: static methods of the host's
// class, looked up by name and signature in a table the host fills. A method
// that is not there is skipped without a word, as on a host that lacks it.
#pragma once

#include <functional>
#include <string>
#include <vector>

class HostBridge {
  public:
    // A host method: integer arguments in, an optional string out.
    using Method = std::function<std::string(const std::vector<int>& args)>;

    // The class the game's calls go to (a build setting).
    static std::string hostClass();

    static void registerMethod(const std::string& className, const std::string& name,
                               const std::string& signature, Method method);
    static void clear();
    static bool has(const std::string& name, const std::string& signature);

    // Calls hostClass().name with this signature; false when it was not found.
    static bool callVoid(const std::string& name, const std::string& signature,
                         const std::vector<int>& args = {});
    static bool callString(const std::string& name, const std::string& signature, std::string& out);
};

// Calls from the host into the game. They touch the settings store, the
// player data and the scene graph, so the host makes them on the engine's thread.
namespace HostCallbacks {
void openSound();
void closeSound();
// A billing finished: credits the product's diamonds and saves.
void buyOver(int payType);
// A rewarded advert was watched to the end.
void open360AdOver(int rewardType, int amount);
// Diamonds credited for a product number.
int diamondsForPayType(int payType);
}  // namespace HostCallbacks
