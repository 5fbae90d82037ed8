<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>quenbrook-convert</name>
    <message numerus="yes">
        <source>overall (%1 of %n files done)</source>
        <translation>
            <numerusform>overall (%1 of %n file done)</numerusform>
            <numerusform>overall (%1 of %n files done)</numerusform>
        </translation>
    </message>
</context>
</TS>
