<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Addresses</name>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>   Alle Adressen</source>
        <translation>   All addresses</translation>
    </message>
    <message>
        <source>Lieferanten</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>   Lieferanten Adressen</source>
        <translation>   Supplier addresses</translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Servicepartner</source>
        <translation>Service partners</translation>
    </message>
    <message>
        <source>   Servicepartner Adressen</source>
        <translation>   Service partner addresses</translation>
    </message>
    <message>
        <source>Kunden</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>   Kunden Adressen</source>
        <translation>   Customer addresses</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Dienstleister</source>
        <translation>Service providers</translation>
    </message>
    <message>
        <source>   Dienstleister Adressen</source>
        <translation>   Service provider addresses</translation>
    </message>
    <message>
        <source>Nicht zugeordnete</source>
        <translation>Not assigned</translation>
    </message>
    <message>
        <source>   Nicht zugeordnete Adressen</source>
        <translation>   Addresses not assigned</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Strasse:</source>
        <translation>Street:</translation>
    </message>
    <message>
        <source>Plz, Ort:</source>
        <translation>Zip, City:</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Kundennummer:</source>
        <translation>Customer no.:</translation>
    </message>
    <message>
        <source>Ansprechpartner:</source>
        <translation>Contact person:</translation>
    </message>
    <message>
        <source>Mobil:</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <source>Lieferantennr:</source>
        <translation>Supplier no.:</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Firma in der Adress-Datenbank nicht enthalten</source>
        <translation>Company not found in the address database</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Ungültige Felder für den Index Lager: %1</source>
        <translation>Invalid fields for the index Lager: %1</translation>
    </message>
    <message>
        <source>Die Tabelle %1 hat kein Feld %2.</source>
        <translation>The table %1 has no field %2.</translation>
    </message>
    <message>
        <source>Das Ziel ist nicht vorbereitet.</source>
        <translation>The target is not prepared.</translation>
    </message>
    <message>
        <source>Der Datensatz passt nicht zur Quelltabelle.</source>
        <translation>The record does not match the source table.</translation>
    </message>
    <message>
        <source>Der Datensatz %1 existiert nicht.</source>
        <translation>Record %1 does not exist.</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Die Datenbank kann nicht geöffnet werden:</source>
        <translation>The database cannot be opened:</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Bitte Passwort eingeben</source>
        <comment>passwordPrompt</comment>
        <translation>Please enter password</translation>
    </message>
    <message>
        <source>   Login fehlgeschlagen !</source>
        <comment>loginFailed</comment>
        <translation>   Login failed !</translation>
    </message>
    <message>
        <source>   User: Produktion</source>
        <comment>productionUser</comment>
        <translation>   User: production</translation>
    </message>
    <message>
        <source>   User: Instandhaltung</source>
        <comment>maintenanceUser</comment>
        <translation>   User: maintenance</translation>
    </message>
    <message>
        <source>   User: Admin</source>
        <comment>adminUser</comment>
        <translation>   User: Admin</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Rückgabe zu gross ! Der Bestand kann höchstens %1 betragen.</source>
        <comment>returnTooLarge</comment>
        <translation>Return too large! The stock can be at most %1.</translation>
    </message>
    <message>
        <source>Die Tabelle bank1 hat kein Feld %1.</source>
        <comment>fieldUnknown</comment>
        <translation>The table bank1 has no field %1.</translation>
    </message>
    <message>
        <source>Rückgabe gebucht: %1 %2 „%3“, neuer Bestand %4.</source>
        <comment>returnBooked</comment>
        <translation>Return booked: %1 %2 &quot;%3&quot;, new stock %4.</translation>
    </message>
    <message>
        <source>Entnahme gebucht: %1 %2 „%3“, neuer Bestand %4.</source>
        <comment>withdrawalBooked</comment>
        <translation>Withdrawal booked: %1 %2 &quot;%3&quot;, new stock %4.</translation>
    </message>
    <message>
        <source>Nachbestellung vorgeschlagen: %1 %2</source>
        <comment>reorderProposed</comment>
        <translation>Reorder proposed: %1 %2</translation>
    </message>
    <message>
        <source>Die Auftragsnummer &quot;%1&quot; ist länger als %2 Zeichen und wäre nicht eindeutig: bitte in den Einstellungen das Auftragsnummer-Präfix kürzen. Die Bestellung wurde nicht ausgeführt.</source>
        <comment>orderNumberTooLong</comment>
        <translation>The order number &quot;%1&quot; is longer than %2 characters and would not be unique: please shorten the order number prefix in the settings. The order was not executed.</translation>
    </message>
    <message>
        <source>Das Auftragsnummer-Präfix &quot;%1&quot; ist zu lang: höchstens %2 Zeichen, damit die Auftragsnummern eindeutig bleiben.</source>
        <comment>orderPrefixTooLong</comment>
        <translation>The order number prefix &quot;%1&quot; is too long: at most %2 characters, so that order numbers stay unique.</translation>
    </message>
    <message>
        <source>Ein anderer Arbeitsplatz hat inzwischen bestellt: die gedruckte Auftragsnummer %1 ist vergeben. Die Bestellung wurde nicht ausgeführt; bitte erneut &quot;Bestellen&quot; wählen und den Ausdruck mit der Nummer %2 verwenden.</source>
        <comment>orderNumberChanged</comment>
        <translation>Another workstation has ordered meanwhile: the printed order number %1 is taken. The order was not executed; please choose &quot;Order&quot; again and use the printout with number %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; passt auf mehrere Lieferanten: %2. Bitte den Lieferanten genauer angeben; es wurde nichts bestellt.</source>
        <comment>supplierAmbiguous</comment>
        <translation>&quot;%1&quot; matches several suppliers: %2. Please name the supplier more precisely; nothing was ordered.</translation>
    </message>
    <message>
        <source>Achtung: diese Bestellung enthält Positionen mehrerer Lieferanten: %1</source>
        <comment>orderSeveralSuppliers</comment>
        <translation>Note: this order contains lines of several suppliers: %1</translation>
    </message>
    <message>
        <source>Der Bestellwert ist zu gross, um ihn zu berechnen: bitte Mengen und Preise prüfen. Es wurde nichts bestellt.</source>
        <comment>orderValueTooLarge</comment>
        <translation>The order value is too large to compute: please check quantities and prices. Nothing was ordered.</translation>
    </message>
    <message>
        <source>Ausdruck OK ?

Auftrag %1 bei &quot;%2&quot;: %3 Position(en), Summe %4 wird jetzt gebucht.</source>
        <comment>confirmOrder</comment>
        <translation>Printout OK ?

Order %1 at &quot;%2&quot;: %3 line(s), total %4 will be booked now.</translation>
    </message>
    <message>
        <source>Auftrag %1 bei &quot;%2&quot; gebucht: %3 Position(en) im Rückstand; %4</source>
        <comment>orderBooked</comment>
        <translation>Order %1 at &quot;%2&quot; booked: %3 line(s) in the backlog; %4</translation>
    </message>
    <message>
        <source>Bestellschreiben %1 in der Vorschau</source>
        <comment>documentPreviewed</comment>
        <translation>order letter %1 in the preview</translation>
    </message>
    <message>
        <source>kein Ausdruck (kundenspezifische Ausgabe)</source>
        <comment>documentNone</comment>
        <translation>no printout (customer-specific output)</translation>
    </message>
    <message>
        <source>Bestellschreiben in %1</source>
        <comment>documentPdf</comment>
        <translation>order letter in %1</translation>
    </message>
    <message>
        <source>Preis zu gross: höchstens %1.</source>
        <comment>temporaryPriceTooLarge</comment>
        <translation>Price too large: at most %1.</translation>
    </message>
    <message>
        <source>Menge ungültig: 1 bis %1.</source>
        <comment>temporaryQuantityOutOfRange</comment>
        <translation>Invalid quantity: 1 to %1.</translation>
    </message>
    <message>
        <source>Ausgabeliste  -  ausgegebene Artikel</source>
        <comment>issueListTitle</comment>
        <translation>Issue list  -  articles issued</translation>
    </message>
    <message>
        <source>Datenbank &quot;bank1.db&quot; nicht gefunden!</source>
        <comment>articleDatabaseMissing</comment>
        <translation>Database &quot;bank1.db&quot; not found!</translation>
    </message>
    <message>
        <source>Datenbank &quot;adress.db&quot; nicht gefunden!</source>
        <comment>addressDatabaseMissing</comment>
        <translation>Dataset &quot;adress.db&quot; not found!</translation>
    </message>
    <message>
        <source>Korvo_Bedienungsanleitung.pdf</source>
        <comment>manualFileName</comment>
        <translation>Korvo_usermanual.pdf</translation>
    </message>
    <message>
        <source>Bitte einen Moment warten...</source>
        <comment>pleaseWait</comment>
        <translation>Please wait a moment...</translation>
    </message>
    <message>
        <source>nicht gefunden !</source>
        <comment>notFound</comment>
        <translation>not found !</translation>
    </message>
    <message>
        <source>Ein Update zu Korvo ist verfügbar</source>
        <comment>updateAvailable</comment>
        <translation>An update for Korvo is available</translation>
    </message>
    <message>
        <source>Stk.</source>
        <comment>pieceUnit</comment>
        <translation>pcs.</translation>
    </message>
    <message>
        <source>unklar</source>
        <comment>countUnclear</comment>
        <translation>invalid</translation>
    </message>
    <message>
        <source>Datenbankinformationen</source>
        <comment>databaseInformation</comment>
        <translation>Database information</translation>
    </message>
    <message>
        <source>   Datenbankeinträge :</source>
        <comment>articleEntriesLabel</comment>
        <translation>   Dataset parts : </translation>
    </message>
    <message>
        <source>   Rückstandseinträge :</source>
        <comment>backlogEntriesLabel</comment>
        <translation>   Datasets backlogs : </translation>
    </message>
    <message>
        <source>   Archiveinträge :</source>
        <comment>archiveEntriesLabel</comment>
        <translation>   Datasets in archive</translation>
    </message>
    <message>
        <source> - Materialmanagement</source>
        <comment>programNameSuffix</comment>
        <translation> - Materialmanagement</translation>
    </message>
    <message>
        <source>Problem:</source>
        <comment>problemCaption</comment>
        <translation>Problem:</translation>
    </message>
    <message>
        <source>Keine Berechtigung für diese Aktion !</source>
        <comment>noPermission</comment>
        <translation>Password level too small !</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <comment>helpContents</comment>
        <translation>Content</translation>
    </message>
    <message>
        <source>Übersicht  -  Lieferanten, Artikel</source>
        <comment>overviewTitle</comment>
        <translation>Overview  -  suppliers, articles</translation>
    </message>
    <message>
        <source>Desktop  -  Bestellblock</source>
        <comment>desktopOrderPadTitle</comment>
        <translation>Desktop  -  inventory</translation>
    </message>
    <message>
        <source>Suchanfrage  -  Trefferliste</source>
        <comment>searchHitListTitle</comment>
        <translation>Search  -  hit list</translation>
    </message>
    <message>
        <source>Datensatz  -  Editor</source>
        <comment>recordEditorTitle</comment>
        <translation>Dataset  -  editor</translation>
    </message>
    <message>
        <source>Adressen  -  Übersicht</source>
        <comment>addressOverviewTitle</comment>
        <translation>Addresses  -  overview</translation>
    </message>
    <message>
        <source>Adressen  -  Anzeige</source>
        <comment>addressDetailsTitle</comment>
        <translation>Addresses  -  details</translation>
    </message>
    <message>
        <source>Artikel bestellen</source>
        <comment>orderArticlesTitle</comment>
        <translation>Order articles</translation>
    </message>
    <message>
        <source>Datenbank - Abfrage</source>
        <comment>databaseQueryTitle</comment>
        <translation>Database - query</translation>
    </message>
    <message>
        <source>Datensatz wirklich löschen ?</source>
        <comment>deleteRecordQuestion</comment>
        <translation>Delete dataset, really ?</translation>
    </message>
    <message>
        <source>Frage</source>
        <comment>questionCaption</comment>
        <translation>Question</translation>
    </message>
    <message>
        <source> Programm beenden ? </source>
        <comment>quitProgramQuestion</comment>
        <translation> Quit program ?</translation>
    </message>
    <message>
        <source>Die Datenbanken sind bereits auf dem neusten Stand</source>
        <comment>databasesUpToDate</comment>
        <translation>Dataset is up-to-date</translation>
    </message>
    <message>
        <source>Eingabekontrolle</source>
        <comment>priceCheckTitle</comment>
        <translation>Input check</translation>
    </message>
    <message>
        <source>   Bitte prüfen, ob nicht der Preis pro 100 Stk.</source>
        <comment>priceCheckPerHundred</comment>
        <translation>   Please check whether the price per 100 pcs.</translation>
    </message>
    <message>
        <source>   eingegeben werden muß !</source>
        <comment>priceCheckMustBeEntered</comment>
        <translation>   has to be entered !</translation>
    </message>
    <message>
        <source>   Zum Ändern Button &quot;Anzeige Details&quot; anklicken</source>
        <comment>priceCheckHowToChange</comment>
        <translation>   To change it, click the button &quot;Show details&quot;</translation>
    </message>
    <message>
        <source>Preis / Stk.</source>
        <comment>pricePerPiece</comment>
        <translation>Price / pc.</translation>
    </message>
    <message>
        <source> Preis / 100</source>
        <comment>pricePerHundred</comment>
        <translation> Price / 100</translation>
    </message>
    <message>
        <source>Bestand = 0 !</source>
        <comment>stockZero</comment>
        <translation>Stock = 0 !</translation>
    </message>
    <message>
        <source>Materialentnahme Korvo</source>
        <comment>spareRemovalRequester</comment>
        <translation>Spare part removal Korvo</translation>
    </message>
    <message>
        <source>Kein Lieferant angegeben: die Bestellung wird nicht ausgeführt.</source>
        <comment>orderWithoutSupplier</comment>
        <translation>No supplier given: the order is not executed.</translation>
    </message>
    <message>
        <source>Keine Bestellposition für Lieferant &quot;%1&quot;.</source>
        <comment>noBasketLines</comment>
        <translation>No order line for supplier &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Bestellung nicht ausgeführt (%1): %2</source>
        <comment>orderStepFailed</comment>
        <translation>Order not executed (%1): %2</translation>
    </message>
    <message>
        <source> Artikel noch im Rückstand ! </source>
        <comment>stillInBacklog</comment>
        <translation> Article still in backlog ! </translation>
    </message>
    <message>
        <source>unbekannt</source>
        <comment>lastOrderUnknown</comment>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Letzte Lieferzeit:    </source>
        <comment>lastDeliveryTime</comment>
        <translation>Last delivery time:    </translation>
    </message>
    <message>
        <source>Soll die Eingabe überschrieben werden ?</source>
        <comment>overwriteEntryQuestion</comment>
        <translation>Overwrite the entry ?</translation>
    </message>
    <message>
        <source>Datensatz nicht vollständig (Firma) !</source>
        <comment>companyMissing</comment>
        <translation>Dataset not complete (company) !</translation>
    </message>
    <message>
        <source>Anfrage</source>
        <comment>requestMailSubject</comment>
        <translation>Request</translation>
    </message>
    <message>
        <source>Datensatz nicht vollständig (Artikelname) !</source>
        <comment>articleNameMissing</comment>
        <translation>Dataset not complete (part) !</translation>
    </message>
    <message>
        <source>Datensatz nicht vollständig (Lieferant) !</source>
        <comment>supplierMissing</comment>
        <translation>Dataset not complete (Supplier) !</translation>
    </message>
    <message>
        <source>Lieferant noch nicht angelegt ! </source>
        <comment>supplierNotCreated</comment>
        <translation>New Supplier !</translation>
    </message>
    <message>
        <source>Wert</source>
        <comment>valueColumn</comment>
        <translation>Value</translation>
    </message>
    <message>
        <source> Stk</source>
        <comment>piecesCell</comment>
        <translation> pcs</translation>
    </message>
    <message>
        <source> m  </source>
        <comment>metresCell</comment>
        <translation> m  </translation>
    </message>
    <message>
        <source>Preis</source>
        <comment>priceColumn</comment>
        <translation>Price</translation>
    </message>
    <message>
        <source>Neu</source>
        <comment>newLink</comment>
        <translation>New</translation>
    </message>
    <message>
        <source>%1  Tag(e)</source>
        <comment>deliveryDays</comment>
        <translation>%1  day(s)</translation>
    </message>
    <message>
        <source>Kann die Datenbank %1 nicht öffnen</source>
        <comment>cannotOpenTable</comment>
        <translation>Could not open dataset %1 </translation>
    </message>
    <message>
        <source>Es wurden %1 Datenbankfelder hinzugefügt</source>
        <comment>fieldsAdded</comment>
        <translation> %1 datasets added</translation>
    </message>
    <message>
        <source>Report %1 nicht gefunden !</source>
        <comment>reportNotFound</comment>
        <translation>Report %1 not found !</translation>
    </message>
    <message>
        <source>%1Datenbank update%2 wird nun durchgeführt.</source>
        <comment>databaseUpdateRunning</comment>
        <translation>%1Database update%2 will be done.</translation>
    </message>
    <message>
        <source>Ihre Version: %1</source>
        <comment>yourVersion</comment>
        <translation>Your version: %1</translation>
    </message>
    <message>
        <source>Aktuelle Version: %1</source>
        <comment>currentVersion</comment>
        <translation>Current version: %1</translation>
    </message>
    <message>
        <source>Ihre Version: %1ist aktuell</source>
        <comment>versionIsCurrent</comment>
        <translation>Your version: %1is up-to-date</translation>
    </message>
    <message>
        <source>Bedienungsanleitung nicht gefunden:
%1</source>
        <comment>manualNotFound</comment>
        <translation>User manual not found:
%1</translation>
    </message>
    <message>
        <source>Gespeichert.</source>
        <comment>recordSaved</comment>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>In die Zwischenablage kopiert.</source>
        <comment>copiedToClipboard</comment>
        <translation>Copied to the clipboard.</translation>
    </message>
    <message>
        <source>Ansicht gespeichert.</source>
        <comment>layoutSaved</comment>
        <translation>View saved.</translation>
    </message>
    <message>
        <source>   Datenbankserver :</source>
        <comment>databaseServerLabel</comment>
        <translation>   Database server :</translation>
    </message>
    <message>
        <source>Die Datenbank %1 wird gerade von einem anderen Arbeitsplatz benutzt und blieb länger gesperrt, als Korvo wartet.</source>
        <comment>databaseInUse</comment>
        <translation>The database %1 is in use by another workstation and stayed locked longer than Korvo waits.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 wird gerade von einem anderen Arbeitsplatz benutzt (%2) und blieb länger gesperrt, als Korvo wartet.</source>
        <comment>databaseInUseBy</comment>
        <translation>The database %1 is in use by another workstation (%2) and stayed locked longer than Korvo waits.</translation>
    </message>
    <message>
        <source>Es wurde nichts gebucht.</source>
        <comment>nothingBooked</comment>
        <translation>Nothing was booked.</translation>
    </message>
    <message>
        <source>Wert zu gross oder ungültig!</source>
        <comment>receiptQuantityInvalid</comment>
        <translation>Value too large or invalid!</translation>
    </message>
    <message>
        <source>Bestand konnte nicht aktualisiert werden! Bitte von Hand nachtragen</source>
        <comment>stockNotUpdated</comment>
        <translation>Stock could not be updated! Please enter it by hand</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <comment>supplierQuestionTitle</comment>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Bitte den Lieferanten eingeben</source>
        <comment>supplierQuestion</comment>
        <translation>Please enter the supplier</translation>
    </message>
    <message>
        <source>Kein offener Rückstand für Auftrag &quot;%1&quot; und Artikel &quot;%2&quot;.</source>
        <comment>noOpenBacklogLine</comment>
        <translation>No open backlog line for order &quot;%1&quot; and article &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Hinweis &quot;Artikel noch im Rückstand&quot; entfernen ?</source>
        <comment>removeBacklogNoticeQuestion</comment>
        <translation>Remove the notice &quot;article still in backlog&quot;?</translation>
    </message>
    <message>
        <source>Hinweis &quot;Artikel noch im Rückstand&quot; einfügen ?</source>
        <comment>setBacklogNoticeQuestion</comment>
        <translation>Add the notice &quot;article still in backlog&quot;?</translation>
    </message>
    <message>
        <source>Entnahme zu gross !</source>
        <comment>withdrawalTooLarge</comment>
        <translation>Withdrawal too large!</translation>
    </message>
    <message>
        <source>Bestand = 0 !</source>
        <comment>stockIsZero</comment>
        <translation>Stock = 0!</translation>
    </message>
    <message>
        <source>Kann die Datenbank </source>
        <comment>historyMissing</comment>
        <translation>Cannot open the database </translation>
    </message>
    <message>
        <source> nicht öffnen</source>
        <comment>historyMissingEnd</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Der Artikel ist nicht mehr vorhanden.</source>
        <comment>articleMissing</comment>
        <translation>The article no longer exists.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Der Report hat keine Seiten.</source>
        <translation>The report has no pages.</translation>
    </message>
    <message>
        <source>Die PDF-Datei kann nicht geschrieben werden.</source>
        <translation>The PDF file cannot be written.</translation>
    </message>
</context>
<context>
    <name>ReportCatalog</name>
    <message>
        <source>Zeilen des Bestellformulars</source>
        <translation>Lines of the order form</translation>
    </message>
    <message>
        <source>Artikel (aktuelle Auswahl)</source>
        <translation>Articles (current selection)</translation>
    </message>
    <message>
        <source>Adresse des Lieferanten</source>
        <translation>Address of the supplier</translation>
    </message>
    <message>
        <source>Sofortbericht (Vorschläge, Rückstände)</source>
        <translation>Instant report (proposals, backlog)</translation>
    </message>
</context>
<context>
    <name>ReportMenu</name>
    <message>
        <source>Report Archiv (Übersicht)</source>
        <translation>Report archive (overview)</translation>
    </message>
    <message>
        <source>Report Artikel (Details)</source>
        <translation>Report article (details)</translation>
    </message>
    <message>
        <source>Report Lagerlabel 1</source>
        <translation>Report storage label 1</translation>
    </message>
    <message>
        <source>Report Lagerlabel 2</source>
        <translation>Report storage label 2</translation>
    </message>
    <message>
        <source>Report Rückstandsliste (pro Lieferant)</source>
        <translation>Report backlog list (per supplier)</translation>
    </message>
    <message>
        <source>Report Rückstandsliste (Gesamt)</source>
        <translation>Report backlog list (total)</translation>
    </message>
    <message>
        <source>Report Vorschlagsliste</source>
        <translation>Report proposal list</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Weitere Reportdateien:</source>
        <translation>More report files:</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Bilder\</source>
        <comment>picturesFolder</comment>
        <translation>pictures\</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <comment>remarksCaption</comment>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <comment>otherCaption</comment>
        <translation>Other</translation>
    </message>
    <message>
        <source>Batterien</source>
        <comment>defaultMainGroups</comment>
        <translation>Batteries</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <comment>defaultMainGroups</comment>
        <translation>Lights</translation>
    </message>
    <message>
        <source>EDV</source>
        <comment>defaultMainGroups</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Elektronik</source>
        <comment>defaultMainGroups</comment>
        <translation>Electronic</translation>
    </message>
    <message>
        <source>Installation</source>
        <comment>defaultMainGroups</comment>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Kabel</source>
        <comment>defaultMainGroups</comment>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Klemmen</source>
        <comment>defaultMainGroups</comment>
        <translation>Sockets</translation>
    </message>
    <message>
        <source>Steckverbinder</source>
        <comment>defaultMainGroups</comment>
        <translation>Plugs</translation>
    </message>
    <message>
        <source>Sicherungen</source>
        <comment>defaultMainGroups</comment>
        <translation>Fuses</translation>
    </message>
    <message>
        <source>Verschraubungen</source>
        <comment>defaultMainGroups</comment>
        <translation>Other</translation>
    </message>
    <message>
        <source>Werkzeug</source>
        <comment>defaultMainGroups</comment>
        <translation>tools</translation>
    </message>
    <message>
        <source>Zeitrelais</source>
        <comment>defaultMainGroups</comment>
        <translation>timer</translation>
    </message>
    <message>
        <source>Lagerplatz</source>
        <translation>Storage location</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Identnummer</source>
        <translation>Ident number</translation>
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
    <message>
        <source>Kein Programm gefunden, das %1 öffnen kann.</source>
        <translation>No program found that can open %1.</translation>
    </message>
</context>
<context>
    <name>korvo::app::AddressBook</name>
    <message>
        <source>neue Adresse</source>
        <translation>new address</translation>
    </message>
    <message>
        <source>Neue Adresse einfügen</source>
        <translation>Insert a new address</translation>
    </message>
</context>
<context>
    <name>korvo::app::AddressDetailPage</name>
    <message>
        <source>Zuordnung</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Beenden und speichern</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abbrechen ohne speichern</source>
        <translation>Cancel without saving</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopieren in die Windows Zwischenablage</source>
        <translation>Copy to the clipboard</translation>
    </message>
    <message>
        <source>Notizen löschen</source>
        <translation>Clear notes</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Gesamte Adresse löschen</source>
        <translation>Delete the whole address</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Email an Adresse senden</source>
        <translation>Send an email to the address</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Homepage aufrufen</source>
        <translation>Open the homepage</translation>
    </message>
    <message>
        <source>zurück</source>
        <translation>back</translation>
    </message>
    <message>
        <source>Sende Email an Adresse</source>
        <translation>Send an email to the address</translation>
    </message>
    <message>
        <source>Öffne homepage</source>
        <translation>Open the homepage</translation>
    </message>
</context>
<context>
    <name>korvo::app::AddressListPage</name>
    <message>
        <source>zurück</source>
        <translation>back</translation>
    </message>
    <message>
        <source>neue Adresse</source>
        <translation>new address</translation>
    </message>
    <message>
        <source>Neue Adresse einfügen</source>
        <translation>Insert a new address</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Adressen filtern</source>
        <translation>Filter addresses</translation>
    </message>
    <message>
        <source>Alle Adressen anzeigen</source>
        <translation>Show all addresses</translation>
    </message>
    <message>
        <source>Speichert die aktuelle Ansicht</source>
        <translation>Saves the current view</translation>
    </message>
    <message>
        <source>Keine Adressen</source>
        <translation>No addresses</translation>
    </message>
</context>
<context>
    <name>korvo::app::AddressTableModel</name>
    <message>
        <source>Lieferant</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Strasse</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Zip</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Contact person</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Kunden-Nr.</source>
        <translation>Customer no.</translation>
    </message>
</context>
<context>
    <name>korvo::app::ArticleBrowser</name>
    <message>
        <source>Die Materialentnahme folgt in einer späteren Version.</source>
        <translation>Material withdrawal will follow in a later version.</translation>
    </message>
</context>
<context>
    <name>korvo::app::ArticleEditorPage</name>
    <message>
        <source>Folgt in einer späteren Version.</source>
        <translation>Follows in a later version.</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Speichern und zurück</source>
        <translation>Save and go back</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard the changes</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Mengeneinheit und Preiseinheit</source>
        <translation>Quantity unit and price unit</translation>
    </message>
    <message>
        <source>Tech.Daten</source>
        <translation>Tech.data</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>Technical data</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Entnahme</source>
        <translation>Withdrawal</translation>
    </message>
    <message>
        <source>Material entnehmen</source>
        <translation>Withdraw material</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Datensatz löschen</source>
        <translation>Delete the dataset</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Letzten Datensatz kopieren</source>
        <translation>Copy the last dataset</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Bild zum Artikel</source>
        <translation>Picture of the article</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Artikel drucken</source>
        <translation>Print the article</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Dokumente</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Dokumente zum Artikel</source>
        <translation>Documents of the article</translation>
    </message>
    <message>
        <source>M-Ausgabe</source>
        <translation>M-Issue</translation>
    </message>
    <message>
        <source>Materialausgabe</source>
        <translation>Material issue</translation>
    </message>
    <message>
        <source>M-Liste</source>
        <translation>M-List</translation>
    </message>
    <message>
        <source>Ausgabeliste</source>
        <translation>Issue list</translation>
    </message>
    <message>
        <source>Artikel:</source>
        <translation>Part:</translation>
    </message>
    <message>
        <source>Hauptgruppe:</source>
        <translation>Main group:</translation>
    </message>
    <message>
        <source>Bestellnummer:</source>
        <translation>Order number:</translation>
    </message>
    <message>
        <source>Lieferant:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Lieferant aus den Adressen wählen</source>
        <translation>Choose the supplier from the addresses</translation>
    </message>
    <message>
        <source>Adresse des Lieferanten anzeigen</source>
        <translation>Show the supplier&apos;s address</translation>
    </message>
    <message>
        <source>In der Datenbank vorhandene Werte</source>
        <translation>Values in the database</translation>
    </message>
    <message>
        <source>Klick öffnet den Link, Rechtsklick ändert ihn</source>
        <translation>Click opens the link, right click changes it</translation>
    </message>
    <message>
        <source>Letzte Bestellung:</source>
        <translation>Last order:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Die Materialentnahme ist in dieser Version noch nicht verfügbar.</source>
        <translation>Material withdrawal is not available in this version yet.</translation>
    </message>
    <message>
        <source>Das Datum kann nicht gelesen werden. Die Ausgabe wurde nicht in die Historie übernommen.</source>
        <translation>The date cannot be read. The issue was not added to the history.</translation>
    </message>
</context>
<context>
    <name>korvo::app::ArticleGridModel</name>
    <message>
        <source>Ausgegeben an</source>
        <translation>Issued to</translation>
    </message>
    <message>
        <source>Ausgabe am</source>
        <translation>Issued on</translation>
    </message>
    <message>
        <source>Keine Artikel gefunden</source>
        <translation>No parts found</translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Bestellnummer</source>
        <translation>Order number</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Bestand</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Besteller</source>
        <translation>Orderer</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
</context>
<context>
    <name>korvo::app::ArticleGridPage</name>
    <message numerus="yes">
        <source>%Ln Artikel</source>
        <translation>
            <numerusform>%Ln part</numerusform>
            <numerusform>%Ln parts</numerusform>
        </translation>
    </message>
    <message>
        <source>zurück</source>
        <translation>back</translation>
    </message>
    <message>
        <source>Druckansicht</source>
        <translation>Print view</translation>
    </message>
    <message>
        <source>Warenwert</source>
        <translation>Stock value</translation>
    </message>
    <message>
        <source>Folgt in einer späteren Version.</source>
        <translation>Coming in a later version.</translation>
    </message>
    <message>
        <source>Speichert die aktuelle Ansicht</source>
        <translation>Saves the current view</translation>
    </message>
    <message>
        <source>Materialentnahme</source>
        <translation>Material withdrawal</translation>
    </message>
</context>
<context>
    <name>korvo::app::ArticleViews</name>
    <message>
        <source>Bestandsführung</source>
        <translation>Stock keeping</translation>
    </message>
    <message>
        <source>Bestand </source>
        <translation>Stock </translation>
    </message>
    <message>
        <source>Mindestmenge</source>
        <translation>Minimum stock</translation>
    </message>
    <message>
        <source>Nachbestellmenge</source>
        <translation>Reorder quantity</translation>
    </message>
    <message>
        <source>Verpack.einheit</source>
        <translation>Packing unit</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Mengeneinheit</source>
        <translation>Quantity unit</translation>
    </message>
    <message>
        <source>Preis pro</source>
        <translation>Price per</translation>
    </message>
    <message>
        <source>Stück</source>
        <translation>piece</translation>
    </message>
    <message>
        <source>100 Stück</source>
        <translation>100 pieces</translation>
    </message>
    <message>
        <source>Technische Daten:</source>
        <translation>Technical data:</translation>
    </message>
    <message>
        <source>Datengruppe</source>
        <translation>Data group</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Materialausgabe :</source>
        <translation>Material issue :</translation>
    </message>
    <message>
        <source>am:</source>
        <translation>on:</translation>
    </message>
    <message>
        <source>Ausgegeben an:</source>
        <translation>Issued to:</translation>
    </message>
    <message>
        <source>zurück:</source>
        <translation>returned:</translation>
    </message>
    <message>
        <source>Heutiges Datum einfügen</source>
        <translation>Insert today&apos;s date</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Speichern und schliessen</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <source>zurück</source>
        <translation>back</translation>
    </message>
</context>
<context>
    <name>korvo::app::BacklogController</name>
    <message>
        <source>Rückstände aller Lieferanten</source>
        <translation>Backlog of all suppliers</translation>
    </message>
    <message>
        <source>Rückstände der Firma  </source>
        <translation>Backlog of company  </translation>
    </message>
</context>
<context>
    <name>korvo::app::ColumnStateSaver</name>
    <message>
        <source>Die Tabelle existiert nicht mehr.</source>
        <translation>The grid no longer exists.</translation>
    </message>
    <message>
        <source>Der Ordner %1 existiert nicht.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>The file %1 cannot be written.</translation>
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
    <name>korvo::app::DataTree</name>
    <message>
        <source>Datensätze</source>
        <translation>Data sets</translation>
    </message>
    <message>
        <source>Variablen (%1)</source>
        <translation>Variables (%1)</translation>
    </message>
    <message>
        <source>Systemvariablen</source>
        <translation>System variables</translation>
    </message>
    <message>
        <source>Summen</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Anzahl Zeilen</source>
        <translation>Number of rows</translation>
    </message>
    <message>
        <source>Summe Menge × Preis</source>
        <translation>Total quantity × price</translation>
    </message>
</context>
<context>
    <name>korvo::app::DeliveryQueryPage</name>
    <message>
        <source>Rückstände abfragen</source>
        <translation>Query backlog</translation>
    </message>
    <message>
        <source>Suchwort</source>
        <translation>Search term</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Umsatz</source>
        <translation>Turnover</translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Lieferant aus den Adressen wählen</source>
        <translation>Choose the supplier from the addresses</translation>
    </message>
    <message>
        <source>Auftragsnr</source>
        <translation>Order no.</translation>
    </message>
    <message>
        <source>Besteller</source>
        <translation>Requester</translation>
    </message>
    <message>
        <source>Kommission</source>
        <translation>Commission</translation>
    </message>
    <message>
        <source>Kostenstelle</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>zurück</source>
        <translation>back</translation>
    </message>
</context>
<context>
    <name>korvo::app::DesignerDocument</name>
    <message>
        <source>Kein Dateiname</source>
        <translation>No file name</translation>
    </message>
    <message>
        <source>%1 einfügen</source>
        <translation>Insert %1</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Größe ändern</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>Eigenschaft von %1</source>
        <translation>Property of %1</translation>
    </message>
    <message>
        <source>Band %1 einfügen</source>
        <translation>Insert band %1</translation>
    </message>
    <message>
        <source>Band %1 entfernen</source>
        <translation>Remove band %1</translation>
    </message>
    <message>
        <source>Seite einrichten</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Eigenschaften des Reports</source>
        <translation>Report properties</translation>
    </message>
</context>
<context>
    <name>korvo::app::DesignerScene</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
</context>
<context>
    <name>korvo::app::DesignerWindow</name>
    <message>
        <source>Reporttitel</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>Seitenkopf</source>
        <translation>Page header</translation>
    </message>
    <message>
        <source>Spaltenkopf</source>
        <translation>Column header</translation>
    </message>
    <message>
        <source>Gruppenkopf</source>
        <translation>Group header</translation>
    </message>
    <message>
        <source>Datenband</source>
        <translation>Data band</translation>
    </message>
    <message>
        <source>Gruppenfuß</source>
        <translation>Group footer</translation>
    </message>
    <message>
        <source>Spaltenfuß</source>
        <translation>Column footer</translation>
    </message>
    <message>
        <source>Reportsumme</source>
        <translation>Report summary</translation>
    </message>
    <message>
        <source>Seitenfuß</source>
        <translation>Page footer</translation>
    </message>
    <message>
        <source>Felder aus der Liste links auf ein Band ziehen. Pfeiltasten verschieben, Umschalt + Pfeiltasten ändern die Größe, Strg + Mausrad zoomt.</source>
        <translation>Drag fields from the list on the left onto a band. Arrow keys move, Shift + arrow keys resize, Ctrl + mouse wheel zooms.</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>Seite &amp;einrichten…</source>
        <translation>Page s&amp;etup…</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>E&amp;infügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Alle Objekte des Bands wählen</source>
        <translation>Select all objects of the band</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>%1 einfügen: danach in ein Band klicken</source>
        <translation>Insert %1: then click into a band</translation>
    </message>
    <message>
        <source>&amp;Band hinzufügen</source>
        <translation>&amp;Add band</translation>
    </message>
    <message>
        <source>Band &amp;entfernen</source>
        <translation>&amp;Remove band</translation>
    </message>
    <message>
        <source>&amp;Raster (2,5 mm)</source>
        <translation>&amp;Grid (2.5 mm)</translation>
    </message>
    <message>
        <source>Ver&amp;größern</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Ver&amp;kleinern</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Originalgröße</source>
        <translation>&amp;Actual size</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Report-Designer – %1%2</source>
        <translation>Report designer – %1%2</translation>
    </message>
    <message>
        <source>neu</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Die Vorlage &quot;%1&quot; konnte nicht gespeichert werden: %2</source>
        <translation>The template &quot;%1&quot; could not be saved: %2</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Bitte zuerst ein Band wählen.</source>
        <translation>Please choose a band first.</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Die Änderungen an &quot;%1&quot; speichern?</source>
        <translation>Save the changes to &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>korvo::app::DesktopController</name>
    <message>
        <source>Die Rückstände folgen in einer späteren Version.</source>
        <translation>The backlog follows in a later version.</translation>
    </message>
</context>
<context>
    <name>korvo::app::DesktopPage</name>
    <message>
        <source>Keine Artikel zu bestellen.
Eine Bestellmenge im Artikel oder eine Entnahme unter den Mindestbestand bringt sie hierher.</source>
        <translation>No articles to order.
An order quantity in the article or a withdrawal below the minimum stock brings them here.</translation>
    </message>
    <message>
        <source>Keine Bestellvorschläge: bei keinem Lieferanten ist etwas zu bestellen.</source>
        <translation>No order proposals: there is nothing to order from any supplier.</translation>
    </message>
    <message>
        <source>Keine offenen Rückstände: alle Bestellungen sind geliefert.</source>
        <translation>No open backlog: every order has been delivered.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 bei %3</source>
        <translation>%1: %2 from %3</translation>
    </message>
    <message>
        <source>Überfällige Rückstände</source>
        <translation>Overdue backlog</translation>
    </message>
    <message>
        <source>zu bestellen:</source>
        <translation>to order:</translation>
    </message>
    <message>
        <source>Bestellung möglich bei:</source>
        <translation>Order possible at:</translation>
    </message>
    <message>
        <source>Rückstände vorhanden bei:</source>
        <translation>Backlog at:</translation>
    </message>
    <message>
        <source>Filter definieren</source>
        <translation>Define filter</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Sofortbericht Bestellvorschläge</source>
        <translation>Instant report order proposals</translation>
    </message>
    <message>
        <source>Sofortbericht Rückstände</source>
        <translation>Instant report backlog</translation>
    </message>
    <message>
        <source>Rückstände des Lieferanten abrufen</source>
        <translation>Show the supplier&apos;s backlog</translation>
    </message>
    <message>
        <source>hinzufügen</source>
        <translation>add</translation>
    </message>
    <message>
        <source>Artikel suchen</source>
        <translation>Search articles</translation>
    </message>
</context>
<context>
    <name>korvo::app::HeaderColumnMenu</name>
    <message>
        <source>Spalte %1</source>
        <translation>Column %1</translation>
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
    <name>korvo::app::HistoryPage</name>
    <message>
        <source>Artikel:</source>
        <translation>Article:</translation>
    </message>
    <message>
        <source>Ausgabeliste</source>
        <translation>Issue list</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Rückgabe</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>zurück</source>
        <translation>back</translation>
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
    <message>
        <source>Eintrag bearbeiten</source>
        <translation>Edit entry</translation>
    </message>
    <message>
        <source>Artikel:</source>
        <translation>Article:</translation>
    </message>
    <message>
        <source>Bestellnummer:</source>
        <translation>Order number:</translation>
    </message>
    <message>
        <source>Lieferant:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>Besteller:</source>
        <translation>Requester:</translation>
    </message>
    <message>
        <source>Bestelldatum:</source>
        <translation>Order date:</translation>
    </message>
    <message>
        <source>Bestellmenge:</source>
        <translation>Ordered quantity:</translation>
    </message>
    <message>
        <source>Einzelpreis:</source>
        <translation>Unit price:</translation>
    </message>
    <message>
        <source>Kostenstelle:</source>
        <translation>Cost centre:</translation>
    </message>
    <message>
        <source>Komm.:</source>
        <translation>Comm.:</translation>
    </message>
    <message>
        <source>Lieferdatum:</source>
        <translation>Delivery date:</translation>
    </message>
    <message>
        <source>Liefermenge:</source>
        <translation>Delivered quantity:</translation>
    </message>
    <message>
        <source>Preis pro::</source>
        <translation>Price per:</translation>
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
    <message>
        <source>Bestellvorschläge prüfen</source>
        <translation>Check order proposals</translation>
    </message>
</context>
<context>
    <name>korvo::app::MainWindow</name>
    <message>
        <source> Scan: </source>
        <translation> Scan: </translation>
    </message>
    <message numerus="yes">
        <source>%n Artikel in die Bestellvorschläge aufgenommen.</source>
        <translation>
            <numerusform>%n article added to the order proposals.</numerusform>
            <numerusform>%n articles added to the order proposals.</numerusform>
        </translation>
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
    <name>korvo::app::OrderBox</name>
    <message>
        <source>Bestellmenge</source>
        <translation>Order quantity</translation>
    </message>
    <message>
        <source>Besteller:</source>
        <translation>Orderer:</translation>
    </message>
    <message>
        <source>KST:</source>
        <translation>Cost centre:</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Units</translation>
    </message>
</context>
<context>
    <name>korvo::app::OrderController</name>
    <message>
        <source>kundenspez.</source>
        <translation>customer-specific</translation>
    </message>
    <message>
        <source>Bedarfsmeldung / Firma </source>
        <translation>Requisition / company </translation>
    </message>
    <message>
        <source>Bestellung bei Firma </source>
        <translation>Order at company </translation>
    </message>
    <message>
        <source>Das Bestellformular folgt in einer späteren Version.</source>
        <translation>The order form follows in a later version.</translation>
    </message>
    <message>
        <source>Besteller</source>
        <translation>Requester</translation>
    </message>
    <message>
        <source>neuen Besteller eingeben:</source>
        <translation>enter a new requester:</translation>
    </message>
</context>
<context>
    <name>korvo::app::OrderFormWindow</name>
    <message>
        <source>Zurückgestellte Positionen wieder aufnehmen</source>
        <translation>Take held-back lines back into the order</translation>
    </message>
    <message>
        <source>Zurückgestellte Positionen wieder aufnehmen (%1)</source>
        <translation>Take held-back lines back into the order (%1)</translation>
    </message>
    <message>
        <source>zu gross</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>Das gezeichnete Bestellformular folgt in einer späteren Version: bitte &quot;Standard&quot; wählen.</source>
        <translation>The drawn order form is coming in a later version: please choose &quot;Standard&quot;.</translation>
    </message>
    <message>
        <source>zurück</source>
        <translation>back</translation>
    </message>
    <message>
        <source>per Email</source>
        <translation>by e-mail</translation>
    </message>
    <message>
        <source>Artikel ohne Datenbank bestellen</source>
        <translation>Order an article without a record</translation>
    </message>
    <message>
        <source>Text an Bestellung anfügen</source>
        <translation>Add text to the order</translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Bestellung in Zwischenablage kopieren</source>
        <translation>Copy the order to the clipboard</translation>
    </message>
    <message>
        <source>Aktuelle Ansicht speichern</source>
        <translation>Save the current view</translation>
    </message>
    <message>
        <source>Folgt in einer späteren Version.</source>
        <translation>Follows in a later version.</translation>
    </message>
    <message>
        <source>Summe:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Datenbank &quot;rstand.db&quot; nicht gefunden!</source>
        <translation>Database &quot;rstand.db&quot; not found!</translation>
    </message>
    <message>
        <source>Archivdatei für Abfragejahr nicht vorhanden</source>
        <translation>No archive file for the year queried</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Artikel von der Bestellung ausschliessen</source>
        <translation>Exclude the article from the order</translation>
    </message>
    <message>
        <source>Mahnen</source>
        <translation>Send reminder</translation>
    </message>
    <message>
        <source>Artikel auswählen</source>
        <translation>Choose article</translation>
    </message>
    <message>
        <source>Adresse nicht gefunden! </source>
        <translation>Address not found! </translation>
    </message>
    <message>
        <source>Ausdruck OK ?</source>
        <translation>Printout OK?</translation>
    </message>
    <message>
        <source>  Tabelle noch nicht aktualisiert !</source>
        <translation>  Table not yet refreshed!</translation>
    </message>
</context>
<context>
    <name>korvo::app::OrderLineModel</name>
    <message>
        <source>Lieferzeit</source>
        <translation>Delivery time</translation>
    </message>
    <message>
        <source>Auftragsnr.</source>
        <translation>Order no.</translation>
    </message>
    <message>
        <source>ohne Datenbank</source>
        <translation>without database</translation>
    </message>
    <message>
        <source>%1 Tage</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Bestellnummer</source>
        <translation>Order number</translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>VPE</source>
        <translation>PU</translation>
    </message>
    <message>
        <source>Bestelldatum</source>
        <translation>Order date</translation>
    </message>
    <message>
        <source>Liefermenge</source>
        <translation>Delivered</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Besteller</source>
        <translation>Requester</translation>
    </message>
    <message>
        <source>KST</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Komm</source>
        <translation>Comm</translation>
    </message>
</context>
<context>
    <name>korvo::app::OrderPage</name>
    <message>
        <source>Folgt in einer späteren Version.</source>
        <translation>Coming in a later version.</translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Lieferant aus den Adressen wählen</source>
        <translation>Choose the supplier from the addresses</translation>
    </message>
    <message>
        <source>Kostenstelle</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Maschine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Bem. / Komm.</source>
        <translation>Rem. / Comm.</translation>
    </message>
    <message>
        <source>benötigt am</source>
        <translation>needed on</translation>
    </message>
    <message>
        <source>Besteller</source>
        <translation>Requester</translation>
    </message>
    <message>
        <source>Grund</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Reportvorlage</source>
        <translation>Report template</translation>
    </message>
    <message>
        <source>Druckausgabe auf:</source>
        <translation>Print to:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Formular</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Bedarfsmeldung</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>kundenspez.</source>
        <translation>customer-specific</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>korvo::app::PageSetupDialog</name>
    <message>
        <source>Seite einrichten</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Benutzerdefiniert</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Bottom:</translation>
    </message>
</context>
<context>
    <name>korvo::app::PickListPanel</name>
    <message>
        <source>In der Datenbank vorhanden:</source>
        <translation>In the database:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Keine Einträge</source>
        <translation>No entries</translation>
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
    <name>korvo::app::PreviewWindow</name>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Seite einrichten</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Als PDF-Datei speichern</source>
        <translation>Save as PDF file</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Datenzeilen als CSV-Datei speichern</source>
        <translation>Save data rows as CSV file</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Seitenbreite</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Erste Seite</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Vorige Seite</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Letzte Seite</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Suchen…</source>
        <translation>Search…</translation>
    </message>
    <message>
        <source>Weitersuchen</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Vorlage im Designer bearbeiten</source>
        <translation>Edit the template in the designer</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Vorschau – %1</source>
        <translation>Preview – %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Hinweis(e) beim Aufbereiten: %1</source>
        <translation>
            <numerusform>%n note while preparing: %1</numerusform>
            <numerusform>%n notes while preparing: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>von %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nicht gefunden.</source>
        <translation>&quot;%1&quot; not found.</translation>
    </message>
    <message>
        <source>Gefunden auf Seite %1.</source>
        <translation>Found on page %1.</translation>
    </message>
    <message>
        <source>Die PDF-Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</source>
        <translation>The PDF file &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <source>Die CSV-Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</source>
        <translation>The CSV file &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>korvo::app::PrinterSetupDialog</name>
    <message>
        <source>Seite einrichten…</source>
        <translation>Page setup…</translation>
    </message>
    <message>
        <source>Drucker einrichten</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Auf diesem Rechner ist kein Drucker eingerichtet. Richten Sie einen Drucker im Betriebssystem ein; bis dahin lassen sich Berichte als PDF speichern.</source>
        <translation>No printer is set up on this computer. Set up a printer in the operating system; until then reports can be saved as PDF.</translation>
    </message>
    <message>
        <source>Drucker:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Seite:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Seite einrichten</source>
        <translation>Page setup</translation>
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
    <name>korvo::app::PropertyPanel</name>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Seite einrichten…</source>
        <translation>Page setup…</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Schriftart:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Schriftgröße:</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>Seite:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>nur der aktuelle Datensatz</source>
        <translation>only the current record</translation>
    </message>
    <message>
        <source>wächst mit dem Inhalt</source>
        <translation>grows with its content</translation>
    </message>
    <message>
        <source>Gruppe auf einer Seite halten</source>
        <translation>keep the group on one page</translation>
    </message>
    <message>
        <source>auf Folgeseiten wiederholen</source>
        <translation>repeat on following pages</translation>
    </message>
    <message>
        <source>neue Seite davor</source>
        <translation>new page before</translation>
    </message>
    <message>
        <source>auch auf der ersten Seite</source>
        <translation>also on the first page</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Datensatz:</source>
        <translation>Data set:</translation>
    </message>
    <message>
        <source>Bedingung:</source>
        <translation>Condition:</translation>
    </message>
    <message>
        <source>Gruppenkopf: Ausdruck, nach dessen Wert gruppiert wird.
Andere Bänder: werden nur gedruckt, wenn der Ausdruck nicht leer ist.</source>
        <translation>Group header: expression whose value groups the rows.
Other bands: printed only when the expression is not empty.</translation>
    </message>
    <message>
        <source>Text mit [Ausdrücken], z. B. [frxDBDataset1.&quot;Artikel&quot;], [Auftragsnummer], [Page#], [SUM(frxDBDataset1.&quot;Menge&quot;)]</source>
        <translation>Text with [expressions], e.g. [frxDBDataset1.&quot;Artikel&quot;], [Auftragsnummer], [Page#], [SUM(frxDBDataset1.&quot;Menge&quot;)]</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>fett</source>
        <translation>bold</translation>
    </message>
    <message>
        <source>kursiv</source>
        <translation>italic</translation>
    </message>
    <message>
        <source>unterstr.</source>
        <translation>underl.</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation>centred</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>mittig</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>Zeilenumbruch</source>
        <translation>Word wrap</translation>
    </message>
    <message>
        <source>Höhe wächst mit dem Text</source>
        <translation>Height grows with the text</translation>
    </message>
    <message>
        <source>kein</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Stellen: </source>
        <translation>Places: </translation>
    </message>
    <message>
        <source>Einheit / Muster</source>
        <translation>Unit / pattern</translation>
    </message>
    <message>
        <source>Zahl und Währung: Einheit hinter dem Wert (Währung: € wenn leer).
Datum und Uhrzeit: Muster wie dd.MM.yyyy oder HH:mm.</source>
        <translation>Number and currency: unit after the value (currency: € when empty).
Date and time: pattern such as dd.MM.yyyy or HH:mm.</translation>
    </message>
    <message>
        <source>Null nicht drucken</source>
        <translation>Do not print zero</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>O</source>
        <translation>T</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>U</source>
        <translation>B</translation>
    </message>
    <message>
        <source>durchgezogen</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>gestrichelt</source>
        <translation>dashed</translation>
    </message>
    <message>
        <source>gepunktet</source>
        <translation>dotted</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>am Ende</source>
        <translation>at the end</translation>
    </message>
    <message>
        <source>an beiden Enden</source>
        <translation>at both ends</translation>
    </message>
    <message>
        <source>Seitenverhältnis behalten</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Klartext darunter</source>
        <translation>Plain text below</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Inhalt:</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>Schrift:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Stil:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Hintergrund:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>Innenabstand:</source>
        <translation>Padding:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Rahmen:</source>
        <translation>Frame:</translation>
    </message>
    <message>
        <source>Linienbreite:</source>
        <translation>Line width:</translation>
    </message>
    <message>
        <source>Linienart:</source>
        <translation>Line style:</translation>
    </message>
    <message>
        <source>Pfeil:</source>
        <translation>Arrow:</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Barcodetyp:</source>
        <translation>Barcode type:</translation>
    </message>
    <message>
        <source>Bild wählen</source>
        <translation>Choose picture</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</translation>
    </message>
    <message>
        <source>Keine Füllung</source>
        <translation>No fill</translation>
    </message>
    <message numerus="yes">
        <source>%n Objekte ausgewählt</source>
        <translation>
            <numerusform>%n object selected</numerusform>
            <numerusform>%n objects selected</numerusform>
        </translation>
    </message>
    <message>
        <source>Mit den Pfeiltasten verschieben (Strg: fein), mit Umschalt + Pfeiltasten die Größe ändern, mit Entf löschen.

%1</source>
        <translation>Move with the arrow keys (Ctrl: fine), resize with Shift + arrow keys, delete with Del.

%1</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>%1, %2; Ränder %3 / %4 / %5 / %6 mm</source>
        <translation>%1, %2; margins %3 / %4 / %5 / %6 mm</translation>
    </message>
    <message>
        <source>quer</source>
        <translation>landscape</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Band %1</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Daten:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Feld:</source>
        <translation>Field:</translation>
    </message>
</context>
<context>
    <name>korvo::app::ReceiptWindow</name>
    <message>
        <source>Wareneingang</source>
        <translation>Goods receipt</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Alles</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel line</translation>
    </message>
    <message>
        <source>Informationen zum Artikel</source>
        <translation>Article information</translation>
    </message>
    <message>
        <source>Im Rückstand</source>
        <translation>In backlog</translation>
    </message>
    <message>
        <source>Liefermenge</source>
        <translation>Delivered</translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Artikel:</source>
        <translation>Article:</translation>
    </message>
    <message>
        <source>Bestellnummer:</source>
        <translation>Order number:</translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>Lagerplatz:</source>
        <translation>Storage place:</translation>
    </message>
    <message>
        <source>Sonstiges:</source>
        <translation>Other:</translation>
    </message>
    <message>
        <source>Identnummer:</source>
        <translation>Ident number:</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>Lieferant:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>benötigt am</source>
        <translation>needed on</translation>
    </message>
    <message>
        <source>Kostenstelle</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Bemerk. / Komm.</source>
        <translation>Remark / Comm.</translation>
    </message>
    <message>
        <source>Bestellt am:</source>
        <translation>Ordered on:</translation>
    </message>
    <message>
        <source>Bestellmenge</source>
        <translation>Ordered quantity</translation>
    </message>
    <message>
        <source>Offene Menge:</source>
        <translation>Open quantity:</translation>
    </message>
    <message>
        <source>ALLES</source>
        <translation>ALL</translation>
    </message>
</context>
<context>
    <name>korvo::app::ReportPrinter</name>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht installiert. Es wird der Standarddrucker verwendet.</source>
        <translation>The printer &quot;%1&quot; is not installed. The default printer is used.</translation>
    </message>
    <message>
        <source>Der Druck konnte nicht gestartet werden (Drucker &quot;%1&quot;).</source>
        <translation>Printing could not be started (printer &quot;%1&quot;).</translation>
    </message>
</context>
<context>
    <name>korvo::app::SearchDialog</name>
    <message>
        <source>Technische Daten</source>
        <translation>Technical data</translation>
    </message>
    <message>
        <source>Textsuche</source>
        <translation>Text search</translation>
    </message>
    <message>
        <source> Artikel suchen</source>
        <translation> Search parts</translation>
    </message>
    <message>
        <source>Suchbegriff</source>
        <translation>Search term</translation>
    </message>
    <message>
        <source>2. Suchbegriff</source>
        <translation>2nd search term</translation>
    </message>
    <message>
        <source>2. Suchwort eingeben ( &amp; Bedingung)</source>
        <translation>Enter a 2nd search word ( &amp; condition)</translation>
    </message>
    <message>
        <source>Suche läuft...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>korvo::app::StockController</name>
    <message>
        <source>Bitte den Artikel zuerst speichern.</source>
        <translation>Please save the article first.</translation>
    </message>
    <message>
        <source>Neuer Bestand: %1</source>
        <translation>New stock: %1</translation>
    </message>
    <message>
        <source>Der Artikel „%1“ wurde mit %2 %3 in die Bestellvorschläge aufgenommen (Besteller „Materialentnahme Korvo“).</source>
        <translation>The article “%1” was added to the order proposals with %2 %3 (requester “Materialentnahme Korvo”).</translation>
    </message>
    <message>
        <source>Historie</source>
        <translation>History</translation>
    </message>
</context>
<context>
    <name>korvo::app::TechnicalSearchPage</name>
    <message>
        <source> Suche nach technischen Daten</source>
        <translation> Search by technical data</translation>
    </message>
    <message>
        <source>Auswahl:</source>
        <translation>Selection:</translation>
    </message>
</context>
<context>
    <name>korvo::app::TemporaryArticleDialog</name>
    <message>
        <source>Stk</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>/Stk</source>
        <translation>/pc</translation>
    </message>
    <message>
        <source>/100</source>
        <translation>/100</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Artikel ohne Datenbank bestellen</source>
        <translation>Order an article without a record</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Best.Nr.</source>
        <translation>Order no.</translation>
    </message>
    <message>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
</context>
<context>
    <name>korvo::app::WithdrawalDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Warenentnahme</source>
        <translation>Withdrawal</translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Entnahme</source>
        <translation>Withdrawal</translation>
    </message>
    <message>
        <source>aktueller Bestand</source>
        <translation>current stock</translation>
    </message>
    <message>
        <source>unterwegs</source>
        <translation>in transit</translation>
    </message>
</context>
<context>
    <name>korvo::core</name>
    <message>
        <source>Die Datei %1 ist keine Korvo-Datenbank: sie enthält keine SQLite-Datenbank.</source>
        <translation>The file %1 is not a Korvo database: it holds no SQLite database.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 stammt von einer neueren Korvo-Version (Dateiformat %2); diese Version kann sie nicht lesen. Die Datei bleibt unverändert.</source>
        <translation>The database %1 comes from a newer Korvo version (file format %2); this version cannot read it. The file is left unchanged.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 ist beschädigt und kann nicht gelesen werden: %2</source>
        <translation>The database %1 is damaged and cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>korvo::core::ArticleClipboard</name>
    <message>
        <source>Bestand </source>
        <translation>Stock </translation>
    </message>
    <message>
        <source>Artikel:</source>
        <translation>Part:</translation>
    </message>
    <message>
        <source>Bestellnummer:</source>
        <translation>Order number:</translation>
    </message>
    <message>
        <source>Lieferant:</source>
        <translation>Supplier:</translation>
    </message>
</context>
<context>
    <name>korvo::core::ArticleEditor</name>
    <message>
        <source>Es wurde noch kein Datensatz gespeichert, der kopiert werden könnte.</source>
        <translation>No record has been saved yet that could be copied.</translation>
    </message>
    <message>
        <source>Kopieren ist nur in einen neuen oder geänderten Datensatz möglich.</source>
        <translation>Copying is only possible into a new or changed record.</translation>
    </message>
    <message>
        <source>Der Datensatz ist nicht im Bearbeitungsmodus.</source>
        <translation>The record is not being edited.</translation>
    </message>
    <message>
        <source>Unbekannte Mengeneinheit.</source>
        <translation>Unknown quantity unit.</translation>
    </message>
    <message>
        <source>Das Feld %1 hat keine Auswahlliste.</source>
        <translation>The field %1 has no pick list.</translation>
    </message>
    <message>
        <source>Der Wert &quot;%1&quot; passt nicht in das Feld %2.</source>
        <translation>The value &quot;%1&quot; does not fit into the field %2.</translation>
    </message>
</context>
<context>
    <name>korvo::core::ArticleSearch</name>
    <message>
        <source>Der Suchbegriff besteht nur aus Leerzeichen oder Sonderzeichen, die bei der Suche nicht beachtet werden. Bitte einen anderen Suchbegriff eingeben.</source>
        <translation>The search term consists only of blanks or special characters, which the search ignores. Please enter another search term.</translation>
    </message>
</context>
<context>
    <name>korvo::core::Cursor</name>
    <message>
        <source>Der Index Lager existiert nicht.</source>
        <translation>The index Lager does not exist.</translation>
    </message>
    <message>
        <source>Die Tabelle %1 hat kein Feld %2.</source>
        <translation>The table %1 has no field %2.</translation>
    </message>
    <message>
        <source>Die Tabelle %1 ist nicht geöffnet.</source>
        <translation>The table %1 is not open.</translation>
    </message>
    <message>
        <source>Ungültige Suche.</source>
        <translation>Invalid search.</translation>
    </message>
    <message>
        <source>Es ist kein Datensatz ausgewählt.</source>
        <translation>No record is selected.</translation>
    </message>
    <message>
        <source>Der Datensatz ist nicht im Bearbeitungsmodus.</source>
        <translation>The record is not being edited.</translation>
    </message>
    <message>
        <source>Das Feld %1 vergibt die Tabelle selbst.</source>
        <translation>The field %1 is assigned by the table itself.</translation>
    </message>
    <message>
        <source>Der Datensatz wurde inzwischen gelöscht.</source>
        <translation>The record has been deleted in the meantime.</translation>
    </message>
    <message>
        <source>Ungültiger Tabellenname: %1</source>
        <translation>Invalid table name: %1</translation>
    </message>
    <message>
        <source>Eine Tabelle kann nicht in sich selbst kopiert werden.</source>
        <translation>A table cannot be copied into itself.</translation>
    </message>
</context>
<context>
    <name>korvo::core::Database</name>
    <message>
        <source>Es ist kein Datenbankordner angegeben.</source>
        <translation>No database folder is set.</translation>
    </message>
    <message>
        <source>Der Datenbankordner %1 existiert nicht.</source>
        <translation>The database folder %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 ist keine Datei.</source>
        <translation>%1 is not a file.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 existiert nicht.</source>
        <translation>The database %1 does not exist.</translation>
    </message>
    <message>
        <source>Im Ordner %1 kann keine Datenbank angelegt werden: der Ordner ist schreibgeschützt.</source>
        <translation>No database can be created in the folder %1: the folder is read-only.</translation>
    </message>
    <message>
        <source>Der SQLite-Treiber von Qt (QSQLITE) ist nicht installiert.</source>
        <translation>Qt&apos;s SQLite driver (QSQLITE) is not installed.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 kann nicht geöffnet werden: %2</source>
        <translation>The database %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Die Datenbank %1 wird gerade von einem anderen Programm benutzt (%2) und ist gesperrt; bitte später noch einmal versuchen.</source>
        <translation>The database %1 is in use by another program (%2) and locked; please try again later.</translation>
    </message>
    <message>
        <source>Der PostgreSQL-Treiber von Qt (QPSQL) ist nicht installiert.</source>
        <translation>Qt&apos;s PostgreSQL driver (QPSQL) is not installed.</translation>
    </message>
    <message>
        <source>Die Datenbank ist nicht geöffnet.</source>
        <translation>The database is not open.</translation>
    </message>
    <message>
        <source>Es ist keine Transaktion offen.</source>
        <translation>No transaction is open.</translation>
    </message>
    <message>
        <source>Ungültiger Tabellenname: %1</source>
        <translation>Invalid table name: %1</translation>
    </message>
    <message>
        <source>Die Tabelle %1 existiert nicht.</source>
        <translation>The table %1 does not exist.</translation>
    </message>
    <message>
        <source>Die Tabelle %1 hat einen ungültigen Feldnamen: %2</source>
        <translation>The table %1 has an invalid field name: %2</translation>
    </message>
    <message>
        <source>Die Datenbank auf dem %1 kann nicht geöffnet werden: %2</source>
        <translation>The database on the %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Der Ordner %1 ist schreibgeschützt: Korvo kann die Datenbank %2 darin nicht ändern.</source>
        <translation>The folder %1 is read-only: Korvo cannot change the database %2 in it.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 ist schreibgeschützt: Korvo kann sie nicht ändern.</source>
        <translation>The database %1 is read-only: Korvo cannot change it.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 kann nicht geändert werden: %2</source>
        <translation>The database %1 cannot be changed: %2</translation>
    </message>
    <message>
        <source>Die Verbindung zum Datenbankserver (%1) ist unterbrochen; die letzte Änderung wurde nicht gespeichert. Korvo verbindet sich bei der nächsten Aktion neu.
%2</source>
        <translation>The connection to the database server (%1) was lost; the last change was not saved. Korvo reconnects at the next action.
%2</translation>
    </message>
    <message>
        <source>Die Anzahl der Werte passt nicht zur Anweisung: %1</source>
        <translation>The number of values does not match the statement: %1</translation>
    </message>
</context>
<context>
    <name>korvo::core::DatabaseCopy</name>
    <message>
        <source>Die Datenbank ist nicht geöffnet.</source>
        <translation>The database is not open.</translation>
    </message>
    <message>
        <source>Die Zieldatenbank ist schreibgeschützt.</source>
        <translation>The target database is read-only.</translation>
    </message>
    <message>
        <source>Quelle und Ziel sind dieselbe Datenbank.</source>
        <translation>Source and target are the same database.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 enthält keine Tabellen.</source>
        <translation>The database %1 holds no tables.</translation>
    </message>
    <message>
        <source>Die Zieldatenbank %1 enthält schon Tabellen (%2); sie wird nur mit --replace überschrieben.</source>
        <translation>The target database %1 already holds tables (%2); it is overwritten only with --replace.</translation>
    </message>
    <message>
        <source>Die Tabelle %1 kann nicht angelegt werden: %2</source>
        <translation>The table %1 cannot be created: %2</translation>
    </message>
    <message>
        <source>Die Tabelle %1 kann nicht kopiert werden: %2</source>
        <translation>The table %1 cannot be copied: %2</translation>
    </message>
</context>
<context>
    <name>korvo::core::FieldInfo</name>
    <message>
        <source>Der Wert &quot;%1&quot; passt nicht in das Feld %2.</source>
        <translation>The value &quot;%1&quot; does not fit the field %2.</translation>
    </message>
</context>
<context>
    <name>korvo::core::ServerAddress</name>
    <message>
        <source>%1 ist keine gültige Serveradresse (postgresql://Benutzer@Server:Port/Datenbank).</source>
        <translation>%1 is not a valid server address (postgresql://user@host:port/database).</translation>
    </message>
    <message>
        <source>Die Serveradresse darf kein Passwort enthalten; das Passwort steht in ~/.pgpass.</source>
        <translation>The server address must not hold a password; the password belongs in ~/.pgpass.</translation>
    </message>
    <message>
        <source>Die Serveradresse %1 nennt keine Datenbank.</source>
        <translation>The server address %1 names no database.</translation>
    </message>
    <message>
        <source>Die Serveradresse %1 enthält die unbekannte Angabe %2.</source>
        <translation>The server address %1 holds the unknown setting %2.</translation>
    </message>
    <message>
        <source>PostgreSQL-Server %1, Datenbank %2</source>
        <translation>PostgreSQL server %1, database %2</translation>
    </message>
</context>
<context>
    <name>korvo::core::Statements</name>
    <message>
        <source>Die Tabelle %1 hat kein Feld %2.</source>
        <translation>The table %1 has no field %2.</translation>
    </message>
    <message>
        <source>Der Pfad ist zu lang (höchstens %1 Zeichen): %2</source>
        <translation>The path is too long (at most %1 characters): %2</translation>
    </message>
</context>
</TS>
