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
        <source>Join the network game hosted at HOST (port %1 unless given).</source>
        <translation>Se une a la partida en red creada en HOST (puerto %1 si no se indica).</translation>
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
        <source>--host, --join and --replay exclude each other</source>
        <translation>--host, --join y --replay se excluyen entre sí</translation>
    </message>
    <message>
        <source>--replay needs the name of a replay file</source>
        <translation>--replay necesita el nombre de un archivo de repetición</translation>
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
    <name>ReplayList</name>
    <message>
        <source>damaged</source>
        <translation>dañada</translation>
    </message>
    <message>
        <source>%1   %2:%3   score at its start %4 : %5</source>
        <translation>%1   %2:%3   marcador al inicio %4 : %5</translation>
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
        <source>%1 is not a UDP port (1..65535).</source>
        <translation>%1 no es un puerto UDP (1..65535).</translation>
    </message>
    <message>
        <source>Cannot join &quot;%1&quot;: %2.</source>
        <translation>No se puede unir a «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>marvoke::ReplaySection</name>
    <message>
        <source>The last match could not be kept: %1</source>
        <translation>No se pudo guardar la última partida: %1</translation>
    </message>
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
        <source>address:port</source>
        <translation>dirección:puerto</translation>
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
