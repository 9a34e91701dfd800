<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Marvoke V1.1: a two-player artillery game.</source>
        <translation>Marvoke V1.1: артиллерийская игра для двоих.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and exit.</source>
        <translation>Показать версию игры и выйти.</translation>
    </message>
    <message>
        <source>Watch the replay FILE on the game page, then play on.</source>
        <translation>Посмотреть повтор FILE на странице игры, затем играть дальше.</translation>
    </message>
    <message>
        <source>Host a network game on UDP port PORT (the argument after it; %1 without one) and wait for a player.</source>
        <translation>Создать сетевую игру на UDP-порту PORT (аргумент после параметра; без него %1) и ждать игрока.</translation>
    </message>
    <message>
        <source>--host takes a UDP port number 1..65535, not %1</source>
        <translation>--host ожидает номер UDP-порта 1..65535, а не %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>неожиданный аргумент %1</translation>
    </message>
    <message>
        <source>--replay needs the name of a replay file</source>
        <translation>--replay требует имя файла повтора</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST (port %1 unless given), or over the Internet by an invite code such as K7M-Q2P.</source>
        <translation>Подключиться к сетевой игре на HOST (порт %1, если не указан) или через Интернет по коду приглашения, например K7M-Q2P.</translation>
    </message>
    <message>
        <source>Host a game over the Internet: prints an invite code for the other player, who joins with --join CODE.</source>
        <translation>Создать игру через Интернет: выводит код приглашения для другого игрока, который подключается с --join CODE.</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code (default %1).</source>
        <translation>XMPP-сервер, где игроки встречаются по коду приглашения (по умолчанию %1).</translation>
    </message>
    <message>
        <source>--host, --invite, --join and --replay exclude each other</source>
        <translation>--host, --invite, --join и --replay исключают друг друга</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1 is not one key</source>
        <translation>%1 — не одна клавиша</translation>
    </message>
    <message>
        <source>%1 = %2 names no key to play with</source>
        <translation>%1 = %2 не задаёт клавишу для игры</translation>
    </message>
    <message>
        <source>%1 is not a pad from 0 to %2</source>
        <translation>%1 — не геймпад от 0 до %2</translation>
    </message>
    <message>
        <source>both players have pad %1</source>
        <translation>у обоих игроков геймпад %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>это не файл настроек</translation>
    </message>
    <message>
        <source>unknown entry %1</source>
        <translation>неизвестная запись %1</translation>
    </message>
    <message>
        <source>The controls in %1 were not used: %2. The default controls are in force.</source>
        <translation>Управление из %1 не применено: %2. Действует управление по умолчанию.</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>он больше %1 КиБ</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>его нельзя прочитать (%1)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не удалось создать папку %1</translation>
    </message>
</context>
<context>
    <name>Gamepads</name>
    <message>
        <source>stick or d-pad up</source>
        <translation>стик/D-pad вверх</translation>
    </message>
    <message>
        <source>stick or d-pad down</source>
        <translation>стик/D-pad вниз</translation>
    </message>
    <message>
        <source>stick or d-pad left</source>
        <translation>стик/D-pad влево</translation>
    </message>
    <message>
        <source>stick or d-pad right</source>
        <translation>стик/D-pad вправо</translation>
    </message>
    <message>
        <source>A, let go to fire</source>
        <translation>A, отпустить — огонь</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>turn the cannon up (counter-clockwise)</source>
        <translation>повернуть пушку вверх (против часовой стрелки)</translation>
    </message>
    <message>
        <source>turn the cannon down (clockwise)</source>
        <translation>повернуть пушку вниз (по часовой стрелке)</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>ехать вправо</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>ехать влево</translation>
    </message>
    <message>
        <source>charge the cannon: hold the key, then let go to fire</source>
        <translation>зарядить пушку: удерживать клавишу, отпустить для выстрела</translation>
    </message>
    <message>
        <source>fire a super shot</source>
        <translation>сделать супервыстрел</translation>
    </message>
    <message>
        <source>HOW TO PLAY THIS GAME</source>
        <translation>КАК ИГРАТЬ</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <translation>Игрок 1:</translation>
    </message>
    <message>
        <source>Player 2 (uses the numeric keyboard! Without one, the second keys):</source>
        <translation>Игрок 2 (играет на цифровой клавиатуре! Без неё — вторыми клавишами):</translation>
    </message>
    <message>
        <source>Gamepads: the first pad plays the left ship, the second the right one. The stick or the d-pad moves and turns, A charges (let go to fire), B fires a super shot, Start pauses.</source>
        <translation>Геймпады: первый геймпад управляет левым кораблём, второй — правым. Стик или крестовина двигают и поворачивают, A заряжает (отпустить для выстрела), B делает супервыстрел, Start ставит на паузу.</translation>
    </message>
    <message>
        <source>The &quot;Controls&quot; page changes the keys and the pads.</source>
        <translation>На странице «Управление» можно сменить клавиши и геймпады.</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>Внимание:</translation>
    </message>
    <message>
        <source>The game needs a display of at least 800 x 600 pixels with thousands of colours or more; on a display of 256 colours it does not start. 64K colours or more are recommended.</source>
        <translation>Игре нужен экран не меньше 800 x 600 пикселей с тысячами цветов или больше; при 256 цветах она не запускается. Рекомендуется 64K цветов или больше.</translation>
    </message>
    <message>
        <source>Tips:</source>
        <translation>Советы:</translation>
    </message>
    <message>
        <source>Stand completely still, touching no key, and you earn an energy recharge of 10 percent and an extra super shot.</source>
        <translation>Стойте совсем неподвижно, не трогая клавиш, — и вы восстановите 10 процентов энергии и получите лишний супервыстрел.</translation>
    </message>
    <message>
        <source>Tap the fire key so that the shot lands close by: it digs a bunker, from which you can fire. This works well against a human opponent, though the computer aims very well.</source>
        <translation>Коротко нажмите клавишу выстрела, чтобы снаряд упал рядом: он выроет бункер, из которого можно стрелять. Это хорошо работает против человека, хотя компьютер целится очень метко.</translation>
    </message>
    <message>
        <source>The hardest level is with the &quot;Computer Shooting abilities:&quot; track bar at the far left.</source>
        <translation>Самый трудный уровень — ползунок «Меткость компьютера:» в крайнем левом положении.</translation>
    </message>
    <message>
        <source>More keys, network play and replays:</source>
        <translation>Другие клавиши, сетевая игра и повторы:</translation>
    </message>
    <message>
        <source>%1 = start a new game (&quot;Start New!&quot;)</source>
        <translation>%1 = начать новую игру («Новая игра»)</translation>
    </message>
    <message>
        <source>%1 = pause, and %1 again to go on</source>
        <translation>%1 = пауза, ещё раз %1 — продолжить</translation>
    </message>
    <message>
        <source>Network game: on the &quot;Network and replays&quot; page one player hosts on a UDP port and the other joins at the host&apos;s address. Each window plays its own ship, the host the left one and the joiner the right one, with either player&apos;s keys (%1, or %2). The host&apos;s settings count for both, and either player&apos;s Pause stops both.</source>
        <translation>Сетевая игра: на странице «Сеть и повторы» один игрок создаёт игру на UDP-порту, а другой подключается по адресу хоста. Каждое окно управляет своим кораблём: хост — левым, подключившийся — правым, клавишами любого из игроков (%1 или %2). Действуют настройки хоста, а пауза любого игрока останавливает обоих.</translation>
    </message>
    <message>
        <source>Replays: the last 20 matches are kept; the same page plays one again on the game page, at normal, double or four times the speed. No key plays in a replay.</source>
        <translation>Повторы: последние 20 матчей сохраняются; на той же странице любой из них можно снова посмотреть на странице игры с обычной, двойной или четверной скоростью. Во время повтора клавиши не действуют.</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>%1 cannot be used for playing</source>
        <translation>%1 нельзя использовать для игры</translation>
    </message>
    <message>
        <source>%1 is taken by “%2” (Alt+%1)</source>
        <translation>%1 занята кнопкой «%2» (Alt+%1)</translation>
    </message>
    <message>
        <source>%1 is taken by player %2 (%3)</source>
        <translation>%1 занята игроком %2 (%3)</translation>
    </message>
    <message>
        <source>player %1 has no key for %2</source>
        <translation>у игрока %1 нет клавиши для действия «%2»</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 назначена дважды</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>cannon up</source>
        <translation>пушка вверх</translation>
    </message>
    <message>
        <source>cannon down</source>
        <translation>пушка вниз</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>влево</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>charge and fire</source>
        <translation>заряд и выстрел</translation>
    </message>
    <message>
        <source>super shot</source>
        <translation>супервыстрел</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>No MIDI file was named.</source>
        <translation>MIDI-файл не указан.</translation>
    </message>
    <message>
        <source>Cannot find the file &quot;%1&quot;. Make sure the path and file name are correct.</source>
        <translation>Файл «%1» не найден. Проверьте путь и имя файла.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>Не удаётся прочитать файл «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;.</source>
        <translation>Не удаётся прочитать файл «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Файл «%1» пуст.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a MIDI tune (%2 bytes; at most %3 are played).</source>
        <translation>Файл «%1» слишком велик для MIDI-мелодии (%2 байт; играется не больше %3).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a MIDI file.</source>
        <translation>Файл «%1» — не MIDI-файл.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is cut short: %2.</source>
        <translation>MIDI-файл «%1» обрезан: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is damaged: %2.</source>
        <translation>MIDI-файл «%1» повреждён: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; cannot be played: %2.</source>
        <translation>MIDI-файл «%1» нельзя воспроизвести: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1 in %2); the package timgm6mb-soundfont provides one.</source>
        <translation>Не найден SoundFont General MIDI (искали %1 в %2); он есть в пакете timgm6mb-soundfont.</translation>
    </message>
    <message>
        <source>The SoundFont %1 is damaged: it cannot be loaded.</source>
        <translation>SoundFont %1 повреждён: его нельзя загрузить.</translation>
    </message>
    <message>
        <source>The SoundFonts %1 are damaged: none of them can be loaded.</source>
        <translation>SoundFont-файлы %1 повреждены: ни один нельзя загрузить.</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1).</source>
        <translation>Не удалось открыть ни одно звуковое устройство (%1).</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1). %2.</source>
        <translation>Не удалось открыть ни одно звуковое устройство (%1). %2.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Устройство MCI не открыто</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Неизвестный код ошибки</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>«%1» — не номер порта (1..65535)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a host name or IPv4 address</source>
        <translation>«%1» — не имя хоста и не адрес IPv4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IPv6 address</source>
        <translation>«%1» — не адрес IPv6</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not written [IPv6 address]:PORT</source>
        <translation>«%1» — не в виде [адрес IPv6]:ПОРТ</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>Не удалось подготовить сетевую библиотеку.</translation>
    </message>
    <message>
        <source>Cannot listen on UDP port %1: is another program using it?</source>
        <translation>Не удаётся слушать UDP-порт %1: может быть, его занимает другая программа?</translation>
    </message>
    <message>
        <source>Cannot open a UDP socket.</source>
        <translation>Не удаётся открыть UDP-сокет.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Не удаётся подключиться к %1.</translation>
    </message>
    <message>
        <source>Looking up %1…</source>
        <translation>Поиск %1…</translation>
    </message>
    <message>
        <source>Could not look up %1: no answer within %2 s.</source>
        <translation>Не удалось найти %1: нет ответа за %2 с.</translation>
    </message>
    <message>
        <source>Could not look up %1: %2.</source>
        <translation>Не удалось найти %1: %2.</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>такого хоста нет</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Подключение к %1…</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <translation>Ожидание игрока на порту %1…</translation>
    </message>
    <message>
        <source>%1 Waiting for a player on port %2…</source>
        <translation>%1 Ожидание игрока на порту %2…</translation>
    </message>
    <message>
        <source>Connected to %1, agreeing on the game…</source>
        <translation>Подключено к %1, согласование игры…</translation>
    </message>
    <message>
        <source>A player is joining…</source>
        <translation>Игрок подключается…</translation>
    </message>
    <message>
        <source>A player did not finish joining.</source>
        <translation>Игрок не завершил подключение.</translation>
    </message>
    <message>
        <source>version %1 (network protocol %2)</source>
        <translation>версия %1 (сетевой протокол %2)</translation>
    </message>
    <message>
        <source>A player with %1 was turned away: this game is %2.</source>
        <translation>Игроку с версией %1 отказано: у этой игры %2.</translation>
    </message>
    <message>
        <source>The host runs %1, this game is %2: the game cannot start.</source>
        <translation>У хоста %1, у этой игры %2: игра не может начаться.</translation>
    </message>
    <message>
        <source>The host at %1 is already playing with someone else.</source>
        <translation>Хост %1 уже играет с кем-то другим.</translation>
    </message>
    <message>
        <source>This match is waiting for its own player.</source>
        <translation>Этот матч ждёт своего игрока.</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the left ship).</source>
        <translation>Игра против другого игрока (вы — левый корабль).</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the right ship).</source>
        <translation>Игра против другого игрока (вы — правый корабль).</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1; stopping…</source>
        <translation>Две игры разошлись на тике %1; остановка…</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1: the network game is stopped; %2.</source>
        <translation>Две игры разошлись на тике %1: сетевая игра остановлена; %2.</translation>
    </message>
    <message>
        <source>no report was written</source>
        <translation>отчёт не записан</translation>
    </message>
    <message>
        <source>the report is in %1</source>
        <translation>отчёт в %1</translation>
    </message>
    <message>
        <source>the report could not be written to %1</source>
        <translation>отчёт не удалось записать в %1</translation>
    </message>
    <message>
        <source>No game answered at %1.</source>
        <translation>По адресу %1 ни одна игра не ответила.</translation>
    </message>
    <message>
        <source>The other player left the game; it goes on here as a local game.</source>
        <translation>Другой игрок вышел из игры; она продолжается здесь как локальная.</translation>
    </message>
    <message>
        <source>The other side found our messages malformed and closed the connection.</source>
        <translation>Другая сторона сочла наши сообщения ошибочными и закрыла соединение.</translation>
    </message>
    <message>
        <source>The other side found the two games out of step: the network game is stopped.</source>
        <translation>Другая сторона обнаружила, что игры разошлись: сетевая игра остановлена.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost; the game goes on here as a local game.</source>
        <translation>Соединение с другим игроком потеряно; игра продолжается здесь как локальная.</translation>
    </message>
    <message>
        <source>A player sent a malformed message (%1) and was turned away.</source>
        <translation>Игрок прислал ошибочное сообщение (%1), и ему отказано.</translation>
    </message>
    <message>
        <source>The other side sent a malformed message (%1); the connection is closed.</source>
        <translation>Другая сторона прислала ошибочное сообщение (%1); соединение закрыто.</translation>
    </message>
    <message>
        <source>Messages that do not fit this match arrived (%1): damaged on the way or not from the other player. The network game is stopped.</source>
        <translation>Пришли сообщения, не подходящие к этому матчу (%1): повреждены в пути или не от другого игрока. Сетевая игра остановлена.</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Вы вышли из сетевой игры.</translation>
    </message>
    <message>
        <source>Connection lost, trying to reconnect… (%1 s)</source>
        <translation>Соединение потеряно, повторное подключение… (%1 с)</translation>
    </message>
    <message>
        <source>The connection is back; playing on.</source>
        <translation>Соединение восстановлено; игра продолжается.</translation>
    </message>
    <message>
        <source>an unexpected greeting</source>
        <translation>неожиданное приветствие</translation>
    </message>
    <message>
        <source>an unexpected welcome</source>
        <translation>неожиданный ответ на приветствие</translation>
    </message>
    <message>
        <source>an unexpected refusal</source>
        <translation>неожиданный отказ</translation>
    </message>
    <message>
        <source>an unexpected seat</source>
        <translation>неожиданное место</translation>
    </message>
    <message>
        <source>an unexpected resume</source>
        <translation>неожиданное возобновление</translation>
    </message>
    <message>
        <source>input before the game started</source>
        <translation>ввод до начала игры</translation>
    </message>
    <message>
        <source>settings from the joining side</source>
        <translation>настройки от подключающейся стороны</translation>
    </message>
    <message>
        <source>input for tick %1 out of order</source>
        <translation>ввод для тика %1 не по порядку</translation>
    </message>
    <message>
        <source>input for tick %1 too far ahead</source>
        <translation>ввод для тика %1 слишком рано</translation>
    </message>
    <message>
        <source>a state hash before the game started</source>
        <translation>хеш состояния до начала игры</translation>
    </message>
    <message>
        <source>a state hash for tick %1 out of turn</source>
        <translation>хеш состояния для тика %1 не в свою очередь</translation>
    </message>
    <message>
        <source>a second trace</source>
        <translation>вторая трасса</translation>
    </message>
    <message>
        <source>a trace before the game started</source>
        <translation>трасса до начала игры</translation>
    </message>
    <message>
        <source>a count of watchers from the joining side</source>
        <translation>число зрителей от подключающейся стороны</translation>
    </message>
    <message>
        <source>a message a player has no use for</source>
        <translation>сообщение, которое игроку ни к чему</translation>
    </message>
    <message>
        <source>message too short</source>
        <translation>сообщение слишком короткое</translation>
    </message>
    <message>
        <source>message too long</source>
        <translation>сообщение слишком длинное</translation>
    </message>
    <message>
        <source>unknown message type %1</source>
        <translation>неизвестный тип сообщения %1</translation>
    </message>
    <message>
        <source>The other player&apos;s game ended. Waiting %1 s for them to come back…</source>
        <translation>Игра другого игрока завершилась. Ждём его возвращения %1 с…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s; the game goes on here as a local game.</source>
        <translation>Другой игрок не вернулся за %1 с; игра продолжается здесь как локальная.</translation>
    </message>
    <message>
        <source>The other player is back and catching up; playing on.</source>
        <translation>Другой игрок вернулся и догоняет; игра продолжается.</translation>
    </message>
    <message>
        <source>Back in the match; catching up…</source>
        <translation>Снова в матче; догоняем…</translation>
    </message>
    <message>
        <source>an unexpected piece of the match</source>
        <translation>неожиданный фрагмент матча</translation>
    </message>
    <message>
        <source>the match so far cannot be read: %1</source>
        <translation>ход матча до сих пор не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>an unexpected input of our own</source>
        <translation>неожиданный собственный ввод</translation>
    </message>
    <message>
        <source>the match so far ends before the tick the host has run</source>
        <translation>ход матча до сих пор кончается раньше тика, сыгранного хостом</translation>
    </message>
    <message>
        <source>Connecting to %1 to watch…</source>
        <translation>Подключение к %1 для просмотра…</translation>
    </message>
    <message>
        <source>Connected to %1, asking to watch…</source>
        <translation>Подключено к %1, запрос на просмотр…</translation>
    </message>
    <message>
        <source>Watching the match at %1.</source>
        <translation>Просмотр матча на %1.</translation>
    </message>
    <message>
        <source>No match is being played at %1 yet; asking again…</source>
        <translation>На %1 пока не идёт ни один матч; спрашиваем снова…</translation>
    </message>
    <message>
        <source>No match is being played at %1.</source>
        <translation>На %1 не идёт ни один матч.</translation>
    </message>
    <message>
        <source>As many are watching the match at %1 as may.</source>
        <translation>У матча на %1 уже столько зрителей, сколько можно.</translation>
    </message>
    <message>
        <source>The host at %1 runs another version of the game.</source>
        <translation>Хост %1 использует другую версию игры.</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>Матч окончен.</translation>
    </message>
    <message>
        <source>The match at %1 stopped sending; watching has ended.</source>
        <translation>Матч на %1 перестал передаваться; просмотр окончен.</translation>
    </message>
    <message>
        <source>The host dropped this spectator: it fell behind or stopped answering.</source>
        <translation>Хост отключил этого зрителя: он слишком отстал или перестал отвечать.</translation>
    </message>
    <message>
        <source>The host dropped this spectator for its messages.</source>
        <translation>Хост отключил этого зрителя из-за его сообщений.</translation>
    </message>
    <message>
        <source>The connection to the match was lost; watching has ended.</source>
        <translation>Соединение с матчем потеряно; просмотр окончен.</translation>
    </message>
    <message>
        <source>The host sent a malformed message (%1); watching has ended.</source>
        <translation>Хост прислал ошибочное сообщение (%1); просмотр окончен.</translation>
    </message>
    <message>
        <source>The host sent the match out of order; watching has ended.</source>
        <translation>Хост прислал матч не по порядку; просмотр окончен.</translation>
    </message>
    <message>
        <source>The match as the host sent it cannot be played: %1.</source>
        <translation>Матч в том виде, в каком его прислал хост, нельзя воспроизвести: %1.</translation>
    </message>
    <message>
        <source>The host sent a message a spectator has no use for; watching has ended.</source>
        <translation>Хост прислал сообщение, бесполезное для зрителя; просмотр окончен.</translation>
    </message>
    <message>
        <source>Waiting %1 s for the other player to come back to the match…</source>
        <translation>Ждём %1 с, пока другой игрок вернётся в матч…</translation>
    </message>
    <message>
        <source>The other player is back; taking the match up again…</source>
        <translation>Другой игрок вернулся; матч возобновляется…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s.</source>
        <translation>Другой игрок не вернулся в течение %1 с.</translation>
    </message>
    <message>
        <source>an unexpected rejoin</source>
        <translation>неожиданное возвращение</translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>Playing over the Internet is not available: %1.</source>
        <translation>Игра через Интернет недоступна: %1.</translation>
    </message>
    <message>
        <source>no module</source>
        <translation>нет модуля</translation>
    </message>
    <message>
        <source>The other player&apos;s key was unusable.</source>
        <translation>Ключ другого игрока оказался непригодным.</translation>
    </message>
    <message>
        <source>The encryption library could not be set up.</source>
        <translation>Не удалось подготовить библиотеку шифрования.</translation>
    </message>
    <message>
        <source>No network address to play on was found here.</source>
        <translation>Здесь не найден сетевой адрес для игры.</translation>
    </message>
    <message>
        <source>No path to the other player was found: the routers between you let nothing through.</source>
        <translation>Путь к другому игроку не найден: маршрутизаторы между вами ничего не пропускают.</translation>
    </message>
    <message>
        <source>No path to the other player was found within %1 s.</source>
        <translation>Путь к другому игроку не найден за %1 с.</translation>
    </message>
    <message>
        <source>The other player&apos;s network addresses were unreadable.</source>
        <translation>Сетевые адреса другого игрока не удалось прочитать.</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>Не удалось подготовить сетевую библиотеку.</translation>
    </message>
    <message>
        <source>The server offers no relay, so a relayed path cannot be made.</source>
        <translation>Сервер не предлагает ретранслятор, поэтому путь через него невозможен.</translation>
    </message>
    <message>
        <source>The server %1 offers no game rooms (no multi-user chat).</source>
        <translation>Сервер %1 не предлагает игровых комнат (нет многопользовательского чата).</translation>
    </message>
    <message>
        <source>The server %1 would not set up the game room.</source>
        <translation>Сервер %1 не стал создавать игровую комнату.</translation>
    </message>
    <message>
        <source>This game already has two players.</source>
        <translation>В этой игре уже два игрока.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room: %2.</source>
        <translation>Сервер %1 не стал открывать игровую комнату: %2.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room.</source>
        <translation>Сервер %1 не стал открывать игровую комнату.</translation>
    </message>
    <message>
        <source>There is no game with the code %1: check it, or ask for a new one.</source>
        <translation>Игры с кодом %1 нет: проверьте его или попросите новый.</translation>
    </message>
    <message>
        <source>The game with the code %1 has ended.</source>
        <translation>Игра с кодом %1 закончилась.</translation>
    </message>
    <message>
        <source>The other player left.</source>
        <translation>Другой игрок ушёл.</translation>
    </message>
    <message>
        <source>The server %1 gave no room for a new game.</source>
        <translation>Сервер %1 не дал комнату для новой игры.</translation>
    </message>
    <message>
        <source>The other player&apos;s message was unreadable.</source>
        <translation>Сообщение другого игрока не удалось прочитать.</translation>
    </message>
    <message>
        <source>The connection was tampered with on the way: the other player&apos;s key did not match the invite code, so the game did not connect.</source>
        <translation>Соединение было подменено по пути: ключ другого игрока не подошёл к коду приглашения, поэтому игра не соединилась.</translation>
    </message>
    <message>
        <source>Cannot reach the server %1.</source>
        <translation>Не удаётся связаться с сервером %1.</translation>
    </message>
    <message>
        <source>The other player did not answer.</source>
        <translation>Другой игрок не ответил.</translation>
    </message>
    <message>
        <source>The server %1 did not answer.</source>
        <translation>Сервер %1 не ответил.</translation>
    </message>
    <message>
        <source>The server %1 did not answer as a game server (XMPP) does.</source>
        <translation>Сервер %1 ответил не так, как игровой сервер (XMPP).</translation>
    </message>
    <message>
        <source>The connection to the server %1 was lost.</source>
        <translation>Соединение с сервером %1 потеряно.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>«%1» — не номер порта (1..65535)</translation>
    </message>
    <message>
        <source>the server must be given by its name, as its XMPP address has it</source>
        <translation>сервер нужно указать по имени, как в его адресе XMPP</translation>
    </message>
    <message>
        <source>the server must be given by its name, not a number, as its XMPP address has it</source>
        <translation>сервер нужно указать по имени, а не по номеру, как в его адресе XMPP</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>the replay file is empty</source>
        <translation>файл повтора пуст</translation>
    </message>
    <message>
        <source>not a Marvoke replay file</source>
        <translation>это не файл повтора Marvoke</translation>
    </message>
    <message>
        <source>the replay file is too large (over %1 MiB)</source>
        <translation>файл повтора слишком велик (больше %1 МиБ)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 bytes)</source>
        <translation>файл повтора обрезан (%1 байт)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 of %2 bytes)</source>
        <translation>файл повтора обрезан (%1 из %2 байт)</translation>
    </message>
    <message>
        <source>the replay was recorded by a newer Marvoke (file format %1; this one reads up to %2)</source>
        <translation>повтор записан более новой версией Marvoke (формат %1; эта читает до %2)</translation>
    </message>
    <message>
        <source>the replay was recorded on a game area of %1 x %2 pixels; this game plays on %3 x %4</source>
        <translation>повтор записан на игровом поле %1 x %2 пикселей; эта игра идёт на %3 x %4</translation>
    </message>
    <message>
        <source>the replay file is damaged: its checksum does not match its contents</source>
        <translation>файл повтора повреждён: контрольная сумма не совпадает с содержимым</translation>
    </message>
    <message>
        <source>the replay file is damaged: no game version</source>
        <translation>файл повтора повреждён: нет версии игры</translation>
    </message>
    <message>
        <source>the replay file is damaged: the game version is not plain text</source>
        <translation>файл повтора повреждён: версия игры — не простой текст</translation>
    </message>
    <message>
        <source>the replay file is damaged: a win count is out of range</source>
        <translation>файл повтора повреждён: счёт побед вне допустимого</translation>
    </message>
    <message>
        <source>the replay file is damaged: the computer&apos;s walk is out of range</source>
        <translation>файл повтора повреждён: ход компьютера вне допустимого</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at the start is out of range</source>
        <translation>файл повтора повреждён: %1 в начале вне допустимого</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at byte %2</source>
        <translation>файл повтора повреждён: %1 в байте %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a replay file (not a regular file)</source>
        <translation>%1 — не файл повтора (не обычный файл)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>%1 bytes after the end</source>
        <translation>%1 байт после конца</translation>
    </message>
    <message>
        <source>a header of the wrong size</source>
        <translation>заголовок неверного размера</translation>
    </message>
    <message>
        <source>file format 0</source>
        <translation>формат файла 0</translation>
    </message>
    <message>
        <source>unknown record %1</source>
        <translation>неизвестная запись %1</translation>
    </message>
    <message>
        <source>%1 has the value %2 outside %3..%4</source>
        <translation>%1 имеет значение %2 вне %3..%4</translation>
    </message>
    <message>
        <source>a setting&apos;s value is cut or too long</source>
        <translation>значение настройки обрезано или слишком длинное</translation>
    </message>
    <message>
        <source>a run of idle ticks is cut, too long or shorter than 2</source>
        <translation>серия пустых тиков обрезана, слишком длинная или короче 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the replay is too long (%1 minutes or more; a match may last up to %2 hours)</source>
        <translation>повтор слишком длинный (%1 минут или больше; матч может длиться до %2 часов)</translation>
    </message>
    <message>
        <source>the replay is too large (over %1 MiB)</source>
        <translation>повтор слишком велик (больше %1 МиБ)</translation>
    </message>
    <message>
        <source>the replay is of another file format</source>
        <translation>повтор в другом формате файла</translation>
    </message>
    <message>
        <source>no number is left for a new match in %1</source>
        <translation>в %1 не осталось номера для нового матча</translation>
    </message>
</context>
<context>
    <name>ReplayList</name>
    <message>
        <source>kept %1</source>
        <translation>сохранён %1</translation>
    </message>
    <message>
        <source>%1, damaged</source>
        <translation>%1, повреждён</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1, %2, %3–%4 at the start</source>
        <translation>%1, %2, %3–%4 в начале</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 colours</source>
        <translation>%1 цветов</translation>
    </message>
    <message>
        <source>its colours</source>
        <translation>меньше</translation>
    </message>
    <message>
        <source>Marvoke needs a display with thousands of colours or more (a colour depth of at least %1 bits); this display has %2 (a depth of %3 bits).</source>
        <translation>Marvoke нужен экран с тысячами цветов или больше (глубина цвета не меньше %1 бит); у этого экрана %2 (глубина %3 бит).</translation>
    </message>
    <message>
        <source>Marvoke cannot be drawn smaller than its own size: the display scale is %1 (QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS); use a scale of 1 or more.</source>
        <translation>Marvoke нельзя рисовать меньше его собственного размера: масштаб экрана %1 (QT_SCALE_FACTOR или QT_SCREEN_SCALE_FACTORS); используйте масштаб 1 или больше.</translation>
    </message>
    <message>
        <source>Marvoke needs a graphical desktop session: no X11 or Wayland display was found</source>
        <translation>Marvoke нужен графический сеанс рабочего стола: не найден ни дисплей X11, ни Wayland</translation>
    </message>
</context>
<context>
    <name>marvoke::NetSection</name>
    <message>
        <source>Cannot watch &quot;%1&quot;: %2.</source>
        <translation>Не удалось смотреть «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 watching</source>
        <translation>смотрят: %1</translation>
    </message>
    <message>
        <source>%1 is not a UDP port (1..65535).</source>
        <translation>%1 — не UDP-порт (1..65535).</translation>
    </message>
    <message>
        <source>Cannot join &quot;%1&quot;: %2.</source>
        <translation>Не удалось подключиться к «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an invite code: six letters and digits, like K7M-Q2P.</source>
        <translation>«%1» — не код приглашения: шесть букв и цифр, например K7M-Q2P.</translation>
    </message>
    <message>
        <source>Cannot use the server &quot;%1&quot;: %2.</source>
        <translation>Нельзя использовать сервер «%1»: %2.</translation>
    </message>
    <message>
        <source>Connecting to the server…</source>
        <translation>Подключение к серверу…</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Ожидание другого игрока…</translation>
    </message>
    <message>
        <source>Finding a path to the other player…</source>
        <translation>Поиск пути к другому игроку…</translation>
    </message>
    <message>
        <source>Playing through a relay: a little slower</source>
        <translation>Игра через ретранслятор: немного медленнее</translation>
    </message>
    <message>
        <source>Found a direct path</source>
        <translation>Найден прямой путь</translation>
    </message>
    <message>
        <source>%1, %2 ms</source>
        <translation>%1, %2 мс</translation>
    </message>
    <message>
        <source>relayed</source>
        <translation>ретранслятор</translation>
    </message>
    <message>
        <source>direct</source>
        <translation>напрямую</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Вы покинули сетевую игру.</translation>
    </message>
</context>
<context>
    <name>marvoke::ReplaySection</name>
    <message>
        <source>This replay cannot be played.</source>
        <translation>Этот повтор нельзя воспроизвести.</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <translation>Просмотр: %1.</translation>
    </message>
    <message>
        <source>The replay has ended.</source>
        <translation>Повтор закончился.</translation>
    </message>
    <message>
        <source>The match could not be kept: %1</source>
        <translation>Не удалось сохранить матч: %1</translation>
    </message>
</context>
<context>
    <name>marvoke::TControlsPage</name>
    <message>
        <source>Player 1 (left ship)</source>
        <translation>Игрок 1 (левый корабль)</translation>
    </message>
    <message>
        <source>Player 2 (right ship)</source>
        <translation>Игрок 2 (правый корабль)</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>2-я клавиша</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Start = pause</source>
        <translation>Start = пауза</translation>
    </message>
    <message>
        <source>Plays with:</source>
        <translation>Играет с:</translation>
    </message>
    <message>
        <source>no pad</source>
        <translation>без геймпада</translation>
    </message>
    <message>
        <source>pad %1</source>
        <translation>геймпад %1</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Вернуть по умолчанию</translation>
    </message>
    <message>
        <source>pad %1: %2</source>
        <translation>геймпад %1: %2</translation>
    </message>
    <message>
        <source>Pads connected: %1</source>
        <translation>Подключённые геймпады: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Not changed: %1.</source>
        <translation>Не изменено: %1.</translation>
    </message>
    <message>
        <source>turns the cannon up</source>
        <translation>поворачивает пушку вверх</translation>
    </message>
    <message>
        <source>turns the cannon down</source>
        <translation>поворачивает пушку вниз</translation>
    </message>
    <message>
        <source>moves left</source>
        <translation>едет влево</translation>
    </message>
    <message>
        <source>moves right</source>
        <translation>едет вправо</translation>
    </message>
    <message>
        <source>charges and fires</source>
        <translation>заряжает и стреляет</translation>
    </message>
    <message>
        <source>fires the super shot</source>
        <translation>делает супервыстрел</translation>
    </message>
    <message>
        <source>%1 now %2</source>
        <translation>%1 теперь %2</translation>
    </message>
    <message>
        <source>%1; %2 took its other place</source>
        <translation>%1; %2 заняла её другое место</translation>
    </message>
    <message>
        <source>%1; %2 has no second key now</source>
        <translation>%1; у действия «%2» теперь нет второй клавиши</translation>
    </message>
    <message>
        <source>%1; %2 took %3</source>
        <translation>%1; действию «%2» досталась %3</translation>
    </message>
    <message>
        <source>Not changed: %1 is the only key for %2.</source>
        <translation>Не изменено: %1 — единственная клавиша для действия «%2».</translation>
    </message>
</context>
<context>
    <name>marvoke::TForm1</name>
    <message>
        <source>Start &amp;New!</source>
        <translation>Новая игра (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Пауза (&amp;P)</translation>
    </message>
    <message>
        <source>Game window</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Settings, Statistics and game instructions</source>
        <translation>Настройки, статистика и правила</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>The controls are in force, but %1.</source>
        <translation>Управление действует, но %1.</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Ждём другого игрока…</translation>
    </message>
    <message>
        <source>Super Shots: </source>
        <translation>Супервыстрелы: </translation>
    </message>
    <message>
        <source>Recharge in:</source>
        <translation>Зарядка через:</translation>
    </message>
    <message>
        <source>Recharge in :</source>
        <translation>Зарядка через:</translation>
    </message>
    <message>
        <source>Super Shots:</source>
        <translation>Супервыстрелы:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Настройки:</translation>
    </message>
    <message>
        <source>Right Player</source>
        <translation>Правый игрок</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Computer Shooting abilities:</source>
        <translation>Меткость компьютера:</translation>
    </message>
    <message>
        <source>Basically Unbeatable</source>
        <translation>Практически непобедим</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Слабый</translation>
    </message>
    <message>
        <source>Super shots at startup:</source>
        <translation>Супервыстрелы в начале:</translation>
    </message>
    <message>
        <source>Recharge every x ticks:</source>
        <translation>Зарядка каждые x тиков:</translation>
    </message>
    <message>
        <source>Tank Speed: </source>
        <translation>Скорость: </translation>
    </message>
    <message>
        <source>Bouncing Walls</source>
        <translation>Отскок от стен</translation>
    </message>
    <message>
        <source>Bullet power:</source>
        <translation>Сила выстрела:</translation>
    </message>
    <message>
        <source>No damage</source>
        <translation>Без урона</translation>
    </message>
    <message>
        <source>BIG damage</source>
        <translation>БОЛЬШОЙ урон</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Статистика:</translation>
    </message>
    <message>
        <source>Player 1 victories:</source>
        <translation>Побед игрока 1:</translation>
    </message>
    <message>
        <source>Player 2 victories:</source>
        <translation>Побед игрока 2:</translation>
    </message>
    <message>
        <source>Midi Music:</source>
        <translation>MIDI-музыка:</translation>
    </message>
    <message>
        <source>Select another midi.</source>
        <translation>Другой MIDI-файл.</translation>
    </message>
    <message>
        <source>Two ships, one keyboard.</source>
        <translation>Два корабля, одна клавиатура.</translation>
    </message>
    <message>
        <source>Network and replays</source>
        <translation>Сеть и повторы</translation>
    </message>
    <message numerus="yes">
        <source>Player 1 Wins! total games won: %n</source>
        <translation>
            <numerusform>Игрок 1 победил! Всего %n победа</numerusform>
            <numerusform>Игрок 1 победил! Всего %n победы</numerusform>
            <numerusform>Игрок 1 победил! Всего %n побед</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 Wins! total games won: %n</source>
        <translation>
            <numerusform>Игрок 2 победил! Всего %n победа</numerusform>
            <numerusform>Игрок 2 победил! Всего %n победы</numerusform>
            <numerusform>Игрок 2 победил! Всего %n побед</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>marvoke::TKeyButton</name>
    <message>
        <source>press a key</source>
        <translation>нажмите клавишу</translation>
    </message>
</context>
<context>
    <name>marvoke::TMediaPlayer</name>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>marvoke::TNetworkBox</name>
    <message>
        <source>Watch</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Сетевая игра</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Подключиться</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Выйти</translation>
    </message>
    <message>
        <source>Host a game for a player on another computer, or join one.</source>
        <translation>Создайте игру для игрока на другом компьютере или подключитесь к чужой.</translation>
    </message>
    <message>
        <source>UDP port:</source>
        <translation>UDP-порт:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Хост:</translation>
    </message>
    <message>
        <source>Host on the &amp;Internet</source>
        <translation>Через &amp;Интернет</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>invite code, or address:port</source>
        <translation>код приглашения или адрес:порт</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code</source>
        <translation>XMPP-сервер, где игроки встречаются по коду приглашения</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Код:</translation>
    </message>
</context>
<context>
    <name>marvoke::TReplayBar</name>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Replay playing: %1 / %2</source>
        <translation>Повтор: %1 / %2</translation>
    </message>
</context>
<context>
    <name>marvoke::TReplayBox</name>
    <message>
        <source>Replays:</source>
        <translation>Повторы:</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>С&amp;мотреть</translation>
    </message>
    <message>
        <source>Watch a &amp;file...</source>
        <translation>Смотреть &amp;файл...</translation>
    </message>
    <message>
        <source>The last 20 matches are kept for watching again.</source>
        <translation>Последние 20 матчей сохраняются для повторного просмотра.</translation>
    </message>
    <message>
        <source>Watch a replay</source>
        <translation>Смотреть повтор</translation>
    </message>
    <message>
        <source>Marvoke replays (*%1);;All files (*)</source>
        <translation>Повторы Marvoke (*%1);;Все файлы (*)</translation>
    </message>
</context>
</TS>
