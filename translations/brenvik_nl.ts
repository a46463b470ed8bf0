<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AppStream</name>
    <message>
        <location filename="../tools/desktop_texts.h" line="32"/>
        <source>Brenvik</source>
        <extracomment>The game&apos;s name in the software centre.</extracomment>
        <translation>Brenvik</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="35"/>
        <source>Set and clear switches until the lights show the goal again</source>
        <extracomment>One line under the name in the software centre; no full stop at the end.</extracomment>
        <translation>Zet schakelaars aan en uit tot de lampjes weer het doel tonen</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="37"/>
        <source>Brenvik is a puzzle of lights and switches for one player. A grid of lights sits above a grid of switches, and every switch flips a fixed pattern of lights around it. The game scrambles the lights with a hidden set of switches; you set and clear switches until the lights show the goal again.</source>
        <translation>Brenvik is een puzzel met lampjes en schakelaars voor één speler. Boven een rooster van schakelaars ligt een rooster van lampjes, en elke schakelaar keert een vast patroon van lampjes om zich heen om. Het spel husselt de lampjes met een verborgen set schakelaars; jij zet schakelaars aan en uit tot de lampjes weer het doel tonen.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="44"/>
        <source>Four puzzle types choose the pattern: a single row where each switch flips its light and its two neighbours, a plus, a three by three block, or a whole row and column, all of them wrapping around the edges. Boards run from a few cells up to ten by ten, and the level sets how many switches the scramble used.</source>
        <translation>Vier puzzeltypes bepalen het patroon: één rij waarin elke schakelaar zijn eigen lampje en de twee buren omkeert, een kruis, een blok van drie bij drie, of een hele rij en kolom, allemaal doorlopend aan de overkant van de rand. Speelvelden lopen van een paar vakjes tot tien bij tien, en het niveau bepaalt hoeveel schakelaars er bij het husselen zijn gebruikt.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="51"/>
        <source>When the lights match, the game judges how well you did: more switches than needed, another set within the target, or exactly the hidden one, and each verdict has its own light show. The game is saved when you close the window and is there again at the next start.</source>
        <translation>Als de lampjes overeenkomen, beoordeelt het spel hoe goed je het deed: meer schakelaars dan nodig, een andere set binnen het doel, of precies de verborgen set, en elk oordeel heeft zijn eigen lichtshow. Het spel wordt opgeslagen als je het venster sluit en staat bij de volgende start weer klaar.</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="57"/>
        <source>The whole game plays from the keyboard as well as with the mouse: the arrow keys move a cursor over the switches and Space sets or clears the one under it, Tab and the access keys reach every control. A screen reader hears each switch the cursor reaches, and its new state and the count after every move.</source>
        <translation>Het hele spel is met het toetsenbord net zo goed te spelen als met de muis: de pijltjestoetsen bewegen een cursor over de schakelaars en Spatie zet de schakelaar eronder aan of uit, Tab en de sneltoetsen bereiken elk bedieningselement. Een schermlezer meldt elke schakelaar die de cursor bereikt, en na elke zet de nieuwe stand en de telling.</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../tools/desktop_texts.h" line="19"/>
        <source>Brenvik</source>
        <extracomment>The game&apos;s name in the menu. Keep it unless your language writes the name otherwise.</extracomment>
        <translation>Brenvik</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="22"/>
        <source>Lights and Switches Puzzle</source>
        <extracomment>What kind of program it is, shown under or beside the name in the menu.</extracomment>
        <translation>Puzzel met lampjes en schakelaars</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="25"/>
        <source>Set and clear switches until the lights show the goal again</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Zet schakelaars aan en uit tot de lampjes weer het doel tonen</translation>
    </message>
    <message>
        <location filename="../tools/desktop_texts.h" line="30"/>
        <source>puzzle;lights;switches;logic;</source>
        <extracomment>Words a search in the menu finds the game by: separated and ended by semicolons, no spaces around them. English words may stay beside yours.</extracomment>
        <translation>puzzel;denkspel;lampjes;lichten;schakelaars;logica;</translation>
    </message>
</context>
<context>
    <name>brenvik::CommandLine</name>
    <message>
        <location filename="../app/command_line.cpp" line="77"/>
        <source>Try &apos;brenvik --help&apos; for the options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="84"/>
        <source>brenvik: unknown option &apos;%1&apos;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="96"/>
        <source>brenvik: unexpected argument &apos;%1&apos;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="115"/>
        <source>Usage: brenvik [options]
A puzzle of lights and switches.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="118"/>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="122"/>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="124"/>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="126"/>
        <source>Keep the saved game in the data folder (as the menu entry does).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="130"/>
        <source>Keys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="133"/>
        <source>Arrow keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="134"/>
        <source>Move the cursor from switch to switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="136"/>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="137"/>
        <source>Set or clear the switch under the cursor; next puzzle when solved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="140"/>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="141"/>
        <source>Deal a new puzzle (Start).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="142"/>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="143"/>
        <source>Save and close the game (End).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="144"/>
        <source>Tab, Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="145"/>
        <source>Move between the board and the panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="147"/>
        <source>Alt+T, L, W, H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="148"/>
        <source>Go to the type, level, width or height list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="150"/>
        <source>Alt+S, R, E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="151"/>
        <source>Start, Reset, End.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="153"/>
        <source>Saved game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="156"/>
        <source>Brenvik.dat in the directory the game is started from;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="160"/>
        <source>with --data-dir (as from the menu) in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
