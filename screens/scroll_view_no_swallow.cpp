/*
 * Turns touch swallowing off at creation and again whenever touch is enabled.
 */
#include "screens/scroll_view_no_swallow.h"

bool ScrollViewWithNoSwallow::init() {
    if (!vx::ScrollView::init()) return false;
    setSwallowTouches(false);
    return true;
}

void ScrollViewWithNoSwallow::setTouchEnabled(bool on) {
    vx::ScrollView::setTouchEnabled(on);
    if (on) setSwallowTouches(false);
}
