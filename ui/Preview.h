#pragma once
#include <functional>
#include <memory>
#include <utility>

#include <QWidget>

#include "core/ScoreSheet.h"
#include "ui/Window.h"

class GameState;
class QComboBox;
class TScoreReportForm;
class QFrame;
class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QScrollArea;

// The print preview: one page of score sheets at a chosen zoom, paging, and printing
// of all pages. Modeless; closing only hides it. It reads the game state and draws it
// with the page template whenever it draws.
class TPreviewForm : public QWidget {
    Q_OBJECT
public:
    TPreviewForm(const GameState& state, TScoreReportForm& report, HelpLink help = {}, QWidget* parent = nullptr);
    ~TPreviewForm() override;

    // The one printer of the program: "Print Setup..." configures it, the preview
    // measures it and printing uses it. Made when first needed, so that the printing
    // system is not woken while nobody prints.
    QPrinter& Printer();

    // With no printer installed, Print asks for the PDF file to write at once; a test
    // answers in place of the file dialog (empty: cancelled). It is given the name
    // suggested.
    std::function<QString(const QString& suggested)> AskPdfFile;
    // The title of the printed document (and of a PDF file): the series and the date.
    QString DocumentTitle() const;

    QFrame* TopPanel = nullptr;
    QLabel* ZoomLabel = nullptr;
    QComboBox* ZoomList = nullptr;
    QPushButton* PrevButton = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QWidget* PreviewBox = nullptr;

    double Zoom = 1.0;       // 1.0 = printed size in screen inches
    int16 CurrentPage = 1;
    // The printable area of a landscape page in printer pixels, and the printer's
    // resolution. (Plain ints: a fine printer on large paper exceeds 16 bits.)
    int PageWidth = 100;
    int PageHeight = 100;
    int PrinterDpiX = 100;
    int PrinterDpiY = 100;

    // The screen's logical pixels per inch the page is laid out with; 0 asks the screen.
    int ScreenDpiOverride = 0;
    int ScreenDpi() const;

    void FormShow();
    void MeasurePage();
    void ApplyZoom();
    void ShowPage();
    void PrintAllPages();
    int16 PageCount() const;

    void ZoomListChange();
    void ScrollBoxResize();
    void PrevButtonClick();
    void NextButtonClick();
    void PrintButtonClick();
    void PreviewBoxPaint(QPainter& painter);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const GameState& State;
    TScoreReportForm& Report;
    std::unique_ptr<QPrinter> ThePrinter;
    QString OfferedPdf;   // the PDF file Print last asked for, with no printer installed
    QWidget* ScrollContent = nullptr;
    // The page and page count whose "out of range" error was last reported, so a
    // stream of repaints reports it once.
    std::pair<int, int> ReportedPageError{0, 0};
};

// "Print Setup...": the standard printer dialog on the preview's printer.
void RunPrintSetup(TPreviewForm& preview, QWidget* parent);
