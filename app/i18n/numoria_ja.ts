<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>QtDialogs</name>
    <message>
        <source>Printer setup</source>
        <translation>プリンタの設定</translation>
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
        <translation>枚数</translation>
    </message>
    <message>
        <source>How many sheets GO prints, from 1 to 36</source>
        <translation>GOで印刷するプリントの枚数（1〜36）</translation>
    </message>
    <message>
        <source>Makes new problems and prints as many sheets as set</source>
        <translation>新しい問題を作り、指定した枚数のプリントを印刷します</translation>
    </message>
    <message>
        <source>Prints the answers along the bottom of every sheet</source>
        <translation>プリントの下の端に答えを印刷します</translation>
    </message>
    <message>
        <source>With answers</source>
        <translation>答えつき</translation>
    </message>
    <message>
        <source>Draws a box beside every problem for the pupil&apos;s answer</source>
        <translation>問題ごとに、答えを書く枠をつけます</translation>
    </message>
    <message>
        <source>Answer boxes</source>
        <translation>答え枠</translation>
    </message>
    <message>
        <source>Chooses the printer, the paper size and the orientation</source>
        <translation>印刷に使うプリンタ、用紙サイズ、向きを選びます</translation>
    </message>
    <message>
        <source>Problem digit size</source>
        <translation>文字サイズ微調整</translation>
    </message>
    <message>
        <source>Makes the digits of the problems smaller or larger, from −16 to 16</source>
        <translation>問題の文字を小さく、または大きくします（−16〜16）</translation>
    </message>
    <message>
        <source>Answer digit size</source>
        <translation>答えサイズ微調整</translation>
    </message>
    <message>
        <source>Makes the digits of the answers smaller or larger, from −16 to 16</source>
        <translation>答えの文字を小さく、または大きくします（−16〜16）</translation>
    </message>
</context>
</TS>
