<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Marvoke V1.1: a two-player artillery game.</source>
        <translation>Marvoke V1.1: een artilleriespel voor twee spelers.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and exit.</source>
        <translation>De versie van het spel tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Watch the replay FILE on the game page, then play on.</source>
        <translation>De herhaling FILE bekijken op de spelpagina en daarna verder spelen.</translation>
    </message>
    <message>
        <source>Host a network game on UDP port PORT (the argument after it; %1 without one) and wait for a player.</source>
        <translation>Een netwerkspel hosten op UDP-poort PORT (het argument erna; zonder argument %1) en op een speler wachten.</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST (port %1 unless given).</source>
        <translation>Meedoen aan het netwerkspel op HOST (poort %1 tenzij opgegeven).</translation>
    </message>
    <message>
        <source>--host takes a UDP port number 1..65535, not %1</source>
        <translation>--host verwacht een UDP-poortnummer 1..65535, niet %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>onverwacht argument %1</translation>
    </message>
    <message>
        <source>--host, --join and --replay exclude each other</source>
        <translation>--host, --join en --replay sluiten elkaar uit</translation>
    </message>
    <message>
        <source>--replay needs the name of a replay file</source>
        <translation>--replay heeft de naam van een herhalingsbestand nodig</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1 is not one key</source>
        <translation>%1 is niet één toets</translation>
    </message>
    <message>
        <source>%1 = %2 names no key to play with</source>
        <translation>%1 = %2 noemt geen speelbare toets</translation>
    </message>
    <message>
        <source>%1 is not a pad from 0 to %2</source>
        <translation>%1 is geen gamepad van 0 tot %2</translation>
    </message>
    <message>
        <source>both players have pad %1</source>
        <translation>beide spelers hebben gamepad %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>het is geen instellingenbestand</translation>
    </message>
    <message>
        <source>unknown entry %1</source>
        <translation>onbekende regel %1</translation>
    </message>
    <message>
        <source>The controls in %1 were not used: %2. The default controls are in force.</source>
        <translation>De besturing in %1 is niet gebruikt: %2. De standaardbesturing geldt.</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>het is groter dan %1 KiB</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>het kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet worden gemaakt</translation>
    </message>
</context>
<context>
    <name>Gamepads</name>
    <message>
        <source>stick or d-pad up</source>
        <translation>stick/D-pad omhoog</translation>
    </message>
    <message>
        <source>stick or d-pad down</source>
        <translation>stick/D-pad omlaag</translation>
    </message>
    <message>
        <source>stick or d-pad left</source>
        <translation>stick/D-pad links</translation>
    </message>
    <message>
        <source>stick or d-pad right</source>
        <translation>stick/D-pad rechts</translation>
    </message>
    <message>
        <source>A, let go to fire</source>
        <translation>A, loslaten = vuren</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source> or </source>
        <translation> of </translation>
    </message>
    <message>
        <source>turn the cannon up (counter-clockwise)</source>
        <translation>kanon omhoog draaien (tegen de klok in)</translation>
    </message>
    <message>
        <source>turn the cannon down (clockwise)</source>
        <translation>kanon omlaag draaien (met de klok mee)</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>naar rechts rijden</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>naar links rijden</translation>
    </message>
    <message>
        <source>charge the cannon: hold the key, then let go to fire</source>
        <translation>kanon laden: houd de toets vast en laat los om te vuren</translation>
    </message>
    <message>
        <source>fire a super shot</source>
        <translation>een superschot afvuren</translation>
    </message>
    <message>
        <source>HOW TO PLAY THIS GAME</source>
        <translation>ZO SPEEL JE HET SPEL</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <translation>Speler 1:</translation>
    </message>
    <message>
        <source>Player 2 (uses the numeric keyboard! Without one, the second keys):</source>
        <translation>Speler 2 (gebruikt het numerieke toetsenblok! Zonder blok de tweede toetsen):</translation>
    </message>
    <message>
        <source>Gamepads: the first pad plays the left ship, the second the right one. The stick or the d-pad moves and turns, A charges (let go to fire), B fires a super shot, Start pauses.</source>
        <translation>Gamepads: de eerste gamepad speelt het linkerschip, de tweede het rechter. De stick of de D-pad rijdt en draait, A laadt (loslaten om te vuren), B vuurt een superschot af, Start pauzeert.</translation>
    </message>
    <message>
        <source>The &quot;Controls&quot; page changes the keys and the pads.</source>
        <translation>Op de pagina ‘Besturing’ pas je de toetsen en gamepads aan.</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>Let op:</translation>
    </message>
    <message>
        <source>The game needs a display of at least 800 x 600 pixels with thousands of colours or more; on a display of 256 colours it does not start. 64K colours or more are recommended.</source>
        <translation>Het spel heeft een scherm nodig van minstens 800 x 600 pixels met duizenden kleuren of meer; bij 256 kleuren start het niet. 64K kleuren of meer wordt aangeraden.</translation>
    </message>
    <message>
        <source>Tips:</source>
        <translation>Tips:</translation>
    </message>
    <message>
        <source>Stand completely still, touching no key, and you earn an energy recharge of 10 percent and an extra super shot.</source>
        <translation>Sta helemaal stil zonder een toets aan te raken, dan krijg je 10 procent energie terug en een extra superschot.</translation>
    </message>
    <message>
        <source>Tap the fire key so that the shot lands close by: it digs a bunker, from which you can fire. This works well against a human opponent, though the computer aims very well.</source>
        <translation>Tik de vuurtoets kort aan zodat het schot vlakbij neerkomt: het graaft een bunker van waaruit je kunt vuren. Dat werkt goed tegen een menselijke tegenstander, al mikt de computer heel goed.</translation>
    </message>
    <message>
        <source>The hardest level is with the &quot;Computer Shooting abilities:&quot; track bar at the far left.</source>
        <translation>Het moeilijkste niveau is met de schuif ‘Trefzekerheid computer:’ helemaal links.</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>%1 cannot be used for playing</source>
        <translation>%1 kan niet gebruikt worden om te spelen</translation>
    </message>
    <message>
        <source>%1 is taken by “%2” (Alt+%1)</source>
        <translation>%1 hoort bij ‘%2’ (Alt+%1)</translation>
    </message>
    <message>
        <source>%1 is taken by player %2 (%3)</source>
        <translation>%1 is al van speler %2 (%3)</translation>
    </message>
    <message>
        <source>player %1 has no key for %2</source>
        <translation>speler %1 heeft geen toets voor ‘%2’</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 is twee keer toegewezen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>cannon up</source>
        <translation>kanon omhoog</translation>
    </message>
    <message>
        <source>cannon down</source>
        <translation>kanon omlaag</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>naar links</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>naar rechts</translation>
    </message>
    <message>
        <source>charge and fire</source>
        <translation>laden en vuren</translation>
    </message>
    <message>
        <source>super shot</source>
        <translation>superschot</translation>
    </message>
</context>
<context>
    <name>ReplayList</name>
    <message>
        <source>damaged</source>
        <translation>beschadigd</translation>
    </message>
    <message>
        <source>%1   %2:%3   score at its start %4 : %5</source>
        <translation>%1   %2:%3   stand bij de start %4 : %5</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 colours</source>
        <translation>%1 kleuren</translation>
    </message>
    <message>
        <source>its colours</source>
        <translation>minder</translation>
    </message>
    <message>
        <source>Marvoke needs a display with thousands of colours or more (a colour depth of at least %1 bits); this display has %2 (a depth of %3 bits).</source>
        <translation>Marvoke heeft een scherm nodig met duizenden kleuren of meer (een kleurdiepte van minstens %1 bits); dit scherm heeft %2 (een diepte van %3 bits).</translation>
    </message>
    <message>
        <source>Marvoke cannot be drawn smaller than its own size: the display scale is %1 (QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS); use a scale of 1 or more.</source>
        <translation>Marvoke kan niet kleiner worden getekend dan zijn eigen formaat: de schermschaal is %1 (QT_SCALE_FACTOR of QT_SCREEN_SCALE_FACTORS); gebruik een schaal van 1 of meer.</translation>
    </message>
    <message>
        <source>Marvoke needs a graphical desktop session: no X11 or Wayland display was found</source>
        <translation>Marvoke heeft een grafische bureaubladsessie nodig: er is geen X11- of Wayland-scherm gevonden</translation>
    </message>
</context>
<context>
    <name>marvoke::NetSection</name>
    <message>
        <source>%1 is not a UDP port (1..65535).</source>
        <translation>%1 is geen UDP-poort (1..65535).</translation>
    </message>
    <message>
        <source>Cannot join &quot;%1&quot;: %2.</source>
        <translation>Kan niet meedoen met ‘%1’: %2.</translation>
    </message>
</context>
<context>
    <name>marvoke::ReplaySection</name>
    <message>
        <source>The last match could not be kept: %1</source>
        <translation>De laatste partij kon niet worden bewaard: %1</translation>
    </message>
    <message>
        <source>This replay cannot be played.</source>
        <translation>Deze herhaling kan niet worden afgespeeld.</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <translation>%1 wordt bekeken.</translation>
    </message>
    <message>
        <source>The replay has ended.</source>
        <translation>De herhaling is afgelopen.</translation>
    </message>
</context>
<context>
    <name>marvoke::TControlsPage</name>
    <message>
        <source>Player 1 (left ship)</source>
        <translation>Speler 1 (linkerschip)</translation>
    </message>
    <message>
        <source>Player 2 (right ship)</source>
        <translation>Speler 2 (rechterschip)</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Tweede toets</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Start = pause</source>
        <translation>Start = pauze</translation>
    </message>
    <message>
        <source>Plays with:</source>
        <translation>Speelt met:</translation>
    </message>
    <message>
        <source>no pad</source>
        <translation>geen gamepad</translation>
    </message>
    <message>
        <source>pad %1</source>
        <translation>gamepad %1</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message>
        <source>pad %1: %2</source>
        <translation>gamepad %1: %2</translation>
    </message>
    <message>
        <source>Pads connected: %1</source>
        <translation>Aangesloten gamepads: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Not changed: %1.</source>
        <translation>Niet gewijzigd: %1.</translation>
    </message>
    <message>
        <source>turns the cannon up</source>
        <translation>draait het kanon omhoog</translation>
    </message>
    <message>
        <source>turns the cannon down</source>
        <translation>draait het kanon omlaag</translation>
    </message>
    <message>
        <source>moves left</source>
        <translation>rijdt naar links</translation>
    </message>
    <message>
        <source>moves right</source>
        <translation>rijdt naar rechts</translation>
    </message>
    <message>
        <source>charges and fires</source>
        <translation>laadt en vuurt</translation>
    </message>
    <message>
        <source>fires the super shot</source>
        <translation>vuurt het superschot af</translation>
    </message>
    <message>
        <source>%1 now %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1; %2 took its other place</source>
        <translation>%1; %2 staat nu op de andere plek</translation>
    </message>
    <message>
        <source>%1; %2 has no second key now</source>
        <translation>%1; ‘%2’ heeft nu geen tweede toets</translation>
    </message>
    <message>
        <source>%1; %2 took %3</source>
        <translation>%1; ‘%2’ kreeg %3</translation>
    </message>
    <message>
        <source>Not changed: %1 is the only key for %2.</source>
        <translation>Niet gewijzigd: %1 is de enige toets voor ‘%2’.</translation>
    </message>
</context>
<context>
    <name>marvoke::TForm1</name>
    <message>
        <source>Start &amp;New!</source>
        <translation>&amp;Nieuw spel!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>Game window</source>
        <translation>Speelveld</translation>
    </message>
    <message>
        <source>Settings, Statistics and game instructions</source>
        <translation>Instellingen, statistieken en uitleg</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>The controls are in force, but %1.</source>
        <translation>De besturing geldt, maar %1.</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Wachten op de andere speler…</translation>
    </message>
    <message>
        <source>Super Shots: </source>
        <translation>Superschoten: </translation>
    </message>
    <message>
        <source>Recharge in:</source>
        <translation>Opladen over:</translation>
    </message>
    <message>
        <source>Recharge in :</source>
        <translation>Opladen over:</translation>
    </message>
    <message>
        <source>Super Shots:</source>
        <translation>Superschoten:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Instellingen:</translation>
    </message>
    <message>
        <source>Right Player</source>
        <translation>Rechterspeler</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mens</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Computer Shooting abilities:</source>
        <translation>Trefzekerheid computer:</translation>
    </message>
    <message>
        <source>Basically Unbeatable</source>
        <translation>Vrijwel onverslaanbaar</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Zwak</translation>
    </message>
    <message>
        <source>Super shots at startup:</source>
        <translation>Superschoten bij start:</translation>
    </message>
    <message>
        <source>Recharge every x ticks:</source>
        <translation>Opladen elke x ticks:</translation>
    </message>
    <message>
        <source>Tank Speed: </source>
        <translation>Snelheid: </translation>
    </message>
    <message>
        <source>Bouncing Walls</source>
        <translation>Stuiterende muren</translation>
    </message>
    <message>
        <source>Bullet power:</source>
        <translation>Schotkracht:</translation>
    </message>
    <message>
        <source>No damage</source>
        <translation>Geen schade</translation>
    </message>
    <message>
        <source>BIG damage</source>
        <translation>GROTE schade</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statistieken:</translation>
    </message>
    <message>
        <source>Player 1 victories:</source>
        <translation>Zeges speler 1:</translation>
    </message>
    <message>
        <source>Player 2 victories:</source>
        <translation>Zeges speler 2:</translation>
    </message>
    <message>
        <source>Midi Music:</source>
        <translation>MIDI-muziek:</translation>
    </message>
    <message>
        <source>Select another midi.</source>
        <translation>Andere MIDI kiezen.</translation>
    </message>
    <message>
        <source>Two ships, one keyboard.</source>
        <translation>Twee schepen, één toetsenbord.</translation>
    </message>
    <message>
        <source>Network and replays</source>
        <translation>Netwerk en herhalingen</translation>
    </message>
    <message numerus="yes">
        <source>Player 1 Wins! total games won: %n</source>
        <translation>
            <numerusform>Speler 1 wint! In totaal %n spel gewonnen</numerusform>
            <numerusform>Speler 1 wint! In totaal %n spellen gewonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 Wins! total games won: %n</source>
        <translation>
            <numerusform>Speler 2 wint! In totaal %n spel gewonnen</numerusform>
            <numerusform>Speler 2 wint! In totaal %n spellen gewonnen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>marvoke::TKeyButton</name>
    <message>
        <source>press a key</source>
        <translation>druk op een toets</translation>
    </message>
</context>
<context>
    <name>marvoke::TMediaPlayer</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>marvoke::TNetworkBox</name>
    <message>
        <source>Network game</source>
        <translation>Netwerkspel</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Hosten</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Meedoen</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Verlaten</translation>
    </message>
    <message>
        <source>address:port</source>
        <translation>adres:poort</translation>
    </message>
    <message>
        <source>Host a game for a player on another computer, or join one.</source>
        <translation>Host een spel voor een speler op een andere computer, of doe mee met een spel.</translation>
    </message>
    <message>
        <source>UDP port:</source>
        <translation>UDP-poort:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
</context>
<context>
    <name>marvoke::TReplayBar</name>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Replay playing: %1 / %2</source>
        <translation>Herhaling: %1 / %2</translation>
    </message>
</context>
<context>
    <name>marvoke::TReplayBox</name>
    <message>
        <source>Replays:</source>
        <translation>Herhalingen:</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>Be&amp;kijken</translation>
    </message>
    <message>
        <source>Watch a &amp;file...</source>
        <translation>&amp;Bestand bekijken...</translation>
    </message>
    <message>
        <source>The last 20 matches are kept for watching again.</source>
        <translation>De laatste 20 partijen worden bewaard om terug te kijken.</translation>
    </message>
    <message>
        <source>Watch a replay</source>
        <translation>Herhaling bekijken</translation>
    </message>
    <message>
        <source>Marvoke replays (*%1);;All files (*)</source>
        <translation>Marvoke-herhalingen (*%1);;Alle bestanden (*)</translation>
    </message>
</context>
</TS>
