<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ChoiceList</name>
    <message>
        <source>Choices, best first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against the best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (made)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameSpeech</name>
    <message>
        <source>Hint: %1, expected final score %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1, expected final score %2, as good as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1, expected final score %2, %3 more than the next best, %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>System default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>Modules</name>
    <message>
        <source>%1 was not found beside the program nor in %2</source>
        <translation>%1 est introuvable, ni à côté du programme ni dans %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quinrol is already running with the player file and the options in %1. This copy ends, so that the two do not undo each other&apos;s changes to the players and their statistics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player file is not saved while Quinrol cannot make its lock file %1 (the disk may be full, or the folder cannot be written), since another copy of Quinrol could then change the same file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quinrol cannot make its lock file %1, so another copy of Quinrol could write to the history too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quinrol cannot make its lock file %1 (the disk may be full, or the folder cannot be written), so it cannot make sure that no other copy of Quinrol uses the same players. The player file is not saved until the lock file can be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Quinrol developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five dice, thirteen lines and up to six players at the table, people or computer. May the dice be kind to you!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(16-bit)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCoachForm</name>
    <message>
        <source>Coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every choice, best first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect play here means the highest average final score, not the best chance to beat the other players.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: turn %2, roll %3, dice %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coach is still working out perfect play... The hint follows in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. No hint can be given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has moved on since this hint. Press H for a hint on the dice now on the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dice have changed since you asked. Ask again (H) for a hint on the dice now on the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coach cannot judge this sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect play: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line to enter is outlined with blue dashes on the score sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dice framed with blue dashes are the dice to roll again, as a selection frame shows them with Select Dice To: Re-Roll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dice framed with blue dashes are the dice to keep, as a selection frame shows them with Select Dice To: Keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Expected final score: the Grand Total the game reaches on average after that choice, with perfect play to the end; beside it, the points a choice loses against the best.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance to win: the coach is still working it out...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance to win the game as the sheets stand: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The series: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Chance to win of a choice: with the best play to win after it over the last three turns, with perfect play before them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance to win the game as the sheets stand: the coach is still working it out...</source>
        <translation>Chance de gagner la partie selon les feuilles : l&apos;entraîneur la calcule encore...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>TCoachTable</name>
    <message>
        <source>there is not enough memory to work it out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be worked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect play cannot be worked out in this session: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGameSheetForm</name>
    <message>
        <source>Game %1 of %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Quinrol Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The help pages were not found in %1.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THighScoresForm</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best &amp;Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best S&amp;eries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game totals over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals scored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average of each line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points lost against perfect play over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Best Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click a game, or press Enter, to see its sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes every game of every player to a CSV file for a spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game of %1 is in the history yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 game of %1 is in the history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 games of %2 are in the history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 games, average %2, highest %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quinrol history.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charts cannot be shown: %1</source>
        <translation>Impossible d&apos;afficher les graphiques : %1</translation>
    </message>
</context>
<context>
    <name>TNewGameForm</name>
    <message>
        <source>Start New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ctive Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inactive Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number Of Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;You Against The Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>The language is changed the next time Quinrol starts.</source>
        <translation>La langue change au prochain démarrage de Quinrol.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Dice To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm &amp;Player Deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Confirm Clear Player Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Sound Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer &amp;speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPlayersForm</name>
    <message>
        <source>Edit Player List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Computer Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;evel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>25%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page chosen in Print Setup has no printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quinrol Score Sheets - Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quinrol score sheets: %1, %2 game, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quinrol score sheets: %1, %2 games, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quinrol score sheets %1.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed; choose a PDF file to print to under Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is chosen; choose one under Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no score sheets to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to start printing on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProbTestForm</name>
    <message>
        <source>Aces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Of A Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Of A Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quinrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQuinrolForm</name>
    <message>
        <source>Pl&amp;ayer:</source>
        <translation>J&amp;oueur&#xa0;:</translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation>Lancer&#xa0;:</translation>
    </message>
    <message>
        <source>Upper section</source>
        <translation>Partie haute</translation>
    </message>
    <message>
        <source>Lower section</source>
        <translation>Partie basse</translation>
    </message>
    <message>
        <source>Game totals</source>
        <translation>Totaux de la partie</translation>
    </message>
    <message>
        <source>game %1</source>
        <translation>partie %1</translation>
    </message>
    <message>
        <source>Scoring line</source>
        <translation>Ligne de score</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>sélectionné</translation>
    </message>
    <message>
        <source>&amp;Roll Dice</source>
        <translation>&amp;Lancer les dés</translation>
    </message>
    <message>
        <source>S&amp;core Roll...</source>
        <translation>&amp;Marquer...</translation>
    </message>
    <message>
        <source>Poss&amp;ibilities</source>
        <translation>Possi&amp;bilités</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Conseil</translation>
    </message>
    <message>
        <source>&amp;Score Roll</source>
        <translation>&amp;Marquer</translation>
    </message>
    <message>
        <source>&amp;Possibilities</source>
        <translation>Po&amp;ssibilités</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nouvelle partie...</translation>
    </message>
    <message>
        <source>&amp;Load Saved Game...</source>
        <translation>&amp;Charger une partie...</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation>&amp;Enregistrer la partie...</translation>
    </message>
    <message>
        <source>S&amp;how Series Standings...</source>
        <translation>Afficher le classemen&amp;t...</translation>
    </message>
    <message>
        <source>&amp;Print Score Sheets...</source>
        <translation>&amp;Imprimer les feuilles...</translation>
    </message>
    <message>
        <source>Print Setup...</source>
        <translation>Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Pla&amp;yers</source>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <source>&amp;Edit Players...</source>
        <translation>&amp;Modifier les joueurs...</translation>
    </message>
    <message>
        <source>Player &amp;Statistics...</source>
        <translation>&amp;Statistiques des joueurs...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>M&amp;eilleurs scores...</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>&amp;Entraîneur</translation>
    </message>
    <message>
        <source>&amp;Review Game...</source>
        <translation>&amp;Revoir la partie...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos de Quinrol...</translation>
    </message>
    <message>
        <source>Spea&amp;k</source>
        <translation>Lectu&amp;re</translation>
    </message>
    <message>
        <source>The &amp;Dice	D</source>
        <translation>Les &amp;dés	D</translation>
    </message>
    <message>
        <source>The &amp;Totals	T</source>
        <translation>Les &amp;totaux	T</translation>
    </message>
    <message>
        <source>The &amp;Standings	G</source>
        <translation>Le c&amp;lassement	G</translation>
    </message>
    <message>
        <source>&amp;Whose Turn	W</source>
        <translation>À &amp;qui de jouer	W</translation>
    </message>
    <message>
        <source>To play: Game &gt; New Game...</source>
        <translation>Pour jouer&#xa0;: Partie &gt; Nouvelle partie...</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>Die %1: rolling</source>
        <translation>Dé %1&#xa0;: roule</translation>
    </message>
    <message>
        <source>Die %1: empty</source>
        <translation>Dé %1&#xa0;: vide</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, to roll again</source>
        <translation>%1, à relancer</translation>
    </message>
    <message>
        <source>%1, kept</source>
        <translation>%1, gardé</translation>
    </message>
    <message>
        <source>%1, hint: roll again</source>
        <translation>%1, conseil&#xa0;: relancer</translation>
    </message>
    <message>
        <source>%1, hint: keep</source>
        <translation>%1, conseil&#xa0;: garder</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Roll: %1</source>
        <translation>Lancer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Do you want to save the current game?</source>
        <translation>Voulez-vous enregistrer la partie en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Save Game (*.sav);;All Files (*)</source>
        <translation>Parties enregistrées (*.sav);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TReviewForm</name>
    <message>
        <source>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll</source>
        <translation type="unfinished">Lancer</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pl&amp;ayer:</source>
        <translation type="unfinished">J&amp;oueur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The costliest decisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every &amp;decision, in the order made:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every decision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every choice of the decision chosen, best first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game %1 (in play)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation type="unfinished">Partie %1</translation>
    </message>
    <message>
        <source>No decision has been made yet: the review shows the decisions of the people playing, in every game of the series in play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The decisions cannot be weighed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coach is still working out perfect play... The review follows in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lost %2 points against perfect play so far in game %3 (%4 decision).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lost %2 points against perfect play so far in game %3 (%4 decisions).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lost %2 points against perfect play in game %3 (%4 decision).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lost %2 points against perfect play in game %3 (%4 decisions).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy: %1% (%2 of %3 decision lost less than %4 points).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy: %1% (%2 of %3 decisions lost less than %4 points).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No decision lost points against perfect play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The costliest decisions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a decision in a list to see every choice there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choices of turn %1, roll %2, dice %3:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScoreForm</name>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring &amp;Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStatsForm</name>
    <message>
        <source>Player Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Of Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without Quinrol Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Quinrol Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent Of Games That Player Scored A(n)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Bonuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Of A Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Of A Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quinrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want clear %1&apos;s statistics?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSummaryForm</name>
    <message>
        <source>To Win</source>
        <translation>Chance de gagner</translation>
    </message>
    <message>
        <source>To Win Game</source>
        <translation>Chance partie</translation>
    </message>
</context>
<context>
    <name>TUnsavedStats</name>
    <message>
        <source>Quinrol - statistics not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The statistics are kept and saved with the next write that succeeds; until then the title bar says they are not saved, and Quinrol asks before quitting without them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics of %1 are not saved: %2.

Free some space on the disk or make the file writable, then try again; or save the player file in another place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 If you quit without them, the games played since the last save are not counted in the statistics of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 If you go on without them, they stay waiting: Quinrol saves them with the next write that succeeds, and asks again before quitting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Player File As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit Without Them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go On Without Them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Player File As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player File (*.dat);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The players, with the statistics of %1, are saved in %2. To play on with them, put that file in the place of %3 while Quinrol is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics that were waiting are now saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
