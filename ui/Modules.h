#pragma once
#include <memory>

#include <QString>

class QLibrary;

// The program's modules (quinrol-sound.so, quinrol-charts.so), each loaded only when
// first needed, so that start-up does not map what they link.

// The program folder, where a module is looked for first (the program object sets it).
void SetModuleFolder(const QString& programDir);

// The module of that file name from the program folder (or `firstDir` where given), from
// beside the program, or from where the modules install. Null when none of them loads;
// `error` then says why.
std::unique_ptr<QLibrary> LoadModule(const QString& fileName, QString& error, const QString& firstDir = QString());
