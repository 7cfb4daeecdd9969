// Under a window manager (DARVO_TEST_WM, as on a desktop): the save dialog, the file picker's
// dialog and the program's own modal frames (message box, quit dialog, edit dialog) come above
// the stay-on-top main window, take the keyboard, are typed into and clicked with real input
// (xdotool: the X server's own test extension), and give the keyboard back to the grid when they
// close. Without a window manager there is nothing to test here.
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <QTreeView>

#include <X11/Xlib.h>

namespace {

// The window of w's top-level window that the window manager stacks: its frame, a child of
// the root window.
Window fTopX(Display* pDisp, const QWidget* w) {
    Window iWind = Window(w->window()->winId());
    for (;;) {
        Window iRoot = 0, iPare = 0;
        Window* pKids = nullptr;
        unsigned int nKids = 0;
        if (!XQueryTree(pDisp, iWind, &iRoot, &iPare, &pKids, &nKids)) return 0;
        if (pKids) XFree(pKids);
        if (iPare == iRoot) return iWind;
        iWind = iPare;
    }
}

// Where the root window stacks wTop among its children, from the bottom; -1 when it is not one.
int fStack(Display* pDisp, Window iTop) {
    Window iRoot = 0, iPare = 0;
    Window* pKids = nullptr;
    unsigned int nKids = 0;
    XQueryTree(pDisp, DefaultRootWindow(pDisp), &iRoot, &iPare, &pKids, &nKids);
    int iIndx = -1;
    for (unsigned int i = 0; i < nKids; ++i)
        if (pKids[i] == iTop) iIndx = int(i);
    if (pKids) XFree(pKids);
    return iIndx;
}

// The window that has the X server's keyboard focus, as its top-level frame.
Window fFocusTop(Display* pDisp) {
    Window iFocu = 0;
    int iReve = 0;
    XGetInputFocus(pDisp, &iFocu, &iReve);
    if (iFocu == None || iFocu == PointerRoot) return 0;
    for (;;) {
        Window iRoot = 0, iPare = 0;
        Window* pKids = nullptr;
        unsigned int nKids = 0;
        if (!XQueryTree(pDisp, iFocu, &iRoot, &iPare, &pKids, &nKids)) return 0;
        if (pKids) XFree(pKids);
        if (iPare == iRoot) return iFocu;
        iFocu = iPare;
    }
}

QPushButton* fRole(QFileDialog* pDia, QDialogButtonBox::ButtonRole eRole) {
    auto* pBox = pDia->findChild<QDialogButtonBox*>();
    if (!pBox) return nullptr;
    for (QAbstractButton* but : pBox->buttons())
        if (pBox->buttonRole(but) == eRole) return qobject_cast<QPushButton*>(but);
    return nullptr;
}

// The middle of w on the screen, as xdotool's arguments.
QStringList fAt(const QWidget* w) {
    const QPoint qGlob = w->mapToGlobal(w->rect().center());
    return {"mousemove", "--sync", QString::number(qGlob.x()), QString::number(qGlob.y())};
}

} // namespace

class TestWmDial : public testutil::WindowCase {
    Q_OBJECT

    Display* pDisp = nullptr;
    QTemporaryDir* pTemp = nullptr;

    // Real input from outside the program: the events come through the X server, and so through
    // the window manager's focus and stacking, as an operator's would.
    static void fInput(const QStringList& sArgs) { QProcess::startDetached("xdotool", sArgs); }

    // w is above the main window and has the keyboard: a window of its own stacked above the
    // main window's by the X server, or a frame inside the main window that nothing covers; its
    // window has the X keyboard focus, and the focus widget is w or inside it.
    bool fOnTopWithKeys(const QWidget* w) {
        const Window iTop = fTopX(pDisp, w);
        const Window iMain = fTopX(pDisp, this->w->winFram);
        if (iTop == 0 || fFocusTop(pDisp) != iTop || !w->isActiveWindow()) return false;
        if (!w->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != w) return false;
        if (iTop != iMain) return fStack(pDisp, iTop) > fStack(pDisp, iMain);
        const QWidget* pAt = QApplication::widgetAt(w->mapToGlobal(w->rect().center()));
        return pAt && (pAt == w || w->isAncestorOf(pAt));
    }
    // The grid has the keyboard again, in Qt and in the X server.
    bool fGridHasKeys() {
        return QApplication::focusWidget() == w->griText && w->griText->window()->isActiveWindow() &&
               fFocusTop(pDisp) == fTopX(pDisp, w->griText);
    }

protected:
    void fInit() override {
        if (qEnvironmentVariableIsEmpty("DARVO_TEST_WM")) QSKIP("needs a window manager (DARVO_TEST_WM)");
        WindowCase::fInit();
        pDisp = XOpenDisplay(nullptr);
        pTemp = new QTemporaryDir;
    }
    void fClean() override {
        WindowCase::fClean();
        delete pTemp;
        pTemp = nullptr;
        if (pDisp) XCloseDisplay(pDisp);
        pDisp = nullptr;
    }

private slots:
    // The save dialog of edited titles: a name typed into it and its Save button clicked.
    void saveDialogTypedAndClicked() {
        const QString sFile = testutil::writeFile(pTemp->filePath("show.txt"), "One\nTwo\n");
        QCOMPARE(testutil::openTitles(*w, sFile), 0);
        QVERIFY(fActivate());
        w->fGridFocus();
        QTRY_VERIFY(fGridHasKeys());
        w->gGridSave = true;

        // Asked again on later ticks until it returns true: first on top with the keys, then typed into.
        int iStep = 0;
        testutil::onModal(
            [&](QWidget* pModal) {
                auto* pDia = qobject_cast<QFileDialog*>(pModal);
                QPushButton* butSave = pDia ? fRole(pDia, QDialogButtonBox::AcceptRole) : nullptr;
                if (!butSave) return false;
                if (iStep == 0) {
                    if (!fOnTopWithKeys(pDia)) return false;
                    // A name no file of the folder starts with, so no completion list opens over it.
                    fInput({"key", "--clearmodifiers", "ctrl+a", "BackSpace", "type", "--delay", "30",
                            "typed.txt"});
                    iStep = 1;
                    return false;
                }
                if (pDia->findChild<QLineEdit*>("fileNameEdit")->text() != "typed.txt") return false;
                fInput(fAt(butSave) + QStringList{"click", "1"});
                iStep = 2;
                return true;
            },
            10000);
        w->fGridSave();
        QCOMPARE(iStep, 2);
        QFile oSave(pTemp->filePath("typed.txt"));
        QVERIFY(oSave.open(QIODevice::ReadOnly));
        QCOMPARE(oSave.readAll(), QByteArray("One\nTwo\n"));
        QTRY_VERIFY(fGridHasKeys());
    }

    // The program's own modal frames, each a window of its own: above the main window with the
    // keyboard, answered by a click on their button, and the grid has the keys again.
    void framesOnTopAndBack_data() {
        QTest::addColumn<int>("iOpen");
        QTest::addColumn<QString>("sButt");
        QTest::newRow("message_box") << 0 << "No";
        QTest::newRow("quit_dialog") << 1 << "Cancel";
        QTest::newRow("edit_dialog") << 2 << QString();
    }
    void framesOnTopAndBack() {
        QFETCH(int, iOpen);
        QFETCH(QString, sButt);
        const QString sFile = testutil::writeFile(pTemp->filePath("show.txt"), "One\nTwo\n");
        QCOMPARE(testutil::openTitles(*w, sFile), 0);
        QVERIFY(fActivate());
        w->griText->setCurrentCell(1, 3);
        w->fGridFocus();
        QTRY_VERIFY(fGridHasKeys());

        int iStep = 0;
        testutil::onModal(
            [&](QWidget* pModal) {
                if (!fOnTopWithKeys(pModal)) return false;
                QPushButton* but = nullptr;
                if (iOpen == 2) {
                    // The edit dialog is typed into first, then confirmed.
                    auto* ediText = pModal->findChild<QLineEdit*>();
                    if (!ediText) return false;
                    if (iStep == 0) {
                        fInput({"key", "--clearmodifiers", "ctrl+a", "BackSpace", "type", "--delay", "30",
                                "Neu"});
                        iStep = 1;
                        return false;
                    }
                    if (ediText->text() != "Neu") return false;
                    but = w->butEditSave;
                } else {
                    for (QPushButton* b : pModal->findChildren<QPushButton*>())
                        if (b->text().trimmed() == sButt) but = b;
                }
                if (!but) return false;
                fInput(fAt(but) + QStringList{"click", "1"});
                iStep = 2;
                return true;
            },
            10000);
        if (iOpen == 0) w->fClearGrid();
        if (iOpen == 1) w->fWindExitDial();
        if (iOpen == 2) w->fGridEditButt();
        QCOMPARE(iStep, 2);
        if (iOpen == 2) QCOMPARE(w->griText->item(1, 3)->text(), QString("Neu"));
        QTRY_VERIFY(fGridHasKeys());
    }

    // The picker's file dialog: the title file's row clicked in its list, then its Confirm button.
    void pickerClicked() {
        testutil::writeFile(pTemp->filePath("act1.txt"), "Un\nDeux\n");
        QVERIFY(fActivate());
        w->fFileDial();
        QPointer<diaFileSkin> dia = w->diaFile;
        QVERIFY(dia);
        // Where the last dialog of the run was, else the current folder: here, this test's.
        dia->diaFile->setDirectory(pTemp->path());
        QTRY_VERIFY(fOnTopWithKeys(dia));
        QTreeView* pView = dia->diaFile->findChild<QTreeView*>("treeView");
        QVERIFY(pView);
        QModelIndex qItem;
        QTRY_COMPARE((qItem = pView->model()->index(0, 0, pView->rootIndex())).data().toString(),
                     QString("act1.txt"));
        const QPoint qRow = pView->viewport()->mapToGlobal(pView->visualRect(qItem).center());
        fInput({"mousemove", "--sync", QString::number(qRow.x()), QString::number(qRow.y()), "click", "1"});
        QTRY_COMPARE(dia->diaFile->findChild<QLineEdit*>("fileNameEdit")->text(), QString("act1.txt"));

        testutil::answerSettings(QString(), {}, 10000);
        fInput(fAt(fRole(dia->diaFile, QDialogButtonBox::AcceptRole)) + QStringList{"click", "1"});
        QTRY_VERIFY(w->gWork && w->gGridShow);
        QCOMPARE(QFileInfo(w->gFile).fileName(), QString("act1.txt"));
        QTRY_VERIFY(dia.isNull() || !dia->isVisible());
        QTRY_VERIFY(fGridHasKeys());
    }
};

DARVO_TEST_MAIN(TestWmDial)
#include "tst_wmdial.moc"
