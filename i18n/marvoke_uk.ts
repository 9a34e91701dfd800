<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Marvoke V1.1: a two-player artillery game.</source>
        <translation>Marvoke V1.1: артилерійська гра для двох.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and exit.</source>
        <translation>Показати версію гри й вийти.</translation>
    </message>
    <message>
        <source>Watch the replay FILE on the game page, then play on.</source>
        <translation>Переглянути повтор FILE на сторінці гри, потім грати далі.</translation>
    </message>
    <message>
        <source>Host a network game on UDP port PORT (the argument after it; %1 without one) and wait for a player.</source>
        <translation>Створити мережеву гру на UDP-порту PORT (аргумент після параметра; без нього %1) і чекати на гравця.</translation>
    </message>
    <message>
        <source>--host takes a UDP port number 1..65535, not %1</source>
        <translation>--host очікує номер UDP-порту 1..65535, а не %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>неочікуваний аргумент %1</translation>
    </message>
    <message>
        <source>--replay needs the name of a replay file</source>
        <translation>--replay потребує назви файлу повтору</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST (port %1 unless given), or over the Internet by an invite code such as K7M-Q2P.</source>
        <translation>Приєднатися до мережевої гри на HOST (порт %1, якщо не вказано) або через Інтернет за кодом запрошення, наприклад K7M-Q2P.</translation>
    </message>
    <message>
        <source>Host a game over the Internet: prints an invite code for the other player, who joins with --join CODE.</source>
        <translation>Створити гру через Інтернет: виводить код запрошення для іншого гравця, який приєднується з --join CODE.</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code (default %1).</source>
        <translation>XMPP-сервер, де гравці зустрічаються за кодом запрошення (типово %1).</translation>
    </message>
    <message>
        <source>--host, --invite, --join and --replay exclude each other</source>
        <translation>--host, --invite, --join і --replay виключають одне одного</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1 is not one key</source>
        <translation>%1 — не одна клавіша</translation>
    </message>
    <message>
        <source>%1 = %2 names no key to play with</source>
        <translation>%1 = %2 не задає клавішу для гри</translation>
    </message>
    <message>
        <source>%1 is not a pad from 0 to %2</source>
        <translation>%1 — не геймпад від 0 до %2</translation>
    </message>
    <message>
        <source>both players have pad %1</source>
        <translation>обидва гравці мають геймпад %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>це не файл налаштувань</translation>
    </message>
    <message>
        <source>unknown entry %1</source>
        <translation>невідомий запис %1</translation>
    </message>
    <message>
        <source>The controls in %1 were not used: %2. The default controls are in force.</source>
        <translation>Керування з %1 не застосовано: %2. Діє типове керування.</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>він більший за %1 КіБ</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>його не вдається прочитати (%1)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не вдалося створити теку %1</translation>
    </message>
</context>
<context>
    <name>Gamepads</name>
    <message>
        <source>stick or d-pad up</source>
        <translation>стік/D-pad угору</translation>
    </message>
    <message>
        <source>stick or d-pad down</source>
        <translation>стік/D-pad униз</translation>
    </message>
    <message>
        <source>stick or d-pad left</source>
        <translation>стік/D-pad ліворуч</translation>
    </message>
    <message>
        <source>stick or d-pad right</source>
        <translation>стік/D-pad праворуч</translation>
    </message>
    <message>
        <source>A, let go to fire</source>
        <translation>A, відпустити — вогонь</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source> or </source>
        <translation> або </translation>
    </message>
    <message>
        <source>turn the cannon up (counter-clockwise)</source>
        <translation>повернути гармату вгору (проти годинникової стрілки)</translation>
    </message>
    <message>
        <source>turn the cannon down (clockwise)</source>
        <translation>повернути гармату вниз (за годинниковою стрілкою)</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>їхати праворуч</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>їхати ліворуч</translation>
    </message>
    <message>
        <source>charge the cannon: hold the key, then let go to fire</source>
        <translation>зарядити гармату: тримати клавішу, відпустити для пострілу</translation>
    </message>
    <message>
        <source>fire a super shot</source>
        <translation>зробити суперпостріл</translation>
    </message>
    <message>
        <source>HOW TO PLAY THIS GAME</source>
        <translation>ЯК ГРАТИ</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <translation>Гравець 1:</translation>
    </message>
    <message>
        <source>Player 2 (uses the numeric keyboard! Without one, the second keys):</source>
        <translation>Гравець 2 (грає на цифровій клавіатурі! Без неї — другими клавішами):</translation>
    </message>
    <message>
        <source>Gamepads: the first pad plays the left ship, the second the right one. The stick or the d-pad moves and turns, A charges (let go to fire), B fires a super shot, Start pauses.</source>
        <translation>Геймпади: перший геймпад керує лівим кораблем, другий — правим. Стік або хрестовина рухають і повертають, A заряджає (відпустити для пострілу), B робить суперпостріл, Start ставить на паузу.</translation>
    </message>
    <message>
        <source>The &quot;Controls&quot; page changes the keys and the pads.</source>
        <translation>На сторінці «Керування» можна змінити клавіші й геймпади.</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>Увага:</translation>
    </message>
    <message>
        <source>The game needs a display of at least 800 x 600 pixels with thousands of colours or more; on a display of 256 colours it does not start. 64K colours or more are recommended.</source>
        <translation>Грі потрібен екран щонайменше 800 x 600 пікселів із тисячами кольорів або більше; за 256 кольорів вона не запускається. Рекомендовано 64K кольорів або більше.</translation>
    </message>
    <message>
        <source>Tips:</source>
        <translation>Поради:</translation>
    </message>
    <message>
        <source>Stand completely still, touching no key, and you earn an energy recharge of 10 percent and an extra super shot.</source>
        <translation>Стійте зовсім нерухомо, не торкаючись клавіш, — і ви відновите 10 відсотків енергії та отримаєте додатковий суперпостріл.</translation>
    </message>
    <message>
        <source>Tap the fire key so that the shot lands close by: it digs a bunker, from which you can fire. This works well against a human opponent, though the computer aims very well.</source>
        <translation>Коротко натисніть клавішу пострілу, щоб снаряд упав поруч: він вириє бункер, з якого можна стріляти. Це добре діє проти людини, хоча комп’ютер цілиться дуже влучно.</translation>
    </message>
    <message>
        <source>The hardest level is with the &quot;Computer Shooting abilities:&quot; track bar at the far left.</source>
        <translation>Найважчий рівень — повзунок «Влучність комп’ютера:» у крайньому лівому положенні.</translation>
    </message>
    <message>
        <source>More keys, network play and replays:</source>
        <translation>Інші клавіші, мережева гра й повтори:</translation>
    </message>
    <message>
        <source>%1 = start a new game (&quot;Start New!&quot;)</source>
        <translation>%1 = почати нову гру («Нова гра»)</translation>
    </message>
    <message>
        <source>%1 = pause, and %1 again to go on</source>
        <translation>%1 = пауза, ще раз %1 — продовжити</translation>
    </message>
    <message>
        <source>Network game: on the &quot;Network and replays&quot; page one player hosts on a UDP port and the other joins at the host&apos;s address. Each window plays its own ship, the host the left one and the joiner the right one, with either player&apos;s keys (%1, or %2). The host&apos;s settings count for both, and either player&apos;s Pause stops both.</source>
        <translation>Мережева гра: на сторінці «Мережа й повтори» один гравець створює гру на UDP-порту, а інший приєднується за адресою хоста. Кожне вікно керує своїм кораблем: хост — лівим, той, хто приєднався, — правим, клавішами будь-якого з гравців (%1 або %2). Діють налаштування хоста, а пауза будь-якого гравця зупиняє обох.</translation>
    </message>
    <message>
        <source>Replays: the last 20 matches are kept; the same page plays one again on the game page, at normal, double or four times the speed. No key plays in a replay.</source>
        <translation>Повтори: останні 20 матчів зберігаються; на тій самій сторінці будь-який із них можна знову переглянути на сторінці гри зі звичайною, подвійною або вчетверо більшою швидкістю. Під час повтору клавіші не діють.</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>%1 cannot be used for playing</source>
        <translation>%1 не можна використати для гри</translation>
    </message>
    <message>
        <source>%1 is taken by “%2” (Alt+%1)</source>
        <translation>%1 зайнята кнопкою «%2» (Alt+%1)</translation>
    </message>
    <message>
        <source>%1 is taken by player %2 (%3)</source>
        <translation>%1 зайнята гравцем %2 (%3)</translation>
    </message>
    <message>
        <source>player %1 has no key for %2</source>
        <translation>у гравця %1 немає клавіші для дії «%2»</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 призначена двічі</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>cannon up</source>
        <translation>гармата вгору</translation>
    </message>
    <message>
        <source>cannon down</source>
        <translation>гармата вниз</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>ліворуч</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>праворуч</translation>
    </message>
    <message>
        <source>charge and fire</source>
        <translation>заряд і постріл</translation>
    </message>
    <message>
        <source>super shot</source>
        <translation>суперпостріл</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>No MIDI file was named.</source>
        <translation>MIDI-файл не вказано.</translation>
    </message>
    <message>
        <source>Cannot find the file &quot;%1&quot;. Make sure the path and file name are correct.</source>
        <translation>Файл «%1» не знайдено. Перевірте шлях і назву файлу.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>Не вдається прочитати файл «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;.</source>
        <translation>Не вдається прочитати файл «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Файл «%1» порожній.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a MIDI tune (%2 bytes; at most %3 are played).</source>
        <translation>Файл «%1» завеликий для MIDI-мелодії (%2 байт; грається щонайбільше %3).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a MIDI file.</source>
        <translation>Файл «%1» — не MIDI-файл.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is cut short: %2.</source>
        <translation>MIDI-файл «%1» обрізано: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is damaged: %2.</source>
        <translation>MIDI-файл «%1» пошкоджено: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; cannot be played: %2.</source>
        <translation>MIDI-файл «%1» неможливо відтворити: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1 in %2); the package timgm6mb-soundfont provides one.</source>
        <translation>Не знайдено SoundFont General MIDI (шукали %1 у %2); він є в пакунку timgm6mb-soundfont.</translation>
    </message>
    <message>
        <source>The SoundFont %1 is damaged: it cannot be loaded.</source>
        <translation>SoundFont %1 пошкоджено: його неможливо завантажити.</translation>
    </message>
    <message>
        <source>The SoundFonts %1 are damaged: none of them can be loaded.</source>
        <translation>SoundFont-файли %1 пошкоджено: жоден неможливо завантажити.</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1).</source>
        <translation>Не вдалося відкрити жоден звуковий пристрій (%1).</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1). %2.</source>
        <translation>Не вдалося відкрити жоден звуковий пристрій (%1). %2.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Пристрій MCI не відкрито</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Невідомий код помилки</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>«%1» — не номер порту (1..65535)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a host name or IPv4 address</source>
        <translation>«%1» — не ім’я хоста й не адреса IPv4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IPv6 address</source>
        <translation>«%1» — не адреса IPv6</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not written [IPv6 address]:PORT</source>
        <translation>«%1» — не у вигляді [адреса IPv6]:ПОРТ</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>Не вдалося підготувати мережеву бібліотеку.</translation>
    </message>
    <message>
        <source>Cannot listen on UDP port %1: is another program using it?</source>
        <translation>Не вдається слухати UDP-порт %1: можливо, його займає інша програма?</translation>
    </message>
    <message>
        <source>Cannot open a UDP socket.</source>
        <translation>Не вдається відкрити UDP-сокет.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Не вдається під’єднатися до %1.</translation>
    </message>
    <message>
        <source>Looking up %1…</source>
        <translation>Пошук %1…</translation>
    </message>
    <message>
        <source>Could not look up %1: no answer within %2 s.</source>
        <translation>Не вдалося знайти %1: немає відповіді за %2 с.</translation>
    </message>
    <message>
        <source>Could not look up %1: %2.</source>
        <translation>Не вдалося знайти %1: %2.</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>такого хоста немає</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Під’єднання до %1…</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <translation>Очікування гравця на порту %1…</translation>
    </message>
    <message>
        <source>%1 Waiting for a player on port %2…</source>
        <translation>%1 Очікування гравця на порту %2…</translation>
    </message>
    <message>
        <source>Connected to %1, agreeing on the game…</source>
        <translation>Під’єднано до %1, узгодження гри…</translation>
    </message>
    <message>
        <source>A player is joining…</source>
        <translation>Гравець приєднується…</translation>
    </message>
    <message>
        <source>A player did not finish joining.</source>
        <translation>Гравець не завершив приєднання.</translation>
    </message>
    <message>
        <source>version %1 (network protocol %2)</source>
        <translation>версія %1 (мережевий протокол %2)</translation>
    </message>
    <message>
        <source>A player with %1 was turned away: this game is %2.</source>
        <translation>Гравцеві з версією %1 відмовлено: у цієї гри %2.</translation>
    </message>
    <message>
        <source>The host runs %1, this game is %2: the game cannot start.</source>
        <translation>У хоста %1, у цієї гри %2: гра не може початися.</translation>
    </message>
    <message>
        <source>The host at %1 is already playing with someone else.</source>
        <translation>Хост %1 уже грає з кимось іншим.</translation>
    </message>
    <message>
        <source>This match is waiting for its own player.</source>
        <translation>Цей матч чекає на свого гравця.</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the left ship).</source>
        <translation>Гра проти іншого гравця (ви — лівий корабель).</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the right ship).</source>
        <translation>Гра проти іншого гравця (ви — правий корабель).</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1; stopping…</source>
        <translation>Дві гри розійшлися на тіку %1; зупинка…</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1: the network game is stopped; %2.</source>
        <translation>Дві гри розійшлися на тіку %1: мережеву гру зупинено; %2.</translation>
    </message>
    <message>
        <source>no report was written</source>
        <translation>звіт не записано</translation>
    </message>
    <message>
        <source>the report is in %1</source>
        <translation>звіт у %1</translation>
    </message>
    <message>
        <source>the report could not be written to %1</source>
        <translation>звіт не вдалося записати в %1</translation>
    </message>
    <message>
        <source>No game answered at %1.</source>
        <translation>За адресою %1 жодна гра не відповіла.</translation>
    </message>
    <message>
        <source>The other player left the game; it goes on here as a local game.</source>
        <translation>Інший гравець вийшов із гри; вона триває тут як локальна.</translation>
    </message>
    <message>
        <source>The other side found our messages malformed and closed the connection.</source>
        <translation>Інша сторона вважала наші повідомлення хибними й закрила з’єднання.</translation>
    </message>
    <message>
        <source>The other side found the two games out of step: the network game is stopped.</source>
        <translation>Інша сторона виявила, що ігри розійшлися: мережеву гру зупинено.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost; the game goes on here as a local game.</source>
        <translation>З’єднання з іншим гравцем утрачено; гра триває тут як локальна.</translation>
    </message>
    <message>
        <source>A player sent a malformed message (%1) and was turned away.</source>
        <translation>Гравець надіслав хибне повідомлення (%1), і йому відмовлено.</translation>
    </message>
    <message>
        <source>The other side sent a malformed message (%1); the connection is closed.</source>
        <translation>Інша сторона надіслала хибне повідомлення (%1); з’єднання закрито.</translation>
    </message>
    <message>
        <source>Messages that do not fit this match arrived (%1): damaged on the way or not from the other player. The network game is stopped.</source>
        <translation>Надійшли повідомлення, що не підходять до цього матчу (%1): пошкоджені в дорозі або не від іншого гравця. Мережеву гру зупинено.</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Ви вийшли з мережевої гри.</translation>
    </message>
    <message>
        <source>Connection lost, trying to reconnect… (%1 s)</source>
        <translation>З’єднання втрачено, повторне під’єднання… (%1 с)</translation>
    </message>
    <message>
        <source>The connection is back; playing on.</source>
        <translation>З’єднання відновлено; гра триває.</translation>
    </message>
    <message>
        <source>an unexpected greeting</source>
        <translation>неочікуване привітання</translation>
    </message>
    <message>
        <source>an unexpected welcome</source>
        <translation>неочікувана відповідь на привітання</translation>
    </message>
    <message>
        <source>an unexpected refusal</source>
        <translation>неочікувана відмова</translation>
    </message>
    <message>
        <source>an unexpected seat</source>
        <translation>неочікуване місце</translation>
    </message>
    <message>
        <source>an unexpected resume</source>
        <translation>неочікуване відновлення</translation>
    </message>
    <message>
        <source>input before the game started</source>
        <translation>введення до початку гри</translation>
    </message>
    <message>
        <source>settings from the joining side</source>
        <translation>налаштування від сторони, що приєднується</translation>
    </message>
    <message>
        <source>input for tick %1 out of order</source>
        <translation>введення для тіку %1 не за порядком</translation>
    </message>
    <message>
        <source>input for tick %1 too far ahead</source>
        <translation>введення для тіку %1 занадто рано</translation>
    </message>
    <message>
        <source>a state hash before the game started</source>
        <translation>геш стану до початку гри</translation>
    </message>
    <message>
        <source>a state hash for tick %1 out of turn</source>
        <translation>геш стану для тіку %1 не в свою чергу</translation>
    </message>
    <message>
        <source>a second trace</source>
        <translation>друга траса</translation>
    </message>
    <message>
        <source>a trace before the game started</source>
        <translation>траса до початку гри</translation>
    </message>
    <message>
        <source>a count of watchers from the joining side</source>
        <translation>кількість глядачів від сторони, що приєднується</translation>
    </message>
    <message>
        <source>a message a player has no use for</source>
        <translation>повідомлення, яке гравцеві ні до чого</translation>
    </message>
    <message>
        <source>message too short</source>
        <translation>повідомлення закоротке</translation>
    </message>
    <message>
        <source>message too long</source>
        <translation>повідомлення задовге</translation>
    </message>
    <message>
        <source>unknown message type %1</source>
        <translation>невідомий тип повідомлення %1</translation>
    </message>
    <message>
        <source>The other player&apos;s game ended. Waiting %1 s for them to come back…</source>
        <translation>Гра іншого гравця завершилася. Чекаємо на його повернення %1 с…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s; the game goes on here as a local game.</source>
        <translation>Інший гравець не повернувся за %1 с; гра триває тут як локальна.</translation>
    </message>
    <message>
        <source>The other player is back and catching up; playing on.</source>
        <translation>Інший гравець повернувся й наздоганяє; гра триває.</translation>
    </message>
    <message>
        <source>Back in the match; catching up…</source>
        <translation>Знову в матчі; наздоганяємо…</translation>
    </message>
    <message>
        <source>an unexpected piece of the match</source>
        <translation>неочікуваний фрагмент матчу</translation>
    </message>
    <message>
        <source>the match so far cannot be read: %1</source>
        <translation>перебіг матчу досі не вдається прочитати: %1</translation>
    </message>
    <message>
        <source>an unexpected input of our own</source>
        <translation>неочікуване власне введення</translation>
    </message>
    <message>
        <source>the match so far ends before the tick the host has run</source>
        <translation>перебіг матчу досі закінчується раніше за тік, зіграний хостом</translation>
    </message>
    <message>
        <source>Connecting to %1 to watch…</source>
        <translation>Під’єднання до %1 для перегляду…</translation>
    </message>
    <message>
        <source>Connected to %1, asking to watch…</source>
        <translation>Під’єднано до %1, запит на перегляд…</translation>
    </message>
    <message>
        <source>Watching the match at %1.</source>
        <translation>Перегляд матчу на %1.</translation>
    </message>
    <message>
        <source>No match is being played at %1 yet; asking again…</source>
        <translation>На %1 поки не йде жоден матч; питаємо знову…</translation>
    </message>
    <message>
        <source>No match is being played at %1.</source>
        <translation>На %1 не йде жоден матч.</translation>
    </message>
    <message>
        <source>As many are watching the match at %1 as may.</source>
        <translation>Матч на %1 уже дивиться стільки глядачів, скільки можна.</translation>
    </message>
    <message>
        <source>The host at %1 runs another version of the game.</source>
        <translation>Хост %1 має іншу версію гри.</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>Матч закінчено.</translation>
    </message>
    <message>
        <source>The match at %1 stopped sending; watching has ended.</source>
        <translation>Матч на %1 перестав передаватися; перегляд закінчено.</translation>
    </message>
    <message>
        <source>The host dropped this spectator: it fell behind or stopped answering.</source>
        <translation>Хост від’єднав цього глядача: він надто відстав або перестав відповідати.</translation>
    </message>
    <message>
        <source>The host dropped this spectator for its messages.</source>
        <translation>Хост від’єднав цього глядача через його повідомлення.</translation>
    </message>
    <message>
        <source>The connection to the match was lost; watching has ended.</source>
        <translation>З’єднання з матчем утрачено; перегляд закінчено.</translation>
    </message>
    <message>
        <source>The host sent a malformed message (%1); watching has ended.</source>
        <translation>Хост надіслав хибне повідомлення (%1); перегляд закінчено.</translation>
    </message>
    <message>
        <source>The host sent the match out of order; watching has ended.</source>
        <translation>Хост надіслав матч не по порядку; перегляд закінчено.</translation>
    </message>
    <message>
        <source>The match as the host sent it cannot be played: %1.</source>
        <translation>Матч у тому вигляді, у якому його надіслав хост, не можна відтворити: %1.</translation>
    </message>
    <message>
        <source>The host sent a message a spectator has no use for; watching has ended.</source>
        <translation>Хост надіслав повідомлення, непотрібне глядачеві; перегляд закінчено.</translation>
    </message>
    <message>
        <source>Waiting %1 s for the other player to come back to the match…</source>
        <translation>Чекаємо %1 с, поки інший гравець повернеться в матч…</translation>
    </message>
    <message>
        <source>The other player is back; taking the match up again…</source>
        <translation>Інший гравець повернувся; матч відновлюється…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s.</source>
        <translation>Інший гравець не повернувся протягом %1 с.</translation>
    </message>
    <message>
        <source>an unexpected rejoin</source>
        <translation>неочікуване повернення</translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>Playing over the Internet is not available: %1.</source>
        <translation>Гра через Інтернет недоступна: %1.</translation>
    </message>
    <message>
        <source>no module</source>
        <translation>немає модуля</translation>
    </message>
    <message>
        <source>The other player&apos;s key was unusable.</source>
        <translation>Ключ іншого гравця виявився непридатним.</translation>
    </message>
    <message>
        <source>The encryption library could not be set up.</source>
        <translation>Не вдалося підготувати бібліотеку шифрування.</translation>
    </message>
    <message>
        <source>No network address to play on was found here.</source>
        <translation>Тут не знайдено мережевої адреси для гри.</translation>
    </message>
    <message>
        <source>No path to the other player was found: the routers between you let nothing through.</source>
        <translation>Шлях до іншого гравця не знайдено: маршрутизатори між вами нічого не пропускають.</translation>
    </message>
    <message>
        <source>No path to the other player was found within %1 s.</source>
        <translation>Шлях до іншого гравця не знайдено за %1 с.</translation>
    </message>
    <message>
        <source>The other player&apos;s network addresses were unreadable.</source>
        <translation>Мережеві адреси іншого гравця не вдалося прочитати.</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>Не вдалося підготувати мережеву бібліотеку.</translation>
    </message>
    <message>
        <source>The server offers no relay, so a relayed path cannot be made.</source>
        <translation>Сервер не пропонує ретранслятора, тож шлях через нього неможливий.</translation>
    </message>
    <message>
        <source>The server %1 offers no game rooms (no multi-user chat).</source>
        <translation>Сервер %1 не пропонує ігрових кімнат (немає багатокористувацького чату).</translation>
    </message>
    <message>
        <source>The server %1 would not set up the game room.</source>
        <translation>Сервер %1 не захотів створити ігрову кімнату.</translation>
    </message>
    <message>
        <source>This game already has two players.</source>
        <translation>У цій грі вже два гравці.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room: %2.</source>
        <translation>Сервер %1 не захотів відкрити ігрову кімнату: %2.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room.</source>
        <translation>Сервер %1 не захотів відкрити ігрову кімнату.</translation>
    </message>
    <message>
        <source>There is no game with the code %1: check it, or ask for a new one.</source>
        <translation>Гри з кодом %1 немає: перевірте його або попросіть новий.</translation>
    </message>
    <message>
        <source>The game with the code %1 has ended.</source>
        <translation>Гра з кодом %1 закінчилася.</translation>
    </message>
    <message>
        <source>The other player left.</source>
        <translation>Інший гравець пішов.</translation>
    </message>
    <message>
        <source>The server %1 gave no room for a new game.</source>
        <translation>Сервер %1 не дав кімнати для нової гри.</translation>
    </message>
    <message>
        <source>The other player&apos;s message was unreadable.</source>
        <translation>Повідомлення іншого гравця не вдалося прочитати.</translation>
    </message>
    <message>
        <source>The connection was tampered with on the way: the other player&apos;s key did not match the invite code, so the game did not connect.</source>
        <translation>З’єднання було підмінено дорогою: ключ іншого гравця не відповідав коду запрошення, тому гра не з’єдналася.</translation>
    </message>
    <message>
        <source>Cannot reach the server %1.</source>
        <translation>Не вдається зв’язатися із сервером %1.</translation>
    </message>
    <message>
        <source>The other player did not answer.</source>
        <translation>Інший гравець не відповів.</translation>
    </message>
    <message>
        <source>The server %1 did not answer.</source>
        <translation>Сервер %1 не відповів.</translation>
    </message>
    <message>
        <source>The server %1 did not answer as a game server (XMPP) does.</source>
        <translation>Сервер %1 відповів не так, як ігровий сервер (XMPP).</translation>
    </message>
    <message>
        <source>The connection to the server %1 was lost.</source>
        <translation>З’єднання із сервером %1 утрачено.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>«%1» — не номер порту (1..65535)</translation>
    </message>
    <message>
        <source>the server must be given by its name, as its XMPP address has it</source>
        <translation>сервер треба вказати за назвою, як у його адресі XMPP</translation>
    </message>
    <message>
        <source>the server must be given by its name, not a number, as its XMPP address has it</source>
        <translation>сервер треба вказати за назвою, а не за номером, як у його адресі XMPP</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>the replay file is empty</source>
        <translation>файл повтору порожній</translation>
    </message>
    <message>
        <source>not a Marvoke replay file</source>
        <translation>це не файл повтору Marvoke</translation>
    </message>
    <message>
        <source>the replay file is too large (over %1 MiB)</source>
        <translation>файл повтору завеликий (понад %1 МіБ)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 bytes)</source>
        <translation>файл повтору обрізано (%1 байт)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 of %2 bytes)</source>
        <translation>файл повтору обрізано (%1 з %2 байт)</translation>
    </message>
    <message>
        <source>the replay was recorded by a newer Marvoke (file format %1; this one reads up to %2)</source>
        <translation>повтор записала новіша версія Marvoke (формат %1; ця читає до %2)</translation>
    </message>
    <message>
        <source>the replay was recorded on a game area of %1 x %2 pixels; this game plays on %3 x %4</source>
        <translation>повтор записано на ігровому полі %1 x %2 пікселів; ця гра йде на %3 x %4</translation>
    </message>
    <message>
        <source>the replay file is damaged: its checksum does not match its contents</source>
        <translation>файл повтору пошкоджено: контрольна сума не збігається із вмістом</translation>
    </message>
    <message>
        <source>the replay file is damaged: no game version</source>
        <translation>файл повтору пошкоджено: немає версії гри</translation>
    </message>
    <message>
        <source>the replay file is damaged: the game version is not plain text</source>
        <translation>файл повтору пошкоджено: версія гри — не простий текст</translation>
    </message>
    <message>
        <source>the replay file is damaged: a win count is out of range</source>
        <translation>файл повтору пошкоджено: лік перемог поза межами</translation>
    </message>
    <message>
        <source>the replay file is damaged: the computer&apos;s walk is out of range</source>
        <translation>файл повтору пошкоджено: хід комп’ютера поза межами</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at the start is out of range</source>
        <translation>файл повтору пошкоджено: %1 на початку поза межами</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at byte %2</source>
        <translation>файл повтору пошкоджено: %1 у байті %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не вдається відкрити %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a replay file (not a regular file)</source>
        <translation>%1 — не файл повтору (не звичайний файл)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>не вдається створити теку %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>%1 bytes after the end</source>
        <translation>%1 байт після кінця</translation>
    </message>
    <message>
        <source>a header of the wrong size</source>
        <translation>заголовок неправильного розміру</translation>
    </message>
    <message>
        <source>file format 0</source>
        <translation>формат файлу 0</translation>
    </message>
    <message>
        <source>unknown record %1</source>
        <translation>невідомий запис %1</translation>
    </message>
    <message>
        <source>%1 has the value %2 outside %3..%4</source>
        <translation>%1 має значення %2 поза %3..%4</translation>
    </message>
    <message>
        <source>a setting&apos;s value is cut or too long</source>
        <translation>значення налаштування обрізане або задовге</translation>
    </message>
    <message>
        <source>a run of idle ticks is cut, too long or shorter than 2</source>
        <translation>серію порожніх тіків обрізано, вона задовга або коротша за 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the replay is too long (%1 minutes or more; a match may last up to %2 hours)</source>
        <translation>повтор задовгий (%1 хвилин або більше; матч може тривати до %2 годин)</translation>
    </message>
    <message>
        <source>the replay is too large (over %1 MiB)</source>
        <translation>повтор завеликий (понад %1 МіБ)</translation>
    </message>
    <message>
        <source>the replay is of another file format</source>
        <translation>повтор в іншому форматі файлу</translation>
    </message>
    <message>
        <source>no number is left for a new match in %1</source>
        <translation>у %1 не лишилося номера для нового матчу</translation>
    </message>
</context>
<context>
    <name>ReplayList</name>
    <message>
        <source>kept %1</source>
        <translation>збережено %1</translation>
    </message>
    <message>
        <source>%1, damaged</source>
        <translation>%1, пошкоджений</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 хв %2 с</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1, %2, %3–%4 at the start</source>
        <translation>%1, %2, %3–%4 на початку</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 colours</source>
        <translation>%1 кольорів</translation>
    </message>
    <message>
        <source>its colours</source>
        <translation>менше</translation>
    </message>
    <message>
        <source>Marvoke needs a display with thousands of colours or more (a colour depth of at least %1 bits); this display has %2 (a depth of %3 bits).</source>
        <translation>Marvoke потрібен екран із тисячами кольорів або більше (глибина кольору щонайменше %1 біт); у цього екрана %2 (глибина %3 біт).</translation>
    </message>
    <message>
        <source>Marvoke cannot be drawn smaller than its own size: the display scale is %1 (QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS); use a scale of 1 or more.</source>
        <translation>Marvoke не можна малювати меншим за власний розмір: масштаб екрана %1 (QT_SCALE_FACTOR або QT_SCREEN_SCALE_FACTORS); використайте масштаб 1 або більше.</translation>
    </message>
    <message>
        <source>Marvoke needs a graphical desktop session: no X11 or Wayland display was found</source>
        <translation>Marvoke потрібен графічний сеанс стільниці: не знайдено ні дисплея X11, ні Wayland</translation>
    </message>
</context>
<context>
    <name>marvoke::NetSection</name>
    <message>
        <source>Cannot watch &quot;%1&quot;: %2.</source>
        <translation>Не вдалося дивитися «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 watching</source>
        <translation>дивляться: %1</translation>
    </message>
    <message>
        <source>%1 is not a UDP port (1..65535).</source>
        <translation>%1 — не UDP-порт (1..65535).</translation>
    </message>
    <message>
        <source>Cannot join &quot;%1&quot;: %2.</source>
        <translation>Не вдалося приєднатися до «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an invite code: six letters and digits, like K7M-Q2P.</source>
        <translation>«%1» — не код запрошення: шість літер і цифр, наприклад K7M-Q2P.</translation>
    </message>
    <message>
        <source>Cannot use the server &quot;%1&quot;: %2.</source>
        <translation>Не можна використати сервер «%1»: %2.</translation>
    </message>
    <message>
        <source>Connecting to the server…</source>
        <translation>Підключення до сервера…</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Очікування іншого гравця…</translation>
    </message>
    <message>
        <source>Finding a path to the other player…</source>
        <translation>Пошук шляху до іншого гравця…</translation>
    </message>
    <message>
        <source>Playing through a relay: a little slower</source>
        <translation>Гра через ретранслятор: трохи повільніше</translation>
    </message>
    <message>
        <source>Found a direct path</source>
        <translation>Знайдено прямий шлях</translation>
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
        <translation>напряму</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Ви залишили мережеву гру.</translation>
    </message>
</context>
<context>
    <name>marvoke::ReplaySection</name>
    <message>
        <source>This replay cannot be played.</source>
        <translation>Цей повтор неможливо відтворити.</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <translation>Перегляд: %1.</translation>
    </message>
    <message>
        <source>The replay has ended.</source>
        <translation>Повтор закінчився.</translation>
    </message>
    <message>
        <source>The match could not be kept: %1</source>
        <translation>Не вдалося зберегти матч: %1</translation>
    </message>
</context>
<context>
    <name>marvoke::TControlsPage</name>
    <message>
        <source>Player 1 (left ship)</source>
        <translation>Гравець 1 (лівий корабель)</translation>
    </message>
    <message>
        <source>Player 2 (right ship)</source>
        <translation>Гравець 2 (правий корабель)</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>2-га клавіша</translation>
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
        <translation>Грає з:</translation>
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
        <translation>Відновити типові</translation>
    </message>
    <message>
        <source>pad %1: %2</source>
        <translation>геймпад %1: %2</translation>
    </message>
    <message>
        <source>Pads connected: %1</source>
        <translation>Підключені геймпади: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Not changed: %1.</source>
        <translation>Не змінено: %1.</translation>
    </message>
    <message>
        <source>turns the cannon up</source>
        <translation>повертає гармату вгору</translation>
    </message>
    <message>
        <source>turns the cannon down</source>
        <translation>повертає гармату вниз</translation>
    </message>
    <message>
        <source>moves left</source>
        <translation>їде ліворуч</translation>
    </message>
    <message>
        <source>moves right</source>
        <translation>їде праворуч</translation>
    </message>
    <message>
        <source>charges and fires</source>
        <translation>заряджає й стріляє</translation>
    </message>
    <message>
        <source>fires the super shot</source>
        <translation>робить суперпостріл</translation>
    </message>
    <message>
        <source>%1 now %2</source>
        <translation>%1 тепер %2</translation>
    </message>
    <message>
        <source>%1; %2 took its other place</source>
        <translation>%1; %2 зайняла її інше місце</translation>
    </message>
    <message>
        <source>%1; %2 has no second key now</source>
        <translation>%1; у дії «%2» тепер немає другої клавіші</translation>
    </message>
    <message>
        <source>%1; %2 took %3</source>
        <translation>%1; дії «%2» дісталася %3</translation>
    </message>
    <message>
        <source>Not changed: %1 is the only key for %2.</source>
        <translation>Не змінено: %1 — єдина клавіша для дії «%2».</translation>
    </message>
</context>
<context>
    <name>marvoke::TForm1</name>
    <message>
        <source>Start &amp;New!</source>
        <translation>Нова гра (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Пауза (&amp;P)</translation>
    </message>
    <message>
        <source>Game window</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Settings, Statistics and game instructions</source>
        <translation>Налаштування, статистика й правила</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>The controls are in force, but %1.</source>
        <translation>Керування діє, але %1.</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Чекаємо на іншого гравця…</translation>
    </message>
    <message>
        <source>Super Shots: </source>
        <translation>Суперпостріли: </translation>
    </message>
    <message>
        <source>Recharge in:</source>
        <translation>Заряд через:</translation>
    </message>
    <message>
        <source>Recharge in :</source>
        <translation>Заряд через:</translation>
    </message>
    <message>
        <source>Super Shots:</source>
        <translation>Суперпостріли:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Налаштування:</translation>
    </message>
    <message>
        <source>Right Player</source>
        <translation>Правий гравець</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Людина</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп’ютер</translation>
    </message>
    <message>
        <source>Computer Shooting abilities:</source>
        <translation>Влучність комп’ютера:</translation>
    </message>
    <message>
        <source>Basically Unbeatable</source>
        <translation>Майже непереможний</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Слабкий</translation>
    </message>
    <message>
        <source>Super shots at startup:</source>
        <translation>Суперпострілів на старті:</translation>
    </message>
    <message>
        <source>Recharge every x ticks:</source>
        <translation>Заряд кожні x тіків:</translation>
    </message>
    <message>
        <source>Tank Speed: </source>
        <translation>Швидкість: </translation>
    </message>
    <message>
        <source>Bouncing Walls</source>
        <translation>Відбиття від стін</translation>
    </message>
    <message>
        <source>Bullet power:</source>
        <translation>Сила пострілу:</translation>
    </message>
    <message>
        <source>No damage</source>
        <translation>Без шкоди</translation>
    </message>
    <message>
        <source>BIG damage</source>
        <translation>ВЕЛИКА шкода</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Статистика:</translation>
    </message>
    <message>
        <source>Player 1 victories:</source>
        <translation>Перемог гравця 1:</translation>
    </message>
    <message>
        <source>Player 2 victories:</source>
        <translation>Перемог гравця 2:</translation>
    </message>
    <message>
        <source>Midi Music:</source>
        <translation>MIDI-музика:</translation>
    </message>
    <message>
        <source>Select another midi.</source>
        <translation>Інший MIDI-файл.</translation>
    </message>
    <message>
        <source>Two ships, one keyboard.</source>
        <translation>Два кораблі, одна клавіатура.</translation>
    </message>
    <message>
        <source>Network and replays</source>
        <translation>Мережа й повтори</translation>
    </message>
    <message numerus="yes">
        <source>Player 1 Wins! total games won: %n</source>
        <translation>
            <numerusform>Гравець 1 переміг! Усього %n перемога</numerusform>
            <numerusform>Гравець 1 переміг! Усього %n перемоги</numerusform>
            <numerusform>Гравець 1 переміг! Усього %n перемог</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 Wins! total games won: %n</source>
        <translation>
            <numerusform>Гравець 2 переміг! Усього %n перемога</numerusform>
            <numerusform>Гравець 2 переміг! Усього %n перемоги</numerusform>
            <numerusform>Гравець 2 переміг! Усього %n перемог</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>marvoke::TKeyButton</name>
    <message>
        <source>press a key</source>
        <translation>натисніть клавішу</translation>
    </message>
</context>
<context>
    <name>marvoke::TMediaPlayer</name>
    <message>
        <source>Play</source>
        <translation>Грати</translation>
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
        <translation>Уперед</translation>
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
        <translation>Дивитися</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Мережева гра</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Створити</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Приєднатися</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>Host a game for a player on another computer, or join one.</source>
        <translation>Створіть гру для гравця на іншому комп’ютері або приєднайтеся до чужої.</translation>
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
        <translation>Через &amp;Інтернет</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>invite code, or address:port</source>
        <translation>код запрошення або адреса:порт</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code</source>
        <translation>XMPP-сервер, де гравці зустрічаються за кодом запрошення</translation>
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
        <translation>Повтори:</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Дивитися</translation>
    </message>
    <message>
        <source>Watch a &amp;file...</source>
        <translation>Дивитися &amp;файл...</translation>
    </message>
    <message>
        <source>The last 20 matches are kept for watching again.</source>
        <translation>Останні 20 матчів зберігаються для повторного перегляду.</translation>
    </message>
    <message>
        <source>Watch a replay</source>
        <translation>Дивитися повтор</translation>
    </message>
    <message>
        <source>Marvoke replays (*%1);;All files (*)</source>
        <translation>Повтори Marvoke (*%1);;Усі файли (*)</translation>
    </message>
</context>
</TS>
