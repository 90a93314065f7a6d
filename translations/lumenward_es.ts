<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Programming: the Lumenward editor team</source>
        <translation>Programación: el equipo del editor de Lumenward</translation>
    </message>
    <message>
        <source>Pictures: the Lumenward editor team</source>
        <translation>Imágenes: el equipo del editor de Lumenward</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>Correo: </translation>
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
        <translation>Editor de estados guardados</translation>
    </message>
    <message>
        <source>Release #6</source>
        <extracomment>The release&apos;s number.</extracomment>
        <translation>Lanzamiento n.º 6</translation>
    </message>
    <message>
        <source>Thanks to the save-state cartographer for the state file offsets.</source>
        <translation>Gracias al cartógrafo de estados guardados por las posiciones de los datos en el archivo de estado.</translation>
    </message>
    <message>
        <source>Thanks to the Lumenward players&apos; forum for testing every window.</source>
        <translation>Gracias al foro de jugadores de Lumenward por probar todas las ventanas.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>ArchiveStateChooser</name>
    <message>
        <source>Choose a State in &quot;%1&quot;</source>
        <extracomment>The title of the window that lists the states of a file of several; %1 = the file&apos;s name</extracomment>
        <translation>Elegir un estado de «%1»</translation>
    </message>
    <message>
        <source>&amp;States in this file:</source>
        <extracomment>Above the list of the states a file holds</extracomment>
        <translation>&amp;Estados en este archivo:</translation>
    </message>
    <message>
        <source>States in this file</source>
        <extracomment>The accessible name of the list of the states a file holds</extracomment>
        <translation>Estados en este archivo</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>Column headers of the list of the states a file holds</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The Saved column of a state whose time the file does not give</extracomment>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Opens the state chosen in the list of a file&apos;s states</extracomment>
        <translation>&amp;Abrir</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>reading the state file failed: %1</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the system&apos;s reason</extracomment>
        <translation>falló la lectura del archivo de estado: %1</translation>
    </message>
    <message>
        <source>the state file became shorter while it was copied</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;)</extracomment>
        <translation>el archivo de estado se acortó mientras se copiaba</translation>
    </message>
    <message>
        <source>writing the copy into the backups folder &quot;%1&quot; failed: %2</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the folder&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>falló la escritura de la copia en la carpeta de copias de seguridad &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no new file can be made in the backups folder &quot;%1&quot;: %2</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the folder&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>no se puede crear ningún archivo nuevo en la carpeta de copias de seguridad &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the copy cannot be given the state file&apos;s permissions: %1</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the system&apos;s reason</extracomment>
        <translation>no se pueden dar a la copia los permisos del archivo de estado: %1</translation>
    </message>
    <message>
        <source>the copy cannot be given the state file&apos;s modification time: %1</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the system&apos;s reason</extracomment>
        <translation>no se puede dar a la copia la fecha de modificación del archivo de estado: %1</translation>
    </message>
    <message>
        <source>the copy could not be flushed to the disk: %1</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the system&apos;s reason</extracomment>
        <translation>no se pudo volcar la copia al disco: %1</translation>
    </message>
    <message>
        <source>closing the copy failed: %1</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the system&apos;s reason</extracomment>
        <translation>falló el cierre de la copia: %1</translation>
    </message>
    <message>
        <source>%1 backups of it were made within one second already</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = a number (999)</extracomment>
        <translation>ya se hicieron %1 copias de seguridad de él en un mismo segundo</translation>
    </message>
    <message>
        <source>the copy cannot be given its name &quot;%1&quot;: %2</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the backup&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>no se puede dar a la copia su nombre &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the backups folder &quot;%1&quot; could not be flushed to the disk: %2</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the folder&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>no se pudo volcar al disco la carpeta de copias de seguridad &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the state file cannot be examined: %1</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the system&apos;s reason</extracomment>
        <translation>no se puede examinar el archivo de estado: %1</translation>
    </message>
    <message>
        <source>it kept changing while it was copied; another program (the emulator, say) is writing it. Try again in a moment</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;)</extracomment>
        <translation>siguió cambiando mientras se copiaba; otro programa (por ejemplo, el emulador) lo está escribiendo. Vuelve a intentarlo en un momento</translation>
    </message>
    <message>
        <source>this user has no folder for the program&apos;s data</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;)</extracomment>
        <translation>este usuario no tiene ninguna carpeta para los datos del programa</translation>
    </message>
    <message>
        <source>(&quot;%1&quot; is a file, not a folder)</source>
        <extracomment>Added to the system&apos;s reason why a folder cannot be made; %1 = the path of a file in the way</extracomment>
        <translation>(&quot;%1&quot; es un archivo, no una carpeta)</translation>
    </message>
    <message>
        <source>the backups folder &quot;%1&quot; cannot be made: %2</source>
        <extracomment>Why a backup could not be made: a clause that ends a message (&quot;Nothing was saved into &quot;x&quot;: a backup of it could not be made first: &lt;clause&gt;.&quot;); %1 = the folder&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>no se puede crear la carpeta de copias de seguridad &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>BattleEditor</name>
    <message>
        <source>Battle Editor[*]</source>
        <translation>Editor de batalla[*]</translation>
    </message>
    <message>
        <source>Battle Editor</source>
        <translation>Editor de batalla</translation>
    </message>
    <message>
        <source>Enemy #%1&apos;s HP</source>
        <extracomment>%1 is the enemy&apos;s number, 1 to 3.</extracomment>
        <translation>PV del enemigo n.º %1</translation>
    </message>
    <message>
        <source>Enemy #%1&apos;s max HP</source>
        <extracomment>%1 is the enemy&apos;s number, 1 to 3.</extracomment>
        <translation>PV máx. del enemigo n.º %1</translation>
    </message>
    <message>
        <source>The current hit points of enemy %1 of the battle stored in the state.</source>
        <extracomment>The first line of a box&apos;s tooltip; %1 is the enemy&apos;s number, 1 to 3.</extracomment>
        <translation>Los PV actuales del enemigo n.º %1 de la batalla guardada en el estado.</translation>
    </message>
    <message>
        <source>The maximum hit points of enemy %1 of the battle stored in the state.</source>
        <extracomment>The first line of a box&apos;s tooltip; %1 is the enemy&apos;s number, 1 to 3.</extracomment>
        <translation>Los PV máximos del enemigo n.º %1 de la batalla guardada en el estado.</translation>
    </message>
</context>
<context>
    <name>CharacterFields</name>
    <message>
        <source>HP</source>
        <extracomment>Hit points, a statistic of a character; shown over a narrow box</extracomment>
        <translation>PV</translation>
    </message>
    <message>
        <source>Max HP</source>
        <extracomment>Maximum hit points; names its box for screen readers and in lists of values</extracomment>
        <translation>PV máx.</translation>
    </message>
    <message>
        <source>MP</source>
        <extracomment>Magic points, a statistic of a character; shown over a narrow box</extracomment>
        <translation>PM</translation>
    </message>
    <message>
        <source>Max MP</source>
        <extracomment>Maximum magic points; names its box for screen readers and in lists of values</extracomment>
        <translation>PM máx.</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>EXP to go</source>
        <extracomment>Experience points still needed for the next level; shown over a narrow box</extracomment>
        <translation>EXP restante</translation>
    </message>
    <message>
        <source>Attack</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Defence</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Defensa</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Poder</translation>
    </message>
    <message>
        <source>Stamina</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Aguante</translation>
    </message>
    <message>
        <source>Agility</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Agilidad</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Sabiduría</translation>
    </message>
    <message>
        <source>Will</source>
        <extracomment>A statistic of a character; shown over a narrow box</extracomment>
        <translation>Voluntad</translation>
    </message>
    <message>
        <source>W. Level</source>
        <extracomment>&quot;W. Level&quot; = weapon level, abbreviated; shown over a narrow box</extracomment>
        <translation>Nv. arma</translation>
    </message>
    <message>
        <source>A. Level</source>
        <extracomment>&quot;A. Level&quot; = armour level, abbreviated; shown over a narrow box</extracomment>
        <translation>Nv. armad.</translation>
    </message>
    <message>
        <source>The character&apos;s current hit points.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;HP&quot; box</extracomment>
        <translation>Los puntos de vida (PV) actuales del personaje.</translation>
    </message>
    <message>
        <source>The character&apos;s maximum hit points.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Max HP&quot; box</extracomment>
        <translation>Los puntos de vida (PV) máximos del personaje.</translation>
    </message>
    <message>
        <source>The character&apos;s current magic points.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;MP&quot; box</extracomment>
        <translation>Los puntos de magia (PM) actuales del personaje.</translation>
    </message>
    <message>
        <source>The character&apos;s maximum magic points.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Max MP&quot; box</extracomment>
        <translation>Los puntos de magia (PM) máximos del personaje.</translation>
    </message>
    <message>
        <source>The character&apos;s level.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Level&quot; box</extracomment>
        <translation>El nivel del personaje.</translation>
    </message>
    <message>
        <source>Experience points the character still needs to reach the next level.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;EXP to go&quot; box</extracomment>
        <translation>Puntos de experiencia que le faltan al personaje para llegar al siguiente nivel.</translation>
    </message>
    <message>
        <source>The character&apos;s attack statistic.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Attack&quot; box</extracomment>
        <translation>El valor de ataque del personaje.</translation>
    </message>
    <message>
        <source>The character&apos;s defence statistic.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Defence&quot; box</extracomment>
        <translation>El valor de defensa del personaje.</translation>
    </message>
    <message>
        <source>The character&apos;s power statistic.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Power&quot; box</extracomment>
        <translation>El valor de poder del personaje.</translation>
    </message>
    <message>
        <source>The character&apos;s stamina statistic.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Stamina&quot; box</extracomment>
        <translation>El valor de aguante del personaje.</translation>
    </message>
    <message>
        <source>The character&apos;s agility statistic.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Agility&quot; box</extracomment>
        <translation>El valor de agilidad del personaje.</translation>
    </message>
    <message>
        <source>The character&apos;s wisdom statistic.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Wisdom&quot; box</extracomment>
        <translation>El valor de sabiduría del personaje.</translation>
    </message>
    <message>
        <source>The character&apos;s will statistic.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;Will&quot; box</extracomment>
        <translation>El valor de voluntad del personaje.</translation>
    </message>
    <message>
        <source>The level of the character&apos;s weapon.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;W. Level&quot; box</extracomment>
        <translation>El nivel del arma del personaje.</translation>
    </message>
    <message>
        <source>The level of the character&apos;s armour.</source>
        <extracomment>What the value is in the game: the first line of the tooltip of the &quot;A. Level&quot; box</extracomment>
        <translation>El nivel de la armadura del personaje.</translation>
    </message>
</context>
<context>
    <name>ConnectGameDialog</name>
    <message>
        <source>Connect to a Running Game</source>
        <extracomment>The title of the window that connects to a running game</extracomment>
        <translation>Conectar con un juego en marcha</translation>
    </message>
    <message>
        <source>Connect through</source>
        <translation>Conectar mediante</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>The address of the computer the game runs on: 127.0.0.1 for this one.</source>
        <extracomment>Tooltip of the host box</extracomment>
        <translation>La dirección del ordenador en que se ejecuta el juego: 127.0.0.1 para este.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>The first the server lists</source>
        <extracomment>The device row of a usb2snes server when no device is chosen</extracomment>
        <translation>El primero que enumera el servidor</translation>
    </message>
    <message>
        <source>&amp;List Devices</source>
        <extracomment>Asks the usb2snes server for its devices</extracomment>
        <translation>&amp;Listar dispositivos</translation>
    </message>
    <message>
        <source>&amp;Through:</source>
        <extracomment>The label of the list of kinds of connection</extracomment>
        <translation>&amp;Mediante:</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <extracomment>The label of the box for the host</extracomment>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <extracomment>The label of the box for the port</extracomment>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <extracomment>The label of the list of a usb2snes server&apos;s devices</extracomment>
        <translation>&amp;Dispositivo:</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <extracomment>Connects to the running game at the host and port given</extracomment>
        <translation>Co&amp;nectar</translation>
    </message>
    <message>
        <source>RetroArch answers on this port when its Network Commands setting is on (Settings, Network). The game must be running in it.</source>
        <extracomment>Above the connection&apos;s boxes, for RetroArch</extracomment>
        <translation>RetroArch responde en este puerto cuando su ajuste «Comandos de red» está activado (Ajustes, Red). El juego debe estar en marcha en él.</translation>
    </message>
    <message>
        <source>RetroArch&apos;s Network Command Port (55355 unless you changed it).</source>
        <extracomment>Tooltip of the port box, for RetroArch</extracomment>
        <translation>El puerto de comandos de red de RetroArch (55355 si no lo ha cambiado).</translation>
    </message>
    <message>
        <source>A usb2snes server (QUsb2Snes or SNI) reaches a cartridge on a real console or an emulator. On a cartridge, a save may change only the cartridge&apos;s copy of work RAM: the program asks before it writes into one.</source>
        <extracomment>Above the connection&apos;s boxes, for a usb2snes server</extracomment>
        <translation>Un servidor usb2snes (QUsb2Snes o SNI) llega a un cartucho en una consola real o a un emulador. En un cartucho, un guardado puede cambiar solo la copia de la RAM de trabajo del cartucho: el programa pregunta antes de escribir en uno.</translation>
    </message>
    <message>
        <source>The usb2snes server&apos;s port (23074 for QUsb2Snes and SNI).</source>
        <extracomment>Tooltip of the port box, for a usb2snes server</extracomment>
        <translation>El puerto del servidor usb2snes (23074 para QUsb2Snes y SNI).</translation>
    </message>
    <message>
        <source>An emulator with emulator network access (NWA) answers on this port, 48879 or one of the nine after it. The game must be running in it.</source>
        <extracomment>Above the connection&apos;s boxes, for an NWA emulator</extracomment>
        <translation>Un emulador con acceso de red (NWA) responde en este puerto, 48879 o uno de los nueve siguientes. El juego debe estar en marcha en él.</translation>
    </message>
    <message>
        <source>The emulator&apos;s NWA port (48879 unless it uses another).</source>
        <extracomment>Tooltip of the port box, for an NWA emulator</extracomment>
        <translation>El puerto NWA del emulador (48879 si no usa otro).</translation>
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
        <translation>Opciones varias</translation>
    </message>
    <message>
        <source>Max Gold</source>
        <translation>Oro máximo</translation>
    </message>
    <message>
        <source>Enable Secret/Pippin</source>
        <extracomment>Pippin is the game&apos;s secret character (an invented name).</extracomment>
        <translation>Activar secreto/Pippin</translation>
    </message>
    <message>
        <source>Character Sprite</source>
        <translation>Sprite del personaje</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Message Speed</source>
        <translation>Vel. de mensajes</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Fondo del menú</translation>
    </message>
    <message>
        <source>Menu BG</source>
        <extracomment>&quot;BG&quot; = background: the picture behind the game&apos;s menus.</extracomment>
        <translation>Fondo menú</translation>
    </message>
    <message>
        <source>The party&apos;s gold: ticked when it holds the amount this switch sets. Ticked, a save sets the gold to that amount; unticked, a save leaves the gold as it is.</source>
        <translation>El oro del grupo: marcado cuando tiene la cantidad que fija esta casilla. Marcada, al guardar se pone el oro en esa cantidad; sin marcar, al guardar el oro se queda como está.</translation>
    </message>
    <message>
        <source>Ticked when the game&apos;s secret character, Pippin, is enabled.</source>
        <extracomment>Pippin is the game&apos;s secret character (an invented name).</extracomment>
        <translation>Marcado cuando el personaje secreto del juego, Pippin, está disponible.</translation>
    </message>
    <message>
        <source>The character sprite: one of the game&apos;s figures.</source>
        <translation>El sprite del personaje: una de las figuras del juego.</translation>
    </message>
    <message>
        <source>How fast the game shows its messages.</source>
        <translation>La rapidez con la que el juego muestra sus mensajes.</translation>
    </message>
    <message>
        <source>The colour of the game&apos;s windows: black, blue, green or red.</source>
        <extracomment>The window colours&apos; rows are abbreviated: Bk, Bl, Gr, Rd.</extracomment>
        <translation>El color de las ventanas del juego: negro, azul, verde o rojo.</translation>
    </message>
    <message>
        <source>The game&apos;s sound: mono or stereo.</source>
        <translation>El sonido del juego: mono o estéreo.</translation>
    </message>
    <message>
        <source>The picture behind the game&apos;s menus; the preview shows it.</source>
        <translation>La imagen detrás de los menús del juego; la vista previa la muestra.</translation>
    </message>
</context>
<context>
    <name>FieldInput</name>
    <message>
        <source>Not stored: enter a whole number from %1 to %2.</source>
        <extracomment>Tooltip of a number box whose text is refused; %1 and %2 are the lowest and highest number.</extracomment>
        <translation>Valor no aceptado: escribe un número entero de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>ZSNES Save State</source>
        <translation>Estado guardado de ZSNES</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <translation>Estado de Snes9x</translation>
    </message>
    <message>
        <source>RetroArch state</source>
        <translation>Estado de RetroArch</translation>
    </message>
    <message>
        <source>Mednafen state</source>
        <translation>Estado de Mednafen</translation>
    </message>
    <message>
        <source>Open a Lumenward save state</source>
        <translation>Abrir un estado guardado de Lumenward</translation>
    </message>
    <message>
        <source>All supported save states (%1)</source>
        <extracomment>The file dialog&apos;s first filter; %1 is every file name pattern, which stays as it is.</extracomment>
        <translation>Todos los estados guardados compatibles (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>The file dialog&apos;s last filter, which lists every file; &quot;(*)&quot; stays as it is.</extracomment>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Mesen 2 state</source>
        <translation>Estado de Mesen 2</translation>
    </message>
    <message>
        <source>ares state</source>
        <translation>Estado de ares</translation>
    </message>
    <message>
        <source>bsnes state</source>
        <translation>Estado de bsnes</translation>
    </message>
</context>
<context>
    <name>FixedList</name>
    <message>
        <source>Unknown (%1)</source>
        <extracomment>A list row for a stored value the list has no row for; %1 is the value.</extracomment>
        <translation>Desconocido (%1)</translation>
    </message>
    <message>
        <source>Choices: %1.</source>
        <extracomment>The second line of a list&apos;s tooltip; %1 is the list&apos;s rows, separated by commas.</extracomment>
        <translation>Opciones: %1.</translation>
    </message>
    <message>
        <source>One of %1 choices, from &quot;%2&quot; to &quot;%3&quot;.</source>
        <extracomment>The second line of a long list&apos;s tooltip; %1 is how many rows the list has (more than eight), %2 and %3 are its first and last row.</extracomment>
        <translation>Una de %1 opciones, de &quot;%2&quot; a &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lumenward Help</source>
        <translation>Ayuda de Lumenward</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Lumenward Save State Editor changes the party&apos;s statistics, the party itself, the items, the spells, the enemies of the stored battle and a few game settings in a save state of Lumenward. Save a state in the emulator, load it here with File, Load, change the values and save them, then load the state in the emulator again.</source>
        <translation>El editor de estados guardados de Lumenward cambia, en un estado guardado de Lumenward, los atributos de los personajes, el propio grupo, los objetos, los hechizos, los enemigos de la batalla guardada y algunos ajustes del juego. Guarde un estado en el emulador, cárguelo aquí con Archivo, Cargar, cambie los valores y guárdelos; después vuelva a cargar el estado en el emulador.</translation>
    </message>
    <message>
        <source>The windows</source>
        <translation>Las ventanas</translation>
    </message>
    <message>
        <source>The main window shows one character per tab with the character&apos;s statistics: HP and MP (current and maximum), the levels, EXP to go, the status values and the weapon and armour levels (W. Level and A. Level). A change is taken at once for the character whose tab is selected; File, Save writes the statistics you changed.</source>
        <translation>La ventana principal muestra un personaje por pestaña con sus atributos: PV y PM (actuales y máximos), los niveles, la EXP restante, los valores de estado y los niveles de arma y armadura (Nv. arma y Nv. armad.). Un cambio se aplica en el acto al personaje cuya pestaña está elegida; Archivo, Guardar escribe los atributos que haya cambiado.</translation>
    </message>
    <message>
        <source>The Misc menu opens the side editors beside the main window, each with its own Save to State button:</source>
        <translation>El menú Varios abre los editores auxiliares junto a la ventana principal, cada uno con su propio botón Guardar en el estado:</translation>
    </message>
    <message>
        <source>Battle Editor: the current and maximum HP of the three enemies of the battle stored in the state.</source>
        <translation>Editor de batalla: los PV actuales y máximos de los tres enemigos de la batalla guardada en el estado.</translation>
    </message>
    <message>
        <source>Item Editor: the 32 item slots, what each holds and how many.</source>
        <translation>Editor de objetos: las 32 casillas de objetos, qué contiene cada una y cuántos.</translation>
    </message>
    <message>
        <source>Party Editor: the four party members, and which characters are enabled.</source>
        <translation>Editor de grupo: los cuatro miembros del grupo y qué personajes están activados.</translation>
    </message>
    <message>
        <source>Magic Editor: the twelve magic slots of one character; choose the character and press Read to show that character&apos;s spells.</source>
        <translation>Editor de magia: las doce casillas de magia de un personaje; elija el personaje y pulse Leer para mostrar sus hechizos.</translation>
    </message>
    <message>
        <source>Extra Stuff: the character sprite, message speed, window colour, sound, the secret character, Max Gold and the menu background.</source>
        <translation>Extras: el sprite del personaje, la velocidad de los mensajes, el color de la ventana, el sonido, el personaje secreto, Oro máximo y el fondo del menú.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>A save writes only the values you changed since the window last read or wrote the file; every other byte of the state stays as the emulator wrote it. Just before writing, the file is read again: when another program (the emulator, say) changed those values meanwhile, nothing is written until you choose to save your changes into the file as it is now, to reload the file, or to cancel. A box that holds no valid value stops the save, and the message names the box. Closing a window, exiting or loading another state asks first while values are unsaved.</source>
        <translation>Al guardar solo se escriben los valores que haya cambiado desde que la ventana leyó o escribió el archivo por última vez; los demás bytes del estado quedan como los escribió el emulador. Justo antes de escribir se vuelve a leer el archivo: si otro programa (el emulador, por ejemplo) cambió esos valores entretanto, no se escribe nada hasta que elija guardar sus cambios en el archivo tal como está ahora, recargar el archivo o cancelar. Un campo sin un valor válido detiene el guardado, y el mensaje lo nombra. Cerrar una ventana, salir o cargar otro estado pregunta primero mientras haya valores sin guardar.</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Before the first save into a state during a run, the whole file is copied into the backups folder, %1. The later saves of that run make no other backup, so the backup holds the state as it was before your first change. The newest %2 backups of each state are kept. File, Open Backups Folder shows the folder.</source>
        <extracomment>%1 is the backups folder&apos;s path, %2 how many backups of a state are kept.</extracomment>
        <translation>Antes del primer guardado en un estado durante una sesión, el archivo entero se copia en la carpeta de copias de seguridad, %1. Los guardados posteriores de esa sesión no hacen otra copia, de modo que la copia conserva el estado tal como estaba antes de su primer cambio. Se conservan las %2 copias más recientes de cada estado. Archivo, Abrir carpeta de copias de seguridad muestra la carpeta.</translation>
    </message>
    <message>
        <source>Restoring a backup</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>Values kept when the program is ended</source>
        <translation>Valores conservados al terminar el programa</translation>
    </message>
    <message>
        <source>Emulators</source>
        <translation>Emuladores</translation>
    </message>
    <message>
        <source>The editor tells the formats apart by the bytes of the file, never by its name. It reads and writes the states of:</source>
        <translation>El editor distingue los formatos por los bytes del archivo, nunca por su nombre. Lee y escribe los estados de:</translation>
    </message>
    <message>
        <source>It recognises the states of these and refuses them, saying why:</source>
        <translation>Reconoce los estados de estos y los rechaza, diciendo por qué:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Load a state (File, Load)</source>
        <translation>Cargar un estado (Archivo, Cargar)</translation>
    </message>
    <message>
        <source>Save the changes of every window (File, Save All)</source>
        <translation>Guardar los cambios de todas las ventanas (Archivo, Guardar todo)</translation>
    </message>
    <message>
        <source>Undo the last change, in the window it was made in</source>
        <translation>Deshacer el último cambio, en la ventana donde se hizo</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Rehacer el último cambio deshecho</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Open this help</source>
        <translation>Abrir esta ayuda</translation>
    </message>
    <message>
        <source>Show the next character in the main window</source>
        <translation>Mostrar el personaje siguiente en la ventana principal</translation>
    </message>
    <message>
        <source>Show the previous character in the main window</source>
        <translation>Mostrar el personaje anterior en la ventana principal</translation>
    </message>
    <message>
        <source>Close a side editor, the restore window, the list of unsaved changes, the About box or this help</source>
        <translation>Cerrar un editor auxiliar, la ventana de restauración, la lista de cambios sin guardar, la ventana Acerca de o esta ayuda</translation>
    </message>
    <message>
        <source>Read every window&apos;s values again from the running game (File, Read from Game)</source>
        <translation>Volver a leer los valores de todas las ventanas del juego en marcha (Archivo, Leer del juego)</translation>
    </message>
    <message>
        <source>File, Restore from Backup… lists the loaded state&apos;s backups, newest first, and for the chosen one every value that differs from the file as it is now. Restore asks first, then backs up the file as it is and puts the backup back whole; load the state in the emulator afterwards. When a state does not load, its message offers the restore as well.</source>
        <translation>Archivo, Restaurar desde copia de seguridad… enumera las copias del estado cargado, la más reciente primero, y para la elegida cada valor que difiere del archivo tal como está ahora. Restaurar pregunta primero, luego hace una copia del archivo tal como está y devuelve la copia entera a su sitio; después cargue el estado en el emulador. Cuando un estado no se carga, su mensaje también ofrece restaurarlo.</translation>
    </message>
    <message>
        <source>When the program is ended while a window holds unsaved values (at logout or shutdown, or when its terminal is closed), it keeps them in a recovery file in %1. The next start, or the next load of that state, lists them and offers to write them into the state, to put them into the windows as unsaved values, to discard them or to decide later.</source>
        <extracomment>%1 is the path of the folder of recovery files.</extracomment>
        <translation>Si se termina el programa mientras una ventana tiene valores sin guardar (al cerrar la sesión o apagar el equipo, o al cerrar su terminal), los conserva en un archivo de recuperación en %1. El siguiente inicio, o la siguiente carga de ese estado, los enumera y ofrece escribirlos en el estado, ponerlos en las ventanas como valores sin guardar, descartarlos o decidir más tarde.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu item with nothing to undo.</extracomment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit menu item; %1 names the change: &quot;Corra&apos;s HP&quot;.</extracomment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit menu item with nothing to redo.</extracomment>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit menu item; %1 names the change: &quot;Corra&apos;s HP&quot;.</extracomment>
        <translation>&amp;Rehacer %1</translation>
    </message>
</context>
<context>
    <name>ItemEditor</name>
    <message>
        <source>Item Editor[*]</source>
        <translation>Editor de objetos[*]</translation>
    </message>
    <message>
        <source>Item Editor (Page 1)</source>
        <translation>Editor de objetos (pág. 1)</translation>
    </message>
    <message>
        <source>Special Item Editor (Page 2)</source>
        <translation>Objetos especiales (pág. 2)</translation>
    </message>
    <message>
        <source>Slot %1 item</source>
        <extracomment>%1 is the item slot&apos;s number, 1 to 32.</extracomment>
        <translation>Objeto de la casilla %1</translation>
    </message>
    <message>
        <source>Slot %1 amount</source>
        <extracomment>%1 is the item slot&apos;s number, 1 to 32.</extracomment>
        <translation>Cantidad de la casilla %1</translation>
    </message>
    <message>
        <source>Item slot %1: the item the party holds in this slot; its amount is in the box beside this list.</source>
        <extracomment>The first line of an item list&apos;s tooltip; %1 is the item slot&apos;s number, 1 to 32.</extracomment>
        <translation>Casilla de objeto %1: el objeto que el grupo tiene en esta casilla; su cantidad está en el cuadro junto a esta lista.</translation>
    </message>
    <message>
        <source>Amount in slot %1: how many the party holds of the item chosen in the list beside this box.</source>
        <extracomment>The first line of an amount box&apos;s tooltip; %1 is the item slot&apos;s number, 1 to 32.</extracomment>
        <translation>Cantidad de la casilla %1: cuántas unidades tiene el grupo del objeto elegido en la lista junto a este cuadro.</translation>
    </message>
</context>
<context>
    <name>LimitedLineEdit</name>
    <message>
        <source>At most %1 characters</source>
        <extracomment>Shown at a number box when a typed or pasted character did not fit; %1 is the limit.</extracomment>
        <translation>Como máximo %1 caracteres</translation>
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
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Nothing</source>
        <extracomment>No item in this slot</extracomment>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Honey Bread</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Pan de miel</translation>
    </message>
    <message>
        <source>Sunleaf Salve</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Bálsamo solar</translation>
    </message>
    <message>
        <source>Moonwater</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Agua lunar</translation>
    </message>
    <message>
        <source>Ember Tonic</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Tónico de ascuas</translation>
    </message>
    <message>
        <source>Lantern Seed</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Semilla farol</translation>
    </message>
    <message>
        <source>Feather Charm</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Amuleto de pluma</translation>
    </message>
    <message>
        <source>Stone Biscuit</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Galleta pétrea</translation>
    </message>
    <message>
        <source>Mistcloak Dust</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Polvo de bruma</translation>
    </message>
    <message>
        <source>Copper Bell</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Campana de cobre</translation>
    </message>
    <message>
        <source>Thornberry</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Bayaespina</translation>
    </message>
    <message>
        <source>Owl Quill</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Pluma de búho</translation>
    </message>
    <message>
        <source>Frost Pearl</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Perla de escarcha</translation>
    </message>
    <message>
        <source>Rope Ladder</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Escala de cuerda</translation>
    </message>
    <message>
        <source>Silver Thimble</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Dedal de plata</translation>
    </message>
    <message>
        <source>Dawn Crystal</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Cristal del alba</translation>
    </message>
    <message>
        <source>Hearth Stone</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Piedra del hogar</translation>
    </message>
    <message>
        <source>Wayfinder Shell</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Concha guía</translation>
    </message>
    <message>
        <source>Old Key</source>
        <extracomment>An item of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Llave vieja</translation>
    </message>
    <message>
        <source>Item 21</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Objeto 21</translation>
    </message>
    <message>
        <source>Item 22</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Objeto 22</translation>
    </message>
    <message>
        <source>Item 23</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Objeto 23</translation>
    </message>
    <message>
        <source>Item 24</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Objeto 24</translation>
    </message>
    <message>
        <source>Item 25</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Objeto 25</translation>
    </message>
    <message>
        <source>Item 26</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Objeto 26</translation>
    </message>
    <message>
        <source>Item 27</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Objeto 27</translation>
    </message>
    <message>
        <source>Item 28</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Objeto 28</translation>
    </message>
    <message>
        <source>Item 29</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Objeto 29</translation>
    </message>
    <message>
        <source>Item 30</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Objeto 30</translation>
    </message>
    <message>
        <source>Item 31</source>
        <extracomment>An unnamed item of the game, by its number</extracomment>
        <translation>Objeto 31</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>No spell in this magic slot</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Spark</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Chispa</translation>
    </message>
    <message>
        <source>Frostbite</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Helada</translation>
    </message>
    <message>
        <source>Gale</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Vendaval</translation>
    </message>
    <message>
        <source>Stone Skin</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Piel pétrea</translation>
    </message>
    <message>
        <source>Mend</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Sanación</translation>
    </message>
    <message>
        <source>Greater Mend</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Gran sanación</translation>
    </message>
    <message>
        <source>Cleanse</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Purificación</translation>
    </message>
    <message>
        <source>Lull</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Arrullo</translation>
    </message>
    <message>
        <source>Glimmer</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Destello</translation>
    </message>
    <message>
        <source>Ember Rain</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Lluvia de ascuas</translation>
    </message>
    <message>
        <source>Thunderclap</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Trueno</translation>
    </message>
    <message>
        <source>Tide Surge</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Marejada</translation>
    </message>
    <message>
        <source>Rootbind</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Lazo de raíces</translation>
    </message>
    <message>
        <source>Shadow Veil</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Velo sombrío</translation>
    </message>
    <message>
        <source>Dawnlight</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Luz del alba</translation>
    </message>
    <message>
        <source>Quicken</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Celeridad</translation>
    </message>
    <message>
        <source>Slowfall</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Caída lenta</translation>
    </message>
    <message>
        <source>Ward</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Barrera</translation>
    </message>
    <message>
        <source>Mirror Ward</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Barrera espejo</translation>
    </message>
    <message>
        <source>Revive</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Resurrección</translation>
    </message>
    <message>
        <source>Sap</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Merma</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Maleficio</translation>
    </message>
    <message>
        <source>Blink</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>Starfall</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Lluvia estelar</translation>
    </message>
    <message>
        <source>Quake</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Seísmo</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Torbellino</translation>
    </message>
    <message>
        <source>Icicle Lance</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Lanza de hielo</translation>
    </message>
    <message>
        <source>Flame Wall</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Muro de llamas</translation>
    </message>
    <message>
        <source>Calm Mind</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Mente serena</translation>
    </message>
    <message>
        <source>Fortify</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Refuerzo</translation>
    </message>
    <message>
        <source>Hollow Echo</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Eco hueco</translation>
    </message>
    <message>
        <source>Lantern</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Farol</translation>
    </message>
    <message>
        <source>Wisp</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Fuego fatuo</translation>
    </message>
    <message>
        <source>Sunburst</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Estallido solar</translation>
    </message>
    <message>
        <source>Gloom</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Tinieblas</translation>
    </message>
    <message>
        <source>Thornwhip</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Látigo de espinas</translation>
    </message>
    <message>
        <source>Moonbeam</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Rayo lunar</translation>
    </message>
    <message>
        <source>Pulse</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>Drain</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Absorción</translation>
    </message>
    <message>
        <source>Haven</source>
        <extracomment>A spell of a fantasy game (an invented name; a translation may keep or adapt it)</extracomment>
        <translation>Refugio</translation>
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
        <translation>Orrin bastón en alto</translation>
    </message>
    <message>
        <source>Griffin Front</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Grifo de frente</translation>
    </message>
    <message>
        <source>Griffin Side</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Grifo de perfil</translation>
    </message>
    <message>
        <source>Woman On Unicorn</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Dama en unicornio</translation>
    </message>
    <message>
        <source>Wizard Women</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Hechiceras</translation>
    </message>
    <message>
        <source>Pixie</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Hada</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Conejo</translation>
    </message>
    <message>
        <source>Blonde Chick</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Chica rubia</translation>
    </message>
    <message>
        <source>Wolf</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Lobo</translation>
    </message>
    <message>
        <source>Princess</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Princesa</translation>
    </message>
    <message>
        <source>Floating Person</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Figura flotante</translation>
    </message>
    <message>
        <source>Knight</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Caballero</translation>
    </message>
    <message>
        <source>Old Man</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Anciano</translation>
    </message>
    <message>
        <source>Wendel</source>
        <extracomment>A character sprite of the game: a character&apos;s name (invented; a translation may keep or adapt it)</extracomment>
        <translation>Wendel</translation>
    </message>
    <message>
        <source>Blonde Chick 2</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Chica rubia 2</translation>
    </message>
    <message>
        <source>Dragon</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Dragón</translation>
    </message>
    <message>
        <source>Large Bird</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Ave grande</translation>
    </message>
    <message>
        <source>Hooded Person</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Figura encapuchada</translation>
    </message>
    <message>
        <source>Red Beast</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Bestia roja</translation>
    </message>
    <message>
        <source>Red Beast 2</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Bestia roja 2</translation>
    </message>
    <message>
        <source>Grey Lady</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Dama gris</translation>
    </message>
    <message>
        <source>Giant Demon</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Demonio gigante</translation>
    </message>
    <message>
        <source>Giant Demon 2</source>
        <extracomment>A character sprite of the game, described by what it shows</extracomment>
        <translation>Demonio gigante 2</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>A message speed of the game</extracomment>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A message speed of the game</extracomment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Slow</source>
        <extracomment>A message speed of the game</extracomment>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Bk</source>
        <extracomment>A window colour, black, abbreviated: shown in a narrow list, keep it to two or three letters</extracomment>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Bl</source>
        <extracomment>A window colour, blue, abbreviated: shown in a narrow list, keep it to two or three letters</extracomment>
        <translation>Az</translation>
    </message>
    <message>
        <source>Gr</source>
        <extracomment>A window colour, green, abbreviated: shown in a narrow list, keep it to two or three letters</extracomment>
        <translation>Ve</translation>
    </message>
    <message>
        <source>Rd</source>
        <extracomment>A window colour, red, abbreviated: shown in a narrow list, keep it to two or three letters</extracomment>
        <translation>Ro</translation>
    </message>
    <message>
        <source>Bunny</source>
        <extracomment>A menu background of the game, named after the picture it shows</extracomment>
        <translation>Conejito</translation>
    </message>
    <message>
        <source>Mono</source>
        <extracomment>A sound setting of the game</extracomment>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <extracomment>A sound setting of the game</extracomment>
        <translation>Estéreo</translation>
    </message>
</context>
<context>
    <name>LiveConnection</name>
    <message>
        <source>RetroArch network commands</source>
        <extracomment>A kind of connection to a running game, in the Connect dialog&apos;s list</extracomment>
        <translation>Comandos de red de RetroArch</translation>
    </message>
    <message>
        <source>usb2snes server (QUsb2Snes or SNI)</source>
        <extracomment>A kind of connection to a running game, in the Connect dialog&apos;s list</extracomment>
        <translation>Servidor usb2snes (QUsb2Snes o SNI)</translation>
    </message>
    <message>
        <source>NWA emulator (emulator network access)</source>
        <extracomment>A kind of connection to a running game, in the Connect dialog&apos;s list</extracomment>
        <translation>Emulador NWA (acceso de red del emulador)</translation>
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
        <translation>%1, ejecutando %2 (CRC-32 %3)</translation>
    </message>
    <message>
        <source>%1 now runs %2 (CRC-32 %3), not %4 (CRC-32 %5), the game these values were read from: no value was taken from it and nothing was written. Connect again to edit the game that runs now.</source>
        <extracomment>%1 = the emulator, %2 and %3 = the games&apos; names, %4 and %5 = their checksums</extracomment>
        <translation>%1 ejecuta ahora %2 (CRC-32 %3), no %4 (CRC-32 %5), el juego del que se leyeron estos valores: no se tomó ningún valor de él ni se escribió nada. Conéctese de nuevo para editar el juego que se ejecuta ahora.</translation>
    </message>
    <message>
        <source>Nothing was saved into the running game: its work RAM could not be read for a snapshot first: %1</source>
        <extracomment>%1 = why the game&apos;s memory could not be read</extracomment>
        <translation>No se guardó nada en el juego en marcha: antes no se pudo leer su RAM de trabajo para una instantánea: %1</translation>
    </message>
    <message>
        <source>snapshot of %2&apos;s work RAM in %1</source>
        <extracomment>The format of a snapshot of a running game&apos;s work RAM, in the restore window; %1 = the emulator, %2 = the game&apos;s name</extracomment>
        <translation>instantánea de la RAM de trabajo de %2 en %1</translation>
    </message>
    <message>
        <source>Nothing was saved into the running game: a snapshot of its work RAM could not be kept first: %1.</source>
        <extracomment>%1 = why the snapshot could not be made, a clause</extracomment>
        <translation>No se guardó nada en el juego en marcha: antes no se pudo guardar una instantánea de su RAM de trabajo: %1.</translation>
    </message>
    <message>
        <source>Nothing was saved into the running game: it could not be paused: %1</source>
        <extracomment>%1 = why the game could not be paused</extracomment>
        <translation>No se guardó nada en el juego en marcha: no se pudo pausar: %1</translation>
    </message>
    <message>
        <source>%1 of the %2 values written did not hold when read back.</source>
        <extracomment>Why a save into a running game failed; %1 and %2 = counts of values</extracomment>
        <translation>%1 de los %2 valores escritos no se mantuvieron al volver a leerlos.</translation>
    </message>
    <message>
        <source>The values were not all saved into %1: %2 The snapshot &quot;%3&quot; holds its work RAM as it was before this program first wrote into it.</source>
        <extracomment>%1 = the game&apos;s name, %2 = why; %3 = the snapshot kept before the first write</extracomment>
        <translation>No se guardaron todos los valores en %1: %2 La instantánea «%3» contiene su RAM de trabajo tal como era antes de que este programa escribiera en ella por primera vez.</translation>
    </message>
    <message>
        <source>The snapshot &quot;%1&quot; cannot be read.</source>
        <extracomment>%1 = the snapshot&apos;s path</extracomment>
        <translation>No se puede leer la instantánea &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The snapshot &quot;%1&quot; holds %2 bytes, not the %3 of a game&apos;s work RAM.</source>
        <extracomment>%1 = the snapshot&apos;s path, %2 and %3 = sizes in bytes</extracomment>
        <translation>La instantánea &quot;%1&quot; tiene %2 bytes, no los %3 de la RAM de trabajo de un juego.</translation>
    </message>
    <message>
        <source>%1 at %2 stopped answering (it answered until %3): nothing was read; the windows keep their values.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the time of its last answer (&quot;14:02&quot;)</extracomment>
        <translation>%1 en %2 dejó de responder (respondió hasta las %3): no se leyó nada; las ventanas conservan sus valores.</translation>
    </message>
    <message>
        <source>%1 at %2 stopped answering (it answered until %3): nothing was saved; your values are still in the windows.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the time of its last answer (&quot;14:02&quot;)</extracomment>
        <translation>%1 en %2 dejó de responder (respondió hasta las %3): no se guardó nada; sus valores siguen en las ventanas.</translation>
    </message>
    <message>
        <source>%1 at %2 stopped answering (it answered until %3) while the values were written: some of them may be in the game, others not; your values are still in the windows. The snapshot &quot;%4&quot; holds its work RAM as it was before this program first wrote into it.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the time of its last answer (&quot;14:02&quot;), %4 = the snapshot kept before the first write</extracomment>
        <translation>%1 en %2 dejó de responder (respondió hasta las %3) mientras se escribían los valores: puede que algunos estén en el juego y otros no; sus valores siguen en las ventanas. La instantánea «%4» contiene su RAM de trabajo tal como era antes de que este programa escribiera en ella por primera vez.</translation>
    </message>
    <message>
        <source>%1, running %2</source>
        <extracomment>The source of the values, for the status bar; %1 = the emulator, %2 = the game&apos;s name</extracomment>
        <translation>%1, ejecutando %2</translation>
    </message>
    <message>
        <source>%1 at %2 runs no game now (its core was unloaded, or the game closed): nothing was written; your values are still in the windows. Start the game in %1, then connect again.</source>
        <extracomment>%1 = the emulator, %2 = its host and port</extracomment>
        <translation>%1 en %2 no ejecuta ahora ningún juego (se descargó su núcleo o se cerró el juego): no se escribió nada; sus valores siguen en las ventanas. Inicie el juego en %1 y vuelva a conectarse.</translation>
    </message>
    <message>
        <source>%1 at %2 stopped running %3 while the values were written (its core was unloaded, or the game closed): %4 of the %5 values had been written into it, and nothing more was written; your values are still in the windows. The snapshot &quot;%6&quot; holds its work RAM as it was before this program first wrote into it.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the game&apos;s name, %4 and %5 = counts of values, %6 = the snapshot kept before the first write</extracomment>
        <translation>%1 en %2 dejó de ejecutar %3 mientras se escribían los valores (se descargó su núcleo o se cerró el juego): se habían escrito en él %4 de los %5 valores y no se escribió nada más; sus valores siguen en las ventanas. La instantánea «%6» contiene su RAM de trabajo tal como era antes de que este programa escribiera en ella por primera vez.</translation>
    </message>
    <message>
        <source>%1 at %2 stopped running %3 after the values were written, before they were read back (its core was unloaded, or the game closed): every value had been written into it, but whether they held there is not known; your values are still in the windows. The snapshot &quot;%4&quot; holds its work RAM as it was before this program first wrote into it.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the game&apos;s name, %4 = the snapshot kept before the first write</extracomment>
        <translation>%1 en %2 dejó de ejecutar %3 después de escribir los valores y antes de volver a leerlos (se descargó su núcleo o se cerró el juego): todos los valores se habían escrito en él, pero no se sabe si se mantuvieron; sus valores siguen en las ventanas. La instantánea «%4» contiene su RAM de trabajo tal como era antes de que este programa escribiera en ella por primera vez.</translation>
    </message>
    <message>
        <source>%1 now runs %2, not %3, the game these values were read from: no value was taken from it and nothing was written. Connect again to edit the game that runs now.</source>
        <extracomment>%1 = the emulator, %2 and %3 = the games&apos; names</extracomment>
        <translation>%1 ejecuta ahora %2, no %3, el juego del que se leyeron estos valores: no se tomó ningún valor de él ni se escribió nada. Conéctese de nuevo para editar el juego que se ejecuta ahora.</translation>
    </message>
    <message>
        <source>%1 began to run %2 instead of %3 while the values were written: %4 of the %5 values had been written into %3, and nothing more was written; your values are still in the windows. The snapshot &quot;%6&quot; holds the work RAM of %3 as it was before this program first wrote into it.</source>
        <extracomment>%1 = the emulator, %2 = the game that runs now, %3 = the game the values were read from, %4 and %5 = counts of values, %6 = the snapshot kept before the first write</extracomment>
        <translation>%1 empezó a ejecutar %2 en lugar de %3 mientras se escribían los valores: se habían escrito %4 de los %5 valores en %3, y no se escribió nada más; sus valores siguen en las ventanas. La instantánea &quot;%6&quot; contiene la RAM de trabajo de %3 tal como estaba antes de que este programa escribiera en ella por primera vez.</translation>
    </message>
    <message>
        <source>%1 began to run %2 instead of %3 after the values were written, before they were read back: every value had been written into %3, but whether they held there is not known; your values are still in the windows. The snapshot &quot;%4&quot; holds the work RAM of %3 as it was before this program first wrote into it.</source>
        <extracomment>%1 = the emulator, %2 = the game that runs now, %3 = the game the values were read from, %4 = the snapshot kept before the first write</extracomment>
        <translation>%1 empezó a ejecutar %2 en lugar de %3 después de escribir los valores y antes de volver a leerlos: todos los valores se habían escrito en %3, pero no se sabe si se mantuvieron; sus valores siguen en las ventanas. La instantánea &quot;%4&quot; contiene la RAM de trabajo de %3 tal como estaba antes de que este programa escribiera en ella por primera vez.</translation>
    </message>
    <message>
        <source>%1 began to run %2 (CRC-32 %3) instead of %4 (CRC-32 %5) while the values were written: %6 of the %7 values had been written into %4, and nothing more was written; your values are still in the windows. The snapshot &quot;%8&quot; holds the work RAM of %4 as it was before this program first wrote into it.</source>
        <extracomment>%1 = the emulator, %2 = the game that runs now, %3 = its checksum, %4 = the game the values were read from, %5 = its checksum, %6 and %7 = counts of values, %8 = the snapshot kept before the first write</extracomment>
        <translation>%1 empezó a ejecutar %2 (CRC-32 %3) en lugar de %4 (CRC-32 %5) mientras se escribían los valores: se habían escrito en %4 %6 de los %7 valores y no se escribió nada más; sus valores siguen en las ventanas. La instantánea «%8» contiene la RAM de trabajo de %4 tal como era antes de que este programa escribiera en ella por primera vez.</translation>
    </message>
    <message>
        <source>%1 began to run %2 (CRC-32 %3) instead of %4 (CRC-32 %5) after the values were written, before they were read back: every value had been written into %4, but whether they held there is not known; your values are still in the windows. The snapshot &quot;%6&quot; holds the work RAM of %4 as it was before this program first wrote into it.</source>
        <extracomment>%1 = the emulator, %2 = the game that runs now, %3 = its checksum, %4 = the game the values were read from, %5 = its checksum, %6 = the snapshot kept before the first write</extracomment>
        <translation>%1 empezó a ejecutar %2 (CRC-32 %3) en lugar de %4 (CRC-32 %5) después de escribir los valores y antes de volver a leerlos: todos los valores se habían escrito en %4, pero no se sabe si se mantuvieron; sus valores siguen en las ventanas. La instantánea «%6» contiene la RAM de trabajo de %4 tal como era antes de que este programa escribiera en ella por primera vez.</translation>
    </message>
    <message>
        <source>Then %1 at %2 stopped answering before the game could be resumed: if %1 still runs, the game may be paused.</source>
        <extracomment>After a message about a save into a running game; %1 = the emulator, %2 = its host and port</extracomment>
        <translation>Después, %1 en %2 dejó de responder antes de que se pudiera reanudar el juego: si %1 sigue en marcha, puede que el juego esté en pausa.</translation>
    </message>
    <message>
        <source>The game is still paused: %1 Resume it in %2.</source>
        <extracomment>After a message about a save into a running game; %1 = why (a sentence), %2 = the emulator</extracomment>
        <translation>El juego sigue en pausa: %1 Reanúdelo en %2.</translation>
    </message>
    <message>
        <source>The value sent as %1 began to run went into it instead, at the same place of its work RAM.</source>
        <extracomment>After the message that another game runs now; %1 = its name</extracomment>
        <translation>El valor enviado cuando %1 empezó a ejecutarse fue a parar a él, en el mismo lugar de su RAM de trabajo.</translation>
    </message>
    <message>
        <source>Your values are saved into %1 and were read back, but then %2 at %3 stopped answering (it answered until %4) before the game could be resumed: if %2 still runs, the game may be paused.</source>
        <extracomment>%1 = the running game (&quot;test (RetroArch)&quot;), %2 = the emulator, %3 = its host and port, %4 = the time of its last answer (&quot;14:02&quot;)</extracomment>
        <translation>Sus valores están guardados en %1 y se volvieron a leer, pero después %2 en %3 dejó de responder (respondió hasta las %4) antes de que se pudiera reanudar el juego: si %2 sigue en marcha, puede que el juego esté en pausa.</translation>
    </message>
    <message>
        <source>Your values are saved into %1 and were read back, but the game could not be resumed: %2 It is still paused: resume it in %3.</source>
        <extracomment>%1 = the running game (&quot;test (RetroArch)&quot;), %2 = why it could not be resumed (a sentence), %3 = the emulator</extracomment>
        <translation>Sus valores están guardados en %1 y se volvieron a leer, pero el juego no se pudo reanudar: %2 Sigue en pausa: reanúdelo en %3.</translation>
    </message>
</context>
<context>
    <name>MagicEditor</name>
    <message>
        <source>Editing %1&apos;s Magic</source>
        <extracomment>The frame&apos;s title; %1 is a character&apos;s name.</extracomment>
        <translation>Editando la magia de %1</translation>
    </message>
    <message>
        <source>Magic Editor[*]</source>
        <translation>Editor de magia[*]</translation>
    </message>
    <message>
        <source>Edit Who&apos;s Magic?</source>
        <translation>¿Magia de quién?</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <extracomment>%1 is the magic slot&apos;s number, 1 to 12.</extracomment>
        <translation>Casilla %1</translation>
    </message>
    <message>
        <source>%1&apos;s slot %2</source>
        <extracomment>A magic slot in the list of values kept when the program ended: &quot;Lisle&apos;s slot 3&quot;. %1 is a character&apos;s name, %2 the slot&apos;s number, 1 to 12.</extracomment>
        <translation>Casilla %2 de %1</translation>
    </message>
    <message>
        <source>Magic Editor (%1&apos;s spells)</source>
        <extracomment>The window named in &quot;The %1 holds unsaved values. ...&quot;; %1 is a character&apos;s name.</extracomment>
        <translation>Editor de magia (hechizos de %1)</translation>
    </message>
    <message>
        <source>The slots show %1&apos;s spells, but the list names %2.

Write the slots shown into %2&apos;s spells, read %2&apos;s spells instead (the slots&apos; changes are not saved), or cancel?</source>
        <extracomment>%1 is the character whose spells the slots show, %2 the character chosen in the list.</extracomment>
        <translation>Las casillas muestran los hechizos de %1, pero en la lista figura %2.

¿Escribir las casillas mostradas en los hechizos de %2, leer en su lugar los hechizos de %2 (los cambios de las casillas no se guardan) o cancelar?</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>&amp;Write into %1&apos;s</source>
        <extracomment>A button; %1 is a character&apos;s name.</extracomment>
        <translation>&amp;Escribir en los hechizos de %1</translation>
    </message>
    <message>
        <source>&amp;Read %1&apos;s Instead</source>
        <extracomment>A button; %1 is a character&apos;s name.</extracomment>
        <translation>&amp;Leer los de %1 en su lugar</translation>
    </message>
    <message>
        <source>The character whose magic slots Read shows and Save to State writes.</source>
        <translation>El personaje cuyas casillas de magia muestra &quot;Leer&quot; y escribe &quot;Guardar en el estado&quot;.</translation>
    </message>
    <message>
        <source>Magic slot %1: the spell in this slot of the character the frame&apos;s title names.</source>
        <extracomment>The first line of a magic slot&apos;s tooltip; %1 is the slot&apos;s number, 1 to 12.</extracomment>
        <translation>Casilla de magia %1: el hechizo en esta casilla del personaje que nombra el título del marco.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Res&amp;tore from Backup…</source>
        <translation>Res&amp;taurar desde copia de seguridad…</translation>
    </message>
    <message>
        <source>Open &amp;Backups Folder</source>
        <translation>Abrir carpeta de co&amp;pias de seguridad</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Varios</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Personaje</translation>
    </message>
    <message>
        <source>Character&apos;s Stuff</source>
        <translation>Datos del personaje</translation>
    </message>
    <message>
        <source>HP &amp;&amp; MP</source>
        <translation>PV &amp;&amp; PM</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Weapons/Armour</source>
        <translation>Armas/Armaduras</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Arma</translation>
    </message>
    <message>
        <source>*see readme</source>
        <translation>*ver léame</translation>
    </message>
    <message>
        <source>Armour</source>
        <translation>Armadura</translation>
    </message>
    <message>
        <source>You could want to open a file...</source>
        <translation>Quizá quieras abrir un archivo...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds values that Lumenward&apos;s own lists do not have:</source>
        <extracomment>%1 is the state file&apos;s path; a list of the values follows.</extracomment>
        <translation>&quot;%1&quot; contiene valores que no figuran en las listas propias de Lumenward:</translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <extracomment>The last line of a list of unusual values; %1 is how many more there are.</extracomment>
        <translation>- y %1 más</translation>
    </message>
    <message>
        <source>It may be another game&apos;s state, or damaged. Open it anyway?</source>
        <translation>Puede ser un estado de otro juego o estar dañado. ¿Abrirlo de todos modos?</translation>
    </message>
    <message>
        <source>the character statistics</source>
        <extracomment>Put into &quot;Nothing to save: no value was changed in %1.&quot;</extracomment>
        <translation>las estadísticas del personaje</translation>
    </message>
    <message>
        <source>main window</source>
        <extracomment>Put into &quot;The %1 holds unsaved values. ...&quot; and into a list of windows&apos; names.</extracomment>
        <translation>la ventana principal</translation>
    </message>
    <message>
        <source>The backups are kept in &quot;%1&quot;, but it cannot be shown: %2.</source>
        <extracomment>%1 is the backups folder&apos;s path, %2 the reason.</extracomment>
        <translation>Las copias de seguridad se guardan en &quot;%1&quot;, pero no se puede mostrar esa carpeta: %2.</translation>
    </message>
    <message>
        <source>The backups are kept in &quot;%1&quot;; it could not be shown in a file manager.</source>
        <extracomment>%1 is the backups folder&apos;s path.</extracomment>
        <translation>Las copias de seguridad se guardan en &quot;%1&quot;; no se pudo mostrar esa carpeta en un gestor de archivos.</translation>
    </message>
    <message>
        <source>The file was deleted from the disk since it was last read or written here; File, Save cannot write it until it is back.</source>
        <translation>El archivo se borró del disco desde la última vez que se leyó o escribió aquí; Archivo, Guardar no puede escribirlo hasta que vuelva a estar en su sitio.</translation>
    </message>
    <message>
        <source>Drop one save state file at a time.</source>
        <translation>Suelta un solo archivo de estado guardado cada vez.</translation>
    </message>
    <message>
        <source>Only a save state file on this computer can be opened.</source>
        <translation>Solo se puede abrir un archivo de estado guardado que esté en este equipo.</translation>
    </message>
    <message>
        <source>Main window</source>
        <extracomment>The main window&apos;s name in the list of values kept when the program ended.</extracomment>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>%1&apos;s %2</source>
        <extracomment>A character&apos;s value in the list of kept values: &quot;Corra&apos;s HP&quot;. %1 is the character&apos;s name, %2 the value&apos;s label.</extracomment>
        <translation>%2 de %1</translation>
    </message>
    <message>
        <source>%1 of %2: &quot;%3&quot; is not a whole number from %4 to %5. Nothing was saved.</source>
        <extracomment>%1 is a statistic&apos;s label (&quot;Level&quot;), %2 a character&apos;s name, %3 the text in the box, %4 and %5 the lowest and highest number.</extracomment>
        <translation>%1 de %2: &quot;%3&quot; no es un número entero de %4 a %5. No se guardó nada.</translation>
    </message>
    <message>
        <source>Lumenward Save State Editor</source>
        <extracomment>The main window&apos;s title: the program&apos;s name.</extracomment>
        <translation>Editor de estados guardados de Lumenward</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <extracomment>The main window&apos;s title with a state open: %1 is the file&apos;s name (with the mark of unsaved values after it), %2 the program&apos;s name.</extracomment>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>The file changed on disk since it was last read or written here; Reload reads it again.</source>
        <translation>El archivo cambió en el disco desde la última vez que se leyó o escribió aquí; Recargar lo vuelve a leer.</translation>
    </message>
    <message>
        <source>Another program put a new file in its place since it was last read or written here; Reload reads it.</source>
        <translation>Otro programa sustituyó el archivo por uno nuevo desde la última vez que se leyó o escribió aquí; Recargar lee el nuevo.</translation>
    </message>
    <message>
        <source>This program was ended while it wrote this file over, so the file holds parts of two versions. The backup &quot;%1&quot; holds the file as it was before that save.</source>
        <extracomment>Follows a message saying why a state cannot be opened; %1 = a backup&apos;s path</extracomment>
        <translation>Este programa se cerró mientras sobrescribía este archivo, así que el archivo contiene partes de dos versiones. La copia de seguridad &quot;%1&quot; contiene el archivo tal como era antes de ese guardado.</translation>
    </message>
    <message>
        <source>There is a backup of this state: Restore from Backup can put it back.</source>
        <extracomment>Follows a message saying why a state cannot be opened</extracomment>
        <translation>Hay una copia de seguridad de este estado: «Restaurar desde copia de seguridad» puede devolverla a su sitio.</translation>
    </message>
    <message>
        <source>There are %1 backups of this state: Restore from Backup can put one back.</source>
        <translation>Hay %1 copias de seguridad de este estado: «Restaurar desde copia de seguridad» puede devolver una a su sitio.</translation>
    </message>
    <message>
        <source>Save &amp;All</source>
        <translation>G&amp;uardar todo</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Re&amp;vertir a lo guardado</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Unsaved &amp;Changes…</source>
        <translation>Cambios sin &amp;guardar…</translation>
    </message>
    <message>
        <source>Nothing to save: no window holds a changed value.</source>
        <translation>Nada que guardar: ninguna ventana tiene un valor cambiado.</translation>
    </message>
    <message>
        <source>Nothing to revert: every window shows the values of the file.</source>
        <translation>Nada que revertir: cada ventana muestra los valores del archivo.</translation>
    </message>
    <message>
        <source>Throw away the unsaved values of these windows: %1, and show the values &quot;%2&quot; holds again? Nothing is written to the file.</source>
        <extracomment>%1 is a list of windows&apos; names, separated by commas; %2 the state file&apos;s path.</extracomment>
        <translation>¿Descartar los valores sin guardar de estas ventanas: %1, y mostrar de nuevo los valores que contiene «%2»? No se escribe nada en el archivo.</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Revertir</translation>
    </message>
    <message>
        <source>Every window shows the values of &quot;%1&quot; again.</source>
        <extracomment>The status bar after File, Revert to Saved; %1 is the state file&apos;s name.</extracomment>
        <translation>Cada ventana muestra de nuevo los valores de «%1».</translation>
    </message>
    <message>
        <source>Lumenward &amp;Help</source>
        <translation>A&amp;yuda de Lumenward</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Show &amp;Backup</source>
        <translation>&amp;Mostrar copia de seguridad</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;Ocultar</translation>
    </message>
    <message>
        <source>&amp;Put That Backup Back</source>
        <translation>&amp;Restaurar esa copia</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup…</source>
        <translation>&amp;Restaurar desde copia de seguridad…</translation>
    </message>
    <message>
        <source>&amp;Battle Editor</source>
        <translation>Editor de &amp;batalla</translation>
    </message>
    <message>
        <source>&amp;Item Editor</source>
        <translation>Editor de &amp;objetos</translation>
    </message>
    <message>
        <source>&amp;Party Editor</source>
        <translation>Editor de &amp;grupo</translation>
    </message>
    <message>
        <source>&amp;Magic Editor</source>
        <translation>Editor de &amp;magia</translation>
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
        <translation>&amp;Leer del juego</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>Connected: %1.</source>
        <extracomment>The status bar once connected; %1 is what runs (&quot;RetroArch, running test (CRC-32 48f51227)&quot;)</extracomment>
        <translation>Conectado: %1.</translation>
    </message>
    <message>
        <source>Every window shows the values of %1 again.</source>
        <extracomment>The status bar after File, Read from Game; %1 is the game&apos;s name (&quot;test (RetroArch)&quot;)</extracomment>
        <translation>Todas las ventanas vuelven a mostrar los valores de %1.</translation>
    </message>
    <message>
        <source>Disconnected from %1.</source>
        <extracomment>The status bar after File, Disconnect; %1 is the game&apos;s name (&quot;test (RetroArch)&quot;)</extracomment>
        <translation>Desconectado de %1.</translation>
    </message>
    <message>
        <source>No character statistics changed. Unsaved values are in the %1: File, Save All (%2) saves them.</source>
        <extracomment>File, Save with no statistic changed; %1 names a window (&quot;Item Editor&quot;), %2 is Save All&apos;s keys (&quot;Ctrl+S&quot;).</extracomment>
        <translation>No se cambió ninguna estadística de personaje. Hay valores sin guardar en %1: Archivo, Guardar todo (%2) los guarda.</translation>
    </message>
    <message>
        <source>No character statistics changed. Unsaved values are in these windows: %1. File, Save All (%2) saves them.</source>
        <extracomment>File, Save with no statistic changed; %1 is a list of windows&apos; names, separated by commas, %2 is Save All&apos;s keys (&quot;Ctrl+S&quot;).</extracomment>
        <translation>No se cambió ninguna estadística de personaje. Hay valores sin guardar en estas ventanas: %1. Archivo, Guardar todo (%2) los guarda.</translation>
    </message>
    <message>
        <source>The unsaved values could not be saved into the running game %1. Discard them, or cancel and keep them in the windows?</source>
        <extracomment>After a failed save; %1 is the running game (&quot;test (RetroArch)&quot;).</extracomment>
        <translation>Los valores pendientes no se pudieron guardar en el juego en marcha %1. ¿Descartarlos, o cancelar y conservarlos en las ventanas?</translation>
    </message>
    <message>
        <source>The unsaved values could not be saved into &quot;%1&quot;. Discard them, or cancel and keep them in the windows?</source>
        <extracomment>After a failed save; %1 is the state file&apos;s path.</extracomment>
        <translation>Los valores pendientes no se pudieron guardar en «%1». ¿Descartarlos, o cancelar y conservarlos en las ventanas?</translation>
    </message>
    <message>
        <source>%1 at %2: connection lost</source>
        <extracomment>The status bar while the running game does not answer; %1 is the emulator (&quot;RetroArch&quot;), %2 its host and port (&quot;127.0.0.1:55355&quot;).</extracomment>
        <translation>%1 en %2: conexión perdida</translation>
    </message>
    <message>
        <source>This state has backups, but Restore from Backup cannot put one in its place: %1</source>
        <extracomment>Follows a message saying why a state cannot be opened; %1 = why no backup can be put there</extracomment>
        <translation>Este estado tiene copias de seguridad, pero «Restaurar desde copia de seguridad» no puede poner ninguna en su lugar: %1</translation>
    </message>
    <message>
        <source>Co&amp;nnect to a Running Game…</source>
        <translation>Co&amp;nectar con un juego en marcha…</translation>
    </message>
    <message>
        <source>Open a save state with File, Load (Ctrl+O), drop one here, or connect to a running game with File, Connect to a Running Game.</source>
        <extracomment>The line the main window shows while no state is open.</extracomment>
        <translation>Abra un estado guardado con Archivo, Cargar (Ctrl+O), suelte uno aquí o conéctese a un juego en marcha con Archivo, Conectar con un juego en marcha.</translation>
    </message>
    <message>
        <source>%1 runs on a cartridge in a real console. A usb2snes server may write only into the cartridge&apos;s copy of work RAM, which the game does not read, and the read back cannot tell: a save may seem to hold and change nothing in the game. Connect and allow saving into it anyway?</source>
        <extracomment>%1 = the game and the device (&quot;test (SD2SNES via SNI)&quot;)</extracomment>
        <translation>%1 se ejecuta en un cartucho en una consola real. Un servidor usb2snes puede escribir solo en la copia de la RAM de trabajo del cartucho, que el juego no lee, y la relectura no puede notarlo: un guardado puede parecer correcto y no cambiar nada en el juego. ¿Conectar y permitir guardar en él de todos modos?</translation>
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
        <translation>No abierto</translation>
    </message>
    <message>
        <source>Not Read</source>
        <extracomment>A message box&apos;s title: a window could not read its values from the state file.</extracomment>
        <translation>No leído</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <extracomment>A message box&apos;s title: nothing was written.</extracomment>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>Not Restored</source>
        <extracomment>A message box&apos;s title: a backup was not put back.</extracomment>
        <translation>No restaurado</translation>
    </message>
    <message>
        <source>Saved, with a Note</source>
        <extracomment>A message box&apos;s title: the values were saved, but there is more to know.</extracomment>
        <translation>Guardado, con una nota</translation>
    </message>
    <message>
        <source>Restored, with a Note</source>
        <extracomment>A message box&apos;s title: the backup was put back, but there is more to know.</extracomment>
        <translation>Restaurado, con una nota</translation>
    </message>
    <message>
        <source>Changed by Another Program</source>
        <extracomment>A message box&apos;s title: another program (the emulator) wrote the state file.</extracomment>
        <translation>Cambiado por otro programa</translation>
    </message>
    <message>
        <source>Unsaved Values</source>
        <extracomment>A message box&apos;s title: windows hold values not yet saved.</extracomment>
        <translation>Valores sin guardar</translation>
    </message>
    <message>
        <source>Unusual Values</source>
        <extracomment>A message box&apos;s title: the state holds values the game&apos;s lists do not have.</extracomment>
        <translation>Valores inusuales</translation>
    </message>
    <message>
        <source>Whose Spells?</source>
        <extracomment>A message box&apos;s title: the Magic Editor asks into whose spells to save.</extracomment>
        <translation>¿Hechizos de quién?</translation>
    </message>
    <message>
        <source>Kept Values</source>
        <extracomment>A message box&apos;s title: values kept when the program last ended.</extracomment>
        <translation>Valores conservados</translation>
    </message>
    <message>
        <source>Kept Values Not Written</source>
        <extracomment>A message box&apos;s title: values kept when the program last ended were not written.</extracomment>
        <translation>Valores conservados no escritos</translation>
    </message>
    <message>
        <source>Recovery File</source>
        <extracomment>A message box&apos;s title: the file that keeps unsaved values.</extracomment>
        <translation>Archivo de recuperación</translation>
    </message>
    <message>
        <source>Backups Folder</source>
        <extracomment>A message box&apos;s title.</extracomment>
        <translation>Carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>Recent File Gone</source>
        <extracomment>A message box&apos;s title: a file of File, Open Recent.</extracomment>
        <translation>Archivo reciente no encontrado</translation>
    </message>
    <message>
        <source>%1 — Lumenward</source>
        <extracomment>The title of the program&apos;s message boxes: %1 says what happened, then the program&apos;s name.</extracomment>
        <translation>%1 — Lumenward</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;My Changes</source>
        <translation>Guardar &amp;mis cambios</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Open Anyway</source>
        <translation>A&amp;brir de todos modos</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Decide &amp;Later</source>
        <translation>Decidir más &amp;tarde</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <extracomment>A message box&apos;s title: the running game could not be reached.</extracomment>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <extracomment>A message box&apos;s title: the program asks before it puts a backup back.</extracomment>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <source>Put &amp;Into the Windows</source>
        <extracomment>Puts kept values into the windows as unsaved values, without writing them.</extracomment>
        <translation>Poner en las &amp;ventanas</translation>
    </message>
</context>
<context>
    <name>NumberBox</name>
    <message>
        <source>A whole number from %1 to %2; up to %3 characters can be typed.</source>
        <extracomment>Tooltip of a number box, after what the number means; %1 and %2 are the lowest and highest number, %3 how many characters can be typed into the box.</extracomment>
        <translation>Un número entero de %1 a %2; se pueden escribir hasta %3 caracteres.</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <extracomment>Tooltip of a number box, after what the number means; %1 and %2 are the lowest and highest number.</extracomment>
        <translation>Un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>Up and Down or the mouse wheel change it by 1, Page Up and Page Down by 10.</source>
        <extracomment>The last line of a number box&apos;s tooltip: the keys on a keyboard and the mouse wheel.</extracomment>
        <translation>Las flechas arriba y abajo o la rueda del ratón lo cambian de 1 en 1; Re Pág y Av Pág, de 10 en 10.</translation>
    </message>
</context>
<context>
    <name>NwaPort</name>
    <message>
        <source>NWA emulator</source>
        <translation>emulador NWA</translation>
    </message>
    <message>
        <source>This program is still waiting for %1&apos;s answer to an earlier request. Try again in a moment.</source>
        <extracomment>%1 = the emulator (&quot;bsnes-plus-nwa&quot;)</extracomment>
        <translation>Este programa sigue esperando la respuesta de %1 a una petición anterior. Inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>%1 at %2 answered in a form this program does not know: &quot;%3&quot;.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = what came back</extracomment>
        <translation>%1 en %2 respondió de una forma que este programa no conoce: «%3».</translation>
    </message>
    <message>
        <source>%1 at %2 stopped answering (it answered until %3).</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the time of its last answer (&quot;14:02&quot;)</extracomment>
        <translation>%1 en %2 dejó de responder (respondió hasta las %3).</translation>
    </message>
    <message>
        <source>No NWA emulator answers at %1. Start the emulator (bsnes-plus-nwa, snes9x-nwa and others open their NWA port by themselves: %2, or one of the nine after it when that one was taken) with the game, and try again.</source>
        <extracomment>%1 = the host and port asked (&quot;127.0.0.1:48879&quot;), %2 = the port NWA emulators open first</extracomment>
        <translation>Ningún emulador NWA responde en %1. Inicie el emulador con el juego (bsnes-plus-nwa, snes9x-nwa y otros abren su puerto NWA por sí mismos: el %2, o uno de los nueve siguientes si ese estaba ocupado) e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>This program cannot find the host &quot;%1&quot;: %2</source>
        <extracomment>%1 = the host the user gave, %2 = the system&apos;s reason</extracomment>
        <translation>Este programa no encuentra el servidor «%1»: %2</translation>
    </message>
    <message>
        <source>Another program than an NWA emulator answers at %1 (it said &quot;%2&quot;). Check the port: an NWA emulator listens on %3, or on one of the nine after it when that one was taken.</source>
        <extracomment>%1 = the host and port, %2 = what came back, %3 = the port NWA emulators open first</extracomment>
        <translation>Responde en %1 otro programa que no es un emulador NWA (dijo «%2»). Compruebe el puerto: un emulador NWA escucha en el %3, o en uno de los nueve siguientes si ese estaba ocupado.</translation>
    </message>
    <message>
        <source>This program could not send to %1 at %2: %3</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the system&apos;s reason</extracomment>
        <translation>Este programa no pudo enviar a %1 en %2: %3</translation>
    </message>
    <message>
        <source>%1 at %2 did not say what it runs: %3</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = its reason, as it gave it</extracomment>
        <translation>%1 en %2 no dijo qué ejecuta: %3</translation>
    </message>
    <message>
        <source>%1 at %2 runs no game: load the game in %1, then connect again.</source>
        <extracomment>%1 = the emulator, %2 = its host and port</extracomment>
        <translation>%1 en %2 no ejecuta ningún juego: cargue el juego en %1 y vuelva a conectarse.</translation>
    </message>
    <message>
        <source>%1 at %2 has its game stopped: start it in %1, then connect again.</source>
        <extracomment>%1 = the emulator, %2 = its host and port</extracomment>
        <translation>%1 en %2 tiene su juego detenido: inícielo en %1 y vuelva a conectarse.</translation>
    </message>
    <message>
        <source>%1 now runs &quot;%2&quot;, not &quot;%3&quot;, the game this program connected to: nothing more was read from it or written into it.</source>
        <extracomment>%1 = the emulator, %2 = the game it runs now, %3 = the game connected to</extracomment>
        <translation>%1 ejecuta ahora «%2», no «%3», el juego al que se conectó este programa: no se leyó ni se escribió nada más en él.</translation>
    </message>
    <message>
        <source>%1 at %2 emulates %3, not the Super NES: load the game in a Super NES core, then connect again.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = the system it emulates, as it names it</extracomment>
        <translation>%1 en %2 emula %3, no la Super NES: cargue el juego en un núcleo de Super NES y vuelva a conectarse.</translation>
    </message>
    <message>
        <source>%1 at %2 gives no access to the game&apos;s work RAM: it lists no memory named WRAM.</source>
        <extracomment>%1 = the emulator, %2 = its host and port</extracomment>
        <translation>%1 en %2 no da acceso a la RAM de trabajo del juego: no enumera ninguna memoria llamada WRAM.</translation>
    </message>
    <message>
        <source>%1 at %2 does not let this program both read and write the game&apos;s work RAM (its access is &quot;%3&quot;).</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 = how it lets work RAM be reached (&quot;r&quot;)</extracomment>
        <translation>%1 en %2 no deja a este programa leer y escribir a la vez la RAM de trabajo del juego (su acceso es «%3»).</translation>
    </message>
    <message>
        <source>%1 at %2 gives a work RAM of %3 bytes, not the Super NES&apos;s %4: this program cannot edit it.</source>
        <extracomment>%1 = the emulator, %2 = its host and port, %3 and %4 = sizes in bytes</extracomment>
        <translation>%1 en %2 da una RAM de trabajo de %3 bytes, no los %4 de la Super NES: este programa no puede editarla.</translation>
    </message>
    <message>
        <source>%1 bytes at %2 are not all in work RAM, which ends before %3.</source>
        <extracomment>%1 = a count of bytes, %2 = a work RAM address (&quot;$7E:0D00&quot;), %3 = where work RAM ends</extracomment>
        <translation>%1 bytes en %2 no están todos en la RAM de trabajo, que termina antes de %3.</translation>
    </message>
    <message>
        <source>%1 could not read the game&apos;s work RAM at %2: %3. Is the game a Super NES game?</source>
        <extracomment>%1 = the emulator, %2 = a work RAM address (&quot;$7E:0D00&quot;), %3 = its reason, as it gave it</extracomment>
        <translation>%1 no pudo leer la RAM de trabajo del juego en %2: %3. ¿Es el juego de Super NES?</translation>
    </message>
    <message>
        <source>%1 gave none of the bytes of work RAM at %2 that this program asked for.</source>
        <extracomment>%1 = the emulator, %2 = a work RAM address (&quot;$7E:0D00&quot;)</extracomment>
        <translation>%1 no dio ninguno de los bytes de la RAM de trabajo en %2 que este programa pidió.</translation>
    </message>
    <message>
        <source>%1 kept giving fewer bytes of work RAM at %2 than this program asked for.</source>
        <extracomment>%1 = the emulator, %2 = a work RAM address (&quot;$7E:0D00&quot;)</extracomment>
        <translation>%1 siguió dando menos bytes de la RAM de trabajo en %2 de los que este programa pidió.</translation>
    </message>
    <message>
        <source>%1 changed its game while this program read its work RAM: nothing was read.</source>
        <extracomment>%1 = the emulator</extracomment>
        <translation>%1 cambió de juego mientras este programa leía su RAM de trabajo: no se leyó nada.</translation>
    </message>
    <message>
        <source>%1 did not write the %2 bytes it was sent: it answered &quot;%3&quot;.</source>
        <extracomment>%1 = the emulator, %2 = a count of bytes, %3 = its answer</extracomment>
        <translation>%1 no escribió los %2 bytes que se le enviaron: respondió «%3».</translation>
    </message>
    <message>
        <source>%1 did not answer a write, and its memory could not be read afterwards to learn whether the write landed: %2</source>
        <extracomment>%1 = the emulator, %2 = why its memory could not be read, a sentence</extracomment>
        <translation>%1 no respondió a una escritura, y después no se pudo leer su memoria para saber si la escritura llegó: %2</translation>
    </message>
    <message>
        <source>%1 answered neither of the two writes of %2 bytes it was sent, and its work RAM does not hold them.</source>
        <extracomment>%1 = the emulator, %2 = a count of bytes</extracomment>
        <translation>%1 no respondió a ninguna de las dos escrituras de %2 bytes que se le enviaron, y su RAM de trabajo no los contiene.</translation>
    </message>
    <message>
        <source>%1 did not pause the game: %2</source>
        <extracomment>%1 = the emulator, %2 = its reason, as it gave it</extracomment>
        <translation>%1 no pausó el juego: %2</translation>
    </message>
    <message>
        <source>%1 did not resume the game: %2</source>
        <translation>%1 no reanudó el juego: %2</translation>
    </message>
    <message>
        <source>%1 did not pause the game when asked.</source>
        <extracomment>%1 = the emulator</extracomment>
        <translation>%1 no pausó el juego cuando se le pidió.</translation>
    </message>
    <message>
        <source>%1 did not resume the game when asked.</source>
        <translation>%1 no reanudó el juego cuando se le pidió.</translation>
    </message>
</context>
<context>
    <name>PartyEditor</name>
    <message>
        <source>Party Editor[*]</source>
        <translation>Editor de grupo[*]</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Party Member %1</source>
        <extracomment>%1 is the party slot&apos;s number, 1 to 4.</extracomment>
        <translation>Miembro %1</translation>
    </message>
    <message>
        <source>Enabled Characters</source>
        <translation>Personajes disponibles</translation>
    </message>
    <message>
        <source>Who stands in place %1 of the active party.</source>
        <extracomment>The first line of a party list&apos;s tooltip; %1 is the party slot&apos;s number, 1 to 4.</extracomment>
        <translation>Quién ocupa el puesto %1 del grupo activo.</translation>
    </message>
    <message>
        <source>Ticked when %1 is enabled in the game.</source>
        <extracomment>Tooltip of a check box; %1 is a character&apos;s name.</extracomment>
        <translation>Marcado cuando %1 está disponible en el juego.</translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vaciar lista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; no longer exists; it was taken off the recent files.</source>
        <extracomment>%1 is the path of a state file.</extracomment>
        <translation>&quot;%1&quot; ya no existe; se quitó de los archivos recientes.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not readable as JSON (%1 at byte %2)</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the JSON parser&apos;s reason (English), %2 = a byte offset</extracomment>
        <translation>no se puede leer como JSON (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>it is not a recovery file of this program</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>no es un archivo de recuperación de este programa</translation>
    </message>
    <message>
        <source>it was written by another version of this program</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>lo escribió otra versión de este programa</translation>
    </message>
    <message>
        <source>it names no state file</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>no indica ningún archivo de estado</translation>
    </message>
    <message>
        <source>it tells no valid time</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>no indica una fecha y hora válidas</translation>
    </message>
    <message>
        <source>window %1 of it is incomplete</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a number</extracomment>
        <translation>su ventana %1 está incompleta</translation>
    </message>
    <message>
        <source>value %1 of the %2 is not a field this program edits</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a number, %2 = a window&apos;s title (&quot;Item Editor&quot;)</extracomment>
        <translation>el valor %1 de %2 no es un campo que este programa edite</translation>
    </message>
    <message>
        <source>it holds no values</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>no contiene ningún valor</translation>
    </message>
    <message>
        <source>two of its values are for the same place in the state file</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>dos de sus valores son para la misma posición del archivo de estado</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <extracomment>Why unsaved values could not be kept: a clause that ends &quot;the unsaved values could not be kept: &lt;clause&gt;&quot;; %1 = a folder&apos;s path</extracomment>
        <translation>no se puede crear la carpeta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made: %2</source>
        <extracomment>Why unsaved values could not be kept: a clause that ends &quot;the unsaved values could not be kept: &lt;clause&gt;&quot;; %1 = a folder&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>no se puede crear la carpeta &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <extracomment>Why unsaved values could not be kept: a clause that ends &quot;the unsaved values could not be kept: &lt;clause&gt;&quot;; %1 = a path</extracomment>
        <translation>&quot;%1&quot; no es una carpeta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <extracomment>Why unsaved values could not be kept: a clause that ends &quot;the unsaved values could not be kept: &lt;clause&gt;&quot;; %1 = the recovery file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>no se puede escribir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%1 = the recovery file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>No se puede leer el archivo de recuperación &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>it names another state file than the one its name stands for</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>indica un archivo de estado distinto del que corresponde a su nombre</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be used: %2.</source>
        <extracomment>%1 = the recovery file&apos;s path, %2 = why, a clause (&quot;it holds no values&quot;)</extracomment>
        <translation>No se puede usar el archivo de recuperación &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; cannot be removed: %2.</source>
        <extracomment>%1 = the recovery file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>No se puede eliminar el archivo de recuperación &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>it does not tell which copy of the program kept it</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot; A copy of the program: one of several running at once.</extracomment>
        <translation>no indica qué copia del programa lo guardó</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; is not offered as your own unsaved values: %2.</source>
        <extracomment>%1 = the recovery file&apos;s path, %2 = why, a clause (&quot;it belongs to another user (user id 1001)&quot;)</extracomment>
        <translation>El archivo de recuperación &quot;%1&quot; no se ofrece como sus propios valores sin guardar: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it belongs to another user (user id %1)</source>
        <extracomment>Why a recovery file is not offered: a clause that ends &quot;The recovery file &quot;x&quot; is not offered as your own unsaved values: &lt;clause&gt;.&quot;; %1 = a number</extracomment>
        <translation>pertenece a otro usuario (identificador de usuario %1)</translation>
    </message>
    <message>
        <source>other users may write into it (its permissions are %1)</source>
        <extracomment>Why a recovery file is not offered: a clause that ends &quot;The recovery file &quot;x&quot; is not offered as your own unsaved values: &lt;clause&gt;.&quot;; %1 = the file&apos;s permissions in octal (&quot;0666&quot;)</extracomment>
        <translation>otros usuarios pueden escribir en él (sus permisos son %1)</translation>
    </message>
    <message>
        <source>it is larger than any this program writes</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es más grande que cualquiera de los que escribe este programa</translation>
    </message>
    <message>
        <source>it names another copy of the program than the one its name stands for</source>
        <extracomment>Why a recovery file cannot be used: a clause that ends &quot;The recovery file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot; A copy of the program: one of several running at once.</extracomment>
        <translation>indica una copia del programa distinta de la que corresponde a su nombre</translation>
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
        <translation>- y %1 más</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; is kept: the values are offered again at the next start and the next load of the state file.</source>
        <extracomment>%1 is the recovery file&apos;s path.</extracomment>
        <translation>Se conserva el archivo de recuperación &quot;%1&quot;: los valores se volverán a ofrecer en el próximo inicio y la próxima vez que se cargue el archivo de estado.</translation>
    </message>
    <message>
        <source>The values kept when the program last ended are in &quot;%1&quot; already.</source>
        <extracomment>%1 is the state file&apos;s path.</extracomment>
        <translation>Los valores conservados la última vez que se cerró el programa ya están en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>When the program ended on %1, it kept unsaved values of &quot;%2&quot;.</source>
        <extracomment>%1 is a date and time, %2 the state file&apos;s path.</extracomment>
        <translation>Cuando el programa se cerró el %1, conservó valores sin guardar de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The file holds other values in these places now; they are not written and stay as the file has them:</source>
        <extracomment>A paragraph of the offer of kept values, followed by their list.</extracomment>
        <translation>Ahora el archivo tiene otros valores en estas posiciones; no se escriben y se quedan como están en el archivo:</translation>
    </message>
    <message>
        <source>Discard them, or decide later?</source>
        <translation>¿Descartarlos o decidir más tarde?</translation>
    </message>
    <message>
        <source>The kept values were not written, as &quot;%1&quot; was not loaded.

%2</source>
        <extracomment>%1 is the state file&apos;s path; %2 a sentence about the recovery file, its own paragraph.</extracomment>
        <translation>Los valores conservados no se escribieron porque &quot;%1&quot; no se cargó.

%2</translation>
    </message>
    <message>
        <source>No kept value was written: the file holds other values in their places now.</source>
        <translation>No se escribió ningún valor conservado: ahora el archivo tiene otros valores en esas posiciones.</translation>
    </message>
    <message>
        <source>Nothing was written: another program changed &quot;%1&quot; in the places of the kept values just now.

%2</source>
        <extracomment>%1 is the state file&apos;s path; %2 a sentence about the recovery file, its own paragraph.</extracomment>
        <translation>No se escribió nada: otro programa acaba de cambiar &quot;%1&quot; en las posiciones de los valores conservados.

%2</translation>
    </message>
    <message>
        <source>It was renamed to &quot;%1&quot; and is not offered again.</source>
        <extracomment>Said of a recovery file that is damaged or not the user&apos;s, after the reason; %1 is its new path.</extracomment>
        <translation>Se le cambió el nombre a &quot;%1&quot; y no se volverá a ofrecer.</translation>
    </message>
    <message>
        <source>It could not be set aside (%1); it is named again at the next start.</source>
        <translation>No se pudo apartar (%1); se volverá a mencionar en el próximo inicio.</translation>
    </message>
    <message>
        <source>A copy of the program started on %1 (process %2) kept unsaved values of &quot;%3&quot; on %4, when it was told to end.</source>
        <extracomment>The first sentence of the offer of kept values. %1 is the date and time that copy of the program started, %2 its process id (a number), %3 the state file&apos;s path, %4 the date and time it kept them. A copy: one of several running at once.</extracomment>
        <translation>Una copia del programa iniciada el %1 (proceso %2) conservó valores sin guardar de &quot;%3&quot; el %4, cuando se le pidió que terminara.</translation>
    </message>
    <message>
        <source>The state file cannot be read now, so they cannot be written into it: %1</source>
        <extracomment>A paragraph of the offer of kept values; %1 is the reason, a sentence naming the state file.</extracomment>
        <translation>El archivo de estado no se puede leer ahora, así que no se pueden escribir en él: %1</translation>
    </message>
    <message>
        <source>Write them into the state file now, put them into the windows to look at them before you save them, discard them, or decide later?</source>
        <translation>¿Escribirlos ahora en el archivo de estado, ponerlos en las ventanas para verlos antes de guardarlos, descartarlos o decidir más tarde?</translation>
    </message>
    <message>
        <source>No kept value was put into the windows: the file holds other values in their places now.</source>
        <translation>No se puso ningún valor conservado en las ventanas: ahora el archivo tiene otros valores en esas posiciones.</translation>
    </message>
    <message>
        <source>No kept value could be put into the windows; the recovery file &quot;%1&quot; is kept.</source>
        <extracomment>%1 is the recovery file&apos;s path.</extracomment>
        <translation>No se pudo poner ningún valor conservado en las ventanas; se conserva el archivo de recuperación &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>1 kept value is in its window now, not saved: File, Save All writes it. Its recovery file is kept until then.</source>
        <translation>1 valor conservado está ahora en su ventana, sin guardar: Archivo, Guardar todo lo escribe. Su archivo de recuperación se conserva hasta entonces.</translation>
    </message>
    <message>
        <source>%1 kept values are in their windows now, not saved: File, Save All writes them. Their recovery file is kept until then.</source>
        <extracomment>%1 is a count of values, more than one.</extracomment>
        <translation>%1 valores conservados están ahora en sus ventanas, sin guardar: Archivo, Guardar todo los escribe. Su archivo de recuperación se conserva hasta entonces.</translation>
    </message>
</context>
<context>
    <name>RestoreBackupWindow</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Values that differ</source>
        <translation>Valores distintos</translation>
    </message>
    <message>
        <source>Character or window</source>
        <translation>Personaje o ventana</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>In the backup</source>
        <translation>En la copia</translation>
    </message>
    <message>
        <source>Restore puts the chosen backup back into the state file, whole; the file as it is now is backed up first. Load the state in the emulator afterwards.</source>
        <translation>Restaurar vuelve a poner en el archivo de estado la copia de seguridad elegida, completa; antes se hace una copia de seguridad del archivo tal como está ahora. Después, carga el estado en el emulador.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Backups of &quot;%1&quot;, newest first:</source>
        <extracomment>%1 is the state file&apos;s name.</extracomment>
        <translation>Copias de seguridad de &quot;%1&quot;, de la más reciente a la más antigua:</translation>
    </message>
    <message>
        <source>Backups are kept in %1</source>
        <extracomment>%1 is the backups folder&apos;s path.</extracomment>
        <translation>Las copias de seguridad se guardan en %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>Shown in the Format column for a backup that cannot be read.</extracomment>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>%1, another program&apos;s save</source>
        <extracomment>The Format column of a backup another program wrote; %1 is the format (&quot;ZSNES state&quot;).</extracomment>
        <translation>%1, guardado por otro programa</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A backup&apos;s size; %1 is the number of bytes, with the thousands separated.</extracomment>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>There is no backup of this state yet: one is made before the program first writes into it.</source>
        <translation>Todavía no hay ninguna copia de seguridad de este estado: se hace una antes de que el programa escriba en él por primera vez.</translation>
    </message>
    <message>
        <source>Choose a backup to see what it holds.</source>
        <translation>Elige una copia de seguridad para ver lo que contiene.</translation>
    </message>
    <message>
        <source>This backup cannot be restored. %1</source>
        <extracomment>%1 is the reason, a sentence of its own.</extracomment>
        <translation>Esta copia de seguridad no se puede restaurar. %1</translation>
    </message>
    <message>
        <source>The file as it is now cannot be read, so its values cannot be compared; Restore still puts the backup back. %1</source>
        <translation>No se puede leer el archivo tal como está ahora, así que no se pueden comparar sus valores; aun así, Restaurar vuelve a poner la copia de seguridad. %1</translation>
    </message>
    <message>
        <source>The backup holds the same values as the file now. Other bytes of the state (where the game stands, the emulator&apos;s own data) may still differ.</source>
        <translation>La copia de seguridad tiene los mismos valores que el archivo actual. Otros bytes del estado (el punto en que está la partida, los datos propios del emulador) pueden seguir siendo distintos.</translation>
    </message>
    <message>
        <source>1 value differs from the file now:</source>
        <translation>1 valor difiere del archivo actual:</translation>
    </message>
    <message>
        <source>%1 values differ from the file now:</source>
        <translation>%1 valores difieren del archivo actual:</translation>
    </message>
    <message>
        <source>Restored the backup made %1.</source>
        <translation>Se restauró la copia de seguridad creada el %1.</translation>
    </message>
    <message>
        <source>Restored the backup made %1; the file as it was is backed up.</source>
        <translation>Se restauró la copia de seguridad creada el %1; se hizo una copia de seguridad del archivo tal como estaba.</translation>
    </message>
    <message>
        <source>%1; its state file is not recorded</source>
        <extracomment>The Format column of a backup made without a note of the state file it was made of (by an earlier version, or copied in by hand); %1 is the format and what else is known</extracomment>
        <translation>%1; no consta su archivo de estado</translation>
    </message>
    <message>
        <source>This backup is a %1, and &quot;%3&quot; is a %2 now: the emulator that wrote the state may not load a state of the other format. Restore it anyway?</source>
        <extracomment>%1 = the backup&apos;s format, %2 = the state file&apos;s format, %3 = the state file&apos;s name</extracomment>
        <translation>Esta copia es un %1, y &quot;%3&quot; es ahora un %2: puede que el emulador que escribió el estado no cargue un estado del otro formato. ¿Restaurarla de todos modos?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Restore Anyway</source>
        <translation>&amp;Restaurar de todos modos</translation>
    </message>
    <message>
        <source>Snapshots of %1&apos;s work RAM, newest first:</source>
        <extracomment>%1 is the running game&apos;s name.</extracomment>
        <translation>Instantáneas de la RAM de trabajo de %1, de la más reciente a la más antigua:</translation>
    </message>
    <message>
        <source>Restore writes the values this program edits back into the running game as the chosen snapshot holds them; the rest of work RAM stays as the game has it. The game&apos;s work RAM as it is now is kept as a snapshot first.</source>
        <translation>Restaurar vuelve a escribir en el juego en marcha los valores que edita este programa tal como los guarda la instantánea elegida; el resto de la RAM de trabajo queda como la tiene el juego. Antes se guarda como instantánea la RAM de trabajo del juego tal como está ahora.</translation>
    </message>
    <message>
        <source>work RAM snapshot</source>
        <extracomment>The Format column of a snapshot of a running game&apos;s work RAM</extracomment>
        <translation>instantánea de la RAM de trabajo</translation>
    </message>
    <message>
        <source>There is no snapshot of this game yet: one is made before the program first writes into it.</source>
        <translation>Aún no hay ninguna instantánea de este juego: se hace una antes de que el programa escriba en él por primera vez.</translation>
    </message>
    <message>
        <source>The running game cannot be read now. %1</source>
        <extracomment>%1 is the reason, a sentence of its own.</extracomment>
        <translation>Ahora no se puede leer el juego en marcha. %1</translation>
    </message>
    <message>
        <source>The snapshot holds the same values as the game now.</source>
        <translation>La instantánea tiene los mismos valores que el juego ahora.</translation>
    </message>
    <message>
        <source>1 value differs from the game now:</source>
        <translation>1 valor es distinto del juego ahora:</translation>
    </message>
    <message>
        <source>%1 values differ from the game now:</source>
        <translation>%1 valores son distintos del juego ahora:</translation>
    </message>
    <message>
        <source>The running game holds the values of the snapshot made %1: nothing was written.</source>
        <translation>El juego en marcha ya tiene los valores de la instantánea del %1: no se escribió nada.</translation>
    </message>
    <message>
        <source>Restored the values of the snapshot made %1 into the running game; its work RAM as it was is kept as a snapshot.</source>
        <translation>Se restauraron en el juego en marcha los valores de la instantánea del %1; su RAM de trabajo tal como estaba se guardó como instantánea.</translation>
    </message>
    <message>
        <source>Restore the values of the snapshot made %1 into the running game &quot;%2&quot;? 1 value changes; the game&apos;s work RAM as it is now is kept as a snapshot first.</source>
        <extracomment>%1 is the snapshot&apos;s date and time, %2 the running game&apos;s name.</extracomment>
        <translation>¿Restaurar en el juego en marcha &quot;%2&quot; los valores de la instantánea del %1? Cambia 1 valor; antes se guarda como instantánea la RAM de trabajo del juego tal como está ahora.</translation>
    </message>
    <message>
        <source>Restore the values of the snapshot made %1 into the running game &quot;%2&quot;? %3 values change; the game&apos;s work RAM as it is now is kept as a snapshot first.</source>
        <extracomment>%1 is the snapshot&apos;s date and time, %2 the running game&apos;s name, %3 a count of values (more than one).</extracomment>
        <translation>¿Restaurar en el juego en marcha &quot;%2&quot; los valores de la instantánea del %1? Cambian %3 valores; antes se guarda como instantánea la RAM de trabajo del juego tal como está ahora.</translation>
    </message>
    <message>
        <source>Restore the values of the snapshot made %1 into the running game &quot;%2&quot;? The game holds the same values now; its work RAM as it is now is kept as a snapshot first.</source>
        <extracomment>%1 is the snapshot&apos;s date and time, %2 the running game&apos;s name.</extracomment>
        <translation>¿Restaurar en el juego en marcha &quot;%2&quot; los valores de la instantánea del %1? El juego tiene ahora los mismos valores; antes se guarda como instantánea su RAM de trabajo tal como está ahora.</translation>
    </message>
    <message>
        <source>Restore the backup made %1 over &quot;%2&quot;? The file as it is now cannot be read, so what changes is not known; it is backed up first.</source>
        <extracomment>%1 is the backup&apos;s date and time, %2 the state file&apos;s name.</extracomment>
        <translation>¿Restaurar la copia de seguridad creada el %1 sobre &quot;%2&quot;? No se puede leer el archivo tal como está ahora, así que no se sabe qué cambia; antes se hace una copia de seguridad de él.</translation>
    </message>
    <message>
        <source>Restore the backup made %1 over &quot;%2&quot;? No value this program shows changes, but other bytes of the state may; the file as it is now is backed up first.</source>
        <extracomment>%1 is the backup&apos;s date and time, %2 the state file&apos;s name.</extracomment>
        <translation>¿Restaurar la copia de seguridad creada el %1 sobre &quot;%2&quot;? No cambia ninguno de los valores que muestra este programa, pero puede que sí otros bytes del estado; antes se hace una copia de seguridad del archivo tal como está ahora.</translation>
    </message>
    <message>
        <source>Restore the backup made %1 over &quot;%2&quot;? 1 value changes; the file as it is now is backed up first.</source>
        <extracomment>%1 is the backup&apos;s date and time, %2 the state file&apos;s name.</extracomment>
        <translation>¿Restaurar la copia de seguridad creada el %1 sobre &quot;%2&quot;? Cambia 1 valor; antes se hace una copia de seguridad del archivo tal como está ahora.</translation>
    </message>
    <message>
        <source>Restore the backup made %1 over &quot;%2&quot;? %3 values change; the file as it is now is backed up first.</source>
        <extracomment>%1 is the backup&apos;s date and time, %2 the state file&apos;s name, %3 a count of values (more than one).</extracomment>
        <translation>¿Restaurar la copia de seguridad creada el %1 sobre &quot;%2&quot;? Cambian %3 valores; antes se hace una copia de seguridad del archivo tal como está ahora.</translation>
    </message>
</context>
<context>
    <name>RetroArchPort</name>
    <message>
        <source>RetroArch does not answer at %1. In RetroArch, turn on Settings, Network, Network Commands (network_cmd_enable = &quot;true&quot; in retroarch.cfg) with the port %2, start the game, and try again.</source>
        <extracomment>%1 = the host and port asked (&quot;127.0.0.1:55355&quot;)</extracomment>
        <translation>RetroArch no responde en %1. En RetroArch, active Ajustes, Red, Comandos de red (network_cmd_enable = &quot;true&quot; en retroarch.cfg) con el puerto %2, inicie el juego e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no address this program can send to: give RetroArch&apos;s host as an address such as 127.0.0.1, or as localhost.</source>
        <extracomment>%1 = what the user gave as RetroArch&apos;s host</extracomment>
        <translation>«%1» no es una dirección a la que este programa pueda enviar: indique el servidor de RetroArch como una dirección como 127.0.0.1, o como localhost.</translation>
    </message>
    <message>
        <source>This program is still waiting for RetroArch&apos;s answer to an earlier request. Try again in a moment.</source>
        <translation>Este programa sigue esperando la respuesta de RetroArch a una petición anterior. Inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>This program could not send to RetroArch at %1: %2</source>
        <extracomment>%1 = the host and port, %2 = the system&apos;s reason</extracomment>
        <translation>Este programa no pudo enviar a RetroArch en %1: %2</translation>
    </message>
    <message>
        <source>Another program than RetroArch answers at %1 (it said &quot;%2&quot;). Check the port in RetroArch&apos;s Network Commands setting.</source>
        <extracomment>%1 = the host and port, %2 = what came back</extracomment>
        <translation>Responde en %1 otro programa que no es RetroArch (dijo «%2»). Compruebe el puerto en el ajuste «Comandos de red» de RetroArch.</translation>
    </message>
    <message>
        <source>RetroArch at %1 runs no game: start the game in RetroArch, then connect again.</source>
        <extracomment>%1 = the host and port</extracomment>
        <translation>RetroArch en %1 no ejecuta ningún juego: inicie el juego en RetroArch y vuelva a conectarse.</translation>
    </message>
    <message>
        <source>RetroArch at %1 answered in a form this program does not know: &quot;%2&quot;.</source>
        <extracomment>%1 = the host and port, %2 = what came back</extracomment>
        <translation>RetroArch en %1 respondió de una forma que este programa no conoce: «%2».</translation>
    </message>
    <message>
        <source>RetroArch could not read the game&apos;s work RAM at %1: %2. Is the game a Super NES game, run by a core that gives its memory to RetroArch?</source>
        <extracomment>%1 = a work RAM address (&quot;$7E:0D00&quot;), %2 = RetroArch&apos;s reason, as it gave it</extracomment>
        <translation>RetroArch no pudo leer la RAM de trabajo del juego en %1: %2. ¿Es el juego de Super NES y lo ejecuta un núcleo que da su memoria a RetroArch?</translation>
    </message>
    <message>
        <source>RetroArch did not write the %1 bytes it was sent: it answered &quot;%2&quot;.</source>
        <extracomment>%1 = a count of bytes, %2 = RetroArch&apos;s answer</extracomment>
        <translation>RetroArch no escribió los %1 bytes que se le enviaron: respondió «%2».</translation>
    </message>
    <message>
        <source>RetroArch did not answer a write, and its memory could not be read afterwards to learn whether the write landed: %1</source>
        <translation>RetroArch no respondió a una escritura, y después no se pudo leer su memoria para saber si la escritura llegó: %1</translation>
    </message>
    <message>
        <source>RetroArch did not pause the game when asked.</source>
        <translation>RetroArch no pausó el juego cuando se le pidió.</translation>
    </message>
    <message>
        <source>RetroArch did not resume the game when asked.</source>
        <translation>RetroArch no reanudó el juego cuando se le pidió.</translation>
    </message>
    <message>
        <source>RetroArch at %1 stopped answering (it answered until %2).</source>
        <extracomment>%1 = the host and port asked (&quot;127.0.0.1:55355&quot;), %2 = the time of its last answer (&quot;14:02&quot;)</extracomment>
        <translation>RetroArch en %1 dejó de responder (respondió hasta las %2).</translation>
    </message>
    <message>
        <source>RetroArch at %1 began to run another game while its memory was read.</source>
        <extracomment>%1 = the host and port</extracomment>
        <translation>RetroArch en %1 empezó a ejecutar otro juego mientras se leía su memoria.</translation>
    </message>
    <message>
        <source>RetroArch at %1 did not answer a write, and runs another game now: the write was not sent again.</source>
        <extracomment>%1 = the host and port</extracomment>
        <translation>RetroArch en %1 no respondió a una escritura y ahora ejecuta otro juego: la escritura no se volvió a enviar.</translation>
    </message>
    <message>
        <source>RetroArch at %1 began to run another game while the bytes were written: the rest was not sent.</source>
        <extracomment>%1 = the host and port</extracomment>
        <translation>RetroArch en %1 empezó a ejecutar otro juego mientras se escribían los bytes: el resto no se envió.</translation>
    </message>
    <message>
        <source>RetroArch at %1 runs another game than the one meant: it was not paused or resumed.</source>
        <extracomment>%1 = the host and port</extracomment>
        <translation>RetroArch en %1 ejecuta otro juego distinto del previsto: no se pausó ni se reanudó.</translation>
    </message>
</context>
<context>
    <name>SaveFlow</name>
    <message>
        <source>1 changed value written; another program saved the file at the same moment (see the message).</source>
        <translation>Se escribió 1 valor cambiado; otro programa guardó el archivo en el mismo momento (consulta el mensaje).</translation>
    </message>
    <message>
        <source>%1 changed values written; another program saved the file at the same moment (see the message).</source>
        <translation>Se escribieron %1 valores cambiados; otro programa guardó el archivo en el mismo momento (consulta el mensaje).</translation>
    </message>
    <message>
        <source>Backup of the file as it was: %1</source>
        <extracomment>The status bar message&apos;s tooltip, after the message; %1 is the path of the backup file.</extracomment>
        <translation>Copia de seguridad del archivo tal como estaba: %1</translation>
    </message>
    <message>
        <source>Nothing to save: no value was changed in %1.</source>
        <extracomment>%1 names a window (&quot;Battle Editor&quot;) or &quot;the character statistics&quot;.</extracomment>
        <translation>Nada que guardar: no se cambió ningún valor en %1.</translation>
    </message>
    <message>
        <source>The %1 holds unsaved values. Save them into the state file first?</source>
        <extracomment>%1 names one window: &quot;Battle Editor&quot;, &quot;main window&quot;.</extracomment>
        <translation>Hay valores sin guardar en %1. ¿Guardarlos antes en el archivo de estado?</translation>
    </message>
    <message>
        <source>These windows hold unsaved values: %1. Save them into the state file first?</source>
        <extracomment>%1 is a list of windows&apos; names, separated by commas.</extracomment>
        <translation>Estas ventanas tienen valores sin guardar: %1. ¿Guardarlos antes en el archivo de estado?</translation>
    </message>
    <message>
        <source>Saved 1 value; backup made.</source>
        <translation>Se guardó 1 valor; se hizo una copia de seguridad.</translation>
    </message>
    <message>
        <source>Saved %1 values; backup made.</source>
        <translation>Se guardaron %1 valores; se hizo una copia de seguridad.</translation>
    </message>
    <message>
        <source>Saved 1 value.</source>
        <translation>Se guardó 1 valor.</translation>
    </message>
    <message>
        <source>Saved %1 values.</source>
        <translation>Se guardaron %1 valores.</translation>
    </message>
    <message>
        <source>1 value</source>
        <translation>1 valor</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 valores</translation>
    </message>
    <message>
        <source>%1 windows</source>
        <extracomment>%1 is a count of windows, more than one.</extracomment>
        <translation>%1 ventanas</translation>
    </message>
    <message>
        <source>Saved %1 from %2; another program saved the file at the same moment (see the message).</source>
        <extracomment>Save All; %1 is &quot;1 value&quot; or &quot;5 values&quot;, %2 is &quot;2 windows&quot;.</extracomment>
        <translation>Guardados %1 de %2; otro programa guardó el archivo en el mismo momento (vea el mensaje).</translation>
    </message>
    <message>
        <source>Saved %1 from %2; backup made.</source>
        <extracomment>Save All; %1 is &quot;1 value&quot; or &quot;5 values&quot;, %2 is &quot;2 windows&quot;.</extracomment>
        <translation>Guardados %1 de %2; copia de seguridad hecha.</translation>
    </message>
    <message>
        <source>Saved %1 from %2.</source>
        <extracomment>Save All; %1 is &quot;1 value&quot; or &quot;5 values&quot;, %2 is &quot;2 windows&quot;.</extracomment>
        <translation>Guardados %1 de %2.</translation>
    </message>
    <message>
        <source>- %1, %2: read here %3, yours %4, in the game now %5</source>
        <extracomment>A line of the list of values the game changed: %1 = a window (&quot;Main window&quot;), %2 = a field (&quot;Corra&apos;s HP&quot;), %3 = the value read here, %4 = the value the save would write, %5 = the value the game holds now.</extracomment>
        <translation>- %1, %2: leído aquí %3, su valor %4, ahora en el juego %5</translation>
    </message>
    <message>
        <source>- %1, %2: read here %3, yours %4, in the file now %5</source>
        <translation>- %1, %2: leído aquí %3, su valor %4, ahora en el archivo %5</translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <extracomment>The last line of the list of changed values; %1 is how many more there are.</extracomment>
        <translation>- y %1 más</translation>
    </message>
    <message>
        <source>The game changed %1 of the windows&apos; values since they were read here:</source>
        <extracomment>Save All into a running game; %1 is a count of values. The list of values follows.</extracomment>
        <translation>El juego cambió %1 de los valores de las ventanas desde que se leyeron aquí:</translation>
    </message>
    <message>
        <source>Save only the values you changed into the game as it is now, read the game again (the unsaved values of every window are lost), or cancel?</source>
        <translation>¿Guardar solo los valores que usted cambió en el juego tal como está ahora, volver a leer el juego (se pierden los valores sin guardar de todas las ventanas) o cancelar?</translation>
    </message>
    <message>
        <source>The game changed %1 of this window&apos;s values since they were read here:</source>
        <extracomment>A save into a running game; %1 is a count of values. The list of values follows.</extracomment>
        <translation>El juego cambió %1 de los valores de esta ventana desde que se leyeron aquí:</translation>
    </message>
    <message>
        <source>Save only the values you changed into the game as it is now, read the game again (the unsaved values of this window are lost), or cancel?</source>
        <translation>¿Guardar solo los valores que usted cambió en el juego tal como está ahora, volver a leer el juego (se pierden los valores sin guardar de esta ventana) o cancelar?</translation>
    </message>
    <message>
        <source>Another program changed %1 of the windows&apos; values in &quot;%2&quot; since they were read here, or put another file in its place:</source>
        <extracomment>Save All; %1 is a count of values, %2 the path of the state file. The list of values follows.</extracomment>
        <translation>Otro programa cambió %1 de los valores de las ventanas en «%2» desde que se leyeron aquí, o puso otro archivo en su lugar:</translation>
    </message>
    <message>
        <source>Save only the values you changed into the file as it is now, reload the file (the unsaved values of every window are lost), or cancel?</source>
        <translation>¿Guardar solo los valores que usted cambió en el archivo tal como está ahora, volver a cargar el archivo (se pierden los valores sin guardar de todas las ventanas) o cancelar?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer the file this window read: another file was put in its place, and %2 of this window&apos;s values differ in it:</source>
        <extracomment>%1 is the path of the state file, %2 a count of values. The list of values follows.</extracomment>
        <translation>&quot;%1&quot; ya no es el archivo que leyó esta ventana: se puso otro archivo en su lugar, y en él difieren %2 de los valores de esta ventana:</translation>
    </message>
    <message>
        <source>Another program changed %1 of this window&apos;s values in &quot;%2&quot; since they were read here:</source>
        <extracomment>%1 is a count of values, %2 the path of the state file. The list of values follows.</extracomment>
        <translation>Otro programa cambió %1 de los valores de esta ventana en &quot;%2&quot; desde que se leyeron aquí:</translation>
    </message>
    <message>
        <source>Save only the values you changed into the file as it is now, reload the file (the unsaved values of this window are lost), or cancel?</source>
        <translation>¿Guardar solo los valores que usted cambió en el archivo tal como está ahora, volver a cargar el archivo (se pierden los valores sin guardar de esta ventana) o cancelar?</translation>
    </message>
    <message>
        <source>The %1 holds unsaved values. Save them into the running game %2 first?</source>
        <extracomment>%1 names one window: &quot;Battle Editor&quot;, &quot;main window&quot;; %2 the running game (&quot;test (RetroArch)&quot;).</extracomment>
        <translation>Hay valores sin guardar en %1. ¿Guardarlos antes en el juego en marcha %2?</translation>
    </message>
    <message>
        <source>These windows hold unsaved values: %1. Save them into the running game %2 first?</source>
        <translation>Estas ventanas tienen valores sin guardar: %1. ¿Guardarlos antes en el juego en marcha %2?</translation>
    </message>
    <message>
        <source>These values went into the game before the save stopped:</source>
        <extracomment>After the message about a save into a running game that stopped; the list of values follows.</extracomment>
        <translation>Estos valores llegaron al juego antes de que se detuviera el guardado:</translation>
    </message>
    <message>
        <source>- %1, %2: %3</source>
        <extracomment>A line of the list of values written into the game: %1 = a window (&quot;Main window&quot;), %2 = a field (&quot;Corra&apos;s HP&quot;), %3 = the value written.</extracomment>
        <translation>- %1, %2: %3</translation>
    </message>
    <message>
        <source>Saved %1 from %2 into the game, with a note (see the message).</source>
        <extracomment>Save All into a running game; %1 is &quot;1 value&quot; or &quot;5 values&quot;, %2 is &quot;2 windows&quot;.</extracomment>
        <translation>Guardados %1 de %2 en el juego, con una nota (vea el mensaje).</translation>
    </message>
    <message>
        <source>Saved 1 value into the game, with a note (see the message).</source>
        <translation>Se guardó 1 valor en el juego, con una nota (vea el mensaje).</translation>
    </message>
    <message>
        <source>Saved %1 values into the game, with a note (see the message).</source>
        <translation>Se guardaron %1 valores en el juego, con una nota (vea el mensaje).</translation>
    </message>
</context>
<context>
    <name>SaveStateFile</name>
    <message>
        <source>No save state file is chosen.</source>
        <translation>No se eligió ningún archivo de estado guardado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>El archivo &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a save state file.</source>
        <translation>&quot;%1&quot; es una carpeta, no un archivo de estado guardado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be opened for writing: %2.</source>
        <translation>No se puede abrir el archivo &quot;%1&quot; para escribir en él: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be examined: %2.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>No se puede examinar el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (it is a pipe, a device or a socket), so it cannot be a save state.</source>
        <translation>&quot;%1&quot; no es un archivo normal (es una tubería, un dispositivo o un socket), así que no puede ser un estado guardado.</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot; failed: the file ended early.</source>
        <translation>Falló la lectura de &quot;%1&quot;: el archivo terminó antes de tiempo.</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot; failed: %2.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>Falló la lectura de &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a save state this program reads: it has %2 bytes, more than any emulator&apos;s state.</source>
        <extracomment>%1 = the file&apos;s path, %2 = its length in bytes</extracomment>
        <translation>El archivo &quot;%1&quot; no es un estado guardado que este programa lea: tiene %2 bytes, más que el estado de cualquier emulador.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2.</source>
        <extracomment>%1 = the file&apos;s path, %2 = why, a clause from the list of a state&apos;s problems (&quot;it is a gzip file, but its header is cut off&quot;)</extracomment>
        <translation>No se puede usar el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is a %2; the value at ZSNES offset %3 lies outside the console&apos;s work RAM, so this program cannot find it there.</source>
        <extracomment>%1 = the file&apos;s path, %2 = its format (&quot;Snes9x state, compressed&quot;), %3 = a byte offset</extracomment>
        <translation>El archivo &quot;%1&quot; tiene el formato %2; el valor del desplazamiento %3 de ZSNES está fuera de la RAM de trabajo de la consola, así que este programa no puede encontrarlo ahí.</translation>
    </message>
    <message>
        <source>It changed on disk a moment ago: another program (the emulator, say) may have been writing it. Try again once it has finished.</source>
        <extracomment>Follows, after a space, a message that says why a file cannot be used</extracomment>
        <translation>Cambió en el disco hace un momento: puede que otro programa (por ejemplo, el emulador) estuviera escribiéndolo. Vuelve a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: a backup of it could not be made first: %2.</source>
        <extracomment>%1 = the file&apos;s path, %2 = why, a clause (&quot;the backups folder &quot;x&quot; cannot be made: ...&quot;)</extracomment>
        <translation>No se guardó nada en &quot;%1&quot;: antes no se pudo hacer una copia de seguridad de él: %2.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: another program (the emulator, say) kept writing it while this program tried to save. Try again in a moment.</source>
        <translation>No se guardó nada en &quot;%1&quot;: otro programa (por ejemplo, el emulador) siguió escribiéndolo mientras este programa intentaba guardar. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: the backup cannot be used. %2</source>
        <extracomment>%1 = the state file&apos;s path, %2 = a message saying why the backup cannot be used</extracomment>
        <translation>No se restauró nada en &quot;%1&quot;: no se puede usar la copia de seguridad. %2</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: the backup &quot;%2&quot; changed while it was read.</source>
        <translation>No se restauró nada en &quot;%1&quot;: la copia de seguridad &quot;%2&quot; cambió mientras se leía.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1</source>
        <extracomment>%1 = a message saying why the state file cannot be opened</extracomment>
        <translation>No se restauró nada: %1</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: a backup of the file as it is now could not be made first: %2.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = why, a clause (&quot;the backups folder &quot;x&quot; cannot be made: ...&quot;)</extracomment>
        <translation>No se restauró nada en &quot;%1&quot;: antes no se pudo hacer una copia de seguridad del archivo tal como está ahora: %2.</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: another program (the emulator, say) kept writing it while this program tried to restore it. Try again in a moment.</source>
        <translation>No se restauró nada en &quot;%1&quot;: otro programa (por ejemplo, el emulador) siguió escribiéndolo mientras este programa intentaba restaurarlo. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Your values are still in this window: save again to write them into it.</source>
        <extracomment>Follows a message about a save that failed, as its last sentence</extracomment>
        <translation>Tus valores siguen en esta ventana: vuelve a guardar para escribirlos en el archivo.</translation>
    </message>
    <message>
        <source>The save did not complete; part of the values may have been written. A backup of the file as it was is in the backups folder.</source>
        <extracomment>Follows, on its own line, a message about a write that failed</extracomment>
        <translation>El guardado no se completó; puede que se haya escrito parte de los valores. En la carpeta de copias de seguridad hay una copia de seguridad del archivo tal como estaba.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed at byte %2: %3.
%4</source>
        <extracomment>%1 = the file&apos;s path, %2 = a byte offset, %3 = the system&apos;s reason, %4 = a sentence saying what the file holds now</extracomment>
        <translation>Falló la escritura de &quot;%1&quot; en el byte %2: %3.
%4</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed when its data was flushed to the disk: %2.
%3</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason, %3 = a sentence saying what the file holds now</extracomment>
        <translation>Falló la escritura de &quot;%1&quot; al volcar sus datos al disco: %2.
%3</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed when the file was closed: %2.
%3</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason, %3 = a sentence saying what the file holds now</extracomment>
        <translation>Falló la escritura de &quot;%1&quot; al cerrar el archivo: %2.
%3</translation>
    </message>
    <message>
        <source>Your changes may not be saved: &quot;%1&quot; cannot be read back, because another program (the emulator, say) removed or replaced it while this program was saving into it. %2</source>
        <extracomment>%1 = the file&apos;s path, %2 = a closing sentence saying the values are still in the window</extracomment>
        <translation>Puede que tus cambios no se hayan guardado: no se puede volver a leer &quot;%1&quot; porque otro programa (por ejemplo, el emulador) lo eliminó o lo sustituyó mientras este programa guardaba en él. %2</translation>
    </message>
    <message>
        <source>Your changes were not saved: another program (the emulator, say) put a new file in the place of &quot;%1&quot; while this program was saving into it. The file holds that program&apos;s save, whole. %2</source>
        <extracomment>%1 = the file&apos;s path, %2 = a closing sentence saying the values are still in the window</extracomment>
        <translation>Tus cambios no se guardaron: otro programa (por ejemplo, el emulador) puso un archivo nuevo en el lugar de &quot;%1&quot; mientras este programa guardaba en él. El archivo contiene el guardado de ese programa, completo. %2</translation>
    </message>
    <message>
        <source>Your changes may not be saved: another program (the emulator, say) emptied or cut short &quot;%1&quot; while this program was saving into it; it now has %2 bytes. Load it again once that program has finished writing it. %3</source>
        <extracomment>%1 = the file&apos;s path, %2 = its length in bytes now, %3 = a closing sentence saying the values are still in the window</extracomment>
        <translation>Puede que tus cambios no se hayan guardado: otro programa (por ejemplo, el emulador) vació o recortó &quot;%1&quot; mientras este programa guardaba en él; ahora tiene %2 bytes. Vuelve a cargarlo cuando ese programa haya terminado de escribirlo. %3</translation>
    </message>
    <message>
        <source>Your changes were not saved: another program (the emulator, say) saved &quot;%1&quot; while this program was saving into it, and its save took their place. The file holds that program&apos;s save. %2</source>
        <extracomment>%1 = the file&apos;s path, %2 = a closing sentence saying the values are still in the window</extracomment>
        <translation>Tus cambios no se guardaron: otro programa (por ejemplo, el emulador) guardó &quot;%1&quot; mientras este programa guardaba en él, y su guardado ocupó el lugar de tus cambios. El archivo contiene el guardado de ese programa. %2</translation>
    </message>
    <message>
        <source>Another program (the emulator, say) saved &quot;%1&quot; at the same moment as this program: the file holds that program&apos;s save, with your changed values written into it.</source>
        <extracomment>%1 = the file&apos;s path</extracomment>
        <translation>Otro programa (por ejemplo, el emulador) guardó &quot;%1&quot; en el mismo momento que este programa: el archivo contiene el guardado de ese programa, con tus valores cambiados escritos en él.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: it cannot be examined: %2.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>No se guardó nada en &quot;%1&quot;: no se puede examinar: %2.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: a new file could not be made in its folder: %2. The file is as it was.</source>
        <translation>No se guardó nada en &quot;%1&quot;: no se pudo crear un archivo nuevo en su carpeta: %2. El archivo está como estaba.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: writing its new version failed at byte %2: %3. The file is as it was.</source>
        <extracomment>%1 = the file&apos;s path, %2 = a byte offset, %3 = the system&apos;s reason</extracomment>
        <translation>No se guardó nada en &quot;%1&quot;: falló la escritura de su nueva versión en el byte %2: %3. El archivo está como estaba.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: its new version could not be flushed to the disk: %2. The file is as it was.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>No se guardó nada en &quot;%1&quot;: no se pudo volcar su nueva versión al disco: %2. El archivo está como estaba.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: its new version cannot be examined: %2. The file is as it was.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>No se guardó nada en &quot;%1&quot;: no se puede examinar su nueva versión: %2. El archivo está como estaba.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: closing its new version failed: %2. The file is as it was.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>No se guardó nada en &quot;%1&quot;: falló el cierre de su nueva versión: %2. El archivo está como estaba.</translation>
    </message>
    <message>
        <source>Nothing was saved into &quot;%1&quot;: its new version could not take its place: %2. The file is as it was.</source>
        <translation>No se guardó nada en &quot;%1&quot;: su nueva versión no pudo ocupar su lugar: %2. El archivo está como estaba.</translation>
    </message>
    <message>
        <source>The save did not complete, and the file may be damaged. A backup of the file as it was is in the backups folder: %1.</source>
        <extracomment>Follows, on its own line, a message about a write that failed; %1 = the backup&apos;s path</extracomment>
        <translation>El guardado no se completó y puede que el archivo esté dañado. En la carpeta de copias de seguridad hay una copia de seguridad del archivo tal como estaba: %1.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed while its new contents were written: %2.
%3</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason, %3 = a sentence saying what the file holds now</extracomment>
        <translation>Falló la escritura de &quot;%1&quot; mientras se escribía su nuevo contenido: %2.
%3</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed when it was cut to its new length: %2.
%3</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason, %3 = a sentence saying what the file holds now</extracomment>
        <translation>Falló la escritura de &quot;%1&quot; al recortarlo a su nueva longitud: %2.
%3</translation>
    </message>
    <message>
        <source>A save another program made of the file during this save is kept in &quot;%1&quot;.</source>
        <extracomment>Follows a message about a save that failed, as its last sentence; %1 = a file&apos;s path</extracomment>
        <translation>Un guardado del archivo que otro programa hizo durante este guardado se conserva en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The backup was not restored: another program (the emulator, say) saved &quot;%1&quot; while this program was restoring it, and its save took the place of the backup. The file holds that program&apos;s save; restore again to put the backup back.%2</source>
        <extracomment>%1 = the file&apos;s path, %2 = nothing, or a space and a sentence saying where another program&apos;s save is kept</extracomment>
        <translation>La copia de seguridad no se restauró: otro programa (por ejemplo, el emulador) guardó &quot;%1&quot; mientras este programa lo restauraba, y su guardado ocupó el lugar de la copia de seguridad. El archivo contiene el guardado de ese programa; vuelve a restaurar para poner de nuevo la copia de seguridad.%2</translation>
    </message>
    <message>
        <source>Your changes were not saved: another program (the emulator, say) saved &quot;%1&quot; while this program was saving it, and its save took the place of this program&apos;s. The file holds that program&apos;s save. %2%3</source>
        <extracomment>%1 = the file&apos;s path, %2 = a sentence saying the values are still in the window, %3 = nothing, or a space and a sentence saying where another program&apos;s save is kept</extracomment>
        <translation>Tus cambios no se guardaron: otro programa (por ejemplo, el emulador) guardó &quot;%1&quot; mientras este programa lo guardaba, y su guardado ocupó el lugar del de este programa. El archivo contiene el guardado de ese programa. %2%3</translation>
    </message>
    <message>
        <source>Another program (the emulator, say) saved &quot;%1&quot; while this program was restoring it, and the backup took the place of that save. The other program&apos;s save is kept in &quot;%2&quot;; to go back to it, copy that file over &quot;%1&quot; or load it in the emulator.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the path of the copy of the other program&apos;s save</extracomment>
        <translation>Otro programa (por ejemplo, el emulador) guardó &quot;%1&quot; mientras este programa lo restauraba, y la copia de seguridad ocupó el lugar de ese guardado. El guardado del otro programa se conserva en &quot;%2&quot;; para volver a él, copia ese archivo sobre &quot;%1&quot; o cárgalo en el emulador.</translation>
    </message>
    <message>
        <source>Another program (the emulator, say) saved &quot;%1&quot; while this program was saving it, and this program&apos;s save took the place of that one: the file holds the state as it was read here, with your changed values. The other program&apos;s save is kept in &quot;%2&quot;; to go back to it, copy that file over &quot;%1&quot; or load it in the emulator.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the path of the copy of the other program&apos;s save</extracomment>
        <translation>Otro programa (por ejemplo, el emulador) guardó &quot;%1&quot; mientras este programa lo guardaba, y el guardado de este programa ocupó el lugar de aquel: el archivo contiene el estado tal como se leyó aquí, con tus valores cambiados. El guardado del otro programa se conserva en &quot;%2&quot;; para volver a él, copia ese archivo sobre &quot;%1&quot; o cárgalo en el emulador.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a whole Lumenward save state: it was cut short, or it is another kind of file (it has %2 bytes; a state has at least %3).</source>
        <extracomment>%1 = the file&apos;s path, %2 = its length in bytes, %3 = the length needed</extracomment>
        <translation>El archivo &quot;%1&quot; no es un estado guardado de Lumenward completo: se recortó o es otro tipo de archivo (tiene %2 bytes; un estado tiene al menos %3).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be opened safely: the name &quot;%2&quot; holds bytes that are not text in this system&apos;s encoding (shown as �), so this program cannot be sure to open that very file and not another whose name reads alike. Give it (or its folder) a name without them and open it again.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the file or folder whose name is the problem</extracomment>
        <translation>El archivo &quot;%1&quot; no se puede abrir con seguridad: el nombre &quot;%2&quot; contiene bytes que no son texto en la codificación de este sistema (se muestran como �), así que este programa no puede estar seguro de abrir ese mismo archivo y no otro cuyo nombre se lee igual. Dele (a él o a su carpeta) un nombre sin ellos y ábralo de nuevo.</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: a new file could not be made in its folder: %2. The file is as it was, and the backup is kept.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>No se restauró nada en &quot;%1&quot;: no se pudo crear un archivo nuevo en su carpeta: %2. El archivo está como estaba y la copia de seguridad se conserva.</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: the backup could not be written into a new file beside it: %2. The file is as it was, and the backup is kept.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>No se restauró nada en &quot;%1&quot;: la copia de seguridad no se pudo escribir en un archivo nuevo junto a él: %2. El archivo está como estaba y la copia de seguridad se conserva.</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: the backup could not take its place: %2. The file is as it was.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>No se restauró nada en &quot;%1&quot;: la copia de seguridad no pudo ocupar su lugar: %2. El archivo está como estaba.</translation>
    </message>
    <message>
        <source>What another program began to save into the file during this save is kept, as it is (not a whole state), in &quot;%1&quot;.</source>
        <extracomment>Follows a message about a save that failed, as its last sentence; %1 = a file&apos;s path</extracomment>
        <translation>Lo que otro programa empezó a guardar en el archivo durante este guardado se conserva tal cual (no es un estado completo) en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Another program (the emulator, say) began to save &quot;%1&quot; while this program was restoring it, and had not finished when the backup took the place of that save. What it had written is kept, as it is, in &quot;%2&quot; (%3 bytes, not a whole state); if that program finishes its save, it finishes it there.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the path the other program&apos;s unfinished save is kept at, %3 = its length in bytes</extracomment>
        <translation>Otro programa (el emulador, por ejemplo) empezó a guardar &quot;%1&quot; mientras este programa lo restauraba, y no había terminado cuando la copia de seguridad ocupó el lugar de ese guardado. Lo que había escrito se conserva tal cual en &quot;%2&quot; (%3 bytes, no es un estado completo); si ese programa termina su guardado, lo termina allí.</translation>
    </message>
    <message>
        <source>Another program (the emulator, say) began to save &quot;%1&quot; while this program was saving it, and had not finished when this program&apos;s save took the place of that one. What it had written is kept, as it is, in &quot;%2&quot; (%3 bytes, not a whole state); if that program finishes its save, it finishes it there.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the path the other program&apos;s unfinished save is kept at, %3 = its length in bytes</extracomment>
        <translation>Otro programa (el emulador, por ejemplo) empezó a guardar &quot;%1&quot; mientras este programa lo guardaba, y no había terminado cuando el guardado de este programa ocupó el lugar de aquel. Lo que había escrito se conserva tal cual en &quot;%2&quot; (%3 bytes, no es un estado completo); si ese programa termina su guardado, lo termina allí.</translation>
    </message>
    <message>
        <source>Nothing was written into &quot;%1&quot;: the new file could not take its place (%2), and the file as it was could not be put back. The file as it was is whole, in &quot;%3&quot;; give it its name again to have it back.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason, %3 = the path the file is at now</extracomment>
        <translation>No se escribió nada en &quot;%1&quot;: el archivo nuevo no pudo ocupar su lugar (%2) y el archivo tal como era no se pudo devolver a su sitio. El archivo tal como era está completo en &quot;%3&quot;; devuélvale su nombre para recuperarlo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a ZSNES save state, nor a state of Snes9x, RetroArch, Mednafen, Mesen 2, ares or bsnes that this program reads: %2.</source>
        <extracomment>%1 = the file&apos;s path, %2 = what it holds, a clause (&quot;it starts with the bytes 00 01 02&quot;)</extracomment>
        <translation>El archivo &quot;%1&quot; no es un estado guardado de ZSNES, ni un estado de Snes9x, RetroArch, Mednafen, Mesen 2, ares o bsnes que este programa lea: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file stored on a disk: the system makes up what it holds as it is read (as in /proc and /sys), so it cannot be a save state.</source>
        <extracomment>%1 = the file&apos;s path</extracomment>
        <translation>&quot;%1&quot; no es un archivo guardado en un disco: el sistema inventa su contenido a medida que se lee (como en /proc y /sys), así que no puede ser un estado guardado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link to &quot;%2&quot;: a backup is put back only in the place of the state file itself, never into the file a link leads to.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the path the link leads to</extracomment>
        <translation>&quot;%1&quot; es un enlace simbólico a &quot;%2&quot;: una copia de seguridad solo se devuelve al lugar del propio archivo de estado, nunca al archivo al que lleva un enlace.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist, and neither does its folder &quot;%2&quot;.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the folder it was in</extracomment>
        <translation>El archivo &quot;%1&quot; no existe, y tampoco su carpeta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Nothing was restored into &quot;%1&quot;: a new file could not be made in its folder: %2. The backup is kept.</source>
        <extracomment>%1 = the file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>No se restauró nada en &quot;%1&quot;: no se pudo crear un archivo nuevo en su carpeta: %2. La copia de seguridad se conserva.</translation>
    </message>
    <message>
        <source>The backup was not restored: another program (the emulator, say) began to save &quot;%1&quot; while this program was copying the backup into its place, and the file now holds neither whole (%2 bytes): what that program wrote is at its start, with the end of the backup after it. Let that program save the state again, or restore again once it has finished.%3</source>
        <extracomment>%1 = the file&apos;s path, %2 = its length in bytes, %3 = nothing, or a space and a sentence saying where another program&apos;s save is kept</extracomment>
        <translation>La copia de seguridad no se restauró: otro programa (por ejemplo, el emulador) empezó a guardar &quot;%1&quot; mientras este programa copiaba la copia de seguridad en su lugar, y ahora el archivo no contiene ninguno de los dos completo (%2 bytes): lo que escribió ese programa está al principio, seguido del final de la copia de seguridad. Deja que ese programa vuelva a guardar el estado, o vuelve a restaurar cuando haya terminado.%3</translation>
    </message>
    <message>
        <source>Your changes were not saved: another program (the emulator, say) began to save &quot;%1&quot; while this program was copying its save into its place, and the file now holds neither save whole (%2 bytes): what that program wrote is at its start, with the end of this program&apos;s save after it. Let that program save the state again, then load it. %3%4</source>
        <extracomment>%1 = the file&apos;s path, %2 = its length in bytes, %3 = a sentence saying the values are still in the window, %4 = nothing, or a space and a sentence saying where another program&apos;s save is kept</extracomment>
        <translation>Tus cambios no se guardaron: otro programa (por ejemplo, el emulador) empezó a guardar &quot;%1&quot; mientras este programa copiaba su guardado en su lugar, y ahora el archivo no contiene ninguno de los dos guardados completo (%2 bytes): lo que escribió ese programa está al principio, seguido del final del guardado de este programa. Deja que ese programa vuelva a guardar el estado y luego cárgalo. %3%4</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; as it was before this program wrote it, which was set aside while the new version took its place, could not be read: %2. Its size and modification time were as this program had read it, so it held no other program&apos;s save; it was removed.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the system&apos;s reason</extracomment>
        <translation>El archivo &quot;%1&quot; tal como era antes de que este programa lo escribiera, que se apartó mientras la nueva versión ocupaba su lugar, no se pudo leer: %2. Su tamaño y su hora de modificación eran los que este programa había leído, así que no contenía ningún guardado de otro programa; se eliminó.</translation>
    </message>
    <message>
        <source>Another program (the emulator, say) wrote &quot;%1&quot; while this program was writing it, and the new version took the place of what that program wrote. That could not be read (%3), so it is kept as it is in &quot;%2&quot;.</source>
        <extracomment>%1 = the state file&apos;s path, %2 = the path what another program wrote is kept at, %3 = the system&apos;s reason</extracomment>
        <translation>Otro programa (por ejemplo, el emulador) escribió &quot;%1&quot; mientras este programa lo escribía, y la nueva versión ocupó el lugar de lo que escribió ese programa. Eso no se pudo leer (%3), así que se conserva tal cual en &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>SessionGuard</name>
    <message>
        <source>lumenward: cannot watch for signals: %1
</source>
        <extracomment>Printed on the terminal; %1 is the system&apos;s reason.</extracomment>
        <translation>lumenward: no se pueden vigilar las señales: %1
</translation>
    </message>
    <message>
        <source>lumenward: the unsaved values could not be kept: %1
</source>
        <extracomment>Printed on the terminal; %1 is the reason.</extracomment>
        <translation>lumenward: no se pudieron conservar los valores sin guardar: %1
</translation>
    </message>
</context>
<context>
    <name>SideEditor</name>
    <message>
        <source>ticked</source>
        <extracomment>A check box&apos;s state, in the list of values kept when the program ended.</extracomment>
        <translation>marcado</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>no marcado</translation>
    </message>
    <message>
        <source>&amp;Save to State</source>
        <translation>&amp;Guardar en el estado</translation>
    </message>
    <message>
        <source>%1, %2: &quot;%3&quot; is not a whole number from %4 to %5. Nothing was saved.</source>
        <extracomment>%1 is the window&apos;s title (&quot;Item Editor&quot;), %2 a box&apos;s name (&quot;Slot 3 amount&quot;), %3 the text in the box, %4 and %5 the lowest and highest number.</extracomment>
        <translation>%1, %2: &quot;%3&quot; no es un número entero de %4 a %5. No se guardó nada.</translation>
    </message>
</context>
<context>
    <name>StateFormats</name>
    <message>
        <source>it is a bsnes state, but it is cut off in its header</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de bsnes, pero está truncado en su cabecera</translation>
    </message>
    <message>
        <source>it starts as a bsnes state does, but neither as one of bsnes-mercury (its version, 27, in bytes 4 to 7) nor as one of bsnes v115 (its length there: bytes 4 to 7 give %1, and it holds %2 bytes)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>empieza como un estado de bsnes, pero ni como uno de bsnes-mercury (su versión, 27, en los bytes 4 a 7) ni como uno de bsnes v115 (su longitud en esa posición: los bytes 4 a 7 indican %1, y contiene %2 bytes)</translation>
    </message>
    <message>
        <source>it is a bsnes state of version &quot;%1&quot;, which this program does not know (it knows %2)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de bsnes de la versión &quot;%1&quot;, que este programa no conoce (conoce %2)</translation>
    </message>
    <message>
        <source>it is a bsnes state, but it is cut off before the end of its work RAM</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de bsnes, pero está truncado antes del final de su RAM de trabajo</translation>
    </message>
    <message>
        <source>it is a bsnes state, but it was not saved at a point where the console can resume (as for rewinding), so where its work RAM lies cannot be known for sure</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de bsnes, pero no se guardó en un punto desde el que la consola pueda continuar (como al rebobinar), así que no se puede saber con seguridad dónde está su RAM de trabajo</translation>
    </message>
    <message>
        <source>it is a bsnes state, but its PPU mode reads %1, not 0 or 1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de bsnes, pero su modo de PPU indica %1, no 0 ni 1</translation>
    </message>
    <message>
        <source>it is a bsnes state, but its length (%1 bytes) leaves no cartridge RAM size a cartridge has, so where its work RAM lies cannot be known for sure (a cartridge with an extra chip, or a build of bsnes this program does not know?)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de bsnes, pero su longitud (%1 bytes) no deja para la RAM del cartucho ningún tamaño que tenga un cartucho, así que no se puede saber con seguridad dónde está su RAM de trabajo (¿un cartucho con un chip adicional, o una compilación de bsnes que este programa no conoce?)</translation>
    </message>
    <message>
        <source>it is a bsnes state, but its length (%1 bytes) leaves more than one cartridge RAM size a cartridge has, so where its work RAM lies cannot be known for sure (a cartridge with an extra chip, or a build of bsnes this program does not know?)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de bsnes, pero su longitud (%1 bytes) deja para la RAM del cartucho más de un tamaño de los que tienen los cartuchos, así que no se puede saber con seguridad dónde está su RAM de trabajo (¿un cartucho con un chip adicional, o una compilación de bsnes que este programa no conoce?)</translation>
    </message>
    <message>
        <source>it is a bsnes state, but where its length puts the processor&apos;s clock rate (after %1 bytes of cartridge RAM) it holds %2, so where its work RAM lies cannot be known for sure</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de bsnes, pero donde su longitud sitúa la frecuencia de reloj del procesador (tras %1 bytes de RAM del cartucho) contiene %2, así que no se puede saber con seguridad dónde está su RAM de trabajo</translation>
    </message>
    <message>
        <source>it is a bsnes-mercury state, but it is cut off in its header</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de bsnes-mercury, pero está truncado en su cabecera</translation>
    </message>
    <message>
        <source>it is a bsnes-mercury state of version %1, which this program does not know (it knows version %2)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de bsnes-mercury de la versión %1, que este programa no conoce (conoce la versión %2)</translation>
    </message>
    <message>
        <source>it is a bsnes-mercury state, but of the profile &quot;%1&quot;, which this program does not know</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de bsnes-mercury, pero del perfil &quot;%1&quot;, que este programa no conoce</translation>
    </message>
    <message>
        <source>it is a bsnes-mercury state, but its length (%1 bytes) leaves %2 bytes for the cartridge&apos;s RAM, which no cartridge has, so where its work RAM lies cannot be known for sure (a cartridge with an extra chip?)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de bsnes-mercury, pero su longitud (%1 bytes) deja %2 bytes para la RAM del cartucho, que ningún cartucho tiene, así que no se puede saber con seguridad dónde está su RAM de trabajo (¿un cartucho con un chip adicional?)</translation>
    </message>
    <message>
        <source>it is empty</source>
        <extracomment>What a file that is no state holds: a clause that ends &quot;The file &quot;x&quot; is not a ZSNES save state, nor ...: &lt;clause&gt;.&quot;</extracomment>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it starts with the bytes %1</source>
        <extracomment>What a file that is no state holds: a clause that ends &quot;The file &quot;x&quot; is not a ZSNES save state, nor ...: &lt;clause&gt;.&quot;; %1 = up to eight bytes in hexadecimal</extracomment>
        <translation>empieza con los bytes %1</translation>
    </message>
    <message>
        <source>%1, uncompressed</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the format (&quot;Snes9x state&quot;)</extracomment>
        <translation>%1, sin comprimir</translation>
    </message>
    <message>
        <source>%1, compressed</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the format (&quot;Snes9x state&quot;)</extracomment>
        <translation>%1, comprimido</translation>
    </message>
    <message>
        <source>it is a gzip file, but what it holds is no state this program reads (%1)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = what the file holds, a clause (&quot;it starts with the bytes 00 01&quot;)</extracomment>
        <translation>es un archivo gzip, pero lo que contiene no es un estado que este programa lea (%1)</translation>
    </message>
    <message>
        <source>ZSNES state</source>
        <extracomment>A save state format&apos;s name, for the status bar</extracomment>
        <translation>Estado de ZSNES</translation>
    </message>
    <message>
        <source>Snes9x state</source>
        <extracomment>A save state format&apos;s name, for the status bar</extracomment>
        <translation>Estado de Snes9x</translation>
    </message>
    <message>
        <source>RetroArch state (Snes9x core)</source>
        <extracomment>A save state format&apos;s name, for the status bar</extracomment>
        <translation>Estado de RetroArch (núcleo Snes9x)</translation>
    </message>
    <message>
        <source>RetroArch state (bsnes-mercury core, %1 profile)</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the core&apos;s profile as the emulator names it (Accuracy, Balanced or Performance)</extracomment>
        <translation>Estado de RetroArch (núcleo bsnes-mercury, perfil %1)</translation>
    </message>
    <message>
        <source>RetroArch state (%1 core)</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the core and its version (&quot;bsnes v115&quot;, &quot;bsnes-hd&quot;)</extracomment>
        <translation>Estado de RetroArch (núcleo %1)</translation>
    </message>
    <message>
        <source>Mednafen state (%1 module)</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the emulator module&apos;s name (snes or snes_faust)</extracomment>
        <translation>Estado de Mednafen (módulo %1)</translation>
    </message>
    <message>
        <source>it is a gzip file, but it is cut off after %1 bytes</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un archivo gzip, pero está truncado tras %1 bytes</translation>
    </message>
    <message>
        <source>it is a gzip file, but of compression method %1, not deflate</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un archivo gzip, pero con el método de compresión %1, no deflate</translation>
    </message>
    <message>
        <source>it is a gzip file, but with header flags this program does not know</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un archivo gzip, pero con indicadores de cabecera que este programa no conoce</translation>
    </message>
    <message>
        <source>it is a gzip file, but its header is cut off</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un archivo gzip, pero su cabecera está truncada</translation>
    </message>
    <message>
        <source>it is a gzip file, but %1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = what is wrong with its packed data, a clause (&quot;its compressed data is damaged (...)&quot;)</extracomment>
        <translation>es un archivo gzip, pero %1</translation>
    </message>
    <message>
        <source>it is a gzip file, but its checksum and length at the end are cut off</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un archivo gzip, pero su suma de comprobación y su longitud del final están truncadas</translation>
    </message>
    <message>
        <source>it is a gzip file, but %1 bytes follow its end</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un archivo gzip, pero hay %1 bytes después de su final</translation>
    </message>
    <message>
        <source>it is a gzip file, but its checksum does not match its contents (CRC-32 %1 stored, %2 computed)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un archivo gzip, pero su suma de comprobación no coincide con su contenido (CRC-32 guardado %1, calculado %2)</translation>
    </message>
    <message>
        <source>it is a gzip file, but its stored length (%1 bytes) is not the length of its contents (%2 bytes)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un archivo gzip, pero su longitud guardada (%1 bytes) no es la longitud de su contenido (%2 bytes)</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but it is cut off in its header</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mednafen, pero está truncado en su cabecera</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its header gives its length as %1 bytes, and it holds %2</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mednafen, pero su cabecera indica una longitud de %1 bytes, y contiene %2</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its preview picture is larger than the state</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mednafen, pero su imagen de vista previa es más grande que el estado</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but it ends inside a section header</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mednafen, pero termina dentro de una cabecera de sección</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its section &quot;%1&quot; gives its size as %2 bytes, and %3 follow</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mednafen, pero su sección &quot;%1&quot; indica un tamaño de %2 bytes, y le siguen %3</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but a variable of its section &quot;%1&quot; is cut off</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mednafen, pero una variable de su sección &quot;%1&quot; está truncada</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its variable &quot;%1&quot; gives its size as %2 bytes, and its section holds %3 more</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mednafen, pero su variable &quot;%1&quot; indica un tamaño de %2 bytes, y su sección contiene %3 más</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its embedded state has no BST1 signature</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mednafen, pero su estado incrustado no tiene la firma BST1</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its embedded state is of blob version %1, which this program does not read (it reads version %2)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mednafen, pero su estado incrustado es de la versión de blob %1, que este programa no lee (lee la versión %2)</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its machine state holds %1 bytes, too few for the console&apos;s work RAM</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mednafen, pero su estado de la máquina contiene %1 bytes, demasiado pocos para la RAM de trabajo de la consola</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but its WRAM holds %1 bytes, not %2</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mednafen, pero su WRAM contiene %1 bytes, no %2</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but not of a Super NES module this program reads (its sections: %1)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mednafen, pero no de un módulo de Super NES que este programa lea (sus secciones: %1)</translation>
    </message>
    <message>
        <source>it is a RetroArch state of version %1, which this program does not know</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de RetroArch de la versión %1, que este programa no conoce</translation>
    </message>
    <message>
        <source>it is a RetroArch state, but its block &quot;%1&quot; gives its size as %2 bytes, and %3 follow</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de RetroArch, pero su bloque &quot;%1&quot; indica un tamaño de %2 bytes, y le siguen %3</translation>
    </message>
    <message>
        <source>it is a RetroArch state, but it holds no core state (no MEM block)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de RetroArch, pero no contiene ningún estado del núcleo (no hay bloque MEM)</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but its header is cut off</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de RetroArch comprimido, pero su cabecera está truncada</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state of version %1, which this program does not know</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de RetroArch comprimido de la versión %1, que este programa no conoce</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but its chunk size is 1 byte, and RetroArch writes chunks of %1 bytes</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the chunk size RetroArch writes</extracomment>
        <translation>es un estado de RetroArch comprimido, pero su tamaño de fragmento es de 1 byte, y RetroArch escribe fragmentos de %1 bytes</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but its chunk size is %1 bytes, and RetroArch writes chunks of %2 bytes</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the file&apos;s chunk size, %2 = the chunk size RetroArch writes</extracomment>
        <translation>es un estado de RetroArch comprimido, pero su tamaño de fragmento es de %1 bytes, y RetroArch escribe fragmentos de %2 bytes</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but its header gives its size as %1 bytes</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de RetroArch comprimido, pero su cabecera indica un tamaño de %1 bytes</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but it ends after %1 of the %2 bytes its header gives</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de RetroArch comprimido, pero termina tras %1 de los %2 bytes que indica su cabecera</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but chunk %1 is cut off</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de RetroArch comprimido, pero el fragmento %1 está truncado</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but chunk %1 gives its length as %2 bytes, and %3 follow</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de RetroArch comprimido, pero el fragmento %1 indica una longitud de %2 bytes, y le siguen %3</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but in chunk %1 %2</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a chunk&apos;s number, %2 = what is wrong with its packed data, a clause (&quot;its compressed data is damaged (...)&quot;)</extracomment>
        <translation>es un estado de RetroArch comprimido, pero en el fragmento %1 %2</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but chunk %1 gives its length as %2 bytes, and its data ends after %3</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de RetroArch comprimido, pero el fragmento %1 indica una longitud de %2 bytes, y sus datos terminan tras %3</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but chunk %1 unpacks to %2 bytes, not %3</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de RetroArch comprimido, pero el fragmento %1 se descomprime en %2 bytes, no en %3</translation>
    </message>
    <message>
        <source>it is a compressed RetroArch state, but %1 bytes follow the last chunk of the %2 bytes its header gives</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de RetroArch comprimido, pero hay %1 bytes después del último fragmento de los %2 bytes que indica su cabecera</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but it is cut off in its header</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Snes9x, pero está truncado en su cabecera</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but its version reads &quot;%1&quot;</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Snes9x, pero su versión indica &quot;%1&quot;</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but its last %1 bytes, from byte %2 where a block should start, are all zeros</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Snes9x, pero sus últimos %1 bytes, desde el byte %2, donde debería empezar un bloque, son todos ceros</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but it ends inside a block header at byte %1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Snes9x, pero termina dentro de una cabecera de bloque en el byte %1</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but it holds no valid block header at byte %1 (&quot;%2&quot;)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Snes9x, pero no contiene ninguna cabecera de bloque válida en el byte %1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but its block %1 gives its length as %2 bytes, and %3 follow</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Snes9x, pero su bloque %1 indica una longitud de %2 bytes, y le siguen %3</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but it has no RAM block</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Snes9x, pero no tiene bloque RAM</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but its RAM block holds %1 bytes, not the %2 of the console&apos;s work RAM</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Snes9x, pero su bloque RAM contiene %1 bytes, no los %2 de la RAM de trabajo de la consola</translation>
    </message>
    <message>
        <source>zlib error %1</source>
        <extracomment>A decompressor&apos;s error code, where it gives no message; %1 = the code</extracomment>
        <translation>error de zlib %1</translation>
    </message>
    <message>
        <source>the decompressor could not start</source>
        <extracomment>What is wrong with packed data: a clause that ends &quot;it is a gzip file, but &lt;clause&gt;&quot;</extracomment>
        <translation>no se pudo iniciar el descompresor</translation>
    </message>
    <message>
        <source>its compressed data unpacks to more than %1 bytes</source>
        <extracomment>What is wrong with packed data: a clause that ends &quot;it is a gzip file, but &lt;clause&gt;&quot;</extracomment>
        <translation>sus datos comprimidos se descomprimen en más de %1 bytes</translation>
    </message>
    <message>
        <source>its compressed data is cut off (it ends after %1 unpacked bytes)</source>
        <extracomment>What is wrong with packed data: a clause that ends &quot;it is a gzip file, but &lt;clause&gt;&quot;</extracomment>
        <translation>sus datos comprimidos están truncados (terminan tras %1 bytes descomprimidos)</translation>
    </message>
    <message>
        <source>its compressed data is damaged (%1)</source>
        <extracomment>What is wrong with packed data: a clause that ends &quot;it is a gzip file, but &lt;clause&gt;&quot;; %1 = the decompressor&apos;s own message (English) or &quot;zlib error &lt;number&gt;&quot;</extracomment>
        <translation>sus datos comprimidos están dañados (%1)</translation>
    </message>
    <message>
        <source>it is a ZSNES state, but it is cut off before the end of its work RAM</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de ZSNES, pero está truncado antes del final de su RAM de trabajo</translation>
    </message>
    <message>
        <source>it is a RetroArch state, but of a core this program does not read; it reads the Snes9x, snes9x2010, bsnes-mercury, bsnes and bsnes-hd cores (this core&apos;s state starts with &quot;%1&quot;)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the first bytes of the core&apos;s state, as text</extracomment>
        <translation>es un estado de RetroArch, pero de un núcleo que este programa no lee; lee los núcleos Snes9x, snes9x2010, bsnes-mercury, bsnes y bsnes-hd (el estado de este núcleo empieza con &quot;%1&quot;)</translation>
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
        <translation>RetroArch 1.14 con el núcleo Snes9x o snes9x2010</translation>
    </message>
    <message>
        <source>RetroArch 1.14 with a bsnes-mercury core</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>RetroArch 1.14 con un núcleo bsnes-mercury</translation>
    </message>
    <message>
        <source>ares</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>ares</translation>
    </message>
    <message>
        <source>RetroArch 1.14 with the bsnes or bsnes-hd core</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>RetroArch 1.14 con el núcleo bsnes o bsnes-hd</translation>
    </message>
    <message>
        <source>Mednafen, `snes` and `snes_faust` modules</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>Mednafen, módulos `snes` y `snes_faust`</translation>
    </message>
    <message>
        <source>Mesen 2</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>Mesen 2</translation>
    </message>
    <message>
        <source>RetroArch 1.14 with the snes9x2005 core</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>RetroArch 1.14 con el núcleo snes9x2005</translation>
    </message>
    <message>
        <source>it is an ares state, but it was not saved at a point where the console can resume (its byte 4 is 0, as for rewinding), so where its work RAM lies cannot be known for sure</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de ares, pero no se guardó en un punto desde el que la consola pueda continuar (su byte 4 es 0, como al rebobinar), así que no se puede saber con seguridad dónde está su RAM de trabajo</translation>
    </message>
    <message>
        <source>it is an ares state, but it is cut off in its header</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de ares, pero está truncado en su cabecera</translation>
    </message>
    <message>
        <source>it is an ares state, but its PPU mode reads %1, not 0 or 1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de ares, pero su modo de PPU indica %1, no 0 ni 1</translation>
    </message>
    <message>
        <source>it is an ares state of the version text &quot;%1&quot; made with the accurate PPU, and this program knows that version&apos;s states of the fast PPU only</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the version text</extracomment>
        <translation>es un estado de ares con el texto de versión &quot;%1&quot; hecho con la PPU precisa, y este programa solo conoce los estados de esa versión con la PPU rápida</translation>
    </message>
    <message>
        <source>it is an ares state, but its length (%1 bytes) leaves no cartridge RAM size a cartridge has, so where its work RAM lies cannot be known for sure (a cartridge with an extra chip, or a build of ares this program does not know?)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de ares, pero su longitud (%1 bytes) no deja para la RAM del cartucho ningún tamaño que tenga un cartucho, así que no se puede saber con seguridad dónde está su RAM de trabajo (¿un cartucho con un chip adicional, o una compilación de ares que este programa no conoce?)</translation>
    </message>
    <message>
        <source>it is an ares state, but where its length puts the processor&apos;s frequency (after %1 bytes of cartridge RAM) it holds %2, so where its work RAM lies cannot be known for sure</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de ares, pero donde su longitud sitúa la frecuencia del procesador (tras %1 bytes de RAM del cartucho) contiene %2, así que no se puede saber con seguridad dónde está su RAM de trabajo</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but its body does not start with a record (%1)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = what the body holds, a clause (&quot;it starts with the bytes 00 01&quot;)</extracomment>
        <translation>es un estado de Mesen 2, pero su contenido no empieza con un registro (%1)</translation>
    </message>
    <message>
        <source>ares state</source>
        <extracomment>A save state format&apos;s name, for the status bar</extracomment>
        <translation>Estado de ares</translation>
    </message>
    <message>
        <source>Mesen 2 state</source>
        <extracomment>A save state format&apos;s name, for the status bar</extracomment>
        <translation>Estado de Mesen 2</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but it is cut off in its header</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mesen 2, pero está truncado en su cabecera</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state of another console than the Super NES (console type %1)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a number</extracomment>
        <translation>es un estado de Mesen 2 de otra consola que no es la Super NES (tipo de consola %1)</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but the byte that says whether its body is packed reads %1, not 0 or 1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mesen 2, pero el byte que indica si su contenido está comprimido vale %1, no 0 ni 1</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but its header gives its packed body&apos;s size as %1 bytes, and %2 follow</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mesen 2, pero su cabecera da como tamaño de su contenido comprimido %1 bytes, y siguen %2</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but %1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = what is wrong with its packed data, a clause (&quot;its compressed data is damaged (...)&quot;)</extracomment>
        <translation>es un estado de Mesen 2, pero %1</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but its packed body ends after %1 of its %2 bytes</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mesen 2, pero su contenido comprimido termina tras %1 de sus %2 bytes</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but its header gives its body&apos;s unpacked size as %1 bytes, and it unpacks to %2</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mesen 2, pero su cabecera da como tamaño descomprimido de su contenido %1 bytes, y se descomprime en %2</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but its body is cut off in a record&apos;s name or size at byte %1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mesen 2, pero su contenido está truncado en el nombre o el tamaño de un registro en el byte %1</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but its record &quot;%1&quot; gives its size as %2 bytes, and %3 follow</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a record&apos;s name, %2 and %3 = numbers of bytes</extracomment>
        <translation>es un estado de Mesen 2, pero su registro &quot;%1&quot; da como tamaño %2 bytes, y siguen %3</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but its work RAM (the record memoryManager.workRam) holds %1 bytes, not 131072</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a number of bytes</extracomment>
        <translation>es un estado de Mesen 2, pero su RAM de trabajo (el registro memoryManager.workRam) tiene %1 bytes, no 131072</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but it holds the record memoryManager.workRam twice</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mesen 2, pero contiene dos veces el registro memoryManager.workRam</translation>
    </message>
    <message>
        <source>it is a Mesen 2 state, but it has no work RAM (no record memoryManager.workRam): a state of another console?</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mesen 2, pero no tiene RAM de trabajo (ningún registro memoryManager.workRam): ¿un estado de otra consola?</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but it is cut off in its header (it holds %1 of its 12 bytes)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a number of bytes</extracomment>
        <translation>es un estado del programa bsnes, pero está truncado en su cabecera (contiene %1 de sus 12 bytes)</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but its packed state ends after %1 of the %2 bytes it unpacks to</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 and %2 = numbers of bytes</extracomment>
        <translation>es un estado del programa bsnes, pero su estado comprimido termina tras %1 de los %2 bytes a los que se descomprime</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but its header gives its packed state&apos;s length as %1 bytes, and %2 follow</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 and %2 = numbers of bytes</extracomment>
        <translation>es un estado del programa bsnes, pero su cabecera indica que su estado comprimido mide %1 bytes, y siguen %2</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but its header gives its packed state&apos;s length as %1 bytes, too few to give even its unpacked size</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a number of bytes</extracomment>
        <translation>es un estado del programa bsnes, pero su cabecera indica que su estado comprimido mide %1 bytes, demasiado pocos para indicar siquiera su tamaño descomprimido</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but it says it unpacks to %1 bytes, more than the %2 of any state this program reads</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 and %2 = numbers of bytes</extracomment>
        <translation>es un estado del programa bsnes, pero dice que se descomprime en %1 bytes, más que los %2 de cualquier estado que este programa lee</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but its packet at byte %1 runs past the %2 bytes its state unpacks to</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a byte&apos;s place in the file, %2 = a number of bytes</extracomment>
        <translation>es un estado del programa bsnes, pero su paquete en el byte %1 se pasa de los %2 bytes a los que se descomprime su estado</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but its packets end after %1 of the %2 bytes its header gives them</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 and %2 = numbers of bytes</extracomment>
        <translation>es un estado del programa bsnes, pero sus paquetes terminan tras %1 de los %2 bytes que su cabecera les da</translation>
    </message>
    <message>
        <source>it is a state of the bsnes program, but what it unpacks to is no bsnes state (%1)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = what the unpacked state holds, a clause (&quot;it starts with the bytes 00 01&quot;)</extracomment>
        <translation>es un estado del programa bsnes, pero lo que contiene descomprimido no es un estado de bsnes (%1)</translation>
    </message>
    <message>
        <source>bsnes and bsnes-hd, the programs: single states</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>bsnes y bsnes-hd, los programas: estados sueltos</translation>
    </message>
    <message>
        <source>%1 state</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the program and its version (&quot;bsnes v115.1&quot;, &quot;bsnes-hd&quot;)</extracomment>
        <translation>Estado de %1</translation>
    </message>
    <message>
        <source>bsnes and bsnes-hd, the programs: archives of states</source>
        <extracomment>An emulator, in the help&apos;s lists of the emulators whose states the program reads or refuses</extracomment>
        <translation>bsnes y bsnes-hd, los programas: archivos de estados</translation>
    </message>
    <message>
        <source>it is a ZIP archive, but it holds no state of the bsnes program (.bst)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un archivo ZIP, pero no contiene ningún estado del programa bsnes (.bst)</translation>
    </message>
    <message>
        <source>it is an archive of %1 states of the bsnes program; choose one of them with File, Load</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a number of states (2 or more)</extracomment>
        <translation>es un archivo de %1 estados del programa bsnes; elija uno de ellos con Archivo, Cargar</translation>
    </message>
    <message>
        <source>it is an archive of the bsnes program&apos;s states, but it no longer holds the state &quot;%1&quot;</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the name of a state inside the archive (&quot;Quick/Slot 1.bst&quot;)</extracomment>
        <translation>es un archivo de estados del programa bsnes, pero ya no contiene el estado «%1»</translation>
    </message>
    <message>
        <source>it is an archive of the bsnes program&apos;s states, but its state &quot;%1&quot; is compressed or encrypted in it, which the bsnes program never does</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the name of a state inside the archive (&quot;Quick/Slot 1.bst&quot;)</extracomment>
        <translation>es un archivo de estados del programa bsnes, pero su estado «%1» está comprimido o cifrado en él, algo que el programa bsnes nunca hace</translation>
    </message>
    <message>
        <source>in the archive&apos;s state &quot;%1&quot;, %2</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the name of a state inside the archive (&quot;Quick/Slot 1.bst&quot;), %2 = why it cannot be used, a clause (&quot;it is a state of the bsnes program, but its packets end after 12 of the 40 bytes its header gives them&quot;)</extracomment>
        <translation>en el estado «%1» del archivo: %2</translation>
    </message>
    <message>
        <source>%1 state in an archive</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the program and its version (&quot;bsnes v115.1&quot;, &quot;bsnes-hd&quot;)</extracomment>
        <translation>Estado de %1 en un archivo</translation>
    </message>
    <message>
        <source>it is a ZIP archive, but its central directory is damaged at byte %1</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = a byte&apos;s place in the file</extracomment>
        <translation>es un archivo ZIP, pero su directorio central está dañado en el byte %1</translation>
    </message>
    <message>
        <source>it is a ZIP archive, but the end of its central directory is missing or damaged</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un archivo ZIP, pero el final de su directorio central falta o está dañado</translation>
    </message>
    <message>
        <source>it is a ZIP archive of several parts or in the ZIP64 form, which the bsnes program never writes</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un archivo ZIP de varias partes o en la forma ZIP64, que el programa bsnes nunca escribe</translation>
    </message>
    <message>
        <source>it is an ares state with the version text &quot;%1&quot;, which this program does not know (it reads the version texts &quot;125&quot; of ares v125 to v126 and &quot;v131&quot; of ares v132 and later)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the version text the state holds</extracomment>
        <translation>es un estado de ares con el texto de versión &quot;%1&quot;, que este programa no conoce (lee los textos de versión &quot;125&quot; de ares v125 a v126 y &quot;v131&quot; de ares v132 y posteriores)</translation>
    </message>
    <message>
        <source>it is an ares state with the version text &quot;%1&quot;, which ares %2 writes, and this program does not know its layout (it reads the version texts &quot;125&quot; of ares v125 to v126 and &quot;v131&quot; of ares v132 and later)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the version text the state holds, %2 = the ares releases that write it (&quot;v127&quot;)</extracomment>
        <translation>es un estado de ares con el texto de versión &quot;%1&quot;, que escribe ares %2, y este programa no conoce su estructura (lee los textos de versión &quot;125&quot; de ares v125 a v126 y &quot;v131&quot; de ares v132 y posteriores)</translation>
    </message>
    <message>
        <source>it is an ares state with the version text &quot;%1&quot;</source>
        <extracomment>Names the state in &quot;%1, which this program was not tested with; ...&quot;; %1 = the version text</extracomment>
        <translation>es un estado de ares con el texto de versión &quot;%1&quot;</translation>
    </message>
    <message>
        <source>it is an ares state with the version text &quot;%1&quot;, which ares %2 writes</source>
        <extracomment>Names the state in &quot;%1, which this program was not tested with; ...&quot;; %1 = the version text, %2 = the ares releases that write it (&quot;v145 to v147&quot;)</extracomment>
        <translation>es un estado de ares con el texto de versión &quot;%1&quot;, que escribe ares %2</translation>
    </message>
    <message>
        <source>its PPU mode reads %1, not 0 or 1</source>
        <extracomment>Why a state&apos;s layout is not the one known: a clause</extracomment>
        <translation>su modo de PPU es %1, no 0 ni 1</translation>
    </message>
    <message>
        <source>its length (%1 bytes) leaves no cartridge RAM size a cartridge has</source>
        <extracomment>Why a state&apos;s layout is not the one known: a clause; %1 = a number of bytes</extracomment>
        <translation>su longitud (%1 bytes) no deja para la RAM del cartucho ningún tamaño que tenga un cartucho</translation>
    </message>
    <message>
        <source>its length (%1 bytes) leaves more than one cartridge RAM size a cartridge has</source>
        <extracomment>Why a state&apos;s layout is not the one known: a clause; %1 = a number of bytes</extracomment>
        <translation>su longitud (%1 bytes) deja para la RAM del cartucho más de un tamaño que tenga un cartucho</translation>
    </message>
    <message>
        <source>where its length puts the processor&apos;s frequency (after %1 bytes of cartridge RAM) it holds %2</source>
        <extracomment>Why a state&apos;s layout is not the one known: a clause; %1 = a number of bytes, %2 = a number</extracomment>
        <translation>donde su longitud sitúa la frecuencia del procesador (tras %1 bytes de RAM del cartucho) contiene %2</translation>
    </message>
    <message>
        <source>version text %1</source>
        <extracomment>A version in a save state format&apos;s name (&quot;ares state, version text v150 (newer than those tested)&quot;); %1 = the version text</extracomment>
        <translation>texto de versión %1</translation>
    </message>
    <message>
        <source>The ares version text &quot;%1&quot;</source>
        <extracomment>Starts the format label&apos;s tooltip &quot;%1 is newer than the versions this program was tested with&quot;; %1 = the version text</extracomment>
        <translation>El texto de versión de ares &quot;%1&quot;</translation>
    </message>
    <message>
        <source>it is a bsnes state of version &quot;%1&quot;</source>
        <extracomment>Names the state in &quot;%1, which this program was not tested with; ...&quot;; %1 = the version</extracomment>
        <translation>es un estado de bsnes de la versión &quot;%1&quot;</translation>
    </message>
    <message>
        <source>where its length puts the processor&apos;s clock rate (after %1 bytes of cartridge RAM) it holds %2</source>
        <extracomment>Why a state&apos;s layout is not the one known: a clause; %1 = a number of bytes, %2 = a number</extracomment>
        <translation>donde su longitud sitúa la frecuencia de reloj del procesador (tras %1 bytes de RAM del cartucho) contiene %2</translation>
    </message>
    <message>
        <source>serializer version %1</source>
        <extracomment>A version in a save state format&apos;s name (&quot;RetroArch state (bsnes core), serializer version 116 (newer than those tested)&quot;); %1 = the version</extracomment>
        <translation>versión del serializador %1</translation>
    </message>
    <message>
        <source>The bsnes serializer version %1</source>
        <extracomment>Starts the format label&apos;s tooltip &quot;%1 is newer than the versions this program was tested with&quot;; %1 = the version</extracomment>
        <translation>La versión del serializador de bsnes %1</translation>
    </message>
    <message>
        <source>%1, which this program was not tested with; this program does not know its layout yet: %2</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the state and its version, a clause (&quot;it is an ares state with the version text &quot;v150&quot;&quot;), %2 = the check of the known layout that failed, a clause</extracomment>
        <translation>%1, con la que este programa no se ha probado; este programa aún no conoce su estructura: %2</translation>
    </message>
    <message>
        <source>%1 is newer than the versions this program was tested with (%2). It found the work RAM by the state&apos;s own structure; a save is checked and read back as for any state.</source>
        <extracomment>The format label&apos;s tooltip; %1 = the version (&quot;Snes9x snapshot version 14&quot;), %2 = the versions tested (&quot;1 to 12&quot;)</extracomment>
        <translation>%1 es más reciente que las versiones con las que se ha probado este programa (%2). Encontró la RAM de trabajo por la propia estructura del estado; al guardar se comprueba y se vuelve a leer como con cualquier estado.</translation>
    </message>
    <message>
        <source>%1 is not among the versions this program was tested with (%2). It found the work RAM by the state&apos;s own structure; a save is checked and read back as for any state.</source>
        <extracomment>The format label&apos;s tooltip; %1 = the version (&quot;Mednafen 1.30.0&quot;), %2 = the versions tested (&quot;1.29.0, 1.32.0&quot;)</extracomment>
        <translation>%1 no está entre las versiones con las que se ha probado este programa (%2). Encontró la RAM de trabajo por la propia estructura del estado; al guardar se comprueba y se vuelve a leer como con cualquier estado.</translation>
    </message>
    <message>
        <source>%1, %2 (newer than those tested)</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the format (&quot;Snes9x state&quot;), %2 = its version (&quot;version 14&quot;)</extracomment>
        <translation>%1, %2 (más reciente que las probadas)</translation>
    </message>
    <message>
        <source>%1, %2 (not among those tested)</source>
        <extracomment>A save state format&apos;s name, for the status bar; %1 = the format (&quot;Mednafen state&quot;), %2 = its version (&quot;version 1.30.0&quot;)</extracomment>
        <translation>%1, %2 (no está entre las probadas)</translation>
    </message>
    <message>
        <source>it is a Mednafen state, but it holds the console&apos;s work RAM twice, so where it lies cannot be known for sure</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mednafen, pero contiene dos veces la RAM de trabajo de la consola, así que no se puede saber con seguridad dónde está</translation>
    </message>
    <message>
        <source>it is a state of Mednafen %1, whose layout this program does not know (it reads those of Mednafen 1.26.0 and later)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Mednafen %1, cuya estructura este programa no conoce (lee los de Mednafen 1.26.0 y posteriores)</translation>
    </message>
    <message>
        <source>version %1</source>
        <extracomment>A version in a save state format&apos;s name (&quot;Mednafen state (snes module), version 1.32.1 (newer than those tested)&quot;); %1 = a version (&quot;1.32.1&quot;)
----------
A version in a save state format&apos;s name (&quot;Snes9x state, version 14 (newer than those tested)&quot;); %1 = a number</extracomment>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>Mednafen %1</source>
        <extracomment>Starts the format label&apos;s tooltip &quot;%1 is newer than the versions this program was tested with&quot;; %1 = a version (&quot;1.32.1&quot;)</extracomment>
        <translation>Mednafen %1</translation>
    </message>
    <message>
        <source>it is a state of Mesen %1, whose layout this program does not know (it reads those of Mesen 2.0.0 and later)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;; %1 = the emulator&apos;s version (&quot;0.4.0&quot;)</extracomment>
        <translation>es un estado de Mesen %1, cuya estructura este programa no conoce (lee los de Mesen 2.0.0 y posteriores)</translation>
    </message>
    <message>
        <source>version %1, file format %2</source>
        <translation>versión %1, formato de archivo %2</translation>
    </message>
    <message>
        <source>Mesen %1 (file format %2)</source>
        <extracomment>Starts the format label&apos;s tooltip &quot;%1 is newer than the versions this program was tested with&quot;; %1 = the release (&quot;2.2.0&quot;), %2 = the file format&apos;s number</extracomment>
        <translation>Mesen %1 (formato de archivo %2)</translation>
    </message>
    <message>
        <source>it is a RetroArch state, but it holds two core states (two MEM blocks)</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de RetroArch, pero contiene dos estados del núcleo (dos bloques MEM)</translation>
    </message>
    <message>
        <source>block list version %1</source>
        <extracomment>A version in a save state format&apos;s name (&quot;RetroArch state (Snes9x core), block list version 2 (newer than those tested)&quot;); %1 = a number</extracomment>
        <translation>versión de la lista de bloques %1</translation>
    </message>
    <message>
        <source>RetroArch&apos;s block list version %1</source>
        <extracomment>Starts the format label&apos;s tooltip &quot;%1 is newer than the versions this program was tested with&quot;; %1 = a number</extracomment>
        <translation>La versión de la lista de bloques de RetroArch %1</translation>
    </message>
    <message>
        <source>compressed format version %1</source>
        <extracomment>A version in a save state format&apos;s name (&quot;RetroArch state (Snes9x core), compressed format version 2 (newer than those tested)&quot;); %1 = a number</extracomment>
        <translation>versión del formato comprimido %1</translation>
    </message>
    <message>
        <source>RetroArch&apos;s compressed format version %1</source>
        <extracomment>Starts the format label&apos;s tooltip &quot;%1 is newer than the versions this program was tested with&quot;; %1 = a number</extracomment>
        <translation>La versión %1 del formato comprimido de RetroArch</translation>
    </message>
    <message>
        <source>it is a Snes9x state of version %1, which no Snes9x writes</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Snes9x de la versión %1, que ningún Snes9x escribe</translation>
    </message>
    <message>
        <source>it is a Snes9x state, but it holds two RAM blocks, so where its work RAM lies cannot be known for sure</source>
        <extracomment>Why a state file cannot be used: a clause that ends &quot;The file &quot;x&quot; cannot be used: &lt;clause&gt;.&quot;</extracomment>
        <translation>es un estado de Snes9x, pero contiene dos bloques RAM, así que no se puede saber con seguridad dónde está su RAM de trabajo</translation>
    </message>
    <message>
        <source>Snes9x snapshot version %1</source>
        <extracomment>Starts the format label&apos;s tooltip &quot;%1 is newer than the versions this program was tested with&quot;; %1 = a number</extracomment>
        <translation>La versión de instantánea de Snes9x %1</translation>
    </message>
    <message>
        <source>%1 (%2st)</source>
        <extracomment>A state of a file of several, when the file holds more than one state of its name: %1 = the state&apos;s name (&quot;Quick/Slot 1.bst&quot;), %2 = its place among the states of that name, a number; this form is for numbers that end in 1, other than those ending in 11 (&quot;Quick/Slot 1.bst (21st)&quot;)</extracomment>
        <translation>%1 (%2.º)</translation>
    </message>
    <message>
        <source>%1 (%2nd)</source>
        <extracomment>As &quot;%1 (%2st)&quot;, for numbers that end in 2, other than those ending in 12 (&quot;Quick/Slot 1.bst (2nd)&quot;)</extracomment>
        <translation>%1 (%2.º)</translation>
    </message>
    <message>
        <source>%1 (%2rd)</source>
        <extracomment>As &quot;%1 (%2st)&quot;, for numbers that end in 3, other than those ending in 13 (&quot;Quick/Slot 1.bst (3rd)&quot;)</extracomment>
        <translation>%1 (%2.º)</translation>
    </message>
    <message>
        <source>%1 (%2th)</source>
        <extracomment>As &quot;%1 (%2st)&quot;, for every other number (&quot;Quick/Slot 1.bst (4th)&quot;, &quot;(11th)&quot;)</extracomment>
        <translation>%1 (%2.º)</translation>
    </message>
</context>
<context>
    <name>StateValues</name>
    <message>
        <source>Magic slot %1</source>
        <extracomment>A magic slot of a character, in a list of values; %1 = its number (1 to 12)</extracomment>
        <translation>Casilla de magia %1</translation>
    </message>
    <message>
        <source>Party Editor</source>
        <extracomment>The Party Editor window&apos;s title, naming where a value is edited</extracomment>
        <translation>Editor de grupo</translation>
    </message>
    <message>
        <source>Party Member %1</source>
        <extracomment>A place in the party; %1 = its number (1 to 4)</extracomment>
        <translation>Miembro %1</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <extracomment>Whether a character can join the party; %1 = the character&apos;s name</extracomment>
        <translation>%1 disponible</translation>
    </message>
    <message>
        <source>Item Editor</source>
        <extracomment>The Item Editor window&apos;s title, naming where a value is edited</extracomment>
        <translation>Editor de objetos</translation>
    </message>
    <message>
        <source>Slot %1 item</source>
        <extracomment>The item held in an inventory slot; %1 = the slot&apos;s number</extracomment>
        <translation>Objeto de la casilla %1</translation>
    </message>
    <message>
        <source>Slot %1 amount</source>
        <extracomment>How many of the item an inventory slot holds; %1 = the slot&apos;s number</extracomment>
        <translation>Cantidad de la casilla %1</translation>
    </message>
    <message>
        <source>Battle Editor</source>
        <extracomment>The Battle Editor window&apos;s title, naming where a value is edited</extracomment>
        <translation>Editor de batalla</translation>
    </message>
    <message>
        <source>Enemy #%1&apos;s HP</source>
        <extracomment>Hit points of an enemy in the current battle; %1 = the enemy&apos;s number</extracomment>
        <translation>PV del enemigo n.º %1</translation>
    </message>
    <message>
        <source>Enemy #%1&apos;s max HP</source>
        <extracomment>Maximum hit points of an enemy in the current battle; %1 = the enemy&apos;s number</extracomment>
        <translation>PV máx. del enemigo n.º %1</translation>
    </message>
    <message>
        <source>Extra Stuff</source>
        <extracomment>The Extra Stuff window&apos;s title, naming where a value is edited</extracomment>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Gold, byte %1</source>
        <extracomment>One of the three bytes that hold the party&apos;s gold; %1 = 1, 2 or 3</extracomment>
        <translation>Oro, byte %1</translation>
    </message>
    <message>
        <source>Enable Secret/Pippin</source>
        <extracomment>The Extra Stuff box that turns on the secret character, Pippin (an invented name)</extracomment>
        <translation>Activar secreto/Pippin</translation>
    </message>
    <message>
        <source>Character Sprite</source>
        <extracomment>The Extra Stuff list that chooses the sprite the party walks as</extracomment>
        <translation>Sprite del personaje</translation>
    </message>
    <message>
        <source>Message Speed</source>
        <extracomment>The game&apos;s setting of how fast messages appear</extracomment>
        <translation>Velocidad de mensajes</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>The game&apos;s setting of the window colour (the Extra Stuff list labelled so)</extracomment>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <extracomment>The game&apos;s setting of the picture behind its menu</extracomment>
        <translation>Fondo del menú</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>The game&apos;s sound setting (mono or stereo)</extracomment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>enabled</source>
        <extracomment>A character can join the party (a value in a list of differences)</extracomment>
        <translation>disponible</translation>
    </message>
    <message>
        <source>not enabled</source>
        <extracomment>A character cannot join the party (a value in a list of differences)</extracomment>
        <translation>no disponible</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>The secret character is turned on (a value in a list of differences)</extracomment>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>The secret character is turned off (a value in a list of differences)</extracomment>
        <translation>desactivado</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesWindow</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Unsaved values</source>
        <translation>Valores sin guardar</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>En el archivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Save &amp;All</source>
        <translation>Guardar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Go to Value</source>
        <translation>&amp;Ir al valor</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>No window holds unsaved values.</source>
        <translation>Ninguna ventana tiene valores sin guardar.</translation>
    </message>
    <message>
        <source>1 unsaved value:</source>
        <translation>1 valor sin guardar:</translation>
    </message>
    <message>
        <source>%1 unsaved values:</source>
        <extracomment>%1 is a count of values, more than one.</extracomment>
        <translation>%1 valores sin guardar:</translation>
    </message>
    <message>
        <source>%1 unsaved values in %2 windows:</source>
        <extracomment>%1 is a count of values, %2 of windows; both more than one.</extracomment>
        <translation>%1 valores sin guardar en %2 ventanas:</translation>
    </message>
    <message>
        <source>In the game</source>
        <translation>En el juego</translation>
    </message>
</context>
<context>
    <name>UnusualValues</name>
    <message>
        <source>party slot %1 holds %2</source>
        <extracomment>A line of a list of unusual stored values; %1 = a party slot&apos;s number, %2 = the number stored there</extracomment>
        <translation>la casilla %1 del grupo contiene %2</translation>
    </message>
    <message>
        <source>the enabled marker of %1 holds %2</source>
        <extracomment>A line of a list of unusual stored values; %1 = a character&apos;s name, %2 = the number stored in the byte that says whether the character can join the party</extracomment>
        <translation>el indicador de disponibilidad de %1 contiene %2</translation>
    </message>
    <message>
        <source>the item of slot %1 holds %2</source>
        <extracomment>A line of a list of unusual stored values; %1 = an inventory slot&apos;s number, %2 = the item number stored there</extracomment>
        <translation>el objeto de la casilla %1 contiene %2</translation>
    </message>
    <message>
        <source>%1&apos;s magic slot %2 holds %3</source>
        <extracomment>A line of a list of unusual stored values; %1 = a character&apos;s name, %2 = the number of one of the character&apos;s magic slots, %3 = the spell number stored there</extracomment>
        <translation>la casilla de magia %2 de %1 contiene %3</translation>
    </message>
    <message>
        <source>the message speed holds %1</source>
        <extracomment>A line of a list of unusual stored values; %1 = the number stored</extracomment>
        <translation>la velocidad de mensajes contiene %1</translation>
    </message>
    <message>
        <source>the window colour holds %1</source>
        <extracomment>A line of a list of unusual stored values; %1 = the number stored</extracomment>
        <translation>el color de ventana contiene %1</translation>
    </message>
    <message>
        <source>the menu background holds %1</source>
        <extracomment>A line of a list of unusual stored values; %1 = the number stored</extracomment>
        <translation>el fondo del menú contiene %1</translation>
    </message>
    <message>
        <source>the sound setting holds %1</source>
        <extracomment>A line of a list of unusual stored values; %1 = the number stored</extracomment>
        <translation>el ajuste de sonido contiene %1</translation>
    </message>
    <message>
        <source>the character sprite holds %1</source>
        <extracomment>A line of a list of unusual stored values; %1 = the number stored</extracomment>
        <translation>el sprite del personaje contiene %1</translation>
    </message>
</context>
<context>
    <name>Usb2SnesPort</name>
    <message>
        <source>%1 via %2</source>
        <extracomment>A device behind a usb2snes server, as the title names it; %1 = the device (&quot;RetroArch&quot;, &quot;FX Pak Pro&quot;), %2 = the server (&quot;QUsb2Snes&quot;, &quot;SNI&quot;)</extracomment>
        <translation>%1 a través de %2</translation>
    </message>
    <message>
        <source>%1 at %2 stopped answering (it answered until %3): no reply to %4 came.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the host and port, %3 = the time of its last answer (&quot;14:02&quot;), %4 = the request (&quot;GetAddress&quot;)</extracomment>
        <translation>%1 en %2 dejó de responder (respondió hasta las %3): no llegó respuesta a %4.</translation>
    </message>
    <message>
        <source>%1 at %2 stopped answering (it answered until %3), and a new connection failed: %4.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the host and port, %3 = the time of its last answer (&quot;14:02&quot;), %4 = the system&apos;s reason</extracomment>
        <translation>%1 en %2 dejó de responder (respondió hasta las %3) y una nueva conexión falló: %4.</translation>
    </message>
    <message>
        <source>the connection was not accepted within a second</source>
        <translation>la conexión no se aceptó en un segundo</translation>
    </message>
    <message>
        <source>Nothing at %1 answers as a usb2snes server does: there was no reply to %2. Start QUsb2Snes or SNI (its port is %3 unless set otherwise), then try again.</source>
        <extracomment>%1 = the host and port, %2 = the request (&quot;AppVersion&quot;), %3 = the usual port</extracomment>
        <translation>Nada en %1 responde como lo hace un servidor usb2snes: no hubo respuesta a %2. Inicie QUsb2Snes o SNI (su puerto es %3 salvo que se haya cambiado) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>No usb2snes server answers at %1: %2. Start QUsb2Snes or SNI (its port is %3 unless set otherwise), then try again.</source>
        <extracomment>%1 = the host and port, %2 = the system&apos;s reason, %3 = the usual port</extracomment>
        <translation>Ningún servidor usb2snes responde en %1: %2. Inicie QUsb2Snes o SNI (su puerto es %3 salvo que se haya cambiado) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 at %2 ended the connection after the request %3 without saying why: the device behind it may have gone (an emulator closed, a console switched off), or it refused the request.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the host and port, %3 = the request (&quot;GetAddress&quot;)</extracomment>
        <translation>%1 en %2 terminó la conexión tras la petición %3 sin decir por qué: puede que el dispositivo que hay detrás ya no esté (un emulador cerrado, una consola apagada) o que rechazara la petición.</translation>
    </message>
    <message>
        <source>%1 at %2 ended the connection after the request %3, saying: &quot;%4&quot;.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the host and port, %3 = the request (&quot;Attach&quot;), %4 = the server&apos;s reason, as it gave it</extracomment>
        <translation>%1 en %2 terminó la conexión tras la petición %3 diciendo: «%4».</translation>
    </message>
    <message>
        <source>%1 at %2 answered the request %3 in a form this program does not know: &quot;%4&quot;.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the host and port, %3 = the request (&quot;Info&quot;), %4 = what came back</extracomment>
        <translation>%1 en %2 respondió a la petición %3 de una forma que este programa no conoce: «%4».</translation>
    </message>
    <message>
        <source>%1 at %2 lists no device: start the emulator with its usb2snes connection on, or switch the console with the cartridge on, then try again.</source>
        <extracomment>%1 = the server (&quot;QUsb2Snes&quot;), %2 = the host and port</extracomment>
        <translation>%1 en %2 no muestra ningún dispositivo: inicie el emulador con su conexión usb2snes activada o encienda la consola con el cartucho y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>unnamed game</source>
        <translation>juego sin nombre</translation>
    </message>
    <message>
        <source>%1 at %2 runs no game but the cartridge&apos;s menu: start the game on the console, then connect again.</source>
        <extracomment>%1 = the device and server (&quot;SD2SNES via QUsb2Snes&quot;), %2 = the host and port</extracomment>
        <translation>%1 en %2 no ejecuta ningún juego, sino el menú del cartucho: inicie el juego en la consola y vuelva a conectarse.</translation>
    </message>
    <message>
        <source>%1 now runs &quot;%2&quot;, not &quot;%3&quot;, the game this program connected to: nothing more was read from it or written into it. Connect again to edit the game that runs now.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the game that runs now, %3 = the game before</extracomment>
        <translation>%1 ejecuta ahora «%2», no «%3», el juego al que se conectó este programa: no se leyó nada más de él ni se escribió nada más en él. Vuelva a conectarse para editar el juego que se ejecuta ahora.</translation>
    </message>
    <message>
        <source>This program is still waiting for an answer from %1 at %2 to an earlier request. Try again in a moment.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the host and port</extracomment>
        <translation>Este programa sigue esperando una respuesta de %1 en %2 a una petición anterior. Inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>%1 at %2 gives only zeros for the game&apos;s whole work RAM, which no running game holds: the device did not read it (SNI gives zeros when the emulator behind it refuses a read). Check that the game runs, then try again.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via SNI&quot;), %2 = the host and port</extracomment>
        <translation>%1 en %2 da solo ceros para toda la RAM de trabajo del juego, algo que ningún juego en ejecución contiene: el dispositivo no la leyó (SNI da ceros cuando el emulador que tiene detrás rechaza una lectura). Compruebe que el juego se está ejecutando y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>This program asked for %1 bytes from %2, which is not all in the game&apos;s work RAM: nothing was read.</source>
        <extracomment>%1 = a count of bytes, %2 = a work RAM address (&quot;$7E:0D00&quot;)</extracomment>
        <translation>Este programa pidió %1 bytes desde %2, que no están todos en la RAM de trabajo del juego: no se leyó nada.</translation>
    </message>
    <message>
        <source>A write was sent, but its bytes could not be read back to learn whether it landed: %1</source>
        <extracomment>%1 = why the bytes could not be read</extracomment>
        <translation>Se envió una escritura, pero sus bytes no se pudieron volver a leer para saber si llegó: %1</translation>
    </message>
    <message>
        <source>The %1 bytes written at %2 read back otherwise: the game or the device changed them at once.</source>
        <extracomment>%1 = a count of bytes, %2 = a work RAM address (&quot;$7E:0D00&quot;)</extracomment>
        <translation>Los %1 bytes escritos en %2 se leen de otra forma: el juego o el dispositivo los cambió enseguida.</translation>
    </message>
    <message>
        <source>%1 at %2 did not confirm a write, sent twice, and the bytes read after each showed that it did not land.</source>
        <extracomment>%1 = the device and server (&quot;RetroArch via QUsb2Snes&quot;), %2 = the host and port</extracomment>
        <translation>%1 en %2 no confirmó una escritura enviada dos veces, y los bytes leídos después de cada envío mostraron que no llegó.</translation>
    </message>
    <message>
        <source>This program was to write %1 bytes at %2, which is not all in the game&apos;s work RAM: nothing was written.</source>
        <extracomment>%1 = a count of bytes, %2 = a work RAM address (&quot;$7E:0D00&quot;)</extracomment>
        <translation>Este programa iba a escribir %1 bytes en %2, que no están todos en la RAM de trabajo del juego: no se escribió nada.</translation>
    </message>
    <message>
        <source>%1 at %2 cannot save into the game: QUsb2Snes writes into the cartridge&apos;s copy of work RAM, which the game does not read, not into the console&apos;s. Nothing was written. SNI writes into the console&apos;s work RAM: connect through SNI to save into the game.</source>
        <extracomment>%1 = the device and server (&quot;SD2SNES via QUsb2Snes&quot;), %2 = the host and port</extracomment>
        <translation>%1 en %2 no puede guardar en el juego: QUsb2Snes escribe en la copia de la RAM de trabajo del cartucho, que el juego no lee, no en la de la consola. No se escribió nada. SNI escribe en la RAM de trabajo de la consola: conéctese a través de SNI para guardar en el juego.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the characters, party, items, spells and settings of Lumenward save states.</source>
        <translation>Edita los personajes, el grupo, los objetos, los hechizos y los ajustes de los estados guardados de Lumenward.</translation>
    </message>
    <message>
        <source>The save state to open, as File, Load would.</source>
        <extracomment>--help&apos;s description of the file named on the command line. &quot;File, Load&quot; is the menu item.</extracomment>
        <translation>El estado guardado que se abrirá, como haría Archivo, Cargar.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>--help&apos;s placeholder for the file named on the command line.</extracomment>
        <translation>[ARCHIVO]</translation>
    </message>
    <message>
        <source>lumenward: opens one save state at a time, not %1 files
</source>
        <extracomment>Printed when more than one file is named on the command line; %1 is how many.</extracomment>
        <translation>lumenward: abre un estado guardado cada vez, no %1 archivos
</translation>
    </message>
    <message>
        <source>[HOST:]PORT</source>
        <extracomment>--help&apos;s placeholder for --retroarch&apos;s value.
----------
--help&apos;s placeholder for --nwa&apos;s value.</extracomment>
        <translation>[HOST:]PUERTO</translation>
    </message>
    <message>
        <source>Connects to the game RetroArch runs, as File, Connect to a Running Game would: its Network Commands port, on this computer or on HOST.</source>
        <extracomment>--help&apos;s description of --retroarch. &quot;File, Connect to a Running Game&quot; is the menu item.</extracomment>
        <translation>Se conecta al juego que ejecuta RetroArch, como Archivo, Conectar con un juego en marcha: su puerto de comandos de red, en este ordenador o en HOST.</translation>
    </message>
    <message>
        <source>Connects to a running game through a usb2snes server (QUsb2Snes or SNI), as File, Connect to a Running Game would: on this computer or on HOST, through DEVICE or the first device it lists.</source>
        <extracomment>--help&apos;s description of --usb2snes. &quot;File, Connect to a Running Game&quot; is the menu item.</extracomment>
        <translation>Se conecta a un juego en marcha mediante un servidor usb2snes (QUsb2Snes o SNI), como Archivo, Conectar con un juego en marcha: en este ordenador o en HOST, mediante DEVICE o el primer dispositivo que enumera.</translation>
    </message>
    <message>
        <source>[HOST:]PORT[/DEVICE]</source>
        <extracomment>--help&apos;s placeholder for --usb2snes&apos;s value.</extracomment>
        <translation>[HOST:]PUERTO[/DEVICE]</translation>
    </message>
    <message>
        <source>Connects to the game an emulator runs through its network access (NWA), as File, Connect to a Running Game would.</source>
        <extracomment>--help&apos;s description of --nwa. &quot;File, Connect to a Running Game&quot; is the menu item.</extracomment>
        <translation>Se conecta al juego que ejecuta un emulador mediante su acceso de red (NWA), como Archivo, Conectar con un juego en marcha.</translation>
    </message>
    <message>
        <source>lumenward: connects to one running game at a time: give one of --retroarch, --usb2snes and --nwa
</source>
        <extracomment>Printed when more than one of --retroarch, --usb2snes and --nwa is given.</extracomment>
        <translation>lumenward: se conecta a un juego en marcha a la vez: indique una de --retroarch, --usb2snes y --nwa
</translation>
    </message>
    <message>
        <source>lumenward: --%1 takes %2, such as %3, and no file beside it, not &quot;%4&quot;
</source>
        <extracomment>Printed when --retroarch, --usb2snes or --nwa is given wrongly or with a file; %1 is the option, %2 what it takes (&quot;[HOST:]PORT&quot;), %3 an example, %4 what was given.</extracomment>
        <translation>lumenward: --%1 espera %2, como %3, y ningún archivo junto a él, no &quot;%4&quot;
</translation>
    </message>
</context>
</TS>
