<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MainFrame</name>
    <message numerus="yes">
        <location filename="../../frame/mainframe.cpp" line="+573"/>
        <source>%1.
%2 was not opened. Close the dialog box, then open it again.</source>
        <translation>
            <numerusform>%1.
%2 was not opened. Close the dialog box, then open it again.</numerusform>
            <numerusform>%1.
%2 were not opened. Close the dialog box, then open them again.</numerusform>
        </translation>
    </message>
</context>
</TS>
