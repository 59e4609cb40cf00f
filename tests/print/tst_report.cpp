/*
 * Draws pages of the score report on a canvas that records lines and texts instead of painting
 * them, then checks what landed where. PrintSeries sets up the players and their games, Words
 * supplies fixed labels, and DrawPage fills the canvas from both. The helpers pick recorded items
 * by x position or by value, so most checks lean on the page's fixed figures at scale 1: the
 * blocks begin at x 10 and 501, and names, row labels and game values stand at set offsets from
 * there.
 */
#include <QTest>

#include <algorithm>

#include "common/PrintSeries.h"
#include "core/CellText.h"
#include "core/Error.h"
#include "core/Rules.h"
#include "print/RecordingCanvas.h"
#include "print/Report.h"

namespace {

using Line = RecordingCanvas::Line;
using Text = RecordingCanvas::Text;

// Lines drawn within the x range [from, to].
std::vector<Line> LinesIn(const RecordingCanvas& c, int from, int to)
{
    // A line has to lie whole within the range, whichever end was drawn first. One that crosses
    // from block to block is in neither block's range, so the two counts no longer add up to the
    // canvas's total.
    std::vector<Line> out;
    for (const Line& l : c.Lines)
        if (std::min(l.X1, l.X2) >= from && std::max(l.X1, l.X2) <= to)
            out.push_back(l);
    return out;
}

std::vector<Text> TextsAtX(const RecordingCanvas& c, int x)
{
    // The match is exact and keeps the order of drawing. Callers rely on that: in a game's column
    // the caption comes first and the values follow from the top row down.
    std::vector<Text> out;
    for (const Text& t : c.Texts)
        if (t.X == x)
            out.push_back(t);
    return out;
}

QStringList Values(const std::vector<Text>& texts)
{
    QStringList out;
    for (const Text& t : texts)
        out << t.Value;
    return out;
}

const Text* Find(const RecordingCanvas& c, const QString& value)
{
    // The result points into the canvas's own list, so it holds only while the canvas lives and
    // records nothing more. Of several equal texts the first one drawn is found.
    for (const Text& t : c.Texts)
        if (t.Value == value)
            return &t;
    return nullptr;
}

QString PlayerName(const RecordingCanvas& c, int blockX)
{
    // The name stands 88 to the right of the block's start: x 98 for the block at 10, x 589 for
    // the one at 501. No text there gives an empty string, which the page tests take as no block.
    const std::vector<Text> at = TextsAtX(c, blockX + 88);
    return at.empty() ? QString() : at.front().Value;
}

// The words of the pages as the window would give them: the caption, and each row by
// its number, so a test sees which label went where.
QString Words(const Message& m)
{
    if (m.Id == MessageId::PrintedPlayer)
        return QStringLiteral("Player:");
    if (m.Id == MessageId::SheetRowLabel)
        return QStringLiteral("Row %1").arg(QString::fromStdString(m.Args.at(0)));
    // A label asked for under any other id shows up as "?" among the recorded texts.
    return QStringLiteral("?");
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT

private slots:
    void pageAtScaleOneLandsOnTheTemplateFigures();
    void pagesHoldTwoPlayersInTurnOrder_data();
    void pagesHoldTwoPlayersInTurnOrder();
    void possibleScoresAreNeverPrinted();
    void fontSizesFollowTheScale_data();
    void fontSizesFollowTheScale();
    void positionsFollowTheDeviceResolution_data();
    void positionsFollowTheDeviceResolution();
};

void TestReport::pageAtScaleOneLandsOnTheTemplateFigures()
{
    PrintSeries series(2, 2, 1);
    series.FillFirstGame(1);
    // The ë takes two bytes in UTF-8. Read byte by byte it would come out as two characters, and
    // the name check further down would fail.
    series.Player(2).Name = "Zoë (C)";
    TScoreReportForm report(Words);
    RecordingCanvas canvas(96, 96);
    report.DrawPage(series.State, 1, canvas, 1.0, false);

    // Lines: the left block spans x 18..490, the right one 509..981; the table runs
    // from y 50 to y 498 in both.
    const std::vector<Line> left = LinesIn(canvas, 0, 500);
    const std::vector<Line> right = LinesIn(canvas, 501, 2000);
    QCOMPARE(left.size() + right.size(), canvas.Lines.size());
    // header 10 lines, five spacers and twenty rows of 9 lines each
    QCOMPARE(left.size(), std::size_t(235));
    QCOMPARE(right.size(), std::size_t(235));
    for (const auto& [block, minX, maxX] : {std::tuple{&left, 18, 490}, std::tuple{&right, 509, 981}}) {
        // The starting values lie outside the page, so the first line replaces all four. Both
        // blocks have the same shape, the right one 491 further on: 18 + 491 = 509 and 490 + 491 =
        // 981.
        int x0 = 10000, x1 = -1, y0 = 10000, y1 = -1;
        for (const Line& l : *block) {
            QVERIFY(l.X1 == l.X2 || l.Y1 == l.Y2);
            x0 = std::min({x0, l.X1, l.X2});
            x1 = std::max({x1, l.X1, l.X2});
            y0 = std::min({y0, l.Y1, l.Y2});
            y1 = std::max({y1, l.Y1, l.Y2});
        }
        QCOMPARE(x0, minX);
        QCOMPARE(x1, maxX);
        QCOMPARE(y0, 50);
        QCOMPARE(y1, 498);
    }

    // Header texts start at y 18; the game captions are centred in their columns.
    const Text* caption = Find(canvas, "Player:");
    QVERIFY(caption);
    QCOMPARE(caption->X, 18);
    QCOMPARE(caption->Y, 18);
    QCOMPARE(PlayerName(canvas, 10), QString("P1"));
    QCOMPARE(PlayerName(canvas, 501), QString::fromUtf8("Zoë (C)"));
    for (int g = 1; g <= 6; ++g) {
        // The columns are 56 apart: game 1 is centred at 10 + 152 + 20 = 182, game 6 at 462.
        const std::vector<Text> at = TextsAtX(canvas, 10 + 152 + 56 * (g - 1) + 20);
        QVERIFY(!at.empty());
        QCOMPARE(at.front().Value, QString::number(g));
        QCOMPARE(at.front().Y, 58);
        QCOMPARE(at.front().Align, TextAlign::Centre);
    }

    // Row labels in sheet order, the first at the top of the first row, the last in
    // the row just above the table's last line.
    const std::vector<Text> labels = TextsAtX(canvas, 10 + 16);
    QStringList expected;
    for (int row = 0; row < SheetRowCount; ++row)
        expected << QStringLiteral("Row %1").arg(row);
    QCOMPARE(Values(labels), expected);
    QCOMPARE(labels.front().Y, 86);
    // The last row begins 20 above the closing line, and its text 4 below that, at y 482.
    QCOMPARE(labels.back().Y, 498 - 20 + 4);
    QCOMPARE(labels.front().Align, TextAlign::Left);
    // A spacer parts the sheet's sections: the upper lines, the upper totals, the lower
    // lines, the lower total, the game totals.
    QStringList parted;
    // Taken from the first two rows, which no spacer parts. Any other distance marks a spacer. The
    // table has five, but one lies above Row 0 and so between no two labels, which leaves four
    // pairs.
    const int rowStep = labels[1].Y - labels[0].Y;
    for (std::size_t i = 1; i < labels.size(); ++i)
        if (labels[i].Y - labels[i - 1].Y != rowStep)
            parted << labels[i - 1].Value + " | " + labels[i].Value;
    QCOMPARE(parted, QStringList({"Row 5 | Row 6", "Row 8 | Row 9", "Row 15 | Row 16", "Row 16 | Row 17"}));

    // Game 1 shows the entries so far and its totals; games 2 to 6 are blank.
    const QStringList game1 = {"3", "6", "9", "12", "15", "18", "63", "35", "98",
                               "20", "", "", "", "", "50", "", "70",
                               "168", "100", "268"};
    // The column adds up on its way down: 3 to 18 make 63, and 35 more gives 98; 20 and 50 make
    // 70; 98 + 70 = 168, and 100 more gives 268. A line without an entry still gets an empty text,
    // so a value's place in the list is its row number.
    QCOMPARE(Values(TextsAtX(canvas, 10 + 152 + 20)).mid(1), game1);   // after the caption
    for (int g = 2; g <= 6; ++g) {
        const QStringList column = Values(TextsAtX(canvas, 10 + 152 + 56 * (g - 1) + 20)).mid(1);
        // Twenty texts that are all empty: blank cells are written too, totals included, so this
        // differs from a column that was left out.
        QCOMPARE(column.size(), 20);
        QCOMPARE(column.join(QString()), QString());
    }
}

void TestReport::pagesHoldTwoPlayersInTurnOrder_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QString>("leftPlayer");    // empty: the page is out of range
    QTest::addColumn<QString>("rightPlayer");   // empty: no right block

    // Page p holds players 2p - 1 and 2p. The page count is half the players rounded up, so three
    // players need two pages and none need none.
    QTest::newRow("one player") << 1 << 1 << 1 << "P1" << "";
    QTest::newRow("two players") << 2 << 1 << 1 << "P1" << "P2";
    QTest::newRow("three players, page 1") << 3 << 1 << 2 << "P1" << "P2";
    QTest::newRow("three players, page 2") << 3 << 2 << 2 << "P3" << "";
    QTest::newRow("six players, page 2") << 6 << 2 << 3 << "P3" << "P4";
    QTest::newRow("six players, page 3") << 6 << 3 << 3 << "P5" << "P6";
    QTest::newRow("beyond the last page") << 3 << 3 << 2 << "" << "";
    QTest::newRow("page 0") << 2 << 0 << 1 << "" << "";
    QTest::newRow("no series") << 0 << 1 << 0 << "" << "";
}

void TestReport::pagesHoldTwoPlayersInTurnOrder()
{
    QFETCH(int, players);
    QFETCH(int, page);
    QFETCH(int, pageCount);
    QFETCH(QString, leftPlayer);
    QFETCH(QString, rightPlayer);

    PrintSeries series(players, 6, 1);
    TScoreReportForm report(Words);
    QCOMPARE(int(TScoreReportForm::PageCount(series.State)), pageCount);
    RecordingCanvas canvas;
    if (leftPlayer.isEmpty()) {
        try {
            report.DrawPage(series.State, page, canvas, 1.0, false);
            // Reached only when DrawPage returns without throwing.
            QFAIL("no error raised");
        } catch (const QuinrolError& e) {
            QCOMPARE(e.Said(), Message(MessageId::PageOutOfRange));
        }
        // The page number has to be refused before anything is drawn, not halfway through.
        QVERIFY(canvas.Empty());
        return;
    }
    report.DrawPage(series.State, page, canvas, 1.0, false);
    QCOMPARE(PlayerName(canvas, 10), leftPlayer);
    QCOMPARE(PlayerName(canvas, 501), rightPlayer);
    // Without a second player the right half has no grid either, not just no name.
    if (rightPlayer.isEmpty())
        QVERIFY(LinesIn(canvas, 501, 2000).empty());
}

void TestReport::possibleScoresAreNeverPrinted()
{
    PrintSeries series(1, 1, 1);
    series.Player(1).Sheets[1].Entries[Fours] = 8;
    GameStateSetup::SetTurn(series.State, 1, 1);
    // With the option off, the cells would be blank anyway and the test would prove nothing. The
    // UpperCellText check makes sure that this state really offers a possible score.
    series.State.SetShowPossible(true);
    // The grids would show a possible score on an empty line here.
    QVERIFY(!UpperCellText(series.State, 1, 1, 1, false).empty());

    TScoreReportForm report(Words);
    RecordingCanvas canvas;
    report.DrawPage(series.State, 1, canvas, 1.0, false);
    // Open lines stay empty, but totals are written even when they are 0: the upper part gives 8 +
    // 0 = 8, the lower part 0, and the game 8.
    const QStringList game1 = Values(TextsAtX(canvas, 10 + 152 + 20)).mid(1);
    const QStringList expected = {"", "", "", "8", "", "", "8", "0", "8",
                                  "", "", "", "", "", "", "", "0",
                                  "8", "0", "8"};
    QCOMPARE(game1, expected);
}

void TestReport::fontSizesFollowTheScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("smallPoints");   // the 8-point labels; 0: not drawn
    QTest::addColumn<int>("headerPoints");  // the 12-point labels

    // Sizes are cut down to whole points, not rounded: at 0.12 the 8-point labels come to 0.96, so
    // 0, and the 12-point ones to 1.44, so 1.
    QTest::newRow("25%") << 0.25 << 2 << 3;
    QTest::newRow("50%") << 0.5 << 4 << 6;
    QTest::newRow("75%") << 0.75 << 6 << 9;
    QTest::newRow("100%") << 1.0 << 8 << 12;
    QTest::newRow("150%") << 1.5 << 12 << 18;
    QTest::newRow("200%") << 2.0 << 16 << 24;
    QTest::newRow("below 1/8") << 0.12 << 0 << 1;
}

void TestReport::fontSizesFollowTheScale()
{
    QFETCH(double, scale);
    QFETCH(int, smallPoints);
    QFETCH(int, headerPoints);

    PrintSeries series(2, 6, 1);
    TScoreReportForm report(Words);
    RecordingCanvas canvas;
    report.DrawPage(series.State, 1, canvas, scale, false);
    int small = 0, header = 0;
    for (const Text& t : canvas.Texts) {
        QCOMPARE(t.Face, QString("Arial"));
        QVERIFY(!t.Italic);
        // Header texts are known by their value alone; whatever is not listed here has to have the
        // small size.
        const bool isHeader = t.Value == "Player:" || t.Value == "P1" || t.Value == "P2";
        QCOMPARE(t.PointSize, isHeader ? headerPoints : smallPoints);
        ++(isHeader ? header : small);
    }
    QCOMPARE(header, 4);
    // six captions and twenty rows of seven labels per block
    QCOMPARE(small, smallPoints > 0 ? 2 * (6 + 20 * 7) : 0);
    // The grid does not depend on the fonts: at 0.12 the small texts are gone, yet all 470 lines
    // are there.
    QCOMPARE(canvas.Lines.size(), std::size_t(2 * 235));
}

void TestReport::positionsFollowTheDeviceResolution_data()
{
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<bool>("toPrinter");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("left");     // x 18
    QTest::addColumn<int>("right");    // x 981
    QTest::addColumn<int>("top");      // y 50
    QTest::addColumn<int>("bottom");   // y 498

    // A position is its figure at 96 dpi times the resolution over 96. The printer uses each
    // axis's own: 18 * 600 / 96 = 112.5 gives 112, and 50 * 300 / 96 = 156.25 gives 156.
    QTest::newRow("printer, own resolution down") << 600 << 300 << true << 1.0 << 112 << 6131 << 156 << 1556;
    // The horizontal resolution serves both axes on the screen: 50 * 120 / 96 = 62.5 gives 62,
    // where the vertical 60 dpi would give 31.
    QTest::newRow("screen, one resolution for both") << 120 << 60 << false << 1.0 << 22 << 1226 << 62 << 622;
    // At 96 dpi only the zoom counts: 18 * 0.3 = 5.4 gives 5, and 981 * 0.3 = 294.3 gives 294.
    QTest::newRow("screen at a zoom") << 96 << 96 << false << 0.3 << 5 << 294 << 15 << 149;
}

void TestReport::positionsFollowTheDeviceResolution()
{
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(bool, toPrinter);
    QFETCH(double, scale);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, top);
    QFETCH(int, bottom);

    PrintSeries series(2, 6, 1);
    TScoreReportForm report(Words);
    RecordingCanvas canvas(dpiX, dpiY);
    report.DrawPage(series.State, 1, canvas, scale, toPrinter);
    int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
    for (const Line& l : canvas.Lines) {
        x0 = std::min({x0, l.X1, l.X2});
        x1 = std::max({x1, l.X1, l.X2});
        y0 = std::min({y0, l.Y1, l.Y2});
        y1 = std::max({y1, l.Y1, l.Y2});
    }
    QCOMPARE(x0, left);
    QCOMPARE(x1, right);
    QCOMPARE(y0, top);
    QCOMPARE(y1, bottom);
}

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
