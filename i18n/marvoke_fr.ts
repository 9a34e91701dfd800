<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Marvoke V1.1: a two-player artillery game.</source>
        <translation>Marvoke V1.1 : un jeu d’artillerie à deux joueurs.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and exit.</source>
        <translation>Afficher la version du jeu et quitter.</translation>
    </message>
    <message>
        <source>Watch the replay FILE on the game page, then play on.</source>
        <translation>Regarder la rediffusion FILE sur la page de jeu, puis continuer à jouer.</translation>
    </message>
    <message>
        <source>Host a network game on UDP port PORT (the argument after it; %1 without one) and wait for a player.</source>
        <translation>Héberger une partie en réseau sur le port UDP PORT (l’argument suivant ; %1 sans argument) et attendre un joueur.</translation>
    </message>
    <message>
        <source>--host takes a UDP port number 1..65535, not %1</source>
        <translation>--host attend un numéro de port UDP de 1 à 65535, pas %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>--replay needs the name of a replay file</source>
        <translation>--replay attend le nom d’un fichier de rediffusion</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST (port %1 unless given), or over the Internet by an invite code such as K7M-Q2P.</source>
        <translation>Rejoindre la partie en réseau hébergée sur HOST (port %1 sauf indication), ou par Internet avec un code d’invitation comme K7M-Q2P.</translation>
    </message>
    <message>
        <source>Host a game over the Internet: prints an invite code for the other player, who joins with --join CODE.</source>
        <translation>Héberger une partie par Internet : affiche un code d’invitation pour l’autre joueur, qui rejoint avec --join CODE.</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code (default %1).</source>
        <translation>Le serveur XMPP où les joueurs se retrouvent par code d’invitation (par défaut %1).</translation>
    </message>
    <message>
        <source>--host, --invite, --join and --replay exclude each other</source>
        <translation>--host, --invite, --join et --replay s’excluent mutuellement</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1 is not one key</source>
        <translation>%1 n’est pas une touche unique</translation>
    </message>
    <message>
        <source>%1 = %2 names no key to play with</source>
        <translation>%1 = %2 ne désigne aucune touche jouable</translation>
    </message>
    <message>
        <source>%1 is not a pad from 0 to %2</source>
        <translation>%1 n’est pas une manette de 0 à %2</translation>
    </message>
    <message>
        <source>both players have pad %1</source>
        <translation>les deux joueurs ont la manette %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>ce n’est pas un fichier de réglages</translation>
    </message>
    <message>
        <source>unknown entry %1</source>
        <translation>entrée inconnue %1</translation>
    </message>
    <message>
        <source>The controls in %1 were not used: %2. The default controls are in force.</source>
        <translation>Les commandes de %1 n’ont pas été utilisées : %2. Les commandes par défaut s’appliquent.</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>il dépasse %1 Kio</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il est illisible (%1)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>Gamepads</name>
    <message>
        <source>stick or d-pad up</source>
        <translation>stick ou croix haut</translation>
    </message>
    <message>
        <source>stick or d-pad down</source>
        <translation>stick ou croix bas</translation>
    </message>
    <message>
        <source>stick or d-pad left</source>
        <translation>stick ou croix gauche</translation>
    </message>
    <message>
        <source>stick or d-pad right</source>
        <translation>stick ou croix droite</translation>
    </message>
    <message>
        <source>A, let go to fire</source>
        <translation>A, relâcher pour tirer</translation>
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
        <translation>tourner le canon vers le haut (sens antihoraire)</translation>
    </message>
    <message>
        <source>turn the cannon down (clockwise)</source>
        <translation>tourner le canon vers le bas (sens horaire)</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>aller à droite</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>aller à gauche</translation>
    </message>
    <message>
        <source>charge the cannon: hold the key, then let go to fire</source>
        <translation>charger le canon : maintenir la touche, puis relâcher pour tirer</translation>
    </message>
    <message>
        <source>fire a super shot</source>
        <translation>lancer un super tir</translation>
    </message>
    <message>
        <source>HOW TO PLAY THIS GAME</source>
        <translation>COMMENT JOUER</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <translation>Joueur 1 :</translation>
    </message>
    <message>
        <source>Player 2 (uses the numeric keyboard! Without one, the second keys):</source>
        <translation>Joueur 2 (utilise le pavé numérique ! Sans pavé, les secondes touches) :</translation>
    </message>
    <message>
        <source>Gamepads: the first pad plays the left ship, the second the right one. The stick or the d-pad moves and turns, A charges (let go to fire), B fires a super shot, Start pauses.</source>
        <translation>Manettes : la première manette joue le vaisseau de gauche, la seconde celui de droite. Le stick ou la croix déplace et tourne, A charge (relâcher pour tirer), B lance un super tir, Start met en pause.</translation>
    </message>
    <message>
        <source>The &quot;Controls&quot; page changes the keys and the pads.</source>
        <translation>La page « Commandes » permet de changer les touches et les manettes.</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>The game needs a display of at least 800 x 600 pixels with thousands of colours or more; on a display of 256 colours it does not start. 64K colours or more are recommended.</source>
        <translation>Le jeu demande un écran d’au moins 800 x 600 pixels en milliers de couleurs ou plus ; en 256 couleurs, il ne démarre pas. 64K couleurs ou plus sont recommandées.</translation>
    </message>
    <message>
        <source>Tips:</source>
        <translation>Astuces :</translation>
    </message>
    <message>
        <source>Stand completely still, touching no key, and you earn an energy recharge of 10 percent and an extra super shot.</source>
        <translation>Restez parfaitement immobile, sans toucher aucune touche, et vous regagnez 10 pour cent d’énergie et un super tir de plus.</translation>
    </message>
    <message>
        <source>Tap the fire key so that the shot lands close by: it digs a bunker, from which you can fire. This works well against a human opponent, though the computer aims very well.</source>
        <translation>Tapotez la touche de tir pour que l’obus tombe tout près : il creuse un bunker d’où vous pouvez tirer. Cela marche bien contre un adversaire humain, mais l’ordinateur vise très bien.</translation>
    </message>
    <message>
        <source>The hardest level is with the &quot;Computer Shooting abilities:&quot; track bar at the far left.</source>
        <translation>Le niveau le plus difficile s’obtient avec le curseur « Précision de l’ordinateur : » tout à gauche.</translation>
    </message>
    <message>
        <source>More keys, network play and replays:</source>
        <translation>Autres touches, jeu en réseau et rediffusions :</translation>
    </message>
    <message>
        <source>%1 = start a new game (&quot;Start New!&quot;)</source>
        <translation>%1 = commencer une nouvelle partie (« Nouvelle partie »)</translation>
    </message>
    <message>
        <source>%1 = pause, and %1 again to go on</source>
        <translation>%1 = pause, et %1 encore pour reprendre</translation>
    </message>
    <message>
        <source>Network game: on the &quot;Network and replays&quot; page one player hosts on a UDP port and the other joins at the host&apos;s address. Each window plays its own ship, the host the left one and the joiner the right one, with either player&apos;s keys (%1, or %2). The host&apos;s settings count for both, and either player&apos;s Pause stops both.</source>
        <translation>Partie en réseau : sur la page « Réseau et rediffusions », un joueur héberge sur un port UDP et l’autre le rejoint à son adresse. Chaque fenêtre joue son propre vaisseau, l’hôte celui de gauche et celui qui rejoint celui de droite, avec les touches de l’un ou l’autre joueur (%1, ou %2). Les réglages de l’hôte valent pour les deux, et la pause de l’un arrête les deux.</translation>
    </message>
    <message>
        <source>Replays: the last 20 matches are kept; the same page plays one again on the game page, at normal, double or four times the speed. No key plays in a replay.</source>
        <translation>Rediffusions : les 20 dernières parties sont conservées ; la même page en rejoue une sur la page de jeu, à vitesse normale, double ou quadruple. Aucune touche ne joue pendant une rediffusion.</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>%1 cannot be used for playing</source>
        <translation>%1 ne peut pas servir à jouer</translation>
    </message>
    <message>
        <source>%1 is taken by “%2” (Alt+%1)</source>
        <translation>%1 est pris par « %2 » (Alt+%1)</translation>
    </message>
    <message>
        <source>%1 is taken by player %2 (%3)</source>
        <translation>%1 est pris par le joueur %2 (%3)</translation>
    </message>
    <message>
        <source>player %1 has no key for %2</source>
        <translation>le joueur %1 n’a pas de touche pour « %2 »</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est attribuée deux fois</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>cannon up</source>
        <translation>canon haut</translation>
    </message>
    <message>
        <source>cannon down</source>
        <translation>canon bas</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>charge and fire</source>
        <translation>charger et tirer</translation>
    </message>
    <message>
        <source>super shot</source>
        <translation>super tir</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>No MIDI file was named.</source>
        <translation>Aucun fichier MIDI n’a été indiqué.</translation>
    </message>
    <message>
        <source>Cannot find the file &quot;%1&quot;. Make sure the path and file name are correct.</source>
        <translation>Le fichier « %1 » est introuvable. Vérifiez le chemin et le nom du fichier.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire le fichier « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;.</source>
        <translation>Impossible de lire le fichier « %1 ».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Le fichier « %1 » est vide.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a MIDI tune (%2 bytes; at most %3 are played).</source>
        <translation>Le fichier « %1 » est trop gros pour être un air MIDI (%2 octets ; au plus %3 sont joués).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a MIDI file.</source>
        <translation>Le fichier « %1 » n’est pas un fichier MIDI.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is cut short: %2.</source>
        <translation>Le fichier MIDI « %1 » est tronqué : %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; is damaged: %2.</source>
        <translation>Le fichier MIDI « %1 » est endommagé : %2.</translation>
    </message>
    <message>
        <source>The MIDI file &quot;%1&quot; cannot be played: %2.</source>
        <translation>Le fichier MIDI « %1 » ne peut pas être joué : %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1 in %2); the package timgm6mb-soundfont provides one.</source>
        <translation>Aucune SoundFont General MIDI n’a été trouvée (recherche de %1 dans %2) ; le paquet timgm6mb-soundfont en fournit une.</translation>
    </message>
    <message>
        <source>The SoundFont %1 is damaged: it cannot be loaded.</source>
        <translation>La SoundFont %1 est endommagée : elle ne peut pas être chargée.</translation>
    </message>
    <message>
        <source>The SoundFonts %1 are damaged: none of them can be loaded.</source>
        <translation>Les SoundFonts %1 sont endommagées : aucune ne peut être chargée.</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1).</source>
        <translation>Aucun périphérique audio n’a pu être ouvert (%1).</translation>
    </message>
    <message>
        <source>No audio device could be opened (%1). %2.</source>
        <translation>Aucun périphérique audio n’a pu être ouvert (%1). %2.</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Aucun périphérique MCI ouvert</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Code d’erreur inconnu</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>« %1 » n’est pas un numéro de port (1..65535)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a host name or IPv4 address</source>
        <translation>« %1 » n’est ni un nom d’hôte ni une adresse IPv4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IPv6 address</source>
        <translation>« %1 » n’est pas une adresse IPv6</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not written [IPv6 address]:PORT</source>
        <translation>« %1 » n’est pas de la forme [adresse IPv6]:PORT</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>La bibliothèque réseau n’a pas pu être initialisée.</translation>
    </message>
    <message>
        <source>Cannot listen on UDP port %1: is another program using it?</source>
        <translation>Impossible d’écouter sur le port UDP %1 : un autre programme l’utilise-t-il ?</translation>
    </message>
    <message>
        <source>Cannot open a UDP socket.</source>
        <translation>Impossible d’ouvrir un socket UDP.</translation>
    </message>
    <message>
        <source>Cannot connect to %1.</source>
        <translation>Impossible de se connecter à %1.</translation>
    </message>
    <message>
        <source>Looking up %1…</source>
        <translation>Recherche de %1…</translation>
    </message>
    <message>
        <source>Could not look up %1: no answer within %2 s.</source>
        <translation>Impossible de trouver %1 : pas de réponse en %2 s.</translation>
    </message>
    <message>
        <source>Could not look up %1: %2.</source>
        <translation>Impossible de trouver %1 : %2.</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>hôte inconnu</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <translation>En attente d’un joueur sur le port %1…</translation>
    </message>
    <message>
        <source>%1 Waiting for a player on port %2…</source>
        <translation>%1 En attente d’un joueur sur le port %2…</translation>
    </message>
    <message>
        <source>Connected to %1, agreeing on the game…</source>
        <translation>Connecté à %1, accord sur la partie…</translation>
    </message>
    <message>
        <source>A player is joining…</source>
        <translation>Un joueur se connecte…</translation>
    </message>
    <message>
        <source>A player did not finish joining.</source>
        <translation>Un joueur n’a pas fini de se connecter.</translation>
    </message>
    <message>
        <source>version %1 (network protocol %2)</source>
        <translation>version %1 (protocole réseau %2)</translation>
    </message>
    <message>
        <source>A player with %1 was turned away: this game is %2.</source>
        <translation>Un joueur avec la %1 a été refusé : ce jeu est en %2.</translation>
    </message>
    <message>
        <source>The host runs %1, this game is %2: the game cannot start.</source>
        <translation>L’hôte a la %1, ce jeu est en %2 : la partie ne peut pas commencer.</translation>
    </message>
    <message>
        <source>The host at %1 is already playing with someone else.</source>
        <translation>L’hôte %1 joue déjà avec quelqu’un d’autre.</translation>
    </message>
    <message>
        <source>This match is waiting for its own player.</source>
        <translation>Cette partie attend son propre joueur.</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the left ship).</source>
        <translation>Partie contre l’autre joueur (vous êtes le vaisseau de gauche).</translation>
    </message>
    <message>
        <source>Playing against the other player (you are the right ship).</source>
        <translation>Partie contre l’autre joueur (vous êtes le vaisseau de droite).</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1; stopping…</source>
        <translation>Les deux parties se sont désynchronisées au tick %1 ; arrêt…</translation>
    </message>
    <message>
        <source>The two games went out of step at tick %1: the network game is stopped; %2.</source>
        <translation>Les deux parties se sont désynchronisées au tick %1 : la partie en réseau est arrêtée ; %2.</translation>
    </message>
    <message>
        <source>no report was written</source>
        <translation>aucun rapport n’a été écrit</translation>
    </message>
    <message>
        <source>the report is in %1</source>
        <translation>le rapport est dans %1</translation>
    </message>
    <message>
        <source>the report could not be written to %1</source>
        <translation>le rapport n’a pas pu être écrit dans %1</translation>
    </message>
    <message>
        <source>No game answered at %1.</source>
        <translation>Aucune partie n’a répondu à %1.</translation>
    </message>
    <message>
        <source>The other player left the game; it goes on here as a local game.</source>
        <translation>L’autre joueur a quitté la partie ; elle continue ici en local.</translation>
    </message>
    <message>
        <source>The other side found our messages malformed and closed the connection.</source>
        <translation>L’autre côté a jugé nos messages invalides et a fermé la connexion.</translation>
    </message>
    <message>
        <source>The other side found the two games out of step: the network game is stopped.</source>
        <translation>L’autre côté a constaté une désynchronisation : la partie en réseau est arrêtée.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost; the game goes on here as a local game.</source>
        <translation>La connexion avec l’autre joueur est perdue ; la partie continue ici en local.</translation>
    </message>
    <message>
        <source>A player sent a malformed message (%1) and was turned away.</source>
        <translation>Un joueur a envoyé un message invalide (%1) et a été refusé.</translation>
    </message>
    <message>
        <source>The other side sent a malformed message (%1); the connection is closed.</source>
        <translation>L’autre côté a envoyé un message invalide (%1) ; la connexion est fermée.</translation>
    </message>
    <message>
        <source>Messages that do not fit this match arrived (%1): damaged on the way or not from the other player. The network game is stopped.</source>
        <translation>Des messages qui ne correspondent pas à cette partie sont arrivés (%1) : abîmés en route ou ne venant pas de l’autre joueur. La partie en réseau est arrêtée.</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Vous avez quitté la partie en réseau.</translation>
    </message>
    <message>
        <source>Connection lost, trying to reconnect… (%1 s)</source>
        <translation>Connexion perdue, nouvelle tentative… (%1 s)</translation>
    </message>
    <message>
        <source>The connection is back; playing on.</source>
        <translation>La connexion est rétablie ; la partie continue.</translation>
    </message>
    <message>
        <source>an unexpected greeting</source>
        <translation>un salut inattendu</translation>
    </message>
    <message>
        <source>an unexpected welcome</source>
        <translation>un accueil inattendu</translation>
    </message>
    <message>
        <source>an unexpected refusal</source>
        <translation>un refus inattendu</translation>
    </message>
    <message>
        <source>an unexpected seat</source>
        <translation>une place inattendue</translation>
    </message>
    <message>
        <source>an unexpected resume</source>
        <translation>une reprise inattendue</translation>
    </message>
    <message>
        <source>input before the game started</source>
        <translation>des commandes avant le début de la partie</translation>
    </message>
    <message>
        <source>settings from the joining side</source>
        <translation>des réglages venant du joueur qui rejoint</translation>
    </message>
    <message>
        <source>input for tick %1 out of order</source>
        <translation>des commandes pour le tick %1 dans le désordre</translation>
    </message>
    <message>
        <source>input for tick %1 too far ahead</source>
        <translation>des commandes pour le tick %1 trop en avance</translation>
    </message>
    <message>
        <source>a state hash before the game started</source>
        <translation>une empreinte d’état avant le début de la partie</translation>
    </message>
    <message>
        <source>a state hash for tick %1 out of turn</source>
        <translation>une empreinte d’état pour le tick %1 hors de son tour</translation>
    </message>
    <message>
        <source>a second trace</source>
        <translation>une seconde trace</translation>
    </message>
    <message>
        <source>a trace before the game started</source>
        <translation>une trace avant le début de la partie</translation>
    </message>
    <message>
        <source>a count of watchers from the joining side</source>
        <translation>un nombre de spectateurs venant du joueur qui rejoint</translation>
    </message>
    <message>
        <source>a message a player has no use for</source>
        <translation>un message dont un joueur n’a que faire</translation>
    </message>
    <message>
        <source>message too short</source>
        <translation>message trop court</translation>
    </message>
    <message>
        <source>message too long</source>
        <translation>message trop long</translation>
    </message>
    <message>
        <source>unknown message type %1</source>
        <translation>type de message inconnu %1</translation>
    </message>
    <message>
        <source>The other player&apos;s game ended. Waiting %1 s for them to come back…</source>
        <translation>La partie de l’autre joueur s’est arrêtée. Attente de son retour pendant %1 s…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s; the game goes on here as a local game.</source>
        <translation>L’autre joueur n’est pas revenu en %1 s ; la partie continue ici en local.</translation>
    </message>
    <message>
        <source>The other player is back and catching up; playing on.</source>
        <translation>L’autre joueur est revenu et rattrape son retard ; la partie continue.</translation>
    </message>
    <message>
        <source>Back in the match; catching up…</source>
        <translation>De retour dans la partie ; rattrapage…</translation>
    </message>
    <message>
        <source>an unexpected piece of the match</source>
        <translation>un morceau inattendu de la partie</translation>
    </message>
    <message>
        <source>the match so far cannot be read: %1</source>
        <translation>la partie jusqu’ici est illisible : %1</translation>
    </message>
    <message>
        <source>an unexpected input of our own</source>
        <translation>une commande inattendue de notre part</translation>
    </message>
    <message>
        <source>the match so far ends before the tick the host has run</source>
        <translation>la partie jusqu’ici s’arrête avant le tick joué par l’hôte</translation>
    </message>
    <message>
        <source>Connecting to %1 to watch…</source>
        <translation>Connexion à %1 pour regarder…</translation>
    </message>
    <message>
        <source>Connected to %1, asking to watch…</source>
        <translation>Connecté à %1, demande pour regarder…</translation>
    </message>
    <message>
        <source>Watching the match at %1.</source>
        <translation>Vous regardez la partie sur %1.</translation>
    </message>
    <message>
        <source>No match is being played at %1 yet; asking again…</source>
        <translation>Aucune partie n’est en cours sur %1 pour l’instant ; nouvelle demande…</translation>
    </message>
    <message>
        <source>No match is being played at %1.</source>
        <translation>Aucune partie n’est en cours sur %1.</translation>
    </message>
    <message>
        <source>As many are watching the match at %1 as may.</source>
        <translation>La partie sur %1 a déjà autant de spectateurs que possible.</translation>
    </message>
    <message>
        <source>The host at %1 runs another version of the game.</source>
        <translation>L’hôte sur %1 a une autre version du jeu.</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>The match at %1 stopped sending; watching has ended.</source>
        <translation>La partie sur %1 n’envoie plus rien ; fin du visionnage.</translation>
    </message>
    <message>
        <source>The host dropped this spectator: it fell behind or stopped answering.</source>
        <translation>L’hôte a déconnecté ce spectateur : il avait pris trop de retard ou ne répondait plus.</translation>
    </message>
    <message>
        <source>The host dropped this spectator for its messages.</source>
        <translation>L’hôte a déconnecté ce spectateur à cause de ses messages.</translation>
    </message>
    <message>
        <source>The connection to the match was lost; watching has ended.</source>
        <translation>La connexion avec la partie est perdue ; fin du visionnage.</translation>
    </message>
    <message>
        <source>The host sent a malformed message (%1); watching has ended.</source>
        <translation>L’hôte a envoyé un message mal formé (%1) ; fin du visionnage.</translation>
    </message>
    <message>
        <source>The host sent the match out of order; watching has ended.</source>
        <translation>L’hôte a envoyé la partie dans le désordre ; fin du visionnage.</translation>
    </message>
    <message>
        <source>The match as the host sent it cannot be played: %1.</source>
        <translation>La partie telle que l’hôte l’a envoyée ne peut pas être jouée : %1.</translation>
    </message>
    <message>
        <source>The host sent a message a spectator has no use for; watching has ended.</source>
        <translation>L’hôte a envoyé un message inutile pour un spectateur ; fin du visionnage.</translation>
    </message>
    <message>
        <source>Waiting %1 s for the other player to come back to the match…</source>
        <translation>Attente de %1 s que l’autre joueur revienne dans la partie…</translation>
    </message>
    <message>
        <source>The other player is back; taking the match up again…</source>
        <translation>L’autre joueur est de retour ; la partie reprend…</translation>
    </message>
    <message>
        <source>The other player did not come back within %1 s.</source>
        <translation>L’autre joueur n’est pas revenu dans les %1 s.</translation>
    </message>
    <message>
        <source>an unexpected rejoin</source>
        <translation>un retour inattendu</translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>Playing over the Internet is not available: %1.</source>
        <translation>Le jeu par Internet n’est pas disponible : %1.</translation>
    </message>
    <message>
        <source>no module</source>
        <translation>aucun module</translation>
    </message>
    <message>
        <source>The other player&apos;s key was unusable.</source>
        <translation>La clé de l’autre joueur était inutilisable.</translation>
    </message>
    <message>
        <source>The encryption library could not be set up.</source>
        <translation>La bibliothèque de chiffrement n’a pas pu être initialisée.</translation>
    </message>
    <message>
        <source>No network address to play on was found here.</source>
        <translation>Aucune adresse réseau pour jouer n’a été trouvée ici.</translation>
    </message>
    <message>
        <source>No path to the other player was found: the routers between you let nothing through.</source>
        <translation>Aucun chemin vers l’autre joueur n’a été trouvé : les routeurs entre vous ne laissent rien passer.</translation>
    </message>
    <message>
        <source>No path to the other player was found within %1 s.</source>
        <translation>Aucun chemin vers l’autre joueur n’a été trouvé en %1 s.</translation>
    </message>
    <message>
        <source>The other player&apos;s network addresses were unreadable.</source>
        <translation>Les adresses réseau de l’autre joueur étaient illisibles.</translation>
    </message>
    <message>
        <source>The network library could not be set up.</source>
        <translation>La bibliothèque réseau n’a pas pu être initialisée.</translation>
    </message>
    <message>
        <source>The server offers no relay, so a relayed path cannot be made.</source>
        <translation>Le serveur n’offre pas de relais : aucun chemin relayé n’est possible.</translation>
    </message>
    <message>
        <source>The server %1 offers no game rooms (no multi-user chat).</source>
        <translation>Le serveur %1 n’offre pas de salons de jeu (pas de discussion à plusieurs).</translation>
    </message>
    <message>
        <source>The server %1 would not set up the game room.</source>
        <translation>Le serveur %1 n’a pas voulu créer le salon de jeu.</translation>
    </message>
    <message>
        <source>This game already has two players.</source>
        <translation>Cette partie a déjà deux joueurs.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room: %2.</source>
        <translation>Le serveur %1 n’a pas voulu ouvrir le salon de jeu : %2.</translation>
    </message>
    <message>
        <source>The server %1 would not open the game room.</source>
        <translation>Le serveur %1 n’a pas voulu ouvrir le salon de jeu.</translation>
    </message>
    <message>
        <source>There is no game with the code %1: check it, or ask for a new one.</source>
        <translation>Il n’y a pas de partie avec le code %1 : vérifiez-le ou demandez-en un nouveau.</translation>
    </message>
    <message>
        <source>The game with the code %1 has ended.</source>
        <translation>La partie avec le code %1 est terminée.</translation>
    </message>
    <message>
        <source>The other player left.</source>
        <translation>L’autre joueur est parti.</translation>
    </message>
    <message>
        <source>The server %1 gave no room for a new game.</source>
        <translation>Le serveur %1 n’a pas donné de salon pour une nouvelle partie.</translation>
    </message>
    <message>
        <source>The other player&apos;s message was unreadable.</source>
        <translation>Le message de l’autre joueur était illisible.</translation>
    </message>
    <message>
        <source>The connection was tampered with on the way: the other player&apos;s key did not match the invite code, so the game did not connect.</source>
        <translation>La connexion a été altérée en chemin : la clé de l’autre joueur ne correspondait pas au code d’invitation, la partie ne s’est donc pas connectée.</translation>
    </message>
    <message>
        <source>Cannot reach the server %1.</source>
        <translation>Impossible de joindre le serveur %1.</translation>
    </message>
    <message>
        <source>The other player did not answer.</source>
        <translation>L’autre joueur n’a pas répondu.</translation>
    </message>
    <message>
        <source>The server %1 did not answer.</source>
        <translation>Le serveur %1 n’a pas répondu.</translation>
    </message>
    <message>
        <source>The server %1 did not answer as a game server (XMPP) does.</source>
        <translation>Le serveur %1 n’a pas répondu comme un serveur de jeu (XMPP).</translation>
    </message>
    <message>
        <source>The connection to the server %1 was lost.</source>
        <translation>La connexion au serveur %1 a été perdue.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port number (1..65535)</source>
        <translation>« %1 » n’est pas un numéro de port (1..65535)</translation>
    </message>
    <message>
        <source>the server must be given by its name, as its XMPP address has it</source>
        <translation>le serveur doit être donné par son nom, tel que son adresse XMPP le porte</translation>
    </message>
    <message>
        <source>the server must be given by its name, not a number, as its XMPP address has it</source>
        <translation>le serveur doit être donné par son nom, pas par un numéro, tel que son adresse XMPP le porte</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>the replay file is empty</source>
        <translation>le fichier de rediffusion est vide</translation>
    </message>
    <message>
        <source>not a Marvoke replay file</source>
        <translation>ce n’est pas un fichier de rediffusion Marvoke</translation>
    </message>
    <message>
        <source>the replay file is too large (over %1 MiB)</source>
        <translation>le fichier de rediffusion est trop gros (plus de %1 Mio)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 bytes)</source>
        <translation>le fichier de rediffusion est tronqué (%1 octets)</translation>
    </message>
    <message>
        <source>the replay file is truncated (%1 of %2 bytes)</source>
        <translation>le fichier de rediffusion est tronqué (%1 octets sur %2)</translation>
    </message>
    <message>
        <source>the replay was recorded by a newer Marvoke (file format %1; this one reads up to %2)</source>
        <translation>la rediffusion a été enregistrée par un Marvoke plus récent (format %1 ; celui-ci lit jusqu’au %2)</translation>
    </message>
    <message>
        <source>the replay was recorded on a game area of %1 x %2 pixels; this game plays on %3 x %4</source>
        <translation>la rediffusion a été enregistrée sur une aire de jeu de %1 x %2 pixels ; ce jeu se joue sur %3 x %4</translation>
    </message>
    <message>
        <source>the replay file is damaged: its checksum does not match its contents</source>
        <translation>le fichier de rediffusion est endommagé : sa somme de contrôle ne correspond pas à son contenu</translation>
    </message>
    <message>
        <source>the replay file is damaged: no game version</source>
        <translation>le fichier de rediffusion est endommagé : pas de version du jeu</translation>
    </message>
    <message>
        <source>the replay file is damaged: the game version is not plain text</source>
        <translation>le fichier de rediffusion est endommagé : la version du jeu n’est pas du texte simple</translation>
    </message>
    <message>
        <source>the replay file is damaged: a win count is out of range</source>
        <translation>le fichier de rediffusion est endommagé : un nombre de victoires est hors limites</translation>
    </message>
    <message>
        <source>the replay file is damaged: the computer&apos;s walk is out of range</source>
        <translation>le fichier de rediffusion est endommagé : la marche de l’ordinateur est hors limites</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at the start is out of range</source>
        <translation>le fichier de rediffusion est endommagé : %1 est hors limites au départ</translation>
    </message>
    <message>
        <source>the replay file is damaged: %1 at byte %2</source>
        <translation>le fichier de rediffusion est endommagé : %1 à l’octet %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a replay file (not a regular file)</source>
        <translation>%1 n’est pas un fichier de rediffusion (pas un fichier ordinaire)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 bytes after the end</source>
        <translation>%1 octets après la fin</translation>
    </message>
    <message>
        <source>a header of the wrong size</source>
        <translation>un en-tête de mauvaise taille</translation>
    </message>
    <message>
        <source>file format 0</source>
        <translation>format de fichier 0</translation>
    </message>
    <message>
        <source>unknown record %1</source>
        <translation>enregistrement inconnu %1</translation>
    </message>
    <message>
        <source>%1 has the value %2 outside %3..%4</source>
        <translation>%1 vaut %2, hors de %3..%4</translation>
    </message>
    <message>
        <source>a setting&apos;s value is cut or too long</source>
        <translation>la valeur d’un réglage est tronquée ou trop longue</translation>
    </message>
    <message>
        <source>a run of idle ticks is cut, too long or shorter than 2</source>
        <translation>une suite de ticks inactifs est tronquée, trop longue ou plus courte que 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the replay is too long (%1 minutes or more; a match may last up to %2 hours)</source>
        <translation>la rediffusion est trop longue (%1 minutes ou plus ; une partie dure au plus %2 heures)</translation>
    </message>
    <message>
        <source>the replay is too large (over %1 MiB)</source>
        <translation>la rediffusion est trop grosse (plus de %1 Mio)</translation>
    </message>
    <message>
        <source>the replay is of another file format</source>
        <translation>la rediffusion est d’un autre format de fichier</translation>
    </message>
    <message>
        <source>no number is left for a new match in %1</source>
        <translation>plus aucun numéro libre pour une nouvelle partie dans %1</translation>
    </message>
</context>
<context>
    <name>ReplayList</name>
    <message>
        <source>kept %1</source>
        <translation>conservée %1</translation>
    </message>
    <message>
        <source>%1, damaged</source>
        <translation>%1, endommagée</translation>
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
        <translation>%1, %2, %3–%4 au départ</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 colours</source>
        <translation>%1 couleurs</translation>
    </message>
    <message>
        <source>its colours</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>Marvoke needs a display with thousands of colours or more (a colour depth of at least %1 bits); this display has %2 (a depth of %3 bits).</source>
        <translation>Marvoke a besoin d’un écran en milliers de couleurs ou plus (une profondeur d’au moins %1 bits) ; cet écran a %2 (une profondeur de %3 bits).</translation>
    </message>
    <message>
        <source>Marvoke cannot be drawn smaller than its own size: the display scale is %1 (QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS); use a scale of 1 or more.</source>
        <translation>Marvoke ne peut pas être affiché plus petit que sa taille réelle : l’échelle de l’écran est %1 (QT_SCALE_FACTOR ou QT_SCREEN_SCALE_FACTORS) ; utilisez une échelle de 1 ou plus.</translation>
    </message>
    <message>
        <source>Marvoke needs a graphical desktop session: no X11 or Wayland display was found</source>
        <translation>Marvoke a besoin d’une session de bureau graphique : aucun affichage X11 ou Wayland n’a été trouvé</translation>
    </message>
</context>
<context>
    <name>marvoke::NetSection</name>
    <message>
        <source>Cannot watch &quot;%1&quot;: %2.</source>
        <translation>Impossible de regarder « %1 » : %2.</translation>
    </message>
    <message>
        <source>%1 watching</source>
        <translation>%1 regardent</translation>
    </message>
    <message>
        <source>%1 is not a UDP port (1..65535).</source>
        <translation>%1 n’est pas un port UDP (1..65535).</translation>
    </message>
    <message>
        <source>Cannot join &quot;%1&quot;: %2.</source>
        <translation>Impossible de rejoindre « %1 » : %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an invite code: six letters and digits, like K7M-Q2P.</source>
        <translation>« %1 » n’est pas un code d’invitation : six lettres et chiffres, comme K7M-Q2P.</translation>
    </message>
    <message>
        <source>Cannot use the server &quot;%1&quot;: %2.</source>
        <translation>Impossible d’utiliser le serveur « %1 » : %2.</translation>
    </message>
    <message>
        <source>Connecting to the server…</source>
        <translation>Connexion au serveur…</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>En attente de l’autre joueur…</translation>
    </message>
    <message>
        <source>Finding a path to the other player…</source>
        <translation>Recherche d’un chemin vers l’autre joueur…</translation>
    </message>
    <message>
        <source>Playing through a relay: a little slower</source>
        <translation>Partie par un relais : un peu plus lente</translation>
    </message>
    <message>
        <source>Found a direct path</source>
        <translation>Chemin direct trouvé</translation>
    </message>
    <message>
        <source>%1, %2 ms</source>
        <translation>%1, %2 ms</translation>
    </message>
    <message>
        <source>relayed</source>
        <translation>relais</translation>
    </message>
    <message>
        <source>direct</source>
        <translation>direct</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Vous avez quitté la partie en réseau.</translation>
    </message>
</context>
<context>
    <name>marvoke::ReplaySection</name>
    <message>
        <source>This replay cannot be played.</source>
        <translation>Cette rediffusion ne peut pas être lue.</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <translation>Lecture de %1.</translation>
    </message>
    <message>
        <source>The replay has ended.</source>
        <translation>La rediffusion est terminée.</translation>
    </message>
    <message>
        <source>The match could not be kept: %1</source>
        <translation>La partie n’a pas pu être conservée : %1</translation>
    </message>
</context>
<context>
    <name>marvoke::TControlsPage</name>
    <message>
        <source>Player 1 (left ship)</source>
        <translation>Joueur 1 (vaisseau gauche)</translation>
    </message>
    <message>
        <source>Player 2 (right ship)</source>
        <translation>Joueur 2 (vaisseau droit)</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Seconde touche</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Start = pause</source>
        <translation>Start = pause</translation>
    </message>
    <message>
        <source>Plays with:</source>
        <translation>Joue avec :</translation>
    </message>
    <message>
        <source>no pad</source>
        <translation>aucune manette</translation>
    </message>
    <message>
        <source>pad %1</source>
        <translation>manette %1</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir par défaut</translation>
    </message>
    <message>
        <source>pad %1: %2</source>
        <translation>manette %1 : %2</translation>
    </message>
    <message>
        <source>Pads connected: %1</source>
        <translation>Manettes branchées : %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Not changed: %1.</source>
        <translation>Non modifié : %1.</translation>
    </message>
    <message>
        <source>turns the cannon up</source>
        <translation>tourne le canon vers le haut</translation>
    </message>
    <message>
        <source>turns the cannon down</source>
        <translation>tourne le canon vers le bas</translation>
    </message>
    <message>
        <source>moves left</source>
        <translation>va à gauche</translation>
    </message>
    <message>
        <source>moves right</source>
        <translation>va à droite</translation>
    </message>
    <message>
        <source>charges and fires</source>
        <translation>charge et tire</translation>
    </message>
    <message>
        <source>fires the super shot</source>
        <translation>lance le super tir</translation>
    </message>
    <message>
        <source>%1 now %2</source>
        <translation>désormais, %1 %2</translation>
    </message>
    <message>
        <source>%1; %2 took its other place</source>
        <translation>%1 ; %2 a pris son autre place</translation>
    </message>
    <message>
        <source>%1; %2 has no second key now</source>
        <translation>%1 ; « %2 » n’a plus de seconde touche</translation>
    </message>
    <message>
        <source>%1; %2 took %3</source>
        <translation>%1 ; « %2 » a pris %3</translation>
    </message>
    <message>
        <source>Not changed: %1 is the only key for %2.</source>
        <translation>Non modifié : %1 est la seule touche pour « %2 ».</translation>
    </message>
</context>
<context>
    <name>marvoke::TForm1</name>
    <message>
        <source>Start &amp;New!</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Game window</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Settings, Statistics and game instructions</source>
        <translation>Réglages, statistiques et aide</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>The controls are in force, but %1.</source>
        <translation>Les commandes s’appliquent, mais %1.</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>En attente de l’autre joueur…</translation>
    </message>
    <message>
        <source>Super Shots: </source>
        <translation>Super tirs : </translation>
    </message>
    <message>
        <source>Recharge in:</source>
        <translation>Recharge dans :</translation>
    </message>
    <message>
        <source>Recharge in :</source>
        <translation>Recharge dans :</translation>
    </message>
    <message>
        <source>Super Shots:</source>
        <translation>Super tirs :</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Réglages :</translation>
    </message>
    <message>
        <source>Right Player</source>
        <translation>Joueur de droite</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Computer Shooting abilities:</source>
        <translation>Précision de l’ordinateur :</translation>
    </message>
    <message>
        <source>Basically Unbeatable</source>
        <translation>Pratiquement imbattable</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Super shots at startup:</source>
        <translation>Super tirs au départ :</translation>
    </message>
    <message>
        <source>Recharge every x ticks:</source>
        <translation>Recharge tous les x ticks :</translation>
    </message>
    <message>
        <source>Tank Speed: </source>
        <translation>Vitesse : </translation>
    </message>
    <message>
        <source>Bouncing Walls</source>
        <translation>Murs rebondissants</translation>
    </message>
    <message>
        <source>Bullet power:</source>
        <translation>Puissance des tirs :</translation>
    </message>
    <message>
        <source>No damage</source>
        <translation>Aucun dégât</translation>
    </message>
    <message>
        <source>BIG damage</source>
        <translation>GROS dégâts</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statistiques :</translation>
    </message>
    <message>
        <source>Player 1 victories:</source>
        <translation>Victoires joueur 1 :</translation>
    </message>
    <message>
        <source>Player 2 victories:</source>
        <translation>Victoires joueur 2 :</translation>
    </message>
    <message>
        <source>Midi Music:</source>
        <translation>Musique MIDI :</translation>
    </message>
    <message>
        <source>Select another midi.</source>
        <translation>Choisir un autre MIDI.</translation>
    </message>
    <message>
        <source>Two ships, one keyboard.</source>
        <translation>Deux vaisseaux, un clavier.</translation>
    </message>
    <message>
        <source>Network and replays</source>
        <translation>Réseau et rediffusions</translation>
    </message>
    <message numerus="yes">
        <source>Player 1 Wins! total games won: %n</source>
        <translation>
            <numerusform>Le joueur 1 gagne ! %n partie gagnée au total</numerusform>
            <numerusform>Le joueur 1 gagne ! %n parties gagnées au total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 Wins! total games won: %n</source>
        <translation>
            <numerusform>Le joueur 2 gagne ! %n partie gagnée au total</numerusform>
            <numerusform>Le joueur 2 gagne ! %n parties gagnées au total</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>marvoke::TKeyButton</name>
    <message>
        <source>press a key</source>
        <translation>appuyez sur une touche</translation>
    </message>
</context>
<context>
    <name>marvoke::TMediaPlayer</name>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reculer</translation>
    </message>
</context>
<context>
    <name>marvoke::TNetworkBox</name>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Partie en réseau</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Héberger</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Host a game for a player on another computer, or join one.</source>
        <translation>Hébergez une partie pour un joueur sur un autre ordinateur, ou rejoignez-en une.</translation>
    </message>
    <message>
        <source>UDP port:</source>
        <translation>Port UDP :</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>Host on the &amp;Internet</source>
        <translation>Héberger sur &amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>invite code, or address:port</source>
        <translation>code d’invitation, ou adresse:port</translation>
    </message>
    <message>
        <source>The XMPP server where players meet by invite code</source>
        <translation>Le serveur XMPP où les joueurs se retrouvent par code d’invitation</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code :</translation>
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
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Replay playing: %1 / %2</source>
        <translation>Rediffusion : %1 / %2</translation>
    </message>
</context>
<context>
    <name>marvoke::TReplayBox</name>
    <message>
        <source>Replays:</source>
        <translation>Rediffusions :</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>Re&amp;garder</translation>
    </message>
    <message>
        <source>Watch a &amp;file...</source>
        <translation>Regarder un &amp;fichier...</translation>
    </message>
    <message>
        <source>The last 20 matches are kept for watching again.</source>
        <translation>Les 20 dernières parties sont conservées pour être revues.</translation>
    </message>
    <message>
        <source>Watch a replay</source>
        <translation>Regarder une rediffusion</translation>
    </message>
    <message>
        <source>Marvoke replays (*%1);;All files (*)</source>
        <translation>Rediffusions Marvoke (*%1);;Tous les fichiers (*)</translation>
    </message>
</context>
</TS>
