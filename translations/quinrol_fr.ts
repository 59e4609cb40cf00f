<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Language</name>
    <message>
        <source>System default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>The language is changed the next time Quinrol starts.</source>
        <translation>La langue change au prochain démarrage de Quinrol.</translation>
    </message>
</context>
<context>
    <name>TQuinrolForm</name>
    <message>
        <source>Pl&amp;ayer:</source>
        <translation>J&amp;oueur :</translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation>Lancer :</translation>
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
        <translation>Pour jouer : Partie &gt; Nouvelle partie...</translation>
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
        <translation>Dé %1 : roule</translation>
    </message>
    <message>
        <source>Die %1: empty</source>
        <translation>Dé %1 : vide</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dé %1 : %2</translation>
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
        <translation>%1, conseil : relancer</translation>
    </message>
    <message>
        <source>%1, hint: keep</source>
        <translation>%1, conseil : garder</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Roll: %1</source>
        <translation>Lancer : %1</translation>
    </message>
    <message>
        <source>Do you want to save the current game?</source>
        <translation>Voulez-vous enregistrer la partie en cours ?</translation>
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
</TS>
