/*
 * Adds up a player's results for single games and for a series, and prepares his name for display.
 * Per-game totals hand sheet g to the free functions on ScoreSheet, and series totals sum over
 * games 1 to n. Nothing is cached, so each call reflects the sheets as they stand.
 */
#include "core/PlayerData.h"

void TPlayerData::ResetSheets()
{
    for (auto& s : Sheets)
        s.Clear();
}

// The leading :: is needed, as the member of the same name hides the free function. at() throws
// std::out_of_range for a g beyond the array.
int16 TPlayerData::UpperSum(int16 g) const { return ::UpperSum(Sheets.at(g)); }
int16 TPlayerData::UpperBonus(int16 g) const { return ::UpperBonus(Sheets.at(g)); }
int16 TPlayerData::UpperTotal(int16 g) const { return ::UpperTotal(Sheets.at(g)); }
int16 TPlayerData::LowerSum(int16 g) const { return ::LowerSum(Sheets.at(g)); }
int16 TPlayerData::GameTotalNoBonus(int16 g) const { return ::GameTotalNoBonus(Sheets.at(g)); }
int16 TPlayerData::GameTotal(int16 g) const { return ::GameTotal(Sheets.at(g)); }

int16 TPlayerData::SeriesTotalNoBonus(int16 n) const
{
    int16 sum = 0;
    // Games past 6 are ignored, and n of 0 or less gives 0.
    for (int16 g = 1; g <= n && g <= 6; ++g)
        sum = static_cast<int16>(sum + GameTotalNoBonus(g));
    return sum;
}

int16 TPlayerData::SeriesBonus(int16 n) const
{
    int16 sum = 0;
    for (int16 g = 1; g <= n && g <= 6; ++g)
        sum = static_cast<int16>(sum + Sheets[g].QuinrolBonus);
    return sum;
}

int16 TPlayerData::SeriesTotal(int16 n) const
{
    return static_cast<int16>(SeriesBonus(n) + SeriesTotalNoBonus(n));
}

std::string CutName(const std::string& name)
{
    // Count UTF-8 characters: continuation bytes (10xxxxxx) do not start one.
    int chars = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) {
            // Tested only where a character starts, so the cut never splits one and a name of
            // exactly 50 characters comes back whole.
            if (chars == MaxNameLength)
                return name.substr(0, i);
            ++chars;
        }
    }
    return name;
}

Message LevelName(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Beginner: return Message(MessageId::LevelBeginner);
    case ComputerLevel::Perfect: return Message(MessageId::LevelPerfect);
    case ComputerLevel::ToWin: return Message(MessageId::LevelToWin);
    case ComputerLevel::Rules: break;
    }
    return Message(MessageId::LevelRules);
}

Message TPlayerData::ListedName() const
{
    return Computer && Level != ComputerLevel::Rules ? Message(MessageId::ListedName, {Name}, {LevelName(Level)})
                                                     : PlainText(Name);
}
