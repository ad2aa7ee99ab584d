/*
 * Keeps a pointer to the most recently constructed application object and maps the locale
 * environment variables to one of three languages.
 */
#include "engine/runtime/application.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace vx {
namespace {
Application* g_app = nullptr;
}

Application::Application() { g_app = this; }
Application::~Application() {
    // A later object may have taken over the pointer, so only the registered one clears it.
    if (g_app == this) g_app = nullptr;
}
Application* Application::getInstance() { return g_app; }

Application::Language Application::getCurrentLanguage() const {
    // LANGUAGE / LC_ALL / LC_MESSAGES / LANG, first one set wins.
    const char* lang = nullptr;
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        lang = std::getenv(var);
        if (lang && *lang) break;
    }
    if (!lang || !*lang || std::strncmp(lang, "en", 2) == 0 || std::strcmp(lang, "C") == 0 ||
        std::strncmp(lang, "C.", 2) == 0 || std::strcmp(lang, "POSIX") == 0)
        return Language::English;
    // A prefix is enough: "zh_CN.UTF-8" counts as Chinese.
    if (std::strncmp(lang, "zh", 2) == 0) return Language::Chinese;
    return Language::Other;
}

}  // namespace vx
