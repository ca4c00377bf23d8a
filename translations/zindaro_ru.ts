<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>About</name>
    <message>
        <source>Made by the Zindaro developers</source>
        <translation>Создано разработчиками Zindaro</translation>
    </message>
    <message>
        <source>Zindaro version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Zindaro, версия %1</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Full screen on or off</source>
        <translation>Включить или выключить полноэкранный режим</translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation>Этот список клавиш</translation>
    </message>
    <message>
        <source>Close this list</source>
        <translation>Закрыть этот список</translation>
    </message>
    <message>
        <source>End the game (End Game asks)</source>
        <translation>Закончить игру (когда «Конец игры» спрашивает)</translation>
    </message>
    <message>
        <source>Play on (End Game asks)</source>
        <translation>Играть дальше (когда «Конец игры» спрашивает)</translation>
    </message>
    <message>
        <source>Throw the dice</source>
        <translation>Бросить кости</translation>
    </message>
    <message>
        <source>Record in the highlighted row</source>
        <translation>Записать в выделенную строку</translation>
    </message>
    <message>
        <source>Hold or put back a die (numbered left to right)</source>
        <translation>Отложить или вернуть кубик (номера слева направо)</translation>
    </message>
    <message>
        <source>Hold or put back the die clicked</source>
        <translation>Отложить или вернуть кубик, по которому щёлкнули</translation>
    </message>
    <message>
        <source>Look at a player&apos;s sheet (again: back), also a click on the name</source>
        <translation>Посмотреть бланк игрока (ещё раз: назад), также щелчком по имени</translation>
    </message>
    <message>
        <source>Roll Again</source>
        <translation>Перебросить</translation>
    </message>
    <message>
        <source>Highlight the free row above</source>
        <translation>Выделить свободную строку выше</translation>
    </message>
    <message>
        <source>Highlight the free row below</source>
        <translation>Выделить свободную строку ниже</translation>
    </message>
    <message>
        <source>End Game (asks first)</source>
        <translation>Конец игры (сначала спрашивает)</translation>
    </message>
    <message>
        <source>Show or hide the hint</source>
        <translation>Показать или скрыть подсказку</translation>
    </message>
    <message>
        <source>Undo your last hold or record</source>
        <translation>Отменить последний отложенный кубик или запись</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Turn the view left</source>
        <translation>Повернуть вид влево</translation>
    </message>
    <message>
        <source>Turn the view right</source>
        <translation>Повернуть вид вправо</translation>
    </message>
    <message>
        <source>Tilt the view</source>
        <translation>Наклонить вид</translation>
    </message>
    <message>
        <source>Tilt the view the other way</source>
        <translation>Наклонить вид в другую сторону</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Приблизить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Отдалить</translation>
    </message>
    <message>
        <source>The view as it was at the start</source>
        <translation>Вид, как в начале</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Назад в меню</translation>
    </message>
    <message>
        <source>Watch this game again</source>
        <translation>Посмотреть эту игру ещё раз</translation>
    </message>
    <message>
        <source>The analysis of this game</source>
        <translation>Разбор этой игры</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Воспроизвести или приостановить</translation>
    </message>
    <message>
        <source>To the next decision</source>
        <translation>К следующему решению</translation>
    </message>
    <message>
        <source>To the decision before</source>
        <translation>К предыдущему решению</translation>
    </message>
    <message>
        <source>Speed: 1x, 2x, 4x, instant</source>
        <translation>Скорость: 1x, 2x, 4x, мгновенно</translation>
    </message>
    <message>
        <source>Watch this game</source>
        <translation>Посмотреть эту игру</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>The player above</source>
        <translation>Игрок выше</translation>
    </message>
    <message>
        <source>The player below</source>
        <translation>Игрок ниже</translation>
    </message>
    <message>
        <source>Choose a player</source>
        <translation>Выбрать игрока</translation>
    </message>
    <message>
        <source>The last games: watch, analyse, save</source>
        <translation>Последние игры: смотреть, разбирать, сохранять</translation>
    </message>
    <message>
        <source>The game above</source>
        <translation>Игра выше</translation>
    </message>
    <message>
        <source>The game below</source>
        <translation>Игра ниже</translation>
    </message>
    <message>
        <source>Watch the game clicked</source>
        <translation>Посмотреть выбранную щелчком игру</translation>
    </message>
    <message>
        <source>Watch the game</source>
        <translation>Посмотреть игру</translation>
    </message>
    <message>
        <source>The analysis of the game</source>
        <translation>Разбор игры</translation>
    </message>
    <message>
        <source>Save the game to a file</source>
        <translation>Сохранить игру в файл</translation>
    </message>
    <message>
        <source>Highlight the choice above</source>
        <translation>Выделить пункт выше</translation>
    </message>
    <message>
        <source>Highlight the choice below</source>
        <translation>Выделить пункт ниже</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>The other rule set</source>
        <translation>Другие правила</translation>
    </message>
    <message>
        <source>Earlier players of the list</source>
        <translation>Предыдущие игроки списка</translation>
    </message>
    <message>
        <source>Later players of the list</source>
        <translation>Следующие игроки списка</translation>
    </message>
    <message>
        <source>Choose a rule set or a player</source>
        <translation>Выбрать правила или игрока</translation>
    </message>
    <message>
        <source>Highlight the one before</source>
        <translation>Выделить предыдущее</translation>
    </message>
    <message>
        <source>Highlight the next one</source>
        <translation>Выделить следующее</translation>
    </message>
    <message>
        <source>Choose the highlighted word, tick the box, end the name</source>
        <translation>Выбрать выделенное слово, отметить флажок, закончить имя</translation>
    </message>
    <message>
        <source>Choose the highlighted word, tick the box</source>
        <translation>Выбрать выделенное слово, отметить флажок</translation>
    </message>
    <message>
        <source>Choose a word</source>
        <translation>Выбрать слово</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Назад в главное меню</translation>
    </message>
    <message>
        <source>Take or free a seat</source>
        <translation>Занять или освободить место</translation>
    </message>
    <message>
        <source>A computer in that seat</source>
        <translation>Компьютер на этом месте</translation>
    </message>
    <message>
        <source>An expert in that seat</source>
        <translation>Эксперт на этом месте</translation>
    </message>
    <message>
        <source>The theme</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Sounds on or off</source>
        <translation>Включить или выключить звуки</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Включить или выключить музыку</translation>
    </message>
    <message>
        <source>Shadows on or off</source>
        <translation>Включить или выключить тени</translation>
    </message>
    <message>
        <source>Open or close this list</source>
        <translation>Открыть или закрыть этот список</translation>
    </message>
    <message>
        <source>Every player&apos;s column on one table, or one sheet again</source>
        <translation>Столбцы всех игроков в одной таблице или снова один лист</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>no row</source>
        <translation>без строки</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>A decision of the analysis: the dice kept follow, &quot;keep 3 3 6&quot;</extracomment>
        <translation>оставить</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>write the history of games to FILE as CSV and exit</source>
        <translation>записать историю игр в FILE в формате CSV и выйти</translation>
    </message>
    <message>
        <source>rate every decision of the game in FILE against the best play and exit</source>
        <translation>оценить каждое решение игры из FILE по сравнению с лучшей игрой и выйти</translation>
    </message>
    <message>
        <source>with --analyse: print one JSON object</source>
        <translation>с --analyse: вывести один объект JSON</translation>
    </message>
    <message>
        <source>watch the game in FILE again</source>
        <translation>посмотреть игру из FILE ещё раз</translation>
    </message>
    <message>
        <source>Usage: zindaro [OPTION]...
A 3D dice game for one to five players, people or computer players.
Without options the game starts.

Options:
</source>
        <extracomment>The head of --help; OPTION and the option names stay as they are</extracomment>
        <translation>Использование: zindaro [ПАРАМЕТР]...
Трёхмерная игра в кости для одного–пяти игроков, людей или компьютеров.
Без параметров начинается игра.

Параметры:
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
Картинки, музыка и шрифт читаются из папки Data рядом с программой,
иначе из share/zindaro/Data установки или папок данных XDG.
Настройки хранятся в ~/.config/Qorv/Zindaro.conf, история игр —
в ~/.local/share/Qorv/Zindaro/zindaro.sqlite.
</translation>
    </message>
</context>
<context>
    <name>Data</name>
    <message>
        <source>Cannot read the font &quot;%1&quot; in the folder &quot;%2&quot;.</source>
        <translation>Не удаётся прочитать шрифт «%1» в папке «%2».</translation>
    </message>
    <message>
        <source>Cannot use the Data folder &quot;%1&quot;: %2.</source>
        <translation>Не удаётся использовать папку Data «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot use the Data folder &quot;%1&quot;: it is not a folder.</source>
        <translation>Не удаётся использовать папку Data «%1»: это не папка.</translation>
    </message>
    <message>
        <source>Cannot read the %1 &quot;%2&quot; in the folder &quot;%3&quot;: %4.</source>
        <translation>Не удаётся прочитать %1 «%2» в папке «%3»: %4.</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot find the Data folder of the game; looked in %1.</source>
        <translation>Папка Data игры не найдена; поиск в %1.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; in the folder &quot;%2&quot; is too large.</source>
        <translation>Картинка «%1» в папке «%2» слишком велика.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot; in the folder &quot;%2&quot;.</source>
        <translation>Не удаётся прочитать картинку «%1» в папке «%2».</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Throw %1 of %2</source>
        <extracomment>Beside End Game: the throw of the turn (%1) and how many it may have (%2)</extracomment>
        <translation>Бросок %1 из %2</translation>
    </message>
    <message>
        <source>End this game now?</source>
        <translation>Закончить игру сейчас?</translation>
    </message>
    <message>
        <source>End Game or Enter: end it.   Escape: play on.</source>
        <extracomment>Under End Game&apos;s question; End Game is the button</extracomment>
        <translation>«Конец игры» или Enter: закончить.   Escape: играть дальше.</translation>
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
        <translation>Подсказка: запишите в обведённую строку</translation>
    </message>
    <message>
        <source>Hint: hold ringed dice</source>
        <translation>Подсказка: отложите обведённые кубики</translation>
    </message>
    <message>
        <source>%1, expected %2, lead %3%4</source>
        <extracomment>%1 the advice, %2 the expected final total, %3 a plus sign or nothing, %4 the expected lead</extracomment>
        <translation>%1, ожидается %2, перевес %3%4</translation>
    </message>
    <message>
        <source>%1, expected total %2</source>
        <extracomment>%1 the advice, %2 the expected final total under best play</extracomment>
        <translation>%1, ожидаемая сумма %2</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>That game was continued in another window.</source>
        <translation>Эта игра была продолжена в другом окне.</translation>
    </message>
    <message>
        <source>History is off: Qt&apos;s SQLite driver is not installed.</source>
        <translation>История отключена: драйвер SQLite для Qt не установлен.</translation>
    </message>
    <message>
        <source>History is off: cannot create the folder %1.</source>
        <translation>История отключена: не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>History is off: there is no folder %1.</source>
        <translation>История отключена: папки %1 нет.</translation>
    </message>
    <message>
        <source>History is off: %1.</source>
        <translation>История отключена: %1.</translation>
    </message>
    <message>
        <source>History is off: cannot read %1; it is left as it is.</source>
        <translation>История отключена: не удаётся прочитать %1; файл оставлен как есть.</translation>
    </message>
    <message>
        <source>the check of its pages found: %1</source>
        <translation>проверка его страниц нашла: %1</translation>
    </message>
    <message>
        <source>History is off: %1 was written by a newer Zindaro (schema %2, this one knows %3); it is left as it is.</source>
        <translation>История отключена: %1 записан более новой версией Zindaro (схема %2, эта знает %3); файл оставлен как есть.</translation>
    </message>
    <message>
        <source>The history file %1 was damaged: it is kept as %2, and a new history begins with the %3 games it still held readable.</source>
        <translation>Файл истории %1 был повреждён: он сохранён как %2, а новая история начинается с игр, которые ещё удалось прочитать (%3).</translation>
    </message>
    <message>
        <source>History is off: %1 is damaged and could not be set aside (%2).</source>
        <translation>История отключена: %1 повреждён, и его не удалось отложить (%2).</translation>
    </message>
    <message>
        <source>History is off: %1 is locked by another program; it is left as it is.</source>
        <translation>История отключена: %1 заблокирован другой программой; файл оставлен как есть.</translation>
    </message>
    <message>
        <source>History is off: cannot write %1 (%2); it is left as it is.</source>
        <translation>История отключена: не удаётся записать %1 (%2); файл оставлен как есть.</translation>
    </message>
    <message>
        <source>History is off: %1 cannot be used (%2); it is left as it is.</source>
        <translation>История отключена: %1 нельзя использовать (%2); файл оставлен как есть.</translation>
    </message>
    <message>
        <source>The game cannot be kept for later: %1 cannot be used.</source>
        <translation>Игру нельзя отложить на потом: %1 нельзя использовать.</translation>
    </message>
    <message>
        <source>The oldest game kept for later from other windows is dropped: %1 are kept at most.</source>
        <translation>Самая старая игра, отложенная в других окнах, удалена: хранится не больше %1.</translation>
    </message>
    <message>
        <source>The %1 oldest games kept for later from other windows are dropped: %2 are kept at most.</source>
        <translation>Самые старые игры, отложенные в других окнах, удалены (%1): хранится не больше %2.</translation>
    </message>
    <message>
        <source>The game cannot be kept for later (%1).</source>
        <translation>Игру нельзя отложить на потом (%1).</translation>
    </message>
    <message>
        <source>database or disk is full</source>
        <translation>база данных или диск переполнены</translation>
    </message>
    <message>
        <source>the history cannot be used</source>
        <translation>историю нельзя использовать</translation>
    </message>
    <message>
        <source>1 game that could not be written before is now in the history.</source>
        <translation>1 игра, которую раньше не удалось записать, теперь в истории.</translation>
    </message>
    <message>
        <source>%1 games that could not be written before are now in the history.</source>
        <translation>Игры, которые раньше не удалось записать, теперь в истории: %1.</translation>
    </message>
    <message>
        <source>Could not write the history (%1): the game waits in %2 and will be written when the history can be.</source>
        <extracomment>%1 the trouble, %2 the file the games wait in (the other: %2 how many games, %3 the file)</extracomment>
        <translation>Не удалось записать историю (%1): игра ждёт в %2 и будет записана, когда это станет возможно.</translation>
    </message>
    <message>
        <source>Could not write the history (%1): %2 games wait in %3 and will be written when the history can be.</source>
        <translation>Не удалось записать историю (%1): игры (%2) ждут в %3 и будут записаны, когда это станет возможно.</translation>
    </message>
    <message>
        <source>Could not write the history (%1), nor keep the games beside it (%2): the game waits only until Zindaro closes.</source>
        <translation>Не удалось записать историю (%1) и сохранить игры рядом с ней (%2): игра ждёт только до закрытия Zindaro.</translation>
    </message>
    <message>
        <source>Could not write the history (%1), nor keep the games beside it (%2): %3 games wait only until Zindaro closes.</source>
        <translation>Не удалось записать историю (%1) и сохранить игры рядом с ней (%2): игры (%3) ждут только до закрытия Zindaro.</translation>
    </message>
    <message>
        <source>History: %1.</source>
        <translation>История: %1.</translation>
    </message>
    <message>
        <source>A game waiting to be written is dropped: %1.</source>
        <translation>Игра, ожидавшая записи, удалена: %1.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>the games waiting in %1 cannot be read; the file is kept as %2</source>
        <translation>игры, ожидающие в %1, не читаются; файл сохранён как %2</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>не удаётся заблокировать %1</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>не удаётся удалить %1</translation>
    </message>
    <message>
        <source>Bringing the history up to date (%1 of %2 games)…</source>
        <extracomment>While the history is upgraded beside the game: %1 games of %2 done</extracomment>
        <translation>История обновляется (%1 из %2 игр)…</translation>
    </message>
    <message>
        <source>The history could not be brought up to date (%1); it is tried again on the next start.</source>
        <translation>Не удалось обновить историю (%1); попытка будет повторена при следующем запуске.</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept move by move in %1 (%2).</source>
        <translation>Текущую игру нельзя сохранять ход за ходом в %1 (%2).</translation>
    </message>
    <message>
        <source>the game is too long to keep</source>
        <translation>игра слишком длинная, чтобы её сохранить</translation>
    </message>
    <message>
        <source>History: %1 cannot be read; it is dropped.</source>
        <translation>История: %1 не читается; файл отброшен.</translation>
    </message>
    <message>
        <source>The game left in %1 cannot be continued (%2); it is dropped.</source>
        <translation>Игру, оставшуюся в %1, нельзя продолжить (%2); она отброшена.</translation>
    </message>
    <message>
        <source>Rebuilding the history (%1 of %2 games)…</source>
        <extracomment>While a damaged history is rebuilt beside the game: %1 games of %2 done</extracomment>
        <translation>История восстанавливается (%1 из %2 игр)…</translation>
    </message>
    <message>
        <source>History is off: the damaged history could not be rebuilt (%1); it is tried again on the next start.</source>
        <translation>История отключена: повреждённую историю не удалось восстановить (%1); попытка будет повторена при следующем запуске.</translation>
    </message>
    <message>
        <source>cannot rename %1</source>
        <translation>не удаётся переименовать %1</translation>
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
        <translation>Enter (цифровой блок)</translation>
    </message>
    <message>
        <source>Shift+Tab</source>
        <translation>Shift+Tab</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The title of the list of keys (F1)</extracomment>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>F1 or Escape closes this list; Help on the main menu tells more.</source>
        <translation>F1 или Escape закрывает этот список; подробнее — «Справка» в главном меню.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Back</source>
        <extracomment>The menus&apos; way back to the main menu, at the bottom left</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <translation>Продолжить игру</translation>
    </message>
    <message>
        <source>Classic Game</source>
        <translation>Классическая игра</translation>
    </message>
    <message>
        <source>Professional Game</source>
        <translation>Профессиональная игра</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The main menu&apos;s way to the best games and the players&apos; figures</extracomment>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Ends the program</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Host Game</source>
        <translation>Создать игру</translation>
    </message>
    <message>
        <source>Join Game</source>
        <translation>Войти в игру</translation>
    </message>
</context>
<context>
    <name>Net</name>
    <message>
        <source>Host Game</source>
        <translation>Создать игру</translation>
    </message>
    <message>
        <source>Professional game</source>
        <translation>Профессиональная игра</translation>
    </message>
    <message>
        <source>Classic game</source>
        <translation>Классическая игра</translation>
    </message>
    <message>
        <source>Seats for players elsewhere: %1</source>
        <translation>Места для игроков по сети: %1</translation>
    </message>
    <message>
        <source>Computer seats here: %1</source>
        <translation>Места компьютера здесь: %1</translation>
    </message>
    <message>
        <source>Cannot host: %1</source>
        <translation>Не удалось создать: %1</translation>
    </message>
    <message>
        <source>Address:  %1</source>
        <translation>Адрес:  %1</translation>
    </message>
    <message>
        <source>Code:  %1-%2</source>
        <translation>Код:  %1-%2</translation>
    </message>
    <message>
        <source>Give the seat to the computer</source>
        <translation>Отдать место компьютеру</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>Закончить игру</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Начать игру</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Join Game</source>
        <translation>Войти в игру</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>The host&apos;s screen shows the address and the code.</source>
        <translation>Адрес и код видны на экране создателя игры.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Game Across Machines</source>
        <translation>Игра по сети</translation>
    </message>
    <message>
        <source>Join Again</source>
        <translation>Войти снова</translation>
    </message>
    <message>
        <source>Cannot join: %1</source>
        <translation>Не удалось войти: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Theme</source>
        <extracomment>The options&apos; choice of the look of the box and the table</extracomment>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>The theme of wood and green cloth</extracomment>
        <translation>Классическое</translation>
    </message>
    <message>
        <source>Stone</source>
        <extracomment>The theme of stone</extracomment>
        <translation>Камень</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Play Musics</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Draw Shadows</source>
        <translation>Тени</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <extracomment>The options&apos; choice of language; %1 is the choice: Automatic or a language&apos;s own name</extracomment>
        <translation>Язык: %1</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Назад в меню</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Конец игры</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Undo or the hint was used: not in the top ten.</source>
        <translation>Была отмена или подсказка: не в десятке лучших.</translation>
    </message>
    <message>
        <source>W: watch again, A: analysis</source>
        <extracomment>W and A are the keys</extracomment>
        <translation>W: посмотреть снова, A: разбор</translation>
    </message>
    <message>
        <source>Click to quit game.</source>
        <extracomment>Under the results table</extracomment>
        <translation>Щёлкните, чтобы выйти из игры.</translation>
    </message>
    <message>
        <source>%1 scores %2 point</source>
        <extracomment>The results of a game of one: %1 the player, %2 the total</extracomment>
        <translation>%1: очков — %2</translation>
    </message>
    <message>
        <source>%1 scores %2 points</source>
        <translation>%1: очков — %2</translation>
    </message>
    <message>
        <source>%1 wins with %2 point</source>
        <extracomment>%1 the winner, %2 the total</extracomment>
        <translation>Побеждает %1, очков — %2</translation>
    </message>
    <message>
        <source>%1 wins with %2 points</source>
        <translation>Побеждает %1, очков — %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of a tie: %1 the names so far, %2 the next one</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 tie with %2 point</source>
        <extracomment>%1 the names of the players who tie, %2 their total</extracomment>
        <translation>Ничья: %1, очков — %2</translation>
    </message>
    <message>
        <source>%1 tie with %2 points</source>
        <translation>Ничья: %1, очков — %2</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>That game cannot be watched: %1.</source>
        <translation>Эту игру нельзя посмотреть: %1.</translation>
    </message>
    <message>
        <source>That game kept no moves: there is nothing to save.</source>
        <translation>У этой игры не сохранились ходы: сохранять нечего.</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Сохранено как %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>Pro</source>
        <extracomment>The rule set in the list of the last games: the professional game, short</extracomment>
        <translation>Проф.</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Класс.</translation>
    </message>
    <message>
        <source>  (helped)</source>
        <extracomment>Marks a game of the list in which undo or the hint was used</extracomment>
        <translation>  (с помощью)</translation>
    </message>
    <message>
        <source>instant</source>
        <extracomment>The replay&apos;s speed: as fast as the game was played</extracomment>
        <translation>мгновенно</translation>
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
        <translation>конец</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>идёт</translation>
    </message>
    <message>
        <source>Replay: move %1 of %2, %3, %4.</source>
        <extracomment>The replay&apos;s status line: %1 the moves played, %2 of how many, %3 the speed, %4 playing, paused or the end</extracomment>
        <translation>Повтор: ход %1 из %2, %3, %4.</translation>
    </message>
    <message>
        <source>Space: play or pause, Left/Right: decision, 1-4: speed, A: analysis, Escape: back.</source>
        <translation>Пробел: пуск/пауза, Влево/Вправо: решение, 1-4: скорость, A: разбор, Escape: назад.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <extracomment>The title of the screen that rates every decision of a game</extracomment>
        <translation>Разбор</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Потеряно</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Удача</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Решения</translation>
    </message>
    <message>
        <source>%1 lost no points.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>%1 не потерял(а) ни очка.</translation>
    </message>
    <message>
        <source>The costliest decisions of %1:</source>
        <translation>Самые дорогие решения игрока %1:</translation>
    </message>
    <message>
        <source>Turn %1, throw %2, dice %3: %4 lost %5; best: %6</source>
        <extracomment>A costly decision: %1 the turn, %2 the throw, %3 the dice, %4 the choice made, %5 the points it lost, %6 the best choice</extracomment>
        <translation>Ход %1, бросок %2, кубики %3: «%4» стоило %5; лучше: %6</translation>
    </message>
    <message>
        <source>Points lost per turn</source>
        <translation>Потерянные очки по ходам</translation>
    </message>
    <message>
        <source>Accurate: within %1 points of the best. Luck: the dice against what was expected.</source>
        <extracomment>%1 is the margin, 0.5</extracomment>
        <translation>Точно: не дальше %1 очка от лучшего. Удача: кубики против ожидания.</translation>
    </message>
    <message>
        <source>Up/Down: player, W: watch the game, Escape: back.</source>
        <translation>Вверх/Вниз: игрок, W: посмотреть игру, Escape: назад.</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Последние игры</translation>
    </message>
    <message>
        <source>No game has been kept yet.</source>
        <translation>Пока не сохранено ни одной игры.</translation>
    </message>
    <message>
        <source>  (no moves kept)</source>
        <translation>  (ходы не сохранены)</translation>
    </message>
    <message>
        <source>Enter or a click: watch, A: analysis, S: save to a file, Escape: back.</source>
        <translation>Enter или щелчок: смотреть, A: разбор, S: сохранить в файл, Escape: назад.</translation>
    </message>
    <message>
        <source>Games with undo or the hint are marked &quot;helped&quot;: they are not in the top ten.</source>
        <translation>Игры с отменой или подсказкой помечены «с помощью»: в десятку лучших они не входят.</translation>
    </message>
</context>
<context>
    <name>Rows</name>
    <message>
        <source>Ones</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Двойки</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Тройки</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Четвёрки</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Пятёрки</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Шестёрки</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Стрит</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Тройка</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Каре</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Фул-хаус</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Бонус</translation>
    </message>
    <message>
        <source>Zindaro</source>
        <translation>Зиндаро</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The last row of the score sheet: a player&apos;s sum</extracomment>
        <translation>Сумма</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>G: the last games, to watch again, analyse or save</source>
        <extracomment>A link to the list of the last games; G is the key that opens it</extracomment>
        <translation>G: последние игры — посмотреть, разобрать или сохранить</translation>
    </message>
    <message>
        <source>Games in which undo or the hint was used are not in the top ten.</source>
        <translation>Игры с отменой или подсказкой в десятку лучших не входят.</translation>
    </message>
    <message>
        <source> (computer)</source>
        <extracomment>After a name: the player was the computer</extracomment>
        <translation> (компьютер)</translation>
    </message>
    <message>
        <source> (expert)</source>
        <extracomment>After a name: the player was the computer playing the best moves</extracomment>
        <translation> (эксперт)</translation>
    </message>
    <message>
        <source>Professional</source>
        <extracomment>The rule sets: the Scores screen&apos;s tabs</extracomment>
        <translation>Профессиональная</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классическая</translation>
    </message>
    <message>
        <source>No history of games is kept.</source>
        <translation>История игр не ведётся.</translation>
    </message>
    <message>
        <source>No professional game has been finished yet.</source>
        <translation>Ещё ни одна профессиональная игра не закончена.</translation>
    </message>
    <message>
        <source>No classic game has been finished yet.</source>
        <translation>Ещё ни одна классическая игра не закончена.</translation>
    </message>
    <message>
        <source>Top Ten</source>
        <extracomment>The ten best games</extracomment>
        <translation>Десятка лучших</translation>
    </message>
    <message>
        <source>Games</source>
        <extracomment>The heads of the players&apos; figures, short: each stands over a column about 40 pixels wide</extracomment>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Поб.</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Ср.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Zindaros</source>
        <extracomment>The number of five equal dice recorded in the Zindaro row</extracomment>
        <translation>Зиндаро</translation>
    </message>
    <message>
        <source>3rd throw</source>
        <extracomment>The share of games in which the player took the third throw</extracomment>
        <translation>3-й бросок</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>%1 %2 more above</source>
        <extracomment>A mark over or under the list of players: an arrow, then how many more players there are</extracomment>
        <translation>%1 ещё %2 выше</translation>
    </message>
    <message>
        <source>%1 %2 more below</source>
        <translation>%1 ещё %2 ниже</translation>
    </message>
    <message>
        <source>%1: 1 game</source>
        <extracomment>The title of the line of a player&apos;s last totals: %1 the player</extracomment>
        <translation>%1: 1 игра</translation>
    </message>
    <message>
        <source>%1: last %2 games</source>
        <extracomment>%1 the player, %2 how many games the line shows</extracomment>
        <translation>%1: последние игры (%2)</translation>
    </message>
    <message>
        <source>Totals</source>
        <extracomment>The title of the histogram of all of a player&apos;s totals</extracomment>
        <translation>Суммы</translation>
    </message>
    <message>
        <source>New best: %1</source>
        <extracomment>In the results table&apos;s bottom border: the players who beat their best, with their totals</extracomment>
        <translation>Новый рекорд: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings of the last session could not be saved: %1.

The settings file &quot;%2&quot; was left as it was, so the game starts with the settings saved before.</source>
        <translation>Не удалось сохранить настройки прошлого сеанса: %1.

Файл настроек «%2» остался без изменений, поэтому игра запускается с ранее сохранёнными настройками.</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Player %1</source>
        <extracomment>A seat of the set-up; %1 is its number</extracomment>
        <translation>Игрок %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The tick box that puts the computer in a seat</extracomment>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>The tick box that makes a seat&apos;s computer play the best moves</extracomment>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Начать игру</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 recorded %2: %3.</source>
        <extracomment>Another player&apos;s record: %1 the player, %2 the row, %3 the score</extracomment>
        <translation>%1 записал(а) «%2»: %3.</translation>
    </message>
    <message>
        <source>%1&apos;s turn: </source>
        <extracomment>Starts the status line; %1 is the player&apos;s name, the rest of the line follows</extracomment>
        <translation>Ходит %1: </translation>
    </message>
    <message>
        <source>%1 + %2 for the first throw</source>
        <extracomment>Pointing at a row after the first throw: %1 the row&apos;s score, %2 the 5 points more</extracomment>
        <translation>%1 + %2 за первый бросок</translation>
    </message>
    <message>
        <source>%1 - %2 for the third throw</source>
        <extracomment>Pointing at a row after the third throw: %1 the row&apos;s score, %2 the 5 points less</extracomment>
        <translation>%1 - %2 за третий бросок</translation>
    </message>
    <message>
        <source>click on the screen or press Space to throw.</source>
        <translation>щёлкните по экрану или нажмите Пробел, чтобы бросить.</translation>
    </message>
    <message>
        <source>Drag mouse to rotate screen, hold down Ctrl button to scale.</source>
        <translation>Тяните мышью, чтобы повернуть вид; с нажатым Ctrl — чтобы приблизить.</translation>
    </message>
    <message>
        <source>click the dice to hold and &quot;Roll Again&quot;, or record your score.</source>
        <translation>щёлкните кубики, которые отложить, и «Перебросить», или запишите очки.</translation>
    </message>
    <message>
        <source>record your score, or click the dice to hold and &quot;Roll Again&quot;.</source>
        <translation>запишите очки или щёлкните кубики, которые отложить, и «Перебросить».</translation>
    </message>
    <message>
        <source>record your score.</source>
        <translation>запишите очки.</translation>
    </message>
    <message>
        <source>the computer plays.</source>
        <translation>играет компьютер.</translation>
    </message>
    <message>
        <source>You can not record Bonus less than 20 in professional game.</source>
        <translation>В профессиональной игре нельзя записать Бонус меньше 20.</translation>
    </message>
    <message>
        <source>playing at another machine.</source>
        <translation>играет на другом компьютере.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Undo and the hint keep this game out of the top ten.</source>
        <translation>Из-за отмены и подсказки эта игра не попадёт в десятку лучших.</translation>
    </message>
    <message>
        <source>Roll Again</source>
        <translation>Перебросить</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Конец игры</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>The button that shows or hides the hint; short, it is 52 pixels wide</extracomment>
        <translation>Совет</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The button that takes back the last move; short, it is 52 pixels wide</extracomment>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TNetSession</name>
    <message>
        <source>Computer %1</source>
        <translation>Компьютер %1</translation>
    </message>
    <message>
        <source>refused: the code is 8 letters and digits</source>
        <translation>отказано: код состоит из 8 букв и цифр</translation>
    </message>
    <message>
        <source>open: waiting for a player</source>
        <translation>свободно: ждём игрока</translation>
    </message>
    <message>
        <source>%1 (left)</source>
        <translation>%1 (ушёл)</translation>
    </message>
    <message>
        <source>%1 (here)</source>
        <translation>%1 (здесь)</translation>
    </message>
    <message>
        <source>%1 (the host)</source>
        <translation>%1 (создатель)</translation>
    </message>
    <message>
        <source>%1 (joined)</source>
        <translation>%1 (в игре)</translation>
    </message>
    <message>
        <source>Seat %1  %2</source>
        <translation>Место %1  %2</translation>
    </message>
    <message>
        <source>The connection to the host is lost</source>
        <translation>Связь с создателем игры потеряна</translation>
    </message>
    <message>
        <source>The game is over: played to the end</source>
        <translation>Игра окончена: сыграна до конца</translation>
    </message>
    <message>
        <source>The game is over: %1</source>
        <translation>Игра окончена: %1</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>Ждём: %1</translation>
    </message>
    <message>
        <source>Playing: throw %1</source>
        <translation>Идёт игра: бросок %1</translation>
    </message>
    <message>
        <source>Waiting for one more player to join</source>
        <translation>Ждём ещё одного игрока</translation>
    </message>
    <message>
        <source>Waiting for %1 more players to join</source>
        <translation>Ждём ещё игроков: %1</translation>
    </message>
    <message>
        <source>Everyone is here: start the game</source>
        <translation>Все на месте: начинайте игру</translation>
    </message>
    <message>
        <source>Joined: waiting for the host to start</source>
        <translation>В игре: ждём, пока создатель начнёт</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Соединение...</translation>
    </message>
    <message>
        <source>Refused: the code is wrong</source>
        <translation>Отказано: неверный код</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Отказано: %1</translation>
    </message>
    <message>
        <source>The host cannot be reached (%1)</source>
        <translation>Создатель игры недоступен (%1)</translation>
    </message>
    <message>
        <source>the network part of the game is missing or damaged</source>
        <translation>сетевая часть игры отсутствует или повреждена</translation>
    </message>
</context>
</TS>
