<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
<context>
    <name>Login</name>
    <message>
        <source>Bitte Passwort eingeben</source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Login fehlgeschlagen !</source>
        <comment>IDS_2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   User: Produktion</source>
        <comment>IDS_3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   User: Instandhaltung</source>
        <comment>IDS_4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   User: Admin</source>
        <comment>IDS_5</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Datenbank &quot;bank1.db&quot; nicht gefunden!</source>
        <comment>IDS_3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank &quot;adress.db&quot; nicht gefunden!</source>
        <comment>IDS_4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank nicht gefunden!</source>
        <comment>IDS_24</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvo_Bedienungsanleitung.pdf</source>
        <comment>IDS_28</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank update</source>
        <comment>IDS_51</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> wird nun durchgeführt.</source>
        <comment>IDS_53</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte einen Moment warten...</source>
        <comment>IDS_55</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht gefunden !</source>
        <comment>IDS_58</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Update zu Korvo ist verfügbar</source>
        <comment>IDS_60</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Version:</source>
        <comment>IDS_61</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Version:</source>
        <comment>IDS_62</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ist aktuell</source>
        <comment>IDS_63</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stk.</source>
        <comment>IDS_78</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unklar</source>
        <comment>IDS_80</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankinformationen</source>
        <comment>IDS_83</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Datenbankeinträge :</source>
        <comment>IDS_84</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Rückstandseinträge :</source>
        <comment>IDS_85</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Archiveinträge :</source>
        <comment>IDS_86</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvo.hlp</source>
        <comment>IDS_104</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Materialmanagement</source>
        <comment>IDS_106</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem:</source>
        <comment>IDS_107</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Berechtigung für diese Aktion !</source>
        <comment>IDS_108</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhalt</source>
        <comment>IDS_109</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übersicht  -  Lieferanten, Artikel</source>
        <comment>IDS_140</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop  -  Bestellblock</source>
        <comment>IDS_141</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchanfrage  -  Trefferliste</source>
        <comment>IDS_142</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz  -  Editor</source>
        <comment>IDS_143</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adressen  -  Übersicht</source>
        <comment>IDS_144</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adressen  -  Anzeige</source>
        <comment>IDS_145</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel bestellen</source>
        <comment>IDS_146</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank - Abfrage</source>
        <comment>IDS_147</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz wirklich löschen ?</source>
        <comment>IDS_177</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frage</source>
        <comment>IDS_178</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plausibilität</source>
        <comment>IDS_209</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Programm beenden ? </source>
        <comment>IDS_250</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann die Datenbank </source>
        <comment>IDS_387</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> nicht öffnen</source>
        <comment>IDS_388</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbanken sind bereits auf dem neusten Stand</source>
        <comment>IDS_393</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden </source>
        <comment>IDS_394</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Datenbankfelder hinzugefügt</source>
        <comment>IDS_395</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrderForm</name>
    <message>
        <source> Stk</source>
        <comment>IDS_60</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Bilder\</source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <comment>IDS_5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <comment>IDS_6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batterien</source>
        <comment>IDS_9</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <comment>IDS_10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDV</source>
        <comment>IDS_11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elektronik</source>
        <comment>IDS_12</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation</source>
        <comment>IDS_13</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kabel</source>
        <comment>IDS_14</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klemmen</source>
        <comment>IDS_15</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steckverbinder</source>
        <comment>IDS_16</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherungen</source>
        <comment>IDS_17</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschraubungen</source>
        <comment>IDS_18</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeug</source>
        <comment>IDS_19</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitrelais</source>
        <comment>IDS_20</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> aktuell: </source>
        <comment>IDS_34</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
