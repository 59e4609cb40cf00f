<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ChoiceList</name>
    <message>
        <source>Choices, best first</source>
        <translation>Choix, le meilleur d&apos;abord</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Score final attendu</translation>
    </message>
    <message>
        <source>Against the best</source>
        <translation>Écart au meilleur</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 (made)</source>
        <translation>%1 (joué)</translation>
    </message>
</context>
<context>
    <name>GameSpeech</name>
    <message>
        <source>Hint: %1, expected final score %2.</source>
        <translation>Conseil : %1, score final attendu %2.</translation>
    </message>
    <message>
        <source>Hint: %1, expected final score %2, as good as %3.</source>
        <translation>Conseil : %1, score final attendu %2, aussi bon que %3.</translation>
    </message>
    <message>
        <source>Hint: %1, expected final score %2, %3 more than the next best, %4.</source>
        <translation>Conseil : %1, score final attendu %2, %3 de plus que le choix suivant, %4.</translation>
    </message>
    <message>
        <source>%1&apos;s turn to roll for order</source>
        <translation>%1 lance pour l&apos;ordre de jeu</translation>
    </message>
    <message>
        <source>Game %1 of %2</source>
        <translation>Partie %1 sur %2</translation>
    </message>
    <message>
        <source>, order of play: %1</source>
        <translation>, ordre de jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1&apos;s turn %2</source>
        <translation>%1, tour %2</translation>
    </message>
    <message>
        <source>%1 rolled %2 for order, %3</source>
        <translation>%1 lance pour l&apos;ordre %2, total %3</translation>
    </message>
    <message>
        <source>rolled %1</source>
        <translation>lancé&#xa0;: %1</translation>
    </message>
    <message>
        <source>, kept %1</source>
        <translation>, gardés&#xa0;: %1</translation>
    </message>
    <message>
        <source>, last roll</source>
        <translation>, dernier lancer</translation>
    </message>
    <message>
        <source>, keeps %1</source>
        <translation>, garde %1</translation>
    </message>
    <message>
        <source>, rolls all again</source>
        <translation>, relance tout</translation>
    </message>
    <message>
        <source>%1: %2 on %3</source>
        <translation>%1&#xa0;: %2 en %3</translation>
    </message>
    <message>
        <source>, upper bonus %1</source>
        <translation>, prime du haut %1</translation>
    </message>
    <message>
        <source>, Quinrol bonus 100</source>
        <translation>, prime Quinrol 100</translation>
    </message>
    <message>
        <source>%1 taken back</source>
        <translation>%1 annulé</translation>
    </message>
    <message>
        <source>Game %1 over: %2</source>
        <translation>Partie %1 terminée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Series: %1</source>
        <translation>Série&#xa0;: %1</translation>
    </message>
    <message>
        <source>The winner is %1 with %2</source>
        <translation>%1 gagne avec %2</translation>
    </message>
    <message>
        <source>No dice rolled</source>
        <translation>Aucun dé lancé</translation>
    </message>
    <message>
        <source>The dice are rolling</source>
        <translation>Les dés roulent</translation>
    </message>
    <message>
        <source>Dice %1</source>
        <translation>Dés %1</translation>
    </message>
    <message>
        <source>, roll %1 of 3</source>
        <translation>, lancer %1 sur 3</translation>
    </message>
    <message>
        <source>No game in play</source>
        <translation>Aucune partie en cours</translation>
    </message>
    <message>
        <source>%1, game %2: upper %3, bonus %4, lower %5, game total %6, series %7</source>
        <translation>%1, partie %2&#xa0;: haut %3, prime %4, bas %5, total de la partie %6, série %7</translation>
    </message>
    <message>
        <source>Standings: %1</source>
        <translation>Classement&#xa0;: %1</translation>
    </message>
    <message>
        <source>point</source>
        <translation>point</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>%1&apos;s turn %2 of 13, game %3 of %4, roll %5</source>
        <translation>À %1 de jouer, tour %2 sur 13, partie %3 sur %4, lancer %5</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>HistoryCharts</name>
    <message>
        <source>%1 (mean of each run of games)</source>
        <translation>%1 (moyenne de chaque suite de parties)</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>Moyenne des %1 dernières parties</translation>
    </message>
    <message>
        <source>Game Totals</source>
        <translation>Totaux des parties</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total général</translation>
    </message>
    <message>
        <source>Points Lost Against Perfect Play</source>
        <translation>Points perdus face au jeu parfait</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Points perdus</translation>
    </message>
    <message>
        <source>Points Lost Against Perfect Play (no game of a person reviewed yet)</source>
        <translation>Points perdus face au jeu parfait (aucune partie d&apos;un joueur humain revue pour l&apos;instant)</translation>
    </message>
    <message>
        <source>Totals Scored</source>
        <translation>Totaux obtenus</translation>
    </message>
    <message>
        <source>Games per %1 points</source>
        <translation>Parties par tranche de %1 points</translation>
    </message>
    <message>
        <source>Perfect play: %1</source>
        <translation>Jeu parfait&#xa0;: %1</translation>
    </message>
    <message>
        <source>Average Of Each Line</source>
        <translation>Moyenne de chaque ligne</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Score moyen</translation>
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
    <name>ScoreGrid</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>possible %1</source>
        <translation>possible %1</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>last entry</source>
        <translation>dernière inscription</translation>
    </message>
    <message>
        <source>hint: score here</source>
        <translation>conseil&#xa0;: inscrire ici</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quinrol is already running with the player file and the options in %1. This copy ends, so that the two do not undo each other&apos;s changes to the players and their statistics.</source>
        <translation>Quinrol est déjà lancé avec le fichier des joueurs et les options de %1. Cette copie s&apos;arrête, pour que les deux n&apos;annulent pas mutuellement leurs modifications des joueurs et de leurs statistiques.</translation>
    </message>
    <message>
        <source>The player file is not saved while Quinrol cannot make its lock file %1 (the disk may be full, or the folder cannot be written), since another copy of Quinrol could then change the same file</source>
        <translation>Le fichier des joueurs n&apos;est pas enregistré tant que Quinrol ne peut pas créer son fichier de verrou %1 (le disque est peut-être plein, ou le dossier protégé en écriture), car une autre copie de Quinrol pourrait alors modifier le même fichier</translation>
    </message>
    <message>
        <source>Quinrol cannot make its lock file %1, so another copy of Quinrol could write to the history too</source>
        <translation>Quinrol ne peut pas créer son fichier de verrou %1, une autre copie de Quinrol pourrait donc écrire aussi dans l&apos;historique</translation>
    </message>
    <message>
        <source>Quinrol cannot make its lock file %1 (the disk may be full, or the folder cannot be written), so it cannot make sure that no other copy of Quinrol uses the same players. The player file is not saved until the lock file can be made.</source>
        <translation>Quinrol ne peut pas créer son fichier de verrou %1 (le disque est peut-être plein, ou le dossier protégé en écriture) et ne peut donc pas garantir qu&apos;aucune autre copie de Quinrol n&apos;utilise les mêmes joueurs. Le fichier des joueurs ne sera enregistré qu&apos;une fois le fichier de verrou créé.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Quinrol developers</source>
        <translation>Copyright (c) 2026 les développeurs de Quinrol</translation>
    </message>
    <message>
        <source>Five dice, thirteen lines and up to six players at the table, people or computer. May the dice be kind to you!</source>
        <translation>Cinq dés, treize lignes et jusqu&apos;à six joueurs autour de la table, humains ou ordinateur. Que les dés vous soient favorables&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(16-bit)</source>
        <translation>(16 bits)</translation>
    </message>
</context>
<context>
    <name>TCoachForm</name>
    <message>
        <source>Coach</source>
        <translation>Entraîneur</translation>
    </message>
    <message>
        <source>Every choice, best first</source>
        <translation>Tous les choix, le meilleur d&apos;abord</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>Chance de gagner</translation>
    </message>
    <message>
        <source>Perfect play here means the highest average final score, not the best chance to beat the other players.</source>
        <translation>Le jeu parfait vise ici le meilleur score final moyen, pas la meilleure chance de battre les autres joueurs.</translation>
    </message>
    <message>
        <source>%1: turn %2, roll %3, dice %4</source>
        <translation>%1&#xa0;: tour %2, lancer %3, dés %4</translation>
    </message>
    <message>
        <source>The coach is still working out perfect play... The hint follows in a moment.</source>
        <translation>L&apos;entraîneur calcule encore le jeu parfait... Le conseil arrive dans un instant.</translation>
    </message>
    <message>
        <source>%1. No hint can be given.</source>
        <translation>%1. Aucun conseil ne peut être donné.</translation>
    </message>
    <message>
        <source>The game has moved on since this hint. Press H for a hint on the dice now on the table.</source>
        <translation>La partie a avancé depuis ce conseil. Appuyez sur H pour un conseil sur les dés qui sont sur la table.</translation>
    </message>
    <message>
        <source>The dice have changed since you asked. Ask again (H) for a hint on the dice now on the table.</source>
        <translation>Les dés ont changé depuis votre demande. Redemandez (H) un conseil sur les dés qui sont sur la table.</translation>
    </message>
    <message>
        <source>The coach cannot judge this sheet.</source>
        <translation>L&apos;entraîneur ne peut pas juger cette feuille.</translation>
    </message>
    <message>
        <source>Perfect play: %1.</source>
        <translation>Jeu parfait&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The line to enter is outlined with blue dashes on the score sheet.</source>
        <translation>La ligne à remplir est entourée de tirets bleus sur la feuille de marque.</translation>
    </message>
    <message>
        <source>The dice framed with blue dashes are the dice to roll again, as a selection frame shows them with Select Dice To: Re-Roll.</source>
        <translation>Les dés encadrés de tirets bleus sont ceux à relancer, comme un cadre de sélection les montre avec «&#xa0;Dés choisis pour&#xa0;: Relancer&#xa0;».</translation>
    </message>
    <message>
        <source>The dice framed with blue dashes are the dice to keep, as a selection frame shows them with Select Dice To: Keep.</source>
        <translation>Les dés encadrés de tirets bleus sont ceux à garder, comme un cadre de sélection les montre avec «&#xa0;Dés choisis pour&#xa0;: Garder&#xa0;».</translation>
    </message>
    <message>
        <source>%1 Expected final score: the Grand Total the game reaches on average after that choice, with perfect play to the end; beside it, the points a choice loses against the best.</source>
        <translation>%1 Score final attendu&#xa0;: le total général que la partie atteint en moyenne après ce choix, avec un jeu parfait jusqu&apos;au bout&#xa0;; à côté, les points qu&apos;un choix perd par rapport au meilleur.</translation>
    </message>
    <message>
        <source>Chance to win the game as the sheets stand: %1.</source>
        <translation>Chance de gagner la partie selon les feuilles actuelles&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 The series: %2.</source>
        <translation>%1 La série&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 Chance to win of a choice: with the best play to win after it over the last three turns, with perfect play before them.</source>
        <translation>%1 Chance de gagner d&apos;un choix&#xa0;: avec ensuite le meilleur jeu pour gagner sur les trois derniers tours, et un jeu parfait avant.</translation>
    </message>
    <message>
        <source>Chance to win the game as the sheets stand: the coach is still working it out...</source>
        <translation>Chance de gagner la partie selon les feuilles actuelles&#xa0;: l&apos;entraîneur la calcule encore...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Chance to win: there is not enough memory to work it out.</source>
        <translation>Chance de gagner&#xa0;: la mémoire ne suffit pas pour la calculer.</translation>
    </message>
</context>
<context>
    <name>TCoachTable</name>
    <message>
        <source>there is not enough memory to work it out</source>
        <translation>la mémoire ne suffit pas pour le calculer</translation>
    </message>
    <message>
        <source>it could not be worked out</source>
        <translation>il n&apos;a pas pu être calculé</translation>
    </message>
    <message>
        <source>Perfect play cannot be worked out in this session: %1</source>
        <translation>Le jeu parfait ne peut pas être calculé pendant cette session&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TGameSheetForm</name>
    <message>
        <source>Game %1 of %2, %3</source>
        <translation>Partie %1 sur %2, %3</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Quinrol Help</source>
        <translation>Aide de Quinrol</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help pages were not found in %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les pages d&apos;aide sont introuvables dans %1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>THighScoresForm</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Best &amp;Games</source>
        <translation>Meilleures &amp;parties</translation>
    </message>
    <message>
        <source>Best games</source>
        <translation>Meilleures parties</translation>
    </message>
    <message>
        <source>#</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total général</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Best S&amp;eries</source>
        <translation>Meilleures &amp;séries</translation>
    </message>
    <message>
        <source>Best series</source>
        <translation>Meilleures séries</translation>
    </message>
    <message>
        <source>Series Total</source>
        <translation>Total de la série</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total général</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Points Lost</source>
        <translation>Points perdus</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Player History</source>
        <translation>Historique du joueur</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Game totals over time</source>
        <translation>Totaux des parties au fil du temps</translation>
    </message>
    <message>
        <source>Totals scored</source>
        <translation>Totaux obtenus</translation>
    </message>
    <message>
        <source>Average of each line</source>
        <translation>Moyenne de chaque ligne</translation>
    </message>
    <message>
        <source>Points lost against perfect play over time</source>
        <translation>Points perdus face au jeu parfait au fil du temps</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>&amp;Graphiques</translation>
    </message>
    <message>
        <source>Best games</source>
        <translation>Meilleures parties</translation>
    </message>
    <message>
        <source>&amp;Best Games</source>
        <translation>&amp;Meilleures parties</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Toutes les parties</translation>
    </message>
    <message>
        <source>Double-click a game, or press Enter, to see its sheet</source>
        <translation>Double-cliquez sur une partie, ou appuyez sur Entrée, pour voir sa feuille</translation>
    </message>
    <message>
        <source>&amp;All Games</source>
        <translation>&amp;Toutes les parties</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Writes every game of every player to a CSV file for a spreadsheet</source>
        <translation>Écrit chaque partie de chaque joueur dans un fichier CSV pour un tableur</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Historique de %1</translation>
    </message>
    <message>
        <source>No game of %1 is in the history yet.</source>
        <translation>Aucune partie de %1 n&apos;est encore dans l&apos;historique.</translation>
    </message>
    <message>
        <source>1 game of %1 is in the history.</source>
        <translation>1 partie de %1 est dans l&apos;historique.</translation>
    </message>
    <message>
        <source>%1 games of %2 are in the history.</source>
        <translation>%1 parties de %2 sont dans l&apos;historique.</translation>
    </message>
    <message>
        <source>%1 games, average %2, highest %3</source>
        <translation>%1 parties, moyenne %2, meilleur %3</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>Aucune partie</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>Quinrol history.csv</source>
        <translation>Historique Quinrol.csv</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;All Files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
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
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>A&amp;ctive Players</source>
        <translation>&amp;Joueurs en jeu</translation>
    </message>
    <message>
        <source>Active Players</source>
        <translation>Joueurs en jeu</translation>
    </message>
    <message>
        <source>&amp;Inactive Players</source>
        <translation>Au&amp;tres joueurs</translation>
    </message>
    <message>
        <source>Inactive Players</source>
        <translation>Autres joueurs</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Number Of Games</source>
        <translation>&amp;Nombre de parties</translation>
    </message>
    <message>
        <source>&amp;You Against The Computer</source>
        <translation>&amp;Vous contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>Jo&amp;ueurs</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Options</translation>
    </message>
    <message>
        <source>Select &amp;Dice To</source>
        <translation>&amp;Dés choisis pour</translation>
    </message>
    <message>
        <source>Re-Roll</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Confirm &amp;Player Deletion</source>
        <translation>Confirmer la suppression d&apos;un &amp;joueur</translation>
    </message>
    <message>
        <source>&amp;Confirm Clear Player Statistics</source>
        <translation>Confirmer la &amp;remise à zéro des statistiques</translation>
    </message>
    <message>
        <source>Enable Sound Effects</source>
        <translation>Activer les sons</translation>
    </message>
    <message>
        <source>Computer &amp;speed:</source>
        <translation>&amp;Vitesse de l&apos;ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>&amp;Undo time:</source>
        <translation>Délai d&apos;&amp;annulation&#xa0;:</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TPlayersForm</name>
    <message>
        <source>Edit Player List</source>
        <translation>Liste des joueurs</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>Jo&amp;ueurs</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Computer Player</source>
        <translation>&amp;Joueur ordinateur</translation>
    </message>
    <message>
        <source>L&amp;evel</source>
        <translation>Ni&amp;veau</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Are you sure you want delete %1?</source>
        <translation>Voulez-vous vraiment supprimer %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>25%</source>
        <translation>25&#xa0;%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50&#xa0;%</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75&#xa0;%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100&#xa0;%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150&#xa0;%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200&#xa0;%</translation>
    </message>
    <message>
        <source>Full Page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>Pleine largeur</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>P&amp;récédente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>The page chosen in Print Setup has no printable area</source>
        <translation>La page choisie dans la configuration de l&apos;impression n&apos;a pas de zone imprimable</translation>
    </message>
    <message>
        <source>Quinrol Score Sheets - Page %1 of %2</source>
        <translation>Feuilles de marque Quinrol - page %1 sur %2</translation>
    </message>
    <message>
        <source>Quinrol score sheets: %1, %2 game, %3</source>
        <translation>Feuilles de marque Quinrol&#xa0;: %1, %2 partie, %3</translation>
    </message>
    <message>
        <source>Quinrol score sheets: %1, %2 games, %3</source>
        <translation>Feuilles de marque Quinrol&#xa0;: %1, %2 parties, %3</translation>
    </message>
    <message>
        <source>Quinrol score sheets %1.pdf</source>
        <translation>Feuilles de marque Quinrol %1.pdf</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No printer is installed; choose a PDF file to print to under Print Setup</source>
        <translation>Aucune imprimante n&apos;est installée&#xa0;; choisissez un fichier PDF dans la configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>No printer is chosen; choose one under Print Setup</source>
        <translation>Aucune imprimante n&apos;est choisie&#xa0;; choisissez-en une dans la configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>The printer %1 is not available</source>
        <translation>L&apos;imprimante %1 n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>There are no score sheets to print</source>
        <translation>Il n&apos;y a aucune feuille de marque à imprimer</translation>
    </message>
    <message>
        <source>Unable to start printing on %1</source>
        <translation>Impossible de lancer l&apos;impression sur %1</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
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
        <translation>As</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>3 Of A Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>4 Of A Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Grande suite</translation>
    </message>
    <message>
        <source>Quinrol</source>
        <translation>Quinrol</translation>
    </message>
    <message>
        <source>Probabilities</source>
        <translation>Probabilités</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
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
        <translation>Tour</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>Move made</source>
        <translation>Coup joué</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <translation>Jeu parfait</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Points perdus</translation>
    </message>
    <message>
        <source>Review Game</source>
        <translation>Revoir la partie</translation>
    </message>
    <message>
        <source>Pl&amp;ayer:</source>
        <translation>J&amp;oueur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Partie&#xa0;:</translation>
    </message>
    <message>
        <source>The costliest decisions</source>
        <translation>Les décisions les plus coûteuses</translation>
    </message>
    <message>
        <source>Every &amp;decision, in the order made:</source>
        <translation>Toutes les &amp;décisions, dans l&apos;ordre&#xa0;:</translation>
    </message>
    <message>
        <source>Every decision</source>
        <translation>Toutes les décisions</translation>
    </message>
    <message>
        <source>Every choice of the decision chosen, best first</source>
        <translation>Tous les choix de la décision choisie, le meilleur d&apos;abord</translation>
    </message>
    <message>
        <source>Game %1 (in play)</source>
        <translation>Partie %1 (en cours)</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>No decision has been made yet: the review shows the decisions of the people playing, in every game of the series in play.</source>
        <translation>Aucune décision n&apos;a encore été prise&#xa0;: la revue montre les décisions des joueurs humains dans chaque partie de la série en cours.</translation>
    </message>
    <message>
        <source>%1. The decisions cannot be weighed.</source>
        <translation>%1. Les décisions ne peuvent pas être évaluées.</translation>
    </message>
    <message>
        <source>The coach is still working out perfect play... The review follows in a moment.</source>
        <translation>L&apos;entraîneur calcule encore le jeu parfait... La revue arrive dans un instant.</translation>
    </message>
    <message>
        <source>%1 lost %2 points against perfect play so far in game %3 (%4 decision).</source>
        <translation>%1 a perdu jusqu&apos;ici %2 points face au jeu parfait dans la partie %3 (%4 décision).</translation>
    </message>
    <message>
        <source>%1 lost %2 points against perfect play so far in game %3 (%4 decisions).</source>
        <translation>%1 a perdu jusqu&apos;ici %2 points face au jeu parfait dans la partie %3 (%4 décisions).</translation>
    </message>
    <message>
        <source>%1 lost %2 points against perfect play in game %3 (%4 decision).</source>
        <translation>%1 a perdu %2 points face au jeu parfait dans la partie %3 (%4 décision).</translation>
    </message>
    <message>
        <source>%1 lost %2 points against perfect play in game %3 (%4 decisions).</source>
        <translation>%1 a perdu %2 points face au jeu parfait dans la partie %3 (%4 décisions).</translation>
    </message>
    <message>
        <source>Accuracy: %1% (%2 of %3 decision lost less than %4 points).</source>
        <translation>Précision&#xa0;: %1&#xa0;% (%2 décision sur %3 a perdu moins de %4 points).</translation>
    </message>
    <message>
        <source>Accuracy: %1% (%2 of %3 decisions lost less than %4 points).</source>
        <translation>Précision&#xa0;: %1&#xa0;% (%2 décisions sur %3 ont perdu moins de %4 points).</translation>
    </message>
    <message>
        <source>No decision lost points against perfect play.</source>
        <translation>Aucune décision n&apos;a perdu de points face au jeu parfait.</translation>
    </message>
    <message>
        <source>The costliest decisions:</source>
        <translation>Les décisions les plus coûteuses&#xa0;:</translation>
    </message>
    <message>
        <source>Choose a decision in a list to see every choice there.</source>
        <translation>Choisissez une décision dans une liste pour voir tous ses choix.</translation>
    </message>
    <message>
        <source>The choices of turn %1, roll %2, dice %3:</source>
        <translation>Les choix du tour %1, lancer %2, dés %3&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TScoreForm</name>
    <message>
        <source>Score</source>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Marquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Scoring &amp;Line</source>
        <translation>&amp;Ligne</translation>
    </message>
    <message>
        <source>Scoring Line</source>
        <translation>Ligne</translation>
    </message>
</context>
<context>
    <name>TStatsForm</name>
    <message>
        <source>Player Statistics</source>
        <translation>Statistiques des joueurs</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Joueur</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Number Of Games</source>
        <translation>Nombre de parties</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Score moyen</translation>
    </message>
    <message>
        <source>Without Quinrol Bonus</source>
        <translation>Sans prime Quinrol</translation>
    </message>
    <message>
        <source>With Quinrol Bonus</source>
        <translation>Avec prime Quinrol</translation>
    </message>
    <message>
        <source>Highest Score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Lowest Score</source>
        <translation>Plus petit score</translation>
    </message>
    <message>
        <source>Percent Of Games That Player Scored A(n)</source>
        <translation>Pourcentage des parties avec</translation>
    </message>
    <message>
        <source>Upper Bonuses</source>
        <translation>Prime de la partie haute</translation>
    </message>
    <message>
        <source>3 Of A Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>4 Of A Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Grande suite</translation>
    </message>
    <message>
        <source>Quinrol</source>
        <translation>Quinrol</translation>
    </message>
    <message>
        <source>Clear &amp;Stats</source>
        <translation>&amp;Remettre à zéro</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Are you sure you want clear %1&apos;s statistics?</source>
        <translation>Voulez-vous vraiment remettre à zéro les statistiques de %1 ?</translation>
    </message>
</context>
<context>
    <name>TSummaryForm</name>
    <message>
        <source>To Win</source>
        <translation>Victoire</translation>
    </message>
    <message>
        <source>To Win Game</source>
        <translation>Cette partie</translation>
    </message>
    <message>
        <source>Game Total</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Bonus Total</source>
        <translation>Primes</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total général</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>Series Summary</source>
        <translation>Résumé de la série</translation>
    </message>
    <message>
        <source>Series standings</source>
        <translation>Classement de la série</translation>
    </message>
</context>
<context>
    <name>TUnsavedStats</name>
    <message>
        <source>Quinrol - statistics not saved</source>
        <translation>Quinrol - statistiques non enregistrées</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1. The statistics are kept and saved with the next write that succeeds; until then the title bar says they are not saved, and Quinrol asks before quitting without them</source>
        <translation>%1. Les statistiques sont conservées et enregistrées à la prochaine écriture réussie&#xa0;; d&apos;ici là, la barre de titre indique qu&apos;elles ne sont pas enregistrées, et Quinrol demande confirmation avant de quitter sans elles</translation>
    </message>
    <message>
        <source>The statistics of %1 are not saved: %2.

Free some space on the disk or make the file writable, then try again; or save the player file in another place.</source>
        <translation>Les statistiques de %1 ne sont pas enregistrées&#xa0;: %2.

Libérez de la place sur le disque ou rendez le fichier accessible en écriture, puis réessayez&#xa0;; ou enregistrez le fichier des joueurs à un autre endroit.</translation>
    </message>
    <message>
        <source>%1 If you quit without them, the games played since the last save are not counted in the statistics of %2.</source>
        <translation>%1 Si vous quittez sans elles, les parties jouées depuis le dernier enregistrement ne comptent pas dans les statistiques de %2.</translation>
    </message>
    <message>
        <source>%1 If you go on without them, they stay waiting: Quinrol saves them with the next write that succeeds, and asks again before quitting.</source>
        <translation>%1 Si vous continuez sans elles, elles restent en attente&#xa0;: Quinrol les enregistre à la prochaine écriture réussie et redemande avant de quitter.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Save Player File As...</source>
        <translation>&amp;Enregistrer le fichier des joueurs sous...</translation>
    </message>
    <message>
        <source>&amp;Quit Without Them</source>
        <translation>&amp;Quitter sans elles</translation>
    </message>
    <message>
        <source>&amp;Go On Without Them</source>
        <translation>&amp;Continuer sans elles</translation>
    </message>
    <message>
        <source>Save Player File As</source>
        <translation>Enregistrer le fichier des joueurs sous</translation>
    </message>
    <message>
        <source>Player File (*.dat);;All Files (*)</source>
        <translation>Fichier des joueurs (*.dat);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The players, with the statistics of %1, are saved in %2. To play on with them, put that file in the place of %3 while Quinrol is not running.</source>
        <translation>Les joueurs, avec les statistiques de %1, sont enregistrés dans %2. Pour continuer à jouer avec eux, mettez ce fichier à la place de %3 pendant que Quinrol n&apos;est pas lancé.</translation>
    </message>
    <message>
        <source>The statistics that were waiting are now saved in %1.</source>
        <translation>Les statistiques en attente sont maintenant enregistrées dans %1.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Aces</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Prime</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation>Total haut</translation>
    </message>
    <message>
        <source>3 Of A Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>4 Of A Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Grande suite</translation>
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
        <translation>Total bas</translation>
    </message>
    <message>
        <source>Game Total</source>
        <translation>Total de la partie</translation>
    </message>
    <message>
        <source>Quinrol Bonus</source>
        <translation>Prime Quinrol</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total général</translation>
    </message>
    <message>
        <source>It&apos;s your turn</source>
        <translation>À vous de jouer</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn</source>
        <translation>C&apos;est au tour de %1</translation>
    </message>
    <message>
        <source>It&apos;s your turn to roll for order</source>
        <translation>À vous de lancer pour l&apos;ordre de départ</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn to roll for order</source>
        <translation>Au tour de %1 de lancer pour l&apos;ordre de départ</translation>
    </message>
    <message>
        <source>The winner is %1</source>
        <translation>Le vainqueur est %1</translation>
    </message>
    <message>
        <source>Initial Order</source>
        <translation>Ordre de départ</translation>
    </message>
    <message>
        <source>Series Summary</source>
        <translation>Résumé de la série</translation>
    </message>
    <message>
        <source>Score %1 (%2)</source>
        <translation>Marquer %1 (%2)</translation>
    </message>
    <message>
        <source>Score %1 (%2, joker)</source>
        <translation>Marquer %1 (%2, joker)</translation>
    </message>
    <message>
        <source>Score %1 (%2 + 100 bonus)</source>
        <translation>Marquer %1 (%2 + 100 de prime)</translation>
    </message>
    <message>
        <source>Score %1 (%2, joker + 100 bonus)</source>
        <translation>Marquer %1 (%2, joker + 100 de prime)</translation>
    </message>
    <message>
        <source>Scored %1 (%2)</source>
        <translation>Marqué&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Scored %1 (%2, joker)</source>
        <translation>Marqué&#xa0;: %1 (%2, joker)</translation>
    </message>
    <message>
        <source>Scored %1 (%2 + 100 bonus)</source>
        <translation>Marqué&#xa0;: %1 (%2 + 100 de prime)</translation>
    </message>
    <message>
        <source>Scored %1 (%2, joker + 100 bonus)</source>
        <translation>Marqué&#xa0;: %1 (%2, joker + 100 de prime)</translation>
    </message>
    <message>
        <source>Keep %1 and roll again</source>
        <translation>Garder %1 et relancer</translation>
    </message>
    <message>
        <source>Kept %1 and rolled again</source>
        <translation>Gardé %1 et relancé</translation>
    </message>
    <message>
        <source>Roll all five again</source>
        <translation>Relancer les cinq dés</translation>
    </message>
    <message>
        <source>Rolled all five again</source>
        <translation>Relancé les cinq dés</translation>
    </message>
    <message>
        <source>best</source>
        <translation>meilleur</translation>
    </message>
    <message>
        <source>tie</source>
        <translation>égal</translation>
    </message>
    <message>
        <source>-%1</source>
        <extracomment>Points lost against the best choice, as &quot;-0.18&quot;.</extracomment>
        <translation>-%1</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>By the rules</source>
        <translation>Selon les règles</translation>
    </message>
    <message>
        <source>Perfectly</source>
        <translation>Parfait</translation>
    </message>
    <message>
        <source>To win</source>
        <translation>Pour gagner</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>A computer player&apos;s name with the level he plays at, as &quot;Hal (C) – To win&quot;.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Invalid die face</source>
        <translation>Face de dé non valide</translation>
    </message>
    <message>
        <source>Invalid combination</source>
        <translation>Combinaison non valide</translation>
    </message>
    <message>
        <source>Too many dice in combination</source>
        <translation>Trop de dés dans la combinaison</translation>
    </message>
    <message>
        <source>Unable to score roll</source>
        <translation>Impossible de marquer ce lancer</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Not A Valid Save Game File</source>
        <translation>Ce fichier n&apos;est pas une partie enregistrée valide</translation>
    </message>
    <message>
        <source>The options file %1 cannot be read. Quinrol starts with the usual options and leaves the file as it is; changed options cannot be saved while it cannot be read.</source>
        <translation>Le fichier des options %1 ne peut pas être lu. Quinrol démarre avec les options habituelles et laisse le fichier tel quel&#xa0;; les options modifiées ne peuvent pas être enregistrées tant qu&apos;il reste illisible.</translation>
    </message>
    <message>
        <source>The player file %1 cannot be read. Quinrol starts without its players and leaves the file as it is; players and their statistics cannot be saved while it cannot be read.</source>
        <translation>Le fichier des joueurs %1 ne peut pas être lu. Quinrol démarre sans ses joueurs et laisse le fichier tel quel&#xa0;; les joueurs et leurs statistiques ne peuvent pas être enregistrés tant qu&apos;il reste illisible.</translation>
    </message>
    <message>
        <source>The options file %1 could not be read whole: %2. %3. %4</source>
        <extracomment>%2 what is wrong with it, %3 what was read, %4 where the file as it was is kept.</extracomment>
        <translation>Le fichier des options %1 n&apos;a pas pu être lu en entier&#xa0;: %2. %3. %4</translation>
    </message>
    <message>
        <source>The player file %1 could not be read whole: %2. %3. %4</source>
        <extracomment>%2 what is wrong with it, %3 what was read, %4 where the file as it was is kept.</extracomment>
        <translation>Le fichier des joueurs %1 n&apos;a pas pu être lu en entier&#xa0;: %2. %3. %4</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the problems found in a file.</extracomment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>%1; and %2 more</source>
        <extracomment>%1 the problems listed, %2 how many more were found.</extracomment>
        <translation>%1&#xa0;; et %2 autres</translation>
    </message>
    <message>
        <source>The options it holds were read where they could be</source>
        <translation>Les options qu&apos;il contient ont été lues là où c&apos;était possible</translation>
    </message>
    <message>
        <source>1 player was read from it</source>
        <translation>1 joueur en a été lu</translation>
    </message>
    <message>
        <source>%1 players were read from it</source>
        <translation>%1 joueurs en ont été lus</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1.</source>
        <translation>Le fichier tel qu&apos;il était est conservé sous %1.</translation>
    </message>
    <message>
        <source>The file as it was could not be kept beside it, so it is left as it is and nothing more is saved to it in this session.</source>
        <translation>Le fichier tel qu&apos;il était n&apos;a pas pu être conservé à côté&#xa0;; il est donc laissé tel quel et plus rien n&apos;y est enregistré pendant cette session.</translation>
    </message>
    <message>
        <source>it is stored as UTF-16 text</source>
        <translation>il est enregistré en texte UTF-16</translation>
    </message>
    <message>
        <source>it holds zero bytes, which a settings file cannot hold</source>
        <translation>il contient des octets nuls, qu&apos;un fichier de réglages ne peut pas contenir</translation>
    </message>
    <message>
        <source>a line begins with &quot;[&quot; but names no section</source>
        <translation>une ligne commence par «&#xa0;[&#xa0;» mais ne nomme aucune section</translation>
    </message>
    <message>
        <source>the section [%1] appears more than once</source>
        <translation>la section [%1] apparaît plusieurs fois</translation>
    </message>
    <message>
        <source>the key %1 appears more than once in [%2]</source>
        <translation>la clé %1 apparaît plusieurs fois dans [%2]</translation>
    </message>
    <message>
        <source>the key %1 appears more than once</source>
        <translation>la clé %1 apparaît plusieurs fois</translation>
    </message>
    <message>
        <source>the %1 of &quot;%2&quot; (%3) is not a number the player file can hold; it is read as %4</source>
        <extracomment>%1 the key in the file (not translated), %2 the player, %3 the value found, %4 the figure read instead.</extracomment>
        <translation>la valeur %1 de «&#xa0;%2&#xa0;» (%3) n&apos;est pas un nombre que le fichier des joueurs peut contenir&#xa0;; elle est lue comme %4</translation>
    </message>
    <message>
        <source>the player %1 cannot be read, since a name in the file cannot hold &quot;]&quot;</source>
        <translation>le joueur %1 ne peut pas être lu, car un nom dans le fichier ne peut pas contenir «&#xa0;]&#xa0;»</translation>
    </message>
    <message>
        <source>the players %1 cannot be read, since a name in the file cannot hold &quot;]&quot;</source>
        <translation>les joueurs %1 ne peuvent pas être lus, car un nom dans le fichier ne peut pas contenir «&#xa0;]&#xa0;»</translation>
    </message>
    <message>
        <source>the list of players names %1 again (the same name, or in other letter case); only the first of each is read</source>
        <translation>la liste des joueurs nomme %1 plusieurs fois (le même nom, ou avec d&apos;autres majuscules)&#xa0;; seul le premier de chacun est lu</translation>
    </message>
    <message>
        <source>it has no list of players (a section [%1] with Name1, Name2 and so on), so none of its %2 section is read as a player</source>
        <translation>il n&apos;a pas de liste de joueurs (une section [%1] avec Name1, Name2 et ainsi de suite), donc sa section (%2) n&apos;est pas lue comme un joueur</translation>
    </message>
    <message>
        <source>it has no list of players (a section [%1] with Name1, Name2 and so on), so none of its %2 sections are read as a player</source>
        <translation>il n&apos;a pas de liste de joueurs (une section [%1] avec Name1, Name2 et ainsi de suite), donc aucune de ses %2 sections n&apos;est lue comme un joueur</translation>
    </message>
    <message>
        <source>a player called &quot;%1&quot; cannot be read, since that name is the section of the list of players</source>
        <translation>un joueur nommé «&#xa0;%1&#xa0;» ne peut pas être lu, car ce nom est celui de la section de la liste des joueurs</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot be empty</source>
        <translation>Le nom d&apos;un joueur ne peut pas être vide</translation>
    </message>
    <message>
        <source>A player&apos;s name must be valid text</source>
        <translation>Le nom d&apos;un joueur doit être un texte valide</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot hold control characters such as tabs</source>
        <translation>Le nom d&apos;un joueur ne peut pas contenir de caractères de contrôle comme des tabulations</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be used in a player&apos;s name</source>
        <translation>Le caractère «&#xa0;%1&#xa0;» ne peut pas être utilisé dans le nom d&apos;un joueur</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot hold the characters &quot;[&quot;, &quot;]&quot; or &quot;=&quot;</source>
        <translation>Le nom d&apos;un joueur ne peut pas contenir les caractères «&#xa0;[&#xa0;», «&#xa0;]&#xa0;» ou «&#xa0;=&#xa0;»</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot begin with &quot;;&quot; or &quot;#&quot;</source>
        <translation>Le nom d&apos;un joueur ne peut pas commencer par «&#xa0;;&#xa0;» ou «&#xa0;#&#xa0;»</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot begin or end with a space</source>
        <translation>Le nom d&apos;un joueur ne peut ni commencer ni finir par une espace</translation>
    </message>
    <message>
        <source>A player cannot be called &quot;%1&quot;, the name of the list in the player file</source>
        <translation>Un joueur ne peut pas s&apos;appeler «&#xa0;%1&#xa0;», le nom de la liste dans le fichier des joueurs</translation>
    </message>
    <message>
        <source>The game history %1 cannot be opened (%2). The games played are kept until the program ends and written to it as soon as it can be opened.</source>
        <translation>L&apos;historique des parties %1 ne peut pas être ouvert (%2). Les parties jouées sont conservées jusqu&apos;à la fin du programme et y sont écrites dès qu&apos;il peut être ouvert.</translation>
    </message>
    <message>
        <source>There is a folder in the place of the game history %1, so the games played are not kept in the history until it is moved away.</source>
        <translation>Un dossier occupe la place de l&apos;historique des parties %1&#xa0;; les parties jouées n&apos;y sont donc pas conservées tant qu&apos;il n&apos;est pas déplacé.</translation>
    </message>
    <message>
        <source>The game history %1 was written by a later version of Quinrol. It is left as it is, and the games played now are not kept in it.</source>
        <translation>L&apos;historique des parties %1 a été écrit par une version plus récente de Quinrol. Il est laissé tel quel, et les parties jouées maintenant n&apos;y sont pas conservées.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read (%2) and cannot be put aside either. It is left as it is, and the games played now are not kept in it.</source>
        <translation>L&apos;historique des parties %1 ne peut pas être lu (%2) ni mis de côté. Il est laissé tel quel, et les parties jouées maintenant n&apos;y sont pas conservées.</translation>
    </message>
    <message>
        <source>The game history %1 could not be read (%2). It is kept as %3, and a new history is started.</source>
        <extracomment>%2 why it could not be read, %3 where it is kept.</extracomment>
        <translation>L&apos;historique des parties %1 n&apos;a pas pu être lu (%2). Il est conservé sous %3, et un nouvel historique est commencé.</translation>
    </message>
    <message>
        <source>The game just finished cannot be written to the game history %1 (%2). It is kept, with the games after it, until the program ends and written as soon as the history can be written; the game goes on.</source>
        <translation>La partie qui vient de se terminer ne peut pas être écrite dans l&apos;historique des parties %1 (%2). Elle est conservée, avec les parties suivantes, jusqu&apos;à la fin du programme et écrite dès que l&apos;historique peut l&apos;être&#xa0;; le jeu continue.</translation>
    </message>
    <message>
        <source>it is not a game history of Quinrol</source>
        <translation>ce n&apos;est pas un historique de parties de Quinrol</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>le dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the journal cannot be kept</source>
        <translation>le journal ne peut pas être tenu</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Joueur&#xa0;:</translation>
    </message>
    <message>
        <source>Page Number Out Of Range</source>
        <translation>Numéro de page hors limites</translation>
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
        <translation>&amp;Fermer</translation>
    </message>
</context>
</TS>
