/**
 * @brief Measuring many title lines at once: each distinct text once, spread over threads.
 */
#include "Darvo_fileMeas.h"
#include "Darvo_fileText.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QStringView>

#include <atomic>
#include <thread>

namespace {

std::atomic<int> iThreMaxi{0};

// Below this many texts a thread costs more than it saves: its font engines are built anew.
constexpr size_t kThreMini = 2048;
// Texts a worker takes at a time: small enough to share the work out evenly.
constexpr size_t kThreStep = 256;

} // namespace

void fFileWidtThreads(int iThre) {
    iThreMaxi = qMax(0, iThre);
}

std::vector<int> fFileWidtMany(const QFont& qFont, const std::vector<QString>& aText) {
    std::vector<int> aWidt(aText.size(), 0);
    // Titles repeat lines ("Yes.", a refrain): the same text is the same width.
    QHash<QStringView, int> aSeen;
    aSeen.reserve(qsizetype(aText.size()));
    std::vector<int> aSlot(aText.size(), -1);
    std::vector<const QString*> aUniq;
    for (size_t i = 0; i < aText.size(); ++i) {
        if (aText[i].isEmpty()) continue;
        // Numbered from 1: a new entry starts at 0.
        int& iUniq = aSeen[QStringView(aText[i])];
        if (iUniq == 0) {
            aUniq.push_back(&aText[i]);
            iUniq = int(aUniq.size());
        }
        aSlot[i] = iUniq - 1;
    }
    QHash<QStringView, int>().swap(aSeen);

    std::vector<int> aUniqWidt(aUniq.size(), 0);
    const int iCore = iThreMaxi > 0 ? iThreMaxi.load() : int(std::thread::hardware_concurrency());
    const size_t nThre = qBound<size_t>(1, aUniq.size() / kThreMini, size_t(qMax(1, iCore)));
    if (nThre <= 1) {
        const QFontMetrics qMetr(qFont);
        for (size_t u = 0; u < aUniq.size(); ++u) aUniqWidt[u] = fFileWidt(qMetr, *aUniq[u]);
    } else {
        // Font copies share their engine cache until they are changed; each worker gets a copy
        // detached here, on this thread, so no two threads ever touch the same one.
        std::vector<QFont> aFont;
        for (size_t t = 0; t < nThre; ++t) {
            // A change that differs always detaches; the second one puts the value back.
            QFont qOwn(qFont);
            qOwn.setKerning(!qFont.kerning());
            qOwn.setKerning(qFont.kerning());
            aFont.push_back(qOwn);
        }
        std::atomic<size_t> iNext{0};
        auto fWork = [&](const QFont& qOwn) {
            const QFontMetrics qMetr(qOwn);
            for (;;) {
                const size_t iFrom = iNext.fetch_add(kThreStep);
                if (iFrom >= aUniq.size()) return;
                const size_t iTo = qMin(iFrom + kThreStep, aUniq.size());
                for (size_t u = iFrom; u < iTo; ++u) aUniqWidt[u] = fFileWidt(qMetr, *aUniq[u]);
            }
        };
        std::vector<std::thread> aThre;
        for (size_t t = 0; t < nThre; ++t) aThre.emplace_back(fWork, std::cref(aFont[t]));
        for (std::thread& oThre : aThre) oThre.join();
    }
    for (size_t i = 0; i < aText.size(); ++i)
        if (aSlot[i] >= 0) aWidt[i] = aUniqWidt[size_t(aSlot[i])];
    return aWidt;
}
