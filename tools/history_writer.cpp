// Records games into the game history of a folder without end, one transaction each,
// and writes the number of every game once it is committed to standard output. The
// history test kills it at random moments and then checks the file.
#include <cstdio>
#include <random>

#include <QCoreApplication>
#include <QDateTime>

#include "core/Error.h"
#include "data/History.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quinrol-history-writer <folder/>\n");
        return 2;
    }
    GameHistory history(QString::fromLocal8Bit(argv[1]));
    std::mt19937 random(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));
    for (int n = 1;; ++n) {
        HistoryGame g;
        g.Ended = QDateTime::currentMSecsSinceEpoch();
        g.GamesInSeries = 6;
        g.GameInSeries = (n - 1) % 6 + 1;
        for (int p = 0; p < 4; ++p) {
            HistoryPlayer h;
            h.Name = "Player " + std::to_string(p + 1);
            h.Computer = p % 2 == 1;
            for (int16& e : h.Sheet.Entries)
                e = static_cast<int16>(random() % 30);
            h.Total = GameTotal(h.Sheet);
            g.Players.push_back(h);
        }
        try {
            history.Record(g);
        } catch (const QuinrolError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        if (history.Pending() != 0)
            return 1;
        std::printf("%lld\n", static_cast<long long>(history.LastGameId()));
        std::fflush(stdout);
    }
}
