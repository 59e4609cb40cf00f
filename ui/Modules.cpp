/*
 * Looks for a module in up to three folders in turn and returns the first library that loads,
 * already loaded and owned by the caller. SetModuleFolder has to run before a LoadModule call that
 * gives no folder of its own.
 */
#include "ui/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

namespace {

QString& ModuleFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void SetModuleFolder(const QString& programDir)
{
    ModuleFolder() = programDir;
}

std::unique_ptr<QLibrary> LoadModule(const QString& fileName, QString& error, const QString& firstDir)
{
    // Beside the sounds (a build folder), beside the program, or where it installs.
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QString installed = QDir::cleanPath(exeDir + QStringLiteral("/" QUINROL_MODULES_FROM_BIN));
    error = QCoreApplication::translate("Modules", "%1 was not found beside the program nor in %2")
                .arg(fileName, QDir::toNativeSeparators(installed));
    for (const QString& dir : {firstDir.isEmpty() ? ModuleFolder() : firstDir, exeDir, installed}) {
        // QDir takes an empty path as the current directory, so an unset folder is skipped.
        if (dir.isEmpty())
            continue;
        auto module = std::make_unique<QLibrary>(QDir(dir).filePath(fileName));
        if (!QFile::exists(module->fileName()))
            continue;
        if (module->load())
            return module;
        // A failed load does not end the search; the last failure is reported.
        error = module->errorString();
    }
    return nullptr;
}
