#include "ui/CoachTable.h"
#include "ui/Texts.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>

#include <QFile>
#include <QMetaObject>

#include "core/WinPlay.h"

QString ChanceToWinText(double chance)
{
    return PercentText(100.0 * chance, 1);
}

// What the worker and the table share: the worker may outlive the table when it is
// left behind.
struct TCoachTable::Link {
    std::mutex Lock;
    TCoachTable* Owner = nullptr;   // null once the table no longer takes the result
    BuildControl Control;
    std::condition_variable Ended;
    bool Finished = false;
};

TCoachTable::TCoachTable(const QString& dataDir, QObject* parent)
    : QObject(parent), Folder(dataDir), Make([](const std::string& path, BuildControl& control) {
          if (auto loaded = PerfectTable::Load(path))
              return std::move(*loaded);
          PerfectTable built = PerfectTable::Build(0, JokerRule::Game, &control);
          // A folder that cannot be written only costs the next start a build.
          built.Save(path);
          return built;
      })
{
}

TCoachTable::~TCoachTable()
{
    WaitForWorker();
    // The table the preparation reads must outlive it: it is told to stop and waited for.
    {
        std::lock_guard<std::mutex> hold(StandingsLock);
        StopChances = true;
        SupersededWork = true;
        SupersededChoices = true;
    }
    StandingsWake.notify_all();
    if (ChanceWorker.joinable())
        ChanceWorker.join();
    if (StandingsWorker.joinable())
        StandingsWorker.join();
}

namespace {

// The figures kept for what was asked, newest last: those of `asked`, or nullptr.
template <typename Ask, typename Figures>
const Figures* Find(const std::deque<std::pair<Ask, Figures>>& known, const Ask& asked)
{
    for (const auto& [k, figures] : known)
        if (k == asked)
            return &figures;
    return nullptr;
}

// Keeps the figures of the last few things asked.
template <typename Ask, typename Figures>
void Keep(std::deque<std::pair<Ask, Figures>>& known, const Ask& asked, Figures figures)
{
    known.emplace_back(asked, std::move(figures));
    if (known.size() > 8)
        known.pop_front();
}

} // namespace

bool TCoachTable::Asked::operator==(const Asked& other) const
{
    if (GamesAfter != other.GamesAfter || Players.size() != other.Players.size())
        return false;
    for (std::size_t i = 0; i < Players.size(); ++i)
        if (Players[i].SeriesBefore != other.Players[i].SeriesBefore ||
            !(Players[i].Sheet == other.Players[i].Sheet))
            return false;
    return true;
}

bool TCoachTable::ChoicesAsked::operator==(const ChoicesAsked& other) const
{
    return Own == other.Own && RollCount == other.RollCount && Faces == other.Faces && Standings == other.Standings;
}

const StandingChances* TCoachTable::StandingsChances(const std::vector<Standing>& players, int gamesAfter)
{
    const PerfectTable* table = Request();
    if (!table)
        return nullptr;   // Ready() follows
    const Asked asked{players, gamesAfter};
    if (const StandingChances* known = Find(Known, asked))
        return known;
    if (Working && *Working == asked)
        return nullptr;
    Working = asked;
    {
        std::lock_guard<std::mutex> hold(StandingsLock);
        Next = asked;              // in place of any the worker has not begun
        SupersededWork = true;     // and the one it works on is no longer wanted
    }
    StandingsWake.notify_one();
    StartWorker(table);
    return nullptr;
}

const std::vector<double>* TCoachTable::ChoiceChances(const std::vector<Standing>& players, std::size_t own,
                                                      int gamesAfter, int16 rollCount, const DiceFaces& faces)
{
    const PerfectTable* table = Request();
    if (!table)
        return nullptr;   // Ready() follows
    const ChoicesAsked asked{{players, gamesAfter}, own, rollCount, faces};
    if (const std::vector<double>* known = Find(KnownChoices, asked))
        return known;
    if (WorkingChoices && *WorkingChoices == asked)
        return nullptr;
    // Other dice on the same sheets let the work in hand go on: what it works out for the
    // sheets serves the new dice too.
    const bool sameSheets = WorkingChoices && WorkingChoices->Own == own && WorkingChoices->Standings == asked.Standings;
    WorkingChoices = asked;
    {
        std::lock_guard<std::mutex> hold(StandingsLock);
        NextChoices = asked;
        if (!sameSheets)
            SupersededChoices = true;
    }
    StandingsWake.notify_one();
    StartWorker(table);
    return nullptr;
}

void TCoachTable::StartWorker(const PerfectTable* table)
{
    if (StandingsWorker.joinable())
        return;
    // One worker for both: the choices first, as early in a game their work serves the
    // standings too.
    const std::string firstTurns = QFile::encodeName(FirstTurnsPath()).toStdString();
    StandingsWorker = std::thread([this, table, firstTurns] {
        // The figures for the first turns, when an earlier run kept them.
        if (!FirstTurnsKnown(*table))
            LoadFirstTurns(*table, firstTurns);
        for (;;) {
            std::optional<Asked> standings;
            std::optional<ChoicesAsked> choices;
            {
                std::unique_lock<std::mutex> hold(StandingsLock);
                StandingsWake.wait(hold, [this] { return StopChances || Next || NextChoices; });
                if (StopChances)
                    return;
                if (NextChoices) {
                    choices = std::move(*NextChoices);
                    NextChoices.reset();
                    SupersededChoices = false;
                } else {
                    standings = std::move(*Next);
                    Next.reset();
                    SupersededWork = false;
                }
            }
            if (standings) {
                // The players' finals worked out before a stop are kept for the next.
                StandingChances chances;
                try {
                    chances = ChancesAsTheyStand(*table, standings->Players, standings->GamesAfter, &SupersededWork);
                    if (chances.Game.empty() && !standings->Players.empty() && !StopChances)
                        continue;   // superseded
                } catch (const std::bad_alloc&) {
                    chances = {};   // no figures: too little memory for the work
                }
                if (StopChances)
                    return;
                QMetaObject::invokeMethod(
                    this,
                    [this, work = *standings, chances = std::move(chances)] {
                        if (Working && *Working == work)
                            Working.reset();
                        Keep(Known, work, chances);
                        emit StandingsReady();
                    },
                    Qt::QueuedConnection);
                continue;
            }
            std::vector<double> chances;
            try {
                // The ends first: early in a game, their work gives the players' finals too.
                const Asked& players = choices->Standings;
                const bool knewFirstTurns = FirstTurnsKnown(*table);
                const TurnEnds ends = choices->Own < players.Players.size()
                                          ? ExactTurnEnds(*table, players.Players[choices->Own].Sheet, &SupersededChoices)
                                          : TurnEnds{};
                // Kept for the next run; a folder that cannot be written only costs it the work.
                if (!knewFirstTurns && FirstTurnsKnown(*table))
                    SaveFirstTurns(*table, firstTurns);
                const WinSituation w =
                    ExactWinSituation(*table, players.Players, choices->Own, players.GamesAfter, &SupersededChoices);
                if (StopChances)
                    return;
                if (SupersededChoices || (w.Others.empty() && players.Players.size() > 1))
                    continue;   // superseded
                const std::vector<PerfectChoice> ranked = RankChoices(*table, w.Sheet, choices->RollCount, choices->Faces);
                chances = ChoiceWinChances(*table, w, choices->RollCount, choices->Faces, ranked,
                                           ends.Empty() ? nullptr : &ends);
            } catch (const std::bad_alloc&) {
                chances.clear();   // no figures: too little memory for the work
            }
            if (StopChances)
                return;
            QMetaObject::invokeMethod(
                this,
                [this, work = *choices, chances = std::move(chances)] {
                    if (WorkingChoices && *WorkingChoices == work)
                        WorkingChoices.reset();
                    Keep(KnownChoices, work, chances);
                    emit ChoicesReady();
                },
                Qt::QueuedConnection);
        }
    });
}

const PerfectTable* TCoachTable::RequestChances(bool need)
{
    const PerfectTable* table = Request();
    if (!table || !need || ChancesDone)
        return table;
    if (WinPlayPrepared(*table)) {
        ChancesDone = true;
        return table;
    }
    if (!ChancesStarted) {
        ChancesStarted = true;
        ChanceWorker = std::thread([this, table] {
            PrepareWinPlay(*table, &StopChances);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (ChanceWorker.joinable())
                        ChanceWorker.join();
                    ChancesDone = true;
                    emit ChancesReady();
                },
                Qt::QueuedConnection);
        });
    }
    return nullptr;
}

void TCoachTable::WaitForWorker()
{
    if (!Worker.joinable())
        return;
    using namespace std::chrono_literals;
    // A worker that shows no progress for this long is taken to be stuck.
    constexpr auto Patience = 2s;
    Link& link = *Shared;
    std::unique_lock lock(link.Lock);
    std::uint64_t seen = link.Control.Progress.load();
    auto lastProgress = std::chrono::steady_clock::now();
    while (!link.Finished) {
        link.Ended.wait_for(lock, 50ms);
        const std::uint64_t now = link.Control.Progress.load();
        if (now != seen) {
            seen = now;
            lastProgress = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - lastProgress > Patience) {
            break;
        }
    }
    const bool finished = link.Finished;
    link.Owner = nullptr;
    link.Control.Stop = true;
    lock.unlock();
    if (finished)
        Worker.join();
    else
        Worker.detach();
}

const PerfectTable* TCoachTable::Request()
{
    if (Done || Started)
        return Done.get();
    Started = true;
    const std::string path = QFile::encodeName(CachePath()).toStdString();
    Shared = std::make_shared<Link>();
    Shared->Owner = this;
    Worker = std::thread([link = Shared, path, make = Make] {
        std::shared_ptr<PerfectTable> table;
        QString failure;
        try {
            table = std::make_shared<PerfectTable>(make(path, link->Control));
        } catch (const std::bad_alloc&) {
            failure = tr("there is not enough memory to work it out");
        } catch (const std::exception& e) {
            failure = ErrorText(e);
            if (failure.isEmpty())
                failure = tr("it could not be worked out");
        }
        std::lock_guard lock(link->Lock);
        if (link->Owner && !link->Control.Stop) {
            // Queued to the table: dropped if it is gone by then.
            TCoachTable* owner = link->Owner;
            QMetaObject::invokeMethod(
                owner, [owner, table, failure] { owner->Finish(table, failure); }, Qt::QueuedConnection);
        }
        link->Finished = true;
        link->Ended.notify_all();
    });
    return nullptr;
}

void TCoachTable::Finish(std::shared_ptr<PerfectTable> table, const QString& failure)
{
    if (Worker.joinable())
        Worker.join();
    if (failure.isEmpty() && table && !table->Empty())
        Done = std::make_unique<PerfectTable>(std::move(*table));
    else
        Failure = tr("Perfect play cannot be worked out in this session: %1")
                      .arg(failure.isEmpty() ? tr("it could not be worked out") : failure);
    emit Ready();
}
