/*
 * Builds a template of three bands once, then draws pages by replaying those bands down the
 * canvas. DrawPage places one or two player blocks; DrawPlayerBlock draws the header, then steps
 * through sections and rows with NextSection and FillDetailRow, handing each band to DrawBand. The
 * changing texts are written into the template's own labels just before their band is drawn, and
 * the iterator state also lives in the form, so one form can draw only one block at a time.
 * Positions stay in template units until DrawBand converts them to pixels.
 */
#include "print/Report.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/CellText.h"
#include "core/Error.h"

namespace {

const QString LabelFont = QStringLiteral("Arial");
// Left edges of the block's column lines: label column 8..144, six game columns of 56.
constexpr int ColumnLines[8] = {8, 144, 200, 256, 312, 368, 424, 480};
// Left edges of the six game-column labels.
constexpr int ColumnLabels[6] = {152, 208, 264, 320, 376, 432};

ReportElement MakeLine(const QString& name, int left, int top, int width, int height)
{
    ReportElement e;
    e.Name = name;
    e.ElementKind = ReportElement::Line;
    e.Left = left;
    e.Top = top;
    e.Width = width;
    e.Height = height;
    return e;
}

ReportElement MakeLabel(const QString& name, int left, int top, int width, int height,
                        int size, bool bold, TextAlign align, const QString& text)
{
    ReportElement e;
    e.Name = name;
    e.ElementKind = ReportElement::Label;
    e.Left = left;
    e.Top = top;
    e.Width = width;
    e.Height = height;
    e.FontName = LabelFont;
    e.FontSize = size;
    e.Bold = bold;
    e.Alignment = align;
    e.Text = text;
    return e;
}

QString Shape(int n)
{
    return QStringLiteral("Shape%1").arg(n);
}

int Trunc(double v)
{
    return static_cast<int>(v);   // toward zero, as every device position is
}

} // namespace

TScoreReportForm::TScoreReportForm(Words say) : Say(std::move(say))
{
    // Header: the player's name, then the row of game captions between two rules.
    HeaderPanel.Name = QStringLiteral("HeaderPanel");
    HeaderPanel.Height = 70;
    auto& h = HeaderPanel.Elements;
    h.push_back(MakeLabel("Label1", 8, 8, 54, 19, 12, true, TextAlign::Left, Say(Message(MessageId::PrintedPlayer))));
    // Taken before the push, so it is the index of the label added next. An index stays valid when
    // the vector grows, where a pointer might not.
    PlayerLabelIndex = h.size();
    h.push_back(MakeLabel("PlayerLabel", 88, 8, 90, 19, 12, true, TextAlign::Left, QString()));
    h.push_back(MakeLine(Shape(1), 8, 40, 472, 1));
    // Each game caption is 40 wide and starts 8 right of its column line, which centres it in the
    // column: 152 + 20 = 172, midway between 144 and 200.
    h.push_back(MakeLabel("Label2", ColumnLabels[0], 48, 40, 14, 8, true, TextAlign::Centre, "1"));
    h.push_back(MakeLine(Shape(2), 8, 68, 472, 1));
    h.push_back(MakeLine(Shape(3), ColumnLines[0], 40, 1, 29));
    h.push_back(MakeLine(Shape(4), ColumnLines[1], 40, 1, 29));
    h.push_back(MakeLine(Shape(5), ColumnLines[2], 40, 1, 29));
    h.push_back(MakeLabel("Label3", ColumnLabels[1], 48, 40, 14, 8, true, TextAlign::Centre, "2"));
    h.push_back(MakeLine(Shape(6), ColumnLines[3], 40, 1, 29));
    h.push_back(MakeLabel("Label4", ColumnLabels[2], 48, 40, 14, 8, true, TextAlign::Centre, "3"));
    h.push_back(MakeLine(Shape(7), ColumnLines[4], 40, 1, 29));
    h.push_back(MakeLabel("Label5", ColumnLabels[3], 48, 40, 14, 8, true, TextAlign::Centre, "4"));
    h.push_back(MakeLine(Shape(8), ColumnLines[5], 40, 1, 29));
    h.push_back(MakeLabel("Label6", ColumnLabels[4], 48, 40, 14, 8, true, TextAlign::Centre, "5"));
    h.push_back(MakeLine(Shape(9), ColumnLines[6], 40, 1, 29));
    h.push_back(MakeLine(Shape(10), ColumnLines[7], 40, 1, 29));
    h.push_back(MakeLabel("Label7", ColumnLabels[5], 48, 40, 14, 8, true, TextAlign::Centre, "6"));

    // Detail: one row of the sheet.
    DetailPanel.Name = QStringLiteral("DetailPanel");
    // DrawBand moves down by Height - 2 = 20, where this band's bottom rule lies and the next
    // band's column lines begin, so the verticals run on without a gap. The header (70, rule at
    // 68) and the spacer (6, rule at 4) are built the same way; change a height and its rule
    // together.
    DetailPanel.Height = 22;
    auto& d = DetailPanel.Elements;
    d.push_back(MakeLine(Shape(12), 8, 20, 472, 1));
    for (int i = 0; i < 8; ++i)
        d.push_back(MakeLine(Shape(13 + i), ColumnLines[i], 0, 1, 20));
    // Col(c) looks at RowLabelIndex + c, so the six game labels must directly follow the row
    // label, in order.
    RowLabelIndex = d.size();
    d.push_back(MakeLabel("RowLabel", 16, 4, 54, 14, 8, true, TextAlign::Left, QString()));
    for (int i = 0; i < 6; ++i)
        d.push_back(MakeLabel(QStringLiteral("Col%1").arg(i + 1), ColumnLabels[i], 4, 40, 14, 8,
                              false, TextAlign::Centre, QString()));

    // Spacer: a short gap between the sections of a block.
    FooterPanel.Name = QStringLiteral("FooterPanel");
    FooterPanel.Height = 6;
    auto& f = FooterPanel.Elements;
    f.push_back(MakeLine(Shape(21), 8, 4, 472, 1));
    for (int i = 0; i < 8; ++i)
        f.push_back(MakeLine(Shape(22 + i), ColumnLines[i], 0, 1, 4));

    // The last column line decides: 480 + 1 = 481, just past the horizontal rules' 8 + 472 = 480.
    int right = 0;
    for (const ReportBand* band : {&HeaderPanel, &DetailPanel, &FooterPanel})
        for (const ReportElement& e : band->Elements)
            right = std::max(right, e.Left + e.Width);
    BlockWidth = static_cast<int16>(right);
}

int16 TScoreReportForm::PageCount(const GameState& s)
{
    // Rounds up: 3 players need 2 pages. With no players the count is 0 and DrawPage rejects every
    // page number.
    return static_cast<int16>((s.NumberOfPlayers() + 1) / 2);
}

void TScoreReportForm::DrawPage(const GameState& s, int page, Canvas& canvas, double scale,
                                bool toPrinter)
{
    if (page < 1 || page > PageCount(s))
        throw QuinrolError(Message(MessageId::PageOutOfRange));
    int y = 10;
    DrawPlayerBlock(s, static_cast<int16>(2 * page - 1), canvas, scale, toPrinter, 10, y);
    if (2 * page <= s.NumberOfPlayers()) {
        // The first block moved y to its own end; both blocks must start at the same height. The
        // right one begins at x = 10 + 481 + 10 = 501.
        y = 10;
        DrawPlayerBlock(s, static_cast<int16>(2 * page), canvas, scale, toPrinter,
                        10 + BlockWidth + 10, y);
    }
}

void TScoreReportForm::DrawPlayerBlock(const GameState& s, int16 player, Canvas& canvas,
                                       double scale, bool toPrinter, int x, int& y)
{
    BlockPlayer = player;
    // From 0 the first NextSection enters section 1, which also resets Row.
    Section = 0;
    const TPlayerData* data = s.Players()[player].Player;
    // A slot without a player gets an empty name, which also clears the one left by the previous
    // block.
    PlayerLabel().Text = data ? QString::fromStdString(data->Name) : QString();
    DrawBand(HeaderPanel, canvas, scale, toPrinter, x, y);
    while (NextSection()) {
        DrawBand(FooterPanel, canvas, scale, toPrinter, x, y);
        while (FillDetailRow(s))
            DrawBand(DetailPanel, canvas, scale, toPrinter, x, y);
    }
}

void TScoreReportForm::DrawBand(const ReportBand& band, Canvas& canvas, double scale,
                                bool toPrinter, int x, int& y)
{
    // The screen has one resolution for both axes.
    const int dpiX = canvas.PixelsPerInchX();
    const int dpiY = toPrinter ? canvas.PixelsPerInchY() : dpiX;
    // At 600 dpi and scale 1 the factor is 6.25, so template position 18 gives 112.5 and lands on
    // pixel 112.
    const double kx = scale * dpiX / TemplatePixelsPerInch;
    const double ky = scale * dpiY / TemplatePixelsPerInch;

    for (const ReportElement& e : band.Elements) {
        if (e.ElementKind == ReportElement::Label) {
            // Sizes are points, which the device already scales to its resolution.
            // Below scale 0.125 the small labels truncate to 0 points: such a label
            // is left out rather than drawn in some default size.
            const int points = Trunc(e.FontSize * scale);
            if (points <= 0)
                continue;
            canvas.SetFont(e.FontName, points, e.Bold, false);
            canvas.SetTextAlign(e.Alignment);
            const double left = e.Alignment == TextAlign::Centre ? x + e.Left + e.Width / 2.0
                                                                  : x + e.Left;
            canvas.TextOut(Trunc(left * kx), Trunc((y + e.Top) * ky), e.Text);
        } else {
            // A vertical line runs down by Height; a horizontal one stays at Top, so its Height
            // has no effect.
            const int right = e.Width == 1 ? e.Left : e.Left + e.Width;
            const int bottom = e.Width == 1 ? e.Top + e.Height : e.Top;
            // Offsets are added before scaling and truncating, so an edge shared by two bands
            // falls on the same pixel in both.
            canvas.MoveTo(Trunc((x + e.Left) * kx), Trunc((y + e.Top) * ky));
            canvas.LineTo(Trunc((x + right) * kx), Trunc((y + bottom) * ky));
        }
    }
    y += band.Height - 2;
}

bool TScoreReportForm::NextSection()
{
    // Sections are the kinds of SheetRows in their order; Row runs on through the table.
    ++Section;
    if (Section == 1)
        Row = 0;
    // Section n stands for the kind with value n - 1, hence the + 1 to include the grand total.
    return Section <= static_cast<int>(RowKind::GrandTotal) + 1;
}

bool TScoreReportForm::FillDetailRow(const GameState& s)
{
    // The range test must precede SheetRows[Row], since Row equals SheetRowCount after the last
    // row. Refusing leaves Row on the next section's first row. The table must be ordered by kind:
    // a row of an earlier kind would never match and would hold back all rows after it.
    if (Section < 1 || Row < 0 || Row >= SheetRowCount || static_cast<int>(SheetRows[Row].Kind) != Section - 1)
        return false;   // a row past the section's end is never drawn, so its texts are not needed

    const int p = BlockPlayer;
    RowLabel().Text = Say(::RowLabel(Row));
    // Every game column is rewritten, so no text of the previous row or player remains. Col does
    // not check its index, so MaxGames must not exceed the template's six columns.
    for (int c = 1; c <= MaxGames; ++c)
        Col(c).Text = QString::fromStdString(SheetCellText(s, p, c, Row, true));
    ++Row;
    return true;
}
