// Plugs the server calls into the game: the level's dialogs ask through
// HttpUtil, the tools used and the hearts gained or spent become records for
// the server, and the waiting records are sent now and then.
#pragma once

// Once, after the director is set up (the upload timer runs on its scheduler).
void installNetwork();
// Back to no server (tests).
void uninstallNetwork();

namespace NetWiring {
// How often waiting heart and item records are sent, in seconds.
constexpr float kUploadInterval = 60.0f;
// Takes the heart records and sends every waiting record now.
void flushRecords();
}  // namespace NetWiring
