// The Options dialog driven as a person would, with the options file compared byte
// for byte.
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QAccessible>

#include "ui/App.h"
#include "data/OptionsFile.h"
#include "ui/Options.h"
#include "LayoutCheck.h"
#include "UserInput.h"

using namespace ui_test;

namespace {

// Works the options dialog by mouse and keyboard and compares three views of the settings: the
// bytes of Options.dat, the options in memory and what the controls show. A test calls Open first,
// which writes a starting file if one is given, loads it into Options and builds the dialog on
// Options and the store. OK is expected to change memory and file together, and Cancel or Escape
// to change neither. Reopen shows the same dialog again to see that its controls follow the
// options. The expected files are mostly built from the four lines made here, with optional keys
// added after them.
QByteArray OptionsText(bool reRoll, bool confirmDelete, bool confirmClear, bool sound)
{
    // Returning QByteArray from both branches lets the pieces below be joined with plus signs.
    auto b = [](bool v) { return QByteArray(v ? "1" : "0"); };
    return "[Options]\nSelectReRollDice=" + b(reRoll) + "\nConfirmPlayerDelete=" + b(confirmDelete)
           + "\nConfirmClearStats=" + b(confirmClear) + "\nSound=" + b(sound) + "\n";
}

} // namespace

// A fresh directory per test or data row keeps one file from reaching the next. The dialog refers
// to Options and Store, so both have to live longer than it does.
class TestOptions : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<OptionsFile> Store;
    // The dialog changes this very object on OK, which is how InEffect sees the result. It is not
    // reset between tests; Open overwrites it with what the file gives.
    GameOptions Options;
    std::unique_ptr<TOptionsForm> Form;

    QString FilePath() const { return Dir->path() + "/Options.dat"; }

    // Writes the options file (unless null), reads it as start-up does, creates the dialog
    // on the options read and shows it.
    TOptionsForm* Open(const QByteArray& file)
    {
        // A null array means that no file is to exist, while an empty but non-null one would write
        // an empty file.
        if (!file.isNull())
            WriteAll(FilePath(), file);
        // The old dialog goes before the store it was built on is replaced.
        Form.reset();
        // The store works out its path from the folder, given with its closing slash. It must
        // arrive at the same file as FilePath, or the tests would compare bytes that the dialog
        // does not touch.
        Store = std::make_unique<OptionsFile>(OptionsFile::OptionsFilePath(Dir->path() + "/"));
        // Loaded before the dialog is made, so that its controls start from these values.
        Options = Store->Load();
        Form = std::make_unique<TOptionsForm>(Options, *Store);
        Form->show();
        // A window that does not appear gives null, which the callers check before they use the
        // dialog.
        if (!QTest::qWaitForWindowExposed(Form.get()))
            return nullptr;
        // Form keeps ownership. The pointer stays good through Reopen, until the next Open or
        // cleanup.
        return Form.get();
    }

    // Shows the existing dialog once more instead of making a new one, so controls left over from
    // the last showing would be noticed.
    void Reopen()
    {
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }

    // What the dialog's controls show, in the order of the file's keys.
    QList<bool> Shown() const
    {
        QList<bool> out;
        if (Form->ReRollButton->isChecked() == Form->KeepButton->isChecked())
            return out;   // not one choice of the two: matches no set of options
        out << Form->ReRollButton->isChecked() << Form->ConfirmPlayerDeleteCheck->isChecked()
            << Form->ConfirmClearStatsCheck->isChecked() << Form->SoundCheck->isChecked();
        return out;
    }
    // Has the same order as Shown, so one expected list serves for both the memory and the
    // controls.
    QList<bool> InEffect() const
    {
        const GameOptions& o = Options;
        return {o.SelectReRollDice, o.ConfirmPlayerDelete, o.ConfirmClearStats, o.Sound};
    }

private slots:
    // Makes just the directory; the dialog waits for Open, because the tests start from different
    // files.
    void init()
    {
        Dir = std::make_unique<QTemporaryDir>();
        QVERIFY(Dir->isValid());
    }

    // The dialog goes before the store it uses, and the directory with the file goes last.
    void cleanup()
    {
        Form.reset();
        Store.reset();
        Dir.reset();
    }

    void window()
    {
        TOptionsForm* f = Open(QByteArray());
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("Options"));
        // The designed size, three lines taller than the first choices: the computer
        // speed, the undo time and the language.
        QCOMPARE(f->size(), QSize(331, 249));
        // Every control whole and apart from the others, the computer speed below them.
        VERIFY_LAID_OUT(f);
        VERIFY_LAID_OUT(f->SelectDiceFunctionGroup);
        // Vertical positions grow downwards, so a top greater than another's bottom means wholly
        // below it.
        QVERIFY(f->ComputerSpeedList->geometry().top() > f->SoundCheck->geometry().bottom());
        QVERIFY(f->UndoTimeList->geometry().top() > f->ComputerSpeedList->geometry().bottom());
        QVERIFY(f->LanguageList->geometry().top() > f->UndoTimeList->geometry().bottom());
        // The ampersand marks the letter pressed with Alt: D here, and S for the computer speed,
        // which the keyboard tests below depend on.
        QCOMPARE(f->SelectDiceFunctionGroup->title(), QString("Select &Dice To"));
        QCOMPARE(f->ComputerSpeedLabel->text(), QString("Computer &speed:"));
        // As the default button, OK is also what Return triggers while one of the lists has the
        // focus.
        QVERIFY(f->OKButton->isDefault());
    }

    void loading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<bool>>("options");
        // With no file all four options are on.
        QTest::newRow("no file") << QByteArray() << QList<bool>{true, true, true, true};
        // A key missing from the file keeps its default, so just Sound is off here.
        QTest::newRow("only Sound=0") << QByteArray("[Options]\nSound=0\n") << QList<bool>{true, true, true, false};
        QTest::newRow("all off") << OptionsText(false, false, false, false) << QList<bool>{false, false, false, false};
        // The text "no" and an empty value are not numbers and leave the default, which is on. The
        // 2 counts as on because it is not zero, and 0x0 counts as zero and so as off.
        QTest::newRow("not numbers and other integers")
            << QByteArray("[Options]\nSelectReRollDice=no\nConfirmPlayerDelete=2\nConfirmClearStats=0x0\nSound=\n")
            << QList<bool>{true, true, false, true};
    }
    void loading()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<bool>, options);
        TOptionsForm* f = Open(file);
        QVERIFY(f);
        QCOMPARE(InEffect(), options);
        QCOMPARE(Shown(), options);
        // Loading and showing must not write: a missing file stays missing, and odd values are not
        // tidied up.
        QCOMPARE(ReadAll(FilePath()), file.isNull() ? QByteArray("<missing>") : file);
    }

    void okWritesTheFourKeysInOrder_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<bool>>("after");
        // Keep chosen, Confirm Clear and Sound clicked.
        QTest::newRow("no file") << QByteArray() << QList<bool>{false, true, false, false};
        // The file starts as 1, 0, 1, 1. Choosing Keep clears the first, the two clicks clear the
        // third and fourth, and the 0 for deleting players stays, so all four end as 0.
        QTest::newRow("all keys") << OptionsText(true, false, true, true) << QList<bool>{false, false, false, false};
    }
    void okWritesTheFourKeysInOrder()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<bool>, after);
        TOptionsForm* f = Open(file);
        QVERIFY(f);
        // Keep is the other radio button of the pair, so choosing it turns SelectReRollDice off.
        ClickIndicator(f->KeepButton);
        ClickIndicator(f->ConfirmClearStatsCheck);
        ClickIndicator(f->SoundCheck);
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        QCOMPARE(f->result(), int(QDialog::Accepted));
        QCOMPARE(ReadAll(FilePath()), OptionsText(after[0], after[1], after[2], after[3]));
        QCOMPARE(InEffect(), after);
        // The second showing has to present the values just confirmed.
        Reopen();
        QCOMPARE(Shown(), after);
    }

    // Keys already in the file keep their place; the missing ones follow.
    void okKeepsTheOrderOfAnExistingFile()
    {
        // Sound stands first in this file and stays first with its new value 1. The two missing
        // keys are added at the end with their default 1.
        TOptionsForm* f = Open("[Options]\nSound=0\nSelectReRollDice=1\n");
        QVERIFY(f);
        ClickIndicator(f->SoundCheck);
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QCOMPARE(ReadAll(FilePath()),
                 QByteArray("[Options]\nSound=1\nSelectReRollDice=1\nConfirmPlayerDelete=1\nConfirmClearStats=1\n"));
    }

    // Alt+S reaches the list; the pace is stored only when it is not Normal, so a
    // file confirmed with Normal is the file of four keys it always was.
    // The time to take an entry back: two seconds stays out of the file, another is
    // written, a time the dialog does not offer is read as two seconds.
    void undoTimeChosenByKeyboard_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Presses from the shown entry: positive for Down, negative for Up.
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QByteArray>("after");
        const QByteArray four = OptionsText(true, true, true, true);
        QTest::newRow("2 stays out of the file") << QByteArray() << 0 << 2 << four;
        // Two presses lead from 2 over 5 to 10.
        QTest::newRow("10") << QByteArray() << 2 << 10 << four + "UndoSeconds=10\n";
        // Going back to the default takes the key out of the file again instead of writing a 2.
        QTest::newRow("10 back to 2") << four + "UndoSeconds=10\n" << -2 << 2 << four;
        // The 7 is read as 2, so a single Down arrives at 5.
        QTest::newRow("7 is not offered") << four + "UndoSeconds=7\n" << 1 << 5 << four + "UndoSeconds=5\n";
    }
    void undoTimeChosenByKeyboard()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, steps);
        QFETCH(int, seconds);
        QFETCH(QByteArray, after);
        // Open tests for null and not for empty, so an empty column is turned into a null array to
        // mean no file.
        TOptionsForm* f = Open(file.isEmpty() ? QByteArray() : file);
        QVERIFY(f);
        QTest::keyClick(f, Qt::Key_U, Qt::AltModifier);
        QVERIFY(f->UndoTimeList->hasFocus());
        // The size of steps gives the number of presses and its sign the direction; 0 presses
        // nothing.
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(f->UndoTimeList, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(f->UndoTimeList->currentText(), QString("%1 seconds").arg(seconds));
        // Return in the list confirms the whole dialog through the default button.
        QTest::keyClick(f->UndoTimeList, Qt::Key_Return);
        QCOMPARE(f->result(), int(QDialog::Accepted));
        QCOMPARE(ReadAll(FilePath()), after);
        QCOMPARE(Options.UndoSeconds, seconds);
    }

    // The language applies at the next start, which the user is told when it changes; the
    // desktop's language stays out of the file.
    void languageChosenByKeyboard_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("steps");   // Down (+) or Up (-) presses from the shown entry
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("after");
        const QByteArray four = OptionsText(true, true, true, true);
        QTest::newRow("the desktop's stays out of the file") << QByteArray() << 0 << "System default" << four;
        // Two steps down from the system default, since English stands between the two.
        QTest::newRow("Deutsch") << QByteArray() << 2 << "Deutsch" << four + "Language=de\n";
        QTest::newRow("Fran\u00e7ais after Deutsch")
            << four + "Language=de\n" << 1 << "Fran\u00e7ais" << four + "Language=fr\n";
        // One step up from English is the system default, and the Language key disappears from the
        // file.
        QTest::newRow("back to the desktop's") << four + "Language=en\n" << -1 << "System default" << four;
    }
    void languageChosenByKeyboard()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, steps);
        QFETCH(QString, shown);
        QFETCH(QByteArray, after);
        TOptionsForm* f = Open(file.isEmpty() ? QByteArray() : file);
        QVERIFY(f);
        QTest::keyClick(f, Qt::Key_L, Qt::AltModifier);
        QVERIFY(f->LanguageList->hasFocus());
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(f->LanguageList, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(f->LanguageList->currentText(), shown);
        {
            // Has to be in place before the key press: the message box is modal, so the press does
            // not return until the box has been answered.
            const BoxAnswer answer(QMessageBox::Ok);
            QTest::keyClick(f->LanguageList, Qt::Key_Return);   // OK is the default button
            // The message belongs to a change of language. In the row with no steps the choice
            // stays the same and no box may appear.
            QCOMPARE(answer.Seen(), steps != 0);
            if (answer.Seen())
                QCOMPARE(answer.Text(), QString("The language is changed the next time Quinrol starts."));
        }
        QCOMPARE(f->result(), int(QDialog::Accepted));
        QCOMPARE(ReadAll(FilePath()), after);
        Reopen();
        QCOMPARE(f->LanguageList->currentText(), shown);
    }

    // Normal stands between Slow and Fast, so one Down gives Fast and one Up gives Slow. Coming
    // back from Fast to Normal removes the key from the file.
    void computerSpeedChosenByKeyboard_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("steps");   // Down (+) or Up (-) presses from the shown entry
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("pace");
        QTest::addColumn<QByteArray>("after");
        const QByteArray four = OptionsText(true, true, true, true);
        QTest::newRow("Normal stays out of the file") << QByteArray() << 0 << "Normal" << int(ComputerPace::Normal) << four;
        QTest::newRow("Fast") << QByteArray() << 1 << "Fast" << int(ComputerPace::Fast) << four + "ComputerSpeed=Fast\n";
        QTest::newRow("Slow") << QByteArray() << -1 << "Slow" << int(ComputerPace::Slow) << four + "ComputerSpeed=Slow\n";
        QTest::newRow("Fast back to Normal") << four + "ComputerSpeed=Fast\n" << -1 << "Normal"
                                             << int(ComputerPace::Normal) << four;
    }
    void computerSpeedChosenByKeyboard()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, steps);
        QFETCH(QString, shown);
        QFETCH(int, pace);
        QFETCH(QByteArray, after);
        TOptionsForm* f = Open(file.isEmpty() ? QByteArray() : file);
        QVERIFY(f);
        // The steps in the table assume exactly these three entries.
        QCOMPARE(f->ComputerSpeedList->count(), 3);
        QTest::keyClick(f, Qt::Key_S, Qt::AltModifier);
        QVERIFY(f->ComputerSpeedList->hasFocus());
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(f->ComputerSpeedList, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(f->ComputerSpeedList->currentText(), shown);
        QTest::keyClick(f->ComputerSpeedList, Qt::Key_Return);   // OK is the default button
        QVERIFY(!f->isVisible());
        QCOMPARE(f->result(), int(QDialog::Accepted));
        QCOMPARE(ReadAll(FilePath()), after);
        QCOMPARE(int(Options.ComputerSpeed), pace);
        Reopen();
        QCOMPARE(f->ComputerSpeedList->currentText(), shown);
    }

    // A screen reader said only "Computer speed: combo box": the box's value is its text.
    // (That an item chosen with the arrows is read as it comes is heard in the spoken test.)
    void theComputerSpeedIsReadWithItsValue()
    {
        TOptionsForm* f = Open(QByteArray());
        QVERIFY(f);
        QTest::keyClick(f, Qt::Key_S, Qt::AltModifier);
        QVERIFY(f->ComputerSpeedList->hasFocus());
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(f->ComputerSpeedList);
        // Not all accessible objects offer their text this way, so the interface is checked before
        // it is used.
        QVERIFY(box->textInterface());
        QCOMPARE(box->textInterface()->text(0, box->textInterface()->characterCount()), QString("Normal"));
        QTest::keyClick(f->ComputerSpeedList, Qt::Key_Down);
        // The same accessible object is asked again after the key press, so it has to report the
        // present entry and not the one it had when it was fetched.
        QCOMPARE(box->textInterface()->text(0, box->textInterface()->characterCount()), QString("Fast"));
        QCOMPARE(box->text(QAccessible::Value), QString("Fast"));
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no file") << QByteArray();
        // One option differs from its default here, so a dialog that fell back to defaults on
        // Cancel would be caught.
        QTest::newRow("file") << QByteArray("[Options]\nConfirmPlayerDelete=0\n");
    }
    void cancelChangesNothing()
    {
        QFETCH(QByteArray, file);
        TOptionsForm* f = Open(file);
        QVERIFY(f);
        // Taken before the clicks, as the state that both memory and controls must return to.
        const QList<bool> before = InEffect();
        ClickIndicator(f->KeepButton);
        ClickIndicator(f->ConfirmPlayerDeleteCheck);
        ClickIndicator(f->SoundCheck);
        f->ComputerSpeedList->setFocus();
        // One Down from Normal selects Fast, a change that Cancel has to drop.
        QTest::keyClick(f->ComputerSpeedList, Qt::Key_Down);
        QTest::mouseClick(f->CancelButton, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        QCOMPARE(f->result(), int(QDialog::Rejected));
        QCOMPARE(InEffect(), before);
        // InEffect covers just the four flags, so the speed is checked by itself. Neither row
        // names a speed, hence Normal.
        QCOMPARE(Options.ComputerSpeed, ComputerPace::Normal);
        // The file is not even completed with its missing keys, as OK would do.
        QCOMPARE(ReadAll(FilePath()), file.isNull() ? QByteArray("<missing>") : file);
        Reopen();
        QCOMPARE(Shown(), before);   // the next showing starts again from the options
        QCOMPARE(f->ComputerSpeedList->currentText(), QString("Normal"));
    }

    void escapeIsCancel()
    {
        TOptionsForm* f = Open(QByteArray());
        QVERIFY(f);
        ClickIndicator(f->SoundCheck);
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(!f->isVisible());
        // The click cleared the check box, but without a file Sound had started as on, and Escape
        // leaves it so.
        QVERIFY(Options.Sound);
        QCOMPARE(ReadAll(FilePath()), QByteArray("<missing>"));
    }

    void failedWriteShowsTheErrorAndKeepsTheNewValues()
    {
        // A directory with the name of the options file makes the write fail without depending on
        // access rights. Open gets a null array so that it does not try to write there itself.
        QVERIFY(QDir(Dir->path()).mkdir("Options.dat"));
        TOptionsForm* f = Open(QByteArray());
        QVERIFY(f);
        ClickIndicator(f->SoundCheck);
        // Made before the click for the same reason as in the language test: the error box holds
        // up the click until it is answered.
        BoxAnswer box(QMessageBox::Ok);
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QVERIFY(box.Seen());
        QCOMPARE(box.Text(), "Unable to write to " + FilePath() + ".");
        QCOMPARE(box.Title(), QString("Quinrol"));
        QCOMPARE(box.Icon(), QMessageBox::Critical);
        QVERIFY(!f->isVisible());
        // The failed write does not keep the dialog open. It closes as accepted, and the cleared
        // Sound holds in memory although the file has not taken it.
        QCOMPARE(f->result(), int(QDialog::Accepted));
        QVERIFY(!Options.Sound);
    }
};

// The application must exist before any widget and be set up before the first dialog is made, so
// both happen here ahead of the test object. The result of qExec becomes the exit code, which is 0
// when no test failed.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    TestOptions t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_options.moc"
