// The stand-in for the phone's host activity on a desktop: a billing sandbox,
// a rewarded advert that "plays" for a few seconds, logged interstitials and
// more-games page, the exit request and a stable device identity.
#pragma once

#include <functional>
#include <string>

namespace DesktopHost {

// Settings-store switch: when true the billing sandbox declines every purchase.
constexpr const char* kBillingFailsKey = "host_billing_fails";
// How long the stand-in advert "plays" before it reports back.
constexpr float kAdvertSeconds = 3.0f;

// Fills the host method table of the bridge.
void install();
void uninstall();

// What "leaveGame" does; the executable installs one that ends its loop.
void setLeaveHandler(std::function<void()> handler);

// The identity kept in "device_id" of the writable directory (made on first use).
std::string deviceId();

}  // namespace DesktopHost
