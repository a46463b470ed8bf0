<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppStream</name>
    <message>
        <location filename="../tools/desktop_texts.h" line="33"/>
        <source>Brenvik</source>
        <extracomment>The game&apos;s name in the software centre.</extracomment>
        <translation>Brenvik</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="36"/>
        <source>Set and clear switches until the lights show the goal again</source>
        <extracomment>One line under the name in the software centre; no full stop at the end.</extracomment>
        <translation>Activez et désactivez des interrupteurs jusqu’à ce que les lumières retrouvent le modèle</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="38"/>
        <source>Brenvik is a puzzle of lights and switches for one player. A grid of lights sits above a grid of switches, and every switch flips a fixed pattern of lights around it. The game scrambles the lights with a hidden set of switches; you set and clear switches until the lights show the goal again.</source>
        <translation>Brenvik est un casse-tête de lumières et d’interrupteurs pour un joueur. Une grille de lumières surmonte une grille d’interrupteurs, et chaque interrupteur inverse un motif fixe de lumières autour de lui. Le jeu brouille les lumières avec une combinaison cachée d’interrupteurs&#x202f;; à vous d’activer et de désactiver des interrupteurs jusqu’à ce que les lumières retrouvent le modèle.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="45"/>
        <source>Four puzzle types choose the pattern: a single row where each switch flips its light and its two neighbours, a plus, a three by three block, or a whole row and column; the first three wrap around the edges. Boards run from a few cells up to ten by ten, and the level and the size of the board set how many switches the scramble used.</source>
        <translation>Quatre types de casse-tête fixent le motif&#xa0;: une seule ligne où chaque interrupteur inverse sa lumière et ses deux voisines, une croix, un carré de trois sur trois, ou une ligne et une colonne entières&#x202f;; les trois premiers repassent de l’autre côté aux bords. Les plateaux vont de quelques cases à dix sur dix, et le niveau et la taille du plateau fixent le nombre d’interrupteurs qui ont servi à brouiller les lumières.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="58"/>
        <source>The whole game plays from the keyboard as well as with the mouse: the arrow keys move a cursor over the switches and Space sets or clears the one under it, Tab and the access keys reach every control. A screen reader hears each switch the cursor reaches, and its new state and the count after every press.</source>
        <translation>Tout le jeu se joue au clavier comme à la souris&#xa0;: les flèches déplacent un curseur sur les interrupteurs et Espace active ou désactive celui qui s’y trouve, Tab et les touches d’accès mènent à chaque commande. Un lecteur d’écran annonce chaque interrupteur qu’atteint le curseur, puis, après chaque appui, son nouvel état et le compte.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="52"/>
        <source>When the lights match, the game judges how well you did: more switches than needed, another set within the target, or exactly the hidden one, and each verdict has its own light show. The game is saved when you close the window and is there again at the next start.</source>
        <translation>Quand les lumières correspondent, le jeu juge votre solution&#xa0;: plus d’interrupteurs que nécessaire, une autre combinaison sans dépasser l’objectif, ou exactement la combinaison cachée, et chaque verdict a son propre spectacle de lumières. La partie est sauvegardée quand vous fermez la fenêtre et vous attend au prochain lancement.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="66"/>
        <source>A board of several rows: lights above switches</source>
        <extracomment>The caption of the software centre&apos;s first screenshot.</extracomment>
        <translation>Un plateau de plusieurs lignes&#xa0;: les lumières au-dessus des interrupteurs</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="69"/>
        <source>A single row of type A: the goal row, the lights and the switches</source>
        <extracomment>The caption of the software centre&apos;s second screenshot.</extracomment>
        <translation>Une seule ligne du type A&#xa0;: la ligne modèle, les lumières et les interrupteurs</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../tools/desktop_texts.h" line="20"/>
        <source>Brenvik</source>
        <extracomment>The game&apos;s name in the menu. Keep it unless your language writes the name otherwise.</extracomment>
        <translation>Brenvik</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="23"/>
        <source>Lights and Switches Puzzle</source>
        <extracomment>What kind of program it is, shown under or beside the name in the menu.</extracomment>
        <translation>Casse-tête de lumières et d’interrupteurs</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="26"/>
        <source>Set and clear switches until the lights show the goal again</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Activez et désactivez des interrupteurs jusqu’à ce que les lumières retrouvent le modèle</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="31"/>
        <source>puzzle;lights;switches;logic;</source>
        <extracomment>Words a search in the menu finds the game by: separated and ended by semicolons, no spaces around them. English words may stay beside yours.</extracomment>
        <translation>casse-tête;puzzle;réflexion;lumières;interrupteurs;logique;</translation>
    </message>
</context>
<context>
    <name>brenvik::CommandLine</name>
    <message>
        <location filename="../app/command_line.cpp" line="112"/>
        <source>Try &apos;brenvik --help&apos; for the options.</source>
        <translation>«&#xa0;brenvik --help&#xa0;» affiche les options.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="119"/>
        <source>brenvik: unknown option &apos;%1&apos;. %2</source>
        <translation>brenvik&#xa0;: option inconnue «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="131"/>
        <source>brenvik: unexpected argument &apos;%1&apos;. %2</source>
        <translation>brenvik&#xa0;: argument inattendu «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="153"/>
        <source>Usage: brenvik [options]
A puzzle of lights and switches.
</source>
        <translation>Utilisation&#xa0;: brenvik [options]
Un casse-tête de lumières et d’interrupteurs.
</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="156"/>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="160"/>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="162"/>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="164"/>
        <source>Keep the saved game in the data folder (as the menu entry does).</source>
        <translation>Garder la partie sauvegardée dans le dossier de données (comme l’entrée du menu).</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="168"/>
        <source>Keys:</source>
        <translation>Touches&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="175"/>
        <source>Saved game:</source>
        <translation>Partie sauvegardée&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="178"/>
        <source>Brenvik.dat in the directory the game is started from;</source>
        <translation>Brenvik.dat dans le dossier d’où le jeu est lancé&#x202f;;</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="182"/>
        <source>with --data-dir (as from the menu) in %1.</source>
        <translation>avec --data-dir (comme depuis le menu) dans %1.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="232"/>
        <source>%1 is not set</source>
        <extracomment>Said of an environment variable the game looked for a display in; %1 is its name (DISPLAY, WAYLAND_DISPLAY), which stays as it is.</extracomment>
        <translation>%1 n’est pas définie</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="235"/>
        <source>platform %1</source>
        <extracomment>What was tried, for a platform of Qt&apos;s other than X11 and Wayland; %1 is its name, such as eglfs, which stays as it is.</extracomment>
        <translation>plateforme %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="228"/>
        <source>brenvik: cannot open the display (%1)</source>
        <extracomment>The one line printed when no display opens; %1 names what was tried, as in &quot;X11: DISPLAY is not set; Wayland: WAYLAND_DISPLAY=wayland-0&quot;.</extracomment>
        <translation>brenvik&#xa0;: impossible d’ouvrir l’affichage (%1)</translation>
    </message>
</context>
<context>
    <name>brenvik::Endings</name>
    <message>
        <location filename="../app/shutdown_watch.cpp" line="66"/>
        <source>brenvik: the game will not be saved when a signal ends it: %1</source>
        <translation>brenvik&#xa0;: la partie ne sera pas sauvegardée si un signal arrête le jeu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>brenvik::FailedSave</name>
    <message>
        <location filename="../window/save_messages.cpp" line="37"/>
        <source>Not saved — Brenvik</source>
        <extracomment>The title of the question after a failed save; the game&apos;s own name follows the dash.</extracomment>
        <translation>Partie non sauvegardée — Brenvik</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="38"/>
        <source>The game could not be saved.</source>
        <translation>La partie n’a pas pu être sauvegardée.</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="41"/>
        <source>Brenvik could not write %1: %2.

The game saved before, if any, is left as it was.</source>
        <extracomment>%1 is the save file&apos;s full path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Brenvik n’a pas pu écrire %1&#xa0;: %2.

La partie sauvegardée auparavant, s’il y en a une, reste telle quelle.</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="47"/>
        <source>&amp;Try again</source>
        <extracomment>The failed save&apos;s three answers; each has its own access key (the letter after &quot;&amp;&quot;).</extracomment>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="49"/>
        <source>Close &amp;without saving</source>
        <translation>Fermer &amp;sans sauvegarder</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="52"/>
        <source>&amp;Go on playing</source>
        <translation>&amp;Continuer à jouer</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="72"/>
        <source>it cannot be read (%1)</source>
        <translation>il est illisible (%1)</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="76"/>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="80"/>
        <source>it is too large to be a saved game</source>
        <translation>il est trop gros pour être une partie sauvegardée</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="84"/>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="90"/>
        <source>brenvik: no game restored from %1: %2; it is kept as %3, and a new game begins</source>
        <extracomment>A line on standard error at the start. %1 is the save file, %2 why it could not be used, %3 the name it is kept under.</extracomment>
        <translation>brenvik&#xa0;: aucune partie restaurée depuis %1&#xa0;: %2&#x202f;; il est conservé sous le nom %3, et une nouvelle partie commence</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="97"/>
        <source>brenvik: no game restored from %1: %2; it cannot be moved aside (%3), so the game will not be saved over it</source>
        <extracomment>A line on standard error at the start. %1 is the save file, %2 why it could not be used, %3 why it could not be moved aside.</extracomment>
        <translation>brenvik&#xa0;: aucune partie restaurée depuis %1&#xa0;: %2&#x202f;; il ne peut pas être mis de côté (%3), la partie ne sera donc pas sauvegardée par-dessus</translation>
    </message>
</context>
<context>
    <name>brenvik::Form1</name>
    <message>
        <location filename="../window/form1.h" line="106"/>
        <source>&amp;Type:</source>
        <extracomment>The label of the puzzle type list. Each label and button of the window has its own access key (the letter after &quot;&amp;&quot;): Type, Level, Width, Height, Start, Reset, End.</extracomment>
        <translation>&amp;Type&#xa0;:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="108"/>
        <source>&amp;Level:</source>
        <extracomment>The label of the level list: how many switches the puzzle hides.</extracomment>
        <translation>&amp;Niveau&#xa0;:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="110"/>
        <source>&amp;Width:</source>
        <extracomment>The label of the list of the board&apos;s width, in switches.</extracomment>
        <translation>&amp;Largeur&#xa0;:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="112"/>
        <source>&amp;Height:</source>
        <extracomment>The label of the list of the board&apos;s height, in switches.</extracomment>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="114"/>
        <source>&amp;Start</source>
        <extracomment>The button that deals a new puzzle.</extracomment>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="116"/>
        <source>&amp;Reset</source>
        <extracomment>The button that clears the player&apos;s switches.</extracomment>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="118"/>
        <source>&amp;End</source>
        <extracomment>The button that saves the game and closes the window.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="181"/>
        <source>A puzzle of lights and switches</source>
        <translation>Un casse-tête de lumières et d’interrupteurs</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="184"/>
        <source>Board</source>
        <extracomment>What a screen reader calls the board of lights and switches.</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="186"/>
        <source>Controls</source>
        <extracomment>What a screen reader calls the panel of lists and buttons beside the board.</extracomment>
        <translation>Commandes</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="187"/>
        <source>The puzzle&apos;s type, level and size, the count and the commands</source>
        <translation>Le type, le niveau et la taille du casse-tête, le compte et les commandes</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="189"/>
        <source>Type:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Type:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="189"/>
        <source>Names the type selector</source>
        <translation>Légende de la liste des types</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="191"/>
        <source>Type</source>
        <extracomment>A screen reader&apos;s name of the type list.</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="191"/>
        <source>Puzzle type, A to D: which lights a switch flips</source>
        <translation>Type de casse-tête, de A à D&#xa0;: les lumières qu’inverse un interrupteur</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="193"/>
        <source>Level:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Level:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="193"/>
        <source>Names the level selector</source>
        <translation>Légende de la liste des niveaux</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="195"/>
        <source>Level</source>
        <extracomment>A screen reader&apos;s name of the level list.</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="197"/>
        <source>Level, 1 to %1: the higher, the more switches are hidden</source>
        <extracomment>%1 is the highest level, 3 or 8.</extracomment>
        <translation>Niveau, de 1 à %1&#xa0;: plus il est élevé, plus il y a d’interrupteurs cachés</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="201"/>
        <source>Width:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Width:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="201"/>
        <source>Names the width selector</source>
        <translation>Légende de la liste des largeurs</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="203"/>
        <source>Width</source>
        <extracomment>A screen reader&apos;s name of the width list.</extracomment>
        <translation>Largeur</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="205"/>
        <source>Columns of the board, %1 to %2</source>
        <extracomment>%1 and %2 are the fewest and the most columns, 4 and 10.</extracomment>
        <translation>Colonnes du plateau, de %1 à %2</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="207"/>
        <source>Height:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Height:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="207"/>
        <source>Names the height selector</source>
        <translation>Légende de la liste des hauteurs</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="209"/>
        <source>Height</source>
        <extracomment>A screen reader&apos;s name of the height list.</extracomment>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="211"/>
        <source>Rows of the board, %1 to %2; type A plays a single row</source>
        <extracomment>%1 and %2 are the fewest and the most rows, 4 and 10.</extracomment>
        <translation>Lignes du plateau, de %1 à %2&#x202f;; le type A n’a qu’une ligne</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="214"/>
        <source>Switches set, against the target count</source>
        <translation>Les interrupteurs activés et l’objectif</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="215"/>
        <source>Builds a new puzzle</source>
        <translation>Crée un nouveau casse-tête</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="216"/>
        <source>Clears your switches, back to the puzzle&apos;s start</source>
        <translation>Désactive vos interrupteurs et reprend le casse-tête à son début</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="217"/>
        <source>Saves the game and closes the window</source>
        <translation>Sauvegarde la partie et ferme la fenêtre</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="121"/>
        <location filename="../window/help/how_to_play.cpp" line="196"/>
        <source>Count:%1/%2</source>
        <extracomment>The count label, cut short to fit a narrow box: %1 is the number of switches the player has set, %2 the number the puzzle hid (the target). Keep it as short; no space needed.</extracomment>
        <translation>Compte&#xa0;: %1/%2</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="431"/>
        <source>F1: how to play</source>
        <translation>F1&#xa0;: comment jouer</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="445"/>
        <source>Arrow keys move, Space sets or clears the switch, F1: how to play</source>
        <translation>Les flèches déplacent, Espace active ou désactive l’interrupteur, F1&#xa0;: comment jouer</translation>
    </message>
</context>
<context>
    <name>brenvik::HowToPlay</name>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="69"/>
        <source>How to play — Brenvik</source>
        <translation>Comment jouer — Brenvik</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="76"/>
        <location filename="../window/help/how_to_play.cpp" line="147"/>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="149"/>
        <source>A board of lights sits above a board of switches. Every switch flips a fixed pattern of lights, and the game has scrambled the lights with a hidden set of switches.</source>
        <translation>Un plateau de lumières surmonte un plateau d’interrupteurs. Chaque interrupteur inverse un motif fixe de lumières, et le jeu a brouillé les lumières avec une combinaison cachée d’interrupteurs.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="152"/>
        <source>The goal</source>
        <translation>Le but</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="158"/>
        <source>What one switch flips</source>
        <translation>Ce qu’inverse un interrupteur</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="160"/>
        <source>Each picture shows one switch set, below, and the lights it flips, above. &quot;Type&quot; chooses the pattern.</source>
        <translation>Chaque image montre en bas un interrupteur activé, et en haut les lumières qu’il inverse. «&#xa0;Type&#xa0;» choisit le motif.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="163"/>
        <source>&quot;A&quot;: its own light and the two beside it.</source>
        <translation>«&#xa0;A&#xa0;»&#xa0;: sa propre lumière et ses deux voisines.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="165"/>
        <source>&quot;C&quot;: the 3 × 3 block around its light.</source>
        <translation>«&#xa0;C&#xa0;»&#xa0;: le carré de 3&#xa0;×&#xa0;3 autour de sa lumière.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="166"/>
        <source>&quot;D&quot;: the whole row and the whole column.</source>
        <translation>«&#xa0;D&#xa0;»&#xa0;: toute la ligne et toute la colonne.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="183"/>
        <source>At an edge a pattern wraps around to the other side: the last switch of a row also flips the first light.</source>
        <translation>Au bord, un motif repasse de l’autre côté&#xa0;: le dernier interrupteur d’une ligne inverse aussi la première lumière.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="187"/>
        <source>Level and the count</source>
        <translation>Le niveau et le compte</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="209"/>
        <source>The three verdicts</source>
        <translation>Les trois verdicts</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="154"/>
        <source>Set and clear switches until the lights show the goal again: for type &quot;A&quot; the goal row on top, for the other types every light on. Click a switch to set or clear it; a click on a light works the switch in the same row and column of the switches.</source>
        <translation>Activez et désactivez des interrupteurs jusqu’à ce que les lumières retrouvent le modèle&#xa0;: pour le type «&#xa0;A&#xa0;», la ligne modèle du haut&#x202f;; pour les autres types, toutes les lumières allumées. Un clic sur un interrupteur l’active ou le désactive&#x202f;; un clic sur une lumière agit sur l’interrupteur de même ligne et de même colonne.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="164"/>
        <source>&quot;B&quot;: a plus, its own light and the lights above, below and either side of it.</source>
        <translation>«&#xa0;B&#xa0;»&#xa0;: une croix, sa propre lumière et les lumières au-dessus, au-dessous et de chaque côté.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="189"/>
        <source>&quot;Width&quot; and &quot;Height&quot; size the board; in type &quot;A&quot;, which plays a single row, the height list is off. The game hides as many switches as the target, and a higher &quot;Level&quot; or a larger board can raise it: in type &quot;A&quot; the target is the level, and one more from a width of 7 on; in the other types it is width × height × level ÷ 16, rounded to the nearest whole number, a half to the even one (2.5 to 2, 3.5 to 4), and at least 1.</source>
        <translation>«&#xa0;Largeur&#xa0;» et «&#xa0;Hauteur&#xa0;» règlent la taille du plateau&#x202f;; pour le type «&#xa0;A&#xa0;», qui n’a qu’une ligne, la liste des hauteurs est inactive. Le jeu cache autant d’interrupteurs que l’objectif en compte, et un «&#xa0;Niveau&#xa0;» plus élevé ou un plus grand plateau peuvent l’augmenter&#xa0;: pour le type «&#xa0;A&#xa0;», l’objectif est le niveau, plus un à partir d’une largeur de 7&#x202f;; pour les autres types, c’est largeur × hauteur × niveau ÷ 16, arrondi à l’entier le plus proche, une moitié exacte allant à l’entier pair (2,5 à 2, 3,5 à 4), et au moins 1.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="200"/>
        <source>The count shows the switches you have set and the target: &quot;%1&quot; is one switch set with a target of two. A puzzle solved with more switches than the target is solved all the same, with the verdict for more switches than the target.</source>
        <extracomment>%1 is the count label as the panel shows it for one switch set of a target of two, in the panel&apos;s words (&quot;Count:1/2&quot;).</extracomment>
        <translation>Le compte montre les interrupteurs que vous avez activés et l’objectif&#xa0;: «&#xa0;%1&#xa0;» signifie un interrupteur activé pour un objectif de deux. Un casse-tête résolu avec plus d’interrupteurs que l’objectif est tout de même résolu, avec le verdict «&#xa0;plus d’interrupteurs que l’objectif&#xa0;».</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="205"/>
        <source>A choice of type, level, width or height deals a new puzzle at once, even of the value the list already shows, and so does each arrow key in a closed list; the switches you had set are gone. &quot;Reset&quot; clears your switches and keeps the puzzle.</source>
        <translation>Tout choix de type, de niveau, de largeur ou de hauteur lance aussitôt un nouveau casse-tête, même si la liste affichait déjà la valeur choisie, tout comme chaque flèche dans une liste fermée&#x202f;; les interrupteurs que vous aviez activés sont alors perdus. «&#xa0;Recommencer&#xa0;» désactive vos interrupteurs et garde le casse-tête.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="211"/>
        <source>When the lights show the goal, the game judges your switches and plays a light show until the next puzzle, or until &quot;Reset&quot; takes back your switches. Type &quot;A&quot; plays it in the goal row; the other types over all the lights, as in these two frames of each show:</source>
        <translation>Quand les lumières retrouvent le modèle, le jeu juge vos interrupteurs et donne un spectacle de lumières jusqu’au casse-tête suivant, ou jusqu’à ce que «&#xa0;Recommencer&#xa0;» désactive vos interrupteurs. Le type «&#xa0;A&#xa0;» le montre sur la ligne modèle, les autres types sur toutes les lumières, comme dans ces deux images de chacun&#xa0;:</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="216"/>
        <source>More switches than the target: all the lights blink together.</source>
        <translation>Plus d’interrupteurs que l’objectif&#xa0;: toutes les lumières clignotent ensemble.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="217"/>
        <source>Another set of switches within the target: the columns trade places.</source>
        <translation>Une autre combinaison sans dépasser l’objectif&#xa0;: les colonnes échangent leurs places.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="219"/>
        <source>Exactly the hidden switches: one lit column runs across.</source>
        <translation>Exactement les interrupteurs cachés&#xa0;: une colonne allumée traverse le plateau.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="225"/>
        <source>When the desktop asks for reduced motion, the show keeps its frames but shows each for %1 ms instead of %2 ms. A click on the board, Space or &quot;Start&quot; deals the next puzzle.</source>
        <extracomment>%1 and %2 are the time each frame of the light show stays, in milliseconds.</extracomment>
        <translation>Quand le bureau demande moins d’animations, le spectacle garde ses images mais montre chacune %1&#xa0;ms au lieu de %2&#xa0;ms. Un clic sur le plateau, Espace ou «&#xa0;Démarrer&#xa0;» lance le casse-tête suivant.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="231"/>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="243"/>
        <source>Saving</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="245"/>
        <source>The game is saved whenever it ends, whether you close it or log out, and is there again at the next start. This page changes nothing in the game.</source>
        <translation>La partie est sauvegardée chaque fois qu’elle se termine, que vous fermiez la fenêtre ou quittiez la session, et vous attend au prochain lancement. Cette page ne change rien au jeu.</translation>
    </message>
</context>
<context>
    <name>brenvik::KeyList</name>
    <message>
        <location filename="../window/key_list.cpp" line="18"/>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="19"/>
        <source>Open &quot;How to play&quot;; Esc closes it again.</source>
        <translation>Ouvrir la fenêtre «&#xa0;Comment jouer&#xa0;»&#x202f;; Échap la referme.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="20"/>
        <source>Left, Right, Up, Down</source>
        <translation>Gauche, Droite, Haut, Bas</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="21"/>
        <source>With the board focused, move the cursor one switch, wrapping around the edges. The first arrow only shows the cursor.</source>
        <translation>Quand le plateau a le focus, déplacer le curseur d’un interrupteur, en repassant de l’autre côté aux bords. La première flèche ne fait qu’afficher le curseur.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="24"/>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="25"/>
        <source>Set or clear the switch under the cursor; during the light show, deal the next puzzle.</source>
        <translation>Activer ou désactiver l’interrupteur sous le curseur&#x202f;; pendant le spectacle, passer au casse-tête suivant.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="28"/>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="29"/>
        <source>Deal a new puzzle (&quot;Start&quot;), unless another button has the focus.</source>
        <translation>Nouveau casse-tête («&#xa0;Démarrer&#xa0;»), sauf si un autre bouton a le focus.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="31"/>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="32"/>
        <source>Save and close the game (&quot;End&quot;).</source>
        <translation>Sauvegarder et fermer le jeu («&#xa0;Quitter&#xa0;»).</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="33"/>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="34"/>
        <source>Move between the board and the controls of the panel.</source>
        <translation>Passer du plateau aux commandes du panneau et inversement.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="38"/>
        <source>Alt+T, Alt+L, Alt+W, Alt+H</source>
        <extracomment>The access keys of the type, level, width and height labels, each written Alt+ and the letter the panel&apos;s translation underlines, in this order.</extracomment>
        <translation>Alt+T, Alt+N, Alt+L, Alt+H</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="39"/>
        <source>Go to the type, level, width or height list; the arrow keys then choose.</source>
        <translation>Aller à la liste du type, du niveau, de la largeur ou de la hauteur&#x202f;; les flèches choisissent ensuite.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="43"/>
        <source>Alt+S, Alt+R, Alt+E</source>
        <extracomment>The access keys of the Start, Reset and End buttons, each written Alt+ and the letter the panel&apos;s translation underlines, in this order.</extracomment>
        <translation>Alt+D, Alt+R, Alt+Q</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="44"/>
        <source>Start, Reset, End.</source>
        <translation>Démarrer, Recommencer, Quitter.</translation>
    </message>
</context>
<context>
    <name>brenvik::Reader</name>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="71"/>
        <source>Goal, column %1, off</source>
        <extracomment>A cell of the goal row of type A, read out by a screen reader; %1 is its column, counted from 1. The goal row shows the lights to reach.</extracomment>
        <translation>Modèle, colonne %1, éteint</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="73"/>
        <source>Goal, column %1, on</source>
        <extracomment>A goal cell that is lit; %1 is its column.</extracomment>
        <translation>Modèle, colonne %1, allumé</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="75"/>
        <source>Light, column %1, off</source>
        <extracomment>A light of the single row of type A; %1 is its column.</extracomment>
        <translation>Lumière, colonne %1, éteinte</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="77"/>
        <source>Light, column %1, on</source>
        <extracomment>A lit light of the single row of type A; %1 is its column.</extracomment>
        <translation>Lumière, colonne %1, allumée</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="79"/>
        <source>Switch, column %1, not set</source>
        <extracomment>A switch of the single row of type A that the player has not set; %1 is its column.</extracomment>
        <translation>Interrupteur, colonne %1, désactivé</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="81"/>
        <source>Switch, column %1, set</source>
        <extracomment>A switch of type A&apos;s row that the player has set (switched on); %1 is its column.</extracomment>
        <translation>Interrupteur, colonne %1, activé</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="86"/>
        <source>Light, row %1, column %2, off</source>
        <extracomment>A light of the board, read out by a screen reader; %1 is its row and %2 its column, both counted from 1.</extracomment>
        <translation>Lumière, ligne %1, colonne %2, éteinte</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="88"/>
        <source>Light, row %1, column %2, on</source>
        <extracomment>A lit light of the board; %1 is its row and %2 its column.</extracomment>
        <translation>Lumière, ligne %1, colonne %2, allumée</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="90"/>
        <source>Switch, row %1, column %2, not set</source>
        <extracomment>A switch of the board that the player has not set; %1 is its row and %2 its column.</extracomment>
        <translation>Interrupteur, ligne %1, colonne %2, désactivé</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="92"/>
        <source>Switch, row %1, column %2, set</source>
        <extracomment>A switch of the board that the player has set; %1 is its row and %2 its column.</extracomment>
        <translation>Interrupteur, ligne %1, colonne %2, activé</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="110"/>
        <source>Solved, with more switches set than the target; Space or a press on the board for a new puzzle</source>
        <extracomment>The verdict, read out by a screen reader while the light show runs.</extracomment>
        <translation>Résolu, avec plus d’interrupteurs que l’objectif&#x202f;; Espace ou un clic sur le plateau pour un nouveau casse-tête</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="116"/>
        <source>Solved within the target, with other switches than the hidden ones; Space or a press on the board for a new puzzle</source>
        <extracomment>The verdict: solved with as few switches as the target, but not the hidden ones.</extracomment>
        <translation>Résolu sans dépasser l’objectif, avec d’autres interrupteurs que ceux cachés&#x202f;; Espace ou un clic sur le plateau pour un nouveau casse-tête</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="122"/>
        <source>Solved with exactly the hidden switches; Space or a press on the board for a new puzzle</source>
        <extracomment>The verdict: solved with exactly the switches the game hid.</extracomment>
        <translation>Résolu avec exactement les interrupteurs cachés&#x202f;; Espace ou un clic sur le plateau pour un nouveau casse-tête</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="131"/>
        <source>Set switches until the lights match the goal row. Arrow keys move, Space sets or clears the switch</source>
        <extracomment>The board&apos;s description in type A, read out by a screen reader.</extracomment>
        <translation>Activez des interrupteurs jusqu’à ce que les lumières reproduisent la ligne modèle. Les flèches déplacent, Espace active ou désactive l’interrupteur</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="136"/>
        <source>Set switches until every light is on. Arrow keys move, Space sets or clears the switch</source>
        <extracomment>The board&apos;s description in types B to D.</extracomment>
        <translation>Activez des interrupteurs jusqu’à ce que toutes les lumières soient allumées. Les flèches déplacent, Espace active ou désactive l’interrupteur</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="152"/>
        <source>Switches set: %1 of %2</source>
        <extracomment>Read out after the switch the player pressed: %1 is the number of switches the player has set (0 to 100), %2 the number the puzzle hid, the target (1 to 50); %1 may be the larger. Keep the numbers apart from any word that would have to agree with them, so that &quot;Switches set: 1 of 1&quot; and &quot;Switches set: 22 of 25&quot; both read right.</extracomment>
        <translation>Interrupteurs activés&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="315"/>
        <source>%1. %2</source>
        <extracomment>The switch under the cursor, read out with what the press changed: %1 is the switch (&quot;Switch, column 2, set&quot;), %2 the count or the verdict (&quot;Switches set: 1 of 2&quot;).</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="409"/>
        <source>Column %1</source>
        <extracomment>A column of the board, for a screen reader&apos;s table; %1 counts from 1.</extracomment>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="420"/>
        <source>Goal</source>
        <extracomment>The three rows of type A, for a screen reader&apos;s table: the goal row on top, the lights in the middle, the switches below.</extracomment>
        <translation>Modèle</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="421"/>
        <source>Lights</source>
        <translation>Lumières</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="422"/>
        <source>Switches</source>
        <translation>Interrupteurs</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="427"/>
        <source>Lights, row %1</source>
        <translation>Lumières, ligne %1</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="430"/>
        <source>Switches, row %1</source>
        <extracomment>A row of switches of the board; %1 counts from 1.</extracomment>
        <translation>Interrupteurs, ligne %1</translation>
    </message>
</context>
<context>
    <name>brenvik::SaveFolder</name>
    <message>
        <location filename="../app/save_folder.cpp" line="75"/>
        <source>it cannot be read (%1)</source>
        <translation>il est illisible (%1)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="79"/>
        <source>it is not a saved game</source>
        <translation>ce n’est pas une partie sauvegardée</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="84"/>
        <source>it is not a file, or a link that leads to one</source>
        <translation>ce n’est ni un fichier ni un lien vers un fichier</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="97"/>
        <source>brenvik: the data folder %1 belongs to another user (user %2), who could replace the saved game in it; it is not used</source>
        <extracomment>%1 is the data folder, %2 the number of the user who owns it.</extracomment>
        <translation>brenvik&#xa0;: le dossier de données %1 appartient à un autre utilisateur (utilisateur %2), qui pourrait y remplacer la partie sauvegardée&#x202f;; il n’est pas utilisé</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="106"/>
        <source>brenvik: the data folder %1 can be written by other users (mode %2), who could replace the saved game in it; it is not used (chmod go-w %1 makes it yours alone)</source>
        <extracomment>%1 is the data folder, %2 its permissions in octal, such as 0777. &quot;chmod go-w&quot; is a command and stays as it is.</extracomment>
        <translation>brenvik&#xa0;: d’autres utilisateurs peuvent écrire dans le dossier de données %1 (mode %2) et pourraient y remplacer la partie sauvegardée&#x202f;; il n’est pas utilisé (avec chmod go-w %1, il n’appartient plus qu’à vous)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="124"/>
        <source>brenvik: moved the saved game from %1 to %2</source>
        <translation>brenvik&#xa0;: partie sauvegardée déplacée de %1 vers %2</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="128"/>
        <source>brenvik: copied the saved game that the link %1 leads to into %2; the link and its file are left as they are</source>
        <translation>brenvik&#xa0;: la partie sauvegardée vers laquelle pointe le lien %1 a été copiée dans %2&#x202f;; le lien et son fichier restent tels quels</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="134"/>
        <source>brenvik: %1 is left where it is: %2; the game starts from the data folder</source>
        <extracomment>%1 is the old place of the save in the home folder, %2 why it was not moved.</extracomment>
        <translation>brenvik&#xa0;: %1 reste où il est&#xa0;: %2&#x202f;; le jeu démarre depuis le dossier de données</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="139"/>
        <source>brenvik: the saved game in %1 is used; the older one in %2 is left alone</source>
        <translation>brenvik&#xa0;: la partie sauvegardée dans %1 est utilisée&#x202f;; l’ancienne, dans %2, n’est pas touchée</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="144"/>
        <source>brenvik: cannot move the saved game %1 to %2: %3; it is still in %4</source>
        <translation>brenvik&#xa0;: impossible de déplacer la partie sauvegardée %1 vers %2&#xa0;: %3&#x202f;; elle est toujours dans %4</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="161"/>
        <source>other users may rename what is in %1</source>
        <extracomment>%1 is a folder such as /tmp.</extracomment>
        <translation>d’autres utilisateurs peuvent renommer ce qui se trouve dans %1</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="167"/>
        <source>%1 cannot be used (%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 est inutilisable (%2)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="171"/>
        <source>%1 is not a folder, or is a link</source>
        <translation>%1 n’est pas un dossier, ou bien c’est un lien</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="177"/>
        <source>%1 belongs to another user (user %2)</source>
        <extracomment>%1 is a folder, %2 the number of the user who made it.</extracomment>
        <translation>%1 appartient à un autre utilisateur (utilisateur %2)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="183"/>
        <source>brenvik: %1; this game cannot tell whether another one runs with the same saved game</source>
        <extracomment>%1 says why, such as &quot;/tmp/brenvik-1000 belongs to another user (user 1001)&quot;.</extracomment>
        <translation>brenvik&#xa0;: %1&#x202f;; ce jeu ne peut pas savoir si un autre tourne avec la même partie sauvegardée</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="203"/>
        <source>brenvik: the game is already running with %1; it was asked to bring its window forward, but this start has no launch token (XDG_ACTIVATION_TOKEN or DESKTOP_STARTUP_ID), so the desktop may only mark the window as wanting attention</source>
        <extracomment>%1 is the save file&apos;s full path. XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID are names of environment variables and stay as they are.</extracomment>
        <translation>brenvik&#xa0;: le jeu tourne déjà avec %1&#x202f;; on lui a demandé de ramener sa fenêtre au premier plan, mais ce démarrage n’a reçu aucun jeton de lancement (XDG_ACTIVATION_TOKEN ou DESKTOP_STARTUP_ID), si bien que le bureau se contentera peut-être de signaler que la fenêtre demande votre attention</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="213"/>
        <source>brenvik: the game is already running with %1; it was asked to bring its window forward</source>
        <extracomment>%1 is the save file&apos;s full path.</extracomment>
        <translation>brenvik&#xa0;: le jeu tourne déjà avec %1&#x202f;; on lui a demandé de ramener sa fenêtre au premier plan</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="225"/>
        <source>Brenvik is already running with the saved game %1, but it does not answer. Close that game, or end it, before you start another one with this saved game.</source>
        <extracomment>%1 is the save file&apos;s full path.</extracomment>
        <translation>Brenvik tourne déjà avec la partie sauvegardée %1, mais ne répond pas. Fermez ou arrêtez ce jeu avant d’en lancer un autre avec cette partie sauvegardée.</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="53"/>
        <source>brenvik: cannot find the data folder: neither XDG_DATA_HOME nor HOME is an absolute path</source>
        <extracomment>XDG_DATA_HOME and HOME are environment variables and stay as they are.</extracomment>
        <translation>brenvik&#xa0;: impossible de trouver le dossier de données&#xa0;: ni XDG_DATA_HOME ni HOME n’est un chemin absolu</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="57"/>
        <source>brenvik: cannot make the data folder %1: %2</source>
        <extracomment>%1 is the data folder, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>brenvik&#xa0;: impossible de créer le dossier de données %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="59"/>
        <source>brenvik: cannot enter the data folder %1: %2</source>
        <translation>brenvik&#xa0;: impossible d’entrer dans le dossier de données %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>brenvik::SaveWords</name>
    <message>
        <location filename="../app/terminal_words.cpp" line="26"/>
        <source>brenvik: %1: game not saved: %2</source>
        <extracomment>A line on standard error when the game could not be saved and nothing was written; %1 is the save file, %2 the step that failed with its reason (&quot;cannot create a temporary file: Permission denied&quot;).</extracomment>
        <translation>brenvik&#xa0;: %1&#xa0;: partie non sauvegardée&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="29"/>
        <source>brenvik: %1: game not saved, the old file is kept: %2</source>
        <extracomment>The same line when the write failed halfway: the save file from before is still whole.</extracomment>
        <translation>brenvik&#xa0;: %1&#xa0;: partie non sauvegardée, l’ancien fichier est conservé&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="34"/>
        <source>cannot create a temporary file: %1</source>
        <extracomment>The steps of a save that can fail; %1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>impossible de créer un fichier temporaire&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="36"/>
        <source>cannot set permissions: %1</source>
        <translation>impossible de régler les permissions&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="37"/>
        <source>cannot write: %1</source>
        <translation>impossible d’écrire&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="38"/>
        <source>cannot flush to disk: %1</source>
        <translation>impossible d’écrire sur le disque&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="39"/>
        <source>cannot close: %1</source>
        <translation>impossible de fermer&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="40"/>
        <source>cannot replace: %1</source>
        <translation>impossible de remplacer&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="44"/>
        <source>cannot move the file that was not restored out of the way: %1</source>
        <extracomment>A save file that start-up could not restore is still in the saved game&apos;s place, so nothing is written over it; %1 is the system&apos;s reason.</extracomment>
        <translation>impossible d’écarter le fichier qui n’a pas été restauré&#xa0;: %1</translation>
    </message>
</context>
</TS>
