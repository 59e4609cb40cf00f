#pragma once
#include <QByteArray>
#include <QString>

#include "core/GameState.h"
#include "data/PlayerRoster.h"
#include "data/SavedGameCodec.h"

// The position of the series in play: header values and the players of slots
// 1..NumberOfPlayers with their sheets. @pre a game of the series is in play.
SavedGame SavedGameOf(const GameState& s);
QByteArray EncodeSavedGame(const GameState& s);

// Writes the series in play to path and ends it (ClearSeries). The pending delayed
// call is cancelled first. Throws QuinrolError("Cannot create file %s") when the
// file cannot be created or written: an earlier file of that name stays whole, the
// series stays in play and the cancelled call is armed again.
void SaveGameToFile(GameState& s, const QString& path);

// Reads the file, puts its series in place (every roster player inactive, the
// file's players found or added, made active and given their sheets, then
// ResumeSeries) and deletes the file. Throws:
// - "Cannot open file %s": nothing has changed;
// - "Not A Valid Save Game File": the series in play is gone (ClearSeries), the
//   roster and the file are untouched;
// - any error of the roster (a failed write of the player file, a name it cannot
//   hold): the series in play is gone, the file stays. Players added before the
//   error stay added; who is active is written all at once (one write of the player
//   file, however many players it holds) or not at all.
void LoadGameFromFile(GameState& s, PlayerRoster& roster, const QString& path);
