<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Programming: the Lumenward editor team</source>
        <translation>Programmierung: das Lumenward-Editor-Team</translation>
    </message>
    <message>
        <source>Pictures: the Lumenward editor team</source>
        <translation>Bilder: das Lumenward-Editor-Team</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Lumenward (SNES)</source>
        <extracomment>The program&apos;s name and the game console it is for.</extracomment>
        <translation>Lumenward (SNES)</translation>
    </message>
    <message>
        <source>v%1.%2%3</source>
        <extracomment>The version: %1 is the major number, %2 the minor number and %3 the revision, read together (&quot;v0.75&quot; for 0, 7, 5).</extracomment>
        <translation>v%1.%2%3</translation>
    </message>
    <message>
        <source>Save State Editor</source>
        <translation>Spielstand-Editor</translation>
    </message>
    <message>
        <source>Release #6</source>
        <extracomment>The release&apos;s number.</extracomment>
        <translation>Release Nr. 6</translation>
    </message>
    <message>
        <source>Thanks to the save-state cartographer for the state file offsets.</source>
        <translation>Dank an den Spielstand-Kartografen für die Offsets der Spielstanddateien.</translation>
    </message>
    <message>
        <source>Thanks to the Lumenward players&apos; forum for testing every window.</source>
        <translation>Dank an das Lumenward-Spielerforum für das Testen aller Fenster.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>ArchiveStateChooser</name>
    <message>
        <source>Choose a State in &quot;%1&quot;</source>
        <extracomment>The title of the window that lists the states of a file of several; %1 = the file&apos;s name</extracomment>
        <translation>Einen Spielstand in „%1“ wählen</translation>
    </message>
    <message>
        <source>&amp;States in this file:</source>
        <extracomment>Above the list of the states a file holds</extracomment>
        <translation>&amp;Spielstände in dieser Datei:</translation>
    </message>
    <message>
        <source>States in this file</source>
        <extracomment>The accessible name of the list of the states a file holds</extracomment>
        <translation>Spielstände in dieser Datei</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>Column headers of the list of the states a file holds</extracomment>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The Saved column of a state whose time the file does not give</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Opens the state chosen in the list of a file&apos;s states</extracomment>
        <translation>Ö&amp;ffnen</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>reading the state file failed: %1</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the system&apos;s reason</extracomment>
        <translation>das Lesen der Spielstanddatei ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the state file became shorter while it was copied</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;)</extracomment>
        <translation>die Spielstanddatei wurde während des Kopierens kürzer</translation>
    </message>
    <message>
        <source>writing the copy into the backups folder &quot;%1&quot; failed: %2</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the folder&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>das Schreiben der Kopie in den Sicherungsordner „%1“ ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>no new file can be made in the backups folder &quot;%1&quot;: %2</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the folder&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>im Sicherungsordner „%1“ kann keine neue Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>the copy cannot be given the state file&apos;s permissions: %1</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the system&apos;s reason</extracomment>
        <translation>die Zugriffsrechte der Spielstanddatei können nicht auf die Kopie übertragen werden: %1</translation>
    </message>
    <message>
        <source>the copy cannot be given the state file&apos;s modification time: %1</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the system&apos;s reason</extracomment>
        <translation>die Änderungszeit der Spielstanddatei kann nicht auf die Kopie übertragen werden: %1</translation>
    </message>
    <message>
        <source>the copy could not be flushed to the disk: %1</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the system&apos;s reason</extracomment>
        <translation>die Kopie konnte nicht auf den Datenträger geschrieben werden: %1</translation>
    </message>
    <message>
        <source>closing the copy failed: %1</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the system&apos;s reason</extracomment>
        <translation>das Schließen der Kopie ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 backups of it were made within one second already</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = a number (999)</extracomment>
        <translation>innerhalb einer Sekunde wurden bereits %1 Sicherungen davon angelegt</translation>
    </message>
    <message>
        <source>the copy cannot be given its name &quot;%1&quot;: %2</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the backup&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>die Kopie kann nicht den Namen „%1“ erhalten: %2</translation>
    </message>
    <message>
        <source>the backups folder &quot;%1&quot; could not be flushed to the disk: %2</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the folder&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>der Sicherungsordner „%1“ konnte nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the state file cannot be examined: %1</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the system&apos;s reason</extracomment>
        <translation>die Spielstanddatei kann nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>it kept changing while it was copied; another program (the emulator, say) is writing it. Try again in a moment</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;)</extracomment>
        <translation>die Datei änderte sich während des Kopierens ständig; ein anderes Programm (etwa der Emulator) schreibt gerade hinein. Versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>this user has no folder for the program&apos;s data</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;)</extracomment>
        <translation>dieser Benutzer hat keinen Ordner für die Daten des Programms</translation>
    </message>
    <message>
        <source>(&quot;%1&quot; is a file, not a folder)</source>
        <extracomment>Added to the system&apos;s reason why a folder cannot be made; %1 = the path of a file in the way</extracomment>
        <translation>(„%1“ ist eine Datei, kein Ordner)</translation>
    </message>
    <message>
        <source>the backups folder &quot;%1&quot; cannot be made: %2</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the folder&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>der Sicherungsordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>BattleEditor</name>
    <message>
        <source>Battle Editor[*]</source>
        <translation>Kampf-Editor[*]</translation>
    </message>
    <message>
        <source>Battle Editor</source>
        <translation>Kampf-Editor</translation>
    </message>
    <message>
        <source>Enemy #%1&apos;s HP</source>
        <extracomment>%1 is the enemy&apos;s number, 1 to 3.</extracomment>
        <translation>LP von Gegner %1</translation>
    </message>
    <message>
        <source>Enemy #%1&apos;s max HP</source>
        <extracomment>%1 is the enemy&apos;s number, 1 to 3.</extracomment>
        <translation>Max. LP von Gegner %1</translation>
    </message>
    <message>
        <source>The current hit points of enemy %1 of the battle stored in the state.</source>
        <extracomment>The first line of a box&apos;s tooltip; %1 is the enemy&apos;s number, 1 to 3.</extracomment>
        <translation>Die aktuellen LP von Gegner %1 des im Spielstand gespeicherten Kampfes.</translation>
    </message>
    <message>
        <source>The maximum hit points of enemy %1 of the battle stored in the state.</source>
        <extracomment>The first line of a box&apos;s tooltip; %1 is the enemy&apos;s number, 1 to 3.</extracomment>
        <translation>Die maximalen LP von Gegner %1 des im Spielstand gespeicherten Kampfes.</translation>
    </message>
</context>
<context>
    <name>CharacterFields</name>
    <message>
        <source>HP</source>
        <extracomment>Hit points, a statistic of a character; shown over a narrow box</extracomment>
        <translation>LP</translation>
    </message>
    <message>
        <source>Max HP</source>
        <extracomment>Maximum hit points; names its box for screen readers and in lists of values</extracomment>
        <translation>Max. LP</translation>
    </message>
    <message>
        <source>MP</source>
        <extracomment>Magic points, a statistic of a character; shown over a narrow box</extracomment>
        <translation>MP</translation>
    </message>
    <message>
        <source>Max MP</source>
        <extracomment>Maximum magic points; names its box for screen readers and in lists of values</extracomment>
        <translation>Max. MP</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>EXP to go</source>
        <extracomment>Experience points still needed for the next level; shown over a narrow box</extracomment>
        <translation>EP bis Stufe</translation>
    </message>
    <message>
        <source>Attack</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>Defence</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Abwehr</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Stamina</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Ausdauer</translation>
    </message>
    <message>
        <source>Agility</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Gewandtheit</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Weisheit</translation>
    </message>
    <message>
        <source>Will</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Wille</translation>
    </message>
    <message>
        <source>W. Level</source>
        <extracomment>&quot;W. Level&quot; = weapon level, abbreviated; shown over a narrow box</extracomment>
        <translation>Waffenst.</translation>
    </message>
    <message>
        <source>A. Level</source>
        <extracomment>&quot;A. Level&quot; = armour level, abbreviated; shown over a narrow box</extracomment>
        <translation>Rüstungsst.</translation>
    </message>
    <message>
        <source>The character&apos;s current hit points.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;HP&quot; box</extracomment>
        <translation>Die aktuellen Lebenspunkte (LP) der Figur.</translation>
    </message>
    <message>
        <source>The character&apos;s maximum hit points.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Max HP&quot; box</extracomment>
        <translation>Die maximalen Lebenspunkte (LP) der Figur.</translation>
    </message>
    <message>
        <source>The character&apos;s current magic points.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;MP&quot; box</extracomment>
        <translation>Die aktuellen Magiepunkte (MP) der Figur.</translation>
    </message>
    <message>
        <source>The character&apos;s maximum magic points.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Max MP&quot; box</extracomment>
        <translation>Die maximalen Magiepunkte (MP) der Figur.</translation>
    </message>
    <message>
        <source>The character&apos;s level.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Level&quot; box</extracomment>
        <translation>Die Stufe der Figur.</translation>
    </message>
    <message>
        <source>Experience points the character still needs to reach the next level.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;EXP to go&quot; box</extracomment>
        <translation>Erfahrungspunkte, die der Figur noch bis zur nächsten Stufe fehlen.</translation>
    </message>
    <message>
        <source>The character&apos;s attack statistic.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Attack&quot; box</extracomment>
        <translation>Der Angriffswert der Figur.</translation>
    </message>
    <message>
        <source>The character&apos;s defence statistic.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Defence&quot; box</extracomment>
        <translation>Der Abwehrwert der Figur.</translation>
    </message>
    <message>
        <source>The character&apos;s power statistic.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Power&quot; box</extracomment>
        <translation>Der Kraftwert der Figur.</translation>
    </message>
    <message>
        <source>The character&apos;s stamina statistic.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Stamina&quot; box</extracomment>
        <translation>Der Ausdauerwert der Figur.</translation>
    </message>
    <message>
        <source>The character&apos;s agility statistic.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Agility&quot; box</extracomment>
        <translation>Der Gewandtheitswert der Figur.</translation>
    </message>
    <message>
        <source>The character&apos;s wisdom statistic.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Wisdom&quot; box</extracomment>
        <translation>Der Weisheitswert der Figur.</translation>
    </message>
    <message>
        <source>The character&apos;s will statistic.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Will&quot; box</extracomment>
        <translation>Der Willenswert der Figur.</translation>
    </message>
    <message>
        <source>The level of the character&apos;s weapon.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;W. Level&quot; box</extracomment>
        <translation>Die Stufe der Waffe der Figur.</translation>
    </message>
    <message>
        <source>The level of the character&apos;s armour.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;A. Level&quot; box</extracomment>
        <translation>Die Stufe der Rüstung der Figur.</translation>
    </message>
</context>
<context>
    <name>ConnectGameDialog</name>
    <message>
        <source>Connect to a Running Game</source>
        <extracomment>The title of the window that connects to a running game</extracomment>
        <translation>Mit laufendem Spiel verbinden</translation>
    </message>
    <message>
        <source>Connect through</source>
        <translation>Verbinden über</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>The address of the computer the game runs on: 127.0.0.1 for this one.</source>
        <extracomment>Tooltip of the host box</extracomment>
        <translation>Die Adresse des Computers, auf dem das Spiel läuft: 127.0.0.1 für diesen.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>The first the server lists</source>
        <extracomment>The device row of a usb2snes server when no device is chosen</extracomment>
        <translation>Das erste, das der Server auflistet</translation>
    </message>
    <message>
        <source>&amp;List Devices</source>
        <extracomment>Asks the usb2snes server for its devices</extracomment>
        <translation>Geräte auf&amp;listen</translation>
    </message>
    <message>
        <source>&amp;Through:</source>
        <extracomment>The label of the list of kinds of connection</extracomment>
        <translation>&amp;Über:</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <extracomment>The label of the box for the host</extracomment>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <extracomment>The label of the box for the port</extracomment>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <extracomment>The label of the list of a usb2snes server&apos;s devices</extracomment>
        <translation>&amp;Gerät:</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <extracomment>Connects to the running game at the host and port given</extracomment>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>RetroArch answers on this port when its Network Commands setting is on (Settings, Network). The game must be running in it.</source>
        <extracomment>Above the connection&apos;s boxes, for RetroArch</extracomment>
        <translation>RetroArch antwortet auf diesem Port, wenn seine Einstellung „Netzwerkbefehle“ eingeschaltet ist (Einstellungen, Netzwerk). Das Spiel muss darin laufen.</translation>
    </message>
    <message>
        <source>RetroArch&apos;s Network Command Port (55355 unless you changed it).</source>
        <extracomment>Tooltip of the port box, for RetroArch</extracomment>
        <translation>Der Port der Netzwerkbefehle von RetroArch (55355, sofern Sie ihn nicht geändert haben).</translation>
    </message>
    <message>
        <source>A usb2snes server (QUsb2Snes or SNI) reaches a cartridge on a real console or an emulator. On a cartridge, a save may change only the cartridge&apos;s copy of work RAM: the program asks before it writes into one.</source>
        <extracomment>Above the connection&apos;s boxes, for a usb2snes server</extracomment>
        <translation>Ein usb2snes-Server (QUsb2Snes oder SNI) erreicht eine Cartridge in einer echten Konsole oder einen Emulator. Auf einer Cartridge ändert ein Speichern womöglich nur die Kopie des Arbeits-RAMs in der Cartridge: das Programm fragt, bevor es in eine schreibt.</translation>
    </message>
    <message>
        <source>The usb2snes server&apos;s port (23074 for QUsb2Snes and SNI).</source>
        <extracomment>Tooltip of the port box, for a usb2snes server</extracomment>
        <translation>Der Port des usb2snes-Servers (23074 für QUsb2Snes und SNI).</translation>
    </message>
    <message>
        <source>An emulator with emulator network access (NWA) answers on this port, 48879 or one of the nine after it. The game must be running in it.</source>
        <extracomment>Above the connection&apos;s boxes, for an NWA emulator</extracomment>
        <translation>Ein Emulator mit Netzwerkzugriff (NWA) antwortet auf diesem Port, 48879 oder einem der neun danach. Das Spiel muss darin laufen.</translation>
    </message>
    <message>
        <source>The emulator&apos;s NWA port (48879 unless it uses another).</source>
        <extracomment>Tooltip of the port box, for an NWA emulator</extracomment>
        <translation>Der NWA-Port des Emulators (48879, sofern er keinen anderen nutzt).</translation>
    </message>
</context>
<context>
    <name>ExtraStuff</name>
    <message>
        <source>Extra Stuff[*]</source>
        <translation>Extras[*]</translation>
    </message>
    <message>
        <source>Misc Options</source>
        <translation>Sonstige Optionen</translation>
    </message>
    <message>
        <source>Max Gold</source>
        <translation>Max. Gold</translation>
    </message>
    <message>
        <source>Enable Secret/Pippin</source>
        <extracomment>Pippin is the game&apos;s secret character (an invented name).</extracomment>
        <translation>Geheimfigur Pippin aktivieren</translation>
    </message>
    <message>
        <source>Character Sprite</source>
        <translation>Figuren-Sprite</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Message Speed</source>
        <translation>Texttempo</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Menühintergrund</translation>
    </message>
    <message>
        <source>Menu BG</source>
        <extracomment>&quot;BG&quot; = background: the picture behind the game&apos;s menus.</extracomment>
        <translation>Menü-HG</translation>
    </message>
    <message>
        <source>The party&apos;s gold: ticked when it holds the amount this switch sets. Ticked, a save sets the gold to that amount; unticked, a save leaves the gold as it is.</source>
        <translation>Das Gold der Gruppe: angekreuzt, wenn es den Betrag hat, den dieser Schalter setzt. Angekreuzt setzt das Speichern das Gold auf diesen Betrag; nicht angekreuzt lässt das Speichern das Gold, wie es ist.</translation>
    </message>
    <message>
        <source>Ticked when the game&apos;s secret character, Pippin, is enabled.</source>
        <extracomment>Pippin is the game&apos;s secret character (an invented name).</extracomment>
        <translation>Angekreuzt, wenn die Geheimfigur des Spiels, Pippin, freigeschaltet ist.</translation>
    </message>
    <message>
        <source>The character sprite: one of the game&apos;s figures.</source>
        <translation>Das Figuren-Sprite: eine der Gestalten des Spiels.</translation>
    </message>
    <message>
        <source>How fast the game shows its messages.</source>
        <translation>Wie schnell das Spiel seine Texte zeigt.</translation>
    </message>
    <message>
        <source>The colour of the game&apos;s windows: black, blue, green or red.</source>
        <extracomment>The window colours&apos; rows are abbreviated: Bk, Bl, Gr, Rd.</extracomment>
        <translation>Die Farbe der Fenster des Spiels: Schwarz, Blau, Grün oder Rot.</translation>
    </message>
    <message>
        <source>The game&apos;s sound: mono or stereo.</source>
        <translation>Der Ton des Spiels: Mono oder Stereo.</translation>
    </message>
    <message>
        <source>The picture behind the game&apos;s menus; the preview shows it.</source>
        <translation>Das Bild hinter den Menüs des Spiels; die Vorschau zeigt es.</translation>
    </message>
</context>
<context>
    <name>FieldInput</name>
    <message>
        <source>Not stored: enter a whole number from %1 to %2.</source>
        <extracomment>Tooltip of a number box whose text is refused; %1 and %2 are the lowest and highest number.</extracomment>
        <translation>Nicht übernommen: Geben Sie eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>ZSNES Save State</source>
        <translation>ZSNES-Spielstand</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <translation>Snes9x-Spielstand</translation>
    </message>
    <message>
        <source>RetroArch state</source>
        <translation>RetroArch-Spielstand</translation>
    </message>
    <message>
        <source>Mednafen state</source>
        <translation>Mednafen-Spielstand</translation>
    </message>
    <message>
        <source>Open a Lumenward save state</source>
        <translation>Lumenward-Spielstand öffnen</translation>
    </message>
    <message>
        <source>All supported save states (%1)</source>
        <extracomment>The file dialog&apos;s first filter; %1 is every file name pattern, which stays as it is.</extracomment>
        <translation>Alle unterstützten Spielstände (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>The file dialog&apos;s last filter, which lists every file; &quot;(*)&quot; stays as it is.</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Mesen 2 state</source>
        <translation>Mesen-2-Spielstand</translation>
    </message>
    <message>
        <source>ares state</source>
        <translation>ares-Spielstand</translation>
    </message>
    <message>
        <source>bsnes state</source>
        <translation>bsnes-Spielstand</translation>
    </message>
</context>
<context>
    <name>FixedList</name>
    <message>
        <source>Unknown (%1)</source>
        <extracomment>A list row for a stored value the list has no row for; %1 is the value.</extracomment>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>Choices: %1.</source>
        <extracomment>The second line of a list&apos;s tooltip; %1 is the list&apos;s rows, separated by commas.</extracomment>
        <translation>Auswahl: %1.</translation>
    </message>
    <message>
        <source>One of %1 choices, from &quot;%2&quot; to &quot;%3&quot;.</source>
        <extracomment>The second line of a long list&apos;s tooltip; %1 is how many rows the list has (more than eight), %2 and %3 are its first and last row.</extracomment>
        <translation>Eine von %1 Möglichkeiten, von „%2“ bis „%3“.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lumenward Help</source>
        <translation>Lumenward-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Lumenward Save State Editor changes the party&apos;s statistics, the party itself, the items, the spells, the enemies of the stored battle and a few game settings in a save state of Lumenward. Save a state in the emulator, load it here with File, Load, change the values and save them, then load the state in the emulator again.</source>
        <translation>Der Lumenward-Spielstand-Editor ändert in einem Spielstand von Lumenward die Werte der Figuren, die Gruppe selbst, die Gegenstände, die Zauber, die Gegner des gespeicherten Kampfes und einige Spieleinstellungen. Speichern Sie im Emulator einen Spielstand, laden Sie ihn hier mit Datei, Laden, ändern Sie die Werte und speichern Sie sie; laden Sie den Spielstand danach im Emulator erneut.</translation>
    </message>
    <message>
        <source>The windows</source>
        <translation>Die Fenster</translation>
    </message>
    <message>
        <source>The main window shows one character per tab with the character&apos;s statistics: HP and MP (current and maximum), the levels, EXP to go, the status values and the weapon and armour levels (W. Level and A. Level). A change is taken at once for the character whose tab is selected; File, Save writes the statistics you changed.</source>
        <translation>Das Hauptfenster zeigt je Reiter eine Figur mit ihren Werten: LP und MP (aktuell und höchstens), die Stufen, die EP bis zur nächsten Stufe, die Statuswerte sowie Waffen- und Rüstungsstufe (Waffenst. und Rüstungsst.). Eine Änderung gilt sofort für die Figur, deren Reiter gewählt ist; Datei, Speichern schreibt die geänderten Werte.</translation>
    </message>
    <message>
        <source>The Misc menu opens the side editors beside the main window, each with its own Save to State button:</source>
        <translation>Das Menü Sonstiges öffnet die Neben-Editoren neben dem Hauptfenster, jeden mit seiner eigenen Schaltfläche In Spielstand speichern:</translation>
    </message>
    <message>
        <source>Battle Editor: the current and maximum HP of the three enemies of the battle stored in the state.</source>
        <translation>Kampf-Editor: die aktuellen und höchsten LP der drei Gegner des im Spielstand gespeicherten Kampfes.</translation>
    </message>
    <message>
        <source>Item Editor: the 32 item slots, what each holds and how many.</source>
        <translation>Gegenstands-Editor: die 32 Gegenstandsplätze, was jeder enthält und wie viele davon.</translation>
    </message>
    <message>
        <source>Party Editor: the four party members, and which characters are enabled.</source>
        <translation>Gruppen-Editor: die vier Gruppenmitglieder und welche Figuren verfügbar sind.</translation>
    </message>
    <message>
        <source>Magic Editor: the twelve magic slots of one character; choose the character and press Read to show that character&apos;s spells.</source>
        <translation>Zauber-Editor: die zwölf Zauberplätze einer Figur; wählen Sie die Figur und drücken Sie Lesen, um ihre Zauber anzuzeigen.</translation>
    </message>
    <message>
        <source>Extra Stuff: the character sprite, message speed, window colour, sound, the secret character, Max Gold and the menu background.</source>
        <translation>Extras: Figuren-Sprite, Texttempo, Fensterfarbe, Ton, die Geheimfigur, Max. Gold und der Menühintergrund.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>A save writes only the values you changed since the window last read or wrote the file; every other byte of the state stays as the emulator wrote it. Just before writing, the file is read again: when another program (the emulator, say) changed those values meanwhile, nothing is written until you choose to save your changes into the file as it is now, to reload the file, or to cancel. A box that holds no valid value stops the save, and the message names the box. Closing a window, exiting or loading another state asks first while values are unsaved.</source>
        <translation>Beim Speichern werden nur die Werte geschrieben, die Sie geändert haben, seit das Fenster die Datei zuletzt gelesen oder geschrieben hat; jedes andere Byte des Spielstands bleibt, wie der Emulator es geschrieben hat. Unmittelbar vor dem Schreiben wird die Datei erneut gelesen: Hat ein anderes Programm (etwa der Emulator) diese Werte inzwischen geändert, wird nichts geschrieben, bis Sie wählen, Ihre Änderungen in die Datei in ihrem jetzigen Zustand zu speichern, die Datei neu zu laden oder abzubrechen. Ein Feld ohne gültigen Wert hält das Speichern auf, und die Meldung nennt das Feld. Schließen eines Fensters, Beenden oder das Laden eines anderen Spielstands fragt zuerst nach, solange Werte ungespeichert sind.</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Before the first save into a state during a run, the whole file is copied into the backups folder, %1. The later saves of that run make no other backup, so the backup holds the state as it was before your first change. The newest %2 backups of each state are kept. File, Open Backups Folder shows the folder.</source>
        <extracomment>%1 is the backups folder&apos;s path, %2 how many backups of a state are kept.</extracomment>
        <translation>Vor dem ersten Speichern in einen Spielstand während einer Sitzung wird die ganze Datei in den Sicherungsordner kopiert, %1. Spätere Speichervorgänge dieser Sitzung legen keine weitere Sicherung an, sodass die Sicherung den Spielstand vor Ihrer ersten Änderung enthält. Von jedem Spielstand werden die neuesten %2 Sicherungen aufbewahrt. Datei, Sicherungsordner öffnen zeigt den Ordner.</translation>
    </message>
    <message>
        <source>Restoring a backup</source>
        <translation>Eine Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Values kept when the program is ended</source>
        <translation>Beim Beenden aufbewahrte Werte</translation>
    </message>
    <message>
        <source>Emulators</source>
        <translation>Emulatoren</translation>
    </message>
    <message>
        <source>The editor tells the formats apart by the bytes of the file, never by its name. It reads and writes the states of:</source>
        <translation>Der Editor unterscheidet die Formate an den Bytes der Datei, nie an ihrem Namen. Er liest und schreibt die Spielstände von:</translation>
    </message>
    <message>
        <source>It recognises the states of these and refuses them, saying why:</source>
        <translation>Die Spielstände dieser erkennt er und weist sie mit Begründung ab:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Load a state (File, Load)</source>
        <translation>Einen Spielstand laden (Datei, Laden)</translation>
    </message>
    <message>
        <source>Save the changes of every window (File, Save All)</source>
        <translation>Die Änderungen aller Fenster speichern (Datei, Alle speichern)</translation>
    </message>
    <message>
        <source>Undo the last change, in the window it was made in</source>
        <translation>Die letzte Änderung rückgängig machen, in dem Fenster, in dem sie gemacht wurde</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>Open this help</source>
        <translation>Diese Hilfe öffnen</translation>
    </message>
    <message>
        <source>Show the next character in the main window</source>
        <translation>Im Hauptfenster die nächste Figur zeigen</translation>
    </message>
    <message>
        <source>Show the previous character in the main window</source>
        <translation>Im Hauptfenster die vorige Figur zeigen</translation>
    </message>
    <message>
        <source>Close a side editor, the restore window, the list of unsaved changes, the About box or this help</source>
        <translation>Einen Neben-Editor, das Wiederherstellungsfenster, die Liste der ungespeicherten Änderungen, das Fenster Über oder diese Hilfe schließen</translation>
    </message>
    <message>
        <source>Read every window&apos;s values again from the running game (File, Read from Game)</source>
        <translation>Die Werte aller Fenster erneut aus dem laufenden Spiel lesen (Datei, Vom Spiel einlesen)</translation>
    </message>
    <message>
        <source>File, Restore from Backup… lists the loaded state&apos;s backups, newest first, and for the chosen one every value that differs from the file as it is now. Restore asks first, then backs up the file as it is and puts the backup back whole; load the state in the emulator afterwards. When a state does not load, its message offers the restore as well.</source>
        <translation>Datei, Aus Sicherung wiederherstellen… listet die Sicherungen des geladenen Spielstands auf, die neueste zuerst, und für die gewählte jeden Wert, der sich von der Datei in ihrem jetzigen Zustand unterscheidet. Wiederherstellen fragt zuerst, sichert dann die Datei, wie sie ist, und legt die Sicherung vollständig zurück; laden Sie den Spielstand danach im Emulator. Lässt sich ein Spielstand nicht laden, bietet seine Meldung das Wiederherstellen ebenfalls an.</translation>
    </message>
    <message>
        <source>When the program is ended while a window holds unsaved values (at logout or shutdown, or when its terminal is closed), it keeps them in a recovery file in %1. The next start, or the next load of that state, lists them and offers to write them into the state, to put them into the windows as unsaved values, to discard them or to decide later.</source>
        <extracomment>%1 is the path of the folder of recovery files.</extracomment>
        <translation>Wird das Programm beendet, während ein Fenster ungespeicherte Werte enthält (beim Abmelden oder Herunterfahren oder wenn sein Terminal geschlossen wird), bewahrt es sie in einer Wiederherstellungsdatei in %1 auf. Der nächste Start oder das nächste Laden dieses Spielstands listet sie auf und bietet an, sie in den Spielstand zu schreiben, sie als ungespeicherte Werte in die Fenster zu übernehmen, sie zu verwerfen oder später zu entscheiden.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu item with nothing to undo.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit menu item; %1 names the change: &quot;Corra&apos;s HP&quot;.</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit menu item with nothing to redo.</extracomment>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit menu item; %1 names the change: &quot;Corra&apos;s HP&quot;.</extracomment>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>ItemEditor</name>
    <message>
        <source>Item Editor[*]</source>
        <translation>Gegenstands-Editor[*]</translation>
    </message>
    <message>
        <source>Item Editor (Page 1)</source>
        <translation>Gegenstands-Editor (Seite 1)</translation>
    </message>
    <message>
        <source>Special Item Editor (Page 2)</source>
        <translation>Spezialgegenstände (Seite 2)</translation>
    </message>
    <message>
        <source>Slot %1 item</source>
        <extracomment>%1 is the item slot&apos;s number, 1 to 32.</extracomment>
        <translation>Gegenstand auf Platz %1</translation>
    </message>
    <message>
        <source>Slot %1 amount</source>
        <extracomment>%1 is the item slot&apos;s number, 1 to 32.</extracomment>
        <translation>Anzahl auf Platz %1</translation>
    </message>
    <message>
        <source>Item slot %1: the item the party holds in this slot; its amount is in the box beside this list.</source>
        <extracomment>The first line of an item list&apos;s tooltip; %1 is the item slot&apos;s number, 1 to 32.</extracomment>
        <translation>Gegenstandsplatz %1: der Gegenstand, den die Gruppe auf diesem Platz hat; seine Anzahl steht im Feld neben dieser Liste.</translation>
    </message>
    <message>
        <source>Amount in slot %1: how many the party holds of the item chosen in the list beside this box.</source>
        <extracomment>The first line of an amount box&apos;s tooltip; %1 is the item slot&apos;s number, 1 to 32.</extracomment>
        <translation>Anzahl auf Platz %1: wie viele die Gruppe von dem Gegenstand hat, der in der Liste neben diesem Feld gewählt ist.</translation>
    </message>
</context>
<context>
    <name>LimitedLineEdit</name>
    <message>
        <source>At most %1 characters</source>
        <extracomment>Shown at a number box when a typed or pasted character did not fit; %1 is the limit.</extracomment>
        <translation>Höchstens %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>Corra</source>
        <extracomment>A character of the game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Corra</translation>
    </message>
    <message>
        <source>Lisle</source>
        <extracomment>A character of the game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Lisle</translation>
    </message>
    <message>
        <source>Brenna</source>
        <extracomment>A character of the game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Brenna</translation>
    </message>
    <message>
        <source>Talon</source>
        <extracomment>A character of the game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Talon</translation>
    </message>
    <message>
        <source>Morrow</source>
        <extracomment>A character of the game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Morrow</translation>
    </message>
    <message>
        <source>Grendt</source>
        <extracomment>A character of the game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Grendt</translation>
    </message>
    <message>
        <source>Sybel</source>
        <extracomment>A character of the game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Sybel</translation>
    </message>
    <message>
        <source>Empty</source>
        <extracomment>An empty party slot</extracomment>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Nothing</source>
        <extracomment>No item in this slot</extracomment>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Honey Bread</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Honigbrot</translation>
    </message>
    <message>
        <source>Sunleaf Salve</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Sonnenblattsalbe</translation>
    </message>
    <message>
        <source>Moonwater</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Mondwasser</translation>
    </message>
    <message>
        <source>Ember Tonic</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Glut-Tonikum</translation>
    </message>
    <message>
        <source>Lantern Seed</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Laternensamen</translation>
    </message>
    <message>
        <source>Feather Charm</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Federamulett</translation>
    </message>
    <message>
        <source>Stone Biscuit</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Steinkeks</translation>
    </message>
    <message>
        <source>Mistcloak Dust</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Nebelmantelstaub</translation>
    </message>
    <message>
        <source>Copper Bell</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Kupferglocke</translation>
    </message>
    <message>
        <source>Thornberry</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Dornbeere</translation>
    </message>
    <message>
        <source>Owl Quill</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Eulenfeder</translation>
    </message>
    <message>
        <source>Frost Pearl</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Frostperle</translation>
    </message>
    <message>
        <source>Rope Ladder</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Strickleiter</translation>
    </message>
    <message>
        <source>Silver Thimble</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Silberfingerhut</translation>
    </message>
    <message>
        <source>Dawn Crystal</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Morgenkristall</translation>
    </message>
    <message>
        <source>Hearth Stone</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Herdstein</translation>
    </message>
    <message>
        <source>Wayfinder Shell</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Wegweisermuschel</translation>
    </message>
    <message>
        <source>Old Key</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Alter Schlüssel</translation>
    </message>
    <message>
        <source>Item 21</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Gegenstand 21</translation>
    </message>
    <message>
        <source>Item 22</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Gegenstand 22</translation>
    </message>
    <message>
        <source>Item 23</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Gegenstand 23</translation>
    </message>
    <message>
        <source>Item 24</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Gegenstand 24</translation>
    </message>
    <message>
        <source>Item 25</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Gegenstand 25</translation>
    </message>
    <message>
        <source>Item 26</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Gegenstand 26</translation>
    </message>
    <message>
        <source>Item 27</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Gegenstand 27</translation>
    </message>
    <message>
        <source>Item 28</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Gegenstand 28</translation>
    </message>
    <message>
        <source>Item 29</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Gegenstand 29</translation>
    </message>
    <message>
        <source>Item 30</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Gegenstand 30</translation>
    </message>
    <message>
        <source>Item 31</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Gegenstand 31</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>No spell in this magic slot</extracomment>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Spark</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Funke</translation>
    </message>
    <message>
        <source>Frostbite</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Frostbiss</translation>
    </message>
    <message>
        <source>Gale</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Sturmböe</translation>
    </message>
    <message>
        <source>Stone Skin</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Steinhaut</translation>
    </message>
    <message>
        <source>Mend</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Heilung</translation>
    </message>
    <message>
        <source>Greater Mend</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Große Heilung</translation>
    </message>
    <message>
        <source>Cleanse</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Läuterung</translation>
    </message>
    <message>
        <source>Lull</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Einlullen</translation>
    </message>
    <message>
        <source>Glimmer</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Schimmer</translation>
    </message>
    <message>
        <source>Ember Rain</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Glutregen</translation>
    </message>
    <message>
        <source>Thunderclap</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Donnerschlag</translation>
    </message>
    <message>
        <source>Tide Surge</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Flutwelle</translation>
    </message>
    <message>
        <source>Rootbind</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Wurzelfessel</translation>
    </message>
    <message>
        <source>Shadow Veil</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Schattenschleier</translation>
    </message>
    <message>
        <source>Dawnlight</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Morgenlicht</translation>
    </message>
    <message>
        <source>Quicken</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Eile</translation>
    </message>
    <message>
        <source>Slowfall</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Sanfter Fall</translation>
    </message>
    <message>
        <source>Ward</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Mirror Ward</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Spiegelschutz</translation>
    </message>
    <message>
        <source>Revive</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Wiederbelebung</translation>
    </message>
    <message>
        <source>Sap</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Auszehrung</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Fluch</translation>
    </message>
    <message>
        <source>Blink</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Blitzschritt</translation>
    </message>
    <message>
        <source>Starfall</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Sternenfall</translation>
    </message>
    <message>
        <source>Quake</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Beben</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Wirbelwind</translation>
    </message>
    <message>
        <source>Icicle Lance</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Eiszapfenlanze</translation>
    </message>
    <message>
        <source>Flame Wall</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Flammenwand</translation>
    </message>
    <message>
        <source>Calm Mind</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Ruhiger Geist</translation>
    </message>
    <message>
        <source>Fortify</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Stärkung</translation>
    </message>
    <message>
        <source>Hollow Echo</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Hohles Echo</translation>
    </message>
    <message>
        <source>Lantern</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Laterne</translation>
    </message>
    <message>
        <source>Wisp</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Irrlicht</translation>
    </message>
    <message>
        <source>Sunburst</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Sonnenblitz</translation>
    </message>
    <message>
        <source>Gloom</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Düsternis</translation>
    </message>
    <message>
        <source>Thornwhip</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Dornenpeitsche</translation>
    </message>
    <message>
        <source>Moonbeam</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Mondstrahl</translation>
    </message>
    <message>
        <source>Pulse</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Drain</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Entzug</translation>
    </message>
    <message>
        <source>Haven</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Zuflucht</translation>
    </message>
    <message>
        <source>Nova</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Orrin</source>
        <extracomment>A character sprite of the game: a character&apos;s name (invented; a translation may keep or adapt it)</extracomment>
        <translation>Orrin</translation>
    </message>
    <message>
        <source>Orrin Staff Up</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Orrin, Stab erhoben</translation>
    </message>
    <message>
        <source>Griffin Front</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Greif von vorn</translation>
    </message>
    <message>
        <source>Griffin Side</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Greif seitlich</translation>
    </message>
    <message>
        <source>Woman On Unicorn</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Frau auf Einhorn</translation>
    </message>
    <message>
        <source>Wizard Women</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Zauberinnen</translation>
    </message>
    <message>
        <source>Pixie</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Fee</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Hase</translation>
    </message>
    <message>
        <source>Blonde Chick</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Blondes Mädchen</translation>
    </message>
    <message>
        <source>Wolf</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Wolf</translation>
    </message>
    <message>
        <source>Princess</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Prinzessin</translation>
    </message>
    <message>
        <source>Floating Person</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Schwebende Person</translation>
    </message>
    <message>
        <source>Knight</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Ritter</translation>
    </message>
    <message>
        <source>Old Man</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Alter Mann</translation>
    </message>
    <message>
        <source>Wendel</source>
        <extracomment>A character sprite of the game: a character&apos;s name (invented; a translation may keep or adapt it)</extracomment>
        <translation>Wendel</translation>
    </message>
    <message>
        <source>Blonde Chick 2</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Blondes Mädchen 2</translation>
    </message>
    <message>
        <source>Dragon</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Drache</translation>
    </message>
    <message>
        <source>Large Bird</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Großer Vogel</translation>
    </message>
    <message>
        <source>Hooded Person</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Kapuzengestalt</translation>
    </message>
    <message>
        <source>Red Beast</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Rote Bestie</translation>
    </message>
    <message>
        <source>Red Beast 2</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Rote Bestie 2</translation>
    </message>
    <message>
        <source>Grey Lady</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Graue Dame</translation>
    </message>
    <message>
        <source>Giant Demon</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Riesendämon</translation>
    </message>
    <message>
        <source>Giant Demon 2</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Riesendämon 2</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>A message speed of the game</extracomment>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A message speed of the game</extracomment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Slow</source>
        <extracomment>A message speed of the game</extracomment>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Bk</source>
        <extracomment>A window colour, black, abbreviated: shown in a narrow list, keep it to two or three letters</extracomment>
        <translation>Sw</translation>
    </message>
    <message>
        <source>Bl</source>
        <extracomment>A window colour, blue, abbreviated: shown in a narrow list, keep it to two or three letters</extracomment>
        <translation>Bl</translation>
    </message>
    <message>
        <source>Gr</source>
        <extracomment>A window colour, green, abbreviated: shown in a narrow list, keep it to two or three letters</extracomment>
        <translation>Gr</translation>
    </message>
    <message>
        <source>Rd</source>
        <extracomment>A window colour, red, abbreviated: shown in a narrow list, keep it to two or three letters</extracomment>
        <translation>Rt</translation>
    </message>
    <message>
        <source>Bunny</source>
        <extracomment>A menu background of the game, named after the picture it shows</extracomment>
        <translation>Häschen</translation>
    </message>
    <message>
        <source>Mono</source>
        <extracomment>A sound setting of the game</extracomment>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <extracomment>A sound setting of the game</extracomment>
        <translation>Stereo</translation>
    </message>
</context>
<context>
    <name>LiveConnection</name>
    <message>
        <source>RetroArch network commands</source>
        <extracomment>A kind of connection to a running game, in the Connect dialog&apos;s list</extracomment>
        <translation>RetroArch-Netzwerkbefehle</translation>
    </message>
    <message>
        <source>usb2snes server (QUsb2Snes or SNI)</source>
        <extracomment>A kind of connection to a running game, in the Connect dialog&apos;s list</extracomment>
        <translation>usb2snes-Server (QUsb2Snes oder SNI)</translation>
    </message>
    <message>
        <source>NWA emulator (emulator network access)</source>
        <extracomment>A kind of connection to a running game, in the Connect dialog&apos;s list</extracomment>
        <translation>NWA-Emulator (Netzwerkzugriff des Emulators)</translation>
    </message>
</context>
<context>
    <name>LiveGame</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The running game as the editor names it in its title; %1 = the game&apos;s name, %2 = the emulator</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, running %2 (CRC-32 %3)</source>
        <extracomment>The source of the values, for the status bar; %1 = the emulator, %2 = the game&apos;s name, %3 = its checksum</extracomment>
        <translation>%1, es läuft %2 (CRC-32 %3)</translation>
    </message>
    <message>
        <source>%1 now runs %2 (CRC-32 %3), not %4 (CRC-32 %5), the game these values were read from: no value was taken from it and nothing was written. Connect again to edit the game that runs now.</source>
        <extracomment>%1 = the emulator, %2 and %3 = the games&apos; names, %4 and %5 = their checksums</extracomment>
        <translation>In %1 läuft jetzt %2 (CRC-32 %3), nicht %4 (CRC-32 %5), das Spiel, aus dem diese Werte gelesen wurden: Es wurde kein Wert daraus übernommen und nichts geschrieben. Verbinden Sie sich erneut, um das jetzt laufende Spiel zu bearbeiten.</translation>
    </message>
    <message>
        <source>Nothing was saved into the running game: its work RAM could not be read for a snapshot first: %1</source>
        <extracomment>%1 = why the game&apos;s memory could not be read</extracomment>
        <translation>Im laufenden Spiel wurde nichts gespeichert: Sein Arbeitsspeicher konnte zuvor nicht für einen Schnappschuss gelesen werden: %1</translation>
    </message>
    <message>
        <source>snapshot of %2&apos;s work RAM in %1</source>
        <extracomment>The format of a snapshot of a running game&apos;s work RAM, in the restore window; %1 = the emulator, %2 = the game&apos;s name</extracomment>
        <translation>Schnappschuss des Arbeitsspeichers von %2 in %1</translation>
    </message>
    <message>
        <source>Nothing was saved into the running game: a snapshot of its work RAM could not be kept first: %1.</source>
        <extracomment>%1 = why the snapshot could not be made, a clause</extracomment>
        <translation>Im laufenden Spiel wurde nichts gespeichert: Ein Schnappschuss seines Arbeitsspeichers konnte zuvor nicht abgelegt werden: %1.</translation>
    </message>
    <message>
        <source>Nothing was saved into the running game: it could not be paused: %1</source>
        <extracomment>%1 = why the game could not be paused</extracomment>
        <translation>Im laufenden Spiel wurde nichts gespeichert: Es konnte nicht angehalten werden: %1</translation>
    </message>
    <message>
        <source>%1 of the %2 values written did not hold when read back.</source>
        <extracomment>Why a save into a running game failed; %1 and %2 = counts of values</extracomment>
        <translation>%1 der %2 geschriebenen Werte hatten beim Zurücklesen nicht Bestand.</translation>
    </message>
    <message>
        <source>The values were not all saved into %1: %2 The snapshot &quot;%3&quot; holds its work RAM as it was before this program first wrote into it.</source>
        <extracomment>%1 = the game&apos;s name, %2 = why; %3 = the snapshot kept before the first write</extracomment>
        <translation>Die Werte wurden nicht alle in %1 gespeichert: %2 Der Schnappschuss „%3“ enthält seinen Arbeitsspeicher so, wie er war, bevor dieses Programm zum ersten Mal hineinschrieb.</translation>
    </message>
    <message>
        <source>The snapshot &quot;%1&quot; cannot be read.</source>
        <extracomment>%1 = the snapshot&apos;s path</extracomment>
        <translation>Der Schnappschuss „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The snapshot &quot;%1&quot; holds %2 bytes, not the %3 of a game&apos;s work RAM.</source>
        <extracomment>%1 = the snapshot&apos;s path, %2 and %3 = sizes in bytes</extracomment>
        <translation>Der Schnappschuss „%1“ enthält %2 Bytes, nicht die %3 des Arbeitsspeichers eines Spiels.</translation>
    </message>
    <message>
        <source>%1 at %2 stopped answering (it answered until %3): nothing was read; the windows keep their values.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the time of its last answer (&quot;14:02&quot;)</extracomment>
        <translation>%1 unter %2 antwortet nicht mehr (es antwortete bis %3): Es wurde nichts gelesen; die Fenster behalten ihre Werte.</translation>
    </message>
    <message>
        <source>%1 at %2 stopped answering (it answered until %3): nothing was saved; your values are still in the windows.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the time of its last answer (&quot;14:02&quot;)</extracomment>
        <translation>%1 unter %2 antwortet nicht mehr (es antwortete bis %3): Es wurde nichts gespeichert; Ihre Werte stehen weiter in den Fenstern.</translation>
    </message>
    <message>
        <source>%1 at %2 stopped answering (it answered until %3) while the values were written: some of them may be in the game, others not; your values are still in the windows. The snapshot &quot;%4&quot; holds its work RAM as it was before this program first wrote into it.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the time of its last answer (&quot;14:02&quot;), %4 = the snapshot kept before the first write</extracomment>
        <translation>%1 unter %2 antwortete nicht mehr (es antwortete bis %3), während die Werte geschrieben wurden: Einige davon sind vielleicht im Spiel, andere nicht; Ihre Werte stehen weiter in den Fenstern. Der Schnappschuss „%4“ enthält seinen Arbeitsspeicher so, wie er war, bevor dieses Programm zum ersten Mal hineinschrieb.</translation>
    </message>
    <message>
        <source>%1, running %2</source>
        <extracomment>The source of the values, for the status bar; %1 = the emulator, %2 = the game&apos;s name</extracomment>
        <translation>%1, es läuft %2</translation>
    </message>
    <message>
        <source>%1 at %2 runs no game now (its core was unloaded, or the game closed): nothing was written; your values are still in the windows. Start the game in %1, then connect again.</source>
        <extracomment>%1 = the emulator, %2 = its host and port</extracomment>
        <translation>%1 unter %2 führt jetzt kein Spiel aus (sein Core wurde entladen oder das Spiel geschlossen): Es wurde nichts geschrieben; Ihre Werte stehen weiter in den Fenstern. Starten Sie das Spiel in %1 und verbinden Sie sich dann erneut.</translation>
    </message>
    <message>
        <source>%1 at %2 stopped running %3 while the values were written (its core was unloaded, or the game closed): %4 of the %5 values had been written into it, and nothing more was written; your values are still in the windows. The snapshot &quot;%6&quot; holds its work RAM as it was before this program first wrote into it.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the game&apos;s name, %4 and %5 = counts of values, %6 = the snapshot kept before the first write</extracomment>
        <translation>%1 unter %2 hat %3 nicht mehr ausgeführt, während die Werte geschrieben wurden (sein Core wurde entladen oder das Spiel geschlossen): %4 der %5 Werte waren hineingeschrieben worden, und nichts weiter wurde geschrieben; Ihre Werte stehen weiter in den Fenstern. Der Schnappschuss „%6“ enthält seinen Arbeitsspeicher so, wie er war, bevor dieses Programm zum ersten Mal hineinschrieb.</translation>
    </message>
    <message>
        <source>%1 at %2 stopped running %3 after the values were written, before they were read back (its core was unloaded, or the game closed): every value had been written into it, but whether they held there is not known; your values are still in the windows. The snapshot &quot;%4&quot; holds its work RAM as it was before this program first wrote into it.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the game&apos;s name, %4 = the snapshot kept before the first write</extracomment>
        <translation>%1 unter %2 hat %3 nicht mehr ausgeführt, nachdem die Werte geschrieben waren und bevor sie zurückgelesen wurden (sein Core wurde entladen oder das Spiel geschlossen): Jeder Wert war hineingeschrieben worden, aber ob sie dort Bestand hatten, ist nicht bekannt; Ihre Werte stehen weiter in den Fenstern. Der Schnappschuss „%4“ enthält seinen Arbeitsspeicher so, wie er war, bevor dieses Programm zum ersten Mal hineinschrieb.</translation>
    </message>
    <message>
        <source>%1 now runs %2, not %3, the game these values were read from: no value was taken from it and nothing was written. Connect again to edit the game that runs now.</source>
        <extracomment>%1 = the emulator, %2 and %3 = the games&apos; names</extracomment>
        <translation>In %1 läuft jetzt %2, nicht %3, das Spiel, aus dem diese Werte gelesen wurden: Es wurde kein Wert daraus übernommen und nichts geschrieben. Verbinden Sie sich erneut, um das jetzt laufende Spiel zu bearbeiten.</translation>
    </message>
    <message>
        <source>%1 began to run %2 instead of %3 while the values were written: %4 of the %5 values had been written into %3, and nothing more was written; your values are still in the windows. The snapshot &quot;%6&quot; holds the work RAM of %3 as it was before this program first wrote into it.</source>
        <extracomment>%1 = the emulator, %2 = the game that runs now, %3 = the game the values were read from, %4 and %5 = counts of values, %6 = the snapshot kept before the first write</extracomment>
        <translation>%1 hat begonnen, %2 statt %3 auszuführen, während die Werte geschrieben wurden: %4 der %5 Werte waren in %3 geschrieben, danach wurde nichts mehr geschrieben; Ihre Werte sind noch in den Fenstern. Die Momentaufnahme „%6“ enthält das Arbeits-RAM von %3, wie es war, bevor dieses Programm zum ersten Mal hineinschrieb.</translation>
    </message>
    <message>
        <source>%1 began to run %2 instead of %3 after the values were written, before they were read back: every value had been written into %3, but whether they held there is not known; your values are still in the windows. The snapshot &quot;%4&quot; holds the work RAM of %3 as it was before this program first wrote into it.</source>
        <extracomment>%1 = the emulator, %2 = the game that runs now, %3 = the game the values were read from, %4 = the snapshot kept before the first write</extracomment>
        <translation>%1 hat begonnen, %2 statt %3 auszuführen, nachdem die Werte geschrieben und bevor sie zurückgelesen wurden: jeder Wert war in %3 geschrieben, aber ob sie dort gehalten haben, ist nicht bekannt; Ihre Werte sind noch in den Fenstern. Die Momentaufnahme „%4“ enthält das Arbeits-RAM von %3, wie es war, bevor dieses Programm zum ersten Mal hineinschrieb.</translation>
    </message>
    <message>
        <source>%1 began to run %2 (CRC-32 %3) instead of %4 (CRC-32 %5) while the values were written: %6 of the %7 values had been written into %4, and nothing more was written; your values are still in the windows. The snapshot &quot;%8&quot; holds the work RAM of %4 as it was before this program first wrote into it.</source>
        <extracomment>%1 = the emulator, %2 = the game that runs now, %3 = its checksum, %4 = the game the values were read from, %5 = its checksum, %6 and %7 = counts of values, %8 = the snapshot kept before the first write</extracomment>
        <translation>%1 hat begonnen, %2 (CRC-32 %3) statt %4 (CRC-32 %5) auszuführen, während die Werte geschrieben wurden: %6 der %7 Werte waren in %4 geschrieben worden, und nichts weiter wurde geschrieben; Ihre Werte stehen weiter in den Fenstern. Der Schnappschuss „%8“ enthält den Arbeitsspeicher von %4 so, wie er war, bevor dieses Programm zum ersten Mal hineinschrieb.</translation>
    </message>
    <message>
        <source>%1 began to run %2 (CRC-32 %3) instead of %4 (CRC-32 %5) after the values were written, before they were read back: every value had been written into %4, but whether they held there is not known; your values are still in the windows. The snapshot &quot;%6&quot; holds the work RAM of %4 as it was before this program first wrote into it.</source>
        <extracomment>%1 = the emulator, %2 = the game that runs now, %3 = its checksum, %4 = the game the values were read from, %5 = its checksum, %6 = the snapshot kept before the first write</extracomment>
        <translation>%1 hat begonnen, %2 (CRC-32 %3) statt %4 (CRC-32 %5) auszuführen, nachdem die Werte geschrieben waren und bevor sie zurückgelesen wurden: Jeder Wert war in %4 geschrieben worden, aber ob sie dort Bestand hatten, ist nicht bekannt; Ihre Werte stehen weiter in den Fenstern. Der Schnappschuss „%6“ enthält den Arbeitsspeicher von %4 so, wie er war, bevor dieses Programm zum ersten Mal hineinschrieb.</translation>
    </message>
    <message>
        <source>Then %1 at %2 stopped answering before the game could be resumed: if %1 still runs, the game may be paused.</source>
        <extracomment>After a message about a save into a running game; %1 = the emulator, %2 = its host and port</extracomment>
        <translation>Dann antwortete %1 unter %2 nicht mehr, bevor das Spiel fortgesetzt werden konnte: Falls %1 noch läuft, ist das Spiel vielleicht angehalten.</translation>
    </message>
    <message>
        <source>The game is still paused: %1 Resume it in %2.</source>
        <extracomment>After a message about a save into a running game; %1 = why (a sentence), %2 = the emulator</extracomment>
        <translation>Das Spiel ist noch angehalten: %1 Setzen Sie es in %2 fort.</translation>
    </message>
    <message>
        <source>The value sent as %1 began to run went into it instead, at the same place of its work RAM.</source>
        <extracomment>After the message that another game runs now; %1 = its name</extracomment>
        <translation>Der Wert, der gesendet wurde, als %1 zu laufen begann, ging stattdessen dort hinein, an dieselbe Stelle seines Arbeitsspeichers.</translation>
    </message>
    <message>
        <source>Your values are saved into %1 and were read back, but then %2 at %3 stopped answering (it answered until %4) before the game could be resumed: if %2 still runs, the game may be paused.</source>
        <extracomment>%1 = the running game (&quot;test (RetroArch)&quot;), %2 = the emulator, %3 = its host and port, %4 = the time of its last answer (&quot;14:02&quot;)</extracomment>
        <translation>Ihre Werte sind in %1 gespeichert und wurden zurückgelesen, aber dann antwortete %2 unter %3 nicht mehr (es antwortete bis %4), bevor das Spiel fortgesetzt werden konnte: Falls %2 noch läuft, ist das Spiel vielleicht angehalten.</translation>
    </message>
    <message>
        <source>Your values are saved into %1 and were read back, but the game could not be resumed: %2 It is still paused: resume it in %3.</source>
        <extracomment>%1 = the running game (&quot;test (RetroArch)&quot;), %2 = why it could not be resumed (a sentence), %3 = the emulator</extracomment>
        <translation>Ihre Werte sind in %1 gespeichert und wurden zurückgelesen, aber das Spiel konnte nicht fortgesetzt werden: %2 Es ist noch angehalten: Setzen Sie es in %3 fort.</translation>
    </message>
</context>
<context>
    <name>MagicEditor</name>
    <message>
        <source>Editing %1&apos;s Magic</source>
        <extracomment>The frame&apos;s title; %1 is a character&apos;s name.</extracomment>
        <translation>Bearbeitung der Zauber von %1</translation>
    </message>
    <message>
        <source>Magic Editor[*]</source>
        <translation>Zauber-Editor[*]</translation>
    </message>
    <message>
        <source>Edit Who&apos;s Magic?</source>
        <translation>Wessen Zauber bearbeiten?</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <extracomment>%1 is the magic slot&apos;s number, 1 to 12.</extracomment>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>%1&apos;s slot %2</source>
        <extracomment>A magic slot in the list of values kept when the program ended: &quot;Lisle&apos;s slot 3&quot;. %1 is a character&apos;s name, %2 the slot&apos;s number, 1 to 12.</extracomment>
        <translation>Platz %2 von %1</translation>
    </message>
    <message>
        <source>Magic Editor (%1&apos;s spells)</source>
        <extracomment>The window named in &quot;The %1 holds unsaved values. ...&quot;; %1 is a character&apos;s name.</extracomment>
        <translation>Zauber-Editor (Zauber von %1)</translation>
    </message>
    <message>
        <source>The slots show %1&apos;s spells, but the list names %2.

Write the slots shown into %2&apos;s spells, read %2&apos;s spells instead (the slots&apos; changes are not saved), or cancel?</source>
        <extracomment>%1 is the character whose spells the slots show, %2 the character chosen in the list.</extracomment>
        <translation>Die Plätze zeigen die Zauber von %1, aber die Liste nennt %2.

Die gezeigten Plätze in die Zauber von %2 schreiben, stattdessen die Zauber von %2 lesen (die Änderungen an den Plätzen werden nicht gespeichert) oder abbrechen?</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>&amp;Write into %1&apos;s</source>
        <extracomment>A button; %1 is a character&apos;s name.</extracomment>
        <translation>In Zauber von %1 &amp;schreiben</translation>
    </message>
    <message>
        <source>&amp;Read %1&apos;s Instead</source>
        <extracomment>A button; %1 is a character&apos;s name.</extracomment>
        <translation>Stattdessen Zauber von %1 &amp;lesen</translation>
    </message>
    <message>
        <source>The character whose magic slots Read shows and Save to State writes.</source>
        <translation>Die Figur, deren Zauberplätze „Lesen“ zeigt und „In Spielstand speichern“ schreibt.</translation>
    </message>
    <message>
        <source>Magic slot %1: the spell in this slot of the character the frame&apos;s title names.</source>
        <extracomment>The first line of a magic slot&apos;s tooltip; %1 is the slot&apos;s number, 1 to 12.</extracomment>
        <translation>Zauberplatz %1: der Zauber auf diesem Platz der Figur, die der Rahmentitel nennt.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Res&amp;tore from Backup…</source>
        <translation>Aus Sicherung &amp;wiederherstellen…</translation>
    </message>
    <message>
        <source>Open &amp;Backups Folder</source>
        <translation>Sicherungs&amp;ordner öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Sonstiges</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Character&apos;s Stuff</source>
        <translation>Figurendaten</translation>
    </message>
    <message>
        <source>HP &amp;&amp; MP</source>
        <translation>LP &amp;&amp; MP</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Weapons/Armour</source>
        <translation>Waffen/Rüstung</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Waffe</translation>
    </message>
    <message>
        <source>*see readme</source>
        <translation>*siehe Readme</translation>
    </message>
    <message>
        <source>Armour</source>
        <translation>Rüstung</translation>
    </message>
    <message>
        <source>You could want to open a file...</source>
        <translation>Sie möchten vielleicht eine Datei öffnen...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds values that Lumenward&apos;s own lists do not have:</source>
        <extracomment>%1 is the state file&apos;s path; a list of the values follows.</extracomment>
        <translation>„%1“ enthält Werte, die in Lumenwards eigenen Listen nicht vorkommen:</translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <extracomment>The last line of a list of unusual values; %1 is how many more there are.</extracomment>
        <translation>- und %1 weitere</translation>
    </message>
    <message>
        <source>It may be another game&apos;s state, or damaged. Open it anyway?</source>
        <translation>Vielleicht ist es der Spielstand eines anderen Spiels, oder die Datei ist beschädigt. Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>the character statistics</source>
        <extracomment>Put into &quot;Nothing to save: no value was changed in %1.&quot;</extracomment>
        <translation>Figurenwerte</translation>
    </message>
    <message>
        <source>main window</source>
        <extracomment>Put into &quot;The %1 holds unsaved values. ...&quot; and into a list of windows&apos; names.</extracomment>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>The backups are kept in &quot;%1&quot;, but it cannot be shown: %2.</source>
        <extracomment>%1 is the backups folder&apos;s path, %2 the reason.</extracomment>
        <translation>Die Sicherungen liegen in „%1“, aber der Ordner kann nicht angezeigt werden: %2.</translation>
    </message>
    <message>
        <source>The backups are kept in &quot;%1&quot;; it could not be shown in a file manager.</source>
        <extracomment>%1 is the backups folder&apos;s path.</extracomment>
        <translation>Die Sicherungen liegen in „%1“; der Ordner konnte nicht in einem Dateimanager angezeigt werden.</translation>
    </message>
    <message>
        <source>The file was deleted from the disk since it was last read or written here; File, Save cannot write it until it is back.</source>
        <translation>Die Datei wurde vom Datenträger gelöscht, seit sie hier zuletzt gelesen oder geschrieben wurde; Datei, Speichern kann sie erst schreiben, wenn sie wieder vorhanden ist.</translation>
    </message>
    <message>
        <source>Drop one save state file at a time.</source>
        <translation>Legen Sie bitte nur eine Spielstanddatei auf einmal ab.</translation>
    </message>
    <message>
        <source>Only a save state file on this computer can be opened.</source>
        <translation>Es lassen sich nur Spielstanddateien öffnen, die auf diesem Computer liegen.</translation>
    </message>
    <message>
        <source>Main window</source>
        <extracomment>The main window&apos;s name in the list of values kept when the program ended.</extracomment>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>%1&apos;s %2</source>
        <extracomment>A character&apos;s value in the list of kept values: &quot;Corra&apos;s HP&quot;. %1 is the character&apos;s name, %2 the value&apos;s label.</extracomment>
        <translation>%2 von %1</translation>
    </message>
    <message>
        <source>%1 of %2: &quot;%3&quot; is not a whole number from %4 to %5. Nothing was saved.</source>
        <extracomment>%1 is a statistic&apos;s label (&quot;Level&quot;), %2 a character&apos;s name, %3 the text in the box, %4 and %5 the lowest and highest number.</extracomment>
        <translation>%1 von %2: „%3“ ist keine ganze Zahl von %4 bis %5. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Lumenward Save State Editor</source>
        <extracomment>The main window&apos;s title: the program&apos;s name.</extracomment>
        <translation>Lumenward-Spielstand-Editor</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <extracomment>The main window&apos;s title with a state open: %1 is the file&apos;s name (with the mark of unsaved values after it), %2 the program&apos;s name.</extracomment>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>The file changed on disk since it was last read or written here; Reload reads it again.</source>
        <translation>Die Datei wurde auf dem Datenträger geändert, seit sie hier zuletzt gelesen oder geschrieben wurde; „Neu laden“ liest sie erneut.</translation>
    </message>
    <message>
        <source>Another program put a new file in its place since it was last read or written here; Reload reads it.</source>
        <translation>Ein anderes Programm hat die Datei durch eine neue ersetzt, seit sie hier zuletzt gelesen oder geschrieben wurde; „Neu laden“ liest die neue Datei.</translation>
    </message>
    <message>
        <source>This program was ended while it wrote this file over, so the file holds parts of two versions. The backup &quot;%1&quot; holds the file as it was before that save.</source>
        <extracomment>Follows a message saying why a state cannot be opened; %1 = a backup&apos;s path</extracomment>
        <translation>Dieses Programm wurde beendet, während es diese Datei überschrieb; die Datei enthält daher Teile zweier Fassungen. Die Sicherung &quot;%1&quot; enthält die Datei, wie sie vor diesem Speichern war.</translation>
    </message>
    <message>
        <source>There is a backup of this state: Restore from Backup can put it back.</source>
        <extracomment>Follows a message saying why a state cannot be opened</extracomment>
        <translation>Von diesem Spielstand gibt es eine Sicherung: „Aus Sicherung wiederherstellen“ kann sie zurücklegen.</translation>
    </message>
    <message>
        <source>There are %1 backups of this state: Restore from Backup can put one back.</source>
        <translation>Von diesem Spielstand gibt es %1 Sicherungen: „Aus Sicherung wiederherstellen“ kann eine davon zurücklegen.</translation>
    </message>
    <message>
        <source>Save &amp;All</source>
        <translation>&amp;Alle speichern</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Auf &amp;Gespeichertes zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Unsaved &amp;Changes…</source>
        <translation>&amp;Ungespeicherte Änderungen…</translation>
    </message>
    <message>
        <source>Nothing to save: no window holds a changed value.</source>
        <translation>Nichts zu speichern: Kein Fenster enthält einen geänderten Wert.</translation>
    </message>
    <message>
        <source>Nothing to revert: every window shows the values of the file.</source>
        <translation>Nichts zurückzusetzen: Jedes Fenster zeigt die Werte der Datei.</translation>
    </message>
    <message>
        <source>Throw away the unsaved values of these windows: %1, and show the values &quot;%2&quot; holds again? Nothing is written to the file.</source>
        <extracomment>%1 is a list of windows&apos; names, separated by commas; %2 the state file&apos;s path.</extracomment>
        <translation>Die ungespeicherten Werte dieser Fenster verwerfen: %1, und wieder die Werte zeigen, die „%2“ enthält? In die Datei wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Every window shows the values of &quot;%1&quot; again.</source>
        <extracomment>The status bar after File, Revert to Saved; %1 is the state file&apos;s name.</extracomment>
        <translation>Jedes Fenster zeigt wieder die Werte von „%1“.</translation>
    </message>
    <message>
        <source>Lumenward &amp;Help</source>
        <translation>Lumenward-&amp;Hilfe</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Show &amp;Backup</source>
        <translation>Sicherung an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;Ausblenden</translation>
    </message>
    <message>
        <source>&amp;Put That Backup Back</source>
        <translation>Diese Sicherung &amp;zurücklegen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup…</source>
        <translation>Aus Sicherung &amp;wiederherstellen…</translation>
    </message>
    <message>
        <source>&amp;Battle Editor</source>
        <translation>&amp;Kampf-Editor</translation>
    </message>
    <message>
        <source>&amp;Item Editor</source>
        <translation>&amp;Gegenstands-Editor</translation>
    </message>
    <message>
        <source>&amp;Party Editor</source>
        <translation>G&amp;ruppen-Editor</translation>
    </message>
    <message>
        <source>&amp;Magic Editor</source>
        <translation>&amp;Zauber-Editor</translation>
    </message>
    <message>
        <source>&amp;Extra Stuff</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The open state&apos;s name in the title, for a file of several states: %1 = the file&apos;s name, %2 = the state&apos;s name within it (&quot;Quick/Slot 1.bst&quot;, &quot;Quick/Slot 1.bst (2nd)&quot;)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Read from &amp;Game</source>
        <translation>Vom Spiel &amp;einlesen</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Verbindung &amp;trennen</translation>
    </message>
    <message>
        <source>Connected: %1.</source>
        <extracomment>The status bar once connected; %1 is what runs (&quot;RetroArch, running test (CRC-32 48f51227)&quot;)</extracomment>
        <translation>Verbunden: %1.</translation>
    </message>
    <message>
        <source>Every window shows the values of %1 again.</source>
        <extracomment>The status bar after File, Read from Game; %1 is the game&apos;s name (&quot;test (RetroArch)&quot;)</extracomment>
        <translation>Jedes Fenster zeigt wieder die Werte von %1.</translation>
    </message>
    <message>
        <source>Disconnected from %1.</source>
        <extracomment>The status bar after File, Disconnect; %1 is the game&apos;s name (&quot;test (RetroArch)&quot;)</extracomment>
        <translation>Verbindung zu %1 getrennt.</translation>
    </message>
    <message>
        <source>No character statistics changed. Unsaved values are in the %1: File, Save All (%2) saves them.</source>
        <extracomment>File, Save with no statistic changed; %1 names a window (&quot;Item Editor&quot;), %2 is Save All&apos;s keys (&quot;Ctrl+S&quot;).</extracomment>
        <translation>Keine Figurenwerte geändert. Ungespeicherte Werte gibt es in „%1“: Datei, Alle speichern (%2) speichert sie.</translation>
    </message>
    <message>
        <source>No character statistics changed. Unsaved values are in these windows: %1. File, Save All (%2) saves them.</source>
        <extracomment>File, Save with no statistic changed; %1 is a list of windows&apos; names, separated by commas, %2 is Save All&apos;s keys (&quot;Ctrl+S&quot;).</extracomment>
        <translation>Keine Figurenwerte geändert. Ungespeicherte Werte gibt es in diesen Fenstern: %1. Datei, Alle speichern (%2) speichert sie.</translation>
    </message>
    <message>
        <source>The unsaved values could not be saved into the running game %1. Discard them, or cancel and keep them in the windows?</source>
        <extracomment>After a failed save; %1 is the running game (&quot;test (RetroArch)&quot;).</extracomment>
        <translation>Die ungespeicherten Werte konnten nicht im laufenden Spiel %1 gespeichert werden. Verwerfen, oder abbrechen und sie in den Fenstern behalten?</translation>
    </message>
    <message>
        <source>The unsaved values could not be saved into &quot;%1&quot;. Discard them, or cancel and keep them in the windows?</source>
        <extracomment>After a failed save; %1 is the state file&apos;s path.</extracomment>
        <translation>Die ungespeicherten Werte konnten nicht in „%1“ gespeichert werden. Verwerfen, oder abbrechen und sie in den Fenstern behalten?</translation>
    </message>
    <message>
        <source>%1 at %2: connection lost</source>
        <extracomment>The status bar while the running game does not answer; %1 is the emulator (&quot;RetroArch&quot;), %2 its host and port (&quot;127.0.0.1:55355&quot;).</extracomment>
        <translation>%1 unter %2: Verbindung verloren</translation>
    </message>
    <message>
        <source>This state has backups, but Restore from Backup cannot put one in its place: %1</source>
        <extracomment>Follows a message saying why a state cannot be opened; %1 = why no backup can be put there</extracomment>
        <translation>Von diesem Spielstand gibt es Sicherungen, aber „Aus Sicherung wiederherstellen“ kann keine an seine Stelle zurücklegen: %1</translation>
    </message>
    <message>
        <source>Co&amp;nnect to a Running Game…</source>
        <translation>Mit laufendem Spiel &amp;verbinden…</translation>
    </message>
    <message>
        <source>Open a save state with File, Load (Ctrl+O), drop one here, or connect to a running game with File, Connect to a Running Game.</source>
        <extracomment>The line the main window shows while no state is open.</extracomment>
        <translation>Öffnen Sie einen Spielstand mit Datei, Laden (Strg+O), legen Sie einen hier ab, oder verbinden Sie sich mit Datei, Mit laufendem Spiel verbinden mit einem laufenden Spiel.</translation>
    </message>
    <message>
        <source>%1 runs on a cartridge in a real console. A usb2snes server may write only into the cartridge&apos;s copy of work RAM, which the game does not read, and the read back cannot tell: a save may seem to hold and change nothing in the game. Connect and allow saving into it anyway?</source>
        <extracomment>%1 = the game and the device (&quot;test (SD2SNES via SNI)&quot;)</extracomment>
        <translation>%1 läuft auf einer Cartridge in einer echten Konsole. Ein usb2snes-Server schreibt womöglich nur in die Kopie des Arbeits-RAMs in der Cartridge, die das Spiel nicht liest, und das Zurücklesen kann das nicht erkennen: ein Speichern kann gelungen scheinen und im Spiel nichts ändern. Trotzdem verbinden und das Speichern hinein erlauben?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Lumenward</source>
        <extracomment>The title of a message box that names no topic: the program&apos;s name.</extracomment>
        <translation>Lumenward</translation>
    </message>
    <message>
        <source>Not Opened</source>
        <extracomment>A message box&apos;s title: a state file could not be opened.</extracomment>
        <translation>Nicht geöffnet</translation>
    </message>
    <message>
        <source>Not Read</source>
        <extracomment>A message box&apos;s title: a window could not read its values from the state file.</extracomment>
        <translation>Nicht gelesen</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <extracomment>A message box&apos;s title: nothing was written.</extracomment>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Not Restored</source>
        <extracomment>A message box&apos;s title: a backup was not put back.</extracomment>
        <translation>Nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>Saved, with a Note</source>
        <extracomment>A message box&apos;s title: the values were saved, but there is more to know.</extracomment>
        <translation>Gespeichert, mit Hinweis</translation>
    </message>
    <message>
        <source>Restored, with a Note</source>
        <extracomment>A message box&apos;s title: the backup was put back, but there is more to know.</extracomment>
        <translation>Wiederhergestellt, mit Hinweis</translation>
    </message>
    <message>
        <source>Changed by Another Program</source>
        <extracomment>A message box&apos;s title: another program (the emulator) wrote the state file.</extracomment>
        <translation>Von anderem Programm geändert</translation>
    </message>
    <message>
        <source>Unsaved Values</source>
        <extracomment>A message box&apos;s title: windows hold values not yet saved.</extracomment>
        <translation>Ungespeicherte Werte</translation>
    </message>
    <message>
        <source>Unusual Values</source>
        <extracomment>A message box&apos;s title: the state holds values the game&apos;s lists do not have.</extracomment>
        <translation>Ungewöhnliche Werte</translation>
    </message>
    <message>
        <source>Whose Spells?</source>
        <extracomment>A message box&apos;s title: the Magic Editor asks into whose spells to save.</extracomment>
        <translation>Wessen Zauber?</translation>
    </message>
    <message>
        <source>Kept Values</source>
        <extracomment>A message box&apos;s title: values kept when the program last ended.</extracomment>
        <translation>Aufbewahrte Werte</translation>
    </message>
    <message>
        <source>Kept Values Not Written</source>
        <extracomment>A message box&apos;s title: values kept when the program last ended were not written.</extracomment>
        <translation>Aufbewahrte Werte nicht geschrieben</translation>
    </message>
    <message>
        <source>Recovery File</source>
        <extracomment>A message box&apos;s title: the file that keeps unsaved values.</extracomment>
        <translation>Wiederherstellungsdatei</translation>
    </message>
    <message>
        <source>Backups Folder</source>
        <extracomment>A message box&apos;s title.</extracomment>
        <translation>Sicherungsordner</translation>
    </message>
    <message>
        <source>Recent File Gone</source>
        <extracomment>A message box&apos;s title: a file of File, Open Recent.</extracomment>
        <translation>Zuletzt geöffnete Datei fehlt</translation>
    </message>
    <message>
        <source>%1 — Lumenward</source>
        <extracomment>The title of the program&apos;s message boxes: %1 says what happened, then the program&apos;s name.</extracomment>
        <translation>%1 — Lumenward</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;My Changes</source>
        <translation>&amp;Meine Änderungen speichern</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>&amp;Trotzdem öffnen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Decide &amp;Later</source>
        <translation>S&amp;päter entscheiden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <extracomment>A message box&apos;s title: the running game could not be reached.</extracomment>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <extracomment>A message box&apos;s title: the program asks before it puts a backup back.</extracomment>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Put &amp;Into the Windows</source>
        <extracomment>Puts kept values into the windows as unsaved values, without writing them.</extracomment>
        <translation>&amp;In die Fenster übernehmen</translation>
    </message>
</context>
<context>
    <name>NumberBox</name>
    <message>
        <source>A whole number from %1 to %2; up to %3 characters can be typed.</source>
        <extracomment>Tooltip of a number box, after what the number means; %1 and %2 are the lowest and highest number, %3 how many characters can be typed into the box.</extracomment>
        <translation>Eine ganze Zahl von %1 bis %2; bis zu %3 Zeichen lassen sich eintippen.</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <extracomment>Tooltip of a number box, after what the number means; %1 and %2 are the lowest and highest number.</extracomment>
        <translation>Eine ganze Zahl von %1 bis %2.</translation>
    </message>
    <message>
        <source>Up and Down or the mouse wheel change it by 1, Page Up and Page Down by 10.</source>
        <extracomment>The last line of a number box&apos;s tooltip: the keys on a keyboard and the mouse wheel.</extracomment>
        <translation>Pfeil nach oben und unten oder das Mausrad ändern sie um 1, Bild auf und Bild ab um 10.</translation>
    </message>
</context>
<context>
    <name>NwaPort</name>
    <message>
        <source>NWA emulator</source>
        <translation>NWA-Emulator</translation>
    </message>
    <message>
        <source>This program is still waiting for %1&apos;s answer to an earlier request. Try again in a moment.</source>
        <extracomment>%1 = the emulator (&quot;bsnes-plus-nwa&quot;)</extracomment>
        <translation>Dieses Programm wartet noch auf die Antwort von %1 auf eine frühere Anfrage. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>%1 at %2 answered in a form this program does not know: &quot;%3&quot;.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = what came back</extracomment>
        <translation>%1 unter %2 antwortete in einer Form, die dieses Programm nicht kennt: „%3“.</translation>
    </message>
    <message>
        <source>%1 at %2 stopped answering (it answered until %3).</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the time of its last answer (&quot;14:02&quot;)</extracomment>
        <translation>%1 unter %2 antwortet nicht mehr (es antwortete bis %3).</translation>
    </message>
    <message>
        <source>No NWA emulator answers at %1. Start the emulator (bsnes-plus-nwa, snes9x-nwa and others open their NWA port by themselves: %2, or one of the nine after it when that one was taken) with the game, and try again.</source>
        <extracomment>%1 = the host and port asked (&quot;127.0.0.1:48879&quot;), %2 = the port NWA emulators open first</extracomment>
        <translation>Unter %1 antwortet kein NWA-Emulator. Starten Sie den Emulator mit dem Spiel (bsnes-plus-nwa, snes9x-nwa und andere öffnen ihren NWA-Port von selbst: %2 oder einen der neun danach, wenn dieser belegt war) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This program cannot find the host &quot;%1&quot;: %2</source>
        <extracomment>%1 = the host the user gave, %2 = the system&apos;s reason</extracomment>
        <translation>Dieses Programm kann den Host „%1“ nicht finden: %2</translation>
    </message>
    <message>
        <source>Another program than an NWA emulator answers at %1 (it said &quot;%2&quot;). Check the port: an NWA emulator listens on %3, or on one of the nine after it when that one was taken.</source>
        <extracomment>%1 = the host and port, %2 = what came back, %3 = the port NWA emulators open first</extracomment>
        <translation>Unter %1 antwortet ein anderes Programm als ein NWA-Emulator (es sagte „%2“). Prüfen Sie den Port: Ein NWA-Emulator hört auf %3 oder auf einem der neun danach, wenn dieser belegt war.</translation>
    </message>
    <message>
        <source>This program could not send to %1 at %2: %3</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the system&apos;s reason</extracomment>
        <translation>Dieses Programm konnte nicht an %1 unter %2 senden: %3</translation>
    </message>
    <message>
        <source>%1 at %2 did not say what it runs: %3</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = its reason, as it gave it</extracomment>
        <translation>%1 unter %2 hat nicht gesagt, was es ausführt: %3</translation>
    </message>
    <message>
        <source>%1 at %2 runs no game: load the game in %1, then connect again.</source>
        <extracomment>%1 = the emulator, %2 = its host and port</extracomment>
        <translation>%1 unter %2 führt kein Spiel aus: Laden Sie das Spiel in %1 und verbinden Sie sich dann erneut.</translation>
    </message>
    <message>
        <source>%1 at %2 has its game stopped: start it in %1, then connect again.</source>
        <extracomment>%1 = the emulator, %2 = its host and port</extracomment>
        <translation>In %1 unter %2 ist das Spiel gestoppt: Starten Sie es in %1 und verbinden Sie sich dann erneut.</translation>
    </message>
    <message>
        <source>%1 now runs &quot;%2&quot;, not &quot;%3&quot;, the game this program connected to: nothing more was read from it or written into it.</source>
        <extracomment>%1 = the emulator, %2 = the game it runs now, %3 = the game connected to</extracomment>
        <translation>In %1 läuft jetzt „%2“, nicht „%3“, das Spiel, mit dem sich dieses Programm verbunden hat: Es wurde nichts mehr daraus gelesen oder hineingeschrieben.</translation>
    </message>
    <message>
        <source>%1 at %2 emulates %3, not the Super NES: load the game in a Super NES core, then connect again.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the system it emulates, as it names it</extracomment>
        <translation>%1 unter %2 emuliert %3, nicht das Super NES: Laden Sie das Spiel in einem Super-NES-Core und verbinden Sie sich dann erneut.</translation>
    </message>
    <message>
        <source>%1 at %2 gives no access to the game&apos;s work RAM: it lists no memory named WRAM.</source>
        <extracomment>%1 = the emulator, %2 = its host and port</extracomment>
        <translation>%1 unter %2 gibt keinen Zugriff auf den Arbeitsspeicher des Spiels: Es führt keinen Speicher namens WRAM auf.</translation>
    </message>
    <message>
        <source>%1 at %2 does not let this program both read and write the game&apos;s work RAM (its access is &quot;%3&quot;).</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = how it lets work RAM be reached (&quot;r&quot;)</extracomment>
        <translation>%1 unter %2 lässt dieses Programm den Arbeitsspeicher des Spiels nicht zugleich lesen und schreiben (sein Zugriff ist „%3“).</translation>
    </message>
    <message>
        <source>%1 at %2 gives a work RAM of %3 bytes, not the Super NES&apos;s %4: this program cannot edit it.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 and %4 = sizes in bytes</extracomment>
        <translation>%1 unter %2 gibt einen Arbeitsspeicher von %3 Bytes an, nicht die %4 des Super NES: Dieses Programm kann ihn nicht bearbeiten.</translation>
    </message>
    <message>
        <source>%1 bytes at %2 are not all in work RAM, which ends before %3.</source>
        <extracomment>%1 = a count of bytes, %2 = a work RAM address (&quot;$7E:0D00&quot;), %3 = where work RAM ends</extracomment>
        <translation>%1 Bytes bei %2 liegen nicht alle im Arbeitsspeicher, der vor %3 endet.</translation>
    </message>
    <message>
        <source>%1 could not read the game&apos;s work RAM at %2: %3. Is the game a Super NES game?</source>
        <extracomment>%1 = the emulator, %2 = a work RAM address (&quot;$7E:0D00&quot;), %3 = its reason, as it gave it</extracomment>
        <translation>%1 konnte den Arbeitsspeicher des Spiels bei %2 nicht lesen: %3. Ist das Spiel ein Super-NES-Spiel?</translation>
    </message>
    <message>
        <source>%1 gave none of the bytes of work RAM at %2 that this program asked for.</source>
        <extracomment>%1 = the emulator, %2 = a work RAM address (&quot;$7E:0D00&quot;)</extracomment>
        <translation>%1 gab keines der Bytes des Arbeitsspeichers bei %2, nach denen dieses Programm gefragt hat.</translation>
    </message>
    <message>
        <source>%1 kept giving fewer bytes of work RAM at %2 than this program asked for.</source>
        <extracomment>%1 = the emulator, %2 = a work RAM address (&quot;$7E:0D00&quot;)</extracomment>
        <translation>%1 gab immer wieder weniger Bytes des Arbeitsspeichers bei %2, als dieses Programm erfragt hat.</translation>
    </message>
    <message>
        <source>%1 changed its game while this program read its work RAM: nothing was read.</source>
        <extracomment>%1 = the emulator</extracomment>
        <translation>%1 hat sein Spiel gewechselt, während dieses Programm den Arbeitsspeicher las: Es wurde nichts gelesen.</translation>
    </message>
    <message>
        <source>%1 did not write the %2 bytes it was sent: it answered &quot;%3&quot;.</source>
        <extracomment>%1 = the emulator, %2 = a count of bytes, %3 = its answer</extracomment>
        <translation>%1 hat die %2 gesendeten Bytes nicht geschrieben: Es antwortete „%3“.</translation>
    </message>
    <message>
        <source>%1 did not answer a write, and its memory could not be read afterwards to learn whether the write landed: %2</source>
        <extracomment>%1 = the emulator, %2 = why its memory could not be read, a sentence</extracomment>
        <translation>%1 hat auf einen Schreibvorgang nicht geantwortet, und sein Speicher konnte danach nicht gelesen werden, um festzustellen, ob er angekommen ist: %2</translation>
    </message>
    <message>
        <source>%1 answered neither of the two writes of %2 bytes it was sent, and its work RAM does not hold them.</source>
        <extracomment>%1 = the emulator, %2 = a count of bytes</extracomment>
        <translation>%1 hat auf keinen der zwei Schreibvorgänge von %2 Bytes geantwortet, die es erhielt, und sein Arbeitsspeicher enthält sie nicht.</translation>
    </message>
    <message>
        <source>%1 did not pause the game: %2</source>
        <extracomment>%1 = the emulator, %2 = its reason, as it gave it</extracomment>
        <translation>%1 hat das Spiel nicht angehalten: %2</translation>
    </message>
    <message>
        <source>%1 did not resume the game: %2</source>
        <translation>%1 hat das Spiel nicht fortgesetzt: %2</translation>
    </message>
    <message>
        <source>%1 did not pause the game when asked.</source>
        <extracomment>%1 = the emulator</extracomment>
        <translation>%1 hat das Spiel auf Anfrage nicht angehalten.</translation>
    </message>
    <message>
        <source>%1 did not resume the game when asked.</source>
        <translation>%1 hat das Spiel auf Anfrage nicht fortgesetzt.</translation>
    </message>
</context>
<context>
    <name>PartyEditor</name>
    <message>
        <source>Party Editor[*]</source>
        <translation>Gruppen-Editor[*]</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Party Member %1</source>
        <extracomment>%1 is the party slot&apos;s number, 1 to 4.</extracomment>
        <translation>Gruppenmitglied %1</translation>
    </message>
    <message>
        <source>Enabled Characters</source>
        <translation>Freigeschaltete Figuren</translation>
    </message>
    <message>
        <source>Who stands in place %1 of the active party.</source>
        <extracomment>The first line of a party list&apos;s tooltip; %1 is the party slot&apos;s number, 1 to 4.</extracomment>
        <translation>Wer auf Platz %1 der aktiven Gruppe steht.</translation>
    </message>
    <message>
        <source>Ticked when %1 is enabled in the game.</source>
        <extracomment>Tooltip of a check box; %1 is a character&apos;s name.</extracomment>
        <translation>Angekreuzt, wenn %1 im Spiel freigeschaltet ist.</translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; no longer exists; it was taken off the recent files.</source>
        <extracomment>%1 is the path of a state file.</extracomment>
        <translation>„%1“ existiert nicht mehr; die Datei wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not readable as JSON (%1 at byte %2)</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the JSON parser&apos;s reason (English), %2 = a byte offset</extracomment>
        <translation>sie ist nicht als JSON lesbar (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>it is not a recovery file of this program</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>sie ist keine Wiederherstellungsdatei dieses Programms</translation>
    </message>
    <message>
        <source>it was written by another version of this program</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>sie wurde von einer anderen Version dieses Programms geschrieben</translation>
    </message>
    <message>
        <source>it names no state file</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>sie nennt keine Spielstanddatei</translation>
    </message>
    <message>
        <source>it tells no valid time</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>sie enthält keine gültige Zeitangabe</translation>
    </message>
    <message>
        <source>window %1 of it is incomplete</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a number</extracomment>
        <translation>Fenster %1 darin ist unvollständig</translation>
    </message>
    <message>
        <source>value %1 of the %2 is not a field this program edits</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a number, %2 = a window&apos;s title (&quot;Item Editor&quot;)</extracomment>
        <translation>Wert %1 im Fenster „%2“ ist kein Feld, das dieses Programm bearbeitet</translation>
    </message>
    <message>
        <source>it holds no values</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>sie enthält keine Werte</translation>
    </message>
    <message>
        <source>two of its values are for the same place in the state file</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>zwei ihrer Werte gelten derselben Stelle in der Spielstanddatei</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <extracomment>Why unsaved values could not be kept: a clause that ends &quot;the unsaved values could not be kept: &lt;clause&gt;&quot;; %1 = a folder&apos;s path</extracomment>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made: %2</source>
        <extracomment>Why unsaved values could not be kept: a clause that ends &quot;the unsaved values could not be kept: &lt;clause&gt;&quot;; %1 = a folder&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <extracomment>Why unsaved values could not be kept: a clause that ends &quot;the unsaved values could not be kept: &lt;clause&gt;&quot;; %1 = a path</extracomment>
        <translation>„%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <extracomment>Why unsaved values could not be kept: a clause that ends &quot;the unsaved values could not be kept: &lt;clause&gt;&quot;; %1 = the recovery file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%1 = the recovery file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>Die Wiederherstellungsdatei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>it names another state file than the one its name stands for</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>sie nennt eine andere Spielstanddatei als die, für die ihr Name steht</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be used: %2.</source>
        <extracomment>%1 = the recovery file&apos;s path, %2 = why, a clause (&quot;it holds no values&quot;)</extracomment>
        <translation>Die Wiederherstellungsdatei „%1“ kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be removed: %2.</source>
        <extracomment>%1 = the recovery file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>Die Wiederherstellungsdatei „%1“ kann nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>it does not tell which copy of the program kept it</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot; A copy of the program: one of several running at once.</extracomment>
        <translation>sie gibt nicht an, welche Instanz des Programms sie angelegt hat</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; is not offered as your own unsaved values: %2.</source>
        <extracomment>%1 = the recovery file&apos;s path, %2 = why, a clause (&quot;it belongs to another user (user id 1001)&quot;)</extracomment>
        <translation>Die Wiederherstellungsdatei „%1“ wird nicht als Ihre eigenen ungespeicherten Werte angeboten: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it belongs to another user (user id %1)</source>
        <extracomment>Why a recovery file is not offered: a clause that ends &quot;The recovery file &quot;x&quot; is not offered as your own unsaved values: &lt;clause&gt;.&quot;; %1 = a number</extracomment>
        <translation>sie gehört einem anderen Benutzer (Benutzerkennung %1)</translation>
    </message>
    <message>
        <source>other users may write into it (its permissions are %1)</source>
        <extracomment>Why a recovery file is not offered: a clause that ends &quot;The recovery file &quot;x&quot; is not offered as your own unsaved values: &lt;clause&gt;.&quot;; %1 = the file&apos;s permissions in octal (&quot;0666&quot;)</extracomment>
        <translation>andere Benutzer dürfen in sie schreiben (ihre Zugriffsrechte sind %1)</translation>
    </message>
    <message>
        <source>it is larger than any this program writes</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>sie ist größer als jede, die dieses Programm schreibt</translation>
    </message>
    <message>
        <source>it names another copy of the program than the one its name stands for</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot; A copy of the program: one of several running at once.</extracomment>
        <translation>sie nennt eine andere Instanz des Programms als die, für die ihr Name steht</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>- %1, %2: %3</source>
        <extracomment>One line of the kept values: %1 names the window, %2 the value&apos;s place, %3 the value.</extracomment>
        <translation>- %1, %2: %3</translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <extracomment>The last line of a long list of kept values; %1 is how many more there are.</extracomment>
        <translation>- und %1 weitere</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; is kept: the values are offered again at the next start and the next load of the state file.</source>
        <extracomment>%1 is the recovery file&apos;s path.</extracomment>
        <translation>Die Wiederherstellungsdatei „%1“ bleibt erhalten: Die Werte werden beim nächsten Start und beim nächsten Laden der Spielstanddatei erneut angeboten.</translation>
    </message>
    <message>
        <source>The values kept when the program last ended are in &quot;%1&quot; already.</source>
        <extracomment>%1 is the state file&apos;s path.</extracomment>
        <translation>Die beim letzten Beenden des Programms aufbewahrten Werte stehen bereits in „%1“.</translation>
    </message>
    <message>
        <source>When the program ended on %1, it kept unsaved values of &quot;%2&quot;.</source>
        <extracomment>%1 is a date and time, %2 the state file&apos;s path.</extracomment>
        <translation>Als das Programm am %1 beendet wurde, hat es ungespeicherte Werte von „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <source>The file holds other values in these places now; they are not written and stay as the file has them:</source>
        <extracomment>A paragraph of the offer of kept values, followed by their list.</extracomment>
        <translation>Die Datei enthält an diesen Stellen inzwischen andere Werte; diese Stellen werden nicht überschrieben und bleiben, wie sie in der Datei stehen:</translation>
    </message>
    <message>
        <source>Discard them, or decide later?</source>
        <translation>Verwerfen oder später entscheiden?</translation>
    </message>
    <message>
        <source>The kept values were not written, as &quot;%1&quot; was not loaded.

%2</source>
        <extracomment>%1 is the state file&apos;s path; %2 a sentence about the recovery file, its own paragraph.</extracomment>
        <translation>Die aufbewahrten Werte wurden nicht geschrieben, da „%1“ nicht geladen wurde.

%2</translation>
    </message>
    <message>
        <source>No kept value was written: the file holds other values in their places now.</source>
        <translation>Kein aufbewahrter Wert wurde geschrieben: Die Datei enthält an ihren Stellen inzwischen andere Werte.</translation>
    </message>
    <message>
        <source>Nothing was written: another program changed &quot;%1&quot; in the places of the kept values just now.

%2</source>
        <extracomment>%1 is the state file&apos;s path; %2 a sentence about the recovery file, its own paragraph.</extracomment>
        <translation>Nichts wurde geschrieben: Ein anderes Programm hat „%1“ soeben an den Stellen der aufbewahrten Werte geändert.

%2</translation>
    </message>
    <message>
        <source>It was renamed to &quot;%1&quot; and is not offered again.</source>
        <extracomment>Said of a recovery file that is damaged or not the user&apos;s, after the reason; %1 is its new path.</extracomment>
        <translation>Sie wurde in „%1“ umbenannt und wird nicht mehr angeboten.</translation>
    </message>
    <message>
        <source>It could not be set aside (%1); it is named again at the next start.</source>
        <translation>Sie konnte nicht beiseitegelegt werden (%1); sie wird beim nächsten Start erneut gemeldet.</translation>
    </message>
    <message>
        <source>A copy of the program started on %1 (process %2) kept unsaved values of &quot;%3&quot; on %4, when it was told to end.</source>
        <extracomment>The first sentence of the offer of kept values. %1 is the date and time that copy of the program started, %2 its process id (a number), %3 the state file&apos;s path, %4 the date and time it kept them. A copy: one of several running at once.</extracomment>
        <translation>Eine am %1 gestartete Instanz des Programms (Prozess %2) hat am %4, als sie beendet werden sollte, ungespeicherte Werte von „%3“ aufbewahrt.</translation>
    </message>
    <message>
        <source>The state file cannot be read now, so they cannot be written into it: %1</source>
        <extracomment>A paragraph of the offer of kept values; %1 is the reason, a sentence naming the state file.</extracomment>
        <translation>Die Spielstanddatei kann derzeit nicht gelesen werden, daher können sie nicht hineingeschrieben werden: %1</translation>
    </message>
    <message>
        <source>Write them into the state file now, put them into the windows to look at them before you save them, discard them, or decide later?</source>
        <translation>Jetzt in die Spielstanddatei schreiben, in die Fenster übernehmen, um sie vor dem Speichern anzusehen, verwerfen oder später entscheiden?</translation>
    </message>
    <message>
        <source>No kept value was put into the windows: the file holds other values in their places now.</source>
        <translation>Kein aufbewahrter Wert wurde in die Fenster übernommen: Die Datei enthält an ihren Stellen inzwischen andere Werte.</translation>
    </message>
    <message>
        <source>No kept value could be put into the windows; the recovery file &quot;%1&quot; is kept.</source>
        <extracomment>%1 is the recovery file&apos;s path.</extracomment>
        <translation>Kein aufbewahrter Wert konnte in die Fenster übernommen werden; die Wiederherstellungsdatei „%1“ bleibt erhalten.</translation>
    </message>
    <message>
        <source>1 kept value is in its window now, not saved: File, Save All writes it. Its recovery file is kept until then.</source>
        <translation>1 aufbewahrter Wert steht jetzt in seinem Fenster, nicht gespeichert: Datei, Alle speichern schreibt ihn. Seine Wiederherstellungsdatei bleibt bis dahin erhalten.</translation>
    </message>
    <message>
        <source>%1 kept values are in their windows now, not saved: File, Save All writes them. Their recovery file is kept until then.</source>
        <extracomment>%1 is a count of values, more than one.</extracomment>
        <translation>%1 aufbewahrte Werte stehen jetzt in ihren Fenstern, nicht gespeichert: Datei, Alle speichern schreibt sie. Ihre Wiederherstellungsdatei bleibt bis dahin erhalten.</translation>
    </message>
</context>
<context>
    <name>RestoreBackupWindow</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Values that differ</source>
        <translation>Abweichende Werte</translation>
    </message>
    <message>
        <source>Character or window</source>
        <translation>Figur oder Fenster</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>In the backup</source>
        <translation>In der Sicherung</translation>
    </message>
    <message>
        <source>Restore puts the chosen backup back into the state file, whole; the file as it is now is backed up first. Load the state in the emulator afterwards.</source>
        <translation>„Wiederherstellen“ schreibt die gewählte Sicherung vollständig in die Spielstanddatei zurück; von der Datei in ihrem jetzigen Zustand wird zuvor eine Sicherung angelegt. Laden Sie den Spielstand danach im Emulator.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Backups of &quot;%1&quot;, newest first:</source>
        <extracomment>%1 is the state file&apos;s name.</extracomment>
        <translation>Sicherungen von „%1“, neueste zuerst:</translation>
    </message>
    <message>
        <source>Backups are kept in %1</source>
        <extracomment>%1 is the backups folder&apos;s path.</extracomment>
        <translation>Sicherungen liegen in %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>Shown in the Format column for a backup that cannot be read.</extracomment>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>%1, another program&apos;s save</source>
        <extracomment>The Format column of a backup another program wrote; %1 is the format (&quot;ZSNES state&quot;).</extracomment>
        <translation>%1, von anderem Programm</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A backup&apos;s size; %1 is the number of bytes, with the thousands separated.</extracomment>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>There is no backup of this state yet: one is made before the program first writes into it.</source>
        <translation>Von diesem Spielstand gibt es noch keine Sicherung: Eine wird angelegt, bevor das Programm zum ersten Mal hineinschreibt.</translation>
    </message>
    <message>
        <source>Choose a backup to see what it holds.</source>
        <translation>Wählen Sie eine Sicherung, um ihren Inhalt zu sehen.</translation>
    </message>
    <message>
        <source>This backup cannot be restored. %1</source>
        <extracomment>%1 is the reason, a sentence of its own.</extracomment>
        <translation>Diese Sicherung kann nicht wiederhergestellt werden. %1</translation>
    </message>
    <message>
        <source>The file as it is now cannot be read, so its values cannot be compared; Restore still puts the backup back. %1</source>
        <translation>Die Datei kann in ihrem jetzigen Zustand nicht gelesen werden, daher lassen sich ihre Werte nicht vergleichen; „Wiederherstellen“ schreibt die Sicherung trotzdem zurück. %1</translation>
    </message>
    <message>
        <source>The backup holds the same values as the file now. Other bytes of the state (where the game stands, the emulator&apos;s own data) may still differ.</source>
        <translation>Die Sicherung enthält dieselben Werte wie die Datei jetzt. Andere Bytes des Spielstands (der Stand des Spiels, die eigenen Daten des Emulators) können trotzdem abweichen.</translation>
    </message>
    <message>
        <source>1 value differs from the file now:</source>
        <translation>1 Wert weicht von der jetzigen Datei ab:</translation>
    </message>
    <message>
        <source>%1 values differ from the file now:</source>
        <translation>%1 Werte weichen von der jetzigen Datei ab:</translation>
    </message>
    <message>
        <source>Restored the backup made %1.</source>
        <translation>Sicherung vom %1 wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restored the backup made %1; the file as it was is backed up.</source>
        <translation>Sicherung vom %1 wiederhergestellt; von der Datei im vorherigen Zustand wurde eine Sicherung angelegt.</translation>
    </message>
    <message>
        <source>%1; its state file is not recorded</source>
        <extracomment>The Format column of a backup made without a note of the state file it was made of (by an earlier version, or copied in by hand); %1 is the format and what else is known</extracomment>
        <translation>%1; ihr Spielstand ist nicht vermerkt</translation>
    </message>
    <message>
        <source>This backup is a %1, and &quot;%3&quot; is a %2 now: the emulator that wrote the state may not load a state of the other format. Restore it anyway?</source>
        <extracomment>%1 = the backup&apos;s format, %2 = the state file&apos;s format, %3 = the state file&apos;s name</extracomment>
        <translation>Diese Sicherung ist ein %1, und &quot;%3&quot; ist jetzt ein %2: Der Emulator, der den Spielstand geschrieben hat, lädt einen Spielstand des anderen Formats womöglich nicht. Trotzdem wiederherstellen?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Restore Anyway</source>
        <translation>&amp;Trotzdem wiederherstellen</translation>
    </message>
    <message>
        <source>Snapshots of %1&apos;s work RAM, newest first:</source>
        <extracomment>%1 is the running game&apos;s name.</extracomment>
        <translation>Schnappschüsse des Arbeitsspeichers von %1, neueste zuerst:</translation>
    </message>
    <message>
        <source>Restore writes the values this program edits back into the running game as the chosen snapshot holds them; the rest of work RAM stays as the game has it. The game&apos;s work RAM as it is now is kept as a snapshot first.</source>
        <translation>Wiederherstellen schreibt die Werte, die dieses Programm bearbeitet, so ins laufende Spiel zurück, wie der gewählte Schnappschuss sie enthält; der übrige Arbeitsspeicher bleibt, wie das Spiel ihn hat. Der Arbeitsspeicher des Spiels, wie er jetzt ist, wird zuvor als Schnappschuss abgelegt.</translation>
    </message>
    <message>
        <source>work RAM snapshot</source>
        <extracomment>The Format column of a snapshot of a running game&apos;s work RAM</extracomment>
        <translation>Schnappschuss des Arbeitsspeichers</translation>
    </message>
    <message>
        <source>There is no snapshot of this game yet: one is made before the program first writes into it.</source>
        <translation>Von diesem Spiel gibt es noch keinen Schnappschuss: Einer wird angelegt, bevor das Programm zum ersten Mal hineinschreibt.</translation>
    </message>
    <message>
        <source>The running game cannot be read now. %1</source>
        <extracomment>%1 is the reason, a sentence of its own.</extracomment>
        <translation>Das laufende Spiel kann jetzt nicht gelesen werden. %1</translation>
    </message>
    <message>
        <source>The snapshot holds the same values as the game now.</source>
        <translation>Der Schnappschuss enthält dieselben Werte wie das Spiel jetzt.</translation>
    </message>
    <message>
        <source>1 value differs from the game now:</source>
        <translation>1 Wert unterscheidet sich vom Spiel jetzt:</translation>
    </message>
    <message>
        <source>%1 values differ from the game now:</source>
        <translation>%1 Werte unterscheiden sich vom Spiel jetzt:</translation>
    </message>
    <message>
        <source>The running game holds the values of the snapshot made %1: nothing was written.</source>
        <translation>Das laufende Spiel enthält die Werte des Schnappschusses vom %1: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Restored the values of the snapshot made %1 into the running game; its work RAM as it was is kept as a snapshot.</source>
        <translation>Die Werte des Schnappschusses vom %1 sind im laufenden Spiel wiederhergestellt; sein Arbeitsspeicher, wie er war, ist als Schnappschuss abgelegt.</translation>
    </message>
    <message>
        <source>Restore the values of the snapshot made %1 into the running game &quot;%2&quot;? 1 value changes; the game&apos;s work RAM as it is now is kept as a snapshot first.</source>
        <extracomment>%1 is the snapshot&apos;s date and time, %2 the running game&apos;s name.</extracomment>
        <translation>Die Werte des Schnappschusses vom %1 im laufenden Spiel „%2“ wiederherstellen? 1 Wert ändert sich; der Arbeitsspeicher des Spiels, wie er jetzt ist, wird zuvor als Schnappschuss abgelegt.</translation>
    </message>
    <message>
        <source>Restore the values of the snapshot made %1 into the running game &quot;%2&quot;? %3 values change; the game&apos;s work RAM as it is now is kept as a snapshot first.</source>
        <extracomment>%1 is the snapshot&apos;s date and time, %2 the running game&apos;s name, %3 a count of values (more than one).</extracomment>
        <translation>Die Werte des Schnappschusses vom %1 im laufenden Spiel „%2“ wiederherstellen? %3 Werte ändern sich; der Arbeitsspeicher des Spiels, wie er jetzt ist, wird zuvor als Schnappschuss abgelegt.</translation>
    </message>
    <message>
        <source>Restore the values of the snapshot made %1 into the running game &quot;%2&quot;? The game holds the same values now; its work RAM as it is now is kept as a snapshot first.</source>
        <extracomment>%1 is the snapshot&apos;s date and time, %2 the running game&apos;s name.</extracomment>
        <translation>Die Werte des Schnappschusses vom %1 im laufenden Spiel „%2“ wiederherstellen? Das Spiel enthält jetzt dieselben Werte; sein Arbeitsspeicher, wie er jetzt ist, wird zuvor als Schnappschuss abgelegt.</translation>
    </message>
    <message>
        <source>Restore the backup made %1 over &quot;%2&quot;? The file as it is now cannot be read, so what changes is not known; it is backed up first.</source>
        <extracomment>%1 is the backup&apos;s date and time, %2 the state file&apos;s name.</extracomment>
        <translation>Die Sicherung vom %1 über „%2“ wiederherstellen? Die Datei kann in ihrem jetzigen Zustand nicht gelesen werden, daher ist nicht bekannt, was sich ändert; von ihr wird zuvor eine Sicherung angelegt.</translation>
    </message>
    <message>
        <source>Restore the backup made %1 over &quot;%2&quot;? No value this program shows changes, but other bytes of the state may; the file as it is now is backed up first.</source>
        <extracomment>%1 is the backup&apos;s date and time, %2 the state file&apos;s name.</extracomment>
        <translation>Die Sicherung vom %1 über „%2“ wiederherstellen? Kein Wert, den dieses Programm zeigt, ändert sich, andere Bytes des Spielstands aber womöglich; von der Datei in ihrem jetzigen Zustand wird zuvor eine Sicherung angelegt.</translation>
    </message>
    <message>
        <source>Restore the backup made %1 over &quot;%2&quot;? 1 value changes; the file as it is now is backed up first.</source>
        <extracomment>%1 is the backup&apos;s date and time, %2 the state file&apos;s name.</extracomment>
        <translation>Die Sicherung vom %1 über „%2“ wiederherstellen? 1 Wert ändert sich; von der Datei in ihrem jetzigen Zustand wird zuvor eine Sicherung angelegt.</translation>
    </message>
    <message>
        <source>Restore the backup made %1 over &quot;%2&quot;? %3 values change; the file as it is now is backed up first.</source>
        <extracomment>%1 is the backup&apos;s date and time, %2 the state file&apos;s name, %3 a count of values (more than one).</extracomment>
        <translation>Die Sicherung vom %1 über „%2“ wiederherstellen? %3 Werte ändern sich; von der Datei in ihrem jetzigen Zustand wird zuvor eine Sicherung angelegt.</translation>
    </message>
</context>
<context>
    <name>RetroArchPort</name>
    <message>
        <source>RetroArch does not answer at %1. In RetroArch, turn on Settings, Network, Network Commands (network_cmd_enable = &quot;true&quot; in retroarch.cfg) with the port %2, start the game, and try again.</source>
        <extracomment>%1 = the host and port asked (&quot;127.0.0.1:55355&quot;)</extracomment>
        <translation>RetroArch antwortet nicht unter %1. Schalten Sie in RetroArch Einstellungen, Netzwerk, Netzwerkbefehle ein (network_cmd_enable = &quot;true&quot; in retroarch.cfg) mit dem Port %2, starten Sie das Spiel und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no address this program can send to: give RetroArch&apos;s host as an address such as 127.0.0.1, or as localhost.</source>
        <extracomment>%1 = what the user gave as RetroArch&apos;s host</extracomment>
        <translation>„%1“ ist keine Adresse, an die dieses Programm senden kann: Geben Sie den Host von RetroArch als Adresse wie 127.0.0.1 oder als localhost an.</translation>
    </message>
    <message>
        <source>This program is still waiting for RetroArch&apos;s answer to an earlier request. Try again in a moment.</source>
        <translation>Dieses Programm wartet noch auf die Antwort von RetroArch auf eine frühere Anfrage. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>This program could not send to RetroArch at %1: %2</source>
        <extracomment>%1 = the host and port, %2 = the system&apos;s reason</extracomment>
        <translation>Dieses Programm konnte nicht an RetroArch unter %1 senden: %2</translation>
    </message>
    <message>
        <source>Another program than RetroArch answers at %1 (it said &quot;%2&quot;). Check the port in RetroArch&apos;s Network Commands setting.</source>
        <extracomment>%1 = the host and port, %2 = what came back</extracomment>
        <translation>Unter %1 antwortet ein anderes Programm als RetroArch (es sagte „%2“). Prüfen Sie den Port in der Einstellung „Netzwerkbefehle“ von RetroArch.</translation>
    </message>
    <message>
        <source>RetroArch at %1 runs no game: start the game in RetroArch, then connect again.</source>
        <extracomment>%1 = the host and port</extracomment>
        <translation>RetroArch unter %1 führt kein Spiel aus: Starten Sie das Spiel in RetroArch und verbinden Sie sich dann erneut.</translation>
    </message>
    <message>
        <source>RetroArch at %1 answered in a form this program does not know: &quot;%2&quot;.</source>
        <extracomment>%1 = the host and port, %2 = what came back</extracomment>
        <translation>RetroArch unter %1 antwortete in einer Form, die dieses Programm nicht kennt: „%2“.</translation>
    </message>
    <message>
        <source>RetroArch could not read the game&apos;s work RAM at %1: %2. Is the game a Super NES game, run by a core that gives its memory to RetroArch?</source>
        <extracomment>%1 = a work RAM address (&quot;$7E:0D00&quot;), %2 = RetroArch&apos;s reason, as it gave it</extracomment>
        <translation>RetroArch konnte den Arbeitsspeicher des Spiels bei %1 nicht lesen: %2. Ist das Spiel ein Super-NES-Spiel, ausgeführt von einem Core, der RetroArch seinen Speicher gibt?</translation>
    </message>
    <message>
        <source>RetroArch did not write the %1 bytes it was sent: it answered &quot;%2&quot;.</source>
        <extracomment>%1 = a count of bytes, %2 = RetroArch&apos;s answer</extracomment>
        <translation>RetroArch hat die %1 gesendeten Bytes nicht geschrieben: Es antwortete „%2“.</translation>
    </message>
    <message>
        <source>RetroArch did not answer a write, and its memory could not be read afterwards to learn whether the write landed: %1</source>
        <translation>RetroArch hat auf einen Schreibvorgang nicht geantwortet, und sein Speicher konnte danach nicht gelesen werden, um festzustellen, ob er angekommen ist: %1</translation>
    </message>
    <message>
        <source>RetroArch did not pause the game when asked.</source>
        <translation>RetroArch hat das Spiel auf Anfrage nicht angehalten.</translation>
    </message>
    <message>
        <source>RetroArch did not resume the game when asked.</source>
        <translation>RetroArch hat das Spiel auf Anfrage nicht fortgesetzt.</translation>
    </message>
    <message>
        <source>RetroArch at %1 stopped answering (it answered until %2).</source>
        <extracomment>%1 = the host and port asked (&quot;127.0.0.1:55355&quot;), %2 = the time of its last answer (&quot;14:02&quot;)</extracomment>
        <translation>RetroArch unter %1 antwortet nicht mehr (es antwortete bis %2).</translation>
    </message>
    <message>
        <source>RetroArch at %1 began to run another game while its memory was read.</source>
        <extracomment>%1 = the host and port</extracomment>
        <translation>RetroArch unter %1 hat begonnen, ein anderes Spiel auszuführen, während sein Speicher gelesen wurde.</translation>
    </message>
    <message>
        <source>RetroArch at %1 did not answer a write, and runs another game now: the write was not sent again.</source>
        <extracomment>%1 = the host and port</extracomment>
        <translation>RetroArch unter %1 hat auf einen Schreibvorgang nicht geantwortet und führt jetzt ein anderes Spiel aus: Der Schreibvorgang wurde nicht erneut gesendet.</translation>
    </message>
    <message>
        <source>RetroArch at %1 began to run another game while the bytes were written: the rest was not sent.</source>
        <extracomment>%1 = the host and port</extracomment>
        <translation>RetroArch unter %1 hat begonnen, ein anderes Spiel auszuführen, während die Bytes geschrieben wurden: Der Rest wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>RetroArch at %1 runs another game than the one meant: it was not paused or resumed.</source>
        <extracomment>%1 = the host and port</extracomment>
        <translation>RetroArch unter %1 führt ein anderes Spiel als das gemeinte aus: Es wurde weder angehalten noch fortgesetzt.</translation>
    </message>
</context>
<context>
    <name>SaveFlow</name>
    <message>
        <source>1 changed value written; another program saved the file at the same moment (see the message).</source>
        <translation>1 geänderter Wert geschrieben; ein anderes Programm hat die Datei im selben Moment gespeichert (siehe Meldung).</translation>
    </message>
    <message>
        <source>%1 changed values written; another program saved the file at the same moment (see the message).</source>
        <translation>%1 geänderte Werte geschrieben; ein anderes Programm hat die Datei im selben Moment gespeichert (siehe Meldung).</translation>
    </message>
    <message>
        <source>Backup of the file as it was: %1</source>
        <extracomment>The status bar message&apos;s tooltip, after the message; %1 is the path of the backup file.</extracomment>
        <translation>Sicherung der Datei im vorherigen Zustand: %1</translation>
    </message>
    <message>
        <source>Nothing to save: no value was changed in %1.</source>
        <extracomment>%1 names a window (&quot;Battle Editor&quot;) or &quot;the character statistics&quot;.</extracomment>
        <translation>Nichts zu speichern: In „%1“ wurde kein Wert geändert.</translation>
    </message>
    <message>
        <source>The %1 holds unsaved values. Save them into the state file first?</source>
        <extracomment>%1 names one window: &quot;Battle Editor&quot;, &quot;main window&quot;.</extracomment>
        <translation>In „%1“ gibt es ungespeicherte Werte. Zuerst in die Spielstanddatei speichern?</translation>
    </message>
    <message>
        <source>These windows hold unsaved values: %1. Save them into the state file first?</source>
        <extracomment>%1 is a list of windows&apos; names, separated by commas.</extracomment>
        <translation>Diese Fenster enthalten ungespeicherte Werte: %1. Zuerst in die Spielstanddatei speichern?</translation>
    </message>
    <message>
        <source>Saved 1 value; backup made.</source>
        <translation>1 Wert gespeichert; Sicherung angelegt.</translation>
    </message>
    <message>
        <source>Saved %1 values; backup made.</source>
        <translation>%1 Werte gespeichert; Sicherung angelegt.</translation>
    </message>
    <message>
        <source>Saved 1 value.</source>
        <translation>1 Wert gespeichert.</translation>
    </message>
    <message>
        <source>Saved %1 values.</source>
        <translation>%1 Werte gespeichert.</translation>
    </message>
    <message>
        <source>1 value</source>
        <translation>1 Wert</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 Werte</translation>
    </message>
    <message>
        <source>%1 windows</source>
        <extracomment>%1 is a count of windows, more than one.</extracomment>
        <translation>%1 Fenstern</translation>
    </message>
    <message>
        <source>Saved %1 from %2; another program saved the file at the same moment (see the message).</source>
        <extracomment>Save All; %1 is &quot;1 value&quot; or &quot;5 values&quot;, %2 is &quot;2 windows&quot;.</extracomment>
        <translation>%1 aus %2 gespeichert; ein anderes Programm hat die Datei im selben Moment gespeichert (siehe die Meldung).</translation>
    </message>
    <message>
        <source>Saved %1 from %2; backup made.</source>
        <extracomment>Save All; %1 is &quot;1 value&quot; or &quot;5 values&quot;, %2 is &quot;2 windows&quot;.</extracomment>
        <translation>%1 aus %2 gespeichert; Sicherung angelegt.</translation>
    </message>
    <message>
        <source>Saved %1 from %2.</source>
        <extracomment>Save All; %1 is &quot;1 value&quot; or &quot;5 values&quot;, %2 is &quot;2 windows&quot;.</extracomment>
        <translation>%1 aus %2 gespeichert.</translation>
    </message>
    <message>
        <source>- %1, %2: read here %3, yours %4, in the game now %5</source>
        <extracomment>A line of the list of values the game changed: %1 = a window (&quot;Main window&quot;), %2 = a field (&quot;Corra&apos;s HP&quot;), %3 = the value read here, %4 = the value the save would write, %5 = the value the game holds now.</extracomment>
        <translation>- %1, %2: hier gelesen %3, Ihr Wert %4, jetzt im Spiel %5</translation>
    </message>
    <message>
        <source>- %1, %2: read here %3, yours %4, in the file now %5</source>
        <translation>- %1, %2: hier gelesen %3, Ihr Wert %4, jetzt in der Datei %5</translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <extracomment>The last line of the list of changed values; %1 is how many more there are.</extracomment>
        <translation>- und %1 weitere</translation>
    </message>
    <message>
        <source>The game changed %1 of the windows&apos; values since they were read here:</source>
        <extracomment>Save All into a running game; %1 is a count of values. The list of values follows.</extracomment>
        <translation>Das Spiel hat %1 der Werte der Fenster geändert, seit sie hier gelesen wurden:</translation>
    </message>
    <message>
        <source>Save only the values you changed into the game as it is now, read the game again (the unsaved values of every window are lost), or cancel?</source>
        <translation>Nur die von Ihnen geänderten Werte in das Spiel speichern, wie es jetzt ist, das Spiel erneut lesen (die ungespeicherten Werte aller Fenster gehen verloren) oder abbrechen?</translation>
    </message>
    <message>
        <source>The game changed %1 of this window&apos;s values since they were read here:</source>
        <extracomment>A save into a running game; %1 is a count of values. The list of values follows.</extracomment>
        <translation>Das Spiel hat %1 der Werte dieses Fensters geändert, seit sie hier gelesen wurden:</translation>
    </message>
    <message>
        <source>Save only the values you changed into the game as it is now, read the game again (the unsaved values of this window are lost), or cancel?</source>
        <translation>Nur die von Ihnen geänderten Werte in das Spiel speichern, wie es jetzt ist, das Spiel erneut lesen (die ungespeicherten Werte dieses Fensters gehen verloren) oder abbrechen?</translation>
    </message>
    <message>
        <source>Another program changed %1 of the windows&apos; values in &quot;%2&quot; since they were read here, or put another file in its place:</source>
        <extracomment>Save All; %1 is a count of values, %2 the path of the state file. The list of values follows.</extracomment>
        <translation>Ein anderes Programm hat %1 der Werte der Fenster in „%2“ geändert, seit sie hier gelesen wurden, oder eine andere Datei an ihre Stelle gesetzt:</translation>
    </message>
    <message>
        <source>Save only the values you changed into the file as it is now, reload the file (the unsaved values of every window are lost), or cancel?</source>
        <translation>Nur die von Ihnen geänderten Werte in die Datei, wie sie jetzt ist, speichern, die Datei neu laden (die ungespeicherten Werte aller Fenster gehen verloren) oder abbrechen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer the file this window read: another file was put in its place, and %2 of this window&apos;s values differ in it:</source>
        <extracomment>%1 is the path of the state file, %2 a count of values. The list of values follows.</extracomment>
        <translation>„%1“ ist nicht mehr die Datei, die dieses Fenster gelesen hat: Eine andere Datei wurde an ihre Stelle gesetzt, und %2 der Werte dieses Fensters weichen darin ab:</translation>
    </message>
    <message>
        <source>Another program changed %1 of this window&apos;s values in &quot;%2&quot; since they were read here:</source>
        <extracomment>%1 is a count of values, %2 the path of the state file. The list of values follows.</extracomment>
        <translation>Ein anderes Programm hat %1 der Werte dieses Fensters in „%2“ geändert, seit sie hier gelesen wurden:</translation>
    </message>
    <message>
        <source>Save only the values you changed into the file as it is now, reload the file (the unsaved values of this window are lost), or cancel?</source>
        <translation>Nur die von Ihnen geänderten Werte in die Datei in ihrem jetzigen Zustand speichern, die Datei neu laden (die ungespeicherten Werte dieses Fensters gehen verloren) oder abbrechen?</translation>
    </message>
    <message>
        <source>The %1 holds unsaved values. Save them into the running game %2 first?</source>
        <extracomment>%1 names one window: &quot;Battle Editor&quot;, &quot;main window&quot;; %2 the running game (&quot;test (RetroArch)&quot;).</extracomment>
        <translation>In „%1“ gibt es ungespeicherte Werte. Zuerst in das laufende Spiel %2 speichern?</translation>
    </message>
    <message>
        <source>These windows hold unsaved values: %1. Save them into the running game %2 first?</source>
        <translation>Diese Fenster enthalten ungespeicherte Werte: %1. Zuerst in das laufende Spiel %2 speichern?</translation>
    </message>
    <message>
        <source>These values went into the game before the save stopped:</source>
        <extracomment>After the message about a save into a running game that stopped; the list of values follows.</extracomment>
        <translation>Diese Werte gingen in das Spiel, bevor das Speichern abbrach:</translation>
    </message>
    <message>
        <source>- %1, %2: %3</source>
        <extracomment>A line of the list of values written into the game: %1 = a window (&quot;Main window&quot;), %2 = a field (&quot;Corra&apos;s HP&quot;), %3 = the value written.</extracomment>
        <translation>- %1, %2: %3</translation>
    </message>
    <message>
        <source>Saved %1 from %2 into the game, with a note (see the message).</source>
        <extracomment>Save All into a running game; %1 is &quot;1 value&quot; or &quot;5 values&quot;, %2 is &quot;2 windows&quot;.</extracomment>
        <translation>%1 aus %2 in das Spiel gespeichert, mit Hinweis (siehe die Meldung).</translation>
    </message>
    <message>
        <source>Saved 1 value into the game, with a note (see the message).</source>
        <translation>1 Wert in das Spiel gespeichert, mit Hinweis (siehe die Meldung).</translation>
    </message>
    <message>
        <source>Saved %1 values into the game, with a note (see the message).</source>
        <translation>%1 Werte in das Spiel gespeichert, mit Hinweis (siehe die Meldung).</translation>
    </message>
</context>
<context>
    <name>SaveStateFile</name>
    <message>
        <source>No save state file is chosen.</source>
        <translation>Es ist keine Spielstanddatei ausgewählt.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a save state file.</source>
        <translation>„%1“ ist ein Ordner, keine Spielstanddatei.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be opened for writing: %2.</source>
        <translation>Die Datei „%1“ kann nicht zum Schreiben geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be examined: %2.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>Die Datei „%1“ kann nicht geprüft werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (it is a pipe, a device or a socket), so it cannot be a save state.</source>
        <translation>„%1“ ist keine reguläre Datei (sondern eine Pipe, ein Gerät oder ein Socket) und kann daher kein Spielstand sein.</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot; failed: the file ended early.</source>
        <translation>Das Lesen von „%1“ ist fehlgeschlagen: Die Datei endete vorzeitig.</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot; failed: %2.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>Das Lesen von „%1“ ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a save state this program reads: it has %2 bytes, more than any emulator&apos;s state.</source>
        <extracomment>%1 = the file&apos;s path, %2 = its length in bytes</extracomment>
        <translation>Die Datei „%1“ ist kein Spielstand, den dieses Programm liest: Sie hat %2 Bytes, mehr als der Spielstand irgendeines Emulators.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2.</source>
        <extracomment>%1 = the file&apos;s path, %2 = why, a clause from the list of a state&apos;s problems (&quot;it is a gzip file, but its header is cut off&quot;)</extracomment>
        <translation>Die Datei „%1“ kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is a %2; the value at ZSNES offset %3 lies outside the console&apos;s work RAM, so this program cannot find it there.</source>
        <extracomment>%1 = the file&apos;s path, %2 = its format (&quot;Snes9x state, compressed&quot;), %3 = a byte offset</extracomment>
        <translation>Die Datei „%1“ hat das Format „%2“; der Wert am ZSNES-Offset %3 liegt außerhalb des Arbeits-RAMs der Konsole, daher kann dieses Programm ihn dort nicht finden.</translation>
    </message>
    <message>
        <source>It changed on disk a moment ago: another program (the emulator, say) may have been writing it. Try again once it has finished.</source>
        <extracomment>Follows, after a space, a message that says why a file cannot be used</extracomment>
        <translation>Die Datei wurde gerade eben auf dem Datenträger geändert: Möglicherweise hat ein anderes Programm (etwa der Emulator) hineingeschrieben. Versuchen Sie es erneut, wenn es damit fertig ist.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: a backup of it could not be made first: %2.</source>
        <extracomment>%1 = the file&apos;s path, %2 = why, a clause (&quot;the backups folder &quot;x&quot; cannot be made: ...&quot;)</extracomment>
        <translation>Nichts wurde in „%1“ gespeichert: Zuvor konnte keine Sicherung davon angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: another program (the emulator, say) kept writing it while this program tried to save. Try again in a moment.</source>
        <translation>Nichts wurde in „%1“ gespeichert: Ein anderes Programm (etwa der Emulator) hat ständig hineingeschrieben, während dieses Programm zu speichern versuchte. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: the backup cannot be used. %2</source>
        <extracomment>%1 = the state file&apos;s path, %2 = a message saying why the backup cannot be used</extracomment>
        <translation>Nichts wurde in „%1“ wiederhergestellt: Die Sicherung kann nicht verwendet werden. %2</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: the backup &quot;%2&quot; changed while it was read.</source>
        <translation>Nichts wurde in „%1“ wiederhergestellt: Die Sicherung „%2“ hat sich beim Lesen geändert.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1</source>
        <extracomment>%1 = a message saying why the state file cannot be opened</extracomment>
        <translation>Nichts wurde wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: a backup of the file as it is now could not be made first: %2.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = why, a clause (&quot;the backups folder &quot;x&quot; cannot be made: ...&quot;)</extracomment>
        <translation>Nichts wurde in „%1“ wiederhergestellt: Zuvor konnte keine Sicherung der Datei in ihrem jetzigen Zustand angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: another program (the emulator, say) kept writing it while this program tried to restore it. Try again in a moment.</source>
        <translation>Nichts wurde in „%1“ wiederhergestellt: Ein anderes Programm (etwa der Emulator) hat ständig hineingeschrieben, während dieses Programm die Wiederherstellung versuchte. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Your values are still in this window: save again to write them into it.</source>
        <extracomment>Follows a message about a save that failed, as its last sentence</extracomment>
        <translation>Ihre Werte sind noch in diesem Fenster: Speichern Sie erneut, um sie in die Datei zu schreiben.</translation>
    </message>
    <message>
        <source>The save did not complete; part of the values may have been written. A backup of the file as it was is in the backups folder.</source>
        <extracomment>Follows, on its own line, a message about a write that failed</extracomment>
        <translation>Das Speichern wurde nicht abgeschlossen; ein Teil der Werte wurde möglicherweise geschrieben. Eine Sicherung der Datei im vorherigen Zustand liegt im Sicherungsordner.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed at byte %2: %3.
%4</source>
        <extracomment>%1 = the file&apos;s path, %2 = a byte offset, %3 = the system&apos;s reason, %4 = a sentence saying what the file holds now</extracomment>
        <translation>Das Schreiben von „%1“ ist bei Byte %2 fehlgeschlagen: %3.
%4</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed when its data was flushed to the disk: %2.
%3</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason, %3 = a sentence saying what the file holds now</extracomment>
        <translation>Das Schreiben von „%1“ ist beim Übertragen der Daten auf den Datenträger fehlgeschlagen: %2.
%3</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed when the file was closed: %2.
%3</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason, %3 = a sentence saying what the file holds now</extracomment>
        <translation>Das Schreiben von „%1“ ist beim Schließen der Datei fehlgeschlagen: %2.
%3</translation>
    </message>
    <message>
        <source>Your changes may not be saved: &quot;%1&quot; cannot be read back, because another program (the emulator, say) removed or replaced it while this program was saving into it. %2</source>
        <extracomment>%1 = the file&apos;s path, %2 = a closing sentence saying the values are still in the window</extracomment>
        <translation>Ihre Änderungen sind möglicherweise nicht gespeichert: „%1“ kann nicht zurückgelesen werden, weil ein anderes Programm (etwa der Emulator) die Datei entfernt oder ersetzt hat, während dieses Programm darin speicherte. %2</translation>
    </message>
    <message>
        <source>Your changes were not saved: another program (the emulator, say) put a new file in the place of &quot;%1&quot; while this program was saving into it. The file holds that program&apos;s save, whole. %2</source>
        <extracomment>%1 = the file&apos;s path, %2 = a closing sentence saying the values are still in the window</extracomment>
        <translation>Ihre Änderungen wurden nicht gespeichert: Ein anderes Programm (etwa der Emulator) hat eine neue Datei an die Stelle von „%1“ gesetzt, während dieses Programm darin speicherte. Die Datei enthält vollständig den Spielstand jenes Programms. %2</translation>
    </message>
    <message>
        <source>Your changes may not be saved: another program (the emulator, say) emptied or cut short &quot;%1&quot; while this program was saving into it; it now has %2 bytes. Load it again once that program has finished writing it. %3</source>
        <extracomment>%1 = the file&apos;s path, %2 = its length in bytes now, %3 = a closing sentence saying the values are still in the window</extracomment>
        <translation>Ihre Änderungen sind möglicherweise nicht gespeichert: Ein anderes Programm (etwa der Emulator) hat „%1“ geleert oder gekürzt, während dieses Programm darin speicherte; die Datei hat jetzt %2 Bytes. Laden Sie sie erneut, sobald jenes Programm mit dem Schreiben fertig ist. %3</translation>
    </message>
    <message>
        <source>Your changes were not saved: another program (the emulator, say) saved &quot;%1&quot; while this program was saving into it, and its save took their place. The file holds that program&apos;s save. %2</source>
        <extracomment>%1 = the file&apos;s path, %2 = a closing sentence saying the values are still in the window</extracomment>
        <translation>Ihre Änderungen wurden nicht gespeichert: Ein anderes Programm (etwa der Emulator) hat „%1“ gespeichert, während dieses Programm darin speicherte, und der Spielstand des anderen Programms ist an die Stelle Ihrer Änderungen getreten. Die Datei enthält den Spielstand jenes Programms. %2</translation>
    </message>
    <message>
        <source>Another program (the emulator, say) saved &quot;%1&quot; at the same moment as this program: the file holds that program&apos;s save, with your changed values written into it.</source>
        <extracomment>%1 = the file&apos;s path</extracomment>
        <translation>Ein anderes Programm (etwa der Emulator) hat „%1“ im selben Moment gespeichert wie dieses Programm: Die Datei enthält den Spielstand jenes Programms, mit Ihren geänderten Werten darin.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: it cannot be examined: %2.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>Nichts wurde in „%1“ gespeichert: Die Datei kann nicht geprüft werden: %2.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: a new file could not be made in its folder: %2. The file is as it was.</source>
        <translation>Nichts wurde in „%1“ gespeichert: In ihrem Ordner konnte keine neue Datei angelegt werden: %2. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: writing its new version failed at byte %2: %3. The file is as it was.</source>
        <extracomment>%1 = the file&apos;s path, %2 = a byte offset, %3 = the system&apos;s reason</extracomment>
        <translation>Nichts wurde in „%1“ gespeichert: Das Schreiben der neuen Fassung ist bei Byte %2 fehlgeschlagen: %3. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: its new version could not be flushed to the disk: %2. The file is as it was.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>Nichts wurde in „%1“ gespeichert: Die neue Fassung konnte nicht auf den Datenträger geschrieben werden: %2. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: its new version cannot be examined: %2. The file is as it was.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>Nichts wurde in „%1“ gespeichert: Die neue Fassung kann nicht geprüft werden: %2. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: closing its new version failed: %2. The file is as it was.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>Nichts wurde in „%1“ gespeichert: Das Schließen der neuen Fassung ist fehlgeschlagen: %2. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: its new version could not take its place: %2. The file is as it was.</source>
        <translation>Nichts wurde in „%1“ gespeichert: Die neue Fassung konnte nicht an ihre Stelle treten: %2. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>The save did not complete, and the file may be damaged. A backup of the file as it was is in the backups folder: %1.</source>
        <extracomment>Follows, on its own line, a message about a write that failed; %1 = the backup&apos;s path</extracomment>
        <translation>Das Speichern wurde nicht abgeschlossen, und die Datei ist möglicherweise beschädigt. Eine Sicherung der Datei im vorherigen Zustand liegt im Sicherungsordner: %1.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed while its new contents were written: %2.
%3</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason, %3 = a sentence saying what the file holds now</extracomment>
        <translation>Das Schreiben von „%1“ ist beim Schreiben des neuen Inhalts fehlgeschlagen: %2.
%3</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed when it was cut to its new length: %2.
%3</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason, %3 = a sentence saying what the file holds now</extracomment>
        <translation>Das Schreiben von „%1“ ist beim Kürzen auf die neue Länge fehlgeschlagen: %2.
%3</translation>
    </message>
    <message>
        <source>A save another program made of the file during this save is kept in &quot;%1&quot;.</source>
        <extracomment>Follows a message about a save that failed, as its last sentence; %1 = a file&apos;s path</extracomment>
        <translation>Ein Spielstand, den ein anderes Programm während dieses Speicherns in die Datei geschrieben hat, wird in „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>The backup was not restored: another program (the emulator, say) saved &quot;%1&quot; while this program was restoring it, and its save took the place of the backup. The file holds that program&apos;s save; restore again to put the backup back.%2</source>
        <extracomment>%1 = the file&apos;s path, %2 = nothing, or a space and a sentence saying where another program&apos;s save is kept</extracomment>
        <translation>Die Sicherung wurde nicht wiederhergestellt: Ein anderes Programm (etwa der Emulator) hat „%1“ gespeichert, während dieses Programm die Datei wiederherstellte, und der Spielstand des anderen Programms ist an die Stelle der Sicherung getreten. Die Datei enthält den Spielstand jenes Programms; führen Sie die Wiederherstellung erneut aus, um die Sicherung zurückzuschreiben.%2</translation>
    </message>
    <message>
        <source>Your changes were not saved: another program (the emulator, say) saved &quot;%1&quot; while this program was saving it, and its save took the place of this program&apos;s. The file holds that program&apos;s save. %2%3</source>
        <extracomment>%1 = the file&apos;s path, %2 = a sentence saying the values are still in the window, %3 = nothing, or a space and a sentence saying where another program&apos;s save is kept</extracomment>
        <translation>Ihre Änderungen wurden nicht gespeichert: Ein anderes Programm (etwa der Emulator) hat „%1“ gespeichert, während dieses Programm die Datei speicherte, und der Spielstand des anderen Programms ist an die Stelle des Spielstands dieses Programms getreten. Die Datei enthält den Spielstand jenes Programms. %2%3</translation>
    </message>
    <message>
        <source>Another program (the emulator, say) saved &quot;%1&quot; while this program was restoring it, and the backup took the place of that save. The other program&apos;s save is kept in &quot;%2&quot;; to go back to it, copy that file over &quot;%1&quot; or load it in the emulator.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the path of the copy of the other program&apos;s save</extracomment>
        <translation>Ein anderes Programm (etwa der Emulator) hat „%1“ gespeichert, während dieses Programm die Datei wiederherstellte, und die Sicherung ist an die Stelle jenes Spielstands getreten. Der Spielstand des anderen Programms wird in „%2“ aufbewahrt; um zu ihm zurückzukehren, kopieren Sie diese Datei über „%1“ oder laden Sie sie im Emulator.</translation>
    </message>
    <message>
        <source>Another program (the emulator, say) saved &quot;%1&quot; while this program was saving it, and this program&apos;s save took the place of that one: the file holds the state as it was read here, with your changed values. The other program&apos;s save is kept in &quot;%2&quot;; to go back to it, copy that file over &quot;%1&quot; or load it in the emulator.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the path of the copy of the other program&apos;s save</extracomment>
        <translation>Ein anderes Programm (etwa der Emulator) hat „%1“ gespeichert, während dieses Programm die Datei speicherte, und der Spielstand dieses Programms ist an die Stelle jenes Spielstands getreten: Die Datei enthält den Spielstand, wie er hier gelesen wurde, mit Ihren geänderten Werten. Der Spielstand des anderen Programms wird in „%2“ aufbewahrt; um zu ihm zurückzukehren, kopieren Sie diese Datei über „%1“ oder laden Sie sie im Emulator.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a whole Lumenward save state: it was cut short, or it is another kind of file (it has %2 bytes; a state has at least %3).</source>
        <extracomment>%1 = the file&apos;s path, %2 = its length in bytes, %3 = the length needed</extracomment>
        <translation>Die Datei „%1“ ist kein vollständiger Lumenward-Spielstand: sie wurde gekürzt, oder sie ist eine andere Art von Datei (sie hat %2 Bytes; ein Spielstand hat mindestens %3).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be opened safely: the name &quot;%2&quot; holds bytes that are not text in this system&apos;s encoding (shown as �), so this program cannot be sure to open that very file and not another whose name reads alike. Give it (or its folder) a name without them and open it again.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the file or folder whose name is the problem</extracomment>
        <translation>Die Datei &quot;%1&quot; kann nicht sicher geöffnet werden: Der Name &quot;%2&quot; enthält Bytes, die in der Kodierung dieses Systems kein Text sind (angezeigt als �); daher kann dieses Programm nicht sicher sein, genau diese Datei zu öffnen und keine andere mit gleich aussehendem Namen. Geben Sie ihr (oder ihrem Ordner) einen Namen ohne solche Bytes und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: a new file could not be made in its folder: %2. The file is as it was, and the backup is kept.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>In &quot;%1&quot; wurde nichts wiederhergestellt: In seinem Ordner konnte keine neue Datei angelegt werden: %2. Die Datei ist unverändert, und die Sicherung bleibt erhalten.</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: the backup could not be written into a new file beside it: %2. The file is as it was, and the backup is kept.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>In &quot;%1&quot; wurde nichts wiederhergestellt: Die Sicherung konnte nicht in eine neue Datei daneben geschrieben werden: %2. Die Datei ist unverändert, und die Sicherung bleibt erhalten.</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: the backup could not take its place: %2. The file is as it was.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>In &quot;%1&quot; wurde nichts wiederhergestellt: Die Sicherung konnte nicht an ihre Stelle treten: %2. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>What another program began to save into the file during this save is kept, as it is (not a whole state), in &quot;%1&quot;.</source>
        <extracomment>Follows a message about a save that failed, as its last sentence; %1 = a file&apos;s path</extracomment>
        <translation>Was ein anderes Programm während dieses Speicherns in die Datei zu speichern begann, ist unverändert (kein vollständiger Spielstand) in &quot;%1&quot; aufbewahrt.</translation>
    </message>
    <message>
        <source>Another program (the emulator, say) began to save &quot;%1&quot; while this program was restoring it, and had not finished when the backup took the place of that save. What it had written is kept, as it is, in &quot;%2&quot; (%3 bytes, not a whole state); if that program finishes its save, it finishes it there.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the path the other program&apos;s unfinished save is kept at, %3 = its length in bytes</extracomment>
        <translation>Ein anderes Programm (etwa der Emulator) begann &quot;%1&quot; zu speichern, während dieses Programm die Datei wiederherstellte, und war noch nicht fertig, als die Sicherung an die Stelle dieses Speicherns trat. Was es geschrieben hatte, ist unverändert in &quot;%2&quot; aufbewahrt (%3 Bytes, kein vollständiger Spielstand); beendet jenes Programm sein Speichern, beendet es es dort.</translation>
    </message>
    <message>
        <source>Another program (the emulator, say) began to save &quot;%1&quot; while this program was saving it, and had not finished when this program&apos;s save took the place of that one. What it had written is kept, as it is, in &quot;%2&quot; (%3 bytes, not a whole state); if that program finishes its save, it finishes it there.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the path the other program&apos;s unfinished save is kept at, %3 = its length in bytes</extracomment>
        <translation>Ein anderes Programm (etwa der Emulator) begann &quot;%1&quot; zu speichern, während dieses Programm die Datei speicherte, und war noch nicht fertig, als das Speichern dieses Programms an die Stelle jenes Speicherns trat. Was es geschrieben hatte, ist unverändert in &quot;%2&quot; aufbewahrt (%3 Bytes, kein vollständiger Spielstand); beendet jenes Programm sein Speichern, beendet es es dort.</translation>
    </message>
    <message>
        <source>Nothing was written into &quot;%1&quot;: the new file could not take its place (%2), and the file as it was could not be put back. The file as it was is whole, in &quot;%3&quot;; give it its name again to have it back.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason, %3 = the path the file is at now</extracomment>
        <translation>In &quot;%1&quot; wurde nichts geschrieben: Die neue Datei konnte nicht an ihre Stelle treten (%2), und die Datei, wie sie war, konnte nicht zurückgelegt werden. Die Datei, wie sie war, ist vollständig in &quot;%3&quot;; geben Sie ihr wieder ihren Namen, um sie zurückzubekommen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a ZSNES save state, nor a state of Snes9x, RetroArch, Mednafen, Mesen 2, ares or bsnes that this program reads: %2.</source>
        <extracomment>%1 = the file&apos;s path, %2 = what it holds, a clause (&quot;it starts with the bytes 00 01 02&quot;)</extracomment>
        <translation>Die Datei „%1“ ist weder ein ZSNES-Spielstand noch ein Spielstand von Snes9x, RetroArch, Mednafen, Mesen 2, ares oder bsnes, den dieses Programm liest: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file stored on a disk: the system makes up what it holds as it is read (as in /proc and /sys), so it cannot be a save state.</source>
        <extracomment>%1 = the file&apos;s path</extracomment>
        <translation>„%1“ ist keine auf einem Datenträger gespeicherte Datei: Das System erzeugt ihren Inhalt erst beim Lesen (wie in /proc und /sys), daher kann sie kein Spielstand sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link to &quot;%2&quot;: a backup is put back only in the place of the state file itself, never into the file a link leads to.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the path the link leads to</extracomment>
        <translation>„%1“ ist eine symbolische Verknüpfung auf „%2“: Eine Sicherung wird nur an die Stelle der Spielstanddatei selbst zurückgelegt, nie in die Datei, auf die eine Verknüpfung verweist.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist, and neither does its folder &quot;%2&quot;.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the folder it was in</extracomment>
        <translation>Die Datei „%1“ existiert nicht, und ihr Ordner „%2“ ebenso wenig.</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: a new file could not be made in its folder: %2. The backup is kept.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>In „%1“ wurde nichts wiederhergestellt: In seinem Ordner konnte keine neue Datei angelegt werden: %2. Die Sicherung bleibt erhalten.</translation>
    </message>
    <message>
        <source>The backup was not restored: another program (the emulator, say) began to save &quot;%1&quot; while this program was copying the backup into its place, and the file now holds neither whole (%2 bytes): what that program wrote is at its start, with the end of the backup after it. Let that program save the state again, or restore again once it has finished.%3</source>
        <extracomment>%1 = the file&apos;s path, %2 = its length in bytes, %3 = nothing, or a space and a sentence saying where another program&apos;s save is kept</extracomment>
        <translation>Die Sicherung wurde nicht wiederhergestellt: Ein anderes Programm (etwa der Emulator) hat begonnen, „%1“ zu speichern, während dieses Programm die Sicherung an ihre Stelle kopierte, und die Datei enthält jetzt keines von beiden vollständig (%2 Bytes): Was jenes Programm geschrieben hat, steht an ihrem Anfang, dahinter das Ende der Sicherung. Lassen Sie jenes Programm den Spielstand erneut speichern, oder stellen Sie erneut wieder her, sobald es fertig ist.%3</translation>
    </message>
    <message>
        <source>Your changes were not saved: another program (the emulator, say) began to save &quot;%1&quot; while this program was copying its save into its place, and the file now holds neither save whole (%2 bytes): what that program wrote is at its start, with the end of this program&apos;s save after it. Let that program save the state again, then load it. %3%4</source>
        <extracomment>%1 = the file&apos;s path, %2 = its length in bytes, %3 = a sentence saying the values are still in the window, %4 = nothing, or a space and a sentence saying where another program&apos;s save is kept</extracomment>
        <translation>Ihre Änderungen wurden nicht gespeichert: Ein anderes Programm (etwa der Emulator) hat begonnen, „%1“ zu speichern, während dieses Programm seinen Spielstand an ihre Stelle kopierte, und die Datei enthält jetzt keinen der beiden Spielstände vollständig (%2 Bytes): Was jenes Programm geschrieben hat, steht an ihrem Anfang, dahinter das Ende des Spielstands dieses Programms. Lassen Sie jenes Programm den Spielstand erneut speichern, und laden Sie ihn dann. %3%4</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; as it was before this program wrote it, which was set aside while the new version took its place, could not be read: %2. Its size and modification time were as this program had read it, so it held no other program&apos;s save; it was removed.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>Die Datei „%1“, wie sie war, bevor dieses Programm sie schrieb, und die beiseitegelegt wurde, während die neue Fassung ihren Platz einnahm, konnte nicht gelesen werden: %2. Ihre Größe und Änderungszeit waren so, wie dieses Programm sie gelesen hatte, also enthielt sie keinen Spielstand eines anderen Programms; sie wurde entfernt.</translation>
    </message>
    <message>
        <source>Another program (the emulator, say) wrote &quot;%1&quot; while this program was writing it, and the new version took the place of what that program wrote. That could not be read (%3), so it is kept as it is in &quot;%2&quot;.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the path what another program wrote is kept at, %3 = the system&apos;s reason</extracomment>
        <translation>Ein anderes Programm (etwa der Emulator) hat „%1“ geschrieben, während dieses Programm die Datei schrieb, und die neue Fassung hat den Platz dessen eingenommen, was jenes Programm geschrieben hat. Das konnte nicht gelesen werden (%3), daher bleibt es unverändert in „%2“ erhalten.</translation>
    </message>
</context>
<context>
    <name>SessionGuard</name>
    <message>
        <source>lumenward: cannot watch for signals: %1
</source>
        <extracomment>Printed on the terminal; %1 is the system&apos;s reason.</extracomment>
        <translation>lumenward: Signale können nicht überwacht werden: %1
</translation>
    </message>
    <message>
        <source>lumenward: the unsaved values could not be kept: %1
</source>
        <extracomment>Printed on the terminal; %1 is the reason.</extracomment>
        <translation>lumenward: die ungespeicherten Werte konnten nicht aufbewahrt werden: %1
</translation>
    </message>
</context>
<context>
    <name>SideEditor</name>
    <message>
        <source>ticked</source>
        <extracomment>A check box&apos;s state, in the list of values kept when the program ended.</extracomment>
        <translation>angehakt</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>nicht angehakt</translation>
    </message>
    <message>
        <source>&amp;Save to State</source>
        <translation>In Spielstand s&amp;peichern</translation>
    </message>
    <message>
        <source>%1, %2: &quot;%3&quot; is not a whole number from %4 to %5. Nothing was saved.</source>
        <extracomment>%1 is the window&apos;s title (&quot;Item Editor&quot;), %2 a box&apos;s name (&quot;Slot 3 amount&quot;), %3 the text in the box, %4 and %5 the lowest and highest number.</extracomment>
        <translation>%1, %2: „%3“ ist keine ganze Zahl von %4 bis %5. Nichts wurde gespeichert.</translation>
    </message>
</context>
<context>
    <name>StateFormats</name>
    <message>
        <source>it is a bsnes state, but it is cut off in its header</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein bsnes-Spielstand, aber er ist im Header abgeschnitten</translation>
    </message>
    <message>
        <source>it starts as a bsnes state does, but neither as one of bsnes-mercury (its version, 27, in bytes 4 to 7) nor as one of bsnes v115 (its length there: bytes 4 to 7 give %1, and it holds %2 bytes)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>sie beginnt wie ein bsnes-Spielstand, aber weder wie einer von bsnes-mercury (dessen Version, 27, in den Bytes 4 bis 7) noch wie einer von bsnes v115 (dessen Länge dort: Die Bytes 4 bis 7 ergeben %1, und die Datei enthält %2 Bytes)</translation>
    </message>
    <message>
        <source>it is a bsnes state of version &quot;%1&quot;, which this program does not know (it knows %2)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein bsnes-Spielstand der Version „%1“, die dieses Programm nicht kennt (es kennt %2)</translation>
    </message>
    <message>
        <source>it is a bsnes state, but it is cut off before the end of its work RAM</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein bsnes-Spielstand, aber er ist vor dem Ende seines Arbeits-RAMs abgeschnitten</translation>
    </message>
    <message>
        <source>it is a bsnes state, but it was not saved at a point where the console can resume (as for rewinding), so where its work RAM lies cannot be known for sure</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein bsnes-Spielstand, aber er wurde nicht an einem Punkt gespeichert, an dem die Konsole fortfahren kann (wie beim Zurückspulen), daher lässt sich nicht sicher feststellen, wo sein Arbeits-RAM liegt</translation>
    </message>
    <message>
        <source>it is a bsnes state, but its PPU mode reads %1, not 0 or 1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein bsnes-Spielstand, aber sein PPU-Modus lautet %1, nicht 0 oder 1</translation>
    </message>
    <message>
        <source>it is a bsnes state, but its length (%1 bytes) leaves no cartridge RAM size a cartridge has, so where its work RAM lies cannot be known for sure (a cartridge with an extra chip, or a build of bsnes this program does not know?)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein bsnes-Spielstand, aber seine Länge (%1 Bytes) lässt keine Größe des Cartridge-RAMs zu, die eine Cartridge tatsächlich hat, daher lässt sich nicht sicher feststellen, wo sein Arbeits-RAM liegt (eine Cartridge mit Zusatzchip oder eine bsnes-Version, die dieses Programm nicht kennt?)</translation>
    </message>
    <message>
        <source>it is a bsnes state, but its length (%1 bytes) leaves more than one cartridge RAM size a cartridge has, so where its work RAM lies cannot be known for sure (a cartridge with an extra chip, or a build of bsnes this program does not know?)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein bsnes-Spielstand, aber seine Länge (%1 Bytes) lässt mehr als eine Größe des Cartridge-RAMs zu, die eine Cartridge tatsächlich hat, daher lässt sich nicht sicher feststellen, wo sein Arbeits-RAM liegt (eine Cartridge mit Zusatzchip oder eine bsnes-Version, die dieses Programm nicht kennt?)</translation>
    </message>
    <message>
        <source>it is a bsnes state, but where its length puts the processor&apos;s clock rate (after %1 bytes of cartridge RAM) it holds %2, so where its work RAM lies cannot be known for sure</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein bsnes-Spielstand, aber an der Stelle, an der laut seiner Länge die Taktrate des Prozessors steht (nach %1 Bytes Cartridge-RAM), enthält er %2, daher lässt sich nicht sicher feststellen, wo sein Arbeits-RAM liegt</translation>
    </message>
    <message>
        <source>it is a bsnes-mercury state, but it is cut off in its header</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein bsnes-mercury-Spielstand, aber er ist im Header abgeschnitten</translation>
    </message>
    <message>
        <source>it is a bsnes-mercury state of version %1, which this program does not know (it knows version %2)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein bsnes-mercury-Spielstand der Version %1, die dieses Programm nicht kennt (es kennt Version %2)</translation>
    </message>
    <message>
        <source>it is a bsnes-mercury state, but of the profile &quot;%1&quot;, which this program does not know</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein bsnes-mercury-Spielstand, aber mit dem Profil „%1“, das dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>it is a bsnes-mercury state, but its length (%1 bytes) leaves %2 bytes for the cartridge&apos;s RAM, which no cartridge has, so where its work RAM lies cannot be known for sure (a cartridge with an extra chip?)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein bsnes-mercury-Spielstand, aber seine Länge (%1 Bytes) lässt %2 Bytes für das Cartridge-RAM übrig, eine Größe, die keine Cartridge hat, daher lässt sich nicht sicher feststellen, wo sein Arbeits-RAM liegt (eine Cartridge mit Zusatzchip?)</translation>
    </message>
    <message>
        <source>it is empty</source>
        <extracomment>What a file that is no state holds: a clause that ends &quot;The file &quot;x&quot; is not a ZSNES save state, nor ...: &lt;clause&gt;.&quot;</extracomment>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it starts with the bytes %1</source>
        <extracomment>What a file that is no state holds: a clause that ends &quot;The file &quot;x&quot; is not a ZSNES save state, nor ...: &lt;clause&gt;.&quot;; %1 = up to eight bytes in hexadecimal</extracomment>
        <translation>sie beginnt mit den Bytes %1</translation>
    </message>
    <message>
        <source>%1, uncompressed</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the format (&quot;Snes9x state&quot;)</extracomment>
        <translation>%1, unkomprimiert</translation>
    </message>
    <message>
        <source>%1, compressed</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the format (&quot;Snes9x state&quot;)</extracomment>
        <translation>%1, komprimiert</translation>
    </message>
    <message>
        <source>it is a gzip file, but what it holds is no state this program reads (%1)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = what the file holds, a clause (&quot;it starts with the bytes 00 01&quot;)</extracomment>
        <translation>es ist eine gzip-Datei, aber ihr Inhalt ist kein Spielstand, den dieses Programm liest (%1)</translation>
    </message>
    <message>
        <source>ZSNES state</source>
        <extracomment>A save state format&apos;s name, for the status bar</extracomment>
        <translation>ZSNES-Spielstand</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <extracomment>A save state format&apos;s name, for the status bar</extracomment>
        <translation>Snes9x-Spielstand</translation>
    </message>
    <message>
        <source>RetroArch state (Snes9x core)</source>
        <extracomment>A save state format&apos;s name, for the status bar</extracomment>
        <translation>RetroArch-Spielstand (Snes9x-Core)</translation>
    </message>
    <message>
        <source>RetroArch state (bsnes-mercury core, %1 profile)</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the core&apos;s profile as the emulator names it (Accuracy, Balanced or Performance)</extracomment>
        <translation>RetroArch-Spielstand (bsnes-mercury-Core, Profil %1)</translation>
    </message>
    <message>
        <source>RetroArch state (%1 core)</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the core and its version (&quot;bsnes v115&quot;, &quot;bsnes-hd&quot;)</extracomment>
        <translation>RetroArch-Spielstand (Core %1)</translation>
    </message>
    <message>
        <source>Mednafen state (%1 module)</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the emulator module&apos;s name (snes or snes_faust)</extracomment>
        <translation>Mednafen-Spielstand (Modul %1)</translation>
    </message>
    <message>
        <source>it is a gzip file, but it is cut off after %1 bytes</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist eine gzip-Datei, aber sie ist nach %1 Bytes abgeschnitten</translation>
    </message>
    <message>
        <source>it is a gzip file, but of compression method %1, not deflate</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist eine gzip-Datei, aber mit der Kompressionsmethode %1, nicht Deflate</translation>
    </message>
    <message>
        <source>it is a gzip file, but with header flags this program does not know</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist eine gzip-Datei, aber mit Header-Flags, die dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>it is a gzip file, but its header is cut off</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist eine gzip-Datei, aber ihr Header ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is a gzip file, but %1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = what is wrong with its packed data, a clause (&quot;its compressed data is damaged (...)&quot;)</extracomment>
        <translation>es ist eine gzip-Datei, aber %1</translation>
    </message>
    <message>
        <source>it is a gzip file, but its checksum and length at the end are cut off</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist eine gzip-Datei, aber ihre Prüfsumme und Länge am Ende sind abgeschnitten</translation>
    </message>
    <message>
        <source>it is a gzip file, but %1 bytes follow its end</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist eine gzip-Datei, aber nach ihrem Ende folgen %1 Bytes</translation>
    </message>
    <message>
        <source>it is a gzip file, but its checksum does not match its contents (CRC-32 %1 stored, %2 computed)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist eine gzip-Datei, aber ihre Prüfsumme passt nicht zu ihrem Inhalt (CRC-32 %1 gespeichert, %2 berechnet)</translation>
    </message>
    <message>
        <source>it is a gzip file, but its stored length (%1 bytes) is not the length of its contents (%2 bytes)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist eine gzip-Datei, aber ihre gespeicherte Länge (%1 Bytes) ist nicht die Länge ihres Inhalts (%2 Bytes)</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but it is cut off in its header</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mednafen-Spielstand, aber er ist im Header abgeschnitten</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its header gives its length as %1 bytes, and it holds %2</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mednafen-Spielstand, aber sein Header gibt seine Länge mit %1 Bytes an, und er enthält %2</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its preview picture is larger than the state</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mednafen-Spielstand, aber sein Vorschaubild ist größer als der Spielstand</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but it ends inside a section header</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mednafen-Spielstand, aber er endet innerhalb eines Abschnitts-Headers</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its section &quot;%1&quot; gives its size as %2 bytes, and %3 follow</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mednafen-Spielstand, aber sein Abschnitt „%1“ gibt seine Größe mit %2 Bytes an, und es folgen %3</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but a variable of its section &quot;%1&quot; is cut off</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mednafen-Spielstand, aber eine Variable seines Abschnitts „%1“ ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its variable &quot;%1&quot; gives its size as %2 bytes, and its section holds %3 more</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mednafen-Spielstand, aber seine Variable „%1“ gibt ihre Größe mit %2 Bytes an, und ihr Abschnitt enthält noch %3</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its embedded state has no BST1 signature</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mednafen-Spielstand, aber sein eingebetteter Spielstand hat keine BST1-Signatur</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its embedded state is of blob version %1, which this program does not read (it reads version %2)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mednafen-Spielstand, aber sein eingebetteter Spielstand hat die Blob-Version %1, die dieses Programm nicht liest (es liest Version %2)</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its machine state holds %1 bytes, too few for the console&apos;s work RAM</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mednafen-Spielstand, aber sein Maschinenzustand enthält %1 Bytes, zu wenige für das Arbeits-RAM der Konsole</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its WRAM holds %1 bytes, not %2</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mednafen-Spielstand, aber sein WRAM enthält %1 Bytes, nicht %2</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but not of a Super NES module this program reads (its sections: %1)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mednafen-Spielstand, aber nicht von einem Super-NES-Modul, das dieses Programm liest (seine Abschnitte: %1)</translation>
    </message>
    <message>
        <source>it is a RetroArch state of version %1, which this program does not know</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein RetroArch-Spielstand der Version %1, die dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>it is a RetroArch state, but its block &quot;%1&quot; gives its size as %2 bytes, and %3 follow</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein RetroArch-Spielstand, aber sein Block „%1“ gibt seine Größe mit %2 Bytes an, und es folgen %3</translation>
    </message>
    <message>
        <source>it is a RetroArch state, but it holds no core state (no MEM block)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein RetroArch-Spielstand, aber er enthält keinen Core-Zustand (keinen MEM-Block)</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but its header is cut off</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein komprimierter RetroArch-Spielstand, aber sein Header ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state of version %1, which this program does not know</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein komprimierter RetroArch-Spielstand der Version %1, die dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but its chunk size is 1 byte, and RetroArch writes chunks of %1 bytes</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the chunk size RetroArch writes</extracomment>
        <translation>es ist ein komprimierter RetroArch-Spielstand, aber seine Chunk-Größe beträgt 1 Byte, und RetroArch schreibt Chunks von %1 Bytes</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but its chunk size is %1 bytes, and RetroArch writes chunks of %2 bytes</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the file&apos;s chunk size, %2 = the chunk size RetroArch writes</extracomment>
        <translation>es ist ein komprimierter RetroArch-Spielstand, aber seine Chunk-Größe beträgt %1 Bytes, und RetroArch schreibt Chunks von %2 Bytes</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but its header gives its size as %1 bytes</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein komprimierter RetroArch-Spielstand, aber sein Header gibt seine Größe mit %1 Bytes an</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but it ends after %1 of the %2 bytes its header gives</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein komprimierter RetroArch-Spielstand, aber er endet nach %1 der %2 Bytes, die sein Header angibt</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but chunk %1 is cut off</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein komprimierter RetroArch-Spielstand, aber Chunk %1 ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but chunk %1 gives its length as %2 bytes, and %3 follow</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein komprimierter RetroArch-Spielstand, aber Chunk %1 gibt seine Länge mit %2 Bytes an, und es folgen %3</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but in chunk %1 %2</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a chunk&apos;s number, %2 = what is wrong with its packed data, a clause (&quot;its compressed data is damaged (...)&quot;)</extracomment>
        <translation>es ist ein komprimierter RetroArch-Spielstand, aber Chunk %1 ist fehlerhaft: %2</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but chunk %1 gives its length as %2 bytes, and its data ends after %3</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein komprimierter RetroArch-Spielstand, aber Chunk %1 gibt seine Länge mit %2 Bytes an, und seine Daten enden nach %3</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but chunk %1 unpacks to %2 bytes, not %3</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein komprimierter RetroArch-Spielstand, aber Chunk %1 ergibt entpackt %2 Bytes, nicht %3</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but %1 bytes follow the last chunk of the %2 bytes its header gives</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein komprimierter RetroArch-Spielstand, aber auf den letzten Chunk der %2 Bytes, die sein Header angibt, folgen %1 Bytes</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but it is cut off in its header</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Snes9x-Spielstand, aber er ist im Header abgeschnitten</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but its version reads &quot;%1&quot;</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Snes9x-Spielstand, aber seine Version lautet „%1“</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but its last %1 bytes, from byte %2 where a block should start, are all zeros</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Snes9x-Spielstand, aber seine letzten %1 Bytes ab Byte %2, wo ein Block beginnen sollte, sind alle null</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but it ends inside a block header at byte %1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Snes9x-Spielstand, aber er endet innerhalb eines Block-Headers bei Byte %1</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but it holds no valid block header at byte %1 (&quot;%2&quot;)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Snes9x-Spielstand, aber er hat bei Byte %1 keinen gültigen Block-Header („%2“)</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but its block %1 gives its length as %2 bytes, and %3 follow</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Snes9x-Spielstand, aber sein Block %1 gibt seine Länge mit %2 Bytes an, und es folgen %3</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but it has no RAM block</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Snes9x-Spielstand, aber er hat keinen RAM-Block</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but its RAM block holds %1 bytes, not the %2 of the console&apos;s work RAM</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Snes9x-Spielstand, aber sein RAM-Block enthält %1 Bytes, nicht die %2 des Arbeits-RAMs der Konsole</translation>
    </message>
    <message>
        <source>zlib error %1</source>
        <extracomment>A decompressor&apos;s error code, where it gives no message; %1 = the code</extracomment>
        <translation>zlib-Fehler %1</translation>
    </message>
    <message>
        <source>the decompressor could not start</source>
        <extracomment>What is wrong with packed data: a clause that ends &quot;it is a gzip file, but &lt;clause&gt;&quot;</extracomment>
        <translation>der Dekompressor konnte nicht starten</translation>
    </message>
    <message>
        <source>its compressed data unpacks to more than %1 bytes</source>
        <extracomment>What is wrong with packed data: a clause that ends &quot;it is a gzip file, but &lt;clause&gt;&quot;</extracomment>
        <translation>die komprimierten Daten ergeben entpackt mehr als %1 Bytes</translation>
    </message>
    <message>
        <source>its compressed data is cut off (it ends after %1 unpacked bytes)</source>
        <extracomment>What is wrong with packed data: a clause that ends &quot;it is a gzip file, but &lt;clause&gt;&quot;</extracomment>
        <translation>die komprimierten Daten sind abgeschnitten (sie enden nach %1 entpackten Bytes)</translation>
    </message>
    <message>
        <source>its compressed data is damaged (%1)</source>
        <extracomment>What is wrong with packed data: a clause that ends &quot;it is a gzip file, but &lt;clause&gt;&quot;; %1 = the decompressor&apos;s own message (English) or &quot;zlib error &lt;number&gt;&quot;</extracomment>
        <translation>die komprimierten Daten sind beschädigt (%1)</translation>
    </message>
    <message>
        <source>it is a ZSNES state, but it is cut off before the end of its work RAM</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein ZSNES-Spielstand, aber er ist vor dem Ende seines Arbeits-RAMs abgeschnitten</translation>
    </message>
    <message>
        <source>it is a RetroArch state, but of a core this program does not read; it reads the Snes9x, snes9x2010, bsnes-mercury, bsnes and bsnes-hd cores (this core&apos;s state starts with &quot;%1&quot;)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the first bytes of the core&apos;s state, as text</extracomment>
        <translation>es ist ein RetroArch-Spielstand, aber von einem Core, den dieses Programm nicht liest; es liest die Cores Snes9x, snes9x2010, bsnes-mercury, bsnes und bsnes-hd (der Zustand dieses Cores beginnt mit „%1“)</translation>
    </message>
    <message>
        <source>ZSNES</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>ZSNES</translation>
    </message>
    <message>
        <source>Snes9x 1.6x</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>Snes9x 1.6x</translation>
    </message>
    <message>
        <source>RetroArch 1.14 with the Snes9x or snes9x2010 core</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>RetroArch 1.14 mit dem Kern Snes9x oder snes9x2010</translation>
    </message>
    <message>
        <source>RetroArch 1.14 with a bsnes-mercury core</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>RetroArch 1.14 mit einem bsnes-mercury-Kern</translation>
    </message>
    <message>
        <source>ares</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>ares</translation>
    </message>
    <message>
        <source>RetroArch 1.14 with the bsnes or bsnes-hd core</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>RetroArch 1.14 mit dem Kern bsnes oder bsnes-hd</translation>
    </message>
    <message>
        <source>Mednafen, `snes` and `snes_faust` modules</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>Mednafen, Module `snes` und `snes_faust`</translation>
    </message>
    <message>
        <source>Mesen 2</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>Mesen 2</translation>
    </message>
    <message>
        <source>RetroArch 1.14 with the snes9x2005 core</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>RetroArch 1.14 mit dem Kern snes9x2005</translation>
    </message>
    <message>
        <source>it is an ares state, but it was not saved at a point where the console can resume (its byte 4 is 0, as for rewinding), so where its work RAM lies cannot be known for sure</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein ares-Spielstand, aber er wurde nicht an einem Punkt gespeichert, an dem die Konsole fortfahren kann (sein Byte 4 ist 0, wie beim Zurückspulen), daher lässt sich nicht sicher feststellen, wo sein Arbeits-RAM liegt</translation>
    </message>
    <message>
        <source>it is an ares state, but it is cut off in its header</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein ares-Spielstand, aber er ist im Header abgeschnitten</translation>
    </message>
    <message>
        <source>it is an ares state, but its PPU mode reads %1, not 0 or 1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein ares-Spielstand, aber sein PPU-Modus lautet %1, nicht 0 oder 1</translation>
    </message>
    <message>
        <source>it is an ares state of the version text &quot;%1&quot; made with the accurate PPU, and this program knows that version&apos;s states of the fast PPU only</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the version text</extracomment>
        <translation>es ist ein ares-Spielstand mit dem Versionstext „%1“, mit der genauen PPU gespeichert, und dieses Programm kennt von dieser Version nur Spielstände der schnellen PPU</translation>
    </message>
    <message>
        <source>it is an ares state, but its length (%1 bytes) leaves no cartridge RAM size a cartridge has, so where its work RAM lies cannot be known for sure (a cartridge with an extra chip, or a build of ares this program does not know?)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein ares-Spielstand, aber seine Länge (%1 Bytes) lässt keine Größe des Cartridge-RAMs zu, die eine Cartridge tatsächlich hat, daher lässt sich nicht sicher feststellen, wo sein Arbeits-RAM liegt (eine Cartridge mit Zusatzchip oder eine ares-Version, die dieses Programm nicht kennt?)</translation>
    </message>
    <message>
        <source>it is an ares state, but where its length puts the processor&apos;s frequency (after %1 bytes of cartridge RAM) it holds %2, so where its work RAM lies cannot be known for sure</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein ares-Spielstand, aber an der Stelle, an der laut seiner Länge die Frequenz des Prozessors steht (nach %1 Bytes Cartridge-RAM), enthält er %2, daher lässt sich nicht sicher feststellen, wo sein Arbeits-RAM liegt</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but its body does not start with a record (%1)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = what the body holds, a clause (&quot;it starts with the bytes 00 01&quot;)</extracomment>
        <translation>es ist ein Mesen-2-Spielstand, aber sein Inhalt beginnt nicht mit einem Eintrag (%1)</translation>
    </message>
    <message>
        <source>ares state</source>
        <extracomment>A save state format&apos;s name, for the status bar</extracomment>
        <translation>ares-Spielstand</translation>
    </message>
    <message>
        <source>Mesen 2 state</source>
        <extracomment>A save state format&apos;s name, for the status bar</extracomment>
        <translation>Mesen-2-Spielstand</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but it is cut off in its header</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mesen-2-Spielstand, aber er ist im Header abgeschnitten</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state of another console than the Super NES (console type %1)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a number</extracomment>
        <translation>es ist ein Mesen-2-Spielstand einer anderen Konsole als des Super NES (Konsolentyp %1)</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but the byte that says whether its body is packed reads %1, not 0 or 1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mesen-2-Spielstand, aber das Byte, das angibt, ob sein Inhalt gepackt ist, lautet %1, nicht 0 oder 1</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but its header gives its packed body&apos;s size as %1 bytes, and %2 follow</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mesen-2-Spielstand, aber sein Header gibt die Größe des gepackten Inhalts mit %1 Bytes an, und es folgen %2</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but %1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = what is wrong with its packed data, a clause (&quot;its compressed data is damaged (...)&quot;)</extracomment>
        <translation>es ist ein Mesen-2-Spielstand, aber %1</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but its packed body ends after %1 of its %2 bytes</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mesen-2-Spielstand, aber sein gepackter Inhalt endet nach %1 seiner %2 Bytes</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but its header gives its body&apos;s unpacked size as %1 bytes, and it unpacks to %2</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mesen-2-Spielstand, aber sein Header gibt die entpackte Größe seines Inhalts mit %1 Bytes an, und er entpackt sich zu %2</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but its body is cut off in a record&apos;s name or size at byte %1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mesen-2-Spielstand, aber sein Inhalt ist bei Byte %1 im Namen oder in der Größe eines Eintrags abgeschnitten</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but its record &quot;%1&quot; gives its size as %2 bytes, and %3 follow</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a record&apos;s name, %2 and %3 = numbers of bytes</extracomment>
        <translation>es ist ein Mesen-2-Spielstand, aber sein Eintrag „%1“ gibt seine Größe mit %2 Bytes an, und es folgen %3</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but its work RAM (the record memoryManager.workRam) holds %1 bytes, not 131072</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a number of bytes</extracomment>
        <translation>es ist ein Mesen-2-Spielstand, aber sein Arbeits-RAM (der Eintrag memoryManager.workRam) umfasst %1 Bytes, nicht 131072</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but it holds the record memoryManager.workRam twice</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mesen-2-Spielstand, aber er enthält den Eintrag memoryManager.workRam zweimal</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but it has no work RAM (no record memoryManager.workRam): a state of another console?</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mesen-2-Spielstand, aber er hat kein Arbeits-RAM (keinen Eintrag memoryManager.workRam): ein Spielstand einer anderen Konsole?</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but it is cut off in its header (it holds %1 of its 12 bytes)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a number of bytes</extracomment>
        <translation>es ist ein Spielstand des Programms bsnes, aber er ist im Header abgeschnitten (er enthält %1 seiner 12 Bytes)</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but its packed state ends after %1 of the %2 bytes it unpacks to</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 and %2 = numbers of bytes</extracomment>
        <translation>es ist ein Spielstand des Programms bsnes, aber sein gepackter Zustand endet nach %1 der %2 Bytes, zu denen er sich entpackt</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but its header gives its packed state&apos;s length as %1 bytes, and %2 follow</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 and %2 = numbers of bytes</extracomment>
        <translation>es ist ein Spielstand des Programms bsnes, aber sein Header gibt die Länge seines gepackten Zustands mit %1 Bytes an, und es folgen %2</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but its header gives its packed state&apos;s length as %1 bytes, too few to give even its unpacked size</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a number of bytes</extracomment>
        <translation>es ist ein Spielstand des Programms bsnes, aber sein Header gibt die Länge seines gepackten Zustands mit %1 Bytes an, zu wenige, um auch nur seine entpackte Größe anzugeben</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but it says it unpacks to %1 bytes, more than the %2 of any state this program reads</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 and %2 = numbers of bytes</extracomment>
        <translation>es ist ein Spielstand des Programms bsnes, aber er gibt an, sich zu %1 Bytes zu entpacken, mehr als die %2 jedes Spielstands, den dieses Programm liest</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but its packet at byte %1 runs past the %2 bytes its state unpacks to</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a byte&apos;s place in the file, %2 = a number of bytes</extracomment>
        <translation>es ist ein Spielstand des Programms bsnes, aber sein Paket bei Byte %1 reicht über die %2 Bytes hinaus, zu denen sich sein Zustand entpackt</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but its packets end after %1 of the %2 bytes its header gives them</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 and %2 = numbers of bytes</extracomment>
        <translation>es ist ein Spielstand des Programms bsnes, aber seine Pakete enden nach %1 der %2 Bytes, die sein Header ihnen gibt</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but what it unpacks to is no bsnes state (%1)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = what the unpacked state holds, a clause (&quot;it starts with the bytes 00 01&quot;)</extracomment>
        <translation>es ist ein Spielstand des Programms bsnes, aber was er entpackt ergibt, ist kein bsnes-Spielstand (%1)</translation>
    </message>
    <message>
        <source>bsnes and bsnes-hd, the programs: single states</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>bsnes und bsnes-hd, die Programme: einzelne Spielstände</translation>
    </message>
    <message>
        <source>%1 state</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the program and its version (&quot;bsnes v115.1&quot;, &quot;bsnes-hd&quot;)</extracomment>
        <translation>%1-Spielstand</translation>
    </message>
    <message>
        <source>bsnes and bsnes-hd, the programs: archives of states</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>bsnes und bsnes-hd, die Programme: Archive von Spielständen</translation>
    </message>
    <message>
        <source>it is a ZIP archive, but it holds no state of the bsnes program (.bst)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein ZIP-Archiv, enthält aber keinen Spielstand des Programms bsnes (.bst)</translation>
    </message>
    <message>
        <source>it is an archive of %1 states of the bsnes program; choose one of them with File, Load</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a number of states (2 or more)</extracomment>
        <translation>es ist ein Archiv von %1 Spielständen des Programms bsnes; wählen Sie einen davon mit Datei, Laden</translation>
    </message>
    <message>
        <source>it is an archive of the bsnes program&apos;s states, but it no longer holds the state &quot;%1&quot;</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the name of a state inside the archive (&quot;Quick/Slot 1.bst&quot;)</extracomment>
        <translation>es ist ein Archiv von Spielständen des Programms bsnes, enthält den Spielstand „%1“ aber nicht mehr</translation>
    </message>
    <message>
        <source>it is an archive of the bsnes program&apos;s states, but its state &quot;%1&quot; is compressed or encrypted in it, which the bsnes program never does</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the name of a state inside the archive (&quot;Quick/Slot 1.bst&quot;)</extracomment>
        <translation>es ist ein Archiv von Spielständen des Programms bsnes, aber sein Spielstand „%1“ ist darin komprimiert oder verschlüsselt, was das Programm bsnes nie tut</translation>
    </message>
    <message>
        <source>in the archive&apos;s state &quot;%1&quot;, %2</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the name of a state inside the archive (&quot;Quick/Slot 1.bst&quot;), %2 = why it cannot be used, a clause (&quot;it is a state of the bsnes program, but its packets end after 12 of the 40 bytes its header gives them&quot;)</extracomment>
        <translation>im Spielstand „%1“ des Archivs: %2</translation>
    </message>
    <message>
        <source>%1 state in an archive</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the program and its version (&quot;bsnes v115.1&quot;, &quot;bsnes-hd&quot;)</extracomment>
        <translation>%1-Spielstand in einem Archiv</translation>
    </message>
    <message>
        <source>it is a ZIP archive, but its central directory is damaged at byte %1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a byte&apos;s place in the file</extracomment>
        <translation>es ist ein ZIP-Archiv, aber sein zentrales Verzeichnis ist bei Byte %1 beschädigt</translation>
    </message>
    <message>
        <source>it is a ZIP archive, but the end of its central directory is missing or damaged</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein ZIP-Archiv, aber das Ende seines zentralen Verzeichnisses fehlt oder ist beschädigt</translation>
    </message>
    <message>
        <source>it is a ZIP archive of several parts or in the ZIP64 form, which the bsnes program never writes</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein ZIP-Archiv aus mehreren Teilen oder in der Form ZIP64, die das Programm bsnes nie schreibt</translation>
    </message>
    <message>
        <source>it is an ares state with the version text &quot;%1&quot;, which this program does not know (it reads the version texts &quot;125&quot; of ares v125 to v126 and &quot;v131&quot; of ares v132 and later)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the version text the state holds</extracomment>
        <translation>es ist ein ares-Spielstand mit dem Versionstext „%1“, den dieses Programm nicht kennt (es liest die Versionstexte „125“ von ares v125 bis v126 und „v131“ von ares v132 und später)</translation>
    </message>
    <message>
        <source>it is an ares state with the version text &quot;%1&quot;, which ares %2 writes, and this program does not know its layout (it reads the version texts &quot;125&quot; of ares v125 to v126 and &quot;v131&quot; of ares v132 and later)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the version text the state holds, %2 = the ares releases that write it (&quot;v127&quot;)</extracomment>
        <translation>es ist ein ares-Spielstand mit dem Versionstext „%1“, den ares %2 schreibt, und dieses Programm kennt seinen Aufbau nicht (es liest die Versionstexte „125“ von ares v125 bis v126 und „v131“ von ares v132 und später)</translation>
    </message>
    <message>
        <source>it is an ares state with the version text &quot;%1&quot;</source>
        <extracomment>Names the state in &quot;%1, which this program was not tested with; ...&quot;; %1 = the version text</extracomment>
        <translation>es ist ein ares-Spielstand mit dem Versionstext „%1“</translation>
    </message>
    <message>
        <source>it is an ares state with the version text &quot;%1&quot;, which ares %2 writes</source>
        <extracomment>Names the state in &quot;%1, which this program was not tested with; ...&quot;; %1 = the version text, %2 = the ares releases that write it (&quot;v145 to v147&quot;)</extracomment>
        <translation>es ist ein ares-Spielstand mit dem Versionstext „%1“, den ares %2 schreibt</translation>
    </message>
    <message>
        <source>its PPU mode reads %1, not 0 or 1</source>
        <extracomment>Why a state&apos;s layout is not the one known: a clause</extracomment>
        <translation>sein PPU-Modus lautet %1, nicht 0 oder 1</translation>
    </message>
    <message>
        <source>its length (%1 bytes) leaves no cartridge RAM size a cartridge has</source>
        <extracomment>Why a state&apos;s layout is not the one known: a clause; %1 = a number of bytes</extracomment>
        <translation>seine Länge (%1 Bytes) lässt keine Größe des Cartridge-RAMs zu, die eine Cartridge tatsächlich hat</translation>
    </message>
    <message>
        <source>its length (%1 bytes) leaves more than one cartridge RAM size a cartridge has</source>
        <extracomment>Why a state&apos;s layout is not the one known: a clause; %1 = a number of bytes</extracomment>
        <translation>seine Länge (%1 Bytes) lässt mehr als eine Größe des Cartridge-RAMs zu, die eine Cartridge tatsächlich hat</translation>
    </message>
    <message>
        <source>where its length puts the processor&apos;s frequency (after %1 bytes of cartridge RAM) it holds %2</source>
        <extracomment>Why a state&apos;s layout is not the one known: a clause; %1 = a number of bytes, %2 = a number</extracomment>
        <translation>an der Stelle, an der laut seiner Länge die Frequenz des Prozessors steht (nach %1 Bytes Cartridge-RAM), enthält er %2</translation>
    </message>
    <message>
        <source>version text %1</source>
        <extracomment>A version in a save state format&apos;s name (&quot;ares state, version text v150 (newer than those tested)&quot;); %1 = the version text</extracomment>
        <translation>Versionstext %1</translation>
    </message>
    <message>
        <source>The ares version text &quot;%1&quot;</source>
        <extracomment>Starts the format label&apos;s tooltip &quot;%1 is newer than the versions this program was tested with&quot;; %1 = the version text</extracomment>
        <translation>Der ares-Versionstext „%1“</translation>
    </message>
    <message>
        <source>it is a bsnes state of version &quot;%1&quot;</source>
        <extracomment>Names the state in &quot;%1, which this program was not tested with; ...&quot;; %1 = the version</extracomment>
        <translation>es ist ein bsnes-Spielstand der Version „%1“</translation>
    </message>
    <message>
        <source>where its length puts the processor&apos;s clock rate (after %1 bytes of cartridge RAM) it holds %2</source>
        <extracomment>Why a state&apos;s layout is not the one known: a clause; %1 = a number of bytes, %2 = a number</extracomment>
        <translation>an der Stelle, an der laut seiner Länge die Taktrate des Prozessors steht (nach %1 Bytes Cartridge-RAM), enthält er %2</translation>
    </message>
    <message>
        <source>serializer version %1</source>
        <extracomment>A version in a save state format&apos;s name (&quot;RetroArch state (bsnes core), serializer version 116 (newer than those tested)&quot;); %1 = the version</extracomment>
        <translation>Serializer-Version %1</translation>
    </message>
    <message>
        <source>The bsnes serializer version %1</source>
        <extracomment>Starts the format label&apos;s tooltip &quot;%1 is newer than the versions this program was tested with&quot;; %1 = the version</extracomment>
        <translation>Die bsnes-Serializer-Version %1</translation>
    </message>
    <message>
        <source>%1, which this program was not tested with; this program does not know its layout yet: %2</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the state and its version, a clause (&quot;it is an ares state with the version text &quot;v150&quot;&quot;), %2 = the check of the known layout that failed, a clause</extracomment>
        <translation>%1, mit der dieses Programm nicht getestet wurde; dieses Programm kennt ihren Aufbau noch nicht: %2</translation>
    </message>
    <message>
        <source>%1 is newer than the versions this program was tested with (%2). It found the work RAM by the state&apos;s own structure; a save is checked and read back as for any state.</source>
        <extracomment>The format label&apos;s tooltip; %1 = the version (&quot;Snes9x snapshot version 14&quot;), %2 = the versions tested (&quot;1 to 12&quot;)</extracomment>
        <translation>%1 ist neuer als die Versionen, mit denen dieses Programm getestet wurde (%2). Es hat das Arbeits-RAM anhand des eigenen Aufbaus des Spielstands gefunden; ein Speichern wird geprüft und zurückgelesen wie bei jedem Spielstand.</translation>
    </message>
    <message>
        <source>%1 is not among the versions this program was tested with (%2). It found the work RAM by the state&apos;s own structure; a save is checked and read back as for any state.</source>
        <extracomment>The format label&apos;s tooltip; %1 = the version (&quot;Mednafen 1.30.0&quot;), %2 = the versions tested (&quot;1.29.0, 1.32.0&quot;)</extracomment>
        <translation>%1 gehört nicht zu den Versionen, mit denen dieses Programm getestet wurde (%2). Es hat das Arbeits-RAM anhand des eigenen Aufbaus des Spielstands gefunden; ein Speichern wird geprüft und zurückgelesen wie bei jedem Spielstand.</translation>
    </message>
    <message>
        <source>%1, %2 (newer than those tested)</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the format (&quot;Snes9x state&quot;), %2 = its version (&quot;version 14&quot;)</extracomment>
        <translation>%1, %2 (neuer als die getesteten)</translation>
    </message>
    <message>
        <source>%1, %2 (not among those tested)</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the format (&quot;Mednafen state&quot;), %2 = its version (&quot;version 1.30.0&quot;)</extracomment>
        <translation>%1, %2 (nicht unter den getesteten)</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but it holds the console&apos;s work RAM twice, so where it lies cannot be known for sure</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Mednafen-Spielstand, aber er enthält das Arbeits-RAM der Konsole zweimal, daher lässt sich nicht sicher feststellen, wo es liegt</translation>
    </message>
    <message>
        <source>it is a state of Mednafen %1, whose layout this program does not know (it reads those of Mednafen 1.26.0 and later)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Spielstand von Mednafen %1, dessen Aufbau dieses Programm nicht kennt (es liest die von Mednafen 1.26.0 und später)</translation>
    </message>
    <message>
        <source>version %1</source>
        <extracomment>A version in a save state format&apos;s name (&quot;Mednafen state (snes module), version 1.32.1 (newer than those tested)&quot;); %1 = a version (&quot;1.32.1&quot;)
----------
A version in a save state format&apos;s name (&quot;Snes9x state, version 14 (newer than those tested)&quot;); %1 = a number</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Mednafen %1</source>
        <extracomment>Starts the format label&apos;s tooltip &quot;%1 is newer than the versions this program was tested with&quot;; %1 = a version (&quot;1.32.1&quot;)</extracomment>
        <translation>Mednafen %1</translation>
    </message>
    <message>
        <source>it is a state of Mesen %1, whose layout this program does not know (it reads those of Mesen 2.0.0 and later)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the emulator&apos;s version (&quot;0.4.0&quot;)</extracomment>
        <translation>es ist ein Spielstand von Mesen %1, dessen Aufbau dieses Programm nicht kennt (es liest die von Mesen 2.0.0 und später)</translation>
    </message>
    <message>
        <source>version %1, file format %2</source>
        <translation>Version %1, Dateiformat %2</translation>
    </message>
    <message>
        <source>Mesen %1 (file format %2)</source>
        <extracomment>Starts the format label&apos;s tooltip &quot;%1 is newer than the versions this program was tested with&quot;; %1 = the release (&quot;2.2.0&quot;), %2 = the file format&apos;s number</extracomment>
        <translation>Mesen %1 (Dateiformat %2)</translation>
    </message>
    <message>
        <source>it is a RetroArch state, but it holds two core states (two MEM blocks)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein RetroArch-Spielstand, aber er enthält zwei Core-Zustände (zwei MEM-Blöcke)</translation>
    </message>
    <message>
        <source>block list version %1</source>
        <extracomment>A version in a save state format&apos;s name (&quot;RetroArch state (Snes9x core), block list version 2 (newer than those tested)&quot;); %1 = a number</extracomment>
        <translation>Blocklisten-Version %1</translation>
    </message>
    <message>
        <source>RetroArch&apos;s block list version %1</source>
        <extracomment>Starts the format label&apos;s tooltip &quot;%1 is newer than the versions this program was tested with&quot;; %1 = a number</extracomment>
        <translation>Die RetroArch-Blocklisten-Version %1</translation>
    </message>
    <message>
        <source>compressed format version %1</source>
        <extracomment>A version in a save state format&apos;s name (&quot;RetroArch state (Snes9x core), compressed format version 2 (newer than those tested)&quot;); %1 = a number</extracomment>
        <translation>komprimiertes Format Version %1</translation>
    </message>
    <message>
        <source>RetroArch&apos;s compressed format version %1</source>
        <extracomment>Starts the format label&apos;s tooltip &quot;%1 is newer than the versions this program was tested with&quot;; %1 = a number</extracomment>
        <translation>Die Version %1 des komprimierten RetroArch-Formats</translation>
    </message>
    <message>
        <source>it is a Snes9x state of version %1, which no Snes9x writes</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Snes9x-Spielstand der Version %1, die kein Snes9x schreibt</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but it holds two RAM blocks, so where its work RAM lies cannot be known for sure</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es ist ein Snes9x-Spielstand, aber er enthält zwei RAM-Blöcke, daher lässt sich nicht sicher feststellen, wo sein Arbeits-RAM liegt</translation>
    </message>
    <message>
        <source>Snes9x snapshot version %1</source>
        <extracomment>Starts the format label&apos;s tooltip &quot;%1 is newer than the versions this program was tested with&quot;; %1 = a number</extracomment>
        <translation>Die Snes9x-Snapshot-Version %1</translation>
    </message>
    <message>
        <source>%1 (%2st)</source>
        <extracomment>A state of a file of several, when the file holds more than one state of its name: %1 = the state&apos;s name (&quot;Quick/Slot 1.bst&quot;), %2 = its place among the states of that name, a number; this form is for numbers that end in 1, other than those ending in 11 (&quot;Quick/Slot 1.bst (21st)&quot;)</extracomment>
        <translation>%1 (%2.)</translation>
    </message>
    <message>
        <source>%1 (%2nd)</source>
        <extracomment>As &quot;%1 (%2st)&quot;, for numbers that end in 2, other than those ending in 12 (&quot;Quick/Slot 1.bst (2nd)&quot;)</extracomment>
        <translation>%1 (%2.)</translation>
    </message>
    <message>
        <source>%1 (%2rd)</source>
        <extracomment>As &quot;%1 (%2st)&quot;, for numbers that end in 3, other than those ending in 13 (&quot;Quick/Slot 1.bst (3rd)&quot;)</extracomment>
        <translation>%1 (%2.)</translation>
    </message>
    <message>
        <source>%1 (%2th)</source>
        <extracomment>As &quot;%1 (%2st)&quot;, for every other number (&quot;Quick/Slot 1.bst (4th)&quot;, &quot;(11th)&quot;)</extracomment>
        <translation>%1 (%2.)</translation>
    </message>
</context>
<context>
    <name>StateValues</name>
    <message>
        <source>Magic slot %1</source>
        <extracomment>A magic slot of a character, in a list of values; %1 = its number (1 to 12)</extracomment>
        <translation>Zauberplatz %1</translation>
    </message>
    <message>
        <source>Party Editor</source>
        <extracomment>The Party Editor window&apos;s title, naming where a value is edited</extracomment>
        <translation>Gruppen-Editor</translation>
    </message>
    <message>
        <source>Party Member %1</source>
        <extracomment>A place in the party; %1 = its number (1 to 4)</extracomment>
        <translation>Gruppenmitglied %1</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <extracomment>Whether a character can join the party; %1 = the character&apos;s name</extracomment>
        <translation>%1 freigeschaltet</translation>
    </message>
    <message>
        <source>Item Editor</source>
        <extracomment>The Item Editor window&apos;s title, naming where a value is edited</extracomment>
        <translation>Gegenstands-Editor</translation>
    </message>
    <message>
        <source>Slot %1 item</source>
        <extracomment>The item held in an inventory slot; %1 = the slot&apos;s number</extracomment>
        <translation>Gegenstand auf Platz %1</translation>
    </message>
    <message>
        <source>Slot %1 amount</source>
        <extracomment>How many of the item an inventory slot holds; %1 = the slot&apos;s number</extracomment>
        <translation>Anzahl auf Platz %1</translation>
    </message>
    <message>
        <source>Battle Editor</source>
        <extracomment>The Battle Editor window&apos;s title, naming where a value is edited</extracomment>
        <translation>Kampf-Editor</translation>
    </message>
    <message>
        <source>Enemy #%1&apos;s HP</source>
        <extracomment>Hit points of an enemy in the current battle; %1 = the enemy&apos;s number</extracomment>
        <translation>LP von Gegner %1</translation>
    </message>
    <message>
        <source>Enemy #%1&apos;s max HP</source>
        <extracomment>Maximum hit points of an enemy in the current battle; %1 = the enemy&apos;s number</extracomment>
        <translation>Max. LP von Gegner %1</translation>
    </message>
    <message>
        <source>Extra Stuff</source>
        <extracomment>The Extra Stuff window&apos;s title, naming where a value is edited</extracomment>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Gold, byte %1</source>
        <extracomment>One of the three bytes that hold the party&apos;s gold; %1 = 1, 2 or 3</extracomment>
        <translation>Gold, Byte %1</translation>
    </message>
    <message>
        <source>Enable Secret/Pippin</source>
        <extracomment>The Extra Stuff box that turns on the secret character, Pippin (an invented name)</extracomment>
        <translation>Geheimfigur Pippin aktivieren</translation>
    </message>
    <message>
        <source>Character Sprite</source>
        <extracomment>The Extra Stuff list that chooses the sprite the party walks as</extracomment>
        <translation>Figuren-Sprite</translation>
    </message>
    <message>
        <source>Message Speed</source>
        <extracomment>The game&apos;s setting of how fast messages appear</extracomment>
        <translation>Texttempo</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>The game&apos;s setting of the window colour (the Extra Stuff list labelled so)</extracomment>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <extracomment>The game&apos;s setting of the picture behind its menu</extracomment>
        <translation>Menühintergrund</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>The game&apos;s sound setting (mono or stereo)</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>enabled</source>
        <extracomment>A character can join the party (a value in a list of differences)</extracomment>
        <translation>freigeschaltet</translation>
    </message>
    <message>
        <source>not enabled</source>
        <extracomment>A character cannot join the party (a value in a list of differences)</extracomment>
        <translation>nicht freigeschaltet</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>The secret character is turned on (a value in a list of differences)</extracomment>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>The secret character is turned off (a value in a list of differences)</extracomment>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesWindow</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Unsaved values</source>
        <translation>Ungespeicherte Werte</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save &amp;All</source>
        <translation>&amp;Alle speichern</translation>
    </message>
    <message>
        <source>&amp;Go to Value</source>
        <translation>Zum &amp;Wert gehen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>No window holds unsaved values.</source>
        <translation>Kein Fenster enthält ungespeicherte Werte.</translation>
    </message>
    <message>
        <source>1 unsaved value:</source>
        <translation>1 ungespeicherter Wert:</translation>
    </message>
    <message>
        <source>%1 unsaved values:</source>
        <extracomment>%1 is a count of values, more than one.</extracomment>
        <translation>%1 ungespeicherte Werte:</translation>
    </message>
    <message>
        <source>%1 unsaved values in %2 windows:</source>
        <extracomment>%1 is a count of values, %2 of windows; both more than one.</extracomment>
        <translation>%1 ungespeicherte Werte in %2 Fenstern:</translation>
    </message>
    <message>
        <source>In the game</source>
        <translation>Im Spiel</translation>
    </message>
</context>
<context>
    <name>UnusualValues</name>
    <message>
        <source>party slot %1 holds %2</source>
        <extracomment>A line of a list of unusual stored values; %1 = a party slot&apos;s number, %2 = the number stored there</extracomment>
        <translation>Gruppenplatz %1 enthält %2</translation>
    </message>
    <message>
        <source>the enabled marker of %1 holds %2</source>
        <extracomment>A line of a list of unusual stored values; %1 = a character&apos;s name, %2 = the number stored in the byte that says whether the character can join the party</extracomment>
        <translation>die Freischaltmarkierung von %1 enthält %2</translation>
    </message>
    <message>
        <source>the item of slot %1 holds %2</source>
        <extracomment>A line of a list of unusual stored values; %1 = an inventory slot&apos;s number, %2 = the item number stored there</extracomment>
        <translation>der Gegenstand von Platz %1 enthält %2</translation>
    </message>
    <message>
        <source>%1&apos;s magic slot %2 holds %3</source>
        <extracomment>A line of a list of unusual stored values; %1 = a character&apos;s name, %2 = the number of one of the character&apos;s magic slots, %3 = the spell number stored there</extracomment>
        <translation>Zauberplatz %2 von %1 enthält %3</translation>
    </message>
    <message>
        <source>the message speed holds %1</source>
        <extracomment>A line of a list of unusual stored values; %1 = the number stored</extracomment>
        <translation>das Texttempo enthält %1</translation>
    </message>
    <message>
        <source>the window colour holds %1</source>
        <extracomment>A line of a list of unusual stored values; %1 = the number stored</extracomment>
        <translation>die Fensterfarbe enthält %1</translation>
    </message>
    <message>
        <source>the menu background holds %1</source>
        <extracomment>A line of a list of unusual stored values; %1 = the number stored</extracomment>
        <translation>der Menühintergrund enthält %1</translation>
    </message>
    <message>
        <source>the sound setting holds %1</source>
        <extracomment>A line of a list of unusual stored values; %1 = the number stored</extracomment>
        <translation>die Toneinstellung enthält %1</translation>
    </message>
    <message>
        <source>the character sprite holds %1</source>
        <extracomment>A line of a list of unusual stored values; %1 = the number stored</extracomment>
        <translation>das Figuren-Sprite enthält %1</translation>
    </message>
</context>
<context>
    <name>Usb2SnesPort</name>
    <message>
        <source>%1 via %2</source>
        <extracomment>A device behind a usb2snes server, as the title names it; %1 = the device (&quot;RetroArch&quot;, &quot;FX Pak Pro&quot;), %2 = the server (&quot;QUsb2Snes&quot;, &quot;SNI&quot;)</extracomment>
        <translation>%1 über %2</translation>
    </message>
    <message>
        <source>%1 at %2 stopped answering (it answered until %3): no reply to %4 came.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the host and port, %3 = the time of its last answer (&quot;14:02&quot;), %4 = the request (&quot;GetAddress&quot;)</extracomment>
        <translation>%1 unter %2 antwortet nicht mehr (es antwortete bis %3): Auf %4 kam keine Antwort.</translation>
    </message>
    <message>
        <source>%1 at %2 stopped answering (it answered until %3), and a new connection failed: %4.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the host and port, %3 = the time of its last answer (&quot;14:02&quot;), %4 = the system&apos;s reason</extracomment>
        <translation>%1 unter %2 antwortet nicht mehr (es antwortete bis %3), und eine neue Verbindung schlug fehl: %4.</translation>
    </message>
    <message>
        <source>the connection was not accepted within a second</source>
        <translation>die Verbindung wurde nicht innerhalb einer Sekunde angenommen</translation>
    </message>
    <message>
        <source>Nothing at %1 answers as a usb2snes server does: there was no reply to %2. Start QUsb2Snes or SNI (its port is %3 unless set otherwise), then try again.</source>
        <extracomment>%1 = the host and port, %2 = the request (&quot;AppVersion&quot;), %3 = the usual port</extracomment>
        <translation>Unter %1 antwortet nichts so, wie ein usb2snes-Server antwortet: Auf %2 kam keine Antwort. Starten Sie QUsb2Snes oder SNI (sein Port ist %3, sofern nicht anders eingestellt) und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>No usb2snes server answers at %1: %2. Start QUsb2Snes or SNI (its port is %3 unless set otherwise), then try again.</source>
        <extracomment>%1 = the host and port, %2 = the system&apos;s reason, %3 = the usual port</extracomment>
        <translation>Unter %1 antwortet kein usb2snes-Server: %2. Starten Sie QUsb2Snes oder SNI (sein Port ist %3, sofern nicht anders eingestellt) und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 at %2 ended the connection after the request %3 without saying why: the device behind it may have gone (an emulator closed, a console switched off), or it refused the request.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the host and port, %3 = the request (&quot;GetAddress&quot;)</extracomment>
        <translation>%1 unter %2 beendete die Verbindung nach der Anfrage %3, ohne einen Grund zu nennen: Das Gerät dahinter ist vielleicht weg (ein Emulator geschlossen, eine Konsole ausgeschaltet), oder es hat die Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>%1 at %2 ended the connection after the request %3, saying: &quot;%4&quot;.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the host and port, %3 = the request (&quot;Attach&quot;), %4 = the server&apos;s reason, as it gave it</extracomment>
        <translation>%1 unter %2 beendete die Verbindung nach der Anfrage %3 mit der Meldung: „%4“.</translation>
    </message>
    <message>
        <source>%1 at %2 answered the request %3 in a form this program does not know: &quot;%4&quot;.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the host and port, %3 = the request (&quot;Info&quot;), %4 = what came back</extracomment>
        <translation>%1 unter %2 beantwortete die Anfrage %3 in einer Form, die dieses Programm nicht kennt: „%4“.</translation>
    </message>
    <message>
        <source>%1 at %2 lists no device: start the emulator with its usb2snes connection on, or switch the console with the cartridge on, then try again.</source>
        <extracomment>%1 = the server (&quot;QUsb2Snes&quot;), %2 = the host and port</extracomment>
        <translation>%1 unter %2 listet kein Gerät auf: Starten Sie den Emulator mit eingeschalteter usb2snes-Verbindung oder schalten Sie die Konsole mit dem Modul ein und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>unnamed game</source>
        <translation>Spiel ohne Namen</translation>
    </message>
    <message>
        <source>%1 at %2 runs no game but the cartridge&apos;s menu: start the game on the console, then connect again.</source>
        <extracomment>%1 = the device and server (&quot;SD2SNES via QUsb2Snes&quot;), %2 = the host and port</extracomment>
        <translation>%1 unter %2 führt kein Spiel aus, sondern das Menü des Moduls: Starten Sie das Spiel auf der Konsole und verbinden Sie sich dann erneut.</translation>
    </message>
    <message>
        <source>%1 now runs &quot;%2&quot;, not &quot;%3&quot;, the game this program connected to: nothing more was read from it or written into it. Connect again to edit the game that runs now.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the game that runs now, %3 = the game before</extracomment>
        <translation>%1 führt jetzt „%2“ aus, nicht „%3“, das Spiel, mit dem sich dieses Programm verbunden hat: Daraus wurde nichts mehr gelesen und nichts mehr hineingeschrieben. Verbinden Sie sich erneut, um das Spiel zu bearbeiten, das jetzt läuft.</translation>
    </message>
    <message>
        <source>This program is still waiting for an answer from %1 at %2 to an earlier request. Try again in a moment.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the host and port</extracomment>
        <translation>Dieses Programm wartet noch auf eine Antwort von %1 unter %2 auf eine frühere Anfrage. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>%1 at %2 gives only zeros for the game&apos;s whole work RAM, which no running game holds: the device did not read it (SNI gives zeros when the emulator behind it refuses a read). Check that the game runs, then try again.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via SNI&quot;), %2 = the host and port</extracomment>
        <translation>%1 unter %2 liefert für den ganzen Arbeitsspeicher des Spiels nur Nullen, was kein laufendes Spiel enthält: Das Gerät hat ihn nicht gelesen (SNI liefert Nullen, wenn der Emulator dahinter ein Lesen ablehnt). Prüfen Sie, ob das Spiel läuft, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>This program asked for %1 bytes from %2, which is not all in the game&apos;s work RAM: nothing was read.</source>
        <extracomment>%1 = a count of bytes, %2 = a work RAM address (&quot;$7E:0D00&quot;)</extracomment>
        <translation>Dieses Programm fragte nach %1 Bytes ab %2, die nicht alle im Arbeitsspeicher des Spiels liegen: Es wurde nichts gelesen.</translation>
    </message>
    <message>
        <source>A write was sent, but its bytes could not be read back to learn whether it landed: %1</source>
        <extracomment>%1 = why the bytes could not be read</extracomment>
        <translation>Ein Schreibvorgang wurde gesendet, aber seine Bytes konnten nicht zurückgelesen werden, um zu erfahren, ob er angekommen ist: %1</translation>
    </message>
    <message>
        <source>The %1 bytes written at %2 read back otherwise: the game or the device changed them at once.</source>
        <extracomment>%1 = a count of bytes, %2 = a work RAM address (&quot;$7E:0D00&quot;)</extracomment>
        <translation>Die %1 Bytes, die bei %2 geschrieben wurden, lesen sich anders zurück: Das Spiel oder das Gerät hat sie sofort geändert.</translation>
    </message>
    <message>
        <source>%1 at %2 did not confirm a write, sent twice, and the bytes read after each showed that it did not land.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the host and port</extracomment>
        <translation>%1 unter %2 bestätigte einen zweimal gesendeten Schreibvorgang nicht, und die danach jeweils gelesenen Bytes zeigten, dass er nicht angekommen ist.</translation>
    </message>
    <message>
        <source>This program was to write %1 bytes at %2, which is not all in the game&apos;s work RAM: nothing was written.</source>
        <extracomment>%1 = a count of bytes, %2 = a work RAM address (&quot;$7E:0D00&quot;)</extracomment>
        <translation>Dieses Programm sollte %1 Bytes bei %2 schreiben, die nicht alle im Arbeitsspeicher des Spiels liegen: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 at %2 cannot save into the game: QUsb2Snes writes into the cartridge&apos;s copy of work RAM, which the game does not read, not into the console&apos;s. Nothing was written. SNI writes into the console&apos;s work RAM: connect through SNI to save into the game.</source>
        <extracomment>%1 = the device and server (&quot;SD2SNES via QUsb2Snes&quot;), %2 = the host and port</extracomment>
        <translation>%1 unter %2 kann nicht in das Spiel speichern: QUsb2Snes schreibt in die Kopie des Arbeitsspeichers im Modul, die das Spiel nicht liest, nicht in den der Konsole. Es wurde nichts geschrieben. SNI schreibt in den Arbeitsspeicher der Konsole: Verbinden Sie sich über SNI, um in das Spiel zu speichern.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the characters, party, items, spells and settings of Lumenward save states.</source>
        <translation>Bearbeitet Figuren, Gruppe, Gegenstände, Zauber und Einstellungen von Lumenward-Spielständen.</translation>
    </message>
    <message>
        <source>The save state to open, as File, Load would.</source>
        <extracomment>--help&apos;s description of the file named on the command line. &quot;File, Load&quot; is the menu item.</extracomment>
        <translation>Der zu öffnende Spielstand, wie mit Datei, Laden.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>--help&apos;s placeholder for the file named on the command line.</extracomment>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>lumenward: opens one save state at a time, not %1 files
</source>
        <extracomment>Printed when more than one file is named on the command line; %1 is how many.</extracomment>
        <translation>lumenward: öffnet nur einen Spielstand auf einmal, nicht %1 Dateien
</translation>
    </message>
    <message>
        <source>[HOST:]PORT</source>
        <extracomment>--help&apos;s placeholder for --retroarch&apos;s value.
----------
--help&apos;s placeholder for --nwa&apos;s value.</extracomment>
        <translation>[HOST:]PORT</translation>
    </message>
    <message>
        <source>Connects to the game RetroArch runs, as File, Connect to a Running Game would: its Network Commands port, on this computer or on HOST.</source>
        <extracomment>--help&apos;s description of --retroarch. &quot;File, Connect to a Running Game&quot; is the menu item.</extracomment>
        <translation>Verbindet mit dem Spiel, das RetroArch ausführt, wie Datei, Mit laufendem Spiel verbinden: über den Port seiner Netzwerkbefehle, auf diesem Computer oder auf HOST.</translation>
    </message>
    <message>
        <source>Connects to a running game through a usb2snes server (QUsb2Snes or SNI), as File, Connect to a Running Game would: on this computer or on HOST, through DEVICE or the first device it lists.</source>
        <extracomment>--help&apos;s description of --usb2snes. &quot;File, Connect to a Running Game&quot; is the menu item.</extracomment>
        <translation>Verbindet über einen usb2snes-Server (QUsb2Snes oder SNI) mit einem laufenden Spiel, wie Datei, Mit laufendem Spiel verbinden: auf diesem Computer oder auf HOST, über DEVICE oder das erste Gerät, das er auflistet.</translation>
    </message>
    <message>
        <source>[HOST:]PORT[/DEVICE]</source>
        <extracomment>--help&apos;s placeholder for --usb2snes&apos;s value.</extracomment>
        <translation>[HOST:]PORT[/DEVICE]</translation>
    </message>
    <message>
        <source>Connects to the game an emulator runs through its network access (NWA), as File, Connect to a Running Game would.</source>
        <extracomment>--help&apos;s description of --nwa. &quot;File, Connect to a Running Game&quot; is the menu item.</extracomment>
        <translation>Verbindet über den Netzwerkzugriff (NWA) eines Emulators mit dem Spiel, das er ausführt, wie Datei, Mit laufendem Spiel verbinden.</translation>
    </message>
    <message>
        <source>lumenward: connects to one running game at a time: give one of --retroarch, --usb2snes and --nwa
</source>
        <extracomment>Printed when more than one of --retroarch, --usb2snes and --nwa is given.</extracomment>
        <translation>lumenward: verbindet mit einem laufenden Spiel auf einmal: geben Sie eine von --retroarch, --usb2snes und --nwa an
</translation>
    </message>
    <message>
        <source>lumenward: --%1 takes %2, such as %3, and no file beside it, not &quot;%4&quot;
</source>
        <extracomment>Printed when --retroarch, --usb2snes or --nwa is given wrongly or with a file; %1 is the option, %2 what it takes (&quot;[HOST:]PORT&quot;), %3 an example, %4 what was given.</extracomment>
        <translation>lumenward: --%1 erwartet %2, etwa %3, und keine Datei daneben, nicht „%4“
</translation>
    </message>
</context>
</TS>
