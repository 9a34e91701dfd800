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
        <source>--host takes a UDP port number 1..65535, not %1</source>
        <translation>--host erwartet eine UDP-Portnummer 1..65535, nicht %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--replay needs the name of a replay file</source>
        <translation>--replay braucht den Namen einer Aufzeichnungsdatei</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST (port %1 unless given), or over the Internet by an invite code such as K7M-Q2P.</source>
        <translation>Dem Netzwerkspiel bei HOST beitreten (Port %1, wenn nicht angegeben) oder über das Internet mit einem Einladungscode wie K7M-Q2P.</translation>
    </message>
    <message>
        <source>Host a game over the Internet: prints an invite code for the other player, who joins with --join CODE.</source>
        <translation>Ein Spiel über das Internet eröffnen: zeigt einen Einladungscode für den anderen Spieler, der mit --join CODE beitritt.</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code (default %1).</source>
        <translation>Der XMPP-Server, auf dem sich Spieler per Einladungscode treffen (Standard %1).</translation>
    </message>
    <message>
        <source>--host, --invite, --join and --replay exclude each other</source>
        <translation>--host, --invite, --join und --replay schließen einander aus</translation>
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
    <message>
        <source>More keys, network play and replays:</source>
        <translation>Weitere Tasten, Netzwerkspiel und Aufzeichnungen:</translation>
    </message>
    <message>
        <source>%1 = start a new game (&quot;Start New!&quot;)</source>
        <translation>%1 = neues Spiel starten („Neues Spiel!“)</translation>
    </message>
    <message>
        <source>%1 = pause, and %1 again to go on</source>
        <translation>%1 = Pause, noch einmal %1 zum Weiterspielen</translation>
    </message>
    <message>
        <source>Network game: on the &quot;Network and replays&quot; page one player hosts on a UDP port and the other joins at the host&apos;s address. Each window plays its own ship, the host the left one and the joiner the right one, with either player&apos;s keys (%1, or %2). The host&apos;s settings count for both, and either player&apos;s Pause stops both.</source>
        <translation>Netzwerkspiel: Auf der Seite „Netzwerk und Aufzeichnungen“ eröffnet ein Spieler ein Spiel auf einem UDP-Port, der andere tritt unter der Adresse des Hosts bei. Jedes Fenster spielt sein eigenes Schiff, der Host das linke, der Beitretende das rechte, mit den Tasten eines der beiden Spieler (%1 oder %2). Es gelten die Einstellungen des Hosts, und die Pause eines Spielers hält beide an.</translation>
    </message>
    <message>
        <source>Replays: the last 20 matches are kept; the same page plays one again on the game page, at normal, double or four times the speed. No key plays in a replay.</source>
        <translation>Aufzeichnungen: Die letzten 20 Partien werden aufbewahrt; auf derselben Seite lässt sich eine auf der Spielseite noch einmal abspielen, in normaler, doppelter oder vierfacher Geschwindigkeit. Während einer Aufzeichnung spielt keine Taste.</translation>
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
    <name>Music</name>
    <message>
        <source>No MIDI file was named.</source>
        <translation>Es wurde keine MIDI-Datei angegeben.</translation>
    </message>
    <message>
        <source>Cannot find the file &quot;%1&quot;. Make sure the path and file name are correct.</source>
        <translation>Die Datei „%1“ wurde nicht gefunden. Bitte Pfad und Dateinamen prüfen.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Die Datei „%1“ ist leer.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a MIDI tune (%2 bytes; at most %3 are played).</source>
        <translation>Die Datei „%1“ ist zu groß für eine MIDI-Melodie (%2 Byte; höchstens %3 werden gespielt).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a MIDI file.</source>
        <translation>Die Datei „%1“ ist keine MIDI-Datei.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is cut short: %2.</source>
        <translation>Die MIDI-Datei „%1“ ist abgeschnitten: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is damaged: %2.</source>
        <translation>Die MIDI-Datei „%1“ ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; cannot be played: %2.</source>
        <translation>Die MIDI-Datei „%1“ kann nicht gespielt werden: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1 in %2); the package timgm6mb-soundfont provides one.</source>
        <translation>Es wurde keine General-MIDI-SoundFont gefunden (gesucht: %1 in %2); das Paket timgm6mb-soundfont enthält eine.</translation>
    </message>
    <message>
        <source>The SoundFont %1 is damaged: it cannot be loaded.</source>
        <translation>Die SoundFont %1 ist beschädigt: Sie kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>The SoundFonts %1 are damaged: none of them can be loaded.</source>
        <translation>Die SoundFonts %1 sind beschädigt: Keine davon kann geladen werden.</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1).</source>
        <translation>Es konnte kein Audiogerät geöffnet werden (%1).</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1). %2.</source>
        <translation>Es konnte kein Audiogerät geöffnet werden (%1). %2.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Kein MCI-Gerät geöffnet</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Unbekannter Fehlercode</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>„%1“ ist keine Portnummer (1..65535)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a host name or IPv4 address</source>
        <translation>„%1“ ist kein Hostname und keine IPv4-Adresse</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IPv6 address</source>
        <translation>„%1“ ist keine IPv6-Adresse</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not written [IPv6 address]:PORT</source>
        <translation>„%1“ ist nicht in der Form [IPv6-Adresse]:PORT geschrieben</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>Die Netzwerkbibliothek konnte nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>Cannot listen on UDP port %1: is another program using it?</source>
        <translation>UDP-Port %1 kann nicht geöffnet werden: Benutzt ihn ein anderes Programm?</translation>
    </message>
    <message>
        <source>Cannot open a UDP socket.</source>
        <translation>Es kann kein UDP-Socket geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Keine Verbindung zu %1 möglich.</translation>
    </message>
    <message>
        <source>Looking up %1…</source>
        <translation>%1 wird gesucht…</translation>
    </message>
    <message>
        <source>Could not look up %1: no answer within %2 s.</source>
        <translation>%1 konnte nicht aufgelöst werden: keine Antwort innerhalb von %2 s.</translation>
    </message>
    <message>
        <source>Could not look up %1: %2.</source>
        <translation>%1 konnte nicht aufgelöst werden: %2.</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>Host unbekannt</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinde mit %1…</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <translation>Warte auf einen Mitspieler an Port %1…</translation>
    </message>
    <message>
        <source>%1 Waiting for a player on port %2…</source>
        <translation>%1 Warte auf einen Mitspieler an Port %2…</translation>
    </message>
    <message>
        <source>Connected to %1, agreeing on the game…</source>
        <translation>Mit %1 verbunden, das Spiel wird abgestimmt…</translation>
    </message>
    <message>
        <source>A player is joining…</source>
        <translation>Ein Mitspieler tritt bei…</translation>
    </message>
    <message>
        <source>A player did not finish joining.</source>
        <translation>Ein Mitspieler hat den Beitritt nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>version %1 (network protocol %2)</source>
        <translation>Version %1 (Netzwerkprotokoll %2)</translation>
    </message>
    <message>
        <source>A player with %1 was turned away: this game is %2.</source>
        <translation>Ein Mitspieler mit %1 wurde abgewiesen: Dieses Spiel ist %2.</translation>
    </message>
    <message>
        <source>The host runs %1, this game is %2: the game cannot start.</source>
        <translation>Der Host hat %1, dieses Spiel ist %2: Das Spiel kann nicht beginnen.</translation>
    </message>
    <message>
        <source>The host at %1 is already playing with someone else.</source>
        <translation>Der Host unter %1 spielt bereits mit jemand anderem.</translation>
    </message>
    <message>
        <source>This match is waiting for its own player.</source>
        <translation>Diese Partie wartet auf ihren eigenen Mitspieler.</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the left ship).</source>
        <translation>Spiel gegen den anderen Spieler (du bist das linke Schiff).</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the right ship).</source>
        <translation>Spiel gegen den anderen Spieler (du bist das rechte Schiff).</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1; stopping…</source>
        <translation>Die beiden Spiele sind bei Tick %1 auseinandergelaufen; wird beendet…</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1: the network game is stopped; %2.</source>
        <translation>Die beiden Spiele sind bei Tick %1 auseinandergelaufen: Das Netzwerkspiel ist beendet; %2.</translation>
    </message>
    <message>
        <source>no report was written</source>
        <translation>es wurde kein Bericht geschrieben</translation>
    </message>
    <message>
        <source>the report is in %1</source>
        <translation>der Bericht liegt in %1</translation>
    </message>
    <message>
        <source>the report could not be written to %1</source>
        <translation>der Bericht konnte nicht nach %1 geschrieben werden</translation>
    </message>
    <message>
        <source>No game answered at %1.</source>
        <translation>Unter %1 hat kein Spiel geantwortet.</translation>
    </message>
    <message>
        <source>The other player left the game; it goes on here as a local game.</source>
        <translation>Der andere Spieler hat das Spiel verlassen; es geht hier als lokales Spiel weiter.</translation>
    </message>
    <message>
        <source>The other side found our messages malformed and closed the connection.</source>
        <translation>Die Gegenseite hielt unsere Nachrichten für fehlerhaft und hat die Verbindung getrennt.</translation>
    </message>
    <message>
        <source>The other side found the two games out of step: the network game is stopped.</source>
        <translation>Die Gegenseite hat festgestellt, dass die Spiele auseinandergelaufen sind: Das Netzwerkspiel ist beendet.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost; the game goes on here as a local game.</source>
        <translation>Die Verbindung zum anderen Spieler ist abgerissen; es geht hier als lokales Spiel weiter.</translation>
    </message>
    <message>
        <source>A player sent a malformed message (%1) and was turned away.</source>
        <translation>Ein Mitspieler hat eine fehlerhafte Nachricht geschickt (%1) und wurde abgewiesen.</translation>
    </message>
    <message>
        <source>The other side sent a malformed message (%1); the connection is closed.</source>
        <translation>Die Gegenseite hat eine fehlerhafte Nachricht geschickt (%1); die Verbindung ist getrennt.</translation>
    </message>
    <message>
        <source>Messages that do not fit this match arrived (%1): damaged on the way or not from the other player. The network game is stopped.</source>
        <translation>Es kamen Nachrichten, die nicht zu dieser Partie passen (%1): unterwegs beschädigt oder nicht vom anderen Spieler. Das Netzwerkspiel ist beendet.</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Du hast das Netzwerkspiel verlassen.</translation>
    </message>
    <message>
        <source>Connection lost, trying to reconnect… (%1 s)</source>
        <translation>Verbindung verloren, neuer Versuch… (%1 s)</translation>
    </message>
    <message>
        <source>The connection is back; playing on.</source>
        <translation>Die Verbindung steht wieder; es geht weiter.</translation>
    </message>
    <message>
        <source>an unexpected greeting</source>
        <translation>ein unerwarteter Gruß</translation>
    </message>
    <message>
        <source>an unexpected welcome</source>
        <translation>eine unerwartete Begrüßung</translation>
    </message>
    <message>
        <source>an unexpected refusal</source>
        <translation>eine unerwartete Absage</translation>
    </message>
    <message>
        <source>an unexpected seat</source>
        <translation>ein unerwarteter Platz</translation>
    </message>
    <message>
        <source>an unexpected resume</source>
        <translation>eine unerwartete Fortsetzung</translation>
    </message>
    <message>
        <source>input before the game started</source>
        <translation>Eingaben vor Spielbeginn</translation>
    </message>
    <message>
        <source>settings from the joining side</source>
        <translation>Einstellungen von der beitretenden Seite</translation>
    </message>
    <message>
        <source>input for tick %1 out of order</source>
        <translation>Eingaben für Tick %1 in falscher Reihenfolge</translation>
    </message>
    <message>
        <source>input for tick %1 too far ahead</source>
        <translation>Eingaben für Tick %1 zu weit voraus</translation>
    </message>
    <message>
        <source>a state hash before the game started</source>
        <translation>ein Spielstand-Hash vor Spielbeginn</translation>
    </message>
    <message>
        <source>a state hash for tick %1 out of turn</source>
        <translation>ein Spielstand-Hash für Tick %1 zur falschen Zeit</translation>
    </message>
    <message>
        <source>a second trace</source>
        <translation>eine zweite Aufzeichnung</translation>
    </message>
    <message>
        <source>a trace before the game started</source>
        <translation>eine Aufzeichnung vor Spielbeginn</translation>
    </message>
    <message>
        <source>a count of watchers from the joining side</source>
        <translation>eine Zuschauerzahl von der beitretenden Seite</translation>
    </message>
    <message>
        <source>a message a player has no use for</source>
        <translation>eine Nachricht, mit der ein Spieler nichts anfangen kann</translation>
    </message>
    <message>
        <source>message too short</source>
        <translation>Nachricht zu kurz</translation>
    </message>
    <message>
        <source>message too long</source>
        <translation>Nachricht zu lang</translation>
    </message>
    <message>
        <source>unknown message type %1</source>
        <translation>unbekannte Nachrichtenart %1</translation>
    </message>
    <message>
        <source>The other player&apos;s game ended. Waiting %1 s for them to come back…</source>
        <translation>Das Spiel des anderen Spielers ist beendet. Warte %1 s auf seine Rückkehr…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s; the game goes on here as a local game.</source>
        <translation>Der andere Spieler ist nicht innerhalb von %1 s zurückgekehrt; es geht hier als lokales Spiel weiter.</translation>
    </message>
    <message>
        <source>The other player is back and catching up; playing on.</source>
        <translation>Der andere Spieler ist zurück und holt auf; es geht weiter.</translation>
    </message>
    <message>
        <source>Back in the match; catching up…</source>
        <translation>Wieder in der Partie; hole auf…</translation>
    </message>
    <message>
        <source>an unexpected piece of the match</source>
        <translation>ein unerwartetes Stück der Partie</translation>
    </message>
    <message>
        <source>the match so far cannot be read: %1</source>
        <translation>der bisherige Spielverlauf ist unlesbar: %1</translation>
    </message>
    <message>
        <source>an unexpected input of our own</source>
        <translation>eine unerwartete eigene Eingabe</translation>
    </message>
    <message>
        <source>the match so far ends before the tick the host has run</source>
        <translation>der bisherige Spielverlauf endet vor dem Tick, den der Host gespielt hat</translation>
    </message>
    <message>
        <source>Connecting to %1 to watch…</source>
        <translation>Verbinde mit %1 zum Zusehen…</translation>
    </message>
    <message>
        <source>Connected to %1, asking to watch…</source>
        <translation>Mit %1 verbunden, bitte ums Zusehen…</translation>
    </message>
    <message>
        <source>Watching the match at %1.</source>
        <translation>Sehe der Partie bei %1 zu.</translation>
    </message>
    <message>
        <source>No match is being played at %1 yet; asking again…</source>
        <translation>Bei %1 läuft noch keine Partie; frage erneut…</translation>
    </message>
    <message>
        <source>No match is being played at %1.</source>
        <translation>Bei %1 läuft keine Partie.</translation>
    </message>
    <message>
        <source>As many are watching the match at %1 as may.</source>
        <translation>Der Partie bei %1 sehen schon so viele zu, wie dürfen.</translation>
    </message>
    <message>
        <source>The host at %1 runs another version of the game.</source>
        <translation>Der Host bei %1 hat eine andere Version des Spiels.</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>Die Partie ist vorbei.</translation>
    </message>
    <message>
        <source>The match at %1 stopped sending; watching has ended.</source>
        <translation>Die Partie bei %1 sendet nichts mehr; das Zusehen ist beendet.</translation>
    </message>
    <message>
        <source>The host dropped this spectator: it fell behind or stopped answering.</source>
        <translation>Der Host hat diesen Zuschauer getrennt: Er kam nicht mehr mit oder antwortete nicht mehr.</translation>
    </message>
    <message>
        <source>The host dropped this spectator for its messages.</source>
        <translation>Der Host hat diesen Zuschauer wegen seiner Nachrichten getrennt.</translation>
    </message>
    <message>
        <source>The connection to the match was lost; watching has ended.</source>
        <translation>Die Verbindung zur Partie ist abgerissen; das Zusehen ist beendet.</translation>
    </message>
    <message>
        <source>The host sent a malformed message (%1); watching has ended.</source>
        <translation>Der Host hat eine fehlerhafte Nachricht geschickt (%1); das Zusehen ist beendet.</translation>
    </message>
    <message>
        <source>The host sent the match out of order; watching has ended.</source>
        <translation>Der Host hat die Partie in falscher Reihenfolge geschickt; das Zusehen ist beendet.</translation>
    </message>
    <message>
        <source>The match as the host sent it cannot be played: %1.</source>
        <translation>Die Partie, wie der Host sie geschickt hat, lässt sich nicht abspielen: %1.</translation>
    </message>
    <message>
        <source>The host sent a message a spectator has no use for; watching has ended.</source>
        <translation>Der Host hat eine Nachricht geschickt, mit der ein Zuschauer nichts anfangen kann; das Zusehen ist beendet.</translation>
    </message>
    <message>
        <source>Waiting %1 s for the other player to come back to the match…</source>
        <translation>Warte %1 s, bis der andere Spieler in die Partie zurückkommt…</translation>
    </message>
    <message>
        <source>The other player is back; taking the match up again…</source>
        <translation>Der andere Spieler ist zurück; die Partie wird wieder aufgenommen…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s.</source>
        <translation>Der andere Spieler ist nicht innerhalb von %1 s zurückgekommen.</translation>
    </message>
    <message>
        <source>an unexpected rejoin</source>
        <translation>eine unerwartete Rückkehr</translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>Playing over the Internet is not available: %1.</source>
        <translation>Spielen über das Internet ist nicht verfügbar: %1.</translation>
    </message>
    <message>
        <source>no module</source>
        <translation>kein Modul</translation>
    </message>
    <message>
        <source>The other player&apos;s key was unusable.</source>
        <translation>Der Schlüssel des anderen Spielers war unbrauchbar.</translation>
    </message>
    <message>
        <source>The encryption library could not be set up.</source>
        <translation>Die Verschlüsselungsbibliothek konnte nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>No network address to play on was found here.</source>
        <translation>Hier wurde keine Netzwerkadresse zum Spielen gefunden.</translation>
    </message>
    <message>
        <source>No path to the other player was found: the routers between you let nothing through.</source>
        <translation>Es wurde kein Weg zum anderen Spieler gefunden: Die Router dazwischen lassen nichts durch.</translation>
    </message>
    <message>
        <source>No path to the other player was found within %1 s.</source>
        <translation>Innerhalb von %1 s wurde kein Weg zum anderen Spieler gefunden.</translation>
    </message>
    <message>
        <source>The other player&apos;s network addresses were unreadable.</source>
        <translation>Die Netzwerkadressen des anderen Spielers waren unlesbar.</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>Die Netzwerkbibliothek konnte nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>The server offers no relay, so a relayed path cannot be made.</source>
        <translation>Der Server bietet kein Relay, also ist kein Weg über ein Relay möglich.</translation>
    </message>
    <message>
        <source>The server %1 offers no game rooms (no multi-user chat).</source>
        <translation>Der Server %1 bietet keine Spielräume (kein Mehrbenutzer-Chat).</translation>
    </message>
    <message>
        <source>The server %1 would not set up the game room.</source>
        <translation>Der Server %1 wollte den Spielraum nicht einrichten.</translation>
    </message>
    <message>
        <source>This game already has two players.</source>
        <translation>Dieses Spiel hat schon zwei Spieler.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room: %2.</source>
        <translation>Der Server %1 wollte den Spielraum nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room.</source>
        <translation>Der Server %1 wollte den Spielraum nicht öffnen.</translation>
    </message>
    <message>
        <source>There is no game with the code %1: check it, or ask for a new one.</source>
        <translation>Es gibt kein Spiel mit dem Code %1: Bitte prüfen oder einen neuen erbitten.</translation>
    </message>
    <message>
        <source>The game with the code %1 has ended.</source>
        <translation>Das Spiel mit dem Code %1 ist zu Ende.</translation>
    </message>
    <message>
        <source>The other player left.</source>
        <translation>Der andere Spieler ist gegangen.</translation>
    </message>
    <message>
        <source>The server %1 gave no room for a new game.</source>
        <translation>Der Server %1 gab keinen Raum für ein neues Spiel.</translation>
    </message>
    <message>
        <source>The other player&apos;s message was unreadable.</source>
        <translation>Die Nachricht des anderen Spielers war unlesbar.</translation>
    </message>
    <message>
        <source>The connection was tampered with on the way: the other player&apos;s key did not match the invite code, so the game did not connect.</source>
        <translation>Die Verbindung wurde unterwegs manipuliert: Der Schlüssel des anderen Spielers passte nicht zum Einladungscode, deshalb wurde das Spiel nicht verbunden.</translation>
    </message>
    <message>
        <source>Cannot reach the server %1.</source>
        <translation>Der Server %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The other player did not answer.</source>
        <translation>Der andere Spieler hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The server %1 did not answer.</source>
        <translation>Der Server %1 hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The server %1 did not answer as a game server (XMPP) does.</source>
        <translation>Der Server %1 hat nicht wie ein Spielserver (XMPP) geantwortet.</translation>
    </message>
    <message>
        <source>The connection to the server %1 was lost.</source>
        <translation>Die Verbindung zum Server %1 ist abgerissen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>„%1“ ist keine Portnummer (1..65535)</translation>
    </message>
    <message>
        <source>the server must be given by its name, as its XMPP address has it</source>
        <translation>der Server ist mit seinem Namen anzugeben, wie ihn seine XMPP-Adresse enthält</translation>
    </message>
    <message>
        <source>the server must be given by its name, not a number, as its XMPP address has it</source>
        <translation>der Server ist mit seinem Namen anzugeben, nicht mit einer Nummer, wie ihn seine XMPP-Adresse enthält</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>the replay file is empty</source>
        <translation>die Aufzeichnungsdatei ist leer</translation>
    </message>
    <message>
        <source>not a Marvoke replay file</source>
        <translation>keine Marvoke-Aufzeichnung</translation>
    </message>
    <message>
        <source>the replay file is too large (over %1 MiB)</source>
        <translation>die Aufzeichnungsdatei ist zu groß (über %1 MiB)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 bytes)</source>
        <translation>die Aufzeichnungsdatei ist abgeschnitten (%1 Byte)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 of %2 bytes)</source>
        <translation>die Aufzeichnungsdatei ist abgeschnitten (%1 von %2 Byte)</translation>
    </message>
    <message>
        <source>the replay was recorded by a newer Marvoke (file format %1; this one reads up to %2)</source>
        <translation>die Aufzeichnung stammt von einem neueren Marvoke (Dateiformat %1; dieses liest bis %2)</translation>
    </message>
    <message>
        <source>the replay was recorded on a game area of %1 x %2 pixels; this game plays on %3 x %4</source>
        <translation>die Aufzeichnung entstand auf einem Spielfeld von %1 x %2 Pixeln; dieses Spiel läuft auf %3 x %4</translation>
    </message>
    <message>
        <source>the replay file is damaged: its checksum does not match its contents</source>
        <translation>die Aufzeichnungsdatei ist beschädigt: ihre Prüfsumme passt nicht zum Inhalt</translation>
    </message>
    <message>
        <source>the replay file is damaged: no game version</source>
        <translation>die Aufzeichnungsdatei ist beschädigt: keine Spielversion</translation>
    </message>
    <message>
        <source>the replay file is damaged: the game version is not plain text</source>
        <translation>die Aufzeichnungsdatei ist beschädigt: die Spielversion ist kein einfacher Text</translation>
    </message>
    <message>
        <source>the replay file is damaged: a win count is out of range</source>
        <translation>die Aufzeichnungsdatei ist beschädigt: ein Siegzähler liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>the replay file is damaged: the computer&apos;s walk is out of range</source>
        <translation>die Aufzeichnungsdatei ist beschädigt: der Weg des Computers liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at the start is out of range</source>
        <translation>die Aufzeichnungsdatei ist beschädigt: %1 liegt zu Beginn außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at byte %2</source>
        <translation>die Aufzeichnungsdatei ist beschädigt: %1 bei Byte %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a replay file (not a regular file)</source>
        <translation>%1 ist keine Aufzeichnungsdatei (keine normale Datei)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 bytes after the end</source>
        <translation>%1 Byte nach dem Ende</translation>
    </message>
    <message>
        <source>a header of the wrong size</source>
        <translation>ein Kopf der falschen Größe</translation>
    </message>
    <message>
        <source>file format 0</source>
        <translation>Dateiformat 0</translation>
    </message>
    <message>
        <source>unknown record %1</source>
        <translation>unbekannter Eintrag %1</translation>
    </message>
    <message>
        <source>%1 has the value %2 outside %3..%4</source>
        <translation>%1 hat den Wert %2 außerhalb von %3..%4</translation>
    </message>
    <message>
        <source>a setting&apos;s value is cut or too long</source>
        <translation>der Wert einer Einstellung ist abgeschnitten oder zu lang</translation>
    </message>
    <message>
        <source>a run of idle ticks is cut, too long or shorter than 2</source>
        <translation>eine Folge ruhiger Ticks ist abgeschnitten, zu lang oder kürzer als 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the replay is too long (%1 minutes or more; a match may last up to %2 hours)</source>
        <translation>die Aufzeichnung ist zu lang (%1 Minuten oder mehr; eine Partie darf bis zu %2 Stunden dauern)</translation>
    </message>
    <message>
        <source>the replay is too large (over %1 MiB)</source>
        <translation>die Aufzeichnung ist zu groß (über %1 MiB)</translation>
    </message>
    <message>
        <source>the replay is of another file format</source>
        <translation>die Aufzeichnung hat ein anderes Dateiformat</translation>
    </message>
    <message>
        <source>no number is left for a new match in %1</source>
        <translation>in %1 ist keine Nummer für eine neue Partie mehr frei</translation>
    </message>
</context>
<context>
    <name>ReplayList</name>
    <message>
        <source>kept %1</source>
        <translation>gespeichert %1</translation>
    </message>
    <message>
        <source>%1, damaged</source>
        <translation>%1, beschädigt</translation>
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
        <translation>%1, %2, %3–%4 zu Beginn</translation>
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
        <source>Cannot watch &quot;%1&quot;: %2.</source>
        <translation>Zuschauen bei „%1“ nicht möglich: %2.</translation>
    </message>
    <message>
        <source>%1 watching</source>
        <translation>%1 sehen zu</translation>
    </message>
    <message>
        <source>%1 is not a UDP port (1..65535).</source>
        <translation>%1 ist kein UDP-Port (1..65535).</translation>
    </message>
    <message>
        <source>Cannot join &quot;%1&quot;: %2.</source>
        <translation>Beitritt zu „%1“ nicht möglich: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an invite code: six letters and digits, like K7M-Q2P.</source>
        <translation>„%1“ ist kein Einladungscode: sechs Buchstaben und Ziffern, etwa K7M-Q2P.</translation>
    </message>
    <message>
        <source>Cannot use the server &quot;%1&quot;: %2.</source>
        <translation>Der Server „%1“ ist nicht verwendbar: %2.</translation>
    </message>
    <message>
        <source>Connecting to the server…</source>
        <translation>Verbinde mit dem Server…</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Warte auf den anderen Spieler…</translation>
    </message>
    <message>
        <source>Finding a path to the other player…</source>
        <translation>Suche einen Weg zum anderen Spieler…</translation>
    </message>
    <message>
        <source>Playing through a relay: a little slower</source>
        <translation>Spiel über ein Relay: etwas langsamer</translation>
    </message>
    <message>
        <source>Found a direct path</source>
        <translation>Direkter Weg gefunden</translation>
    </message>
    <message>
        <source>%1, %2 ms</source>
        <translation>%1, %2 ms</translation>
    </message>
    <message>
        <source>relayed</source>
        <translation>über Relay</translation>
    </message>
    <message>
        <source>direct</source>
        <translation>direkt</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Du hast das Netzwerkspiel verlassen.</translation>
    </message>
</context>
<context>
    <name>marvoke::ReplaySection</name>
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
    <message>
        <source>The match could not be kept: %1</source>
        <translation>Die Partie konnte nicht aufbewahrt werden: %1</translation>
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
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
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
    <message>
        <source>Host on the &amp;Internet</source>
        <translation>Im &amp;Internet eröffnen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>invite code, or address:port</source>
        <translation>Einladungscode oder Adresse:Port</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code</source>
        <translation>Der XMPP-Server, auf dem sich Spieler per Einladungscode treffen</translation>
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
