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
        <source>--host takes a UDP port number 1..65535, not %1</source>
        <translation>--host verwacht een UDP-poortnummer 1..65535, niet %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>onverwacht argument %1</translation>
    </message>
    <message>
        <source>--replay needs the name of a replay file</source>
        <translation>--replay heeft de naam van een herhalingsbestand nodig</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST (port %1 unless given), or over the Internet by an invite code such as K7M-Q2P.</source>
        <translation>Doe mee aan het netwerkspel op HOST (poort %1 tenzij opgegeven), of via internet met een uitnodigingscode zoals K7M-Q2P.</translation>
    </message>
    <message>
        <source>Host a game over the Internet: prints an invite code for the other player, who joins with --join CODE.</source>
        <translation>Host een spel via internet: toont een uitnodigingscode voor de andere speler, die meedoet met --join CODE.</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code (default %1).</source>
        <translation>De XMPP-server waar spelers elkaar vinden met een uitnodigingscode (standaard %1).</translation>
    </message>
    <message>
        <source>--host, --invite, --join and --replay exclude each other</source>
        <translation>--host, --invite, --join en --replay sluiten elkaar uit</translation>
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
    <message>
        <source>More keys, network play and replays:</source>
        <translation>Meer toetsen, netwerkspel en herhalingen:</translation>
    </message>
    <message>
        <source>%1 = start a new game (&quot;Start New!&quot;)</source>
        <translation>%1 = een nieuw spel beginnen (‘Nieuw spel!’)</translation>
    </message>
    <message>
        <source>%1 = pause, and %1 again to go on</source>
        <translation>%1 = pauze, en nog eens %1 om verder te gaan</translation>
    </message>
    <message>
        <source>Network game: on the &quot;Network and replays&quot; page one player hosts on a UDP port and the other joins at the host&apos;s address. Each window plays its own ship, the host the left one and the joiner the right one, with either player&apos;s keys (%1, or %2). The host&apos;s settings count for both, and either player&apos;s Pause stops both.</source>
        <translation>Netwerkspel: op de pagina ‘Netwerk en herhalingen’ host de ene speler op een UDP-poort en doet de andere mee op het adres van de host. Elk venster speelt zijn eigen schip, de host het linker en de deelnemer het rechter, met de toetsen van een van beide spelers (%1, of %2). De instellingen van de host gelden voor beiden, en de pauze van een van beiden stopt beide.</translation>
    </message>
    <message>
        <source>Replays: the last 20 matches are kept; the same page plays one again on the game page, at normal, double or four times the speed. No key plays in a replay.</source>
        <translation>Herhalingen: de laatste 20 partijen worden bewaard; op dezelfde pagina speel je er een opnieuw af op de spelpagina, op normale, dubbele of viervoudige snelheid. Tijdens een herhaling speelt geen enkele toets.</translation>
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
    <name>Music</name>
    <message>
        <source>No MIDI file was named.</source>
        <translation>Er is geen MIDI-bestand opgegeven.</translation>
    </message>
    <message>
        <source>Cannot find the file &quot;%1&quot;. Make sure the path and file name are correct.</source>
        <translation>Kan het bestand ‘%1’ niet vinden. Controleer het pad en de bestandsnaam.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>Kan het bestand ‘%1’ niet lezen: %2.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;.</source>
        <translation>Kan het bestand ‘%1’ niet lezen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Het bestand ‘%1’ is leeg.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a MIDI tune (%2 bytes; at most %3 are played).</source>
        <translation>Het bestand ‘%1’ is te groot voor een MIDI-melodie (%2 bytes; hoogstens %3 worden gespeeld).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a MIDI file.</source>
        <translation>Het bestand ‘%1’ is geen MIDI-bestand.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is cut short: %2.</source>
        <translation>Het MIDI-bestand ‘%1’ is afgekapt: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is damaged: %2.</source>
        <translation>Het MIDI-bestand ‘%1’ is beschadigd: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; cannot be played: %2.</source>
        <translation>Het MIDI-bestand ‘%1’ kan niet worden gespeeld: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1 in %2); the package timgm6mb-soundfont provides one.</source>
        <translation>Er is geen General MIDI-SoundFont gevonden (gezocht naar %1 in %2); het pakket timgm6mb-soundfont levert er een.</translation>
    </message>
    <message>
        <source>The SoundFont %1 is damaged: it cannot be loaded.</source>
        <translation>De SoundFont %1 is beschadigd: hij kan niet worden geladen.</translation>
    </message>
    <message>
        <source>The SoundFonts %1 are damaged: none of them can be loaded.</source>
        <translation>De SoundFonts %1 zijn beschadigd: geen ervan kan worden geladen.</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1).</source>
        <translation>Er kon geen audioapparaat worden geopend (%1).</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1). %2.</source>
        <translation>Er kon geen audioapparaat worden geopend (%1). %2.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Geen MCI-apparaat geopend</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Onbekende foutcode</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>‘%1’ is geen poortnummer (1..65535)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a host name or IPv4 address</source>
        <translation>‘%1’ is geen hostnaam of IPv4-adres</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IPv6 address</source>
        <translation>‘%1’ is geen IPv6-adres</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not written [IPv6 address]:PORT</source>
        <translation>‘%1’ heeft niet de vorm [IPv6-adres]:POORT</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>De netwerkbibliotheek kon niet worden opgezet.</translation>
    </message>
    <message>
        <source>Cannot listen on UDP port %1: is another program using it?</source>
        <translation>Kan niet luisteren op UDP-poort %1: gebruikt een ander programma hem?</translation>
    </message>
    <message>
        <source>Cannot open a UDP socket.</source>
        <translation>Kan geen UDP-socket openen.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Kan geen verbinding maken met %1.</translation>
    </message>
    <message>
        <source>Looking up %1…</source>
        <translation>%1 opzoeken…</translation>
    </message>
    <message>
        <source>Could not look up %1: no answer within %2 s.</source>
        <translation>Kon %1 niet opzoeken: geen antwoord binnen %2 s.</translation>
    </message>
    <message>
        <source>Could not look up %1: %2.</source>
        <translation>Kon %1 niet opzoeken: %2.</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>onbekende host</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinden met %1…</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <translation>Wachten op een speler op poort %1…</translation>
    </message>
    <message>
        <source>%1 Waiting for a player on port %2…</source>
        <translation>%1 Wachten op een speler op poort %2…</translation>
    </message>
    <message>
        <source>Connected to %1, agreeing on the game…</source>
        <translation>Verbonden met %1, het spel wordt afgestemd…</translation>
    </message>
    <message>
        <source>A player is joining…</source>
        <translation>Er doet een speler mee…</translation>
    </message>
    <message>
        <source>A player did not finish joining.</source>
        <translation>Een speler heeft het meedoen niet afgemaakt.</translation>
    </message>
    <message>
        <source>version %1 (network protocol %2)</source>
        <translation>versie %1 (netwerkprotocol %2)</translation>
    </message>
    <message>
        <source>A player with %1 was turned away: this game is %2.</source>
        <translation>Een speler met %1 is geweigerd: dit spel is %2.</translation>
    </message>
    <message>
        <source>The host runs %1, this game is %2: the game cannot start.</source>
        <translation>De host heeft %1, dit spel is %2: het spel kan niet beginnen.</translation>
    </message>
    <message>
        <source>The host at %1 is already playing with someone else.</source>
        <translation>De host op %1 speelt al met iemand anders.</translation>
    </message>
    <message>
        <source>This match is waiting for its own player.</source>
        <translation>Deze partij wacht op zijn eigen speler.</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the left ship).</source>
        <translation>Spel tegen de andere speler (jij bent het linkerschip).</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the right ship).</source>
        <translation>Spel tegen de andere speler (jij bent het rechterschip).</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1; stopping…</source>
        <translation>De twee spellen liepen uiteen bij tick %1; stoppen…</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1: the network game is stopped; %2.</source>
        <translation>De twee spellen liepen uiteen bij tick %1: het netwerkspel is gestopt; %2.</translation>
    </message>
    <message>
        <source>no report was written</source>
        <translation>er is geen verslag geschreven</translation>
    </message>
    <message>
        <source>the report is in %1</source>
        <translation>het verslag staat in %1</translation>
    </message>
    <message>
        <source>the report could not be written to %1</source>
        <translation>het verslag kon niet naar %1 worden geschreven</translation>
    </message>
    <message>
        <source>No game answered at %1.</source>
        <translation>Op %1 antwoordde geen spel.</translation>
    </message>
    <message>
        <source>The other player left the game; it goes on here as a local game.</source>
        <translation>De andere speler heeft het spel verlaten; het gaat hier verder als lokaal spel.</translation>
    </message>
    <message>
        <source>The other side found our messages malformed and closed the connection.</source>
        <translation>De andere kant vond onze berichten ongeldig en verbrak de verbinding.</translation>
    </message>
    <message>
        <source>The other side found the two games out of step: the network game is stopped.</source>
        <translation>De andere kant zag de spellen uiteenlopen: het netwerkspel is gestopt.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost; the game goes on here as a local game.</source>
        <translation>De verbinding met de andere speler is verbroken; het spel gaat hier verder als lokaal spel.</translation>
    </message>
    <message>
        <source>A player sent a malformed message (%1) and was turned away.</source>
        <translation>Een speler stuurde een ongeldig bericht (%1) en is geweigerd.</translation>
    </message>
    <message>
        <source>The other side sent a malformed message (%1); the connection is closed.</source>
        <translation>De andere kant stuurde een ongeldig bericht (%1); de verbinding is verbroken.</translation>
    </message>
    <message>
        <source>Messages that do not fit this match arrived (%1): damaged on the way or not from the other player. The network game is stopped.</source>
        <translation>Er kwamen berichten die niet bij deze partij horen (%1): onderweg beschadigd of niet van de andere speler. Het netwerkspel is gestopt.</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Je hebt het netwerkspel verlaten.</translation>
    </message>
    <message>
        <source>Connection lost, trying to reconnect… (%1 s)</source>
        <translation>Verbinding verloren, opnieuw verbinden… (%1 s)</translation>
    </message>
    <message>
        <source>The connection is back; playing on.</source>
        <translation>De verbinding is terug; we spelen verder.</translation>
    </message>
    <message>
        <source>an unexpected greeting</source>
        <translation>een onverwachte groet</translation>
    </message>
    <message>
        <source>an unexpected welcome</source>
        <translation>een onverwacht welkom</translation>
    </message>
    <message>
        <source>an unexpected refusal</source>
        <translation>een onverwachte weigering</translation>
    </message>
    <message>
        <source>an unexpected seat</source>
        <translation>een onverwachte plaats</translation>
    </message>
    <message>
        <source>an unexpected resume</source>
        <translation>een onverwachte hervatting</translation>
    </message>
    <message>
        <source>input before the game started</source>
        <translation>invoer voordat het spel begon</translation>
    </message>
    <message>
        <source>settings from the joining side</source>
        <translation>instellingen van de deelnemende kant</translation>
    </message>
    <message>
        <source>input for tick %1 out of order</source>
        <translation>invoer voor tick %1 in de verkeerde volgorde</translation>
    </message>
    <message>
        <source>input for tick %1 too far ahead</source>
        <translation>invoer voor tick %1 te ver vooruit</translation>
    </message>
    <message>
        <source>a state hash before the game started</source>
        <translation>een toestandshash voordat het spel begon</translation>
    </message>
    <message>
        <source>a state hash for tick %1 out of turn</source>
        <translation>een toestandshash voor tick %1 op het verkeerde moment</translation>
    </message>
    <message>
        <source>a second trace</source>
        <translation>een tweede spoor</translation>
    </message>
    <message>
        <source>a trace before the game started</source>
        <translation>een spoor voordat het spel begon</translation>
    </message>
    <message>
        <source>a count of watchers from the joining side</source>
        <translation>een aantal toeschouwers van de deelnemende kant</translation>
    </message>
    <message>
        <source>a message a player has no use for</source>
        <translation>een bericht waar een speler niets mee kan</translation>
    </message>
    <message>
        <source>message too short</source>
        <translation>bericht te kort</translation>
    </message>
    <message>
        <source>message too long</source>
        <translation>bericht te lang</translation>
    </message>
    <message>
        <source>unknown message type %1</source>
        <translation>onbekend berichttype %1</translation>
    </message>
    <message>
        <source>The other player&apos;s game ended. Waiting %1 s for them to come back…</source>
        <translation>Het spel van de andere speler is gestopt. %1 s wachten tot die terugkomt…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s; the game goes on here as a local game.</source>
        <translation>De andere speler kwam niet binnen %1 s terug; het spel gaat hier verder als lokaal spel.</translation>
    </message>
    <message>
        <source>The other player is back and catching up; playing on.</source>
        <translation>De andere speler is terug en haalt in; we spelen verder.</translation>
    </message>
    <message>
        <source>Back in the match; catching up…</source>
        <translation>Weer in de partij; inhalen…</translation>
    </message>
    <message>
        <source>an unexpected piece of the match</source>
        <translation>een onverwacht stuk van de partij</translation>
    </message>
    <message>
        <source>the match so far cannot be read: %1</source>
        <translation>de partij tot nu toe is onleesbaar: %1</translation>
    </message>
    <message>
        <source>an unexpected input of our own</source>
        <translation>een onverwachte eigen invoer</translation>
    </message>
    <message>
        <source>the match so far ends before the tick the host has run</source>
        <translation>de partij tot nu toe eindigt vóór de tick die de host speelde</translation>
    </message>
    <message>
        <source>Connecting to %1 to watch…</source>
        <translation>Verbinden met %1 om mee te kijken…</translation>
    </message>
    <message>
        <source>Connected to %1, asking to watch…</source>
        <translation>Verbonden met %1, vraag om mee te kijken…</translation>
    </message>
    <message>
        <source>Watching the match at %1.</source>
        <translation>Je kijkt mee met de partij op %1.</translation>
    </message>
    <message>
        <source>No match is being played at %1 yet; asking again…</source>
        <translation>Op %1 wordt nog geen partij gespeeld; opnieuw vragen…</translation>
    </message>
    <message>
        <source>No match is being played at %1.</source>
        <translation>Op %1 wordt geen partij gespeeld.</translation>
    </message>
    <message>
        <source>As many are watching the match at %1 as may.</source>
        <translation>Met de partij op %1 kijken al zoveel mensen mee als mag.</translation>
    </message>
    <message>
        <source>The host at %1 runs another version of the game.</source>
        <translation>De host op %1 heeft een andere versie van het spel.</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>De partij is afgelopen.</translation>
    </message>
    <message>
        <source>The match at %1 stopped sending; watching has ended.</source>
        <translation>De partij op %1 stuurt niets meer; meekijken is beëindigd.</translation>
    </message>
    <message>
        <source>The host dropped this spectator: it fell behind or stopped answering.</source>
        <translation>De host heeft deze kijker verbroken: hij liep te ver achter of antwoordde niet meer.</translation>
    </message>
    <message>
        <source>The host dropped this spectator for its messages.</source>
        <translation>De host heeft deze kijker verbroken vanwege zijn berichten.</translation>
    </message>
    <message>
        <source>The connection to the match was lost; watching has ended.</source>
        <translation>De verbinding met de partij is verbroken; meekijken is beëindigd.</translation>
    </message>
    <message>
        <source>The host sent a malformed message (%1); watching has ended.</source>
        <translation>De host stuurde een ongeldig bericht (%1); meekijken is beëindigd.</translation>
    </message>
    <message>
        <source>The host sent the match out of order; watching has ended.</source>
        <translation>De host stuurde de partij in de verkeerde volgorde; meekijken is beëindigd.</translation>
    </message>
    <message>
        <source>The match as the host sent it cannot be played: %1.</source>
        <translation>De partij zoals de host die stuurde kan niet worden afgespeeld: %1.</translation>
    </message>
    <message>
        <source>The host sent a message a spectator has no use for; watching has ended.</source>
        <translation>De host stuurde een bericht waar een kijker niets aan heeft; meekijken is beëindigd.</translation>
    </message>
    <message>
        <source>Waiting %1 s for the other player to come back to the match…</source>
        <translation>Wacht %1 s tot de andere speler terugkomt in de partij…</translation>
    </message>
    <message>
        <source>The other player is back; taking the match up again…</source>
        <translation>De andere speler is terug; de partij wordt hervat…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s.</source>
        <translation>De andere speler is niet binnen %1 s teruggekomen.</translation>
    </message>
    <message>
        <source>an unexpected rejoin</source>
        <translation>een onverwachte terugkeer</translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>Playing over the Internet is not available: %1.</source>
        <translation>Spelen via internet is niet beschikbaar: %1.</translation>
    </message>
    <message>
        <source>no module</source>
        <translation>geen module</translation>
    </message>
    <message>
        <source>The other player&apos;s key was unusable.</source>
        <translation>De sleutel van de andere speler was onbruikbaar.</translation>
    </message>
    <message>
        <source>The encryption library could not be set up.</source>
        <translation>De versleutelingsbibliotheek kon niet worden opgezet.</translation>
    </message>
    <message>
        <source>No network address to play on was found here.</source>
        <translation>Hier is geen netwerkadres gevonden om op te spelen.</translation>
    </message>
    <message>
        <source>No path to the other player was found: the routers between you let nothing through.</source>
        <translation>Er is geen pad naar de andere speler gevonden: de routers tussen jullie laten niets door.</translation>
    </message>
    <message>
        <source>No path to the other player was found within %1 s.</source>
        <translation>Binnen %1 s is geen pad naar de andere speler gevonden.</translation>
    </message>
    <message>
        <source>The other player&apos;s network addresses were unreadable.</source>
        <translation>De netwerkadressen van de andere speler waren onleesbaar.</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>De netwerkbibliotheek kon niet worden opgezet.</translation>
    </message>
    <message>
        <source>The server offers no relay, so a relayed path cannot be made.</source>
        <translation>De server biedt geen relay, dus een pad via een relay kan niet.</translation>
    </message>
    <message>
        <source>The server %1 offers no game rooms (no multi-user chat).</source>
        <translation>De server %1 biedt geen spelruimtes (geen groepschat).</translation>
    </message>
    <message>
        <source>The server %1 would not set up the game room.</source>
        <translation>De server %1 wilde de spelruimte niet opzetten.</translation>
    </message>
    <message>
        <source>This game already has two players.</source>
        <translation>Dit spel heeft al twee spelers.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room: %2.</source>
        <translation>De server %1 wilde de spelruimte niet openen: %2.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room.</source>
        <translation>De server %1 wilde de spelruimte niet openen.</translation>
    </message>
    <message>
        <source>There is no game with the code %1: check it, or ask for a new one.</source>
        <translation>Er is geen spel met de code %1: controleer hem of vraag een nieuwe.</translation>
    </message>
    <message>
        <source>The game with the code %1 has ended.</source>
        <translation>Het spel met de code %1 is afgelopen.</translation>
    </message>
    <message>
        <source>The other player left.</source>
        <translation>De andere speler is vertrokken.</translation>
    </message>
    <message>
        <source>The server %1 gave no room for a new game.</source>
        <translation>De server %1 gaf geen ruimte voor een nieuw spel.</translation>
    </message>
    <message>
        <source>The other player&apos;s message was unreadable.</source>
        <translation>Het bericht van de andere speler was onleesbaar.</translation>
    </message>
    <message>
        <source>The connection was tampered with on the way: the other player&apos;s key did not match the invite code, so the game did not connect.</source>
        <translation>De verbinding is onderweg gemanipuleerd: de sleutel van de andere speler paste niet bij de uitnodigingscode, dus het spel is niet verbonden.</translation>
    </message>
    <message>
        <source>Cannot reach the server %1.</source>
        <translation>Kan de server %1 niet bereiken.</translation>
    </message>
    <message>
        <source>The other player did not answer.</source>
        <translation>De andere speler antwoordde niet.</translation>
    </message>
    <message>
        <source>The server %1 did not answer.</source>
        <translation>De server %1 antwoordde niet.</translation>
    </message>
    <message>
        <source>The server %1 did not answer as a game server (XMPP) does.</source>
        <translation>De server %1 antwoordde niet zoals een spelserver (XMPP) dat doet.</translation>
    </message>
    <message>
        <source>The connection to the server %1 was lost.</source>
        <translation>De verbinding met de server %1 is verbroken.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>‘%1’ is geen poortnummer (1..65535)</translation>
    </message>
    <message>
        <source>the server must be given by its name, as its XMPP address has it</source>
        <translation>de server moet met zijn naam worden opgegeven, zoals in zijn XMPP-adres</translation>
    </message>
    <message>
        <source>the server must be given by its name, not a number, as its XMPP address has it</source>
        <translation>de server moet met zijn naam worden opgegeven, niet met een nummer, zoals in zijn XMPP-adres</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>the replay file is empty</source>
        <translation>het herhalingsbestand is leeg</translation>
    </message>
    <message>
        <source>not a Marvoke replay file</source>
        <translation>geen Marvoke-herhalingsbestand</translation>
    </message>
    <message>
        <source>the replay file is too large (over %1 MiB)</source>
        <translation>het herhalingsbestand is te groot (meer dan %1 MiB)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 bytes)</source>
        <translation>het herhalingsbestand is afgekapt (%1 bytes)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 of %2 bytes)</source>
        <translation>het herhalingsbestand is afgekapt (%1 van %2 bytes)</translation>
    </message>
    <message>
        <source>the replay was recorded by a newer Marvoke (file format %1; this one reads up to %2)</source>
        <translation>de herhaling is opgenomen door een nieuwere Marvoke (bestandsformaat %1; deze leest tot %2)</translation>
    </message>
    <message>
        <source>the replay was recorded on a game area of %1 x %2 pixels; this game plays on %3 x %4</source>
        <translation>de herhaling is opgenomen op een speelveld van %1 x %2 pixels; dit spel speelt op %3 x %4</translation>
    </message>
    <message>
        <source>the replay file is damaged: its checksum does not match its contents</source>
        <translation>het herhalingsbestand is beschadigd: de controlesom klopt niet met de inhoud</translation>
    </message>
    <message>
        <source>the replay file is damaged: no game version</source>
        <translation>het herhalingsbestand is beschadigd: geen spelversie</translation>
    </message>
    <message>
        <source>the replay file is damaged: the game version is not plain text</source>
        <translation>het herhalingsbestand is beschadigd: de spelversie is geen platte tekst</translation>
    </message>
    <message>
        <source>the replay file is damaged: a win count is out of range</source>
        <translation>het herhalingsbestand is beschadigd: een aantal zeges valt buiten het bereik</translation>
    </message>
    <message>
        <source>the replay file is damaged: the computer&apos;s walk is out of range</source>
        <translation>het herhalingsbestand is beschadigd: de wandeling van de computer valt buiten het bereik</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at the start is out of range</source>
        <translation>het herhalingsbestand is beschadigd: %1 valt bij de start buiten het bereik</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at byte %2</source>
        <translation>het herhalingsbestand is beschadigd: %1 bij byte %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 is not a replay file (not a regular file)</source>
        <translation>%1 is geen herhalingsbestand (geen gewoon bestand)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>kan de map %1 niet maken</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1 bytes after the end</source>
        <translation>%1 bytes na het einde</translation>
    </message>
    <message>
        <source>a header of the wrong size</source>
        <translation>een kop van de verkeerde grootte</translation>
    </message>
    <message>
        <source>file format 0</source>
        <translation>bestandsformaat 0</translation>
    </message>
    <message>
        <source>unknown record %1</source>
        <translation>onbekend record %1</translation>
    </message>
    <message>
        <source>%1 has the value %2 outside %3..%4</source>
        <translation>%1 heeft de waarde %2 buiten %3..%4</translation>
    </message>
    <message>
        <source>a setting&apos;s value is cut or too long</source>
        <translation>de waarde van een instelling is afgekapt of te lang</translation>
    </message>
    <message>
        <source>a run of idle ticks is cut, too long or shorter than 2</source>
        <translation>een reeks rustige ticks is afgekapt, te lang of korter dan 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the replay is too long (%1 minutes or more; a match may last up to %2 hours)</source>
        <translation>de herhaling is te lang (%1 minuten of meer; een partij duurt hoogstens %2 uur)</translation>
    </message>
    <message>
        <source>the replay is too large (over %1 MiB)</source>
        <translation>de herhaling is te groot (meer dan %1 MiB)</translation>
    </message>
    <message>
        <source>the replay is of another file format</source>
        <translation>de herhaling heeft een ander bestandsformaat</translation>
    </message>
    <message>
        <source>no number is left for a new match in %1</source>
        <translation>in %1 is geen nummer meer vrij voor een nieuwe partij</translation>
    </message>
</context>
<context>
    <name>ReplayList</name>
    <message>
        <source>kept %1</source>
        <translation>bewaard %1</translation>
    </message>
    <message>
        <source>%1, damaged</source>
        <translation>%1, beschadigd</translation>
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
        <translation>%1, %2, %3–%4 bij de start</translation>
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
        <source>Cannot watch &quot;%1&quot;: %2.</source>
        <translation>Kan ‘%1’ niet bekijken: %2.</translation>
    </message>
    <message>
        <source>%1 watching</source>
        <translation>%1 kijken mee</translation>
    </message>
    <message>
        <source>%1 is not a UDP port (1..65535).</source>
        <translation>%1 is geen UDP-poort (1..65535).</translation>
    </message>
    <message>
        <source>Cannot join &quot;%1&quot;: %2.</source>
        <translation>Kan niet meedoen met ‘%1’: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an invite code: six letters and digits, like K7M-Q2P.</source>
        <translation>‘%1’ is geen uitnodigingscode: zes letters en cijfers, zoals K7M-Q2P.</translation>
    </message>
    <message>
        <source>Cannot use the server &quot;%1&quot;: %2.</source>
        <translation>De server ‘%1’ is niet te gebruiken: %2.</translation>
    </message>
    <message>
        <source>Connecting to the server…</source>
        <translation>Verbinden met de server…</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Wachten op de andere speler…</translation>
    </message>
    <message>
        <source>Finding a path to the other player…</source>
        <translation>Een weg naar de andere speler zoeken…</translation>
    </message>
    <message>
        <source>Playing through a relay: a little slower</source>
        <translation>Spel via een relay: iets trager</translation>
    </message>
    <message>
        <source>Found a direct path</source>
        <translation>Directe weg gevonden</translation>
    </message>
    <message>
        <source>%1, %2 ms</source>
        <translation>%1, %2 ms</translation>
    </message>
    <message>
        <source>relayed</source>
        <translation>via relay</translation>
    </message>
    <message>
        <source>direct</source>
        <translation>direct</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Je hebt het netwerkspel verlaten.</translation>
    </message>
</context>
<context>
    <name>marvoke::ReplaySection</name>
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
    <message>
        <source>The match could not be kept: %1</source>
        <translation>De partij kon niet worden bewaard: %1</translation>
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
        <source>Watch</source>
        <translation>Bekijken</translation>
    </message>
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
    <message>
        <source>Host on the &amp;Internet</source>
        <translation>Hosten via &amp;internet</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opiëren</translation>
    </message>
    <message>
        <source>invite code, or address:port</source>
        <translation>uitnodigingscode, of adres:poort</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code</source>
        <translation>De XMPP-server waar spelers elkaar vinden met een uitnodigingscode</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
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
