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
        <source>With answers</source>
        <translation>答えつき</translation>
    </message>
    <message>
        <source>Answer boxes</source>
        <translation>答え枠</translation>
    </message>
    <message>
        <source>Problem digit size</source>
        <translation>文字サイズ微調整</translation>
    </message>
    <message>
        <source>Answer digit size</source>
        <translation>答えサイズ微調整</translation>
    </message>
</context>
</TS>
