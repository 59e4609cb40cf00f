#pragma once
#include <QObject>
#include <QString>

#include <memory>
#include <thread>

#include "core/GameState.h"
#include "core/PerfectPlay.h"

// The program's one perfect-play table, for the perfect computer players and the coach.
// On first need it is read from its cache file in the data folder (beside Players.dat)
// or, when that file is missing or is not exactly a valid table, built on a worker
// thread (about a second) and saved there for the next start. The window goes on
// meanwhile; Ready() is emitted on the GUI thread once Table() holds the table.
class TCoachTable : public QObject, public PerfectSource {
    Q_OBJECT

public:
    // dataDir ends in '/'.
    explicit TCoachTable(const QString& dataDir, QObject* parent = nullptr);
    ~TCoachTable() override;   // waits for a build in progress

    // The table, or nullptr while it is not ready; a first call starts reading or
    // building it.
    const PerfectTable* Request();
    // The table, or nullptr while it is not ready; never starts anything.
    const PerfectTable* Table() const { return Done.get(); }
    bool Busy() const { return Started && !Done; }
    // Waits for a read or build in progress to end; its table is then dropped unless
    // the event loop runs again to take it.
    void WaitForWorker();

    QString CachePath() const { return Folder + CacheFileName(); }
    static QString CacheFileName() { return QStringLiteral("PerfectPlay.dat"); }

    // PerfectSource: what a perfect computer player asks for.
    const PerfectTable* PerfectPlayTable() override { return Request(); }

signals:
    void Ready();

private:
    void Finish(std::shared_ptr<PerfectTable> table);

    QString Folder;
    std::unique_ptr<PerfectTable> Done;
    std::thread Worker;
    bool Started = false;
};
