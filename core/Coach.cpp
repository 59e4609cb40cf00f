#include "core/Coach.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

HintSituation SituationOf(const GameState& s)
{
    HintSituation h;
    h.Game = s.Game();
    h.Player = s.CurrentPlayer();
    h.Turn = s.Turn();
    h.RollCount = s.RollCount();
    h.Faces = s.Faces();
    for (int i = 1; i <= DiceCount; ++i)
        h.Selected[i] = s.Dice()[i].Selected;
    h.ReRollMode = s.SelectReRoll();
    h.EntryMade = s.Undo().Valid;
    if (const TPlayerData* p = s.PlayerToMove(); p && s.Game() >= 1 && s.Game() <= s.NumberOfGames())
        h.Sheet = p->Sheets[s.Game()];
    return h;
}

std::string DiceText(const DiceFaces& faces)
{
    std::string text;
    for (int i = 1; i <= DiceCount; ++i) {
        if (i > 1)
            text += ' ';
        text += std::to_string(faces[i]);
    }
    return text;
}

std::string MoveText(int line, const std::array<bool, 6>& reRoll, const DiceFaces& faces, const ScoreSheet& sheet,
                     bool done)
{
    if (line >= 0 && line < LineCount) {
        DiceTally tally;
        AnalyseRoll(tally, faces, sheet, 1, 1, nullptr);
        const bool fiveAlike = tally.LineOk[QuinrolLine];
        const bool joker = (line == FullHouse || line == SmallStraight || line == LargeStraight) && fiveAlike &&
                           tally.Joker && !tally.LineOk[line];
        const bool bonus = fiveAlike && sheet.Entries[QuinrolLine] == 50;
        std::string text = done ? "Scored " : "Score ";
        text += RowLabels[RowOfLine(line)];
        text += " (";
        text += std::to_string(DiceScore(tally, sheet, line));
        if (joker)
            text += ", joker";
        if (bonus)
            text += " + 100 bonus";
        return text + ")";
    }
    std::vector<int16> kept;
    for (int i = 1; i <= DiceCount; ++i)
        if (!reRoll[i])
            kept.push_back(faces[i]);
    if (kept.empty())
        return done ? "Rolled all five again" : "Roll all five again";
    std::sort(kept.begin(), kept.end());
    std::string text = done ? "Kept" : "Keep";
    for (int16 f : kept)
        text += ' ' + std::to_string(f);
    return text + (done ? " and rolled again" : " and roll again");
}

std::string ChoiceText(const PerfectChoice& choice, const DiceFaces& faces, const ScoreSheet& sheet)
{
    return MoveText(choice.Score ? choice.Line : -1, choice.ReRoll, faces, sheet, false);
}

namespace {

std::string Fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace

std::string LossText(const std::vector<PerfectChoice>& ranked, std::size_t i)
{
    if (i >= ranked.size())
        return {};
    const double lost = ranked.front().Expected - ranked[i].Expected;
    if (i == 0)
        return ranked.size() > 1 && ranked[0].Expected - ranked[1].Expected < NoLoss ? "tie" : "best";
    if (lost < NoLoss)
        return "tie";
    std::string text = "-";
    text += Fixed(lost, 2);
    return text;
}

int ExpectedDecimals(const std::vector<PerfectChoice>& ranked)
{
    for (std::size_t i = 0; i < ranked.size(); ++i)
        for (std::size_t j = i + 1; j < ranked.size(); ++j)
            if (std::abs(ranked[i].Expected - ranked[j].Expected) >= NoLoss &&
                Fixed(ranked[i].Expected, 2) == Fixed(ranked[j].Expected, 2))
                return 3;
    return 2;
}

HintMarks MarksOf(const PerfectChoice& best, bool reRollMode)
{
    HintMarks m;
    if (best.Score) {
        m.Line = best.Line;
        return m;
    }
    for (int i = 1; i <= DiceCount; ++i)
        m.Frames[i] = reRollMode ? best.ReRoll[i] : !best.ReRoll[i];
    return m;
}

std::vector<ReviewedDecision> ReviewGame(const PerfectTable& table, const DecisionList& decisions,
                                         const TPlayerData* player, int16 game)
{
    std::vector<ReviewedDecision> out;
    for (const Decision& d : decisions) {
        if (d.Player != player || d.Game != game)
            continue;
        const std::vector<PerfectChoice> ranked = RankChoices(table, d.Sheet, d.RollCount, d.Faces);
        const PerfectChoice* made = FindChoice(ranked, d.Faces, d.Line, d.ReRoll);
        if (ranked.empty() || !made)
            continue;
        ReviewedDecision r;
        r.Made = &d;
        r.Best = ranked.front();
        r.Expected = made->Expected;
        r.Lost = std::max(0.0, r.Best.Expected - made->Expected);
        out.push_back(r);
    }
    return out;
}

double PointsLost(const std::vector<ReviewedDecision>& reviewed)
{
    double lost = 0.0;
    for (const ReviewedDecision& r : reviewed)
        lost += r.Lost;
    return lost;
}

double Accuracy(const std::vector<ReviewedDecision>& reviewed)
{
    if (reviewed.empty())
        return 1.0;
    const auto accurate = std::count_if(reviewed.begin(), reviewed.end(),
                                        [](const ReviewedDecision& r) { return r.Lost < AccurateLoss; });
    return static_cast<double>(accurate) / static_cast<double>(reviewed.size());
}

std::vector<const ReviewedDecision*> Costliest(const std::vector<ReviewedDecision>& reviewed, std::size_t count)
{
    std::vector<const ReviewedDecision*> out;
    for (const ReviewedDecision& r : reviewed)
        if (r.Lost >= NoLoss)
            out.push_back(&r);
    std::stable_sort(out.begin(), out.end(),
                     [](const ReviewedDecision* a, const ReviewedDecision* b) { return a->Lost > b->Lost; });
    if (out.size() > count)
        out.resize(count);
    return out;
}
