<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Marvoke V1.1: a two-player artillery game.</source>
        <translation>Marvoke V1.1: ein Artilleriespiel für zwei.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and exit.</source>
        <translation>Die Version des Spiels zeigen und beenden.</translation>
    </message>
    <message>
        <source>Watch the replay FILE on the game page, then play on.</source>
        <translation>Die Aufzeichnung FILE auf der Spielseite ansehen, danach weiterspielen.</translation>
    </message>
    <message>
        <source>Host a network game on UDP port PORT (the argument after it; %1 without one) and wait for a player.</source>
        <translation>Ein Netzwerkspiel auf UDP-Port PORT eröffnen (das Argument danach; ohne eines %1) und auf einen Mitspieler warten.</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST (port %1 unless given).</source>
        <translation>Dem Netzwerkspiel auf HOST beitreten (Port %1, wenn keiner angegeben ist).</translation>
    </message>
    <message>
        <source>--host takes a UDP port number 1..65535, not %1</source>
        <translation>--host erwartet eine UDP-Portnummer 1..65535, nicht %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--host, --join and --replay exclude each other</source>
        <translation>--host, --join und --replay schließen einander aus</translation>
    </message>
    <message>
        <source>--replay needs the name of a replay file</source>
        <translation>--replay braucht den Namen einer Aufzeichnungsdatei</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1 is not one key</source>
        <translation>%1 ist nicht genau eine Taste</translation>
    </message>
    <message>
        <source>%1 = %2 names no key to play with</source>
        <translation>%1 = %2 nennt keine spielbare Taste</translation>
    </message>
    <message>
        <source>%1 is not a pad from 0 to %2</source>
        <translation>%1 ist kein Gamepad von 0 bis %2</translation>
    </message>
    <message>
        <source>both players have pad %1</source>
        <translation>beide Spieler haben Gamepad %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>sie ist keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>unknown entry %1</source>
        <translation>unbekannter Eintrag %1</translation>
    </message>
    <message>
        <source>The controls in %1 were not used: %2. The default controls are in force.</source>
        <translation>Die Steuerung in %1 wurde nicht verwendet: %2. Es gilt die Standardsteuerung.</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>sie ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>Gamepads</name>
    <message>
        <source>stick or d-pad up</source>
        <translation>Stick/Steuerkreuz hoch</translation>
    </message>
    <message>
        <source>stick or d-pad down</source>
        <translation>Stick/Steuerkreuz runter</translation>
    </message>
    <message>
        <source>stick or d-pad left</source>
        <translation>Stick/Steuerkreuz links</translation>
    </message>
    <message>
        <source>stick or d-pad right</source>
        <translation>Stick/Steuerkreuz rechts</translation>
    </message>
    <message>
        <source>A, let go to fire</source>
        <translation>A, loslassen = Schuss</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>turn the cannon up (counter-clockwise)</source>
        <translation>Kanone nach oben drehen (gegen den Uhrzeigersinn)</translation>
    </message>
    <message>
        <source>turn the cannon down (clockwise)</source>
        <translation>Kanone nach unten drehen (im Uhrzeigersinn)</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>nach rechts fahren</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>nach links fahren</translation>
    </message>
    <message>
        <source>charge the cannon: hold the key, then let go to fire</source>
        <translation>Kanone laden: Taste halten, zum Schießen loslassen</translation>
    </message>
    <message>
        <source>fire a super shot</source>
        <translation>einen Superschuss abfeuern</translation>
    </message>
    <message>
        <source>HOW TO PLAY THIS GAME</source>
        <translation>SO WIRD GESPIELT</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <translation>Spieler 1:</translation>
    </message>
    <message>
        <source>Player 2 (uses the numeric keyboard! Without one, the second keys):</source>
        <translation>Spieler 2 (spielt mit dem Ziffernblock! Ohne Ziffernblock mit den zweiten Tasten):</translation>
    </message>
    <message>
        <source>Gamepads: the first pad plays the left ship, the second the right one. The stick or the d-pad moves and turns, A charges (let go to fire), B fires a super shot, Start pauses.</source>
        <translation>Gamepads: Das erste Gamepad spielt das linke Schiff, das zweite das rechte. Stick oder Steuerkreuz fahren und drehen, A lädt (loslassen zum Schießen), B feuert einen Superschuss ab, Start pausiert.</translation>
    </message>
    <message>
        <source>The &quot;Controls&quot; page changes the keys and the pads.</source>
        <translation>Auf der Seite „Steuerung“ lassen sich Tasten und Gamepads ändern.</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>The game needs a display of at least 800 x 600 pixels with thousands of colours or more; on a display of 256 colours it does not start. 64K colours or more are recommended.</source>
        <translation>Das Spiel braucht einen Bildschirm mit mindestens 800 x 600 Pixeln und Tausenden von Farben oder mehr; bei 256 Farben startet es nicht. Empfohlen sind 64K Farben oder mehr.</translation>
    </message>
    <message>
        <source>Tips:</source>
        <translation>Tipps:</translation>
    </message>
    <message>
        <source>Stand completely still, touching no key, and you earn an energy recharge of 10 percent and an extra super shot.</source>
        <translation>Bleib ganz still stehen und berühre keine Taste: Dann bekommst du 10 Prozent Energie zurück und einen zusätzlichen Superschuss.</translation>
    </message>
    <message>
        <source>Tap the fire key so that the shot lands close by: it digs a bunker, from which you can fire. This works well against a human opponent, though the computer aims very well.</source>
        <translation>Tippe die Feuertaste nur kurz an, damit der Schuss dicht neben dir einschlägt: Er gräbt einen Bunker, aus dem du schießen kannst. Das wirkt gut gegen menschliche Gegner, der Computer zielt allerdings sehr genau.</translation>
    </message>
    <message>
        <source>The hardest level is with the &quot;Computer Shooting abilities:&quot; track bar at the far left.</source>
        <translation>Am schwersten ist es mit dem Regler „Treffsicherheit des Computers:“ ganz links.</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>%1 cannot be used for playing</source>
        <translation>%1 kann nicht zum Spielen benutzt werden</translation>
    </message>
    <message>
        <source>%1 is taken by “%2” (Alt+%1)</source>
        <translation>%1 gehört zu „%2“ (Alt+%1)</translation>
    </message>
    <message>
        <source>%1 is taken by player %2 (%3)</source>
        <translation>%1 ist bei Spieler %2 belegt (%3)</translation>
    </message>
    <message>
        <source>player %1 has no key for %2</source>
        <translation>Spieler %1 hat keine Taste für „%2“</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist doppelt vergeben</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>cannon up</source>
        <translation>Kanone hoch</translation>
    </message>
    <message>
        <source>cannon down</source>
        <translation>Kanone runter</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>charge and fire</source>
        <translation>laden und feuern</translation>
    </message>
    <message>
        <source>super shot</source>
        <translation>Superschuss</translation>
    </message>
</context>
<context>
    <name>ReplayList</name>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>%1   %2:%3   score at its start %4 : %5</source>
        <translation>%1   %2:%3   Stand zu Beginn %4 : %5</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 colours</source>
        <translation>%1 Farben</translation>
    </message>
    <message>
        <source>its colours</source>
        <translation>weniger</translation>
    </message>
    <message>
        <source>Marvoke needs a display with thousands of colours or more (a colour depth of at least %1 bits); this display has %2 (a depth of %3 bits).</source>
        <translation>Marvoke braucht einen Bildschirm mit Tausenden von Farben oder mehr (eine Farbtiefe von mindestens %1 Bit); dieser Bildschirm hat %2 (eine Farbtiefe von %3 Bit).</translation>
    </message>
    <message>
        <source>Marvoke cannot be drawn smaller than its own size: the display scale is %1 (QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS); use a scale of 1 or more.</source>
        <translation>Marvoke kann nicht kleiner als in seiner eigenen Größe gezeichnet werden: Die Bildschirmskalierung ist %1 (QT_SCALE_FACTOR oder QT_SCREEN_SCALE_FACTORS); bitte eine Skalierung von 1 oder mehr verwenden.</translation>
    </message>
    <message>
        <source>Marvoke needs a graphical desktop session: no X11 or Wayland display was found</source>
        <translation>Marvoke braucht eine grafische Desktop-Sitzung: Es wurde kein X11- oder Wayland-Display gefunden</translation>
    </message>
</context>
<context>
    <name>marvoke::NetSection</name>
    <message>
        <source>%1 is not a UDP port (1..65535).</source>
        <translation>%1 ist kein UDP-Port (1..65535).</translation>
    </message>
    <message>
        <source>Cannot join &quot;%1&quot;: %2.</source>
        <translation>Beitritt zu „%1“ nicht möglich: %2.</translation>
    </message>
</context>
<context>
    <name>marvoke::ReplaySection</name>
    <message>
        <source>The last match could not be kept: %1</source>
        <translation>Die letzte Partie konnte nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>This replay cannot be played.</source>
        <translation>Diese Aufzeichnung kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <translation>Wiedergabe von %1.</translation>
    </message>
    <message>
        <source>The replay has ended.</source>
        <translation>Die Wiedergabe ist zu Ende.</translation>
    </message>
</context>
<context>
    <name>marvoke::TControlsPage</name>
    <message>
        <source>Player 1 (left ship)</source>
        <translation>Spieler 1 (linkes Schiff)</translation>
    </message>
    <message>
        <source>Player 2 (right ship)</source>
        <translation>Spieler 2 (rechtes Schiff)</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Zweite Taste</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Start = pause</source>
        <translation>Start = Pause</translation>
    </message>
    <message>
        <source>Plays with:</source>
        <translation>Spielt mit:</translation>
    </message>
    <message>
        <source>no pad</source>
        <translation>kein Gamepad</translation>
    </message>
    <message>
        <source>pad %1</source>
        <translation>Gamepad %1</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>pad %1: %2</source>
        <translation>Gamepad %1: %2</translation>
    </message>
    <message>
        <source>Pads connected: %1</source>
        <translation>Angeschlossene Gamepads: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Not changed: %1.</source>
        <translation>Nicht geändert: %1.</translation>
    </message>
    <message>
        <source>turns the cannon up</source>
        <translation>dreht die Kanone nach oben</translation>
    </message>
    <message>
        <source>turns the cannon down</source>
        <translation>dreht die Kanone nach unten</translation>
    </message>
    <message>
        <source>moves left</source>
        <translation>fährt nach links</translation>
    </message>
    <message>
        <source>moves right</source>
        <translation>fährt nach rechts</translation>
    </message>
    <message>
        <source>charges and fires</source>
        <translation>lädt und feuert</translation>
    </message>
    <message>
        <source>fires the super shot</source>
        <translation>feuert den Superschuss ab</translation>
    </message>
    <message>
        <source>%1 now %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1; %2 took its other place</source>
        <translation>%1; %2 liegt jetzt auf dem anderen Platz</translation>
    </message>
    <message>
        <source>%1; %2 has no second key now</source>
        <translation>%1; „%2“ hat jetzt keine zweite Taste</translation>
    </message>
    <message>
        <source>%1; %2 took %3</source>
        <translation>%1; „%2“ hat jetzt %3</translation>
    </message>
    <message>
        <source>Not changed: %1 is the only key for %2.</source>
        <translation>Nicht geändert: %1 ist die einzige Taste für „%2“.</translation>
    </message>
</context>
<context>
    <name>marvoke::TForm1</name>
    <message>
        <source>Start &amp;New!</source>
        <translation>&amp;Neues Spiel!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Game window</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Settings, Statistics and game instructions</source>
        <translation>Einstellungen, Statistik und Anleitung</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>The controls are in force, but %1.</source>
        <translation>Die Steuerung gilt, aber %1.</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Warte auf den anderen Spieler…</translation>
    </message>
    <message>
        <source>Super Shots: </source>
        <translation>Superschüsse: </translation>
    </message>
    <message>
        <source>Recharge in:</source>
        <translation>Aufladen in:</translation>
    </message>
    <message>
        <source>Recharge in :</source>
        <translation>Aufladen in:</translation>
    </message>
    <message>
        <source>Super Shots:</source>
        <translation>Superschüsse:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>Right Player</source>
        <translation>Rechter Spieler</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Computer Shooting abilities:</source>
        <translation>Treffsicherheit des Computers:</translation>
    </message>
    <message>
        <source>Basically Unbeatable</source>
        <translation>Praktisch unschlagbar</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Super shots at startup:</source>
        <translation>Superschüsse zu Beginn:</translation>
    </message>
    <message>
        <source>Recharge every x ticks:</source>
        <translation>Aufladen alle x Ticks:</translation>
    </message>
    <message>
        <source>Tank Speed: </source>
        <translation>Fahrtempo: </translation>
    </message>
    <message>
        <source>Bouncing Walls</source>
        <translation>Abprallende Wände</translation>
    </message>
    <message>
        <source>Bullet power:</source>
        <translation>Schusskraft:</translation>
    </message>
    <message>
        <source>No damage</source>
        <translation>Kein Schaden</translation>
    </message>
    <message>
        <source>BIG damage</source>
        <translation>GROSSER Schaden</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statistik:</translation>
    </message>
    <message>
        <source>Player 1 victories:</source>
        <translation>Siege Spieler 1:</translation>
    </message>
    <message>
        <source>Player 2 victories:</source>
        <translation>Siege Spieler 2:</translation>
    </message>
    <message>
        <source>Midi Music:</source>
        <translation>MIDI-Musik:</translation>
    </message>
    <message>
        <source>Select another midi.</source>
        <translation>Anderes MIDI wählen.</translation>
    </message>
    <message>
        <source>Two ships, one keyboard.</source>
        <translation>Zwei Schiffe, eine Tastatur.</translation>
    </message>
    <message>
        <source>Network and replays</source>
        <translation>Netzwerk und Aufzeichnungen</translation>
    </message>
    <message numerus="yes">
        <source>Player 1 Wins! total games won: %n</source>
        <translation>
            <numerusform>Spieler 1 gewinnt! Insgesamt %n gewonnenes Spiel</numerusform>
            <numerusform>Spieler 1 gewinnt! Insgesamt %n gewonnene Spiele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 Wins! total games won: %n</source>
        <translation>
            <numerusform>Spieler 2 gewinnt! Insgesamt %n gewonnenes Spiel</numerusform>
            <numerusform>Spieler 2 gewinnt! Insgesamt %n gewonnene Spiele</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>marvoke::TKeyButton</name>
    <message>
        <source>press a key</source>
        <translation>Taste drücken</translation>
    </message>
</context>
<context>
    <name>marvoke::TMediaPlayer</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>marvoke::TNetworkBox</name>
    <message>
        <source>Network game</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Eröffnen</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Verlassen</translation>
    </message>
    <message>
        <source>address:port</source>
        <translation>Adresse:Port</translation>
    </message>
    <message>
        <source>Host a game for a player on another computer, or join one.</source>
        <translation>Eröffne ein Spiel für einen Mitspieler an einem anderen Computer oder tritt einem bei.</translation>
    </message>
    <message>
        <source>UDP port:</source>
        <translation>UDP-Port:</translation>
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
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Replay playing: %1 / %2</source>
        <translation>Wiedergabe: %1 / %2</translation>
    </message>
</context>
<context>
    <name>marvoke::TReplayBox</name>
    <message>
        <source>Replays:</source>
        <translation>Aufzeichnungen:</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>Watch a &amp;file...</source>
        <translation>&amp;Datei ansehen...</translation>
    </message>
    <message>
        <source>The last 20 matches are kept for watching again.</source>
        <translation>Die letzten 20 Partien werden zum erneuten Ansehen aufbewahrt.</translation>
    </message>
    <message>
        <source>Watch a replay</source>
        <translation>Aufzeichnung ansehen</translation>
    </message>
    <message>
        <source>Marvoke replays (*%1);;All files (*)</source>
        <translation>Marvoke-Aufzeichnungen (*%1);;Alle Dateien (*)</translation>
    </message>
</context>
</TS>
