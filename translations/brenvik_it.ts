<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Attiva e disattiva gli interruttori finché le luci non riproducono di nuovo il modello</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="38"/>
        <source>Brenvik is a puzzle of lights and switches for one player. A grid of lights sits above a grid of switches, and every switch flips a fixed pattern of lights around it. The game scrambles the lights with a hidden set of switches; you set and clear switches until the lights show the goal again.</source>
        <translation>Brenvik è un rompicapo di luci e interruttori per un giocatore. Una griglia di luci sta sopra una griglia di interruttori, e ogni interruttore inverte uno schema fisso di luci intorno a sé. Il gioco mescola le luci con una combinazione nascosta di interruttori; tu attivi e disattivi gli interruttori finché le luci non riproducono di nuovo il modello.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="45"/>
        <source>Four puzzle types choose the pattern: a single row where each switch flips its light and its two neighbours, a plus, a three by three block, or a whole row and column; the first three wrap around the edges. Boards run from a few cells up to ten by ten, and the level and the size of the board set how many switches the scramble used.</source>
        <translation>Quattro tipi di rompicapo fissano lo schema: una sola riga in cui ogni interruttore inverte la sua luce e le due vicine, una croce, un blocco tre per tre, o un’intera riga e colonna; i primi tre proseguono dal bordo opposto. Le plance vanno da poche caselle fino a dieci per dieci, e il livello e le dimensioni della plancia stabiliscono quanti interruttori sono serviti a mescolare le luci.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="58"/>
        <source>The whole game plays from the keyboard as well as with the mouse: the arrow keys move a cursor over the switches and Space sets or clears the one under it, Tab and the access keys reach every control. A screen reader hears each switch the cursor reaches, and its new state and the count after every press.</source>
        <translation>Tutto il gioco si gioca con la tastiera come con il mouse: i tasti freccia muovono un cursore sugli interruttori e Spazio attiva o disattiva quello sotto, Tab e i tasti di accesso raggiungono ogni controllo. Un lettore di schermo annuncia ogni interruttore raggiunto dal cursore e, dopo ogni pressione, il suo nuovo stato e il conteggio.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="52"/>
        <source>When the lights match, the game judges how well you did: more switches than needed, another set within the target, or exactly the hidden one, and each verdict has its own light show. The game is saved when you close the window and is there again at the next start.</source>
        <translation>Quando le luci coincidono, il gioco giudica come te la sei cavata: più interruttori del necessario, un’altra combinazione entro l’obiettivo o esattamente quella nascosta, e ogni giudizio ha il suo spettacolo di luci. La partita viene salvata quando chiudi la finestra e ti aspetta al prossimo avvio.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="66"/>
        <source>A board of several rows: lights above switches</source>
        <extracomment>The caption of the software centre&apos;s first screenshot.</extracomment>
        <translation>Una plancia di più righe: le luci sopra gli interruttori</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="69"/>
        <source>A single row of type A: the goal row, the lights and the switches</source>
        <extracomment>The caption of the software centre&apos;s second screenshot.</extracomment>
        <translation>Una sola riga del tipo A: la riga modello, le luci e gli interruttori</translation>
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
        <translation>Rompicapo di luci e interruttori</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="26"/>
        <source>Set and clear switches until the lights show the goal again</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Attiva e disattiva gli interruttori finché le luci non riproducono di nuovo il modello</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="31"/>
        <source>puzzle;lights;switches;logic;</source>
        <extracomment>Words a search in the menu finds the game by: separated and ended by semicolons, no spaces around them. English words may stay beside yours.</extracomment>
        <translation>rompicapo;puzzle;luci;interruttori;logica;</translation>
    </message>
</context>
<context>
    <name>brenvik::CommandLine</name>
    <message>
        <location filename="../app/command_line.cpp" line="112"/>
        <source>Try &apos;brenvik --help&apos; for the options.</source>
        <translation>Usa «brenvik --help» per vedere le opzioni.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="119"/>
        <source>brenvik: unknown option &apos;%1&apos;. %2</source>
        <translation>brenvik: opzione sconosciuta «%1». %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="131"/>
        <source>brenvik: unexpected argument &apos;%1&apos;. %2</source>
        <translation>brenvik: argomento inatteso «%1». %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="153"/>
        <source>Usage: brenvik [options]
A puzzle of lights and switches.
</source>
        <translation>Uso: brenvik [opzioni]
Un rompicapo di luci e interruttori.
</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="156"/>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="160"/>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="162"/>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="164"/>
        <source>Keep the saved game in the data folder (as the menu entry does).</source>
        <translation>Tiene la partita salvata nella cartella dei dati (come la voce del menu).</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="168"/>
        <source>Keys:</source>
        <translation>Tasti:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="175"/>
        <source>Saved game:</source>
        <translation>Partita salvata:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="178"/>
        <source>Brenvik.dat in the directory the game is started from;</source>
        <translation>Brenvik.dat nella cartella da cui si avvia il gioco;</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="182"/>
        <source>with --data-dir (as from the menu) in %1.</source>
        <translation>con --data-dir (come dal menu) in %1.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="232"/>
        <source>%1 is not set</source>
        <extracomment>Said of an environment variable the game looked for a display in; %1 is its name (DISPLAY, WAYLAND_DISPLAY), which stays as it is.</extracomment>
        <translation>%1 non è impostata</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="235"/>
        <source>platform %1</source>
        <extracomment>What was tried, for a platform of Qt&apos;s other than X11 and Wayland; %1 is its name, such as eglfs, which stays as it is.</extracomment>
        <translation>piattaforma %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="228"/>
        <source>brenvik: cannot open the display (%1)</source>
        <extracomment>The one line printed when no display opens; %1 names what was tried, as in &quot;X11: DISPLAY is not set; Wayland: WAYLAND_DISPLAY=wayland-0&quot;.</extracomment>
        <translation>brenvik: impossibile aprire il display (%1)</translation>
    </message>
</context>
<context>
    <name>brenvik::Endings</name>
    <message>
        <location filename="../app/shutdown_watch.cpp" line="66"/>
        <source>brenvik: the game will not be saved when a signal ends it: %1</source>
        <translation>brenvik: la partita non verrà salvata se un segnale chiude il gioco: %1</translation>
    </message>
</context>
<context>
    <name>brenvik::FailedSave</name>
    <message>
        <location filename="../window/save_messages.cpp" line="37"/>
        <source>Not saved — Brenvik</source>
        <extracomment>The title of the question after a failed save; the game&apos;s own name follows the dash.</extracomment>
        <translation>Partita non salvata — Brenvik</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="38"/>
        <source>The game could not be saved.</source>
        <translation>Non è stato possibile salvare la partita.</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="41"/>
        <source>Brenvik could not write %1: %2.

The game saved before, if any, is left as it was.</source>
        <extracomment>%1 is the save file&apos;s full path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Brenvik non ha potuto scrivere %1: %2.

La partita salvata in precedenza, se c’è, resta com’era.</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="47"/>
        <source>&amp;Try again</source>
        <extracomment>The failed save&apos;s three answers; each has its own access key (the letter after &quot;&amp;&quot;).</extracomment>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="49"/>
        <source>Close &amp;without saving</source>
        <translation>Chiudi &amp;senza salvare</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="52"/>
        <source>&amp;Go on playing</source>
        <translation>Continua a &amp;giocare</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="72"/>
        <source>it cannot be read (%1)</source>
        <translation>non si può leggere (%1)</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="76"/>
        <source>it is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="80"/>
        <source>it is too large to be a saved game</source>
        <translation>è troppo grande per essere una partita salvata</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="84"/>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="90"/>
        <source>brenvik: no game restored from %1: %2; it is kept as %3, and a new game begins</source>
        <extracomment>A line on standard error at the start. %1 is the save file, %2 why it could not be used, %3 the name it is kept under.</extracomment>
        <translation>brenvik: nessuna partita ripristinata da %1: %2; viene conservato come %3 e inizia una nuova partita</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="97"/>
        <source>brenvik: no game restored from %1: %2; it cannot be moved aside (%3), so the game will not be saved over it</source>
        <extracomment>A line on standard error at the start. %1 is the save file, %2 why it could not be used, %3 why it could not be moved aside.</extracomment>
        <translation>brenvik: nessuna partita ripristinata da %1: %2; non si può spostare da parte (%3), quindi la partita non verrà salvata sopra</translation>
    </message>
</context>
<context>
    <name>brenvik::Form1</name>
    <message>
        <location filename="../window/form1.h" line="106"/>
        <source>&amp;Type:</source>
        <extracomment>The label of the puzzle type list. Each label and button of the window has its own access key (the letter after &quot;&amp;&quot;): Type, Level, Width, Height, Start, Reset, End.</extracomment>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="108"/>
        <source>&amp;Level:</source>
        <extracomment>The label of the level list: how many switches the puzzle hides.</extracomment>
        <translation>&amp;Livello:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="110"/>
        <source>&amp;Width:</source>
        <extracomment>The label of the list of the board&apos;s width, in switches.</extracomment>
        <translation>Lar&amp;ghezza:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="112"/>
        <source>&amp;Height:</source>
        <extracomment>The label of the list of the board&apos;s height, in switches.</extracomment>
        <translation>&amp;Altezza:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="114"/>
        <source>&amp;Start</source>
        <extracomment>The button that deals a new puzzle.</extracomment>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="116"/>
        <source>&amp;Reset</source>
        <extracomment>The button that clears the player&apos;s switches.</extracomment>
        <translation>A&amp;zzera</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="118"/>
        <source>&amp;End</source>
        <extracomment>The button that saves the game and closes the window.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="181"/>
        <source>A puzzle of lights and switches</source>
        <translation>Un rompicapo di luci e interruttori</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="184"/>
        <source>Board</source>
        <extracomment>What a screen reader calls the board of lights and switches.</extracomment>
        <translation>Plancia</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="186"/>
        <source>Controls</source>
        <extracomment>What a screen reader calls the panel of lists and buttons beside the board.</extracomment>
        <translation>Comandi</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="187"/>
        <source>The puzzle&apos;s type, level and size, the count and the commands</source>
        <translation>Tipo, livello e dimensioni del rompicapo, il conteggio e i comandi</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="189"/>
        <source>Type:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Type:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="189"/>
        <source>Names the type selector</source>
        <translation>Etichetta della scelta del tipo</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="191"/>
        <source>Type</source>
        <extracomment>A screen reader&apos;s name of the type list.</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="191"/>
        <source>Puzzle type, A to D: which lights a switch flips</source>
        <translation>Tipo di rompicapo, da A a D: quali luci inverte un interruttore</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="193"/>
        <source>Level:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Level:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Livello:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="193"/>
        <source>Names the level selector</source>
        <translation>Etichetta della scelta del livello</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="195"/>
        <source>Level</source>
        <extracomment>A screen reader&apos;s name of the level list.</extracomment>
        <translation>Livello</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="197"/>
        <source>Level, 1 to %1: the higher, the more switches are hidden</source>
        <extracomment>%1 is the highest level, 3 or 8.</extracomment>
        <translation>Livello, da 1 a %1: più è alto, più interruttori sono nascosti</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="201"/>
        <source>Width:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Width:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="201"/>
        <source>Names the width selector</source>
        <translation>Etichetta della scelta della larghezza</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="203"/>
        <source>Width</source>
        <extracomment>A screen reader&apos;s name of the width list.</extracomment>
        <translation>Larghezza</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="205"/>
        <source>Columns of the board, %1 to %2</source>
        <extracomment>%1 and %2 are the fewest and the most columns, 4 and 10.</extracomment>
        <translation>Colonne della plancia, da %1 a %2</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="207"/>
        <source>Height:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Height:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Altezza:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="207"/>
        <source>Names the height selector</source>
        <translation>Etichetta della scelta dell’altezza</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="209"/>
        <source>Height</source>
        <extracomment>A screen reader&apos;s name of the height list.</extracomment>
        <translation>Altezza</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="211"/>
        <source>Rows of the board, %1 to %2; type A plays a single row</source>
        <extracomment>%1 and %2 are the fewest and the most rows, 4 and 10.</extracomment>
        <translation>Righe della plancia, da %1 a %2; il tipo A ha una sola riga</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="214"/>
        <source>Switches set, against the target count</source>
        <translation>Interruttori attivati e obiettivo</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="215"/>
        <source>Builds a new puzzle</source>
        <translation>Crea un nuovo rompicapo</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="216"/>
        <source>Clears your switches, back to the puzzle&apos;s start</source>
        <translation>Disattiva i tuoi interruttori e riporta il rompicapo all’inizio</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="217"/>
        <source>Saves the game and closes the window</source>
        <translation>Salva la partita e chiude la finestra</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="121"/>
        <location filename="../window/help/how_to_play.cpp" line="196"/>
        <source>Count:%1/%2</source>
        <extracomment>The count label, cut short to fit a narrow box: %1 is the number of switches the player has set, %2 the number the puzzle hid (the target). Keep it as short; no space needed.</extracomment>
        <translation>Conteggio: %1/%2</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="431"/>
        <source>F1: how to play</source>
        <translation>F1: come si gioca</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="445"/>
        <source>Arrow keys move, Space sets or clears the switch, F1: how to play</source>
        <translation>Le frecce spostano, Spazio attiva o disattiva l’interruttore, F1: come si gioca</translation>
    </message>
</context>
<context>
    <name>brenvik::HowToPlay</name>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="69"/>
        <source>How to play — Brenvik</source>
        <translation>Come si gioca — Brenvik</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="76"/>
        <location filename="../window/help/how_to_play.cpp" line="147"/>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="149"/>
        <source>A board of lights sits above a board of switches. Every switch flips a fixed pattern of lights, and the game has scrambled the lights with a hidden set of switches.</source>
        <translation>Una plancia di luci sta sopra una plancia di interruttori. Ogni interruttore inverte uno schema fisso di luci, e il gioco ha mescolato le luci con una combinazione nascosta di interruttori.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="152"/>
        <source>The goal</source>
        <translation>Lo scopo</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="158"/>
        <source>What one switch flips</source>
        <translation>Cosa inverte un interruttore</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="160"/>
        <source>Each picture shows one switch set, below, and the lights it flips, above. &quot;Type&quot; chooses the pattern.</source>
        <translation>Ogni immagine mostra in basso un interruttore attivato e in alto le luci che inverte. «Tipo» sceglie lo schema.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="163"/>
        <source>&quot;A&quot;: its own light and the two beside it.</source>
        <translation>«A»: la sua luce e le due accanto.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="165"/>
        <source>&quot;C&quot;: the 3 × 3 block around its light.</source>
        <translation>«C»: il blocco 3 × 3 attorno alla sua luce.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="166"/>
        <source>&quot;D&quot;: the whole row and the whole column.</source>
        <translation>«D»: l’intera riga e l’intera colonna.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="183"/>
        <source>At an edge a pattern wraps around to the other side: the last switch of a row also flips the first light.</source>
        <translation>Sul bordo uno schema prosegue dall’altra parte: l’ultimo interruttore di una riga inverte anche la prima luce.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="187"/>
        <source>Level and the count</source>
        <translation>Livello e conteggio</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="209"/>
        <source>The three verdicts</source>
        <translation>I tre giudizi</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="154"/>
        <source>Set and clear switches until the lights show the goal again: for type &quot;A&quot; the goal row on top, for the other types every light on. Click a switch to set or clear it; a click on a light works the switch in the same row and column of the switches.</source>
        <translation>Attiva e disattiva gli interruttori finché le luci non riproducono di nuovo il modello: per il tipo «A» la riga modello in alto, per gli altri tipi tutte le luci accese. Un clic su un interruttore lo attiva o lo disattiva; un clic su una luce fa lo stesso con l’interruttore della stessa riga e colonna.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="164"/>
        <source>&quot;B&quot;: a plus, its own light and the lights above, below and either side of it.</source>
        <translation>«B»: una croce, la sua luce e le luci sopra, sotto e ai due lati.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="189"/>
        <source>&quot;Width&quot; and &quot;Height&quot; size the board; in type &quot;A&quot;, which plays a single row, the height list is off. The game hides as many switches as the target, and a higher &quot;Level&quot; or a larger board can raise it: in type &quot;A&quot; the target is the level, and one more from a width of 7 on; in the other types it is width × height × level ÷ 16, rounded to the nearest whole number, a half to the even one (2.5 to 2, 3.5 to 4), and at least 1.</source>
        <translation>«Larghezza» e «Altezza» danno le dimensioni della plancia; nel tipo «A», che ha una sola riga, la scelta dell’altezza è disattivata. Il gioco nasconde tanti interruttori quanti ne indica l’obiettivo, e un «Livello» più alto o una plancia più grande possono alzarlo: nel tipo «A» l’obiettivo è il livello, più uno da una larghezza di 7 in su; negli altri tipi è larghezza × altezza × livello ÷ 16, arrotondato all’intero più vicino, le metà al pari (2,5 a 2, 3,5 a 4), e almeno 1.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="200"/>
        <source>The count shows the switches you have set and the target: &quot;%1&quot; is one switch set with a target of two. A puzzle solved with more switches than the target is solved all the same, with the verdict for more switches than the target.</source>
        <extracomment>%1 is the count label as the panel shows it for one switch set of a target of two, in the panel&apos;s words (&quot;Count:1/2&quot;).</extracomment>
        <translation>Il conteggio mostra gli interruttori che hai attivato e l’obiettivo: «%1» vuol dire un interruttore attivato con un obiettivo di due. Un rompicapo risolto con più interruttori dell’obiettivo è risolto lo stesso, con il giudizio per più interruttori dell’obiettivo.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="205"/>
        <source>A choice of type, level, width or height deals a new puzzle at once, even of the value the list already shows, and so does each arrow key in a closed list; the switches you had set are gone. &quot;Reset&quot; clears your switches and keeps the puzzle.</source>
        <translation>Ogni scelta di tipo, livello, larghezza o altezza dà subito un nuovo rompicapo, anche se si sceglie il valore che la lista mostra già, e così ogni tasto freccia in una lista chiusa; gli interruttori che avevi attivato vanno persi. «Azzera» disattiva i tuoi interruttori e tiene il rompicapo.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="211"/>
        <source>When the lights show the goal, the game judges your switches and plays a light show until the next puzzle, or until &quot;Reset&quot; takes back your switches. Type &quot;A&quot; plays it in the goal row; the other types over all the lights, as in these two frames of each show:</source>
        <translation>Quando le luci riproducono il modello, il gioco giudica i tuoi interruttori e fa uno spettacolo di luci fino al prossimo rompicapo, o finché «Azzera» non disattiva i tuoi interruttori. Il tipo «A» lo mostra nella riga modello, gli altri tipi su tutte le luci, come in queste due immagini di ciascuno:</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="216"/>
        <source>More switches than the target: all the lights blink together.</source>
        <translation>Più interruttori dell’obiettivo: tutte le luci lampeggiano insieme.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="217"/>
        <source>Another set of switches within the target: the columns trade places.</source>
        <translation>Un’altra combinazione entro l’obiettivo: le colonne si scambiano di posto.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="219"/>
        <source>Exactly the hidden switches: one lit column runs across.</source>
        <translation>Esattamente gli interruttori nascosti: una colonna accesa attraversa la plancia.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="225"/>
        <source>When the desktop asks for reduced motion, the show keeps its frames but shows each for %1 ms instead of %2 ms. A click on the board, Space or &quot;Start&quot; deals the next puzzle.</source>
        <extracomment>%1 and %2 are the time each frame of the light show stays, in milliseconds.</extracomment>
        <translation>Quando il desktop chiede meno movimento, lo spettacolo mantiene le sue immagini ma mostra ciascuna per %1 ms invece di %2 ms. Un clic sulla plancia, Spazio o «Inizia» dà il prossimo rompicapo.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="231"/>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="243"/>
        <source>Saving</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="245"/>
        <source>The game is saved whenever it ends, whether you close it or log out, and is there again at the next start. This page changes nothing in the game.</source>
        <translation>La partita viene salvata ogni volta che finisce, sia che tu la chiuda sia che tu esca dalla sessione, e la ritrovi al prossimo avvio. Questa pagina non cambia nulla nel gioco.</translation>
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
        <translation>Apre la guida «Come si gioca»; Esc la richiude.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="20"/>
        <source>Left, Right, Up, Down</source>
        <translation>Sinistra, Destra, Su, Giù</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="21"/>
        <source>With the board focused, move the cursor one switch, wrapping around the edges. The first arrow only shows the cursor.</source>
        <translation>Con la plancia attiva, spostano il cursore di un interruttore, ripartendo dall’altro lato ai bordi. La prima freccia mostra solo il cursore.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="24"/>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="25"/>
        <source>Set or clear the switch under the cursor; during the light show, deal the next puzzle.</source>
        <translation>Attiva o disattiva l’interruttore sotto il cursore; durante lo spettacolo, passa al rompicapo successivo.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="28"/>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="29"/>
        <source>Deal a new puzzle (&quot;Start&quot;), unless another button has the focus.</source>
        <translation>Un nuovo rompicapo («Inizia»), a meno che un altro pulsante non abbia il focus.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="31"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="32"/>
        <source>Save and close the game (&quot;End&quot;).</source>
        <translation>Salva e chiude il gioco («Esci»).</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="33"/>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maiusc+Tab</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="34"/>
        <source>Move between the board and the controls of the panel.</source>
        <translation>Passa dalla plancia ai comandi del pannello e viceversa.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="38"/>
        <source>Alt+T, Alt+L, Alt+W, Alt+H</source>
        <extracomment>The access keys of the type, level, width and height labels, each written Alt+ and the letter the panel&apos;s translation underlines, in this order.</extracomment>
        <translation>Alt+T, Alt+L, Alt+G, Alt+A</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="39"/>
        <source>Go to the type, level, width or height list; the arrow keys then choose.</source>
        <translation>Va alla lista di tipo, livello, larghezza o altezza; poi le frecce scelgono.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="43"/>
        <source>Alt+S, Alt+R, Alt+E</source>
        <extracomment>The access keys of the Start, Reset and End buttons, each written Alt+ and the letter the panel&apos;s translation underlines, in this order.</extracomment>
        <translation>Alt+I, Alt+Z, Alt+E</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="44"/>
        <source>Start, Reset, End.</source>
        <translation>Inizia, Azzera, Esci.</translation>
    </message>
</context>
<context>
    <name>brenvik::Reader</name>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="71"/>
        <source>Goal, column %1, off</source>
        <extracomment>A cell of the goal row of type A, read out by a screen reader; %1 is its column, counted from 1. The goal row shows the lights to reach.</extracomment>
        <translation>Modello, colonna %1, spento</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="73"/>
        <source>Goal, column %1, on</source>
        <extracomment>A goal cell that is lit; %1 is its column.</extracomment>
        <translation>Modello, colonna %1, acceso</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="75"/>
        <source>Light, column %1, off</source>
        <extracomment>A light of the single row of type A; %1 is its column.</extracomment>
        <translation>Luce, colonna %1, spenta</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="77"/>
        <source>Light, column %1, on</source>
        <extracomment>A lit light of the single row of type A; %1 is its column.</extracomment>
        <translation>Luce, colonna %1, accesa</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="79"/>
        <source>Switch, column %1, not set</source>
        <extracomment>A switch of the single row of type A that the player has not set; %1 is its column.</extracomment>
        <translation>Interruttore, colonna %1, non attivo</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="81"/>
        <source>Switch, column %1, set</source>
        <extracomment>A switch of type A&apos;s row that the player has set (switched on); %1 is its column.</extracomment>
        <translation>Interruttore, colonna %1, attivo</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="86"/>
        <source>Light, row %1, column %2, off</source>
        <extracomment>A light of the board, read out by a screen reader; %1 is its row and %2 its column, both counted from 1.</extracomment>
        <translation>Luce, riga %1, colonna %2, spenta</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="88"/>
        <source>Light, row %1, column %2, on</source>
        <extracomment>A lit light of the board; %1 is its row and %2 its column.</extracomment>
        <translation>Luce, riga %1, colonna %2, accesa</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="90"/>
        <source>Switch, row %1, column %2, not set</source>
        <extracomment>A switch of the board that the player has not set; %1 is its row and %2 its column.</extracomment>
        <translation>Interruttore, riga %1, colonna %2, non attivo</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="92"/>
        <source>Switch, row %1, column %2, set</source>
        <extracomment>A switch of the board that the player has set; %1 is its row and %2 its column.</extracomment>
        <translation>Interruttore, riga %1, colonna %2, attivo</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="110"/>
        <source>Solved, with more switches set than the target; Space or a press on the board for a new puzzle</source>
        <extracomment>The verdict, read out by a screen reader while the light show runs.</extracomment>
        <translation>Risolto, con più interruttori dell’obiettivo; Spazio o un clic sulla plancia per un nuovo rompicapo</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="116"/>
        <source>Solved within the target, with other switches than the hidden ones; Space or a press on the board for a new puzzle</source>
        <extracomment>The verdict: solved with as few switches as the target, but not the hidden ones.</extracomment>
        <translation>Risolto entro l’obiettivo, con interruttori diversi da quelli nascosti; Spazio o un clic sulla plancia per un nuovo rompicapo</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="122"/>
        <source>Solved with exactly the hidden switches; Space or a press on the board for a new puzzle</source>
        <extracomment>The verdict: solved with exactly the switches the game hid.</extracomment>
        <translation>Risolto esattamente con gli interruttori nascosti; Spazio o un clic sulla plancia per un nuovo rompicapo</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="131"/>
        <source>Set switches until the lights match the goal row. Arrow keys move, Space sets or clears the switch</source>
        <extracomment>The board&apos;s description in type A, read out by a screen reader.</extracomment>
        <translation>Attiva interruttori finché le luci non sono uguali alla riga modello. Le frecce spostano, Spazio attiva o disattiva l’interruttore</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="136"/>
        <source>Set switches until every light is on. Arrow keys move, Space sets or clears the switch</source>
        <extracomment>The board&apos;s description in types B to D.</extracomment>
        <translation>Attiva interruttori finché tutte le luci non sono accese. Le frecce spostano, Spazio attiva o disattiva l’interruttore</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="152"/>
        <source>Switches set: %1 of %2</source>
        <extracomment>Read out after the switch the player pressed: %1 is the number of switches the player has set (0 to 100), %2 the number the puzzle hid, the target (1 to 50); %1 may be the larger. Keep the numbers apart from any word that would have to agree with them, so that &quot;Switches set: 1 of 1&quot; and &quot;Switches set: 22 of 25&quot; both read right.</extracomment>
        <translation>Interruttori attivi: %1 su %2</translation>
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
        <translation>Colonna %1</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="420"/>
        <source>Goal</source>
        <extracomment>The three rows of type A, for a screen reader&apos;s table: the goal row on top, the lights in the middle, the switches below.</extracomment>
        <translation>Modello</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="421"/>
        <source>Lights</source>
        <translation>Luci</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="422"/>
        <source>Switches</source>
        <translation>Interruttori</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="427"/>
        <source>Lights, row %1</source>
        <translation>Luci, riga %1</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="430"/>
        <source>Switches, row %1</source>
        <extracomment>A row of switches of the board; %1 counts from 1.</extracomment>
        <translation>Interruttori, riga %1</translation>
    </message>
</context>
<context>
    <name>brenvik::SaveFolder</name>
    <message>
        <location filename="../app/save_folder.cpp" line="75"/>
        <source>it cannot be read (%1)</source>
        <translation>non si può leggere (%1)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="79"/>
        <source>it is not a saved game</source>
        <translation>non è una partita salvata</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="84"/>
        <source>it is not a file, or a link that leads to one</source>
        <translation>non è un file né un collegamento a un file</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="97"/>
        <source>brenvik: the data folder %1 belongs to another user (user %2), who could replace the saved game in it; it is not used</source>
        <extracomment>%1 is the data folder, %2 the number of the user who owns it.</extracomment>
        <translation>brenvik: la cartella dei dati %1 appartiene a un altro utente (utente %2), che potrebbe sostituirvi la partita salvata; non viene usata</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="106"/>
        <source>brenvik: the data folder %1 can be written by other users (mode %2), who could replace the saved game in it; it is not used (chmod go-w %1 makes it yours alone)</source>
        <extracomment>%1 is the data folder, %2 its permissions in octal, such as 0777. &quot;chmod go-w&quot; is a command and stays as it is.</extracomment>
        <translation>brenvik: altri utenti possono scrivere nella cartella dei dati %1 (modo %2) e potrebbero sostituirvi la partita salvata; non viene usata (chmod go-w %1 la rende solo tua)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="124"/>
        <source>brenvik: moved the saved game from %1 to %2</source>
        <translation>brenvik: partita salvata spostata da %1 a %2</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="128"/>
        <source>brenvik: copied the saved game that the link %1 leads to into %2; the link and its file are left as they are</source>
        <translation>brenvik: la partita salvata a cui porta il collegamento %1 è stata copiata in %2; il collegamento e il suo file restano come sono</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="134"/>
        <source>brenvik: %1 is left where it is: %2; the game starts from the data folder</source>
        <extracomment>%1 is the old place of the save in the home folder, %2 why it was not moved.</extracomment>
        <translation>brenvik: %1 resta dov’è: %2; il gioco parte dalla cartella dei dati</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="139"/>
        <source>brenvik: the saved game in %1 is used; the older one in %2 is left alone</source>
        <translation>brenvik: viene usata la partita salvata in %1; quella più vecchia in %2 resta intatta</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="144"/>
        <source>brenvik: cannot move the saved game %1 to %2: %3; it is still in %4</source>
        <translation>brenvik: impossibile spostare la partita salvata %1 in %2: %3; è ancora in %4</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="161"/>
        <source>other users may rename what is in %1</source>
        <extracomment>%1 is a folder such as /tmp.</extracomment>
        <translation>altri utenti possono rinominare ciò che si trova in %1</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="167"/>
        <source>%1 cannot be used (%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 non si può usare (%2)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="171"/>
        <source>%1 is not a folder, or is a link</source>
        <translation>%1 non è una cartella, oppure è un collegamento</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="177"/>
        <source>%1 belongs to another user (user %2)</source>
        <extracomment>%1 is a folder, %2 the number of the user who made it.</extracomment>
        <translation>%1 appartiene a un altro utente (utente %2)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="183"/>
        <source>brenvik: %1; this game cannot tell whether another one runs with the same saved game</source>
        <extracomment>%1 says why, such as &quot;/tmp/brenvik-1000 belongs to another user (user 1001)&quot;.</extracomment>
        <translation>brenvik: %1; questo gioco non può sapere se un altro è aperto con la stessa partita salvata</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="203"/>
        <source>brenvik: the game is already running with %1; it was asked to bring its window forward, but this start has no launch token (XDG_ACTIVATION_TOKEN or DESKTOP_STARTUP_ID), so the desktop may only mark the window as wanting attention</source>
        <extracomment>%1 is the save file&apos;s full path. XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID are names of environment variables and stay as they are.</extracomment>
        <translation>brenvik: il gioco è già aperto con %1; gli è stato chiesto di portare la sua finestra in primo piano, ma questo avvio non dispone di un token di avvio (XDG_ACTIVATION_TOKEN o DESKTOP_STARTUP_ID), quindi il desktop potrebbe limitarsi a segnalare che la finestra richiede attenzione</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="213"/>
        <source>brenvik: the game is already running with %1; it was asked to bring its window forward</source>
        <extracomment>%1 is the save file&apos;s full path.</extracomment>
        <translation>brenvik: il gioco è già aperto con %1; gli è stato chiesto di portare la sua finestra in primo piano</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="225"/>
        <source>Brenvik is already running with the saved game %1, but it does not answer. Close that game, or end it, before you start another one with this saved game.</source>
        <extracomment>%1 is the save file&apos;s full path.</extracomment>
        <translation>Brenvik è già aperto con la partita salvata %1, ma non risponde. Chiudi o termina quel gioco prima di avviarne un altro con questa partita salvata.</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="53"/>
        <source>brenvik: cannot find the data folder: neither XDG_DATA_HOME nor HOME is an absolute path</source>
        <extracomment>XDG_DATA_HOME and HOME are environment variables and stay as they are.</extracomment>
        <translation>brenvik: impossibile trovare la cartella dei dati: né XDG_DATA_HOME né HOME è un percorso assoluto</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="57"/>
        <source>brenvik: cannot make the data folder %1: %2</source>
        <extracomment>%1 is the data folder, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>brenvik: impossibile creare la cartella dei dati %1: %2</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="59"/>
        <source>brenvik: cannot enter the data folder %1: %2</source>
        <translation>brenvik: impossibile entrare nella cartella dei dati %1: %2</translation>
    </message>
</context>
<context>
    <name>brenvik::SaveWords</name>
    <message>
        <location filename="../app/terminal_words.cpp" line="26"/>
        <source>brenvik: %1: game not saved: %2</source>
        <extracomment>A line on standard error when the game could not be saved and nothing was written; %1 is the save file, %2 the step that failed with its reason (&quot;cannot create a temporary file: Permission denied&quot;).</extracomment>
        <translation>brenvik: %1: partita non salvata: %2</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="29"/>
        <source>brenvik: %1: game not saved, the old file is kept: %2</source>
        <extracomment>The same line when the write failed halfway: the save file from before is still whole.</extracomment>
        <translation>brenvik: %1: partita non salvata, il file precedente resta com’era: %2</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="34"/>
        <source>cannot create a temporary file: %1</source>
        <extracomment>The steps of a save that can fail; %1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>impossibile creare un file temporaneo: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="36"/>
        <source>cannot set permissions: %1</source>
        <translation>impossibile impostare i permessi: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="37"/>
        <source>cannot write: %1</source>
        <translation>impossibile scrivere: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="38"/>
        <source>cannot flush to disk: %1</source>
        <translation>impossibile scrivere sul disco: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="39"/>
        <source>cannot close: %1</source>
        <translation>impossibile chiudere: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="40"/>
        <source>cannot replace: %1</source>
        <translation>impossibile sostituire: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="44"/>
        <source>cannot move the file that was not restored out of the way: %1</source>
        <extracomment>A save file that start-up could not restore is still in the saved game&apos;s place, so nothing is written over it; %1 is the system&apos;s reason.</extracomment>
        <translation>impossibile spostare da parte il file non ripristinato: %1</translation>
    </message>
</context>
</TS>
