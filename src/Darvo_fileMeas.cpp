/**
 * @brief Measuring the text cells of a title file at once: each distinct text once, on threads.
 */
#include "Darvo_fileMeas.h"
#include "Darvo_fileText.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QStringView>

#include <array>
#include <atomic>
#include <functional>
#include <thread>

namespace {

std::atomic<int> iThreMaxi{0};

// Below this many cells per thread a thread costs more than it saves: its fonts are loaded anew.
constexpr size_t kThreMini = 1024;
// Cells a worker takes at a time in the first pass.
constexpr size_t kThreStep = 512;

// A copy that shares nothing with qFont: font copies share their engine cache until one changes,
// and a change that differs always detaches; the second change puts the value back.
QFont fFontOwn(const QFont& qFont) {
    QFont qOwn(qFont);
    qOwn.setKerning(!qFont.kerning());
    qOwn.setKerning(qFont.kerning());
    return qOwn;
}

void fThreRun(size_t nThre, const std::function<void(size_t)>& fWork) {
    std::vector<std::thread> aThre;
    aThre.reserve(nThre);
    for (size_t t = 0; t < nThre; ++t) aThre.emplace_back(fWork, t);
    for (std::thread& oThre : aThre) oThre.join();
}

std::vector<objFileCellWidt> fCellsHere(const QFont& qGrid, const QFont& qShow,
                                        const std::vector<objFileCell>& aCell) {
    const QFontMetrics qMetrGrid(qGrid);
    const QFontMetrics qMetrShow(qShow);
    std::vector<objFileCellWidt> aWidt(aCell.size());
    for (size_t i = 0; i < aCell.size(); ++i) {
        const QString sClean = fFileTextClean(aCell[i].sShow.isNull() ? aCell[i].sGrid : aCell[i].sShow);
        aWidt[i] = {fFileWidt(qMetrGrid, aCell[i].sGrid), fFileWidt(qMetrShow, sClean), int(sClean.size())};
    }
    return aWidt;
}

} // namespace

void fFileWidtThreads(int iThre) {
    iThreMaxi = qMax(0, iThre);
}

std::future<std::vector<objFileCellWidt>> fFileWidtCells(const QFont& qGrid, const QFont& qShow,
                                                         std::vector<objFileCell> aCell) {
    const int iCore = iThreMaxi > 0 ? iThreMaxi.load() : int(std::thread::hardware_concurrency());
    const size_t nThre = qBound<size_t>(1, aCell.size() / kThreMini, size_t(qMax(1, iCore)));
    if (nThre < 2) {
        // Few cells: the caller's own fonts, already loaded, answer faster than one thread.
        std::promise<std::vector<objFileCellWidt>> oDone;
        oDone.set_value(fCellsHere(qGrid, qShow, aCell));
        return oDone.get_future();
    }
    std::vector<std::array<QFont, 2>> aFont;
    for (size_t t = 0; t < nThre; ++t) aFont.push_back({fFontOwn(qGrid), fFontOwn(qShow)});

    return std::async(
        std::launch::async, [aCell = std::move(aCell), aFont = std::move(aFont), nThre]() mutable {
            const size_t n = aCell.size();
            std::vector<objFileCellWidt> aWidt(n);
            std::vector<size_t> aHash[2] = {std::vector<size_t>(n), std::vector<size_t>(n)};
            // First pass, in even shares: the tags go, the texts are hashed.
            std::atomic<size_t> iNext{0};
            fThreRun(nThre, [&](size_t) {
                for (;;) {
                    const size_t iFrom = iNext.fetch_add(kThreStep);
                    if (iFrom >= n) return;
                    for (size_t i = iFrom; i < qMin(iFrom + kThreStep, n); ++i) {
                        aCell[i].sShow =
                            fFileTextClean(aCell[i].sShow.isNull() ? aCell[i].sGrid : aCell[i].sShow);
                        aWidt[i].iChar = int(aCell[i].sShow.size());
                        aHash[0][i] = qHash(aCell[i].sGrid);
                        aHash[1][i] = qHash(aCell[i].sShow);
                    }
                }
            });
            // Second pass: a text falls to the worker its hash names, so equal texts meet in one
            // worker, which measures them once.
            fThreRun(nThre, [&](size_t t) {
                const QFontMetrics aMetr[2] = {QFontMetrics(aFont[t][0]), QFontMetrics(aFont[t][1])};
                for (int f = 0; f < 2; ++f) {
                    QHash<QStringView, int> aSeen;
                    for (size_t i = 0; i < n; ++i) {
                        if (aHash[f][i] % nThre != t) continue;
                        const QString& sText = f == 0 ? aCell[i].sGrid : aCell[i].sShow;
                        int& iWidt = f == 0 ? aWidt[i].iGrid : aWidt[i].iLeng;
                        if (sText.isEmpty()) continue;
                        const auto it = aSeen.constFind(QStringView(sText));
                        if (it != aSeen.constEnd()) {
                            iWidt = *it;
                        } else {
                            iWidt = fFileWidt(aMetr[f], sText);
                            aSeen.insert(QStringView(sText), iWidt);
                        }
                    }
                }
            });
            // The texts go now, not when the caller takes the result: the grid is still filling.
            std::vector<objFileCell>().swap(aCell);
            return aWidt;
        });
}
