// Every text of the interface fits its fixed-size control, in the built-in English and in the demo
// folder's French: each visible label, button and tab of each window, measured in the font the
// control draws it in, against the room the control leaves for its text.
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>

#include <memory>

namespace {

const QString sSample = QStringLiteral(DARVO_SOURCE_DIR) + "/samples/Darvo_Lang.txt";

// The area a button leaves its text: its contents less the icon and the gap after it.
QRect fButtText(const QAbstractButton* but) {
    QStyle::SubElement eElem = QStyle::SE_PushButtonContents;
    QStyleOptionButton oOpt;
    oOpt.initFrom(but);
    oOpt.text = but->text();
    oOpt.icon = but->icon();
    oOpt.iconSize = but->iconSize();
    if (qobject_cast<const QRadioButton*>(but))
        eElem = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(but))
        eElem = QStyle::SE_CheckBoxContents;
    QRect qText = but->style()->subElementRect(eElem, &oOpt, but);
    if (eElem == QStyle::SE_PushButtonContents && !but->icon().isNull())
        qText.setLeft(qText.left() + but->iconSize().width() + 4);
    return qText;
}

// The width of qText (in p's coordinates) from its left edge to the last column that p and its
// parents up to the window leave on the screen: a control wider than its frame is cut by it.
int fRoom(const QWidget* p, const QRect& qText) {
    const QRect qGlob(p->mapToGlobal(qText.topLeft()), qText.size());
    QRect qSeen = qGlob;
    for (const QWidget* a = p; a; a = a->isWindow() ? nullptr : a->parentWidget())
        qSeen &= QRect(a->mapToGlobal(QPoint(0, 0)), a->size());
    return qSeen.isEmpty() ? 0 : qSeen.right() - qGlob.left() + 1;
}

// Each visible text control under pTop whose text does not fit, as "window: control "text" (text
// width > room)".
QStringList fCuts(QWidget* pTop, const QString& sWind) {
    QStringList sCut;
    auto fNote = [&](const QWidget* p, const QString& sText, const QRect& qText) {
        const int iText = p->fontMetrics().size(Qt::TextShowMnemonic, sText).width();
        const int iRoom = fRoom(p, qText);
        if (iText > iRoom)
            sCut << QString("%1: %2 \"%3\" (%4 > %5)")
                        .arg(sWind,
                             p->objectName().isEmpty() ? p->metaObject()->className() : p->objectName(),
                             sText)
                        .arg(iText)
                        .arg(iRoom);
    };
    QList<QWidget*> aWidg = pTop->findChildren<QWidget*>();
    aWidg.prepend(pTop);
    for (QWidget* p : aWidg) {
        if (!p->isVisible()) continue;
        if (auto* lab = qobject_cast<QLabel*>(p)) {
            const QString sText = lab->text();
            if (sText.isEmpty() || lab->wordWrap() || lab->textFormat() == Qt::RichText ||
                (lab->textFormat() == Qt::AutoText && Qt::mightBeRichText(sText)))
                continue;
            const int iInde = qMax(0, lab->indent());
            fNote(lab, sText, lab->contentsRect().adjusted(lab->margin() + iInde, 0, -lab->margin(), 0));
        } else if (auto* but = qobject_cast<QAbstractButton*>(p)) {
            if (but->text().trimmed().isEmpty()) continue;
            if (auto* tool = qobject_cast<QToolButton*>(but))
                if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) continue;
            fNote(but, but->text(), fButtText(but));
        } else if (auto* bar = qobject_cast<QTabBar*>(p)) {
            for (int i = 0; i < bar->count(); ++i) {
                QStyleOptionTab oOpt;
                oOpt.initFrom(bar);
                oOpt.rect = bar->tabRect(i);
                oOpt.text = bar->tabText(i);
                oOpt.shape = bar->shape();
                fNote(bar, bar->tabText(i),
                      bar->style()->subElementRect(QStyle::SE_TabBarTabText, &oOpt, bar));
            }
        }
    }
    return sCut;
}

// The cuts of a window that should be open, or that it is not.
QStringList fSeen(QWidget* pWind, const QString& sWind) {
    if (!pWind || !pWind->isVisible()) return {sWind + ": not open"};
    return fCuts(pWind, sWind);
}

} // namespace

class TestFit : public testutil::WindowCase {
    Q_OBJECT

    QTemporaryDir oWork; ///< working folder: where the other language's file is looked for
    QString sHomeDir;

    // Every window with a file loaded, each text checked; the modal ones are checked while they
    // run, then closed.
    QStringList fAllCuts() {
        QStringList sCut;
        sCut << fCuts(w, "main window");
        w->gSett = true;
        w->fSettShow();
        if (!w->diaSett || !w->diaSett->isVisible()) return {"the settings window did not open"};
        for (int i = 0; i < w->tabSett->count(); ++i) {
            w->tabSett->setCurrentIndex(i);
            QCoreApplication::processEvents();
            sCut << fCuts(w->diaSett, "settings, tab " + QString::number(i));
        }
        w->fSettClos();

        w->fFileInfoDial();
        sCut << fSeen(w->diaInfo, "file info");
        w->fFileInfoDial();
        w->fHelpDial();
        sCut << fSeen(w->diaHelp, "help");
        w->fHelpDial();
        // The pickers: each request opens its own, the next one closes it.
        w->fRowsBack();
        sCut << fSeen(w->diaColoBack, "colour picker");
        w->fRowsBack();
        w->fRowsFont();
        sCut << fSeen(w->diaFont, "font picker");
        w->fRowsFont();

        const QList<std::pair<const char*, std::function<void()>>> aModal{
            {"quit", [&] { w->fWindExitDial(); }},
            {"go to", [&] { w->fGridGoto(); }},
            {"find", [&] { w->fGridFind(); }},
            {"edit", [&] { w->fGridEdit(1, 3); }},
            {"settings question", [&] { w->fConfDial(); }}};
        for (const auto& [sName, fOpen] : aModal) {
            const QString sWind = sName;
            // Shared: a callback left waiting must not outlive what it writes to.
            auto pSeen = std::make_shared<QStringList>(QStringList{sWind + ": not open"});
            testutil::onModal([this, pSeen, sWind](QWidget* pModal) {
                *pSeen = fCuts(pModal, sWind);
                if (sWind == "quit")
                    w->fWindExitCanc();
                else
                    pModal->close();
                return true;
            });
            fOpen();
            sCut << *pSeen;
        }
        return sCut;
    }

private slots:
    void initTestCase() {
        QVERIFY(oWork.isValid());
        sHomeDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(oWork.path()));
        QVERIFY(QFile::copy(sSample, oWork.filePath("Darvo_Lang.txt")));
    }
    void cleanupTestCase() { QDir::setCurrent(sHomeDir); }

    void textsFit_data() {
        QTest::addColumn<int>("iLang");
        QTest::newRow("English") << 0;
        QTest::newRow("French") << 1;
    }
    void textsFit() {
        QFETCH(int, iLang);
        // The picker before a file is loaded, which would ask first whether to close it.
        QStringList sCut;
        w->fFileDial();
        sCut << fSeen(w->diaFile, "file picker");
        w->fFileDial();
        if (w->diaFile) w->diaFile->close();
        // A SubRip file: the control bar shows its timer controls too.
        testutil::fillTitles(*w, "fit.srt", {{"first title"}, {"second title", "its second line"}});
        QVERIFY(w->gWork);
        if (iLang == 1) {
            // As the operator switches: every window shown in English first, then relabelled.
            fAllCuts();
            w->gLang = 1;
            w->fLAll();
            QCOMPARE(w->fL("radLangOthe"), QString("Autre"));
        }
        sCut << fAllCuts();
        QVERIFY2(sCut.isEmpty(), qPrintable("\n" + sCut.join('\n')));
    }
};

DARVO_TEST_MAIN(TestFit)
#include "tst_fit.moc"
