/**
 * @brief Start-up logo: shown over everything at start, faded out by the clock.
 */
#include "Darvo_winMain.h"

// Not built yet.
void winMain::fWindLogo() {}
void winMain::fWindLogoFade() {}
void winMain::fWindLogoHide() {}
