#include "testutil.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace testutil {

namespace {
QString g_lastModalText;
}

void isolateHome() {
    static QTemporaryDir s_home;
    qputenv("HOME", s_home.path().toLocal8Bit());
}

void prepareApplication() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
}

QString fixture(const QString& sName) {
    return QStringLiteral(DARVO_FIXTURES) + "/" + sName;
}

void answerModal(const QString& sText, int iIndex, int iMs) {
    auto* pTimer = new QTimer(qApp);
    auto pWaited = std::make_shared<int>(0);
    pTimer->setInterval(20);
    QObject::connect(pTimer, &QTimer::timeout, [=]() {
        *pWaited += 20;
        QWidget* pModal = QApplication::activeModalWidget();
        if (pModal && pModal->isVisible()) {
            QStringList sTexts;
            for (QLabel* lab : pModal->findChildren<QLabel*>())
                if (!lab->text().isEmpty()) sTexts << lab->text();
            g_lastModalText = sTexts.join("\n");
            const QList<QPushButton*> aButt = pModal->findChildren<QPushButton*>();
            QPushButton* pHit = nullptr;
            for (int i = 0; i < aButt.size(); ++i) {
                if (sText.isEmpty() ? i == iIndex : aButt[i]->text() == sText) {
                    pHit = aButt[i];
                    break;
                }
            }
            if (pHit)
                pHit->click();
            else if (auto* pDia = qobject_cast<QDialog*>(pModal))
                pDia->reject();
            else
                pModal->close();
        } else if (*pWaited < iMs) {
            return;
        }
        pTimer->stop();
        pTimer->deleteLater();
    });
    pTimer->start();
}

bool KeySpy::eventFilter(QObject*, QEvent* ev) {
    if (ev->type() != QEvent::KeyPress) return false;
    const int iKey = static_cast<QKeyEvent*>(ev)->key();
    if (iKey != Qt::Key_Shift && iKey != Qt::Key_Control) aKeys << iKey;
    return false;
}

QString lastModalText() {
    return g_lastModalText;
}

void installModalWatchdog(int iMs) {
    auto* pTimer = new QTimer(qApp);
    auto pSeen = std::make_shared<QWidget*>(nullptr);
    auto pSince = std::make_shared<int>(0);
    pTimer->setInterval(250);
    QObject::connect(pTimer, &QTimer::timeout, [=]() {
        QWidget* pModal = QApplication::activeModalWidget();
        if (pModal != *pSeen) {
            *pSeen = pModal;
            *pSince = 0;
            return;
        }
        if (!pModal) return;
        *pSince += 250;
        if (*pSince >= iMs) {
            qWarning("closing a modal dialog nobody answered");
            if (auto* pDia = qobject_cast<QDialog*>(pModal))
                pDia->reject();
            else
                pModal->close();
            *pSince = 0;
        }
    });
    pTimer->start();
}

QImage labelImage(QWidget* lab) {
    auto* pLab = qobject_cast<QLabel*>(lab);
    if (!pLab) return QImage();
    return pLab->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

QString checkerPath() {
    const QString sEnv = qEnvironmentVariable("DARVO_CHECK");
    if (!sEnv.isEmpty()) return sEnv;
    return QDir(QCoreApplication::applicationDirPath() + "/..").absoluteFilePath("darvo-check");
}

int runChecker(const QStringList& sArgs, QByteArray& aOut) {
    QProcess oProc;
    QProcessEnvironment oEnv = QProcessEnvironment::systemEnvironment();
    oEnv.insert("QT_QPA_PLATFORM", "offscreen");
    oProc.setProcessEnvironment(oEnv);
    oProc.start(checkerPath(), sArgs);
    if (!oProc.waitForFinished(60000) || oProc.exitStatus() != QProcess::NormalExit) return -1;
    aOut = oProc.readAllStandardOutput();
    return oProc.exitCode();
}

} // namespace testutil
