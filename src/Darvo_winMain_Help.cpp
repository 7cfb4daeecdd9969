/**
 * @brief The help window: the operator's manual in a tall resizable frame at the top left.
 */
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

#include <QFileInfo>
#include <QImage>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

namespace {

// The help document, which may come from outside, shows only the pictures of the program's own
// bundle: a name on disk could be a pipe that never opens or a device that never ends. Any other
// picture is an empty one, since for a missing one the library would read the file itself.
class docHelp : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int iType, const QUrl& qName) override {
        if (qName.scheme() == QLatin1String("qrc") || qName.toString().startsWith(QLatin1String(":/")))
            return QTextDocument::loadResource(iType, qName);
        if (iType != QTextDocument::ImageResource) return QString();
        QImage qNone(1, 1, QImage::Format_ARGB32);
        qNone.fill(Qt::transparent);
        return qNone;
    }
};

} // namespace

void winMain::fHelpDial() {
    if (gAuto && gPlay) return;
    if (gHelpDial) {
        fHelpDialShut();
        return;
    }
    gHelpDial = true;

    const int iHeig = objOper.heig - fraMenu->height() - 1;
    diaHelp = new diaHelpSkin(winWind, fraMenu, fL("diaHelp") + "  ·  Darvo " + gVers, 740, iHeig, 1, 1);
    connect(diaHelp, &diaTextSkin::sClosed, this, &winMain::fHelpDialClos);

    texHelp = new QTextEdit(diaHelp);
    texHelp->setDocument(new docHelp(texHelp));
    texHelp->setGeometry(5, 31, 734, diaHelp->iH - 35);
    texHelp->setReadOnly(true);
    // Scrolled by its bar and the wheel: the keys stay the program's, so a click in the text does not
    // take the space bar and the keypad from stepping.
    texHelp->setFocusPolicy(Qt::NoFocus);
    texHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texHelp->setFrameShape(QFrame::NoFrame);
    texHelp->setContentsMargins(1, 0, 1, 0);
    texHelp->setFont(gRowsFont);
    texHelp->setWordWrapMode(QTextOption::WordWrap);
    texHelp->document()->setDocumentMargin(0);
    texHelp->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    texHelp->setStyleSheet(
        "QTextEdit {border:none;padding:2px;} "
        "QScrollBar:vertical {width:10px;background-color:#252525;margin:10 0 10 0;border:none;}");
    texHelp->setHtml(fHelpFileRead());

    diaHelp->fraSizB->raise();
    diaHelp->show();
    diaHelp->raise();
    diaHelp->setFocus();
}

void winMain::fHelpDialShut() {
    fTextShut(diaHelp, texHelp, gHelpDial);
}

void winMain::fHelpDialClos() {
    fHelpDialShut();
    // Without a grid the background keeps the keyboard, so F1 still reaches the keyboard map.
    if (gGridShow)
        fGridFocus();
    else
        winWind->setFocus();
}

QString winMain::fHelpFileRead() {
    if (gLang == 1) {
        // A file from outside: only a regular one of sane size, else the built-in one, silently.
        const QString sOthe = QStringLiteral("./Darvo_Help.htm");
        QByteArray aByte;
        if (QFileInfo(sOthe).size() <= kHelpByteMaxi && fFileBytes(sOthe, aByte).isEmpty() &&
            aByte.size() <= kHelpByteMaxi)
            return QString::fromUtf8(aByte);
    }
    oHelp.setFileName(QStringLiteral(":/Help/Darvo_Help_En.htm"));
    if (!oHelp.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    const QByteArray aByte = oHelp.readAll();
    oHelp.close();
    return QString::fromUtf8(aByte);
}
