#pragma once
#include <QObject>
#include <QString>

#include <functional>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/GameState.h"
#include "core/PerfectPlay.h"
#include "core/WinPlay.h"

// A chance to win as the Coach window and the standings show it: "85.9%".
QString ChanceToWinText(double chance);

// The program's one perfect-play table, for the perfect computer players and the coach.
// On first need it is read from its cache file in the data folder (beside Players.dat)
// or, when that file is missing or is not exactly a valid table, built on a worker
// thread (about a second) and saved there for the next start. The window goes on
// meanwhile; Ready() is emitted on the GUI thread once Table() holds the table, or once
// the table could not be had (Failed(): not enough memory, say), which is final for the
// run: perfect players then play by the ordinary rules.
class TCoachTable : public QObject, public PerfectSource {
    Q_OBJECT

public:
    // dataDir ends in '/'.
    explicit TCoachTable(const QString& dataDir, QObject* parent = nullptr);
    ~TCoachTable() override;   // WaitForWorker

    // The table, or nullptr while it is not ready; a first call starts reading or
    // building it.
    const PerfectTable* Request();
    // The table, or nullptr while it is not ready; never starts anything.
    const PerfectTable* Table() const { return Done.get(); }
    bool Busy() const { return Started && !Done && !Failed(); }
    // Why the table could not be had, in words for the user; empty unless it failed.
    bool Failed() const { return !Failure.isEmpty(); }
    const QString& FailureText() const { return Failure; }
    // Waits for a read or build in progress to end, as long as it goes on: a build is
    // let finish (and save its table), but a worker that makes no progress for a
    // moment (a read that does not return) is left behind, told to stop, and never
    // reaches this object. Its table is then dropped unless the event loop runs again
    // to take it.
    void WaitForWorker();

    QString CachePath() const { return Folder + CacheFileName(); }
    static QString CacheFileName() { return QStringLiteral("PerfectPlay.dat"); }
    // Where the exact figures for the first turns of a game are kept once worked out
    // (SaveFirstTurns), for the chances to win of a later run.
    QString FirstTurnsPath() const { return Folder + FirstTurnsFileName(); }
    static QString FirstTurnsFileName() { return QStringLiteral("FirstTurns.dat"); }

    // How the worker gets the table from the cache file's path: by default read from
    // it, or built (stopped through the control when asked) and saved there. Tests put
    // in another one (one that fails, or one that never returns) before the first
    // Request.
    using Maker = std::function<PerfectTable(const std::string& path, BuildControl& control)>;
    void UseMaker(Maker make) { Make = std::move(make); }

    // The table once the chance to win can be worked out from it without a wait (see
    // PrepareWinPlay), or nullptr; a first call starts what is missing on a worker
    // thread, and ChancesReady() follows. With need false the table alone is enough.
    const PerfectTable* RequestChances(bool need = true);

    // Each player's chance to win the game and the series as they stand
    // (ChancesAsTheyStand), worked out on a worker thread, as it takes seconds early in
    // a game: the figures once they are known, or nullptr; asking for standings not yet
    // known starts their work (of several asked for meanwhile, the latest) and
    // StandingsReady() follows. The figures of the last few standings are kept.
    const StandingChances* StandingsChances(const std::vector<Standing>& players, int gamesAfter);

    // The chance to win of every choice of the player `own` of `players` after roll
    // rollCount with `faces` (ChoiceWinChances, in the order of RankChoices), exactly at
    // every stage of a game (ExactWinSituation, ExactTurnEnds), worked out on the same
    // worker thread, before the standings: the figures once they are known, or nullptr;
    // asking for choices not yet known starts their work (of several asked for
    // meanwhile, the latest) and ChoicesReady() follows.
    const std::vector<double>* ChoiceChances(const std::vector<Standing>& players, std::size_t own, int gamesAfter,
                                             int16 rollCount, const DiceFaces& faces);

    // PerfectSource: what a perfect computer player asks for.
    const PerfectTable* PerfectPlayTable() override { return Request(); }
    bool PerfectPlayFailed() const override { return Failed(); }
    bool WinPlayReady() override { return RequestChances(true) != nullptr; }

signals:
    void Ready();
    void ChancesReady();
    void StandingsReady();
    void ChoicesReady();

private:
    struct Link;
    void Finish(std::shared_ptr<PerfectTable> table, const QString& failure);

    QString Folder;
    std::unique_ptr<PerfectTable> Done;
    QString Failure;
    Maker Make;
    std::thread Worker;
    std::thread ChanceWorker;   // PrepareWinPlay on the table in Done
    bool ChancesStarted = false;
    bool ChancesDone = false;
    std::atomic<bool> StopChances{false};
    std::shared_ptr<Link> Shared;
    bool Started = false;

    // The standings' chances: what is asked for, what the worker found.
    struct Asked {
        std::vector<Standing> Players;
        int GamesAfter = 0;
        bool operator==(const Asked& other) const;
    };
    std::deque<std::pair<Asked, StandingChances>> Known;   // newest last
    std::optional<Asked> Working;                           // the latest sent to the worker, not back yet
    // The choices' chances: the same for the situation of one player's dice.
    struct ChoicesAsked {
        Asked Standings;
        std::size_t Own = 0;
        int16 RollCount = 0;
        DiceFaces Faces{};
        bool operator==(const ChoicesAsked& other) const;
    };
    std::deque<std::pair<ChoicesAsked, std::vector<double>>> KnownChoices;   // newest last
    std::optional<ChoicesAsked> WorkingChoices;
    std::mutex StandingsLock;                               // guards Next and NextChoices
    std::condition_variable StandingsWake;
    std::optional<Asked> Next;                              // for the worker to take
    std::optional<ChoicesAsked> NextChoices;                // for the worker to take before Next
    std::atomic<bool> SupersededWork{false};                // stops the worker's standings in hand
    std::atomic<bool> SupersededChoices{false};             // stops the worker's choices in hand
    std::thread StandingsWorker;
    void StartWorker(const PerfectTable* table);
};
