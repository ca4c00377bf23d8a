<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>Made by the Zindaro developers</source>
        <translation>Gemacht von den Zindaro-Entwicklern</translation>
    </message>
    <message>
        <source>Zindaro version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Zindaro Version %1</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Full screen on or off</source>
        <translation>Vollbild ein oder aus</translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation>Diese Liste der Tasten</translation>
    </message>
    <message>
        <source>Close this list</source>
        <translation>Diese Liste schließen</translation>
    </message>
    <message>
        <source>End the game (End Game asks)</source>
        <translation>Das Spiel beenden (wenn „Spiel beenden“ fragt)</translation>
    </message>
    <message>
        <source>Play on (End Game asks)</source>
        <translation>Weiterspielen (wenn „Spiel beenden“ fragt)</translation>
    </message>
    <message>
        <source>Throw the dice</source>
        <translation>Die Würfel werfen</translation>
    </message>
    <message>
        <source>Record in the highlighted row</source>
        <translation>In die markierte Zeile eintragen</translation>
    </message>
    <message>
        <source>Hold or put back a die (numbered left to right)</source>
        <translation>Einen Würfel halten oder zurücklegen (von links nach rechts nummeriert)</translation>
    </message>
    <message>
        <source>Hold or put back the die clicked</source>
        <translation>Den angeklickten Würfel halten oder zurücklegen</translation>
    </message>
    <message>
        <source>Look at a player&apos;s sheet (again: back), also a click on the name</source>
        <translation>Den Block eines Spielers ansehen (nochmals: zurück), auch per Klick auf den Namen</translation>
    </message>
    <message>
        <source>Roll Again</source>
        <translation>Neu würfeln</translation>
    </message>
    <message>
        <source>Highlight the free row above</source>
        <translation>Die freie Zeile darüber markieren</translation>
    </message>
    <message>
        <source>Highlight the free row below</source>
        <translation>Die freie Zeile darunter markieren</translation>
    </message>
    <message>
        <source>End Game (asks first)</source>
        <translation>Spiel beenden (fragt vorher)</translation>
    </message>
    <message>
        <source>Show or hide the hint</source>
        <translation>Den Tipp zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Undo your last hold or record</source>
        <translation>Das letzte Halten oder Eintragen zurücknehmen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Turn the view left</source>
        <translation>Die Ansicht nach links drehen</translation>
    </message>
    <message>
        <source>Turn the view right</source>
        <translation>Die Ansicht nach rechts drehen</translation>
    </message>
    <message>
        <source>Tilt the view</source>
        <translation>Die Ansicht kippen</translation>
    </message>
    <message>
        <source>Tilt the view the other way</source>
        <translation>Die Ansicht in die andere Richtung kippen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>The view as it was at the start</source>
        <translation>Die Ansicht wie zu Beginn</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>Watch this game again</source>
        <translation>Dieses Spiel noch einmal ansehen</translation>
    </message>
    <message>
        <source>The analysis of this game</source>
        <translation>Die Analyse dieses Spiels</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Abspielen oder anhalten</translation>
    </message>
    <message>
        <source>To the next decision</source>
        <translation>Zur nächsten Entscheidung</translation>
    </message>
    <message>
        <source>To the decision before</source>
        <translation>Zur vorigen Entscheidung</translation>
    </message>
    <message>
        <source>Speed: 1x, 2x, 4x, instant</source>
        <translation>Tempo: 1x, 2x, 4x, sofort</translation>
    </message>
    <message>
        <source>Watch this game</source>
        <translation>Dieses Spiel ansehen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>The player above</source>
        <translation>Der Spieler darüber</translation>
    </message>
    <message>
        <source>The player below</source>
        <translation>Der Spieler darunter</translation>
    </message>
    <message>
        <source>Choose a player</source>
        <translation>Einen Spieler wählen</translation>
    </message>
    <message>
        <source>The last games: watch, analyse, save</source>
        <translation>Die letzten Spiele: ansehen, analysieren, speichern</translation>
    </message>
    <message>
        <source>The game above</source>
        <translation>Das Spiel darüber</translation>
    </message>
    <message>
        <source>The game below</source>
        <translation>Das Spiel darunter</translation>
    </message>
    <message>
        <source>Watch the game clicked</source>
        <translation>Das angeklickte Spiel ansehen</translation>
    </message>
    <message>
        <source>Watch the game</source>
        <translation>Das Spiel ansehen</translation>
    </message>
    <message>
        <source>The analysis of the game</source>
        <translation>Die Analyse des Spiels</translation>
    </message>
    <message>
        <source>Save the game to a file</source>
        <translation>Das Spiel in einer Datei speichern</translation>
    </message>
    <message>
        <source>Highlight the choice above</source>
        <translation>Die Wahl darüber markieren</translation>
    </message>
    <message>
        <source>Highlight the choice below</source>
        <translation>Die Wahl darunter markieren</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>The other rule set</source>
        <translation>Die anderen Spielregeln</translation>
    </message>
    <message>
        <source>Earlier players of the list</source>
        <translation>Frühere Spieler der Liste</translation>
    </message>
    <message>
        <source>Later players of the list</source>
        <translation>Spätere Spieler der Liste</translation>
    </message>
    <message>
        <source>Choose a rule set or a player</source>
        <translation>Spielregeln oder einen Spieler wählen</translation>
    </message>
    <message>
        <source>Highlight the one before</source>
        <translation>Das Vorige markieren</translation>
    </message>
    <message>
        <source>Highlight the next one</source>
        <translation>Das Nächste markieren</translation>
    </message>
    <message>
        <source>Choose the highlighted word, tick the box, end the name</source>
        <translation>Das markierte Wort wählen, das Kästchen ankreuzen, den Namen abschließen</translation>
    </message>
    <message>
        <source>Choose the highlighted word, tick the box</source>
        <translation>Das markierte Wort wählen, das Kästchen ankreuzen</translation>
    </message>
    <message>
        <source>Choose a word</source>
        <translation>Ein Wort wählen</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <source>Take or free a seat</source>
        <translation>Einen Platz besetzen oder freigeben</translation>
    </message>
    <message>
        <source>A computer in that seat</source>
        <translation>Ein Computer auf diesem Platz</translation>
    </message>
    <message>
        <source>An expert in that seat</source>
        <translation>Ein Experte auf diesem Platz</translation>
    </message>
    <message>
        <source>The theme</source>
        <translation>Das Aussehen</translation>
    </message>
    <message>
        <source>Sounds on or off</source>
        <translation>Geräusche ein oder aus</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Musik ein oder aus</translation>
    </message>
    <message>
        <source>Shadows on or off</source>
        <translation>Schatten ein oder aus</translation>
    </message>
    <message>
        <source>Open or close this list</source>
        <translation>Diese Liste öffnen oder schließen</translation>
    </message>
    <message>
        <source>Every player&apos;s column on one table, or one sheet again</source>
        <translation>Alle Spalten der Spieler auf einer Tabelle, oder wieder ein Blatt</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>no row</source>
        <translation>keine Zeile</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>A decision of the analysis: the dice kept follow, &quot;keep 3 3 6&quot;</extracomment>
        <translation>behalte</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>write the history of games to FILE as CSV and exit</source>
        <translation>den Verlauf der Spiele als CSV in FILE schreiben und beenden</translation>
    </message>
    <message>
        <source>rate every decision of the game in FILE against the best play and exit</source>
        <translation>jede Entscheidung des Spiels in FILE am besten Spiel messen und beenden</translation>
    </message>
    <message>
        <source>with --analyse: print one JSON object</source>
        <translation>mit --analyse: ein JSON-Objekt ausgeben</translation>
    </message>
    <message>
        <source>watch the game in FILE again</source>
        <translation>das Spiel in FILE noch einmal ansehen</translation>
    </message>
    <message>
        <source>Usage: zindaro [OPTION]...
A 3D dice game for one to five players, people or computer players.
Without options the game starts.

Options:
</source>
        <extracomment>The head of --help; OPTION and the option names stay as they are</extracomment>
        <translation>Aufruf: zindaro [OPTION]...
Ein 3D-Würfelspiel für einen bis fünf Spieler, Menschen oder Computer.
Ohne Optionen beginnt das Spiel.

Optionen:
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
Bilder, Musik und Schrift werden aus dem Ordner Data neben dem Programm gelesen,
sonst aus share/zindaro/Data der Installation oder der XDG-Datenordner.
Die Einstellungen liegen in ~/.config/Qorv/Zindaro.conf, der Verlauf der Spiele in
~/.local/share/Qorv/Zindaro/zindaro.sqlite.
</translation>
    </message>
</context>
<context>
    <name>Data</name>
    <message>
        <source>Cannot read the font &quot;%1&quot; in the folder &quot;%2&quot;.</source>
        <translation>Die Schrift „%1“ im Ordner „%2“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot use the Data folder &quot;%1&quot;: %2.</source>
        <translation>Der Ordner Data „%1“ kann nicht benutzt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot use the Data folder &quot;%1&quot;: it is not a folder.</source>
        <translation>Der Ordner Data „%1“ kann nicht benutzt werden: er ist kein Ordner.</translation>
    </message>
    <message>
        <source>Cannot read the %1 &quot;%2&quot; in the folder &quot;%3&quot;: %4.</source>
        <translation>%1 „%2“ im Ordner „%3“ kann nicht gelesen werden: %4.</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot find the Data folder of the game; looked in %1.</source>
        <translation>Der Ordner Data des Spiels ist nicht zu finden; gesucht in %1.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; in the folder &quot;%2&quot; is too large.</source>
        <translation>Das Bild „%1“ im Ordner „%2“ ist zu groß.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot; in the folder &quot;%2&quot;.</source>
        <translation>Das Bild „%1“ im Ordner „%2“ kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Throw %1 of %2</source>
        <extracomment>Beside End Game: the throw of the turn (%1) and how many it may have (%2)</extracomment>
        <translation>Wurf %1 von %2</translation>
    </message>
    <message>
        <source>End this game now?</source>
        <translation>Dieses Spiel jetzt beenden?</translation>
    </message>
    <message>
        <source>End Game or Enter: end it.   Escape: play on.</source>
        <extracomment>Under End Game&apos;s question; End Game is the button</extracomment>
        <translation>„Spiel beenden“ oder Enter: beenden.   Escape: weiterspielen.</translation>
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
        <translation>Tipp: umrahmte Zeile eintragen</translation>
    </message>
    <message>
        <source>Hint: hold ringed dice</source>
        <translation>Tipp: eingekreiste Würfel halten</translation>
    </message>
    <message>
        <source>%1, expected %2, lead %3%4</source>
        <extracomment>%1 the advice, %2 the expected final total, %3 a plus sign or nothing, %4 the expected lead</extracomment>
        <translation>%1, erwartet %2, Vorsprung %3%4</translation>
    </message>
    <message>
        <source>%1, expected total %2</source>
        <extracomment>%1 the advice, %2 the expected final total under best play</extracomment>
        <translation>%1, erwartete Summe %2</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>That game was continued in another window.</source>
        <translation>Dieses Spiel wurde in einem anderen Fenster fortgesetzt.</translation>
    </message>
    <message>
        <source>History is off: Qt&apos;s SQLite driver is not installed.</source>
        <translation>Verlauf aus: Der SQLite-Treiber von Qt ist nicht installiert.</translation>
    </message>
    <message>
        <source>History is off: cannot create the folder %1.</source>
        <translation>Verlauf aus: Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>History is off: there is no folder %1.</source>
        <translation>Verlauf aus: Es gibt keinen Ordner %1.</translation>
    </message>
    <message>
        <source>History is off: %1.</source>
        <translation>Verlauf aus: %1.</translation>
    </message>
    <message>
        <source>History is off: cannot read %1; it is left as it is.</source>
        <translation>Verlauf aus: %1 kann nicht gelesen werden; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>the check of its pages found: %1</source>
        <translation>die Prüfung seiner Seiten ergab: %1</translation>
    </message>
    <message>
        <source>History is off: %1 was written by a newer Zindaro (schema %2, this one knows %3); it is left as it is.</source>
        <translation>Verlauf aus: %1 wurde von einem neueren Zindaro geschrieben (Schema %2, dieses kennt %3); die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The history file %1 was damaged: it is kept as %2, and a new history begins with the %3 games it still held readable.</source>
        <translation>Die Verlaufsdatei %1 war beschädigt: Sie bleibt als %2 erhalten, und ein neuer Verlauf beginnt mit den %3 Spielen, die noch lesbar waren.</translation>
    </message>
    <message>
        <source>History is off: %1 is damaged and could not be set aside (%2).</source>
        <translation>Verlauf aus: %1 ist beschädigt und konnte nicht beiseitegelegt werden (%2).</translation>
    </message>
    <message>
        <source>History is off: %1 is locked by another program; it is left as it is.</source>
        <translation>Verlauf aus: %1 ist von einem anderen Programm gesperrt; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>History is off: cannot write %1 (%2); it is left as it is.</source>
        <translation>Verlauf aus: %1 kann nicht geschrieben werden (%2); die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>History is off: %1 cannot be used (%2); it is left as it is.</source>
        <translation>Verlauf aus: %1 ist nicht benutzbar (%2); die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The game cannot be kept for later: %1 cannot be used.</source>
        <translation>Das Spiel kann nicht für später aufbewahrt werden: %1 ist nicht benutzbar.</translation>
    </message>
    <message>
        <source>The oldest game kept for later from other windows is dropped: %1 are kept at most.</source>
        <translation>Das älteste aus anderen Fenstern aufbewahrte Spiel wird verworfen: Höchstens %1 werden aufbewahrt.</translation>
    </message>
    <message>
        <source>The %1 oldest games kept for later from other windows are dropped: %2 are kept at most.</source>
        <translation>Die %1 ältesten aus anderen Fenstern aufbewahrten Spiele werden verworfen: Höchstens %2 werden aufbewahrt.</translation>
    </message>
    <message>
        <source>The game cannot be kept for later (%1).</source>
        <translation>Das Spiel kann nicht für später aufbewahrt werden (%1).</translation>
    </message>
    <message>
        <source>database or disk is full</source>
        <translation>Datenbank oder Datenträger ist voll</translation>
    </message>
    <message>
        <source>the history cannot be used</source>
        <translation>der Verlauf ist nicht benutzbar</translation>
    </message>
    <message>
        <source>1 game that could not be written before is now in the history.</source>
        <translation>1 Spiel, das zuvor nicht geschrieben werden konnte, ist jetzt im Verlauf.</translation>
    </message>
    <message>
        <source>%1 games that could not be written before are now in the history.</source>
        <translation>%1 Spiele, die zuvor nicht geschrieben werden konnten, sind jetzt im Verlauf.</translation>
    </message>
    <message>
        <source>Could not write the history (%1): the game waits in %2 and will be written when the history can be.</source>
        <extracomment>%1 the trouble, %2 the file the games wait in (the other: %2 how many games, %3 the file)</extracomment>
        <translation>Der Verlauf konnte nicht geschrieben werden (%1): Das Spiel wartet in %2 und wird geschrieben, sobald der Verlauf es zulässt.</translation>
    </message>
    <message>
        <source>Could not write the history (%1): %2 games wait in %3 and will be written when the history can be.</source>
        <translation>Der Verlauf konnte nicht geschrieben werden (%1): %2 Spiele warten in %3 und werden geschrieben, sobald der Verlauf es zulässt.</translation>
    </message>
    <message>
        <source>Could not write the history (%1), nor keep the games beside it (%2): the game waits only until Zindaro closes.</source>
        <translation>Der Verlauf konnte nicht geschrieben werden (%1), auch nicht die Spiele daneben (%2): Das Spiel wartet nur, bis Zindaro schließt.</translation>
    </message>
    <message>
        <source>Could not write the history (%1), nor keep the games beside it (%2): %3 games wait only until Zindaro closes.</source>
        <translation>Der Verlauf konnte nicht geschrieben werden (%1), auch nicht die Spiele daneben (%2): %3 Spiele warten nur, bis Zindaro schließt.</translation>
    </message>
    <message>
        <source>History: %1.</source>
        <translation>Verlauf: %1.</translation>
    </message>
    <message>
        <source>A game waiting to be written is dropped: %1.</source>
        <translation>Ein Spiel, das auf das Schreiben wartete, wird verworfen: %1.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the games waiting in %1 cannot be read; the file is kept as %2</source>
        <translation>die in %1 wartenden Spiele können nicht gelesen werden; die Datei bleibt als %2 erhalten</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>%1 kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Bringing the history up to date (%1 of %2 games)…</source>
        <extracomment>While the history is upgraded beside the game: %1 games of %2 done</extracomment>
        <translation>Der Verlauf wird auf den neuesten Stand gebracht (%1 von %2 Spielen)…</translation>
    </message>
    <message>
        <source>The history could not be brought up to date (%1); it is tried again on the next start.</source>
        <translation>Der Verlauf konnte nicht auf den neuesten Stand gebracht werden (%1); beim nächsten Start wird es erneut versucht.</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept move by move in %1 (%2).</source>
        <translation>Das laufende Spiel kann nicht Zug um Zug in %1 aufbewahrt werden (%2).</translation>
    </message>
    <message>
        <source>the game is too long to keep</source>
        <translation>das Spiel ist zu lang, um es aufzubewahren</translation>
    </message>
    <message>
        <source>History: %1 cannot be read; it is dropped.</source>
        <translation>Verlauf: %1 kann nicht gelesen werden; die Datei wird verworfen.</translation>
    </message>
    <message>
        <source>The game left in %1 cannot be continued (%2); it is dropped.</source>
        <translation>Das in %1 hinterlassene Spiel kann nicht fortgesetzt werden (%2); es wird verworfen.</translation>
    </message>
    <message>
        <source>Rebuilding the history (%1 of %2 games)…</source>
        <extracomment>While a damaged history is rebuilt beside the game: %1 games of %2 done</extracomment>
        <translation>Der Verlauf wird neu aufgebaut (%1 von %2 Spielen)…</translation>
    </message>
    <message>
        <source>History is off: the damaged history could not be rebuilt (%1); it is tried again on the next start.</source>
        <translation>Verlauf aus: Der beschädigte Verlauf konnte nicht neu aufgebaut werden (%1); beim nächsten Start wird es erneut versucht.</translation>
    </message>
    <message>
        <source>cannot rename %1</source>
        <translation>%1 kann nicht umbenannt werden</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Enter</source>
        <extracomment>The names of keys, as the list of keys writes them</extracomment>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Enter (Ziffernblock)</translation>
    </message>
    <message>
        <source>Shift+Tab</source>
        <translation>Umschalt+Tab</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The title of the list of keys (F1)</extracomment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>F1 or Escape closes this list; Help on the main menu tells more.</source>
        <translation>F1 oder Escape schließt diese Liste; „Hilfe“ im Hauptmenü erklärt mehr.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Back</source>
        <extracomment>The menus&apos; way back to the main menu, at the bottom left</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <translation>Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Classic Game</source>
        <translation>Klassisches Spiel</translation>
    </message>
    <message>
        <source>Professional Game</source>
        <translation>Profi-Spiel</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The main menu&apos;s way to the best games and the players&apos; figures</extracomment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Ends the program</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Host Game</source>
        <translation>Spiel eröffnen</translation>
    </message>
    <message>
        <source>Join Game</source>
        <translation>Spiel beitreten</translation>
    </message>
</context>
<context>
    <name>Net</name>
    <message>
        <source>Host Game</source>
        <translation>Spiel eröffnen</translation>
    </message>
    <message>
        <source>Professional game</source>
        <translation>Profi-Spiel</translation>
    </message>
    <message>
        <source>Classic game</source>
        <translation>Klassisches Spiel</translation>
    </message>
    <message>
        <source>Seats for players elsewhere: %1</source>
        <translation>Plätze für Spieler anderswo: %1</translation>
    </message>
    <message>
        <source>Computer seats here: %1</source>
        <translation>Computerplätze hier: %1</translation>
    </message>
    <message>
        <source>Cannot host: %1</source>
        <translation>Kann nicht eröffnen: %1</translation>
    </message>
    <message>
        <source>Address:  %1</source>
        <translation>Adresse:  %1</translation>
    </message>
    <message>
        <source>Code:  %1-%2</source>
        <translation>Code:  %1-%2</translation>
    </message>
    <message>
        <source>Give the seat to the computer</source>
        <translation>Den Platz dem Computer geben</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>Das Spiel beenden</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Join Game</source>
        <translation>Spiel beitreten</translation>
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
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>The host&apos;s screen shows the address and the code.</source>
        <translation>Der Bildschirm des Gastgebers zeigt Adresse und Code.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Game Across Machines</source>
        <translation>Spiel über das Netz</translation>
    </message>
    <message>
        <source>Join Again</source>
        <translation>Wieder beitreten</translation>
    </message>
    <message>
        <source>Cannot join: %1</source>
        <translation>Kann nicht beitreten: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Theme</source>
        <extracomment>The options&apos; choice of the look of the box and the table</extracomment>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>The theme of wood and green cloth</extracomment>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Stone</source>
        <extracomment>The theme of stone</extracomment>
        <translation>Stein</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Geräusche abspielen</translation>
    </message>
    <message>
        <source>Play Musics</source>
        <translation>Musik abspielen</translation>
    </message>
    <message>
        <source>Draw Shadows</source>
        <translation>Schatten zeichnen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <extracomment>The options&apos; choice of language; %1 is the choice: Automatic or a language&apos;s own name</extracomment>
        <translation>Sprache: %1</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Spiel beenden</translation>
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
        <translation>Rücknahme oder Tipp benutzt: nicht in der Bestenliste.</translation>
    </message>
    <message>
        <source>W: watch again, A: analysis</source>
        <extracomment>W and A are the keys</extracomment>
        <translation>W: noch einmal ansehen, A: Analyse</translation>
    </message>
    <message>
        <source>Click to quit game.</source>
        <extracomment>Under the results table</extracomment>
        <translation>Klicken, um das Spiel zu verlassen.</translation>
    </message>
    <message>
        <source>%1 scores %2 point</source>
        <extracomment>The results of a game of one: %1 the player, %2 the total</extracomment>
        <translation>%1 erzielt %2 Punkt</translation>
    </message>
    <message>
        <source>%1 scores %2 points</source>
        <translation>%1 erzielt %2 Punkte</translation>
    </message>
    <message>
        <source>%1 wins with %2 point</source>
        <extracomment>%1 the winner, %2 the total</extracomment>
        <translation>%1 gewinnt mit %2 Punkt</translation>
    </message>
    <message>
        <source>%1 wins with %2 points</source>
        <translation>%1 gewinnt mit %2 Punkten</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of a tie: %1 the names so far, %2 the next one</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 tie with %2 point</source>
        <extracomment>%1 the names of the players who tie, %2 their total</extracomment>
        <translation>%1 gleichauf mit %2 Punkt</translation>
    </message>
    <message>
        <source>%1 tie with %2 points</source>
        <translation>%1 gleichauf mit %2 Punkten</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>That game cannot be watched: %1.</source>
        <translation>Dieses Spiel kann nicht angesehen werden: %1.</translation>
    </message>
    <message>
        <source>That game kept no moves: there is nothing to save.</source>
        <translation>Von diesem Spiel sind keine Züge erhalten: es gibt nichts zu speichern.</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Pro</source>
        <extracomment>The rule set in the list of the last games: the professional game, short</extracomment>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>  (helped)</source>
        <extracomment>Marks a game of the list in which undo or the hint was used</extracomment>
        <translation>  (mit Hilfe)</translation>
    </message>
    <message>
        <source>instant</source>
        <extracomment>The replay&apos;s speed: as fast as the game was played</extracomment>
        <translation>sofort</translation>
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
        <translation>Ende</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>Replay: move %1 of %2, %3, %4.</source>
        <extracomment>The replay&apos;s status line: %1 the moves played, %2 of how many, %3 the speed, %4 playing, paused or the end</extracomment>
        <translation>Wiederholung: Zug %1 von %2, %3, %4.</translation>
    </message>
    <message>
        <source>Space: play or pause, Left/Right: decision, 1-4: speed, A: analysis, Escape: back.</source>
        <translation>Leertaste: abspielen/anhalten, Links/Rechts: Entscheidung, 1-4: Tempo, A: Analyse, Escape: zurück.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <extracomment>The title of the screen that rates every decision of a game</extracomment>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Entscheidungen</translation>
    </message>
    <message>
        <source>%1 lost no points.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>%1 hat keine Punkte verschenkt.</translation>
    </message>
    <message>
        <source>The costliest decisions of %1:</source>
        <translation>Die teuersten Entscheidungen von %1:</translation>
    </message>
    <message>
        <source>Turn %1, throw %2, dice %3: %4 lost %5; best: %6</source>
        <extracomment>A costly decision: %1 the turn, %2 the throw, %3 the dice, %4 the choice made, %5 the points it lost, %6 the best choice</extracomment>
        <translation>Runde %1, Wurf %2, Würfel %3: %4 kostete %5; am besten: %6</translation>
    </message>
    <message>
        <source>Points lost per turn</source>
        <translation>Verlorene Punkte je Runde</translation>
    </message>
    <message>
        <source>Accurate: within %1 points of the best. Luck: the dice against what was expected.</source>
        <extracomment>%1 is the margin, 0.5</extracomment>
        <translation>Genau: höchstens %1 Punkte unter dem Besten. Glück: die Würfel gegen die Erwartung.</translation>
    </message>
    <message>
        <source>Up/Down: player, W: watch the game, Escape: back.</source>
        <translation>Auf/Ab: Spieler, W: Spiel ansehen, Escape: zurück.</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Letzte Spiele</translation>
    </message>
    <message>
        <source>No game has been kept yet.</source>
        <translation>Noch ist kein Spiel gespeichert.</translation>
    </message>
    <message>
        <source>  (no moves kept)</source>
        <translation>  (ohne Züge)</translation>
    </message>
    <message>
        <source>Enter or a click: watch, A: analysis, S: save to a file, Escape: back.</source>
        <translation>Enter oder Klick: ansehen, A: Analyse, S: in Datei speichern, Escape: zurück.</translation>
    </message>
    <message>
        <source>Games with undo or the hint are marked &quot;helped&quot;: they are not in the top ten.</source>
        <translation>Spiele mit Rücknahme oder Tipp sind „mit Hilfe“ markiert: sie kommen nicht in die Bestenliste.</translation>
    </message>
</context>
<context>
    <name>Rows</name>
    <message>
        <source>Ones</source>
        <translation>Einer</translation>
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
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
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
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>G: the last games, to watch again, analyse or save</source>
        <extracomment>A link to the list of the last games; G is the key that opens it</extracomment>
        <translation>G: die letzten Spiele, zum Ansehen, Analysieren oder Speichern</translation>
    </message>
    <message>
        <source>Games in which undo or the hint was used are not in the top ten.</source>
        <translation>Spiele mit Rücknahme oder Tipp kommen nicht in die Bestenliste.</translation>
    </message>
    <message>
        <source> (computer)</source>
        <extracomment>After a name: the player was the computer</extracomment>
        <translation> (Computer)</translation>
    </message>
    <message>
        <source> (expert)</source>
        <extracomment>After a name: the player was the computer playing the best moves</extracomment>
        <translation> (Experte)</translation>
    </message>
    <message>
        <source>Professional</source>
        <extracomment>The rule sets: the Scores screen&apos;s tabs</extracomment>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>No history of games is kept.</source>
        <translation>Es wird kein Verlauf der Spiele geführt.</translation>
    </message>
    <message>
        <source>No professional game has been finished yet.</source>
        <translation>Noch wurde kein Profi-Spiel beendet.</translation>
    </message>
    <message>
        <source>No classic game has been finished yet.</source>
        <translation>Noch wurde kein klassisches Spiel beendet.</translation>
    </message>
    <message>
        <source>Top Ten</source>
        <extracomment>The ten best games</extracomment>
        <translation>Die besten zehn</translation>
    </message>
    <message>
        <source>Games</source>
        <extracomment>The heads of the players&apos; figures, short: each stands over a column about 40 pixels wide</extracomment>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Schnitt</translation>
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
        <translation>3. Wurf</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>%1 %2 more above</source>
        <extracomment>A mark over or under the list of players: an arrow, then how many more players there are</extracomment>
        <translation>%1 %2 weitere darüber</translation>
    </message>
    <message>
        <source>%1 %2 more below</source>
        <translation>%1 %2 weitere darunter</translation>
    </message>
    <message>
        <source>%1: 1 game</source>
        <extracomment>The title of the line of a player&apos;s last totals: %1 the player</extracomment>
        <translation>%1: 1 Spiel</translation>
    </message>
    <message>
        <source>%1: last %2 games</source>
        <extracomment>%1 the player, %2 how many games the line shows</extracomment>
        <translation>%1: letzte %2 Spiele</translation>
    </message>
    <message>
        <source>Totals</source>
        <extracomment>The title of the histogram of all of a player&apos;s totals</extracomment>
        <translation>Summen</translation>
    </message>
    <message>
        <source>New best: %1</source>
        <extracomment>In the results table&apos;s bottom border: the players who beat their best, with their totals</extracomment>
        <translation>Neuer Bestwert: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings of the last session could not be saved: %1.

The settings file &quot;%2&quot; was left as it was, so the game starts with the settings saved before.</source>
        <translation>Die Einstellungen der letzten Sitzung konnten nicht gespeichert werden: %1.

Die Einstellungsdatei „%2“ blieb unverändert; das Spiel beginnt mit den zuvor gespeicherten Einstellungen.</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Player %1</source>
        <extracomment>A seat of the set-up; %1 is its number</extracomment>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The tick box that puts the computer in a seat</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>The tick box that makes a seat&apos;s computer play the best moves</extracomment>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 recorded %2: %3.</source>
        <extracomment>Another player&apos;s record: %1 the player, %2 the row, %3 the score</extracomment>
        <translation>%1 trug %2 ein: %3.</translation>
    </message>
    <message>
        <source>%1&apos;s turn: </source>
        <extracomment>Starts the status line; %1 is the player&apos;s name, the rest of the line follows</extracomment>
        <translation>%1 ist dran: </translation>
    </message>
    <message>
        <source>%1 + %2 for the first throw</source>
        <extracomment>Pointing at a row after the first throw: %1 the row&apos;s score, %2 the 5 points more</extracomment>
        <translation>%1 + %2 für den ersten Wurf</translation>
    </message>
    <message>
        <source>%1 - %2 for the third throw</source>
        <extracomment>Pointing at a row after the third throw: %1 the row&apos;s score, %2 the 5 points less</extracomment>
        <translation>%1 - %2 für den dritten Wurf</translation>
    </message>
    <message>
        <source>click on the screen or press Space to throw.</source>
        <translation>zum Werfen auf den Bildschirm klicken oder die Leertaste drücken.</translation>
    </message>
    <message>
        <source>Drag mouse to rotate screen, hold down Ctrl button to scale.</source>
        <translation>Mit der Maus ziehen dreht die Ansicht, mit gedrückter Strg-Taste zoomt sie.</translation>
    </message>
    <message>
        <source>click the dice to hold and &quot;Roll Again&quot;, or record your score.</source>
        <translation>Würfel zum Halten anklicken und „Neu würfeln“, oder Punkte eintragen.</translation>
    </message>
    <message>
        <source>record your score, or click the dice to hold and &quot;Roll Again&quot;.</source>
        <translation>Punkte eintragen, oder Würfel zum Halten anklicken und „Neu würfeln“.</translation>
    </message>
    <message>
        <source>record your score.</source>
        <translation>Punkte eintragen.</translation>
    </message>
    <message>
        <source>the computer plays.</source>
        <translation>der Computer spielt.</translation>
    </message>
    <message>
        <source>You can not record Bonus less than 20 in professional game.</source>
        <translation>Im Profi-Spiel kann kein Bonus unter 20 eingetragen werden.</translation>
    </message>
    <message>
        <source>playing at another machine.</source>
        <translation>spielt an einem anderen Rechner.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Undo and the hint keep this game out of the top ten.</source>
        <translation>Rücknahme und Tipp halten dieses Spiel aus der Bestenliste.</translation>
    </message>
    <message>
        <source>Roll Again</source>
        <translation>Neu würfeln</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>The button that shows or hides the hint; short, it is 52 pixels wide</extracomment>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The button that takes back the last move; short, it is 52 pixels wide</extracomment>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>TNetSession</name>
    <message>
        <source>Computer %1</source>
        <translation>Computer %1</translation>
    </message>
    <message>
        <source>refused: the code is 8 letters and digits</source>
        <translation>abgelehnt: der Code hat 8 Buchstaben und Ziffern</translation>
    </message>
    <message>
        <source>open: waiting for a player</source>
        <translation>frei: wartet auf einen Spieler</translation>
    </message>
    <message>
        <source>%1 (left)</source>
        <translation>%1 (gegangen)</translation>
    </message>
    <message>
        <source>%1 (here)</source>
        <translation>%1 (hier)</translation>
    </message>
    <message>
        <source>%1 (the host)</source>
        <translation>%1 (Gastgeber)</translation>
    </message>
    <message>
        <source>%1 (joined)</source>
        <translation>%1 (beigetreten)</translation>
    </message>
    <message>
        <source>Seat %1  %2</source>
        <translation>Platz %1  %2</translation>
    </message>
    <message>
        <source>The connection to the host is lost</source>
        <translation>Die Verbindung zum Gastgeber ist verloren</translation>
    </message>
    <message>
        <source>The game is over: played to the end</source>
        <translation>Das Spiel ist aus: zu Ende gespielt</translation>
    </message>
    <message>
        <source>The game is over: %1</source>
        <translation>Das Spiel ist aus: %1</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>Warten auf %1</translation>
    </message>
    <message>
        <source>Playing: throw %1</source>
        <translation>Es wird gespielt: Wurf %1</translation>
    </message>
    <message>
        <source>Waiting for one more player to join</source>
        <translation>Warten auf einen weiteren Spieler</translation>
    </message>
    <message>
        <source>Waiting for %1 more players to join</source>
        <translation>Warten auf %1 weitere Spieler</translation>
    </message>
    <message>
        <source>Everyone is here: start the game</source>
        <translation>Alle sind da: das Spiel starten</translation>
    </message>
    <message>
        <source>Joined: waiting for the host to start</source>
        <translation>Beigetreten: warten, bis der Gastgeber startet</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinde...</translation>
    </message>
    <message>
        <source>Refused: the code is wrong</source>
        <translation>Abgelehnt: der Code ist falsch</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>The host cannot be reached (%1)</source>
        <translation>Der Gastgeber ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>the network part of the game is missing or damaged</source>
        <translation>der Netzwerkteil des Spiels fehlt oder ist beschädigt</translation>
    </message>
</context>
</TS>
