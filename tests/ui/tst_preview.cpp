// The print preview driven as a person would: zoom list, paging, printing to a PDF
// file chosen in Print Setup, and the errors a user can meet there.
#include <functional>

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "common/PrintSeries.h"
#include "print/RecordingCanvas.h"
#include "print/Report.h"
#include "ui/Preview.h"
#include "ui/Texts.h"
#include "UserInput.h"

using namespace ui_test;

namespace {

enum { Zoom25, Zoom50, Zoom75, Zoom100, Zoom150, Zoom200, FullPage, FitToWidth };

// A letter page with quarter-inch margins: 10.5 x 8 inches printable in landscape.
void UseLetterWithQuarterInchMargins(QPrinter& p)
{
    p.setPageSize(QPageSize(QPageSize::Letter));
    p.setPageOrientation(QPageLayout::Portrait);   // the preview turns it
    p.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

// Gives the scroll box an outer size of w x h by sizing the window around it.
void SetArea(TPreviewForm& form, int w, int h)
{
    form.showNormal();
    form.resize(w, h + form.TopPanel->height());
    QTRY_COMPARE(form.ScrollBox->size(), QSize(w, h));
}

void ChooseZoom(TPreviewForm& form, int entry)
{
    form.ZoomList->setCurrentIndex(-1);
    form.ZoomList->setCurrentIndex(entry);
}

QString RunTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(20000))
        return "<" + tool + " did not finish>";
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Waits from a timer for the print dialog, then lets `answer` fill it in and close it.
void AnswerPrintDialog(std::function<void(QPrintDialog*)> answer, int tries = 500)
{
    QTimer::singleShot(10, [answer, tries] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            answer(dialog);
        else if (tries > 0)
            AnswerPrintDialog(answer, tries - 1);
    });
}

QString PdfPage(const QString& pdf, int page)
{
    return RunTool("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void zoomPlacesThePage_data();
    void zoomPlacesThePage();
    void resizeRecomputesTheFittedZooms();
    void pagingEnablesTheButtonsAndNamesThePage_data();
    void pagingEnablesTheButtonsAndNamesThePage();
    void pageBeyondANewSeriesDrawsBlankAndReportsOnce();
    void printsEveryPageInLandscapeToTheChosenFile();
    void printingWithNoPrinterWritesAPdfFile();
    void withNoPlayersNothingIsPrintedAndTheBoxIsThePreviews();
    void escapeOrAltCCloses_data();
    void escapeOrAltCCloses();

private:
    // A fresh window over the test's own series and page template, as the program makes it.
    void Open(int players)
    {
        Form.reset();
        Series = std::make_unique<PrintSeries>(players, 2, 1);
        Series->FillFirstGame(1);
        Report = std::make_unique<TScoreReportForm>(TextOf);
        Form = std::make_unique<TPreviewForm>(Series->State, *Report);
        Form->ScreenDpiOverride = 96;
    }

    std::unique_ptr<PrintSeries> Series;
    std::unique_ptr<TScoreReportForm> Report;
    std::unique_ptr<TPreviewForm> Form;
};

void TestPreview::cleanup()
{
    Form.reset();
    Report.reset();
    Series.reset();
}

void TestPreview::zoomPlacesThePage_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("smallPoints");   // size of the 8-point labels on the page

    // The page: 10.5 x 8 printable inches at 1200 dpi, a 96-dpi screen.
    const QSize area(800, 600);
    QTest::newRow("25%, centred") << int(Zoom25) << area << 0.25 << QRect(274, 204, 252, 192) << 2;
    QTest::newRow("50%, centred") << int(Zoom50) << area << 0.5 << QRect(148, 108, 504, 384) << 4;
    QTest::newRow("75%, centred") << int(Zoom75) << area << 0.75 << QRect(22, 12, 756, 576) << 6;
    QTest::newRow("100%, printed size at the top-left") << int(Zoom100) << area << 1.0 << QRect(0, 0, 1008, 768) << 8;
    QTest::newRow("150%") << int(Zoom150) << area << 1.5 << QRect(0, 0, 1512, 1152) << 12;
    QTest::newRow("200%") << int(Zoom200) << area << 2.0 << QRect(0, 0, 2016, 1536) << 16;
    // zw = 792 / 10.5 / 96 = 0.786, zh = 592 / 8 / 96 = 0.771: the height decides.
    QTest::newRow("Full Page picks zh") << int(FullPage) << area << 592.0 / 8 / 96 << QRect(11, 4, 777, 592) << 6;
    // zw = 392 / 10.5 / 96 = 0.389, zh = 592 / 8 / 96: the width decides.
    QTest::newRow("Full Page picks zw") << int(FullPage) << QSize(400, 600) << 392.0 / 10.5 / 96
                                        << QRect(4, 151, 392, 298) << 3;
    QTest::newRow("Fit To Width") << int(FitToWidth) << area << 800.0 / 10.5 / 96 << QRect(0, 0, 800, 609) << 6;
}

void TestPreview::zoomPlacesThePage()
{
    QFETCH(int, entry);
    QFETCH(QSize, area);
    QFETCH(double, zoom);
    QFETCH(QRect, box);
    QFETCH(int, smallPoints);

    Open(2);
    UseLetterWithQuarterInchMargins(Form->Printer());
    Form->show();
    QCOMPARE(Form->PageWidth, 12600);
    QCOMPARE(Form->PageHeight, 9600);
    QCOMPARE(Form->PrinterDpiX, 1200);
    QCOMPARE(Form->PrinterDpiY, 1200);
    SetArea(*Form, area.width(), area.height());

    // Scrolled away first: a new zoom starts at the origin again.
    Form->ScrollBox->horizontalScrollBar()->setValue(Form->ScrollBox->horizontalScrollBar()->maximum());
    ChooseZoom(*Form, entry);
    QCOMPARE(Form->Zoom, zoom);
    QCOMPARE(Form->PreviewBox->geometry(), box);
    QCOMPARE(Form->ScrollBox->horizontalScrollBar()->value(), 0);
    QCOMPARE(Form->ScrollBox->verticalScrollBar()->value(), 0);

    // The page is drawn at that zoom.
    RecordingCanvas canvas(96, 96);
    Report->DrawPage(Series->State, 1, canvas, Form->Zoom, false);
    QCOMPARE(canvas.Texts.back().PointSize, smallPoints);
}

void TestPreview::resizeRecomputesTheFittedZooms()
{
    Open(2);
    UseLetterWithQuarterInchMargins(Form->Printer());
    Form->show();
    SetArea(*Form, 800, 600);

    ChooseZoom(*Form, FullPage);
    SetArea(*Form, 400, 600);
    QCOMPARE(Form->Zoom, 392.0 / 10.5 / 96);
    QCOMPARE(Form->PreviewBox->geometry(), QRect(4, 151, 392, 298));

    ChooseZoom(*Form, Zoom25);
    SetArea(*Form, 600, 300);
    QCOMPARE(Form->Zoom, 0.25);
    QCOMPARE(Form->PreviewBox->geometry(), QRect(174, 54, 252, 192));
}

void TestPreview::pagingEnablesTheButtonsAndNamesThePage_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("pages");
    QTest::newRow("one player") << 1 << 1;
    QTest::newRow("two players") << 2 << 1;
    QTest::newRow("five players") << 5 << 3;
}

void TestPreview::pagingEnablesTheButtonsAndNamesThePage()
{
    QFETCH(int, players);
    QFETCH(int, pages);

    Open(players);
    Form->show();
    QCOMPARE(Form->ZoomList->currentText(), QString("Fit To Width"));
    QVERIFY(Form->windowState() & Qt::WindowMaximized);
    auto expectPage = [&](int page) {
        QCOMPARE(Form->windowTitle(), QString("Quinrol Score Sheets - Page %1 of %2").arg(page).arg(pages));
        QCOMPARE(Form->PrevButton->isEnabled(), page > 1);
        QCOMPARE(Form->NextButton->isEnabled(), page < pages);
    };
    expectPage(1);
    for (int page = 2; page <= pages; ++page) {
        QTest::mouseClick(Form->NextButton, Qt::LeftButton);
        expectPage(page);
    }
    QTest::mouseClick(Form->NextButton, Qt::LeftButton);   // disabled on the last page
    expectPage(pages);
    if (pages > 1) {
        QTest::mouseClick(Form->PrevButton, Qt::LeftButton);
        expectPage(pages - 1);
    }

    // Showing the window again starts at page 1 with "Fit To Width".
    ChooseZoom(*Form, Zoom50);
    QTest::mouseClick(Form->CloseButton, Qt::LeftButton);
    QVERIFY(!Form->isVisible());
    Form->show();
    expectPage(1);
    QCOMPARE(Form->ZoomList->currentText(), QString("Fit To Width"));
}

void TestPreview::pageBeyondANewSeriesDrawsBlankAndReportsOnce()
{
    Open(5);
    Form->show();
    QTest::mouseClick(Form->NextButton, Qt::LeftButton);
    QTest::mouseClick(Form->NextButton, Qt::LeftButton);
    QCOMPARE(Form->CurrentPage, int16(3));

    // A new series with two players while the window shows page 3.
    GameStateSetup::SetNumberOfPlayers(Series->State, 2);
    {
        BoxAnswer box(QMessageBox::Ok);
        for (int i = 0; i < 3; ++i)
            Form->PreviewBox->repaint();
        QTRY_VERIFY(box.Seen());
        QCOMPARE(box.Text(), QString("Page Number Out Of Range."));
        QCOMPARE(box.Title(), QString("Quinrol"));
    }
    {
        BoxAnswer again(QMessageBox::Ok);
        for (int i = 0; i < 3; ++i)
            Form->PreviewBox->repaint();
        QTest::qWait(200);
        QVERIFY(!again.Seen());
    }
    // The page is white inside its black edge.
    const QImage image = Form->PreviewBox->grab().toImage();
    const QRect inside = image.rect().adjusted(1, 1, -2, -2);
    for (int y = inside.top(); y <= inside.bottom(); y += 3)
        for (int x = inside.left(); x <= inside.right(); x += 3)
            QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));

    // Previous still leads back to an existing page.
    {
        BoxAnswer box(QMessageBox::Ok);
        QTest::mouseClick(Form->PrevButton, Qt::LeftButton);   // page 2 of 1: reported anew
        QTRY_VERIFY(box.Seen());
    }
    QTest::mouseClick(Form->PrevButton, Qt::LeftButton);
    QCOMPARE(Form->windowTitle(), QString("Quinrol Score Sheets - Page 1 of 1"));
    const QImage page = Form->PreviewBox->grab().toImage();
    bool inked = false;
    for (int y = 5; y < page.height() / 2 && !inked; ++y)
        for (int x = 5; x < page.width() / 2 && !inked; ++x)
            inked = page.pixelColor(x, y) != QColor(Qt::white);
    QVERIFY(inked);
}

void TestPreview::printsEveryPageInLandscapeToTheChosenFile()
{
    Open(3);
    Series->FillFirstGame(3);
    Series->Player(3).Sheets[1].Entries[12] = 23;   // Chance: Grand Total 291
    Series->Player(2).Name = "Zoë (C)";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheets.pdf");

    // Print Setup: the standard dialog chooses a PDF file on the preview's printer.
    Form->Printer().setPageOrientation(QPageLayout::Portrait);
    bool okLabelled = false;
    AnswerPrintDialog([&](QPrintDialog* dialog) {
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        okLabelled = ok && ok->text() == "OK";
        if (auto* file = dialog->findChild<QLineEdit*>("filename"))
            file->setText(pdf);
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            dialog->reject();
    });
    RunPrintSetup(*Form, nullptr);
    QVERIFY(okLabelled);
    QCOMPARE(Form->Printer().outputFileName(), pdf);

    Form->show();
    ChooseZoom(*Form, Zoom25);   // the print does not depend on the preview's zoom
    QTest::mouseClick(Form->PrintButton, Qt::LeftButton);
    QVERIFY(QFile::exists(pdf));
    QVERIFY(Form->isVisible());

    const QString info = RunTool("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\b")), qPrintable(info));
    const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(info);
    QVERIFY(size.hasMatch());
    QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());

    const QString page1 = PdfPage(pdf, 1);
    const QString page2 = PdfPage(pdf, 2);
    for (const char* text : {"Player:", "P1", "Aces", "Grand Total", "168", "268"})
        QVERIFY2(page1.contains(text), text);
    QVERIFY(page1.contains(QString::fromUtf8("Zoë (C)")));
    QVERIFY(page2.contains("P3"));
    QVERIFY(page2.contains("291"));
    QVERIFY(!page2.contains("P1"));
    QVERIFY(!page2.contains(QString::fromUtf8("Zoë")));
}

void TestPreview::printingWithNoPrinterWritesAPdfFile()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer is installed here");
    Open(2);
    Form->show();
    QCOMPARE(Form->Printer().outputFormat(), QPrinter::PdfFormat);
    QVERIFY(Form->PageWidth > Form->PageHeight);   // measured, in landscape
    // Print asks for a PDF file at once; cancelled, nothing is written and nothing said.
    QTemporaryDir dir;
    QString answer, suggested;
    int asked = 0;
    Form->AskPdfFile = [&](const QString& name) {
        ++asked;
        suggested = name;
        return answer;
    };
    QTest::mouseClick(Form->PrintButton, Qt::LeftButton);
    QCOMPARE(asked, 1);
    QVERIFY(suggested.endsWith(".pdf"));
    QVERIFY(dir.isValid() && QDir(dir.path()).isEmpty());
    QVERIFY(Form->isVisible());

    // Given a file, the sheets are written to it, titled with the series and the date;
    // the next Print asks again, offering that file.
    answer = dir.filePath("sheets.pdf");
    QTest::mouseClick(Form->PrintButton, Qt::LeftButton);
    QVERIFY(QFile::exists(answer));
    const QString info = RunTool("pdfinfo", {answer});
    QVERIFY2(info.contains(QRegularExpression("Title:\\s+Quinrol score sheets: .+, 2 games, " +
                                              QDate::currentDate().toString(Qt::ISODate))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\b")), qPrintable(info));
    QTest::mouseClick(Form->PrintButton, Qt::LeftButton);
    QCOMPARE(asked, 3);
    QCOMPARE(suggested, answer);

    // A file that cannot be created is named in the error.
    const QString bad = dir.filePath("missing/sheets.pdf");
    answer = bad;
    BoxAnswer box(QMessageBox::Ok);
    QTest::mouseClick(Form->PrintButton, Qt::LeftButton);
    QTRY_VERIFY(box.Seen());
    QCOMPARE(box.Text(), "Cannot create file " + bad + ".");
}

// The series emptied (saved) while the window is open: Print sends nothing, not even
// a blank page, and says why; the boxes belong to the preview, so the main window
// does not come up over it.
void TestPreview::withNoPlayersNothingIsPrintedAndTheBoxIsThePreviews()
{
    Open(2);
    QWidget main;   // the main window, the preview's owner
    main.show();
    Form->setParent(&main, Qt::Window);
    const auto unparent = qScopeGuard([&] { Form->setParent(nullptr, Qt::Window); });
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheets.pdf");
    Form->Printer().setOutputFileName(pdf);
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    QVERIFY(Form->PrintButton->isEnabled());

    // Every box that comes is answered: its text, and whether it is the preview's.
    QStringList boxes;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->text() + (box->parentWidget() == Form.get() ? "" : " (not the preview's)");
            box->accept();
        }
    });
    answer.start(10);

    GameStateSetup::SetNumberOfPlayers(Series->State, 0);
    main.activateWindow();   // the main window is the active one when the boxes come
    QTest::mouseClick(Form->PrintButton, Qt::LeftButton);
    QTRY_VERIFY(boxes.contains("There are no score sheets to print."));
    QVERIFY(!QFile::exists(pdf));
    Form->PreviewBox->repaint();
    QTRY_VERIFY(boxes.contains("Page Number Out Of Range."));
    QTest::qWait(50);
    QCOMPARE(boxes.filter("not the preview's"), QStringList());

    // Opened again over no players, Print is not offered.
    Form->hide();
    Form->show();
    QCOMPARE(Form->windowTitle(), QString("Quinrol Score Sheets - Page 1 of 0"));
    QVERIFY(!Form->PrintButton->isEnabled());
    QTest::qWait(50);
    QCOMPARE(boxes.filter("not the preview's"), QStringList());
}

void TestPreview::escapeOrAltCCloses_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier);
}

void TestPreview::escapeOrAltCCloses()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Open(2);
    Form->show();
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form.get(), Qt::Key(key),
                    Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!Form->isVisible());
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
