<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
<context>
    <name>Addresses</name>
    <message>
        <source>Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Alle Adressen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferanten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Lieferanten Adressen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servicepartner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Servicepartner Adressen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Kunden Adressen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dienstleister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Dienstleister Adressen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht zugeordnete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Nicht zugeordnete Adressen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strasse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plz, Ort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kundennummer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansprechpartner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobil:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferantennr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma in der Adress-Datenbank nicht enthalten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Ungültige Felder für den Index Lager: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle %1 hat kein Feld %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Ziel ist nicht vorbereitet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Datensatz passt nicht zur Quelltabelle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Datensatz %1 existiert nicht.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Die Datenbank kann nicht geöffnet werden:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Bitte Passwort eingeben</source>
        <comment>passwordPrompt</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Login fehlgeschlagen !</source>
        <comment>loginFailed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   User: Produktion</source>
        <comment>productionUser</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   User: Instandhaltung</source>
        <comment>maintenanceUser</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   User: Admin</source>
        <comment>adminUser</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Rückgabe zu gross ! Der Bestand kann höchstens %1 betragen.</source>
        <comment>returnTooLarge</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle bank1 hat kein Feld %1.</source>
        <comment>fieldUnknown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgabe gebucht: %1 %2 „%3“, neuer Bestand %4.</source>
        <comment>returnBooked</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entnahme gebucht: %1 %2 „%3“, neuer Bestand %4.</source>
        <comment>withdrawalBooked</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachbestellung vorgeschlagen: %1 %2</source>
        <comment>reorderProposed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabeliste  -  ausgegebene Artikel</source>
        <comment>issueListTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank &quot;bank1.db&quot; nicht gefunden!</source>
        <comment>articleDatabaseMissing</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank &quot;adress.db&quot; nicht gefunden!</source>
        <comment>addressDatabaseMissing</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvo_Bedienungsanleitung.pdf</source>
        <comment>manualFileName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte einen Moment warten...</source>
        <comment>pleaseWait</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht gefunden !</source>
        <comment>notFound</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Update zu Korvo ist verfügbar</source>
        <comment>updateAvailable</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stk.</source>
        <comment>pieceUnit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unklar</source>
        <comment>countUnclear</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankinformationen</source>
        <comment>databaseInformation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Datenbankeinträge :</source>
        <comment>articleEntriesLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Rückstandseinträge :</source>
        <comment>backlogEntriesLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Archiveinträge :</source>
        <comment>archiveEntriesLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Materialmanagement</source>
        <comment>programNameSuffix</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem:</source>
        <comment>problemCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Berechtigung für diese Aktion !</source>
        <comment>noPermission</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhalt</source>
        <comment>helpContents</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übersicht  -  Lieferanten, Artikel</source>
        <comment>overviewTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop  -  Bestellblock</source>
        <comment>desktopOrderPadTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchanfrage  -  Trefferliste</source>
        <comment>searchHitListTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz  -  Editor</source>
        <comment>recordEditorTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adressen  -  Übersicht</source>
        <comment>addressOverviewTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adressen  -  Anzeige</source>
        <comment>addressDetailsTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel bestellen</source>
        <comment>orderArticlesTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank - Abfrage</source>
        <comment>databaseQueryTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz wirklich löschen ?</source>
        <comment>deleteRecordQuestion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frage</source>
        <comment>questionCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Programm beenden ? </source>
        <comment>quitProgramQuestion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbanken sind bereits auf dem neusten Stand</source>
        <comment>databasesUpToDate</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabekontrolle</source>
        <comment>priceCheckTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Bitte prüfen, ob nicht der Preis pro 100 Stk.</source>
        <comment>priceCheckPerHundred</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   eingegeben werden muß !</source>
        <comment>priceCheckMustBeEntered</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Zum Ändern Button &quot;Anzeige Details&quot; anklicken</source>
        <comment>priceCheckHowToChange</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis / Stk.</source>
        <comment>pricePerPiece</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Preis / 100</source>
        <comment>pricePerHundred</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestand = 0 !</source>
        <comment>stockZero</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materialentnahme Korvo</source>
        <comment>spareRemovalRequester</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Lieferant angegeben: die Bestellung wird nicht ausgeführt.</source>
        <comment>orderWithoutSupplier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Bestellposition für Lieferant &quot;%1&quot;.</source>
        <comment>noBasketLines</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellung nicht ausgeführt (%1): %2</source>
        <comment>orderStepFailed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Artikel noch im Rückstand ! </source>
        <comment>stillInBacklog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannt</source>
        <comment>lastOrderUnknown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Lieferzeit:    </source>
        <comment>lastDeliveryTime</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Eingabe überschrieben werden ?</source>
        <comment>overwriteEntryQuestion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz nicht vollständig (Firma) !</source>
        <comment>companyMissing</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfrage</source>
        <comment>requestMailSubject</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz nicht vollständig (Artikelname) !</source>
        <comment>articleNameMissing</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz nicht vollständig (Lieferant) !</source>
        <comment>supplierMissing</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferant noch nicht angelegt ! </source>
        <comment>supplierNotCreated</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <comment>valueColumn</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Stk</source>
        <comment>piecesCell</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> m  </source>
        <comment>metresCell</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <comment>priceColumn</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <comment>newLink</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  Tag(e)</source>
        <comment>deliveryDays</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann die Datenbank %1 nicht öffnen</source>
        <comment>cannotOpenTable</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden %1 Datenbankfelder hinzugefügt</source>
        <comment>fieldsAdded</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report %1 nicht gefunden !</source>
        <comment>reportNotFound</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Datenbank update%2 wird nun durchgeführt.</source>
        <comment>databaseUpdateRunning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Version: %1</source>
        <comment>yourVersion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Version: %1</source>
        <comment>currentVersion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Version: %1ist aktuell</source>
        <comment>versionIsCurrent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedienungsanleitung nicht gefunden:
%1</source>
        <comment>manualNotFound</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespeichert.</source>
        <comment>recordSaved</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In die Zwischenablage kopiert.</source>
        <comment>copiedToClipboard</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansicht gespeichert.</source>
        <comment>layoutSaved</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Datenbankserver :</source>
        <comment>databaseServerLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank %1 wird gerade von einem anderen Arbeitsplatz benutzt und blieb länger gesperrt, als Korvo wartet.</source>
        <comment>databaseInUse</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank %1 wird gerade von einem anderen Arbeitsplatz benutzt (%2) und blieb länger gesperrt, als Korvo wartet.</source>
        <comment>databaseInUseBy</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde nichts gebucht.</source>
        <comment>nothingBooked</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert zu gross oder ungültig!</source>
        <comment>receiptQuantityInvalid</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestand konnte nicht aktualisiert werden! Bitte von Hand nachtragen</source>
        <comment>stockNotUpdated</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <comment>supplierQuestionTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte den Lieferanten eingeben</source>
        <comment>supplierQuestion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein offener Rückstand für Auftrag &quot;%1&quot; und Artikel &quot;%2&quot;.</source>
        <comment>noOpenBacklogLine</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis &quot;Artikel noch im Rückstand&quot; entfernen ?</source>
        <comment>removeBacklogNoticeQuestion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis &quot;Artikel noch im Rückstand&quot; einfügen ?</source>
        <comment>setBacklogNoticeQuestion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entnahme zu gross !</source>
        <comment>withdrawalTooLarge</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestand = 0 !</source>
        <comment>stockIsZero</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann die Datenbank </source>
        <comment>historyMissing</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> nicht öffnen</source>
        <comment>historyMissingEnd</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Artikel ist nicht mehr vorhanden.</source>
        <comment>articleMissing</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Der Report hat keine Seiten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die PDF-Datei kann nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportCatalog</name>
    <message>
        <source>Zeilen des Bestellformulars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel (aktuelle Auswahl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse des Lieferanten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sofortbericht (Vorschläge, Rückstände)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportMenu</name>
    <message>
        <source>Report Archiv (Übersicht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Artikel (Details)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Lagerlabel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Lagerlabel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Rückstandsliste (pro Lieferant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Rückstandsliste (Gesamt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Vorschlagsliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Reportdateien:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Bilder\</source>
        <comment>picturesFolder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <comment>remarksCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <comment>otherCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batterien</source>
        <comment>defaultMainGroups</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <comment>defaultMainGroups</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDV</source>
        <comment>defaultMainGroups</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elektronik</source>
        <comment>defaultMainGroups</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation</source>
        <comment>defaultMainGroups</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kabel</source>
        <comment>defaultMainGroups</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klemmen</source>
        <comment>defaultMainGroups</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steckverbinder</source>
        <comment>defaultMainGroups</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherungen</source>
        <comment>defaultMainGroups</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschraubungen</source>
        <comment>defaultMainGroups</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeug</source>
        <comment>defaultMainGroups</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitrelais</source>
        <comment>defaultMainGroups</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lagerplatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identnummer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Zuwenig Speicher, ausführbare Datei war zerstört, Relokationswerte waren ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff auf eine gesperrte Datei im Netz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bibliothek forderte separate Datensegmente für jede Task an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuwenig Speicher, um die Anwendung zu starten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsche Windows-Version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anwendung für ein anderes Betriebssystem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anwendung für MS-DOS 4.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ der ausführbaren Datei unbekannt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versuch, eine Real-Mode-Anwendung (für eine frühere Windows-Version) zu laden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versuch, eine zweite Instanz einer ausführbaren Datei mit mehreren Datensegmenten, die nicht als nur lesbar gekennzeichnet waren, zu laden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versuch, eine komprimierte ausführbare Datei zu laden. Die Datei muß dekomprimiert werden, bevor sie geladen werden kann.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültige dynamische Linkbibliothek (DLL). Eine der DLLs, die benötigt wurde, um die Anwendung auszuführen, war beschädigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Programm gefunden, das %1 öffnen kann.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::AddressBook</name>
    <message>
        <source>neue Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Adresse einfügen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::AddressDetailPage</name>
    <message>
        <source>Zuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden und speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen ohne speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren in die Windows Zwischenablage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notizen löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamte Adresse löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email an Adresse senden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage aufrufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sende Email an Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffne homepage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::AddressListPage</name>
    <message>
        <source>zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neue Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Adresse einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adressen filtern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Adressen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichert die aktuelle Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Adressen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::AddressTableModel</name>
    <message>
        <source>Lieferant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kunden-Nr.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::ArticleBrowser</name>
    <message>
        <source>Die Materialentnahme folgt in einer späteren Version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::ArticleEditorPage</name>
    <message>
        <source>Folgt in einer späteren Version.</source>
        <translation type="unfinished">Будет в следующей версии.</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern und zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mengeneinheit und Preiseinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tech.Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material entnehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzten Datensatz kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild zum Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumente</source>
        <translation type="unfinished">Документы</translation>
    </message>
    <message>
        <source>Dokumente zum Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M-Ausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materialausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M-Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabeliste</source>
        <translation type="unfinished">Список выданного</translation>
    </message>
    <message>
        <source>Artikel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauptgruppe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellnummer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferant:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferant aus den Adressen wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse des Lieferanten anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datenbank vorhandene Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klick öffnet den Link, Rechtsklick ändert ihn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Bestellung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Materialentnahme ist in dieser Version noch nicht verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Datum kann nicht gelesen werden. Die Ausgabe wurde nicht in die Historie übernommen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::ArticleGridModel</name>
    <message>
        <source>Ausgegeben an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besteller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Artikel gefunden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::ArticleGridPage</name>
    <message>
        <source>zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warenwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folgt in einer späteren Version.</source>
        <translation type="unfinished">Будет в следующей версии.</translation>
    </message>
    <message>
        <source>Speichert die aktuelle Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln Artikel</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Materialentnahme</source>
        <translation type="unfinished">Выдача материала</translation>
    </message>
</context>
<context>
    <name>korvo::app::ArticleViews</name>
    <message>
        <source>Bestandsführung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestand </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mindestmenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachbestellmenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verpack.einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mengeneinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 Stück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technische Daten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datengruppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materialausgabe :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgegeben an:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zurück:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heutiges Datum einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern und schliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zurück</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::BacklogController</name>
    <message>
        <source>Rückstände aller Lieferanten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückstände der Firma  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::ColumnStateSaver</name>
    <message>
        <source>Die Tabelle existiert nicht mehr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner %1 existiert nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::CommandTable</name>
    <message>
        <source>Folgt in einer späteren Version.</source>
        <translation>Будет в следующей версии.</translation>
    </message>
</context>
<context>
    <name>korvo::app::DataTree</name>
    <message>
        <source>Datensätze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variablen (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systemvariablen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Zeilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summe Menge × Preis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::DeliveryQueryPage</name>
    <message>
        <source>Rückstände abfragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umsatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferant aus den Adressen wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auftragsnr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besteller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kommission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kostenstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zurück</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::DesignerDocument</name>
    <message>
        <source>Kein Dateiname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenschaft von %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band %1 einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band %1 entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite einrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenschaften des Reports</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::DesignerScene</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::DesignerWindow</name>
    <message>
        <source>Reporttitel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitenkopf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaltenkopf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppenkopf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenband</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppenfuß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaltenfuß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reportsumme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitenfuß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Felder aus der Liste links auf ein Band ziehen. Pfeiltasten verschieben, Umschalt + Pfeiltasten ändern die Größe, Strg + Mausrad zoomt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished">&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite &amp;einrichten…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;infügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Objekte des Bands wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 einfügen: danach in ein Band klicken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Band hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band &amp;entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Raster (2,5 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver&amp;größern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver&amp;kleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Originalgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report-Designer – %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Vorlage &quot;%1&quot; konnte nicht gespeichert werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte zuerst ein Band wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Änderungen an &quot;%1&quot; speichern?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::DesktopController</name>
    <message>
        <source>Die Rückstände folgen in einer späteren Version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::DesktopPage</name>
    <message>
        <source>Keine Artikel zu bestellen.
Eine Bestellmenge im Artikel oder eine Entnahme unter den Mindestbestand bringt sie hierher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Bestellvorschläge: bei keinem Lieferanten ist etwas zu bestellen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine offenen Rückstände: alle Bestellungen sind geliefert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 bei %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überfällige Rückstände</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu bestellen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellung möglich bei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückstände vorhanden bei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter definieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sofortbericht Bestellvorschläge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sofortbericht Rückstände</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückstände des Lieferanten abrufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel suchen</source>
        <translation type="unfinished">Поиск артикулов</translation>
    </message>
</context>
<context>
    <name>korvo::app::HeaderColumnMenu</name>
    <message>
        <source>Spalte %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::HelpWindow</name>
    <message>
        <source>Korvo - Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::HistoryPage</name>
    <message>
        <source>Artikel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabeliste</source>
        <translation type="unfinished">Список выданного</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zurück</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::InformationWindow</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellnummer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferant:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besteller:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestelldatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellmenge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelpreis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kostenstelle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komm.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferdatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liefermenge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis pro::</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::LoginDialog</name>
    <message>
        <source>Korvo - Materialmanagement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instandhaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::MainMenu</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Adressdatei aufrufen</source>
        <translation>Открыть &amp;адреса</translation>
    </message>
    <message>
        <source>D&amp;rucker einrichten</source>
        <translation>Настройка &amp;принтера</translation>
    </message>
    <message>
        <source>Reportdateien editieren</source>
        <translation>Редактировать отчёты</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Be&amp;enden</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Daten&amp;sätze</source>
        <translation>&amp;Записи</translation>
    </message>
    <message>
        <source>Artikel &amp;suchen</source>
        <translation>&amp;Поиск артикулов</translation>
    </message>
    <message>
        <source>Artikel &amp;neu anlegen</source>
        <translation>&amp;Новый артикул</translation>
    </message>
    <message>
        <source>&amp;Artikel ohne Preis suchen</source>
        <translation>Артикулы &amp;без цены</translation>
    </message>
    <message>
        <source>Stückpreis / Preis pro 100 &amp;prüfen</source>
        <translation>&amp;Проверить цену за шт. / за 100</translation>
    </message>
    <message>
        <source>In Zwischenablage kopieren</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Adressdatei exportieren</source>
        <translation>Экспорт адресов</translation>
    </message>
    <message>
        <source>&amp;Archiv</source>
        <translation>&amp;Архив</translation>
    </message>
    <message>
        <source>Archi&amp;v anzeigen</source>
        <translation>Показать &amp;архив</translation>
    </message>
    <message>
        <source>&amp;Stückpreis / Preis pro 100 prüfen</source>
        <translation>&amp;Проверить цену за шт. / за 100</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Datenbankupdate</source>
        <translation>Обновление базы данных</translation>
    </message>
    <message>
        <source>Inventur</source>
        <translation>Инвентаризация</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>Bestell-Scan einlesen</source>
        <translation>Считать скан заказа</translation>
    </message>
    <message>
        <source>Materialentnahme einlesen</source>
        <translation>Считать скан выдачи</translation>
    </message>
    <message>
        <source>Lagerplatz-Scan einlesen</source>
        <translation>Считать скан мест хранения</translation>
    </message>
    <message>
        <source>Lagerplatz-Etiketten drucken</source>
        <translation>Печать этикеток мест хранения</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Artikel aus Excel CSV Datei</source>
        <translation>Артикулы из файла Excel CSV</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Информация</translation>
    </message>
    <message>
        <source>&amp;Datenbankinfo</source>
        <translation>Сведения о &amp;базе данных</translation>
    </message>
    <message>
        <source>&amp;Programminfo</source>
        <translation>О &amp;программе</translation>
    </message>
    <message>
        <source>Ausgabeliste</source>
        <translation>Список выданного</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Mehr Möglichkeiten mit KorvoCS</source>
        <translation>Больше возможностей с KorvoCS</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Hilfe anzeigen</source>
        <translation>Показать &amp;справку</translation>
    </message>
    <message>
        <source>Bedienungsanleitung</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>OnlineSupport</source>
        <translation>Онлайн-поддержка</translation>
    </message>
    <message>
        <source>Über &amp;Halvo</source>
        <translation>О &amp;Halvo</translation>
    </message>
    <message>
        <source>Email-Anfrage an Halvo</source>
        <translation>Запрос в Halvo по e-mail</translation>
    </message>
    <message>
        <source>&amp;Rückstansdatei aufrufen</source>
        <translation>Открыть &amp;задолженности</translation>
    </message>
    <message>
        <source>Bestellvorschläge prüfen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::MainWindow</name>
    <message>
        <source> Scan: </source>
        <translation> Скан: </translation>
    </message>
    <message numerus="yes">
        <source>%n Artikel in die Bestellvorschläge aufgenommen.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvo::app::NavigationBar</name>
    <message>
        <source>Beenden</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Lager</source>
        <translation>Склад</translation>
    </message>
    <message>
        <source>Hauptmenü</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <source>Materialmanagement</source>
        <translation>Управление материалами</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Artikel suchen</source>
        <translation>Поиск артикулов</translation>
    </message>
    <message>
        <source>neuer Artikel</source>
        <translation>Новый артикул</translation>
    </message>
    <message>
        <source>Rückstände</source>
        <translation>Задолженности</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>Заказать</translation>
    </message>
    <message>
        <source>Adressen</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Materialentnahme</source>
        <translation>Выдача материала</translation>
    </message>
    <message>
        <source>Inventur</source>
        <translation>Инвентаризация</translation>
    </message>
    <message>
        <source>Bestellscan</source>
        <translation>Скан заказа</translation>
    </message>
    <message>
        <source>Materialentnahme Scan</source>
        <translation>Скан выдачи</translation>
    </message>
    <message>
        <source>Lagerplatz-Scan</source>
        <translation>Скан мест хранения</translation>
    </message>
    <message>
        <source>Lager Etiketten</source>
        <translation>Этикетки склада</translation>
    </message>
    <message>
        <source>Umsatz / Lieferant</source>
        <translation>Оборот / поставщик</translation>
    </message>
    <message>
        <source>Lieferzeit / Artikel</source>
        <translation>Срок поставки / артикул</translation>
    </message>
    <message>
        <source>Preise / Artikel</source>
        <translation>Цены / артикул</translation>
    </message>
</context>
<context>
    <name>korvo::app::OrderBox</name>
    <message>
        <source>Bestellmenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besteller:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KST:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::OrderController</name>
    <message>
        <source>kundenspez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedarfsmeldung / Firma </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellung bei Firma </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bestellformular folgt in einer späteren Version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besteller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neuen Besteller eingeben:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::OrderFormWindow</name>
    <message>
        <source>zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel ohne Datenbank bestellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text an Bestellung anfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation type="unfinished">Заказать</translation>
    </message>
    <message>
        <source>Bestellung in Zwischenablage kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Ansicht speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folgt in einer späteren Version.</source>
        <translation type="unfinished">Будет в следующей версии.</translation>
    </message>
    <message>
        <source>Summe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank &quot;rstand.db&quot; nicht gefunden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivdatei für Abfragejahr nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel von der Bestellung ausschliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse nicht gefunden! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausdruck OK ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Tabelle noch nicht aktualisiert !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::OrderLineModel</name>
    <message>
        <source>Menge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestelldatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liefermenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besteller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::OrderPage</name>
    <message>
        <source>Lieferant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferant aus den Adressen wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kostenstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maschine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bem. / Komm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>benötigt am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besteller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reportvorlage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckausgabe auf:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedarfsmeldung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kundenspez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::PageSetupDialog</name>
    <message>
        <source>Seite einrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzerdefiniert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::PickListPanel</name>
    <message>
        <source>In der Datenbank vorhanden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Einträge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::PlaceholderPage</name>
    <message>
        <source>Übersicht</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Inventur</source>
        <translation>Инвентаризация</translation>
    </message>
    <message>
        <source>Trefferliste</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>Artikel-Editor</source>
        <translation>Редактор артикула</translation>
    </message>
    <message>
        <source>Adressen</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>Заказать</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Ausgabe-Historie</source>
        <translation>История выдачи</translation>
    </message>
    <message>
        <source>Dokumente</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Etiketten</source>
        <translation>Этикетки</translation>
    </message>
    <message>
        <source>Abfragebedingungen</source>
        <translation>Условия запроса</translation>
    </message>
    <message>
        <source>Dieser Bereich folgt in einer späteren Version.</source>
        <translation>Этот раздел появится в следующей версии.</translation>
    </message>
</context>
<context>
    <name>korvo::app::PreviewWindow</name>
    <message>
        <source>Vorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite einrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als PDF-Datei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenzeilen als CSV-Datei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitenbreite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erste Seite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorige Seite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Seite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitersuchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlage im Designer bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau – %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Hinweis(e) beim Aufbereiten: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>von %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gefunden auf Seite %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die PDF-Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die CSV-Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::PrinterSetupDialog</name>
    <message>
        <source>Seite einrichten…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucker einrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf diesem Rechner ist kein Drucker eingerichtet. Richten Sie einen Drucker im Betriebssystem ein; bis dahin lassen sich Berichte als PDF speichern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucker:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>–</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite einrichten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::ProgressWindow</name>
    <message>
        <source>Bearbeiten von Datensätzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte warten, die Datensätze werden bearbeitet...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::PropertyPanel</name>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite einrichten…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schriftart:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schriftgröße:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur der aktuelle Datensatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wächst mit dem Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppe auf einer Seite halten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auf Folgeseiten wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neue Seite davor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auch auf der ersten Seite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedingung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppenkopf: Ausdruck, nach dessen Wert gruppiert wird.
Andere Bänder: werden nur gedruckt, wenn der Ausdruck nicht leer ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text mit [Ausdrücken], z. B. [frxDBDataset1.&quot;Artikel&quot;], [Auftragsnummer], [Page#], [SUM(frxDBDataset1.&quot;Menge&quot;)]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kursiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unterstr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeilenumbruch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe wächst mit dem Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Währung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stellen: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit / Muster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zahl und Währung: Einheit hinter dem Wert (Währung: € wenn leer).
Datum und Uhrzeit: Muster wie dd.MM.yyyy oder HH:mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Null nicht drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>durchgezogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gestrichelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gepunktet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>am Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an beiden Enden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitenverhältnis behalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klartext darunter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhalt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stil:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrund:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Innenabstand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linienbreite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linienart:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfeil:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcodetyp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Füllung</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Objekte ausgewählt</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Mit den Pfeiltasten verschieben (Strg: fein), mit Umschalt + Pfeiltasten die Größe ändern, mit Entf löschen.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2; Ränder %3 / %4 / %5 / %6 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feld:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::ReceiptWindow</name>
    <message>
        <source>Wareneingang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen zum Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Rückstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liefermenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellnummer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lagerplatz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonstiges:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identnummer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferant:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>benötigt am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kostenstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerk. / Komm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellt am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellmenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offene Menge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALLES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::ReportPrinter</name>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht installiert. Es wird der Standarddrucker verwendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Druck konnte nicht gestartet werden (Drucker &quot;%1&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::SearchDialog</name>
    <message>
        <source>Technische Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textsuche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Artikel suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchbegriff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Suchbegriff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Suchwort eingeben ( &amp; Bedingung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche läuft...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::StockController</name>
    <message>
        <source>Bitte den Artikel zuerst speichern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Bestand: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Artikel „%1“ wurde mit %2 %3 in die Bestellvorschläge aufgenommen (Besteller „Materialentnahme Korvo“).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::TechnicalSearchPage</name>
    <message>
        <source> Suche nach technischen Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::TemporaryArticleDialog</name>
    <message>
        <source>Stk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/Stk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel ohne Datenbank bestellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best.Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::app::WithdrawalDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warenentnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktueller Bestand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unterwegs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::core</name>
    <message>
        <source>Die Datei %1 ist keine Korvo-Datenbank: sie enthält keine SQLite-Datenbank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank %1 stammt von einer neueren Korvo-Version (Dateiformat %2); diese Version kann sie nicht lesen. Die Datei bleibt unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank %1 ist beschädigt und kann nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::core::ArticleClipboard</name>
    <message>
        <source>Bestand </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellnummer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferant:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::core::ArticleEditor</name>
    <message>
        <source>Es wurde noch kein Datensatz gespeichert, der kopiert werden könnte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren ist nur in einen neuen oder geänderten Datensatz möglich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Datensatz ist nicht im Bearbeitungsmodus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Mengeneinheit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld %1 hat keine Auswahlliste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wert &quot;%1&quot; passt nicht in das Feld %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::core::ArticleSearch</name>
    <message>
        <source>Der Suchbegriff besteht nur aus Leerzeichen oder Sonderzeichen, die bei der Suche nicht beachtet werden. Bitte einen anderen Suchbegriff eingeben.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::core::Cursor</name>
    <message>
        <source>Der Index Lager existiert nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle %1 hat kein Feld %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle %1 ist nicht geöffnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültige Suche.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Datensatz ausgewählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Datensatz ist nicht im Bearbeitungsmodus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld %1 vergibt die Tabelle selbst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Datensatz wurde inzwischen gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiger Tabellenname: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Tabelle kann nicht in sich selbst kopiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::core::Database</name>
    <message>
        <source>Es ist kein Datenbankordner angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Datenbankordner %1 existiert nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist keine Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank %1 existiert nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Ordner %1 kann keine Datenbank angelegt werden: der Ordner ist schreibgeschützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der SQLite-Treiber von Qt (QSQLITE) ist nicht installiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank %1 kann nicht geöffnet werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank %1 wird gerade von einem anderen Programm benutzt (%2) und ist gesperrt; bitte später noch einmal versuchen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der PostgreSQL-Treiber von Qt (QPSQL) ist nicht installiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank ist nicht geöffnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist keine Transaktion offen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiger Tabellenname: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle %1 existiert nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle %1 hat einen ungültigen Feldnamen: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank auf dem %1 kann nicht geöffnet werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner %1 ist schreibgeschützt: Korvo kann die Datenbank %2 darin nicht ändern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank %1 ist schreibgeschützt: Korvo kann sie nicht ändern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank %1 kann nicht geändert werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung zum Datenbankserver (%1) ist unterbrochen; die letzte Änderung wurde nicht gespeichert. Korvo verbindet sich bei der nächsten Aktion neu.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Anzahl der Werte passt nicht zur Anweisung: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::core::DatabaseCopy</name>
    <message>
        <source>Die Datenbank ist nicht geöffnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zieldatenbank ist schreibgeschützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelle und Ziel sind dieselbe Datenbank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank %1 enthält keine Tabellen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zieldatenbank %1 enthält schon Tabellen (%2); sie wird nur mit --replace überschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle %1 kann nicht angelegt werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle %1 kann nicht kopiert werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::core::FieldInfo</name>
    <message>
        <source>Der Wert &quot;%1&quot; passt nicht in das Feld %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::core::ServerAddress</name>
    <message>
        <source>%1 ist keine gültige Serveradresse (postgresql://Benutzer@Server:Port/Datenbank).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Serveradresse darf kein Passwort enthalten; das Passwort steht in ~/.pgpass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Serveradresse %1 nennt keine Datenbank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Serveradresse %1 enthält die unbekannte Angabe %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PostgreSQL-Server %1, Datenbank %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::core::Statements</name>
    <message>
        <source>Die Tabelle %1 hat kein Feld %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Pfad ist zu lang (höchstens %1 Zeichen): %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
