// The Options dialog driven as a person would, with the options file compared byte
// for byte.
#include <memory>

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "ui/App.h"
#include "ui/Forms.h"
#include "ui/Options.h"
#include "UserInput.h"

using namespace ui_test;

namespace {

QByteArray OptionsText(bool reRoll, bool confirmDelete, bool confirmClear, bool sound)
{
    auto b = [](bool v) { return QByteArray(v ? "1" : "0"); };
    return "[Options]\nSelectReRollDice=" + b(reRoll) + "\nConfirmPlayerDelete=" + b(confirmDelete)
           + "\nConfirmClearStats=" + b(confirmClear) + "\nSound=" + b(sound) + "\n";
}

} // namespace

class TestOptions : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<TOptionsForm> Form;

    QString FilePath() const { return Dir->path() + "/Options.dat"; }

    // Writes the options file (unless null), creates the dialog as start-up does and shows it.
    TOptionsForm* Open(const QByteArray& file)
    {
        if (!file.isNull())
            WriteAll(FilePath(), file);
        Form = std::make_unique<TOptionsForm>();
        if (Forms().Options != &Form->Options())
            return nullptr;
        Form->show();
        if (!QTest::qWaitForWindowExposed(Form.get()))
            return nullptr;
        return Form.get();
    }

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
    QList<bool> InEffect() const
    {
        const GameOptions& o = *Forms().Options;
        return {o.SelectReRollDice, o.ConfirmPlayerDelete, o.ConfirmClearStats, o.Sound};
    }

private slots:
    void init()
    {
        Dir = std::make_unique<QTemporaryDir>();
        QVERIFY(Dir->isValid());
        Forms() = QuinrolForms{};
        Forms().ProgramDir = Dir->path() + "/";
    }

    void cleanup()
    {
        Form.reset();
        QCOMPARE(Forms().Options, nullptr);
        Forms() = QuinrolForms{};
        Dir.reset();
    }

    void window()
    {
        TOptionsForm* f = Open(QByteArray());
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("Options"));
        QCOMPARE(f->size(), QSize(331, 169));
        QCOMPARE(f->SelectDiceFunctionGroup->title(), QString("Select &Dice To"));
        QVERIFY(f->OKButton->isDefault());
    }

    void loading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<bool>>("options");
        QTest::newRow("no file") << QByteArray() << QList<bool>{true, true, true, true};
        QTest::newRow("only Sound=0") << QByteArray("[Options]\nSound=0\n") << QList<bool>{true, true, true, false};
        QTest::newRow("all off") << OptionsText(false, false, false, false) << QList<bool>{false, false, false, false};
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
        QCOMPARE(ReadAll(FilePath()), file.isNull() ? QByteArray("<missing>") : file);
    }

    void okWritesTheFourKeysInOrder_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<bool>>("after");
        // Keep chosen, Confirm Clear and Sound clicked.
        QTest::newRow("no file") << QByteArray() << QList<bool>{false, true, false, false};
        QTest::newRow("all keys") << OptionsText(true, false, true, true) << QList<bool>{false, false, false, false};
    }
    void okWritesTheFourKeysInOrder()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<bool>, after);
        TOptionsForm* f = Open(file);
        QVERIFY(f);
        ClickIndicator(f->KeepButton);
        ClickIndicator(f->ConfirmClearStatsCheck);
        ClickIndicator(f->SoundCheck);
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        QCOMPARE(f->result(), int(QDialog::Accepted));
        QCOMPARE(ReadAll(FilePath()), OptionsText(after[0], after[1], after[2], after[3]));
        QCOMPARE(InEffect(), after);
        Reopen();
        QCOMPARE(Shown(), after);
    }

    // Keys already in the file keep their place; the missing ones follow.
    void okKeepsTheOrderOfAnExistingFile()
    {
        TOptionsForm* f = Open("[Options]\nSound=0\nSelectReRollDice=1\n");
        QVERIFY(f);
        ClickIndicator(f->SoundCheck);
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QCOMPARE(ReadAll(FilePath()),
                 QByteArray("[Options]\nSound=1\nSelectReRollDice=1\nConfirmPlayerDelete=1\nConfirmClearStats=1\n"));
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("file") << QByteArray("[Options]\nConfirmPlayerDelete=0\n");
    }
    void cancelChangesNothing()
    {
        QFETCH(QByteArray, file);
        TOptionsForm* f = Open(file);
        QVERIFY(f);
        const QList<bool> before = InEffect();
        ClickIndicator(f->KeepButton);
        ClickIndicator(f->ConfirmPlayerDeleteCheck);
        ClickIndicator(f->SoundCheck);
        QTest::mouseClick(f->CancelButton, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        QCOMPARE(f->result(), int(QDialog::Rejected));
        QCOMPARE(InEffect(), before);
        QCOMPARE(ReadAll(FilePath()), file.isNull() ? QByteArray("<missing>") : file);
        Reopen();
        QCOMPARE(Shown(), before);   // the next showing starts again from the options
    }

    void escapeIsCancel()
    {
        TOptionsForm* f = Open(QByteArray());
        QVERIFY(f);
        ClickIndicator(f->SoundCheck);
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(!f->isVisible());
        QVERIFY(Forms().Options->Sound);
        QCOMPARE(ReadAll(FilePath()), QByteArray("<missing>"));
    }

    void failedWriteShowsTheErrorAndKeepsTheNewValues()
    {
        QVERIFY(QDir(Dir->path()).mkdir("Options.dat"));
        TOptionsForm* f = Open(QByteArray());
        QVERIFY(f);
        ClickIndicator(f->SoundCheck);
        BoxAnswer box(QMessageBox::Ok);
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QVERIFY(box.Seen());
        QCOMPARE(box.Text(), "Unable to write to " + FilePath() + ".");
        QCOMPARE(box.Title(), QString("Quinrol"));
        QCOMPARE(box.Icon(), QMessageBox::Critical);
        QVERIFY(!f->isVisible());
        QCOMPARE(f->result(), int(QDialog::Accepted));
        QVERIFY(!Forms().Options->Sound);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    TestOptions t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_options.moc"
