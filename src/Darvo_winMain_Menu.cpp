/**
 * @brief Control bar: the operator's button bar at the bottom of the screen.
 */
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

void winMain::fMenuCrea() {
    // The bare bar; its buttons and clock come with the bar's own layouts.
    fraMenu = new menuSkin(winWind, 226, 40, -1, -1);
    connect(fraMenu, &menuSkin::sMoved, this, &winMain::fRowsStat);
}

// Not built yet: the bar's three layouts.
void winMain::fMenuAdapt(int) {}
