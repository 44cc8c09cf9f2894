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
        <source>How many sheets GO prints, from 1 to 36</source>
        <translation>How many sheets GO prints, from 1 to 36</translation>
    </message>
    <message>
        <source>Makes new problems and prints as many sheets as set</source>
        <translation>Makes new problems and prints as many sheets as set</translation>
    </message>
    <message>
        <source>Prints the answers along the bottom of every sheet</source>
        <translation>Prints the answers along the bottom of every sheet</translation>
    </message>
    <message>
        <source>With answers</source>
        <translation>With answers</translation>
    </message>
    <message>
        <source>Draws a box beside every problem for the pupil&apos;s answer</source>
        <translation>Draws a box beside every problem for the pupil&apos;s answer</translation>
    </message>
    <message>
        <source>Answer boxes</source>
        <translation>Answer boxes</translation>
    </message>
    <message>
        <source>Chooses the printer, the paper size and the orientation</source>
        <translation>Chooses the printer, the paper size and the orientation</translation>
    </message>
    <message>
        <source>Problem digit size</source>
        <translation>Problem digit size</translation>
    </message>
    <message>
        <source>Makes the digits of the problems smaller or larger, from −16 to 16</source>
        <translation>Makes the digits of the problems smaller or larger, from −16 to 16</translation>
    </message>
    <message>
        <source>Answer digit size</source>
        <translation>Answer digit size</translation>
    </message>
    <message>
        <source>Makes the digits of the answers smaller or larger, from −16 to 16</source>
        <translation>Makes the digits of the answers smaller or larger, from −16 to 16</translation>
    </message>
</context>
</TS>
