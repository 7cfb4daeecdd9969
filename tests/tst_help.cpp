// The help window: opening and closing, its frame, which document it shows, and the documents
// themselves (their pictures and sections).
#include "Darvo_diaButt.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <sys/stat.h>

namespace {

// The key goes to whichever widget holds the focus, so a test has to wait until the focus is where
// it wants the press to land. QVERIFY2 returns from this helper alone: on failure the calling test
// is marked as failed but still runs its next line.
void fPress(int iKey, Qt::KeyboardModifiers qMods = Qt::NoModifier) {
    QWidget* pFocus = QApplication::focusWidget();
    QVERIFY2(pFocus, "nothing has the keyboard focus");
    QTest::keyClick(pFocus, Qt::Key(iKey), qMods);
}

QString fRead(const QString& sPath) {
    QFile oFile(sPath);
    // A file that cannot be opened reads the same as an empty one, which is why documents() checks
    // isEmpty() before it looks at the text.
    if (!oFile.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(oFile.readAll());
}

QString fBuiltIn() {
    // A resource path, so it does not depend on the working folder that fInit() changes.
    return fRead(":/Help/Darvo_Help_En.htm");
}

// whichDocument() looks for these two words in the window to tell this document from the built-in
// one.
const char* const kOther = "<html><body><p>Autre langue</p></body></html>";

} // namespace

class TestHelp : public testutil::WindowCase {
    Q_OBJECT

    QString sHome; ///< working folder before the test
    // Owns the folder on disk from fInit() to fClean(); the reset deletes it with whatever the
    // test wrote there.
    std::unique_ptr<QTemporaryDir> oWork;

protected:
    // The folder is changed before the base set-up, so whatever that does already happens in an
    // empty folder where no Darvo_Help.htm lies about.
    void fInit() override {
        sHome = QDir::currentPath();
        oWork = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(oWork->path()));
        WindowCase::fInit();
        QVERIFY(fActivate());
    }
    // The reverse of fInit(): the base cleans up first, then the working folder goes back, and the
    // temporary folder is deleted last, when it is no longer the current one.
    void fClean() override {
        WindowCase::fClean();
        QDir::setCurrent(sHome);
        oWork.reset();
    }

private slots:
    void keyAndButton() {
        QTRY_VERIFY(QApplication::focusWidget());
        fPress(Qt::Key_F1);
        QVERIFY(w->gHelpDial);
        QVERIFY(w->diaHelp && w->diaHelp->isVisible());
        // The next F1 proves that the frame passes the key on only if the frame has the focus by
        // then, hence the wait.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->diaHelp.data()));
        // The frame passes F1 on: the same key closes it.
        fPress(Qt::Key_F1);
        // The flag has to drop at once, while the window may take some turns of the event loop to
        // go, so diaHelp is polled.
        QVERIFY(!w->gHelpDial);
        QTRY_VERIFY(!w->diaHelp);

        w->butHelp->click();
        QVERIFY(w->gHelpDial && w->diaHelp);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->diaHelp.data()));
        fPress(Qt::Key_Escape);
        QVERIFY(!w->gHelpDial);
        QTRY_VERIFY(!w->diaHelp);
        // With no grid the keyboard stays with the background, so F1 opens help again.
        QTRY_VERIFY(QApplication::focusWidget());
        fPress(Qt::Key_F1);
        QVERIFY(w->gHelpDial);
    }

    // A click in the manual leaves the keys with the program: the space bar and the keypad still
    // step through the titles while the window stays open.
    void keysStayWithTheProgram() {
        QCOMPARE(testutil::fillTitles(*w, "help.txt", {{"One"}, {"Two"}, {"Three"}}), 0);
        QTRY_VERIFY(QApplication::focusWidget());
        fPress(Qt::Key_F1);
        QVERIFY(w->diaHelp);
        // A text edit receives its mouse events through its viewport, so the click is sent there
        // and not to texHelp itself.
        QTest::mouseClick(w->texHelp->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
        QVERIFY(QApplication::focusWidget() != w->texHelp);
        fPress(Qt::Key_Space);
        QCOMPARE(w->objRow1.text, QString("One"));
        // After One, two more presses are expected to end at Two and not at Three: one of them
        // does not bring a new title.
        fPress(Qt::Key_Space);
        fPress(Qt::Key_Down, Qt::KeypadModifier);
        QCOMPARE(w->objRow1.text, QString("Two"));
        QVERIFY(w->gHelpDial);
    }

    void refusedWhilePlaying() {
        QCOMPARE(testutil::openTitles(*w, testutil::fixture("timer_six.srt")), 0);
        QTRY_VERIFY(QApplication::focusWidget());
        w->fAutoStar();
        QVERIFY(w->gPlay);
        // Stops the ticks so that playback cannot move on during the checks; gPlay was confirmed
        // just before.
        w->tmrAuto->stop();
        // Each checked after one press: a second one would close what the first opened.
        fPress(Qt::Key_F1);
        QVERIFY(!w->gHelpDial);
        QVERIFY(!w->diaHelp);
        w->butHelp->click();
        QVERIFY(!w->gHelpDial);
        QVERIFY(!w->diaHelp);
    }

    void frameGeometry() {
        w->fHelpDial();
        // For a window 1080 high and a menu of 60, iHeig is 1019. The text is then 984 high,
        // starts 31 below the frame's top and leaves 4 pixels under it.
        const int iHeig = w->objWind.heig - w->fraMenu->height() - 1;
        QCOMPARE(w->diaHelp->geometry(), QRect(1, 1, 740, iHeig));
        QCOMPARE(w->diaHelp->maximumHeight(), iHeig);
        QCOMPARE(w->texHelp->geometry(), QRect(5, 31, 734, iHeig - 35));
        QVERIFY(w->texHelp->isReadOnly());
        QCOMPARE(w->diaHelp->labTitl->text(), QString("Help  ·  Darvo ") + w->gVers);
        testutil::screenShot("help");
    }

    void whichDocument_data() {
        QTest::addColumn<int>("iLang");
        QTest::addColumn<QString>("sKind");
        QTest::addColumn<bool>("bOther");
        // The file exists here too: with language 0 it has to be passed over, not merely be
        // missing.
        QTest::newRow("English ignores the other document") << 0 << "file" << false;
        QTest::newRow("other language, its document") << 1 << "file" << true;
        QTest::newRow("other language, no document") << 1 << "none" << false;
        QTest::newRow("other language, a folder") << 1 << "folder" << false;
        QTest::newRow("other language, a pipe") << 1 << "fifo" << false;
        QTest::newRow("other language, too large") << 1 << "large" << false;
    }
    void whichDocument() {
        QFETCH(int, iLang);
        QFETCH(QString, sKind);
        QFETCH(bool, bOther);
        const QString sPath = QDir::current().absoluteFilePath("Darvo_Help.htm");
        if (sKind == "file") testutil::writeFile(sPath, kOther);
        if (sKind == "folder") QVERIFY(QDir().mkdir(sPath));
        // Nothing ever writes to it: opening it to read would wait for ever.
        if (sKind == "fifo") QCOMPARE(mkfifo(QFile::encodeName(sPath).constData(), 0600), 0);
        // 45 bytes of document plus kHelpByteMaxi spaces, so the file is 45 bytes longer than that
        // constant. The spaces leave the HTML valid, which makes the size the one reason to refuse
        // it.
        if (sKind == "large")
            testutil::writeFile(sPath, QByteArray(kOther) + QByteArray(winMain::kHelpByteMaxi, ' '));
        w->gLang = iLang;
        // Checked twice: the text the reader returns, then what the window shows. A refused file
        // has to fall back to the built-in document, not to an empty window.
        QCOMPARE(w->fHelpFileRead(), bOther ? QString(kOther) : fBuiltIn());
        w->fHelpDial();
        QCOMPARE(w->texHelp->toPlainText().contains("Autre langue"), bOther);
    }

    void outsidePicturesAreNotRead() {
        // A picture on disk could as well be a pipe or a device: only the bundle's are shown.
        const QString sOut = QDir::current().absoluteFilePath("outside.png");
        // A copy of the bundle's own 64 by 64 picture: if it were loaded from disk, its size would
        // give it away below.
        QVERIFY(QFile::copy(":/Imag/darvo.png", sOut));
        testutil::writeFile("Darvo_Help.htm",
                            "<html><body><img src=\"" + sOut.toUtf8() +
                                "\"><img src=\":/Imag/darvo.png\"><p>Pictures</p></body></html>");
        // With language 0 the file just written would be ignored, and the test would say nothing
        // about its pictures.
        w->gLang = 1;
        w->fHelpDial();
        QVERIFY(w->texHelp->toPlainText().contains("Pictures"));
        QTextDocument* pDocu = w->texHelp->document();
        // A resource that is not an image, or not there, casts to a null QImage of size 0 by 0, so
        // the size tells whether the picture was loaded.
        auto fSize = [pDocu](const QUrl& qName) {
            return qvariant_cast<QImage>(pDocu->resource(QTextDocument::ImageResource, qName)).size();
        };
        QCOMPARE(fSize(QUrl("qrc:/Imag/darvo.png")), QSize(64, 64));
        // The outside picture is asked for under both spellings, the bare path and the file URL,
        // since it could be stored under either.
        QVERIFY(fSize(QUrl(sOut)) != QSize(64, 64));
        QVERIFY(fSize(QUrl::fromLocalFile(sOut)) != QSize(64, 64));
    }

    void documents_data() {
        QTest::addColumn<QString>("sPath");
        QTest::newRow("built-in English") << ":/Help/Darvo_Help_En.htm";
        QTest::newRow("French beside the program") << QString(DARVO_SOURCE_DIR "/samples/Darvo_Help.htm");
    }
    void documents() {
        QFETCH(QString, sPath);
        const QString sText = fRead(sPath);
        QVERIFY(!sText.isEmpty());
        // fRead() decodes the bytes as UTF-8, so the document has to declare the same.
        QVERIFY(sText.contains("charset=UTF-8"));
        // The same seven parts in both: the header, then six headed sections.
        QCOMPARE(sText.count("class=\"sect\""), 6);
        QVERIFY(sText.contains("<img src=\":/Imag/darvo.png\" height=\"64\">"));
        // Every picture is one of the bundle's, icons at 16 pixels.
        const QRegularExpression qImg("<img src=\"([^\"]*)\" height=\"(\\d+)\">");
        int nImg = 0;
        for (auto it = qImg.globalMatch(sText); it.hasNext(); ++nImg) {
            const QRegularExpressionMatch m = it.next();
            QVERIFY2(!QPixmap(m.captured(1)).isNull(), qPrintable(m.captured(1)));
            if (m.captured(1) != ":/Imag/darvo.png") QCOMPARE(m.captured(2), QString("16"));
        }
        // A tag written in another form escapes the pattern but is still counted here: 25 matches
        // against 26 tags fails, so no picture goes unchecked.
        QCOMPARE(nImg, sText.count("<img"));
        // Without a lower bound a document with no pictures would pass, as 0 equals 0.
        QVERIFY(nImg > 20);
        // The manual has to name each of these keys in brackets; the missing one is printed on
        // failure.
        for (const char* sKey :
             {"[Ctrl+S]", "[Ctrl+O]", "[F1]", "[Ctrl+Q]", "[Ctrl+I]", "[Ctrl+E]", "[Ctrl+Z]", "[Ctrl+G]",
              "[Ctrl+F]", "[Ctrl+C]", "[X]", "[!]", "[Ctrl+P]", "[Ctrl+H]", "[Ctrl+W]"})
            QVERIFY2(sText.contains(sKey), sKey);
    }
};

DARVO_TEST_MAIN(TestHelp)
#include "tst_help.moc"
