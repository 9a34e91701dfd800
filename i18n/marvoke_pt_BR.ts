<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Marvoke V1.1: a two-player artillery game.</source>
        <translation>Marvoke V1.1: um jogo de artilharia para dois jogadores.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and exit.</source>
        <translation>Mostra a versão do jogo e sai.</translation>
    </message>
    <message>
        <source>Watch the replay FILE on the game page, then play on.</source>
        <translation>Assiste ao replay FILE na página do jogo e depois continua jogando.</translation>
    </message>
    <message>
        <source>Host a network game on UDP port PORT (the argument after it; %1 without one) and wait for a player.</source>
        <translation>Hospeda um jogo em rede na porta UDP PORT (o argumento seguinte; %1 sem ele) e espera um jogador.</translation>
    </message>
    <message>
        <source>--host takes a UDP port number 1..65535, not %1</source>
        <translation>--host espera um número de porta UDP de 1 a 65535, não %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>--replay needs the name of a replay file</source>
        <translation>--replay precisa do nome de um arquivo de replay</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST (port %1 unless given), or over the Internet by an invite code such as K7M-Q2P.</source>
        <translation>Entrar no jogo em rede hospedado em HOST (porta %1 se não indicada), ou pela Internet com um código de convite como K7M-Q2P.</translation>
    </message>
    <message>
        <source>Host a game over the Internet: prints an invite code for the other player, who joins with --join CODE.</source>
        <translation>Hospedar um jogo pela Internet: mostra um código de convite para o outro jogador, que entra com --join CODE.</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code (default %1).</source>
        <translation>O servidor XMPP onde os jogadores se encontram pelo código de convite (padrão %1).</translation>
    </message>
    <message>
        <source>--host, --invite, --join and --replay exclude each other</source>
        <translation>--host, --invite, --join e --replay se excluem</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1 is not one key</source>
        <translation>%1 não é uma única tecla</translation>
    </message>
    <message>
        <source>%1 = %2 names no key to play with</source>
        <translation>%1 = %2 não indica nenhuma tecla para jogar</translation>
    </message>
    <message>
        <source>%1 is not a pad from 0 to %2</source>
        <translation>%1 não é um controle de 0 a %2</translation>
    </message>
    <message>
        <source>both players have pad %1</source>
        <translation>os dois jogadores têm o controle %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>não é um arquivo de configurações</translation>
    </message>
    <message>
        <source>unknown entry %1</source>
        <translation>entrada desconhecida %1</translation>
    </message>
    <message>
        <source>The controls in %1 were not used: %2. The default controls are in force.</source>
        <translation>Os comandos em %1 não foram usados: %2. Valem os comandos padrão.</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>ele passa de %1 KiB</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
</context>
<context>
    <name>Gamepads</name>
    <message>
        <source>stick or d-pad up</source>
        <translation>direcional cima</translation>
    </message>
    <message>
        <source>stick or d-pad down</source>
        <translation>direcional baixo</translation>
    </message>
    <message>
        <source>stick or d-pad left</source>
        <translation>direcional esquerda</translation>
    </message>
    <message>
        <source>stick or d-pad right</source>
        <translation>direcional direita</translation>
    </message>
    <message>
        <source>A, let go to fire</source>
        <translation>A, solte para atirar</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>turn the cannon up (counter-clockwise)</source>
        <translation>girar o canhão para cima (sentido anti-horário)</translation>
    </message>
    <message>
        <source>turn the cannon down (clockwise)</source>
        <translation>girar o canhão para baixo (sentido horário)</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>mover para a direita</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>mover para a esquerda</translation>
    </message>
    <message>
        <source>charge the cannon: hold the key, then let go to fire</source>
        <translation>carregar o canhão: segure a tecla e solte para atirar</translation>
    </message>
    <message>
        <source>fire a super shot</source>
        <translation>disparar um supertiro</translation>
    </message>
    <message>
        <source>HOW TO PLAY THIS GAME</source>
        <translation>COMO JOGAR</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <translation>Jogador 1:</translation>
    </message>
    <message>
        <source>Player 2 (uses the numeric keyboard! Without one, the second keys):</source>
        <translation>Jogador 2 (usa o teclado numérico! Sem ele, as segundas teclas):</translation>
    </message>
    <message>
        <source>Gamepads: the first pad plays the left ship, the second the right one. The stick or the d-pad moves and turns, A charges (let go to fire), B fires a super shot, Start pauses.</source>
        <translation>Controles: o primeiro controle joga com a nave da esquerda, o segundo com a da direita. O analógico ou o direcional movem e giram, A carrega (solte para atirar), B dispara um supertiro, Start pausa.</translation>
    </message>
    <message>
        <source>The &quot;Controls&quot; page changes the keys and the pads.</source>
        <translation>A página &quot;Comandos&quot; muda as teclas e os controles.</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>Aviso:</translation>
    </message>
    <message>
        <source>The game needs a display of at least 800 x 600 pixels with thousands of colours or more; on a display of 256 colours it does not start. 64K colours or more are recommended.</source>
        <translation>O jogo precisa de uma tela de pelo menos 800 x 600 pixels com milhares de cores ou mais; com 256 cores ele não inicia. Recomenda-se 64K cores ou mais.</translation>
    </message>
    <message>
        <source>Tips:</source>
        <translation>Dicas:</translation>
    </message>
    <message>
        <source>Stand completely still, touching no key, and you earn an energy recharge of 10 percent and an extra super shot.</source>
        <translation>Fique totalmente parado, sem tocar em nenhuma tecla, e você recupera 10 por cento de energia e ganha um supertiro extra.</translation>
    </message>
    <message>
        <source>Tap the fire key so that the shot lands close by: it digs a bunker, from which you can fire. This works well against a human opponent, though the computer aims very well.</source>
        <translation>Toque de leve na tecla de tiro para que o tiro caia bem perto: ele cava um bunker de onde você pode atirar. Funciona bem contra um adversário humano, embora o computador mire muito bem.</translation>
    </message>
    <message>
        <source>The hardest level is with the &quot;Computer Shooting abilities:&quot; track bar at the far left.</source>
        <translation>O nível mais difícil é com a barra &quot;Pontaria do computador:&quot; toda à esquerda.</translation>
    </message>
    <message>
        <source>More keys, network play and replays:</source>
        <translation>Mais teclas, jogo em rede e replays:</translation>
    </message>
    <message>
        <source>%1 = start a new game (&quot;Start New!&quot;)</source>
        <translation>%1 = começar um novo jogo (&quot;Novo jogo!&quot;)</translation>
    </message>
    <message>
        <source>%1 = pause, and %1 again to go on</source>
        <translation>%1 = pausa, e %1 de novo para continuar</translation>
    </message>
    <message>
        <source>Network game: on the &quot;Network and replays&quot; page one player hosts on a UDP port and the other joins at the host&apos;s address. Each window plays its own ship, the host the left one and the joiner the right one, with either player&apos;s keys (%1, or %2). The host&apos;s settings count for both, and either player&apos;s Pause stops both.</source>
        <translation>Jogo em rede: na página &quot;Rede e replays&quot; um jogador hospeda numa porta UDP e o outro entra no endereço do host. Cada janela joga com a própria nave, o host com a da esquerda e quem entrou com a da direita, com as teclas de qualquer um dos jogadores (%1, ou %2). Valem as configurações do host, e a pausa de qualquer um para os dois.</translation>
    </message>
    <message>
        <source>Replays: the last 20 matches are kept; the same page plays one again on the game page, at normal, double or four times the speed. No key plays in a replay.</source>
        <translation>Replays: as últimas 20 partidas ficam guardadas; a mesma página reproduz uma de novo na página do jogo, em velocidade normal, dupla ou quádrupla. Nenhuma tecla joga durante um replay.</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>%1 cannot be used for playing</source>
        <translation>%1 não pode ser usada para jogar</translation>
    </message>
    <message>
        <source>%1 is taken by “%2” (Alt+%1)</source>
        <translation>%1 já é de &quot;%2&quot; (Alt+%1)</translation>
    </message>
    <message>
        <source>%1 is taken by player %2 (%3)</source>
        <translation>%1 já é do jogador %2 (%3)</translation>
    </message>
    <message>
        <source>player %1 has no key for %2</source>
        <translation>o jogador %1 não tem tecla para &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 está atribuída duas vezes</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>cannon up</source>
        <translation>canhão para cima</translation>
    </message>
    <message>
        <source>cannon down</source>
        <translation>canhão para baixo</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>direita</translation>
    </message>
    <message>
        <source>charge and fire</source>
        <translation>carregar e atirar</translation>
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
        <translation>Nenhum arquivo MIDI foi indicado.</translation>
    </message>
    <message>
        <source>Cannot find the file &quot;%1&quot;. Make sure the path and file name are correct.</source>
        <translation>O arquivo &quot;%1&quot; não foi encontrado. Verifique o caminho e o nome do arquivo.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>Não foi possível ler o arquivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;.</source>
        <translation>Não foi possível ler o arquivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>O arquivo &quot;%1&quot; está vazio.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a MIDI tune (%2 bytes; at most %3 are played).</source>
        <translation>O arquivo &quot;%1&quot; é grande demais para uma música MIDI (%2 bytes; no máximo %3 são tocados).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a MIDI file.</source>
        <translation>O arquivo &quot;%1&quot; não é um arquivo MIDI.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is cut short: %2.</source>
        <translation>O arquivo MIDI &quot;%1&quot; está cortado: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is damaged: %2.</source>
        <translation>O arquivo MIDI &quot;%1&quot; está danificado: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; cannot be played: %2.</source>
        <translation>O arquivo MIDI &quot;%1&quot; não pode ser tocado: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1 in %2); the package timgm6mb-soundfont provides one.</source>
        <translation>Nenhuma SoundFont General MIDI foi encontrada (procurado %1 em %2); o pacote timgm6mb-soundfont fornece uma.</translation>
    </message>
    <message>
        <source>The SoundFont %1 is damaged: it cannot be loaded.</source>
        <translation>A SoundFont %1 está danificada: não pode ser carregada.</translation>
    </message>
    <message>
        <source>The SoundFonts %1 are damaged: none of them can be loaded.</source>
        <translation>As SoundFonts %1 estão danificadas: nenhuma pode ser carregada.</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1).</source>
        <translation>Nenhum dispositivo de áudio pôde ser aberto (%1).</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1). %2.</source>
        <translation>Nenhum dispositivo de áudio pôde ser aberto (%1). %2.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nenhum dispositivo MCI aberto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de erro desconhecido</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>&quot;%1&quot; não é um número de porta (1..65535)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a host name or IPv4 address</source>
        <translation>&quot;%1&quot; não é um nome de host nem um endereço IPv4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IPv6 address</source>
        <translation>&quot;%1&quot; não é um endereço IPv6</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not written [IPv6 address]:PORT</source>
        <translation>&quot;%1&quot; não está na forma [endereço IPv6]:PORTA</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>Não foi possível preparar a biblioteca de rede.</translation>
    </message>
    <message>
        <source>Cannot listen on UDP port %1: is another program using it?</source>
        <translation>Não foi possível escutar na porta UDP %1: outro programa a está usando?</translation>
    </message>
    <message>
        <source>Cannot open a UDP socket.</source>
        <translation>Não foi possível abrir um socket UDP.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Não foi possível conectar a %1.</translation>
    </message>
    <message>
        <source>Looking up %1…</source>
        <translation>Procurando %1…</translation>
    </message>
    <message>
        <source>Could not look up %1: no answer within %2 s.</source>
        <translation>Não foi possível resolver %1: sem resposta em %2 s.</translation>
    </message>
    <message>
        <source>Could not look up %1: %2.</source>
        <translation>Não foi possível resolver %1: %2.</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>host desconhecido</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando a %1…</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <translation>Esperando um jogador na porta %1…</translation>
    </message>
    <message>
        <source>%1 Waiting for a player on port %2…</source>
        <translation>%1 Esperando um jogador na porta %2…</translation>
    </message>
    <message>
        <source>Connected to %1, agreeing on the game…</source>
        <translation>Conectado a %1, combinando o jogo…</translation>
    </message>
    <message>
        <source>A player is joining…</source>
        <translation>Um jogador está entrando…</translation>
    </message>
    <message>
        <source>A player did not finish joining.</source>
        <translation>Um jogador não terminou de entrar.</translation>
    </message>
    <message>
        <source>version %1 (network protocol %2)</source>
        <translation>versão %1 (protocolo de rede %2)</translation>
    </message>
    <message>
        <source>A player with %1 was turned away: this game is %2.</source>
        <translation>Um jogador com a %1 foi recusado: este jogo é a %2.</translation>
    </message>
    <message>
        <source>The host runs %1, this game is %2: the game cannot start.</source>
        <translation>O host tem a %1 e este jogo a %2: o jogo não pode começar.</translation>
    </message>
    <message>
        <source>The host at %1 is already playing with someone else.</source>
        <translation>O host em %1 já está jogando com outra pessoa.</translation>
    </message>
    <message>
        <source>This match is waiting for its own player.</source>
        <translation>Esta partida está esperando o próprio jogador.</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the left ship).</source>
        <translation>Jogando contra o outro jogador (você é a nave da esquerda).</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the right ship).</source>
        <translation>Jogando contra o outro jogador (você é a nave da direita).</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1; stopping…</source>
        <translation>Os dois jogos saíram de sincronia no tick %1; parando…</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1: the network game is stopped; %2.</source>
        <translation>Os dois jogos saíram de sincronia no tick %1: o jogo em rede parou; %2.</translation>
    </message>
    <message>
        <source>no report was written</source>
        <translation>nenhum relatório foi gravado</translation>
    </message>
    <message>
        <source>the report is in %1</source>
        <translation>o relatório está em %1</translation>
    </message>
    <message>
        <source>the report could not be written to %1</source>
        <translation>não foi possível gravar o relatório em %1</translation>
    </message>
    <message>
        <source>No game answered at %1.</source>
        <translation>Nenhum jogo respondeu em %1.</translation>
    </message>
    <message>
        <source>The other player left the game; it goes on here as a local game.</source>
        <translation>O outro jogador saiu do jogo; ele continua aqui como jogo local.</translation>
    </message>
    <message>
        <source>The other side found our messages malformed and closed the connection.</source>
        <translation>O outro lado achou nossas mensagens inválidas e fechou a conexão.</translation>
    </message>
    <message>
        <source>The other side found the two games out of step: the network game is stopped.</source>
        <translation>O outro lado achou os dois jogos fora de sincronia: o jogo em rede parou.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost; the game goes on here as a local game.</source>
        <translation>A conexão com o outro jogador caiu; o jogo continua aqui como jogo local.</translation>
    </message>
    <message>
        <source>A player sent a malformed message (%1) and was turned away.</source>
        <translation>Um jogador enviou uma mensagem inválida (%1) e foi recusado.</translation>
    </message>
    <message>
        <source>The other side sent a malformed message (%1); the connection is closed.</source>
        <translation>O outro lado enviou uma mensagem inválida (%1); a conexão foi fechada.</translation>
    </message>
    <message>
        <source>Messages that do not fit this match arrived (%1): damaged on the way or not from the other player. The network game is stopped.</source>
        <translation>Chegaram mensagens que não são desta partida (%1): danificadas no caminho ou não vindas do outro jogador. O jogo em rede parou.</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Você saiu do jogo em rede.</translation>
    </message>
    <message>
        <source>Connection lost, trying to reconnect… (%1 s)</source>
        <translation>Conexão perdida, tentando reconectar… (%1 s)</translation>
    </message>
    <message>
        <source>The connection is back; playing on.</source>
        <translation>A conexão voltou; o jogo continua.</translation>
    </message>
    <message>
        <source>an unexpected greeting</source>
        <translation>uma saudação inesperada</translation>
    </message>
    <message>
        <source>an unexpected welcome</source>
        <translation>uma boas-vindas inesperada</translation>
    </message>
    <message>
        <source>an unexpected refusal</source>
        <translation>uma recusa inesperada</translation>
    </message>
    <message>
        <source>an unexpected seat</source>
        <translation>um lugar inesperado</translation>
    </message>
    <message>
        <source>an unexpected resume</source>
        <translation>uma retomada inesperada</translation>
    </message>
    <message>
        <source>input before the game started</source>
        <translation>comandos antes de o jogo começar</translation>
    </message>
    <message>
        <source>settings from the joining side</source>
        <translation>configurações do lado que entrou</translation>
    </message>
    <message>
        <source>input for tick %1 out of order</source>
        <translation>comandos para o tick %1 fora de ordem</translation>
    </message>
    <message>
        <source>input for tick %1 too far ahead</source>
        <translation>comandos para o tick %1 adiantados demais</translation>
    </message>
    <message>
        <source>a state hash before the game started</source>
        <translation>um hash de estado antes de o jogo começar</translation>
    </message>
    <message>
        <source>a state hash for tick %1 out of turn</source>
        <translation>um hash de estado para o tick %1 fora da vez</translation>
    </message>
    <message>
        <source>a second trace</source>
        <translation>um segundo rastro</translation>
    </message>
    <message>
        <source>a trace before the game started</source>
        <translation>um rastro antes de o jogo começar</translation>
    </message>
    <message>
        <source>a count of watchers from the joining side</source>
        <translation>uma contagem de espectadores do lado que entrou</translation>
    </message>
    <message>
        <source>a message a player has no use for</source>
        <translation>uma mensagem que não serve a um jogador</translation>
    </message>
    <message>
        <source>message too short</source>
        <translation>mensagem curta demais</translation>
    </message>
    <message>
        <source>message too long</source>
        <translation>mensagem longa demais</translation>
    </message>
    <message>
        <source>unknown message type %1</source>
        <translation>tipo de mensagem desconhecido %1</translation>
    </message>
    <message>
        <source>The other player&apos;s game ended. Waiting %1 s for them to come back…</source>
        <translation>O jogo do outro jogador terminou. Esperando %1 s pela volta dele…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s; the game goes on here as a local game.</source>
        <translation>O outro jogador não voltou em %1 s; o jogo continua aqui como jogo local.</translation>
    </message>
    <message>
        <source>The other player is back and catching up; playing on.</source>
        <translation>O outro jogador voltou e está alcançando; o jogo continua.</translation>
    </message>
    <message>
        <source>Back in the match; catching up…</source>
        <translation>De volta à partida; alcançando…</translation>
    </message>
    <message>
        <source>an unexpected piece of the match</source>
        <translation>um pedaço inesperado da partida</translation>
    </message>
    <message>
        <source>the match so far cannot be read: %1</source>
        <translation>a partida até agora não pode ser lida: %1</translation>
    </message>
    <message>
        <source>an unexpected input of our own</source>
        <translation>um comando inesperado nosso</translation>
    </message>
    <message>
        <source>the match so far ends before the tick the host has run</source>
        <translation>a partida até agora termina antes do tick que o host jogou</translation>
    </message>
    <message>
        <source>Connecting to %1 to watch…</source>
        <translation>Conectando a %1 para assistir…</translation>
    </message>
    <message>
        <source>Connected to %1, asking to watch…</source>
        <translation>Conectado a %1, pedindo para assistir…</translation>
    </message>
    <message>
        <source>Watching the match at %1.</source>
        <translation>Assistindo à partida em %1.</translation>
    </message>
    <message>
        <source>No match is being played at %1 yet; asking again…</source>
        <translation>Ainda não há partida em andamento em %1; perguntando de novo…</translation>
    </message>
    <message>
        <source>No match is being played at %1.</source>
        <translation>Não há partida em andamento em %1.</translation>
    </message>
    <message>
        <source>As many are watching the match at %1 as may.</source>
        <translation>A partida em %1 já tem todos os espectadores permitidos.</translation>
    </message>
    <message>
        <source>The host at %1 runs another version of the game.</source>
        <translation>O host em %1 tem outra versão do jogo.</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>A partida terminou.</translation>
    </message>
    <message>
        <source>The match at %1 stopped sending; watching has ended.</source>
        <translation>A partida em %1 parou de enviar; a transmissão terminou.</translation>
    </message>
    <message>
        <source>The host dropped this spectator: it fell behind or stopped answering.</source>
        <translation>O host desconectou este espectador: ele ficou para trás ou parou de responder.</translation>
    </message>
    <message>
        <source>The host dropped this spectator for its messages.</source>
        <translation>O host desconectou este espectador por causa das mensagens dele.</translation>
    </message>
    <message>
        <source>The connection to the match was lost; watching has ended.</source>
        <translation>A conexão com a partida caiu; a transmissão terminou.</translation>
    </message>
    <message>
        <source>The host sent a malformed message (%1); watching has ended.</source>
        <translation>O host enviou uma mensagem inválida (%1); a transmissão terminou.</translation>
    </message>
    <message>
        <source>The host sent the match out of order; watching has ended.</source>
        <translation>O host enviou a partida fora de ordem; a transmissão terminou.</translation>
    </message>
    <message>
        <source>The match as the host sent it cannot be played: %1.</source>
        <translation>A partida como o host a enviou não pode ser reproduzida: %1.</translation>
    </message>
    <message>
        <source>The host sent a message a spectator has no use for; watching has ended.</source>
        <translation>O host enviou uma mensagem que não serve a um espectador; a transmissão terminou.</translation>
    </message>
    <message>
        <source>Waiting %1 s for the other player to come back to the match…</source>
        <translation>Esperando %1 s o outro jogador voltar à partida…</translation>
    </message>
    <message>
        <source>The other player is back; taking the match up again…</source>
        <translation>O outro jogador voltou; retomando a partida…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s.</source>
        <translation>O outro jogador não voltou em %1 s.</translation>
    </message>
    <message>
        <source>an unexpected rejoin</source>
        <translation>um retorno inesperado</translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>Playing over the Internet is not available: %1.</source>
        <translation>Jogar pela Internet não está disponível: %1.</translation>
    </message>
    <message>
        <source>no module</source>
        <translation>nenhum módulo</translation>
    </message>
    <message>
        <source>The other player&apos;s key was unusable.</source>
        <translation>A chave do outro jogador não serviu.</translation>
    </message>
    <message>
        <source>The encryption library could not be set up.</source>
        <translation>Não foi possível preparar a biblioteca de criptografia.</translation>
    </message>
    <message>
        <source>No network address to play on was found here.</source>
        <translation>Nenhum endereço de rede para jogar foi encontrado aqui.</translation>
    </message>
    <message>
        <source>No path to the other player was found: the routers between you let nothing through.</source>
        <translation>Nenhum caminho até o outro jogador foi encontrado: os roteadores entre vocês não deixam nada passar.</translation>
    </message>
    <message>
        <source>No path to the other player was found within %1 s.</source>
        <translation>Nenhum caminho até o outro jogador foi encontrado em %1 s.</translation>
    </message>
    <message>
        <source>The other player&apos;s network addresses were unreadable.</source>
        <translation>Os endereços de rede do outro jogador estavam ilegíveis.</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>Não foi possível preparar a biblioteca de rede.</translation>
    </message>
    <message>
        <source>The server offers no relay, so a relayed path cannot be made.</source>
        <translation>O servidor não oferece relay, então não dá para fazer um caminho por relay.</translation>
    </message>
    <message>
        <source>The server %1 offers no game rooms (no multi-user chat).</source>
        <translation>O servidor %1 não oferece salas de jogo (sem chat multiusuário).</translation>
    </message>
    <message>
        <source>The server %1 would not set up the game room.</source>
        <translation>O servidor %1 não quis preparar a sala de jogo.</translation>
    </message>
    <message>
        <source>This game already has two players.</source>
        <translation>Este jogo já tem dois jogadores.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room: %2.</source>
        <translation>O servidor %1 não quis abrir a sala de jogo: %2.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room.</source>
        <translation>O servidor %1 não quis abrir a sala de jogo.</translation>
    </message>
    <message>
        <source>There is no game with the code %1: check it, or ask for a new one.</source>
        <translation>Não há jogo com o código %1: confira ou peça um novo.</translation>
    </message>
    <message>
        <source>The game with the code %1 has ended.</source>
        <translation>O jogo com o código %1 terminou.</translation>
    </message>
    <message>
        <source>The other player left.</source>
        <translation>O outro jogador saiu.</translation>
    </message>
    <message>
        <source>The server %1 gave no room for a new game.</source>
        <translation>O servidor %1 não deu sala para um jogo novo.</translation>
    </message>
    <message>
        <source>The other player&apos;s message was unreadable.</source>
        <translation>A mensagem do outro jogador estava ilegível.</translation>
    </message>
    <message>
        <source>The connection was tampered with on the way: the other player&apos;s key did not match the invite code, so the game did not connect.</source>
        <translation>A conexão foi adulterada no caminho: a chave do outro jogador não correspondia ao código de convite, então a partida não se conectou.</translation>
    </message>
    <message>
        <source>Cannot reach the server %1.</source>
        <translation>Não foi possível alcançar o servidor %1.</translation>
    </message>
    <message>
        <source>The other player did not answer.</source>
        <translation>O outro jogador não respondeu.</translation>
    </message>
    <message>
        <source>The server %1 did not answer.</source>
        <translation>O servidor %1 não respondeu.</translation>
    </message>
    <message>
        <source>The server %1 did not answer as a game server (XMPP) does.</source>
        <translation>O servidor %1 não respondeu como um servidor de jogo (XMPP).</translation>
    </message>
    <message>
        <source>The connection to the server %1 was lost.</source>
        <translation>A conexão com o servidor %1 caiu.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>&quot;%1&quot; não é um número de porta (1..65535)</translation>
    </message>
    <message>
        <source>the server must be given by its name, as its XMPP address has it</source>
        <translation>o servidor deve ser dado pelo nome, como aparece no endereço XMPP dele</translation>
    </message>
    <message>
        <source>the server must be given by its name, not a number, as its XMPP address has it</source>
        <translation>o servidor deve ser dado pelo nome, não por um número, como aparece no endereço XMPP dele</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>the replay file is empty</source>
        <translation>o arquivo de replay está vazio</translation>
    </message>
    <message>
        <source>not a Marvoke replay file</source>
        <translation>não é um arquivo de replay do Marvoke</translation>
    </message>
    <message>
        <source>the replay file is too large (over %1 MiB)</source>
        <translation>o arquivo de replay é grande demais (mais de %1 MiB)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 bytes)</source>
        <translation>o arquivo de replay está truncado (%1 bytes)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 of %2 bytes)</source>
        <translation>o arquivo de replay está truncado (%1 de %2 bytes)</translation>
    </message>
    <message>
        <source>the replay was recorded by a newer Marvoke (file format %1; this one reads up to %2)</source>
        <translation>o replay foi gravado por um Marvoke mais novo (formato %1; este lê até o %2)</translation>
    </message>
    <message>
        <source>the replay was recorded on a game area of %1 x %2 pixels; this game plays on %3 x %4</source>
        <translation>o replay foi gravado numa área de jogo de %1 x %2 pixels; este jogo usa %3 x %4</translation>
    </message>
    <message>
        <source>the replay file is damaged: its checksum does not match its contents</source>
        <translation>o arquivo de replay está danificado: a soma de verificação não confere com o conteúdo</translation>
    </message>
    <message>
        <source>the replay file is damaged: no game version</source>
        <translation>o arquivo de replay está danificado: sem versão do jogo</translation>
    </message>
    <message>
        <source>the replay file is damaged: the game version is not plain text</source>
        <translation>o arquivo de replay está danificado: a versão do jogo não é texto simples</translation>
    </message>
    <message>
        <source>the replay file is damaged: a win count is out of range</source>
        <translation>o arquivo de replay está danificado: uma contagem de vitórias está fora do intervalo</translation>
    </message>
    <message>
        <source>the replay file is damaged: the computer&apos;s walk is out of range</source>
        <translation>o arquivo de replay está danificado: o passeio do computador está fora do intervalo</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at the start is out of range</source>
        <translation>o arquivo de replay está danificado: %1 no início está fora do intervalo</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at byte %2</source>
        <translation>o arquivo de replay está danificado: %1 no byte %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a replay file (not a regular file)</source>
        <translation>%1 não é um arquivo de replay (não é um arquivo comum)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 bytes after the end</source>
        <translation>%1 bytes depois do fim</translation>
    </message>
    <message>
        <source>a header of the wrong size</source>
        <translation>um cabeçalho de tamanho errado</translation>
    </message>
    <message>
        <source>file format 0</source>
        <translation>formato de arquivo 0</translation>
    </message>
    <message>
        <source>unknown record %1</source>
        <translation>registro desconhecido %1</translation>
    </message>
    <message>
        <source>%1 has the value %2 outside %3..%4</source>
        <translation>%1 vale %2, fora de %3..%4</translation>
    </message>
    <message>
        <source>a setting&apos;s value is cut or too long</source>
        <translation>o valor de uma configuração está cortado ou longo demais</translation>
    </message>
    <message>
        <source>a run of idle ticks is cut, too long or shorter than 2</source>
        <translation>uma sequência de ticks ociosos está cortada, longa demais ou menor que 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the replay is too long (%1 minutes or more; a match may last up to %2 hours)</source>
        <translation>o replay é longo demais (%1 minutos ou mais; uma partida dura no máximo %2 horas)</translation>
    </message>
    <message>
        <source>the replay is too large (over %1 MiB)</source>
        <translation>o replay é grande demais (mais de %1 MiB)</translation>
    </message>
    <message>
        <source>the replay is of another file format</source>
        <translation>o replay é de outro formato de arquivo</translation>
    </message>
    <message>
        <source>no number is left for a new match in %1</source>
        <translation>não sobrou número para uma nova partida em %1</translation>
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
        <translation>%1, danificada</translation>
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
        <translation>%1, %2, %3–%4 no início</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 colours</source>
        <translation>%1 cores</translation>
    </message>
    <message>
        <source>its colours</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>Marvoke needs a display with thousands of colours or more (a colour depth of at least %1 bits); this display has %2 (a depth of %3 bits).</source>
        <translation>O Marvoke precisa de uma tela com milhares de cores ou mais (profundidade de cor de pelo menos %1 bits); esta tela tem %2 (profundidade de %3 bits).</translation>
    </message>
    <message>
        <source>Marvoke cannot be drawn smaller than its own size: the display scale is %1 (QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS); use a scale of 1 or more.</source>
        <translation>O Marvoke não pode ser desenhado menor que seu próprio tamanho: a escala da tela é %1 (QT_SCALE_FACTOR ou QT_SCREEN_SCALE_FACTORS); use uma escala de 1 ou mais.</translation>
    </message>
    <message>
        <source>Marvoke needs a graphical desktop session: no X11 or Wayland display was found</source>
        <translation>O Marvoke precisa de uma sessão gráfica: nenhuma tela X11 ou Wayland foi encontrada</translation>
    </message>
</context>
<context>
    <name>marvoke::NetSection</name>
    <message>
        <source>Cannot watch &quot;%1&quot;: %2.</source>
        <translation>Não foi possível assistir a &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>%1 watching</source>
        <translation>%1 assistindo</translation>
    </message>
    <message>
        <source>%1 is not a UDP port (1..65535).</source>
        <translation>%1 não é uma porta UDP (1..65535).</translation>
    </message>
    <message>
        <source>Cannot join &quot;%1&quot;: %2.</source>
        <translation>Não foi possível entrar em &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an invite code: six letters and digits, like K7M-Q2P.</source>
        <translation>“%1” não é um código de convite: seis letras e dígitos, como K7M-Q2P.</translation>
    </message>
    <message>
        <source>Cannot use the server &quot;%1&quot;: %2.</source>
        <translation>Não é possível usar o servidor “%1”: %2.</translation>
    </message>
    <message>
        <source>Connecting to the server…</source>
        <translation>Conectando ao servidor…</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Aguardando o outro jogador…</translation>
    </message>
    <message>
        <source>Finding a path to the other player…</source>
        <translation>Procurando um caminho até o outro jogador…</translation>
    </message>
    <message>
        <source>Playing through a relay: a little slower</source>
        <translation>Jogando por um relay: um pouco mais lento</translation>
    </message>
    <message>
        <source>Found a direct path</source>
        <translation>Caminho direto encontrado</translation>
    </message>
    <message>
        <source>%1, %2 ms</source>
        <translation>%1, %2 ms</translation>
    </message>
    <message>
        <source>relayed</source>
        <translation>por relay</translation>
    </message>
    <message>
        <source>direct</source>
        <translation>direto</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Você saiu do jogo em rede.</translation>
    </message>
</context>
<context>
    <name>marvoke::ReplaySection</name>
    <message>
        <source>This replay cannot be played.</source>
        <translation>Este replay não pode ser reproduzido.</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <translation>Assistindo a %1.</translation>
    </message>
    <message>
        <source>The replay has ended.</source>
        <translation>O replay terminou.</translation>
    </message>
    <message>
        <source>The match could not be kept: %1</source>
        <translation>Não foi possível guardar a partida: %1</translation>
    </message>
</context>
<context>
    <name>marvoke::TControlsPage</name>
    <message>
        <source>Player 1 (left ship)</source>
        <translation>Jogador 1 (nave esquerda)</translation>
    </message>
    <message>
        <source>Player 2 (right ship)</source>
        <translation>Jogador 2 (nave direita)</translation>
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
        <translation>Controle</translation>
    </message>
    <message>
        <source>Start = pause</source>
        <translation>Start = pausa</translation>
    </message>
    <message>
        <source>Plays with:</source>
        <translation>Joga com:</translation>
    </message>
    <message>
        <source>no pad</source>
        <translation>sem controle</translation>
    </message>
    <message>
        <source>pad %1</source>
        <translation>controle %1</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>pad %1: %2</source>
        <translation>controle %1: %2</translation>
    </message>
    <message>
        <source>Pads connected: %1</source>
        <translation>Controles conectados: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Not changed: %1.</source>
        <translation>Não alterado: %1.</translation>
    </message>
    <message>
        <source>turns the cannon up</source>
        <translation>gira o canhão para cima</translation>
    </message>
    <message>
        <source>turns the cannon down</source>
        <translation>gira o canhão para baixo</translation>
    </message>
    <message>
        <source>moves left</source>
        <translation>vai para a esquerda</translation>
    </message>
    <message>
        <source>moves right</source>
        <translation>vai para a direita</translation>
    </message>
    <message>
        <source>charges and fires</source>
        <translation>carrega e atira</translation>
    </message>
    <message>
        <source>fires the super shot</source>
        <translation>dispara o supertiro</translation>
    </message>
    <message>
        <source>%1 now %2</source>
        <translation>agora %1 %2</translation>
    </message>
    <message>
        <source>%1; %2 took its other place</source>
        <translation>%1; %2 ficou com o outro lugar</translation>
    </message>
    <message>
        <source>%1; %2 has no second key now</source>
        <translation>%1; &quot;%2&quot; agora não tem segunda tecla</translation>
    </message>
    <message>
        <source>%1; %2 took %3</source>
        <translation>%1; &quot;%2&quot; ficou com %3</translation>
    </message>
    <message>
        <source>Not changed: %1 is the only key for %2.</source>
        <translation>Não alterado: %1 é a única tecla para &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>marvoke::TForm1</name>
    <message>
        <source>Start &amp;New!</source>
        <translation>&amp;Novo jogo!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Game window</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Settings, Statistics and game instructions</source>
        <translation>Configurações, estatísticas e instruções</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>The controls are in force, but %1.</source>
        <translation>Os comandos valem, mas %1.</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Esperando o outro jogador…</translation>
    </message>
    <message>
        <source>Super Shots: </source>
        <translation>Supertiros: </translation>
    </message>
    <message>
        <source>Recharge in:</source>
        <translation>Recarga em:</translation>
    </message>
    <message>
        <source>Recharge in :</source>
        <translation>Recarga em:</translation>
    </message>
    <message>
        <source>Super Shots:</source>
        <translation>Supertiros:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Configurações:</translation>
    </message>
    <message>
        <source>Right Player</source>
        <translation>Jogador da direita</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Computer Shooting abilities:</source>
        <translation>Pontaria do computador:</translation>
    </message>
    <message>
        <source>Basically Unbeatable</source>
        <translation>Praticamente imbatível</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Fraca</translation>
    </message>
    <message>
        <source>Super shots at startup:</source>
        <translation>Supertiros no início:</translation>
    </message>
    <message>
        <source>Recharge every x ticks:</source>
        <translation>Recarga a cada x ticks:</translation>
    </message>
    <message>
        <source>Tank Speed: </source>
        <translation>Velocidade: </translation>
    </message>
    <message>
        <source>Bouncing Walls</source>
        <translation>Paredes que rebatem</translation>
    </message>
    <message>
        <source>Bullet power:</source>
        <translation>Força do tiro:</translation>
    </message>
    <message>
        <source>No damage</source>
        <translation>Sem dano</translation>
    </message>
    <message>
        <source>BIG damage</source>
        <translation>MUITO dano</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Estatísticas:</translation>
    </message>
    <message>
        <source>Player 1 victories:</source>
        <translation>Vitórias jogador 1:</translation>
    </message>
    <message>
        <source>Player 2 victories:</source>
        <translation>Vitórias jogador 2:</translation>
    </message>
    <message>
        <source>Midi Music:</source>
        <translation>Música MIDI:</translation>
    </message>
    <message>
        <source>Select another midi.</source>
        <translation>Escolher outro MIDI.</translation>
    </message>
    <message>
        <source>Two ships, one keyboard.</source>
        <translation>Duas naves, um teclado.</translation>
    </message>
    <message>
        <source>Network and replays</source>
        <translation>Rede e replays</translation>
    </message>
    <message numerus="yes">
        <source>Player 1 Wins! total games won: %n</source>
        <translation>
            <numerusform>Jogador 1 vence! %n partida ganha no total</numerusform>
            <numerusform>Jogador 1 vence! %n partidas ganhas no total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 Wins! total games won: %n</source>
        <translation>
            <numerusform>Jogador 2 vence! %n partida ganha no total</numerusform>
            <numerusform>Jogador 2 vence! %n partidas ganhas no total</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>marvoke::TKeyButton</name>
    <message>
        <source>press a key</source>
        <translation>aperte uma tecla</translation>
    </message>
</context>
<context>
    <name>marvoke::TMediaPlayer</name>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>marvoke::TNetworkBox</name>
    <message>
        <source>Watch</source>
        <translation>Assistir</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Jogo em rede</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Hospedar</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Entrar</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Host a game for a player on another computer, or join one.</source>
        <translation>Hospede um jogo para um jogador em outro computador, ou entre em um.</translation>
    </message>
    <message>
        <source>UDP port:</source>
        <translation>Porta UDP:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Host on the &amp;Internet</source>
        <translation>Hospedar na &amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>invite code, or address:port</source>
        <translation>código ou endereço:porta</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code</source>
        <translation>O servidor XMPP onde os jogadores se encontram pelo código de convite</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Replay playing: %1 / %2</source>
        <translation>Replay: %1 / %2</translation>
    </message>
</context>
<context>
    <name>marvoke::TReplayBox</name>
    <message>
        <source>Replays:</source>
        <translation>Replays:</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Assistir</translation>
    </message>
    <message>
        <source>Watch a &amp;file...</source>
        <translation>Assistir a um a&amp;rquivo...</translation>
    </message>
    <message>
        <source>The last 20 matches are kept for watching again.</source>
        <translation>As últimas 20 partidas ficam guardadas para assistir de novo.</translation>
    </message>
    <message>
        <source>Watch a replay</source>
        <translation>Assistir a um replay</translation>
    </message>
    <message>
        <source>Marvoke replays (*%1);;All files (*)</source>
        <translation>Replays do Marvoke (*%1);;Todos os arquivos (*)</translation>
    </message>
</context>
</TS>
