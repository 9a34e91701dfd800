<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Marvoke V1.1: a two-player artillery game.</source>
        <translation>Marvoke V1.1: gra artyleryjska dla dwóch graczy.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokazuje tę pomoc i kończy.</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and exit.</source>
        <translation>Pokazuje wersję gry i kończy.</translation>
    </message>
    <message>
        <source>Watch the replay FILE on the game page, then play on.</source>
        <translation>Odtwarza powtórkę FILE na stronie gry, a potem gra toczy się dalej.</translation>
    </message>
    <message>
        <source>Host a network game on UDP port PORT (the argument after it; %1 without one) and wait for a player.</source>
        <translation>Zakłada grę sieciową na porcie UDP PORT (argument po opcji; bez niego %1) i czeka na gracza.</translation>
    </message>
    <message>
        <source>--host takes a UDP port number 1..65535, not %1</source>
        <translation>--host wymaga numeru portu UDP 1..65535, a nie %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nieoczekiwany argument %1</translation>
    </message>
    <message>
        <source>--replay needs the name of a replay file</source>
        <translation>--replay wymaga nazwy pliku powtórki</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST (port %1 unless given), or over the Internet by an invite code such as K7M-Q2P.</source>
        <translation>Dołącz do gry sieciowej na HOST (port %1, jeśli nie podano) lub przez Internet kodem zaproszenia, np. K7M-Q2P.</translation>
    </message>
    <message>
        <source>Host a game over the Internet: prints an invite code for the other player, who joins with --join CODE.</source>
        <translation>Załóż grę przez Internet: wypisuje kod zaproszenia dla drugiego gracza, który dołącza przez --join CODE.</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code (default %1).</source>
        <translation>Serwer XMPP, na którym gracze spotykają się po kodzie zaproszenia (domyślnie %1).</translation>
    </message>
    <message>
        <source>--host, --invite, --join and --replay exclude each other</source>
        <translation>--host, --invite, --join i --replay wykluczają się nawzajem</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1 is not one key</source>
        <translation>%1 nie jest pojedynczym klawiszem</translation>
    </message>
    <message>
        <source>%1 = %2 names no key to play with</source>
        <translation>%1 = %2 nie wskazuje klawisza do gry</translation>
    </message>
    <message>
        <source>%1 is not a pad from 0 to %2</source>
        <translation>%1 nie jest padem od 0 do %2</translation>
    </message>
    <message>
        <source>both players have pad %1</source>
        <translation>obaj gracze mają pad %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>to nie jest plik ustawień</translation>
    </message>
    <message>
        <source>unknown entry %1</source>
        <translation>nieznany wpis %1</translation>
    </message>
    <message>
        <source>The controls in %1 were not used: %2. The default controls are in force.</source>
        <translation>Sterowanie z %1 nie zostało użyte: %2. Obowiązuje sterowanie domyślne.</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>jest większy niż %1 KiB</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>nie da się go odczytać (%1)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
</context>
<context>
    <name>Gamepads</name>
    <message>
        <source>stick or d-pad up</source>
        <translation>gałka/krzyżak w górę</translation>
    </message>
    <message>
        <source>stick or d-pad down</source>
        <translation>gałka/krzyżak w dół</translation>
    </message>
    <message>
        <source>stick or d-pad left</source>
        <translation>gałka/krzyżak w lewo</translation>
    </message>
    <message>
        <source>stick or d-pad right</source>
        <translation>gałka/krzyżak w prawo</translation>
    </message>
    <message>
        <source>A, let go to fire</source>
        <translation>A, puść, by strzelić</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source> or </source>
        <translation> lub </translation>
    </message>
    <message>
        <source>turn the cannon up (counter-clockwise)</source>
        <translation>obróć działo w górę (przeciwnie do ruchu wskazówek zegara)</translation>
    </message>
    <message>
        <source>turn the cannon down (clockwise)</source>
        <translation>obróć działo w dół (zgodnie z ruchem wskazówek zegara)</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>jedź w prawo</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>jedź w lewo</translation>
    </message>
    <message>
        <source>charge the cannon: hold the key, then let go to fire</source>
        <translation>naładuj działo: przytrzymaj klawisz, puść, by strzelić</translation>
    </message>
    <message>
        <source>fire a super shot</source>
        <translation>oddaj superstrzał</translation>
    </message>
    <message>
        <source>HOW TO PLAY THIS GAME</source>
        <translation>JAK GRAĆ</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <translation>Gracz 1:</translation>
    </message>
    <message>
        <source>Player 2 (uses the numeric keyboard! Without one, the second keys):</source>
        <translation>Gracz 2 (używa klawiatury numerycznej! Bez niej – drugich klawiszy):</translation>
    </message>
    <message>
        <source>Gamepads: the first pad plays the left ship, the second the right one. The stick or the d-pad moves and turns, A charges (let go to fire), B fires a super shot, Start pauses.</source>
        <translation>Pady: pierwszy pad steruje lewym statkiem, drugi prawym. Gałka lub krzyżak jeżdżą i obracają, A ładuje (puść, by strzelić), B oddaje superstrzał, Start wstrzymuje grę.</translation>
    </message>
    <message>
        <source>The &quot;Controls&quot; page changes the keys and the pads.</source>
        <translation>Na stronie „Sterowanie” można zmienić klawisze i pady.</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>Uwaga:</translation>
    </message>
    <message>
        <source>The game needs a display of at least 800 x 600 pixels with thousands of colours or more; on a display of 256 colours it does not start. 64K colours or more are recommended.</source>
        <translation>Gra wymaga ekranu o rozdzielczości co najmniej 800 x 600 pikseli z tysiącami kolorów lub więcej; przy 256 kolorach się nie uruchamia. Zalecane jest 64K kolorów lub więcej.</translation>
    </message>
    <message>
        <source>Tips:</source>
        <translation>Wskazówki:</translation>
    </message>
    <message>
        <source>Stand completely still, touching no key, and you earn an energy recharge of 10 percent and an extra super shot.</source>
        <translation>Stój zupełnie nieruchomo, nie dotykając żadnego klawisza, a odzyskasz 10 procent energii i dostaniesz dodatkowy superstrzał.</translation>
    </message>
    <message>
        <source>Tap the fire key so that the shot lands close by: it digs a bunker, from which you can fire. This works well against a human opponent, though the computer aims very well.</source>
        <translation>Stuknij klawisz strzału tak, by pocisk spadł tuż obok: wykopie bunkier, z którego możesz strzelać. Działa to dobrze przeciw ludzkiemu przeciwnikowi, choć komputer celuje bardzo dobrze.</translation>
    </message>
    <message>
        <source>The hardest level is with the &quot;Computer Shooting abilities:&quot; track bar at the far left.</source>
        <translation>Najtrudniejszy poziom jest przy suwaku „Celność komputera:” przesuniętym całkiem w lewo.</translation>
    </message>
    <message>
        <source>More keys, network play and replays:</source>
        <translation>Więcej klawiszy, gra sieciowa i powtórki:</translation>
    </message>
    <message>
        <source>%1 = start a new game (&quot;Start New!&quot;)</source>
        <translation>%1 = nowa gra („Nowa gra!”)</translation>
    </message>
    <message>
        <source>%1 = pause, and %1 again to go on</source>
        <translation>%1 = pauza, i ponownie %1, by grać dalej</translation>
    </message>
    <message>
        <source>Network game: on the &quot;Network and replays&quot; page one player hosts on a UDP port and the other joins at the host&apos;s address. Each window plays its own ship, the host the left one and the joiner the right one, with either player&apos;s keys (%1, or %2). The host&apos;s settings count for both, and either player&apos;s Pause stops both.</source>
        <translation>Gra sieciowa: na stronie „Sieć i powtórki” jeden gracz zakłada grę na porcie UDP, a drugi dołącza pod adresem hosta. Każde okno steruje własnym statkiem, host lewym, a dołączający prawym, klawiszami dowolnego z graczy (%1 lub %2). Obowiązują ustawienia hosta, a pauza jednego gracza zatrzymuje obu.</translation>
    </message>
    <message>
        <source>Replays: the last 20 matches are kept; the same page plays one again on the game page, at normal, double or four times the speed. No key plays in a replay.</source>
        <translation>Powtórki: zachowywanych jest ostatnich 20 meczów; ta sama strona odtwarza jeden z nich na stronie gry, z normalną, podwójną lub poczwórną prędkością. Podczas powtórki żaden klawisz nie gra.</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>%1 cannot be used for playing</source>
        <translation>%1 nie nadaje się do gry</translation>
    </message>
    <message>
        <source>%1 is taken by “%2” (Alt+%1)</source>
        <translation>%1 należy do „%2” (Alt+%1)</translation>
    </message>
    <message>
        <source>%1 is taken by player %2 (%3)</source>
        <translation>%1 ma już gracz %2 (%3)</translation>
    </message>
    <message>
        <source>player %1 has no key for %2</source>
        <translation>gracz %1 nie ma klawisza dla „%2”</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 przypisano dwa razy</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>cannon up</source>
        <translation>działo w górę</translation>
    </message>
    <message>
        <source>cannon down</source>
        <translation>działo w dół</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>w lewo</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <source>charge and fire</source>
        <translation>ładuj i strzelaj</translation>
    </message>
    <message>
        <source>super shot</source>
        <translation>superstrzał</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>No MIDI file was named.</source>
        <translation>Nie podano pliku MIDI.</translation>
    </message>
    <message>
        <source>Cannot find the file &quot;%1&quot;. Make sure the path and file name are correct.</source>
        <translation>Nie znaleziono pliku „%1”. Sprawdź ścieżkę i nazwę pliku.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>Nie można odczytać pliku „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;.</source>
        <translation>Nie można odczytać pliku „%1”.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Plik „%1” jest pusty.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a MIDI tune (%2 bytes; at most %3 are played).</source>
        <translation>Plik „%1” jest za duży na melodię MIDI (%2 bajtów; odtwarzane jest najwyżej %3).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a MIDI file.</source>
        <translation>Plik „%1” nie jest plikiem MIDI.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is cut short: %2.</source>
        <translation>Plik MIDI „%1” jest ucięty: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is damaged: %2.</source>
        <translation>Plik MIDI „%1” jest uszkodzony: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; cannot be played: %2.</source>
        <translation>Pliku MIDI „%1” nie da się odtworzyć: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to folder</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1 in %2); the package timgm6mb-soundfont provides one.</source>
        <translation>Nie znaleziono SoundFontu General MIDI (szukano %1 w %2); dostarcza go pakiet timgm6mb-soundfont.</translation>
    </message>
    <message>
        <source>The SoundFont %1 is damaged: it cannot be loaded.</source>
        <translation>SoundFont %1 jest uszkodzony: nie da się go wczytać.</translation>
    </message>
    <message>
        <source>The SoundFonts %1 are damaged: none of them can be loaded.</source>
        <translation>SoundFonty %1 są uszkodzone: żadnego nie da się wczytać.</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1).</source>
        <translation>Nie udało się otworzyć urządzenia dźwiękowego (%1).</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1). %2.</source>
        <translation>Nie udało się otworzyć urządzenia dźwiękowego (%1). %2.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nie otwarto urządzenia MCI</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Nieznany kod błędu</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>„%1” nie jest numerem portu (1..65535)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a host name or IPv4 address</source>
        <translation>„%1” nie jest nazwą hosta ani adresem IPv4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IPv6 address</source>
        <translation>„%1” nie jest adresem IPv6</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not written [IPv6 address]:PORT</source>
        <translation>„%1” nie ma postaci [adres IPv6]:PORT</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>Nie udało się przygotować biblioteki sieciowej.</translation>
    </message>
    <message>
        <source>Cannot listen on UDP port %1: is another program using it?</source>
        <translation>Nie można nasłuchiwać na porcie UDP %1: czy używa go inny program?</translation>
    </message>
    <message>
        <source>Cannot open a UDP socket.</source>
        <translation>Nie można otworzyć gniazda UDP.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Nie można połączyć się z %1.</translation>
    </message>
    <message>
        <source>Looking up %1…</source>
        <translation>Wyszukiwanie %1…</translation>
    </message>
    <message>
        <source>Could not look up %1: no answer within %2 s.</source>
        <translation>Nie udało się znaleźć %1: brak odpowiedzi w ciągu %2 s.</translation>
    </message>
    <message>
        <source>Could not look up %1: %2.</source>
        <translation>Nie udało się znaleźć %1: %2.</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>nie ma takiego hosta</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Łączenie z %1…</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <translation>Czekam na gracza na porcie %1…</translation>
    </message>
    <message>
        <source>%1 Waiting for a player on port %2…</source>
        <translation>%1 Czekam na gracza na porcie %2…</translation>
    </message>
    <message>
        <source>Connected to %1, agreeing on the game…</source>
        <translation>Połączono z %1, uzgadnianie gry…</translation>
    </message>
    <message>
        <source>A player is joining…</source>
        <translation>Gracz dołącza…</translation>
    </message>
    <message>
        <source>A player did not finish joining.</source>
        <translation>Gracz nie dokończył dołączania.</translation>
    </message>
    <message>
        <source>version %1 (network protocol %2)</source>
        <translation>wersja %1 (protokół sieciowy %2)</translation>
    </message>
    <message>
        <source>A player with %1 was turned away: this game is %2.</source>
        <translation>Gracz z wersją %1 został odrzucony: ta gra to %2.</translation>
    </message>
    <message>
        <source>The host runs %1, this game is %2: the game cannot start.</source>
        <translation>Host ma %1, ta gra to %2: gra nie może się zacząć.</translation>
    </message>
    <message>
        <source>The host at %1 is already playing with someone else.</source>
        <translation>Host pod adresem %1 gra już z kimś innym.</translation>
    </message>
    <message>
        <source>This match is waiting for its own player.</source>
        <translation>Ten mecz czeka na własnego gracza.</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the left ship).</source>
        <translation>Gra przeciw drugiemu graczowi (jesteś lewym statkiem).</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the right ship).</source>
        <translation>Gra przeciw drugiemu graczowi (jesteś prawym statkiem).</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1; stopping…</source>
        <translation>Obie gry rozjechały się w takcie %1; zatrzymywanie…</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1: the network game is stopped; %2.</source>
        <translation>Obie gry rozjechały się w takcie %1: gra sieciowa została zatrzymana; %2.</translation>
    </message>
    <message>
        <source>no report was written</source>
        <translation>nie zapisano raportu</translation>
    </message>
    <message>
        <source>the report is in %1</source>
        <translation>raport jest w %1</translation>
    </message>
    <message>
        <source>the report could not be written to %1</source>
        <translation>nie udało się zapisać raportu w %1</translation>
    </message>
    <message>
        <source>No game answered at %1.</source>
        <translation>Pod adresem %1 nie odpowiedziała żadna gra.</translation>
    </message>
    <message>
        <source>The other player left the game; it goes on here as a local game.</source>
        <translation>Drugi gracz opuścił grę; toczy się ona dalej tutaj jako gra lokalna.</translation>
    </message>
    <message>
        <source>The other side found our messages malformed and closed the connection.</source>
        <translation>Druga strona uznała nasze wiadomości za błędne i zamknęła połączenie.</translation>
    </message>
    <message>
        <source>The other side found the two games out of step: the network game is stopped.</source>
        <translation>Druga strona stwierdziła, że gry się rozjechały: gra sieciowa została zatrzymana.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost; the game goes on here as a local game.</source>
        <translation>Połączenie z drugim graczem zostało utracone; gra toczy się dalej tutaj jako lokalna.</translation>
    </message>
    <message>
        <source>A player sent a malformed message (%1) and was turned away.</source>
        <translation>Gracz wysłał błędną wiadomość (%1) i został odrzucony.</translation>
    </message>
    <message>
        <source>The other side sent a malformed message (%1); the connection is closed.</source>
        <translation>Druga strona wysłała błędną wiadomość (%1); połączenie zamknięto.</translation>
    </message>
    <message>
        <source>Messages that do not fit this match arrived (%1): damaged on the way or not from the other player. The network game is stopped.</source>
        <translation>Przyszły wiadomości, które nie pasują do tego meczu (%1): uszkodzone po drodze albo nie od drugiego gracza. Gra sieciowa została zatrzymana.</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Opuściłeś grę sieciową.</translation>
    </message>
    <message>
        <source>Connection lost, trying to reconnect… (%1 s)</source>
        <translation>Utracono połączenie, próba ponownego połączenia… (%1 s)</translation>
    </message>
    <message>
        <source>The connection is back; playing on.</source>
        <translation>Połączenie wróciło; gramy dalej.</translation>
    </message>
    <message>
        <source>an unexpected greeting</source>
        <translation>nieoczekiwane powitanie</translation>
    </message>
    <message>
        <source>an unexpected welcome</source>
        <translation>nieoczekiwane przyjęcie</translation>
    </message>
    <message>
        <source>an unexpected refusal</source>
        <translation>nieoczekiwana odmowa</translation>
    </message>
    <message>
        <source>an unexpected seat</source>
        <translation>nieoczekiwane miejsce</translation>
    </message>
    <message>
        <source>an unexpected resume</source>
        <translation>nieoczekiwane wznowienie</translation>
    </message>
    <message>
        <source>input before the game started</source>
        <translation>ruchy przed początkiem gry</translation>
    </message>
    <message>
        <source>settings from the joining side</source>
        <translation>ustawienia od strony dołączającej</translation>
    </message>
    <message>
        <source>input for tick %1 out of order</source>
        <translation>ruchy dla taktu %1 w złej kolejności</translation>
    </message>
    <message>
        <source>input for tick %1 too far ahead</source>
        <translation>ruchy dla taktu %1 za daleko naprzód</translation>
    </message>
    <message>
        <source>a state hash before the game started</source>
        <translation>skrót stanu przed początkiem gry</translation>
    </message>
    <message>
        <source>a state hash for tick %1 out of turn</source>
        <translation>skrót stanu dla taktu %1 nie w swojej kolejności</translation>
    </message>
    <message>
        <source>a second trace</source>
        <translation>drugi zapis przebiegu</translation>
    </message>
    <message>
        <source>a trace before the game started</source>
        <translation>zapis przebiegu przed początkiem gry</translation>
    </message>
    <message>
        <source>a count of watchers from the joining side</source>
        <translation>liczba widzów od strony dołączającej</translation>
    </message>
    <message>
        <source>a message a player has no use for</source>
        <translation>wiadomość, z którą gracz nie ma co zrobić</translation>
    </message>
    <message>
        <source>message too short</source>
        <translation>wiadomość za krótka</translation>
    </message>
    <message>
        <source>message too long</source>
        <translation>wiadomość za długa</translation>
    </message>
    <message>
        <source>unknown message type %1</source>
        <translation>nieznany rodzaj wiadomości %1</translation>
    </message>
    <message>
        <source>The other player&apos;s game ended. Waiting %1 s for them to come back…</source>
        <translation>Gra drugiego gracza się skończyła. Czekam %1 s na jego powrót…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s; the game goes on here as a local game.</source>
        <translation>Drugi gracz nie wrócił w ciągu %1 s; gra toczy się dalej tutaj jako lokalna.</translation>
    </message>
    <message>
        <source>The other player is back and catching up; playing on.</source>
        <translation>Drugi gracz wrócił i nadrabia; gramy dalej.</translation>
    </message>
    <message>
        <source>Back in the match; catching up…</source>
        <translation>Z powrotem w meczu; nadrabianie…</translation>
    </message>
    <message>
        <source>an unexpected piece of the match</source>
        <translation>nieoczekiwany fragment meczu</translation>
    </message>
    <message>
        <source>the match so far cannot be read: %1</source>
        <translation>dotychczasowego przebiegu meczu nie da się odczytać: %1</translation>
    </message>
    <message>
        <source>an unexpected input of our own</source>
        <translation>nieoczekiwany własny ruch</translation>
    </message>
    <message>
        <source>the match so far ends before the tick the host has run</source>
        <translation>dotychczasowy przebieg kończy się przed taktem rozegranym przez hosta</translation>
    </message>
    <message>
        <source>Connecting to %1 to watch…</source>
        <translation>Łączenie z %1, aby oglądać…</translation>
    </message>
    <message>
        <source>Connected to %1, asking to watch…</source>
        <translation>Połączono z %1, prośba o oglądanie…</translation>
    </message>
    <message>
        <source>Watching the match at %1.</source>
        <translation>Oglądasz mecz pod adresem %1.</translation>
    </message>
    <message>
        <source>No match is being played at %1 yet; asking again…</source>
        <translation>Pod adresem %1 nie toczy się jeszcze żaden mecz; ponowne zapytanie…</translation>
    </message>
    <message>
        <source>No match is being played at %1.</source>
        <translation>Pod adresem %1 nie toczy się żaden mecz.</translation>
    </message>
    <message>
        <source>As many are watching the match at %1 as may.</source>
        <translation>Mecz pod adresem %1 ogląda już tylu widzów, ilu może.</translation>
    </message>
    <message>
        <source>The host at %1 runs another version of the game.</source>
        <translation>Host pod adresem %1 ma inną wersję gry.</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>Mecz się skończył.</translation>
    </message>
    <message>
        <source>The match at %1 stopped sending; watching has ended.</source>
        <translation>Mecz pod adresem %1 przestał nadawać; oglądanie zakończone.</translation>
    </message>
    <message>
        <source>The host dropped this spectator: it fell behind or stopped answering.</source>
        <translation>Host odłączył tego widza: został za daleko w tyle albo przestał odpowiadać.</translation>
    </message>
    <message>
        <source>The host dropped this spectator for its messages.</source>
        <translation>Host odłączył tego widza z powodu jego wiadomości.</translation>
    </message>
    <message>
        <source>The connection to the match was lost; watching has ended.</source>
        <translation>Połączenie z meczem zostało utracone; oglądanie zakończone.</translation>
    </message>
    <message>
        <source>The host sent a malformed message (%1); watching has ended.</source>
        <translation>Host wysłał błędną wiadomość (%1); oglądanie zakończone.</translation>
    </message>
    <message>
        <source>The host sent the match out of order; watching has ended.</source>
        <translation>Host wysłał mecz w złej kolejności; oglądanie zakończone.</translation>
    </message>
    <message>
        <source>The match as the host sent it cannot be played: %1.</source>
        <translation>Meczu w postaci wysłanej przez hosta nie da się odtworzyć: %1.</translation>
    </message>
    <message>
        <source>The host sent a message a spectator has no use for; watching has ended.</source>
        <translation>Host wysłał wiadomość, która widzowi do niczego się nie przyda; oglądanie zakończone.</translation>
    </message>
    <message>
        <source>Waiting %1 s for the other player to come back to the match…</source>
        <translation>Czekam %1 s, aż drugi gracz wróci do meczu…</translation>
    </message>
    <message>
        <source>The other player is back; taking the match up again…</source>
        <translation>Drugi gracz wrócił; mecz zostaje wznowiony…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s.</source>
        <translation>Drugi gracz nie wrócił w ciągu %1 s.</translation>
    </message>
    <message>
        <source>an unexpected rejoin</source>
        <translation>nieoczekiwany powrót</translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>Playing over the Internet is not available: %1.</source>
        <translation>Gra przez Internet jest niedostępna: %1.</translation>
    </message>
    <message>
        <source>no module</source>
        <translation>brak modułu</translation>
    </message>
    <message>
        <source>The other player&apos;s key was unusable.</source>
        <translation>Klucz drugiego gracza był bezużyteczny.</translation>
    </message>
    <message>
        <source>The encryption library could not be set up.</source>
        <translation>Nie udało się przygotować biblioteki szyfrowania.</translation>
    </message>
    <message>
        <source>No network address to play on was found here.</source>
        <translation>Nie znaleziono tu adresu sieciowego do gry.</translation>
    </message>
    <message>
        <source>No path to the other player was found: the routers between you let nothing through.</source>
        <translation>Nie znaleziono drogi do drugiego gracza: routery między wami niczego nie przepuszczają.</translation>
    </message>
    <message>
        <source>No path to the other player was found within %1 s.</source>
        <translation>W ciągu %1 s nie znaleziono drogi do drugiego gracza.</translation>
    </message>
    <message>
        <source>The other player&apos;s network addresses were unreadable.</source>
        <translation>Adresy sieciowe drugiego gracza były nieczytelne.</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>Nie udało się przygotować biblioteki sieciowej.</translation>
    </message>
    <message>
        <source>The server offers no relay, so a relayed path cannot be made.</source>
        <translation>Serwer nie oferuje przekaźnika, więc droga przez przekaźnik jest niemożliwa.</translation>
    </message>
    <message>
        <source>The server %1 offers no game rooms (no multi-user chat).</source>
        <translation>Serwer %1 nie oferuje pokojów gry (brak czatu wieloosobowego).</translation>
    </message>
    <message>
        <source>The server %1 would not set up the game room.</source>
        <translation>Serwer %1 nie chciał utworzyć pokoju gry.</translation>
    </message>
    <message>
        <source>This game already has two players.</source>
        <translation>Ta gra ma już dwóch graczy.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room: %2.</source>
        <translation>Serwer %1 nie chciał otworzyć pokoju gry: %2.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room.</source>
        <translation>Serwer %1 nie chciał otworzyć pokoju gry.</translation>
    </message>
    <message>
        <source>There is no game with the code %1: check it, or ask for a new one.</source>
        <translation>Nie ma gry z kodem %1: sprawdź go albo poproś o nowy.</translation>
    </message>
    <message>
        <source>The game with the code %1 has ended.</source>
        <translation>Gra z kodem %1 się skończyła.</translation>
    </message>
    <message>
        <source>The other player left.</source>
        <translation>Drugi gracz wyszedł.</translation>
    </message>
    <message>
        <source>The server %1 gave no room for a new game.</source>
        <translation>Serwer %1 nie dał pokoju na nową grę.</translation>
    </message>
    <message>
        <source>The other player&apos;s message was unreadable.</source>
        <translation>Wiadomość drugiego gracza była nieczytelna.</translation>
    </message>
    <message>
        <source>The connection was tampered with on the way: the other player&apos;s key did not match the invite code, so the game did not connect.</source>
        <translation>Połączenie zostało po drodze zmienione: klucz drugiego gracza nie pasował do kodu zaproszenia, więc gra się nie połączyła.</translation>
    </message>
    <message>
        <source>Cannot reach the server %1.</source>
        <translation>Nie można połączyć się z serwerem %1.</translation>
    </message>
    <message>
        <source>The other player did not answer.</source>
        <translation>Drugi gracz nie odpowiedział.</translation>
    </message>
    <message>
        <source>The server %1 did not answer.</source>
        <translation>Serwer %1 nie odpowiedział.</translation>
    </message>
    <message>
        <source>The server %1 did not answer as a game server (XMPP) does.</source>
        <translation>Serwer %1 nie odpowiedział tak jak serwer gry (XMPP).</translation>
    </message>
    <message>
        <source>The connection to the server %1 was lost.</source>
        <translation>Połączenie z serwerem %1 zostało utracone.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>„%1” nie jest numerem portu (1..65535)</translation>
    </message>
    <message>
        <source>the server must be given by its name, as its XMPP address has it</source>
        <translation>serwer trzeba podać jego nazwą, taką jak w jego adresie XMPP</translation>
    </message>
    <message>
        <source>the server must be given by its name, not a number, as its XMPP address has it</source>
        <translation>serwer trzeba podać jego nazwą, a nie numerem, taką jak w jego adresie XMPP</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>the replay file is empty</source>
        <translation>plik powtórki jest pusty</translation>
    </message>
    <message>
        <source>not a Marvoke replay file</source>
        <translation>to nie jest plik powtórki Marvoke</translation>
    </message>
    <message>
        <source>the replay file is too large (over %1 MiB)</source>
        <translation>plik powtórki jest za duży (ponad %1 MiB)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 bytes)</source>
        <translation>plik powtórki jest ucięty (%1 bajtów)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 of %2 bytes)</source>
        <translation>plik powtórki jest ucięty (%1 z %2 bajtów)</translation>
    </message>
    <message>
        <source>the replay was recorded by a newer Marvoke (file format %1; this one reads up to %2)</source>
        <translation>powtórkę nagrał nowszy Marvoke (format pliku %1; ten czyta do %2)</translation>
    </message>
    <message>
        <source>the replay was recorded on a game area of %1 x %2 pixels; this game plays on %3 x %4</source>
        <translation>powtórkę nagrano na polu gry %1 x %2 pikseli; ta gra ma %3 x %4</translation>
    </message>
    <message>
        <source>the replay file is damaged: its checksum does not match its contents</source>
        <translation>plik powtórki jest uszkodzony: suma kontrolna nie zgadza się z zawartością</translation>
    </message>
    <message>
        <source>the replay file is damaged: no game version</source>
        <translation>plik powtórki jest uszkodzony: brak wersji gry</translation>
    </message>
    <message>
        <source>the replay file is damaged: the game version is not plain text</source>
        <translation>plik powtórki jest uszkodzony: wersja gry nie jest zwykłym tekstem</translation>
    </message>
    <message>
        <source>the replay file is damaged: a win count is out of range</source>
        <translation>plik powtórki jest uszkodzony: liczba wygranych jest poza zakresem</translation>
    </message>
    <message>
        <source>the replay file is damaged: the computer&apos;s walk is out of range</source>
        <translation>plik powtórki jest uszkodzony: ruch komputera jest poza zakresem</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at the start is out of range</source>
        <translation>plik powtórki jest uszkodzony: %1 na starcie jest poza zakresem</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at byte %2</source>
        <translation>plik powtórki jest uszkodzony: %1 w bajcie %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a replay file (not a regular file)</source>
        <translation>%1 nie jest plikiem powtórki (to nie zwykły plik)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>%1 bytes after the end</source>
        <translation>%1 bajtów za końcem</translation>
    </message>
    <message>
        <source>a header of the wrong size</source>
        <translation>nagłówek złego rozmiaru</translation>
    </message>
    <message>
        <source>file format 0</source>
        <translation>format pliku 0</translation>
    </message>
    <message>
        <source>unknown record %1</source>
        <translation>nieznany wpis %1</translation>
    </message>
    <message>
        <source>%1 has the value %2 outside %3..%4</source>
        <translation>%1 ma wartość %2 spoza %3..%4</translation>
    </message>
    <message>
        <source>a setting&apos;s value is cut or too long</source>
        <translation>wartość ustawienia jest ucięta lub za długa</translation>
    </message>
    <message>
        <source>a run of idle ticks is cut, too long or shorter than 2</source>
        <translation>seria pustych taktów jest ucięta, za długa lub krótsza niż 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the replay is too long (%1 minutes or more; a match may last up to %2 hours)</source>
        <translation>powtórka jest za długa (%1 minut lub więcej; mecz może trwać do %2 godzin)</translation>
    </message>
    <message>
        <source>the replay is too large (over %1 MiB)</source>
        <translation>powtórka jest za duża (ponad %1 MiB)</translation>
    </message>
    <message>
        <source>the replay is of another file format</source>
        <translation>powtórka ma inny format pliku</translation>
    </message>
    <message>
        <source>no number is left for a new match in %1</source>
        <translation>w %1 nie został żaden numer na nowy mecz</translation>
    </message>
</context>
<context>
    <name>ReplayList</name>
    <message>
        <source>kept %1</source>
        <translation>zapisano %1</translation>
    </message>
    <message>
        <source>%1, damaged</source>
        <translation>%1, uszkodzona</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1, %2, %3–%4 at the start</source>
        <translation>%1, %2, %3–%4 na starcie</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 colours</source>
        <translation>%1 kolorów</translation>
    </message>
    <message>
        <source>its colours</source>
        <translation>mniej</translation>
    </message>
    <message>
        <source>Marvoke needs a display with thousands of colours or more (a colour depth of at least %1 bits); this display has %2 (a depth of %3 bits).</source>
        <translation>Marvoke wymaga ekranu z tysiącami kolorów lub więcej (głębia kolorów co najmniej %1 bitów); ten ekran ma %2 (głębia %3 bitów).</translation>
    </message>
    <message>
        <source>Marvoke cannot be drawn smaller than its own size: the display scale is %1 (QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS); use a scale of 1 or more.</source>
        <translation>Marvoke nie może być rysowany w mniejszym rozmiarze niż własny: skala ekranu wynosi %1 (QT_SCALE_FACTOR lub QT_SCREEN_SCALE_FACTORS); użyj skali 1 lub większej.</translation>
    </message>
    <message>
        <source>Marvoke needs a graphical desktop session: no X11 or Wayland display was found</source>
        <translation>Marvoke wymaga graficznej sesji pulpitu: nie znaleziono ekranu X11 ani Wayland</translation>
    </message>
</context>
<context>
    <name>marvoke::NetSection</name>
    <message>
        <source>Cannot watch &quot;%1&quot;: %2.</source>
        <translation>Nie można oglądać „%1”: %2.</translation>
    </message>
    <message>
        <source>%1 watching</source>
        <translation>ogląda: %1</translation>
    </message>
    <message>
        <source>%1 is not a UDP port (1..65535).</source>
        <translation>%1 nie jest portem UDP (1..65535).</translation>
    </message>
    <message>
        <source>Cannot join &quot;%1&quot;: %2.</source>
        <translation>Nie można dołączyć do „%1”: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an invite code: six letters and digits, like K7M-Q2P.</source>
        <translation>„%1” nie jest kodem zaproszenia: sześć liter i cyfr, np. K7M-Q2P.</translation>
    </message>
    <message>
        <source>Cannot use the server &quot;%1&quot;: %2.</source>
        <translation>Nie można użyć serwera „%1”: %2.</translation>
    </message>
    <message>
        <source>Connecting to the server…</source>
        <translation>Łączenie z serwerem…</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Czekanie na drugiego gracza…</translation>
    </message>
    <message>
        <source>Finding a path to the other player…</source>
        <translation>Szukanie drogi do drugiego gracza…</translation>
    </message>
    <message>
        <source>Playing through a relay: a little slower</source>
        <translation>Gra przez przekaźnik: trochę wolniej</translation>
    </message>
    <message>
        <source>Found a direct path</source>
        <translation>Znaleziono bezpośrednią drogę</translation>
    </message>
    <message>
        <source>%1, %2 ms</source>
        <translation>%1, %2 ms</translation>
    </message>
    <message>
        <source>relayed</source>
        <translation>przekaźnik</translation>
    </message>
    <message>
        <source>direct</source>
        <translation>bezpośrednio</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Opuszczono grę sieciową.</translation>
    </message>
</context>
<context>
    <name>marvoke::ReplaySection</name>
    <message>
        <source>This replay cannot be played.</source>
        <translation>Tej powtórki nie da się odtworzyć.</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <translation>Odtwarzanie: %1.</translation>
    </message>
    <message>
        <source>The replay has ended.</source>
        <translation>Powtórka się skończyła.</translation>
    </message>
    <message>
        <source>The match could not be kept: %1</source>
        <translation>Nie udało się zachować meczu: %1</translation>
    </message>
</context>
<context>
    <name>marvoke::TControlsPage</name>
    <message>
        <source>Player 1 (left ship)</source>
        <translation>Gracz 1 (lewy statek)</translation>
    </message>
    <message>
        <source>Player 2 (right ship)</source>
        <translation>Gracz 2 (prawy statek)</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Drugi klawisz</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Start = pause</source>
        <translation>Start = pauza</translation>
    </message>
    <message>
        <source>Plays with:</source>
        <translation>Gra na:</translation>
    </message>
    <message>
        <source>no pad</source>
        <translation>bez pada</translation>
    </message>
    <message>
        <source>pad %1</source>
        <translation>pad %1</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>pad %1: %2</source>
        <translation>pad %1: %2</translation>
    </message>
    <message>
        <source>Pads connected: %1</source>
        <translation>Podłączone pady: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Not changed: %1.</source>
        <translation>Bez zmian: %1.</translation>
    </message>
    <message>
        <source>turns the cannon up</source>
        <translation>obraca działo w górę</translation>
    </message>
    <message>
        <source>turns the cannon down</source>
        <translation>obraca działo w dół</translation>
    </message>
    <message>
        <source>moves left</source>
        <translation>jedzie w lewo</translation>
    </message>
    <message>
        <source>moves right</source>
        <translation>jedzie w prawo</translation>
    </message>
    <message>
        <source>charges and fires</source>
        <translation>ładuje i strzela</translation>
    </message>
    <message>
        <source>fires the super shot</source>
        <translation>oddaje superstrzał</translation>
    </message>
    <message>
        <source>%1 now %2</source>
        <translation>%1 teraz %2</translation>
    </message>
    <message>
        <source>%1; %2 took its other place</source>
        <translation>%1; %2 zajął jego drugie miejsce</translation>
    </message>
    <message>
        <source>%1; %2 has no second key now</source>
        <translation>%1; „%2” nie ma teraz drugiego klawisza</translation>
    </message>
    <message>
        <source>%1; %2 took %3</source>
        <translation>%1; „%2” dostaje %3</translation>
    </message>
    <message>
        <source>Not changed: %1 is the only key for %2.</source>
        <translation>Bez zmian: %1 to jedyny klawisz dla „%2”.</translation>
    </message>
</context>
<context>
    <name>marvoke::TForm1</name>
    <message>
        <source>Start &amp;New!</source>
        <translation>&amp;Nowa gra!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>Game window</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Settings, Statistics and game instructions</source>
        <translation>Ustawienia, statystyki i instrukcja</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>The controls are in force, but %1.</source>
        <translation>Sterowanie obowiązuje, ale %1.</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Czekam na drugiego gracza…</translation>
    </message>
    <message>
        <source>Super Shots: </source>
        <translation>Superstrzały: </translation>
    </message>
    <message>
        <source>Recharge in:</source>
        <translation>Ładowanie za:</translation>
    </message>
    <message>
        <source>Recharge in :</source>
        <translation>Ładowanie za:</translation>
    </message>
    <message>
        <source>Super Shots:</source>
        <translation>Superstrzały:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Ustawienia:</translation>
    </message>
    <message>
        <source>Right Player</source>
        <translation>Prawy gracz</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Człowiek</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Computer Shooting abilities:</source>
        <translation>Celność komputera:</translation>
    </message>
    <message>
        <source>Basically Unbeatable</source>
        <translation>Praktycznie nie do pokonania</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Słaba</translation>
    </message>
    <message>
        <source>Super shots at startup:</source>
        <translation>Superstrzały na start:</translation>
    </message>
    <message>
        <source>Recharge every x ticks:</source>
        <translation>Ładowanie co x taktów:</translation>
    </message>
    <message>
        <source>Tank Speed: </source>
        <translation>Prędkość: </translation>
    </message>
    <message>
        <source>Bouncing Walls</source>
        <translation>Odbijające ściany</translation>
    </message>
    <message>
        <source>Bullet power:</source>
        <translation>Siła pocisku:</translation>
    </message>
    <message>
        <source>No damage</source>
        <translation>Bez obrażeń</translation>
    </message>
    <message>
        <source>BIG damage</source>
        <translation>DUŻE obrażenia</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statystyki:</translation>
    </message>
    <message>
        <source>Player 1 victories:</source>
        <translation>Wygrane gracza 1:</translation>
    </message>
    <message>
        <source>Player 2 victories:</source>
        <translation>Wygrane gracza 2:</translation>
    </message>
    <message>
        <source>Midi Music:</source>
        <translation>Muzyka MIDI:</translation>
    </message>
    <message>
        <source>Select another midi.</source>
        <translation>Wybierz inne MIDI.</translation>
    </message>
    <message>
        <source>Two ships, one keyboard.</source>
        <translation>Dwa statki, jedna klawiatura.</translation>
    </message>
    <message>
        <source>Network and replays</source>
        <translation>Sieć i powtórki</translation>
    </message>
    <message numerus="yes">
        <source>Player 1 Wins! total games won: %n</source>
        <translation>
            <numerusform>Wygrywa gracz 1! Łącznie %n wygrana gra</numerusform>
            <numerusform>Wygrywa gracz 1! Łącznie %n wygrane gry</numerusform>
            <numerusform>Wygrywa gracz 1! Łącznie %n wygranych gier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 Wins! total games won: %n</source>
        <translation>
            <numerusform>Wygrywa gracz 2! Łącznie %n wygrana gra</numerusform>
            <numerusform>Wygrywa gracz 2! Łącznie %n wygrane gry</numerusform>
            <numerusform>Wygrywa gracz 2! Łącznie %n wygranych gier</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>marvoke::TKeyButton</name>
    <message>
        <source>press a key</source>
        <translation>naciśnij klawisz</translation>
    </message>
</context>
<context>
    <name>marvoke::TMediaPlayer</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>marvoke::TNetworkBox</name>
    <message>
        <source>Watch</source>
        <translation>Obejrzyj</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Gra sieciowa</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Utwórz</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Dołącz</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Opuść</translation>
    </message>
    <message>
        <source>Host a game for a player on another computer, or join one.</source>
        <translation>Utwórz grę dla gracza na innym komputerze albo dołącz do czyjejś.</translation>
    </message>
    <message>
        <source>UDP port:</source>
        <translation>Port UDP:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Host on the &amp;Internet</source>
        <translation>Gra przez &amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>invite code, or address:port</source>
        <translation>kod zaproszenia lub adres:port</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code</source>
        <translation>Serwer XMPP, na którym gracze spotykają się po kodzie zaproszenia</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serwer:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Kod:</translation>
    </message>
</context>
<context>
    <name>marvoke::TReplayBar</name>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Replay playing: %1 / %2</source>
        <translation>Powtórka: %1 / %2</translation>
    </message>
</context>
<context>
    <name>marvoke::TReplayBox</name>
    <message>
        <source>Replays:</source>
        <translation>Powtórki:</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>O&amp;bejrzyj</translation>
    </message>
    <message>
        <source>Watch a &amp;file...</source>
        <translation>Obejrzyj p&amp;lik...</translation>
    </message>
    <message>
        <source>The last 20 matches are kept for watching again.</source>
        <translation>Ostatnie 20 meczów jest zachowywanych do ponownego obejrzenia.</translation>
    </message>
    <message>
        <source>Watch a replay</source>
        <translation>Obejrzyj powtórkę</translation>
    </message>
    <message>
        <source>Marvoke replays (*%1);;All files (*)</source>
        <translation>Powtórki Marvoke (*%1);;Wszystkie pliki (*)</translation>
    </message>
</context>
</TS>
