<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Ligue e desligue interruptores até as luzes mostrarem o objetivo de novo</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="38"/>
        <source>Brenvik is a puzzle of lights and switches for one player. A grid of lights sits above a grid of switches, and every switch flips a fixed pattern of lights around it. The game scrambles the lights with a hidden set of switches; you set and clear switches until the lights show the goal again.</source>
        <translation>Brenvik é um quebra-cabeça de luzes e interruptores para um jogador. Uma grade de luzes fica acima de uma grade de interruptores, e cada interruptor inverte um padrão fixo de luzes ao seu redor. O jogo embaralha as luzes com um conjunto escondido de interruptores; você liga e desliga interruptores até as luzes mostrarem o objetivo de novo.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="45"/>
        <source>Four puzzle types choose the pattern: a single row where each switch flips its light and its two neighbours, a plus, a three by three block, or a whole row and column; the first three wrap around the edges. Boards run from a few cells up to ten by ten, and the level and the size of the board set how many switches the scramble used.</source>
        <translation>Quatro tipos de quebra-cabeça definem o padrão: uma única linha em que cada interruptor inverte sua luz e as duas vizinhas, uma cruz, um bloco de três por três, ou uma linha e uma coluna inteiras; os três primeiros continuam pela borda oposta. Os tabuleiros vão de poucas casas até dez por dez, e o nível e o tamanho do tabuleiro definem quantos interruptores o embaralhamento usou.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="58"/>
        <source>The whole game plays from the keyboard as well as with the mouse: the arrow keys move a cursor over the switches and Space sets or clears the one under it, Tab and the access keys reach every control. A screen reader hears each switch the cursor reaches, and its new state and the count after every press.</source>
        <translation>O jogo inteiro pode ser jogado com o teclado assim como com o mouse: as setas movem um cursor sobre os interruptores e Espaço liga ou desliga o que está embaixo, Tab e as teclas de acesso alcançam cada controle. Um leitor de tela anuncia cada interruptor que o cursor alcança, e seu novo estado e a contagem após cada toque.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="52"/>
        <source>When the lights match, the game judges how well you did: more switches than needed, another set within the target, or exactly the hidden one, and each verdict has its own light show. The game is saved when you close the window and is there again at the next start.</source>
        <translation>Quando as luzes coincidem, o jogo avalia como você se saiu: mais interruptores do que o necessário, outra combinação dentro da meta ou exatamente a escondida, e cada veredito tem seu próprio show de luzes. O jogo é salvo quando você fecha a janela e continua de onde parou na próxima vez.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="66"/>
        <source>A board of several rows: lights above switches</source>
        <extracomment>The caption of the software centre&apos;s first screenshot.</extracomment>
        <translation>Um tabuleiro de várias linhas: as luzes sobre os interruptores</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="69"/>
        <source>A single row of type A: the goal row, the lights and the switches</source>
        <extracomment>The caption of the software centre&apos;s second screenshot.</extracomment>
        <translation>Uma única linha do tipo A: a linha do objetivo, as luzes e os interruptores</translation>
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
        <translation>Quebra-cabeça de luzes e interruptores</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="26"/>
        <source>Set and clear switches until the lights show the goal again</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Ligue e desligue interruptores até as luzes mostrarem o objetivo de novo</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="31"/>
        <source>puzzle;lights;switches;logic;</source>
        <extracomment>Words a search in the menu finds the game by: separated and ended by semicolons, no spaces around them. English words may stay beside yours.</extracomment>
        <translation>quebra-cabeça;enigma;luzes;interruptores;lógica;</translation>
    </message>
</context>
<context>
    <name>brenvik::CommandLine</name>
    <message>
        <location filename="../app/command_line.cpp" line="112"/>
        <source>Try &apos;brenvik --help&apos; for the options.</source>
        <translation>Use “brenvik --help” para ver as opções.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="119"/>
        <source>brenvik: unknown option &apos;%1&apos;. %2</source>
        <translation>brenvik: opção desconhecida “%1”. %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="131"/>
        <source>brenvik: unexpected argument &apos;%1&apos;. %2</source>
        <translation>brenvik: argumento inesperado “%1”. %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="153"/>
        <source>Usage: brenvik [options]
A puzzle of lights and switches.
</source>
        <translation>Uso: brenvik [opções]
Um quebra-cabeça de luzes e interruptores.
</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="156"/>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="160"/>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="162"/>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="164"/>
        <source>Keep the saved game in the data folder (as the menu entry does).</source>
        <translation>Guarda o jogo salvo na pasta de dados (como a entrada do menu).</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="168"/>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="175"/>
        <source>Saved game:</source>
        <translation>Jogo salvo:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="178"/>
        <source>Brenvik.dat in the directory the game is started from;</source>
        <translation>Brenvik.dat na pasta de onde o jogo é iniciado;</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="182"/>
        <source>with --data-dir (as from the menu) in %1.</source>
        <translation>com --data-dir (como pelo menu) em %1.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="232"/>
        <source>%1 is not set</source>
        <extracomment>Said of an environment variable the game looked for a display in; %1 is its name (DISPLAY, WAYLAND_DISPLAY), which stays as it is.</extracomment>
        <translation>%1 não está definida</translation>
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
        <translation>brenvik: não foi possível abrir a tela (%1)</translation>
    </message>
</context>
<context>
    <name>brenvik::Endings</name>
    <message>
        <location filename="../app/shutdown_watch.cpp" line="66"/>
        <source>brenvik: the game will not be saved when a signal ends it: %1</source>
        <translation>brenvik: o jogo não será salvo se um sinal o encerrar: %1</translation>
    </message>
</context>
<context>
    <name>brenvik::FailedSave</name>
    <message>
        <location filename="../window/save_messages.cpp" line="37"/>
        <source>Not saved — Brenvik</source>
        <extracomment>The title of the question after a failed save; the game&apos;s own name follows the dash.</extracomment>
        <translation>Jogo não salvo — Brenvik</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="38"/>
        <source>The game could not be saved.</source>
        <translation>Não foi possível salvar o jogo.</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="41"/>
        <source>Brenvik could not write %1: %2.

The game saved before, if any, is left as it was.</source>
        <extracomment>%1 is the save file&apos;s full path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>O Brenvik não conseguiu gravar %1: %2.

O jogo salvo antes, se houver, continua como estava.</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="47"/>
        <source>&amp;Try again</source>
        <extracomment>The failed save&apos;s three answers; each has its own access key (the letter after &quot;&amp;&quot;).</extracomment>
        <translation>&amp;Tentar de novo</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="49"/>
        <source>Close &amp;without saving</source>
        <translation>Fechar &amp;sem salvar</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="52"/>
        <source>&amp;Go on playing</source>
        <translation>Continuar &amp;jogando</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="72"/>
        <source>it cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="76"/>
        <source>it is damaged</source>
        <translation>está danificado</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="80"/>
        <source>it is too large to be a saved game</source>
        <translation>é grande demais para ser um jogo salvo</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="84"/>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="90"/>
        <source>brenvik: no game restored from %1: %2; it is kept as %3, and a new game begins</source>
        <extracomment>A line on standard error at the start. %1 is the save file, %2 why it could not be used, %3 the name it is kept under.</extracomment>
        <translation>brenvik: nenhum jogo restaurado de %1: %2; ele foi guardado como %3, e um novo jogo começa</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="97"/>
        <source>brenvik: no game restored from %1: %2; it cannot be moved aside (%3), so the game will not be saved over it</source>
        <extracomment>A line on standard error at the start. %1 is the save file, %2 why it could not be used, %3 why it could not be moved aside.</extracomment>
        <translation>brenvik: nenhum jogo restaurado de %1: %2; não é possível tirá-lo do caminho (%3), então o jogo não será salvo por cima dele</translation>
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
        <translation>&amp;Nível:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="110"/>
        <source>&amp;Width:</source>
        <extracomment>The label of the list of the board&apos;s width, in switches.</extracomment>
        <translation>&amp;Largura:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="112"/>
        <source>&amp;Height:</source>
        <extracomment>The label of the list of the board&apos;s height, in switches.</extracomment>
        <translation>&amp;Altura:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="114"/>
        <source>&amp;Start</source>
        <extracomment>The button that deals a new puzzle.</extracomment>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="116"/>
        <source>&amp;Reset</source>
        <extracomment>The button that clears the player&apos;s switches.</extracomment>
        <translation>&amp;Redefinir</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="118"/>
        <source>&amp;End</source>
        <extracomment>The button that saves the game and closes the window.</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="181"/>
        <source>A puzzle of lights and switches</source>
        <translation>Um quebra-cabeça de luzes e interruptores</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="184"/>
        <source>Board</source>
        <extracomment>What a screen reader calls the board of lights and switches.</extracomment>
        <translation>Tabuleiro</translation>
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
        <translation>O tipo, o nível e o tamanho do quebra-cabeça, a contagem e os comandos</translation>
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
        <translation>Rótulo da escolha do tipo</translation>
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
        <translation>Tipo de quebra-cabeça, de A a D: quais luzes um interruptor inverte</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="193"/>
        <source>Level:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Level:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Nível:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="193"/>
        <source>Names the level selector</source>
        <translation>Rótulo da escolha do nível</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="195"/>
        <source>Level</source>
        <extracomment>A screen reader&apos;s name of the level list.</extracomment>
        <translation>Nível</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="197"/>
        <source>Level, 1 to %1: the higher, the more switches are hidden</source>
        <extracomment>%1 is the highest level, 3 or 8.</extracomment>
        <translation>Nível, de 1 a %1: quanto mais alto, mais interruptores escondidos</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="201"/>
        <source>Width:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Width:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Largura:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="201"/>
        <source>Names the width selector</source>
        <translation>Rótulo da escolha da largura</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="203"/>
        <source>Width</source>
        <extracomment>A screen reader&apos;s name of the width list.</extracomment>
        <translation>Largura</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="205"/>
        <source>Columns of the board, %1 to %2</source>
        <extracomment>%1 and %2 are the fewest and the most columns, 4 and 10.</extracomment>
        <translation>Colunas do tabuleiro, de %1 a %2</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="207"/>
        <source>Height:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Height:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Altura:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="207"/>
        <source>Names the height selector</source>
        <translation>Rótulo da escolha da altura</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="209"/>
        <source>Height</source>
        <extracomment>A screen reader&apos;s name of the height list.</extracomment>
        <translation>Altura</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="211"/>
        <source>Rows of the board, %1 to %2; type A plays a single row</source>
        <extracomment>%1 and %2 are the fewest and the most rows, 4 and 10.</extracomment>
        <translation>Linhas do tabuleiro, de %1 a %2; o tipo A tem uma linha só</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="214"/>
        <source>Switches set, against the target count</source>
        <translation>Interruptores ligados e a meta</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="215"/>
        <source>Builds a new puzzle</source>
        <translation>Cria um quebra-cabeça novo</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="216"/>
        <source>Clears your switches, back to the puzzle&apos;s start</source>
        <translation>Desliga seus interruptores e volta ao início do quebra-cabeça</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="217"/>
        <source>Saves the game and closes the window</source>
        <translation>Salva o jogo e fecha a janela</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="121"/>
        <location filename="../window/help/how_to_play.cpp" line="196"/>
        <source>Count:%1/%2</source>
        <extracomment>The count label, cut short to fit a narrow box: %1 is the number of switches the player has set, %2 the number the puzzle hid (the target). Keep it as short; no space needed.</extracomment>
        <translation>Contagem: %1/%2</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="431"/>
        <source>F1: how to play</source>
        <translation>F1: como jogar</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="445"/>
        <source>Arrow keys move, Space sets or clears the switch, F1: how to play</source>
        <translation>As setas movem, Espaço liga ou desliga o interruptor, F1: como jogar</translation>
    </message>
</context>
<context>
    <name>brenvik::HowToPlay</name>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="69"/>
        <source>How to play — Brenvik</source>
        <translation>Como jogar — Brenvik</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="76"/>
        <location filename="../window/help/how_to_play.cpp" line="147"/>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="149"/>
        <source>A board of lights sits above a board of switches. Every switch flips a fixed pattern of lights, and the game has scrambled the lights with a hidden set of switches.</source>
        <translation>Um tabuleiro de luzes fica sobre um tabuleiro de interruptores. Cada interruptor inverte um padrão fixo de luzes, e o jogo embaralhou as luzes com uma combinação escondida de interruptores.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="152"/>
        <source>The goal</source>
        <translation>O objetivo</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="158"/>
        <source>What one switch flips</source>
        <translation>O que um interruptor inverte</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="160"/>
        <source>Each picture shows one switch set, below, and the lights it flips, above. &quot;Type&quot; chooses the pattern.</source>
        <translation>Cada figura mostra embaixo um interruptor ligado e em cima as luzes que ele inverte. “Tipo” escolhe o padrão.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="163"/>
        <source>&quot;A&quot;: its own light and the two beside it.</source>
        <translation>“A”: a própria luz e as duas ao lado.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="165"/>
        <source>&quot;C&quot;: the 3 × 3 block around its light.</source>
        <translation>“C”: o bloco 3 × 3 em volta da sua luz.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="166"/>
        <source>&quot;D&quot;: the whole row and the whole column.</source>
        <translation>“D”: a linha inteira e a coluna inteira.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="183"/>
        <source>At an edge a pattern wraps around to the other side: the last switch of a row also flips the first light.</source>
        <translation>Na borda, o padrão continua do outro lado: o último interruptor de uma linha também inverte a primeira luz.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="187"/>
        <source>Level and the count</source>
        <translation>Nível e contagem</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="209"/>
        <source>The three verdicts</source>
        <translation>Os três vereditos</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="154"/>
        <source>Set and clear switches until the lights show the goal again: for type &quot;A&quot; the goal row on top, for the other types every light on. Click a switch to set or clear it; a click on a light works the switch in the same row and column of the switches.</source>
        <translation>Ligue e desligue interruptores até as luzes mostrarem o objetivo de novo: no tipo “A”, a linha do objetivo no alto; nos outros tipos, todas as luzes acesas. Um clique num interruptor o liga ou desliga; um clique numa luz faz o mesmo com o interruptor da mesma linha e coluna.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="164"/>
        <source>&quot;B&quot;: a plus, its own light and the lights above, below and either side of it.</source>
        <translation>“B”: uma cruz, a própria luz e as luzes acima, abaixo e dos dois lados.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="189"/>
        <source>&quot;Width&quot; and &quot;Height&quot; size the board; in type &quot;A&quot;, which plays a single row, the height list is off. The game hides as many switches as the target, and a higher &quot;Level&quot; or a larger board can raise it: in type &quot;A&quot; the target is the level, and one more from a width of 7 on; in the other types it is width × height × level ÷ 16, rounded to the nearest whole number, a half to the even one (2.5 to 2, 3.5 to 4), and at least 1.</source>
        <translation>“Largura” e “Altura” dão o tamanho do tabuleiro; no tipo “A”, que tem uma linha só, a lista da altura fica desativada. O jogo esconde tantos interruptores quanto a meta, e um “Nível” mais alto ou um tabuleiro maior podem aumentá-la: no tipo “A” a meta é o nível, mais um a partir da largura 7; nos outros tipos é largura × altura × nível ÷ 16, arredondado para o inteiro mais próximo, as metades para o par (2,5 para 2, 3,5 para 4), e no mínimo 1.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="200"/>
        <source>The count shows the switches you have set and the target: &quot;%1&quot; is one switch set with a target of two. A puzzle solved with more switches than the target is solved all the same, with the verdict for more switches than the target.</source>
        <extracomment>%1 is the count label as the panel shows it for one switch set of a target of two, in the panel&apos;s words (&quot;Count:1/2&quot;).</extracomment>
        <translation>A contagem mostra os interruptores que você ligou e a meta: “%1” é um interruptor ligado com meta de dois. Um quebra-cabeça resolvido com mais interruptores que a meta continua resolvido, com o veredito de mais interruptores que a meta.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="205"/>
        <source>A choice of type, level, width or height deals a new puzzle at once, even of the value the list already shows, and so does each arrow key in a closed list; the switches you had set are gone. &quot;Reset&quot; clears your switches and keeps the puzzle.</source>
        <translation>Qualquer escolha de tipo, nível, largura ou altura traz na hora um quebra-cabeça novo, mesmo quando se escolhe o valor que a lista já mostra, e o mesmo faz cada seta numa lista fechada; os interruptores que você tinha ligado se perdem. “Redefinir” desliga seus interruptores e mantém o quebra-cabeça.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="211"/>
        <source>When the lights show the goal, the game judges your switches and plays a light show until the next puzzle, or until &quot;Reset&quot; takes back your switches. Type &quot;A&quot; plays it in the goal row; the other types over all the lights, as in these two frames of each show:</source>
        <translation>Quando as luzes mostram o objetivo, o jogo avalia seus interruptores e faz um show de luzes até o próximo quebra-cabeça, ou até “Redefinir” desligar seus interruptores. O tipo “A” faz o show na linha do objetivo; os outros tipos, em todas as luzes, como nestes dois quadros de cada show:</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="216"/>
        <source>More switches than the target: all the lights blink together.</source>
        <translation>Mais interruptores que a meta: todas as luzes piscam juntas.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="217"/>
        <source>Another set of switches within the target: the columns trade places.</source>
        <translation>Outros interruptores dentro da meta: as colunas trocam de lugar.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="219"/>
        <source>Exactly the hidden switches: one lit column runs across.</source>
        <translation>Exatamente os interruptores escondidos: uma coluna acesa percorre o tabuleiro.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="225"/>
        <source>When the desktop asks for reduced motion, the show keeps its frames but shows each for %1 ms instead of %2 ms. A click on the board, Space or &quot;Start&quot; deals the next puzzle.</source>
        <extracomment>%1 and %2 are the time each frame of the light show stays, in milliseconds.</extracomment>
        <translation>Quando a área de trabalho pede menos movimento, o show mantém seus quadros, mas mostra cada um por %1 ms em vez de %2 ms. Um clique no tabuleiro, Espaço ou “Iniciar” traz o próximo quebra-cabeça.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="231"/>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="243"/>
        <source>Saving</source>
        <translation>Salvamento</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="245"/>
        <source>The game is saved whenever it ends, whether you close it or log out, and is there again at the next start. This page changes nothing in the game.</source>
        <translation>O jogo é salvo sempre que termina, seja ao fechá-lo ou ao sair da sessão, e continua de onde parou na próxima vez. Esta página não muda nada no jogo.</translation>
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
        <translation>Abre a janela “Como jogar”; Esc a fecha de novo.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="20"/>
        <source>Left, Right, Up, Down</source>
        <translation>Esquerda, Direita, Cima, Baixo</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="21"/>
        <source>With the board focused, move the cursor one switch, wrapping around the edges. The first arrow only shows the cursor.</source>
        <translation>Com o tabuleiro em foco, movem o cursor um interruptor, passando para o outro lado nas bordas. A primeira seta só mostra o cursor.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="24"/>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="25"/>
        <source>Set or clear the switch under the cursor; during the light show, deal the next puzzle.</source>
        <translation>Liga ou desliga o interruptor sob o cursor; durante o show, passa para o próximo quebra-cabeça.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="28"/>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="29"/>
        <source>Deal a new puzzle (&quot;Start&quot;), unless another button has the focus.</source>
        <translation>Um quebra-cabeça novo (“Iniciar”), a menos que outro botão tenha o foco.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="31"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="32"/>
        <source>Save and close the game (&quot;End&quot;).</source>
        <translation>Salva e fecha o jogo (“Sair”).</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="33"/>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="34"/>
        <source>Move between the board and the controls of the panel.</source>
        <translation>Passa do tabuleiro aos controles do painel e volta.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="38"/>
        <source>Alt+T, Alt+L, Alt+W, Alt+H</source>
        <extracomment>The access keys of the type, level, width and height labels, each written Alt+ and the letter the panel&apos;s translation underlines, in this order.</extracomment>
        <translation>Alt+T, Alt+N, Alt+L, Alt+A</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="39"/>
        <source>Go to the type, level, width or height list; the arrow keys then choose.</source>
        <translation>Vai à lista de tipo, nível, largura ou altura; depois as setas escolhem.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="43"/>
        <source>Alt+S, Alt+R, Alt+E</source>
        <extracomment>The access keys of the Start, Reset and End buttons, each written Alt+ and the letter the panel&apos;s translation underlines, in this order.</extracomment>
        <translation>Alt+I, Alt+R, Alt+S</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="44"/>
        <source>Start, Reset, End.</source>
        <translation>Iniciar, Redefinir, Sair.</translation>
    </message>
</context>
<context>
    <name>brenvik::Reader</name>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="71"/>
        <source>Goal, column %1, off</source>
        <extracomment>A cell of the goal row of type A, read out by a screen reader; %1 is its column, counted from 1. The goal row shows the lights to reach.</extracomment>
        <translation>Objetivo, coluna %1, apagado</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="73"/>
        <source>Goal, column %1, on</source>
        <extracomment>A goal cell that is lit; %1 is its column.</extracomment>
        <translation>Objetivo, coluna %1, aceso</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="75"/>
        <source>Light, column %1, off</source>
        <extracomment>A light of the single row of type A; %1 is its column.</extracomment>
        <translation>Luz, coluna %1, apagada</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="77"/>
        <source>Light, column %1, on</source>
        <extracomment>A lit light of the single row of type A; %1 is its column.</extracomment>
        <translation>Luz, coluna %1, acesa</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="79"/>
        <source>Switch, column %1, not set</source>
        <extracomment>A switch of the single row of type A that the player has not set; %1 is its column.</extracomment>
        <translation>Interruptor, coluna %1, desligado</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="81"/>
        <source>Switch, column %1, set</source>
        <extracomment>A switch of type A&apos;s row that the player has set (switched on); %1 is its column.</extracomment>
        <translation>Interruptor, coluna %1, ligado</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="86"/>
        <source>Light, row %1, column %2, off</source>
        <extracomment>A light of the board, read out by a screen reader; %1 is its row and %2 its column, both counted from 1.</extracomment>
        <translation>Luz, linha %1, coluna %2, apagada</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="88"/>
        <source>Light, row %1, column %2, on</source>
        <extracomment>A lit light of the board; %1 is its row and %2 its column.</extracomment>
        <translation>Luz, linha %1, coluna %2, acesa</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="90"/>
        <source>Switch, row %1, column %2, not set</source>
        <extracomment>A switch of the board that the player has not set; %1 is its row and %2 its column.</extracomment>
        <translation>Interruptor, linha %1, coluna %2, desligado</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="92"/>
        <source>Switch, row %1, column %2, set</source>
        <extracomment>A switch of the board that the player has set; %1 is its row and %2 its column.</extracomment>
        <translation>Interruptor, linha %1, coluna %2, ligado</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="110"/>
        <source>Solved, with more switches set than the target; Space or a press on the board for a new puzzle</source>
        <extracomment>The verdict, read out by a screen reader while the light show runs.</extracomment>
        <translation>Resolvido, com mais interruptores que a meta; Espaço ou um clique no tabuleiro para um quebra-cabeça novo</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="116"/>
        <source>Solved within the target, with other switches than the hidden ones; Space or a press on the board for a new puzzle</source>
        <extracomment>The verdict: solved with as few switches as the target, but not the hidden ones.</extracomment>
        <translation>Resolvido dentro da meta, com interruptores diferentes dos escondidos; Espaço ou um clique no tabuleiro para um quebra-cabeça novo</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="122"/>
        <source>Solved with exactly the hidden switches; Space or a press on the board for a new puzzle</source>
        <extracomment>The verdict: solved with exactly the switches the game hid.</extracomment>
        <translation>Resolvido com exatamente os interruptores escondidos; Espaço ou um clique no tabuleiro para um quebra-cabeça novo</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="131"/>
        <source>Set switches until the lights match the goal row. Arrow keys move, Space sets or clears the switch</source>
        <extracomment>The board&apos;s description in type A, read out by a screen reader.</extracomment>
        <translation>Ligue interruptores até as luzes igualarem a linha do objetivo. As setas movem, Espaço liga ou desliga o interruptor</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="136"/>
        <source>Set switches until every light is on. Arrow keys move, Space sets or clears the switch</source>
        <extracomment>The board&apos;s description in types B to D.</extracomment>
        <translation>Ligue interruptores até todas as luzes estarem acesas. As setas movem, Espaço liga ou desliga o interruptor</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="152"/>
        <source>Switches set: %1 of %2</source>
        <extracomment>Read out after the switch the player pressed: %1 is the number of switches the player has set (0 to 100), %2 the number the puzzle hid, the target (1 to 50); %1 may be the larger. Keep the numbers apart from any word that would have to agree with them, so that &quot;Switches set: 1 of 1&quot; and &quot;Switches set: 22 of 25&quot; both read right.</extracomment>
        <translation>Interruptores ligados: %1 de %2</translation>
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
        <translation>Coluna %1</translation>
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
        <translation>Luzes</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="422"/>
        <source>Switches</source>
        <translation>Interruptores</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="427"/>
        <source>Lights, row %1</source>
        <translation>Luzes, linha %1</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="430"/>
        <source>Switches, row %1</source>
        <extracomment>A row of switches of the board; %1 counts from 1.</extracomment>
        <translation>Interruptores, linha %1</translation>
    </message>
</context>
<context>
    <name>brenvik::SaveFolder</name>
    <message>
        <location filename="../app/save_folder.cpp" line="75"/>
        <source>it cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="79"/>
        <source>it is not a saved game</source>
        <translation>não é um jogo salvo</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="84"/>
        <source>it is not a file, or a link that leads to one</source>
        <translation>não é um arquivo nem um link para um</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="97"/>
        <source>brenvik: the data folder %1 belongs to another user (user %2), who could replace the saved game in it; it is not used</source>
        <extracomment>%1 is the data folder, %2 the number of the user who owns it.</extracomment>
        <translation>brenvik: a pasta de dados %1 pertence a outro usuário (usuário %2), que poderia substituir o jogo salvo nela; ela não é usada</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="106"/>
        <source>brenvik: the data folder %1 can be written by other users (mode %2), who could replace the saved game in it; it is not used (chmod go-w %1 makes it yours alone)</source>
        <extracomment>%1 is the data folder, %2 its permissions in octal, such as 0777. &quot;chmod go-w&quot; is a command and stays as it is.</extracomment>
        <translation>brenvik: outros usuários podem gravar na pasta de dados %1 (modo %2) e poderiam substituir o jogo salvo nela; ela não é usada (chmod go-w %1 a deixa só sua)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="124"/>
        <source>brenvik: moved the saved game from %1 to %2</source>
        <translation>brenvik: jogo salvo movido de %1 para %2</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="128"/>
        <source>brenvik: copied the saved game that the link %1 leads to into %2; the link and its file are left as they are</source>
        <translation>brenvik: o jogo salvo para o qual o link %1 aponta foi copiado para %2; o link e o arquivo dele continuam como estão</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="134"/>
        <source>brenvik: %1 is left where it is: %2; the game starts from the data folder</source>
        <extracomment>%1 is the old place of the save in the home folder, %2 why it was not moved.</extracomment>
        <translation>brenvik: %1 fica onde está: %2; o jogo começa pela pasta de dados</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="139"/>
        <source>brenvik: the saved game in %1 is used; the older one in %2 is left alone</source>
        <translation>brenvik: é usado o jogo salvo em %1; o mais antigo, em %2, fica intocado</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="144"/>
        <source>brenvik: cannot move the saved game %1 to %2: %3; it is still in %4</source>
        <translation>brenvik: não é possível mover o jogo salvo %1 para %2: %3; ele continua em %4</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="161"/>
        <source>other users may rename what is in %1</source>
        <extracomment>%1 is a folder such as /tmp.</extracomment>
        <translation>outros usuários podem renomear o que está em %1</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="167"/>
        <source>%1 cannot be used (%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível usar %1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="171"/>
        <source>%1 is not a folder, or is a link</source>
        <translation>%1 não é uma pasta, ou é um link</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="177"/>
        <source>%1 belongs to another user (user %2)</source>
        <extracomment>%1 is a folder, %2 the number of the user who made it.</extracomment>
        <translation>%1 pertence a outro usuário (usuário %2)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="183"/>
        <source>brenvik: %1; this game cannot tell whether another one runs with the same saved game</source>
        <extracomment>%1 says why, such as &quot;/tmp/brenvik-1000 belongs to another user (user 1001)&quot;.</extracomment>
        <translation>brenvik: %1; este jogo não tem como saber se há outro aberto com o mesmo jogo salvo</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="203"/>
        <source>brenvik: the game is already running with %1; it was asked to bring its window forward, but this start has no launch token (XDG_ACTIVATION_TOKEN or DESKTOP_STARTUP_ID), so the desktop may only mark the window as wanting attention</source>
        <extracomment>%1 is the save file&apos;s full path. XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID are names of environment variables and stay as they are.</extracomment>
        <translation>brenvik: o jogo já está aberto com %1; foi solicitado que ele trouxesse a janela para a frente, mas esta abertura veio sem token de inicialização (XDG_ACTIVATION_TOKEN ou DESKTOP_STARTUP_ID), então a área de trabalho talvez só sinalize que a janela pede atenção</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="213"/>
        <source>brenvik: the game is already running with %1; it was asked to bring its window forward</source>
        <extracomment>%1 is the save file&apos;s full path.</extracomment>
        <translation>brenvik: o jogo já está aberto com %1; foi solicitado que ele trouxesse a janela para a frente</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="225"/>
        <source>Brenvik is already running with the saved game %1, but it does not answer. Close that game, or end it, before you start another one with this saved game.</source>
        <extracomment>%1 is the save file&apos;s full path.</extracomment>
        <translation>O Brenvik já está aberto com o jogo salvo %1, mas não responde. Feche ou encerre esse jogo antes de abrir outro com este jogo salvo.</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="53"/>
        <source>brenvik: cannot find the data folder: neither XDG_DATA_HOME nor HOME is an absolute path</source>
        <extracomment>XDG_DATA_HOME and HOME are environment variables and stay as they are.</extracomment>
        <translation>brenvik: não foi possível encontrar a pasta de dados: nem XDG_DATA_HOME nem HOME é um caminho absoluto</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="57"/>
        <source>brenvik: cannot make the data folder %1: %2</source>
        <extracomment>%1 is the data folder, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>brenvik: não foi possível criar a pasta de dados %1: %2</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="59"/>
        <source>brenvik: cannot enter the data folder %1: %2</source>
        <translation>brenvik: não foi possível entrar na pasta de dados %1: %2</translation>
    </message>
</context>
<context>
    <name>brenvik::SaveWords</name>
    <message>
        <location filename="../app/terminal_words.cpp" line="26"/>
        <source>brenvik: %1: game not saved: %2</source>
        <extracomment>A line on standard error when the game could not be saved and nothing was written; %1 is the save file, %2 the step that failed with its reason (&quot;cannot create a temporary file: Permission denied&quot;).</extracomment>
        <translation>brenvik: %1: jogo não salvo: %2</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="29"/>
        <source>brenvik: %1: game not saved, the old file is kept: %2</source>
        <extracomment>The same line when the write failed halfway: the save file from before is still whole.</extracomment>
        <translation>brenvik: %1: jogo não salvo, o arquivo anterior foi mantido: %2</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="34"/>
        <source>cannot create a temporary file: %1</source>
        <extracomment>The steps of a save that can fail; %1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>não foi possível criar um arquivo temporário: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="36"/>
        <source>cannot set permissions: %1</source>
        <translation>não foi possível definir as permissões: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="37"/>
        <source>cannot write: %1</source>
        <translation>não foi possível gravar: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="38"/>
        <source>cannot flush to disk: %1</source>
        <translation>não foi possível gravar no disco: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="39"/>
        <source>cannot close: %1</source>
        <translation>não foi possível fechar: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="40"/>
        <source>cannot replace: %1</source>
        <translation>não foi possível substituir: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="44"/>
        <source>cannot move the file that was not restored out of the way: %1</source>
        <extracomment>A save file that start-up could not restore is still in the saved game&apos;s place, so nothing is written over it; %1 is the system&apos;s reason.</extracomment>
        <translation>não foi possível tirar do caminho o arquivo que não foi restaurado: %1</translation>
    </message>
</context>
</TS>
