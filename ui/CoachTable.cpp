#include "ui/CoachTable.h"

#include <QFile>
#include <QMetaObject>

TCoachTable::TCoachTable(const QString& dataDir, QObject* parent) : QObject(parent), Folder(dataDir) {}

TCoachTable::~TCoachTable()
{
    WaitForWorker();
}

void TCoachTable::WaitForWorker()
{
    if (Worker.joinable())
        Worker.join();
}

const PerfectTable* TCoachTable::Request()
{
    if (Done || Started)
        return Done.get();
    Started = true;
    const std::string path = QFile::encodeName(CachePath()).toStdString();
    Worker = std::thread([this, path] {
        std::shared_ptr<PerfectTable> table;
        if (auto loaded = PerfectTable::Load(path))
            table = std::make_shared<PerfectTable>(std::move(*loaded));
        else {
            table = std::make_shared<PerfectTable>(PerfectTable::Build());
            // A folder that cannot be written only costs the next start a build.
            table->Save(path);
        }
        // Queued to this object: dropped if it is gone by then.
        QMetaObject::invokeMethod(this, [this, table] { Finish(table); }, Qt::QueuedConnection);
    });
    return nullptr;
}

void TCoachTable::Finish(std::shared_ptr<PerfectTable> table)
{
    if (Worker.joinable())
        Worker.join();
    Done = std::make_unique<PerfectTable>(std::move(*table));
    emit Ready();
}
