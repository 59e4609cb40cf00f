/*
 * Puts perfect play into words, marks and figures for the coach. For a hint, SituationOf takes a
 * snapshot that can be compared later, while ChoiceText, LossText and MarksOf present the ranked
 * choices. For a finished game, ReviewGame ranks the choices at each recorded decision and
 * measures the one made against the best; PointsLost, Accuracy and Costliest then sum up its
 * result. The ranked lists must come best first, since the first element is the yardstick for
 * every loss.
 */
#include "core/Coach.h"

#include <algorithm>
#include <cmath>
#include <charconv>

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
    // Without a player to move or a game in range the sheet keeps its default, so two such
    // snapshots still compare equal.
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

Message MoveText(int line, const std::array<bool, 6>& reRoll, const DiceFaces& faces, const ScoreSheet& sheet, bool done)
{
    if (line >= 0 && line < LineCount) {
        DiceTally tally;
        AnalyseRoll(tally, faces, sheet, 1, 1, nullptr);
        const bool fiveAlike = tally.LineOk[QuinrolLine];
        // A joker is named only where the dice do not make the line by themselves.
        const bool joker = (line == FullHouse || line == SmallStraight || line == LargeStraight) && fiveAlike &&
                           tally.Joker && !tally.LineOk[line];
        const bool bonus = fiveAlike && sheet.Entries[QuinrolLine] == 50;
        // The eight forms in MessageId's order: advice then done, each plain, joker, bonus, both.
        const int form = (done ? 4 : 0) + (joker ? 1 : 0) + (bonus ? 2 : 0);
        // The sum relies on the eight ids being consecutive: a move done with joker and bonus is 4
        // + 1 + 2 = 7, the last form.
        return Message(static_cast<MessageId>(static_cast<int>(MessageId::ScoreMove) + form),
                       {std::to_string(DiceScore(tally, sheet, line))}, {RowLabel(RowOfLine(line))});
    }
    std::string kept;
    std::vector<int16> faceKept;
    for (int i = 1; i <= DiceCount; ++i)
        if (!reRoll[i])
            faceKept.push_back(faces[i]);
    if (faceKept.empty())
        return Message(done ? MessageId::RolledAllMove : MessageId::RollAllMove);
    // Sorted by face, so dice kept as 6 3 6 read "3 6 6" whatever their positions.
    std::sort(faceKept.begin(), faceKept.end());
    for (int16 f : faceKept) {
        if (!kept.empty())
            kept += ' ';
        kept += std::to_string(f);
    }
    return Message(done ? MessageId::KeptMove : MessageId::KeepMove, {kept});
}

Message ChoiceText(const PerfectChoice& choice, const DiceFaces& faces, const ScoreSheet& sheet)
{
    return MoveText(choice.Score ? choice.Line : -1, choice.ReRoll, faces, sheet, false);
}

namespace {

// Always with a full stop, whatever the C library's locale: the window says it in the player's.
std::string Fixed(double value, int decimals)
{
    char text[32];
    // to_chars writes no terminating zero, so the string is built up to the returned end.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

} // namespace

Message LossText(const std::vector<PerfectChoice>& ranked, std::size_t i)
{
    if (i >= ranked.size())
        return {};
    const double lost = ranked.front().Expected - ranked[i].Expected;
    // The best has no loss of its own; it is a tie when the second choice is within NoLoss. The
    // size is tested first because a single choice has no second.
    if (i == 0)
        return Message(ranked.size() > 1 && ranked[0].Expected - ranked[1].Expected < NoLoss ? MessageId::LossTie
                                                                                            : MessageId::LossBest);
    if (lost < NoLoss)
        return Message(MessageId::LossTie);
    return Message(MessageId::LossPoints, {Fixed(lost, 2)});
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
    // With dice 1 and 4 to roll again, Re-Roll mode frames 1 and 4, Keep mode frames 2, 3 and 5.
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
        // Points into ranked, which lasts for this pass only, so the figures are copied into r.
        const PerfectChoice* made = FindChoice(ranked, d.Faces, d.Line, d.ReRoll);
        if (ranked.empty() || !made)
            continue;
        ReviewedDecision r;
        // Made points into the caller's list, which must outlive the result unchanged.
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
    // Avoids dividing zero by zero.
    if (reviewed.empty())
        return 1.0;
    // The limit is strict: losses of 0, 0.49, 0.5 and 2 give 2 of 4, or 0.5.
    const auto accurate = std::count_if(reviewed.begin(), reviewed.end(),
                                        [](const ReviewedDecision& r) { return r.Lost < AccurateLoss; });
    return static_cast<double>(accurate) / static_cast<double>(reviewed.size());
}

// The pointers returned lead into reviewed, so it must stay alive and unchanged while they are
// used.
std::vector<const ReviewedDecision*> Costliest(const std::vector<ReviewedDecision>& reviewed, std::size_t count)
{
    std::vector<const ReviewedDecision*> out;
    for (const ReviewedDecision& r : reviewed)
        if (r.Lost >= NoLoss)
            out.push_back(&r);
    std::stable_sort(out.begin(), out.end(),
                     [](const ReviewedDecision* a, const ReviewedDecision* b) { return a->Lost > b->Lost; });
    // Only ever shortens the list; growing it to count would add null pointers.
    if (out.size() > count)
        out.resize(count);
    return out;
}
