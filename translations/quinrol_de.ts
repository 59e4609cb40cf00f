<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Language</name>
    <message>
        <source>System default</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>The language is changed the next time Quinrol starts.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Quinrol.</translation>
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
</TS>
