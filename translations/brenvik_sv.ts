<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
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
        <translation>Slå på och av brytare tills lamporna visar målet igen</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="38"/>
        <source>Brenvik is a puzzle of lights and switches for one player. A grid of lights sits above a grid of switches, and every switch flips a fixed pattern of lights around it. The game scrambles the lights with a hidden set of switches; you set and clear switches until the lights show the goal again.</source>
        <translation>Brenvik är ett pussel med lampor och brytare för en spelare. Ett rutnät av lampor sitter ovanför ett rutnät av brytare, och varje brytare växlar ett fast mönster av lampor runt sig. Spelet blandar lamporna med en dold uppsättning brytare; du slår på och av brytare tills lamporna visar målet igen.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="45"/>
        <source>Four puzzle types choose the pattern: a single row where each switch flips its light and its two neighbours, a plus, a three by three block, or a whole row and column; the first three wrap around the edges. Boards run from a few cells up to ten by ten, and the level and the size of the board set how many switches the scramble used.</source>
        <translation>Fyra pusseltyper bestämmer mönstret: en enda rad där varje brytare växlar sin lampa och dess två grannar, ett kors, ett block om tre gånger tre, eller en hel rad och kolumn; de tre första fortsätter på andra sidan kanten. Spelplanerna går från några få rutor upp till tio gånger tio, och nivån och spelplanens storlek avgör hur många brytare blandningen använde.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="58"/>
        <source>The whole game plays from the keyboard as well as with the mouse: the arrow keys move a cursor over the switches and Space sets or clears the one under it, Tab and the access keys reach every control. A screen reader hears each switch the cursor reaches, and its new state and the count after every press.</source>
        <translation>Hela spelet går att spela med tangentbordet lika väl som med musen: piltangenterna flyttar en markör över brytarna och Blanksteg slår på eller av den som är under, Tabb och snabbtangenterna når varje reglage. En skärmläsare läser upp varje brytare som markören når, och efter varje tryck dess nya läge och räknaren.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="52"/>
        <source>When the lights match, the game judges how well you did: more switches than needed, another set within the target, or exactly the hidden one, and each verdict has its own light show. The game is saved when you close the window and is there again at the next start.</source>
        <translation>När lamporna stämmer bedömer spelet hur bra det gick: fler brytare än nödvändigt, en annan uppsättning inom gränsen eller exakt den dolda, och varje omdöme har sin egen ljusshow. Spelet sparas när du stänger fönstret och finns kvar vid nästa start.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="66"/>
        <source>A board of several rows: lights above switches</source>
        <extracomment>The caption of the software centre&apos;s first screenshot.</extracomment>
        <translation>En spelplan med flera rader: lampor ovanför brytare</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="69"/>
        <source>A single row of type A: the goal row, the lights and the switches</source>
        <extracomment>The caption of the software centre&apos;s second screenshot.</extracomment>
        <translation>En enda rad av typ A: målraden, lamporna och brytarna</translation>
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
        <translation>Pussel med lampor och brytare</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="26"/>
        <source>Set and clear switches until the lights show the goal again</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Slå på och av brytare tills lamporna visar målet igen</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="31"/>
        <source>puzzle;lights;switches;logic;</source>
        <extracomment>Words a search in the menu finds the game by: separated and ended by semicolons, no spaces around them. English words may stay beside yours.</extracomment>
        <translation>pussel;tankenöt;lampor;ljus;brytare;strömbrytare;logik;</translation>
    </message>
</context>
<context>
    <name>brenvik::CommandLine</name>
    <message>
        <location filename="../app/command_line.cpp" line="112"/>
        <source>Try &apos;brenvik --help&apos; for the options.</source>
        <translation>Prova ”brenvik --help” för alternativen.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="119"/>
        <source>brenvik: unknown option &apos;%1&apos;. %2</source>
        <translation>brenvik: okänt alternativ ”%1”. %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="131"/>
        <source>brenvik: unexpected argument &apos;%1&apos;. %2</source>
        <translation>brenvik: oväntat argument ”%1”. %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="153"/>
        <source>Usage: brenvik [options]
A puzzle of lights and switches.
</source>
        <translation>Användning: brenvik [alternativ]
Ett pussel med lampor och brytare.
</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="156"/>
        <source>Options:</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="160"/>
        <source>Show this help and exit.</source>
        <translation>Visa den här hjälpen och avsluta.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="162"/>
        <source>Show the version and exit.</source>
        <translation>Visa versionen och avsluta.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="164"/>
        <source>Keep the saved game in the data folder (as the menu entry does).</source>
        <translation>Spara spelet i datamappen (som menyposten gör).</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="168"/>
        <source>Keys:</source>
        <translation>Tangenter:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="175"/>
        <source>Saved game:</source>
        <translation>Sparat spel:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="178"/>
        <source>Brenvik.dat in the directory the game is started from;</source>
        <translation>Brenvik.dat i katalogen som spelet startas från;</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="182"/>
        <source>with --data-dir (as from the menu) in %1.</source>
        <translation>med --data-dir (som från menyn) i %1.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="232"/>
        <source>%1 is not set</source>
        <extracomment>Said of an environment variable the game looked for a display in; %1 is its name (DISPLAY, WAYLAND_DISPLAY), which stays as it is.</extracomment>
        <translation>%1 är inte satt</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="235"/>
        <source>platform %1</source>
        <extracomment>What was tried, for a platform of Qt&apos;s other than X11 and Wayland; %1 is its name, such as eglfs, which stays as it is.</extracomment>
        <translation>plattformen %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="228"/>
        <source>brenvik: cannot open the display (%1)</source>
        <extracomment>The one line printed when no display opens; %1 names what was tried, as in &quot;X11: DISPLAY is not set; Wayland: WAYLAND_DISPLAY=wayland-0&quot;.</extracomment>
        <translation>brenvik: kan inte öppna skärmen (%1)</translation>
    </message>
</context>
<context>
    <name>brenvik::Endings</name>
    <message>
        <location filename="../app/shutdown_watch.cpp" line="66"/>
        <source>brenvik: the game will not be saved when a signal ends it: %1</source>
        <translation>brenvik: spelet sparas inte om en signal avslutar det: %1</translation>
    </message>
</context>
<context>
    <name>brenvik::FailedSave</name>
    <message>
        <location filename="../window/save_messages.cpp" line="37"/>
        <source>Not saved — Brenvik</source>
        <extracomment>The title of the question after a failed save; the game&apos;s own name follows the dash.</extracomment>
        <translation>Inte sparat — Brenvik</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="38"/>
        <source>The game could not be saved.</source>
        <translation>Spelet kunde inte sparas.</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="41"/>
        <source>Brenvik could not write %1: %2.

The game saved before, if any, is left as it was.</source>
        <extracomment>%1 is the save file&apos;s full path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Brenvik kunde inte skriva %1: %2.

Det tidigare sparade spelet, om det finns, är kvar som det var.</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="47"/>
        <source>&amp;Try again</source>
        <extracomment>The failed save&apos;s three answers; each has its own access key (the letter after &quot;&amp;&quot;).</extracomment>
        <translation>&amp;Försök igen</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="49"/>
        <source>Close &amp;without saving</source>
        <translation>Stäng &amp;utan att spara</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="52"/>
        <source>&amp;Go on playing</source>
        <translation>Fortsätt &amp;spela</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="72"/>
        <source>it cannot be read (%1)</source>
        <translation>den kan inte läsas (%1)</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="76"/>
        <source>it is damaged</source>
        <translation>den är skadad</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="80"/>
        <source>it is too large to be a saved game</source>
        <translation>den är för stor för att vara ett sparat spel</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="84"/>
        <source>it is not a regular file</source>
        <translation>den är ingen vanlig fil</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="90"/>
        <source>brenvik: no game restored from %1: %2; it is kept as %3, and a new game begins</source>
        <extracomment>A line on standard error at the start. %1 is the save file, %2 why it could not be used, %3 the name it is kept under.</extracomment>
        <translation>brenvik: inget spel återställt från %1: %2; den sparas undan som %3, och ett nytt spel börjar</translation>
    </message>
    <message>
        <location filename="../window/save_messages.cpp" line="97"/>
        <source>brenvik: no game restored from %1: %2; it cannot be moved aside (%3), so the game will not be saved over it</source>
        <extracomment>A line on standard error at the start. %1 is the save file, %2 why it could not be used, %3 why it could not be moved aside.</extracomment>
        <translation>brenvik: inget spel återställt från %1: %2; den kan inte flyttas undan (%3), så spelet sparas inte över den</translation>
    </message>
</context>
<context>
    <name>brenvik::Form1</name>
    <message>
        <location filename="../window/form1.h" line="106"/>
        <source>&amp;Type:</source>
        <extracomment>The label of the puzzle type list. Each label and button of the window has its own access key (the letter after &quot;&amp;&quot;): Type, Level, Width, Height, Start, Reset, End.</extracomment>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="108"/>
        <source>&amp;Level:</source>
        <extracomment>The label of the level list: how many switches the puzzle hides.</extracomment>
        <translation>&amp;Nivå:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="110"/>
        <source>&amp;Width:</source>
        <extracomment>The label of the list of the board&apos;s width, in switches.</extracomment>
        <translation>&amp;Bredd:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="112"/>
        <source>&amp;Height:</source>
        <extracomment>The label of the list of the board&apos;s height, in switches.</extracomment>
        <translation>&amp;Höjd:</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="114"/>
        <source>&amp;Start</source>
        <extracomment>The button that deals a new puzzle.</extracomment>
        <translation>&amp;Starta</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="116"/>
        <source>&amp;Reset</source>
        <extracomment>The button that clears the player&apos;s switches.</extracomment>
        <translation>&amp;Rensa</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="118"/>
        <source>&amp;End</source>
        <extracomment>The button that saves the game and closes the window.</extracomment>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="181"/>
        <source>A puzzle of lights and switches</source>
        <translation>Ett pussel med lampor och brytare</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="184"/>
        <source>Board</source>
        <extracomment>What a screen reader calls the board of lights and switches.</extracomment>
        <translation>Spelplan</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="186"/>
        <source>Controls</source>
        <extracomment>What a screen reader calls the panel of lists and buttons beside the board.</extracomment>
        <translation>Reglage</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="187"/>
        <source>The puzzle&apos;s type, level and size, the count and the commands</source>
        <translation>Pusslets typ, nivå och storlek, räknaren och kommandona</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="189"/>
        <source>Type:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Type:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Typ:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="189"/>
        <source>Names the type selector</source>
        <translation>Etikett för typvalet</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="191"/>
        <source>Type</source>
        <extracomment>A screen reader&apos;s name of the type list.</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="191"/>
        <source>Puzzle type, A to D: which lights a switch flips</source>
        <translation>Pusseltyp, A till D: vilka lampor en brytare växlar</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="193"/>
        <source>Level:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Level:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Nivå:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="193"/>
        <source>Names the level selector</source>
        <translation>Etikett för nivåvalet</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="195"/>
        <source>Level</source>
        <extracomment>A screen reader&apos;s name of the level list.</extracomment>
        <translation>Nivå</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="197"/>
        <source>Level, 1 to %1: the higher, the more switches are hidden</source>
        <extracomment>%1 is the highest level, 3 or 8.</extracomment>
        <translation>Nivå, 1 till %1: ju högre, desto fler dolda brytare</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="201"/>
        <source>Width:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Width:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Bredd:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="201"/>
        <source>Names the width selector</source>
        <translation>Etikett för breddvalet</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="203"/>
        <source>Width</source>
        <extracomment>A screen reader&apos;s name of the width list.</extracomment>
        <translation>Bredd</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="205"/>
        <source>Columns of the board, %1 to %2</source>
        <extracomment>%1 and %2 are the fewest and the most columns, 4 and 10.</extracomment>
        <translation>Spelplanens kolumner, %1 till %2</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="207"/>
        <source>Height:</source>
        <extracomment>A screen reader&apos;s name of the label &quot;&amp;Height:&quot;: the same words without the &quot;&amp;&quot;.</extracomment>
        <translation>Höjd:</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="207"/>
        <source>Names the height selector</source>
        <translation>Etikett för höjdvalet</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="209"/>
        <source>Height</source>
        <extracomment>A screen reader&apos;s name of the height list.</extracomment>
        <translation>Höjd</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="211"/>
        <source>Rows of the board, %1 to %2; type A plays a single row</source>
        <extracomment>%1 and %2 are the fewest and the most rows, 4 and 10.</extracomment>
        <translation>Spelplanens rader, %1 till %2; typ A har en enda rad</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="214"/>
        <source>Switches set, against the target count</source>
        <translation>Påslagna brytare och gränsen</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="215"/>
        <source>Builds a new puzzle</source>
        <translation>Skapar ett nytt pussel</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="216"/>
        <source>Clears your switches, back to the puzzle&apos;s start</source>
        <translation>Slår av dina brytare, tillbaka till pusslets början</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="217"/>
        <source>Saves the game and closes the window</source>
        <translation>Sparar spelet och stänger fönstret</translation>
    </message>
    <message>
        <location filename="../window/form1.h" line="121"/>
        <location filename="../window/help/how_to_play.cpp" line="196"/>
        <source>Count:%1/%2</source>
        <extracomment>The count label, cut short to fit a narrow box: %1 is the number of switches the player has set, %2 the number the puzzle hid (the target). Keep it as short; no space needed.</extracomment>
        <translation>Räknare: %1/%2</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="431"/>
        <source>F1: how to play</source>
        <translation>F1: så spelar du</translation>
    </message>
    <message>
        <location filename="../window/form1.cpp" line="445"/>
        <source>Arrow keys move, Space sets or clears the switch, F1: how to play</source>
        <translation>Piltangenterna flyttar, Blanksteg slår på eller av brytaren, F1: så spelar du</translation>
    </message>
</context>
<context>
    <name>brenvik::HowToPlay</name>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="69"/>
        <source>How to play — Brenvik</source>
        <translation>Så spelar du — Brenvik</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="76"/>
        <location filename="../window/help/how_to_play.cpp" line="147"/>
        <source>How to play</source>
        <translation>Så spelar du</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="149"/>
        <source>A board of lights sits above a board of switches. Every switch flips a fixed pattern of lights, and the game has scrambled the lights with a hidden set of switches.</source>
        <translation>En plan med lampor ligger ovanför en plan med brytare. Varje brytare växlar ett fast mönster av lampor, och spelet har blandat lamporna med en dold uppsättning brytare.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="152"/>
        <source>The goal</source>
        <translation>Målet</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="158"/>
        <source>What one switch flips</source>
        <translation>Vad en brytare växlar</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="160"/>
        <source>Each picture shows one switch set, below, and the lights it flips, above. &quot;Type&quot; chooses the pattern.</source>
        <translation>Varje bild visar en påslagen brytare nederst och lamporna den växlar överst. ”Typ” väljer mönstret.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="163"/>
        <source>&quot;A&quot;: its own light and the two beside it.</source>
        <translation>”A”: den egna lampan och de två bredvid.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="165"/>
        <source>&quot;C&quot;: the 3 × 3 block around its light.</source>
        <translation>”C”: blocket på 3 × 3 runt den egna lampan.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="166"/>
        <source>&quot;D&quot;: the whole row and the whole column.</source>
        <translation>”D”: hela raden och hela kolumnen.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="183"/>
        <source>At an edge a pattern wraps around to the other side: the last switch of a row also flips the first light.</source>
        <translation>Vid en kant fortsätter mönstret på andra sidan: radens sista brytare växlar också den första lampan.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="187"/>
        <source>Level and the count</source>
        <translation>Nivå och räknare</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="209"/>
        <source>The three verdicts</source>
        <translation>De tre omdömena</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="154"/>
        <source>Set and clear switches until the lights show the goal again: for type &quot;A&quot; the goal row on top, for the other types every light on. Click a switch to set or clear it; a click on a light works the switch in the same row and column of the switches.</source>
        <translation>Slå på och av brytare tills lamporna visar målet igen: för typ ”A” målraden överst, för de andra typerna alla lampor tända. Ett klick på en brytare slår på eller av den; ett klick på en lampa gör detsamma med brytaren i samma rad och kolumn.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="164"/>
        <source>&quot;B&quot;: a plus, its own light and the lights above, below and either side of it.</source>
        <translation>”B”: ett plus, den egna lampan och lamporna ovanför, nedanför och på båda sidor.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="189"/>
        <source>&quot;Width&quot; and &quot;Height&quot; size the board; in type &quot;A&quot;, which plays a single row, the height list is off. The game hides as many switches as the target, and a higher &quot;Level&quot; or a larger board can raise it: in type &quot;A&quot; the target is the level, and one more from a width of 7 on; in the other types it is width × height × level ÷ 16, rounded to the nearest whole number, a half to the even one (2.5 to 2, 3.5 to 4), and at least 1.</source>
        <translation>”Bredd” och ”Höjd” ger spelplanens storlek; i typ ”A”, som har en enda rad, är höjdvalet avstängt. Spelet döljer lika många brytare som gränsen anger, och en högre ”Nivå” eller en större spelplan kan höja den: i typ ”A” är gränsen nivån, plus en från bredden 7; i de andra typerna bredd × höjd × nivå ÷ 16, avrundat till närmaste heltal, där en exakt halv avrundas till jämnt tal (2,5 till 2, 3,5 till 4), och minst 1.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="200"/>
        <source>The count shows the switches you have set and the target: &quot;%1&quot; is one switch set with a target of two. A puzzle solved with more switches than the target is solved all the same, with the verdict for more switches than the target.</source>
        <extracomment>%1 is the count label as the panel shows it for one switch set of a target of two, in the panel&apos;s words (&quot;Count:1/2&quot;).</extracomment>
        <translation>Räknaren visar brytarna du har slagit på och gränsen: ”%1” är en påslagen brytare med gränsen två. Ett pussel som löses med fler brytare än gränsen är ändå löst, med omdömet för fler brytare än gränsen.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="205"/>
        <source>A choice of type, level, width or height deals a new puzzle at once, even of the value the list already shows, and so does each arrow key in a closed list; the switches you had set are gone. &quot;Reset&quot; clears your switches and keeps the puzzle.</source>
        <translation>Varje val av typ, nivå, bredd eller höjd ger genast ett nytt pussel, även om listan redan visar det valda värdet, och det gör också varje piltangent i en stängd lista; brytarna du hade slagit på försvinner. ”Rensa” slår av dina brytare och behåller pusslet.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="211"/>
        <source>When the lights show the goal, the game judges your switches and plays a light show until the next puzzle, or until &quot;Reset&quot; takes back your switches. Type &quot;A&quot; plays it in the goal row; the other types over all the lights, as in these two frames of each show:</source>
        <translation>När lamporna visar målet bedömer spelet dina brytare och visar en ljusshow fram till nästa pussel, eller tills ”Rensa” slår av dina brytare: i typ ”A” i målraden, i de andra typerna på alla lampor, som i de här två bilderna av varje show:</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="216"/>
        <source>More switches than the target: all the lights blink together.</source>
        <translation>Fler brytare än gränsen: alla lampor blinkar samtidigt.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="217"/>
        <source>Another set of switches within the target: the columns trade places.</source>
        <translation>Andra brytare inom gränsen: kolumnerna byter plats.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="219"/>
        <source>Exactly the hidden switches: one lit column runs across.</source>
        <translation>Exakt de dolda brytarna: en tänd kolumn löper över planen.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="225"/>
        <source>When the desktop asks for reduced motion, the show keeps its frames but shows each for %1 ms instead of %2 ms. A click on the board, Space or &quot;Start&quot; deals the next puzzle.</source>
        <extracomment>%1 and %2 are the time each frame of the light show stays, in milliseconds.</extracomment>
        <translation>När skrivbordet ber om mindre rörelse behåller showen sina bilder men visar var och en i %1 ms i stället för %2 ms. Ett klick på planen, Blanksteg eller ”Starta” ger nästa pussel.</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="231"/>
        <source>Keys</source>
        <translation>Tangenter</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="243"/>
        <source>Saving</source>
        <translation>Sparande</translation>
    </message>
    <message>
        <location filename="../window/help/how_to_play.cpp" line="245"/>
        <source>The game is saved whenever it ends, whether you close it or log out, and is there again at the next start. This page changes nothing in the game.</source>
        <translation>Spelet sparas varje gång det avslutas, vare sig du stänger det eller loggar ut, och finns där igen vid nästa start. Den här sidan ändrar inget i spelet.</translation>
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
        <translation>Öppna fönstret ”Så spelar du”; Esc stänger det igen.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="20"/>
        <source>Left, Right, Up, Down</source>
        <translation>Vänster, Höger, Upp, Ned</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="21"/>
        <source>With the board focused, move the cursor one switch, wrapping around the edges. The first arrow only shows the cursor.</source>
        <translation>Flytta markören en brytare när spelplanen har fokus, runt kanterna. Den första pilen visar bara markören.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="24"/>
        <source>Space</source>
        <translation>Blanksteg</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="25"/>
        <source>Set or clear the switch under the cursor; during the light show, deal the next puzzle.</source>
        <translation>Slå på eller av brytaren under markören; under ljusshowen, gå vidare till nästa pussel.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="28"/>
        <source>Enter</source>
        <translation>Retur</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="29"/>
        <source>Deal a new puzzle (&quot;Start&quot;), unless another button has the focus.</source>
        <translation>Börja ett nytt pussel (”Starta”), om inte en annan knapp har fokus.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="31"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="32"/>
        <source>Save and close the game (&quot;End&quot;).</source>
        <translation>Spara och stäng spelet (”Avsluta”).</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="33"/>
        <source>Tab, Shift+Tab</source>
        <translation>Tabb, Skift+Tabb</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="34"/>
        <source>Move between the board and the controls of the panel.</source>
        <translation>Växla mellan spelplanen och panelens reglage.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="38"/>
        <source>Alt+T, Alt+L, Alt+W, Alt+H</source>
        <extracomment>The access keys of the type, level, width and height labels, each written Alt+ and the letter the panel&apos;s translation underlines, in this order.</extracomment>
        <translation>Alt+T, Alt+N, Alt+B, Alt+H</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="39"/>
        <source>Go to the type, level, width or height list; the arrow keys then choose.</source>
        <translation>Gå till listan för typ, nivå, bredd eller höjd; sedan väljer piltangenterna.</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="43"/>
        <source>Alt+S, Alt+R, Alt+E</source>
        <extracomment>The access keys of the Start, Reset and End buttons, each written Alt+ and the letter the panel&apos;s translation underlines, in this order.</extracomment>
        <translation>Alt+S, Alt+R, Alt+A</translation>
    </message>
    <message>
        <location filename="../window/key_list.cpp" line="44"/>
        <source>Start, Reset, End.</source>
        <translation>Starta, Rensa, Avsluta.</translation>
    </message>
</context>
<context>
    <name>brenvik::Reader</name>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="71"/>
        <source>Goal, column %1, off</source>
        <extracomment>A cell of the goal row of type A, read out by a screen reader; %1 is its column, counted from 1. The goal row shows the lights to reach.</extracomment>
        <translation>Mål, kolumn %1, släckt</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="73"/>
        <source>Goal, column %1, on</source>
        <extracomment>A goal cell that is lit; %1 is its column.</extracomment>
        <translation>Mål, kolumn %1, tänd</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="75"/>
        <source>Light, column %1, off</source>
        <extracomment>A light of the single row of type A; %1 is its column.</extracomment>
        <translation>Lampa, kolumn %1, släckt</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="77"/>
        <source>Light, column %1, on</source>
        <extracomment>A lit light of the single row of type A; %1 is its column.</extracomment>
        <translation>Lampa, kolumn %1, tänd</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="79"/>
        <source>Switch, column %1, not set</source>
        <extracomment>A switch of the single row of type A that the player has not set; %1 is its column.</extracomment>
        <translation>Brytare, kolumn %1, av</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="81"/>
        <source>Switch, column %1, set</source>
        <extracomment>A switch of type A&apos;s row that the player has set (switched on); %1 is its column.</extracomment>
        <translation>Brytare, kolumn %1, på</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="86"/>
        <source>Light, row %1, column %2, off</source>
        <extracomment>A light of the board, read out by a screen reader; %1 is its row and %2 its column, both counted from 1.</extracomment>
        <translation>Lampa, rad %1, kolumn %2, släckt</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="88"/>
        <source>Light, row %1, column %2, on</source>
        <extracomment>A lit light of the board; %1 is its row and %2 its column.</extracomment>
        <translation>Lampa, rad %1, kolumn %2, tänd</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="90"/>
        <source>Switch, row %1, column %2, not set</source>
        <extracomment>A switch of the board that the player has not set; %1 is its row and %2 its column.</extracomment>
        <translation>Brytare, rad %1, kolumn %2, av</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="92"/>
        <source>Switch, row %1, column %2, set</source>
        <extracomment>A switch of the board that the player has set; %1 is its row and %2 its column.</extracomment>
        <translation>Brytare, rad %1, kolumn %2, på</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="110"/>
        <source>Solved, with more switches set than the target; Space or a press on the board for a new puzzle</source>
        <extracomment>The verdict, read out by a screen reader while the light show runs.</extracomment>
        <translation>Löst, med fler brytare än gränsen; Blanksteg eller ett klick på planen för ett nytt pussel</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="116"/>
        <source>Solved within the target, with other switches than the hidden ones; Space or a press on the board for a new puzzle</source>
        <extracomment>The verdict: solved with as few switches as the target, but not the hidden ones.</extracomment>
        <translation>Löst inom gränsen, med andra brytare än de dolda; Blanksteg eller ett klick på planen för ett nytt pussel</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="122"/>
        <source>Solved with exactly the hidden switches; Space or a press on the board for a new puzzle</source>
        <extracomment>The verdict: solved with exactly the switches the game hid.</extracomment>
        <translation>Löst med exakt de dolda brytarna; Blanksteg eller ett klick på planen för ett nytt pussel</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="131"/>
        <source>Set switches until the lights match the goal row. Arrow keys move, Space sets or clears the switch</source>
        <extracomment>The board&apos;s description in type A, read out by a screen reader.</extracomment>
        <translation>Slå på brytare tills lamporna stämmer med målraden. Piltangenterna flyttar, Blanksteg slår på eller av brytaren</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="136"/>
        <source>Set switches until every light is on. Arrow keys move, Space sets or clears the switch</source>
        <extracomment>The board&apos;s description in types B to D.</extracomment>
        <translation>Slå på brytare tills alla lampor är tända. Piltangenterna flyttar, Blanksteg slår på eller av brytaren</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="152"/>
        <source>Switches set: %1 of %2</source>
        <extracomment>Read out after the switch the player pressed: %1 is the number of switches the player has set (0 to 100), %2 the number the puzzle hid, the target (1 to 50); %1 may be the larger. Keep the numbers apart from any word that would have to agree with them, so that &quot;Switches set: 1 of 1&quot; and &quot;Switches set: 22 of 25&quot; both read right.</extracomment>
        <translation>Påslagna brytare: %1 av %2</translation>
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
        <translation>Kolumn %1</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="420"/>
        <source>Goal</source>
        <extracomment>The three rows of type A, for a screen reader&apos;s table: the goal row on top, the lights in the middle, the switches below.</extracomment>
        <translation>Mål</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="421"/>
        <source>Lights</source>
        <translation>Lampor</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="422"/>
        <source>Switches</source>
        <translation>Brytare</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="427"/>
        <source>Lights, row %1</source>
        <translation>Lampor, rad %1</translation>
    </message>
    <message>
        <location filename="../window/accessibility/board_accessible.cpp" line="430"/>
        <source>Switches, row %1</source>
        <extracomment>A row of switches of the board; %1 counts from 1.</extracomment>
        <translation>Brytare, rad %1</translation>
    </message>
</context>
<context>
    <name>brenvik::SaveFolder</name>
    <message>
        <location filename="../app/save_folder.cpp" line="75"/>
        <source>it cannot be read (%1)</source>
        <translation>den kan inte läsas (%1)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="79"/>
        <source>it is not a saved game</source>
        <translation>den är inget sparat spel</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="84"/>
        <source>it is not a file, or a link that leads to one</source>
        <translation>den är varken en fil eller en länk till en fil</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="97"/>
        <source>brenvik: the data folder %1 belongs to another user (user %2), who could replace the saved game in it; it is not used</source>
        <extracomment>%1 is the data folder, %2 the number of the user who owns it.</extracomment>
        <translation>brenvik: datamappen %1 tillhör en annan användare (användare %2), som skulle kunna byta ut det sparade spelet i den; den används inte</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="106"/>
        <source>brenvik: the data folder %1 can be written by other users (mode %2), who could replace the saved game in it; it is not used (chmod go-w %1 makes it yours alone)</source>
        <extracomment>%1 is the data folder, %2 its permissions in octal, such as 0777. &quot;chmod go-w&quot; is a command and stays as it is.</extracomment>
        <translation>brenvik: andra användare kan skriva i datamappen %1 (läge %2) och skulle kunna byta ut det sparade spelet i den; den används inte (med chmod go-w %1 blir den bara din)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="124"/>
        <source>brenvik: moved the saved game from %1 to %2</source>
        <translation>brenvik: flyttade det sparade spelet från %1 till %2</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="128"/>
        <source>brenvik: copied the saved game that the link %1 leads to into %2; the link and its file are left as they are</source>
        <translation>brenvik: kopierade det sparade spelet som länken %1 pekar på till %2; länken och dess fil lämnas som de är</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="134"/>
        <source>brenvik: %1 is left where it is: %2; the game starts from the data folder</source>
        <extracomment>%1 is the old place of the save in the home folder, %2 why it was not moved.</extracomment>
        <translation>brenvik: %1 lämnas där den är: %2; spelet startar från datamappen</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="139"/>
        <source>brenvik: the saved game in %1 is used; the older one in %2 is left alone</source>
        <translation>brenvik: det sparade spelet i %1 används; det äldre i %2 lämnas orört</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="144"/>
        <source>brenvik: cannot move the saved game %1 to %2: %3; it is still in %4</source>
        <translation>brenvik: kan inte flytta det sparade spelet %1 till %2: %3; det ligger kvar i %4</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="161"/>
        <source>other users may rename what is in %1</source>
        <extracomment>%1 is a folder such as /tmp.</extracomment>
        <translation>andra användare kan byta namn på det som finns i %1</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="167"/>
        <source>%1 cannot be used (%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kan inte användas (%2)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="171"/>
        <source>%1 is not a folder, or is a link</source>
        <translation>%1 är ingen mapp, eller är en länk</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="177"/>
        <source>%1 belongs to another user (user %2)</source>
        <extracomment>%1 is a folder, %2 the number of the user who made it.</extracomment>
        <translation>%1 tillhör en annan användare (användare %2)</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="183"/>
        <source>brenvik: %1; this game cannot tell whether another one runs with the same saved game</source>
        <extracomment>%1 says why, such as &quot;/tmp/brenvik-1000 belongs to another user (user 1001)&quot;.</extracomment>
        <translation>brenvik: %1; det här spelet kan inte avgöra om ett annat körs med samma sparade spel</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="203"/>
        <source>brenvik: the game is already running with %1; it was asked to bring its window forward, but this start has no launch token (XDG_ACTIVATION_TOKEN or DESKTOP_STARTUP_ID), so the desktop may only mark the window as wanting attention</source>
        <extracomment>%1 is the save file&apos;s full path. XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID are names of environment variables and stay as they are.</extracomment>
        <translation>brenvik: spelet körs redan med %1; det ombads ta fram sitt fönster, men den här starten har ingen starttoken (XDG_ACTIVATION_TOKEN eller DESKTOP_STARTUP_ID), så skrivbordsmiljön kanske bara markerar att fönstret vill ha uppmärksamhet</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="213"/>
        <source>brenvik: the game is already running with %1; it was asked to bring its window forward</source>
        <extracomment>%1 is the save file&apos;s full path.</extracomment>
        <translation>brenvik: spelet körs redan med %1; det ombads ta fram sitt fönster</translation>
    </message>
    <message>
        <location filename="../app/save_folder.cpp" line="225"/>
        <source>Brenvik is already running with the saved game %1, but it does not answer. Close that game, or end it, before you start another one with this saved game.</source>
        <extracomment>%1 is the save file&apos;s full path.</extracomment>
        <translation>Brenvik körs redan med det sparade spelet %1, men svarar inte. Stäng eller avsluta det spelet innan du startar ett till med det här sparade spelet.</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="53"/>
        <source>brenvik: cannot find the data folder: neither XDG_DATA_HOME nor HOME is an absolute path</source>
        <extracomment>XDG_DATA_HOME and HOME are environment variables and stay as they are.</extracomment>
        <translation>brenvik: hittar inte datamappen: varken XDG_DATA_HOME eller HOME är en absolut sökväg</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="57"/>
        <source>brenvik: cannot make the data folder %1: %2</source>
        <extracomment>%1 is the data folder, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>brenvik: kan inte skapa datamappen %1: %2</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="59"/>
        <source>brenvik: cannot enter the data folder %1: %2</source>
        <translation>brenvik: kan inte gå in i datamappen %1: %2</translation>
    </message>
</context>
<context>
    <name>brenvik::SaveWords</name>
    <message>
        <location filename="../app/terminal_words.cpp" line="26"/>
        <source>brenvik: %1: game not saved: %2</source>
        <extracomment>A line on standard error when the game could not be saved and nothing was written; %1 is the save file, %2 the step that failed with its reason (&quot;cannot create a temporary file: Permission denied&quot;).</extracomment>
        <translation>brenvik: %1: spelet sparades inte: %2</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="29"/>
        <source>brenvik: %1: game not saved, the old file is kept: %2</source>
        <extracomment>The same line when the write failed halfway: the save file from before is still whole.</extracomment>
        <translation>brenvik: %1: spelet sparades inte, den gamla filen finns kvar: %2</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="34"/>
        <source>cannot create a temporary file: %1</source>
        <extracomment>The steps of a save that can fail; %1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>kan inte skapa en tillfällig fil: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="36"/>
        <source>cannot set permissions: %1</source>
        <translation>kan inte ställa in behörigheter: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="37"/>
        <source>cannot write: %1</source>
        <translation>kan inte skriva: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="38"/>
        <source>cannot flush to disk: %1</source>
        <translation>kan inte skriva till disken: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="39"/>
        <source>cannot close: %1</source>
        <translation>kan inte stänga: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="40"/>
        <source>cannot replace: %1</source>
        <translation>kan inte ersätta: %1</translation>
    </message>
    <message>
        <location filename="../app/terminal_words.cpp" line="44"/>
        <source>cannot move the file that was not restored out of the way: %1</source>
        <extracomment>A save file that start-up could not restore is still in the saved game&apos;s place, so nothing is written over it; %1 is the system&apos;s reason.</extracomment>
        <translation>kan inte flytta undan filen som inte återställdes: %1</translation>
    </message>
</context>
</TS>
