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
        <source>--host takes a UDP port number 1..65535, not %1</source>
        <translation>--host očekává číslo portu UDP 1..65535, ne %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nečekaný argument %1</translation>
    </message>
    <message>
        <source>--replay needs the name of a replay file</source>
        <translation>--replay potřebuje název souboru se záznamem</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST (port %1 unless given), or over the Internet by an invite code such as K7M-Q2P.</source>
        <translation>Připojit se ke hře v síti na HOST (port %1, není-li uveden), nebo přes internet kódem pozvánky, např. K7M-Q2P.</translation>
    </message>
    <message>
        <source>Host a game over the Internet: prints an invite code for the other player, who joins with --join CODE.</source>
        <translation>Založit hru přes internet: vypíše kód pozvánky pro druhého hráče, který se připojí pomocí --join CODE.</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code (default %1).</source>
        <translation>Server XMPP, kde se hráči setkávají podle kódu pozvánky (výchozí %1).</translation>
    </message>
    <message>
        <source>--host, --invite, --join and --replay exclude each other</source>
        <translation>--host, --invite, --join a --replay se navzájem vylučují</translation>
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
    <message>
        <source>More keys, network play and replays:</source>
        <translation>Další klávesy, síťová hra a záznamy:</translation>
    </message>
    <message>
        <source>%1 = start a new game (&quot;Start New!&quot;)</source>
        <translation>%1 = začít novou hru („Nová hra!“)</translation>
    </message>
    <message>
        <source>%1 = pause, and %1 again to go on</source>
        <translation>%1 = pauza, a znovu %1 pro pokračování</translation>
    </message>
    <message>
        <source>Network game: on the &quot;Network and replays&quot; page one player hosts on a UDP port and the other joins at the host&apos;s address. Each window plays its own ship, the host the left one and the joiner the right one, with either player&apos;s keys (%1, or %2). The host&apos;s settings count for both, and either player&apos;s Pause stops both.</source>
        <translation>Síťová hra: na stránce „Síť a záznamy“ jeden hráč založí hru na portu UDP a druhý se připojí na adrese hostitele. Každé okno hraje za svou loď, hostitel za levou a připojený za pravou, klávesami kteréhokoli z hráčů (%1, nebo %2). Platí nastavení hostitele a pauza kteréhokoli hráče zastaví oba.</translation>
    </message>
    <message>
        <source>Replays: the last 20 matches are kept; the same page plays one again on the game page, at normal, double or four times the speed. No key plays in a replay.</source>
        <translation>Záznamy: uchovává se posledních 20 zápasů; na téže stránce lze kterýkoli znovu přehrát na stránce hry, normální, dvojnásobnou nebo čtyřnásobnou rychlostí. Během záznamu nehraje žádná klávesa.</translation>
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
    <name>Music</name>
    <message>
        <source>No MIDI file was named.</source>
        <translation>Nebyl zadán žádný soubor MIDI.</translation>
    </message>
    <message>
        <source>Cannot find the file &quot;%1&quot;. Make sure the path and file name are correct.</source>
        <translation>Soubor „%1“ nebyl nalezen. Zkontrolujte cestu a název souboru.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>Soubor „%1“ nelze přečíst: %2.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;.</source>
        <translation>Soubor „%1“ nelze přečíst.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Soubor „%1“ je prázdný.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a MIDI tune (%2 bytes; at most %3 are played).</source>
        <translation>Soubor „%1“ je na melodii MIDI příliš velký (%2 bajtů; přehrává se nejvýše %3).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a MIDI file.</source>
        <translation>Soubor „%1“ není soubor MIDI.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is cut short: %2.</source>
        <translation>Soubor MIDI „%1“ je useknutý: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is damaged: %2.</source>
        <translation>Soubor MIDI „%1“ je poškozený: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; cannot be played: %2.</source>
        <translation>Soubor MIDI „%1“ nelze přehrát: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>je to složka</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>není to běžný soubor</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1 in %2); the package timgm6mb-soundfont provides one.</source>
        <translation>Nebyl nalezen žádný SoundFont General MIDI (hledáno %1 v %2); jeden obsahuje balíček timgm6mb-soundfont.</translation>
    </message>
    <message>
        <source>The SoundFont %1 is damaged: it cannot be loaded.</source>
        <translation>SoundFont %1 je poškozený: nelze jej načíst.</translation>
    </message>
    <message>
        <source>The SoundFonts %1 are damaged: none of them can be loaded.</source>
        <translation>SoundFonty %1 jsou poškozené: žádný z nich nelze načíst.</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1).</source>
        <translation>Nepodařilo se otevřít žádné zvukové zařízení (%1).</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1). %2.</source>
        <translation>Nepodařilo se otevřít žádné zvukové zařízení (%1). %2.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Není otevřeno žádné zařízení MCI</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Neznámý kód chyby</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>„%1“ není číslo portu (1..65535)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a host name or IPv4 address</source>
        <translation>„%1“ není název hostitele ani adresa IPv4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IPv6 address</source>
        <translation>„%1“ není adresa IPv6</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not written [IPv6 address]:PORT</source>
        <translation>„%1“ nemá tvar [adresa IPv6]:PORT</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>Síťovou knihovnu nelze připravit.</translation>
    </message>
    <message>
        <source>Cannot listen on UDP port %1: is another program using it?</source>
        <translation>Na portu UDP %1 nelze naslouchat: nepoužívá ho jiný program?</translation>
    </message>
    <message>
        <source>Cannot open a UDP socket.</source>
        <translation>Nelze otevřít soket UDP.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Nelze se připojit k %1.</translation>
    </message>
    <message>
        <source>Looking up %1…</source>
        <translation>Hledá se %1…</translation>
    </message>
    <message>
        <source>Could not look up %1: no answer within %2 s.</source>
        <translation>%1 nelze vyhledat: žádná odpověď do %2 s.</translation>
    </message>
    <message>
        <source>Could not look up %1: %2.</source>
        <translation>%1 nelze vyhledat: %2.</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>takový hostitel není</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Připojování k %1…</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <translation>Čeká se na hráče na portu %1…</translation>
    </message>
    <message>
        <source>%1 Waiting for a player on port %2…</source>
        <translation>%1 Čeká se na hráče na portu %2…</translation>
    </message>
    <message>
        <source>Connected to %1, agreeing on the game…</source>
        <translation>Připojeno k %1, domlouvá se hra…</translation>
    </message>
    <message>
        <source>A player is joining…</source>
        <translation>Připojuje se hráč…</translation>
    </message>
    <message>
        <source>A player did not finish joining.</source>
        <translation>Hráč nedokončil připojení.</translation>
    </message>
    <message>
        <source>version %1 (network protocol %2)</source>
        <translation>verze %1 (síťový protokol %2)</translation>
    </message>
    <message>
        <source>A player with %1 was turned away: this game is %2.</source>
        <translation>Hráč s verzí %1 byl odmítnut: tato hra je %2.</translation>
    </message>
    <message>
        <source>The host runs %1, this game is %2: the game cannot start.</source>
        <translation>Hostitel má %1, tato hra je %2: hra nemůže začít.</translation>
    </message>
    <message>
        <source>The host at %1 is already playing with someone else.</source>
        <translation>Hostitel na %1 už hraje s někým jiným.</translation>
    </message>
    <message>
        <source>This match is waiting for its own player.</source>
        <translation>Tento zápas čeká na svého hráče.</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the left ship).</source>
        <translation>Hra proti druhému hráči (jsi levá loď).</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the right ship).</source>
        <translation>Hra proti druhému hráči (jsi pravá loď).</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1; stopping…</source>
        <translation>Obě hry se rozešly v tiku %1; zastavuje se…</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1: the network game is stopped; %2.</source>
        <translation>Obě hry se rozešly v tiku %1: síťová hra je zastavena; %2.</translation>
    </message>
    <message>
        <source>no report was written</source>
        <translation>žádná zpráva nebyla zapsána</translation>
    </message>
    <message>
        <source>the report is in %1</source>
        <translation>zpráva je v %1</translation>
    </message>
    <message>
        <source>the report could not be written to %1</source>
        <translation>zprávu nelze zapsat do %1</translation>
    </message>
    <message>
        <source>No game answered at %1.</source>
        <translation>Na %1 neodpověděla žádná hra.</translation>
    </message>
    <message>
        <source>The other player left the game; it goes on here as a local game.</source>
        <translation>Druhý hráč hru opustil; pokračuje zde jako místní hra.</translation>
    </message>
    <message>
        <source>The other side found our messages malformed and closed the connection.</source>
        <translation>Druhá strana považovala naše zprávy za chybné a ukončila spojení.</translation>
    </message>
    <message>
        <source>The other side found the two games out of step: the network game is stopped.</source>
        <translation>Druhá strana zjistila, že se hry rozešly: síťová hra je zastavena.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost; the game goes on here as a local game.</source>
        <translation>Spojení s druhým hráčem se přerušilo; hra pokračuje zde jako místní.</translation>
    </message>
    <message>
        <source>A player sent a malformed message (%1) and was turned away.</source>
        <translation>Hráč poslal chybnou zprávu (%1) a byl odmítnut.</translation>
    </message>
    <message>
        <source>The other side sent a malformed message (%1); the connection is closed.</source>
        <translation>Druhá strana poslala chybnou zprávu (%1); spojení je ukončeno.</translation>
    </message>
    <message>
        <source>Messages that do not fit this match arrived (%1): damaged on the way or not from the other player. The network game is stopped.</source>
        <translation>Přišly zprávy, které k tomuto zápasu nepatří (%1): poškozené cestou, nebo ne od druhého hráče. Síťová hra je zastavena.</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Opustil jsi síťovou hru.</translation>
    </message>
    <message>
        <source>Connection lost, trying to reconnect… (%1 s)</source>
        <translation>Spojení ztraceno, zkouší se znovu připojit… (%1 s)</translation>
    </message>
    <message>
        <source>The connection is back; playing on.</source>
        <translation>Spojení je zpět; hraje se dál.</translation>
    </message>
    <message>
        <source>an unexpected greeting</source>
        <translation>nečekaný pozdrav</translation>
    </message>
    <message>
        <source>an unexpected welcome</source>
        <translation>nečekané přivítání</translation>
    </message>
    <message>
        <source>an unexpected refusal</source>
        <translation>nečekané odmítnutí</translation>
    </message>
    <message>
        <source>an unexpected seat</source>
        <translation>nečekané místo</translation>
    </message>
    <message>
        <source>an unexpected resume</source>
        <translation>nečekané pokračování</translation>
    </message>
    <message>
        <source>input before the game started</source>
        <translation>vstup před začátkem hry</translation>
    </message>
    <message>
        <source>settings from the joining side</source>
        <translation>nastavení od připojující se strany</translation>
    </message>
    <message>
        <source>input for tick %1 out of order</source>
        <translation>vstup pro tik %1 mimo pořadí</translation>
    </message>
    <message>
        <source>input for tick %1 too far ahead</source>
        <translation>vstup pro tik %1 příliš napřed</translation>
    </message>
    <message>
        <source>a state hash before the game started</source>
        <translation>haš stavu před začátkem hry</translation>
    </message>
    <message>
        <source>a state hash for tick %1 out of turn</source>
        <translation>haš stavu pro tik %1 mimo pořadí</translation>
    </message>
    <message>
        <source>a second trace</source>
        <translation>druhý záznam průběhu</translation>
    </message>
    <message>
        <source>a trace before the game started</source>
        <translation>záznam průběhu před začátkem hry</translation>
    </message>
    <message>
        <source>a count of watchers from the joining side</source>
        <translation>počet diváků od připojující se strany</translation>
    </message>
    <message>
        <source>a message a player has no use for</source>
        <translation>zpráva, se kterou hráč nic nenadělá</translation>
    </message>
    <message>
        <source>message too short</source>
        <translation>zpráva je příliš krátká</translation>
    </message>
    <message>
        <source>message too long</source>
        <translation>zpráva je příliš dlouhá</translation>
    </message>
    <message>
        <source>unknown message type %1</source>
        <translation>neznámý druh zprávy %1</translation>
    </message>
    <message>
        <source>The other player&apos;s game ended. Waiting %1 s for them to come back…</source>
        <translation>Hra druhého hráče skončila. Čeká se %1 s na jeho návrat…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s; the game goes on here as a local game.</source>
        <translation>Druhý hráč se do %1 s nevrátil; hra pokračuje zde jako místní.</translation>
    </message>
    <message>
        <source>The other player is back and catching up; playing on.</source>
        <translation>Druhý hráč je zpět a dohání; hraje se dál.</translation>
    </message>
    <message>
        <source>Back in the match; catching up…</source>
        <translation>Zpět v zápase; dohání se…</translation>
    </message>
    <message>
        <source>an unexpected piece of the match</source>
        <translation>nečekaný kus zápasu</translation>
    </message>
    <message>
        <source>the match so far cannot be read: %1</source>
        <translation>dosavadní průběh zápasu nelze přečíst: %1</translation>
    </message>
    <message>
        <source>an unexpected input of our own</source>
        <translation>nečekaný vlastní vstup</translation>
    </message>
    <message>
        <source>the match so far ends before the tick the host has run</source>
        <translation>dosavadní průběh zápasu končí před tikem, který odehrál hostitel</translation>
    </message>
    <message>
        <source>Connecting to %1 to watch…</source>
        <translation>Připojování k %1 ke sledování…</translation>
    </message>
    <message>
        <source>Connected to %1, asking to watch…</source>
        <translation>Připojeno k %1, žádost o sledování…</translation>
    </message>
    <message>
        <source>Watching the match at %1.</source>
        <translation>Sleduješ zápas na %1.</translation>
    </message>
    <message>
        <source>No match is being played at %1 yet; asking again…</source>
        <translation>Na %1 se zatím nehraje žádný zápas; ptáme se znovu…</translation>
    </message>
    <message>
        <source>No match is being played at %1.</source>
        <translation>Na %1 se nehraje žádný zápas.</translation>
    </message>
    <message>
        <source>As many are watching the match at %1 as may.</source>
        <translation>Zápas na %1 už sleduje tolik diváků, kolik smí.</translation>
    </message>
    <message>
        <source>The host at %1 runs another version of the game.</source>
        <translation>Hostitel na %1 má jinou verzi hry.</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>Zápas skončil.</translation>
    </message>
    <message>
        <source>The match at %1 stopped sending; watching has ended.</source>
        <translation>Zápas na %1 přestal vysílat; sledování skončilo.</translation>
    </message>
    <message>
        <source>The host dropped this spectator: it fell behind or stopped answering.</source>
        <translation>Hostitel tohoto diváka odpojil: příliš zaostal nebo přestal odpovídat.</translation>
    </message>
    <message>
        <source>The host dropped this spectator for its messages.</source>
        <translation>Hostitel tohoto diváka odpojil kvůli jeho zprávám.</translation>
    </message>
    <message>
        <source>The connection to the match was lost; watching has ended.</source>
        <translation>Spojení se zápasem se přerušilo; sledování skončilo.</translation>
    </message>
    <message>
        <source>The host sent a malformed message (%1); watching has ended.</source>
        <translation>Hostitel poslal chybnou zprávu (%1); sledování skončilo.</translation>
    </message>
    <message>
        <source>The host sent the match out of order; watching has ended.</source>
        <translation>Hostitel poslal zápas ve špatném pořadí; sledování skončilo.</translation>
    </message>
    <message>
        <source>The match as the host sent it cannot be played: %1.</source>
        <translation>Zápas tak, jak ho hostitel poslal, nelze přehrát: %1.</translation>
    </message>
    <message>
        <source>The host sent a message a spectator has no use for; watching has ended.</source>
        <translation>Hostitel poslal zprávu, která divákovi k ničemu není; sledování skončilo.</translation>
    </message>
    <message>
        <source>Waiting %1 s for the other player to come back to the match…</source>
        <translation>Čekám %1 s, až se druhý hráč vrátí do zápasu…</translation>
    </message>
    <message>
        <source>The other player is back; taking the match up again…</source>
        <translation>Druhý hráč je zpět; zápas se obnovuje…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s.</source>
        <translation>Druhý hráč se nevrátil do %1 s.</translation>
    </message>
    <message>
        <source>an unexpected rejoin</source>
        <translation>nečekaný návrat</translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>Playing over the Internet is not available: %1.</source>
        <translation>Hra přes Internet není k dispozici: %1.</translation>
    </message>
    <message>
        <source>no module</source>
        <translation>žádný modul</translation>
    </message>
    <message>
        <source>The other player&apos;s key was unusable.</source>
        <translation>Klíč druhého hráče byl nepoužitelný.</translation>
    </message>
    <message>
        <source>The encryption library could not be set up.</source>
        <translation>Šifrovací knihovnu nelze připravit.</translation>
    </message>
    <message>
        <source>No network address to play on was found here.</source>
        <translation>Nebyla zde nalezena žádná síťová adresa ke hře.</translation>
    </message>
    <message>
        <source>No path to the other player was found: the routers between you let nothing through.</source>
        <translation>K druhému hráči nevede žádná cesta: routery mezi vámi nic nepropustí.</translation>
    </message>
    <message>
        <source>No path to the other player was found within %1 s.</source>
        <translation>Do %1 s nebyla nalezena cesta k druhému hráči.</translation>
    </message>
    <message>
        <source>The other player&apos;s network addresses were unreadable.</source>
        <translation>Síťové adresy druhého hráče byly nečitelné.</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>Síťovou knihovnu nelze připravit.</translation>
    </message>
    <message>
        <source>The server offers no relay, so a relayed path cannot be made.</source>
        <translation>Server nenabízí relay, takže cestu přes relay nelze vytvořit.</translation>
    </message>
    <message>
        <source>The server %1 offers no game rooms (no multi-user chat).</source>
        <translation>Server %1 nenabízí herní místnosti (žádný chat pro více uživatelů).</translation>
    </message>
    <message>
        <source>The server %1 would not set up the game room.</source>
        <translation>Server %1 odmítl herní místnost připravit.</translation>
    </message>
    <message>
        <source>This game already has two players.</source>
        <translation>Tato hra už má dva hráče.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room: %2.</source>
        <translation>Server %1 odmítl otevřít herní místnost: %2.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room.</source>
        <translation>Server %1 odmítl otevřít herní místnost.</translation>
    </message>
    <message>
        <source>There is no game with the code %1: check it, or ask for a new one.</source>
        <translation>Hra s kódem %1 neexistuje: zkontrolujte ho, nebo si řekněte o nový.</translation>
    </message>
    <message>
        <source>The game with the code %1 has ended.</source>
        <translation>Hra s kódem %1 skončila.</translation>
    </message>
    <message>
        <source>The other player left.</source>
        <translation>Druhý hráč odešel.</translation>
    </message>
    <message>
        <source>The server %1 gave no room for a new game.</source>
        <translation>Server %1 nedal místnost pro novou hru.</translation>
    </message>
    <message>
        <source>The other player&apos;s message was unreadable.</source>
        <translation>Zpráva druhého hráče byla nečitelná.</translation>
    </message>
    <message>
        <source>The connection was tampered with on the way: the other player&apos;s key did not match the invite code, so the game did not connect.</source>
        <translation>Spojení bylo cestou pozměněno: klíč druhého hráče neodpovídal kódu pozvánky, proto se hra nepřipojila.</translation>
    </message>
    <message>
        <source>Cannot reach the server %1.</source>
        <translation>Server %1 není dosažitelný.</translation>
    </message>
    <message>
        <source>The other player did not answer.</source>
        <translation>Druhý hráč neodpověděl.</translation>
    </message>
    <message>
        <source>The server %1 did not answer.</source>
        <translation>Server %1 neodpověděl.</translation>
    </message>
    <message>
        <source>The server %1 did not answer as a game server (XMPP) does.</source>
        <translation>Server %1 neodpověděl jako herní server (XMPP).</translation>
    </message>
    <message>
        <source>The connection to the server %1 was lost.</source>
        <translation>Spojení se serverem %1 se přerušilo.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>„%1“ není číslo portu (1..65535)</translation>
    </message>
    <message>
        <source>the server must be given by its name, as its XMPP address has it</source>
        <translation>server je třeba zadat jeho názvem, jak ho uvádí jeho adresa XMPP</translation>
    </message>
    <message>
        <source>the server must be given by its name, not a number, as its XMPP address has it</source>
        <translation>server je třeba zadat jeho názvem, ne číslem, jak ho uvádí jeho adresa XMPP</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>the replay file is empty</source>
        <translation>soubor se záznamem je prázdný</translation>
    </message>
    <message>
        <source>not a Marvoke replay file</source>
        <translation>není to soubor se záznamem Marvoke</translation>
    </message>
    <message>
        <source>the replay file is too large (over %1 MiB)</source>
        <translation>soubor se záznamem je příliš velký (přes %1 MiB)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 bytes)</source>
        <translation>soubor se záznamem je useknutý (%1 bajtů)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 of %2 bytes)</source>
        <translation>soubor se záznamem je useknutý (%1 z %2 bajtů)</translation>
    </message>
    <message>
        <source>the replay was recorded by a newer Marvoke (file format %1; this one reads up to %2)</source>
        <translation>záznam pořídil novější Marvoke (formát souboru %1; tento čte do %2)</translation>
    </message>
    <message>
        <source>the replay was recorded on a game area of %1 x %2 pixels; this game plays on %3 x %4</source>
        <translation>záznam vznikl na hrací ploše %1 x %2 pixelů; tato hra hraje na %3 x %4</translation>
    </message>
    <message>
        <source>the replay file is damaged: its checksum does not match its contents</source>
        <translation>soubor se záznamem je poškozený: kontrolní součet nesouhlasí s obsahem</translation>
    </message>
    <message>
        <source>the replay file is damaged: no game version</source>
        <translation>soubor se záznamem je poškozený: chybí verze hry</translation>
    </message>
    <message>
        <source>the replay file is damaged: the game version is not plain text</source>
        <translation>soubor se záznamem je poškozený: verze hry není prostý text</translation>
    </message>
    <message>
        <source>the replay file is damaged: a win count is out of range</source>
        <translation>soubor se záznamem je poškozený: počet výher je mimo rozsah</translation>
    </message>
    <message>
        <source>the replay file is damaged: the computer&apos;s walk is out of range</source>
        <translation>soubor se záznamem je poškozený: pohyb počítače je mimo rozsah</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at the start is out of range</source>
        <translation>soubor se záznamem je poškozený: %1 je na začátku mimo rozsah</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at byte %2</source>
        <translation>soubor se záznamem je poškozený: %1 na bajtu %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>%1 is not a replay file (not a regular file)</source>
        <translation>%1 není soubor se záznamem (není to běžný soubor)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>složku %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>%1 bytes after the end</source>
        <translation>%1 bajtů za koncem</translation>
    </message>
    <message>
        <source>a header of the wrong size</source>
        <translation>hlavička chybné velikosti</translation>
    </message>
    <message>
        <source>file format 0</source>
        <translation>formát souboru 0</translation>
    </message>
    <message>
        <source>unknown record %1</source>
        <translation>neznámá položka %1</translation>
    </message>
    <message>
        <source>%1 has the value %2 outside %3..%4</source>
        <translation>%1 má hodnotu %2 mimo %3..%4</translation>
    </message>
    <message>
        <source>a setting&apos;s value is cut or too long</source>
        <translation>hodnota nastavení je useknutá nebo příliš dlouhá</translation>
    </message>
    <message>
        <source>a run of idle ticks is cut, too long or shorter than 2</source>
        <translation>řada klidných tiků je useknutá, příliš dlouhá nebo kratší než 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the replay is too long (%1 minutes or more; a match may last up to %2 hours)</source>
        <translation>záznam je příliš dlouhý (%1 minut nebo více; zápas smí trvat nejvýše %2 hodin)</translation>
    </message>
    <message>
        <source>the replay is too large (over %1 MiB)</source>
        <translation>záznam je příliš velký (přes %1 MiB)</translation>
    </message>
    <message>
        <source>the replay is of another file format</source>
        <translation>záznam má jiný formát souboru</translation>
    </message>
    <message>
        <source>no number is left for a new match in %1</source>
        <translation>v %1 už nezbylo číslo pro nový zápas</translation>
    </message>
</context>
<context>
    <name>ReplayList</name>
    <message>
        <source>kept %1</source>
        <translation>uloženo %1</translation>
    </message>
    <message>
        <source>%1, damaged</source>
        <translation>%1, poškozený</translation>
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
        <translation>%1, %2, %3–%4 na začátku</translation>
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
        <source>Cannot watch &quot;%1&quot;: %2.</source>
        <translation>Nelze sledovat „%1“: %2.</translation>
    </message>
    <message>
        <source>%1 watching</source>
        <translation>sleduje: %1</translation>
    </message>
    <message>
        <source>%1 is not a UDP port (1..65535).</source>
        <translation>%1 není port UDP (1..65535).</translation>
    </message>
    <message>
        <source>Cannot join &quot;%1&quot;: %2.</source>
        <translation>Nelze se připojit k „%1“: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an invite code: six letters and digits, like K7M-Q2P.</source>
        <translation>„%1“ není kód pozvánky: šest písmen a číslic, např. K7M-Q2P.</translation>
    </message>
    <message>
        <source>Cannot use the server &quot;%1&quot;: %2.</source>
        <translation>Server „%1“ nelze použít: %2.</translation>
    </message>
    <message>
        <source>Connecting to the server…</source>
        <translation>Připojování k serveru…</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Čeká se na druhého hráče…</translation>
    </message>
    <message>
        <source>Finding a path to the other player…</source>
        <translation>Hledá se cesta k druhému hráči…</translation>
    </message>
    <message>
        <source>Playing through a relay: a little slower</source>
        <translation>Hra přes přenosový server: o něco pomalejší</translation>
    </message>
    <message>
        <source>Found a direct path</source>
        <translation>Nalezena přímá cesta</translation>
    </message>
    <message>
        <source>%1, %2 ms</source>
        <translation>%1, %2 ms</translation>
    </message>
    <message>
        <source>relayed</source>
        <translation>přes relay</translation>
    </message>
    <message>
        <source>direct</source>
        <translation>přímo</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Opustil(a) jste hru v síti.</translation>
    </message>
</context>
<context>
    <name>marvoke::ReplaySection</name>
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
    <message>
        <source>The match could not be kept: %1</source>
        <translation>Zápas nelze uložit: %1</translation>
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
        <source>Watch</source>
        <translation>Přehrát</translation>
    </message>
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
    <message>
        <source>Host on the &amp;Internet</source>
        <translation>Hrát přes in&amp;ternet</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>invite code, or address:port</source>
        <translation>kód pozvánky, nebo adresa:port</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code</source>
        <translation>Server XMPP, kde se hráči setkávají podle kódu pozvánky</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Kód:</translation>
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
