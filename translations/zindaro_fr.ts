<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>Made by the Zindaro developers</source>
        <translation>Réalisé par les développeurs de Zindaro</translation>
    </message>
    <message>
        <source>Zindaro version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Zindaro version %1</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Full screen on or off</source>
        <translation>Plein écran oui ou non</translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation>Cette liste des touches</translation>
    </message>
    <message>
        <source>Close this list</source>
        <translation>Fermer cette liste</translation>
    </message>
    <message>
        <source>End the game (End Game asks)</source>
        <translation>Terminer la partie (quand « Fin de partie » le demande)</translation>
    </message>
    <message>
        <source>Play on (End Game asks)</source>
        <translation>Continuer (quand « Fin de partie » le demande)</translation>
    </message>
    <message>
        <source>Throw the dice</source>
        <translation>Lancer les dés</translation>
    </message>
    <message>
        <source>Record in the highlighted row</source>
        <translation>Inscrire dans la ligne en surbrillance</translation>
    </message>
    <message>
        <source>Hold or put back a die (numbered left to right)</source>
        <translation>Garder ou remettre un dé (numérotés de gauche à droite)</translation>
    </message>
    <message>
        <source>Hold or put back the die clicked</source>
        <translation>Garder ou remettre le dé cliqué</translation>
    </message>
    <message>
        <source>Look at a player&apos;s sheet (again: back), also a click on the name</source>
        <translation>Voir la feuille d&apos;un joueur (à nouveau : retour), ou un clic sur son nom</translation>
    </message>
    <message>
        <source>Roll Again</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Highlight the free row above</source>
        <translation>Mettre en surbrillance la ligne libre au-dessus</translation>
    </message>
    <message>
        <source>Highlight the free row below</source>
        <translation>Mettre en surbrillance la ligne libre en dessous</translation>
    </message>
    <message>
        <source>End Game (asks first)</source>
        <translation>Fin de partie (demande d&apos;abord)</translation>
    </message>
    <message>
        <source>Show or hide the hint</source>
        <translation>Afficher ou masquer le conseil</translation>
    </message>
    <message>
        <source>Undo your last hold or record</source>
        <translation>Annuler votre dernier dé gardé ou inscription</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Turn the view left</source>
        <translation>Tourner la vue à gauche</translation>
    </message>
    <message>
        <source>Turn the view right</source>
        <translation>Tourner la vue à droite</translation>
    </message>
    <message>
        <source>Tilt the view</source>
        <translation>Incliner la vue</translation>
    </message>
    <message>
        <source>Tilt the view the other way</source>
        <translation>Incliner la vue dans l&apos;autre sens</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>The view as it was at the start</source>
        <translation>La vue du début</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>Watch this game again</source>
        <translation>Revoir cette partie</translation>
    </message>
    <message>
        <source>The analysis of this game</source>
        <translation>L&apos;analyse de cette partie</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Lecture ou pause</translation>
    </message>
    <message>
        <source>To the next decision</source>
        <translation>À la décision suivante</translation>
    </message>
    <message>
        <source>To the decision before</source>
        <translation>À la décision précédente</translation>
    </message>
    <message>
        <source>Speed: 1x, 2x, 4x, instant</source>
        <translation>Vitesse : 1x, 2x, 4x, instantané</translation>
    </message>
    <message>
        <source>Watch this game</source>
        <translation>Voir cette partie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>The player above</source>
        <translation>Le joueur au-dessus</translation>
    </message>
    <message>
        <source>The player below</source>
        <translation>Le joueur en dessous</translation>
    </message>
    <message>
        <source>Choose a player</source>
        <translation>Choisir un joueur</translation>
    </message>
    <message>
        <source>The last games: watch, analyse, save</source>
        <translation>Les dernières parties : revoir, analyser, enregistrer</translation>
    </message>
    <message>
        <source>The game above</source>
        <translation>La partie au-dessus</translation>
    </message>
    <message>
        <source>The game below</source>
        <translation>La partie en dessous</translation>
    </message>
    <message>
        <source>Watch the game clicked</source>
        <translation>Voir la partie cliquée</translation>
    </message>
    <message>
        <source>Watch the game</source>
        <translation>Voir la partie</translation>
    </message>
    <message>
        <source>The analysis of the game</source>
        <translation>L&apos;analyse de la partie</translation>
    </message>
    <message>
        <source>Save the game to a file</source>
        <translation>Enregistrer la partie dans un fichier</translation>
    </message>
    <message>
        <source>Highlight the choice above</source>
        <translation>Mettre en surbrillance le choix au-dessus</translation>
    </message>
    <message>
        <source>Highlight the choice below</source>
        <translation>Mettre en surbrillance le choix en dessous</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>The other rule set</source>
        <translation>L&apos;autre règle du jeu</translation>
    </message>
    <message>
        <source>Earlier players of the list</source>
        <translation>Joueurs précédents de la liste</translation>
    </message>
    <message>
        <source>Later players of the list</source>
        <translation>Joueurs suivants de la liste</translation>
    </message>
    <message>
        <source>Choose a rule set or a player</source>
        <translation>Choisir une règle du jeu ou un joueur</translation>
    </message>
    <message>
        <source>Highlight the one before</source>
        <translation>Mettre en surbrillance le précédent</translation>
    </message>
    <message>
        <source>Highlight the next one</source>
        <translation>Mettre en surbrillance le suivant</translation>
    </message>
    <message>
        <source>Choose the highlighted word, tick the box, end the name</source>
        <translation>Choisir le mot en surbrillance, cocher la case, valider le nom</translation>
    </message>
    <message>
        <source>Choose the highlighted word, tick the box</source>
        <translation>Choisir le mot en surbrillance, cocher la case</translation>
    </message>
    <message>
        <source>Choose a word</source>
        <translation>Choisir un mot</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Retour au menu principal</translation>
    </message>
    <message>
        <source>Take or free a seat</source>
        <translation>Prendre ou libérer une place</translation>
    </message>
    <message>
        <source>A computer in that seat</source>
        <translation>Un ordinateur à cette place</translation>
    </message>
    <message>
        <source>An expert in that seat</source>
        <translation>Un expert à cette place</translation>
    </message>
    <message>
        <source>The theme</source>
        <translation>Le thème</translation>
    </message>
    <message>
        <source>Sounds on or off</source>
        <translation>Sons oui ou non</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Musique oui ou non</translation>
    </message>
    <message>
        <source>Shadows on or off</source>
        <translation>Ombres oui ou non</translation>
    </message>
    <message>
        <source>Open or close this list</source>
        <translation>Ouvrir ou fermer cette liste</translation>
    </message>
    <message>
        <source>Every player&apos;s column on one table, or one sheet again</source>
        <translation>Les colonnes de tous les joueurs sur un tableau, ou de nouveau une feuille</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>no row</source>
        <translation>aucune ligne</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>A decision of the analysis: the dice kept follow, &quot;keep 3 3 6&quot;</extracomment>
        <translation>garder</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>write the history of games to FILE as CSV and exit</source>
        <translation>écrire l&apos;historique des parties dans FILE au format CSV et quitter</translation>
    </message>
    <message>
        <source>rate every decision of the game in FILE against the best play and exit</source>
        <translation>évaluer chaque décision de la partie de FILE face au meilleur jeu et quitter</translation>
    </message>
    <message>
        <source>with --analyse: print one JSON object</source>
        <translation>avec --analyse : afficher un objet JSON</translation>
    </message>
    <message>
        <source>watch the game in FILE again</source>
        <translation>revoir la partie de FILE</translation>
    </message>
    <message>
        <source>Usage: zindaro [OPTION]...
A 3D dice game for one to five players, people or computer players.
Without options the game starts.

Options:
</source>
        <extracomment>The head of --help; OPTION and the option names stay as they are</extracomment>
        <translation>Utilisation : zindaro [OPTION]...
Un jeu de dés en 3D pour un à cinq joueurs, humains ou ordinateurs.
Sans option, la partie commence.

Options :
</translation>
    </message>
    <message>
        <source>
Pictures, music and the font are read from the Data folder beside the program, or
else from share/zindaro/Data of the installation or of the XDG data folders.
Settings are kept in ~/.config/Qorv/Zindaro.conf, the history of games in
~/.local/share/Qorv/Zindaro/zindaro.sqlite.
</source>
        <translation>
Les images, la musique et la police sont lues dans le dossier Data à côté du programme,
sinon dans share/zindaro/Data de l&apos;installation ou des dossiers de données XDG.
Les réglages sont dans ~/.config/Qorv/Zindaro.conf, l&apos;historique des parties dans
~/.local/share/Qorv/Zindaro/zindaro.sqlite.
</translation>
    </message>
</context>
<context>
    <name>Data</name>
    <message>
        <source>Cannot read the font &quot;%1&quot; in the folder &quot;%2&quot;.</source>
        <translation>Impossible de lire la police « %1 » dans le dossier « %2 ».</translation>
    </message>
    <message>
        <source>Cannot use the Data folder &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;utiliser le dossier Data « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot use the Data folder &quot;%1&quot;: it is not a folder.</source>
        <translation>Impossible d&apos;utiliser le dossier Data « %1 » : ce n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Cannot read the %1 &quot;%2&quot; in the folder &quot;%3&quot;: %4.</source>
        <translation>Impossible de lire %1 « %2 » dans le dossier « %3 » : %4.</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot find the Data folder of the game; looked in %1.</source>
        <translation>Dossier Data du jeu introuvable ; cherché dans %1.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; in the folder &quot;%2&quot; is too large.</source>
        <translation>L&apos;image « %1 » du dossier « %2 » est trop grande.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot; in the folder &quot;%2&quot;.</source>
        <translation>Impossible de lire l&apos;image « %1 » dans le dossier « %2 ».</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Throw %1 of %2</source>
        <extracomment>Beside End Game: the throw of the turn (%1) and how many it may have (%2)</extracomment>
        <translation>Lancer %1 sur %2</translation>
    </message>
    <message>
        <source>End this game now?</source>
        <translation>Terminer la partie maintenant ?</translation>
    </message>
    <message>
        <source>End Game or Enter: end it.   Escape: play on.</source>
        <extracomment>Under End Game&apos;s question; End Game is the button</extracomment>
        <translation>« Fin de partie » ou Entrée : terminer.   Échap : continuer.</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>A line of the log of the last records: %1 the player, %2 the row, %3 its score (&quot;Robo: Full House 27&quot;)</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint: record framed row</source>
        <translation>Conseil : inscrire la ligne encadrée</translation>
    </message>
    <message>
        <source>Hint: hold ringed dice</source>
        <translation>Conseil : garder les dés cerclés</translation>
    </message>
    <message>
        <source>%1, expected %2, lead %3%4</source>
        <extracomment>%1 the advice, %2 the expected final total, %3 a plus sign or nothing, %4 the expected lead</extracomment>
        <translation>%1, attendu %2, avance %3%4</translation>
    </message>
    <message>
        <source>%1, expected total %2</source>
        <extracomment>%1 the advice, %2 the expected final total under best play</extracomment>
        <translation>%1, total attendu %2</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>That game was continued in another window.</source>
        <translation>Cette partie a été reprise dans une autre fenêtre.</translation>
    </message>
    <message>
        <source>History is off: Qt&apos;s SQLite driver is not installed.</source>
        <translation>Historique désactivé : le pilote SQLite de Qt n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>History is off: cannot create the folder %1.</source>
        <translation>Historique désactivé : impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>History is off: there is no folder %1.</source>
        <translation>Historique désactivé : le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>History is off: %1.</source>
        <translation>Historique désactivé : %1.</translation>
    </message>
    <message>
        <source>History is off: cannot read %1; it is left as it is.</source>
        <translation>Historique désactivé : impossible de lire %1 ; le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>the check of its pages found: %1</source>
        <translation>la vérification de ses pages a trouvé : %1</translation>
    </message>
    <message>
        <source>History is off: %1 was written by a newer Zindaro (schema %2, this one knows %3); it is left as it is.</source>
        <translation>Historique désactivé : %1 a été écrit par un Zindaro plus récent (schéma %2, celui-ci connaît %3) ; le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The history file %1 was damaged: it is kept as %2, and a new history begins with the %3 games it still held readable.</source>
        <translation>Le fichier d&apos;historique %1 était endommagé : il est gardé sous %2, et un nouvel historique commence avec les %3 parties encore lisibles.</translation>
    </message>
    <message>
        <source>History is off: %1 is damaged and could not be set aside (%2).</source>
        <translation>Historique désactivé : %1 est endommagé et n&apos;a pas pu être mis de côté (%2).</translation>
    </message>
    <message>
        <source>History is off: %1 is locked by another program; it is left as it is.</source>
        <translation>Historique désactivé : %1 est verrouillé par un autre programme ; le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>History is off: cannot write %1 (%2); it is left as it is.</source>
        <translation>Historique désactivé : impossible d&apos;écrire %1 (%2) ; le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>History is off: %1 cannot be used (%2); it is left as it is.</source>
        <translation>Historique désactivé : %1 est inutilisable (%2) ; le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The game cannot be kept for later: %1 cannot be used.</source>
        <translation>La partie ne peut pas être gardée pour plus tard : %1 est inutilisable.</translation>
    </message>
    <message>
        <source>The oldest game kept for later from other windows is dropped: %1 are kept at most.</source>
        <translation>La plus ancienne partie gardée pour plus tard par d&apos;autres fenêtres est abandonnée : %1 au plus sont gardées.</translation>
    </message>
    <message>
        <source>The %1 oldest games kept for later from other windows are dropped: %2 are kept at most.</source>
        <translation>Les %1 plus anciennes parties gardées pour plus tard par d&apos;autres fenêtres sont abandonnées : %2 au plus sont gardées.</translation>
    </message>
    <message>
        <source>The game cannot be kept for later (%1).</source>
        <translation>La partie ne peut pas être gardée pour plus tard (%1).</translation>
    </message>
    <message>
        <source>database or disk is full</source>
        <translation>la base de données ou le disque est plein</translation>
    </message>
    <message>
        <source>the history cannot be used</source>
        <translation>l&apos;historique est inutilisable</translation>
    </message>
    <message>
        <source>1 game that could not be written before is now in the history.</source>
        <translation>1 partie qui n&apos;avait pas pu être écrite est maintenant dans l&apos;historique.</translation>
    </message>
    <message>
        <source>%1 games that could not be written before are now in the history.</source>
        <translation>%1 parties qui n&apos;avaient pas pu être écrites sont maintenant dans l&apos;historique.</translation>
    </message>
    <message>
        <source>Could not write the history (%1): the game waits in %2 and will be written when the history can be.</source>
        <extracomment>%1 the trouble, %2 the file the games wait in (the other: %2 how many games, %3 the file)</extracomment>
        <translation>Impossible d&apos;écrire l&apos;historique (%1) : la partie attend dans %2 et sera écrite dès que possible.</translation>
    </message>
    <message>
        <source>Could not write the history (%1): %2 games wait in %3 and will be written when the history can be.</source>
        <translation>Impossible d&apos;écrire l&apos;historique (%1) : %2 parties attendent dans %3 et seront écrites dès que possible.</translation>
    </message>
    <message>
        <source>Could not write the history (%1), nor keep the games beside it (%2): the game waits only until Zindaro closes.</source>
        <translation>Impossible d&apos;écrire l&apos;historique (%1) ou d&apos;y garder les parties à côté (%2) : la partie n&apos;attend que jusqu&apos;à la fermeture de Zindaro.</translation>
    </message>
    <message>
        <source>Could not write the history (%1), nor keep the games beside it (%2): %3 games wait only until Zindaro closes.</source>
        <translation>Impossible d&apos;écrire l&apos;historique (%1) ou d&apos;y garder les parties à côté (%2) : %3 parties n&apos;attendent que jusqu&apos;à la fermeture de Zindaro.</translation>
    </message>
    <message>
        <source>History: %1.</source>
        <translation>Historique : %1.</translation>
    </message>
    <message>
        <source>A game waiting to be written is dropped: %1.</source>
        <translation>Une partie en attente d&apos;écriture est abandonnée : %1.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>the games waiting in %1 cannot be read; the file is kept as %2</source>
        <translation>les parties en attente dans %1 sont illisibles ; le fichier est gardé sous %2</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>impossible de verrouiller %1</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>impossible de supprimer %1</translation>
    </message>
    <message>
        <source>Bringing the history up to date (%1 of %2 games)…</source>
        <extracomment>While the history is upgraded beside the game: %1 games of %2 done</extracomment>
        <translation>Mise à jour de l&apos;historique (%1 parties sur %2)…</translation>
    </message>
    <message>
        <source>The history could not be brought up to date (%1); it is tried again on the next start.</source>
        <translation>L&apos;historique n&apos;a pas pu être mis à jour (%1) ; ce sera réessayé au prochain démarrage.</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept move by move in %1 (%2).</source>
        <translation>La partie en cours ne peut pas être gardée coup par coup dans %1 (%2).</translation>
    </message>
    <message>
        <source>the game is too long to keep</source>
        <translation>la partie est trop longue pour être gardée</translation>
    </message>
    <message>
        <source>History: %1 cannot be read; it is dropped.</source>
        <translation>Historique : %1 ne peut pas être lu ; il est abandonné.</translation>
    </message>
    <message>
        <source>The game left in %1 cannot be continued (%2); it is dropped.</source>
        <translation>La partie laissée dans %1 ne peut pas être continuée (%2) ; elle est abandonnée.</translation>
    </message>
    <message>
        <source>Rebuilding the history (%1 of %2 games)…</source>
        <extracomment>While a damaged history is rebuilt beside the game: %1 games of %2 done</extracomment>
        <translation>Reconstruction de l&apos;historique (%1 parties sur %2)…</translation>
    </message>
    <message>
        <source>History is off: the damaged history could not be rebuilt (%1); it is tried again on the next start.</source>
        <translation>Historique désactivé : l&apos;historique endommagé n&apos;a pas pu être reconstruit (%1) ; ce sera réessayé au prochain démarrage.</translation>
    </message>
    <message>
        <source>cannot rename %1</source>
        <translation>impossible de renommer %1</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Enter</source>
        <extracomment>The names of keys, as the list of keys writes them</extracomment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Entrée (pavé numérique)</translation>
    </message>
    <message>
        <source>Shift+Tab</source>
        <translation>Maj+Tab</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The title of the list of keys (F1)</extracomment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>F1 or Escape closes this list; Help on the main menu tells more.</source>
        <translation>F1 ou Échap ferme cette liste ; « Aide » dans le menu principal en dit plus.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Back</source>
        <extracomment>The menus&apos; way back to the main menu, at the bottom left</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <translation>Reprendre la partie</translation>
    </message>
    <message>
        <source>Classic Game</source>
        <translation>Partie classique</translation>
    </message>
    <message>
        <source>Professional Game</source>
        <translation>Partie professionnelle</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The main menu&apos;s way to the best games and the players&apos; figures</extracomment>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Ends the program</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Host Game</source>
        <translation>Héberger</translation>
    </message>
    <message>
        <source>Join Game</source>
        <translation>Rejoindre</translation>
    </message>
</context>
<context>
    <name>Net</name>
    <message>
        <source>Host Game</source>
        <translation>Héberger</translation>
    </message>
    <message>
        <source>Professional game</source>
        <translation>Partie professionnelle</translation>
    </message>
    <message>
        <source>Classic game</source>
        <translation>Partie classique</translation>
    </message>
    <message>
        <source>Seats for players elsewhere: %1</source>
        <translation>Places pour joueurs ailleurs : %1</translation>
    </message>
    <message>
        <source>Computer seats here: %1</source>
        <translation>Places de l’ordinateur ici : %1</translation>
    </message>
    <message>
        <source>Cannot host: %1</source>
        <translation>Impossible d’héberger : %1</translation>
    </message>
    <message>
        <source>Address:  %1</source>
        <translation>Adresse :  %1</translation>
    </message>
    <message>
        <source>Code:  %1-%2</source>
        <translation>Code :  %1-%2</translation>
    </message>
    <message>
        <source>Give the seat to the computer</source>
        <translation>Donner la place à l’ordinateur</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>Finir la partie</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Join Game</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>The host&apos;s screen shows the address and the code.</source>
        <translation>L’écran de l’hôte montre l’adresse et le code.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Game Across Machines</source>
        <translation>Partie en réseau</translation>
    </message>
    <message>
        <source>Join Again</source>
        <translation>Rejoindre encore</translation>
    </message>
    <message>
        <source>Cannot join: %1</source>
        <translation>Impossible de rejoindre : %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Theme</source>
        <extracomment>The options&apos; choice of the look of the box and the table</extracomment>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>The theme of wood and green cloth</extracomment>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Stone</source>
        <extracomment>The theme of stone</extracomment>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Jouer les sons</translation>
    </message>
    <message>
        <source>Play Musics</source>
        <translation>Jouer la musique</translation>
    </message>
    <message>
        <source>Draw Shadows</source>
        <translation>Dessiner les ombres</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <extracomment>The options&apos; choice of language; %1 is the choice: Automatic or a language&apos;s own name</extracomment>
        <translation>Langue : %1</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Undo or the hint was used: not in the top ten.</source>
        <translation>Annulation ou conseil utilisés : hors des dix meilleurs.</translation>
    </message>
    <message>
        <source>W: watch again, A: analysis</source>
        <extracomment>W and A are the keys</extracomment>
        <translation>W : revoir, A : analyse</translation>
    </message>
    <message>
        <source>Click to quit game.</source>
        <extracomment>Under the results table</extracomment>
        <translation>Cliquez pour quitter la partie.</translation>
    </message>
    <message>
        <source>%1 scores %2 point</source>
        <extracomment>The results of a game of one: %1 the player, %2 the total</extracomment>
        <translation>%1 marque %2 point</translation>
    </message>
    <message>
        <source>%1 scores %2 points</source>
        <translation>%1 marque %2 points</translation>
    </message>
    <message>
        <source>%1 wins with %2 point</source>
        <extracomment>%1 the winner, %2 the total</extracomment>
        <translation>%1 gagne avec %2 point</translation>
    </message>
    <message>
        <source>%1 wins with %2 points</source>
        <translation>%1 gagne avec %2 points</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of a tie: %1 the names so far, %2 the next one</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 tie with %2 point</source>
        <extracomment>%1 the names of the players who tie, %2 their total</extracomment>
        <translation>%1 à égalité avec %2 point</translation>
    </message>
    <message>
        <source>%1 tie with %2 points</source>
        <translation>%1 à égalité avec %2 points</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>That game cannot be watched: %1.</source>
        <translation>Impossible de revoir cette partie : %1.</translation>
    </message>
    <message>
        <source>That game kept no moves: there is nothing to save.</source>
        <translation>Cette partie n&apos;a gardé aucun coup : rien à enregistrer.</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistrée sous %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Pro</source>
        <extracomment>The rule set in the list of the last games: the professional game, short</extracomment>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>  (helped)</source>
        <extracomment>Marks a game of the list in which undo or the hint was used</extracomment>
        <translation>  (aidée)</translation>
    </message>
    <message>
        <source>instant</source>
        <extracomment>The replay&apos;s speed: as fast as the game was played</extracomment>
        <translation>instantané</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>Replay: move %1 of %2, %3, %4.</source>
        <extracomment>The replay&apos;s status line: %1 the moves played, %2 of how many, %3 the speed, %4 playing, paused or the end</extracomment>
        <translation>Revoir : coup %1 sur %2, %3, %4.</translation>
    </message>
    <message>
        <source>Space: play or pause, Left/Right: decision, 1-4: speed, A: analysis, Escape: back.</source>
        <translation>Espace : lecture/pause, Gauche/Droite : décision, 1-4 : vitesse, A : analyse, Échap : retour.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <extracomment>The title of the screen that rates every decision of a game</extracomment>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Points perdus</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Décisions</translation>
    </message>
    <message>
        <source>%1 lost no points.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>%1 n&apos;a perdu aucun point.</translation>
    </message>
    <message>
        <source>The costliest decisions of %1:</source>
        <translation>Les décisions les plus coûteuses de %1 :</translation>
    </message>
    <message>
        <source>Turn %1, throw %2, dice %3: %4 lost %5; best: %6</source>
        <extracomment>A costly decision: %1 the turn, %2 the throw, %3 the dice, %4 the choice made, %5 the points it lost, %6 the best choice</extracomment>
        <translation>Tour %1, lancer %2, dés %3 : %4 a coûté %5 ; meilleur : %6</translation>
    </message>
    <message>
        <source>Points lost per turn</source>
        <translation>Points perdus par tour</translation>
    </message>
    <message>
        <source>Accurate: within %1 points of the best. Luck: the dice against what was expected.</source>
        <extracomment>%1 is the margin, 0.5</extracomment>
        <translation>Précis : à %1 point au plus du meilleur. Chance : les dés face à l&apos;attendu.</translation>
    </message>
    <message>
        <source>Up/Down: player, W: watch the game, Escape: back.</source>
        <translation>Haut/Bas : joueur, W : voir la partie, Échap : retour.</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Dernières parties</translation>
    </message>
    <message>
        <source>No game has been kept yet.</source>
        <translation>Aucune partie n&apos;a encore été gardée.</translation>
    </message>
    <message>
        <source>  (no moves kept)</source>
        <translation>  (sans les coups)</translation>
    </message>
    <message>
        <source>Enter or a click: watch, A: analysis, S: save to a file, Escape: back.</source>
        <translation>Entrée ou clic : voir, A : analyse, S : enregistrer, Échap : retour.</translation>
    </message>
    <message>
        <source>Games with undo or the hint are marked &quot;helped&quot;: they are not in the top ten.</source>
        <translation>Les parties avec annulation ou conseil sont marquées « aidée » : hors des dix meilleurs.</translation>
    </message>
</context>
<context>
    <name>Rows</name>
    <message>
        <source>Ones</source>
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
        <source>Straight</source>
        <translation>Suite</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Zindaro</source>
        <translation>Zindaro</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The last row of the score sheet: a player&apos;s sum</extracomment>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>G: the last games, to watch again, analyse or save</source>
        <extracomment>A link to the list of the last games; G is the key that opens it</extracomment>
        <translation>G : les dernières parties, à revoir, analyser ou enregistrer</translation>
    </message>
    <message>
        <source>Games in which undo or the hint was used are not in the top ten.</source>
        <translation>Les parties avec annulation ou conseil ne figurent pas parmi les dix meilleures.</translation>
    </message>
    <message>
        <source> (computer)</source>
        <extracomment>After a name: the player was the computer</extracomment>
        <translation> (ordinateur)</translation>
    </message>
    <message>
        <source> (expert)</source>
        <extracomment>After a name: the player was the computer playing the best moves</extracomment>
        <translation> (expert)</translation>
    </message>
    <message>
        <source>Professional</source>
        <extracomment>The rule sets: the Scores screen&apos;s tabs</extracomment>
        <translation>Professionnel</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>No history of games is kept.</source>
        <translation>Aucun historique des parties n&apos;est tenu.</translation>
    </message>
    <message>
        <source>No professional game has been finished yet.</source>
        <translation>Aucune partie professionnelle n&apos;a encore été terminée.</translation>
    </message>
    <message>
        <source>No classic game has been finished yet.</source>
        <translation>Aucune partie classique n&apos;a encore été terminée.</translation>
    </message>
    <message>
        <source>Top Ten</source>
        <extracomment>The ten best games</extracomment>
        <translation>Les dix meilleures</translation>
    </message>
    <message>
        <source>Games</source>
        <extracomment>The heads of the players&apos; figures, short: each stands over a column about 40 pixels wide</extracomment>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vict.</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moy.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Zindaros</source>
        <extracomment>The number of five equal dice recorded in the Zindaro row</extracomment>
        <translation>Zindaros</translation>
    </message>
    <message>
        <source>3rd throw</source>
        <extracomment>The share of games in which the player took the third throw</extracomment>
        <translation>3e lancer</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>%1 %2 more above</source>
        <extracomment>A mark over or under the list of players: an arrow, then how many more players there are</extracomment>
        <translation>%1 %2 de plus au-dessus</translation>
    </message>
    <message>
        <source>%1 %2 more below</source>
        <translation>%1 %2 de plus en dessous</translation>
    </message>
    <message>
        <source>%1: 1 game</source>
        <extracomment>The title of the line of a player&apos;s last totals: %1 the player</extracomment>
        <translation>%1 : 1 partie</translation>
    </message>
    <message>
        <source>%1: last %2 games</source>
        <extracomment>%1 the player, %2 how many games the line shows</extracomment>
        <translation>%1 : %2 dernières parties</translation>
    </message>
    <message>
        <source>Totals</source>
        <extracomment>The title of the histogram of all of a player&apos;s totals</extracomment>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>New best: %1</source>
        <extracomment>In the results table&apos;s bottom border: the players who beat their best, with their totals</extracomment>
        <translation>Nouveau record : %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings of the last session could not be saved: %1.

The settings file &quot;%2&quot; was left as it was, so the game starts with the settings saved before.</source>
        <translation>Les réglages de la dernière session n&apos;ont pas pu être enregistrés : %1.

Le fichier de réglages « %2 » est resté tel quel ; le jeu démarre avec les réglages enregistrés auparavant.</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Player %1</source>
        <extracomment>A seat of the set-up; %1 is its number</extracomment>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The tick box that puts the computer in a seat</extracomment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>The tick box that makes a seat&apos;s computer play the best moves</extracomment>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 recorded %2: %3.</source>
        <extracomment>Another player&apos;s record: %1 the player, %2 the row, %3 the score</extracomment>
        <translation>%1 a inscrit %2 : %3.</translation>
    </message>
    <message>
        <source>%1&apos;s turn: </source>
        <extracomment>Starts the status line; %1 is the player&apos;s name, the rest of the line follows</extracomment>
        <translation>À %1 de jouer : </translation>
    </message>
    <message>
        <source>%1 + %2 for the first throw</source>
        <extracomment>Pointing at a row after the first throw: %1 the row&apos;s score, %2 the 5 points more</extracomment>
        <translation>%1 + %2 pour le premier lancer</translation>
    </message>
    <message>
        <source>%1 - %2 for the third throw</source>
        <extracomment>Pointing at a row after the third throw: %1 the row&apos;s score, %2 the 5 points less</extracomment>
        <translation>%1 - %2 pour le troisième lancer</translation>
    </message>
    <message>
        <source>click on the screen or press Space to throw.</source>
        <translation>cliquez sur l&apos;écran ou appuyez sur Espace pour lancer.</translation>
    </message>
    <message>
        <source>Drag mouse to rotate screen, hold down Ctrl button to scale.</source>
        <translation>Faites glisser la souris pour tourner la vue, avec Ctrl enfoncé pour zoomer.</translation>
    </message>
    <message>
        <source>click the dice to hold and &quot;Roll Again&quot;, or record your score.</source>
        <translation>cliquez les dés à garder puis « Relancer », ou inscrivez votre score.</translation>
    </message>
    <message>
        <source>record your score, or click the dice to hold and &quot;Roll Again&quot;.</source>
        <translation>inscrivez votre score, ou cliquez les dés à garder puis « Relancer ».</translation>
    </message>
    <message>
        <source>record your score.</source>
        <translation>inscrivez votre score.</translation>
    </message>
    <message>
        <source>the computer plays.</source>
        <translation>l&apos;ordinateur joue.</translation>
    </message>
    <message>
        <source>You can not record Bonus less than 20 in professional game.</source>
        <translation>En partie professionnelle, un Bonus de moins de 20 ne peut pas être inscrit.</translation>
    </message>
    <message>
        <source>playing at another machine.</source>
        <translation>joue sur une autre machine.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Undo and the hint keep this game out of the top ten.</source>
        <translation>L&apos;annulation et le conseil excluent cette partie des dix meilleures.</translation>
    </message>
    <message>
        <source>Roll Again</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>The button that shows or hides the hint; short, it is 52 pixels wide</extracomment>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The button that takes back the last move; short, it is 52 pixels wide</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TNetSession</name>
    <message>
        <source>Computer %1</source>
        <translation>Ordinateur %1</translation>
    </message>
    <message>
        <source>refused: the code is 8 letters and digits</source>
        <translation>refusé : le code a 8 lettres et chiffres</translation>
    </message>
    <message>
        <source>open: waiting for a player</source>
        <translation>libre : en attente d’un joueur</translation>
    </message>
    <message>
        <source>%1 (left)</source>
        <translation>%1 (parti)</translation>
    </message>
    <message>
        <source>%1 (here)</source>
        <translation>%1 (ici)</translation>
    </message>
    <message>
        <source>%1 (the host)</source>
        <translation>%1 (l’hôte)</translation>
    </message>
    <message>
        <source>%1 (joined)</source>
        <translation>%1 (a rejoint)</translation>
    </message>
    <message>
        <source>Seat %1  %2</source>
        <translation>Place %1  %2</translation>
    </message>
    <message>
        <source>The connection to the host is lost</source>
        <translation>La connexion avec l’hôte est perdue</translation>
    </message>
    <message>
        <source>The game is over: played to the end</source>
        <translation>La partie est finie : jouée jusqu’au bout</translation>
    </message>
    <message>
        <source>The game is over: %1</source>
        <translation>La partie est finie : %1</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>En attente de %1</translation>
    </message>
    <message>
        <source>Playing: throw %1</source>
        <translation>En cours : lancer %1</translation>
    </message>
    <message>
        <source>Waiting for one more player to join</source>
        <translation>En attente d’un autre joueur</translation>
    </message>
    <message>
        <source>Waiting for %1 more players to join</source>
        <translation>En attente de %1 autres joueurs</translation>
    </message>
    <message>
        <source>Everyone is here: start the game</source>
        <translation>Tout le monde est là : commencez</translation>
    </message>
    <message>
        <source>Joined: waiting for the host to start</source>
        <translation>Rejoint : en attente du départ par l’hôte</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Refused: the code is wrong</source>
        <translation>Refusé : le code est faux</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refusé : %1</translation>
    </message>
    <message>
        <source>The host cannot be reached (%1)</source>
        <translation>L’hôte est injoignable (%1)</translation>
    </message>
    <message>
        <source>the network part of the game is missing or damaged</source>
        <translation>la partie réseau du jeu manque ou est endommagée</translation>
    </message>
</context>
</TS>
