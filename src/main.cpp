/**
 * @brief Entry function: the application object, its style, the main window and the event loop.
 */
#include "Darvo_winMain.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>

namespace {

// The value of "--titles-screen NAME|NUMBER" (or "--titles-screen=..."), empty without the option;
// false when the option has no value.
bool fMainTitl(const QStringList& aArgu, QString& sScre) {
    for (int i = 1; i < aArgu.size(); ++i) {
        if (aArgu[i].startsWith("--titles-screen=")) {
            sScre = aArgu[i].mid(16);
        } else if (aArgu[i] == "--titles-screen") {
            if (i + 1 >= aArgu.size()) return false;
            sScre = aArgu[++i];
        } else {
            continue;
        }
        if (sScre.isEmpty()) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication qAppl(argc, argv);
    qAppl.setStyle(QStyleFactory::create("Fusion"));
    QString sScre;
    if (!fMainTitl(qAppl.arguments(), sScre)) {
        std::fputs("darvo: --titles-screen needs a screen's name or number\n", stderr);
        return 2;
    }
    winMain wMain;
    wMain.show();
    if (!sScre.isEmpty() && !wMain.fTitlPick(sScre))
        std::fprintf(stderr, "darvo: no screen \"%s\": the titles stay where they are\n", qPrintable(sScre));
    return qAppl.exec();
}
