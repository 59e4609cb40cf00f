#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "core/GameState.h"
#include "print/Canvas.h"

// One line or label of the page template, positioned in template units (1/96 inch)
// relative to its band's top-left corner.
struct ReportElement {
    enum Kind { Line, Label };

    QString Name;
    Kind ElementKind = Line;
    int Left = 0;
    int Top = 0;
    int Width = 0;    // a line of width 1 is vertical, any other line horizontal
    int Height = 0;
    // Labels only.
    QString FontName;
    int FontSize = 0;   // points at scale 1
    bool Bold = false;
    TextAlign Alignment = TextAlign::Left;
    QString Text;
};

struct ReportBand {
    QString Name;
    int Height = 0;
    std::vector<ReportElement> Elements;   // drawn in this order
};

// The layout of a printed score-sheet page and the drawing of its pages. A page holds
// the blocks of two players side by side; a block shows all games of the series.
class TScoreReportForm {
public:
    // What a page says in words (the caption "Player:", the row labels): the window
    // layer's TextOf.
    using Words = std::function<QString(const Message&)>;
    explicit TScoreReportForm(Words say);
    TScoreReportForm(const TScoreReportForm&) = delete;
    TScoreReportForm& operator=(const TScoreReportForm&) = delete;

    static constexpr int TemplatePixelsPerInch = 96;

    ReportBand HeaderPanel;
    ReportBand DetailPanel;
    ReportBand FooterPanel;
    // The largest right edge of any element, worked out when the template is made.
    int16 BlockWidth = 0;

    static int16 PageCount(const GameState& s);

    // Draws page `page` (1..PageCount) at `scale`; toPrinter says the canvas is the
    // printer (its own resolution across and down) rather than the screen (one
    // resolution for both axes). Draws only lines and text: it neither clears the page
    // nor starts a new one.
    // @throws QuinrolError(PageOutOfRange) before drawing anything.
    void DrawPage(const GameState& s, int page, Canvas& canvas, double scale, bool toPrinter);
    // Origin (x, y) in template units; y ends below the block.
    void DrawPlayerBlock(const GameState& s, int16 player, Canvas& canvas, double scale,
                         bool toPrinter, int x, int& y);
    // Draws the band at (x, y), then moves y to the band's last line (height - 2).
    void DrawBand(const ReportBand& band, Canvas& canvas, double scale, bool toPrinter,
                  int x, int& y);
    // The section and row iterator of a block.
    bool NextSection();
    bool FillDetailRow(const GameState& s);

    // Drawing state; meaningful only while a block is drawn.
    int16 BlockPlayer = 0;
    int16 Section = 0;
    int16 Row = 0;

    // The labels whose text changes for every block and row.
    ReportElement& PlayerLabel() { return HeaderPanel.Elements[PlayerLabelIndex]; }
    ReportElement& RowLabel() { return DetailPanel.Elements[RowLabelIndex]; }
    ReportElement& Col(int c) { return DetailPanel.Elements[RowLabelIndex + c]; }   // 1..6

private:
    Words Say;
    std::size_t PlayerLabelIndex = 0;
    std::size_t RowLabelIndex = 0;
};
