<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-only WITH Qt-GPL-exception-1.0 -->
<!-- The print dialog's texts in Bulgarian: Qt's own translation, taken from
     Debian's qt6-translations-l10n (qtbase_bg.qm, by lconvert) and kept to
     the contexts the print dialog, its properties and its file chooser show
     (its tabs' scroll buttons too).
     The few texts that file lacks were filled in here: the two-sided
     printing and page-range texts of QPrintSettingsOutput, "Advanced" and the
     conflicts notice of QPrintPropertiesWidget, QAbstractFileIconProvider. -->
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Превъртане наляво</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Превъртане надясно</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>A0</source>
        <translation>A0</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>A6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>A7</source>
        <translation>A7</translation>
    </message>
    <message>
        <source>A8</source>
        <translation>A8</translation>
    </message>
    <message>
        <source>A9</source>
        <translation>A9</translation>
    </message>
    <message>
        <source>B0</source>
        <translation>B0</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>B5</translation>
    </message>
    <message>
        <source>B6</source>
        <translation>B6</translation>
    </message>
    <message>
        <source>B7</source>
        <translation>B7</translation>
    </message>
    <message>
        <source>B8</source>
        <translation>B8</translation>
    </message>
    <message>
        <source>B9</source>
        <translation>B9</translation>
    </message>
    <message>
        <source>A10</source>
        <translation>A10</translation>
    </message>
    <message>
        <source>B10</source>
        <translation>B10</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Бележка</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Писмо / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Правен</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Плик – монарх</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Архитект A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Архитект B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Архитект C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Архитект D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Архитект E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Писмо – екстра</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Писмо – малък</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Плик – Ю 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Плик – САЩ 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Плик – САЩ 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Плик – САЩ 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Плик – САЩ 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Плик – PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Плик – PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Плик – PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Плик – PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Плик – PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Плик – PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Плик – PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Плик – PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Плик – PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Плик – C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Плик – DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Плик – B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Плик – B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Плик – B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Плик – C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Плик – C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Плик – C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Плик – C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Плик – C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Плик – C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Плик – C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Плик – C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Изпълнителен (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>ANSI C</source>
        <translation>ANSI C</translation>
    </message>
    <message>
        <source>ANSI D</source>
        <translation>ANSI D</translation>
    </message>
    <message>
        <source>ANSI E</source>
        <translation>ANSI E</translation>
    </message>
    <message>
        <source>A4 Plus</source>
        <translation>A4 – плюс</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>По избор</translation>
    </message>
    <message>
        <source>JIS B0</source>
        <translation>JIS B0</translation>
    </message>
    <message>
        <source>JIS B1</source>
        <translation>JIS B1</translation>
    </message>
    <message>
        <source>JIS B2</source>
        <translation>JIS B2</translation>
    </message>
    <message>
        <source>JIS B3</source>
        <translation>JIS B3</translation>
    </message>
    <message>
        <source>JIS B4</source>
        <translation>JIS B4</translation>
    </message>
    <message>
        <source>JIS B5</source>
        <translation>JIS B5</translation>
    </message>
    <message>
        <source>JIS B6</source>
        <translation>JIS B6</translation>
    </message>
    <message>
        <source>JIS B7</source>
        <translation>JIS B7</translation>
    </message>
    <message>
        <source>JIS B8</source>
        <translation>JIS B8</translation>
    </message>
    <message>
        <source>JIS B9</source>
        <translation>JIS B9</translation>
    </message>
    <message>
        <source>A3 Extra</source>
        <translation>A3 – екстра</translation>
    </message>
    <message>
        <source>PRC 16K</source>
        <translation>PRC 16K</translation>
    </message>
    <message>
        <source>PRC 32K</source>
        <translation>PRC 32K</translation>
    </message>
    <message>
        <source>Quarto</source>
        <translation>Кварто</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K – голям</translation>
    </message>
    <message>
        <source>A4 Extra</source>
        <translation>A4 – екстра</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 – малък</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Изпълнителен (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Пощенска картичка</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Таблоид / ANSI B</translation>
    </message>
    <message>
        <source>A5 Extra</source>
        <translation>A5 – екстра</translation>
    </message>
    <message>
        <source>B5 Extra</source>
        <translation>B5 – екстра</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Плик – покана</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Плик – Чоу 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Плик – Чоу 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Изявление</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Безконечна хартия – Германия (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Плик – PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Плик – Каку 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Плик – Каку 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Плик – САЩ 9</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 in</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>Супер A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>Супер B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Безконечна хартия – САЩ (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Безконечна хартия – Германия, правен формат (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>По избор (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>По избор (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>По избор (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>По избор (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>По избор (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>По избор (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Писмо – плюс</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Таблоид – екстра</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Плик – италиански</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Двойна пощенска картичка</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Правен – екстра</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Фолио (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Счетоводна книга / ANSI B</translation>
    </message>
    <message>
        <source>JIS B10</source>
        <translation>JIS B10</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Плик – личен</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>P̸</source>
        <translation>P̸</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>отдолу</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Хартия</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Касета с хартия:</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>отдясно</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Пики (P̸)</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Полета</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>По избор</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Пейзаж</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Оформление на страниците</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Дидо (DD)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Подредба на страниците:</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>отгоре</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>отляво</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Цицеро (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Обърнат портрет</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Милиметри (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Пунктове (pt)</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Страници на лист:</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Инчове (in)</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Обърнат пейзаж</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Височина:</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Само четните</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печат</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Настройки &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Настройки &gt;&gt;</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>От ляво надясно, от горе надолу</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>От дясно наляво, от долу нагоре</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Записване на файл PDF</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печат</translation>
    </message>
    <message>
        <source>1 (1x1)</source>
        <translation>1 (1x1)</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Настройките „страници на лист“ и „набор от страници“ не могат да бъдат използвани заедно.
Моля, изключете една от тези настройки.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 вече съществува.
Искате ли да го презапишете?</translation>
    </message>
    <message>
        <source>2 (2x1)</source>
        <translation>2 (2x1)</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>От ляво надясно, от долу нагоре</translation>
    </message>
    <message>
        <source>4 (2x2)</source>
        <translation>4 (2x2)</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Само нечетните</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Локален файл</translation>
    </message>
    <message>
        <source>6 (2x3)</source>
        <translation>6 (2x3)</translation>
    </message>
    <message>
        <source>16 (4x4)</source>
        <translation>16 (4x4)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Печат във файл (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Печат във файл…</translation>
    </message>
    <message>
        <source>9 (3x3)</source>
        <translation>9 (3x3)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>От дясно наляво, от горе надолу</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>От долу нагоре, от ляво надясно</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>Стойността „от“ не може да бъде по-голяма от „до“.</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Всички страници</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 е папка.
Моля, изберете друго име на файл.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Файлът %1 не позволява запис.
Моля, изберете друго име на файл.</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>От долу нагоре, от дясно наляво</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>От горе надолу, от ляво надясно</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>От горе надолу, от дясно наляво</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвят</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Всички страници</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Текуща страница</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Избраното</translation>
    </message>
    <message>
        <source>Long side</source>
        <translation>Дълга страна</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Копия</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Обхват</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Цветови режим</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Настройки за извеждане</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Обратен ред</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Черно-бяло</translation>
    </message>
    <message>
        <source>Short side</source>
        <translation>Къса страна</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Подреждане</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Брой копия:</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Страниците от</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Набор от страници:</translation>
    </message>
    <message>
        <source>Duplex Printing</source>
        <translation>Двустранен печат</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страници</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Посочете страници или обхвати, разделени със запетаи. Обхватът се задава с две числа, разделени с тире. Например 3,5-7,9 печата страници 3, 5, 6, 7 и 9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Двустранен печат</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Изключен</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Подвързване по дългата страна</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Подвързване по късата страна</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Име:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Изходен &amp;файл:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Местоположение:</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Край:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Няма</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Информационни страници</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Нощ (от 18:00 до 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Конкретно време</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Разплащателна информация:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Планирано разпечатване:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Тайна</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Строго поверителна</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Ден (от 06:00 до 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Втора смяна (от 16:00 до 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Управление на задачите</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Събота и неделя</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартна</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Класифицирана</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Трета смяна (от 00:00 до 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Отлагане за неопределено време</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Разпечатване веднага</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Поверителна</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Приоритет на задачата:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Некласифицирана</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отваряне</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Отваряне</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Запазване</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Дял</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлове</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Показване</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1“ има защита против запис.
Искате ли въпреки това да продължите с изтриването?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Наистина ли искате да изтриете „%1“?</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Списък от системни и любими места</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Име на &amp;файла:</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt + Наляво</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt + Нагоре</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Горна папка</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Нова папка</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Премахване</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Моят компютър</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Преглед на:</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt + Надясно</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Създаване на нова папка</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Файл %1</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Файлове от тип:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Търсене на папка</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Показване на &amp;скритите файлове</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Запазване като</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Папката не е намерена.
Моля, уверете се, че е посочено правилно име на папка.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Страничен панел	</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Компактен списък</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>Из&amp;биране</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Изтриване</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Преименуване</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Папката не може да бъде изтрита.</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 вече съществува.
Искате ли да го замените?</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Преминаване напред</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Преминаване към горната папка</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Наскоро използвани места</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Връщане назад</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Превключване в режим на подробен списък</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Създаване на нова папка</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Пряк път</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Подробен списък</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Файлът не е намерен.
Моля, уверете се, че е посочено правилно име на файл.</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Превключване в режим на компактен списък</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Допълнителни</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Някои настройки си противоречат. Поправете ги.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; can not be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuations marks.</source>
        <translation>&lt;b&gt;Името „%1“ не може да бъде използвано.&lt;/b&gt;&lt;p&gt;Опитайте да използвате друго име с по-малко знаци и/или без пунктуационни знаци.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байта</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Моят компютър</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компютър</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Грешно име на файл</translation>
    </message>
    <message>
        <source>%1 byte(s)</source>
        <translation>%1 байт(а)</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата на промяна</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Job Options</source>
        <translation>Настройки на задачата</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Настройки на принтера</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
</context>
</TS>
