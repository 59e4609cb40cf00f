// The files hold the same bytes whatever the player's language: the player file, the
// options file, a saved game and the history (and its CSV export) written under German
// are the ones written under English, so a file written in one language opens
// unchanged in another.
#include <QLocale>
#include <QMap>
#include <QTest>

#include "common/FakeGame.h"
#include "common/HistoryGames.h"
#include "data/History.h"
#include "data/OptionsFile.h"
#include "data/PlayerRoster.h"
#include "data/SavedGame.h"
#include "DataFiles.h"

namespace {

// Every file the program writes, written under `locale` in a folder of its own.
QMap<QString, QByteArray> FilesWrittenUnder(const QLocale& locale)
{
    const QLocale before;
    QLocale::setDefault(locale);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QMap<QString, QByteArray> files;
    {
        PlayerRoster roster(PlayerRoster::PlayerFilePath(folder));
        roster.AddPlayer("Zoë", false);
        roster.AddPlayer("Hal (C)", true, ComputerLevel::ToWin);
        TPlayerData& zoe = *roster.FindPlayer("Zoë", false);
        zoe.ResetSheets();
        zoe.Sheets[1].Entries = {3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 40, 50, 22};
        zoe.Sheets[1].QuinrolBonus = 100;
        roster.RecordGame(zoe, 1);

        OptionsFile options(OptionsFile::OptionsFilePath(folder));
        GameOptions o;
        o.ComputerSpeed = ComputerPace::Fast;
        o.UndoSeconds = 10;
        o.Sound = false;
        options.Save(o);

        FakeGame g;
        g.S.ResumeSeries(2, 3, 1, 1, 4, {&zoe, roster.FindPlayer("Hal (C)", false)});
        SaveGameToFile(g.S, folder + "game.sav");

        GameHistory history(folder);
        history.SetClock([] { return std::int64_t(1767225600123); });
        HistoryGame game = GameOf(1767225600123, {{"Zoë", 254}, {"Hal (C)", 1234}}, 2, 3);
        game.Players[0].PointsLost = 12.345;
        game.Players[0].Accuracy = 0.8125;
        history.Record(game);
        files["History.csv"] = history.CsvText();
    }
    for (const QString& name : {QString("Players.dat"), QString("Options.dat"), QString("game.sav")})
        files[name] = ReadBytes(folder + name);
    QLocale::setDefault(before);
    return files;
}

} // namespace

class TestLocale : public QObject {
    Q_OBJECT

private slots:
    void filesAreTheSameInEveryLanguage()
    {
        const QMap<QString, QByteArray> english = FilesWrittenUnder(QLocale(QLocale::English, QLocale::UnitedStates));
        for (const QLocale& other : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France)}) {
            const QMap<QString, QByteArray> written = FilesWrittenUnder(other);
            QCOMPARE(written.keys(), english.keys());
            for (const QString& name : english.keys()) {
                QVERIFY2(!english[name].isEmpty(), qPrintable(name));
                QVERIFY2(written[name] == english[name], qPrintable(name + " under " + other.name()));
            }
        }
        // The figures of the export are the file's, with a full stop.
        QVERIFY(english["History.csv"].contains(",12.35,81.3\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestLocale)
#include "tst_locale.moc"
