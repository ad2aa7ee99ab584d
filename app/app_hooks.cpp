/*
 * Builds the one shared hook table on first use, with every hook empty.
 */
#include "app/app_hooks.h"

AppHooks& AppHooks::instance() {
    static AppHooks hooks;
    return hooks;
}
