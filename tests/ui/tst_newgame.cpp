// The Start New Game dialog over a real roster on a temporary player file.
#include <functional>
#include <memory>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "DialogScript.h"
#include "UserInput.h"
#include "core/GameOptions.h"
#include "core/GameState.h"
#include "data/PlayerRoster.h"
#include "ui/App.h"
#include "ui/NewGame.h"
#include "ui/Players.h"

using namespace ui_test;

// Plays the new-game dialog with simulated mouse and keys and checks the two lists, the active
// flags in the player file and what the game state is handed. A test normally calls MakeRoster,
// which writes the file and has ReadRoster build a fresh roster and dialog on it. ShowAndTake then
// runs the dialog modally, plays a script inside it and passes an accepted choice to State. The
// dialog and the game both work on the roster's own records, so the roster has to outlive what
// points into it.
class TestNewGame : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dir;
    // The dialog is built on this object and the slots of State point at its records. Replacing it
    // after a game was handed over would leave those pointers dangling, so MakeRoster belongs
    // before ShowAndTake.
    std::unique_ptr<PlayerRoster> Roster;
    // New for each test, so the number of players is 0 until ShowAndTake hands over a choice.
    std::unique_ptr<GameState> State;
    std::unique_ptr<TNewGameForm> Form;

    QString PlayerFile() const { return Dir->filePath("Players.dat"); }

    // A player file with the given players; the names starting with '*' are active.
    void MakeRoster(const QStringList& players)
    {
        // For "*Alice" and "bob" the file lists Name1=Alice and Name2=bob, followed by a section
        // [Alice] with Active=1 and a section [bob] with Active=0.
        QByteArray ini = "[Players]\n";
        for (int i = 0; i < players.size(); ++i)
            ini += "Name" + QByteArray::number(i + 1) + "=" + players[i].toUtf8().replace("*", "") + "\n";
        // Stars are removed wherever they stand, but just a leading one sets the flag. The section
        // name must come out the same as the name listed above, or the flag would belong to
        // nobody.
        for (const QString& p : players)
            ini += "[" + QString(p).remove('*').toUtf8() + "]\nActive=" + (p.startsWith('*') ? "1" : "0") + "\n";
        WriteAll(PlayerFile(), ini);
        ReadRoster();
    }

    // Reads the player file as start-up does and makes the dialog on the roster read.
    void ReadRoster(TPlayersForm* editor = nullptr)
    {
        // The old dialog goes first, because the next assignment destroys the roster it was built
        // on.
        Form.reset();
        Roster = std::make_unique<PlayerRoster>(PlayerFile());
        Form = std::make_unique<TNewGameForm>(*Roster, editor);
    }

    // Whether the player file, read afresh, has the player active.
    bool ActiveInFile(const std::string& name) const
    {
        // A second roster on the same file shows what is on disk, not what Roster holds in memory.
        // A name that is not found counts as not active.
        PlayerRoster reread(PlayerFile());
        const TPlayerData* p = reread.FindPlayer(name, true);
        return p && p->Active;
    }

    static QStringList ListTexts(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    static QStringList Names(const std::vector<TPlayerData*>& players)
    {
        QStringList names;
        for (const TPlayerData* p : players)
            names << QString::fromStdString(p->Name);
        return names;
    }

    // Shows the dialog as the main window does, and hands the game the choice it
    // returns on OK; the result is the dialog's.
    int ShowAndTake(const std::function<void()>& script)
    {
        DialogSafety safety(Form.get());
        // Ask does not return until the dialog is closed, so the script is queued beforehand and
        // runs from the dialog's own event loop. The scripts therefore end by pressing OK or
        // Cancel.
        QTimer::singleShot(0, Form.get(), [&] {
            // A failed check leaves just this lambda, so the script does not run on a window that
            // cannot take keys.
            QVERIFY(QTest::qWaitForWindowActive(Form.get()));
            script();
        });
        // Cancel gives an empty choice, and State then stays as it was.
        const std::optional<NewGameChoice> choice = Form->Ask();
        if (choice)
            State->ReadNewGameDialog(choice->Games, choice->Players);
        return Form->result();
    }

    // The arrow is hit by position: 6 pixels from the right edge and three quarters down, so y is
    // 18 in a box 24 high. This counts on a style that stacks the arrows at the right, the down
    // arrow below.
    void ClickSpinDown(QSpinBox* spin)
    {
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() - 6, spin->height() * 3 / 4));
    }

private slots:
    // QTEST_MAIN has already made the application by now, so its settings are applied here, once,
    // before the first test.
    void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    // Runs before each test and each data row. There is no player file yet, so the dialog made
    // here stands on an empty roster until a test writes its own.
    void init()
    {
        Dir = std::make_unique<QTemporaryDir>();
        QVERIFY(Dir->isValid());
        State = std::make_unique<GameState>();
        ReadRoster();
    }

    // Takes things down in reverse order of dependence: the dialog and the game before the roster
    // they refer to, and the directory after the roster whose file lies in it.
    void cleanup()
    {
        Form.reset();
        State.reset();
        Roster.reset();
        Dir.reset();
    }

    // Checks after a move both the lists and the file, since the flag is stored at the move itself
    // and not at OK.
    void doubleClicksMovePlayersAndStoreTheFlag()
    {
        MakeRoster({"*Alice", "bob", "Carl (C)"});
        Form->show();
        QCOMPARE(Entries(Form->ActivePlayers), QStringList({"Alice"}));
        QCOMPARE(Entries(Form->InactivePlayers), QStringList({"bob", "Carl (C)"}));
        // Nothing is selected yet, so neither button has a player to move.
        QVERIFY(!Form->AddButton->isEnabled());
        QVERIFY(!Form->RemoveButton->isEnabled());

        // Row 1 is Carl (C), who lands after Alice among the active players.
        DoubleClickRow(Form->InactivePlayers, 1);
        QCOMPARE(Entries(Form->ActivePlayers), QStringList({"Alice", "Carl (C)"}));
        QCOMPARE(Entries(Form->InactivePlayers), QStringList({"bob"}));
        QVERIFY(ActiveInFile("Carl (C)"));
        QCOMPARE(Names(Form->ActiveRecords()), QStringList({"Alice", "Carl (C)"}));

        // Alice returns above bob, so a moved player is put in name order and not appended.
        DoubleClickRow(Form->ActivePlayers, 0);
        QCOMPARE(Entries(Form->ActivePlayers), QStringList({"Carl (C)"}));
        QCOMPARE(Entries(Form->InactivePlayers), QStringList({"Alice", "bob"}));
        QVERIFY(!ActiveInFile("Alice"));

        // The buttons do the same as the double-clicks.
        ClickRow(Form->InactivePlayers, 1);
        QVERIFY(Form->AddButton->isEnabled());
        QVERIFY(!Form->RemoveButton->isEnabled());
        QTest::mouseClick(Form->AddButton, Qt::LeftButton);
        // The order ignores case: by plain character codes the capital C of Carl would come before
        // the small b of bob.
        QCOMPARE(Entries(Form->ActivePlayers), QStringList({"bob", "Carl (C)"}));
        ClickRow(Form->ActivePlayers, 0);
        QVERIFY(Form->RemoveButton->isEnabled());
        QTest::mouseClick(Form->RemoveButton, Qt::LeftButton);
        QCOMPARE(Entries(Form->ActivePlayers), QStringList({"Carl (C)"}));
        QVERIFY(!ActiveInFile("bob"));
    }

    // The keyboard in the lists: the focus comes by the label's Alt key, the first Down
    // picks the first entry, Home and End the first and the last.
    void listKeysStartAtTheFirstEntry_data()
    {
        QTest::addColumn<QString>("alt");     // the label's letter: C active, I inactive
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("selected");
        QTest::newRow("Down") << "C" << "Down" << "Alice";
        QTest::newRow("Down, Down") << "C" << "Down Down" << "Bea";
        // Up with nothing selected also starts at the first entry, not at the last.
        QTest::newRow("Up") << "I" << "Up" << "dan";
        QTest::newRow("End") << "I" << "End" << "fay";
        QTest::newRow("End, Up") << "I" << "End Up" << "eve";
        QTest::newRow("Home") << "C" << "Home" << "Alice";
        QTest::newRow("Down, End, Home") << "I" << "Down End Home" << "dan";
    }
    void listKeysStartAtTheFirstEntry()
    {
        QFETCH(QString, alt);
        QFETCH(QString, keys);
        QFETCH(QString, selected);
        MakeRoster({"*Alice", "*Bea", "*Cy", "dan", "eve", "fay"});
        Form->show();
        Form->activateWindow();
        // Alt shortcuts and keyboard focus need an active window, so being shown is not enough.
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QTest::keyClick(Form.get(), alt.at(0).toLatin1(), Qt::AltModifier);
        QListWidget* list = alt == "C" ? Form->ActivePlayers : Form->InactivePlayers;
        QVERIFY(list->hasFocus());
        // The column holds key names parted by blanks, so "Down End Home" is three separate
        // presses.
        for (const QString& key : keys.split(' '))
            QTest::keySequence(list, QKeySequence(key));
        // The selected and the current entry are separate things in a list widget; the keys have
        // to move both together.
        const QList<QListWidgetItem*> chosen = list->selectedItems();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first()->text(), selected);
        QCOMPARE(list->currentItem(), chosen.first());
        QCOMPARE(Form->RemoveButton->isEnabled(), list == Form->ActivePlayers);
        QCOMPARE(Form->AddButton->isEnabled(), list == Form->InactivePlayers);
    }

    // After Add or Remove by keys, the entry now in the place of the one moved is current
    // and selected: the same key moves the next player (it used to do nothing).
    void addAndRemoveByKeysGoOnWithTheNextEntry()
    {
        MakeRoster({"*Alice", "*Bea", "dan", "eve", "fay"});
        Form->show();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QTest::keyClick(Form.get(), 'I', Qt::AltModifier);
        QTest::keyClick(Form->InactivePlayers, Qt::Key_Down);
        // Two players are active at the start, so the three rounds move dan, eve and fay and the
        // count goes to 3, 4 and 5.
        for (int active = 3; active <= 5; ++active) {
            // The key goes to whatever has the focus at that moment, as a real key press would, so
            // a focus lost after a move shows up here.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
            // A button pressed by its shortcut acts after a short animation, so the new count is
            // waited for.
            QTRY_COMPARE(Form->ActivePlayers->count(), active);
            // After the fifth player the inactive list is empty and has no current entry to ask
            // about.
            if (active < 5) {
                QVERIFY(Form->InactivePlayers->currentItem()->isSelected());
                QVERIFY(Form->AddButton->isEnabled());
            }
        }
        QCOMPARE(ListTexts(Form->ActivePlayers), QStringList({"Alice", "Bea", "dan", "eve", "fay"}));
        QVERIFY(!Form->AddButton->isEnabled());

        QTest::keyClick(Form.get(), 'C', Qt::AltModifier);
        QTest::keyClick(Form->ActivePlayers, Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(Form->ActivePlayers->count(), 4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(Form->ActivePlayers->count(), 3);
        // With fay and then eve removed from the end, no entry moves up into the free place, so
        // the one before it, dan, becomes current.
        QCOMPARE(Form->ActivePlayers->currentItem()->text(), QString("dan"));
        QVERIFY(Form->ActivePlayers->currentItem()->isSelected());
        // A choice in the other list ends this one's: only Add is offered then.
        QTest::keyClick(Form.get(), 'I', Qt::AltModifier);
        QTest::keyClick(Form->InactivePlayers, Qt::Key_Down);
        QVERIFY(Form->AddButton->isEnabled());
        QVERIFY(!Form->RemoveButton->isEnabled());
    }

    // Six is the limit for both ways of adding: the button is not offered, and a double-click
    // moves nothing and leaves the flag in the file alone.
    void sixActivePlayersDisableAdd()
    {
        MakeRoster({"*A", "*B", "*C", "*D", "*E", "*F", "G"});
        Form->show();
        QCOMPARE(Form->ActivePlayers->count(), 6);
        ClickRow(Form->InactivePlayers, 0);
        QVERIFY(!Form->AddButton->isEnabled());
        DoubleClickRow(Form->InactivePlayers, 0);
        QCOMPARE(Form->ActivePlayers->count(), 6);
        QVERIFY(!ActiveInFile("G"));

        // Removing F leaves five active, so G can be added again.
        DoubleClickRow(Form->ActivePlayers, 5);
        ClickRow(Form->InactivePlayers, 1);   // G, after F
        QVERIFY(Form->AddButton->isEnabled());
    }

    // A hand-edited file can mark seven players active: the list shows them all, but
    // the game never gets more than six.
    void moreThanSixActiveInTheFileGiveSixPlayers()
    {
        MakeRoster({"*A", "*B", "*C", "*D", "*E", "*F", "*G"});
        const int result = ShowAndTake([&] {
            QCOMPARE(Form->ActivePlayers->count(), 7);
            QTest::mouseClick(Form->OkButton, Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        // The choice can still be read after the dialog has closed. The first six in list order
        // are taken and G is left out.
        QCOMPARE(Names(Form->Choice().Players), QStringList({"A", "B", "C", "D", "E", "F"}));
        QCOMPARE(State->NumberOfPlayers(), int16(6));
        // The slots count from 1, so index 6 is the last player.
        QCOMPARE(QString::fromStdString(State->Players()[6].Player->Name), QString("F"));
    }

    // Cancel withholds the game but does not undo a move: bob was stored as active at the
    // double-click, and the next showing still lists him there.
    void cancelledMovesStayAndStartNothing()
    {
        MakeRoster({"Alice", "bob"});
        const int result = ShowAndTake([&] {
            DoubleClickRow(Form->InactivePlayers, 1);
            QTest::mouseClick(Form->CancelButton, Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(State->NumberOfPlayers(), int16(0));
        QVERIFY(ActiveInFile("bob"));

        ExecWith(Form.get(), [&] {
            QCOMPARE(Entries(Form->ActivePlayers), QStringList({"bob"}));
            QTest::keyClick(Form.get(), Qt::Key_Escape);
        });
        QVERIFY(!Form->isVisible());
    }

    // Starting from 6, three clicks on the down arrow give 3.
    void numberOfGamesChangesByArrowsOnlyAndIsKept()
    {
        MakeRoster({"*Alice", "*bob"});
        QCOMPARE(Form->NoOfGames->value(), 6);
        const int result = ShowAndTake([&] {
            for (int i = 0; i < 3; ++i)
                ClickSpinDown(Form->NoOfGames);
            QCOMPARE(Form->NoOfGames->value(), 3);
            // Typing into the field changes nothing.
            QTest::mouseDClick(Form->NoOfGames, Qt::LeftButton, {}, QPoint(10, 10));
            // In an editable field the 5 would replace the value and Backspace would remove a
            // digit.
            QTest::keyClicks(Form->NoOfGames, "5");
            QTest::keyClick(Form->NoOfGames, Qt::Key_Backspace);
            QCOMPARE(Form->NoOfGames->value(), 3);
            QTest::mouseClick(Form->OkButton, Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(State->NumberOfGames(), int16(3));
        QCOMPARE(State->NumberOfPlayers(), int16(2));
        // Compared by address: the game's slots hold the roster's own records and not copies.
        QCOMPARE(State->Players()[1].Player, Roster->FindPlayer("Alice", false));
        QCOMPARE(State->Players()[2].Player, Roster->FindPlayer("bob", false));

        ExecWith(Form.get(), [&] {
            QCOMPARE(Form->NoOfGames->value(), 3);
            QTest::mouseClick(Form->CancelButton, Qt::LeftButton);
        });
        // The number outlives a cancelled second showing too.
        QCOMPARE(Form->Choice().Games, int16(3));
    }

    // The list order is the order of the series' slots; removing and adding again
    // puts a player back at its place in name order.
    void okTakesThePlayersInListOrder()
    {
        // The file names Carl first, yet the lists are in name order, so Bob lands between alice
        // and Carl (C).
        MakeRoster({"*Carl (C)", "*alice", "Bob"});
        ShowAndTake([&] {
            DoubleClickRow(Form->InactivePlayers, 0);
            QTest::mouseClick(Form->OkButton, Qt::LeftButton);
        });
        QCOMPARE(State->NumberOfPlayers(), int16(3));
        QStringList order;
        for (int i = 1; i <= 3; ++i)
            order << QString::fromStdString(State->Players()[i].Player->Name);
        QCOMPARE(order, QStringList({"alice", "Bob", "Carl (C)"}));
        // The summary counts from 1 like the slots, so its index 2 is Bob as well.
        QCOMPARE(QString::fromStdString(State->SummarySnapshot()[2].Player->Name), QString("Bob"));
    }

    // Players made in the player list editor appear in the lists when it closes.
    void playersButtonOpensTheEditorAndRefills()
    {
        // ReadRoster does not fit here: it makes roster and dialog in one go, while the editor
        // needs this roster first and the dialog needs the editor.
        WriteAll(PlayerFile(), "[Players]\nName1=Alice\n[Alice]\nActive=1\n");
        Form.reset();
        Roster = std::make_unique<PlayerRoster>(PlayerFile());
        const GameOptions options;
        TPlayersForm players(*Roster, options);
        Form = std::make_unique<TNewGameForm>(*Roster, &players);
        ExecWith(Form.get(), [&] {
            QCOMPARE(Entries(Form->InactivePlayers), QStringList());
            // Queued before the click, because the click on Players does not return until the
            // editor is closed. Dora is then in the list as an inactive player.
            QTimer::singleShot(0, &players, [&] {
                Type(players.PlayerName, "Dora");
                QTest::mouseClick(players.AddButton, Qt::LeftButton);
                QTest::mouseClick(players.CloseButton, Qt::LeftButton);
            });
            QTest::mouseClick(Form->PlayersButton, Qt::LeftButton);
            QCOMPARE(Entries(Form->InactivePlayers), QStringList({"Dora"}));
            QCOMPARE(Entries(Form->ActivePlayers), QStringList({"Alice"}));
            QTest::mouseClick(Form->CancelButton, Qt::LeftButton);
        });
        // The dialog holds a pointer to the local editor, so it has to go before the editor leaves
        // scope.
        Form.reset();
    }
};

// Makes the application and runs the slots. The moc file is included after it because the class
// with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestNewGame)
#include "tst_newgame.moc"
