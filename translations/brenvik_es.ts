<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Activa y desactiva interruptores hasta que las luces vuelvan a mostrar el objetivo</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="38"/>
        <source>Brenvik is a puzzle of lights and switches for one player. A grid of lights sits above a grid of switches, and every switch flips a fixed pattern of lights around it. The game scrambles the lights with a hidden set of switches; you set and clear switches until the lights show the goal again.</source>
        <translation>Brenvik es un rompecabezas de luces e interruptores para un jugador. Una cuadrícula de luces está sobre una cuadrícula de interruptores, y cada interruptor invierte un patrón fijo de luces a su alrededor. El juego revuelve las luces con una combinación oculta de interruptores; tú activas y desactivas interruptores hasta que las luces vuelvan a mostrar el objetivo.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="45"/>
        <source>Four puzzle types choose the pattern: a single row where each switch flips its light and its two neighbours, a plus, a three by three block, or a whole row and column; the first three wrap around the edges. Boards run from a few cells up to ten by ten, and the level and the size of the board set how many switches the scramble used.</source>
        <translation>Cuatro tipos de rompecabezas fijan el patrón: una sola fila en la que cada interruptor invierte su luz y sus dos vecinas, una cruz, un bloque de tres por tres, o una fila y una columna enteras; los tres primeros siguen por el borde opuesto. Los tableros van desde unas pocas casillas hasta diez por diez, y el nivel y el tamaño del tablero fijan cuántos interruptores se usaron para revolver las luces.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="58"/>
        <source>The whole game plays from the keyboard as well as with the mouse: the arrow keys move a cursor over the switches and Space sets or clears the one under it, Tab and the access keys reach every control. A screen reader hears each switch the cursor reaches, and its new state and the count after every press.</source>
        <translation>Todo el juego se puede jugar con el teclado igual que con el ratón: las flechas mueven un cursor sobre los interruptores y Espacio activa o desactiva el que está debajo; Tab y las teclas de acceso llegan a cada control. Un lector de pantalla anuncia cada interruptor al que llega el cursor y, tras cada pulsación, su nuevo estado y la cuenta.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="52"/>
        <source>When the lights match, the game judges how well you did: more switches than needed, another set within the target, or exactly the hidden one, and each verdict has its own light show. The game is saved when you close the window and is there again at the next start.</source>
        <translation>Cuando las luces coinciden, el juego valora cómo lo has hecho: más interruptores de los necesarios, otra combinación dentro del límite o exactamente la oculta, y cada veredicto tiene su propio espectáculo de luces. La partida se guarda al cerrar la ventana y te espera en el próximo inicio.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="66"/>
        <source>A board of several rows: lights above switches</source>
        <extracomment>The caption of the software centre&apos;s first screenshot.</extracomment>
        <translation>Un tablero de varias filas: las luces sobre los interruptores</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="69"/>
        <source>A single row of type A: the goal row, the lights and the switches</source>
        <extracomment>The caption of the software centre&apos;s second screenshot.</extracomment>
        <translation>Una sola fila del tipo A: la fila objetivo, las luces y los interruptores</translation>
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
        <translation>Rompecabezas de luces e interruptores</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="26"/>
        <source>Set and clear switches until the lights show the goal again</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Activa y desactiva interruptores hasta que las luces vuelvan a mostrar el objetivo</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="31"/>
        <source>puzzle;lights;switches;logic;</source>
        <extracomment>Words a search in the menu finds the game by: separated and ended by semicolons, no spaces around them. English words may stay beside yours.</extracomment>
        <translation>rompecabezas;puzle;luces;interruptores;lógica;</translation>
    </message>
</context>
<context>
    <name>brenvik::CommandLine</name>
    <message>
        <location filename="../app/command_line.cpp" line="112"/>
        <source>Try &apos;brenvik --help&apos; for the options.</source>
        <translation>Prueba «brenvik --help» para ver las opciones.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="119"/>
        <source>brenvik: unknown option &apos;%1&apos;. %2</source>
        <translation>brenvik: opción desconocida «%1». %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="131"/>
        <source>brenvik: unexpected argument &apos;%1&apos;. %2</source>
        <translation>brenvik: argumento inesperado «%1». %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="153"/>
        <source>Usage: brenvik [options]
A puzzle of lights and switches.
</source>
        <translation>Uso: brenvik [opciones]
Un rompecabezas de luces e interruptores.
</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="156"/>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="160"/>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="162"/>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="164"/>
        <source>Keep the saved game in the data folder (as the menu entry does).</source>
        <translation>Guardar la partida en la carpeta de datos (como hace la entrada del menú).</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="168"/>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="175"/>
        <source>Saved game:</source>
        <translation>Partida guardada:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="178"/>
        <source>Brenvik.dat in the directory the game is started from;</source>
        <translation>Brenvik.dat en la carpeta desde la que se inicia el juego;</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="182"/>
        <source>with --data-dir (as from the menu) in %1.</source>
        <translation>con --data-dir (como desde el menú) en %1.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="232"/>
        <source>%1 is not set</source>
        <extracomment>Said of an environment variable the game looked for a display in; %1 is its name (DISPLAY, WAYLAND_DISPLAY), which stays as it is.</extracomment>
        <translation>%1 no está definida</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="235"/>
        <source>platform %1</source>
        <extracomment>What was tried, for a platform of Qt&apos;s other than X11 and Wayland; %1 is its name, such as eglfs, which stays as it is.</extracomment>
        <translation>plataforma %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="228"/>
        <source>brenvik: cannot open the display (%1)</source>
        <extracomment>The one line printed when no display opens; %1 names what was tried, as in &quot;X11: DISPLAY is not set; Wayland: WAYLAND_DISPLAY=wayland-0&quot;.</extracomment>
        <translation>brenvik: no se puede abrir la pantalla (%1)</translation>
    </message>
</context>
<context>
    <name>brenvik::Endings</name>
    <message>
        <location filename="../app/shutdown_watch.cpp" line="66"/>
        <source>brenvik: the game will not be saved when a signal ends it: %1</source>
        <translation>brenvik: la partida no se guardará si una señal termina el juego: %1</translation>
    </message>
</context>
<context>
    <name>brenvik::FailedSave</name>
    <message>
        <location filename="../window/save_messages.cpp" line="37"/>
        <source>Not saved — Brenvik</source>
        <extracomment>The title of the question after a failed save; the game&apos;s own name follows the dash.</extracomment>
        <translation>Partida no guardada — Brenvik</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="38"/>
        <source>The game could not be saved.</source>
        <translation>No se pudo guardar la partida.</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="41"/>
        <source>Brenvik could not write %1: %2.

The game saved before, if any, is left as it was.</source>
        <extracomment>%1 is the save file&apos;s full path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Brenvik no pudo escribir %1: %2.

La partida guardada antes, si la hay, queda como estaba.</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="47"/>
        <source>&amp;Try again</source>
        <extracomment>The failed save&apos;s three answers; each has its own access key (the letter after &quot;&amp;&quot;).</extracomment>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="49"/>
        <source>Close &amp;without saving</source>
        <translation>Cerrar &amp;sin guardar</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="52"/>
        <source>&amp;Go on playing</source>
        <translation>Seguir &amp;jugando</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="72"/>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="76"/>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="80"/>
        <source>it is too large to be a saved game</source>
        <translation>es demasiado grande para ser una partida guardada</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="84"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="90"/>
        <source>brenvik: no game restored from %1: %2; it is kept as %3, and a new game begins</source>
        <extracomment>A line on standard error at the start. %1 is the save file, %2 why it could not be used, %3 the name it is kept under.</extracomment>
        <translation>brenvik: no se restauró ninguna partida de %1: %2; se conserva como %3 y empieza una partida nueva</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="97"/>
        <source>brenvik: no game restored from %1: %2; it cannot be moved aside (%3), so the game will not be saved over it</source>
        <extracomment>A line on standard error at the start. %1 is the save file, %2 why it could not be used, %3 why it could not be moved aside.</extracomment>
        <translation>brenvik: no se restauró ninguna partida de %1: %2; no se puede apartar (%3), así que la partida no se guardará encima</translation>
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
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="110"/>
        <source>&amp;Width:</source>
        <extracomment>The label of the list of the board&apos;s width, in switches.</extracomment>
        <translation>&amp;Ancho:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="112"/>
        <source>&amp;Height:</source>
        <extracomment>The label of the list of the board&apos;s height, in switches.</extracomment>
        <translation>A&amp;lto:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="114"/>
        <source>&amp;Start</source>
        <extracomment>The button that deals a new puzzle.</extracomment>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="116"/>
        <source>&amp;Reset</source>
        <extracomment>The button that clears the player&apos;s switches.</extracomment>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="118"/>
        <source>&amp;End</source>
        <extracomment>The button that saves the game and closes the window.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="181"/>
        <source>A puzzle of lights and switches</source>
        <translation>Un rompecabezas de luces e interruptores</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="184"/>
        <source>Board</source>
        <extracomment>What a screen reader calls the board of lights and switches.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="186"/>
        <source>Controls</source>
        <extracomment>What a screen reader calls the panel of lists and buttons beside the board.</extracomment>
        <translation>Controles</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="187"/>
        <source>The puzzle&apos;s type, level and size, the count and the commands</source>
        <translation>El tipo, el nivel y el tamaño del rompecabezas, la cuenta y las órdenes</translation>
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
        <translation>Rótulo de la lista de tipos</translation>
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
        <translation>Tipo de rompecabezas, de la A a la D: qué luces cambia un interruptor</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="193"/>
        <source>Level:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Level:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Nivel:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="193"/>
        <source>Names the level selector</source>
        <translation>Rótulo de la lista de niveles</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="195"/>
        <source>Level</source>
        <extracomment>A screen reader&apos;s name of the level list.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="197"/>
        <source>Level, 1 to %1: the higher, the more switches are hidden</source>
        <extracomment>%1 is the highest level, 3 or 8.</extracomment>
        <translation>Nivel, de 1 a %1: cuanto más alto, más interruptores ocultos</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="201"/>
        <source>Width:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Width:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Ancho:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="201"/>
        <source>Names the width selector</source>
        <translation>Rótulo de la lista de anchos</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="203"/>
        <source>Width</source>
        <extracomment>A screen reader&apos;s name of the width list.</extracomment>
        <translation>Ancho</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="205"/>
        <source>Columns of the board, %1 to %2</source>
        <extracomment>%1 and %2 are the fewest and the most columns, 4 and 10.</extracomment>
        <translation>Columnas del tablero, de %1 a %2</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="207"/>
        <source>Height:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Height:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Alto:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="207"/>
        <source>Names the height selector</source>
        <translation>Rótulo de la lista de altos</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="209"/>
        <source>Height</source>
        <extracomment>A screen reader&apos;s name of the height list.</extracomment>
        <translation>Alto</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="211"/>
        <source>Rows of the board, %1 to %2; type A plays a single row</source>
        <extracomment>%1 and %2 are the fewest and the most rows, 4 and 10.</extracomment>
        <translation>Filas del tablero, de %1 a %2; el tipo A tiene una sola fila</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="214"/>
        <source>Switches set, against the target count</source>
        <translation>Interruptores activados y el límite</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="215"/>
        <source>Builds a new puzzle</source>
        <translation>Crea un rompecabezas nuevo</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="216"/>
        <source>Clears your switches, back to the puzzle&apos;s start</source>
        <translation>Desactiva tus interruptores y vuelve al inicio del rompecabezas</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="217"/>
        <source>Saves the game and closes the window</source>
        <translation>Guarda la partida y cierra la ventana</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="121"/>
        <location filename="../window/help/how_to_play.cpp" line="196"/>
        <source>Count:%1/%2</source>
        <extracomment>The count label, cut short to fit a narrow box: %1 is the number of switches the player has set, %2 the number the puzzle hid (the target). Keep it as short; no space needed.</extracomment>
        <translation>Cuenta: %1/%2</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="431"/>
        <source>F1: how to play</source>
        <translation>F1: cómo jugar</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="445"/>
        <source>Arrow keys move, Space sets or clears the switch, F1: how to play</source>
        <translation>Las flechas mueven, Espacio activa o desactiva el interruptor, F1: cómo jugar</translation>
    </message>
</context>
<context>
    <name>brenvik::HowToPlay</name>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="69"/>
        <source>How to play — Brenvik</source>
        <translation>Cómo jugar — Brenvik</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="76"/>
        <location filename="../window/help/how_to_play.cpp" line="147"/>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="149"/>
        <source>A board of lights sits above a board of switches. Every switch flips a fixed pattern of lights, and the game has scrambled the lights with a hidden set of switches.</source>
        <translation>Un tablero de luces está sobre un tablero de interruptores. Cada interruptor cambia un patrón fijo de luces, y el juego ha revuelto las luces con una combinación oculta de interruptores.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="152"/>
        <source>The goal</source>
        <translation>El objetivo</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="158"/>
        <source>What one switch flips</source>
        <translation>Qué cambia un interruptor</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="160"/>
        <source>Each picture shows one switch set, below, and the lights it flips, above. &quot;Type&quot; chooses the pattern.</source>
        <translation>Cada imagen muestra abajo un interruptor activado y arriba las luces que cambia. «Tipo» elige el patrón.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="163"/>
        <source>&quot;A&quot;: its own light and the two beside it.</source>
        <translation>«A»: su propia luz y las dos de al lado.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="165"/>
        <source>&quot;C&quot;: the 3 × 3 block around its light.</source>
        <translation>«C»: el bloque de 3 × 3 alrededor de su luz.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="166"/>
        <source>&quot;D&quot;: the whole row and the whole column.</source>
        <translation>«D»: toda la fila y toda la columna.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="183"/>
        <source>At an edge a pattern wraps around to the other side: the last switch of a row also flips the first light.</source>
        <translation>En un borde, el patrón continúa por el otro lado: el último interruptor de una fila también cambia la primera luz.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="187"/>
        <source>Level and the count</source>
        <translation>El nivel y la cuenta</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="209"/>
        <source>The three verdicts</source>
        <translation>Los tres veredictos</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="154"/>
        <source>Set and clear switches until the lights show the goal again: for type &quot;A&quot; the goal row on top, for the other types every light on. Click a switch to set or clear it; a click on a light works the switch in the same row and column of the switches.</source>
        <translation>Activa y desactiva interruptores hasta que las luces vuelvan a mostrar el objetivo: en el tipo «A», la fila objetivo de arriba; en los demás tipos, todas las luces encendidas. Un clic en un interruptor lo activa o lo desactiva; un clic en una luz hace lo mismo con el interruptor de la misma fila y columna.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="164"/>
        <source>&quot;B&quot;: a plus, its own light and the lights above, below and either side of it.</source>
        <translation>«B»: una cruz, su propia luz y las luces de arriba, de abajo y de cada lado.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="189"/>
        <source>&quot;Width&quot; and &quot;Height&quot; size the board; in type &quot;A&quot;, which plays a single row, the height list is off. The game hides as many switches as the target, and a higher &quot;Level&quot; or a larger board can raise it: in type &quot;A&quot; the target is the level, and one more from a width of 7 on; in the other types it is width × height × level ÷ 16, rounded to the nearest whole number, a half to the even one (2.5 to 2, 3.5 to 4), and at least 1.</source>
        <translation>«Ancho» y «Alto» fijan el tamaño del tablero; en el tipo «A», que tiene una sola fila, la lista del alto está desactivada. El juego oculta tantos interruptores como marca el límite, y un «Nivel» más alto o un tablero más grande pueden subirlo: en el tipo «A» el límite es el nivel, más uno a partir de un ancho de 7; en los demás tipos es ancho × alto × nivel ÷ 16, redondeado al entero más próximo, con las mitades al par (2,5 a 2, 3,5 a 4), y como mínimo 1.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="200"/>
        <source>The count shows the switches you have set and the target: &quot;%1&quot; is one switch set with a target of two. A puzzle solved with more switches than the target is solved all the same, with the verdict for more switches than the target.</source>
        <extracomment>%1 is the count label as the panel shows it for one switch set of a target of two, in the panel&apos;s words (&quot;Count:1/2&quot;).</extracomment>
        <translation>La cuenta muestra los interruptores que has activado y el límite: «%1» es un interruptor activado con un límite de dos. Un rompecabezas resuelto con más interruptores que el límite queda resuelto igualmente, con el veredicto de más interruptores que el límite.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="205"/>
        <source>A choice of type, level, width or height deals a new puzzle at once, even of the value the list already shows, and so does each arrow key in a closed list; the switches you had set are gone. &quot;Reset&quot; clears your switches and keeps the puzzle.</source>
        <translation>Cualquier elección de tipo, nivel, ancho o alto da enseguida un rompecabezas nuevo, aunque se elija el valor que la lista ya muestra, y lo mismo hace cada flecha en una lista cerrada; los interruptores que habías activado se pierden. «Restablecer» desactiva tus interruptores y conserva el rompecabezas.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="211"/>
        <source>When the lights show the goal, the game judges your switches and plays a light show until the next puzzle, or until &quot;Reset&quot; takes back your switches. Type &quot;A&quot; plays it in the goal row; the other types over all the lights, as in these two frames of each show:</source>
        <translation>Cuando las luces muestran el objetivo, el juego valora tus interruptores y ofrece un espectáculo de luces hasta el siguiente rompecabezas, o hasta que «Restablecer» desactive tus interruptores. El tipo «A» lo muestra en la fila objetivo; los demás tipos, en todas las luces, como en estas dos imágenes de cada uno:</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="216"/>
        <source>More switches than the target: all the lights blink together.</source>
        <translation>Más interruptores que el límite: todas las luces parpadean a la vez.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="217"/>
        <source>Another set of switches within the target: the columns trade places.</source>
        <translation>Otra combinación dentro del límite: las columnas cambian de sitio.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="219"/>
        <source>Exactly the hidden switches: one lit column runs across.</source>
        <translation>Exactamente los interruptores ocultos: una columna encendida recorre el tablero.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="225"/>
        <source>When the desktop asks for reduced motion, the show keeps its frames but shows each for %1 ms instead of %2 ms. A click on the board, Space or &quot;Start&quot; deals the next puzzle.</source>
        <extracomment>%1 and %2 are the time each frame of the light show stays, in milliseconds.</extracomment>
        <translation>Cuando el escritorio pide menos movimiento, el espectáculo conserva sus imágenes pero muestra cada una %1 ms en lugar de %2 ms. Un clic en el tablero, Espacio o «Empezar» da el siguiente rompecabezas.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="231"/>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="243"/>
        <source>Saving</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="245"/>
        <source>The game is saved whenever it ends, whether you close it or log out, and is there again at the next start. This page changes nothing in the game.</source>
        <translation>La partida se guarda siempre que termina, tanto si la cierras como si cierras la sesión, y vuelve a estar ahí en el siguiente inicio. Esta página no cambia nada del juego.</translation>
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
        <translation>Abrir la ventana «Cómo jugar»; Esc la vuelve a cerrar.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="20"/>
        <source>Left, Right, Up, Down</source>
        <translation>Izquierda, Derecha, Arriba, Abajo</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="21"/>
        <source>With the board focused, move the cursor one switch, wrapping around the edges. The first arrow only shows the cursor.</source>
        <translation>Con el tablero activo, mover el cursor un interruptor, pasando al otro lado en los bordes. La primera flecha solo muestra el cursor.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="24"/>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="25"/>
        <source>Set or clear the switch under the cursor; during the light show, deal the next puzzle.</source>
        <translation>Activar o desactivar el interruptor bajo el cursor; durante el espectáculo, pasar al siguiente rompecabezas.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="28"/>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="29"/>
        <source>Deal a new puzzle (&quot;Start&quot;), unless another button has the focus.</source>
        <translation>Un rompecabezas nuevo («Empezar»), salvo que otro botón tenga el foco.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="31"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="32"/>
        <source>Save and close the game (&quot;End&quot;).</source>
        <translation>Guardar y cerrar el juego («Salir»).</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="33"/>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="34"/>
        <source>Move between the board and the controls of the panel.</source>
        <translation>Pasar del tablero a los controles del panel y viceversa.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="38"/>
        <source>Alt+T, Alt+L, Alt+W, Alt+H</source>
        <extracomment>The access keys of the type, level, width and height labels, each written Alt+ and the letter the panel&apos;s translation underlines, in this order.</extracomment>
        <translation>Alt+T, Alt+N, Alt+A, Alt+L</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="39"/>
        <source>Go to the type, level, width or height list; the arrow keys then choose.</source>
        <translation>Ir a la lista de tipo, nivel, ancho o alto; luego las flechas eligen.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="43"/>
        <source>Alt+S, Alt+R, Alt+E</source>
        <extracomment>The access keys of the Start, Reset and End buttons, each written Alt+ and the letter the panel&apos;s translation underlines, in this order.</extracomment>
        <translation>Alt+E, Alt+R, Alt+S</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="44"/>
        <source>Start, Reset, End.</source>
        <translation>Empezar, Restablecer, Salir.</translation>
    </message>
</context>
<context>
    <name>brenvik::Reader</name>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="71"/>
        <source>Goal, column %1, off</source>
        <extracomment>A cell of the goal row of type A, read out by a screen reader; %1 is its column, counted from 1. The goal row shows the lights to reach.</extracomment>
        <translation>Objetivo, columna %1, apagado</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="73"/>
        <source>Goal, column %1, on</source>
        <extracomment>A goal cell that is lit; %1 is its column.</extracomment>
        <translation>Objetivo, columna %1, encendido</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="75"/>
        <source>Light, column %1, off</source>
        <extracomment>A light of the single row of type A; %1 is its column.</extracomment>
        <translation>Luz, columna %1, apagada</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="77"/>
        <source>Light, column %1, on</source>
        <extracomment>A lit light of the single row of type A; %1 is its column.</extracomment>
        <translation>Luz, columna %1, encendida</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="79"/>
        <source>Switch, column %1, not set</source>
        <extracomment>A switch of the single row of type A that the player has not set; %1 is its column.</extracomment>
        <translation>Interruptor, columna %1, desactivado</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="81"/>
        <source>Switch, column %1, set</source>
        <extracomment>A switch of type A&apos;s row that the player has set (switched on); %1 is its column.</extracomment>
        <translation>Interruptor, columna %1, activado</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="86"/>
        <source>Light, row %1, column %2, off</source>
        <extracomment>A light of the board, read out by a screen reader; %1 is its row and %2 its column, both counted from 1.</extracomment>
        <translation>Luz, fila %1, columna %2, apagada</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="88"/>
        <source>Light, row %1, column %2, on</source>
        <extracomment>A lit light of the board; %1 is its row and %2 its column.</extracomment>
        <translation>Luz, fila %1, columna %2, encendida</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="90"/>
        <source>Switch, row %1, column %2, not set</source>
        <extracomment>A switch of the board that the player has not set; %1 is its row and %2 its column.</extracomment>
        <translation>Interruptor, fila %1, columna %2, desactivado</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="92"/>
        <source>Switch, row %1, column %2, set</source>
        <extracomment>A switch of the board that the player has set; %1 is its row and %2 its column.</extracomment>
        <translation>Interruptor, fila %1, columna %2, activado</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="110"/>
        <source>Solved, with more switches set than the target; Space or a press on the board for a new puzzle</source>
        <extracomment>The verdict, read out by a screen reader while the light show runs.</extracomment>
        <translation>Resuelto, con más interruptores que el límite; Espacio o un clic en el tablero para un rompecabezas nuevo</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="116"/>
        <source>Solved within the target, with other switches than the hidden ones; Space or a press on the board for a new puzzle</source>
        <extracomment>The verdict: solved with as few switches as the target, but not the hidden ones.</extracomment>
        <translation>Resuelto dentro del límite, con interruptores distintos de los ocultos; Espacio o un clic en el tablero para un rompecabezas nuevo</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="122"/>
        <source>Solved with exactly the hidden switches; Space or a press on the board for a new puzzle</source>
        <extracomment>The verdict: solved with exactly the switches the game hid.</extracomment>
        <translation>Resuelto con exactamente los interruptores ocultos; Espacio o un clic en el tablero para un rompecabezas nuevo</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="131"/>
        <source>Set switches until the lights match the goal row. Arrow keys move, Space sets or clears the switch</source>
        <extracomment>The board&apos;s description in type A, read out by a screen reader.</extracomment>
        <translation>Activa interruptores hasta que las luces igualen la fila objetivo. Las flechas mueven, Espacio activa o desactiva el interruptor</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="136"/>
        <source>Set switches until every light is on. Arrow keys move, Space sets or clears the switch</source>
        <extracomment>The board&apos;s description in types B to D.</extracomment>
        <translation>Activa interruptores hasta que todas las luces estén encendidas. Las flechas mueven, Espacio activa o desactiva el interruptor</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="152"/>
        <source>Switches set: %1 of %2</source>
        <extracomment>Read out after the switch the player pressed: %1 is the number of switches the player has set (0 to 100), %2 the number the puzzle hid, the target (1 to 50); %1 may be the larger. Keep the numbers apart from any word that would have to agree with them, so that &quot;Switches set: 1 of 1&quot; and &quot;Switches set: 22 of 25&quot; both read right.</extracomment>
        <translation>Interruptores activados: %1 de %2</translation>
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
        <translation>Columna %1</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="420"/>
        <source>Goal</source>
        <extracomment>The three rows of type A, for a screen reader&apos;s table: the goal row on top, the lights in the middle, the switches below.</extracomment>
        <translation>Objetivo</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="421"/>
        <source>Lights</source>
        <translation>Luces</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="422"/>
        <source>Switches</source>
        <translation>Interruptores</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="427"/>
        <source>Lights, row %1</source>
        <translation>Luces, fila %1</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="430"/>
        <source>Switches, row %1</source>
        <extracomment>A row of switches of the board; %1 counts from 1.</extracomment>
        <translation>Interruptores, fila %1</translation>
    </message>
</context>
<context>
    <name>brenvik::SaveFolder</name>
    <message>
        <location filename="../app/save_folder.cpp" line="75"/>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="79"/>
        <source>it is not a saved game</source>
        <translation>no es una partida guardada</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="84"/>
        <source>it is not a file, or a link that leads to one</source>
        <translation>no es un archivo ni un enlace a uno</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="97"/>
        <source>brenvik: the data folder %1 belongs to another user (user %2), who could replace the saved game in it; it is not used</source>
        <extracomment>%1 is the data folder, %2 the number of the user who owns it.</extracomment>
        <translation>brenvik: la carpeta de datos %1 pertenece a otro usuario (usuario %2), que podría sustituir la partida guardada en ella; no se usa</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="106"/>
        <source>brenvik: the data folder %1 can be written by other users (mode %2), who could replace the saved game in it; it is not used (chmod go-w %1 makes it yours alone)</source>
        <extracomment>%1 is the data folder, %2 its permissions in octal, such as 0777. &quot;chmod go-w&quot; is a command and stays as it is.</extracomment>
        <translation>brenvik: otros usuarios pueden escribir en la carpeta de datos %1 (modo %2) y podrían sustituir la partida guardada en ella; no se usa (chmod go-w %1 la deja solo para ti)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="124"/>
        <source>brenvik: moved the saved game from %1 to %2</source>
        <translation>brenvik: partida guardada movida de %1 a %2</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="128"/>
        <source>brenvik: copied the saved game that the link %1 leads to into %2; the link and its file are left as they are</source>
        <translation>brenvik: se copió a %2 la partida guardada a la que apunta el enlace %1; el enlace y su archivo quedan como estaban</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="134"/>
        <source>brenvik: %1 is left where it is: %2; the game starts from the data folder</source>
        <extracomment>%1 is the old place of the save in the home folder, %2 why it was not moved.</extracomment>
        <translation>brenvik: %1 se queda donde está: %2; el juego empieza desde la carpeta de datos</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="139"/>
        <source>brenvik: the saved game in %1 is used; the older one in %2 is left alone</source>
        <translation>brenvik: se usa la partida guardada de %1; la anterior, en %2, no se toca</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="144"/>
        <source>brenvik: cannot move the saved game %1 to %2: %3; it is still in %4</source>
        <translation>brenvik: no se puede mover la partida guardada %1 a %2: %3; sigue en %4</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="161"/>
        <source>other users may rename what is in %1</source>
        <extracomment>%1 is a folder such as /tmp.</extracomment>
        <translation>otros usuarios pueden cambiar el nombre de lo que hay en %1</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="167"/>
        <source>%1 cannot be used (%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 no se puede usar (%2)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="171"/>
        <source>%1 is not a folder, or is a link</source>
        <translation>%1 no es una carpeta, o es un enlace</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="177"/>
        <source>%1 belongs to another user (user %2)</source>
        <extracomment>%1 is a folder, %2 the number of the user who made it.</extracomment>
        <translation>%1 pertenece a otro usuario (usuario %2)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="183"/>
        <source>brenvik: %1; this game cannot tell whether another one runs with the same saved game</source>
        <extracomment>%1 says why, such as &quot;/tmp/brenvik-1000 belongs to another user (user 1001)&quot;.</extracomment>
        <translation>brenvik: %1; este juego no puede saber si hay otro abierto con la misma partida guardada</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="203"/>
        <source>brenvik: the game is already running with %1; it was asked to bring its window forward, but this start has no launch token (XDG_ACTIVATION_TOKEN or DESKTOP_STARTUP_ID), so the desktop may only mark the window as wanting attention</source>
        <extracomment>%1 is the save file&apos;s full path. XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID are names of environment variables and stay as they are.</extracomment>
        <translation>brenvik: el juego ya está abierto con %1; se le pidió que trajera su ventana al frente, pero este arranque no trae token de inicio (XDG_ACTIVATION_TOKEN o DESKTOP_STARTUP_ID), así que puede que el escritorio solo marque la ventana como que pide atención</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="213"/>
        <source>brenvik: the game is already running with %1; it was asked to bring its window forward</source>
        <extracomment>%1 is the save file&apos;s full path.</extracomment>
        <translation>brenvik: el juego ya está abierto con %1; se le pidió que trajera su ventana al frente</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="225"/>
        <source>Brenvik is already running with the saved game %1, but it does not answer. Close that game, or end it, before you start another one with this saved game.</source>
        <extracomment>%1 is the save file&apos;s full path.</extracomment>
        <translation>Brenvik ya está abierto con la partida guardada %1, pero no responde. Cierra o termina ese juego antes de abrir otro con esta partida guardada.</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="53"/>
        <source>brenvik: cannot find the data folder: neither XDG_DATA_HOME nor HOME is an absolute path</source>
        <extracomment>XDG_DATA_HOME and HOME are environment variables and stay as they are.</extracomment>
        <translation>brenvik: no se encuentra la carpeta de datos: ni XDG_DATA_HOME ni HOME son una ruta absoluta</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="57"/>
        <source>brenvik: cannot make the data folder %1: %2</source>
        <extracomment>%1 is the data folder, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>brenvik: no se puede crear la carpeta de datos %1: %2</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="59"/>
        <source>brenvik: cannot enter the data folder %1: %2</source>
        <translation>brenvik: no se puede entrar en la carpeta de datos %1: %2</translation>
    </message>
</context>
<context>
    <name>brenvik::SaveWords</name>
    <message>
        <location filename="../app/terminal_words.cpp" line="26"/>
        <source>brenvik: %1: game not saved: %2</source>
        <extracomment>A line on standard error when the game could not be saved and nothing was written; %1 is the save file, %2 the step that failed with its reason (&quot;cannot create a temporary file: Permission denied&quot;).</extracomment>
        <translation>brenvik: %1: partida no guardada: %2</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="29"/>
        <source>brenvik: %1: game not saved, the old file is kept: %2</source>
        <extracomment>The same line when the write failed halfway: the save file from before is still whole.</extracomment>
        <translation>brenvik: %1: partida no guardada, se conserva el archivo anterior: %2</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="34"/>
        <source>cannot create a temporary file: %1</source>
        <extracomment>The steps of a save that can fail; %1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>no se puede crear un archivo temporal: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="36"/>
        <source>cannot set permissions: %1</source>
        <translation>no se pueden fijar los permisos: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="37"/>
        <source>cannot write: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="38"/>
        <source>cannot flush to disk: %1</source>
        <translation>no se puede volcar al disco: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="39"/>
        <source>cannot close: %1</source>
        <translation>no se puede cerrar: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="40"/>
        <source>cannot replace: %1</source>
        <translation>no se puede reemplazar: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="44"/>
        <source>cannot move the file that was not restored out of the way: %1</source>
        <extracomment>A save file that start-up could not restore is still in the saved game&apos;s place, so nothing is written over it; %1 is the system&apos;s reason.</extracomment>
        <translation>no se puede apartar el archivo que no se restauró: %1</translation>
    </message>
</context>
</TS>
