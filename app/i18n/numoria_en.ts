<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>QtDialogs</name>
    <message>
        <source>Printer setup</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>numoria::MainWindow</name>
    <message>
        <source>Sheets</source>
        <translation>Sheets</translation>
    </message>
    <message>
        <source>With answers</source>
        <translation>With answers</translation>
    </message>
    <message>
        <source>Answer boxes</source>
        <translation>Answer boxes</translation>
    </message>
    <message>
        <source>Problem digit size</source>
        <translation>Problem digit size</translation>
    </message>
    <message>
        <source>Answer digit size</source>
        <translation>Answer digit size</translation>
    </message>
</context>
</TS>
