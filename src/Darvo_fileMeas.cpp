/**
 * @brief Measuring the text cells of a title file at once: each distinct text once, on threads.
 */
#include "Darvo_fileMeas.h"
#include "Darvo_fileText.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>

#include <array>
#include <atomic>
#include <functional>
#include <thread>

#include <sched.h>

namespace {

std::atomic<int> iThreMaxi{0};
std::atomic<bool> bGridWidt{true};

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

// The processors this process may run on (taskset, a container's share), not the machine's: more
// threads than that only take turns.
int fThreCore() {
    cpu_set_t oMask;
    CPU_ZERO(&oMask);
    if (sched_getaffinity(0, sizeof oMask, &oMask) == 0) return qMax(1, CPU_COUNT(&oMask));
    return qMax(1, int(std::thread::hardware_concurrency()));
}

void fThreRun(size_t nThre, const std::function<void(size_t)>& fWork) {
    std::vector<std::thread> aThre;
    aThre.reserve(nThre);
    for (size_t t = 0; t < nThre; ++t) aThre.emplace_back(fWork, t);
    for (std::thread& oThre : aThre) oThre.join();
}

// The distinct texts of one font's cells: the first cell of each, its width, and each cell's
// distinct text (-1 for an empty cell, which measures 0).
struct objFileDist {
    std::vector<quint32> aFirs;
    std::vector<int> aWidt;
    std::vector<int> aIndx;
};

const QString& fCellText(const objFileCell& oCell, int f) {
    return f == 0 ? oCell.sGrid : oCell.sShow;
}

// Whether cell i of font f is measured here: an empty text measures 0, a known width is kept.
bool fCellWant(const objFileCell& oCell, int f) {
    return !fCellText(oCell, f).isEmpty() && (f == 0 ? bGridWidt.load() : oCell.iShow < 0);
}

// Equal texts met by their hashes, each text hashed once, in an open table sized for all the cells
// at once; a slot's text is compared only when the hashes agree.
objFileDist fDistFind(const std::vector<objFileCell>& aCell, int f, const std::vector<quint32>& aHash) {
    const size_t n = aCell.size();
    size_t nSlot = 16;
    while (nSlot < n + n / 2) nSlot <<= 1;
    std::vector<int> aSlot(nSlot, -1);
    objFileDist oDist;
    oDist.aIndx.assign(n, -1);
    for (size_t i = 0; i < n; ++i) {
        if (!fCellWant(aCell[i], f)) continue;
        const QString& sText = fCellText(aCell[i], f);
        for (size_t k = aHash[i] & (nSlot - 1);; k = (k + 1) & (nSlot - 1)) {
            const int d = aSlot[k];
            if (d < 0) {
                aSlot[k] = oDist.aIndx[i] = int(oDist.aFirs.size());
                oDist.aFirs.push_back(quint32(i));
                break;
            }
            const size_t iFirs = oDist.aFirs[size_t(d)];
            if (aHash[iFirs] == aHash[i] && fCellText(aCell[iFirs], f) == sText) {
                oDist.aIndx[i] = d;
                break;
            }
        }
    }
    oDist.aWidt.assign(oDist.aFirs.size(), 0);
    return oDist;
}

// The tags go from the display texts and every text to measure is hashed, iFrom to iTo.
void fCellsPrep(std::vector<objFileCell>& aCell, std::vector<objFileCellWidt>& aWidt,
                std::vector<quint32> (&aHash)[2], size_t iFrom, size_t iTo) {
    for (size_t i = iFrom; i < iTo; ++i) {
        const bool bOwn = !aCell[i].sShow.isNull();
        aCell[i].sShow = fFileTextClean(bOwn ? aCell[i].sShow : aCell[i].sGrid);
        aWidt[i].iChar = int(aCell[i].sShow.size());
        if (bOwn) aWidt[i].bSame = fFileTextClean(aCell[i].sGrid) == aCell[i].sShow;
        // 32 bits place a text in the table well enough; equal hashes are compared as texts.
        for (int f = 0; f < 2; ++f)
            if (fCellWant(aCell[i], f)) aHash[f][i] = quint32(qHash(fCellText(aCell[i], f)));
    }
}

// Every distinct text of both fonts measured once, on nThre threads (none but the caller's for 1)
// with the fonts of aFont, each thread taking a block of texts at a time. One font after the
// other, so that the tables of only one stand at a time.
std::vector<objFileCellWidt> fCellsWork(std::vector<objFileCell>& aCell,
                                        const std::vector<std::array<QFont, 2>>& aFont, size_t nThre) {
    const size_t n = aCell.size();
    std::vector<objFileCellWidt> aWidt(n);
    std::vector<quint32> aHash[2] = {std::vector<quint32>(bGridWidt ? n : 0), std::vector<quint32>(n)};
    auto fRun = [nThre](const std::function<void(size_t)>& fWork) {
        if (nThre < 2)
            fWork(0);
        else
            fThreRun(nThre, fWork);
    };
    std::atomic<size_t> iNext{0};
    fRun([&](size_t) {
        for (;;) {
            const size_t iFrom = iNext.fetch_add(kThreStep);
            if (iFrom >= n) return;
            fCellsPrep(aCell, aWidt, aHash, iFrom, qMin(iFrom + kThreStep, n));
        }
    });
    for (int f = 0; f < 2; ++f) {
        if (aHash[f].empty()) continue;
        objFileDist oDist = fDistFind(aCell, f, aHash[f]);
        std::vector<quint32>().swap(aHash[f]);
        const size_t nDist = oDist.aFirs.size();
        iNext = 0;
        fRun([&](size_t t) {
            const QFontMetrics qMetr(aFont[t][size_t(f)]);
            for (;;) {
                const size_t iFrom = iNext.fetch_add(kThreStep / 8);
                if (iFrom >= nDist) return;
                for (size_t d = iFrom; d < qMin(iFrom + kThreStep / 8, nDist); ++d)
                    oDist.aWidt[d] = fFileWidt(qMetr, fCellText(aCell[oDist.aFirs[d]], f));
            }
        });
        for (size_t i = 0; i < n; ++i) {
            if (oDist.aIndx[i] < 0) continue;
            (f == 0 ? aWidt[i].iGrid : aWidt[i].iLeng) = oDist.aWidt[size_t(oDist.aIndx[i])];
        }
    }
    for (size_t i = 0; i < n; ++i)
        if (aCell[i].iShow >= 0) aWidt[i].iLeng = aCell[i].iShow;
    return aWidt;
}

} // namespace

void fFileWidtGrid(bool bGrid) {
    bGridWidt = bGrid;
}

bool fFileWidtGrid() {
    return bGridWidt;
}

void fFileWidtThreads(int iThre) {
    iThreMaxi = qMax(0, iThre);
}

std::future<std::vector<objFileCellWidt>> fFileWidtCells(const QFont& qGrid, const QFont& qShow,
                                                         std::vector<objFileCell> aCell) {
    const int iCore = iThreMaxi > 0 ? iThreMaxi.load() : fThreCore();
    const size_t nThre = qBound<size_t>(1, aCell.size() / kThreMini, size_t(qMax(1, iCore)));
    if (nThre < 2) {
        // Few cells, or one thread: the caller's own fonts, already loaded, answer faster.
        std::promise<std::vector<objFileCellWidt>> oDone;
        oDone.set_value(fCellsWork(aCell, {{qGrid, qShow}}, 1));
        return oDone.get_future();
    }
    std::vector<std::array<QFont, 2>> aFont;
    for (size_t t = 0; t < nThre; ++t) aFont.push_back({fFontOwn(qGrid), fFontOwn(qShow)});

    return std::async(std::launch::async,
                      [aCell = std::move(aCell), aFont = std::move(aFont), nThre]() mutable {
                          std::vector<objFileCellWidt> aWidt = fCellsWork(aCell, aFont, nThre);
                          // The texts go now, not when the caller takes the result: the grid is
                          // still filling.
                          std::vector<objFileCell>().swap(aCell);
                          return aWidt;
                      });
}
