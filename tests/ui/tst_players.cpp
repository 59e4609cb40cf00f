// The player list editor driven as a person would, with the player file compared
// byte for byte after each change.
#include <memory>

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "data/PlayerRoster.h"
#include "ui/App.h"
#include "core/GameOptions.h"
#include "ui/Players.h"
#include "ui/Texts.h"
#include "LayoutCheck.h"
#include "UserInput.h"

using namespace ui_test;

namespace {

// Whether a control lies wholly inside the frame, seen in the dialog.
bool InFrame(const QWidget* frame, const QWidget* control)
{
    const QWidget* dialog = frame->window();
    // The control may have a different parent than the frame, so its corner is mapped to window
    // coordinates. The frame's geometry() is relative to its own parent, which makes the two
    // comparable as long as the frame sits directly in the window.
    return frame->geometry().contains(QRect(control->mapTo(dialog, QPoint()), control->size()));
}

// One player's section as the roster writes it for a new player.
QByteArray NewPlayerSection(const QByteArray& name, bool computer)
{
    // Key order and the zeros count, because the result is compared with the file byte for byte.
    // The section ends in one newline, and callers add the blank line between sections themselves.
    return "[" + name + "]\nComputer=" + (computer ? "1" : "0")
           + "\nActive=0\nGames=0\nTotalGameScores=0\nTotalBonus=0\nHighGameNoBonus=0\nHighGameBonus=0"
             "\nLowGame=0\nUpperBonuses=0\nThreeOfAKinds=0\nFourOfAKinds=0\nFullHouses=0\nSmStraights=0"
             "\nLgStraights=0\nQuinrols=0\n";
}

// Numbers the names from 1 in the order given, so an expected file needs them already sorted:
// {"Bob", "Zed"} gives Name1=Bob, Name2=Zed.
QByteArray NameList(const QList<QByteArray>& names)
{
    QByteArray s = "[Players]\n";
    for (int i = 0; i < names.size(); ++i)
        s += "Name" + QByteArray::number(i + 1) + "=" + names[i] + "\n";
    return s;
}

// Three players with statistics, listed out of name order.
const QByteArray ThreePlayers = "[Players]\nName1=Carl (C)\nName2=Bob\nName3=alice\n"
                                "\n[Carl (C)]\nComputer=1\nGames=3\n"
                                "\n[Bob]\nActive=1\nGames=2\n"
                                "\n[alice]\nGames=0\n";

// Takes the shown text row by row, so a computer player's level suffix is part of the line where
// the list displays one.
QStringList Lines(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

// Each test calls Open() to build a roster from a player file in a temporary folder and an editor
// on that roster. It then works the widgets with mouse and keys, and checks the widgets, the
// roster and the file's bytes. init() and cleanup() give every test function and data row its own
// folder and default options.
class TestPlayers : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dir;
    // A test that needs other options changes them before Open(), which hands them to the form.
    GameOptions Options;
    std::unique_ptr<PlayerRoster> Roster;
    std::unique_ptr<TPlayersForm> Form;

    // Reads and writes of the file in the tests use this path, while Open() has the roster work it
    // out from the folder. Both must name the same file, or the byte comparisons would look at the
    // wrong one.
    QString PlayerFile() const { return Dir->path() + "/Players.dat"; }

    // Writes the player file (unless null), loads it as start-up does, creates the
    // editor on it and shows it.
    TPlayersForm* Open(const QByteArray& file)
    {
        // The previous form was built on the previous roster, so it has to go before that roster
        // is replaced below.
        Form.reset();
        // Null and empty differ here: QByteArray() leaves the disk untouched, so a test can start
        // with no file at all, or with something it has put there itself.
        if (!file.isNull())
            WriteAll(PlayerFile(), file);
        Roster = std::make_unique<PlayerRoster>(PlayerRoster::PlayerFilePath(Dir->path() + "/"));
        Form = std::make_unique<TPlayersForm>(*Roster, Options);
        Form->show();
        // A window that never appears is reported as null, and the tests check the result with
        // QVERIFY before touching the form.
        if (!QTest::qWaitForWindowExposed(Form.get()))
            return nullptr;
        return Form.get();
    }

    void ClickLine(int row)
    {
        QListWidget* list = Form->PlayerList;
        // A list widget takes its mouse events on the viewport, and visualItemRect() is in
        // viewport coordinates too. The row must exist, since item() returns null for one out of
        // range.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
    }

private slots:
    void init()
    {
        // A new folder for each run means that no player file is left over from the test before.
        Dir = std::make_unique<QTemporaryDir>();
        QVERIFY(Dir->isValid());
        Options = GameOptions{};
    }

    void cleanup()
    {
        // Taken down in reverse order of building: the form before the roster it was built on, and
        // the folder last, which deletes the player file with it.
        Form.reset();
        Roster.reset();
        Dir.reset();
    }

    void listsThePlayersOfTheFileInNameOrder()
    {
        TPlayersForm* f = Open(ThreePlayers);
        QVERIFY(f);
        // Case is ignored in the order. Sorted by bytes, "alice" would come last, as small letters
        // follow capitals.
        QCOMPARE(Lines(f->PlayerList), QStringList({"alice", "Bob", "Carl (C)"}));
        // Games=2 is Bob's figure, so positions count from 0 and the statistics have stayed with
        // their name.
        QCOMPARE(f->Roster().PlayerAt(1)->Games, 2);
        QCOMPARE(f->windowTitle(), QString("Edit Player List"));
        QCOMPARE(f->size(), QSize(353, 261));
        VERIFY_LAID_OUT(f);
        VERIFY_LAID_OUT(f->GroupBox1);
        QVERIFY(f->font().bold());
        // Child widgets inherit the window's font unless they set one themselves, so each of these
        // four has to override the bold that the form uses.
        for (QWidget* w : {static_cast<QWidget*>(f->PlayerList), static_cast<QWidget*>(f->PlayerName),
                           static_cast<QWidget*>(f->AddButton), static_cast<QWidget*>(f->GroupBox1)})
            QVERIFY2(!w->font().bold(), qPrintable(w->objectName()));
        // Shown: empty field, box unchecked, nothing selected, focus on the list.
        QVERIFY(f->PlayerName->text().isEmpty());
        QVERIFY(!f->ComputerPlayer->isChecked());
        QVERIFY(!f->AddButton->isEnabled());
        QVERIFY(!f->DeleteButton->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f->PlayerList);
        QCOMPARE(ReadAll(PlayerFile()), ThreePlayers);   // loading writes nothing
    }

    // The level is for computer players only: the one to add, or the one selected,
    // whose level can be changed later. Only a perfect player's section has Perfect=1,
    // only a beginner's or a player's to win the key Level; the others stay as they were.
    void choosesAComputerPlayersLevel()
    {
        // Kept in a variable of its own because no step below may change a byte of Bob's section.
        const QByteArray bob = NewPlayerSection("Bob", false);
        const QByteArray before = NameList({"Bob", "Hal (C)"}) + "\n" + bob + "\n" + NewPlayerSection("Hal (C)", true);
        TPlayersForm* f = Open(before);
        QVERIFY(f);
        // Under the Computer Player box, inside the name frame, clear of the other controls.
        QVERIFY(f->Level->geometry().top() > f->ComputerPlayer->geometry().bottom());
        QVERIFY(InFrame(f->Bevel1, f->Level));
        VERIFY_LAID_OUT(f);
        // The list shows this level before anything is chosen, and it stays disabled while no
        // computer player is being added or selected.
        QCOMPARE(f->Level->currentText(), QString("By the rules"));
        QVERIFY(!f->Level->isEnabled());
        QCOMPARE(Lines(f->PlayerList), QStringList({"Bob", "Hal (C)"}));

        Paste(f->PlayerName, "Ann");
        ClickIndicator(f->ComputerPlayer);
        QVERIFY(f->Level->isEnabled());
        QTest::keyClick(f->PlayerName, Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), f->Level);
        // One step down from "By the rules" is "Perfectly". Further on, Home gives the beginner
        // and End the player to win, so the order of the entries matters to this test.
        QTest::keyClick(f->Level, Qt::Key_Down);
        QCOMPARE(f->Level->currentText(), QString("Perfectly"));
        // Taking the computer away puts the level out of reach.
        ClickIndicator(f->ComputerPlayer);
        QVERIFY(!f->Level->isEnabled());
        // Ticking the box again must bring back the level chosen before: Ann is added as Perfect
        // below without another choice.
        ClickIndicator(f->ComputerPlayer);
        QTest::mouseClick(f->AddButton, Qt::LeftButton);
        TPlayerData* ann = f->Roster().FindPlayer("Ann (C)", false);
        QVERIFY(ann && ann->Computer && ann->Level == ComputerLevel::Perfect);
        QByteArray annSection = NewPlayerSection("Ann (C)", true);
        // Perfect=1 belongs directly after Computer=1, ahead of the statistics, and not at the end
        // as the Level key does.
        annSection.replace("Computer=1\n", "Computer=1\nPerfect=1\n");
        // Saving leaves the old sections in place, appends the new one and moves [Players] from
        // the top to the end. The names are renumbered in sorted order, so Ann (C) becomes Name1
        // although her section comes third.
        QCOMPARE(ReadAll(PlayerFile()), bob + "\n" + NewPlayerSection("Hal (C)", true) + "\n" + annSection + "\n"
                                            + NameList({"Ann (C)", "Bob", "Hal (C)"}));
        QCOMPARE(Lines(f->PlayerList), QStringList({"Ann (C) \u2013 Perfectly", "Bob", "Hal (C)"}));

        // Later: Hal is selected and plays to win from now on; Ann becomes a beginner.
        f->hide();
        f->show();
        // Ann was the player just added and the box was still ticked. Showing the form again has
        // to clear both, or the level would be enabled here.
        QVERIFY(!f->Level->isEnabled());
        ClickLine(2);
        QVERIFY(f->Level->isEnabled());
        QCOMPARE(f->Level->currentText(), QString("By the rules"));
        QTest::keyClick(f->Level, Qt::Key_End);
        // Changing the level of a selected player takes effect at once, without Add: the list line
        // follows the key press.
        QCOMPARE(Lines(f->PlayerList).at(2), QString("Hal (C) \u2013 To win"));
        ClickLine(0);
        // Selecting a player loads that player's own level into the box, so Hal's "To win" must
        // not carry over to Ann.
        QCOMPARE(f->Level->currentText(), QString("Perfectly"));
        QTest::keyClick(f->Level, Qt::Key_Home);
        ClickLine(1);   // a person: no level
        QVERIFY(!f->Level->isEnabled());
        // A key new to a section comes last in it.
        const QByteArray hal = NewPlayerSection("Hal (C)", true) + "Level=ToWin\n";
        // Ann's Perfect=1 has to disappear when she becomes a beginner. Her section is therefore
        // built anew here instead of extending the earlier text.
        annSection = NewPlayerSection("Ann (C)", true) + "Level=Beginner\n";
        QCOMPARE(ReadAll(PlayerFile()), bob + "\n" + hal + "\n" + annSection + "\n" + NameList({"Ann (C)", "Bob", "Hal (C)"}));
        // A second roster reads the same file, which shows that the levels written can also be
        // loaded and do not just live in the first roster's memory.
        PlayerRoster again(PlayerFile());
        QCOMPARE(again.FindPlayer("Ann (C)", false)->Level, ComputerLevel::Beginner);
        QCOMPARE(again.FindPlayer("Hal (C)", false)->Level, ComputerLevel::ToWin);
    }

    // "created" is the name expected in both the list and the file, so the computer row carries
    // the " (C)" that the editor appends.
    void addTrimsSpacesAndTabs_data()
    {
        QTest::addColumn<bool>("computer");
        QTest::addColumn<QByteArray>("created");
        QTest::newRow("human") << false << QByteArray("Ann");
        QTest::newRow("computer") << true << QByteArray("Ann (C)");
    }
    void addTrimsSpacesAndTabs()
    {
        QFETCH(bool, computer);
        QFETCH(QByteArray, created);
        // Both players have full sections from the start, so Ann's is the one section that the Add
        // may bring in.
        const QByteArray before = NameList({"Bob", "Zed"}) + "\n" + NewPlayerSection("Bob", false) + "\n"
                                  + NewPlayerSection("Zed", false);
        TPlayersForm* f = Open(before);
        QVERIFY(f);
        Paste(f->PlayerName, "  Ann\t");
        // The field keeps the raw text. Trimming happens when the name is formed: "  Ann\t"
        // becomes "Ann", or "Ann (C)" with the box ticked.
        QCOMPARE(f->PlayerName->text(), QString("  Ann\t"));
        if (computer)
            ClickIndicator(f->ComputerPlayer);
        QCOMPARE(f->PendingName(), QString::fromUtf8(created));
        QVERIFY(f->AddButton->isEnabled());

        QTest::mouseClick(f->AddButton, Qt::LeftButton);

        QCOMPARE(Lines(f->PlayerList), QStringList({QString::fromUtf8(created), "Bob", "Zed"}));
        // "Ann" sorts before "Bob", so the new player must be both current and selected in row 0,
        // ready for Delete.
        QCOMPARE(f->PlayerList->currentRow(), 0);
        QVERIFY(f->PlayerList->item(0)->isSelected());
        QCOMPARE(f->PlayerName->text(), QString("  Ann\t"));   // the field keeps its text
        QVERIFY(!f->AddButton->isEnabled());                    // the name exists now
        QVERIFY(f->DeleteButton->isEnabled());
        TPlayerData* p = f->Roster().FindPlayer(created.toStdString(), false);
        QVERIFY(p);
        QCOMPARE(p->Computer, computer);
        QCOMPARE(ReadAll(PlayerFile()), NewPlayerSection("Bob", false) + "\n" + NewPlayerSection("Zed", false) + "\n"
                                            + NewPlayerSection(created, computer) + "\n"
                                            + NameList({created, "Bob", "Zed"}));
    }

    // The list by the keyboard: the first Down picks the first player, End the last.
    void listKeysStartAtTheFirstPlayer()
    {
        // Names alone are enough for a player to be listed; none of these three has a section.
        TPlayersForm* f = Open(NameList({"Bob", "Kim", "Zed"}));
        QVERIFY(f);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // A list can gain focus with a current row that is not selected, and a plain Down would
        // then step past it to Kim. The test wants Bob.
        f->PlayerList->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f->PlayerList, Qt::Key_Down);
        QCOMPARE(Lines(f->PlayerList).at(f->PlayerList->currentRow()), QString("Bob"));
        QCOMPARE(f->PlayerList->selectedItems().size(), 1);
        QVERIFY(f->DeleteButton->isEnabled());
        QTest::keyClick(f->PlayerList, Qt::Key_Down);
        QCOMPARE(f->PlayerList->selectedItems().first()->text(), QString("Kim"));
        // This drops the selection but leaves Kim as the current row, so End is tried from a list
        // with nothing selected.
        f->PlayerList->clearSelection();
        QTest::keyClick(f->PlayerList, Qt::Key_End);
        QCOMPARE(f->PlayerList->selectedItems().first()->text(), QString("Zed"));
        QTest::keyClick(f->PlayerList, Qt::Key_Home);
        QCOMPARE(f->PlayerList->selectedItems().first()->text(), QString("Bob"));
    }

    void newPlayerIsSelectedAtItsPlace()
    {
        TPlayersForm* f = Open(NameList({"Bob", "Zed"}));
        QVERIFY(f);
        // Zed is selected first so that the Add has an old selection to replace; otherwise two
        // lines could end up selected. "mia" landing before "Zed" shows again that case is
        // ignored.
        ClickLine(1);
        Type(f->PlayerName, "mia");
        QTest::mouseClick(f->AddButton, Qt::LeftButton);
        QCOMPARE(Lines(f->PlayerList), QStringList({"Bob", "mia", "Zed"}));
        QCOMPARE(f->PlayerList->selectedItems().size(), 1);
        QCOMPARE(f->PlayerList->selectedItems().first()->text(), QString("mia"));
    }

    // Add is enabled only for a name that is new with and without " (C)" and that
    // the player file can hold; the editor says why a name cannot be stored.
    void addEnabling_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("computer");
        QTest::addColumn<bool>("explained");
        QTest::addColumn<QByteArray>("stored");   // the new section's name; empty: Add stays disabled
        // The files hold one listed name and no section, which keeps the expected file after an
        // Add down to the new section and the list.
        const QByteArray annC = NameList({"Ann (C)"});
        const QByteArray ann = NameList({"Ann"});
        // These five rows are clashes with a listed player. Case and a trailing " (C)" make no
        // difference, so "ann" is taken while "Ann (C)" is listed. Add is disabled without an
        // explanation.
        QTest::newRow("ann with Ann (C) listed") << annC << "ann" << false << false << QByteArray();
        QTest::newRow("ann checked with Ann (C) listed") << annC << "ann" << true << false << QByteArray();
        QTest::newRow("Ann checked with Ann listed") << ann << "Ann" << true << false << QByteArray();
        QTest::newRow("ANN with Ann listed") << ann << "ANN" << false << false << QByteArray();
        QTest::newRow("ann (c) typed with Ann (C) listed") << annC << "ann (c)" << false << false << QByteArray();
        QTest::newRow("only spaces") << ann << "    " << false << false << QByteArray();
        // A ticked box must not turn an empty field into a player called just " (C)".
        QTest::newRow("empty field") << ann << "" << true << false << QByteArray();
        // From here come names that the file cannot hold, each with an explanation. A name is
        // written as a section header, so this one would give "[Ann [2]]".
        QTest::newRow("bracket") << ann << "Ann [2]" << false << true << QByteArray();
        QTest::newRow("equals sign") << ann << "a=b" << false << true << QByteArray();
        QTest::newRow("tab inside") << ann << "An\tna" << false << true << QByteArray();
        QTest::newRow("leading semicolon") << ann << ";Ann" << false << true << QByteArray();
        // Omega has no place in Windows-1252, the character set in which names are stored; compare
        // the last row, whose letters do.
        QTest::newRow("Greek letter") << ann << QString::fromUtf8("\u03A9mega") << false << true << QByteArray();
        QTest::newRow("emoji") << ann << QString::fromUtf8("Bo \U0001F600") << true << true << QByteArray();
        // A player of this name would need a section called [Players], which is the name list
        // itself. Capitals do not get round that, but the ticked box does: "Players (C)" is a
        // different section.
        QTest::newRow("the player list's own name") << ann << "Players" << false << true << QByteArray();
        QTest::newRow("the list's name in capitals") << ann << "PLAYERS" << false << true << QByteArray();
        QTest::newRow("Players as a computer player") << ann << "Players" << true << false
                                                      << QByteArray("Players (C)");
        QTest::newRow("Anna is new") << ann << "Anna" << false << false << QByteArray("Anna");
        QTest::newRow("Windows-1252 letters") << ann << QString::fromUtf8("Zo\u00EB M\u00FCller \u20AC") << true << false
                                              << QByteArray("Zo\xEB M\xFCller \x80 (C)");
    }
    void addEnabling()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, typed);
        QFETCH(bool, computer);
        QFETCH(bool, explained);
        QFETCH(QByteArray, stored);
        TPlayersForm* f = Open(file);
        QVERIFY(f);
        QTest::mouseClick(f->PlayerName, Qt::LeftButton);
        if (typed.contains(u'\t'))
            Paste(f->PlayerName, typed);   // a tab cannot be typed into the field
        else
            Type(f->PlayerName, typed);
        QCOMPARE(f->PlayerName->text(), typed);
        if (computer)
            ClickIndicator(f->ComputerPlayer);
        // An empty "stored" stands for a name that may not be added, so this one column decides
        // both the button's state and the outcome of the click below.
        QCOMPARE(f->AddButton->isEnabled(), !stored.isEmpty());
        QCOMPARE(f->NameProblemLabel->isVisible(), explained);
        if (explained) {
            const QString why = f->NameProblemLabel->text();
            // The label has to show the roster's own reason for the full pending name, suffix
            // included, so that the editor and the file rules cannot disagree.
            QCOMPARE(why, TextOf(PlayerRoster::NameProblem(f->PendingName().toStdString())));
            QVERIFY(!why.isEmpty());
            QCOMPARE(f->PlayerName->toolTip(), why);
            // The explanation stays inside the name frame.
            QVERIFY(InFrame(f->Bevel1, f->NameProblemLabel));
        }
        QTest::mouseClick(f->AddButton, Qt::LeftButton);
        if (stored.isEmpty()) {   // a disabled Add does nothing
            QCOMPARE(ReadAll(PlayerFile()), file);
            QCOMPARE(f->PlayerList->count(), 1);
        } else {
            // Picks the listed name out of the file text: "[Players]\nName1=Ann\n" gives "Ann"
            // after the first equals sign and the trim.
            const QByteArray first = file.mid(file.indexOf('=') + 1).trimmed();
            // The player already listed has no section and is not given one by the save. In these
            // rows the new name sorts second, hence item(1) below.
            QCOMPARE(ReadAll(PlayerFile()), NewPlayerSection(stored, computer) + "\n" + NameList({first, stored}));
            QCOMPARE(f->PlayerList->item(1)->text(), f->PendingName());
        }
    }

    void explanationGoesWhenTheNameIsFixed()
    {
        TPlayersForm* f = Open(QByteArray());
        QVERIFY(f);
        Type(f->PlayerName, "Ann]");
        QVERIFY(f->NameProblemLabel->isVisible());
        // Removes the bracket, leaving "Ann". The label, the tooltip and the disabled Add must all
        // recover from this one edit.
        QTest::keyClick(f->PlayerName, Qt::Key_Backspace);
        QVERIFY(!f->NameProblemLabel->isVisible());
        QVERIFY(f->PlayerName->toolTip().isEmpty());
        QVERIFY(f->AddButton->isEnabled());
    }

    // Enter presses Add while the name field holds a name, and never closes the editor;
    // with the field empty, or a name already listed, it does nothing.
    void enterInTheNameFieldAdds()
    {
        TPlayersForm* f = Open(QByteArray());
        QVERIFY(f);
        // Nothing is typed yet, so Enter must neither write a file nor fall through to a button
        // that closes the window.
        QTest::keyClick(f->PlayerName, Qt::Key_Return);
        QVERIFY(f->isVisible());
        QCOMPARE(ReadAll(PlayerFile()), QByteArray("<missing>"));
        Type(f->PlayerName, "Ann");
        // Enter in the field goes to the default button, so Add has to hold that role once there
        // is a name to add.
        QVERIFY(f->AddButton->isDefault());
        QTest::keyClick(f->PlayerName, Qt::Key_Return);
        QVERIFY(f->isVisible());
        QCOMPARE(f->PlayerList->count(), 1);
        QCOMPARE(f->PlayerList->item(0)->text(), QString("Ann"));
        QTest::keyClick(f->PlayerName, Qt::Key_Return);   // Ann is listed already
        QCOMPARE(f->PlayerList->count(), 1);
        QVERIFY(f->isVisible());
    }

    // Alt+C works the Computer Player box and never closes; Close has Alt+L. After an
    // Add, Alt+N and typing replace the name just added (it used to run on: "AnnHal").
    void accessKeysReachEachControl()
    {
        TPlayersForm* f = Open(QByteArray());
        QVERIFY(f);
        Type(f->PlayerName, "Ann");
        // The key goes to the name field and not to the box, which proves that the shortcut works
        // from elsewhere in the window. Pressed again below with the box as target, it unticks it.
        QTest::keyClick(f->PlayerName, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(f->ComputerPlayer->isChecked());
        QCOMPARE(f->PendingName(), QString("Ann (C)"));
        QTest::keyClick(f->ComputerPlayer, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!f->ComputerPlayer->isChecked());
        QVERIFY(f->isVisible());

        // Alt+A is Add's access key; the player appears without a mouse click.
        QTest::keyClick(f->ComputerPlayer, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(f->PlayerList->count(), 1);
        // Sent to whichever widget has the focus after the Add, since that is where a person's
        // next key would go.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        // Having the focus is not enough: the old text must be selected as well, or "Hal" would be
        // typed onto the end of "Ann".
        QTRY_VERIFY(f->PlayerName->hasFocus() && f->PlayerName->selectedText() == "Ann");
        Type(f->PlayerName, "Hal");
        QCOMPARE(f->PlayerName->text(), QString("Hal"));
        // Again from the field itself, which keeps the focus.
        QTest::keyClick(f->PlayerName, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(f->PlayerName->selectedText(), QString("Hal"));

        QTest::keyClick(f->PlayerName, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(!f->isVisible());
    }

    void nameFieldHoldsFortyCharacters()
    {
        TPlayersForm* f = Open(QByteArray());
        QVERIFY(f);
        // Typing 45 characters must leave the first 40, with the rest refused.
        Type(f->PlayerName, QString(45, u'x'));
        QCOMPARE(f->PlayerName->text(), QString(40, u'x'));
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        // The same steps run with both answers, and the branch at the end of the test tells what
        // each may change.
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }
    void deleteAsksFirst()
    {
        QFETCH(int, answer);
        TPlayersForm* f = Open(ThreePlayers);
        QVERIFY(f);
        QVERIFY(!f->DeleteButton->isEnabled());
        ClickLine(1);
        QVERIFY(f->DeleteButton->isEnabled());
        {
            // Made ready before the click, because a modal box holds up mouseClick() until
            // something answers it.
            BoxAnswer box{QMessageBox::StandardButton(answer)};
            QTest::mouseClick(f->DeleteButton, Qt::LeftButton);
            QVERIFY(box.Seen());
            QCOMPARE(box.Text(), QString("Are you sure you want delete Bob?"));
            QCOMPARE(box.Title(), QString("Confirm"));
            QCOMPARE(box.Icon(), QMessageBox::Question);
        }
        if (answer == QMessageBox::No) {
            QCOMPARE(Lines(f->PlayerList), QStringList({"alice", "Bob", "Carl (C)"}));
            QCOMPARE(ReadAll(PlayerFile()), ThreePlayers);
            // Refusing keeps the selection too, so Bob is still the player in row 1.
            QCOMPARE(f->PlayerList->currentRow(), 1);
        } else {
            QCOMPARE(Lines(f->PlayerList), QStringList({"alice", "Carl (C)"}));
            // Bob's section is gone and the other two keep their file order and their few keys; no
            // missing statistics are filled in. The name list is sorted, renumbered and written
            // last.
            QCOMPARE(ReadAll(PlayerFile()), QByteArray("[Carl (C)]\nComputer=1\nGames=3\n"
                                                       "\n[alice]\nGames=0\n"
                                                       "\n[Players]\nName1=alice\nName2=Carl (C)\n"));
            QVERIFY(!f->DeleteButton->isEnabled());   // nothing is selected any more
        }
    }

    void deleteWithoutConfirmationIsImmediate()
    {
        // Set before Open(), so the form is built with the question switched off.
        Options.ConfirmPlayerDelete = false;
        TPlayersForm* f = Open(ThreePlayers);
        QVERIFY(f);
        ClickLine(0);
        // Should a box appear after all, it is answered No, which would keep alice in the list and
        // also fail the Seen() check instead of hanging the test.
        BoxAnswer box(QMessageBox::No);
        QTest::mouseClick(f->DeleteButton, Qt::LeftButton);
        QVERIFY(!box.Seen());
        QCOMPARE(Lines(f->PlayerList), QStringList({"Bob", "Carl (C)"}));
        QCOMPARE(ReadAll(PlayerFile()), QByteArray("[Carl (C)]\nComputer=1\nGames=3\n"
                                                   "\n[Bob]\nActive=1\nGames=2\n"
                                                   "\n[Players]\nName1=Bob\nName2=Carl (C)\n"));
    }

    void defaultOptionsMeanDeleteAsks()
    {
        // Options is just as init() left it, so this checks the default value of the setting and
        // not one chosen by the test.
        TPlayersForm* f = Open(ThreePlayers);
        QVERIFY(f);
        ClickLine(2);
        BoxAnswer box(QMessageBox::No);
        QTest::mouseClick(f->DeleteButton, Qt::LeftButton);
        QVERIFY(box.Seen());
        QCOMPARE(box.Text(), QString("Are you sure you want delete Carl (C)?"));
        QCOMPARE(ReadAll(PlayerFile()), ThreePlayers);
    }

    void addThenDeleteLeavesAnEmptyList()
    {
        Options.ConfirmPlayerDelete = false;
        TPlayersForm* f = Open(QByteArray());
        QVERIFY(f);
        Type(f->PlayerName, "Ann");
        QTest::mouseClick(f->AddButton, Qt::LeftButton);
        QCOMPARE(ReadAll(PlayerFile()), NewPlayerSection("Ann", false) + "\n" + NameList({"Ann"}));
        // No line is clicked first: the Add has left Ann selected, and Delete acts on that
        // selection.
        QTest::mouseClick(f->DeleteButton, Qt::LeftButton);
        QCOMPARE(f->PlayerList->count(), 0);
        QVERIFY(!f->DeleteButton->isEnabled());
        QVERIFY(f->AddButton->isEnabled());   // the name is free again
        // The file is still there but has no bytes: with the last player gone, not even an empty
        // [Players] section remains.
        QCOMPARE(ReadAll(PlayerFile()), QByteArray());
    }

    void unwritableFileShowsTheErrorAndAddsNothing()
    {
        // A player file that cannot be read is never overwritten: every write is refused.
        QVERIFY(QDir(Dir->path()).mkdir("Players.dat"));
        // Null, so that Open() does not try to write over the folder just made.
        TPlayersForm* f = Open(QByteArray());
        QVERIFY(f);
        Type(f->PlayerName, "Ann");
        BoxAnswer box(QMessageBox::Ok);
        QTest::mouseClick(f->AddButton, Qt::LeftButton);
        QVERIFY(box.Seen());
        QCOMPARE(box.Text(), "Unable to write to " + PlayerFile() + ".");
        QCOMPARE(box.Title(), QString("Quinrol"));
        // The failed Add must leave no trace in the list, and the button stays enabled so that the
        // same name can be tried again.
        QCOMPARE(f->PlayerList->count(), 0);
        QVERIFY(f->AddButton->isEnabled());
    }

    void reopeningStartsAfresh()
    {
        TPlayersForm* f = Open(ThreePlayers);
        QVERIFY(f);
        // Selection, text and tick are all changed first, so that each reset checked below has
        // something to undo.
        ClickLine(0);
        Type(f->PlayerName, "Dan");
        ClickIndicator(f->ComputerPlayer);
        QTest::mouseClick(f->CloseButton, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        // The same form object is shown again, not a new one, so the clean state has to come from
        // showing it and not from its constructor.
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(f->PlayerName->text().isEmpty());
        QVERIFY(!f->ComputerPlayer->isChecked());
        QVERIFY(f->PlayerList->selectedItems().isEmpty());
        QVERIFY(!f->DeleteButton->isEnabled());
    }
};

// Written out instead of using QTEST_MAIN so that SetUpApplication() runs before the first widget
// is created. qExec() returns nonzero when a test fails, and this becomes the exit code.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    TestPlayers t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_players.moc"
