<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- Qt's own texts that the window can show, in Bulgarian: the edit menus of
     the cells and the description, the scroll bar's menu, standard buttons.
     The edit actions speak as the cells' own "Копирай реда" does. -->
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отмени</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>По&amp;втори</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Изрежи</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копирай</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Постави</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избери всичко</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отмени</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>По&amp;втори</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Изрежи</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копирай</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Постави</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избери всичко</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Копирай &amp;адреса на връзката</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Превърти дотук</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Най-вляво</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Най-горе</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Най-вдясно</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Най-долу</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Страница наляво</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Страница нагоре</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Страница надясно</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Страница надолу</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Превърти наляво</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Превърти нагоре</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Превърти надясно</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Превърти надолу</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Покажи подробностите</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Скрий подробностите</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
</context>
</TS>
