// The canvas the printer and the preview draw on: where its lines and texts land in
// device pixels, and text sizes that follow the canvas's resolution whatever the
// resolution of the device under the painter.
#include <QTest>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "print/PainterCanvas.h"

namespace {

// A white page of the given resolution with a canvas of its own resolution over it.
struct Page {
    QImage Image;
    QPainter Painter;
    PainterCanvas Canvas;

    Page(int deviceDpi, int canvasDpi, QSize size = QSize(900, 400))
        : Image(Prepared(size, deviceDpi)), Painter(&Image), Canvas(Painter, canvasDpi, canvasDpi)
    {
    }
    static QImage Prepared(QSize size, int dpi)
    {
        QImage image(size, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::white);
        return image;
    }
    // The smallest rectangle holding every dark pixel.
    QRect Ink()
    {
        Painter.end();
        QRect box;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                if (qGray(Image.pixel(x, y)) < 128)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    bool Dark(int x, int y) const { return qGray(Image.pixel(x, y)) < 128; }
};

// The em of a font of pointSize points at dpi, in pixels.
double Em(int pointSize, int dpi) { return pointSize * dpi / 72.0; }

} // namespace

class TestPainterCanvas : public QObject {
    Q_OBJECT
private slots:
    void linesRunFromThePenAndMoveIt()
    {
        Page page(96, 96, QSize(200, 100));
        page.Canvas.MoveTo(10, 10);
        page.Canvas.LineTo(120, 10);
        page.Canvas.LineTo(120, 70);
        page.Canvas.MoveTo(30, 90);   // moves without drawing
        page.Canvas.LineTo(40, 90);
        QCOMPARE(page.Ink(), QRect(QPoint(10, 10), QPoint(120, 90)));
        for (int x = 10; x <= 120; ++x)
            QVERIFY2(page.Dark(x, 10) && !page.Dark(x, 9) && (x == 120 || !page.Dark(x, 11)), qPrintable(QString::number(x)));
        QVERIFY(!page.Dark(9, 10) && !page.Dark(121, 10));
        for (int y = 11; y <= 70; ++y)
            QVERIFY2(page.Dark(120, y) && !page.Dark(119, y) && !page.Dark(121, y), qPrintable(QString::number(y)));
        QVERIFY(!page.Dark(120, 71));
        for (int y = 11; y < 90; ++y)
            QVERIFY(!page.Dark(30, y) && !page.Dark(10, y));
        for (int x = 30; x <= 40; ++x)
            QVERIFY(page.Dark(x, 90));
        QVERIFY(!page.Dark(29, 90) && !page.Dark(41, 90));
    }

    void textStandsWhereItsAlignmentPutsIt_data()
    {
        QTest::addColumn<bool>("centre");
        QTest::addColumn<int>("canvasDpi");
        QTest::newRow("left, screen") << false << 96;
        QTest::newRow("centred, screen") << true << 96;
        QTest::newRow("left, printer") << false << 300;
        QTest::newRow("centred, printer") << true << 300;
    }

    void textStandsWhereItsAlignmentPutsIt()
    {
        QFETCH(bool, centre);
        QFETCH(int, canvasDpi);
        Page page(96, canvasDpi);
        page.Canvas.SetFont("Arial", 12, false, false);
        page.Canvas.SetTextAlign(centre ? TextAlign::Centre : TextAlign::Left);
        const int x = 450, y = 100;
        page.Canvas.TextOut(x, y, "HHHH");
        const QRect ink = page.Ink();
        const double em = Em(12, canvasDpi);
        QVERIFY2(!ink.isEmpty(), "no text drawn");
        if (centre) {
            QVERIFY2(qAbs(ink.center().x() - x) <= 2, qPrintable(QString("centre at %1").arg(ink.center().x())));
        } else {
            // The left edge, but for the letter's own small margin.
            QVERIFY2(ink.left() >= x && ink.left() <= x + 0.12 * em, qPrintable(QString("left at %1").arg(ink.left())));
        }
        // The top of the text (its ascent) at y: a capital starts a little below it.
        QVERIFY2(ink.top() >= y && ink.top() <= y + 0.35 * em, qPrintable(QString("top at %1").arg(ink.top())));
    }

    // The size the canvas is asked for is in points of the canvas's resolution: the
    // preview lays its page out at the screen's resolution and the printer at its own,
    // and the painter's device may have another.
    void fontSizeFollowsTheCanvasResolution_data()
    {
        QTest::addColumn<int>("deviceDpi");
        QTest::addColumn<int>("canvasDpi");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("same resolution") << 96 << 96 << 12;
        QTest::newRow("printer canvas on a screen device") << 96 << 300 << 10;
        QTest::newRow("screen canvas on a printer device") << 300 << 96 << 24;
        QTest::newRow("a device of 72 dpi") << 72 << 200 << 14;
    }

    void fontSizeFollowsTheCanvasResolution()
    {
        QFETCH(int, deviceDpi);
        QFETCH(int, canvasDpi);
        QFETCH(int, pointSize);
        Page page(deviceDpi, canvasDpi);
        page.Canvas.SetFont("Arial", pointSize, false, false);
        page.Canvas.TextOut(20, 20, "H");
        const QString family = page.Canvas.ResolvedFamily();
        const QRect ink = page.Ink();
        // The same letter of the same family at the expected size in pixels.
        QFont reference(family);
        reference.setPixelSize(qRound(Em(pointSize, canvasDpi)));
        const QRect expected = QFontMetrics(reference).tightBoundingRect("H");
        QVERIFY2(qAbs(ink.height() - expected.height()) <= 2,
                 qPrintable(QString("%1 pixels high, expected %2").arg(ink.height()).arg(expected.height())));
        QVERIFY2(qAbs(ink.width() - expected.width()) <= 2,
                 qPrintable(QString("%1 pixels wide, expected %2").arg(ink.width()).arg(expected.width())));
    }

    void boldAndItalicAreDrawn()
    {
        auto ink = [](bool bold, bool italic) {
            Page page(96, 96);
            page.Canvas.SetFont("Arial", 20, bold, italic);
            page.Canvas.TextOut(20, 20, "lllll");
            return page.Ink();
        };
        const QRect plain = ink(false, false);
        // Bold strokes are wider; italic ones lean, so the run of letters is wider.
        QVERIFY2(ink(true, false).width() > plain.width(), "bold is not bolder");
        QVERIFY2(ink(false, true).width() > plain.width(), "italic does not lean");
    }
};

QTEST_MAIN(TestPainterCanvas)
#include "tst_paintercanvas.moc"
