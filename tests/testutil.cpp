/*
 * Drives the program's main window from Qt tests: it writes title files and opens them, answers
 * modal boxes, sends mouse events and measures text and pictures. A modal box holds up the code
 * that opens it, so an answer is armed beforehand as a timer that fires from the box's own event
 * loop. Pending answers sit in one file-wide list and the texts of boxes closed by the watchdog in
 * another; after a test function, cleanup() drops the first and fails the function if the second
 * holds anything. These timers are children of the application object, which must therefore exist
 * before one is armed.
 */
#include "testutil.h"

#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace testutil {

namespace {

QString g_lastModalText;
QStringList g_unanswered;          ///< boxes the watchdog had to close, not yet reported
// Guarded pointers, because a timer that has fired deletes itself while its entry stays here until
// fAnswersDrop().
QList<QPointer<QTimer>> g_answers; ///< answers still waiting for their box

QString fModalText(QWidget* pModal) {
    QStringList sTexts;
    for (QLabel* lab : pModal->findChildren<QLabel*>())
        if (!lab->text().isEmpty()) sTexts << lab->text();
    return sTexts.join("\n");
}

// A dialog is rejected, which ends its exec() with the Rejected result; other modal windows have
// no such result and are just closed.
void fModalClose(QWidget* pModal) {
    if (auto* pDia = qobject_cast<QDialog*>(pModal))
        pDia->reject();
    else
        pModal->close();
}

// An answer never outlives its test function, so it cannot answer the next test's box.
void fAnswersDrop() {
    for (const QPointer<QTimer>& pTimer : g_answers)
        if (pTimer) {
            // Stopped first, since deleteLater() waits for the event loop and the timer could
            // still fire before then.
            pTimer->stop();
            pTimer->deleteLater();
        }
    g_answers.clear();
}

// Counts the modal windows shown while it lives, and answers each one with its first button.
class ModalCount : public QObject {
public:
    // Installed on the application, the filter sees the events of all its widgets, so boxes
    // created later are counted too.
    ModalCount() { qApp->installEventFilter(this); }
    ~ModalCount() override { qApp->removeEventFilter(this); }
    int count() const { return iShown; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        auto* pWidg = qobject_cast<QWidget*>(obj);
        if (ev->type() == QEvent::Show && pWidg && pWidg->isWindow() && pWidg->isModal()) {
            // The settings question of every opening is answered too, but it is no message.
            if (!qobject_cast<diaConfSkin*>(pWidg)) ++iShown;
            // Only arms a timer: the box is still being shown here, and the click comes once its
            // event loop runs.
            answerModal(QString(), 0);
        }
        return false;
    }

private:
    int iShown = 0;
};

// Formats milliseconds as a SubRip time: 3725042 gives 1 hour, 62 % 60 = 2 minutes, 3725 % 60 = 5
// seconds and 42 ms, so "01:02:05,042".
QString fTime(int iMs) {
    return QString("%1:%2:%3,%4")
        .arg(iMs / 3600000, 2, 10, QChar('0'))
        .arg(iMs / 60000 % 60, 2, 10, QChar('0'))
        .arg(iMs / 1000 % 60, 2, 10, QChar('0'))
        .arg(iMs % 1000, 3, 10, QChar('0'));
}

void fMouse(QWidget* w, QEvent::Type eType, Qt::MouseButtons eHeld, QPoint qGlob) {
    // A move has no button that caused it, so it carries NoButton; the buttons held meanwhile go
    // in eHeld.
    QMouseEvent qe(eType, QPointF(w->mapFromGlobal(qGlob)), QPointF(qGlob),
                   eType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, eHeld, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &qe);
}

} // namespace

void isolateHome() {
    // Static, so the folder lasts until the process ends and is removed with it.
    static QTemporaryDir s_home;
    qputenv("HOME", s_home.path().toLocal8Bit());
}

void prepareApplication() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
}

QString fixture(const QString& sName) {
    // A fresh copy in the scratch folder: what the program writes beside a title file (its log,
    // its settings) must never land in the source tree.
    const QString sCopy = scratchPath("fixtures/" + sName);
    QDir().mkpath(QFileInfo(sCopy).path());
    // QFile::copy() refuses to overwrite, so a copy left by an earlier test function has to go
    // first.
    QFile::remove(sCopy);
    QFile::copy(QStringLiteral(DARVO_FIXTURES) + "/" + sName, sCopy);
    return sCopy;
}

// ---- title files ----

QString scratchPath(const QString& sName) {
    static QTemporaryDir s_scratch;
    return s_scratch.filePath(sName);
}

QString writeFile(const QString& sPath, const QByteArray& aByte) {
    QFile oFile(sPath);
    if (!oFile.open(QIODevice::WriteOnly) || oFile.write(aByte) != aByte.size())
        qWarning("could not write %s", qPrintable(sPath));
    return sPath;
}

QString writeTitles(const QString& sName, const QList<QStringList>& aTitl) {
    QString sText;
    for (int n = 0; n < aTitl.size(); ++n) {
        if (!winMain::fFileTypeSrtx(sName)) {
            sText += aTitl[n].join('\\') + "\n";
            continue;
        }
        // The first title runs from 00:00:01,000 to 00:00:01,500 and the second starts at
        // 00:00:02,000, so titles never overlap.
        const int iStar = (n + 1) * 1000;
        sText += QString("%1\n%2 --> %3\n").arg(n + 1).arg(fTime(iStar), fTime(iStar + 500));
        for (const QString& sLine : aTitl[n]) {
            // An empty line ends a SubRip block, so what follows it would be read as a new block.
            if (sLine.isEmpty()) break;
            sText += sLine + "\n";
        }
        sText += "\n";
    }
    return writeFile(scratchPath(sName), sText.toUtf8());
}

int openTitles(winMain& w, const QString& sPath) {
    // Must be alive before fFileOpen() runs, as it counts and answers the boxes that call shows.
    ModalCount oMess;
    w.fFileOpen(sPath);
    return oMess.count();
}

int fillTitles(winMain& w, const QString& sName, const QList<QStringList>& aTitl) {
    return openTitles(w, writeTitles(sName, aTitl));
}

void lineEndRows() {
    QTest::addColumn<QByteArray>("aEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("CR only") << QByteArray("\r");
    QTest::newRow("CR CR LF") << QByteArray("\r\r\n");
}

// ---- modal boxes ----

void onModal(const std::function<bool(QWidget*)>& fAnswer, int iMs) {
    auto* pTimer = new QTimer(qApp);
    g_answers << pTimer;
    // Shared, because the lambda's own copies are const and the count has to survive from tick to
    // tick.
    auto pWaited = std::make_shared<int>(0);
    const int iTick = 10;
    pTimer->setInterval(iTick);
    QObject::connect(pTimer, &QTimer::timeout, [=]() {
        *pWaited += iTick;
        QWidget* pModal = QApplication::activeModalWidget();
        if (pModal && pModal->isVisible()) {
            // The timer keeps running after a false, and the iMs limit is not looked at while a
            // modal window is visible.
            if (!fAnswer(pModal)) return;
        } else if (*pWaited < iMs) {
            return;
        }
        pTimer->stop();
        pTimer->deleteLater();
    });
    pTimer->start();
}

void answerModal(const QString& sText, int iIndex, int iMs) {
    onModal(
        [=](QWidget* pModal) {
            g_lastModalText = fModalText(pModal);
            const QList<QPushButton*> aButt = pModal->findChildren<QPushButton*>();
            for (int i = 0; i < aButt.size(); ++i) {
                // findChildren() lists direct children in creation order, which is what gives
                // iIndex its meaning.
                if (sText.isEmpty() ? i == iIndex : aButt[i]->text() == sText) {
                    aButt[i]->click();
                    return true;
                }
            }
            // No such button: closed, so the test sees its own answer fail rather than a wait.
            fModalClose(pModal);
            return true;
        },
        iMs);
}

void answerSettings(const QString& sChoice, const std::function<void()>& fThen, int iMs) {
    onModal(
        [=](QWidget* pModal) {
            auto* pDia = qobject_cast<diaConfSkin*>(pModal);
            // Another kind of box is in front; false leaves it alone and tries again on the next
            // tick.
            if (!pDia) return false;
            if (!sChoice.isEmpty()) {
                auto* rad = pDia->findChild<QRadioButton*>(sChoice);
                if (rad) rad->setChecked(true);
            }
            // Runs while the question is still open, so an answer armed here is in place before
            // the confirming click lets the opening go on.
            if (fThen) fThen();
            if (auto* but = pDia->findChild<QPushButton*>()) but->click();
            return true;
        },
        iMs);
}

QString lastModalText() {
    return g_lastModalText;
}

void installModalWatchdog(int iMs) {
    auto* pTimer = new QTimer(qApp);
    // A guarded pointer turns null when the box is destroyed, so a new box at the same address is
    // not taken for the old one.
    auto pSeen = std::make_shared<QPointer<QWidget>>();
    auto pSince = std::make_shared<int>(0);
    const int iTick = 100;
    pTimer->setInterval(iTick);
    QObject::connect(pTimer, &QTimer::timeout, [=]() {
        QWidget* pModal = QApplication::activeModalWidget();
        // A change of box restarts the count. With iMs 2000, a box is closed on the 20th tick
        // after the one that first saw it.
        if (pModal != pSeen->data()) {
            *pSeen = pModal;
            *pSince = 0;
            return;
        }
        if (!pModal) return;
        *pSince += iTick;
        if (*pSince < iMs) return;
        // Read before closing, while the labels still exist, and put on one line for the report.
        g_unanswered << fModalText(pModal).replace('\n', ' ');
        fModalClose(pModal);
        *pSince = 0;
    });
    pTimer->start();
}

QStringList takeUnanswered() {
    QStringList sLeft;
    // Swapping with an empty list hands over the texts and clears the record at once, so no box is
    // reported twice.
    sLeft.swap(g_unanswered);
    return sLeft;
}

void TestCase::init() {
    g_lastModalText.clear();
    fInit();
}

void TestCase::cleanup() {
    // Tear-down comes before the check, so a box closed by the watchdog during fClean() still
    // counts against this function.
    fClean();
    fAnswersDrop();
    const QStringList sLeft = takeUnanswered();
    if (!sLeft.isEmpty()) QFAIL(qPrintable("a modal box nobody answered: " + sLeft.join(" / ")));
}

bool keepsCaseHooks(const QObject& tc) {
    const QMetaObject* pMeta = tc.metaObject();
    // Method indexes run from base class to derived, so an index at or above TestCase's method
    // count belongs to a class below it.
    const int iOwn = TestCase::staticMetaObject.methodCount();
    for (const char* sHook : {"init()", "cleanup()"}) {
        if (pMeta->indexOfMethod(sHook) >= iOwn) {
            qCritical("%s declares its own %s slot: use fInit() / fClean(), so unanswered boxes are "
                      "still caught",
                      pMeta->className(), sHook);
            return false;
        }
    }
    return true;
}

// ---- input ----

bool KeySpy::eventFilter(QObject*, QEvent* ev) {
    if (ev->type() != QEvent::KeyPress) return false;
    const int iKey = static_cast<QKeyEvent*>(ev)->key();
    // Shift and Control send key presses of their own, which would clutter the record of a
    // shortcut such as Ctrl+O.
    if (iKey != Qt::Key_Shift && iKey != Qt::Key_Control) aKeys << iKey;
    return false;
}

void mousePress(QWidget* w, QPoint qGlob) {
    fMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, qGlob);
}

void mouseMove(QWidget* w, QPoint qGlob) {
    fMouse(w, QEvent::MouseMove, Qt::LeftButton, qGlob);
}

void mouseRelease(QWidget* w, QPoint qGlob) {
    // At a release the button is no longer among those held, hence NoButton here although the
    // event names the left one.
    fMouse(w, QEvent::MouseButtonRelease, Qt::NoButton, qGlob);
}

void drag(QWidget* w, QPoint qGlob, const QList<QPoint>& aStep) {
    mousePress(w, qGlob);
    for (const QPoint& qStep : aStep) {
        // Steps are relative and add up: from (10,10), steps (5,0) and (0,5) move to (15,10), then
        // (15,15), where the release happens.
        qGlob += qStep;
        mouseMove(w, qGlob);
    }
    mouseRelease(w, qGlob);
}

// ---- pictures and measures ----

QImage labelImage(QWidget* lab) {
    auto* pLab = qobject_cast<QLabel*>(lab);
    if (!pLab) return QImage();
    return pLab->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

QString textOfWidth(const QFont& qFont, int iPixels) {
    const QFontMetrics qMetr(qFont);
    // A run of one letter a little short of the width, then up to three letters found by trial;
    // the whole text is measured each time, so kerning cannot spoil the sum.
    const QString sChar = "xilmWoe.,:";
    // Leaves room for about two letters: for 100 pixels and an 'x' of 7, 100 / 7 - 2 = 12 letters,
    // 84 pixels wide. The inner qMax prevents a division by zero, the outer one a negative length.
    QString sBase(qMax(0, iPixels / qMax(1, qMetr.horizontalAdvance('x')) - 2), 'x');
    while (!sBase.isEmpty() && qMetr.horizontalAdvance(sBase) > iPixels) sBase.chop(1);
    // Each cut drops one more 'x' to open a different gap. Ten letters in tails of 0 to 3 make 1 +
    // 10 + 100 + 1000 = 1111 trials a cut, over at most seven cuts.
    for (int iCut = 0; iCut <= 6 && iCut <= sBase.size(); ++iCut) {
        const QString sHead = sBase.left(sBase.size() - iCut);
        QStringList sTail{QString()};
        for (int iLeng = 0; iLeng <= 3; ++iLeng) {
            for (const QString& s : sTail)
                if (qMetr.horizontalAdvance(sHead + s) == iPixels) return sHead + s;
            QStringList sLong;
            for (const QString& s : sTail)
                for (QChar c : sChar) sLong << s + c;
            sTail = sLong;
        }
    }
    return QString();
}

bool WindowCase::fActivate() {
    w->winFram->activateWindow();
    return QTest::qWaitForWindowActive(w->winFram);
}

void WindowCase::fInit() {
    w = new winMain;
    w->show();
}

void WindowCase::fClean() {
    // Deleted after each test function, so no window state reaches the next one; the null pointer
    // keeps a later delete harmless.
    delete w;
    w = nullptr;
}

QString checkerPath() {
    const QString sEnv = qEnvironmentVariable("DARVO_CHECK");
    if (!sEnv.isEmpty()) return sEnv;
    return QDir(QCoreApplication::applicationDirPath() + "/..").absoluteFilePath("darvo-check");
}

int runChecker(const QStringList& sArgs, QByteArray& aOut) {
    QProcess oProc;
    QProcessEnvironment oEnv = QProcessEnvironment::systemEnvironment();
    // Set in a copy of the environment, so this process keeps its own platform setting.
    oEnv.insert("QT_QPA_PLATFORM", "offscreen");
    oProc.setProcessEnvironment(oEnv);
    oProc.start(checkerPath(), sArgs);
    // Also taken when the checker could not be started; aOut is then left as it was.
    if (!oProc.waitForFinished(60000) || oProc.exitStatus() != QProcess::NormalExit) return -1;
    aOut = oProc.readAllStandardOutput();
    return oProc.exitCode();
}

void screenShot(const QString& sName) {
    const QString sDir = qEnvironmentVariable("DARVO_SHOT_DIR");
    if (sDir.isEmpty()) return;
    QDir().mkpath(sDir);
    // Lets pending paint events run first, so the picture shows the current state of the windows.
    QCoreApplication::processEvents();
    QGuiApplication::primaryScreen()->grabWindow(0).save(sDir + "/" + sName + ".png");
}

} // namespace testutil
