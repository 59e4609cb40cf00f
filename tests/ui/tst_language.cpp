// The program in the player's language: the language the desktop and the user's choice
// give, the program started under a German or French desktop, and every window in
// English, German and French with no text cut and no access key taken twice.
#include <QtTest>

#include <QLocale>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "MainWindowFixture.h"
#include "ui/App.h"
#include "ui/DialogScript.h"
#include "ui/Help.h"
#include "ui/Language.h"
#include "ui/Main.h"
#include "ui/NewGame.h"
#include "ui/Startup.h"
#include "ui/Summary.h"

namespace {

const QString RuntimeDir = QStringLiteral(QUINROL_RUNTIME_DIR "/");

// What the board shows in each language before the first players exist.
struct Shown {
    const char* Language;
    QStringList Menus;
    const char* Message;
    const char* Cancel;   // Qt's own text of a standard button
};

const Shown English{"en", {"&Game", "Pla&yers", "&Coach", "Spea&k", "&Help"}, "To play: Game > New Game...", "Cancel"};
const Shown German{"de",
                   {"&Spiel", "Spie&ler", "&Trainer", "&Vorlesen", "&Hilfe"},
                   "Zum Spielen: Spiel > Neues Spiel...",
                   "Abbrechen"};
const Shown French{"fr",
                   {"&Partie", "&Joueurs", "&Entra\u00eeneur", "Lectu&re", "&Aide"},
                   "Pour jouer\u00a0: Partie > Nouvelle partie...",
                   "Annuler"};

QStringList MenuTitles(const TQuinrolForm* window)
{
    QStringList titles;
    for (const QAction* a : window->menuBar()->actions())
        titles << a->text();
    return titles;
}

}

class TestLanguage : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    ui_test::ProgramFixture Run;

private slots:
    void cleanup()
    {
        Run.Close();
        InstallTranslations(*QCoreApplication::instance(), "en");
        QLocale::setDefault(QLocale::system());
    }

    void languageOfTheDesktopAndTheChoice_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("language");
        QTest::newRow("German desktop") << "" << QStringList{"de-DE"} << "de";
        QTest::newRow("Swiss French desktop") << "" << QStringList{"fr-CH", "fr"} << "fr";
        QTest::newRow("first language the program speaks")
            << "" << QStringList{"es-ES", "fr-FR", "de-DE"} << "fr";
        QTest::newRow("English before German") << "" << QStringList{"en-GB", "de-DE"} << "en";
        QTest::newRow("none it speaks: English") << "" << QStringList{"es-ES", "it"} << "en";
        QTest::newRow("no desktop language") << "" << QStringList{} << "en";
        QTest::newRow("German chosen on a French desktop") << "de" << QStringList{"fr-FR"} << "de";
        QTest::newRow("English chosen on a German desktop") << "en" << QStringList{"de-DE"} << "en";
        QTest::newRow("a choice it does not speak") << "it" << QStringList{"de-DE"} << "en";
    }

    void languageOfTheDesktopAndTheChoice()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, desktop);
        QFETCH(QString, language);
        QCOMPARE(LanguageFor(choice.toStdString(), desktop), language);
    }

    // Run under LANG=de_DE.UTF-8 and LANG=fr_FR.UTF-8 too: the program started as it
    // starts shows its menus and the status line, and Qt's standard buttons, in the
    // desktop's language (English for any other).
    void startsInTheLanguageOfTheDesktop()
    {
        const QString lang = qEnvironmentVariable("LANG");
        const Shown& expected = lang.startsWith("de") ? German : lang.startsWith("fr") ? French : English;
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const std::unique_ptr<RunningProgram> run = StartProgram(RuntimeDir, data.path() + "/", {});
        QVERIFY(run && run->MainWindow);
        QCOMPARE(ProgramLanguage(), QString(expected.Language));
        QCOMPARE(MenuTitles(run->MainWindow.get()), expected.Menus);
        QCOMPARE(run->MainWindow->PlayerMessage->text(), QString(expected.Message));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString(expected.Cancel));
        // A person against the computer, in the roll for order: the status line is the
        // game's message in the program's language.
        TQuinrolForm* w = run->MainWindow.get();
        ui_test::WhenOpen<TNewGameForm>([](TNewGameForm* d) {
            QTest::keyClick(d->PairButton, Qt::Key_Space);
            QTest::mouseClick(d->OkButton, Qt::LeftButton);
        });
        w->NewGameItem->trigger();
        const QString computer = "Computer (C)";
        const QStringList english{"It's your turn to roll for order",
                                  QString("It's %1's turn to roll for order").arg(computer)};
        const QStringList translated{
            QCoreApplication::translate("Texts", "It's your turn to roll for order"),
            QCoreApplication::translate("Texts", "It's %1's turn to roll for order").arg(computer)};
        QString status;
        QTRY_VERIFY(translated.contains(status = w->PlayerMessage->text()));
        QCOMPARE(english.contains(status), QString(expected.Language) == "en");
        // The standings speak it too, their headings and their title.
        const QString heading = SummaryCellText(w->State(), 3, 0);
        QCOMPARE(heading, QCoreApplication::translate("TSummaryForm", "Grand Total"));
        QCOMPARE(heading == "Grand Total", QString(expected.Language) == "en");
        QCOMPARE(w->SummaryForm()->windowTitle() == "Series Summary", QString(expected.Language) == "en");
    }

    // The language chosen in the options wins over the desktop's at the next start.
    void theChosenLanguageWinsAtTheNextStart()
    {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        QFile options(data.filePath("Options.dat"));
        QVERIFY(options.open(QIODevice::WriteOnly));
        options.write("[Options]\nLanguage=de\n");
        options.close();
        const std::unique_ptr<RunningProgram> run = StartProgram(RuntimeDir, data.path() + "/", {});
        QVERIFY(run && run->MainWindow);
        QCOMPARE(MenuTitles(run->MainWindow.get()), German.Menus);
        QCOMPARE(QLocale().language(), QLocale::German);
    }

    void everyWindowInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
    }

    // Every control whole and no text cut in the board and each dialog, and no two
    // menus, nor two items of one menu, on one access key.
    void everyWindowInEachLanguage()
    {
        QFETCH(QString, language);
        QCOMPARE(InstallTranslations(*QCoreApplication::instance(), language.toStdString()), language);
        QVERIFY(Run.OpenMainWindow(Dir, 1));
        TQuinrolForm* w = Run.Main();
        if (language != "en")
            QVERIFY(MenuTitles(w) != English.Menus);
        const QStringList clashes = ui_test::AccessKeyClashes(w->menuBar());
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("; ")));
        QStringList faults = ui_test::EveryWindowLayoutFaults(
            w, {w->CoachForm(), w->ReviewForm(), w->HelpForm(), w->PreviewForm()});
        // The preview's buttons stand in a panel of their own.
        faults << ui_test::LayoutFaults(w->PreviewForm()->TopPanel);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // The help speaks the program's language: F1 in a window opens that window's page in
    // German or French, and its links lead on to pages of the same language.
    void helpInTheProgramsLanguage()
    {
        QFETCH(QString, language);
        QCOMPARE(InstallTranslations(*QCoreApplication::instance(), language.toStdString()), language);
        const QString folder = RuntimeDir + (language == "en" ? QStringLiteral("help/") : "help/" + language + "/");
        QVERIFY(Run.OpenMainWindow(Dir, 1));
        THelpForm* help = Run.Main()->HelpForm();
        ui_test::WhenOpen<TNewGameForm>([help, folder](TNewGameForm* d) {
            QTest::keyClick(d, Qt::Key_F1);
            QVERIFY(help->isVisible());
            QCOMPARE(help->Browser->source().toLocalFile(), folder + help->PageOf(22));
            d->reject();
        });
        Run.Main()->NewGameItem->trigger();
        // The page's first link, followed by keys.
        help->Browser->setFocus();
        QTest::keyClick(help->Browser, Qt::Key_Tab);
        QTest::keyClick(help->Browser, Qt::Key_Return);
        QCOMPARE(help->Browser->source().toLocalFile(), folder + "menu-game.html");
        QVERIFY(!help->Browser->toPlainText().isEmpty());
        help->close();
    }

    void helpInTheProgramsLanguage_data() { everyWindowInEachLanguage_data(); }
};

int main(int argc, char** argv)
{
    TQuinrolApplication app(argc, argv);
    TestLanguage t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_language.moc"
