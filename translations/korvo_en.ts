<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Addresses</name>
    <message>
        <source>Alle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>   Alle Adressen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lieferanten</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>   Lieferanten Adressen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lieferant</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Servicepartner</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>   Servicepartner Adressen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kunden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>   Kunden Adressen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kunde</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dienstleister</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>   Dienstleister Adressen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nicht zugeordnete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>   Nicht zugeordnete Adressen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Firma:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Strasse:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plz, Ort:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Telefon:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fax:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kundennummer:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ansprechpartner:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mobil:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Homepage:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lieferantennr:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notizen</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Ungültige Felder für den Index Lager: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die Tabelle %1 hat kein Feld %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Das Ziel ist nicht vorbereitet.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Der Datensatz passt nicht zur Quelltabelle.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Die Datenbank kann nicht geöffnet werden:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Bitte Passwort eingeben</source>
        <comment>IDS_1</comment>
        <translation>Please enter password</translation>
    </message>
    <message>
        <source>   Login fehlgeschlagen !</source>
        <comment>IDS_2</comment>
        <translation>   Login failed !</translation>
    </message>
    <message>
        <source>   User: Produktion</source>
        <comment>IDS_3</comment>
        <translation>   User: production</translation>
    </message>
    <message>
        <source>   User: Instandhaltung</source>
        <comment>IDS_4</comment>
        <translation>   User: maintenance</translation>
    </message>
    <message>
        <source>   User: Admin</source>
        <comment>IDS_5</comment>
        <translation>   User: Admin</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Datenbank "bank1.db" nicht gefunden!</source>
        <comment>IDS_3</comment>
        <translation>Database "bank1.db" not found!</translation>
    </message>
    <message>
        <source>Datenbank "adress.db" nicht gefunden!</source>
        <comment>IDS_4</comment>
        <translation>Dataset "adress.db" not found!</translation>
    </message>
    <message>
        <source>Datenbank nicht gefunden!</source>
        <comment>IDS_24</comment>
        <translation>Database not found !</translation>
    </message>
    <message>
        <source>Korvo_Bedienungsanleitung.pdf</source>
        <comment>IDS_28</comment>
        <translation>Korvo_usermanual.pdf</translation>
    </message>
    <message>
        <source>Datenbank update</source>
        <comment>IDS_51</comment>
        <translation>Database update</translation>
    </message>
    <message>
        <source> wird nun durchgeführt.</source>
        <comment>IDS_53</comment>
        <translation> will be done.</translation>
    </message>
    <message>
        <source>Bitte einen Moment warten...</source>
        <comment>IDS_55</comment>
        <translation>Please wait a moment...</translation>
    </message>
    <message>
        <source>nicht gefunden !</source>
        <comment>IDS_58</comment>
        <translation>not found !</translation>
    </message>
    <message>
        <source>Ein Update zu Korvo ist verfügbar</source>
        <comment>IDS_60</comment>
        <translation>An update for Korvo is available</translation>
    </message>
    <message>
        <source>Ihre Version:</source>
        <comment>IDS_61</comment>
        <translation>Your version:</translation>
    </message>
    <message>
        <source>Aktuelle Version:</source>
        <comment>IDS_62</comment>
        <translation>Current version:</translation>
    </message>
    <message>
        <source>ist aktuell</source>
        <comment>IDS_63</comment>
        <translation>is up-to-date</translation>
    </message>
    <message>
        <source>Stk.</source>
        <comment>IDS_78</comment>
        <translation>pcs.</translation>
    </message>
    <message>
        <source>unklar</source>
        <comment>IDS_80</comment>
        <translation>invalid</translation>
    </message>
    <message>
        <source>Datenbankinformationen</source>
        <comment>IDS_83</comment>
        <translation>Database information</translation>
    </message>
    <message>
        <source>   Datenbankeinträge :</source>
        <comment>IDS_84</comment>
        <translation>   Dataset parts : </translation>
    </message>
    <message>
        <source>   Rückstandseinträge :</source>
        <comment>IDS_85</comment>
        <translation>   Datasets backlogs : </translation>
    </message>
    <message>
        <source>   Archiveinträge :</source>
        <comment>IDS_86</comment>
        <translation>   Datasets in archive</translation>
    </message>
    <message>
        <source>Korvo.hlp</source>
        <comment>IDS_104</comment>
        <translation>Korvo.hlp</translation>
    </message>
    <message>
        <source> - Materialmanagement</source>
        <comment>IDS_106</comment>
        <translation> - Materialmanagement</translation>
    </message>
    <message>
        <source>Problem:</source>
        <comment>IDS_107</comment>
        <translation>Problem:</translation>
    </message>
    <message>
        <source>Keine Berechtigung für diese Aktion !</source>
        <comment>IDS_108</comment>
        <translation>Password level too small !</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <comment>IDS_109</comment>
        <translation>Content</translation>
    </message>
    <message>
        <source>Übersicht  -  Lieferanten, Artikel</source>
        <comment>IDS_140</comment>
        <translation>Overview  -  suppliers, articles</translation>
    </message>
    <message>
        <source>Desktop  -  Bestellblock</source>
        <comment>IDS_141</comment>
        <translation>Desktop  -  inventory</translation>
    </message>
    <message>
        <source>Suchanfrage  -  Trefferliste</source>
        <comment>IDS_142</comment>
        <translation>Search  -  hit list</translation>
    </message>
    <message>
        <source>Datensatz  -  Editor</source>
        <comment>IDS_143</comment>
        <translation>Dataset  -  editor</translation>
    </message>
    <message>
        <source>Adressen  -  Übersicht</source>
        <comment>IDS_144</comment>
        <translation>Addresses  -  overview</translation>
    </message>
    <message>
        <source>Adressen  -  Anzeige</source>
        <comment>IDS_145</comment>
        <translation>Addresses  -  details</translation>
    </message>
    <message>
        <source>Artikel bestellen</source>
        <comment>IDS_146</comment>
        <translation>Order articles</translation>
    </message>
    <message>
        <source>Datenbank - Abfrage</source>
        <comment>IDS_147</comment>
        <translation>Database - query</translation>
    </message>
    <message>
        <source>Datensatz wirklich löschen ?</source>
        <comment>IDS_177</comment>
        <translation>Delete dataset, really ?</translation>
    </message>
    <message>
        <source>Frage</source>
        <comment>IDS_178</comment>
        <translation>Question</translation>
    </message>
    <message>
        <source>Plausibilität</source>
        <comment>IDS_209</comment>
        <translation>plausibility</translation>
    </message>
    <message>
        <source> Programm beenden ? </source>
        <comment>IDS_250</comment>
        <translation> Quit program ?</translation>
    </message>
    <message>
        <source>Kann die Datenbank </source>
        <comment>IDS_387</comment>
        <translation>Could not open dataset </translation>
    </message>
    <message>
        <source> nicht öffnen</source>
        <comment>IDS_388</comment>
        <translation> </translation>
    </message>
    <message>
        <source>Die Datenbanken sind bereits auf dem neusten Stand</source>
        <comment>IDS_393</comment>
        <translation>Dataset is up-to-date</translation>
    </message>
    <message>
        <source>Es wurden </source>
        <comment>IDS_394</comment>
        <translation> </translation>
    </message>
    <message>
        <source> Datenbankfelder hinzugefügt</source>
        <comment>IDS_395</comment>
        <translation> datasets added</translation>
    </message>
</context>
<context>
    <name>OrderForm</name>
    <message>
        <source> Stk</source>
        <comment>IDS_60</comment>
        <translation> pcs</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Der Report hat keine Seiten.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die PDF-Datei kann nicht geschrieben werden.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ReportMenu</name>
    <message>
        <source>Report Archiv (Übersicht)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Report Artikel (Details)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Report Lagerlabel 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Report Lagerlabel 2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Report Rückstandsliste (pro Lieferant)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Report Rückstandsliste (Gesamt)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Report Vorschlagsliste</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Weitere Reportdateien:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Bilder\</source>
        <comment>IDS_0</comment>
        <translation>pictures\</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <comment>IDS_5</comment>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <comment>IDS_6</comment>
        <translation>Other</translation>
    </message>
    <message>
        <source>Batterien</source>
        <comment>IDS_9</comment>
        <translation>Batteries</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <comment>IDS_10</comment>
        <translation>Lights</translation>
    </message>
    <message>
        <source>EDV</source>
        <comment>IDS_11</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Elektronik</source>
        <comment>IDS_12</comment>
        <translation>Electronic</translation>
    </message>
    <message>
        <source>Installation</source>
        <comment>IDS_13</comment>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Kabel</source>
        <comment>IDS_14</comment>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Klemmen</source>
        <comment>IDS_15</comment>
        <translation>Sockets</translation>
    </message>
    <message>
        <source>Steckverbinder</source>
        <comment>IDS_16</comment>
        <translation>Plugs</translation>
    </message>
    <message>
        <source>Sicherungen</source>
        <comment>IDS_17</comment>
        <translation>Fuses</translation>
    </message>
    <message>
        <source>Verschraubungen</source>
        <comment>IDS_18</comment>
        <translation>Other</translation>
    </message>
    <message>
        <source>Werkzeug</source>
        <comment>IDS_19</comment>
        <translation>tools</translation>
    </message>
    <message>
        <source>Zeitrelais</source>
        <comment>IDS_20</comment>
        <translation>timer</translation>
    </message>
    <message>
        <source> aktuell: </source>
        <comment>IDS_34</comment>
        <translation> actual: </translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Zuwenig Speicher, ausführbare Datei war zerstört, Relokationswerte waren ungültig</source>
        <translation>Not enough memory, the executable file was corrupt, or the relocations were invalid</translation>
    </message>
    <message>
        <source>Datei wurde nicht gefunden.</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>Verzeichnis wurde nicht gefunden.</source>
        <translation>Folder not found.</translation>
    </message>
    <message>
        <source>Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff auf eine gesperrte Datei im Netz.</source>
        <translation>Sharing violation on a network file, or access to a locked network file failed.</translation>
    </message>
    <message>
        <source>Bibliothek forderte separate Datensegmente für jede Task an.</source>
        <translation>The library required separate data segments for each task.</translation>
    </message>
    <message>
        <source>Zuwenig Speicher, um die Anwendung zu starten.</source>
        <translation>Not enough memory to start the application.</translation>
    </message>
    <message>
        <source>Falsche Windows-Version.</source>
        <translation>Wrong Windows version.</translation>
    </message>
    <message>
        <source>Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei.</source>
        <translation>Invalid executable file. Either not a Windows application or an error in the EXE file.</translation>
    </message>
    <message>
        <source>Anwendung für ein anderes Betriebssystem.</source>
        <translation>Application for a different operating system.</translation>
    </message>
    <message>
        <source>Anwendung für MS-DOS 4.0.</source>
        <translation>Application for MS-DOS 4.0.</translation>
    </message>
    <message>
        <source>Typ der ausführbaren Datei unbekannt.</source>
        <translation>Unknown type of executable file.</translation>
    </message>
    <message>
        <source>Versuch, eine Real-Mode-Anwendung (für eine frühere Windows-Version) zu laden.</source>
        <translation>Attempt to load a real-mode application (for an earlier Windows version).</translation>
    </message>
    <message>
        <source>Versuch, eine zweite Instanz einer ausführbaren Datei mit mehreren Datensegmenten, die nicht als nur lesbar gekennzeichnet waren, zu laden.</source>
        <translation>Attempt to load a second instance of an executable file with several data segments that were not marked read-only.</translation>
    </message>
    <message>
        <source>Versuch, eine komprimierte ausführbare Datei zu laden. Die Datei muß dekomprimiert werden, bevor sie geladen werden kann.</source>
        <translation>Attempt to load a compressed executable file. The file must be decompressed before it can be loaded.</translation>
    </message>
    <message>
        <source>Ungültige dynamische Linkbibliothek (DLL). Eine der DLLs, die benötigt wurde, um die Anwendung auszuführen, war beschädigt.</source>
        <translation>Invalid dynamic-link library (DLL). One of the DLLs needed to run the application was corrupt.</translation>
    </message>
</context>
<context>
    <name>korvo::app::ColumnStateSaver</name>
    <message>
        <source>Die Tabelle existiert nicht mehr.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Der Ordner %1 existiert nicht.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>korvo::app::CommandTable</name>
    <message>
        <source>Folgt in einer späteren Version.</source>
        <translation>Coming in a later version.</translation>
    </message>
</context>
<context>
    <name>korvo::app::HelpWindow</name>
    <message>
        <source>Korvo - Hilfe</source>
        <translation>Korvo - Help</translation>
    </message>
</context>
<context>
    <name>korvo::app::InformationWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>korvo::app::LoginDialog</name>
    <message>
        <source>Korvo - Materialmanagement</source>
        <translation>Korvo - Material management</translation>
    </message>
    <message>
        <source>Produktion</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Instandhaltung</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>korvo::app::MainMenu</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Adressdatei aufrufen</source>
        <translation>Open &amp;address file</translation>
    </message>
    <message>
        <source>D&amp;rucker einrichten</source>
        <translation>&amp;Printer setup</translation>
    </message>
    <message>
        <source>Reportdateien editieren</source>
        <translation>Edit report files</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Be&amp;enden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Daten&amp;sätze</source>
        <translation>Data&amp;sets</translation>
    </message>
    <message>
        <source>Artikel &amp;suchen</source>
        <translation>&amp;Search articles</translation>
    </message>
    <message>
        <source>Artikel &amp;neu anlegen</source>
        <translation>&amp;New article</translation>
    </message>
    <message>
        <source>&amp;Artikel ohne Preis suchen</source>
        <translation>&amp;Articles without price</translation>
    </message>
    <message>
        <source>Stückpreis / Preis pro 100 &amp;prüfen</source>
        <translation>&amp;Check unit price / price per 100</translation>
    </message>
    <message>
        <source>In Zwischenablage kopieren</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Adressdatei exportieren</source>
        <translation>Export address file</translation>
    </message>
    <message>
        <source>&amp;Archiv</source>
        <translation>&amp;Archive</translation>
    </message>
    <message>
        <source>Archi&amp;v anzeigen</source>
        <translation>Show archi&amp;ve</translation>
    </message>
    <message>
        <source>&amp;Stückpreis / Preis pro 100 prüfen</source>
        <translation>&amp;Check unit price / price per 100</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Datenbankupdate</source>
        <translation>Database update</translation>
    </message>
    <message>
        <source>Inventur</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Bestell-Scan einlesen</source>
        <translation>Read order scan</translation>
    </message>
    <message>
        <source>Materialentnahme einlesen</source>
        <translation>Read withdrawal scan</translation>
    </message>
    <message>
        <source>Lagerplatz-Scan einlesen</source>
        <translation>Read storage place scan</translation>
    </message>
    <message>
        <source>Lagerplatz-Etiketten drucken</source>
        <translation>Print storage place labels</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Artikel aus Excel CSV Datei</source>
        <translation>Articles from Excel CSV file</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Datenbankinfo</source>
        <translation>&amp;Database info</translation>
    </message>
    <message>
        <source>&amp;Programminfo</source>
        <translation>&amp;Program info</translation>
    </message>
    <message>
        <source>Ausgabeliste</source>
        <translation>Issue list</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Mehr Möglichkeiten mit KorvoCS</source>
        <translation>More possibilities with KorvoCS</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Hilfe anzeigen</source>
        <translation>Show &amp;help</translation>
    </message>
    <message>
        <source>Bedienungsanleitung</source>
        <translation>User manual</translation>
    </message>
    <message>
        <source>OnlineSupport</source>
        <translation>Online support</translation>
    </message>
    <message>
        <source>Über &amp;Halvo</source>
        <translation>About &amp;Halvo</translation>
    </message>
    <message>
        <source>Email-Anfrage an Halvo</source>
        <translation>E-mail request to Halvo</translation>
    </message>
    <message>
        <source>&amp;Rückstansdatei aufrufen</source>
        <translation>Open &amp;backlog file</translation>
    </message>
</context>
<context>
    <name>korvo::app::MainWindow</name>
    <message>
        <source> Scan: </source>
        <translation> Scan: </translation>
    </message>
    <message>
        <source>Folgt in einer späteren Version.</source>
        <translation>Coming in a later version.</translation>
    </message>
</context>
<context>
    <name>korvo::app::NavigationBar</name>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Lager</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Hauptmenü</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Materialmanagement</source>
        <translation>Material management</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Artikel suchen</source>
        <translation>Search articles</translation>
    </message>
    <message>
        <source>neuer Artikel</source>
        <translation>New article</translation>
    </message>
    <message>
        <source>Rückstände</source>
        <translation>Backlog</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Adressen</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>Materialentnahme</source>
        <translation>Withdrawal</translation>
    </message>
    <message>
        <source>Inventur</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <source>Bestellscan</source>
        <translation>Order scan</translation>
    </message>
    <message>
        <source>Materialentnahme Scan</source>
        <translation>Withdrawal scan</translation>
    </message>
    <message>
        <source>Lagerplatz-Scan</source>
        <translation>Storage place scan</translation>
    </message>
    <message>
        <source>Lager Etiketten</source>
        <translation>Stock labels</translation>
    </message>
    <message>
        <source>Umsatz / Lieferant</source>
        <translation>Turnover / supplier</translation>
    </message>
    <message>
        <source>Lieferzeit / Artikel</source>
        <translation>Delivery time / article</translation>
    </message>
    <message>
        <source>Preise / Artikel</source>
        <translation>Prices / article</translation>
    </message>
</context>
<context>
    <name>korvo::app::PlaceholderPage</name>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Inventur</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <source>Trefferliste</source>
        <translation>Hit list</translation>
    </message>
    <message>
        <source>Artikel-Editor</source>
        <translation>Article editor</translation>
    </message>
    <message>
        <source>Adressen</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Ausgabe-Historie</source>
        <translation>Issue history</translation>
    </message>
    <message>
        <source>Dokumente</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Etiketten</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Abfragebedingungen</source>
        <translation>Query conditions</translation>
    </message>
    <message>
        <source>Dieser Bereich folgt in einer späteren Version.</source>
        <translation>This area comes with a later version.</translation>
    </message>
</context>
<context>
    <name>korvo::app::ProgressWindow</name>
    <message>
        <source>Bearbeiten von Datensätzen</source>
        <translation>Processing datasets</translation>
    </message>
    <message>
        <source>Bitte warten, die Datensätze werden bearbeitet...</source>
        <translation>Please wait, the datasets are being processed...</translation>
    </message>
</context>
<context>
    <name>korvo::core::Cursor</name>
    <message>
        <source>Der Index Lager existiert nicht.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die Tabelle %1 hat kein Feld %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die Tabelle %1 ist nicht geöffnet.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ungültige Suche.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Es ist kein Datensatz ausgewählt.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Der Datensatz ist nicht im Bearbeitungsmodus.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Das Feld %1 vergibt die Tabelle selbst.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Der Datensatz wurde inzwischen gelöscht.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ungültiger Tabellenname: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Eine Tabelle kann nicht in sich selbst kopiert werden.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>korvo::core::Database</name>
    <message>
        <source>Es ist kein Datenbankordner angegeben.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Der Datenbankordner %1 existiert nicht.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 ist keine Datei.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die Datenbank %1 existiert nicht.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Im Ordner %1 kann keine Datenbank angelegt werden: der Ordner ist schreibgeschützt.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Der SQLite-Treiber von Qt (QSQLITE) ist nicht installiert.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die Datenbank %1 kann nicht geöffnet werden: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die Datei %1 ist keine Korvo-Datenbank: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die Adresse %1 ist keine gültige Datenbankadresse.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Der PostgreSQL-Treiber von Qt (QPSQL) ist nicht installiert.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die Datenbank ist nicht geöffnet.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Es ist keine Transaktion offen.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ungültiger Tabellenname: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die Tabelle %1 existiert nicht.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die Tabelle %1 hat einen ungültigen Feldnamen: %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>korvo::core::FieldInfo</name>
    <message>
        <source>Der Wert "%1" passt nicht in das Feld %2.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>korvo::core::Statements</name>
    <message>
        <source>Die Tabelle %1 hat kein Feld %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Der Pfad ist zu lang (höchstens %1 Zeichen): %2</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>