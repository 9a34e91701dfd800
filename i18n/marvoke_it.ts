<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>Marvoke V1.1: a two-player artillery game.</source>
        <translation>Marvoke V1.1: un gioco di artiglieria per due giocatori.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and exit.</source>
        <translation>Mostra la versione del gioco ed esce.</translation>
    </message>
    <message>
        <source>Watch the replay FILE on the game page, then play on.</source>
        <translation>Guarda il replay FILE nella pagina di gioco, poi continua a giocare.</translation>
    </message>
    <message>
        <source>Host a network game on UDP port PORT (the argument after it; %1 without one) and wait for a player.</source>
        <translation>Ospita una partita in rete sulla porta UDP PORT (l’argomento successivo; %1 se manca) e attende un giocatore.</translation>
    </message>
    <message>
        <source>--host takes a UDP port number 1..65535, not %1</source>
        <translation>--host vuole un numero di porta UDP da 1 a 65535, non %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argomento inatteso %1</translation>
    </message>
    <message>
        <source>--replay needs the name of a replay file</source>
        <translation>--replay richiede il nome di un file di replay</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST (port %1 unless given), or over the Internet by an invite code such as K7M-Q2P.</source>
        <translation>Unisciti alla partita in rete ospitata su HOST (porta %1 se non indicata), o via Internet con un codice di invito come K7M-Q2P.</translation>
    </message>
    <message>
        <source>Host a game over the Internet: prints an invite code for the other player, who joins with --join CODE.</source>
        <translation>Ospita una partita via Internet: mostra un codice di invito per l’altro giocatore, che si unisce con --join CODE.</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code (default %1).</source>
        <translation>Il server XMPP dove i giocatori si incontrano con il codice di invito (predefinito %1).</translation>
    </message>
    <message>
        <source>--host, --invite, --join and --replay exclude each other</source>
        <translation>--host, --invite, --join e --replay si escludono a vicenda</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1 is not one key</source>
        <translation>%1 non è un tasto singolo</translation>
    </message>
    <message>
        <source>%1 = %2 names no key to play with</source>
        <translation>%1 = %2 non indica alcun tasto per giocare</translation>
    </message>
    <message>
        <source>%1 is not a pad from 0 to %2</source>
        <translation>%1 non è un controller da 0 a %2</translation>
    </message>
    <message>
        <source>both players have pad %1</source>
        <translation>entrambi i giocatori hanno il controller %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>non è un file di impostazioni</translation>
    </message>
    <message>
        <source>unknown entry %1</source>
        <translation>voce sconosciuta %1</translation>
    </message>
    <message>
        <source>The controls in %1 were not used: %2. The default controls are in force.</source>
        <translation>I comandi in %1 non sono stati usati: %2. Valgono i comandi predefiniti.</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>supera %1 KiB</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>non si può leggere (%1)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
</context>
<context>
    <name>Gamepads</name>
    <message>
        <source>stick or d-pad up</source>
        <translation>stick o croce su</translation>
    </message>
    <message>
        <source>stick or d-pad down</source>
        <translation>stick o croce giù</translation>
    </message>
    <message>
        <source>stick or d-pad left</source>
        <translation>stick o croce sinistra</translation>
    </message>
    <message>
        <source>stick or d-pad right</source>
        <translation>stick o croce destra</translation>
    </message>
    <message>
        <source>A, let go to fire</source>
        <translation>A, rilascia per sparare</translation>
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
        <translation>ruota il cannone in su (senso antiorario)</translation>
    </message>
    <message>
        <source>turn the cannon down (clockwise)</source>
        <translation>ruota il cannone in giù (senso orario)</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>vai a destra</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>vai a sinistra</translation>
    </message>
    <message>
        <source>charge the cannon: hold the key, then let go to fire</source>
        <translation>carica il cannone: tieni premuto il tasto, poi rilascialo per sparare</translation>
    </message>
    <message>
        <source>fire a super shot</source>
        <translation>spara un supercolpo</translation>
    </message>
    <message>
        <source>HOW TO PLAY THIS GAME</source>
        <translation>COME SI GIOCA</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <translation>Giocatore 1:</translation>
    </message>
    <message>
        <source>Player 2 (uses the numeric keyboard! Without one, the second keys):</source>
        <translation>Giocatore 2 (usa il tastierino numerico! Senza, i secondi tasti):</translation>
    </message>
    <message>
        <source>Gamepads: the first pad plays the left ship, the second the right one. The stick or the d-pad moves and turns, A charges (let go to fire), B fires a super shot, Start pauses.</source>
        <translation>Controller: il primo controller guida la nave di sinistra, il secondo quella di destra. Lo stick o la croce muovono e ruotano, A carica (rilascia per sparare), B spara un supercolpo, Start mette in pausa.</translation>
    </message>
    <message>
        <source>The &quot;Controls&quot; page changes the keys and the pads.</source>
        <translation>Nella pagina «Comandi» si cambiano i tasti e i controller.</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>The game needs a display of at least 800 x 600 pixels with thousands of colours or more; on a display of 256 colours it does not start. 64K colours or more are recommended.</source>
        <translation>Il gioco richiede uno schermo di almeno 800 x 600 pixel con migliaia di colori o più; con 256 colori non parte. Si consigliano 64K colori o più.</translation>
    </message>
    <message>
        <source>Tips:</source>
        <translation>Consigli:</translation>
    </message>
    <message>
        <source>Stand completely still, touching no key, and you earn an energy recharge of 10 percent and an extra super shot.</source>
        <translation>Resta completamente fermo, senza toccare alcun tasto, e ricarichi il 10 percento di energia e ottieni un supercolpo in più.</translation>
    </message>
    <message>
        <source>Tap the fire key so that the shot lands close by: it digs a bunker, from which you can fire. This works well against a human opponent, though the computer aims very well.</source>
        <translation>Premi appena il tasto di fuoco perché il colpo cada vicino: scava un bunker da cui puoi sparare. Funziona bene contro un avversario umano, anche se il computer mira molto bene.</translation>
    </message>
    <message>
        <source>The hardest level is with the &quot;Computer Shooting abilities:&quot; track bar at the far left.</source>
        <translation>Il livello più difficile è con la barra «Mira del computer:» tutta a sinistra.</translation>
    </message>
    <message>
        <source>More keys, network play and replays:</source>
        <translation>Altri tasti, gioco in rete e replay:</translation>
    </message>
    <message>
        <source>%1 = start a new game (&quot;Start New!&quot;)</source>
        <translation>%1 = inizia una nuova partita («Nuova partita»)</translation>
    </message>
    <message>
        <source>%1 = pause, and %1 again to go on</source>
        <translation>%1 = pausa, e ancora %1 per riprendere</translation>
    </message>
    <message>
        <source>Network game: on the &quot;Network and replays&quot; page one player hosts on a UDP port and the other joins at the host&apos;s address. Each window plays its own ship, the host the left one and the joiner the right one, with either player&apos;s keys (%1, or %2). The host&apos;s settings count for both, and either player&apos;s Pause stops both.</source>
        <translation>Partita in rete: nella pagina «Rete e replay» un giocatore ospita su una porta UDP e l’altro si unisce all’indirizzo dell’host. Ogni finestra guida la propria nave, l’host quella di sinistra e chi si unisce quella di destra, con i tasti di uno qualsiasi dei due giocatori (%1, o %2). Valgono le impostazioni dell’host, e la pausa di uno ferma entrambi.</translation>
    </message>
    <message>
        <source>Replays: the last 20 matches are kept; the same page plays one again on the game page, at normal, double or four times the speed. No key plays in a replay.</source>
        <translation>Replay: le ultime 20 partite vengono conservate; la stessa pagina ne riproduce una nella pagina di gioco, a velocità normale, doppia o quadrupla. Durante un replay nessun tasto gioca.</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>%1 cannot be used for playing</source>
        <translation>%1 non si può usare per giocare</translation>
    </message>
    <message>
        <source>%1 is taken by “%2” (Alt+%1)</source>
        <translation>%1 è già di «%2» (Alt+%1)</translation>
    </message>
    <message>
        <source>%1 is taken by player %2 (%3)</source>
        <translation>%1 è già del giocatore %2 (%3)</translation>
    </message>
    <message>
        <source>player %1 has no key for %2</source>
        <translation>il giocatore %1 non ha un tasto per «%2»</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 è assegnato due volte</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>cannon up</source>
        <translation>cannone su</translation>
    </message>
    <message>
        <source>cannon down</source>
        <translation>cannone giù</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>charge and fire</source>
        <translation>carica e spara</translation>
    </message>
    <message>
        <source>super shot</source>
        <translation>supercolpo</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>No MIDI file was named.</source>
        <translation>Non è stato indicato alcun file MIDI.</translation>
    </message>
    <message>
        <source>Cannot find the file &quot;%1&quot;. Make sure the path and file name are correct.</source>
        <translation>Impossibile trovare il file «%1». Controlla il percorso e il nome del file.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>Impossibile leggere il file «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;.</source>
        <translation>Impossibile leggere il file «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Il file «%1» è vuoto.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a MIDI tune (%2 bytes; at most %3 are played).</source>
        <translation>Il file «%1» è troppo grande per una melodia MIDI (%2 byte; se ne suonano al massimo %3).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a MIDI file.</source>
        <translation>Il file «%1» non è un file MIDI.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is cut short: %2.</source>
        <translation>Il file MIDI «%1» è troncato: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is damaged: %2.</source>
        <translation>Il file MIDI «%1» è danneggiato: %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; cannot be played: %2.</source>
        <translation>Il file MIDI «%1» non si può suonare: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1 in %2); the package timgm6mb-soundfont provides one.</source>
        <translation>Nessuna SoundFont General MIDI trovata (cercato %1 in %2); il pacchetto timgm6mb-soundfont ne fornisce una.</translation>
    </message>
    <message>
        <source>The SoundFont %1 is damaged: it cannot be loaded.</source>
        <translation>La SoundFont %1 è danneggiata: non si può caricare.</translation>
    </message>
    <message>
        <source>The SoundFonts %1 are damaged: none of them can be loaded.</source>
        <translation>Le SoundFont %1 sono danneggiate: nessuna si può caricare.</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1).</source>
        <translation>Impossibile aprire un dispositivo audio (%1).</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1). %2.</source>
        <translation>Impossibile aprire un dispositivo audio (%1). %2.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nessun dispositivo MCI aperto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Codice di errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>«%1» non è un numero di porta (1..65535)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a host name or IPv4 address</source>
        <translation>«%1» non è un nome host né un indirizzo IPv4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IPv6 address</source>
        <translation>«%1» non è un indirizzo IPv6</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not written [IPv6 address]:PORT</source>
        <translation>«%1» non è nella forma [indirizzo IPv6]:PORTA</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>Impossibile preparare la libreria di rete.</translation>
    </message>
    <message>
        <source>Cannot listen on UDP port %1: is another program using it?</source>
        <translation>Impossibile ascoltare sulla porta UDP %1: la usa un altro programma?</translation>
    </message>
    <message>
        <source>Cannot open a UDP socket.</source>
        <translation>Impossibile aprire un socket UDP.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Impossibile connettersi a %1.</translation>
    </message>
    <message>
        <source>Looking up %1…</source>
        <translation>Ricerca di %1…</translation>
    </message>
    <message>
        <source>Could not look up %1: no answer within %2 s.</source>
        <translation>Impossibile risolvere %1: nessuna risposta entro %2 s.</translation>
    </message>
    <message>
        <source>Could not look up %1: %2.</source>
        <translation>Impossibile risolvere %1: %2.</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>host sconosciuto</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connessione a %1…</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <translation>In attesa di un giocatore sulla porta %1…</translation>
    </message>
    <message>
        <source>%1 Waiting for a player on port %2…</source>
        <translation>%1 In attesa di un giocatore sulla porta %2…</translation>
    </message>
    <message>
        <source>Connected to %1, agreeing on the game…</source>
        <translation>Connesso a %1, accordo sulla partita…</translation>
    </message>
    <message>
        <source>A player is joining…</source>
        <translation>Un giocatore si sta unendo…</translation>
    </message>
    <message>
        <source>A player did not finish joining.</source>
        <translation>Un giocatore non ha finito di unirsi.</translation>
    </message>
    <message>
        <source>version %1 (network protocol %2)</source>
        <translation>versione %1 (protocollo di rete %2)</translation>
    </message>
    <message>
        <source>A player with %1 was turned away: this game is %2.</source>
        <translation>Un giocatore con la %1 è stato respinto: questo gioco è la %2.</translation>
    </message>
    <message>
        <source>The host runs %1, this game is %2: the game cannot start.</source>
        <translation>L’host ha la %1, questo gioco la %2: la partita non può iniziare.</translation>
    </message>
    <message>
        <source>The host at %1 is already playing with someone else.</source>
        <translation>L’host su %1 sta già giocando con qualcun altro.</translation>
    </message>
    <message>
        <source>This match is waiting for its own player.</source>
        <translation>Questa partita aspetta il suo giocatore.</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the left ship).</source>
        <translation>Partita contro l’altro giocatore (sei la nave di sinistra).</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the right ship).</source>
        <translation>Partita contro l’altro giocatore (sei la nave di destra).</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1; stopping…</source>
        <translation>Le due partite si sono desincronizzate al tick %1; arresto…</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1: the network game is stopped; %2.</source>
        <translation>Le due partite si sono desincronizzate al tick %1: la partita in rete è ferma; %2.</translation>
    </message>
    <message>
        <source>no report was written</source>
        <translation>nessun rapporto è stato scritto</translation>
    </message>
    <message>
        <source>the report is in %1</source>
        <translation>il rapporto è in %1</translation>
    </message>
    <message>
        <source>the report could not be written to %1</source>
        <translation>impossibile scrivere il rapporto in %1</translation>
    </message>
    <message>
        <source>No game answered at %1.</source>
        <translation>Nessuna partita ha risposto su %1.</translation>
    </message>
    <message>
        <source>The other player left the game; it goes on here as a local game.</source>
        <translation>L’altro giocatore ha lasciato la partita; continua qui come partita locale.</translation>
    </message>
    <message>
        <source>The other side found our messages malformed and closed the connection.</source>
        <translation>L’altra parte ha trovato i nostri messaggi malformati e ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>The other side found the two games out of step: the network game is stopped.</source>
        <translation>L’altra parte ha trovato le partite desincronizzate: la partita in rete è ferma.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost; the game goes on here as a local game.</source>
        <translation>La connessione con l’altro giocatore si è persa; la partita continua qui in locale.</translation>
    </message>
    <message>
        <source>A player sent a malformed message (%1) and was turned away.</source>
        <translation>Un giocatore ha inviato un messaggio malformato (%1) ed è stato respinto.</translation>
    </message>
    <message>
        <source>The other side sent a malformed message (%1); the connection is closed.</source>
        <translation>L’altra parte ha inviato un messaggio malformato (%1); la connessione è chiusa.</translation>
    </message>
    <message>
        <source>Messages that do not fit this match arrived (%1): damaged on the way or not from the other player. The network game is stopped.</source>
        <translation>Sono arrivati messaggi che non appartengono a questa partita (%1): danneggiati lungo la strada o non inviati dall’altro giocatore. La partita in rete è ferma.</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Hai lasciato la partita in rete.</translation>
    </message>
    <message>
        <source>Connection lost, trying to reconnect… (%1 s)</source>
        <translation>Connessione persa, nuovo tentativo… (%1 s)</translation>
    </message>
    <message>
        <source>The connection is back; playing on.</source>
        <translation>La connessione è tornata; si continua a giocare.</translation>
    </message>
    <message>
        <source>an unexpected greeting</source>
        <translation>un saluto inatteso</translation>
    </message>
    <message>
        <source>an unexpected welcome</source>
        <translation>un benvenuto inatteso</translation>
    </message>
    <message>
        <source>an unexpected refusal</source>
        <translation>un rifiuto inatteso</translation>
    </message>
    <message>
        <source>an unexpected seat</source>
        <translation>un posto inatteso</translation>
    </message>
    <message>
        <source>an unexpected resume</source>
        <translation>una ripresa inattesa</translation>
    </message>
    <message>
        <source>input before the game started</source>
        <translation>comandi prima dell’inizio della partita</translation>
    </message>
    <message>
        <source>settings from the joining side</source>
        <translation>impostazioni dalla parte che si unisce</translation>
    </message>
    <message>
        <source>input for tick %1 out of order</source>
        <translation>comandi per il tick %1 fuori ordine</translation>
    </message>
    <message>
        <source>input for tick %1 too far ahead</source>
        <translation>comandi per il tick %1 troppo in anticipo</translation>
    </message>
    <message>
        <source>a state hash before the game started</source>
        <translation>un hash di stato prima dell’inizio della partita</translation>
    </message>
    <message>
        <source>a state hash for tick %1 out of turn</source>
        <translation>un hash di stato per il tick %1 fuori turno</translation>
    </message>
    <message>
        <source>a second trace</source>
        <translation>una seconda traccia</translation>
    </message>
    <message>
        <source>a trace before the game started</source>
        <translation>una traccia prima dell’inizio della partita</translation>
    </message>
    <message>
        <source>a count of watchers from the joining side</source>
        <translation>un numero di spettatori dalla parte che si unisce</translation>
    </message>
    <message>
        <source>a message a player has no use for</source>
        <translation>un messaggio che a un giocatore non serve</translation>
    </message>
    <message>
        <source>message too short</source>
        <translation>messaggio troppo corto</translation>
    </message>
    <message>
        <source>message too long</source>
        <translation>messaggio troppo lungo</translation>
    </message>
    <message>
        <source>unknown message type %1</source>
        <translation>tipo di messaggio sconosciuto %1</translation>
    </message>
    <message>
        <source>The other player&apos;s game ended. Waiting %1 s for them to come back…</source>
        <translation>La partita dell’altro giocatore è finita. Attendo %1 s che torni…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s; the game goes on here as a local game.</source>
        <translation>L’altro giocatore non è tornato entro %1 s; la partita continua qui in locale.</translation>
    </message>
    <message>
        <source>The other player is back and catching up; playing on.</source>
        <translation>L’altro giocatore è tornato e sta recuperando; si continua a giocare.</translation>
    </message>
    <message>
        <source>Back in the match; catching up…</source>
        <translation>Di nuovo nella partita; recupero in corso…</translation>
    </message>
    <message>
        <source>an unexpected piece of the match</source>
        <translation>un pezzo inatteso della partita</translation>
    </message>
    <message>
        <source>the match so far cannot be read: %1</source>
        <translation>la partita finora non si può leggere: %1</translation>
    </message>
    <message>
        <source>an unexpected input of our own</source>
        <translation>un nostro comando inatteso</translation>
    </message>
    <message>
        <source>the match so far ends before the tick the host has run</source>
        <translation>la partita finora finisce prima del tick giocato dall’host</translation>
    </message>
    <message>
        <source>Connecting to %1 to watch…</source>
        <translation>Connessione a %1 per guardare…</translation>
    </message>
    <message>
        <source>Connected to %1, asking to watch…</source>
        <translation>Connesso a %1, richiesta di guardare…</translation>
    </message>
    <message>
        <source>Watching the match at %1.</source>
        <translation>Stai guardando la partita su %1.</translation>
    </message>
    <message>
        <source>No match is being played at %1 yet; asking again…</source>
        <translation>Su %1 non si gioca ancora nessuna partita; nuova richiesta…</translation>
    </message>
    <message>
        <source>No match is being played at %1.</source>
        <translation>Su %1 non si gioca nessuna partita.</translation>
    </message>
    <message>
        <source>As many are watching the match at %1 as may.</source>
        <translation>La partita su %1 ha già tutti gli spettatori ammessi.</translation>
    </message>
    <message>
        <source>The host at %1 runs another version of the game.</source>
        <translation>L’host su %1 ha un’altra versione del gioco.</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>La partita è finita.</translation>
    </message>
    <message>
        <source>The match at %1 stopped sending; watching has ended.</source>
        <translation>La partita su %1 non invia più nulla; la visione è terminata.</translation>
    </message>
    <message>
        <source>The host dropped this spectator: it fell behind or stopped answering.</source>
        <translation>L’host ha escluso questo spettatore: era rimasto indietro o non rispondeva più.</translation>
    </message>
    <message>
        <source>The host dropped this spectator for its messages.</source>
        <translation>L’host ha escluso questo spettatore per i suoi messaggi.</translation>
    </message>
    <message>
        <source>The connection to the match was lost; watching has ended.</source>
        <translation>La connessione con la partita si è persa; la visione è terminata.</translation>
    </message>
    <message>
        <source>The host sent a malformed message (%1); watching has ended.</source>
        <translation>L’host ha inviato un messaggio malformato (%1); la visione è terminata.</translation>
    </message>
    <message>
        <source>The host sent the match out of order; watching has ended.</source>
        <translation>L’host ha inviato la partita fuori ordine; la visione è terminata.</translation>
    </message>
    <message>
        <source>The match as the host sent it cannot be played: %1.</source>
        <translation>La partita come l’ha inviata l’host non si può riprodurre: %1.</translation>
    </message>
    <message>
        <source>The host sent a message a spectator has no use for; watching has ended.</source>
        <translation>L’host ha inviato un messaggio che a uno spettatore non serve; la visione è terminata.</translation>
    </message>
    <message>
        <source>Waiting %1 s for the other player to come back to the match…</source>
        <translation>Attesa di %1 s che l’altro giocatore torni nella partita…</translation>
    </message>
    <message>
        <source>The other player is back; taking the match up again…</source>
        <translation>L’altro giocatore è tornato; la partita riprende…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s.</source>
        <translation>L’altro giocatore non è tornato entro %1 s.</translation>
    </message>
    <message>
        <source>an unexpected rejoin</source>
        <translation>un ritorno inatteso</translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>Playing over the Internet is not available: %1.</source>
        <translation>Il gioco via Internet non è disponibile: %1.</translation>
    </message>
    <message>
        <source>no module</source>
        <translation>nessun modulo</translation>
    </message>
    <message>
        <source>The other player&apos;s key was unusable.</source>
        <translation>La chiave dell’altro giocatore era inutilizzabile.</translation>
    </message>
    <message>
        <source>The encryption library could not be set up.</source>
        <translation>Impossibile preparare la libreria di cifratura.</translation>
    </message>
    <message>
        <source>No network address to play on was found here.</source>
        <translation>Qui non è stato trovato alcun indirizzo di rete per giocare.</translation>
    </message>
    <message>
        <source>No path to the other player was found: the routers between you let nothing through.</source>
        <translation>Nessun percorso verso l’altro giocatore: i router tra voi non lasciano passare nulla.</translation>
    </message>
    <message>
        <source>No path to the other player was found within %1 s.</source>
        <translation>Nessun percorso verso l’altro giocatore trovato entro %1 s.</translation>
    </message>
    <message>
        <source>The other player&apos;s network addresses were unreadable.</source>
        <translation>Gli indirizzi di rete dell’altro giocatore erano illeggibili.</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>Impossibile preparare la libreria di rete.</translation>
    </message>
    <message>
        <source>The server offers no relay, so a relayed path cannot be made.</source>
        <translation>Il server non offre un relay, quindi un percorso via relay non è possibile.</translation>
    </message>
    <message>
        <source>The server %1 offers no game rooms (no multi-user chat).</source>
        <translation>Il server %1 non offre stanze di gioco (niente chat multiutente).</translation>
    </message>
    <message>
        <source>The server %1 would not set up the game room.</source>
        <translation>Il server %1 non ha voluto preparare la stanza di gioco.</translation>
    </message>
    <message>
        <source>This game already has two players.</source>
        <translation>Questa partita ha già due giocatori.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room: %2.</source>
        <translation>Il server %1 non ha voluto aprire la stanza di gioco: %2.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room.</source>
        <translation>Il server %1 non ha voluto aprire la stanza di gioco.</translation>
    </message>
    <message>
        <source>There is no game with the code %1: check it, or ask for a new one.</source>
        <translation>Non esiste una partita con il codice %1: controllalo o chiedine uno nuovo.</translation>
    </message>
    <message>
        <source>The game with the code %1 has ended.</source>
        <translation>La partita con il codice %1 è finita.</translation>
    </message>
    <message>
        <source>The other player left.</source>
        <translation>L’altro giocatore se n’è andato.</translation>
    </message>
    <message>
        <source>The server %1 gave no room for a new game.</source>
        <translation>Il server %1 non ha dato una stanza per una nuova partita.</translation>
    </message>
    <message>
        <source>The other player&apos;s message was unreadable.</source>
        <translation>Il messaggio dell’altro giocatore era illeggibile.</translation>
    </message>
    <message>
        <source>The connection was tampered with on the way: the other player&apos;s key did not match the invite code, so the game did not connect.</source>
        <translation>La connessione è stata manomessa lungo il percorso: la chiave dell’altro giocatore non corrispondeva al codice di invito, quindi la partita non si è collegata.</translation>
    </message>
    <message>
        <source>Cannot reach the server %1.</source>
        <translation>Impossibile raggiungere il server %1.</translation>
    </message>
    <message>
        <source>The other player did not answer.</source>
        <translation>L’altro giocatore non ha risposto.</translation>
    </message>
    <message>
        <source>The server %1 did not answer.</source>
        <translation>Il server %1 non ha risposto.</translation>
    </message>
    <message>
        <source>The server %1 did not answer as a game server (XMPP) does.</source>
        <translation>Il server %1 non ha risposto come un server di gioco (XMPP).</translation>
    </message>
    <message>
        <source>The connection to the server %1 was lost.</source>
        <translation>La connessione al server %1 si è persa.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>«%1» non è un numero di porta (1..65535)</translation>
    </message>
    <message>
        <source>the server must be given by its name, as its XMPP address has it</source>
        <translation>il server va indicato con il suo nome, come appare nel suo indirizzo XMPP</translation>
    </message>
    <message>
        <source>the server must be given by its name, not a number, as its XMPP address has it</source>
        <translation>il server va indicato con il suo nome, non con un numero, come appare nel suo indirizzo XMPP</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>the replay file is empty</source>
        <translation>il file di replay è vuoto</translation>
    </message>
    <message>
        <source>not a Marvoke replay file</source>
        <translation>non è un file di replay di Marvoke</translation>
    </message>
    <message>
        <source>the replay file is too large (over %1 MiB)</source>
        <translation>il file di replay è troppo grande (oltre %1 MiB)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 bytes)</source>
        <translation>il file di replay è troncato (%1 byte)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 of %2 bytes)</source>
        <translation>il file di replay è troncato (%1 di %2 byte)</translation>
    </message>
    <message>
        <source>the replay was recorded by a newer Marvoke (file format %1; this one reads up to %2)</source>
        <translation>il replay è stato registrato da un Marvoke più recente (formato %1; questo legge fino al %2)</translation>
    </message>
    <message>
        <source>the replay was recorded on a game area of %1 x %2 pixels; this game plays on %3 x %4</source>
        <translation>il replay è stato registrato su un’area di gioco di %1 x %2 pixel; questo gioco usa %3 x %4</translation>
    </message>
    <message>
        <source>the replay file is damaged: its checksum does not match its contents</source>
        <translation>il file di replay è danneggiato: il suo checksum non corrisponde al contenuto</translation>
    </message>
    <message>
        <source>the replay file is damaged: no game version</source>
        <translation>il file di replay è danneggiato: manca la versione del gioco</translation>
    </message>
    <message>
        <source>the replay file is damaged: the game version is not plain text</source>
        <translation>il file di replay è danneggiato: la versione del gioco non è testo semplice</translation>
    </message>
    <message>
        <source>the replay file is damaged: a win count is out of range</source>
        <translation>il file di replay è danneggiato: un conteggio di vittorie è fuori intervallo</translation>
    </message>
    <message>
        <source>the replay file is damaged: the computer&apos;s walk is out of range</source>
        <translation>il file di replay è danneggiato: il percorso del computer è fuori intervallo</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at the start is out of range</source>
        <translation>il file di replay è danneggiato: %1 all’inizio è fuori intervallo</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at byte %2</source>
        <translation>il file di replay è danneggiato: %1 al byte %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a replay file (not a regular file)</source>
        <translation>%1 non è un file di replay (non è un file normale)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 bytes after the end</source>
        <translation>%1 byte dopo la fine</translation>
    </message>
    <message>
        <source>a header of the wrong size</source>
        <translation>un’intestazione di dimensione sbagliata</translation>
    </message>
    <message>
        <source>file format 0</source>
        <translation>formato file 0</translation>
    </message>
    <message>
        <source>unknown record %1</source>
        <translation>record sconosciuto %1</translation>
    </message>
    <message>
        <source>%1 has the value %2 outside %3..%4</source>
        <translation>%1 vale %2, fuori da %3..%4</translation>
    </message>
    <message>
        <source>a setting&apos;s value is cut or too long</source>
        <translation>il valore di un’impostazione è troncato o troppo lungo</translation>
    </message>
    <message>
        <source>a run of idle ticks is cut, too long or shorter than 2</source>
        <translation>una serie di tick inattivi è troncata, troppo lunga o più corta di 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the replay is too long (%1 minutes or more; a match may last up to %2 hours)</source>
        <translation>il replay è troppo lungo (%1 minuti o più; una partita dura al massimo %2 ore)</translation>
    </message>
    <message>
        <source>the replay is too large (over %1 MiB)</source>
        <translation>il replay è troppo grande (oltre %1 MiB)</translation>
    </message>
    <message>
        <source>the replay is of another file format</source>
        <translation>il replay ha un altro formato di file</translation>
    </message>
    <message>
        <source>no number is left for a new match in %1</source>
        <translation>in %1 non resta alcun numero per una nuova partita</translation>
    </message>
</context>
<context>
    <name>ReplayList</name>
    <message>
        <source>kept %1</source>
        <translation>salvata %1</translation>
    </message>
    <message>
        <source>%1, damaged</source>
        <translation>%1, danneggiata</translation>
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
        <translation>%1, %2, %3–%4 all’inizio</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 colours</source>
        <translation>%1 colori</translation>
    </message>
    <message>
        <source>its colours</source>
        <translation>meno</translation>
    </message>
    <message>
        <source>Marvoke needs a display with thousands of colours or more (a colour depth of at least %1 bits); this display has %2 (a depth of %3 bits).</source>
        <translation>Marvoke richiede uno schermo con migliaia di colori o più (una profondità di colore di almeno %1 bit); questo schermo ha %2 (una profondità di %3 bit).</translation>
    </message>
    <message>
        <source>Marvoke cannot be drawn smaller than its own size: the display scale is %1 (QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS); use a scale of 1 or more.</source>
        <translation>Marvoke non può essere disegnato più piccolo delle sue dimensioni: la scala dello schermo è %1 (QT_SCALE_FACTOR o QT_SCREEN_SCALE_FACTORS); usa una scala di 1 o più.</translation>
    </message>
    <message>
        <source>Marvoke needs a graphical desktop session: no X11 or Wayland display was found</source>
        <translation>Marvoke richiede una sessione desktop grafica: non è stato trovato alcun display X11 o Wayland</translation>
    </message>
</context>
<context>
    <name>marvoke::NetSection</name>
    <message>
        <source>Cannot watch &quot;%1&quot;: %2.</source>
        <translation>Impossibile guardare «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 watching</source>
        <translation>%1 guardano</translation>
    </message>
    <message>
        <source>%1 is not a UDP port (1..65535).</source>
        <translation>%1 non è una porta UDP (1..65535).</translation>
    </message>
    <message>
        <source>Cannot join &quot;%1&quot;: %2.</source>
        <translation>Impossibile unirsi a «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an invite code: six letters and digits, like K7M-Q2P.</source>
        <translation>«%1» non è un codice di invito: sei lettere e cifre, come K7M-Q2P.</translation>
    </message>
    <message>
        <source>Cannot use the server &quot;%1&quot;: %2.</source>
        <translation>Impossibile usare il server «%1»: %2.</translation>
    </message>
    <message>
        <source>Connecting to the server…</source>
        <translation>Connessione al server…</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>In attesa dell’altro giocatore…</translation>
    </message>
    <message>
        <source>Finding a path to the other player…</source>
        <translation>Ricerca di un percorso verso l’altro giocatore…</translation>
    </message>
    <message>
        <source>Playing through a relay: a little slower</source>
        <translation>Si gioca tramite un relay: un po’ più lento</translation>
    </message>
    <message>
        <source>Found a direct path</source>
        <translation>Trovato un percorso diretto</translation>
    </message>
    <message>
        <source>%1, %2 ms</source>
        <translation>%1, %2 ms</translation>
    </message>
    <message>
        <source>relayed</source>
        <translation>tramite relay</translation>
    </message>
    <message>
        <source>direct</source>
        <translation>diretto</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Hai lasciato la partita in rete.</translation>
    </message>
</context>
<context>
    <name>marvoke::ReplaySection</name>
    <message>
        <source>This replay cannot be played.</source>
        <translation>Questo replay non si può riprodurre.</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <translation>Riproduzione di %1.</translation>
    </message>
    <message>
        <source>The replay has ended.</source>
        <translation>Il replay è finito.</translation>
    </message>
    <message>
        <source>The match could not be kept: %1</source>
        <translation>Impossibile conservare la partita: %1</translation>
    </message>
</context>
<context>
    <name>marvoke::TControlsPage</name>
    <message>
        <source>Player 1 (left ship)</source>
        <translation>Giocatore 1 (nave sinistra)</translation>
    </message>
    <message>
        <source>Player 2 (right ship)</source>
        <translation>Giocatore 2 (nave destra)</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Secondo tasto</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Start = pause</source>
        <translation>Start = pausa</translation>
    </message>
    <message>
        <source>Plays with:</source>
        <translation>Gioca con:</translation>
    </message>
    <message>
        <source>no pad</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>pad %1</source>
        <translation>controller %1</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>pad %1: %2</source>
        <translation>controller %1: %2</translation>
    </message>
    <message>
        <source>Pads connected: %1</source>
        <translation>Controller collegati: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Not changed: %1.</source>
        <translation>Non cambiato: %1.</translation>
    </message>
    <message>
        <source>turns the cannon up</source>
        <translation>ruota il cannone in su</translation>
    </message>
    <message>
        <source>turns the cannon down</source>
        <translation>ruota il cannone in giù</translation>
    </message>
    <message>
        <source>moves left</source>
        <translation>va a sinistra</translation>
    </message>
    <message>
        <source>moves right</source>
        <translation>va a destra</translation>
    </message>
    <message>
        <source>charges and fires</source>
        <translation>carica e spara</translation>
    </message>
    <message>
        <source>fires the super shot</source>
        <translation>spara il supercolpo</translation>
    </message>
    <message>
        <source>%1 now %2</source>
        <translation>ora %1 %2</translation>
    </message>
    <message>
        <source>%1; %2 took its other place</source>
        <translation>%1; %2 è passato all’altro posto</translation>
    </message>
    <message>
        <source>%1; %2 has no second key now</source>
        <translation>%1; «%2» ora non ha un secondo tasto</translation>
    </message>
    <message>
        <source>%1; %2 took %3</source>
        <translation>%1; «%2» ha preso %3</translation>
    </message>
    <message>
        <source>Not changed: %1 is the only key for %2.</source>
        <translation>Non cambiato: %1 è l’unico tasto per «%2».</translation>
    </message>
</context>
<context>
    <name>marvoke::TForm1</name>
    <message>
        <source>Start &amp;New!</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Game window</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Settings, Statistics and game instructions</source>
        <translation>Impostazioni, statistiche e istruzioni</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>The controls are in force, but %1.</source>
        <translation>I comandi valgono, ma %1.</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>In attesa dell’altro giocatore…</translation>
    </message>
    <message>
        <source>Super Shots: </source>
        <translation>Supercolpi: </translation>
    </message>
    <message>
        <source>Recharge in:</source>
        <translation>Ricarica tra:</translation>
    </message>
    <message>
        <source>Recharge in :</source>
        <translation>Ricarica tra:</translation>
    </message>
    <message>
        <source>Super Shots:</source>
        <translation>Supercolpi:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Impostazioni:</translation>
    </message>
    <message>
        <source>Right Player</source>
        <translation>Giocatore destro</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Umano</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Computer Shooting abilities:</source>
        <translation>Mira del computer:</translation>
    </message>
    <message>
        <source>Basically Unbeatable</source>
        <translation>Praticamente imbattibile</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Scarsa</translation>
    </message>
    <message>
        <source>Super shots at startup:</source>
        <translation>Supercolpi all’inizio:</translation>
    </message>
    <message>
        <source>Recharge every x ticks:</source>
        <translation>Ricarica ogni x tick:</translation>
    </message>
    <message>
        <source>Tank Speed: </source>
        <translation>Velocità: </translation>
    </message>
    <message>
        <source>Bouncing Walls</source>
        <translation>Pareti che rimbalzano</translation>
    </message>
    <message>
        <source>Bullet power:</source>
        <translation>Potenza dei colpi:</translation>
    </message>
    <message>
        <source>No damage</source>
        <translation>Nessun danno</translation>
    </message>
    <message>
        <source>BIG damage</source>
        <translation>Danno ENORME</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statistiche:</translation>
    </message>
    <message>
        <source>Player 1 victories:</source>
        <translation>Vittorie giocatore 1:</translation>
    </message>
    <message>
        <source>Player 2 victories:</source>
        <translation>Vittorie giocatore 2:</translation>
    </message>
    <message>
        <source>Midi Music:</source>
        <translation>Musica MIDI:</translation>
    </message>
    <message>
        <source>Select another midi.</source>
        <translation>Scegli un altro MIDI.</translation>
    </message>
    <message>
        <source>Two ships, one keyboard.</source>
        <translation>Due navi, una tastiera.</translation>
    </message>
    <message>
        <source>Network and replays</source>
        <translation>Rete e replay</translation>
    </message>
    <message numerus="yes">
        <source>Player 1 Wins! total games won: %n</source>
        <translation>
            <numerusform>Vince il giocatore 1! %n partita vinta in totale</numerusform>
            <numerusform>Vince il giocatore 1! %n partite vinte in totale</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 Wins! total games won: %n</source>
        <translation>
            <numerusform>Vince il giocatore 2! %n partita vinta in totale</numerusform>
            <numerusform>Vince il giocatore 2! %n partite vinte in totale</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>marvoke::TKeyButton</name>
    <message>
        <source>press a key</source>
        <translation>premi un tasto</translation>
    </message>
</context>
<context>
    <name>marvoke::TMediaPlayer</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>marvoke::TNetworkBox</name>
    <message>
        <source>Watch</source>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Partita in rete</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Ospita</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unisciti</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Host a game for a player on another computer, or join one.</source>
        <translation>Ospita una partita per un giocatore su un altro computer, o unisciti a una.</translation>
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
        <translation>Ospita su &amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>invite code, or address:port</source>
        <translation>codice di invito, o indirizzo:porta</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code</source>
        <translation>Il server XMPP dove i giocatori si incontrano con il codice di invito</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Codice:</translation>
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
        <translation>Stop</translation>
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
        <translation>Replay:</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Guarda</translation>
    </message>
    <message>
        <source>Watch a &amp;file...</source>
        <translation>Guarda un &amp;file...</translation>
    </message>
    <message>
        <source>The last 20 matches are kept for watching again.</source>
        <translation>Le ultime 20 partite vengono conservate per rivederle.</translation>
    </message>
    <message>
        <source>Watch a replay</source>
        <translation>Guarda un replay</translation>
    </message>
    <message>
        <source>Marvoke replays (*%1);;All files (*)</source>
        <translation>Replay di Marvoke (*%1);;Tutti i file (*)</translation>
    </message>
</context>
</TS>
