<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>Marvoke V1.1: a two-player artillery game.</source>
        <translation>Marvoke V1.1: dělostřelecká hra pro dva hráče.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Zobrazí tuto nápovědu a skončí.</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and exit.</source>
        <translation>Zobrazí verzi hry a skončí.</translation>
    </message>
    <message>
        <source>Watch the replay FILE on the game page, then play on.</source>
        <translation>Přehraje záznam FILE na stránce hry a pak se hraje dál.</translation>
    </message>
    <message>
        <source>Host a network game on UDP port PORT (the argument after it; %1 without one) and wait for a player.</source>
        <translation>Založí síťovou hru na portu UDP PORT (argument za volbou; bez něj %1) a čeká na hráče.</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST (port %1 unless given).</source>
        <translation>Připojí se k síťové hře na HOST (port %1, není-li uveden).</translation>
    </message>
    <message>
        <source>--host takes a UDP port number 1..65535, not %1</source>
        <translation>--host očekává číslo portu UDP 1..65535, ne %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nečekaný argument %1</translation>
    </message>
    <message>
        <source>--host, --join and --replay exclude each other</source>
        <translation>--host, --join a --replay se navzájem vylučují</translation>
    </message>
    <message>
        <source>--replay needs the name of a replay file</source>
        <translation>--replay potřebuje název souboru se záznamem</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1 is not one key</source>
        <translation>%1 není jedna klávesa</translation>
    </message>
    <message>
        <source>%1 = %2 names no key to play with</source>
        <translation>%1 = %2 neurčuje klávesu pro hru</translation>
    </message>
    <message>
        <source>%1 is not a pad from 0 to %2</source>
        <translation>%1 není gamepad od 0 do %2</translation>
    </message>
    <message>
        <source>both players have pad %1</source>
        <translation>oba hráči mají gamepad %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>není to soubor nastavení</translation>
    </message>
    <message>
        <source>unknown entry %1</source>
        <translation>neznámá položka %1</translation>
    </message>
    <message>
        <source>The controls in %1 were not used: %2. The default controls are in force.</source>
        <translation>Ovládání z %1 nebylo použito: %2. Platí výchozí ovládání.</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>je větší než %1 KiB</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>nelze jej přečíst (%1)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>složku %1 nelze vytvořit</translation>
    </message>
</context>
<context>
    <name>Gamepads</name>
    <message>
        <source>stick or d-pad up</source>
        <translation>páčka/kříž nahoru</translation>
    </message>
    <message>
        <source>stick or d-pad down</source>
        <translation>páčka/kříž dolů</translation>
    </message>
    <message>
        <source>stick or d-pad left</source>
        <translation>páčka/kříž doleva</translation>
    </message>
    <message>
        <source>stick or d-pad right</source>
        <translation>páčka/kříž doprava</translation>
    </message>
    <message>
        <source>A, let go to fire</source>
        <translation>A, pustit = výstřel</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source> or </source>
        <translation> nebo </translation>
    </message>
    <message>
        <source>turn the cannon up (counter-clockwise)</source>
        <translation>otočit dělo nahoru (proti směru hodinových ručiček)</translation>
    </message>
    <message>
        <source>turn the cannon down (clockwise)</source>
        <translation>otočit dělo dolů (po směru hodinových ručiček)</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>jet doprava</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>jet doleva</translation>
    </message>
    <message>
        <source>charge the cannon: hold the key, then let go to fire</source>
        <translation>nabít dělo: držet klávesu, pustit pro výstřel</translation>
    </message>
    <message>
        <source>fire a super shot</source>
        <translation>vystřelit superstřelu</translation>
    </message>
    <message>
        <source>HOW TO PLAY THIS GAME</source>
        <translation>JAK HRÁT</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <translation>Hráč 1:</translation>
    </message>
    <message>
        <source>Player 2 (uses the numeric keyboard! Without one, the second keys):</source>
        <translation>Hráč 2 (hraje na numerické klávesnici! Bez ní druhými klávesami):</translation>
    </message>
    <message>
        <source>Gamepads: the first pad plays the left ship, the second the right one. The stick or the d-pad moves and turns, A charges (let go to fire), B fires a super shot, Start pauses.</source>
        <translation>Gamepady: první gamepad ovládá levou loď, druhý pravou. Páčka nebo kříž jezdí a otáčí, A nabíjí (pustit pro výstřel), B vystřelí superstřelu, Start pozastaví hru.</translation>
    </message>
    <message>
        <source>The &quot;Controls&quot; page changes the keys and the pads.</source>
        <translation>Na stránce „Ovládání“ lze změnit klávesy a gamepady.</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>Upozornění:</translation>
    </message>
    <message>
        <source>The game needs a display of at least 800 x 600 pixels with thousands of colours or more; on a display of 256 colours it does not start. 64K colours or more are recommended.</source>
        <translation>Hra potřebuje obrazovku alespoň 800 x 600 pixelů s tisíci barev nebo více; při 256 barvách se nespustí. Doporučeno je 64K barev nebo více.</translation>
    </message>
    <message>
        <source>Tips:</source>
        <translation>Tipy:</translation>
    </message>
    <message>
        <source>Stand completely still, touching no key, and you earn an energy recharge of 10 percent and an extra super shot.</source>
        <translation>Zůstaň úplně stát a nedotýkej se žádné klávesy: získáš zpět 10 procent energie a superstřelu navíc.</translation>
    </message>
    <message>
        <source>Tap the fire key so that the shot lands close by: it digs a bunker, from which you can fire. This works well against a human opponent, though the computer aims very well.</source>
        <translation>Ťukni krátce na klávesu střelby, aby střela dopadla těsně vedle: vyhloubí bunkr, ze kterého můžeš střílet. Proti lidskému soupeři to funguje dobře, počítač ale míří velmi přesně.</translation>
    </message>
    <message>
        <source>The hardest level is with the &quot;Computer Shooting abilities:&quot; track bar at the far left.</source>
        <translation>Nejtěžší úroveň je s posuvníkem „Přesnost počítače:“ úplně vlevo.</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>%1 cannot be used for playing</source>
        <translation>%1 nelze použít ke hře</translation>
    </message>
    <message>
        <source>%1 is taken by “%2” (Alt+%1)</source>
        <translation>%1 patří k „%2“ (Alt+%1)</translation>
    </message>
    <message>
        <source>%1 is taken by player %2 (%3)</source>
        <translation>%1 má hráč %2 (%3)</translation>
    </message>
    <message>
        <source>player %1 has no key for %2</source>
        <translation>hráč %1 nemá klávesu pro „%2“</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 je přiřazena dvakrát</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádná</translation>
    </message>
    <message>
        <source>cannon up</source>
        <translation>dělo nahoru</translation>
    </message>
    <message>
        <source>cannon down</source>
        <translation>dělo dolů</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>doleva</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>doprava</translation>
    </message>
    <message>
        <source>charge and fire</source>
        <translation>nabít a vystřelit</translation>
    </message>
    <message>
        <source>super shot</source>
        <translation>superstřela</translation>
    </message>
</context>
<context>
    <name>ReplayList</name>
    <message>
        <source>damaged</source>
        <translation>poškozený</translation>
    </message>
    <message>
        <source>%1   %2:%3   score at its start %4 : %5</source>
        <translation>%1   %2:%3   skóre na začátku %4 : %5</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 colours</source>
        <translation>%1 barev</translation>
    </message>
    <message>
        <source>its colours</source>
        <translation>méně</translation>
    </message>
    <message>
        <source>Marvoke needs a display with thousands of colours or more (a colour depth of at least %1 bits); this display has %2 (a depth of %3 bits).</source>
        <translation>Marvoke potřebuje obrazovku s tisíci barev nebo více (barevná hloubka alespoň %1 bitů); tato obrazovka má %2 (hloubka %3 bitů).</translation>
    </message>
    <message>
        <source>Marvoke cannot be drawn smaller than its own size: the display scale is %1 (QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS); use a scale of 1 or more.</source>
        <translation>Marvoke nelze vykreslit menší než v jeho vlastní velikosti: měřítko obrazovky je %1 (QT_SCALE_FACTOR nebo QT_SCREEN_SCALE_FACTORS); použijte měřítko 1 nebo větší.</translation>
    </message>
    <message>
        <source>Marvoke needs a graphical desktop session: no X11 or Wayland display was found</source>
        <translation>Marvoke potřebuje grafické sezení pracovní plochy: nebyl nalezen žádný displej X11 ani Wayland</translation>
    </message>
</context>
<context>
    <name>marvoke::NetSection</name>
    <message>
        <source>%1 is not a UDP port (1..65535).</source>
        <translation>%1 není port UDP (1..65535).</translation>
    </message>
    <message>
        <source>Cannot join &quot;%1&quot;: %2.</source>
        <translation>Nelze se připojit k „%1“: %2.</translation>
    </message>
</context>
<context>
    <name>marvoke::ReplaySection</name>
    <message>
        <source>The last match could not be kept: %1</source>
        <translation>Poslední zápas nelze uložit: %1</translation>
    </message>
    <message>
        <source>This replay cannot be played.</source>
        <translation>Tento záznam nelze přehrát.</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <translation>Přehrává se %1.</translation>
    </message>
    <message>
        <source>The replay has ended.</source>
        <translation>Záznam skončil.</translation>
    </message>
</context>
<context>
    <name>marvoke::TControlsPage</name>
    <message>
        <source>Player 1 (left ship)</source>
        <translation>Hráč 1 (levá loď)</translation>
    </message>
    <message>
        <source>Player 2 (right ship)</source>
        <translation>Hráč 2 (pravá loď)</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klávesa</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Druhá klávesa</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Start = pause</source>
        <translation>Start = pauza</translation>
    </message>
    <message>
        <source>Plays with:</source>
        <translation>Hraje s:</translation>
    </message>
    <message>
        <source>no pad</source>
        <translation>bez gamepadu</translation>
    </message>
    <message>
        <source>pad %1</source>
        <translation>gamepad %1</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>pad %1: %2</source>
        <translation>gamepad %1: %2</translation>
    </message>
    <message>
        <source>Pads connected: %1</source>
        <translation>Připojené gamepady: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Not changed: %1.</source>
        <translation>Nezměněno: %1.</translation>
    </message>
    <message>
        <source>turns the cannon up</source>
        <translation>otáčí dělo nahoru</translation>
    </message>
    <message>
        <source>turns the cannon down</source>
        <translation>otáčí dělo dolů</translation>
    </message>
    <message>
        <source>moves left</source>
        <translation>jede doleva</translation>
    </message>
    <message>
        <source>moves right</source>
        <translation>jede doprava</translation>
    </message>
    <message>
        <source>charges and fires</source>
        <translation>nabíjí a střílí</translation>
    </message>
    <message>
        <source>fires the super shot</source>
        <translation>vystřelí superstřelu</translation>
    </message>
    <message>
        <source>%1 now %2</source>
        <translation>%1 teď %2</translation>
    </message>
    <message>
        <source>%1; %2 took its other place</source>
        <translation>%1; %2 zaujala jeho druhé místo</translation>
    </message>
    <message>
        <source>%1; %2 has no second key now</source>
        <translation>%1; „%2“ teď nemá druhou klávesu</translation>
    </message>
    <message>
        <source>%1; %2 took %3</source>
        <translation>%1; „%2“ dostala %3</translation>
    </message>
    <message>
        <source>Not changed: %1 is the only key for %2.</source>
        <translation>Nezměněno: %1 je jediná klávesa pro „%2“.</translation>
    </message>
</context>
<context>
    <name>marvoke::TForm1</name>
    <message>
        <source>Start &amp;New!</source>
        <translation>&amp;Nová hra!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>Game window</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Settings, Statistics and game instructions</source>
        <translation>Nastavení, statistika a návod</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Ovládání</translation>
    </message>
    <message>
        <source>The controls are in force, but %1.</source>
        <translation>Ovládání platí, ale %1.</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Čeká se na druhého hráče…</translation>
    </message>
    <message>
        <source>Super Shots: </source>
        <translation>Superstřely: </translation>
    </message>
    <message>
        <source>Recharge in:</source>
        <translation>Nabití za:</translation>
    </message>
    <message>
        <source>Recharge in :</source>
        <translation>Nabití za:</translation>
    </message>
    <message>
        <source>Super Shots:</source>
        <translation>Superstřely:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Nastavení:</translation>
    </message>
    <message>
        <source>Right Player</source>
        <translation>Pravý hráč</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Člověk</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Computer Shooting abilities:</source>
        <translation>Přesnost počítače:</translation>
    </message>
    <message>
        <source>Basically Unbeatable</source>
        <translation>Prakticky neporazitelný</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Slabá</translation>
    </message>
    <message>
        <source>Super shots at startup:</source>
        <translation>Superstřely na začátku:</translation>
    </message>
    <message>
        <source>Recharge every x ticks:</source>
        <translation>Nabíjení každých x tiků:</translation>
    </message>
    <message>
        <source>Tank Speed: </source>
        <translation>Rychlost: </translation>
    </message>
    <message>
        <source>Bouncing Walls</source>
        <translation>Odrazivé stěny</translation>
    </message>
    <message>
        <source>Bullet power:</source>
        <translation>Síla střely:</translation>
    </message>
    <message>
        <source>No damage</source>
        <translation>Žádné poškození</translation>
    </message>
    <message>
        <source>BIG damage</source>
        <translation>VELKÉ poškození</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statistika:</translation>
    </message>
    <message>
        <source>Player 1 victories:</source>
        <translation>Výhry hráče 1:</translation>
    </message>
    <message>
        <source>Player 2 victories:</source>
        <translation>Výhry hráče 2:</translation>
    </message>
    <message>
        <source>Midi Music:</source>
        <translation>Hudba MIDI:</translation>
    </message>
    <message>
        <source>Select another midi.</source>
        <translation>Vybrat jiné MIDI.</translation>
    </message>
    <message>
        <source>Two ships, one keyboard.</source>
        <translation>Dvě lodě, jedna klávesnice.</translation>
    </message>
    <message>
        <source>Network and replays</source>
        <translation>Síť a záznamy</translation>
    </message>
    <message numerus="yes">
        <source>Player 1 Wins! total games won: %n</source>
        <translation>
            <numerusform>Hráč 1 vyhrává! Celkem %n vyhraná hra</numerusform>
            <numerusform>Hráč 1 vyhrává! Celkem %n vyhrané hry</numerusform>
            <numerusform>Hráč 1 vyhrává! Celkem %n vyhraných her</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 Wins! total games won: %n</source>
        <translation>
            <numerusform>Hráč 2 vyhrává! Celkem %n vyhraná hra</numerusform>
            <numerusform>Hráč 2 vyhrává! Celkem %n vyhrané hry</numerusform>
            <numerusform>Hráč 2 vyhrává! Celkem %n vyhraných her</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>marvoke::TKeyButton</name>
    <message>
        <source>press a key</source>
        <translation>stiskni klávesu</translation>
    </message>
</context>
<context>
    <name>marvoke::TMediaPlayer</name>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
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
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>marvoke::TNetworkBox</name>
    <message>
        <source>Network game</source>
        <translation>Síťová hra</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Založit</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>Př&amp;ipojit</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Odejít</translation>
    </message>
    <message>
        <source>address:port</source>
        <translation>adresa:port</translation>
    </message>
    <message>
        <source>Host a game for a player on another computer, or join one.</source>
        <translation>Založ hru pro hráče na jiném počítači, nebo se k nějaké připoj.</translation>
    </message>
    <message>
        <source>UDP port:</source>
        <translation>Port UDP:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hostitel:</translation>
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
        <translation>Záznam: %1 / %2</translation>
    </message>
</context>
<context>
    <name>marvoke::TReplayBox</name>
    <message>
        <source>Replays:</source>
        <translation>Záznamy:</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>Přeh&amp;rát</translation>
    </message>
    <message>
        <source>Watch a &amp;file...</source>
        <translation>Přehrát &amp;soubor...</translation>
    </message>
    <message>
        <source>The last 20 matches are kept for watching again.</source>
        <translation>Posledních 20 zápasů se uchovává k opětovnému zhlédnutí.</translation>
    </message>
    <message>
        <source>Watch a replay</source>
        <translation>Přehrát záznam</translation>
    </message>
    <message>
        <source>Marvoke replays (*%1);;All files (*)</source>
        <translation>Záznamy Marvoke (*%1);;Všechny soubory (*)</translation>
    </message>
</context>
</TS>
