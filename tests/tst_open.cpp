// Opening a title file: the file picker (filter, choosing, closing, keys) and the open command
// (the close confirmation, the file type taken from the name, an empty choice).
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_fileRepo.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

#include <memory>

namespace {

const QByteArray aSrtx = "1\n00:00:01,000 --> 00:00:02,500\nHello\n\n";

// The picker's file list.
QTreeView* fView(diaFileSkin* dia) {
    return dia->diaFile->findChild<QTreeView*>("treeView");
}

// Names the picker's list shows once the folder has been read.
QStringList fListed(diaFileSkin* dia) {
    QTreeView* pView = fView(dia);
    QStringList sName;
    if (!pView) return sName;
    const QAbstractItemModel* pModel = pView->model();
    for (int i = 0; i < pModel->rowCount(pView->rootIndex()); ++i)
        sName << pModel->index(i, 0, pView->rootIndex()).data().toString();
    sName.sort();
    return sName;
}

QModelIndex fItem(diaFileSkin* dia, const QString& sName) {
    QTreeView* pView = fView(dia);
    const QAbstractItemModel* pModel = pView->model();
    for (int i = 0; i < pModel->rowCount(pView->rootIndex()); ++i) {
        const QModelIndex qIndx = pModel->index(i, 0, pView->rootIndex());
        if (qIndx.data().toString() == sName) return qIndx;
    }
    return QModelIndex();
}

QPushButton* fButt(diaFileSkin* dia, QDialogButtonBox::ButtonRole eRole) {
    auto* pBox = dia->diaFile->findChild<QDialogButtonBox*>();
    if (!pBox) return nullptr;
    for (QAbstractButton* but : pBox->buttons())
        if (pBox->buttonRole(but) == eRole) return qobject_cast<QPushButton*>(but);
    return nullptr;
}

// Records the key presses that reach a widget.
class KeyTarget : public QWidget {
public:
    QList<int> aKeys;

protected:
    void keyPressEvent(QKeyEvent* qe) override {
        if (qe->key() != Qt::Key_Control) aKeys << qe->key();
    }
};

} // namespace

class tst_open : public testutil::TestCase {
    Q_OBJECT

    QTemporaryDir tmpDir;
    QString sOldDir;

    // A folder of title files and others, as the picker's start folder (the current one).
    void fFolder() {
        for (const char* sName : {"a.srt", "b.txt", "c.SRT", "d.doc", "e.srt.bak", "f.srt.txt"})
            testutil::writeFile(tmpDir.filePath(sName), aSrtx);
        QDir().mkdir(tmpDir.filePath("sub"));
        QVERIFY(QDir::setCurrent(tmpDir.path()));
    }

private slots:
    void initTestCase() {
        QVERIFY(tmpDir.isValid());
        sOldDir = QDir::currentPath();
        fFolder();
    }
    void cleanupTestCase() { QDir::setCurrent(sOldDir); }

    void pickerLooksAndFilters() {
        KeyTarget wPare;
        wPare.resize(1920, 1080);
        wPare.show();
        auto* dia = new diaFileSkin(&wPare, nullptr, "Open title file...", "Folder", "File", "Type");
        QPointer<diaFileSkin> pDia(dia);
        QCOMPARE(dia->size(), QSize(642, 307));
        QVERIFY(dia->isVisible());
        QCOMPARE(dia->diaFile->nameFilters(), QStringList{"Supported (*.srt *.txt)"});
        QCOMPARE(dia->diaFile->fileMode(), QFileDialog::ExistingFile);
        QVERIFY(dia->diaFile->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dia->diaFile->pos(), QPoint(1, 30));
        QCOMPARE(dia->diaFile->height(), 276);
        QCOMPARE(QDir(dia->diaFile->directory()).canonicalPath(), QDir(tmpDir.path()).canonicalPath());
        // Folders stay reachable; of the files only the two title types show.
        QTRY_COMPARE(fListed(dia), (QStringList{"a.srt", "b.txt", "c.SRT", "f.srt.txt", "sub"}));

        QPushButton* butOkok = fButt(dia, QDialogButtonBox::AcceptRole);
        QPushButton* butCanc = fButt(dia, QDialogButtonBox::RejectRole);
        QVERIFY(butOkok && butCanc);
        QCOMPARE(butOkok->text(), QString("Confirm"));
        QCOMPARE(butCanc->text(), QString("Cancel"));
        // Choosing a file in the list must not give the button the dialog's own wording back.
        fView(dia)->setCurrentIndex(fItem(dia, "a.srt"));
        QCOMPARE(butOkok->text(), QString("Confirm"));
        // Nor a folder typed as the name, which makes the dialog offer to "Open" it.
        auto* ediName = dia->diaFile->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(ediName);
        ediName->clear();
        QTest::keyClicks(ediName, "sub");
        QVERIFY(butOkok->isEnabled());
        QTRY_COMPARE(butOkok->text(), QString("Confirm"));
        delete pDia;
    }

    // Double-click in the list, or the name typed and confirmed: the path, then the picker is gone.
    void pickerGivesPath_data() {
        QTest::addColumn<bool>("bDouble");
        QTest::newRow("double-click") << true;
        QTest::newRow("typed and confirmed") << false;
    }
    void pickerGivesPath() {
        QFETCH(bool, bDouble);
        KeyTarget wPare;
        wPare.resize(1920, 1080);
        wPare.show();
        QPointer<diaFileSkin> dia(new diaFileSkin(&wPare, nullptr, "Open", "Folder", "File", "Type"));
        QSignalSpy spyFile(dia.data(), &diaFileSkin::sFileGet);
        QSignalSpy spyClos(dia.data(), &diaFileSkin::sClosed);
        bool bShownAtSignal = true;
        connect(dia.data(), &diaFileSkin::sFileGet, this,
                [&]() { bShownAtSignal = dia && dia->isVisible(); });
        QTRY_VERIFY(fItem(dia, "a.srt").isValid());
        if (bDouble) {
            QTreeView* pView = fView(dia);
            const QPoint qAt = pView->visualRect(fItem(dia, "a.srt")).center();
            QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, qAt);
            QTest::mouseDClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, qAt);
        } else {
            auto* pEdit = dia->diaFile->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(pEdit);
            pEdit->setText("b.txt");
            fButt(dia, QDialogButtonBox::AcceptRole)->click();
        }
        QCOMPARE(spyFile.count(), 1);
        QCOMPARE(spyClos.count(), 0);
        QCOMPARE(spyFile.at(0).at(0).toString(), tmpDir.filePath(bDouble ? "a.srt" : "b.txt"));
        QVERIFY(!bShownAtSignal);
        QTRY_VERIFY(dia.isNull());
    }

    // Every way out without a choice reports once, after the picker has gone from the screen.
    void pickerCloses_data() {
        QTest::addColumn<int>("iWay");
        QTest::newRow("Escape on the frame") << 0;
        QTest::newRow("Escape in the list") << 1;
        QTest::newRow("close button") << 2;
        QTest::newRow("dialog's cancel button") << 3;
    }
    void pickerCloses() {
        QFETCH(int, iWay);
        KeyTarget wPare;
        wPare.resize(1920, 1080);
        wPare.show();
        QPointer<diaFileSkin> dia(new diaFileSkin(&wPare, nullptr, "Open", "Folder", "File", "Type"));
        QSignalSpy spyFile(dia.data(), &diaFileSkin::sFileGet);
        QSignalSpy spyClos(dia.data(), &diaFileSkin::sClosed);
        bool bShownAtSignal = true;
        connect(dia.data(), &diaFileSkin::sClosed, this, [&]() { bShownAtSignal = dia && dia->isVisible(); });
        switch (iWay) {
        case 0:
            QTest::keyClick(dia.data(), Qt::Key_Escape);
            break;
        case 1:
            QTest::keyClick(fView(dia), Qt::Key_Escape);
            break;
        case 2:
            dia->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)->click();
            break;
        default:
            fButt(dia, QDialogButtonBox::RejectRole)->click();
        }
        QCOMPARE(spyClos.count(), 1);
        QCOMPARE(spyFile.count(), 0);
        QVERIFY(!bShownAtSignal);
        QVERIFY(wPare.aKeys.isEmpty());
        QTRY_VERIFY(dia.isNull());
    }

    void pickerPassesKeysOn() {
        KeyTarget wPare;
        wPare.resize(1920, 1080);
        wPare.show();
        auto* dia = new diaFileSkin(&wPare, nullptr, "Open", "Folder", "File", "Type");
        QTest::keyClick(dia, Qt::Key_Down);
        QTest::keyClick(dia, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(wPare.aKeys, (QList<int>{Qt::Key_Down, Qt::Key_O}));
        QVERIFY(dia->isVisible());
        delete dia;
    }

    // With a file loaded, the open command asks first; "No" leaves everything as it was.
    void openAsksBeforeClosing() {
        winMain w;
        w.show();
        const QString sPath = tmpDir.filePath("a.srt");
        testutil::answerSettings();
        w.fFileDialRepo(sPath);
        QVERIFY(w.gGridShow);
        const int iRows = w.griText->rowCount();

        testutil::answerModal(w.fL("butNoNo"));
        w.fFileDial();
        QVERIFY(testutil::lastModalText().contains("close the current file"));
        QVERIFY(!w.gFileDial);
        QVERIFY(w.diaFile.isNull());
        QCOMPARE(w.gFile, sPath);
        QCOMPARE(w.griText->rowCount(), iRows);

        testutil::answerModal(w.fL("butYeYe"));
        w.fFileDial();
        QVERIFY(w.gFileDial);
        QVERIFY(w.diaFile && w.diaFile->isVisible());

        // The command again closes the picker without a choice.
        QPointer<diaFileSkin> dia = w.diaFile;
        w.fFileDial();
        QVERIFY(!w.gFileDial);
        QTRY_VERIFY(dia.isNull());
        QCOMPARE(w.gFile, sPath);
    }

    // A name typed in the picker stays in its name field, whatever the keys mean in a show; keys
    // on the picker's frame itself still reach the main window.
    void typedNameStaysInTheField() {
        winMain w;
        w.show();
        testutil::answerSettings();
        w.fFileDialRepo(tmpDir.filePath("b.txt"));
        w.fButtNext();
        QVERIFY(!w.objRow1.text.isEmpty());
        testutil::answerModal(w.fL("butYeYe"));
        w.fFileDial();
        QVERIFY(w.diaFile);
        w.winFram->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.winFram));
        auto* ediName = w.diaFile->diaFile->findChild<QLineEdit*>("fileNameEdit");
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ediName));
        QTest::keyClicks(QApplication::focusWidget(), "subs.txt");
        QCOMPARE(ediName->text(), QString("subs.txt"));
        QVERIFY(w.fraRows->isVisible());
        QCOMPARE(w.griText->currentRow(), 1);
        QTest::keyClick(w.diaFile.data(), Qt::Key_X);
        QVERIFY(w.fraRows->isHidden());
        QTest::keyClick(w.diaFile.data(), Qt::Key_Escape);
        QVERIFY(!w.gFileDial);
    }

    // The open command pressed again closes the picker, also from its name field, which keeps
    // the keys until then.
    void openCommandTwiceClosesThePicker() {
        winMain w;
        w.show();
        w.winFram->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.winFram));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(w.gFileDial);
        QPointer<diaFileSkin> dia = w.diaFile;
        QVERIFY(dia && dia->isVisible());
        auto* ediName = dia->diaFile->findChild<QLineEdit*>("fileNameEdit");
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ediName));
        QTest::keyClicks(ediName, "sub");
        QCOMPARE(ediName->text(), QString("sub"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(!w.gFileDial);
        QTRY_VERIFY(dia.isNull());
        QVERIFY(!w.gWork);
    }

    // Through the picker: the chosen file is read; Escape only closes the picker.
    void openThroughPicker() {
        winMain w;
        w.show();
        w.fFileDial();
        QVERIFY(w.gFileDial && w.diaFile);
        QTest::keyClick(w.diaFile.data(), Qt::Key_Escape);
        QVERIFY(!w.gFileDial);
        QVERIFY(!w.gWork);

        w.fFileDial();
        QPointer<diaFileSkin> dia = w.diaFile;
        QTRY_VERIFY(fItem(dia, "a.srt").isValid());
        QTreeView* pView = fView(dia);
        const QPoint qAt = pView->visualRect(fItem(dia, "a.srt")).center();
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, qAt);
        testutil::answerSettings();
        QTest::mouseDClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, qAt);
        QTRY_COMPARE(w.gFile, tmpDir.filePath("a.srt"));
        QVERIFY(!w.gFileDial);
        QVERIFY(!w.g1rst);
        QVERIFY(w.gSrtx);
        QCOMPARE(w.gRowsMaxi, 2);
        QCOMPARE(w.griText->item(1, 3)->text(), QString("Hello"));
        QTRY_VERIFY(dia.isNull());
    }

    // The type comes from the text after the last dot of the name, in any letter case.
    void openReadsByType_data() {
        QTest::addColumn<QString>("sName");
        QTest::addColumn<bool>("bSrtx");
        QTest::addColumn<int>("iTitles");
        QTest::newRow("srt") << "a.srt" << true << 1;
        QTest::newRow("SRT in capitals") << "c.SRT" << true << 1;
        QTest::newRow(".srt before a final .txt") << "f.srt.txt" << false << 4;
        QTest::newRow("txt") << "b.txt" << false << 4;
        QTest::newRow("srt before another suffix") << "e.srt.bak" << false << 4;
    }
    void openReadsByType() {
        QFETCH(QString, sName);
        QFETCH(bool, bSrtx);
        QFETCH(int, iTitles);
        winMain w;
        testutil::answerSettings();
        w.fFileDialRepo(tmpDir.filePath(sName));
        QCOMPARE(w.gSrtx, bSrtx);
        QCOMPARE(winMain::fFileTypeSrtx(sName), bSrtx);
        QCOMPARE(w.gRowsMaxi - 1, iTitles);
        // SubRip: one title with its times; text: every file line a title of its own.
        // An empty cell has no item.
        const QTableWidgetItem* pTime = w.griText->item(1, 1);
        QCOMPARE(pTime ? pTime->text() : QString(), QString(bSrtx ? "00:00:01,000" : ""));
        QCOMPARE(w.griText->item(1, 3)->text(), QString(bSrtx ? "Hello" : "1"));
    }

    // The checker reads a file as the program does when the operator picks it: the same grid,
    // the same problems, the same widest lines.
    void checkerSeesWhatPickerOpens_data() {
        QTest::addColumn<QString>("sName");
        for (const char* sName :
             {"srt-problems.srt", "srt-stop-five.srt", "text-basic.txt", "wide.txt", "enc-utf8.txt"})
            QTest::newRow(sName) << QString(sName);
    }
    void checkerSeesWhatPickerOpens() {
        QFETCH(QString, sName);
        const QString sGold = QStringLiteral(DARVO_SOURCE_DIR) + "/tests/golden";
        QByteArray aOut;
        const int iExit = testutil::runChecker({"--json", sGold + "/" + sName}, aOut);
        QVERIFY2(iExit == 0 || iExit == 1, aOut.constData());
        const QJsonObject oWant = QJsonDocument::fromJson(aOut).object();
        QVERIFY(!oWant.isEmpty());

        winMain w;
        w.show();
        w.fFileDial();
        QPointer<diaFileSkin> dia = w.diaFile;
        QVERIFY(dia);
        // The settings question comes first; a file with problems then ends in one notice.
        const bool bNote = !oWant["problems"].toArray().isEmpty();
        testutil::answerSettings(QString(), [&w, bNote]() {
            if (bNote) testutil::answerModal(w.fL("butOkOk"));
        });
        // The operator's choice, as the picker's own confirm button makes it.
        dia->diaFile->selectFile(sGold + "/" + sName);
        QPushButton* butOkok = fButt(dia, QDialogButtonBox::AcceptRole);
        QVERIFY(butOkok);
        QTRY_VERIFY(butOkok->isEnabled());
        butOkok->click();
        QTRY_VERIFY(dia.isNull());
        QTRY_COMPARE(w.gFile, sGold + "/" + sName);

        QJsonArray aRows;
        for (int iR = 0; iR < w.griText->rowCount(); ++iR) {
            QJsonArray aCell;
            for (int iC = 0; iC < 7; ++iC)
                aCell << (w.griText->item(iR, iC) ? w.griText->item(iR, iC)->text() : QString());
            aRows << aCell;
        }
        QCOMPARE(aRows, oWant["rows"].toArray());
        QJsonArray aProb;
        for (const QString& s : w.gFileErro.split('|').mid(1)) aProb << s;
        QCOMPARE(aProb, oWant["problems"].toArray());
        const QJsonArray aWide = oWant["widest"].toArray();
        for (int i = 0; i < aWide.size(); ++i) {
            const QJsonObject o = aWide[i].toObject();
            QCOMPARE(w.gFileMaxiRows[i], o["row"].toInt());
            QCOMPARE(w.gFileMaxiColo[i], o["column"].toInt());
            QCOMPARE(w.gFileMaxiLine[i], o["reference"].toInt());
            QCOMPARE(w.gFileMaxiLeng[i], o["pixels"].toInt());
            QCOMPARE(w.gFileMaxiGrid[i], o["gridPixels"].toInt());
            QCOMPARE(w.gFileMaxiChar[i], o["chars"].toInt());
        }
        QCOMPARE(w.fFileEncoText(), oWant["encoding"].toString());
    }

    // Bytes opened from memory are read as the same bytes in a file: the same report, to the byte.
    void memoryReadsAsDisk_data() {
        QTest::addColumn<QString>("sName");
        for (const char* sName : {"srt-problems.srt", "srt-stop-five.srt", "text-basic.txt", "enc-utf16.txt"})
            QTest::newRow(sName) << QString(sName);
    }
    void memoryReadsAsDisk() {
        QFETCH(QString, sName);
        const QString sPath = QStringLiteral(DARVO_SOURCE_DIR) + "/tests/golden/" + sName;
        QFile oFile(sPath);
        QVERIFY(oFile.open(QIODevice::ReadOnly));
        const QByteArray aByte = oFile.readAll();
        QByteArray aRepo[2];
        for (int i = 0; i < 2; ++i) {
            winMain w;
            w.gQuie = true;
            QVERIFY(i == 0 ? w.fFileOpen(sPath) : w.fFileOpenData(sName, aByte));
            QBuffer oOut(&aRepo[i]);
            oOut.open(QIODevice::WriteOnly);
            fRepoJson(oOut, w, sName);
        }
        QCOMPARE(aRepo[1], aRepo[0]);
    }
    void memoryTooLargeRefused() {
        winMain w;
        w.gQuie = true;
        QVERIFY(!w.fFileOpenData("big.txt", QByteArray(winMain::kFileByteMaxi + 1, 'a')));
        QCOMPARE(w.gFileFail, w.fL("FileProbSizeMess"));
        QVERIFY(w.fFileOpenData("small.txt", "a\n"));
    }

    // A choice without a path leaves the loaded file, and the name its log and save use, alone.
    void emptyChoiceKeepsFile() {
        winMain w;
        const QString sPath = tmpDir.filePath("b.txt");
        testutil::answerSettings();
        w.fFileDialRepo(sPath);
        w.gFileDial = true;
        w.fFileDialRepo(QString());
        QVERIFY(!w.gFileDial);
        QCOMPARE(w.gFile, sPath);
        QVERIFY(w.gGridShow);
        QCOMPARE(w.gRowsMaxi - 1, 4);
    }
};

DARVO_TEST_MAIN(tst_open)
#include "tst_open.moc"
