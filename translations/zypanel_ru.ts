<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>FrameMeaning</name>
    <message numerus="yes">
        <source>%1: таблица модуляции, %n байт с адреса %2</source>
        <translation>
            <numerusform>%1: таблица модуляции, %n байт с адреса %2</numerusform>
            <numerusform>%1: таблица модуляции, %n байта с адреса %2</numerusform>
            <numerusform>%1: таблица модуляции, %n байт с адреса %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: память DDS, %n слов со слова %2</source>
        <translation>
            <numerusform>%1: память DDS, %n слово со слова %2</numerusform>
            <numerusform>%1: память DDS, %n слова со слова %2</numerusform>
            <numerusform>%1: память DDS, %n слов со слова %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция неизвестного параметра из таблицы, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: модуляция неизвестного параметра из таблицы, %n отсчёт, %2 Гц</numerusform>
            <numerusform>%1: модуляция неизвестного параметра из таблицы, %n отсчёта, %2 Гц</numerusform>
            <numerusform>%1: модуляция неизвестного параметра из таблицы, %n отсчётов, %2 Гц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция амплитуды из таблицы, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: модуляция амплитуды из таблицы, %n отсчёт, %2 Гц</numerusform>
            <numerusform>%1: модуляция амплитуды из таблицы, %n отсчёта, %2 Гц</numerusform>
            <numerusform>%1: модуляция амплитуды из таблицы, %n отсчётов, %2 Гц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция фазы из таблицы, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: модуляция фазы из таблицы, %n отсчёт, %2 Гц</numerusform>
            <numerusform>%1: модуляция фазы из таблицы, %n отсчёта, %2 Гц</numerusform>
            <numerusform>%1: модуляция фазы из таблицы, %n отсчётов, %2 Гц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция частоты из таблицы, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: модуляция частоты из таблицы, %n отсчёт, %2 Гц</numerusform>
            <numerusform>%1: модуляция частоты из таблицы, %n отсчёта, %2 Гц</numerusform>
            <numerusform>%1: модуляция частоты из таблицы, %n отсчётов, %2 Гц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция неизвестного параметра из таблицы, %n отсчётов</source>
        <translation>
            <numerusform>%1: модуляция неизвестного параметра из таблицы, %n отсчёт</numerusform>
            <numerusform>%1: модуляция неизвестного параметра из таблицы, %n отсчёта</numerusform>
            <numerusform>%1: модуляция неизвестного параметра из таблицы, %n отсчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция амплитуды из таблицы, %n отсчётов</source>
        <translation>
            <numerusform>%1: модуляция амплитуды из таблицы, %n отсчёт</numerusform>
            <numerusform>%1: модуляция амплитуды из таблицы, %n отсчёта</numerusform>
            <numerusform>%1: модуляция амплитуды из таблицы, %n отсчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция фазы из таблицы, %n отсчётов</source>
        <translation>
            <numerusform>%1: модуляция фазы из таблицы, %n отсчёт</numerusform>
            <numerusform>%1: модуляция фазы из таблицы, %n отсчёта</numerusform>
            <numerusform>%1: модуляция фазы из таблицы, %n отсчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция частоты из таблицы, %n отсчётов</source>
        <translation>
            <numerusform>%1: модуляция частоты из таблицы, %n отсчёт</numerusform>
            <numerusform>%1: модуляция частоты из таблицы, %n отсчёта</numerusform>
            <numerusform>%1: модуляция частоты из таблицы, %n отсчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция неизвестного параметра из таблицы подготовлена, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: модуляция неизвестного параметра из таблицы подготовлена, %n отсчёт, %2 Гц</numerusform>
            <numerusform>%1: модуляция неизвестного параметра из таблицы подготовлена, %n отсчёта, %2 Гц</numerusform>
            <numerusform>%1: модуляция неизвестного параметра из таблицы подготовлена, %n отсчётов, %2 Гц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция амплитуды из таблицы подготовлена, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: модуляция амплитуды из таблицы подготовлена, %n отсчёт, %2 Гц</numerusform>
            <numerusform>%1: модуляция амплитуды из таблицы подготовлена, %n отсчёта, %2 Гц</numerusform>
            <numerusform>%1: модуляция амплитуды из таблицы подготовлена, %n отсчётов, %2 Гц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция фазы из таблицы подготовлена, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: модуляция фазы из таблицы подготовлена, %n отсчёт, %2 Гц</numerusform>
            <numerusform>%1: модуляция фазы из таблицы подготовлена, %n отсчёта, %2 Гц</numerusform>
            <numerusform>%1: модуляция фазы из таблицы подготовлена, %n отсчётов, %2 Гц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция частоты из таблицы подготовлена, %n отсчётов, %2 Гц</source>
        <translation>
            <numerusform>%1: модуляция частоты из таблицы подготовлена, %n отсчёт, %2 Гц</numerusform>
            <numerusform>%1: модуляция частоты из таблицы подготовлена, %n отсчёта, %2 Гц</numerusform>
            <numerusform>%1: модуляция частоты из таблицы подготовлена, %n отсчётов, %2 Гц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция неизвестного параметра из таблицы подготовлена, %n отсчётов</source>
        <translation>
            <numerusform>%1: модуляция неизвестного параметра из таблицы подготовлена, %n отсчёт</numerusform>
            <numerusform>%1: модуляция неизвестного параметра из таблицы подготовлена, %n отсчёта</numerusform>
            <numerusform>%1: модуляция неизвестного параметра из таблицы подготовлена, %n отсчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция амплитуды из таблицы подготовлена, %n отсчётов</source>
        <translation>
            <numerusform>%1: модуляция амплитуды из таблицы подготовлена, %n отсчёт</numerusform>
            <numerusform>%1: модуляция амплитуды из таблицы подготовлена, %n отсчёта</numerusform>
            <numerusform>%1: модуляция амплитуды из таблицы подготовлена, %n отсчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция фазы из таблицы подготовлена, %n отсчётов</source>
        <translation>
            <numerusform>%1: модуляция фазы из таблицы подготовлена, %n отсчёт</numerusform>
            <numerusform>%1: модуляция фазы из таблицы подготовлена, %n отсчёта</numerusform>
            <numerusform>%1: модуляция фазы из таблицы подготовлена, %n отсчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: модуляция частоты из таблицы подготовлена, %n отсчётов</source>
        <translation>
            <numerusform>%1: модуляция частоты из таблицы подготовлена, %n отсчёт</numerusform>
            <numerusform>%1: модуляция частоты из таблицы подготовлена, %n отсчёта</numerusform>
            <numerusform>%1: модуляция частоты из таблицы подготовлена, %n отсчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция неизвестного параметра из таблицы канала A, %n отсчётов, %1 Гц</source>
        <translation>
            <numerusform>A и B: модуляция неизвестного параметра из таблицы канала A, %n отсчёт, %1 Гц</numerusform>
            <numerusform>A и B: модуляция неизвестного параметра из таблицы канала A, %n отсчёта, %1 Гц</numerusform>
            <numerusform>A и B: модуляция неизвестного параметра из таблицы канала A, %n отсчётов, %1 Гц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция амплитуды из таблицы канала A, %n отсчётов, %1 Гц</source>
        <translation>
            <numerusform>A и B: модуляция амплитуды из таблицы канала A, %n отсчёт, %1 Гц</numerusform>
            <numerusform>A и B: модуляция амплитуды из таблицы канала A, %n отсчёта, %1 Гц</numerusform>
            <numerusform>A и B: модуляция амплитуды из таблицы канала A, %n отсчётов, %1 Гц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция фазы из таблицы канала A, %n отсчётов, %1 Гц</source>
        <translation>
            <numerusform>A и B: модуляция фазы из таблицы канала A, %n отсчёт, %1 Гц</numerusform>
            <numerusform>A и B: модуляция фазы из таблицы канала A, %n отсчёта, %1 Гц</numerusform>
            <numerusform>A и B: модуляция фазы из таблицы канала A, %n отсчётов, %1 Гц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция частоты из таблицы канала A, %n отсчётов, %1 Гц</source>
        <translation>
            <numerusform>A и B: модуляция частоты из таблицы канала A, %n отсчёт, %1 Гц</numerusform>
            <numerusform>A и B: модуляция частоты из таблицы канала A, %n отсчёта, %1 Гц</numerusform>
            <numerusform>A и B: модуляция частоты из таблицы канала A, %n отсчётов, %1 Гц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция неизвестного параметра из таблицы канала A, %n отсчётов</source>
        <translation>
            <numerusform>A и B: модуляция неизвестного параметра из таблицы канала A, %n отсчёт</numerusform>
            <numerusform>A и B: модуляция неизвестного параметра из таблицы канала A, %n отсчёта</numerusform>
            <numerusform>A и B: модуляция неизвестного параметра из таблицы канала A, %n отсчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция амплитуды из таблицы канала A, %n отсчётов</source>
        <translation>
            <numerusform>A и B: модуляция амплитуды из таблицы канала A, %n отсчёт</numerusform>
            <numerusform>A и B: модуляция амплитуды из таблицы канала A, %n отсчёта</numerusform>
            <numerusform>A и B: модуляция амплитуды из таблицы канала A, %n отсчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция фазы из таблицы канала A, %n отсчётов</source>
        <translation>
            <numerusform>A и B: модуляция фазы из таблицы канала A, %n отсчёт</numerusform>
            <numerusform>A и B: модуляция фазы из таблицы канала A, %n отсчёта</numerusform>
            <numerusform>A и B: модуляция фазы из таблицы канала A, %n отсчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A и B: модуляция частоты из таблицы канала A, %n отсчётов</source>
        <translation>
            <numerusform>A и B: модуляция частоты из таблицы канала A, %n отсчёт</numerusform>
            <numerusform>A и B: модуляция частоты из таблицы канала A, %n отсчёта</numerusform>
            <numerusform>A и B: модуляция частоты из таблицы канала A, %n отсчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>данные, %n байт</source>
        <translation>
            <numerusform>данные, %n байт</numerusform>
            <numerusform>данные, %n байта</numerusform>
            <numerusform>данные, %n байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMonitor</name>
    <message numerus="yes">
        <source>Трасса сохранена неполной: журнал хранит последние %n записей обмена, не сохранено: %1.
Состояние прибора по такой трассе может отличаться от настоящего.</source>
        <translation>
            <numerusform>Трасса сохранена неполной: журнал хранит последние %n запись обмена, не сохранено: %1.
Состояние прибора по такой трассе может отличаться от настоящего.</numerusform>
            <numerusform>Трасса сохранена неполной: журнал хранит последние %n записи обмена, не сохранено: %1.
Состояние прибора по такой трассе может отличаться от настоящего.</numerusform>
            <numerusform>Трасса сохранена неполной: журнал хранит последние %n записей обмена, не сохранено: %1.
Состояние прибора по такой трассе может отличаться от настоящего.</numerusform>
        </translation>
    </message>
</context>
</TS>
