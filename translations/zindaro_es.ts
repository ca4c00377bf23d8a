<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>Made by the Zindaro developers</source>
        <translation>Hecho por los desarrolladores de Zindaro</translation>
    </message>
    <message>
        <source>Zindaro version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Zindaro versión %1</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Full screen on or off</source>
        <translation>Pantalla completa sí o no</translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation>Esta lista de teclas</translation>
    </message>
    <message>
        <source>Close this list</source>
        <translation>Cerrar esta lista</translation>
    </message>
    <message>
        <source>End the game (End Game asks)</source>
        <translation>Terminar la partida (cuando «Terminar» pregunta)</translation>
    </message>
    <message>
        <source>Play on (End Game asks)</source>
        <translation>Seguir jugando (cuando «Terminar» pregunta)</translation>
    </message>
    <message>
        <source>Throw the dice</source>
        <translation>Lanzar los dados</translation>
    </message>
    <message>
        <source>Record in the highlighted row</source>
        <translation>Anotar en la fila resaltada</translation>
    </message>
    <message>
        <source>Hold or put back a die (numbered left to right)</source>
        <translation>Guardar o devolver un dado (numerados de izquierda a derecha)</translation>
    </message>
    <message>
        <source>Hold or put back the die clicked</source>
        <translation>Guardar o devolver el dado pulsado</translation>
    </message>
    <message>
        <source>Look at a player&apos;s sheet (again: back), also a click on the name</source>
        <translation>Ver la hoja de un jugador (otra vez: volver), o un clic en su nombre</translation>
    </message>
    <message>
        <source>Roll Again</source>
        <translation>Volver a tirar</translation>
    </message>
    <message>
        <source>Highlight the free row above</source>
        <translation>Resaltar la fila libre de arriba</translation>
    </message>
    <message>
        <source>Highlight the free row below</source>
        <translation>Resaltar la fila libre de abajo</translation>
    </message>
    <message>
        <source>End Game (asks first)</source>
        <translation>Terminar (pregunta antes)</translation>
    </message>
    <message>
        <source>Show or hide the hint</source>
        <translation>Mostrar u ocultar la pista</translation>
    </message>
    <message>
        <source>Undo your last hold or record</source>
        <translation>Deshacer el último dado guardado o anotación</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Turn the view left</source>
        <translation>Girar la vista a la izquierda</translation>
    </message>
    <message>
        <source>Turn the view right</source>
        <translation>Girar la vista a la derecha</translation>
    </message>
    <message>
        <source>Tilt the view</source>
        <translation>Inclinar la vista</translation>
    </message>
    <message>
        <source>Tilt the view the other way</source>
        <translation>Inclinar la vista al otro lado</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>The view as it was at the start</source>
        <translation>La vista del principio</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>Watch this game again</source>
        <translation>Volver a ver esta partida</translation>
    </message>
    <message>
        <source>The analysis of this game</source>
        <translation>El análisis de esta partida</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Reproducir o pausar</translation>
    </message>
    <message>
        <source>To the next decision</source>
        <translation>A la siguiente decisión</translation>
    </message>
    <message>
        <source>To the decision before</source>
        <translation>A la decisión anterior</translation>
    </message>
    <message>
        <source>Speed: 1x, 2x, 4x, instant</source>
        <translation>Velocidad: 1x, 2x, 4x, instantánea</translation>
    </message>
    <message>
        <source>Watch this game</source>
        <translation>Ver esta partida</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>The player above</source>
        <translation>El jugador de arriba</translation>
    </message>
    <message>
        <source>The player below</source>
        <translation>El jugador de abajo</translation>
    </message>
    <message>
        <source>Choose a player</source>
        <translation>Elegir un jugador</translation>
    </message>
    <message>
        <source>The last games: watch, analyse, save</source>
        <translation>Las últimas partidas: ver, analizar, guardar</translation>
    </message>
    <message>
        <source>The game above</source>
        <translation>La partida de arriba</translation>
    </message>
    <message>
        <source>The game below</source>
        <translation>La partida de abajo</translation>
    </message>
    <message>
        <source>Watch the game clicked</source>
        <translation>Ver la partida pulsada</translation>
    </message>
    <message>
        <source>Watch the game</source>
        <translation>Ver la partida</translation>
    </message>
    <message>
        <source>The analysis of the game</source>
        <translation>El análisis de la partida</translation>
    </message>
    <message>
        <source>Save the game to a file</source>
        <translation>Guardar la partida en un archivo</translation>
    </message>
    <message>
        <source>Highlight the choice above</source>
        <translation>Resaltar la opción de arriba</translation>
    </message>
    <message>
        <source>Highlight the choice below</source>
        <translation>Resaltar la opción de abajo</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>The other rule set</source>
        <translation>Las otras reglas</translation>
    </message>
    <message>
        <source>Earlier players of the list</source>
        <translation>Jugadores anteriores de la lista</translation>
    </message>
    <message>
        <source>Later players of the list</source>
        <translation>Jugadores siguientes de la lista</translation>
    </message>
    <message>
        <source>Choose a rule set or a player</source>
        <translation>Elegir unas reglas o un jugador</translation>
    </message>
    <message>
        <source>Highlight the one before</source>
        <translation>Resaltar el anterior</translation>
    </message>
    <message>
        <source>Highlight the next one</source>
        <translation>Resaltar el siguiente</translation>
    </message>
    <message>
        <source>Choose the highlighted word, tick the box, end the name</source>
        <translation>Elegir la palabra resaltada, marcar la casilla, terminar el nombre</translation>
    </message>
    <message>
        <source>Choose the highlighted word, tick the box</source>
        <translation>Elegir la palabra resaltada, marcar la casilla</translation>
    </message>
    <message>
        <source>Choose a word</source>
        <translation>Elegir una palabra</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Volver al menú principal</translation>
    </message>
    <message>
        <source>Take or free a seat</source>
        <translation>Ocupar o dejar un puesto</translation>
    </message>
    <message>
        <source>A computer in that seat</source>
        <translation>Un ordenador en ese puesto</translation>
    </message>
    <message>
        <source>An expert in that seat</source>
        <translation>Un experto en ese puesto</translation>
    </message>
    <message>
        <source>The theme</source>
        <translation>El tema</translation>
    </message>
    <message>
        <source>Sounds on or off</source>
        <translation>Sonidos sí o no</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Música sí o no</translation>
    </message>
    <message>
        <source>Shadows on or off</source>
        <translation>Sombras sí o no</translation>
    </message>
    <message>
        <source>Open or close this list</source>
        <translation>Abrir o cerrar esta lista</translation>
    </message>
    <message>
        <source>Every player&apos;s column on one table, or one sheet again</source>
        <translation>Las columnas de todos los jugadores en una tabla, o de nuevo una hoja</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>no row</source>
        <translation>ninguna fila</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>A decision of the analysis: the dice kept follow, &quot;keep 3 3 6&quot;</extracomment>
        <translation>guardar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>write the history of games to FILE as CSV and exit</source>
        <translation>escribir el historial de partidas en FILE como CSV y salir</translation>
    </message>
    <message>
        <source>rate every decision of the game in FILE against the best play and exit</source>
        <translation>valorar cada decisión de la partida de FILE frente al mejor juego y salir</translation>
    </message>
    <message>
        <source>with --analyse: print one JSON object</source>
        <translation>con --analyse: imprimir un objeto JSON</translation>
    </message>
    <message>
        <source>watch the game in FILE again</source>
        <translation>volver a ver la partida de FILE</translation>
    </message>
    <message>
        <source>Usage: zindaro [OPTION]...
A 3D dice game for one to five players, people or computer players.
Without options the game starts.

Options:
</source>
        <extracomment>The head of --help; OPTION and the option names stay as they are</extracomment>
        <translation>Uso: zindaro [OPCIÓN]...
Un juego de dados en 3D para uno a cinco jugadores, personas u ordenadores.
Sin opciones empieza la partida.

Opciones:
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
Las imágenes, la música y la fuente se leen de la carpeta Data junto al programa,
o si no de share/zindaro/Data de la instalación o de las carpetas de datos XDG.
La configuración se guarda en ~/.config/Qorv/Zindaro.conf, el historial de partidas en
~/.local/share/Qorv/Zindaro/zindaro.sqlite.
</translation>
    </message>
</context>
<context>
    <name>Data</name>
    <message>
        <source>Cannot read the font &quot;%1&quot; in the folder &quot;%2&quot;.</source>
        <translation>No se puede leer la fuente «%1» de la carpeta «%2».</translation>
    </message>
    <message>
        <source>Cannot use the Data folder &quot;%1&quot;: %2.</source>
        <translation>No se puede usar la carpeta Data «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot use the Data folder &quot;%1&quot;: it is not a folder.</source>
        <translation>No se puede usar la carpeta Data «%1»: no es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot read the %1 &quot;%2&quot; in the folder &quot;%3&quot;: %4.</source>
        <translation>No se puede leer %1 «%2» de la carpeta «%3»: %4.</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot find the Data folder of the game; looked in %1.</source>
        <translation>No se encuentra la carpeta Data del juego; se buscó en %1.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; in the folder &quot;%2&quot; is too large.</source>
        <translation>La imagen «%1» de la carpeta «%2» es demasiado grande.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot; in the folder &quot;%2&quot;.</source>
        <translation>No se puede leer la imagen «%1» de la carpeta «%2».</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Throw %1 of %2</source>
        <extracomment>Beside End Game: the throw of the turn (%1) and how many it may have (%2)</extracomment>
        <translation>Tirada %1 de %2</translation>
    </message>
    <message>
        <source>End this game now?</source>
        <translation>¿Terminar la partida ahora?</translation>
    </message>
    <message>
        <source>End Game or Enter: end it.   Escape: play on.</source>
        <extracomment>Under End Game&apos;s question; End Game is the button</extracomment>
        <translation>«Terminar» o Intro: terminar.   Escape: seguir jugando.</translation>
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
        <translation>Pista: anota la fila enmarcada</translation>
    </message>
    <message>
        <source>Hint: hold ringed dice</source>
        <translation>Pista: guarda los dados marcados</translation>
    </message>
    <message>
        <source>%1, expected %2, lead %3%4</source>
        <extracomment>%1 the advice, %2 the expected final total, %3 a plus sign or nothing, %4 the expected lead</extracomment>
        <translation>%1, esperado %2, ventaja %3%4</translation>
    </message>
    <message>
        <source>%1, expected total %2</source>
        <extracomment>%1 the advice, %2 the expected final total under best play</extracomment>
        <translation>%1, total esperado %2</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>That game was continued in another window.</source>
        <translation>Esa partida se continuó en otra ventana.</translation>
    </message>
    <message>
        <source>History is off: Qt&apos;s SQLite driver is not installed.</source>
        <translation>Historial desactivado: el controlador SQLite de Qt no está instalado.</translation>
    </message>
    <message>
        <source>History is off: cannot create the folder %1.</source>
        <translation>Historial desactivado: no se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>History is off: there is no folder %1.</source>
        <translation>Historial desactivado: no existe la carpeta %1.</translation>
    </message>
    <message>
        <source>History is off: %1.</source>
        <translation>Historial desactivado: %1.</translation>
    </message>
    <message>
        <source>History is off: cannot read %1; it is left as it is.</source>
        <translation>Historial desactivado: no se puede leer %1; el archivo se deja como está.</translation>
    </message>
    <message>
        <source>the check of its pages found: %1</source>
        <translation>la comprobación de sus páginas encontró: %1</translation>
    </message>
    <message>
        <source>History is off: %1 was written by a newer Zindaro (schema %2, this one knows %3); it is left as it is.</source>
        <translation>Historial desactivado: %1 lo escribió un Zindaro más nuevo (esquema %2, este conoce %3); el archivo se deja como está.</translation>
    </message>
    <message>
        <source>The history file %1 was damaged: it is kept as %2, and a new history begins with the %3 games it still held readable.</source>
        <translation>El archivo de historial %1 estaba dañado: se guarda como %2, y un historial nuevo empieza con las %3 partidas que aún se podían leer.</translation>
    </message>
    <message>
        <source>History is off: %1 is damaged and could not be set aside (%2).</source>
        <translation>Historial desactivado: %1 está dañado y no se pudo apartar (%2).</translation>
    </message>
    <message>
        <source>History is off: %1 is locked by another program; it is left as it is.</source>
        <translation>Historial desactivado: otro programa tiene bloqueado %1; el archivo se deja como está.</translation>
    </message>
    <message>
        <source>History is off: cannot write %1 (%2); it is left as it is.</source>
        <translation>Historial desactivado: no se puede escribir %1 (%2); el archivo se deja como está.</translation>
    </message>
    <message>
        <source>History is off: %1 cannot be used (%2); it is left as it is.</source>
        <translation>Historial desactivado: no se puede usar %1 (%2); el archivo se deja como está.</translation>
    </message>
    <message>
        <source>The game cannot be kept for later: %1 cannot be used.</source>
        <translation>La partida no se puede guardar para más tarde: no se puede usar %1.</translation>
    </message>
    <message>
        <source>The oldest game kept for later from other windows is dropped: %1 are kept at most.</source>
        <translation>Se descarta la partida más antigua guardada para más tarde desde otras ventanas: se guardan %1 como máximo.</translation>
    </message>
    <message>
        <source>The %1 oldest games kept for later from other windows are dropped: %2 are kept at most.</source>
        <translation>Se descartan las %1 partidas más antiguas guardadas para más tarde desde otras ventanas: se guardan %2 como máximo.</translation>
    </message>
    <message>
        <source>The game cannot be kept for later (%1).</source>
        <translation>La partida no se puede guardar para más tarde (%1).</translation>
    </message>
    <message>
        <source>database or disk is full</source>
        <translation>la base de datos o el disco está lleno</translation>
    </message>
    <message>
        <source>the history cannot be used</source>
        <translation>no se puede usar el historial</translation>
    </message>
    <message>
        <source>1 game that could not be written before is now in the history.</source>
        <translation>1 partida que antes no se pudo escribir ya está en el historial.</translation>
    </message>
    <message>
        <source>%1 games that could not be written before are now in the history.</source>
        <translation>%1 partidas que antes no se pudieron escribir ya están en el historial.</translation>
    </message>
    <message>
        <source>Could not write the history (%1): the game waits in %2 and will be written when the history can be.</source>
        <extracomment>%1 the trouble, %2 the file the games wait in (the other: %2 how many games, %3 the file)</extracomment>
        <translation>No se pudo escribir el historial (%1): la partida espera en %2 y se escribirá cuando el historial lo permita.</translation>
    </message>
    <message>
        <source>Could not write the history (%1): %2 games wait in %3 and will be written when the history can be.</source>
        <translation>No se pudo escribir el historial (%1): %2 partidas esperan en %3 y se escribirán cuando el historial lo permita.</translation>
    </message>
    <message>
        <source>Could not write the history (%1), nor keep the games beside it (%2): the game waits only until Zindaro closes.</source>
        <translation>No se pudo escribir el historial (%1) ni guardar las partidas a su lado (%2): la partida solo espera hasta que se cierre Zindaro.</translation>
    </message>
    <message>
        <source>Could not write the history (%1), nor keep the games beside it (%2): %3 games wait only until Zindaro closes.</source>
        <translation>No se pudo escribir el historial (%1) ni guardar las partidas a su lado (%2): %3 partidas solo esperan hasta que se cierre Zindaro.</translation>
    </message>
    <message>
        <source>History: %1.</source>
        <translation>Historial: %1.</translation>
    </message>
    <message>
        <source>A game waiting to be written is dropped: %1.</source>
        <translation>Se descarta una partida que esperaba a escribirse: %1.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>the games waiting in %1 cannot be read; the file is kept as %2</source>
        <translation>no se pueden leer las partidas que esperan en %1; el archivo se guarda como %2</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>no se puede bloquear %1</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>no se puede eliminar %1</translation>
    </message>
    <message>
        <source>Bringing the history up to date (%1 of %2 games)…</source>
        <extracomment>While the history is upgraded beside the game: %1 games of %2 done</extracomment>
        <translation>Actualizando el historial (%1 de %2 partidas)…</translation>
    </message>
    <message>
        <source>The history could not be brought up to date (%1); it is tried again on the next start.</source>
        <translation>No se pudo actualizar el historial (%1); se intentará de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept move by move in %1 (%2).</source>
        <translation>La partida en curso no se puede guardar jugada a jugada en %1 (%2).</translation>
    </message>
    <message>
        <source>the game is too long to keep</source>
        <translation>la partida es demasiado larga para guardarla</translation>
    </message>
    <message>
        <source>History: %1 cannot be read; it is dropped.</source>
        <translation>Historial: %1 no se puede leer; se descarta.</translation>
    </message>
    <message>
        <source>The game left in %1 cannot be continued (%2); it is dropped.</source>
        <translation>La partida que quedó en %1 no se puede continuar (%2); se descarta.</translation>
    </message>
    <message>
        <source>Rebuilding the history (%1 of %2 games)…</source>
        <extracomment>While a damaged history is rebuilt beside the game: %1 games of %2 done</extracomment>
        <translation>Reconstruyendo el historial (%1 de %2 partidas)…</translation>
    </message>
    <message>
        <source>History is off: the damaged history could not be rebuilt (%1); it is tried again on the next start.</source>
        <translation>Historial desactivado: no se pudo reconstruir el historial dañado (%1); se intentará de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>cannot rename %1</source>
        <translation>no se puede renombrar %1</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Enter</source>
        <extracomment>The names of keys, as the list of keys writes them</extracomment>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Intro (teclado numérico)</translation>
    </message>
    <message>
        <source>Shift+Tab</source>
        <translation>Mayús+Tab</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The title of the list of keys (F1)</extracomment>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>F1 or Escape closes this list; Help on the main menu tells more.</source>
        <translation>F1 o Escape cierra esta lista; «Ayuda» en el menú principal explica más.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Back</source>
        <extracomment>The menus&apos; way back to the main menu, at the bottom left</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <translation>Continuar partida</translation>
    </message>
    <message>
        <source>Classic Game</source>
        <translation>Partida clásica</translation>
    </message>
    <message>
        <source>Professional Game</source>
        <translation>Partida profesional</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The main menu&apos;s way to the best games and the players&apos; figures</extracomment>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Ends the program</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Host Game</source>
        <translation>Anfitrión</translation>
    </message>
    <message>
        <source>Join Game</source>
        <translation>Unirse</translation>
    </message>
</context>
<context>
    <name>Net</name>
    <message>
        <source>Host Game</source>
        <translation>Anfitrión</translation>
    </message>
    <message>
        <source>Professional game</source>
        <translation>Partida profesional</translation>
    </message>
    <message>
        <source>Classic game</source>
        <translation>Partida clásica</translation>
    </message>
    <message>
        <source>Seats for players elsewhere: %1</source>
        <translation>Puestos para jugadores de fuera: %1</translation>
    </message>
    <message>
        <source>Computer seats here: %1</source>
        <translation>Puestos del ordenador aquí: %1</translation>
    </message>
    <message>
        <source>Cannot host: %1</source>
        <translation>No se puede abrir: %1</translation>
    </message>
    <message>
        <source>Address:  %1</source>
        <translation>Dirección:  %1</translation>
    </message>
    <message>
        <source>Code:  %1-%2</source>
        <translation>Código:  %1-%2</translation>
    </message>
    <message>
        <source>Give the seat to the computer</source>
        <translation>Dar el puesto al ordenador</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>Terminar la partida</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Join Game</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>The host&apos;s screen shows the address and the code.</source>
        <translation>La pantalla del anfitrión muestra la dirección y el código.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Game Across Machines</source>
        <translation>Partida en red</translation>
    </message>
    <message>
        <source>Join Again</source>
        <translation>Volver a unirse</translation>
    </message>
    <message>
        <source>Cannot join: %1</source>
        <translation>No es posible unirse: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Theme</source>
        <extracomment>The options&apos; choice of the look of the box and the table</extracomment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>The theme of wood and green cloth</extracomment>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Stone</source>
        <extracomment>The theme of stone</extracomment>
        <translation>Piedra</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Reproducir sonidos</translation>
    </message>
    <message>
        <source>Play Musics</source>
        <translation>Reproducir música</translation>
    </message>
    <message>
        <source>Draw Shadows</source>
        <translation>Dibujar sombras</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <extracomment>The options&apos; choice of language; %1 is the choice: Automatic or a language&apos;s own name</extracomment>
        <translation>Idioma: %1</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Terminar partida</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Undo or the hint was used: not in the top ten.</source>
        <translation>Se usó deshacer o la pista: fuera de los diez mejores.</translation>
    </message>
    <message>
        <source>W: watch again, A: analysis</source>
        <extracomment>W and A are the keys</extracomment>
        <translation>W: volver a ver, A: análisis</translation>
    </message>
    <message>
        <source>Click to quit game.</source>
        <extracomment>Under the results table</extracomment>
        <translation>Haz clic para salir de la partida.</translation>
    </message>
    <message>
        <source>%1 scores %2 point</source>
        <extracomment>The results of a game of one: %1 the player, %2 the total</extracomment>
        <translation>%1 consigue %2 punto</translation>
    </message>
    <message>
        <source>%1 scores %2 points</source>
        <translation>%1 consigue %2 puntos</translation>
    </message>
    <message>
        <source>%1 wins with %2 point</source>
        <extracomment>%1 the winner, %2 the total</extracomment>
        <translation>%1 gana con %2 punto</translation>
    </message>
    <message>
        <source>%1 wins with %2 points</source>
        <translation>%1 gana con %2 puntos</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of a tie: %1 the names so far, %2 the next one</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 tie with %2 point</source>
        <extracomment>%1 the names of the players who tie, %2 their total</extracomment>
        <translation>%1 empatan con %2 punto</translation>
    </message>
    <message>
        <source>%1 tie with %2 points</source>
        <translation>%1 empatan con %2 puntos</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>That game cannot be watched: %1.</source>
        <translation>No se puede ver esa partida: %1.</translation>
    </message>
    <message>
        <source>That game kept no moves: there is nothing to save.</source>
        <translation>Esa partida no guardó jugadas: no hay nada que guardar.</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardada como %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>Pro</source>
        <extracomment>The rule set in the list of the last games: the professional game, short</extracomment>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásica</translation>
    </message>
    <message>
        <source>  (helped)</source>
        <extracomment>Marks a game of the list in which undo or the hint was used</extracomment>
        <translation>  (con ayuda)</translation>
    </message>
    <message>
        <source>instant</source>
        <extracomment>The replay&apos;s speed: as fast as the game was played</extracomment>
        <translation>instantánea</translation>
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
        <translation>en pausa</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>reproduciendo</translation>
    </message>
    <message>
        <source>Replay: move %1 of %2, %3, %4.</source>
        <extracomment>The replay&apos;s status line: %1 the moves played, %2 of how many, %3 the speed, %4 playing, paused or the end</extracomment>
        <translation>Repetición: jugada %1 de %2, %3, %4.</translation>
    </message>
    <message>
        <source>Space: play or pause, Left/Right: decision, 1-4: speed, A: analysis, Escape: back.</source>
        <translation>Espacio: reproducir/pausa, Izquierda/Derecha: decisión, 1-4: velocidad, A: análisis, Escape: volver.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <extracomment>The title of the screen that rates every decision of a game</extracomment>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Puntos perdidos</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Suerte</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Decisiones</translation>
    </message>
    <message>
        <source>%1 lost no points.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>%1 no perdió ningún punto.</translation>
    </message>
    <message>
        <source>The costliest decisions of %1:</source>
        <translation>Las decisiones más costosas de %1:</translation>
    </message>
    <message>
        <source>Turn %1, throw %2, dice %3: %4 lost %5; best: %6</source>
        <extracomment>A costly decision: %1 the turn, %2 the throw, %3 the dice, %4 the choice made, %5 the points it lost, %6 the best choice</extracomment>
        <translation>Turno %1, tirada %2, dados %3: %4 perdió %5; mejor: %6</translation>
    </message>
    <message>
        <source>Points lost per turn</source>
        <translation>Puntos perdidos por turno</translation>
    </message>
    <message>
        <source>Accurate: within %1 points of the best. Luck: the dice against what was expected.</source>
        <extracomment>%1 is the margin, 0.5</extracomment>
        <translation>Precisa: a %1 puntos o menos de la mejor. Suerte: los dados frente a lo esperado.</translation>
    </message>
    <message>
        <source>Up/Down: player, W: watch the game, Escape: back.</source>
        <translation>Arriba/Abajo: jugador, W: ver la partida, Escape: volver.</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Últimas partidas</translation>
    </message>
    <message>
        <source>No game has been kept yet.</source>
        <translation>Todavía no se ha guardado ninguna partida.</translation>
    </message>
    <message>
        <source>  (no moves kept)</source>
        <translation>  (sin jugadas)</translation>
    </message>
    <message>
        <source>Enter or a click: watch, A: analysis, S: save to a file, Escape: back.</source>
        <translation>Intro o clic: ver, A: análisis, S: guardar en archivo, Escape: volver.</translation>
    </message>
    <message>
        <source>Games with undo or the hint are marked &quot;helped&quot;: they are not in the top ten.</source>
        <translation>Las partidas con deshacer o pista van marcadas «con ayuda»: no entran en los diez mejores.</translation>
    </message>
</context>
<context>
    <name>Rows</name>
    <message>
        <source>Ones</source>
        <translation>Unos</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Doses</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Treses</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seises</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Póquer</translation>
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
        <translation>G: las últimas partidas, para volver a ver, analizar o guardar</translation>
    </message>
    <message>
        <source>Games in which undo or the hint was used are not in the top ten.</source>
        <translation>Las partidas con deshacer o pista no entran en los diez mejores.</translation>
    </message>
    <message>
        <source> (computer)</source>
        <extracomment>After a name: the player was the computer</extracomment>
        <translation> (ordenador)</translation>
    </message>
    <message>
        <source> (expert)</source>
        <extracomment>After a name: the player was the computer playing the best moves</extracomment>
        <translation> (experto)</translation>
    </message>
    <message>
        <source>Professional</source>
        <extracomment>The rule sets: the Scores screen&apos;s tabs</extracomment>
        <translation>Profesional</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásica</translation>
    </message>
    <message>
        <source>No history of games is kept.</source>
        <translation>No se guarda historial de partidas.</translation>
    </message>
    <message>
        <source>No professional game has been finished yet.</source>
        <translation>Todavía no se ha terminado ninguna partida profesional.</translation>
    </message>
    <message>
        <source>No classic game has been finished yet.</source>
        <translation>Todavía no se ha terminado ninguna partida clásica.</translation>
    </message>
    <message>
        <source>Top Ten</source>
        <extracomment>The ten best games</extracomment>
        <translation>Los diez mejores</translation>
    </message>
    <message>
        <source>Games</source>
        <extracomment>The heads of the players&apos; figures, short: each stands over a column about 40 pixels wide</extracomment>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vict.</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Zindaros</source>
        <extracomment>The number of five equal dice recorded in the Zindaro row</extracomment>
        <translation>Zindaros</translation>
    </message>
    <message>
        <source>3rd throw</source>
        <extracomment>The share of games in which the player took the third throw</extracomment>
        <translation>3.ª tirada</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>%1 %2 more above</source>
        <extracomment>A mark over or under the list of players: an arrow, then how many more players there are</extracomment>
        <translation>%1 %2 más arriba</translation>
    </message>
    <message>
        <source>%1 %2 more below</source>
        <translation>%1 %2 más abajo</translation>
    </message>
    <message>
        <source>%1: 1 game</source>
        <extracomment>The title of the line of a player&apos;s last totals: %1 the player</extracomment>
        <translation>%1: 1 partida</translation>
    </message>
    <message>
        <source>%1: last %2 games</source>
        <extracomment>%1 the player, %2 how many games the line shows</extracomment>
        <translation>%1: últimas %2 partidas</translation>
    </message>
    <message>
        <source>Totals</source>
        <extracomment>The title of the histogram of all of a player&apos;s totals</extracomment>
        <translation>Totales</translation>
    </message>
    <message>
        <source>New best: %1</source>
        <extracomment>In the results table&apos;s bottom border: the players who beat their best, with their totals</extracomment>
        <translation>Nuevo récord: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings of the last session could not be saved: %1.

The settings file &quot;%2&quot; was left as it was, so the game starts with the settings saved before.</source>
        <translation>No se pudo guardar la configuración de la última sesión: %1.

El archivo de configuración «%2» quedó como estaba, así que el juego empieza con la configuración guardada antes.</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Player %1</source>
        <extracomment>A seat of the set-up; %1 is its number</extracomment>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The tick box that puts the computer in a seat</extracomment>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>The tick box that makes a seat&apos;s computer play the best moves</extracomment>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 recorded %2: %3.</source>
        <extracomment>Another player&apos;s record: %1 the player, %2 the row, %3 the score</extracomment>
        <translation>%1 anotó %2: %3.</translation>
    </message>
    <message>
        <source>%1&apos;s turn: </source>
        <extracomment>Starts the status line; %1 is the player&apos;s name, the rest of the line follows</extracomment>
        <translation>Turno de %1: </translation>
    </message>
    <message>
        <source>%1 + %2 for the first throw</source>
        <extracomment>Pointing at a row after the first throw: %1 the row&apos;s score, %2 the 5 points more</extracomment>
        <translation>%1 + %2 por la primera tirada</translation>
    </message>
    <message>
        <source>%1 - %2 for the third throw</source>
        <extracomment>Pointing at a row after the third throw: %1 the row&apos;s score, %2 the 5 points less</extracomment>
        <translation>%1 - %2 por la tercera tirada</translation>
    </message>
    <message>
        <source>click on the screen or press Space to throw.</source>
        <translation>haz clic en la pantalla o pulsa Espacio para tirar.</translation>
    </message>
    <message>
        <source>Drag mouse to rotate screen, hold down Ctrl button to scale.</source>
        <translation>Arrastra el ratón para girar la vista; con Ctrl pulsado, para acercar.</translation>
    </message>
    <message>
        <source>click the dice to hold and &quot;Roll Again&quot;, or record your score.</source>
        <translation>pulsa los dados que guardas y «Volver a tirar», o anota tu puntuación.</translation>
    </message>
    <message>
        <source>record your score, or click the dice to hold and &quot;Roll Again&quot;.</source>
        <translation>anota tu puntuación, o pulsa los dados que guardas y «Volver a tirar».</translation>
    </message>
    <message>
        <source>record your score.</source>
        <translation>anota tu puntuación.</translation>
    </message>
    <message>
        <source>the computer plays.</source>
        <translation>juega el ordenador.</translation>
    </message>
    <message>
        <source>You can not record Bonus less than 20 in professional game.</source>
        <translation>En la partida profesional no se puede anotar un Bonus de menos de 20.</translation>
    </message>
    <message>
        <source>playing at another machine.</source>
        <translation>juega en otra máquina.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Undo and the hint keep this game out of the top ten.</source>
        <translation>Deshacer y la pista dejan esta partida fuera de los diez mejores.</translation>
    </message>
    <message>
        <source>Roll Again</source>
        <translation>Volver a tirar</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>The button that shows or hides the hint; short, it is 52 pixels wide</extracomment>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The button that takes back the last move; short, it is 52 pixels wide</extracomment>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>TNetSession</name>
    <message>
        <source>Computer %1</source>
        <translation>Ordenador %1</translation>
    </message>
    <message>
        <source>refused: the code is 8 letters and digits</source>
        <translation>rechazado: el código tiene 8 letras y cifras</translation>
    </message>
    <message>
        <source>open: waiting for a player</source>
        <translation>libre: esperando a un jugador</translation>
    </message>
    <message>
        <source>%1 (left)</source>
        <translation>%1 (se fue)</translation>
    </message>
    <message>
        <source>%1 (here)</source>
        <translation>%1 (aquí)</translation>
    </message>
    <message>
        <source>%1 (the host)</source>
        <translation>%1 (anfitrión)</translation>
    </message>
    <message>
        <source>%1 (joined)</source>
        <translation>%1 (unido)</translation>
    </message>
    <message>
        <source>Seat %1  %2</source>
        <translation>Puesto %1  %2</translation>
    </message>
    <message>
        <source>The connection to the host is lost</source>
        <translation>Se perdió la conexión con el anfitrión</translation>
    </message>
    <message>
        <source>The game is over: played to the end</source>
        <translation>La partida terminó: jugada hasta el final</translation>
    </message>
    <message>
        <source>The game is over: %1</source>
        <translation>La partida terminó: %1</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>Esperando a %1</translation>
    </message>
    <message>
        <source>Playing: throw %1</source>
        <translation>Jugando: tirada %1</translation>
    </message>
    <message>
        <source>Waiting for one more player to join</source>
        <translation>Esperando a un jugador más</translation>
    </message>
    <message>
        <source>Waiting for %1 more players to join</source>
        <translation>Esperando a %1 jugadores más</translation>
    </message>
    <message>
        <source>Everyone is here: start the game</source>
        <translation>Todos están aquí: empieza la partida</translation>
    </message>
    <message>
        <source>Joined: waiting for the host to start</source>
        <translation>Unido: esperando a que el anfitrión empiece</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Refused: the code is wrong</source>
        <translation>Rechazado: el código es incorrecto</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rechazado: %1</translation>
    </message>
    <message>
        <source>The host cannot be reached (%1)</source>
        <translation>No se puede llegar al anfitrión (%1)</translation>
    </message>
    <message>
        <source>the network part of the game is missing or damaged</source>
        <translation>falta la parte de red del juego o está dañada</translation>
    </message>
</context>
</TS>
