<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ChoiceList</name>
    <message>
        <source>Choices, best first</source>
        <translation>Möglichkeiten, die beste zuerst</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Erwartete Endsumme</translation>
    </message>
    <message>
        <source>Against the best</source>
        <translation>Gegenüber der besten</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 (made)</source>
        <translation>%1 (gewählt)</translation>
    </message>
</context>
<context>
    <name>GameSpeech</name>
    <message>
        <source>Hint: %1, expected final score %2.</source>
        <translation>Tipp: %1, erwartete Endsumme %2.</translation>
    </message>
    <message>
        <source>Hint: %1, expected final score %2, as good as %3.</source>
        <translation>Tipp: %1, erwartete Endsumme %2, so gut wie %3.</translation>
    </message>
    <message>
        <source>Hint: %1, expected final score %2, %3 more than the next best, %4.</source>
        <translation>Tipp: %1, erwartete Endsumme %2, %3 mehr als die nächstbeste, %4.</translation>
    </message>
    <message>
        <source>%1&apos;s turn to roll for order</source>
        <translation>%1 würfelt um die Reihenfolge</translation>
    </message>
    <message>
        <source>Game %1 of %2</source>
        <translation>Spiel %1 von %2</translation>
    </message>
    <message>
        <source>, order of play: %1</source>
        <translation>, Reihenfolge: %1</translation>
    </message>
    <message>
        <source>%1&apos;s turn %2</source>
        <translation>%1, Zug %2</translation>
    </message>
    <message>
        <source>%1 rolled %2 for order, %3</source>
        <translation>%1 würfelt um die Reihenfolge %2, zusammen %3</translation>
    </message>
    <message>
        <source>rolled %1</source>
        <translation>gewürfelt: %1</translation>
    </message>
    <message>
        <source>, kept %1</source>
        <translation>, behalten: %1</translation>
    </message>
    <message>
        <source>, last roll</source>
        <translation>, letzter Wurf</translation>
    </message>
    <message>
        <source>, keeps %1</source>
        <translation>, behält %1</translation>
    </message>
    <message>
        <source>, rolls all again</source>
        <translation>, würfelt alle neu</translation>
    </message>
    <message>
        <source>%1: %2 on %3</source>
        <translation>%1: %2 auf %3</translation>
    </message>
    <message>
        <source>, upper bonus %1</source>
        <translation>, Bonus oben %1</translation>
    </message>
    <message>
        <source>, Quinrol bonus 100</source>
        <translation>, Quinrol-Bonus 100</translation>
    </message>
    <message>
        <source>%1 taken back</source>
        <translation>%1 zurückgenommen</translation>
    </message>
    <message>
        <source>Game %1 over: %2</source>
        <translation>Spiel %1 zu Ende: %2</translation>
    </message>
    <message>
        <source>Series: %1</source>
        <translation>Serie: %1</translation>
    </message>
    <message>
        <source>The winner is %1 with %2</source>
        <translation>Es gewinnt %1 mit %2</translation>
    </message>
    <message>
        <source>No dice rolled</source>
        <translation>Noch nicht gewürfelt</translation>
    </message>
    <message>
        <source>The dice are rolling</source>
        <translation>Die Würfel rollen</translation>
    </message>
    <message>
        <source>Dice %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>, roll %1 of 3</source>
        <translation>, Wurf %1 von 3</translation>
    </message>
    <message>
        <source>No game in play</source>
        <translation>Kein Spiel im Gang</translation>
    </message>
    <message>
        <source>%1, game %2: upper %3, bonus %4, lower %5, game total %6, series %7</source>
        <translation>%1, Spiel %2: oben %3, Bonus %4, unten %5, Spielsumme %6, Serie %7</translation>
    </message>
    <message>
        <source>Standings: %1</source>
        <translation>Stand: %1</translation>
    </message>
    <message>
        <source>point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>%1&apos;s turn %2 of 13, game %3 of %4, roll %5</source>
        <translation>%1 am Zug, Zug %2 von 13, Spiel %3 von %4, Wurf %5</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>HistoryCharts</name>
    <message>
        <source>%1 (mean of each run of games)</source>
        <translation>%1 (Mittel jeder Reihe von Spielen)</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>Durchschnitt der letzten %1 Spiele</translation>
    </message>
    <message>
        <source>Game Totals</source>
        <translation>Spielsummen</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <source>Points Lost Against Perfect Play</source>
        <translation>Verlorene Punkte gegenüber perfektem Spiel</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Verlorene Punkte</translation>
    </message>
    <message>
        <source>Points Lost Against Perfect Play (no game of a person reviewed yet)</source>
        <translation>Verlorene Punkte gegenüber perfektem Spiel (noch kein Spiel eines Menschen ausgewertet)</translation>
    </message>
    <message>
        <source>Totals Scored</source>
        <translation>Erzielte Summen</translation>
    </message>
    <message>
        <source>Games per %1 points</source>
        <translation>Spiele je %1 Punkte</translation>
    </message>
    <message>
        <source>Perfect play: %1</source>
        <translation>Perfektes Spiel: %1</translation>
    </message>
    <message>
        <source>Average Of Each Line</source>
        <translation>Durchschnitt jeder Zeile</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Durchschnittliche Punkte</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>System default</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>Modules</name>
    <message>
        <source>%1 was not found beside the program nor in %2</source>
        <translation>%1 wurde weder neben dem Programm noch in %2 gefunden</translation>
    </message>
</context>
<context>
    <name>ScoreGrid</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>possible %1</source>
        <translation>möglich %1</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>last entry</source>
        <translation>letzter Eintrag</translation>
    </message>
    <message>
        <source>hint: score here</source>
        <translation>Tipp: hier eintragen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quinrol is already running with the player file and the options in %1. This copy ends, so that the two do not undo each other&apos;s changes to the players and their statistics.</source>
        <translation>Quinrol läuft bereits mit der Spielerdatei und den Einstellungen in %1. Dieses Fenster wird geschlossen, damit sich die beiden nicht gegenseitig die Änderungen an den Spielern und ihrer Statistik überschreiben.</translation>
    </message>
    <message>
        <source>The player file is not saved while Quinrol cannot make its lock file %1 (the disk may be full, or the folder cannot be written), since another copy of Quinrol could then change the same file</source>
        <translation>Die Spielerdatei wird nicht gespeichert, solange Quinrol seine Sperrdatei %1 nicht anlegen kann (der Datenträger ist vielleicht voll, oder in den Ordner kann nicht geschrieben werden), denn sonst könnte ein zweites Quinrol dieselbe Datei ändern</translation>
    </message>
    <message>
        <source>Quinrol cannot make its lock file %1, so another copy of Quinrol could write to the history too</source>
        <translation>Quinrol kann seine Sperrdatei %1 nicht anlegen, daher könnte auch ein zweites Quinrol in den Spielverlauf schreiben</translation>
    </message>
    <message>
        <source>Quinrol cannot make its lock file %1 (the disk may be full, or the folder cannot be written), so it cannot make sure that no other copy of Quinrol uses the same players. The player file is not saved until the lock file can be made.</source>
        <translation>Quinrol kann seine Sperrdatei %1 nicht anlegen (der Datenträger ist vielleicht voll, oder in den Ordner kann nicht geschrieben werden) und kann daher nicht sicherstellen, dass kein zweites Quinrol dieselben Spieler verwendet. Die Spielerdatei wird erst gespeichert, wenn die Sperrdatei angelegt werden kann.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über Quinrol</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Quinrol developers</source>
        <translation>Copyright (c) 2026 die Quinrol-Entwickler</translation>
    </message>
    <message>
        <source>Five dice, thirteen lines and up to six players at the table, people or computer. May the dice be kind to you!</source>
        <translation>Fünf Würfel, dreizehn Zeilen und bis zu sechs Spieler am Tisch, Menschen oder Computer. Mögen Ihnen die Würfel gewogen sein!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(16-bit)</source>
        <translation>(16 Bit)</translation>
    </message>
</context>
<context>
    <name>TCoachForm</name>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Every choice, best first</source>
        <translation>Alle Möglichkeiten, die beste zuerst</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>Siegchance</translation>
    </message>
    <message>
        <source>Perfect play here means the highest average final score, not the best chance to beat the other players.</source>
        <translation>Perfektes Spiel heißt hier die höchste durchschnittliche Endsumme, nicht die beste Chance, die anderen Spieler zu schlagen.</translation>
    </message>
    <message>
        <source>%1: turn %2, roll %3, dice %4</source>
        <translation>%1: Zug %2, Wurf %3, Würfel %4</translation>
    </message>
    <message>
        <source>The coach is still working out perfect play... The hint follows in a moment.</source>
        <translation>Der Trainer berechnet noch das perfekte Spiel... Der Tipp folgt gleich.</translation>
    </message>
    <message>
        <source>%1. No hint can be given.</source>
        <translation>%1. Es kann kein Tipp gegeben werden.</translation>
    </message>
    <message>
        <source>The game has moved on since this hint. Press H for a hint on the dice now on the table.</source>
        <translation>Das Spiel ist seit diesem Tipp weitergegangen. Drücken Sie H für einen Tipp zu den Würfeln, die jetzt auf dem Tisch liegen.</translation>
    </message>
    <message>
        <source>The dice have changed since you asked. Ask again (H) for a hint on the dice now on the table.</source>
        <translation>Die Würfel haben sich seit Ihrer Frage geändert. Fragen Sie noch einmal (H) nach einem Tipp zu den Würfeln, die jetzt auf dem Tisch liegen.</translation>
    </message>
    <message>
        <source>The coach cannot judge this sheet.</source>
        <translation>Der Trainer kann dieses Blatt nicht bewerten.</translation>
    </message>
    <message>
        <source>Perfect play: %1.</source>
        <translation>Perfektes Spiel: %1.</translation>
    </message>
    <message>
        <source>The line to enter is outlined with blue dashes on the score sheet.</source>
        <translation>Die Zeile zum Eintragen ist auf dem Spielblatt blau gestrichelt umrandet.</translation>
    </message>
    <message>
        <source>The dice framed with blue dashes are the dice to roll again, as a selection frame shows them with Select Dice To: Re-Roll.</source>
        <translation>Die blau gestrichelt umrahmten Würfel sind die, die neu gewürfelt werden, so wie ein Auswahlrahmen sie bei „Würfel wählen zum: Nochmal würfeln“ zeigt.</translation>
    </message>
    <message>
        <source>The dice framed with blue dashes are the dice to keep, as a selection frame shows them with Select Dice To: Keep.</source>
        <translation>Die blau gestrichelt umrahmten Würfel sind die, die behalten werden, so wie ein Auswahlrahmen sie bei „Würfel wählen zum: Behalten“ zeigt.</translation>
    </message>
    <message>
        <source>%1 Expected final score: the Grand Total the game reaches on average after that choice, with perfect play to the end; beside it, the points a choice loses against the best.</source>
        <translation>%1 Erwartete Endsumme: die Endsumme, die das Spiel nach dieser Wahl im Durchschnitt erreicht, mit perfektem Spiel bis zum Schluss; daneben die Punkte, die eine Wahl gegenüber der besten verliert.</translation>
    </message>
    <message>
        <source>Chance to win the game as the sheets stand: %1.</source>
        <translation>Siegchance im Spiel beim jetzigen Stand der Blätter: %1.</translation>
    </message>
    <message>
        <source>%1 The series: %2.</source>
        <translation>%1 In der Serie: %2.</translation>
    </message>
    <message>
        <source>%1 Chance to win of a choice: with the best play to win after it over the last three turns, with perfect play before them.</source>
        <translation>%1 Siegchance einer Wahl: danach mit dem besten Spiel auf Sieg in den letzten drei Zügen, davor mit perfektem Spiel.</translation>
    </message>
    <message>
        <source>Chance to win the game as the sheets stand: the coach is still working it out...</source>
        <translation>Siegchance im Spiel beim jetzigen Stand der Blätter: der Trainer rechnet sie noch aus...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Chance to win: there is not enough memory to work it out.</source>
        <translation>Siegchance: Für die Berechnung reicht der Speicher nicht.</translation>
    </message>
</context>
<context>
    <name>TCoachTable</name>
    <message>
        <source>there is not enough memory to work it out</source>
        <translation>Es ist nicht genug Speicher für die Berechnung da</translation>
    </message>
    <message>
        <source>it could not be worked out</source>
        <translation>Es konnte nicht berechnet werden</translation>
    </message>
    <message>
        <source>Perfect play cannot be worked out in this session: %1</source>
        <translation>Das perfekte Spiel kann in dieser Sitzung nicht berechnet werden: %1</translation>
    </message>
</context>
<context>
    <name>TGameSheetForm</name>
    <message>
        <source>Game %1 of %2, %3</source>
        <translation>Spiel %1 von %2, %3</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Quinrol Help</source>
        <translation>Quinrol-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help pages were not found in %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Hilfeseiten wurden in %1 nicht gefunden.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>THighScoresForm</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Best &amp;Games</source>
        <translation>Beste &amp;Spiele</translation>
    </message>
    <message>
        <source>Best games</source>
        <translation>Beste Spiele</translation>
    </message>
    <message>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Best S&amp;eries</source>
        <translation>Beste S&amp;erien</translation>
    </message>
    <message>
        <source>Best series</source>
        <translation>Beste Serien</translation>
    </message>
    <message>
        <source>Series Total</source>
        <translation>Summe der Serie</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Points Lost</source>
        <translation>Verlorene Punkte</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Player History</source>
        <translation>Spielerverlauf</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Game totals over time</source>
        <translation>Spielsummen im Lauf der Zeit</translation>
    </message>
    <message>
        <source>Totals scored</source>
        <translation>Erzielte Summen</translation>
    </message>
    <message>
        <source>Average of each line</source>
        <translation>Durchschnitt jeder Zeile</translation>
    </message>
    <message>
        <source>Points lost against perfect play over time</source>
        <translation>Verlorene Punkte gegenüber perfektem Spiel im Lauf der Zeit</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>&amp;Diagramme</translation>
    </message>
    <message>
        <source>Best games</source>
        <translation>Beste Spiele</translation>
    </message>
    <message>
        <source>&amp;Best Games</source>
        <translation>&amp;Beste Spiele</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>Double-click a game, or press Enter, to see its sheet</source>
        <translation>Doppelklicken Sie auf ein Spiel oder drücken Sie die Eingabetaste, um sein Blatt zu sehen</translation>
    </message>
    <message>
        <source>&amp;All Games</source>
        <translation>&amp;Alle Spiele</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Writes every game of every player to a CSV file for a spreadsheet</source>
        <translation>Schreibt jedes Spiel jedes Spielers in eine CSV-Datei für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Verlauf von %1</translation>
    </message>
    <message>
        <source>No game of %1 is in the history yet.</source>
        <translation>Von %1 ist noch kein Spiel im Verlauf.</translation>
    </message>
    <message>
        <source>1 game of %1 is in the history.</source>
        <translation>Von %1 ist 1 Spiel im Verlauf.</translation>
    </message>
    <message>
        <source>%1 games of %2 are in the history.</source>
        <translation>Von %2 sind %1 Spiele im Verlauf.</translation>
    </message>
    <message>
        <source>%1 games, average %2, highest %3</source>
        <translation>%1 Spiele, Durchschnitt %2, höchste Summe %3</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>Keine Spiele</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>Quinrol history.csv</source>
        <translation>Quinrol-Verlauf.csv</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;All Files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The charts cannot be shown: %1</source>
        <translation>Die Diagramme können nicht angezeigt werden: %1</translation>
    </message>
</context>
<context>
    <name>TNewGameForm</name>
    <message>
        <source>Start New Game</source>
        <translation>Neues Spiel beginnen</translation>
    </message>
    <message>
        <source>A&amp;ctive Players</source>
        <translation>&amp;Mitspieler</translation>
    </message>
    <message>
        <source>Active Players</source>
        <translation>Mitspieler</translation>
    </message>
    <message>
        <source>&amp;Inactive Players</source>
        <translation>&amp;Weitere Spieler</translation>
    </message>
    <message>
        <source>Inactive Players</source>
        <translation>Weitere Spieler</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Number Of Games</source>
        <translation>&amp;Anzahl der Spiele</translation>
    </message>
    <message>
        <source>&amp;You Against The Computer</source>
        <translation>&amp;Sie gegen den Computer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>S&amp;pieler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>&amp;Language:</source>
        <translation>Spr&amp;ache:</translation>
    </message>
    <message>
        <source>The language is changed the next time Quinrol starts.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Quinrol.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Select &amp;Dice To</source>
        <translation>&amp;Würfel wählen zum</translation>
    </message>
    <message>
        <source>Re-Roll</source>
        <translation>Nochmal würfeln</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Confirm &amp;Player Deletion</source>
        <translation>Löschen von &amp;Spielern bestätigen</translation>
    </message>
    <message>
        <source>&amp;Confirm Clear Player Statistics</source>
        <translation>Zurücksetzen der Statistik &amp;bestätigen</translation>
    </message>
    <message>
        <source>Enable Sound Effects</source>
        <translation>Klänge abspielen</translation>
    </message>
    <message>
        <source>Computer &amp;speed:</source>
        <translation>&amp;Tempo des Computers:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>&amp;Undo time:</source>
        <translation>&amp;Rückgängig-Zeit:</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TPlayersForm</name>
    <message>
        <source>Edit Player List</source>
        <translation>Spielerliste bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Spieler</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Computer Player</source>
        <translation>&amp;Computerspieler</translation>
    </message>
    <message>
        <source>L&amp;evel</source>
        <translation>S&amp;tärke</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stärken</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schli&amp;eßen</translation>
    </message>
    <message>
        <source>Are you sure you want delete %1?</source>
        <translation>Soll %1 wirklich gelöscht werden?</translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>25%</source>
        <translation>25 %</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50 %</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75 %</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150 %</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200 %</translation>
    </message>
    <message>
        <source>Full Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>Zu&amp;rück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>The page chosen in Print Setup has no printable area</source>
        <translation>Die unter „Drucker einrichten“ gewählte Seite hat keinen bedruckbaren Bereich</translation>
    </message>
    <message>
        <source>Quinrol Score Sheets - Page %1 of %2</source>
        <translation>Quinrol-Spielblätter - Seite %1 von %2</translation>
    </message>
    <message>
        <source>Quinrol score sheets: %1, %2 game, %3</source>
        <translation>Quinrol-Spielblätter: %1, %2 Spiel, %3</translation>
    </message>
    <message>
        <source>Quinrol score sheets: %1, %2 games, %3</source>
        <translation>Quinrol-Spielblätter: %1, %2 Spiele, %3</translation>
    </message>
    <message>
        <source>Quinrol score sheets %1.pdf</source>
        <translation>Quinrol-Spielblätter %1.pdf</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No printer is installed; choose a PDF file to print to under Print Setup</source>
        <translation>Es ist kein Drucker installiert; wählen Sie unter „Drucker einrichten“ eine PDF-Datei, in die gedruckt wird</translation>
    </message>
    <message>
        <source>No printer is chosen; choose one under Print Setup</source>
        <translation>Es ist kein Drucker gewählt; wählen Sie einen unter „Drucker einrichten“</translation>
    </message>
    <message>
        <source>The printer %1 is not available</source>
        <translation>Der Drucker %1 ist nicht verfügbar</translation>
    </message>
    <message>
        <source>There are no score sheets to print</source>
        <translation>Es gibt keine Spielblätter zum Drucken</translation>
    </message>
    <message>
        <source>Unable to start printing on %1</source>
        <translation>Der Druck auf %1 kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TProbTestForm</name>
    <message>
        <source>Aces</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>3 Of A Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>4 Of A Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Quinrol</source>
        <translation>Quinrol</translation>
    </message>
    <message>
        <source>Probabilities</source>
        <translation>Wahrscheinlichkeiten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TQuinrolForm</name>
    <message>
        <source>Pl&amp;ayer:</source>
        <translation>S&amp;pieler:</translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation>Wurf:</translation>
    </message>
    <message>
        <source>Upper section</source>
        <translation>Oberer Teil</translation>
    </message>
    <message>
        <source>Lower section</source>
        <translation>Unterer Teil</translation>
    </message>
    <message>
        <source>Game totals</source>
        <translation>Summen des Spiels</translation>
    </message>
    <message>
        <source>game %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Scoring line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>&amp;Roll Dice</source>
        <translation>&amp;Würfeln</translation>
    </message>
    <message>
        <source>S&amp;core Roll...</source>
        <translation>Ein&amp;tragen...</translation>
    </message>
    <message>
        <source>Poss&amp;ibilities</source>
        <translation>&amp;Möglichkeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Score Roll</source>
        <translation>&amp;Eintragen</translation>
    </message>
    <message>
        <source>&amp;Possibilities</source>
        <translation>&amp;Möglichkeiten</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Neues Spiel...</translation>
    </message>
    <message>
        <source>&amp;Load Saved Game...</source>
        <translation>Gespeichertes Spiel &amp;laden...</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>Spiel &amp;speichern...</translation>
    </message>
    <message>
        <source>S&amp;how Series Standings...</source>
        <translation>Stand der Serie &amp;zeigen...</translation>
    </message>
    <message>
        <source>&amp;Print Score Sheets...</source>
        <translation>Spielblätter &amp;drucken...</translation>
    </message>
    <message>
        <source>Print Setup...</source>
        <translation>Drucker einrichten...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Pla&amp;yers</source>
        <translation>Spie&amp;ler</translation>
    </message>
    <message>
        <source>&amp;Edit Players...</source>
        <translation>Spieler be&amp;arbeiten...</translation>
    </message>
    <message>
        <source>Player &amp;Statistics...</source>
        <translation>Spieler&amp;statistik...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Bestenliste...</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>&amp;Trainer</translation>
    </message>
    <message>
        <source>&amp;Review Game...</source>
        <translation>Spiel &amp;auswerten...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Quinrol...</translation>
    </message>
    <message>
        <source>Spea&amp;k</source>
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>The &amp;Dice	D</source>
        <translation>Die &amp;Würfel	D</translation>
    </message>
    <message>
        <source>The &amp;Totals	T</source>
        <translation>Die &amp;Summen	T</translation>
    </message>
    <message>
        <source>The &amp;Standings	G</source>
        <translation>Der S&amp;tand	G</translation>
    </message>
    <message>
        <source>&amp;Whose Turn	W</source>
        <translation>Wer ist &amp;am Zug	W</translation>
    </message>
    <message>
        <source>To play: Game &gt; New Game...</source>
        <translation>Zum Spielen: Spiel &gt; Neues Spiel...</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>Die %1: rolling</source>
        <translation>Würfel %1: rollt</translation>
    </message>
    <message>
        <source>Die %1: empty</source>
        <translation>Würfel %1: leer</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>%1, to roll again</source>
        <translation>%1, wird neu gewürfelt</translation>
    </message>
    <message>
        <source>%1, kept</source>
        <translation>%1, behalten</translation>
    </message>
    <message>
        <source>%1, hint: roll again</source>
        <translation>%1, Tipp: neu würfeln</translation>
    </message>
    <message>
        <source>%1, hint: keep</source>
        <translation>%1, Tipp: behalten</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Roll: %1</source>
        <translation>Wurf: %1</translation>
    </message>
    <message>
        <source>Do you want to save the current game?</source>
        <translation>Möchten Sie das laufende Spiel speichern?</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>Gespeichertes Spiel laden</translation>
    </message>
    <message>
        <source>Save Game (*.sav);;All Files (*)</source>
        <translation>Gespeicherte Spiele (*.sav);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TReviewForm</name>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Move made</source>
        <translation>Gespielter Zug</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <translation>Perfektes Spiel</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Verlorene Punkte</translation>
    </message>
    <message>
        <source>Review Game</source>
        <translation>Spiel auswerten</translation>
    </message>
    <message>
        <source>Pl&amp;ayer:</source>
        <translation>S&amp;pieler:</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>Spie&amp;l:</translation>
    </message>
    <message>
        <source>The costliest decisions</source>
        <translation>Die teuersten Entscheidungen</translation>
    </message>
    <message>
        <source>Every &amp;decision, in the order made:</source>
        <translation>Alle &amp;Entscheidungen, in ihrer Reihenfolge:</translation>
    </message>
    <message>
        <source>Every decision</source>
        <translation>Alle Entscheidungen</translation>
    </message>
    <message>
        <source>Every choice of the decision chosen, best first</source>
        <translation>Alle Möglichkeiten der gewählten Entscheidung, die beste zuerst</translation>
    </message>
    <message>
        <source>Game %1 (in play)</source>
        <translation>Spiel %1 (läuft)</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>No decision has been made yet: the review shows the decisions of the people playing, in every game of the series in play.</source>
        <translation>Es wurde noch keine Entscheidung getroffen: Die Auswertung zeigt die Entscheidungen der menschlichen Spieler in jedem Spiel der laufenden Serie.</translation>
    </message>
    <message>
        <source>%1. The decisions cannot be weighed.</source>
        <translation>%1. Die Entscheidungen können nicht bewertet werden.</translation>
    </message>
    <message>
        <source>The coach is still working out perfect play... The review follows in a moment.</source>
        <translation>Der Trainer berechnet noch das perfekte Spiel... Die Auswertung folgt gleich.</translation>
    </message>
    <message>
        <source>%1 lost %2 points against perfect play so far in game %3 (%4 decision).</source>
        <translation>%1 hat bisher in Spiel %3 %2 Punkte gegenüber perfektem Spiel verloren (%4 Entscheidung).</translation>
    </message>
    <message>
        <source>%1 lost %2 points against perfect play so far in game %3 (%4 decisions).</source>
        <translation>%1 hat bisher in Spiel %3 %2 Punkte gegenüber perfektem Spiel verloren (%4 Entscheidungen).</translation>
    </message>
    <message>
        <source>%1 lost %2 points against perfect play in game %3 (%4 decision).</source>
        <translation>%1 hat in Spiel %3 %2 Punkte gegenüber perfektem Spiel verloren (%4 Entscheidung).</translation>
    </message>
    <message>
        <source>%1 lost %2 points against perfect play in game %3 (%4 decisions).</source>
        <translation>%1 hat in Spiel %3 %2 Punkte gegenüber perfektem Spiel verloren (%4 Entscheidungen).</translation>
    </message>
    <message>
        <source>Accuracy: %1% (%2 of %3 decision lost less than %4 points).</source>
        <translation>Genauigkeit: %1 % (%2 von %3 Entscheidung verlor weniger als %4 Punkte).</translation>
    </message>
    <message>
        <source>Accuracy: %1% (%2 of %3 decisions lost less than %4 points).</source>
        <translation>Genauigkeit: %1 % (%2 von %3 Entscheidungen verloren weniger als %4 Punkte).</translation>
    </message>
    <message>
        <source>No decision lost points against perfect play.</source>
        <translation>Keine Entscheidung hat Punkte gegenüber perfektem Spiel verloren.</translation>
    </message>
    <message>
        <source>The costliest decisions:</source>
        <translation>Die teuersten Entscheidungen:</translation>
    </message>
    <message>
        <source>Choose a decision in a list to see every choice there.</source>
        <translation>Wählen Sie eine Entscheidung in einer Liste, um alle Möglichkeiten dort zu sehen.</translation>
    </message>
    <message>
        <source>The choices of turn %1, roll %2, dice %3:</source>
        <translation>Die Möglichkeiten in Zug %1, Wurf %2, Würfel %3:</translation>
    </message>
</context>
<context>
    <name>TScoreForm</name>
    <message>
        <source>Score</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Eintragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Scoring &amp;Line</source>
        <translation>&amp;Zeile</translation>
    </message>
    <message>
        <source>Scoring Line</source>
        <translation>Zeile</translation>
    </message>
</context>
<context>
    <name>TStatsForm</name>
    <message>
        <source>Player Statistics</source>
        <translation>Spielerstatistik</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Spieler</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Number Of Games</source>
        <translation>Anzahl der Spiele</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Without Quinrol Bonus</source>
        <translation>Ohne Quinrol-Bonus</translation>
    </message>
    <message>
        <source>With Quinrol Bonus</source>
        <translation>Mit Quinrol-Bonus</translation>
    </message>
    <message>
        <source>Highest Score</source>
        <translation>Höchstes Ergebnis</translation>
    </message>
    <message>
        <source>Lowest Score</source>
        <translation>Niedrigstes Ergebnis</translation>
    </message>
    <message>
        <source>Percent Of Games That Player Scored A(n)</source>
        <translation>Anteil der Spiele mit</translation>
    </message>
    <message>
        <source>Upper Bonuses</source>
        <translation>Bonus oben</translation>
    </message>
    <message>
        <source>3 Of A Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>4 Of A Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Quinrol</source>
        <translation>Quinrol</translation>
    </message>
    <message>
        <source>Clear &amp;Stats</source>
        <translation>Statistik &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schli&amp;eßen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Are you sure you want clear %1&apos;s statistics?</source>
        <translation>Möchten Sie die Statistik von %1 wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TSummaryForm</name>
    <message>
        <source>To Win</source>
        <translation>Siegchance</translation>
    </message>
    <message>
        <source>To Win Game</source>
        <translation>Spielsieg</translation>
    </message>
    <message>
        <source>Game Total</source>
        <translation>Spielsumme</translation>
    </message>
    <message>
        <source>Bonus Total</source>
        <translation>Bonussumme</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Series Summary</source>
        <translation>Übersicht der Serie</translation>
    </message>
    <message>
        <source>Series standings</source>
        <translation>Stand der Serie</translation>
    </message>
</context>
<context>
    <name>TUnsavedStats</name>
    <message>
        <source>Quinrol - statistics not saved</source>
        <translation>Quinrol - Statistik nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1. The statistics are kept and saved with the next write that succeeds; until then the title bar says they are not saved, and Quinrol asks before quitting without them</source>
        <translation>%1. Die Statistik bleibt erhalten und wird beim nächsten gelungenen Schreiben gespeichert; bis dahin zeigt die Titelleiste, dass sie nicht gespeichert ist, und Quinrol fragt, bevor es ohne sie beendet wird</translation>
    </message>
    <message>
        <source>The statistics of %1 are not saved: %2.

Free some space on the disk or make the file writable, then try again; or save the player file in another place.</source>
        <translation>Die Statistik von %1 ist nicht gespeichert: %2.

Schaffen Sie Platz auf dem Datenträger oder machen Sie die Datei beschreibbar und versuchen Sie es dann noch einmal; oder speichern Sie die Spielerdatei an einem anderen Ort.</translation>
    </message>
    <message>
        <source>%1 If you quit without them, the games played since the last save are not counted in the statistics of %2.</source>
        <translation>%1 Wenn Sie ohne sie beenden, zählen die seit dem letzten Speichern gespielten Spiele nicht in der Statistik von %2.</translation>
    </message>
    <message>
        <source>%1 If you go on without them, they stay waiting: Quinrol saves them with the next write that succeeds, and asks again before quitting.</source>
        <translation>%1 Wenn Sie ohne sie weiterspielen, bleibt sie im Speicher: Quinrol speichert sie beim nächsten gelungenen Schreiben und fragt vor dem Beenden noch einmal.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Noch einmal versuchen</translation>
    </message>
    <message>
        <source>&amp;Save Player File As...</source>
        <translation>Spielerdatei &amp;speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Quit Without Them</source>
        <translation>&amp;Ohne sie beenden</translation>
    </message>
    <message>
        <source>&amp;Go On Without Them</source>
        <translation>&amp;Ohne sie weiterspielen</translation>
    </message>
    <message>
        <source>Save Player File As</source>
        <translation>Spielerdatei speichern unter</translation>
    </message>
    <message>
        <source>Player File (*.dat);;All Files (*)</source>
        <translation>Spielerdatei (*.dat);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The players, with the statistics of %1, are saved in %2. To play on with them, put that file in the place of %3 while Quinrol is not running.</source>
        <translation>Die Spieler sind mit der Statistik von %1 in %2 gespeichert. Um mit ihnen weiterzuspielen, legen Sie diese Datei an die Stelle von %3, während Quinrol nicht läuft.</translation>
    </message>
    <message>
        <source>The statistics that were waiting are now saved in %1.</source>
        <translation>Die noch nicht gespeicherte Statistik ist jetzt in %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Aces</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation>Summe oben</translation>
    </message>
    <message>
        <source>3 Of A Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>4 Of A Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Quinrol</source>
        <translation>Quinrol</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <translation>Summe unten</translation>
    </message>
    <message>
        <source>Game Total</source>
        <translation>Spielsumme</translation>
    </message>
    <message>
        <source>Quinrol Bonus</source>
        <translation>Quinrol-Bonus</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <source>It&apos;s your turn</source>
        <translation>Sie sind am Zug</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>It&apos;s your turn to roll for order</source>
        <translation>Sie würfeln um die Reihenfolge</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn to roll for order</source>
        <translation>%1 würfelt um die Reihenfolge</translation>
    </message>
    <message>
        <source>The winner is %1</source>
        <translation>Sieger ist %1</translation>
    </message>
    <message>
        <source>Initial Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Series Summary</source>
        <translation>Übersicht der Serie</translation>
    </message>
    <message>
        <source>Score %1 (%2)</source>
        <translation>%1 eintragen (%2)</translation>
    </message>
    <message>
        <source>Score %1 (%2, joker)</source>
        <translation>%1 eintragen (%2, Joker)</translation>
    </message>
    <message>
        <source>Score %1 (%2 + 100 bonus)</source>
        <translation>%1 eintragen (%2 + 100 Bonus)</translation>
    </message>
    <message>
        <source>Score %1 (%2, joker + 100 bonus)</source>
        <translation>%1 eintragen (%2, Joker + 100 Bonus)</translation>
    </message>
    <message>
        <source>Scored %1 (%2)</source>
        <translation>%1 eingetragen (%2)</translation>
    </message>
    <message>
        <source>Scored %1 (%2, joker)</source>
        <translation>%1 eingetragen (%2, Joker)</translation>
    </message>
    <message>
        <source>Scored %1 (%2 + 100 bonus)</source>
        <translation>%1 eingetragen (%2 + 100 Bonus)</translation>
    </message>
    <message>
        <source>Scored %1 (%2, joker + 100 bonus)</source>
        <translation>%1 eingetragen (%2, Joker + 100 Bonus)</translation>
    </message>
    <message>
        <source>Keep %1 and roll again</source>
        <translation>%1 behalten und neu würfeln</translation>
    </message>
    <message>
        <source>Kept %1 and rolled again</source>
        <translation>%1 behalten und neu gewürfelt</translation>
    </message>
    <message>
        <source>Roll all five again</source>
        <translation>Alle fünf neu würfeln</translation>
    </message>
    <message>
        <source>Rolled all five again</source>
        <translation>Alle fünf neu gewürfelt</translation>
    </message>
    <message>
        <source>best</source>
        <translation>beste</translation>
    </message>
    <message>
        <source>tie</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>-%1</source>
        <extracomment>Points lost against the best choice, as &quot;-0.18&quot;.</extracomment>
        <translation>-%1</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>By the rules</source>
        <translation>Nach den Regeln</translation>
    </message>
    <message>
        <source>Perfectly</source>
        <translation>Perfekt</translation>
    </message>
    <message>
        <source>To win</source>
        <translation>Auf Sieg</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>A computer player&apos;s name with the level he plays at, as &quot;Hal (C) – To win&quot;.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Invalid die face</source>
        <translation>Ungültige Augenzahl</translation>
    </message>
    <message>
        <source>Invalid combination</source>
        <translation>Ungültige Kombination</translation>
    </message>
    <message>
        <source>Too many dice in combination</source>
        <translation>Zu viele Würfel in der Kombination</translation>
    </message>
    <message>
        <source>Unable to score roll</source>
        <translation>Der Wurf kann nicht eingetragen werden</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Not A Valid Save Game File</source>
        <translation>Keine gültige Quinrol-Spieldatei</translation>
    </message>
    <message>
        <source>The options file %1 cannot be read. Quinrol starts with the usual options and leaves the file as it is; changed options cannot be saved while it cannot be read.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden. Quinrol startet mit den üblichen Einstellungen und lässt die Datei unverändert; geänderte Einstellungen können nicht gespeichert werden, solange sie nicht lesbar ist.</translation>
    </message>
    <message>
        <source>The player file %1 cannot be read. Quinrol starts without its players and leaves the file as it is; players and their statistics cannot be saved while it cannot be read.</source>
        <translation>Die Spielerdatei %1 kann nicht gelesen werden. Quinrol startet ohne seine Spieler und lässt die Datei unverändert; Spieler und ihre Statistik können nicht gespeichert werden, solange sie nicht lesbar ist.</translation>
    </message>
    <message>
        <source>The options file %1 could not be read whole: %2. %3. %4</source>
        <extracomment>%2 what is wrong with it, %3 what was read, %4 where the file as it was is kept.</extracomment>
        <translation>Die Einstellungsdatei %1 konnte nicht vollständig gelesen werden: %2. %3. %4</translation>
    </message>
    <message>
        <source>The player file %1 could not be read whole: %2. %3. %4</source>
        <extracomment>%2 what is wrong with it, %3 what was read, %4 where the file as it was is kept.</extracomment>
        <translation>Die Spielerdatei %1 konnte nicht vollständig gelesen werden: %2. %3. %4</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the problems found in a file.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1; and %2 more</source>
        <extracomment>%1 the problems listed, %2 how many more were found.</extracomment>
        <translation>%1; und %2 weitere</translation>
    </message>
    <message>
        <source>The options it holds were read where they could be</source>
        <translation>Die enthaltenen Einstellungen wurden gelesen, soweit es ging</translation>
    </message>
    <message>
        <source>1 player was read from it</source>
        <translation>1 Spieler wurde daraus gelesen</translation>
    </message>
    <message>
        <source>%1 players were read from it</source>
        <translation>%1 Spieler wurden daraus gelesen</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1.</source>
        <translation>Die Datei wird, wie sie war, als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The file as it was could not be kept beside it, so it is left as it is and nothing more is saved to it in this session.</source>
        <translation>Die Datei konnte, wie sie war, nicht daneben aufbewahrt werden; sie bleibt daher unverändert, und in dieser Sitzung wird nichts mehr in ihr gespeichert.</translation>
    </message>
    <message>
        <source>it is stored as UTF-16 text</source>
        <translation>sie ist als UTF-16-Text gespeichert</translation>
    </message>
    <message>
        <source>it holds zero bytes, which a settings file cannot hold</source>
        <translation>sie enthält Nullbytes, die eine Einstellungsdatei nicht enthalten kann</translation>
    </message>
    <message>
        <source>a line begins with &quot;[&quot; but names no section</source>
        <translation>eine Zeile beginnt mit „[“, nennt aber keinen Abschnitt</translation>
    </message>
    <message>
        <source>the section [%1] appears more than once</source>
        <translation>der Abschnitt [%1] kommt mehrfach vor</translation>
    </message>
    <message>
        <source>the key %1 appears more than once in [%2]</source>
        <translation>der Schlüssel %1 kommt in [%2] mehrfach vor</translation>
    </message>
    <message>
        <source>the key %1 appears more than once</source>
        <translation>der Schlüssel %1 kommt mehrfach vor</translation>
    </message>
    <message>
        <source>the %1 of &quot;%2&quot; (%3) is not a number the player file can hold; it is read as %4</source>
        <extracomment>%1 the key in the file (not translated), %2 the player, %3 the value found, %4 the figure read instead.</extracomment>
        <translation>der Wert %1 von „%2“ (%3) ist keine Zahl, die die Spielerdatei aufnehmen kann; er wird als %4 gelesen</translation>
    </message>
    <message>
        <source>the player %1 cannot be read, since a name in the file cannot hold &quot;]&quot;</source>
        <translation>der Spieler %1 kann nicht gelesen werden, da ein Name in der Datei kein „]“ enthalten kann</translation>
    </message>
    <message>
        <source>the players %1 cannot be read, since a name in the file cannot hold &quot;]&quot;</source>
        <translation>die Spieler %1 können nicht gelesen werden, da ein Name in der Datei kein „]“ enthalten kann</translation>
    </message>
    <message>
        <source>the list of players names %1 again (the same name, or in other letter case); only the first of each is read</source>
        <translation>die Spielerliste nennt %1 mehrfach (denselben Namen, oder in anderer Groß- und Kleinschreibung); nur der jeweils erste wird gelesen</translation>
    </message>
    <message>
        <source>it has no list of players (a section [%1] with Name1, Name2 and so on), so none of its %2 section is read as a player</source>
        <translation>sie hat keine Spielerliste (einen Abschnitt [%1] mit Name1, Name2 und so weiter), daher wird ihr %2 Abschnitt nicht als Spieler gelesen</translation>
    </message>
    <message>
        <source>it has no list of players (a section [%1] with Name1, Name2 and so on), so none of its %2 sections are read as a player</source>
        <translation>sie hat keine Spielerliste (einen Abschnitt [%1] mit Name1, Name2 und so weiter), daher wird keiner ihrer %2 Abschnitte als Spieler gelesen</translation>
    </message>
    <message>
        <source>a player called &quot;%1&quot; cannot be read, since that name is the section of the list of players</source>
        <translation>ein Spieler namens „%1“ kann nicht gelesen werden, da dieser Name der Abschnitt der Spielerliste ist</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot be empty</source>
        <translation>Der Name eines Spielers darf nicht leer sein</translation>
    </message>
    <message>
        <source>A player&apos;s name must be valid text</source>
        <translation>Der Name eines Spielers muss gültiger Text sein</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot hold control characters such as tabs</source>
        <translation>Der Name eines Spielers darf keine Steuerzeichen wie Tabulatoren enthalten</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be used in a player&apos;s name</source>
        <translation>Das Zeichen „%1“ kann in einem Spielernamen nicht verwendet werden</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot hold the characters &quot;[&quot;, &quot;]&quot; or &quot;=&quot;</source>
        <translation>Der Name eines Spielers darf die Zeichen „[“, „]“ und „=“ nicht enthalten</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot begin with &quot;;&quot; or &quot;#&quot;</source>
        <translation>Der Name eines Spielers darf nicht mit „;“ oder „#“ beginnen</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot begin or end with a space</source>
        <translation>Der Name eines Spielers darf nicht mit einem Leerzeichen beginnen oder enden</translation>
    </message>
    <message>
        <source>A player cannot be called &quot;%1&quot;, the name of the list in the player file</source>
        <translation>Ein Spieler darf nicht „%1“ heißen, der Name der Liste in der Spielerdatei</translation>
    </message>
    <message>
        <source>The game history %1 cannot be opened (%2). The games played are kept until the program ends and written to it as soon as it can be opened.</source>
        <translation>Der Spielverlauf %1 kann nicht geöffnet werden (%2). Die gespielten Spiele werden bis zum Ende des Programms aufbewahrt und eingetragen, sobald er sich öffnen lässt.</translation>
    </message>
    <message>
        <source>There is a folder in the place of the game history %1, so the games played are not kept in the history until it is moved away.</source>
        <translation>An der Stelle des Spielverlaufs %1 steht ein Ordner; die gespielten Spiele werden daher nicht im Verlauf aufbewahrt, bis er entfernt ist.</translation>
    </message>
    <message>
        <source>The game history %1 was written by a later version of Quinrol. It is left as it is, and the games played now are not kept in it.</source>
        <translation>Der Spielverlauf %1 wurde von einer neueren Version von Quinrol geschrieben. Er bleibt unverändert, und die jetzt gespielten Spiele werden nicht darin aufbewahrt.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read (%2) and cannot be put aside either. It is left as it is, and the games played now are not kept in it.</source>
        <translation>Der Spielverlauf %1 kann nicht gelesen (%2) und auch nicht beiseitegelegt werden. Er bleibt unverändert, und die jetzt gespielten Spiele werden nicht darin aufbewahrt.</translation>
    </message>
    <message>
        <source>The game history %1 could not be read (%2). It is kept as %3, and a new history is started.</source>
        <extracomment>%2 why it could not be read, %3 where it is kept.</extracomment>
        <translation>Der Spielverlauf %1 konnte nicht gelesen werden (%2). Er wird als %3 aufbewahrt, und ein neuer Verlauf wird begonnen.</translation>
    </message>
    <message>
        <source>The game just finished cannot be written to the game history %1 (%2). It is kept, with the games after it, until the program ends and written as soon as the history can be written; the game goes on.</source>
        <translation>Das eben beendete Spiel kann nicht in den Spielverlauf %1 geschrieben werden (%2). Es wird mit den folgenden Spielen bis zum Ende des Programms aufbewahrt und geschrieben, sobald sich der Verlauf schreiben lässt; das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>it is not a game history of Quinrol</source>
        <translation>es ist kein Spielverlauf von Quinrol</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>er ist beschädigt</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the journal cannot be kept</source>
        <translation>das Journal kann nicht geführt werden</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Page Number Out Of Range</source>
        <translation>Seitenzahl außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
</TS>
