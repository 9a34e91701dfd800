<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Marvoke V1.1: a two-player artillery game.</source>
        <translation>Marvoke V1.1: un juego de artillería para dos jugadores.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and exit.</source>
        <translation>Muestra la versión del juego y sale.</translation>
    </message>
    <message>
        <source>Watch the replay FILE on the game page, then play on.</source>
        <translation>Muestra la repetición FILE en la página del juego y luego sigue la partida.</translation>
    </message>
    <message>
        <source>Host a network game on UDP port PORT (the argument after it; %1 without one) and wait for a player.</source>
        <translation>Crea una partida en red en el puerto UDP PORT (el argumento siguiente; %1 si no hay) y espera a un jugador.</translation>
    </message>
    <message>
        <source>--host takes a UDP port number 1..65535, not %1</source>
        <translation>--host espera un número de puerto UDP de 1 a 65535, no %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>--replay needs the name of a replay file</source>
        <translation>--replay necesita el nombre de un archivo de repetición</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST (port %1 unless given), or over the Internet by an invite code such as K7M-Q2P.</source>
        <translation>Unirse a la partida en red alojada en HOST (puerto %1 si no se indica), o por Internet con un código de invitación como K7M-Q2P.</translation>
    </message>
    <message>
        <source>Host a game over the Internet: prints an invite code for the other player, who joins with --join CODE.</source>
        <translation>Alojar una partida por Internet: muestra un código de invitación para el otro jugador, que se une con --join CODE.</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code (default %1).</source>
        <translation>El servidor XMPP donde los jugadores se encuentran por código de invitación (por omisión %1).</translation>
    </message>
    <message>
        <source>--host, --invite, --join and --replay exclude each other</source>
        <translation>--host, --invite, --join y --replay se excluyen entre sí</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1 is not one key</source>
        <translation>%1 no es una sola tecla</translation>
    </message>
    <message>
        <source>%1 = %2 names no key to play with</source>
        <translation>%1 = %2 no indica ninguna tecla para jugar</translation>
    </message>
    <message>
        <source>%1 is not a pad from 0 to %2</source>
        <translation>%1 no es un mando del 0 al %2</translation>
    </message>
    <message>
        <source>both players have pad %1</source>
        <translation>ambos jugadores tienen el mando %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>no es un archivo de configuración</translation>
    </message>
    <message>
        <source>unknown entry %1</source>
        <translation>entrada desconocida %1</translation>
    </message>
    <message>
        <source>The controls in %1 were not used: %2. The default controls are in force.</source>
        <translation>No se usaron los controles de %1: %2. Se aplican los controles predeterminados.</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>ocupa más de %1 KiB</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>no se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>Gamepads</name>
    <message>
        <source>stick or d-pad up</source>
        <translation>stick o cruceta arriba</translation>
    </message>
    <message>
        <source>stick or d-pad down</source>
        <translation>stick o cruceta abajo</translation>
    </message>
    <message>
        <source>stick or d-pad left</source>
        <translation>stick o cruceta izquierda</translation>
    </message>
    <message>
        <source>stick or d-pad right</source>
        <translation>stick o cruceta derecha</translation>
    </message>
    <message>
        <source>A, let go to fire</source>
        <translation>A, suelta para disparar</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>turn the cannon up (counter-clockwise)</source>
        <translation>girar el cañón hacia arriba (sentido antihorario)</translation>
    </message>
    <message>
        <source>turn the cannon down (clockwise)</source>
        <translation>girar el cañón hacia abajo (sentido horario)</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>moverse a la derecha</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>moverse a la izquierda</translation>
    </message>
    <message>
        <source>charge the cannon: hold the key, then let go to fire</source>
        <translation>cargar el cañón: mantén la tecla y suéltala para disparar</translation>
    </message>
    <message>
        <source>fire a super shot</source>
        <translation>lanzar un supertiro</translation>
    </message>
    <message>
        <source>HOW TO PLAY THIS GAME</source>
        <translation>CÓMO SE JUEGA</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <translation>Jugador 1:</translation>
    </message>
    <message>
        <source>Player 2 (uses the numeric keyboard! Without one, the second keys):</source>
        <translation>Jugador 2 (¡usa el teclado numérico! Sin él, las segundas teclas):</translation>
    </message>
    <message>
        <source>Gamepads: the first pad plays the left ship, the second the right one. The stick or the d-pad moves and turns, A charges (let go to fire), B fires a super shot, Start pauses.</source>
        <translation>Mandos: el primer mando lleva la nave izquierda y el segundo la derecha. El stick o la cruceta mueven y giran, A carga (suelta para disparar), B lanza un supertiro, Start pausa.</translation>
    </message>
    <message>
        <source>The &quot;Controls&quot; page changes the keys and the pads.</source>
        <translation>En la página «Controles» se cambian las teclas y los mandos.</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>Aviso:</translation>
    </message>
    <message>
        <source>The game needs a display of at least 800 x 600 pixels with thousands of colours or more; on a display of 256 colours it does not start. 64K colours or more are recommended.</source>
        <translation>El juego necesita una pantalla de al menos 800 x 600 píxeles con miles de colores o más; con 256 colores no arranca. Se recomiendan 64K colores o más.</translation>
    </message>
    <message>
        <source>Tips:</source>
        <translation>Consejos:</translation>
    </message>
    <message>
        <source>Stand completely still, touching no key, and you earn an energy recharge of 10 percent and an extra super shot.</source>
        <translation>Quédate totalmente quieto, sin tocar ninguna tecla, y recuperarás un 10 por ciento de energía y un supertiro extra.</translation>
    </message>
    <message>
        <source>Tap the fire key so that the shot lands close by: it digs a bunker, from which you can fire. This works well against a human opponent, though the computer aims very well.</source>
        <translation>Pulsa brevemente la tecla de disparo para que el tiro caiga cerca: cava un búnker desde el que puedes disparar. Funciona bien contra un rival humano, aunque el ordenador apunta muy bien.</translation>
    </message>
    <message>
        <source>The hardest level is with the &quot;Computer Shooting abilities:&quot; track bar at the far left.</source>
        <translation>El nivel más difícil es con la barra «Puntería del ordenador:» del todo a la izquierda.</translation>
    </message>
    <message>
        <source>More keys, network play and replays:</source>
        <translation>Más teclas, juego en red y repeticiones:</translation>
    </message>
    <message>
        <source>%1 = start a new game (&quot;Start New!&quot;)</source>
        <translation>%1 = empezar una partida nueva («Nueva partida»)</translation>
    </message>
    <message>
        <source>%1 = pause, and %1 again to go on</source>
        <translation>%1 = pausa, y %1 otra vez para seguir</translation>
    </message>
    <message>
        <source>Network game: on the &quot;Network and replays&quot; page one player hosts on a UDP port and the other joins at the host&apos;s address. Each window plays its own ship, the host the left one and the joiner the right one, with either player&apos;s keys (%1, or %2). The host&apos;s settings count for both, and either player&apos;s Pause stops both.</source>
        <translation>Partida en red: en la página «Red y repeticiones» un jugador crea la partida en un puerto UDP y el otro se une en la dirección del anfitrión. Cada ventana juega con su propia nave, el anfitrión con la izquierda y quien se une con la derecha, con las teclas de cualquiera de los dos jugadores (%1, o %2). Valen los ajustes del anfitrión, y la pausa de cualquiera detiene a los dos.</translation>
    </message>
    <message>
        <source>Replays: the last 20 matches are kept; the same page plays one again on the game page, at normal, double or four times the speed. No key plays in a replay.</source>
        <translation>Repeticiones: se guardan las últimas 20 partidas; la misma página vuelve a mostrar una en la página del juego, a velocidad normal, doble o cuádruple. Durante una repetición no juega ninguna tecla.</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>%1 cannot be used for playing</source>
        <translation>%1 no sirve para jugar</translation>
    </message>
    <message>
        <source>%1 is taken by “%2” (Alt+%1)</source>
        <translation>%1 lo usa «%2» (Alt+%1)</translation>
    </message>
    <message>
        <source>%1 is taken by player %2 (%3)</source>
        <translation>%1 lo usa el jugador %2 (%3)</translation>
    </message>
    <message>
        <source>player %1 has no key for %2</source>
        <translation>el jugador %1 no tiene tecla para «%2»</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 está asignada dos veces</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>cannon up</source>
        <translation>cañón arriba</translation>
    </message>
    <message>
        <source>cannon down</source>
        <translation>cañón abajo</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>charge and fire</source>
        <translation>cargar y disparar</translation>
    </message>
    <message>
        <source>super shot</source>
        <translation>supertiro</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>No MIDI file was named.</source>
        <translation>No se indicó ningún archivo MIDI.</translation>
    </message>
    <message>
        <source>Cannot find the file &quot;%1&quot;. Make sure the path and file name are correct.</source>
        <translation>No se encuentra el archivo «%1». Comprueba la ruta y el nombre del archivo.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>No se puede leer el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;.</source>
        <translation>No se puede leer el archivo «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>El archivo «%1» está vacío.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a MIDI tune (%2 bytes; at most %3 are played).</source>
        <translation>El archivo «%1» es demasiado grande para ser una melodía MIDI (%2 bytes; se tocan como mucho %3).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a MIDI file.</source>
        <translation>El archivo «%1» no es un archivo MIDI.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is cut short: %2.</source>
        <translation>El archivo MIDI «%1» está cortado: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is damaged: %2.</source>
        <translation>El archivo MIDI «%1» está dañado: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; cannot be played: %2.</source>
        <translation>El archivo MIDI «%1» no se puede tocar: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1 in %2); the package timgm6mb-soundfont provides one.</source>
        <translation>No se encontró ninguna SoundFont General MIDI (se buscó %1 en %2); el paquete timgm6mb-soundfont trae una.</translation>
    </message>
    <message>
        <source>The SoundFont %1 is damaged: it cannot be loaded.</source>
        <translation>La SoundFont %1 está dañada: no se puede cargar.</translation>
    </message>
    <message>
        <source>The SoundFonts %1 are damaged: none of them can be loaded.</source>
        <translation>Las SoundFonts %1 están dañadas: no se puede cargar ninguna.</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1).</source>
        <translation>No se pudo abrir ningún dispositivo de audio (%1).</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1). %2.</source>
        <translation>No se pudo abrir ningún dispositivo de audio (%1). %2.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Ningún dispositivo MCI abierto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de error desconocido</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>«%1» no es un número de puerto (1..65535)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a host name or IPv4 address</source>
        <translation>«%1» no es un nombre de host ni una dirección IPv4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IPv6 address</source>
        <translation>«%1» no es una dirección IPv6</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not written [IPv6 address]:PORT</source>
        <translation>«%1» no tiene la forma [dirección IPv6]:PUERTO</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>No se pudo preparar la biblioteca de red.</translation>
    </message>
    <message>
        <source>Cannot listen on UDP port %1: is another program using it?</source>
        <translation>No se puede escuchar en el puerto UDP %1: ¿lo usa otro programa?</translation>
    </message>
    <message>
        <source>Cannot open a UDP socket.</source>
        <translation>No se puede abrir un socket UDP.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>No se puede conectar con %1.</translation>
    </message>
    <message>
        <source>Looking up %1…</source>
        <translation>Buscando %1…</translation>
    </message>
    <message>
        <source>Could not look up %1: no answer within %2 s.</source>
        <translation>No se pudo resolver %1: sin respuesta en %2 s.</translation>
    </message>
    <message>
        <source>Could not look up %1: %2.</source>
        <translation>No se pudo resolver %1: %2.</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>host desconocido</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <translation>Esperando a un jugador en el puerto %1…</translation>
    </message>
    <message>
        <source>%1 Waiting for a player on port %2…</source>
        <translation>%1 Esperando a un jugador en el puerto %2…</translation>
    </message>
    <message>
        <source>Connected to %1, agreeing on the game…</source>
        <translation>Conectado con %1, acordando la partida…</translation>
    </message>
    <message>
        <source>A player is joining…</source>
        <translation>Un jugador se está uniendo…</translation>
    </message>
    <message>
        <source>A player did not finish joining.</source>
        <translation>Un jugador no terminó de unirse.</translation>
    </message>
    <message>
        <source>version %1 (network protocol %2)</source>
        <translation>versión %1 (protocolo de red %2)</translation>
    </message>
    <message>
        <source>A player with %1 was turned away: this game is %2.</source>
        <translation>Se rechazó a un jugador con la %1: este juego es la %2.</translation>
    </message>
    <message>
        <source>The host runs %1, this game is %2: the game cannot start.</source>
        <translation>El anfitrión tiene la %1 y este juego la %2: la partida no puede empezar.</translation>
    </message>
    <message>
        <source>The host at %1 is already playing with someone else.</source>
        <translation>El anfitrión en %1 ya está jugando con otra persona.</translation>
    </message>
    <message>
        <source>This match is waiting for its own player.</source>
        <translation>Esta partida espera a su propio jugador.</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the left ship).</source>
        <translation>Jugando contra el otro jugador (eres la nave izquierda).</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the right ship).</source>
        <translation>Jugando contra el otro jugador (eres la nave derecha).</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1; stopping…</source>
        <translation>Las dos partidas se desincronizaron en el tick %1; deteniendo…</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1: the network game is stopped; %2.</source>
        <translation>Las dos partidas se desincronizaron en el tick %1: la partida en red se ha detenido; %2.</translation>
    </message>
    <message>
        <source>no report was written</source>
        <translation>no se escribió ningún informe</translation>
    </message>
    <message>
        <source>the report is in %1</source>
        <translation>el informe está en %1</translation>
    </message>
    <message>
        <source>the report could not be written to %1</source>
        <translation>no se pudo escribir el informe en %1</translation>
    </message>
    <message>
        <source>No game answered at %1.</source>
        <translation>Ninguna partida respondió en %1.</translation>
    </message>
    <message>
        <source>The other player left the game; it goes on here as a local game.</source>
        <translation>El otro jugador dejó la partida; sigue aquí como partida local.</translation>
    </message>
    <message>
        <source>The other side found our messages malformed and closed the connection.</source>
        <translation>El otro lado consideró erróneos nuestros mensajes y cerró la conexión.</translation>
    </message>
    <message>
        <source>The other side found the two games out of step: the network game is stopped.</source>
        <translation>El otro lado vio las partidas desincronizadas: la partida en red se ha detenido.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost; the game goes on here as a local game.</source>
        <translation>Se perdió la conexión con el otro jugador; la partida sigue aquí como partida local.</translation>
    </message>
    <message>
        <source>A player sent a malformed message (%1) and was turned away.</source>
        <translation>Un jugador envió un mensaje erróneo (%1) y fue rechazado.</translation>
    </message>
    <message>
        <source>The other side sent a malformed message (%1); the connection is closed.</source>
        <translation>El otro lado envió un mensaje erróneo (%1); la conexión se ha cerrado.</translation>
    </message>
    <message>
        <source>Messages that do not fit this match arrived (%1): damaged on the way or not from the other player. The network game is stopped.</source>
        <translation>Llegaron mensajes que no encajan con esta partida (%1): dañados por el camino o no enviados por el otro jugador. La partida en red se ha detenido.</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Has dejado la partida en red.</translation>
    </message>
    <message>
        <source>Connection lost, trying to reconnect… (%1 s)</source>
        <translation>Conexión perdida, intentando reconectar… (%1 s)</translation>
    </message>
    <message>
        <source>The connection is back; playing on.</source>
        <translation>La conexión ha vuelto; se sigue jugando.</translation>
    </message>
    <message>
        <source>an unexpected greeting</source>
        <translation>un saludo inesperado</translation>
    </message>
    <message>
        <source>an unexpected welcome</source>
        <translation>una bienvenida inesperada</translation>
    </message>
    <message>
        <source>an unexpected refusal</source>
        <translation>un rechazo inesperado</translation>
    </message>
    <message>
        <source>an unexpected seat</source>
        <translation>un puesto inesperado</translation>
    </message>
    <message>
        <source>an unexpected resume</source>
        <translation>una reanudación inesperada</translation>
    </message>
    <message>
        <source>input before the game started</source>
        <translation>entradas antes de empezar la partida</translation>
    </message>
    <message>
        <source>settings from the joining side</source>
        <translation>ajustes del lado que se une</translation>
    </message>
    <message>
        <source>input for tick %1 out of order</source>
        <translation>entradas para el tick %1 fuera de orden</translation>
    </message>
    <message>
        <source>input for tick %1 too far ahead</source>
        <translation>entradas para el tick %1 demasiado adelantadas</translation>
    </message>
    <message>
        <source>a state hash before the game started</source>
        <translation>un hash de estado antes de empezar la partida</translation>
    </message>
    <message>
        <source>a state hash for tick %1 out of turn</source>
        <translation>un hash de estado para el tick %1 fuera de turno</translation>
    </message>
    <message>
        <source>a second trace</source>
        <translation>una segunda traza</translation>
    </message>
    <message>
        <source>a trace before the game started</source>
        <translation>una traza antes de empezar la partida</translation>
    </message>
    <message>
        <source>a count of watchers from the joining side</source>
        <translation>un número de espectadores del lado que se une</translation>
    </message>
    <message>
        <source>a message a player has no use for</source>
        <translation>un mensaje que a un jugador no le sirve</translation>
    </message>
    <message>
        <source>message too short</source>
        <translation>mensaje demasiado corto</translation>
    </message>
    <message>
        <source>message too long</source>
        <translation>mensaje demasiado largo</translation>
    </message>
    <message>
        <source>unknown message type %1</source>
        <translation>tipo de mensaje desconocido %1</translation>
    </message>
    <message>
        <source>The other player&apos;s game ended. Waiting %1 s for them to come back…</source>
        <translation>La partida del otro jugador terminó. Esperando %1 s a que vuelva…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s; the game goes on here as a local game.</source>
        <translation>El otro jugador no volvió en %1 s; la partida sigue aquí como partida local.</translation>
    </message>
    <message>
        <source>The other player is back and catching up; playing on.</source>
        <translation>El otro jugador ha vuelto y se está poniendo al día; se sigue jugando.</translation>
    </message>
    <message>
        <source>Back in the match; catching up…</source>
        <translation>De vuelta en la partida; poniéndose al día…</translation>
    </message>
    <message>
        <source>an unexpected piece of the match</source>
        <translation>un trozo inesperado de la partida</translation>
    </message>
    <message>
        <source>the match so far cannot be read: %1</source>
        <translation>la partida hasta ahora no se puede leer: %1</translation>
    </message>
    <message>
        <source>an unexpected input of our own</source>
        <translation>una entrada inesperada propia</translation>
    </message>
    <message>
        <source>the match so far ends before the tick the host has run</source>
        <translation>la partida hasta ahora termina antes del tick que jugó el anfitrión</translation>
    </message>
    <message>
        <source>Connecting to %1 to watch…</source>
        <translation>Conectando con %1 para mirar…</translation>
    </message>
    <message>
        <source>Connected to %1, asking to watch…</source>
        <translation>Conectado con %1, pidiendo mirar…</translation>
    </message>
    <message>
        <source>Watching the match at %1.</source>
        <translation>Mirando la partida en %1.</translation>
    </message>
    <message>
        <source>No match is being played at %1 yet; asking again…</source>
        <translation>Todavía no se juega ninguna partida en %1; se vuelve a preguntar…</translation>
    </message>
    <message>
        <source>No match is being played at %1.</source>
        <translation>No se juega ninguna partida en %1.</translation>
    </message>
    <message>
        <source>As many are watching the match at %1 as may.</source>
        <translation>La partida en %1 ya tiene todos los espectadores permitidos.</translation>
    </message>
    <message>
        <source>The host at %1 runs another version of the game.</source>
        <translation>El anfitrión en %1 tiene otra versión del juego.</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>La partida ha terminado.</translation>
    </message>
    <message>
        <source>The match at %1 stopped sending; watching has ended.</source>
        <translation>La partida en %1 dejó de enviar; se acabó mirar.</translation>
    </message>
    <message>
        <source>The host dropped this spectator: it fell behind or stopped answering.</source>
        <translation>El anfitrión desconectó a este espectador: se quedó atrás o dejó de responder.</translation>
    </message>
    <message>
        <source>The host dropped this spectator for its messages.</source>
        <translation>El anfitrión desconectó a este espectador por sus mensajes.</translation>
    </message>
    <message>
        <source>The connection to the match was lost; watching has ended.</source>
        <translation>Se perdió la conexión con la partida; se acabó mirar.</translation>
    </message>
    <message>
        <source>The host sent a malformed message (%1); watching has ended.</source>
        <translation>El anfitrión envió un mensaje erróneo (%1); se acabó mirar.</translation>
    </message>
    <message>
        <source>The host sent the match out of order; watching has ended.</source>
        <translation>El anfitrión envió la partida en desorden; se acabó mirar.</translation>
    </message>
    <message>
        <source>The match as the host sent it cannot be played: %1.</source>
        <translation>La partida tal como la envió el anfitrión no se puede reproducir: %1.</translation>
    </message>
    <message>
        <source>The host sent a message a spectator has no use for; watching has ended.</source>
        <translation>El anfitrión envió un mensaje que a un espectador no le sirve; se acabó mirar.</translation>
    </message>
    <message>
        <source>Waiting %1 s for the other player to come back to the match…</source>
        <translation>Esperando %1 s a que el otro jugador vuelva a la partida…</translation>
    </message>
    <message>
        <source>The other player is back; taking the match up again…</source>
        <translation>El otro jugador ha vuelto; se retoma la partida…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s.</source>
        <translation>El otro jugador no volvió en %1 s.</translation>
    </message>
    <message>
        <source>an unexpected rejoin</source>
        <translation>una vuelta inesperada</translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>Playing over the Internet is not available: %1.</source>
        <translation>Jugar por Internet no está disponible: %1.</translation>
    </message>
    <message>
        <source>no module</source>
        <translation>ningún módulo</translation>
    </message>
    <message>
        <source>The other player&apos;s key was unusable.</source>
        <translation>La clave del otro jugador no servía.</translation>
    </message>
    <message>
        <source>The encryption library could not be set up.</source>
        <translation>No se pudo preparar la biblioteca de cifrado.</translation>
    </message>
    <message>
        <source>No network address to play on was found here.</source>
        <translation>Aquí no se encontró ninguna dirección de red para jugar.</translation>
    </message>
    <message>
        <source>No path to the other player was found: the routers between you let nothing through.</source>
        <translation>No se encontró camino hasta el otro jugador: los routers entre vosotros no dejan pasar nada.</translation>
    </message>
    <message>
        <source>No path to the other player was found within %1 s.</source>
        <translation>No se encontró camino hasta el otro jugador en %1 s.</translation>
    </message>
    <message>
        <source>The other player&apos;s network addresses were unreadable.</source>
        <translation>Las direcciones de red del otro jugador eran ilegibles.</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>No se pudo preparar la biblioteca de red.</translation>
    </message>
    <message>
        <source>The server offers no relay, so a relayed path cannot be made.</source>
        <translation>El servidor no ofrece relé, así que no se puede hacer un camino por relé.</translation>
    </message>
    <message>
        <source>The server %1 offers no game rooms (no multi-user chat).</source>
        <translation>El servidor %1 no ofrece salas de juego (sin chat multiusuario).</translation>
    </message>
    <message>
        <source>The server %1 would not set up the game room.</source>
        <translation>El servidor %1 no quiso preparar la sala de juego.</translation>
    </message>
    <message>
        <source>This game already has two players.</source>
        <translation>Esta partida ya tiene dos jugadores.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room: %2.</source>
        <translation>El servidor %1 no quiso abrir la sala de juego: %2.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room.</source>
        <translation>El servidor %1 no quiso abrir la sala de juego.</translation>
    </message>
    <message>
        <source>There is no game with the code %1: check it, or ask for a new one.</source>
        <translation>No hay ninguna partida con el código %1: compruébalo o pide uno nuevo.</translation>
    </message>
    <message>
        <source>The game with the code %1 has ended.</source>
        <translation>La partida con el código %1 ha terminado.</translation>
    </message>
    <message>
        <source>The other player left.</source>
        <translation>El otro jugador se fue.</translation>
    </message>
    <message>
        <source>The server %1 gave no room for a new game.</source>
        <translation>El servidor %1 no dio sala para una partida nueva.</translation>
    </message>
    <message>
        <source>The other player&apos;s message was unreadable.</source>
        <translation>El mensaje del otro jugador era ilegible.</translation>
    </message>
    <message>
        <source>The connection was tampered with on the way: the other player&apos;s key did not match the invite code, so the game did not connect.</source>
        <translation>La conexión fue manipulada por el camino: la clave del otro jugador no coincidía con el código de invitación, así que la partida no se conectó.</translation>
    </message>
    <message>
        <source>Cannot reach the server %1.</source>
        <translation>No se puede llegar al servidor %1.</translation>
    </message>
    <message>
        <source>The other player did not answer.</source>
        <translation>El otro jugador no respondió.</translation>
    </message>
    <message>
        <source>The server %1 did not answer.</source>
        <translation>El servidor %1 no respondió.</translation>
    </message>
    <message>
        <source>The server %1 did not answer as a game server (XMPP) does.</source>
        <translation>El servidor %1 no respondió como un servidor de juego (XMPP).</translation>
    </message>
    <message>
        <source>The connection to the server %1 was lost.</source>
        <translation>Se perdió la conexión con el servidor %1.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>«%1» no es un número de puerto (1..65535)</translation>
    </message>
    <message>
        <source>the server must be given by its name, as its XMPP address has it</source>
        <translation>el servidor debe indicarse por su nombre, tal como figura en su dirección XMPP</translation>
    </message>
    <message>
        <source>the server must be given by its name, not a number, as its XMPP address has it</source>
        <translation>el servidor debe indicarse por su nombre, no por un número, tal como figura en su dirección XMPP</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>the replay file is empty</source>
        <translation>el archivo de repetición está vacío</translation>
    </message>
    <message>
        <source>not a Marvoke replay file</source>
        <translation>no es un archivo de repetición de Marvoke</translation>
    </message>
    <message>
        <source>the replay file is too large (over %1 MiB)</source>
        <translation>el archivo de repetición es demasiado grande (más de %1 MiB)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 bytes)</source>
        <translation>el archivo de repetición está truncado (%1 bytes)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 of %2 bytes)</source>
        <translation>el archivo de repetición está truncado (%1 de %2 bytes)</translation>
    </message>
    <message>
        <source>the replay was recorded by a newer Marvoke (file format %1; this one reads up to %2)</source>
        <translation>la repetición se grabó con un Marvoke más nuevo (formato %1; este lee hasta el %2)</translation>
    </message>
    <message>
        <source>the replay was recorded on a game area of %1 x %2 pixels; this game plays on %3 x %4</source>
        <translation>la repetición se grabó en un área de juego de %1 x %2 píxeles; este juego usa %3 x %4</translation>
    </message>
    <message>
        <source>the replay file is damaged: its checksum does not match its contents</source>
        <translation>el archivo de repetición está dañado: su suma de control no coincide con su contenido</translation>
    </message>
    <message>
        <source>the replay file is damaged: no game version</source>
        <translation>el archivo de repetición está dañado: no tiene versión del juego</translation>
    </message>
    <message>
        <source>the replay file is damaged: the game version is not plain text</source>
        <translation>el archivo de repetición está dañado: la versión del juego no es texto simple</translation>
    </message>
    <message>
        <source>the replay file is damaged: a win count is out of range</source>
        <translation>el archivo de repetición está dañado: un recuento de victorias está fuera de rango</translation>
    </message>
    <message>
        <source>the replay file is damaged: the computer&apos;s walk is out of range</source>
        <translation>el archivo de repetición está dañado: el paseo del ordenador está fuera de rango</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at the start is out of range</source>
        <translation>el archivo de repetición está dañado: %1 al inicio está fuera de rango</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at byte %2</source>
        <translation>el archivo de repetición está dañado: %1 en el byte %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a replay file (not a regular file)</source>
        <translation>%1 no es un archivo de repetición (no es un archivo normal)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 bytes after the end</source>
        <translation>%1 bytes tras el final</translation>
    </message>
    <message>
        <source>a header of the wrong size</source>
        <translation>una cabecera de tamaño incorrecto</translation>
    </message>
    <message>
        <source>file format 0</source>
        <translation>formato de archivo 0</translation>
    </message>
    <message>
        <source>unknown record %1</source>
        <translation>registro desconocido %1</translation>
    </message>
    <message>
        <source>%1 has the value %2 outside %3..%4</source>
        <translation>%1 vale %2, fuera de %3..%4</translation>
    </message>
    <message>
        <source>a setting&apos;s value is cut or too long</source>
        <translation>el valor de un ajuste está cortado o es demasiado largo</translation>
    </message>
    <message>
        <source>a run of idle ticks is cut, too long or shorter than 2</source>
        <translation>una serie de ticks inactivos está cortada, es demasiado larga o más corta que 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the replay is too long (%1 minutes or more; a match may last up to %2 hours)</source>
        <translation>la repetición es demasiado larga (%1 minutos o más; una partida dura como mucho %2 horas)</translation>
    </message>
    <message>
        <source>the replay is too large (over %1 MiB)</source>
        <translation>la repetición es demasiado grande (más de %1 MiB)</translation>
    </message>
    <message>
        <source>the replay is of another file format</source>
        <translation>la repetición tiene otro formato de archivo</translation>
    </message>
    <message>
        <source>no number is left for a new match in %1</source>
        <translation>no queda ningún número para una partida nueva en %1</translation>
    </message>
</context>
<context>
    <name>ReplayList</name>
    <message>
        <source>kept %1</source>
        <translation>guardada %1</translation>
    </message>
    <message>
        <source>%1, damaged</source>
        <translation>%1, dañada</translation>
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
        <translation>%1, %2, %3–%4 al inicio</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 colours</source>
        <translation>%1 colores</translation>
    </message>
    <message>
        <source>its colours</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>Marvoke needs a display with thousands of colours or more (a colour depth of at least %1 bits); this display has %2 (a depth of %3 bits).</source>
        <translation>Marvoke necesita una pantalla con miles de colores o más (una profundidad de color de al menos %1 bits); esta pantalla tiene %2 (una profundidad de %3 bits).</translation>
    </message>
    <message>
        <source>Marvoke cannot be drawn smaller than its own size: the display scale is %1 (QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS); use a scale of 1 or more.</source>
        <translation>Marvoke no se puede dibujar más pequeño que su propio tamaño: la escala de la pantalla es %1 (QT_SCALE_FACTOR o QT_SCREEN_SCALE_FACTORS); usa una escala de 1 o más.</translation>
    </message>
    <message>
        <source>Marvoke needs a graphical desktop session: no X11 or Wayland display was found</source>
        <translation>Marvoke necesita una sesión de escritorio gráfica: no se encontró ninguna pantalla X11 ni Wayland</translation>
    </message>
</context>
<context>
    <name>marvoke::NetSection</name>
    <message>
        <source>Cannot watch &quot;%1&quot;: %2.</source>
        <translation>No se puede mirar «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 watching</source>
        <translation>%1 mirando</translation>
    </message>
    <message>
        <source>%1 is not a UDP port (1..65535).</source>
        <translation>%1 no es un puerto UDP (1..65535).</translation>
    </message>
    <message>
        <source>Cannot join &quot;%1&quot;: %2.</source>
        <translation>No se puede unir a «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an invite code: six letters and digits, like K7M-Q2P.</source>
        <translation>«%1» no es un código de invitación: seis letras y cifras, como K7M-Q2P.</translation>
    </message>
    <message>
        <source>Cannot use the server &quot;%1&quot;: %2.</source>
        <translation>No se puede usar el servidor «%1»: %2.</translation>
    </message>
    <message>
        <source>Connecting to the server…</source>
        <translation>Conectando con el servidor…</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Esperando al otro jugador…</translation>
    </message>
    <message>
        <source>Finding a path to the other player…</source>
        <translation>Buscando un camino hasta el otro jugador…</translation>
    </message>
    <message>
        <source>Playing through a relay: a little slower</source>
        <translation>Jugando a través de un relé: algo más lento</translation>
    </message>
    <message>
        <source>Found a direct path</source>
        <translation>Camino directo encontrado</translation>
    </message>
    <message>
        <source>%1, %2 ms</source>
        <translation>%1, %2 ms</translation>
    </message>
    <message>
        <source>relayed</source>
        <translation>por relé</translation>
    </message>
    <message>
        <source>direct</source>
        <translation>directo</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Has salido de la partida en red.</translation>
    </message>
</context>
<context>
    <name>marvoke::ReplaySection</name>
    <message>
        <source>This replay cannot be played.</source>
        <translation>Esta repetición no se puede reproducir.</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <translation>Viendo %1.</translation>
    </message>
    <message>
        <source>The replay has ended.</source>
        <translation>La repetición ha terminado.</translation>
    </message>
    <message>
        <source>The match could not be kept: %1</source>
        <translation>No se pudo guardar la partida: %1</translation>
    </message>
</context>
<context>
    <name>marvoke::TControlsPage</name>
    <message>
        <source>Player 1 (left ship)</source>
        <translation>Jugador 1 (nave izquierda)</translation>
    </message>
    <message>
        <source>Player 2 (right ship)</source>
        <translation>Jugador 2 (nave derecha)</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Segunda tecla</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Start = pause</source>
        <translation>Start = pausa</translation>
    </message>
    <message>
        <source>Plays with:</source>
        <translation>Juega con:</translation>
    </message>
    <message>
        <source>no pad</source>
        <translation>sin mando</translation>
    </message>
    <message>
        <source>pad %1</source>
        <translation>mando %1</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores</translation>
    </message>
    <message>
        <source>pad %1: %2</source>
        <translation>mando %1: %2</translation>
    </message>
    <message>
        <source>Pads connected: %1</source>
        <translation>Mandos conectados: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Not changed: %1.</source>
        <translation>Sin cambios: %1.</translation>
    </message>
    <message>
        <source>turns the cannon up</source>
        <translation>gira el cañón hacia arriba</translation>
    </message>
    <message>
        <source>turns the cannon down</source>
        <translation>gira el cañón hacia abajo</translation>
    </message>
    <message>
        <source>moves left</source>
        <translation>va a la izquierda</translation>
    </message>
    <message>
        <source>moves right</source>
        <translation>va a la derecha</translation>
    </message>
    <message>
        <source>charges and fires</source>
        <translation>carga y dispara</translation>
    </message>
    <message>
        <source>fires the super shot</source>
        <translation>lanza el supertiro</translation>
    </message>
    <message>
        <source>%1 now %2</source>
        <translation>%1 ahora %2</translation>
    </message>
    <message>
        <source>%1; %2 took its other place</source>
        <translation>%1; %2 pasó a su otro puesto</translation>
    </message>
    <message>
        <source>%1; %2 has no second key now</source>
        <translation>%1; «%2» ya no tiene segunda tecla</translation>
    </message>
    <message>
        <source>%1; %2 took %3</source>
        <translation>%1; «%2» tomó %3</translation>
    </message>
    <message>
        <source>Not changed: %1 is the only key for %2.</source>
        <translation>Sin cambios: %1 es la única tecla para «%2».</translation>
    </message>
</context>
<context>
    <name>marvoke::TForm1</name>
    <message>
        <source>Start &amp;New!</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Game window</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Settings, Statistics and game instructions</source>
        <translation>Ajustes, estadísticas e instrucciones</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>The controls are in force, but %1.</source>
        <translation>Los controles se aplican, pero %1.</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Esperando al otro jugador…</translation>
    </message>
    <message>
        <source>Super Shots: </source>
        <translation>Supertiros: </translation>
    </message>
    <message>
        <source>Recharge in:</source>
        <translation>Recarga en:</translation>
    </message>
    <message>
        <source>Recharge in :</source>
        <translation>Recarga en:</translation>
    </message>
    <message>
        <source>Super Shots:</source>
        <translation>Supertiros:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Ajustes:</translation>
    </message>
    <message>
        <source>Right Player</source>
        <translation>Jugador derecho</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Computer Shooting abilities:</source>
        <translation>Puntería del ordenador:</translation>
    </message>
    <message>
        <source>Basically Unbeatable</source>
        <translation>Prácticamente invencible</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Super shots at startup:</source>
        <translation>Supertiros al empezar:</translation>
    </message>
    <message>
        <source>Recharge every x ticks:</source>
        <translation>Recarga cada x ticks:</translation>
    </message>
    <message>
        <source>Tank Speed: </source>
        <translation>Velocidad: </translation>
    </message>
    <message>
        <source>Bouncing Walls</source>
        <translation>Paredes que rebotan</translation>
    </message>
    <message>
        <source>Bullet power:</source>
        <translation>Potencia de tiro:</translation>
    </message>
    <message>
        <source>No damage</source>
        <translation>Sin daño</translation>
    </message>
    <message>
        <source>BIG damage</source>
        <translation>MUCHO daño</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Estadísticas:</translation>
    </message>
    <message>
        <source>Player 1 victories:</source>
        <translation>Victorias jugador 1:</translation>
    </message>
    <message>
        <source>Player 2 victories:</source>
        <translation>Victorias jugador 2:</translation>
    </message>
    <message>
        <source>Midi Music:</source>
        <translation>Música MIDI:</translation>
    </message>
    <message>
        <source>Select another midi.</source>
        <translation>Elegir otro MIDI.</translation>
    </message>
    <message>
        <source>Two ships, one keyboard.</source>
        <translation>Dos naves, un teclado.</translation>
    </message>
    <message>
        <source>Network and replays</source>
        <translation>Red y repeticiones</translation>
    </message>
    <message numerus="yes">
        <source>Player 1 Wins! total games won: %n</source>
        <translation>
            <numerusform>¡Gana el jugador 1! %n partida ganada en total</numerusform>
            <numerusform>¡Gana el jugador 1! %n partidas ganadas en total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 Wins! total games won: %n</source>
        <translation>
            <numerusform>¡Gana el jugador 2! %n partida ganada en total</numerusform>
            <numerusform>¡Gana el jugador 2! %n partidas ganadas en total</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>marvoke::TKeyButton</name>
    <message>
        <source>press a key</source>
        <translation>pulsa una tecla</translation>
    </message>
</context>
<context>
    <name>marvoke::TMediaPlayer</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retroceder</translation>
    </message>
</context>
<context>
    <name>marvoke::TNetworkBox</name>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Partida en red</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unirse</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Host a game for a player on another computer, or join one.</source>
        <translation>Crea una partida para un jugador en otro ordenador o únete a una.</translation>
    </message>
    <message>
        <source>UDP port:</source>
        <translation>Puerto UDP:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Anfitrión:</translation>
    </message>
    <message>
        <source>Host on the &amp;Internet</source>
        <translation>Alojar en &amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>invite code, or address:port</source>
        <translation>código de invitación, o dirección:puerto</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code</source>
        <translation>El servidor XMPP donde los jugadores se encuentran por código de invitación</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
</context>
<context>
    <name>marvoke::TReplayBar</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Replay playing: %1 / %2</source>
        <translation>Repetición: %1 / %2</translation>
    </message>
</context>
<context>
    <name>marvoke::TReplayBox</name>
    <message>
        <source>Replays:</source>
        <translation>Repeticiones:</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Watch a &amp;file...</source>
        <translation>Ver un a&amp;rchivo...</translation>
    </message>
    <message>
        <source>The last 20 matches are kept for watching again.</source>
        <translation>Las últimas 20 partidas se guardan para volver a verlas.</translation>
    </message>
    <message>
        <source>Watch a replay</source>
        <translation>Ver una repetición</translation>
    </message>
    <message>
        <source>Marvoke replays (*%1);;All files (*)</source>
        <translation>Repeticiones de Marvoke (*%1);;Todos los archivos (*)</translation>
    </message>
</context>
</TS>
