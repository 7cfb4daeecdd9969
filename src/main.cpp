/**
 * @brief Entry function: the application object, its style, the main window and the event loop.
 */
#include "Darvo_oscCtrl.h"
#include "Darvo_winMain.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication qAppl(argc, argv);
    qAppl.setStyle(QStyleFactory::create("Fusion"));
    winMain wMain;
    wMain.show();
    // Show control, when asked for on the command line or kept on for this computer.
    oscCtrl::fOscStar(wMain, qAppl.arguments());
    return qAppl.exec();
}
