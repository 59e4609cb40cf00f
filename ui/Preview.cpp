/*
 * Shows the score sheets page by page at a chosen zoom and prints them, with Report.DrawPage
 * drawing both. FormShow measures the printer's page, ApplyZoom turns that size and the zoom into
 * the geometry of the paint box, and ShowPage sets the buttons and the title. Repainting then runs
 * from PreviewPaintBox to PreviewBoxPaint, which draws the current page, while PrintAllPages draws
 * the pages in turn at full size. The measuring, the printing and Print Setup share one QPrinter,
 * created at its first use. The page must be measured before the zoom is applied, because
 * ApplyZoom divides by the printer's resolution.
 */
#include "ui/Preview.h"

#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

#include "core/Error.h"
#include "print/PainterCanvas.h"
#include "print/Report.h"
#include "ui/Guard.h"
#include "ui/Scaling.h"
#include "ui/Window.h"

namespace {

constexpr int HelpContext = 25;

// The values are the rows of ZoomList, so their order must match ZoomEntries, and the fixed zooms
// must come first, in the order of FixedZooms. A new fixed zoom needs an entry in all three, and
// ApplyZoom's range test has to reach it.
enum ZoomEntry { Zoom25, Zoom50, Zoom75, Zoom100, Zoom150, Zoom200, FullPage, FitToWidth };
// QT_TRANSLATE_NOOP only marks the texts for translation; the lookup happens in the constructor
// through tr(). The context named here must stay TPreviewForm, or that lookup would not find them.
const char* const ZoomEntries[] = {QT_TRANSLATE_NOOP("TPreviewForm", "25%"),
                                   QT_TRANSLATE_NOOP("TPreviewForm", "50%"),
                                   QT_TRANSLATE_NOOP("TPreviewForm", "75%"),
                                   QT_TRANSLATE_NOOP("TPreviewForm", "100%"),
                                   QT_TRANSLATE_NOOP("TPreviewForm", "150%"),
                                   QT_TRANSLATE_NOOP("TPreviewForm", "200%"),
                                   QT_TRANSLATE_NOOP("TPreviewForm", "Full Page"),
                                   QT_TRANSLATE_NOOP("TPreviewForm", "Fit To Width")};
constexpr double FixedZooms[] = {0.25, 0.5, 0.75, 1.0, 1.5, 2.0};

// The paint box inside the scroll box; the form draws on it.
class PreviewPaintBox : public QWidget {
public:
    PreviewPaintBox(TPreviewForm* form, QWidget* parent) : QWidget(parent), Form(form) {}

protected:
    // A QPainter on a widget may work only during its paint event, so it is made here and handed
    // to the form for the length of the call.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Form->PreviewBoxPaint(painter);
    }

private:
    TPreviewForm* Form;
};

// Takes the program's own picture if it is among the resources, else the style's standard icon, so
// a button is not left without one.
QIcon Picture(const char* file, QStyle::StandardPixmap fallback, const QWidget* w)
{
    const QString path = QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(file));
    return QFile::exists(path) ? QIcon(path) : w->style()->standardIcon(fallback);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QIcon icon)
{
    auto* b = new QPushButton(icon, caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setIconSize(QSize(16, 16));
    DesignPixels(parent).Line(b, 75, 25);
    b->setAutoDefault(false);
    return b;
}

// Names the output for error messages: the file when printing to PDF, the printer otherwise.
QString PrinterTarget(const QPrinter& p)
{
    return p.outputFormat() == QPrinter::PdfFormat ? p.outputFileName() : p.printerName();
}

} // namespace

// Qt::Window gives the preview a window of its own even when it has a parent. `state` and `report`
// are kept by reference and must outlive it. No printer is touched here; that waits until
// FormShow, where a failure can be reported.
TPreviewForm::TPreviewForm(const GameState& state, TScoreReportForm& report, HelpLink help, QWidget* parent)
    : QWidget(parent, Qt::Window), State(state), Report(report)
{
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(tr("Print Preview"));
    resize(620, 400);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    TopPanel = new QFrame(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A window narrower than the row cuts it off at its edge, as before.
    TopPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout->addWidget(TopPanel);

    ZoomLabel = new QLabel(tr("&Zoom"), TopPanel);
    ZoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    ZoomList = new QComboBox(TopPanel);
    ZoomList->setObjectName(QStringLiteral("ZoomList"));
    ZoomList->setEditable(false);
    DesignPixels(this).Line(ZoomList, 94, 21);
    for (const char* entry : ZoomEntries)
        ZoomList->addItem(tr(entry));
    ZoomList->setMaxVisibleItems(ZoomList->count());
    ZoomLabel->setBuddy(ZoomList);

    PrevButton = MakeButton(TopPanel, "PrevButton", tr("Pre&vious"), Picture("prev", QStyle::SP_ArrowLeft, this));
    NextButton = MakeButton(TopPanel, "NextButton", tr("&Next"), Picture("next", QStyle::SP_ArrowRight, this));
    PrintButton = MakeButton(TopPanel, "PrintButton", tr("&Print"), Picture("print", QStyle::SP_DialogSaveButton, this));
    CloseButton = MakeButton(TopPanel, "CloseButton", tr("&Close"), Picture("close", QStyle::SP_DialogCloseButton, this));
    // The zoom and the buttons in a row that grows with their texts; 41 pixels high at
    // the design's font.
    const DesignPixels px(this);
    auto* tools = new QHBoxLayout(TopPanel);
    const int edge = TopPanel->frameWidth();
    tools->setContentsMargins(px(8) - edge, px(8) - edge, px(8) - edge, px(8) - edge);
    tools->setSpacing(0);
    tools->addWidget(ZoomLabel);
    tools->addSpacing(px(4));
    tools->addWidget(ZoomList);
    tools->addSpacing(px(10));
    tools->addWidget(PrevButton);
    tools->addWidget(NextButton);
    for (QPushButton* b : {PrintButton, CloseButton}) {
        tools->addSpacing(px(10));
        tools->addWidget(b);
    }
    tools->addStretch(1);

    ScrollBox = new QScrollArea(this);
    ScrollBox->setAccessibleName(tr("Page"));
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    // The content's size is set by ApplyZoom. If the scroll area resized it to its own viewport, a
    // page larger than the window could not be scrolled.
    ScrollBox->setWidgetResizable(false);
    // The page sits inside a plain widget so that it can be moved within it, which is how
    // ApplyZoom centres a small page. setWidget hands this widget to the scroll area, which
    // deletes it.
    ScrollContent = new QWidget;
    PreviewBox = new PreviewPaintBox(this, ScrollContent);
    PreviewBox->setObjectName(QStringLiteral("PreviewBox"));
    ScrollBox->setWidget(ScrollContent);
    ScrollBox->installEventFilter(this);
    layout->addWidget(ScrollBox, 1);

    // Connected after the entries were added: the first addItem makes row 0 current, and that
    // signal would run ApplyZoom before a page was measured.
    connect(ZoomList, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { ZoomListChange(); }, this); });
    connect(PrevButton, &QPushButton::clicked, this, [this] { Guarded([this] { PrevButtonClick(); }, this); });
    connect(NextButton, &QPushButton::clicked, this, [this] { Guarded([this] { NextButtonClick(); }, this); });
    connect(PrintButton, &QPushButton::clicked, this, [this] { Guarded([this] { PrintButtonClick(); }, this); });
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the preview, as it does a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    AddHelpKey(this, HelpContext, std::move(help));
}

// Defined here, where QPrinter is a complete type, which the unique_ptr holding it needs in order
// to delete it.
TPreviewForm::~TPreviewForm() = default;

// A positive override takes the place of the widget's own resolution. The horizontal value serves
// for both directions in ApplyZoom and in painting, so the page keeps its proportions.
int TPreviewForm::ScreenDpi() const
{
    if (ScreenDpiOverride > 0)
        return ScreenDpiOverride;
    return PreviewBox->logicalDpiX();
}

int16 TPreviewForm::PageCount() const
{
    return TScoreReportForm::PageCount(State);
}

void TPreviewForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored.
    // Skipping it keeps the page and zoom the user had.
    if (!event->spontaneous())
        Guarded([this] { FormShow(); }, this);
}

bool TPreviewForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ScrollBox && event->type() == QEvent::Resize)
        Guarded([this] { ScrollBoxResize(); }, this);
    return QWidget::eventFilter(watched, event);
}

// If MeasurePage throws, the steps after it do not run. Maximizing can resize the scroll box
// later, in which case the event filter applies the zoom again to the final size.
void TPreviewForm::FormShow()
{
    MeasurePage();
    {
        // Selecting the entry would otherwise run ApplyZoom through ZoomListChange; it is called
        // once below, after the other state is set.
        const QSignalBlocker block(ZoomList);
        ZoomList->setCurrentIndex(FitToWidth);
    }
    ZoomList->setFocus();
    setWindowState(windowState() | Qt::WindowMaximized);
    CurrentPage = 1;
    // Pages count from 1, so this pair matches no real failure, and an error seen in an earlier
    // showing is reported again.
    ReportedPageError = {0, 0};
    ApplyZoom();
    ShowPage();
}

// The orientation is set before the metrics are read, since it exchanges width and height. The
// values go through locals and reach the members only when all four are positive: a failed
// measurement keeps the earlier ones, and ApplyZoom does not divide by zero.
void TPreviewForm::MeasurePage()
{
    QPrinter& p = Printer();
    p.setPageOrientation(QPageLayout::Landscape);
    // Paint-device metrics need no print job; with fullPage off they are the printable area.
    const int width = p.width();
    const int height = p.height();
    const int dpiX = p.logicalDpiX();
    const int dpiY = p.logicalDpiY();
    if (width <= 0 || height <= 0 || dpiX <= 0 || dpiY <= 0)
        throw QuinrolError(PlainText(tr("The page chosen in Print Setup has no printable area").toStdString()));
    PageWidth = width;
    PageHeight = height;
    PrinterDpiX = dpiX;
    PrinterDpiY = dpiY;
}

// Page pixels divided by printer dpi give inches, and inches times screen dpi and zoom give screen
// pixels. Take a page of 6000 x 4200 at 600 dpi, so 10 x 7 inches, a screen of 96 dpi and a scroll
// box of 1000 x 600. At 50% the page is 480 pixels wide and starts at (1000 - 480) / 2 = 260. Fit
// To Width gives 1000 / 10 / 96, about 1.04, and a page some 700 pixels high that scrolls
// vertically.
void TPreviewForm::ApplyZoom()
{
    ScrollBox->horizontalScrollBar()->setValue(0);
    ScrollBox->verticalScrollBar()->setValue(0);

    const double s = ScreenDpi();
    const int a = ScrollBox->width();
    const int b = ScrollBox->height();
    const double pageInchesX = double(PageWidth) / PrinterDpiX;
    const double pageInchesY = double(PageHeight) / PrinterDpiY;
    const int entry = ZoomList->currentIndex();
    // An index of -1, with no entry chosen, matches none of the branches and leaves Zoom as it
    // was.
    if (entry >= Zoom25 && entry <= Zoom200) {
        Zoom = FixedZooms[entry];
    } else if (entry == FullPage) {
        // The whole page with 8 pixels to spare in the tighter direction.
        const double zw = (a - 8) / pageInchesX / s;
        const double zh = (b - 8) / pageInchesY / s;
        // The smaller zoom wins, so the page fits both ways. In the example above, zw is 992 / 10
        // / 96 = 1.033 and zh is 592 / 7 / 96 = 0.881; 0.881 is taken, the page is 845 pixels wide
        // and left is 77.
        Zoom = zh < zw ? zh : zw;
    } else if (entry == FitToWidth) {
        Zoom = a / pageInchesX / s;
    }

    const int w = static_cast<int>(s * PageWidth * Zoom / PrinterDpiX);
    const int h = static_cast<int>(s * PageHeight * Zoom / PrinterDpiY);
    // A page smaller than the box is centred in that direction; a larger one starts at 0, since a
    // negative position could not be scrolled into view.
    const int left = w > a ? 0 : (a - w) / 2;
    const int top = h > b ? 0 : (b - h) / 2;
    PreviewBox->setGeometry(left, top, w, h);
    // The content ends at the page's right and bottom edges. Adding the margin there as well would
    // make it as large as the box and could bring up scroll bars for a page that fits.
    ScrollContent->resize(left + w, top + h);
    PreviewBox->update();
}

// Must follow each change of CurrentPage, as it sets the buttons that the click handlers rely on.
// Without sheets, page 1 leaves Next and Print disabled and the title reads "Page 1 of 0".
void TPreviewForm::ShowPage()
{
    const int16 count = PageCount();
    PrevButton->setEnabled(CurrentPage > 1);
    NextButton->setEnabled(CurrentPage < count);
    PrintButton->setEnabled(count > 0);
    setWindowTitle(tr("Quinrol Score Sheets - Page %1 of %2").arg(CurrentPage).arg(count));
    PreviewBox->update();
}

void TPreviewForm::ZoomListChange()
{
    ApplyZoom();
}

void TPreviewForm::ScrollBoxResize()
{
    ApplyZoom();
}

void TPreviewForm::PrevButtonClick()
{
    // The button is enabled only above page 1, so this test keeps CurrentPage from falling below
    // it.
    if (!PrevButton->isEnabled())
        return;
    --CurrentPage;
    ShowPage();
}

void TPreviewForm::NextButtonClick()
{
    // The same rule at the other end: ShowPage enables Next only while a further page exists.
    if (!NextButton->isEnabled())
        return;
    ++CurrentPage;
    ShowPage();
}

// The printer lives as long as the form, so what is chosen in Print Setup still holds for later
// showings and print jobs. MeasurePage reads it anew whenever FormShow runs.
QPrinter& TPreviewForm::Printer()
{
    if (!ThePrinter)
        ThePrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *ThePrinter;
}

// Slots count from 1, and a slot without a player is left out of the names. Ann and Bob with one
// game give "Quinrol score sheets: Ann, Bob, 1 game," and the date in ISO form.
QString TPreviewForm::DocumentTitle() const
{
    QStringList names;
    for (int slot = 1; slot <= State.NumberOfPlayers(); ++slot)
        if (const TPlayerData* p = State.Players()[slot].Player)
            names << QString::fromStdString(p->Name);
    const int games = State.NumberOfGames();
    return (games == 1 ? tr("Quinrol score sheets: %1, %2 game, %3") : tr("Quinrol score sheets: %1, %2 games, %3"))
        .arg(names.join(QStringLiteral(", ")))
        .arg(games)
        .arg(QDate::currentDate().toString(Qt::ISODate));
}

// OfferedPdf remembers the name last chosen here. At the first click the printer has no file name,
// so one is asked for; at the next its name equals OfferedPdf, so it is asked again with that name
// suggested. A different name must have come from Print Setup and is printed to without asking.
void TPreviewForm::PrintButtonClick()
{
    QPrinter& p = Printer();
    // No printer installed: Print writes a PDF file at once, asking for its name each
    // time (a file chosen under Print Setup is printed to as it is).
    if (p.outputFormat() == QPrinter::PdfFormat && (p.outputFileName().isEmpty() || p.outputFileName() == OfferedPdf) &&
        QPrinterInfo::availablePrinters().isEmpty()) {
        const QString suggested = OfferedPdf.isEmpty()
                                      ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                            .filePath(tr("Quinrol score sheets %1.pdf")
                                                          .arg(QDate::currentDate().toString(Qt::ISODate)))
                                      : OfferedPdf;
        QString file;
        // A function set in AskPdfFile answers in place of the file dialog. As with a cancelled
        // dialog, an empty result means that nothing is printed.
        if (AskPdfFile) {
            file = AskPdfFile(suggested);
        } else {
            QFileDialog dialog(this, tr("Print to PDF File"), suggested, tr("PDF (*.pdf)"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDefaultSuffix(QStringLiteral("pdf"));
            dialog.setLabelText(QFileDialog::Accept, tr("&Print"));
            if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                file = dialog.selectedFiles().first();
        }
        // Returns before the printer or OfferedPdf is changed, so cancelling leaves the next click
        // to ask just as this one did.
        if (file.isEmpty())
            return;
        p.setOutputFileName(file);
        OfferedPdf = file;
    }
    // Set before printing begins, because the name is handed over when the painter starts the job.
    p.setDocName(DocumentTitle());
    PrintAllPages();
}

void TPreviewForm::PreviewBoxPaint(QPainter& painter)
{
    const QRect box = PreviewBox->rect();
    painter.fillRect(box, Qt::white);
    // A pen of width 0 is cosmetic: one pixel wide whatever the scale.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    // drawRect with such a pen covers one pixel more than the given width and height, so without
    // the -1 the right and bottom lines would fall outside the widget.
    painter.drawRect(box.adjusted(0, 0, -1, -1));

    try {
        PainterCanvas canvas(painter, ScreenDpi(), ScreenDpi());
        Report.DrawPage(State, CurrentPage, canvas, Zoom, false);
        // A page that draws well clears the note, so if the same page fails again later, it is
        // reported again.
        ReportedPageError = {0, 0};
    } catch (const std::exception& e) {
        // A paint event must not open a dialog itself: the box is shown once the
        // paint is over, and only once for the same page and page count.
        const std::pair<int, int> condition{CurrentPage, PageCount()};
        // Closing the error box can repaint the preview, which would fail again and bring up the
        // next box without end.
        if (condition == ReportedPageError)
            return;
        ReportedPageError = condition;
        // The text is taken now and copied into the queued call, as the exception is gone by the
        // time that runs.
        const QString message = ErrorText(e);
        // The box belongs to the preview, so the main window does not come up over it.
        QMetaObject::invokeMethod(this, [this, message] { ShowErrorBox(message, this); }, Qt::QueuedConnection);
    }
}

// The checks come before painter.begin, which starts the job, so a refused print leaves no empty
// job or file behind. Failures are thrown as QuinrolError, and the caller has to report them.
void TPreviewForm::PrintAllPages()
{
    QPrinter& p = Printer();
    // Set again because Print Setup may have changed it since the page was measured.
    p.setPageOrientation(QPageLayout::Landscape);
    if (p.outputFormat() == QPrinter::PdfFormat && p.outputFileName().isEmpty())
        throw QuinrolError(PlainText((QPrinterInfo::availablePrinters().isEmpty()
                                          ? tr("No printer is installed; choose a PDF file to print to under Print Setup")
                                          : tr("No printer is chosen; choose one under Print Setup"))
                                         .toStdString()));
    if (p.outputFormat() == QPrinter::NativeFormat && !p.isValid())
        throw QuinrolError(PlainText(tr("The printer %1 is not available").arg(p.printerName()).toStdString()));

    // No players, no sheets: nothing is sent to the printer, not even a blank page.
    if (PageCount() < 1)
        throw QuinrolError(PlainText(tr("There are no score sheets to print").toStdString()));

    const QString target = PrinterTarget(p);
    QPainter painter;
    if (!painter.begin(&p)) {
        if (p.outputFormat() == QPrinter::PdfFormat)
            throw QuinrolError(Message(MessageId::CannotCreateFile, {target.toStdString()}));
        throw QuinrolError(PlainText(tr("Unable to start printing on %1").arg(target).toStdString()));
    }
    try {
        // The canvas works at the printer's own resolution and the zoom is fixed at 1.0, so the
        // zoom of the preview has no effect on paper.
        PainterCanvas canvas(painter, p.logicalDpiX(), p.logicalDpiY());
        const int16 count = PageCount();
        for (int page = 1; page <= count; ++page) {
            // begin already opens the first page, so newPage runs only between pages: twice for
            // three sheets. Calling it for page 1 too would put a blank sheet in front.
            if (page > 1 && !p.newPage())
                throw QuinrolError(Message(MessageId::UnableToWrite, {target.toStdString()}));
            Report.DrawPage(State, page, canvas, 1.0, true);
        }
    } catch (...) {
        // Aborts before ending the painter, since end() alone would finish the job and let the
        // pages drawn so far go out. The exception then goes on to the caller.
        p.abort();
        painter.end();
        throw;
    }
    // Ending the painter completes the output, so a failure at that point is reported as a write
    // error too.
    if (!painter.end())
        throw QuinrolError(Message(MessageId::UnableToWrite, {target.toStdString()}));
}

// Works on the preview's own printer, creating it if need be, so the choice applies to the next
// measuring and printing without being copied. The dialog's result is not needed: accepting it
// writes the settings into that printer.
void RunPrintSetup(TPreviewForm& preview, QWidget* parent)
{
    QPrintDialog dialog(&preview.Printer(), parent);
    dialog.setWindowTitle(TPreviewForm::tr("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog only chooses the printer; printing starts from the preview.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(TPreviewForm::tr("OK"));
    dialog.exec();
}
