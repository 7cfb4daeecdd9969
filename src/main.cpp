/**
 * @brief Entry function: the application object, its style, the main window and the event loop.
 */
#include "Darvo_winMain.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication qAppl(argc, argv);
    qAppl.setStyle(QStyleFactory::create("Fusion"));
    winMain wMain;
    wMain.show();
    return qAppl.exec();
}
