/*
 * Keeps track of statistics that could not be written and has the user decide about them before
 * the program moves on. Recorded games pass through to the roster, and a run of failed writes is
 * reported as one error. The roster calls back when its unsaved state changes, and that call
 * becomes the signals behind the window's title and note. Settle() is the blocking path: it
 * writes, asks and loops until there is an outcome. Whether anything waits is asked of the roster
 * each time, so no second copy of that state has to be kept in step.
 */
#include "ui/UnsavedStats.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "core/Error.h"
#include "data/PlayerRoster.h"
#include "ui/Guard.h"

namespace {

QString TitleWhileWaiting()
{
    return TUnsavedStats::tr("Quinrol - statistics not saved");
}

QMessageBox* MakeBox(QMessageBox::Icon icon, const QString& text, QWidget* parent)
{
    auto* box = new QMessageBox(icon, QStringLiteral("Quinrol"), text, QMessageBox::NoButton, parent);
    // Names, paths and error texts go into these boxes; without this Qt guesses the format and
    // could take angle brackets in them for tags.
    box->setTextFormat(Qt::PlainText);
    return box;
}

} // namespace

// Joins from the left and picks the pattern by whether the name is the last: three names grow from
// "Ann" to "Ann, Bob" to "Ann, Bob and Cy". No names give an empty string. Both values go into one
// arg() call, so a "%1" inside a name is not taken for a place marker.
QString NameList(const std::vector<std::string>& names)
{
    QString out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString name = QString::fromStdString(names[i]);
        if (i == 0)
            out = name;
        else
            out = (i + 1 == names.size() ? TUnsavedStats::tr("%1 and %2") : TUnsavedStats::tr("%1, %2")).arg(out, name);
    }
    return out;
}

TUnsavedStats::TUnsavedStats(PlayerRoster& roster, QObject* parent) : QObject(parent), Roster(roster)
{
    // The callback holds this object's address, so the destructor has to take it out again, and
    // the roster must outlive this object.
    Roster.SetUnsavedListener([this] { RosterChanged(); });
}

TUnsavedStats::~TUnsavedStats()
{
    Roster.SetUnsavedListener({});
}

bool TUnsavedStats::Waiting() const
{
    return Roster.HasUnsaved();
}

QString TUnsavedStats::RosterPath() const
{
    return Roster.Path();
}

void TUnsavedStats::RosterChanged()
{
    // Settling holds back Saved() alone; Changed() still goes out, so the title is right during a
    // quit too.
    const bool waiting = Waiting();
    emit Changed(waiting);
    if (!waiting && !Settling)
        emit Saved();
}

void TUnsavedStats::RecordGame(TPlayerData& player, int16 game)
{
    // Has to be read before the write: after a failure statistics are waiting, and a first failure
    // would then look like a later one.
    const bool reported = Waiting();
    try {
        Roster.RecordGame(player, game);
    } catch (const QuinrolError& e) {
        // The game counts in memory all the same; the sign stays until it is saved.
        if (reported)
            return;
        throw QuinrolError(PlainText(tr("%1. The statistics are kept and saved with the next write that succeeds; "
                                        "until then the title bar says they are not saved, and Quinrol asks before "
                                        "quitting without them")
                                         .arg(TextOf(e.Said()))
                                         .toStdString()));
    }
}

// True does not mean that the statistics are stored: it also comes back when the user goes on
// without them or saves a copy elsewhere. A caller that needs to know asks Waiting() afterwards.
bool TUnsavedStats::Settle(QWidget* parent, Moment moment)
{
    if (!Waiting())
        return true;
    // At quit the program ends once they are saved: no note to say so.
    Settling = moment == Moment::Quit;
    // Clears the flag on every way out, exceptions included; left set, it would silence Saved()
    // for later writes.
    struct Done {
        bool& Flag;
        ~Done() { Flag = false; }
    } done{Settling};
    for (;;) {
        QString error;
        try {
            // Failure is known only by an exception, so getting past this call counts as saved.
            // Each "continue" below comes back here and writes again before asking again.
            Roster.SaveUnsaved();
            return true;
        } catch (const std::exception& e) {
            error = ErrorText(e);
        }
        const std::vector<std::string> names = Roster.UnsavedNames();
        const QString whose = NameList(names);
        // The error lands in mid-sentence, so its first letter is lowered: "Disk full" becomes
        // "disk full". The empty check comes first because front() needs a character.
        QString text = tr("The statistics of %1 are not saved: %2.\n\n"
                          "Free some space on the disk or make the file writable, then try again; or save the player "
                          "file in another place.")
                           .arg(whose, error.isEmpty() ? error : error.front().toLower() + error.mid(1));
        if (moment == Moment::Quit)
            text = tr("%1 If you quit without them, the games played since the last save are not counted in the "
                      "statistics of %2.")
                       .arg(text, whose);
        else
            text = tr("%1 If you go on without them, they stay waiting: Quinrol saves them with the next write that "
                      "succeeds, and asks again before quitting.")
                       .arg(text);
        // Deleted at the end of each turn; with the parent as sole owner, a box would pile up for
        // every retry.
        const std::unique_ptr<QMessageBox> box(MakeBox(QMessageBox::Warning, text, parent));
        QPushButton* retry = box->addButton(tr("&Try Again"), QMessageBox::AcceptRole);
        QPushButton* copy = box->addButton(tr("&Save Player File As..."), QMessageBox::ActionRole);
        QPushButton* without = box->addButton(moment == Moment::Quit ? tr("&Quit Without Them") : tr("&Go On Without Them"),
                                              QMessageBox::DestructiveRole);
        QPushButton* cancel = box->addButton(QMessageBox::Cancel);
        box->setDefaultButton(retry);
        box->setEscapeButton(cancel);
        box->exec();
        const QAbstractButton* clicked = box->clickedButton();
        if (clicked == retry)
            continue;
        if (clicked == without)
            return true;
        // Cancel, Escape and closing the box end here, and the caller must not go on.
        if (clicked != copy)
            return false;
        const QString path = AskCopyPath ? AskCopyPath(parent)
                                         : QFileDialog::getSaveFileName(parent, tr("Save Player File As"),
                                                                        QDir::homePath() + QStringLiteral("/Players.dat"),
                                                                        tr("Player File (*.dat);;All Files (*)"));
        if (path.isEmpty())
            continue;
        try {
            Roster.SaveCopyAs(path);
        } catch (const std::exception& e) {
            ShowErrorBox(ErrorText(e), parent);
            continue;
        }
        // A copy written elsewhere leaves the statistics waiting, so the title keeps its sign and
        // the note below tells how to use the copy.
        if (!Waiting())
            return true;   // the copy was the player file itself
        const std::unique_ptr<QMessageBox> saved(
            MakeBox(QMessageBox::Information,
                    tr("The players, with the statistics of %1, are saved in %2. To play on with them, put that file "
                       "in the place of %3 while Quinrol is not running.")
                        .arg(whose, path, Roster.Path()),
                    parent));
        saved->addButton(QMessageBox::Ok);
        saved->exec();
        return true;
    }
}

void ShowUnsavedStats(QWidget& window, TUnsavedStats& unsaved)
{
    // Taken once, here, and put back whenever nothing waits; set the window's own title before
    // this call, since a later change would be overwritten.
    const QString title = window.windowTitle();
    QObject::connect(&unsaved, &TUnsavedStats::Changed, &window, [&window, title](bool waiting) {
        window.setWindowTitle(waiting ? TitleWhileWaiting() : title);
    });
    QObject::connect(&unsaved, &TUnsavedStats::Saved, &window, [&window, &unsaved] {
        // A note, not a question: the game goes on behind it.
        QMessageBox* box = MakeBox(QMessageBox::Information,
                                   TUnsavedStats::tr("The statistics that were waiting are now saved in %1.")
                                       .arg(unsaved.RosterPath()),
                                   &window);
        box->addButton(QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    });
    // The signals tell only of changes from now on, so statistics already waiting need the title
    // set by hand.
    if (unsaved.Waiting())
        window.setWindowTitle(TitleWhileWaiting());
}
